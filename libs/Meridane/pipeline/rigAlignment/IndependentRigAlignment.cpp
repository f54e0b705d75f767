/*
 * Refines, for each capture, the pose of every band camera relative to the feature layer's camera.
 * The rigs in use are first reduced to one common layout; without it nothing runs. A multi-layer
 * graph is then filled in a fixed order (target nodes with features, matches inside each capture,
 * edges between captures), since both kinds of matching read the stored features. Bundle
 * adjustment moves the target layers, either together or one by one. Finally the graph poses are
 * converted back to rig geometries, and the cameras are written only after all of them are
 * computed.
 */
#include "Meridane/pipeline/rigAlignment/IndependentRigAlignment.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <Eigen/Geometry>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/CanceledException.h"
#include "Common/utils/Log.h"
#include "Common/utils/ProgressCallback.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/bundle/include/bundle/independentRigOptimization.h"
#include "Meridane/matching/Match.h"
#include "Meridane/pipeline/graphBuilding/OpenCvThreads.h"
#include "Meridane/pipeline/graphBuilding/ParallelForEach.h"
#include "Meridane/pipeline/rigAlignment/BandFeatures.h"
#include "Meridane/pipeline/rigAlignment/IndependentAlignmentConfig.h"

namespace quarn::pipeline {
namespace {

enum class Steps { INIT_MULTI_LAYER_GRAPH, ALIGN, COPY_RESULTS };
enum class InitSteps { TARGET_NODES, CROSS_EDGES, TARGET_EDGES };

}  // namespace
}  // namespace quarn::pipeline

namespace quarn::utils {

// An explicit specialisation belongs to the namespace of its template and must be declared before
// the first use that would instantiate it. That is why quarn::pipeline is closed and reopened
// around these tables, ahead of the ProgressSteps objects below.
template <>
struct ProgressStepsTable<pipeline::Steps> {
  using S = pipeline::Steps;
  static constexpr const char* title = "alignRigsIndependently";
  static constexpr std::array<ProgressStep<S>, 3> rows = {
      {{S::INIT_MULTI_LAYER_GRAPH, "init multi layer graph", 0.0f},
       {S::ALIGN, "align", 0.65f},
       {S::COPY_RESULTS, "copy results", 0.99f}}};
};

template <>
struct ProgressStepsTable<pipeline::InitSteps> {
  using S = pipeline::InitSteps;
  static constexpr const char* title = "MultiLayerGraphInitializer";
  static constexpr std::array<ProgressStep<S>, 3> rows = {
      {{S::TARGET_NODES, "init target nodes", 0.0f},
       {S::CROSS_EDGES, "init cross edges", 0.75f},
       {S::TARGET_EDGES, "init target edges", 0.85f}}};
};

}  // namespace quarn::utils

namespace quarn::pipeline {
namespace {

// Shared by the matching between layers and the matching between captures, so a change here shifts
// both.
constexpr double kMatchRatio = 0.75;
// Starting threshold for the first usable capture only; later captures start from the value that
// capture settled on in the same layer.
constexpr float kInitialThresholdHint = 0.01f;
constexpr const char* kIndependentMode = "optIndepend";

// Keeps the leading matches in the order the matcher delivered them, without sorting. With a limit
// of 100, 250 matches become 100 pairs and 40 stay 40; the largest size_t as limit keeps them all.
std::vector<graph::EdgePayload::Match> toPairs(const std::vector<matching::Match>& matches,
                                               std::size_t limit) {
  std::vector<graph::EdgePayload::Match> pairs;
  const std::size_t count = std::min(limit, matches.size());
  pairs.reserve(count);
  for (std::size_t i = 0; i < count; ++i) pairs.emplace_back(matches[i].index1, matches[i].index2);
  return pairs;
}

// Fills the target layers of a multi-layer graph: nodes with starting poses
// and their own band's features, the matches between the layers of each
// capture, and the target layers' edges mirroring the primary graph's.
class MultiLayerGraphInitializer {
 public:
  // Everything but the thread count is held by reference, so the arguments must outlive the
  // object.
  MultiLayerGraphInitializer(const IndependentAlignmentConfig& config,
                             graph::MultiLayerGraph& graph, const graph::CameraGraph& primaryGraph,
                             const CameraMap& cameras, utils::MultiStopwatchLogger& timer,
                             std::uint64_t numThreads)
      : m_config(config),
        m_graph(graph),
        m_primaryGraph(primaryGraph),
        m_cameras(cameras),
        m_timer(timer),
        m_numThreads(numThreads) {}

