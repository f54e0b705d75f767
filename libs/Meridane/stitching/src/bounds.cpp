/*
 * Turns camera poses and a ground surface into the ground extent of the captures, the ground size
 * of their pixels, and the pixel dimensions of a mosaic. Image border or centre pixels become
 * rays, through an ideal pinhole or a band's lens, and the rays are met with a plane, a mesh or
 * fixed heights. The points found widen a Box that starts inverted, so a run in which nothing
 * meets the ground still shows as a negative extent. The sizing step refuses such a box, then
 * applies the lower GSD bound before the pixel limit. Functions here keep no state between calls.
 */
#include "Meridane/stitching/include/stitching/Bounds.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/cameralens/Projection.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::stitching {

namespace {

// Mosaic sides beyond this many pixels could not be counted in 64 bits after rounding.
constexpr double kMaxSidePixels = 4611686018427387904.0;  // 2^62

// Only x and y count. On an inverted box from emptyBox the first point becomes both corners, so
// callers need no special case for it.
void extend(Box& box, const Eigen::Vector3d& point) {
  box[0] = box[0].cwiseMin(point.head<2>());
  box[1] = box[1].cwiseMax(point.head<2>());
}

std::string boxText(const Box& box) {
  std::ostringstream text;
  text << "(" << box[0].x() << ", " << box[0].y() << ") to (" << box[1].x() << ", " << box[1].y()
       << ")";
  return text.str();
}

// The ray from the camera centre through pixel `pixel` of the capture's common frame, as an
// ideal pinhole of the frame's focal length sees it.
surface::Ray pinholeRay(const geocamera::GeolocatedCamera& camera, const Eigen::Vector2d& pixel) {
  const Eigen::Vector2d centre = camera.imageCenter().cast<double>();
  // The pixel offset and the focal length are both in pixels, so the centre pixel looks along (0,
  // 0, 1). Normalizing makes a hit parameter along the ray a distance in ground units.
  const Eigen::Vector3d view =
      Eigen::Vector3d(pixel.x() - centre.x(), pixel.y() - centre.y(), camera.focalLength())
          .normalized();
  return {camera.adjustedLocation(), camera.adjustedOrientation() * view};
}

// The ray through pixel `pixel` of one band camera's raw image, through its lens and its place
// in the rig; the frame's pinhole ray when the lens cannot take the pixel back.
surface::Ray rayThroughRigPixel(const geocamera::GeolocatedCamera& camera,
                                const Eigen::Vector2d& pixel,
                                const geocamera::RigGeometry& geometry) {
  Eigen::Vector3d point;
  if (!cameralens::inverseProject(geometry.lensType, geometry.lensParameters, pixel, point)) {
    return pinholeRay(camera, pixel);
  }
  // The point is scaled to depth 1, then the inverse homography carries it from the band camera's
  // frame to the common frame, where the capture's orientation applies.
  const Eigen::Vector3d view =
      (geometry.rigRelativeHomography.inverse() * point.hnormalized().homogeneous()).normalized();
  return {camera.adjustedLocation(), camera.adjustedOrientation() * view};
}

// Rounds to the nearest pixel: 10.3 units at GSD 0.5 is 20.6, hence 21, and an extent under half a
// GSD gives 0. The negated comparison also refuses a NaN, and the check has to precede lround,
// whose result is unspecified when it does not fit a long.
long pixelsAlong(double extent, double gsd, const Box& box) {
  const double pixels = extent / gsd;
  if (!(pixels < kMaxSidePixels)) {
    std::ostringstream message;
    message << "The mosaic box " << boxText(box) << " at GSD " << gsd << " is " << pixels
            << " pixels wide, too large to compose";
    throw InvalidInputError(message.str());
  }
  return std::lround(pixels);
}

}  // namespace

// The minimum corner lies above the maximum one, so any finite point replaces both. Left
// unextended, its extent overflows to minus infinity, which getCompositeImageDimensionsAndGsd
// tests for.
Box emptyBox() { return {Eigen::Vector2d::Constant(DBL_MAX), Eigen::Vector2d::Constant(-DBL_MAX)}; }

