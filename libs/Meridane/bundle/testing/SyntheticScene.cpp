/*
 * Builds synthetic scenes with exactly known geometry: cameras, terrain, matches and ground
 * meshes. Orientations rotate camera axes into the world and cameras look along their positive z
 * axis; dropOnTerrain and project are opposite directions of this one model. A matched edge sends
 * a random pixel of one camera down to the terrain and up into the other, then adds noise or
 * replaces the second pixel to make an outlier. The epipolar distance measures matches through
 * OpenCV's projection instead of project.
 */
#include "Meridane/bundle/testing/SyntheticScene.h"

#include <cmath>
#include <limits>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

namespace quarn::bundle::scene {

// The half turn about x points the camera's z axis straight down and flips y, so at zero yaw image
// columns run along world x and image rows along negative world y. The yaw is applied afterwards,
// about the vertical.
Eigen::Quaterniond nadir(double yawRad) {
  return Eigen::Quaterniond(Eigen::AngleAxisd(yawRad, Eigen::Vector3d::UnitZ()) *
                            Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
}

// The turn multiplies from the left, so its angles are about the world's axes, x first, then y,
// then z.
Eigen::Quaterniond tilted(const Eigen::Quaterniond& orientation, const Eigen::Vector3d& anglesRad) {
  const Eigen::Quaterniond turn = Eigen::AngleAxisd(anglesRad.z(), Eigen::Vector3d::UnitZ()) *
                                  Eigen::AngleAxisd(anglesRad.y(), Eigen::Vector3d::UnitY()) *
                                  Eigen::AngleAxisd(anglesRad.x(), Eigen::Vector3d::UnitX());
  return (turn * orientation).normalized();
}

// The pose is stored as the initial pose too; code that later changes only the current one keeps
// this as the starting value.
graph::NodePayload makeCamera(const Eigen::Vector3d& position,
                              const Eigen::Quaterniond& orientation, float focalPx) {
  graph::NodePayload camera;
  camera.position = position;
  camera.initialPosition = position;
  camera.orientation = orientation;
  camera.initialOrientation = orientation;
  camera.focalLength = focalPx;
  camera.principalPoint = {kImageWidthPx / 2.0f, kImageHeightPx / 2.0f};
  camera.enabled = true;
  return camera;
}

std::optional<Eigen::Vector2d> project(const graph::NodePayload& camera,
                                       const Eigen::Vector3d& point) {
  const Eigen::Vector3d p = camera.orientation.inverse() * (point - camera.position);
  // Written as a negation so that a NaN depth is rejected along with points beside or behind the
  // camera. A point in front may still project outside the image, which insideImage tests.
  if (!(p.z() > 0.0)) return std::nullopt;
  return Eigen::Vector2d(static_cast<double>(camera.focalLength) * p.head<2>() / p.z() +
                         camera.principalPoint.cast<double>());
}

// The range is half open: 0 is inside, the width and the height are not.
bool insideImage(const Eigen::Vector2d& pixel) {
  return pixel.x() >= 0.0 && pixel.y() >= 0.0 && pixel.x() < kImageWidthPx &&
         pixel.y() < kImageHeightPx;
}

// The returned index is what matches store; it stays valid as long as features are only appended.
std::uint64_t addFeature(graph::NodePayload& camera, const Eigen::Vector2d& pixel, float scale) {
  features::Feature feature;
  feature.x = static_cast<float>(pixel.x());
  feature.y = static_cast<float>(pixel.y());
  feature.scale = scale;
  camera.features.push_back(feature);
  return camera.features.size() - 1;
}

std::optional<Eigen::Vector3d> dropOnTerrain(const graph::NodePayload& camera,
                                             const Eigen::Vector2d& pixel, const Terrain& terrain) {
  const Eigen::Vector2d normalised =
      (pixel - camera.principalPoint.cast<double>()) / static_cast<double>(camera.focalLength);
  // Unit length makes t below a distance in metres.
  const Eigen::Vector3d direction =
      (camera.orientation * Eigen::Vector3d(normalised.x(), normalised.y(), 1.0)).normalized();
  const auto above = [&](double t) {
    const Eigen::Vector3d p = camera.position + t * direction;
    return p.z() > terrain(p.x(), p.y());
  };
  constexpr double kStepM = 0.5;
  double t = 0.0;
  // Walks until the next half metre would end at or below the ground. A ridge thinner than a step
  // can be passed over, and a ray that meets nothing within about 1000 m, such as one towards the
  // sky, yields no point.
  while (above(t + kStepM)) {
    t += kStepM;
    if (t > 1000.0) return std::nullopt;
  }
  double lo = t;
  double hi = t + kStepM;
  // The crossing stays between lo, above the ground, and hi, not above it. Sixty halvings of 0.5 m
  // go below the resolution of a double, so the point is as exact as the type allows.
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (above(mid) ? lo : hi) = mid;
  }
  return Eigen::Vector3d(camera.position + 0.5 * (lo + hi) * direction);
}

std::uint64_t addMatchedEdge(graph::CameraGraph& graph, std::uint64_t from, std::uint64_t to,
                             const Terrain& terrain, const SceneOptions& options) {
  // Each edge has its own generator, so its draws do not depend on which edges were made before.
  // The factor 131 keeps directions apart: 0 to 1 adds 1, while 1 to 0 adds 131.
  std::mt19937 random(options.seed * 7919u + static_cast<std::uint32_t>(from * 131 + to));
  std::uniform_real_distribution<double> column(0.0, kImageWidthPx);
  std::uniform_real_distribution<double> row(0.0, kImageHeightPx);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The distribution requires a positive deviation; the 1.0 is a filler that is not drawn from
  // when noise is off.
  std::normal_distribution<double> noise(0.0, options.pixelNoise > 0.0 ? options.pixelNoise : 1.0);
  graph::NodePayload& first = graph.nodes()[from].payload;
  graph::NodePayload& second = graph.nodes()[to].payload;
  graph::EdgePayload edge;
  std::uint64_t found = 0;
  // The cap ends the search when the two views barely overlap, so an edge can hold fewer matches
  // than requested.
  for (int attempt = 0; found < options.pointsPerEdge && attempt < 100000; ++attempt) {
    const Eigen::Vector2d pixel1(column(random), row(random));
    const auto ground = dropOnTerrain(first, pixel1, terrain);
    if (!ground) continue;
    const auto pixel2 = project(second, *ground);
    if (!pixel2 || !insideImage(*pixel2)) continue;
    // The draw lies in [0, 1), so a fraction of 0 gives no outliers and a fraction of 1 gives
    // nothing else.
    const bool outlier = unit(random) < options.outlierFraction;
    Eigen::Vector2d observed1 = pixel1;
    Eigen::Vector2d observed2 =
        outlier ? Eigen::Vector2d(column(random), row(random)) : Eigen::Vector2d(*pixel2);
    if (options.pixelNoise > 0.0) {
      // Noise is added after the bounds test, so an observation can lie slightly outside the
      // image.
      observed1 += Eigen::Vector2d(noise(random), noise(random));
      observed2 += Eigen::Vector2d(noise(random), noise(random));
    }
    const graph::EdgePayload::Match match{addFeature(first, observed1),
                                          addFeature(second, observed2)};
    edge.matches.push_back(match);
    // Outliers are stored in the full match list only, which leaves the inlier list as the ground
    // truth.
    if (!outlier) edge.inlierMatches.push_back(match);
    ++found;
  }
  return graph.addEdge(from, to, edge);
}

graph::CameraGraph cameraGrid(int rows, int columns, double spacingM, double heightM,
                              const Terrain& terrain, const SceneOptions& options) {
  graph::CameraGraph graph;
  // All cameras share one altitude measured from the ground at the origin, so their height above
  // rolling terrain varies.
  const double altitude = terrain(0.0, 0.0) + heightM;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      graph.addNode(makeCamera({spacingM * c, spacingM * r, altitude}));
    }
  }
  // Relies on the nodes having been added row by row into an empty graph.
  const auto id = [columns](int r, int c) { return static_cast<std::uint64_t>(r * columns + c); };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Only forward steps are listed, so each adjacent pair, diagonals included, is linked once.
      // A 3 x 4 grid gets 9 edges along rows, 8 along columns and 12 diagonals, 29 in all.
      const int neighbours[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
      for (const auto& step : neighbours) {
        const int r2 = r + step[0];
        const int c2 = c + step[1];
        if (r2 >= rows || c2 < 0 || c2 >= columns) continue;
        addMatchedEdge(graph, id(r, c), id(r2, c2), terrain, options);
      }
    }
  }
  return graph;
}