  // The order of the three steps matters: the edge steps match the feature lists that the node
  // step stores, and would find no extracted features if they ran earlier.
  void run(const std::function<bool(float)>& progress) {
    utils::ProgressSteps<InitSteps> steps(progress);
    {
      const auto stepProgress = steps.start(InitSteps::TARGET_NODES);
      const auto timerStep = m_timer.newStep("initialize target nodes");
      initializeTargetNodes(stepProgress);
    }
    {
      const auto stepProgress = steps.start(InitSteps::CROSS_EDGES);
      const auto timerStep = m_timer.newStep("initialize cross edges");
      const auto& nodes = m_primaryGraph.nodes();
      // One task per capture. Each task writes the matches of its own capture and only reads the
      // layer graphs, so no lock is taken.
      parallelForEach(nodes.begin(), nodes.end(), m_numThreads, stepProgress,
                      [this](const graph::CameraGraph::Node& node) { initializeCrossEdges(node); });
    }
    {
      const auto stepProgress = steps.start(InitSteps::TARGET_EDGES);
      const auto timerStep = m_timer.newStep("initialize target edges");
      // A std::mutex can be neither copied nor moved, so the vector is built at its final size and
      // assigned whole. This has to happen before the workers start, as they index it by layer
      // number.
      m_layerMutexes = std::vector<std::mutex>(m_graph.layerCount());
      const auto& edges = m_primaryGraph.edges();
      parallelForEach(
          edges.begin(), edges.end(), m_numThreads, stepProgress,
          [this](const graph::CameraGraph::Edge& edge) { initializeTargetEdges(edge); });
    }
  }

 private:
  using CameraEntry = CameraMap::value_type;

  // Node ids double as indices into the node list, so the range test must come before the lookup.
  bool validNode(std::uint64_t id) const {
    const auto& nodes = m_primaryGraph.nodes();
    return id < nodes.size() && nodes[id].payload.enabled;
  }

  // The first usable capture is handled alone to find a detector threshold for each layer. The
  // remaining captures then start from those thresholds instead of the general hint.
  void initializeTargetNodes(const std::function<bool(float)>& progress) {
    const std::vector<std::uint64_t>& targets = m_graph.otherLayers();
    if (targets.empty()) return;
    // Indexed by layer number, not by position in targets: targets 0, 2 and 3 give four slots, of
    // which slot 1 stays unused.
    std::vector<float> thresholds(*std::max_element(targets.begin(), targets.end()) + 1, 0.0f);
    auto first = std::find_if(m_cameras.begin(), m_cameras.end(),
                              [this](const CameraEntry& c) { return validNode(c.first); });
    if (first == m_cameras.end()) return;
    // With 50 cameras the first capture accounts for 0.02 of this step's progress and the rest for
    // 0.98.
    const float share = 1.0f / static_cast<float>(m_cameras.size());
    {
      // The first capture's layers run side by side, so OpenCV may use the
      // threads they leave.
      const OpenCvThreads threads(
          static_cast<int>(std::max<std::uint64_t>(1, m_numThreads / targets.size())));
      // Each worker writes only its own layer's slot, so thresholds needs no lock. As for the
      // OpenCV threads above, 8 threads and 3 targets allow 2 per layer, while 2 threads and 3
      // targets would divide to 0 and are raised to 1.
      parallelForEach(targets.begin(), targets.end(), m_numThreads,
                      utils::nestedProgress(progress, 0.0f, share), [&](std::uint64_t layer) {
                        thresholds[layer] =
                            initializeTargetNode(*first, layer, kInitialThresholdHint);
                      });
    }
    // Starting after first skips nothing usable, because every entry before it failed validNode.
    // Here the captures run in parallel and the layers of one capture in sequence, the reverse of
    // the pass above.
    parallelForEach(std::next(first), m_cameras.end(), m_numThreads,
                    utils::nestedProgress(progress, share, 1.0f - share),
                    [&](const CameraEntry& camera) {
                      if (!validNode(camera.first)) return;
                      for (const std::uint64_t layer : targets) {
                        // The returned threshold is dropped on purpose of the scheme: every later
                        // capture starts from the first one's value, so the outcome does not
                        // depend on which worker finishes first.
                        initializeTargetNode(camera, layer, thresholds[layer]);
                      }
                    });
  }

