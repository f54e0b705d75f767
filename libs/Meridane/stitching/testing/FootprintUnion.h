#pragma once

// The ground the cameras of a scene cover, built with OGR from OpenCV's back-projection of
// their image borders, and its share of a mosaic grid.

#include <memory>

#include <ogr_geometry.h>
#include <opencv2/core.hpp>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/testing/MosaicReference.h"

namespace quarn::stitching::testing {

// The footprint of the camera on the plane z = height: the ground a composition may take from
// it, where its first band image through the lens (0 <= x <= cols - 0.5, the same for y) meets
// its ideal pinhole frame (pixels that round into the capture), `perSide` points a side. Throws
// std::runtime_error when a border ray misses the plane.
std::unique_ptr<OGRPolygon> footprintOnPlane(const geocamera::GeolocatedCamera& camera,
                                             double height, int perSide = 32);

// The OGR union of the footprints of the enabled cameras.
std::unique_ptr<OGRGeometry> footprintUnion(const CameraMap& cameras, double height);

// The share of the grid's area that `covered` covers.
double coverageShare(const OGRGeometry& covered, const MosaicGrid& grid);

// 255 in each pixel of the grid whose centre lies in `covered`, else 0 (CV_8UC1).
cv::Mat rasterise(const OGRGeometry& covered, const MosaicGrid& grid);

// The share of pixels whose state (zero or not) differs between two masks of one size.
double maskDisagreement(const cv::Mat& a, const cv::Mat& b);

}  // namespace quarn::stitching::testing
