#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"

namespace helpers::area::detail {

// One group per kept piece of the footprint, each holding one polygon with
// its outer ring and its holes in latitude and longitude.
using Footprint = std::vector<quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>>;

// The pixels of the alpha band (found by colour interpretation, else by the
// XMP band names) whose alpha is above zero, vectorised on the largest raster
// level within `maxMegapixels` million pixels; pieces below a hundredth of
// the largest are dropped. Empty, after a log line, when the file cannot be
// opened, has no alpha band or no level fits; an empty footprint when no
// pixel is opaque. Throws what the coordinate conversions throw.
std::optional<Footprint> polygonizeAlphaBand(const std::string& path, double maxMegapixels);

}  // namespace helpers::area::detail
