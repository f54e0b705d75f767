/*
 * Image borders are laid on a horizontal plane as OGR polygons, merged over the cameras and held
 * against a mosaic grid. footprintOnPlane builds two rings with ringOnPlane and intersects them,
 * and footprintUnion merges the results for the enabled cameras. The merged geometry can then go
 * to coverageShare, which works on areas, or to rasterise, which gives a mask that
 * maskDisagreement can compare with another. Both read the grid through its pixelsToUnits matrix,
 * so geometry and grid must share one coordinate system.
 */
#include "Meridane/stitching/testing/FootprintUnion.h"

#include <gdal_alg.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"

namespace quarn::stitching::testing {

namespace {

// The ring through `perSide` points a side of the rectangle `low` to `high` (image points,
// clockwise from the top left corner), each laid on the plane by `onPlane`.
template <typename OnPlane>
OGRPolygon ringOnPlane(const Eigen::Vector2d& low, const Eigen::Vector2d& high, int perSide,
                       const OnPlane& onPlane) {
  const std::vector<Eigen::Vector2d> corners = {
      low, {high.x(), low.y()}, high, {low.x(), high.y()}};
  OGRLinearRing ring;
  // Each side adds its start corner and the points before its end corner, which the next side
  // adds, so no corner comes twice: 32 a side give 128 points before the ring is closed.
  for (std::size_t side = 0; side < corners.size(); ++side) {
    const Eigen::Vector2d& from = corners[side];
    const Eigen::Vector2d& to = corners[(side + 1) % corners.size()];
    for (int i = 0; i < perSide; ++i) {
      const Eigen::Vector3d ground = onPlane(from + (to - from) * (double(i) / perSide));
      // The pinhole frame's projection reports a miss as NaN, which must not become a polygon
      // vertex.
      if (!ground.allFinite()) throw std::runtime_error("a border ray misses the plane");
      ring.addPoint(ground.x(), ground.y());
    }
  }
  ring.closeRings();
  OGRPolygon polygon;
  // addRing copies the ring, so the local one may go out of scope.
  polygon.addRing(&ring);
  return polygon;
}

}  // namespace

std::unique_ptr<OGRPolygon> footprintOnPlane(const geocamera::GeolocatedCamera& camera,
                                             double height, int perSide) {
  const OpenCvView view = openCvView(camera);
  const Eigen::Vector3d centre = camera.adjustedLocation();
  const auto& size = camera.getGeometries().front().dimensions;
  const OGRPolygon band = ringOnPlane(
      Eigen::Vector2d::Zero(),
      Eigen::Vector2d(double(size.numCols()) - 0.5, double(size.numRows()) - 0.5), perSide,
      [&](const Eigen::Vector2d& pixel) { return pixelOnPlane(view, centre, pixel, height); });
  // The ideal pinhole frame: its pixels, rounded, lie in the capture.
  const double cols = double(camera.cols());
  // Whole numbers are pixel centres here, so a frame of 1280 columns runs from -0.5 to 1279.5.
  const double rows = double(camera.rows());
  const OGRPolygon frame =
      ringOnPlane(Eigen::Vector2d(-0.5, -0.5), Eigen::Vector2d(cols - 0.5, rows - 0.5), perSide,
                  [&](const Eigen::Vector2d& pixel) {
                    const Eigen::Vector3d ray =
                        camera.adjustedOrientation() *
                        Eigen::Vector3d((pixel.x() - cols * 0.5) / camera.focalLength(),
                                        (pixel.y() - rows * 0.5) / camera.focalLength(), 1.0);
                    // A level or rising ray never comes down to the plane. The negated test
                    // catches a NaN direction as well, and eval() gives both returns the one type
                    // the lambda needs.
                    if (!(ray.z() < 0.0)) return Eigen::Vector3d::Constant(NAN).eval();
                    // The ray is stretched until it reaches the height: from 100 down to 0 with
                    // ray z = -0.8 the factor is 125.
                    return (centre + ray * ((height - centre.z()) / ray.z())).eval();
                  });
  std::unique_ptr<OGRGeometry> both(band.Intersection(&frame));
  // wkbFlatten drops the Z and M flags, so only the kind of shape decides; an intersection in
  // several parts is refused.
  if (!both || wkbFlatten(both->getGeometryType()) != wkbPolygon)
    throw std::runtime_error("the band image and the frame do not overlap in one polygon");
  // toPolygon only casts, so the released pointer is the same object and the new unique_ptr takes
  // it over.
  return std::unique_ptr<OGRPolygon>(both.release()->toPolygon());
}

std::unique_ptr<OGRGeometry> footprintUnion(const CameraMap& cameras, double height) {
  OGRMultiPolygon footprints;
  for (const auto& [id, camera] : cameras) {
    // addGeometryDirectly takes ownership, hence the release.
    if (camera->enabled())
      footprints.addGeometryDirectly(footprintOnPlane(*camera, height).release());
  }
  return std::unique_ptr<OGRGeometry>(footprints.UnionCascaded());
}

double coverageShare(const OGRGeometry& covered, const MosaicGrid& grid) {
  const Eigen::Vector2d a = (grid.pixelsToUnits * Eigen::Vector3d(0.0, 0.0, 1.0)).head<2>();
  const Eigen::Vector2d b =
      (grid.pixelsToUnits * Eigen::Vector3d(double(grid.cols), double(grid.rows), 1.0)).head<2>();
  OGRLinearRing ring;
  ring.addPoint(a.x(), a.y());
  ring.addPoint(b.x(), a.y());
  ring.addPoint(b.x(), b.y());
  ring.addPoint(a.x(), b.y());
  ring.closeRings();
  OGRPolygon extent;
  extent.addRing(&ring);
  const std::unique_ptr<OGRGeometry> inside(covered.Intersection(&extent));
  const double area = inside ? inside->toSurface()->get_Area() : 0.0;
  return area / extent.get_Area();
}

cv::Mat rasterise(const OGRGeometry& covered, const MosaicGrid& grid) {
  cv::Mat mask = cv::Mat::zeros(int(grid.rows), int(grid.cols), CV_8UC1);
  // The MEM driver can only be looked up by name once the drivers are registered.
  registerGdalDrivers();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("MEM");
  GDALDatasetUniquePtr dataset(driver->Create("", mask.cols, mask.rows, 1, GDT_Byte, nullptr));
  const Eigen::Matrix3d& m = grid.pixelsToUnits;
  // GDAL's order puts the origin first in each row of the matrix: origin, step per column, step
  // per row.
  double transform[6] = {m(0, 2), m(0, 0), m(0, 1), m(1, 2), m(1, 0), m(1, 1)};
  dataset->SetGeoTransform(transform);
  int band = 1;
  double burn = 255.0;
  OGRGeometryH geometry = OGRGeometry::ToHandle(const_cast<OGRGeometry*>(&covered));
  // Without options GDAL burns the pixels whose centre lies inside, and the rest keep the new
  // band's 0. The read passes mask.step as line spacing so that rows land where OpenCV expects
  // them.
  if (GDALRasterizeGeometries(GDALDataset::ToHandle(dataset.get()), 1, &band, 1, &geometry, nullptr,
                              nullptr, &burn, nullptr, nullptr, nullptr) != CE_None ||
      dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, mask.cols, mask.rows, mask.data, mask.cols,
                                          mask.rows, GDT_Byte, 0, static_cast<GSpacing>(mask.step),
                                          nullptr) != CE_None) {
    throw std::runtime_error("cannot rasterise the footprints");
  }
  return mask;
}

double maskDisagreement(const cv::Mat& a, const cv::Mat& b) {
  cv::Mat differ;
  // Comparing with 0 first brings both masks to 0 or 255; otherwise a 1 against a 255 would count
  // as a difference.
  cv::bitwise_xor(a != 0, b != 0, differ);
  return static_cast<double>(cv::countNonZero(differ)) / static_cast<double>(a.total());
}

}  // namespace quarn::stitching::testing
