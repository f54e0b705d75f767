/*
 * Turns a folder of drone frames into a camera graph and derives ground references from it. Frames
 * are loaded and their features extracted in parallel, GPS positions become a local metric frame,
 * and nearby pairs are matched and filtered by a robust homography before they become edges. The
 * levelled variant then adjusts that graph in place, rotations first, then the plane, then the
 * mesh built on the result. A separate height grid, read through GDAL, supplies an independent
 * ground; its lookup inverts the same local frame, so both conversions have to stay in step.
 */
#include "Meridane/bundle/testing/BrightonSurvey.h"
#include "Velmora/sys/testing/SampleFiles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include <Eigen/Cholesky>

#include <cpl_conv.h>
#include <gdal.h>
#include <ogr_spatialref.h>

#include "Common/image/Image.h"
#include "Meridane/bundle/include/bundle/graphHomographyOptimization.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/include/bundle/planeOptimization.h"
#include "Meridane/bundle/include/bundle/qualityAssesment.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/fitting/ransac/Ransac.h"
#include "Meridane/flatearth/HomographyEstimation.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Meridane/matching/Match.h"
#include "Meridane/surface/Triangulation.h"
#include "Velmora/sys/File.h"

namespace quarn::bundle::scene {

namespace {

// Used both to build the local frame and to invert it in brightonGridHeights; the two must share
// one radius or the looked-up cells drift away from the cameras.
constexpr double kEarthRadiusM = 6378137.0;
constexpr double kMaxPairDistanceM = 30.0;
constexpr double kMatchRatio = 0.75;
// Applied twice in matchPair: to the candidate matches before the fit and to the inliers after it.
constexpr std::size_t kMinInliers = 20;
// Inlier distance of the homography, in pixels of the image the features
// were found on (a quarter of the frame's width here).
constexpr double kHomographyThresholdPx = 6.0;

// A match in normalised camera coordinates of both images.
using Correspondence = flatearth::Correspondence;

// The homography between normalised coordinates for the robust estimator,
// fitted by the flat-earth DLT.
class HomographyFit {
 public:
  // Four point pairs give eight equations, as many as a homography has degrees of freedom.
  static constexpr std::size_t kSampleSize = 4;
  using Points = std::vector<Correspondence>;

  const Eigen::Matrix3d& matrix() const { return m_model.forward; }

  // One-way transfer error, measured in the second image in normalised units, so thresholds passed
  // to this class must be in those units too. A point mapped to infinity yields an infinite or NaN
  // error, which fails the <= test in getInliersIndices and so is not an inlier.
  double getSampleError(const Correspondence& c) const {
    const Eigen::Vector3d mapped = m_model.forward * c.first.homogeneous();
    return (mapped.head<2>() / mapped.z() - c.second).norm();
  }
  void computeError(const Points& points, double threshold, std::uint64_t& count, double& error,
                    std::vector<bool>& mask) const {
    fitting::computeInlierError(*this, points, threshold, count, error, mask);
  }
  std::vector<std::uint64_t> getInliersIndices(const Points& points, double threshold) const {
    std::vector<std::uint64_t> indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (getSampleError(points[i]) <= threshold) indices.push_back(i);
    }
    return indices;
  }
  // Accepts any sample; an unusable one is turned down by fit, through the result of
  // fitMinimalSample.
  bool isMinimalSampleValid(const Points&, const std::vector<std::size_t>&, std::size_t) const {
    return true;
  }
  bool fitMinimalSample(const Points& points, const std::vector<std::size_t>& sample) {
    std::vector<Correspondence> chosen;
    for (const std::size_t i : sample) chosen.push_back(points[i]);
    return fit(chosen);
  }
  bool fitLeastSquares(const Points& points, const std::vector<std::uint64_t>& indices) {
    std::vector<Correspondence> chosen;
    for (const std::uint64_t i : indices) chosen.push_back(points[i]);
    return fit(chosen);
  }

