#pragma once

#include <functional>

#include <Eigen/Core>

#include "Common/geometry/GeometryGroup.h"
#include "Common/geometry/Polygon.h"
#include "Common/image/Dimensions.h"
#include "Common/utils/Progress.h"

namespace quarn::zonation {

// A single-band raster, rows x columns, row-major. NaN marks a pixel without a value
// (outside the field or no data); every operation of the library keeps NaN pixels NaN.
using Raster = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// One flag per pixel of a raster of the same size.
using Mask = Eigen::Array<bool, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// One superpixel or region label per pixel; -1 for a pixel without label.
using LabelRaster = Eigen::Array<int, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// A corner of a pixel in a zone polygon. Unlike a size or a pixel position of the image
// model, element 0 is x, the column coordinate, and element 1 is y, the row coordinate:
// the top-left corner of the pixel in row r and column c is (c, r), and the bottom-right
// corner of a raster is (columns, rows). Never read a zone point through numRows() or
// numCols().
using ZonePoint = image::Dimensions;
using ZonePolygon = geometry::Polygon<ZonePoint>;
using ZoneGroup = geometry::GeometryGroup<ZonePoint>;

// The zonation's progress callbacks (utils::Progress) may be empty: then nothing is reported and
// nothing can be stopped. A stop is no error: the operation returns its empty result.

}  // namespace quarn::zonation
