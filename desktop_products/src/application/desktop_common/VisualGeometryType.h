#pragma once

// What a geometry is drawn as. It selects colour, fill and notices, and it is
// written into vector files by enumerator name. Declared in the namespace
// meta-object "geometry" so that the names can be read at run time.

#include <QObject>

namespace geometry {
Q_NAMESPACE

enum class VisualGeometryType { UNSET = 0, BOUNDARY = 1, ANNOTATION = 2, BOUNDARY_TOPS = 3, OBSTACLE = 4 };
Q_ENUM_NS(VisualGeometryType)

}  // namespace geometry