  // The band's node of the capture: pose from the primary node through the
  // rig geometry, features from the band's own image. Answers the detector
  // threshold extraction settled on.
  float initializeTargetNode(const CameraEntry& entry, std::uint64_t layer, float threshold) {
    const std::uint64_t id = entry.first;
    const geocamera::GeolocatedCamera& camera = *entry.second;
    graph::NodePayload& node = m_graph.layerGraph(layer).nodes().at(id).payload;
    const geocamera::RigGeometry& geometry = camera.getGeometries().at(layer);
    const graph::NodePayload& primary = m_primaryGraph.nodes().at(id).payload;

    const Eigen::Quaterniond relative(geometry.rigRelativeRotation);
    // Orientations turn camera coordinates into graph coordinates, so the rig translation is
    // rotated by the primary orientation first. With an identity orientation, a primary at (10, 0,
    // 0) and a translation of (0.1, 0, 0), the band starts at (9.9, 0, 0). computeUpdates inverts
    // exactly this formula and the next, so the two places must change together.
    node.position = primary.position - primary.orientation * geometry.rigRelativeTranslation;
    // The conjugate equals the inverse only for a unit quaternion, hence the normalisation before
    // it; the outer one removes rounding left by the product.
    node.orientation = (primary.orientation * relative.normalized().conjugate()).normalized();
    // The band node takes over the primary's intrinsics instead of its own, which fits the
    // features only because they are moved into the camera's pinhole frame further down.
    node.principalPoint = primary.principalPoint;
    node.focalLength = primary.focalLength;

    // File names and rig geometries are both indexed by layer number; at() throws
    // std::out_of_range when the camera has too few.
    const std::string& path = camera.filenames().at(layer);
    std::vector<features::Feature> found;
    // Preset so that the incoming threshold is answered if extraction leaves the value alone.
    float used = threshold;
    {
      // The inner scope releases the image before the features are processed further, which limits
      // how many decoded images the parallel workers hold at once.
      const std::unique_ptr<image::ImageBase> image = imageio::loadImage(path);
      if (!image) throw std::runtime_error("cannot load image '" + path + "'");
      features::extractFeatures(*image, featureBandPriority(), threshold, found, used,
                                bandFeatureParameters(m_config.numFeatures));
    }
    // A feature left where it was would sit in the wrong frame and match
    // spuriously.
    moveFeaturesToPinhole(found, geometry, camera.focalLength(),
                          camera.imageCenter().cast<double>(), UnprojectableFeature::DROP);
    node.features = std::move(found);
    // Set only after the features are in place. computeUpdates treats a band node that is not
    // enabled as a failure of the whole capture.
    node.enabled = true;
    return used;
  }

