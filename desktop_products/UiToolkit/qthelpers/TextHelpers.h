#pragma once

// Text shaping for places that show one line only (a report's title row).

#include <QString>

namespace quarn::qthelpers {

// A copy of `text` with every line feed, then every carriage return, made a
// space: a CR LF pair becomes two spaces, so the length never changes.
QString convertToSingleLine(const QString& text);

}  // namespace quarn::qthelpers