double epipolarDistance(const graph::CameraGraph& graph, const graph::CameraGraph::Edge& edge,
                        const graph::EdgePayload::Match& match) {
  const auto& first = graph.nodes()[edge.from].payload;
  const auto& second = graph.nodes()[edge.to].payload;
  const features::Feature& f1 = first.features[match.first];
  const features::Feature& f2 = second.features[match.second];
  // The third component is 1 before rotation, so the factors 20 and 400 below are depths along the
  // optical axis, not distances along the ray.
  const Eigen::Vector3d ray =
      first.orientation * Eigen::Vector3d((f1.x - first.principalPoint.x()) / first.focalLength,
                                          (f1.y - first.principalPoint.y()) / first.focalLength,
                                          1.0);
  std::vector<cv::Point3d> along;
  for (const double depth : {20.0, 400.0}) {
    const Eigen::Vector3d p = first.position + depth * ray;
    along.emplace_back(p.x(), p.y(), p.z());
  }
  const Eigen::Matrix3d cameraFromWorld = second.orientation.inverse().toRotationMatrix();
  // OpenCV maps a world point X to R X + t, so t is the rotated camera centre negated.
  const Eigen::Vector3d translation = -(cameraFromWorld * second.position);
  cv::Mat rotation;
  cv::Mat rvec;
  cv::Mat tvec;
  cv::eigen2cv(cameraFromWorld, rotation);
  cv::Rodrigues(rotation, rvec);
  cv::eigen2cv(translation, tvec);
  const cv::Matx33d k(second.focalLength, 0, second.principalPoint.x(), 0, second.focalLength,
                      second.principalPoint.y(), 0, 0, 1);
  std::vector<cv::Point2d> line;
  cv::projectPoints(along, rvec, tvec, k, cv::noArray(), line);
  const Eigen::Vector2d a(line[0].x, line[0].y);
  // The two cameras must stand at different positions; otherwise both depths fall on one pixel and
  // define no line.
  const Eigen::Vector2d direction = (Eigen::Vector2d(line[1].x, line[1].y) - a).normalized();
  const Eigen::Vector2d offset = Eigen::Vector2d(f2.x, f2.y) - a;
  // The cross product with a unit direction is the perpendicular distance: direction (1, 0) and
  // offset (5, -2) give 2. An error along the line does not show.
  return std::abs(offset.x() * direction.y() - offset.y() * direction.x());
}