  void initializeCrossEdges(const graph::CameraGraph::Node& node) {
    if (!node.payload.enabled) return;
    if (!m_graph.captures().has(node.id)) {
      throw std::out_of_range("no cross graph for capture " + std::to_string(node.id));
    }
    graph::CaptureGraph& capture = m_graph.captures()[node.id];
    const std::vector<std::uint64_t>& layers = m_graph.allLayers();
    for (const std::uint64_t a : layers) {
      for (const std::uint64_t b : layers) {
        // Takes each pair of layers once and never a layer with itself: layers 0, 1 and 2 give
        // (0,1), (0,2) and (1,2).
        if (!(a < b)) continue;
        const auto& first = m_graph.layerGraph(a).nodes().at(node.id).payload.features;
        const auto& second = m_graph.layerGraph(b).nodes().at(node.id).payload.features;
        // The first index of each pair refers to layer a and the second to layer b, matching the
        // argument order. The limit applies to each pair of layers, so three layers with a limit
        // of 100 keep at most 300 matches per capture.
        capture.setMatches(
            a, b,
            toPairs(matching::match(first, second, kMatchRatio), m_config.maxNumCrossMatches));
      }
    }
  }

  // Only the end points of the primary edge are reused. Its matches index the primary's features,
  // so they are computed anew from the features of each target layer.
  void initializeTargetEdges(const graph::CameraGraph::Edge& edge) {
    // An edge with a disabled end has no extracted features on that side and is left out of the
    // target layers.
    if (!validNode(edge.from) || !validNode(edge.to)) return;
    for (const std::uint64_t layer : m_graph.otherLayers()) {
      graph::CameraGraph& layerGraph = m_graph.layerGraph(layer);
      // Filled before the lock is taken, so that the slow matching runs in parallel and only the
      // insertion is serialised.
      graph::EdgePayload payload;
      // Matching reads only feature lists, which adding edges never touches.
      payload.matches =
          toPairs(matching::match(layerGraph.nodes().at(edge.from).payload.features,
                                  layerGraph.nodes().at(edge.to).payload.features, kMatchRatio),
                  std::numeric_limits<std::size_t>::max());
      // Adding the edge and filling its payload stay under one lock, because another worker's
      // addEdge may change the container in between. Workers on different layers do not block each
      // other. The insertion order depends on scheduling, so an edge id here need not equal the
      // primary edge's id.
      std::lock_guard<std::mutex> lock(m_layerMutexes.at(layer));
      const std::uint64_t id = layerGraph.addEdge(edge.from, edge.to, graph::EdgePayload{});
      layerGraph.edges()[id].payload = std::move(payload);
    }
  }