 private:
  // Assigns m_model only after the estimate succeeded and is finite, so a failed fit leaves the
  // previous matrix in place.
  bool fit(const std::vector<Correspondence>& chosen) {
    flatearth::HomographyModel model;
    if (!flatearth::estimateHomography(model, chosen) || !model.forward.allFinite()) return false;
    m_model = model;
    return true;
  }

  flatearth::HomographyModel m_model;
};

// Hands out the indices 0 to count - 1 through one atomic counter, so each index runs once, in no
// fixed order, and a slow task does not hold up the other workers. Tasks must write to separate
// places, as the callers do with one slot per index. No exception may leave a task, since one
// escaping a std::thread ends the program. All work is finished on return.
template <typename Task>
void onThreads(unsigned threads, std::size_t count, const Task& task) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  // Zero threads still starts one worker; otherwise the tasks would silently be skipped.
  for (unsigned w = 0; w < std::max(1u, threads); ++w) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) task(i);
    });
  }
  for (std::thread& worker : workers) worker.join();
}

std::vector<std::string> brightonFrames() {
  return velmora::sys::testing::sampleFiles(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images",
                                            ".JPG");
}

// The capture's green band, which extraction reads.
image::Image<unsigned char> featureBand(geocamera::GeolocatedCamera& capture) {
  // Takes ownership of the images, which are freed on return apart from the layer moved out below.
  // Later code therefore reads only metadata such as GPS, orientation and focal length from the
  // capture.
  std::vector<std::unique_ptr<image::ImageBase>> images = capture.releaseDistortedImages();
  auto& image = image::imageCast<unsigned char>(*images.at(capture.getFeaturesImageIndex()));
  image::Image<unsigned char> band;
  band.allocate(1, image.rows(), image.cols(), false);
  band.layers[0] =
      std::move(image.layers[image::layerIndexByBandType(image.bands(), image::BandType::GREEN)]);
  return band;
}

// Pixel to normalised camera coordinates: subtract the principal point, then divide by the focal
// length. With a focal length of 2000 px, a feature 500 px right of the principal point gets x =
// 0.25. Lens distortion is not removed.
Eigen::Vector2d normalised(const graph::NodePayload& camera, const features::Feature& feature) {
  return (Eigen::Vector2d(feature.x, feature.y) - camera.principalPoint.cast<double>()) /
         static_cast<double>(camera.focalLength);
}

// The edge of a pair, empty when its homography keeps too few inliers.
graph::EdgePayload matchPair(const graph::NodePayload& first, const graph::NodePayload& second) {
  graph::EdgePayload edge;
  const std::vector<matching::Match> matches =
      matching::match(first.features, second.features, kMatchRatio);
  std::vector<Correspondence> correspondences;
  for (const matching::Match& m : matches) {
    // Both lists grow together, so an inlier index returned by the estimator is valid for
    // edge.matches as well.
    edge.matches.push_back({m.index1, m.index2});
    correspondences.emplace_back(normalised(first, first.features[m.index1]),
                                 normalised(second, second.features[m.index2]));
  }
  // Returns a fresh payload rather than edge, so a rejected pair carries no matches either; the
  // caller recognises it by its empty inlierMatches.
  if (correspondences.size() < kMinInliers) return {};
  // A fixed seed for each pair keeps the random samples independent of the thread count and of the
  // order in which pairs are taken.
  std::mt19937 engine(0);
  HomographyFit model;
  std::vector<std::uint64_t> inliers;
  // Converts the pixel threshold to normalised units. With a feature scale of 4 and a focal length
  // of 2400 px it is 6 * 4 / 2400 = 0.01. The first feature's scale stands for all of them, and
  // front() exists because at least 20 matches were found above.
  const double threshold = kHomographyThresholdPx * first.features.front().scale /
                           static_cast<double>(first.focalLength);
  fitting::ransac(engine, model, correspondences, threshold, inliers, 1, false, 20, 1500, 0.995);
  if (inliers.size() < kMinInliers) return {};
  for (const std::uint64_t i : inliers) edge.inlierMatches.push_back(edge.matches[i]);
  // Fixes the free scale by making the last element 1. The matrix maps normalised coordinates of
  // the first image to the second, not pixels.
  edge.homography = model.matrix() / model.matrix()(2, 2);
  return edge;
}