// Meets the four corner rays with the plane. The corners come row by row (top left, top right,
// bottom left, bottom right), not around the outline as in getImageCornersInMesh. On false,
// `corners` keeps its former content, since the results are gathered in `found` first.
bool getBoundsFromImage(const Eigen::Vector3d& position, const Eigen::Matrix3d& rotation,
                        double focal, const image::Dimensions& dimensions,
                        const surface::Plane& plane, std::array<Eigen::Vector3d, 4>& corners) {
  const double rows = static_cast<double>(dimensions.numRows());
  const double cols = static_cast<double>(dimensions.numCols());
  const Eigen::Vector2d centre(cols * 0.5, rows * 0.5);
  const std::array<Eigen::Vector2d, 4> pixels = {
      {{0.0, 0.0}, {cols, 0.0}, {0.0, rows}, {cols, rows}}};
  const Eigen::Vector3d normal = plane.normal();
  std::array<Eigen::Vector3d, 4> found;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Eigen::Vector3d ray =
        rotation *
        Eigen::Vector3d(pixels[i].x() - centre.x(), pixels[i].y() - centre.y(), focal).normalized();
    // With a unit normal this is the cosine between ray and normal; near zero the ray runs along
    // the plane and the division below would blow up.
    const double denominator = normal.dot(ray);
    if (std::abs(denominator) < 1e-5) return false;
    // Solves normal · (position + t * ray) = d. From height 100 straight down onto the plane z =
    // 0, t = (0 - 100) / -1 = 100. A t at or below 0.001 means the plane is behind the camera or
    // touching it.
    const double t = (plane.d - normal.dot(position)) / denominator;
    if (t <= 0.001) return false;
    found[i] = position + t * ray;
  }
  corners = found;
  return true;
}

// A camera with even one corner off the plane adds nothing, rather than a partial footprint. If no
// enabled camera qualifies, the result is still the inverted empty box.
Box getCompositeImageBoundingBox(const CameraMap& cameras, const surface::Plane& plane) {
  Box box = emptyBox();
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    std::array<Eigen::Vector3d, 4> corners;
    if (!getBoundsFromImage(camera->adjustedLocation(),
                            camera->adjustedOrientation().toRotationMatrix(), camera->focalLength(),
                            image::Dimensions(camera->rows(), camera->cols()), plane, corners)) {
      continue;
    }
    for (const Eigen::Vector3d& corner : corners) extend(box, corner);
  }
  return box;
}

// The corners run around the outline. Images that miss the mesh are left out and no ids are
// returned, so positions in the result do not match positions in the camera map.
std::vector<std::array<Eigen::Vector3d, 4>> getImageCornersInMesh(const CameraMap& cameras,
                                                                  const surface::GroundMesh& mesh) {
  std::vector<std::array<Eigen::Vector3d, 4>> result;
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const double rows = static_cast<double>(camera->rows());
    const double cols = static_cast<double>(camera->cols());
    const std::array<Eigen::Vector2d, 4> pixels = {
        {{0.0, 0.0}, {cols, 0.0}, {cols, rows}, {0.0, rows}}};
    std::array<Eigen::Vector3d, 4> corners;
    bool fits = true;
    for (std::size_t i = 0; i < pixels.size() && fits; ++i) {
      const surface::Ray ray = pinholeRay(*camera, pixels[i]);
      const auto hit = surface::rayIntersectsMesh(ray, mesh);
      fits = hit.has_value();
      if (fits) corners[i] = ray.origin + hit->second * ray.direction;
    }
    if (!fits) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "Image " << utils::join(camera->filenames(), ",") << " doesn't fit in the mesh";
      continue;
    }
    result.push_back(corners);
  }
  return result;
}

// Bounds the ground a capture can see when the terrain lies between the two heights. Each border
// ray is cut at both heights, and the stretch between the cuts stays in the box because a box is
// convex. One ray that is level or rises makes the whole answer nullopt, as its ground has no
// usable bound.
std::optional<Box> getCaptureGroundBox(const geocamera::GeolocatedCamera& camera, double lowest,
                                       double highest) {
  constexpr int kStepsPerSide = 16;
  // the frame's pinhole border, then each band camera's through its lens
  std::vector<std::pair<image::Dimensions, const geocamera::RigGeometry*>> borders = {
      {image::Dimensions(camera.rows(), camera.cols()), nullptr}};
  for (const geocamera::RigGeometry& geometry : camera.getGeometries())
    borders.emplace_back(geometry.dimensions, &geometry);
  Box box = emptyBox();
  for (const auto& [dimensions, geometry] : borders) {
    const double rows = static_cast<double>(dimensions.numRows());
    const double cols = static_cast<double>(dimensions.numCols());
    const std::array<Eigen::Vector2d, 4> corners = {
        {{0.0, 0.0}, {cols, 0.0}, {cols, rows}, {0.0, rows}}};
    for (std::size_t side = 0; side < corners.size(); ++side) {
      const Eigen::Vector2d& from = corners[side];
      const Eigen::Vector2d& to = corners[(side + 1) % corners.size()];
      // The end of a side is left to the next side, which starts there, so a border gives 4 * 16 =
      // 64 distinct pixels. Sampling along the sides matters because a lens can bow them beyond
      // the corners.
      for (int step = 0; step < kStepsPerSide; ++step) {
        const Eigen::Vector2d pixel = from + (to - from) * step / kStepsPerSide;
        const surface::Ray ray =
            geometry ? rayThroughRigPixel(camera, pixel, *geometry) : pinholeRay(camera, pixel);
        if (ray.direction.z() >= -1e-5) return std::nullopt;
        // The factor is the distance along the ray to that height: from z = 120 down to 20 with
        // direction z = -1 it is -100 / -1 = 100.
        for (const double height : {lowest, highest})
          extend(box, ray.origin + (height - ray.origin.z()) / ray.direction.z() * ray.direction);
      }
    }
  }
  return box;
}