  const IndependentAlignmentConfig& m_config;
  graph::MultiLayerGraph& m_graph;
  const graph::CameraGraph& m_primaryGraph;
  const CameraMap& m_cameras;
  utils::MultiStopwatchLogger& m_timer;
  std::uint64_t m_numThreads;
  // Guards the edge list of the layer with the same index; empty until the target edge step of
  // run.
  std::vector<std::mutex> m_layerMutexes;
};

// The layers one at a time, best connected to those aligned first; layers
// that fail keep their starting poses.
void alignLayersOneByOne(const IndependentAlignmentConfig& config, const surface::Plane& plane,
                         const surface::GroundMesh& mesh, graph::MultiLayerGraph& layers,
                         const std::function<bool(float)>& progress, std::uint64_t numThreads,
                         utils::MultiStopwatchLogger& timer) {
  const std::vector<std::uint64_t>& all = layers.allLayers();
  // With the feature layer alone there is nothing to move, and total below would be 0.
  if (all.size() < 2) return;
  const float total = static_cast<float>(all.size() - 1);
  // The feature layer is the fixed reference every other layer is first measured against.
  std::vector<std::uint64_t> aligned = {layers.featureLayer()};
  while (aligned.size() < all.size()) {
    std::vector<std::pair<std::uint64_t, std::size_t>> candidates;
    for (const std::uint64_t layer : all) {
      if (std::find(aligned.begin(), aligned.end(), layer) != aligned.end()) continue;
      std::size_t score = 0;
      // The score counts matches to all layers aligned so far, so it is recomputed in each round.
      // If layer 1 has 500 matches to the feature layer and layer 2 has 300, layer 1 goes first,
      // and layer 2 is then scored against both.
      for (const std::uint64_t reference : aligned) score += layers.numMatches(layer, reference);
      candidates.emplace_back(layer, score);
    }
    // A stable sort keeps layers of equal score in the order of allLayers, which makes the
    // sequence repeatable.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    bool done = false;
    // The first candidate that succeeds ends the round. Those that failed before it are tried
    // again in the next round, with one more reference layer to hold on to.
    for (const auto& [layer, score] : candidates) {
      const float k = static_cast<float>(aligned.size());
      bool ok = false;
      {
        const auto step = timer.newStep("align Layer " + std::to_string(layer));
        // Each round owns an equal span of the progress: with four layers total is 3, so the first
        // round covers 0 to 1/3 and the second starts at 1/3. A further candidate in the same
        // round reports within the same span.
        ok = bundle::alignLayers(config.optimization, plane, mesh, layers, aligned, {layer},
                                 utils::nestedProgress(progress, (k - 1.0f) / total, 1.0f / total),
                                 numThreads);
      }
      if (ok) {
        aligned.push_back(layer);
        done = true;
        break;
      }
    }
    // Without a newly aligned layer the next round would repeat the same attempts, so stopping
    // here also keeps the outer loop from running forever. Layers aligned earlier stay in the
    // reference set with their new poses.
    if (!done) {
      QUARN_LOG(log::LogLevel::WARNING) << "failed to optimize captures";
      return;
    }
  }
}

// A camera's results, computed before any camera is changed.
struct CameraUpdate {
  // Not owned; valid as long as the CameraMap entry keeps its camera.
  geocamera::GeolocatedCamera* camera = nullptr;
  // False when the primary node or one of the band nodes is not enabled; the pose is handed to the
  // camera in either case.
  bool ok = false;
  Eigen::Vector3d position;
  Eigen::Quaterniond orientation;
  std::optional<std::vector<geocamera::RigGeometry>> geometries;  // none: keep the camera's
  // Set together with geometries and meaningful only then.
  image::Dimensions extent;
};

// Turns the graph poses back into rig geometries without touching a camera or the rig manager. An
// exception from a missing node or geometry therefore leaves everything as it was.
std::vector<CameraUpdate> computeUpdates(const geocamera::RigManager& rigManager,
                                         const graph::MultiLayerGraph& layers,
                                         const RigLayerLayout& layout, const CameraMap& cameras) {
  const graph::CameraGraph& primary = layers.layerGraph(layout.featureLayerIndex);
  std::vector<CameraUpdate> updates;
  for (const auto& [id, camera] : cameras) {
    if (!camera) continue;
    CameraUpdate update;
    update.camera = camera.get();
    // Works on a copy, in which the feature layer's entry stays as it is and only the target
    // layers are overwritten.
    std::vector<geocamera::RigGeometry> geometries = camera->getGeometries();
    const graph::NodePayload& node = primary.nodes().at(id).payload;
    update.position = node.position;
    update.orientation = node.orientation;
    update.ok = node.enabled;
    for (const std::uint64_t layer : layout.targetLayers) {
      const graph::NodePayload& band = layers.layerGraph(layer).nodes().at(id).payload;
      if (!band.enabled) {
        // One missing band rejects the geometries of the whole capture, so a camera never ends up
        // with a mix of old and new ones.
        update.ok = false;
        continue;
      }
      geocamera::RigGeometry& geometry = geometries.at(layer);
      // The inverse of the starting pose in initializeTargetNode: a band the adjustment did not
      // move gets its old geometry back, up to rounding. With an identity orientation, a primary
      // at (10, 0, 0) and a band at (9.9, 0, 0) yield the translation (0.1, 0, 0).
      geometry.rigRelativeRotation =
          (band.orientation.conjugate() * node.orientation).normalized().toRotationMatrix();
      geometry.rigRelativeTranslation =
          node.orientation.conjugate() * (node.position - band.position);
    }
    if (update.ok) {
      std::vector<Eigen::Matrix3d> rotations;
      std::vector<Eigen::Vector3d> translations;
      for (const geocamera::RigGeometry& geometry : geometries) {
        rotations.push_back(geometry.rigRelativeRotation);
        translations.push_back(geometry.rigRelativeTranslation);
      }
      // A copy, since align is called on it and the manager's rig has to stay unchanged. It
      // decides whether the geometries are accepted and supplies the matching image extent.
      rig::Rig rig = rigManager.getRig(camera->rigId());
      if (rig.align(rotations, translations)) {
        update.extent = rig.getImageExtent();
        update.geometries = std::move(geometries);
      } else {
        // A refusal affects the geometries alone: ok stays true and the adjusted pose is still
        // written.
        QUARN_LOG(log::LogLevel::WARNING)
            << "Rig " << camera->rigId() << " refused the aligned rotations of capture " << id
            << "; its rig geometries are kept";
      }
    }
    updates.push_back(std::move(update));
  }
  return updates;
}

// Runs the stages in sequence on a graph local to this call; the cameras are only read until the
// copy step at the end.
void align(const IndependentAlignmentConfig& config, const geocamera::RigManager& rigManager,
           const RigLayerLayout& layout, const surface::Plane& plane,
           const surface::GroundMesh& mesh, CameraMap& cameras, graph::CameraGraph& graph,
           const std::function<bool(float)>& progress, std::uint64_t numThreads,
           utils::MultiStopwatchLogger& timer) {
  utils::ProgressSteps<Steps> steps(progress);
  graph::MultiLayerGraph layers(layout.featureLayerIndex, graph, layout.targetLayers);
  const graph::CameraGraph& primary = layers.layerGraph(layout.featureLayerIndex);

  MultiLayerGraphInitializer(config, layers, primary, cameras, timer, numThreads)
      .run(steps.start(Steps::INIT_MULTI_LAYER_GRAPH));

  const auto alignProgress = steps.start(Steps::ALIGN);
  if (config.alignLayersSimultaneously) {
    const auto step = timer.newStep("align bands");
    // A failed solve is logged but does not stop the run: the copy step still follows and uses the
    // poses the graph holds at that point.
    if (!bundle::alignLayers(config.optimization, plane, mesh, layers, {layout.featureLayerIndex},
                             layout.targetLayers, alignProgress, numThreads)) {
      QUARN_LOG(log::LogLevel::WARNING) << "failed to optimize captures";
    }
  } else {
    alignLayersOneByOne(config, plane, mesh, layers, alignProgress, numThreads, timer);
  }

  steps.start(Steps::COPY_RESULTS);
  // Every result first, so that a failure changes no camera.
  for (const CameraUpdate& update : computeUpdates(rigManager, layers, layout, cameras)) {
    // The pose comes from the feature layer's node, also when ok is false.
    update.camera->setAdjustedValues(update.ok, update.position, update.orientation);
    if (update.geometries) {
      update.camera->setRigGeometries(*update.geometries, update.extent.numRows(),
                                      update.extent.numCols());
    }
  }
}

}  // namespace

// Processing modes are left out so that rigs differing only in mode still share a layout;
// getRigLayerLayout then merges their modes.
bool RigLayerLayout::operator==(const RigLayerLayout& other) const {
  return featureLayerIndex == other.featureLayerIndex && targetLayers == other.targetLayers &&
         layerBandTypes == other.layerBandTypes;
}

std::optional<RigLayerLayout> getRigLayerLayout(const geocamera::RigManager& rigManager,
                                                const CameraMap& cameras,
                                                const graph::CameraGraph& graph) {
  // A set, so a rig used by many captures is examined once, and the lowest rig id provides the
  // layout the others are compared with.
  std::set<std::uint64_t> rigIds;
  for (const auto& [id, camera] : cameras) {
    if (camera && id < graph.nodes().size() && graph.nodes()[id].payload.enabled) {
      rigIds.insert(camera->rigId());
    }
  }
  if (rigIds.empty()) return std::nullopt;

  std::optional<RigLayerLayout> first;
  for (const std::uint64_t rigId : rigIds) {
    const rig::Rig& rig = rigManager.getRig(rigId);
    // Each layer needs a camera of its own to have a pose of its own. Five cameras with five bands
    // pass; one camera with three bands does not.
    if (rig.getNumBands() != rig.getRigCameras().size()) {
      QUARN_LOG(log::LogLevel::DEBUG)
          << "not one band per camera, independent rig alignment unsupported";
      return std::nullopt;
    }
    RigLayerLayout layout;
    layout.processingModes.insert(rig.getProcessingMode());
    layout.featureLayerIndex = rig.getFeatureLayerIndex();
    for (std::uint64_t layer = 0; layer < rig.getNumBands(); ++layer) {
      // Counting upwards keeps the list ascending, which the vector comparison in operator==
      // relies on. Five bands with feature layer 1 give 0, 2, 3 and 4.
      if (layer != layout.featureLayerIndex) layout.targetLayers.push_back(layer);
      layout.layerBandTypes[layer] = rig.getBands()[layer].type;
    }
    if (!first) {
      first = std::move(layout);
    } else if (*first != layout) {
      QUARN_LOG(log::LogLevel::NOTICE) << "rig mismatch";
      return std::nullopt;
    } else {
      // The modes are collected across rigs, because one rig asking for the independent mode is
      // enough for shouldUseIndependentAlignment.
      first->processingModes.insert(rig.getProcessingMode());
    }
  }
  return first;
}

bool shouldUseIndependentAlignment(const config::Config& config,
                                   const geocamera::RigManager& rigManager,
                                   const CameraMap& cameras, const graph::CameraGraph& graph) {
  const IndependentAlignmentConfig settings = readIndependentAlignmentConfig(config);
  const std::optional<RigLayerLayout> layout = getRigLayerLayout(rigManager, cameras, graph);
  // Forcing replaces only the request by processing mode; a common layout and the enable flag are
  // needed regardless.
  return layout && settings.enable &&
         (settings.force || layout->processingModes.count(kIndependentMode) > 0);
}

void alignRigsIndependently(const config::Config& config, const geocamera::RigManager& rigManager,
                            const surface::Plane& plane, const surface::GroundMesh& mesh,
                            CameraMap& cameras, graph::CameraGraph& graph,
                            const std::function<bool(float)>& progress, std::uint64_t numThreads) {
  // The stages below spread their work over numThreads themselves, and OpenCV threads inside each
  // worker would multiply that number. initializeTargetNodes raises the limit for a short scope
  // only.
  const OpenCvThreads threads(1);
  utils::MultiStopwatchLogger timer("alignCaptures (" + std::to_string(numThreads) + " threads)",
                                    true);
  const std::optional<RigLayerLayout> layout = getRigLayerLayout(rigManager, cameras, graph);
  // The enable and force flags are not consulted here, so the caller decides beforehand through
  // shouldUseIndependentAlignment.
  if (!layout) return;
  const IndependentAlignmentConfig settings = readIndependentAlignmentConfig(config);
  try {
    align(settings, rigManager, *layout, plane, mesh, cameras, graph, progress, numThreads, timer);
  } catch (const utils::CanceledException&) {
    QUARN_LOG(log::LogLevel::NOTICE) << "alignCaptures was cancelled by user";
    utils::logAllProgressStepsStats(log::LogLevel::DEBUG);
    throw;
  }
  utils::logAllProgressStepsStats(log::LogLevel::DEBUG);
}

}  // namespace quarn::pipeline
