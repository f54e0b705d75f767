#pragma once

// Conversions the record JSON format relies on. All are free of state.

#include <QString>
#include <QUuid>

#include <string>

#include "application/desktop_common/ApplicationEnums.h"

namespace helpers {

// 36 lower-case hexadecimal characters in groups 8-4-4-4-12, without braces;
// the empty text for the null id.
QString toString(const QUuid& id);
std::string toStdString(const QUuid& id);

// The enumerator name; empty for a value that names no enumerator.
QString toString(application::ColorMode mode);
QString toString(application::AnnotationDisplayState state);

// The colour mode named exactly `name`; INVALID for any other text.
application::ColorMode toEnumValue(const QString& name);

// IMAGE, ZONATION, BORDER and TARGETED_OPERATION (0, 1, 2, 12) map to the same
// number; everything else to -1.
application::ItemType toItemType(application::LayerType type);
application::LayerType toLayerType(application::ItemType type);

}  // namespace helpers