surface::GroundMesh gridMesh(const Eigen::Vector2d& lower, const Eigen::Vector2d& upper,
                             double cellM, const Terrain& terrain) {
  surface::GroundMesh mesh;
  // Rounding up covers the whole range and may pass the upper bound: 125 m in 10 m cells takes 13
  // cells and ends 5 m beyond.
  const auto columns = static_cast<std::uint64_t>(std::ceil((upper.x() - lower.x()) / cellM));
  const auto rows = static_cast<std::uint64_t>(std::ceil((upper.y() - lower.y()) / cellM));
  // Runs one past the cell count, since n cells need n + 1 vertices. The row by row order is what
  // the index formula below depends on.
  for (std::uint64_t r = 0; r <= rows; ++r) {
    for (std::uint64_t c = 0; c <= columns; ++c) {
      const double x = lower.x() + static_cast<double>(c) * cellM;
      const double y = lower.y() + static_cast<double>(r) * cellM;
      mesh.addVertex({Eigen::Vector3d(x, y, terrain(x, y)), 0});
    }
  }
  surface::FacePayload payload;
  payload.enabled = true;
  const auto vertex = [columns](std::uint64_t r, std::uint64_t c) { return r * (columns + 1) + c; };
  for (std::uint64_t r = 0; r < rows; ++r) {
    for (std::uint64_t c = 0; c < columns; ++c) {
      // Both triangles run counter-clockwise seen from above and share the diagonal from (r, c +
      // 1) to (r + 1, c), so the cell has no gap.
      mesh.addFace(vertex(r, c), vertex(r, c + 1), vertex(r + 1, c), payload);
      mesh.addFace(vertex(r, c + 1), vertex(r + 1, c + 1), vertex(r + 1, c), payload);
    }
  }
  return mesh;
}

surface::GroundMesh planeMesh(const graph::CameraGraph& graph, const surface::Plane& plane,
                              double cellM, double marginM) {
  // The bounds start inverted so that the first camera replaces both; the graph needs at least one
  // node.
  Eigen::Vector2d lower = Eigen::Vector2d::Constant(std::numeric_limits<double>::max());
  Eigen::Vector2d upper = -lower;
  for (const auto& node : graph.nodes()) {
    lower = lower.cwiseMin(node.payload.position.head<2>());
    upper = upper.cwiseMax(node.payload.position.head<2>());
  }
  // Solves n . X = d for z, which requires a plane that is not vertical. A normal of (0, 0, 1)
  // with d = -72.6 gives -72.6 everywhere.
  return gridMesh(
      lower.array() - marginM, upper.array() + marginM, cellM,
      [&plane](double x, double y) { return (plane.d - plane.nx * x - plane.ny * y) / plane.nz; });
}

}  // namespace quarn::bundle::scene
