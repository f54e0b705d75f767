#pragma once

// Text shaping for places that show one line only (a report's title row).

#include <QString>

class QFont;

namespace quarn::qthelpers {

// A copy of `text` with every line feed, then every carriage return, made a
// space: a CR LF pair becomes two spaces, so the length never changes.
QString convertToSingleLine(const QString& text);

// The largest pixel size, from the font's own down, at which `text` advances at most maxWidth
// pixels; -1 when that would go below minPixelSize or the font has no pixel size (it was given
// in points). Needs a QGuiApplication (font metrics).
int fitTextIntoWidth(const QString& text, double maxWidth, const QFont& font, int minPixelSize);

}  // namespace quarn::qthelpers