// Returns the size together with the GSD really used, which may be coarser than the one asked for.
// A `maxPixels` of zero or less means no limit. Throws InvalidInputError for an empty box, an
// unusable GSD or a side too long to count.
std::pair<image::Dimensions, double> getCompositeImageDimensionsAndGsd(const Box& box, double gsd,
                                                                       double maxPixels,
                                                                       double minGsd) {
  if (minGsd > gsd) {
    gsd = minGsd;
    QUARN_LOG(log::LogLevel::NOTICE) << "Limiting gsd to " << gsd;
  }
  const Eigen::Vector2d extent = box[1] - box[0];
  // An empty box (nothing met the ground) has an infinite negative extent.
  if (!extent.allFinite() || (extent.array() < 0.0).any()) {
    throw InvalidInputError("The mosaic box " + boxText(box) +
                            " is empty: no image footprint meets the ground");
  }
  // Written as a negation so that a NaN, which also slips past the minGsd comparison above, is
  // caught here.
  if (!(gsd > 0.0) || !std::isfinite(gsd)) {
    std::ostringstream message;
    message << "The mosaic GSD " << gsd << " is not a positive number";
    throw InvalidInputError(message.str());
  }
  const long cols = pixelsAlong(extent.x(), gsd, box);
  const long rows = pixelsAlong(extent.y(), gsd, box);
  if (maxPixels > 0.0) {
    // In double precision: the product of two sides near 2^62 would overflow 64 bits.
    const double ratio = static_cast<double>(rows) * static_cast<double>(cols) / maxPixels;
    if (ratio > 1.0) {
      // Pixel count falls with the square of the GSD, hence the root: 20000 x 10000 pixels against
      // a limit of 50 million is a ratio of 4, so the GSD doubles and 10000 x 5000 remain. Passing
      // zero for both limits keeps the inner call from limiting again.
      auto limited = getCompositeImageDimensionsAndGsd(box, gsd * std::sqrt(ratio), 0, 0);
      const image::Dimensions& size = limited.first;
      if (!(static_cast<double>(size.numRows()) * static_cast<double>(size.numCols()) <=
            maxPixels)) {
        // Rounding each side to the nearest pixel may add up to half a pixel to it and so pass
        // the limit; take the GSD g at which even (W / g + 1/2) (H / g + 1/2) fits.
        const double area = extent.x() * extent.y();
        // With u = 1 / g the condition is the quadratic W H u² + (W + H) / 2 u + 1/4 = maxPixels,
        // and its positive root is taken. For W = H = 10, GSD 0.9 and a limit of 110.25, the first
        // attempt still rounds to 11 x 11 = 121; here the root is u = (-10 + 210) / 200 = 1,
        // giving 10 x 10. The area cannot be zero, since a ratio above 1 needs both sides to have
        // pixels.
        const double half = 0.5 * (extent.x() + extent.y());
        const double inverse =
            (-half + std::sqrt(half * half + 4.0 * area * (maxPixels - 0.25))) / (2.0 * area);
        limited = getCompositeImageDimensionsAndGsd(box, 1.0 / inverse, 0, 0);
      }
      // A coarser map than the images allow is worth telling whoever runs the processing.
      QUARN_LOG(log::LogLevel::WARNING)
          << "Limiting ortho size to " << maxPixels / 1e6 << "Mpx: " << cols << " x " << rows
          << " pixels at GSD " << gsd << " become " << limited.first.numCols() << " x "
          << limited.first.numRows() << " at GSD " << limited.second
          << "; raise [stitching] max_size_mpx to keep the finer GSD";
      return limited;
    }
  }
  return {image::Dimensions(rows, cols), gsd};
}

