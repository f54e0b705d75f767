#pragma once

#include <functional>

#include <Eigen/Geometry>

#include "Common/geometry/PixelGeometryGroup.h"
#include "Common/image/Dimensions.h"
#include "Common/image/Mask.h"

namespace quarn::geometry {

// Turning pixel geometry groups into the pixels they cover.
//
// Every pixel is sampled at its integer position (row, column), with no half-pixel offset, and
// covered when the non-zero winding rule says so over all rings of the group, after the outer
// rings of Polygon and MultiPolygon geometries have been turned to add +1 and their holes -1.
// A pixel on a left or upper boundary is covered, one on a right or lower boundary is not.
// Rings are taken as stored closed: there is no edge from the last point back to the first.
// The group should hold Polygon and MultiPolygon geometries only; other types enter as open,
// unoriented chains.
//
// No state outlives a call: all three functions may run on several threads at once.

// Inclusive (row, column) bounds of pixel positions; empty when nothing extended it.
using PixelBounds = Eigen::AlignedBox<long, 2>;

// A rows x columns mask of `dims`, true at the covered pixels. The group is taken by value
// because the rings are reoriented in place. Throws std::bad_alloc when the mask cannot be
// allocated.
image::Mask createMask(const image::Dimensions& dims, PixelGeometryGroup group);

// Called for each covered run of one row with (winding, row, columnBegin, columnEnd): the run
// covers columns columnBegin to columnEnd - 1 and all its pixels share the non-zero winding
// number. Returning false stops the sweep.
using SpanCallback = std::function<bool(int winding, long row, long columnBegin, long columnEnd)>;

// Reports the covered pixels of `dims` as runs, on the caller's thread, row by row from the top
// and left to right within a row. Runs are split at every crossing column, also where the
// winding number stays non-zero, and never merged. Returns false as soon as onSpan returns
// false, true otherwise. An empty onSpan throws std::bad_function_call at the first run.
bool sweepGeometry(const image::Dimensions& dims, PixelGeometryGroup group,
                   const SpanCallback& onSpan);

// The bounds of every outer-ring point of every polygon of every geometry (holes are not
// visited, neither is a Point geometry's point).
PixelBounds getPixelBounds(const PixelGeometryGroup& group);

}  // namespace quarn::geometry