// The level plane at the median height of the inliers triangulated with the
// current poses.
surface::Plane medianGroundPlane(const graph::CameraGraph& graph) {
  // Heights are pooled over all edges, so a ground point seen in several pairs counts once for
  // each. The median limits the pull of badly triangulated points.
  std::vector<double> heights;
  for (const auto& edge : graph.edges()) {
    const auto& a = graph.nodes()[edge.from].payload;
    const auto& b = graph.nodes()[edge.to].payload;
    std::vector<Eigen::Vector2d> pixels1;
    std::vector<Eigen::Vector2d> pixels2;
    for (const auto& [i, j] : edge.payload.inlierMatches) {
      pixels1.emplace_back(a.features[i].x, a.features[i].y);
      pixels2.emplace_back(b.features[j].x, b.features[j].y);
    }
    for (const Eigen::Vector3d& p : triangulatePoints(
             a.orientation, a.position, a.principalPoint.cast<double>(), a.focalLength, pixels1,
             b.orientation, b.position, b.principalPoint.cast<double>(), b.focalLength, pixels2)) {
      // Non-finite points have to go: a NaN height would break the ordering that nth_element
      // relies on.
      if (p.allFinite()) heights.push_back(p.z());
    }
  }
  if (heights.empty()) throw std::runtime_error("no inlier of the survey triangulates");
  // For an even count this picks the upper of the two middle values: of four heights, the third
  // smallest.
  std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
  // Planes are stored as n . p = d, so the normal (0, 0, 1) with d = h means z = h.
  return {0.0, 0.0, 1.0, heights[heights.size() / 2]};
}

}  // namespace

