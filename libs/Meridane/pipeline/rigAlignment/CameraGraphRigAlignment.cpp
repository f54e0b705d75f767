/*
 * Solves, rig by rig, how each band camera is rotated against the rig's feature layer. For a rig,
 * alignRig sets up a RigState and band workers draw band indices from its pool; each band selects
 * captures, builds a sub-graph, extracts and matches features, and refines one rotation in its own
 * slot. Only after all workers are joined, and if no band failed and nothing was cancelled, do the
 * slots go into the rig and its captures. A band that fails therefore costs the whole rig its
 * result, while the remaining rigs are still tried.
 */
#include "Meridane/pipeline/rigAlignment/CameraGraphRigAlignment.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <Eigen/Geometry>

#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Common/utils/Progress.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/include/bundle/rigOptimization.h"
#include "Meridane/matching/Match.h"
#include "Meridane/pipeline/rigAlignment/BandFeatureChain.h"
#include "Meridane/pipeline/rigAlignment/BandFeatures.h"
#include "Meridane/pipeline/rigAlignment/BandPairMatcher.h"

namespace quarn::pipeline {

namespace {

using CrossEdges = std::map<std::uint64_t, graph::CameraGraph::Edge>;

constexpr std::uint64_t kSpreadCaptures = 4;
constexpr std::uint64_t kMaxEdgeThreshold = 4;
// Caps each cross edge, so a capture with hundreds of matches adds no more than one with ten.
constexpr std::size_t kMaxCrossMatches = 10;
constexpr std::size_t kFewNodes = 10;
constexpr double kMatchRatio = 0.75;
constexpr float kInitialThresholdHint = 0.01f;
constexpr double kDegreesPerRadian = 57.29577951308232;

// An unknown id and an entry without a camera both end in std::out_of_range, so callers need no
// null check.
const geocamera::GeolocatedCamera& cameraOf(const CameraMap& cameras, std::uint64_t id) {
  const auto& camera = cameras.at(id);
  if (!camera) throw std::out_of_range("No camera for capture " + std::to_string(id));
  return *camera;
}

bool inRig(const CameraMap& cameras, std::uint64_t id, std::uint64_t rigId) {
  return cameraOf(cameras, id).rigId() == rigId;
}

// "angle : x y z" of a unit quaternion, degrees.
std::string angleAxisText(const Eigen::Quaterniond& q) {
  const Eigen::Vector3d v = q.vec();
  double n = v.norm();
  // Squaring very small components can underflow to zero; stableNorm scales first and still finds
  // their length.
  if (n < std::numeric_limits<double>::epsilon()) n = v.stableNorm();
  double angle = 0.0;
  Eigen::Vector3d axis = Eigen::Vector3d::UnitX();
  if (n != 0.0) {
    // q and -q are the same rotation. Taking the absolute w and flipping the axis for a negative w
    // keeps the angle within 0 to 180 degrees: w = -0.7071 with v = (0.7071, 0, 0) gives 90
    // degrees about (-1, 0, 0).
    angle = 2.0 * std::atan2(n, std::abs(q.w()));
    axis = v / (q.w() < 0.0 ? -n : n);
  }
  std::ostringstream text;
  text << angle * kDegreesPerRadian << " : " << axis.x() << " " << axis.y() << " " << axis.z();
  return text.str();
}

std::string bandName(const rig::RigCamera& camera) {
  return camera.bands.empty() ? std::string("unknown band")
                              : quarn::bandTypeToString(camera.bands.front().type);
}

std::vector<std::uint64_t> selectAll(const RigAlignmentInputs& inputs, const BundleReport& report,
                                     std::uint64_t rigId) {
  std::vector<std::uint64_t> selection;
  // The position of a record in the report is its capture id, so the result comes out ascending.
  for (std::uint64_t i = 0; i < report.cameras.size(); ++i) {
    if (report.cameras[i].enabled && inRig(inputs.cameras, i, rigId)) selection.push_back(i);
  }
  return selection;
}

std::vector<std::uint64_t> selectSpread(const RigAlignmentInputs& inputs,
                                        const BundleReport& report) {
  const std::vector<CameraReport>& records = report.cameras;
  std::uint64_t mostEdges = 0;
  for (const CameraReport& record : records) {
    mostEdges = std::max(mostEdges, record.viableEdgesCount);
  }
  // The demand drops with the data: if the best record has 2 viable edges, 2 are enough, while
  // with a best of 9 the demand stays at 4. The maximum is taken over all records, before the rig
  // and enabled tests below.
  const std::uint64_t threshold = std::min(mostEdges, kMaxEdgeThreshold);
  if (mostEdges < kMaxEdgeThreshold) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Maximum number of edges for rig alignment: " << threshold;
  }
  std::vector<bool> eligible(records.size(), false);
  for (std::uint64_t i = 0; i < records.size(); ++i) {
    eligible[i] = records[i].enabled && records[i].viableEdgesCount >= threshold &&
                  inRig(inputs.cameras, i, inputs.rigId);
  }

