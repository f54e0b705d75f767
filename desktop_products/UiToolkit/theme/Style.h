#pragma once

#include <QColor>

// Colours of the palette that native code needs as values.
namespace style::annotation {

// The colour a new annotation gets until the user picks another.
QColor defaultColor();

}  // namespace style::annotation