// With both limits off the GSD is used as given, but empty boxes and bad GSDs still throw.
image::Dimensions getCompositeImageDimensions(const Box& box, double gsd) {
  return getCompositeImageDimensionsAndGsd(box, gsd, 0.0, 0.0).first;
}

// Widens the points' box on each side by their greatest height above the plane times `factor`: 40
// high with factor 0.5 adds 20. Points below the plane never shrink it, as the height starts at 0.
// Without points the box stays empty.
Box getCompositeImageLimits(const std::vector<Eigen::Vector3d>& points, const surface::Plane& plane,
                            double factor) {
  Box box = emptyBox();
  double height = 0.0;
  for (const Eigen::Vector3d& point : points) {
    extend(box, point);
    height = std::max(height, plane.normal().dot(point) - plane.d);
  }
  const Eigen::Vector2d margin = Eigen::Vector2d::Constant(height * factor);
  return {box[0] - margin, box[1] + margin};
}

// The result is the overlap: 0 to 10 and 5 to 20 give 5 to 10. Boxes that do not meet give an
// inverted box, which the sizing above rejects.
Box mergeBoundingBoxes(const Box& a, const Box& b) {
  return {a[0].cwiseMax(b[0]), a[1].cwiseMin(b[1])};
}

// Measures, per geometry, the horizontal ground distance between the centre pixel and the one a
// row below it. An image that fails for any geometry takes the whole list of the last image that
// succeeded before it in map order, or 1.0 per geometry if there was none, so every enabled camera
// gets an entry.
GsdMap getImageGsds(const CameraMap& cameras, const surface::GroundMesh& mesh) {
  GsdMap result;
  if (cameras.empty()) return result;
  std::vector<double> fallback(cameras.begin()->second->numGeometries(), 1.0);
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    std::vector<double> gsds;
    const std::vector<geocamera::RigGeometry>& geometries = camera->getGeometries();
    for (const geocamera::RigGeometry& geometry : geometries) {
      const Eigen::Vector2d centre(static_cast<double>(geometry.dimensions.numCols() / 2),
                                   static_cast<double>(geometry.dimensions.numRows() / 2));
      const surface::Ray first = rayThroughRigPixel(*camera, centre, geometry);
      const auto hit = surface::rayIntersectsMesh(first, mesh);
      if (!hit) break;
      const Eigen::Vector3d p1 = first.origin + hit->second * first.direction;
      const std::array<Eigen::Vector3d, 3> face = surface::getFaceVertices(mesh, hit->first);
      const Eigen::Vector3d normal = (face[1] - face[0]).cross(face[2] - face[0]).normalized();
      // The second ray meets the plane of the face already hit, not the mesh, so a neighbouring
      // pixel that falls on another face or off the mesh cannot distort the distance.
      const surface::Ray second =
          rayThroughRigPixel(*camera, centre + Eigen::Vector2d(0.0, 1.0), geometry);
      const double denominator = normal.dot(second.direction);
      // The square is compared, so the cut is at a cosine of about 0.003. Each break leaves the
      // list short, which the size comparison after the loop turns into the fallback.
      if (denominator * denominator < 1e-5) break;
      const double t = (normal.dot(face[0]) - normal.dot(second.origin)) / denominator;
      if (t < 0.0) break;
      const Eigen::Vector3d p2 = second.origin + t * second.direction;
      gsds.push_back((p1 - p2).head<2>().norm());
    }
    if (gsds.size() == geometries.size()) {
      // Must stay ahead of the move below, which empties `gsds`.
      fallback = gsds;
      result[id] = std::move(gsds);
    } else {
      result[id] = fallback;
    }
  }
  return result;
}

// Images with no value at `index` are skipped. For an even count the upper of the two middle
// values is taken: 1, 2, 3, 4 gives 3. Zero means there were no values.
double getMedianGsd(const GsdMap& gsds, unsigned long index) {
  std::vector<double> values;
  values.reserve(gsds.size());
  for (const auto& [id, list] : gsds) {
    if (index < list.size()) values.push_back(list[index]);
  }
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Divides the shortest 3D face edge by `factor`: 0.6 with factor 3 gives 0.2. A mesh without faces
// leaves DBL_MAX / factor, so callers must expect a huge value.
double calcMinElevationGsd(const surface::GroundMesh& mesh, double factor) {
  double shortest = DBL_MAX;
  for (const auto& [id, face] : mesh.faces()) {
    const std::array<Eigen::Vector3d, 3> p = surface::getFaceVertices(mesh, id);
    for (std::size_t i = 0; i < 3; ++i)
      shortest = std::min(shortest, (p[i] - p[(i + 1) % 3]).norm());
  }
  return shortest / factor;
}

}  // namespace quarn::stitching