  std::optional<std::uint64_t> seed;
  for (std::uint64_t i = 0; i < records.size(); ++i) {
    // The strict comparison leaves the lowest id as the seed when errors are equal.
    if (eligible[i] && (!seed || records[i].meanReprojError < records[*seed].meanReprojError)) {
      seed = i;
    }
  }
  // Capture 0 would belong to another rig or be disabled: its images are not this band's.
  if (!seed) {
    QUARN_LOG(log::LogLevel::NOTICE)
        << "No capture of rig " << inputs.rigId << " is eligible for rig alignment";
    return {};
  }

  const auto& nodes = inputs.graph.nodes();
  std::vector<std::uint64_t> chosen = {*seed};
  std::set<std::uint64_t> selected = {*seed};
  // Each round adds the eligible capture whose nearest chosen capture is farthest away. With
  // captures on a line at 0, 4 and 10 and the seed at 0, the round takes 10 first, then 4, whose
  // nearest distance is 4.
  while (chosen.size() < kSpreadCaptures) {
    double farthest = 0.0;
    // When no eligible capture lies away from the chosen ones, the last choice is repeated. The
    // chosen list still grows, so the loop ends with fewer than four eligible captures too, and
    // the set absorbs the repeat.
    std::uint64_t next = chosen.back();
    for (std::uint64_t i = 0; i < records.size(); ++i) {
      if (!eligible[i]) continue;
      double nearest = std::numeric_limits<double>::infinity();
      for (const std::uint64_t c : chosen) {
        nearest =
            std::min(nearest, (nodes.at(i).payload.position - nodes.at(c).payload.position).norm());
      }
      if (nearest > farthest) {
        farthest = nearest;
        next = i;
      }
    }
    chosen.push_back(next);
    selected.insert(next);
  }

  // The neighbours go into `selected` while this copy is walked; walking `selected` itself would
  // also reach inserted ids and spread on to neighbours of neighbours.
  const std::set<std::uint64_t> spread = selected;
  for (const std::uint64_t c : spread) {
    for (const std::uint64_t n : inputs.graph.neighborsOf(c)) {
      // Neighbours by id were taken a moment later and see nearly the same.
      const auto difference = static_cast<std::int32_t>(n) - static_cast<std::int32_t>(c);
      // The signed difference keeps both directions alike: for capture 10, neighbours 9 and 11 are
      // left out and 8 and 12 are taken.
      if (std::abs(difference) >= 2) selected.insert(n);
    }
  }
  return {selected.begin(), selected.end()};
}

// The working state of one rig, shared by its band workers; slot b of the
// vectors belongs to the worker that took band b.
struct RigState {
  const RigAlignmentInputs& inputs;
  const BundleReport& report;
  // Starts as the geometries of one capture of the rig. A worker changes the rotation of its own
  // band only, and nothing outside sees the change until alignRig publishes the whole vector.
  std::vector<geocamera::RigGeometry> geometries;
  std::vector<std::vector<double>> errorsBefore;
  std::vector<std::vector<double>> errorsAfter;
  std::vector<std::vector<std::uint64_t>> selections;
  utils::DynamicIndices<std::uint64_t> pool;
  // Marks the rig as not aligned but lets other workers carry on, unlike `aborted`, which keeps
  // every worker from taking another band.
  std::atomic<bool> failed{false};
  std::atomic<bool> aborted{false};
  std::mutex errorMutex;
  std::exception_ptr error;
  // Threads each band worker may use for its own matching and image reading.
  std::uint64_t innerThreads = 1;