BrightonSurvey buildBrightonSurvey(unsigned threads) {
  BrightonSurvey survey;
  survey.frames = brightonFrames();
  geocamera::RigManager manager(geocamera::testing::builtInDatabase());
  // The first frame alone registers the rig, and its id and bands are used to load every frame, so
  // the survey must come from a single camera.
  const auto rigId = geocamera::testing::registerRig(manager, {survey.frames.front()});
  if (!rigId) throw std::runtime_error("the survey's camera is not in the database");
  const std::vector<image::Band> bands = manager.getRig(*rigId).getBands();

  std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> captures(survey.frames.size());
  std::vector<std::vector<features::Feature>> features(survey.frames.size());
  // Each task fills only its own slots in captures and features, which were sized beforehand. A
  // frame that does not load leaves a null capture, reported after the threads have joined.
  onThreads(threads, survey.frames.size(), [&](std::size_t i) {
    geocamera::RigManager::ProcessCaptureFlags flags;
    captures[i] =
        manager.processCapture({survey.frames[i]}, bands, image::StorageType::UINT8, *rigId, flags);
    if (!captures[i]) return;
    float nextHint = 0.0f;
    features::extractFeatures(featureBand(*captures[i]), {image::BandType::GREEN}, 0.001f,
                              features[i], nextHint, features::FeatureExtractionParameters());
  });

  double latitude = 0.0;
  double longitude = 0.0;
  // The null check covers all frames before the later loop dereferences them. Dividing each term
  // by the count makes the sums means.
  for (const auto& capture : captures) {
    if (!capture) throw std::runtime_error("a frame of the survey does not load");
    latitude += capture->gpsCoordinates().latitude / static_cast<double>(captures.size());
    longitude += capture->gpsCoordinates().longitude / static_cast<double>(captures.size());
  }
  survey.originLatitudeDeg = latitude;
  survey.originLongitudeDeg = longitude;
  const double metresPerRadian = kEarthRadiusM;
  // Shrinks east-west distances with latitude. At 60 degrees the cosine is 0.5, so a degree of
  // longitude spans about 55.7 km against 111.3 km for a degree of latitude.
  const double cosine = std::cos(latitude * M_PI / 180.0);
  for (std::size_t i = 0; i < captures.size(); ++i) {
    const GpsCoordinates gps = captures[i]->gpsCoordinates();
    graph::NodePayload node;
    // An equirectangular projection around the mean position, good for a small survey. A latitude
    // difference of 0.0001 degrees becomes about 11.1 m north. Altitude is taken as it is, not
    // relative to the mean.
    node.position = {(gps.longitude - longitude) * M_PI / 180.0 * metresPerRadian * cosine,
                     (gps.latitude - latitude) * M_PI / 180.0 * metresPerRadian, gps.altitude};
    node.initialPosition = node.position;
    node.orientation = captures[i]->orientation();
    node.initialOrientation = node.orientation;
    node.focalLength = static_cast<float>(captures[i]->focalLength());
    node.principalPoint = captures[i]->imageCenter();
    node.features = std::move(features[i]);
    node.enabled = true;
    survey.graph.addNode(node);
  }

  // Candidate pairs are chosen by horizontal distance only, each once with a < b. The indices are
  // also passed to addEdge as node ids, and medianGroundPlane looks nodes up by edge.from and
  // edge.to, so id and index must agree.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  const auto& nodes = survey.graph.nodes();
  for (std::uint64_t a = 0; a < nodes.size(); ++a) {
    for (std::uint64_t b = a + 1; b < nodes.size(); ++b) {
      const double distance =
          (nodes[a].payload.position - nodes[b].payload.position).head<2>().norm();
      if (distance < kMaxPairDistanceM) pairs.emplace_back(a, b);
    }
  }
  // Matching only reads the graph and writes to one slot per pair. The edges are added afterwards
  // on this thread in pair order, so the graph does not depend on scheduling.
  std::vector<graph::EdgePayload> edges(pairs.size());
  onThreads(threads, pairs.size(), [&](std::size_t i) {
    edges[i] = matchPair(nodes[pairs[i].first].payload, nodes[pairs[i].second].payload);
  });
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (!edges[i].inlierMatches.empty()) {
      survey.graph.addEdge(pairs[i].first, pairs[i].second, edges[i]);
    }
  }
  // Has to follow the edges, whose inliers it triangulates; without any it throws.
  survey.plane = medianGroundPlane(survey.graph);
  return survey;
}

LevelledBrighton levelledBrighton(unsigned threads) {
  LevelledBrighton levelled{buildBrightonSurvey(threads), {}, {}};
  graph::CameraGraph& graph = levelled.survey.graph;
  std::set<std::uint64_t> cameras;
  for (const auto& node : graph.nodes()) cameras.insert(node.id);
  // Works on the graph in place and comes before the plane adjustment, which thus starts from the
  // rotations found here.
  if (!optimizeGraphRelativeRotation(cameras, graph, graph.edges().size(),
                                     RelativeRotationParameters())) {
    throw std::runtime_error("the relative rotations of the survey failed");
  }
  const surface::Plane& start = levelled.survey.plane;
  // A copy for the adjustment to work on. survey.plane keeps the initial level plane, while
  // levelled.plane receives the adjusted one.
  Eigen::Vector4d p(start.nx, start.ny, start.nz, start.d);
  if (!optimizeGraphOnPlaneFull(graph, graph.nodes().size(), graph.edges().size(), p, true, {}, {})
           .solutionUsable) {
    throw std::runtime_error("the plane adjustment of the survey failed");
  }
  const surface::Plane plane{p.x(), p.y(), p.z(), p.w()};
  levelled.plane = plane;
  // Starts as an inverted box so that the first camera sets both corners. The loop runs after the
  // adjustment, so the box encloses the adjusted positions.
  Eigen::Vector2d lower = Eigen::Vector2d::Constant(std::numeric_limits<double>::max());
  Eigen::Vector2d upper = -lower;
  for (const auto& node : graph.nodes()) {
    lower = lower.cwiseMin(node.payload.position.head<2>());
    upper = upper.cwiseMax(node.payload.position.head<2>());
  }
  // The height function solves n . p = d for z, which needs a plane that is not vertical (nz other
  // than 0). Cameras spanning x from -40 to 60 give a mesh from -90 to 110.
  levelled.mesh = gridMesh(
      lower.array() - 50.0, upper.array() + 50.0, 5.0,
      [&plane](double x, double y) { return (plane.d - plane.nx * x - plane.ny * y) / plane.nz; });
  addGraphMatchesToMesh(graph, levelled.mesh, plane, MatchesFilterParameters(), "");
  return levelled;
}

