// Face measurements from the camera graph's matches.

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <Eigen/LU>

#include "Common/utils/Log.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/include/bundle/qualityAssesment.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/shareOut.h"
#include "Meridane/surface/Triangulation.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/OptionCheck.h"

namespace quarn::bundle {

namespace {

using Match = graph::EdgePayload::Match;

// Keeps the largest coordinate inside the last grid cell.
constexpr double kGridRangePadding = 1e-5;
// The density grid of the homography inliers given to one face.
constexpr std::uint32_t kInlierGridCells = 10;
// Face limits start at a value no test accepts, for tests that fail.
constexpr double kFailedTest = 1e10;
// Floor of the metre limit in passesFaceTests. With a face side of 1 m, half the side would allow
// a gap of only 0.5 m; this raises the limit to 2 m.
constexpr double kMinFaceGapLimitM = 2.0;

// Camera pair of an edge with the double forms the tests use.
struct CameraPair {
  // References into the graph's nodes, not copies, so a CameraPair is valid only while the graph
  // keeps those nodes in place.
  const graph::NodePayload& first;
  const graph::NodePayload& second;
  double focal1;
  double focal2;
};

// The pair follows the edge's direction: `first` is the camera at `from`, `second` the one at
// `to`. Match::first and Match::second index the features of these cameras in the same order, so
// swapping the two would pair features with the wrong image.
CameraPair camerasOf(const graph::CameraGraph& graph, const graph::CameraGraph::Edge& edge) {
  const auto& first = graph.nodes().at(edge.from).payload;
  const auto& second = graph.nodes().at(edge.to).payload;
  return {first, second, first.focalLength, second.focalLength};
}

Eigen::Vector2d pixelOf(const graph::NodePayload& camera, std::uint64_t feature) {
  const features::Feature& f = camera.features.at(feature);
  return {f.x, f.y};
}

// Scales the feature's ray to z = 1 and keeps x and y, so the grids are laid out in normalised
// coordinates rather than pixels.
Eigen::Vector2d normalisedCoordinates(const graph::NodePayload& camera, std::uint64_t feature) {
  const Eigen::Vector3d ray = featureRay(camera, feature);
  return ray.head<2>() / ray.z();
}

// Fills `gap` with the difference between the points where the two rays meet the plane. The result
// is false when it cannot be computed, so callers either test the result or fill `gap` beforehand
// with a value that fails their limit.
bool planeGap(const CameraPair& cameras, const surface::Plane& plane, const Eigen::Vector3d& ray1,
              const Eigen::Vector3d& ray2, Eigen::Vector3d& gap) {
  const Eigen::Vector3d n = plane.normal();
  return computePlaneIntersectionError(
      cameras.first.orientation.coeffs().data(), cameras.first.position.data(),
      cameras.second.orientation.coeffs().data(), cameras.second.position.data(), n.data(), plane.d,
      ray1.data(), ray2.data(), gap.data());
}

// The pixel counterpart of planeGap, with four error components scaled by the two focal lengths.
// The same rule holds for a false result.
bool planeTransfer(const CameraPair& cameras, const surface::Plane& plane,
                   const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
                   Eigen::Vector4d& error) {
  const Eigen::Vector3d n = plane.normal();
  return computePlaneTransferPixelError(
      cameras.first.orientation.coeffs().data(), cameras.first.position.data(),
      cameras.second.orientation.coeffs().data(), cameras.second.position.data(), n.data(), plane.d,
      ray1.data(), ray2.data(), error.data(), cameras.focal1, cameras.focal2);
}

// Index of the cell that holds the coordinates, x running fastest. With 10 cells a side, relative
// coordinates (0.37, 0.72) scale to 3.7 and 7.2, which gives column 3, row 7 and index 3 + 10 * 7
// = 73.
std::size_t gridCell(const Eigen::Vector2d& coordinates, const Eigen::Vector2d& minimum,
                     const Eigen::Vector2d& range, std::uint32_t cells) {
  const double last = static_cast<double>(cells - 1);
  const auto cell = [cells, last](double position) {
    // The comparison below is negated so that NaN, which fails every comparison, also ends up in
    // cell 0; converting NaN to an integer is undefined.
    double scaled = position * static_cast<double>(cells);
    // Guards the cast against values a broken feature could carry.
    if (!(scaled >= 0.0)) scaled = 0.0;
    // Anything above the last index falls into the last cell: with 10 cells, 9.6 becomes 9, the
    // same cell that truncation gives, and 12 becomes 9 as well. The index therefore stays inside
    // the grid arrays.
    if (scaled > last) scaled = last;
    return static_cast<std::size_t>(scaled);
  };
  const Eigen::Vector2d relative = (coordinates - minimum).cwiseQuotient(range);
  return cell(relative.x()) + cells * cell(relative.y());
}

// Visits the matches in list order with their cells in both images'
// `cells` x `cells` grids over the range of the matched features; the
// callback marks a cell taken by clearing it.
void visitMatchesOnGrid(const graph::CameraGraph& graph, std::uint64_t edgeId,
                        const std::vector<Match>& matches, std::uint32_t cells,
                        const std::function<void(std::uint64_t, bool&, bool&)>& visit) {
  // Without a match the minimum and maximum below would keep their extreme starting values and
  // give no usable range.
  if (matches.empty()) return;
  const CameraPair cameras = camerasOf(graph, graph.edges().at(edgeId));
  std::vector<Eigen::Vector2d> first;
  std::vector<Eigen::Vector2d> second;
  first.reserve(matches.size());
  second.reserve(matches.size());
  // The minimum starts at the largest double and the maximum at its negative, so the first match
  // replaces both.
  Eigen::Vector2d min1 = Eigen::Vector2d::Constant(std::numeric_limits<double>::max());
  Eigen::Vector2d max1 = -min1;
  Eigen::Vector2d min2 = min1;
  Eigen::Vector2d max2 = max1;
  // A first pass over all matches is needed because a cell's place depends on the full range; only
  // then can the second pass visit them.
  for (const Match& match : matches) {
    first.push_back(normalisedCoordinates(cameras.first, match.first));
    second.push_back(normalisedCoordinates(cameras.second, match.second));
    min1 = min1.cwiseMin(first.back());
    max1 = max1.cwiseMax(first.back());
    min2 = min2.cwiseMin(second.back());
    max2 = max2.cwiseMax(second.back());
  }
  // The padding also keeps the divisor in gridCell above zero. With a single match, maximum and
  // minimum coincide, the range is 1e-5 and the relative position 0, so the match lands in cell 0.
  const Eigen::Vector2d range1 = (max1 - min1).array() + kGridRangePadding;
  const Eigen::Vector2d range2 = (max2 - min2).array() + kGridRangePadding;
  const std::size_t count = static_cast<std::size_t>(cells) * cells;
  // Plain bool arrays because `visit` takes a bool& to each cell, which std::vector<bool> cannot
  // provide.
  const std::unique_ptr<bool[]> grid1(new bool[count]);
  const std::unique_ptr<bool[]> grid2(new bool[count]);
  // True means the cell is still free.
  std::fill_n(grid1.get(), count, true);
  std::fill_n(grid2.get(), count, true);
  for (std::uint64_t i = 0; i < matches.size(); ++i) {
    visit(i, grid1[gridCell(first[i], min1, range1, cells)],
          grid2[gridCell(second[i], min2, range2, cells)]);
  }
}

Eigen::Matrix3d intrinsics(const graph::NodePayload& camera) {
  Eigen::Matrix3d k;
  k << camera.focalLength, 0.0, camera.principalPoint.x(), 0.0, camera.focalLength,
      camera.principalPoint.y(), 0.0, 0.0, 1.0;
  return k;
}

// F with p2^T F p1 = 0 for the pixels p1, p2 of one ground point.
Eigen::Matrix3d getFundamentalMatrix(const graph::NodePayload& first,
                                     const graph::NodePayload& second) {
  // A point at depth d along the first camera's ray x1 lies at d * R * x1 + t in the second
  // camera's frame, where R is `relative` and t the first centre seen from the second. That
  // vector, R * x1 and t lie in one plane, hence x2^T [t]x R x1 = 0; the inverse intrinsics carry
  // this over from rays to pixels.
  const Eigen::Matrix3d r1 = first.orientation.toRotationMatrix();
  const Eigen::Matrix3d r2 = second.orientation.toRotationMatrix();
  const Eigen::Matrix3d relative = r2.transpose() * r1;
  const Eigen::Vector3d t = r2.transpose() * (first.position - second.position);
  Eigen::Matrix3d skew;
  skew << 0.0, -t.z(), t.y(), t.z(), 0.0, -t.x(), -t.y(), t.x(), 0.0;
  return intrinsics(second).inverse().transpose() * skew * relative * intrinsics(first).inverse();
}

// Distance in pixels of p2 from the line that p1 draws in the second image; the first image is not
// measured. Cameras with the same centre give a zero matrix and so 0 / 0, a NaN that the caller
// has to reject.
double epipolarDistance(const Eigen::Matrix3d& fundamental, const Eigen::Vector2d& p1,
                        const Eigen::Vector2d& p2) {
  const Eigen::Vector3d line = fundamental * p1.homogeneous();
  return std::abs(line.dot(p2.homogeneous())) / line.head<2>().norm();
}

float meanFeatureSize(const CameraPair& cameras, const Match& match) {
  return (cameras.first.features.at(match.first).scale +
          cameras.second.features.at(match.second).scale) *
         0.5f;
}

// The triangulated points of the edge's matches that pass the epipolar and
// global-plane tests, first come first served on the density grids, with
// the index of each point's match in the edge's `matches`.
void get3DPoints(const graph::CameraGraph& graph, std::uint64_t edgeId, const surface::Plane& plane,
                 std::vector<Eigen::Vector3d>& points, std::vector<std::uint64_t>& matchIndices,
                 const MatchesFilterParameters& filter) {
  const auto& edge = graph.edges().at(edgeId);
  const CameraPair cameras = camerasOf(graph, edge);
  const Eigen::Matrix3d fundamental = getFundamentalMatrix(cameras.first, cameras.second);
  std::vector<Eigen::Vector2d> pixels1;
  std::vector<Eigen::Vector2d> pixels2;
  std::vector<std::uint64_t> accepted;
  const std::vector<Match>& matches = edge.payload.matches;
  const std::uint32_t cells = filter.gridCells;
  visitMatchesOnGrid(graph, edgeId, matches, cells, [&](std::uint64_t k, bool& cell1, bool& cell2) {
    // A match is worth testing while either image still has a free cell at its place, so one cell
    // can hold several matches. addEdgeMeasurementInliersToFace is stricter and wants both cells
    // free.
    if (!cell1 && !cell2) return;
    const Match& match = matches[k];
    const Eigen::Vector2d p1 = pixelOf(cameras.first, match.first);
    const Eigen::Vector2d p2 = pixelOf(cameras.second, match.second);
    // The limit grows with the features' size, since large features are located less precisely: a
    // mean size of 3 and a threshold of 2 allow 6 pixels.
    const double epipolarLimit =
        static_cast<double>(meanFeatureSize(cameras, match)) * filter.epipolarErrorThreshold;
    // This and the two limits below are written negated so that a NaN error rejects the match.
    if (!(epipolarLimit > epipolarDistance(fundamental, p1, p2))) return;
    const Eigen::Vector3d ray1 = featureRay(cameras.first, match.first);
    const Eigen::Vector3d ray2 = featureRay(cameras.second, match.second);
    Eigen::Vector3d gap;
    if (!planeGap(cameras, plane, ray1, ray2, gap)) return;
    // Against the one global plane the limits are doubled, since the ground may depart from it;
    // passesFaceTests later applies the undoubled thresholds on the face itself.
    if (!(2.0 * filter.homographyErrorThresholdMeter > gap.norm())) return;
    Eigen::Vector4d transfer;
    if (!planeTransfer(cameras, plane, ray1, ray2, transfer)) return;
    if (!(2.0 * filter.homographyErrorThresholdPixel > transfer.norm())) return;
    // The two pixel lists and `accepted` grow together, so entry i of each belongs to the same
    // match; the loop after the triangulation relies on this.
    pixels1.push_back(p1);
    pixels2.push_back(p2);
    accepted.push_back(k);
    // Cells are taken only here, after every test has passed, so a rejected match leaves its place
    // to a later one.
    cell1 = false;
    cell2 = false;
  });
  const std::vector<Eigen::Vector3d> triangulated =
      triangulatePoints(cameras.first.orientation, cameras.first.position,
                        cameras.first.principalPoint.cast<double>(), cameras.focal1, pixels1,
                        cameras.second.orientation, cameras.second.position,
                        cameras.second.principalPoint.cast<double>(), cameras.focal2, pixels2);
  for (std::size_t i = 0; i < triangulated.size(); ++i) {
    // The norm is not finite if any coordinate is NaN or infinite. Skipping such a point in both
    // output lists keeps them aligned.
    if (!std::isfinite(triangulated[i].norm())) continue;
    points.push_back(triangulated[i]);
    matchIndices.push_back(accepted[i]);
  }
}

// An edge's triangulated points with the index of each one's match, or what finding them threw.
struct EdgePoints {
  // Entry i of `points` belongs to entry i of `matchIndices`.
  std::vector<Eigen::Vector3d> points;
  std::vector<std::uint64_t> matchIndices;
  std::exception_ptr error;
};

// Moves the point into the camera's frame, projects it with focal length and principal point, and
// returns the squared pixel distance, which passesFaceTests sums over both images before taking
// any root.
double squaredReprojectionError(const graph::NodePayload& camera, const Eigen::Vector3d& point,
                                const Eigen::Vector2d& pixel) {
  const Eigen::Vector3d p = camera.orientation.inverse() * (point - camera.position);
  const Eigen::Vector2d projected = static_cast<double>(camera.focalLength) * p.head<2>() / p.z() +
                                    camera.principalPoint.cast<double>();
  return (projected - pixel).squaredNorm();
}

// The tests a triangulated point passes on the face under it.
bool passesFaceTests(const CameraPair& cameras, const surface::GroundMesh& mesh, std::uint64_t face,
                     const Match& match, const Eigen::Vector3d& point,
                     const MatchesFilterParameters& filter) {
  const std::array<Eigen::Vector3d, 3> corners = surface::getFaceVertices(mesh, face);
  const surface::Plane plane = trianglePlane(corners);
  const Eigen::Vector3d ray1 = featureRay(cameras.first, match.first);
  const Eigen::Vector3d ray2 = featureRay(cameras.second, match.second);

  // The result of planeGap is ignored here: if it fails without writing, the starting value stays
  // and exceeds the limit. The transfer error below works the same way.
  Eigen::Vector3d gap = Eigen::Vector3d::Constant(kFailedTest);
  planeGap(cameras, plane, ray1, ray2, gap);
  const double sideM = (corners[1] - corners[0]).head<2>().norm();
  // The limit is the smaller of the threshold and half the horizontal length of the face's first
  // side, but at least 2 m. With a threshold of 3 m, a 10 m side gives min(3, 5) = 3 m, a 5 m side
  // 2.5 m and a 1 m side 2 m.
  const double gapLimit =
      std::max(kMinFaceGapLimitM, std::min(filter.homographyErrorThresholdMeter, 0.5 * sideM));
  if (gap.norm() > gapLimit) return false;

  Eigen::Vector4d transfer = Eigen::Vector4d::Constant(kFailedTest);
  planeTransfer(cameras, plane, ray1, ray2, transfer);
  if (transfer.norm() > filter.homographyErrorThresholdPixel) return false;

  const double squaredError =
      squaredReprojectionError(cameras.first, point, pixelOf(cameras.first, match.first)) +
      squaredReprojectionError(cameras.second, point, pixelOf(cameras.second, match.second));
  // Bounds the root mean square of the two images' errors, not each one. With a limit of 2 the sum
  // must stay below 8, so errors of 1 and 2.5 pixels pass (1 + 6.25 = 7.25) although one is above
  // 2.
  const double limit = filter.reprojectionErrorThreshold;
  return squaredError < 2.0 * limit * limit;
}

}  // namespace

void MatchesFilterParameters::check() const {
  using velmora::sys::requireOption;
  // NaN fails `>= 0.0` too, so none of these thresholds accepts it.
  requireOption(epipolarErrorThreshold >= 0.0, "epipolarErrorThreshold", "a non-negative number",
                epipolarErrorThreshold);
  requireOption(reprojectionErrorThreshold >= 0.0, "reprojectionErrorThreshold",
                "a non-negative number", reprojectionErrorThreshold);
  requireOption(homographyErrorThresholdMeter >= 0.0, "homographyErrorThresholdMeter",
                "a non-negative number", homographyErrorThresholdMeter);
  requireOption(homographyErrorThresholdPixel >= 0.0, "homographyErrorThresholdPixel",
                "a non-negative number", homographyErrorThresholdPixel);
  // Zero cells must not get through: gridCell computes `cells - 1` in unsigned arithmetic, which
  // would wrap. The upper bound limits the two grids of cells * cells flags allocated for each
  // edge.
  requireOption(gridCells >= 1 && gridCells <= kMaxMeasurementGridCells, "gridCells", "1 to 1000",
                gridCells);
}

void addGraphMatchesToMesh(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                           const surface::Plane& plane, const MatchesFilterParameters& filter,
                           const std::string& debugPath, std::uint64_t numThreads) {
  // Checked before the debug file is opened and before any grid is sized from the options.
  filter.check();
  std::ofstream debug;
  if (!debugPath.empty()) {
    debug = velmora::sys::file::ofstream(velmora::sys::file::Path(debugPath));
    debug << "#addGraphMeasurementsToMesh" << std::endl;
  }
  // Each edge's points depend on the graph alone, so they are found on the threads at once; they
  // join the faces in edge order, as the walk to each point's face starts where the last ended.
  std::vector<const graph::CameraGraph::Edge*> edges;
  // The pointers stay valid because the graph is const here and outlives them. Edges with a
  // disabled camera add nothing.
  for (const auto& edge : graph.edges()) {
    const CameraPair cameras = camerasOf(graph, edge);
    if (cameras.first.enabled && cameras.second.enabled) edges.push_back(&edge);
  }
  // Sized before the threads start, so each task writes only to its own slot and needs no lock.
  std::vector<EdgePoints> found(edges.size());
  shareOut(edges.size(), numThreads, {}, [&](std::size_t k) {
    try {
      get3DPoints(graph, edges[k]->id, plane, found[k].points, found[k].matchIndices, filter);
    } catch (...) {
      // Kept in the edge's slot instead of leaving the task, so that the joining loop can raise it
      // at that edge's turn.
      found[k].error = std::current_exception();
    }
  });
  for (std::size_t k = 0; k < edges.size(); ++k) {
    // a failing edge throws once the edges before it have joined, as one by one
    if (found[k].error) std::rethrow_exception(found[k].error);
    const auto& edge = *edges[k];
    const CameraPair cameras = camerasOf(graph, edge);
    const std::vector<Eigen::Vector3d>& points = found[k].points;
    // Face id 0 stands for no face, so each edge begins its walk without a hint.
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Match& match = edge.payload.matches[found[k].matchIndices[i]];
      const std::uint64_t face = surface::locateFace(mesh, points[i].head<2>(), start);
      if (face == 0) {
        start = 0;
        continue;
      }
      // A rejected point leaves the walk of the next one at this face.
      start = face;
      if (!passesFaceTests(cameras, mesh, face, match, points[i], filter)) continue;
      // The returned face is the hint for the next point; on 0 the next walk starts afresh and the
      // point is not written to the debug file.
      start = surface::addMeasurementToMesh({edge.id, match, points[i]}, mesh, face);
      if (start != 0 && debug.is_open()) debug << "v " << points[i].transpose() << std::endl;
    }
    // Move-assigning an empty value frees the edge's lists at once, so memory shrinks as the edges
    // are joined.
    found[k] = EdgePoints();  // its points are in the faces now
  }
  if (debug.is_open()) debug << "# finished";
  log::flush();
}