  // Members are initialised in declaration order, and `g` is moved from. The vectors and the pool
  // take their size from `geometries`, so it must stay declared before them.
  RigState(const RigAlignmentInputs& in, const BundleReport& r,
           std::vector<geocamera::RigGeometry> g, const std::function<bool(float)>& progress)
      : inputs(in),
        report(r),
        geometries(std::move(g)),
        errorsBefore(geometries.size()),
        errorsAfter(geometries.size()),
        selections(geometries.size()),
        pool(progress, geometries.size()) {}
};

// Each threshold hint comes from the node before; the chain reads and detects ahead on the
// worker's `innerThreads` threads, and the matcher takes every node as soon as it is final.
void extractBandFeatures(const RigState& state, graph::CameraGraph& sub,
                         const std::vector<std::uint64_t>& selection,
                         const rig::RigCamera& rigCamera, std::uint64_t band,
                         BandPairMatcher& matcher) {
  // Runs on several threads at once and therefore only reads shared data. The band index picks the
  // file among the capture's file names. A file that does not load leaves its node without
  // features instead of failing the band.
  const auto load = [&](std::size_t i) -> std::optional<image::U8Plane> {
    const std::string& path = cameraOf(state.inputs.cameras, selection[i]).filenames().at(band);
    const std::unique_ptr<image::ImageBase> image = imageio::loadImage(path);
    if (!image) {
      QUARN_LOG(log::LogLevel::WARNING) << "Rig alignment: could not load image '" << path << "'";
      return std::nullopt;
    }
    return features::featurePlane(*image, featureBandPriority());
  };
  // The positions must be in the pinhole frame before nodeReady, because a matcher thread may read
  // the features as soon as the node is announced. KEEP retains features that cannot be
  // back-projected, at their raw position.
  const auto ready = [&](std::size_t k, std::vector<features::Feature> found) {
    auto& node = sub.nodes()[k];
    node.payload.features = std::move(found);
    moveFeaturesToPinhole(node.payload.features, rigCamera, node.payload.focalLength,
                          node.payload.principalPoint.cast<double>(), UnprojectableFeature::KEEP);
    matcher.nodeReady(k);
  };
  extractBandFeatureChain(
      sub.nodes().size(), load, kInitialThresholdHint,
      bandFeatureParameters(features::FeatureExtractionParameters().numFeatures),
      state.innerThreads, ready);
}

void addCrossEdge(const std::vector<matching::Match>& matches,
                  const std::vector<std::uint64_t>& selection, std::uint64_t subNode,
                  std::uint64_t& nextId, CrossEdges& crossEdges, std::size_t& matchCount) {
  // No edge and no id is spent on a node without matches, so the ids in the map stay consecutive.
  if (matches.empty()) return;
  const std::size_t kept = std::min(matches.size(), kMaxCrossMatches);
  graph::CameraGraph::Edge edge;
  edge.id = nextId++;
  // The two ends index different graphs: `from` is a capture id in the capture graph, `to` a node
  // of the sub-graph. The matches follow the same order, index1 for the capture's features and
  // index2 for the band's.
  edge.from = selection[subNode];
  edge.to = subNode;
  for (std::size_t i = 0; i < kept; ++i) {
    edge.payload.matches.emplace_back(matches[i].index1, matches[i].index2);
  }
  matchCount += kept;
  crossEdges.emplace(edge.id, std::move(edge));
}

// One band; false when this worker is to take no further band.
bool alignRigBand(RigState& state, std::uint64_t band) {
  const RigAlignmentInputs& inputs = state.inputs;
  // The feature layer is the reference the other bands are matched against, so its rotation stays
  // as it was and the worker moves on to the next band.
  if (band == inputs.rig.getFeatureLayerIndex()) return true;
  const rig::RigCamera& rigCamera = inputs.rig.getRigCameras().at(band);
  const bool thermal =
      rigCamera.bands.size() == 1 && rigCamera.bands.front().type == image::BandType::THERMAL_IR;
  // Small graphs and cameras with thermal infrared as their single band use every enabled capture
  // of the rig; for the others the spread selection limits how many images are read.
  const bool useAll = inputs.graph.nodes().size() < kFewNodes || thermal;
  const std::vector<std::uint64_t> selection =
      selectCamerasForRigAlignment(inputs, state.report, inputs.rigId, useAll);
  state.selections[band] = selection;

  graph::CameraGraph sub = buildRigAlignmentSubGraph(inputs, selection, rigCamera);
  // Declared after `sub` and `selection`, which it refers to, so it is destroyed first: if
  // extraction throws, its threads are joined before the data they read goes away.
  BandPairMatcher matcher(inputs.graph, sub, selection, kMatchRatio, state.innerThreads);
  extractBandFeatures(state, sub, selection, rigCamera, band, matcher);
  // Has to come before the edges of `sub` are filled below, since the matcher's threads read the
  // same graph until they are joined.
  const BandMatches matches = matcher.finish();
  for (std::size_t e = 0; e < sub.edges().size(); ++e) {
    for (const matching::Match& m : matches.band[e]) {
      sub.edges()[e].payload.matches.emplace_back(m.index1, m.index2);
    }
  }
  // Without an edge the band has nothing to be matched within itself. The rig counts as failed and
  // this worker stops; other workers finish the bands they can still draw.
  if (sub.edges().empty()) {
    state.failed.store(true);
    return false;
  }

  const std::string name = bandName(rigCamera);
  geocamera::RigGeometry& geometry = state.geometries[band];
  Eigen::Quaterniond q(geometry.rigRelativeRotation);
  q.normalize();
  const Eigen::Vector3d t = geometry.rigRelativeTranslation;
  QUARN_LOG(log::LogLevel::DEBUG) << "Initial rotation " << name << ": " << angleAxisText(q);

  // Each band works on its own copy, because adding matches changes the mesh while the input mesh
  // is shared by all workers.
  surface::GroundMesh mesh = inputs.mesh;
  surface::clearMeshMeasurements(mesh);
  for (const auto& edge : sub.edges()) {
    bundle::addMatchesToMesh(sub.nodes()[edge.from].payload, sub.nodes()[edge.to].payload, edge,
                             mesh);
  }

  CrossEdges crossEdges;
  // Starts past the edge counts of both graphs, so cross edge ids do not collide with theirs: 12
  // sub-graph edges and 300 capture-graph edges make 312 the first id.
  std::uint64_t nextId = sub.edges().size() + inputs.graph.edges().size();
  std::size_t matchCount = 0;
  for (const auto& node : sub.nodes()) {
    addCrossEdge(matches.cross.at(node.id), selection, node.id, nextId, crossEdges, matchCount);
  }
  // Nodes are entered again for each sub-graph edge that starts at them. A node with three such
  // edges has its cross matches in the map four times, each under its own id, and the logged match
  // count includes the repeats.
  for (const auto& edge : sub.edges()) {
    addCrossEdge(matches.cross.at(edge.from), selection, edge.from, nextId, crossEdges, matchCount);
  }
  QUARN_LOG(log::LogLevel::DEBUG) << "Cross matches: " << matchCount << " from "
                                  << crossEdges.size() << " edges";

  bool ok = true;
  for (const auto& [id, edge] : crossEdges) {
    // Both ends are used as unchecked indices just below, so an edge outside either graph fails
    // the band before the access.
    if (edge.from >= inputs.graph.nodes().size() || edge.to >= sub.nodes().size()) {
      QUARN_LOG(log::LogLevel::WARNING) << "Inconsistent indices";
      ok = false;
      break;
    }
    bundle::addMatchesToMesh(inputs.graph.nodes()[edge.from].payload, sub.nodes()[edge.to].payload,
                             edge, mesh);
  }
  if (ok) {
    // The errors are taken with the same edges before and after the solve, so the two lists can be
    // compared. `t` is const: only the rotation `q` is refined, and the band keeps its
    // translation.
    state.errorsBefore[band] = bundle::getRigErrors(inputs.graph, sub, crossEdges, mesh, q, t);
    ok = bundle::optimizeRigRelative(inputs.graph, sub, crossEdges, mesh, q, t);
    state.errorsAfter[band] = bundle::getRigErrors(inputs.graph, sub, crossEdges, mesh, q, t);
  }
  if (!ok) {
    state.failed.store(true);
    QUARN_LOG(log::LogLevel::WARNING) << "Failed to adjust rotation for " << name;
    // The rig can no longer be aligned, yet the worker goes on, so the remaining bands still get
    // their log lines and selections.
    return true;
  }
  QUARN_LOG(log::LogLevel::DEBUG) << "Adjusted rotation " << name << ": " << angleAxisText(q);
  // Normalised once more, so that rounding in the solve cannot leave a matrix that scales as well
  // as rotates.
  geometry.rigRelativeRotation = q.normalized().toRotationMatrix();
  return true;
}

void bandWorker(RigState& state) {
  std::uint64_t band = 0;
  // The abort flag is asked before drawing, so no band is taken from the pool only to be dropped.
  while (!state.aborted.load() && state.pool.next(band)) {
    try {
      if (!alignRigBand(state, band)) return;
    } catch (...) {
      // An exception leaving a thread function would end the program, so it is stored for
      // runBandWorkers to rethrow. Several workers can fail together; the first to get the lock is
      // kept.
      std::lock_guard<std::mutex> lock(state.errorMutex);
      if (!state.error) state.error = std::current_exception();
      state.aborted.store(true);
      return;
    }
  }
}

// Runs the band workers of one rig and joins them; rethrows the first error.
void runBandWorkers(RigState& state, std::uint64_t threads) {
  // A single worker runs on the calling thread. Zero, the case of a rig with one geometry, runs no
  // band at all and leaves the geometries as they are.
  if (threads == 1) {
    bandWorker(state);
  } else if (threads > 1) {
    std::vector<std::thread> workers;
    workers.reserve(threads);
    try {
      for (std::uint64_t i = 0; i < threads; ++i) workers.emplace_back(bandWorker, std::ref(state));
    } catch (...) {
      // Starting a thread failed. Those already running finish their current band and must be
      // joined, as destroying a joinable std::thread terminates the program.
      state.aborted.store(true);
      for (std::thread& worker : workers) worker.join();
      throw;
    }
    for (std::thread& worker : workers) worker.join();
  }
  // Read without the mutex, since no worker is left to write it.
  if (state.error) std::rethrow_exception(state.error);
}

void writeStatistics(const std::string& path, const RigState& state) {
  if (path.empty()) return;
  // Truncating means each aligned rig replaces the statistics of the one before.
  std::ofstream file(path, std::ios::trunc);
  if (!file) return;
  // Band 1 with errors 0.5 and 0.25 gives the line "b1=[0.5 0.25 ];" and a band without errors,
  // such as the feature layer, "b0=[];".
  auto writeList = [&file](const char* prefix, std::size_t k, const std::vector<double>& values) {
    file << prefix << k << "=[";
    for (const double value : values) file << value << " ";
    file << "];\n";
  };
  for (std::size_t k = 0; k < state.geometries.size(); ++k) {
    writeList("b", k, state.errorsBefore[k]);
    writeList("a", k, state.errorsAfter[k]);
  }
}

enum class RigOutcome { ALIGNED, NOT_ALIGNED, CANCELED };

RigOutcome alignRig(const RigAlignmentInputs& inputs, const BundleReport& report, rig::Rig& rig,
                    const std::function<bool(float)>& rigProgress, const std::string& debugFilePath,
                    std::uint64_t maxThreads, std::set<std::uint64_t>& used) {
  const std::uint64_t r = inputs.rigId;
  if (report.cameras.empty()) {
    QUARN_LOG(log::LogLevel::WARNING) << "Invalid bundle report";
    return RigOutcome::NOT_ALIGNED;
  }
  // The geometries of the first capture found for the rig serve as the starting point for all its
  // bands.
  const geocamera::GeolocatedCamera* first = nullptr;
  for (const auto& [id, camera] : inputs.cameras) {
    if (camera && camera->rigId() == r) {
      first = camera.get();
      break;
    }
  }
  if (first == nullptr) {
    // Its captures were left out (another band set, an unsupported camera), which the image
    // use already tells: no problem of the run's.
    QUARN_LOG(log::LogLevel::DEBUG) << "Rig " << r << " has no capture in the map to align.";
    return RigOutcome::NOT_ALIGNED;
  }
  if (first->getGeometries().empty()) {
    QUARN_LOG(log::LogLevel::WARNING) << "Rig " << r << " has no camera geometry. Could not align it.";
    return RigOutcome::NOT_ALIGNED;
  }

  RigState state(inputs, report, first->getGeometries(), rigProgress);
  const std::uint64_t bands = state.geometries.size();
  // One band is the feature layer and needs no worker. Five bands and 16 threads give 4 workers
  // with 4 inner threads each; with 3 threads there are 3 workers with 1 each. The check for empty
  // geometries above keeps bands - 1 from wrapping around.
  const std::uint64_t bandThreads = std::min<std::uint64_t>(bands - 1, maxThreads);
  // The threads the band workers leave idle serve their matching instead.
  if (bandThreads > 0) state.innerThreads = std::max<std::uint64_t>(1, maxThreads / bandThreads);
  runBandWorkers(state, bandThreads);
  // Collected before the outcome is decided, so the caller also learns the captures of a cancelled
  // or failed rig.
  for (const auto& selection : state.selections) used.insert(selection.begin(), selection.end());
  // Asked before `failed`, so that a cancelled run is reported as such even if a band had failed,
  // and the caller stops.
  if (state.pool.isCanceled()) return RigOutcome::CANCELED;
  if (state.failed.load()) return RigOutcome::NOT_ALIGNED;

  std::vector<Eigen::Matrix3d> rotations;
  std::vector<Eigen::Vector3d> translations;
  // Covers every band in index order, including the feature layer with its unchanged rotation.
  for (const geocamera::RigGeometry& geometry : state.geometries) {
    rotations.push_back(geometry.rigRelativeRotation);
    translations.push_back(geometry.rigRelativeTranslation);
  }
  // Aligned on a copy, so that a refusal leaves the rig as it was.
  rig::Rig aligned = rig;
  if (!aligned.align(rotations, translations)) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Rig " << r << " refused the aligned rotations. Could not align it.";
    return RigOutcome::NOT_ALIGNED;
  }
  // `inputs.rig` refers to this same object, which the workers read; it may be replaced only now
  // that they are joined.
  rig = std::move(aligned);
  const image::Dimensions extent = rig.getImageExtent();
  for (const auto& [id, camera] : inputs.cameras) {
    if (camera && camera->rigId() == r) {
      // The map is const but its cameras are not, so this updates the captures in place and keeps
      // them in step with the rig.
      camera->setRigGeometries(state.geometries, extent.numRows(), extent.numCols());
    }
  }
  writeStatistics(debugFilePath, state);
  return RigOutcome::ALIGNED;
}

}  // namespace

