#pragma once

// Layer rasters for the tests of layers and their statistics, made from the
// read-only samples into a folder of the test (a temporary folder), never
// beside the samples. Each returns the path of the raster made, or an empty
// path after a test failure naming what went wrong. The samples must exist
// (see QUARN_SKIP_WITHOUT_SHARED_DATA).

#include <string>

#include "Common/coordinates/LatLng.h"

namespace core::testing {

// A copy of the 1000 x 1000 float DSM of 1 m pixels (ETRS89 / UTM 32N).
std::string dsmCopy(const std::string& folder);

// The preview orthomosaic as red, green, blue and an alpha band from the
// JPEG's mask, placed on the survey's bounds in UTM 15N (106 m x 98 m).
std::string brightonOrthomosaic(const std::string& folder);

// The NDVI of the red and near-infrared images of one multispectral capture,
// computed by the index library: one float band, NaN where there is no
// value, in UTM 11N with square pixels of kNdviGsdM centred on the capture's
// GPS position.
std::string ndviLayer(const std::string& folder);
constexpr double kNdviGsdM = 0.08;
// Where ndviLayer puts the centre of the raster.
quarn::coordinates::LatLng ndviCaptureCentre();

}  // namespace core::testing