void addEdgeMeasurementInliersToFace(const graph::CameraGraph& graph, std::uint64_t edgeId,
                                     surface::GroundMesh& mesh, std::uint64_t faceId) {
  const surface::Plane plane = facePlane(mesh, faceId);
  const auto& edge = graph.edges().at(edgeId);
  const CameraPair cameras = camerasOf(graph, edge);
  const std::vector<Match>& inliers = edge.payload.inlierMatches;
  std::vector<surface::FaceMeasurement>& measurements =
      mesh.faces().at(faceId).payload.measurements;
  // These measurements carry no triangulated point; NaN marks that, so code reading the point must
  // test for it.
  const Eigen::Vector3d noPoint =
      Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
  const std::uint32_t cells = kInlierGridCells;
  visitMatchesOnGrid(graph, edgeId, inliers, cells, [&](std::uint64_t k, bool& cell1, bool& cell2) {
    // Both cells must be free, so each cell of either image serves at most one measurement. That
    // caps one call at 10 * 10 = 100 measurements.
    if (!cell1 || !cell2) return;
    const Match& match = inliers[k];
    Eigen::Vector3d gap;
    // Only whether the gap can be computed matters here; its size is not compared with a limit, as
    // the matches are already the edge's inliers.
    if (!planeGap(cameras, plane, featureRay(cameras.first, match.first),
                  featureRay(cameras.second, match.second), gap)) {
      return;
    }
    measurements.push_back({edgeId, match, noPoint});
    cell1 = false;
    cell2 = false;
  });
}