std::vector<std::uint64_t> selectCamerasForRigAlignment(const RigAlignmentInputs& inputs,
                                                        const BundleReport& report,
                                                        std::uint64_t rigId, bool useAllCameras) {
  return useAllCameras ? selectAll(inputs, report, rigId) : selectSpread(inputs, report);
}

graph::CameraGraph buildRigAlignmentSubGraph(const RigAlignmentInputs& inputs,
                                             const std::vector<std::uint64_t>& selection,
                                             const rig::RigCamera& rigCamera) {
  graph::CameraGraph sub;
  // Maps capture ids to sub-graph nodes: selection {3, 8, 12} makes capture 8 node 1. A capture
  // missing here was not selected, and its edges are skipped.
  std::map<std::uint64_t, std::uint64_t> nodeOf;
  for (const std::uint64_t s : selection) {
    const graph::NodePayload& capture = inputs.graph.nodes().at(s).payload;
    graph::NodePayload payload;
    payload.position = capture.position;
    payload.orientation = capture.orientation;
    payload.initialPosition = capture.position;
    payload.initialOrientation = capture.orientation;
    payload.principalPoint =
        Eigen::Vector2f(0.5f * static_cast<float>(rigCamera.dimensions.numCols()),
                        0.5f * static_cast<float>(rigCamera.dimensions.numRows()));
    payload.focalLength = static_cast<float>(rigCamera.lensParameters.focal);
    payload.enabled = true;
    nodeOf[s] = sub.addNode(payload);
  }
  for (const std::uint64_t s : selection) {
    for (const std::uint64_t edgeId : inputs.graph.nodes().at(s).edges) {
      const auto& edge = inputs.graph.edges().at(edgeId);
      const auto a = nodeOf.find(edge.from);
      const auto b = nodeOf.find(edge.to);
      if (a == nodeOf.end() || b == nodeOf.end()) continue;
      if (cameraOf(inputs.cameras, edge.from).rigId() !=
          cameraOf(inputs.cameras, edge.to).rigId()) {
        continue;
      }
      sub.addEdge(a->second, b->second, graph::EdgePayload{});
    }
  }
  QUARN_LOG(log::LogLevel::DEBUG) << "Sub graph build with " << sub.nodes().size() << " nodes and "
                                  << sub.edges().size() << " edges";
  return sub;
}