double medianInlierTransferErrorPx(const graph::CameraGraph& graph, const surface::Plane& plane) {
  const Eigen::Vector3d normal = plane.normal();
  std::vector<double> errors;
  for (const auto& edge : graph.edges()) {
    const auto& a = graph.nodes()[edge.from].payload;
    const auto& b = graph.nodes()[edge.to].payload;
    for (const auto& [i, j] : edge.payload.inlierMatches) {
      // Unit viewing rays in each camera's own frame; the orientations are passed separately to
      // the transfer.
      const Eigen::Vector3d ray1 = normalised(a, a.features[i]).homogeneous().normalized();
      const Eigen::Vector3d ray2 = normalised(b, b.features[j]).homogeneous().normalized();
      Eigen::Vector4d error;
      const double f1 = a.focalLength;
      const double f2 = b.focalLength;
      // Matches whose transfer fails are left out and do not raise the median, so a low result
      // says nothing about how many failed.
      if (computePlaneTransferPixelError(a.orientation.coeffs().data(), a.position.data(),
                                         b.orientation.coeffs().data(), b.position.data(),
                                         normal.data(), plane.d, ray1.data(), ray2.data(),
                                         error.data(), f1, f2)) {
        errors.push_back(error.norm());
      }
    }
  }
  // NaN rather than zero, so that a graph without usable matches cannot look like a perfect fit.
  if (errors.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::nth_element(errors.begin(), errors.begin() + errors.size() / 2, errors.end());
  return errors[errors.size() / 2];
}

namespace {

// A raster in memory, row by row from its first row. transform follows GDAL's order: 0 and 3 are
// the origin, 1 and 5 the cell steps. The rotation terms 2 and 4 are not used by the readers
// below, so the grid must be aligned with its axes.
struct HeightGrid {
  int columns = 0;
  int rows = 0;
  double transform[6] = {};
  std::vector<float> cells;
  std::string projection;
};

HeightGrid readHeightGrid() {
  const std::string path =
      std::string(QUARN_TEST_DATA_DIR) + "/brighton-beach-dji/model-median-1m.tif";
  // Keeps GDAL from using .aux.xml side files next to the test data. The option applies to the
  // whole process and is set before the file is opened.
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  GDALAllRegister();
  GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
  if (dataset == nullptr) throw std::runtime_error("cannot open " + path);
  HeightGrid grid;
  grid.columns = GDALGetRasterXSize(dataset);
  grid.rows = GDALGetRasterYSize(dataset);
  // Copied into a string at once, because the returned pointer belongs to the dataset and is
  // invalid after GDALClose.
  grid.projection = GDALGetProjectionRef(dataset);
  grid.cells.resize(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows));
  // The outcome is stored instead of thrown on directly, so the dataset is closed on failure too.
  // Buffer and raster have the same size, so nothing is resampled.
  const bool read =
      GDALGetGeoTransform(dataset, grid.transform) == CE_None &&
      GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, 0, 0, grid.columns, grid.rows,
                   grid.cells.data(), grid.columns, grid.rows, GDT_Float32, 0, 0) == CE_None;
  GDALClose(dataset);
  if (!read) throw std::runtime_error("cannot read " + path);
  return grid;
}

}  // namespace