// Adds every match of the edge that triangulates to a finite point, without the grid, epipolar or
// face tests of addGraphMatchesToMesh.
void addMatchesToMesh(const graph::NodePayload& first, const graph::NodePayload& second,
                      const graph::CameraGraph::Edge& edge, surface::GroundMesh& mesh) {
  std::vector<Eigen::Vector2d> pixels1;
  std::vector<Eigen::Vector2d> pixels2;
  pixels1.reserve(edge.payload.matches.size());
  pixels2.reserve(edge.payload.matches.size());
  // Every match is pushed, none skipped, so that point i below belongs to match i.
  for (const Match& match : edge.payload.matches) {
    pixels1.push_back(pixelOf(first, match.first));
    pixels2.push_back(pixelOf(second, match.second));
  }
  const std::vector<Eigen::Vector3d> points =
      triangulatePoints(first.orientation, first.position, first.principalPoint.cast<double>(),
                        first.focalLength, pixels1, second.orientation, second.position,
                        second.principalPoint.cast<double>(), second.focalLength, pixels2);
  std::uint64_t start = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!std::isfinite(points[i].norm())) continue;
    // Each call gets the face returned by the one before as its starting point, beginning with 0
    // for none; a skipped point leaves it unchanged.
    start =
        surface::addMeasurementToMesh({edge.id, edge.payload.matches[i], points[i]}, mesh, start);
  }
}

}  // namespace quarn::bundle