std::vector<graph::CameraGraph> getGraphsToAlignRigs(
    const graph::CameraGraph& graph, const surface::GroundMesh& mesh, const surface::Plane& plane,
    const CameraMap& cameras, const BundleReport& report, const geocamera::RigManager& rigManager) {
  std::vector<graph::CameraGraph> graphs;
  for (const auto& [rigId, rig] : rigManager.rigs()) {
    const RigAlignmentInputs inputs{graph, mesh, plane, cameras, rigId, rig};
    const std::vector<std::uint64_t> selection =
        selectCamerasForRigAlignment(inputs, report, rigId, false);
    // The camera affects just the focal length and image centre of the nodes, so a default one
    // will do for a rig without cameras.
    const rig::RigCamera camera =
        rig.getRigCameras().empty() ? rig::RigCamera{} : rig.getRigCameras().front();
    graphs.push_back(buildRigAlignmentSubGraph(inputs, selection, camera));
  }
  return graphs;
}

bool alignRigs(const graph::CameraGraph& graph, const surface::GroundMesh& mesh,
               const surface::Plane& plane, const CameraMap& cameras, const BundleReport& report,
               geocamera::RigManager& rigManager, ProcessReport::RigRelativesOptimization& result,
               const std::function<bool(float)>& progress, const std::string& debugFilePath,
               std::uint64_t maxThreads) {
  if (maxThreads == 0) throw std::invalid_argument("alignRigs: maxThreads must be at least 1");
  result = ProcessReport::RigRelativesOptimization{};
  auto& rigs = rigManager.rigs();
  // Each rig gets an equal share of the progress: with four rigs the step is 0.25 and the third
  // starts at 0.5.
  const float step = rigs.empty() ? 1.0f : 1.0f / static_cast<float>(rigs.size());
  float base = 0.0f;
  bool success = true;
  for (auto& [rigId, rig] : rigs) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Aligning rig " << rigId;
    // the rig's worker pool asks its progress unchecked
    const utils::Progress rigProgress = progress ? utils::nestedProgress(progress, base, step)
                                                 : utils::Progress([](float) { return true; });
    const RigAlignmentInputs inputs{graph, mesh, plane, cameras, rigId, rig};
    std::set<std::uint64_t> used;
    const RigOutcome outcome =
        alignRig(inputs, report, rig, rigProgress, debugFilePath, maxThreads, used);
    result.alignedIdsPerRig[rigId] = {used.begin(), used.end()};
    // One rig that is not aligned makes the final answer false without stopping the loop. With no
    // rigs at all the answer stays true.
    success = success && outcome == RigOutcome::ALIGNED;
    base += step;
    if (outcome == RigOutcome::CANCELED) {
      QUARN_LOG(log::LogLevel::NOTICE) << "Rig alignment was cancelled by user";
      break;
    }
  }
  // Reached after a cancellation as well, where the result lists the rigs tried so far and reports
  // that not all were aligned.
  result.computed = true;
  result.numRigs = rigManager.numRigs();
  result.allRigsAligned = success;
  return success;
}

}  // namespace quarn::pipeline