GridGround brightonGridGround() {
  const HeightGrid grid = readHeightGrid();
  const int columns = grid.columns;
  const int rows = grid.rows;
  const double* transform = grid.transform;
  const std::vector<float>& cells = grid.cells;
  const std::string path = "the survey's height grid";
  std::vector<double> heights;
  Eigen::Matrix3d normalMatrix = Eigen::Matrix3d::Zero();
  Eigen::Vector3d right = Eigen::Vector3d::Zero();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const float z = cells[static_cast<std::size_t>(r) * columns + c];
      // NaN marks a cell without height; it would spoil both the sums and the median.
      if (std::isnan(z)) continue;
      heights.push_back(z);
      // Cell centres relative to the grid's centre: z = a x + b y + h.
      const Eigen::Vector3d row((c + 0.5 - 0.5 * columns) * transform[1],
                                (r + 0.5 - 0.5 * rows) * transform[5], 1.0);
      normalMatrix += row * row.transpose();
      right += row * z;
    }
  }
  if (heights.empty()) throw std::runtime_error(path + " holds no height");
  std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
  // Solves the accumulated normal equations for (a, b, h). Only a and b are used; the returned
  // height is the cells' median, not h.
  const Eigen::Vector3d slope = normalMatrix.ldlt().solve(right);
  // The plane z = a x + b y + h has the normal (-a, -b, 1), which points up because its last part
  // is positive. A slope of a = 0.1 and b = 0 gives about (-0.0995, 0, 0.995).
  return {heights[heights.size() / 2], Eigen::Vector3d(-slope.x(), -slope.y(), 1.0).normalized()};
}

// The returned function shares ownership of the grid and the transformation and copies the origin,
// so it may outlive both this call and the survey. Copies of it use the same transformation
// object, which must not be used from several threads at once.
std::function<double(double, double)> brightonGridHeights(const BrightonSurvey& survey) {
  const auto grid = std::make_shared<HeightGrid>(readHeightGrid());
  OGRSpatialReference geographic;
  geographic.importFromEPSG(4326);
  // Makes the order longitude, latitude. By default GDAL 3 follows the authority's order for
  // EPSG:4326, latitude first, and the coordinates passed below would be swapped.
  geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  OGRSpatialReference projected(grid->projection.c_str());
  projected.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::shared_ptr<OGRCoordinateTransformation> toGrid(
      OGRCreateCoordinateTransformation(&geographic, &projected),
      [](OGRCoordinateTransformation* t) { OGRCoordinateTransformation::DestroyCT(t); });
  if (!toGrid) throw std::runtime_error("no transformation to the height grid's system");
  const double latitude = survey.originLatitudeDeg;
  const double longitude = survey.originLongitudeDeg;
  const double cosine = std::cos(latitude * M_PI / 180.0);
  return [grid, toGrid, latitude, longitude, cosine](double x, double y) {
    // The inverse of the survey's local frame.
    double east = longitude + x / (kEarthRadiusM * cosine) * 180.0 / M_PI;
    double north = latitude + y / kEarthRadiusM * 180.0 / M_PI;
    // Transform overwrites its arguments: degrees go in, and the grid's projected coordinates come
    // out in the same two variables.
    if (!toGrid->Transform(1, &east, &north)) return std::numeric_limits<double>::quiet_NaN();
    const double* t = grid->transform;
    // floor matters left of and above the grid: a column position of -0.3 becomes -1 and is
    // rejected, whereas a plain cast would truncate it to 0 and read an edge cell.
    const auto column = static_cast<long>(std::floor((east - t[0]) / t[1]));
    // In a north-up grid t[5] is negative, so rows count southwards: with t[3] = 1000 and t[5] =
    // -1, a northing of 997.5 gives 2.5 and thus row 2.
    const auto row = static_cast<long>(std::floor((north - t[3]) / t[5]));
    if (column < 0 || row < 0 || column >= grid->columns || row >= grid->rows) {
      return std::numeric_limits<double>::quiet_NaN();
    }
    // Returns the cell's own value without interpolation, so an empty cell passes its NaN on to
    // the caller.
    return static_cast<double>(grid->cells[static_cast<std::size_t>(row * grid->columns + column)]);
  };
}

}  // namespace quarn::bundle::scene
