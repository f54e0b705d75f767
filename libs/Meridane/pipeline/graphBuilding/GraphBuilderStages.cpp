// The threaded stages of a processing run (load the captures of a chunk,
// extract their features and fill their nodes, build their edges) and the
// driver that streams the chunks through them and merges what comes out.

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <Eigen/LU>

#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/Log.h"
#include "Common/utils/PipelineExecutor.h"
#include "Common/utils/Stopwatch.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/cameralens/Projection.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"
#include "Meridane/pipeline/graphBuilding/FrameField.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/graphBuilding/OpenCvThreads.h"
#include "Meridane/pipeline/graphBuilding/ParallelForEach.h"
#include "Meridane/pipeline/rigAlignment/BandFeatures.h"
#include "Meridane/pipeline/states/PipelineErrors.h"

namespace quarn::pipeline {

using BuilderPipeline = GraphBuilderImpl::BuilderPipeline;
using CaptureItem = GraphBuilderImpl::CaptureItem;
using Chunk = std::vector<CaptureItem>;

namespace {

// The lens that mesh adjustment calibrates for a capture, numbered from 1 by its rig (one
// camera model), or 0: a single perspective camera at the capture's frame whose lens is
// described without any distortion term, as camera database entries are, has not been
// calibrated (a calibration always leaves some distortion), unless its field is too narrow
// for a calibration: the radial terms found there trade against the ground's height as the
// focal length would (a 640 x 512 thermal frame of 13.5 mm came out 13 to 16 m too deep).
std::uint64_t uncalibratedLensOf(const geocamera::GeolocatedCamera& camera) {
  if (camera.numGeometries() != 1) return 0;
  const geocamera::RigGeometry& geometry = camera.getGeometries().front();
  const cameralens::CameraParameters<double>& lens = geometry.lensParameters;
  const bool undistorted = lens.radial[0] == 1.0 && (lens.radial.tail<6>() == 0.0).all() &&
                           (lens.tangential == 0.0).all() && lens.skew.isZero(0.0) &&
                           lens.aspectRatio == 1.0;
  if (geometry.lensType != cameralens::CameraType::PERSPECTIVE || !undistorted ||
      !geometry.rigRelativeRotation.isIdentity(0.0) ||
      !(fieldRadius(geometry) >= kNarrowFieldRadius)) {
    return 0;
  }
  return camera.rigId() + 1;
}

// task(i) for every i below count: on this thread for a single one, else on
// one thread each. All threads are joined before the error of the lowest
// index, if any, is rethrown.
template <typename Task>
void runPerIndex(std::size_t count, const Task& task) {
  if (count == 1) {
    task(0);
    return;
  }
  std::vector<std::exception_ptr> errors(count);
  std::vector<std::thread> threads;
  threads.reserve(count);
  try {
    for (std::size_t i = 0; i < count; ++i) {
      threads.emplace_back([&task, &errors, i] {
        try {
          task(i);
        } catch (...) {
          errors[i] = std::current_exception();
        }
      });
    }
  } catch (...) {
    for (std::thread& thread : threads) thread.join();
    throw;
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

// The first error of a run's stages, for the caller of processAll: the
// executor only logs the errors of its tasks and stops.
class StageFailure {
 public:
  template <typename Body>
  void guard(const Body& body) {
    try {
      body();
    } catch (const std::exception& error) {
      note(error.what());
      throw;
    } catch (...) {
      note("unknown error");
      throw;
    }
  }

  std::optional<std::string> message() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_message;
  }

 private:
  void note(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_message) m_message = text;
  }

  mutable std::mutex m_mutex;
  std::optional<std::string> m_message;
};

// The pixel storage a capture is loaded in, from the pixel type of its first
// file: 12-bit data is held in 16 bits.
image::StorageType storageTypeOf(const CaptureItem& item) {
  if (!item.pixelSettings.empty()) {
    switch (item.pixelSettings.front().pixelType) {
      case velmora::ioimage::PixelType::UInt8:
        return image::StorageType::UINT8;
      case velmora::ioimage::PixelType::UInt12:
      case velmora::ioimage::PixelType::UInt16:
        return image::StorageType::UINT16;
      case velmora::ioimage::PixelType::Float32:
        return image::StorageType::FLOAT32;
    }
  }
  throw std::runtime_error("invalid pixelType");
}

// Clears the run flag of a builder when its run ends, however it ends.
class RunFlag {
 public:
  explicit RunFlag(std::atomic<bool>& flag) : m_flag(flag) {
    if (m_flag.exchange(true)) {
      throw std::logic_error("A graph builder runs one processing run at a time");
    }
  }
  ~RunFlag() { m_flag = false; }
  RunFlag(const RunFlag&) = delete;
  RunFlag& operator=(const RunFlag&) = delete;

 private:
  std::atomic<bool>& m_flag;
};

}  // namespace

struct GraphBuilderImpl::LoadCapturesTask {
  GraphBuilderImpl& builder;
  StageFailure& failure;

  bool operator()(Chunk&& chunk, BuilderPipeline::LoadCaptureResult& result) {
    failure.guard([&] {
      const utils::StopwatchLogger timer("Load captures for chunk");
      result.captureItems = std::move(chunk);
      result.cameras.clear();
      result.cameras.resize(result.captureItems.size());
      std::vector<char> begun(result.captureItems.size(), 0);
      runPerIndex(result.captureItems.size(), [&](std::size_t i) {
        if (builder.m_stopping) return;
        begun[i] = 1;
        builder.loadOneThread(i, result.captureItems, result.cameras);
      });
      std::vector<UnreadableFile> notLoaded;
      for (std::size_t i = 0; i < result.captureItems.size(); ++i) {
        if (!begun[i] || result.cameras[i]) continue;
        const std::vector<UnreadableFile> why = whyNotLoaded(result.captureItems[i].imagePaths);
        notLoaded.insert(notLoaded.end(), why.begin(), why.end());
      }
      // under the lock, so that a processed dataset report may be asked for
      // during the run; a capture left because of a stop is neither
      std::lock_guard<std::mutex> lock(builder.m_builderMutex);
      for (std::size_t i = 0; i < result.captureItems.size(); ++i) {
        if (!begun[i]) continue;
        auto& queue = result.cameras[i] ? builder.m_captureItemQueues.validCaptures
                                        : builder.m_captureItemQueues.invalidCaptures;
        queue.push_back(result.captureItems[i]);
      }
      builder.m_filesNotLoaded.insert(builder.m_filesNotLoaded.end(), notLoaded.begin(),
                                      notLoaded.end());
    });
    return true;
  }
};

struct GraphBuilderImpl::ExtractFeaturesTask {
  GraphBuilderImpl& builder;
  StageFailure& failure;
  std::uint64_t period;     // capture slots between two threshold updates
  std::uint64_t countdown;  // slots left before the next update; carries over chunks

  bool operator()(BuilderPipeline::LoadCaptureResult&& input,
                  BuilderPipeline::FeatureExtractionResult& result) {
    failure.guard([&] {
      const utils::StopwatchLogger timer("Extract features for chunk");
      std::vector<std::vector<features::Feature>> features(input.cameras.size());
      if (!builder.m_nodesOnly) extractInBatches(input.cameras, features);
      result =
          builder.createNodesAndEdgeSuggestionsChunk(input.cameras, input.captureItems, features);
      result.cameras = std::move(input.cameras);
      builder.keepPixelsWithinBudget(result.cameras);
    });
    return true;
  }

  // All extractions of a batch start from the same threshold, which changes
  // between batches after exactly `period` slots, loaded or not.
  void extractInBatches(const CameraSlots& cameras,
                        std::vector<std::vector<features::Feature>>& features) {
    const std::uint64_t n = cameras.size();
    std::uint64_t remaining = n;
    for (;;) {
      const std::uint64_t batch = std::min(remaining, countdown);
      const std::uint64_t first = n - remaining;
      // A batch at most half as wide as the run (the last of a survey) leaves processors idle
      // while it waits for its slowest extraction: OpenCV's workers take them, and find the
      // same features as one thread would.
      std::optional<OpenCvThreads> inner;
      if (2 * batch <= builder.m_numThreads) inner.emplace(static_cast<int>(builder.m_numThreads));
      runPerIndex(batch, [&](std::size_t j) {
        if (builder.m_stopping) return;
        features[first + j] = builder.extractFeaturesOneThread(cameras[first + j]);
      });
      if (remaining < countdown) {
        countdown -= remaining;
        return;
      }
      remaining -= countdown;
      builder.setThresholdHint();
      QUARN_LOG(log::LogLevel::INFO)
          << "Current feature extraction threshold is " << builder.getFeatureThreshold();
      countdown = period;
      if (remaining == 0) return;
    }
  }
};

struct GraphBuilderImpl::BuildEdgesTask {
  GraphBuilderImpl& builder;
  StageFailure& failure;

  // Counts the chunk's nodes as processed when the stage leaves it, also by an
  // error.
  class ProcessedCount {
   public:
    ProcessedCount(GraphBuilderImpl& builder, std::uint64_t count)
        : m_builder(builder), m_count(count) {}
    ~ProcessedCount() {
      try {
        std::lock_guard<std::mutex> lock(m_builder.m_builderMutex);
        m_builder.m_processedCaptures += m_count;
      } catch (const std::exception& error) {
        QUARN_LOG(log::LogLevel::ERROR) << "Caught exception " << error.what();
      } catch (...) {
        QUARN_LOG(log::LogLevel::ERROR) << "Caught unknown exception";
      }
    }
    ProcessedCount(const ProcessedCount&) = delete;
    ProcessedCount& operator=(const ProcessedCount&) = delete;

   private:
    GraphBuilderImpl& m_builder;
    std::uint64_t m_count;
  };

  bool operator()(BuilderPipeline::FeatureExtractionResult&& input,
                  BuilderPipeline::BuildEdgesResult& result) {
    failure.guard([&] {
      const utils::StopwatchLogger timer("Build edges for chunk");
      result.cameras = std::move(input.cameras);
      result.nodeIds = std::move(input.nodeIds);
      const ProcessedCount count(builder, result.nodeIds.size());
      result.edges = builder.buildEdgesOfChunk(result.nodeIds, input.edgeSuggestions);
      result.weakPairs = weakPairsOf(result.nodeIds, input.edgeSuggestions, result.edges);
    });
    return true;
  }
};

void GraphBuilderImpl::processAll(const GraphBuilderInterface::ChunkCallback& callback) {
  const RunFlag running(m_processing);
  m_stopping = false;
  // Only runs add nodes, and they do not overlap.
  const std::size_t firstNewNode = m_results.graph.nodes().size();
  std::deque<Chunk> chunks = getCaptureChunks();
  if (chunks.empty()) callback(ProcessChunkStatus::NOTHING_TO_PROCESS);
  m_capturesToExtract = 0;
  std::size_t widestChunk = 0;
  for (const Chunk& chunk : chunks) {
    m_capturesToExtract += chunk.size();
    widestChunk = std::max(widestChunk, chunk.size());
  }
  // The captures of a chunk are extracted side by side, a thread each; OpenCV's own workers
  // inside each extraction would only take processors from them and spin while they wait. A
  // capture extracted alone (images arriving one by one) keeps them.
  std::optional<OpenCvThreads> sequential;
  if (widestChunk > 1) sequential.emplace(1);

  utils::ConcurrentQueue<Chunk> input(chunks.size());
  for (Chunk& chunk : chunks) {
    if (!input.push(std::move(chunk))) {
      throw std::runtime_error("Failed to push items to the input queue");
    }
  }
  input.close(false);
  // One record at most waits between two stages, so a loaded chunk waits for
  // extraction instead of piling up images.
  utils::ConcurrentQueue<BuilderPipeline::LoadCaptureResult> loaded(1);
  utils::ConcurrentQueue<BuilderPipeline::FeatureExtractionResult> extracted(1);
  utils::ConcurrentQueue<BuilderPipeline::BuildEdgesResult> built(1);
  StageFailure failure;
  LoadCapturesTask load{*this, failure};
  ExtractFeaturesTask extract{*this, failure, m_thresholdPeriod, m_thresholdPeriod};
  BuildEdgesTask buildEdges{*this, failure};
  utils::PipelineExecutor executor({utils::PipelineExecutor::Parallel, "", true}, input, load,
                                   loaded, extract, extracted, buildEdges, built);

  // Chunks inside a stage go no further, and the stages begin nothing new.
  const auto stop = [&] {
    m_stopping = true;
    executor.runStepFunctions();
  };
  using Popped = utils::ConcurrentQueue<BuilderPipeline::BuildEdgesResult>::TimedPop;
  BuilderPipeline::BuildEdgesResult chunk;
  std::vector<NodePair> weakPairs;
  for (;;) {
    const Popped popped = built.popFor(chunk, kStillWorkingInterval);
    if (popped == Popped::CLOSED) break;
    if (popped == Popped::TIMED_OUT) {
      if (!m_stopping && !callback(ProcessChunkStatus::STILL_WORKING)) stop();
      continue;
    }
    ProcessChunkStatus status = ProcessChunkStatus::CHUNK_FAILED;
    if (!chunk.nodeIds.empty()) {
      updateWithNewEdges(chunk.cameras, chunk.edges, chunk.nodeIds);
      weakPairs.insert(weakPairs.end(), chunk.weakPairs.begin(), chunk.weakPairs.end());
      status = ProcessChunkStatus::CHUNK_PROCESSED;
    } else {
      QUARN_LOG(log::LogLevel::ERROR) << "Aligning of images for chunk failed";
    }
    if (!callback(status)) stop();
  }
  executor.joinThreads();
  executor.logTimings("GraphBuilder", log::LogLevel::INFO);
  // A stopped run leaves the nodes filled by chunks that were dropped on the
  // way without cameras: no later stage may take them for cameras in use.
  auto& nodes = m_results.graph.nodes();
  for (std::size_t id = firstNewNode; id < nodes.size(); ++id) {
    if (m_results.cameras.count(id)) continue;
    nodes[id].payload.enabled = false;
    std::vector<features::Feature>().swap(nodes[id].payload.features);
  }
  if (const std::optional<std::string> message = failure.message()) {
    throw GraphBuildingError("Graph building failed: " + *message);
  }
  if (!m_stopping) {
    refineWeakPairs(weakPairs, [&callback] { return callback(ProcessChunkStatus::STILL_WORKING); });
  }
}

void GraphBuilderImpl::buildNodesOnly() {
  m_nodesOnly = true;
  processAll([](ProcessChunkStatus) { return true; });
}

std::deque<Chunk> GraphBuilderImpl::getCaptureChunks() {
  const IntakeLock intake(*this);
  std::lock_guard<std::mutex> lock(m_builderMutex);
  processScanningMetadata();
  setGraphCenterFromCaptures();
  buildInitialGraph();
  // A batch of extractions waits for the slowest of its chunk, and the threshold period cuts a
  // chunk that straddles it into two batches: chunks of whole periods keep each round of
  // extractions as wide as the period, and the next chunk loads on the threads left.
  const std::uint64_t chunkSize = m_numThreads >= m_thresholdPeriod
                                      ? m_numThreads / m_thresholdPeriod * m_thresholdPeriod
                                      : m_numThreads;
  std::deque<Chunk> chunks;
  while (!m_parsedPathsQueue.empty()) {
    Chunk& chunk = chunks.emplace_back();
    chunk.reserve(chunkSize);
    while (chunk.size() < chunkSize && !m_parsedPathsQueue.empty()) {
      chunk.push_back(std::move(m_parsedPathsQueue.front()));
      m_parsedPathsQueue.pop_front();
    }
  }
  return chunks;
}

void GraphBuilderImpl::loadOneThread(std::size_t index, const std::vector<CaptureItem>& items,
                                     CameraSlots& cameras) {
  const CaptureItem& item = items[index];
  QUARN_LOG(log::LogLevel::INFO) << "Loading file(s) " << utils::join(item.imagePaths, " ");
  bool thumbnail = false;
  {
    std::lock_guard<std::mutex> lock(m_builderMutex);
    thumbnail = !m_nodesOnly && static_cast<bool>(m_processedCallback);
  }
  std::unique_ptr<geocamera::GeolocatedCamera> camera = loadCapture(item, thumbnail);
  if (!camera) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Could not load capture with images: " << utils::join(item.imagePaths, ", ");
    return;
  }
  if (item.useRtkAccuracy && camera->rtkParameters()) {
    QUARN_LOG(log::LogLevel::INFO) << "Rtk accuracy: " << *camera->rtkParameters();
  }
  cameras[index] = std::move(camera);
}

std::unique_ptr<geocamera::GeolocatedCamera> GraphBuilderImpl::loadCapture(const CaptureItem& item,
                                                                           bool thumbnail) {
  geocamera::RigManager::ProcessCaptureFlags flags;
  flags.fuseImages = false;
  flags.createThumbnail = thumbnail;
  flags.useRtkParameters = item.useRtkAccuracy;
  flags.referenceCameraFromDb = m_readReferenceCameraFromDb;
  flags.loadImages = !m_nodesOnly;
  // the scan leaves out files whose image data end early; one cut since is left out the same way
  flags.damagedJpegData = imageio::DamagedJpegData::REFUSE;
  return m_captureLoader(item, storageTypeOf(item), flags);
}

std::vector<features::Feature> GraphBuilderImpl::extractFeaturesOneThread(
    const std::unique_ptr<geocamera::GeolocatedCamera>& camera) {
  std::vector<features::Feature> features;
  if (!camera) return features;
  float nextHint = 0.0f;
  // Only the extraction stage changes the threshold, between its batches.
  m_featureExtractor(*camera, m_featureThreshold, features, nextHint);
  toIdealFrame(*camera, features);
  accumulateFeaturesThreshold(nextHint);
  QUARN_LOG(log::LogLevel::INFO) << "Extracted " << features.size() << " features.";
  return features;
}

void GraphBuilderImpl::toIdealFrame(const geocamera::GeolocatedCamera& camera,
                                    std::vector<features::Feature>& features) {
  // Keypoints as an ideal pinhole camera with the capture's focal length and
  // image centre would see them, aligned with the capture's frame.
  const geocamera::RigGeometry& geometry = camera.getFeaturesImageGeometry();
  const Eigen::Matrix3d captureFromBand = geometry.rigRelativeRotation.inverse();
  const double focal = camera.focalLength();
  const Eigen::Vector2d centre = camera.imageCenter().cast<double>();
  for (features::Feature& feature : features) {
    Eigen::Vector3d ray;
    if (!cameralens::inverseProject(geometry.lensType, geometry.lensParameters,
                                    Eigen::Vector2d(feature.x, feature.y), ray)) {
      continue;
    }
    const Eigen::Vector3d q = captureFromBand * (ray / ray.z());
    feature.x = static_cast<float>(focal * q.x() / q.z() + centre.x());
    feature.y = static_cast<float>(focal * q.y() / q.z() + centre.y());
  }
}

void GraphBuilderImpl::accumulateFeaturesThreshold(float nextHint) {
  std::lock_guard<std::mutex> lock(m_thresholdMutex);
  m_thresholdSum += static_cast<double>(nextHint);
  ++m_thresholdCount;
  QUARN_LOG(log::LogLevel::INFO) << "Divisor: " << m_thresholdCount
                                 << " incrementalThreshold: " << static_cast<float>(m_thresholdSum);
}

void GraphBuilderImpl::setThresholdHint() {
  std::lock_guard<std::mutex> lock(m_thresholdMutex);
  if (m_thresholdCount > 0) {
    m_featureThreshold = static_cast<float>(m_thresholdSum / m_thresholdCount);
  }
  m_thresholdSum = 0.0;
  m_thresholdCount = 0;
}

float GraphBuilderImpl::getFeatureThreshold() const {
  std::lock_guard<std::mutex> lock(m_thresholdMutex);
  return m_featureThreshold;
}

BuilderPipeline::FeatureExtractionResult GraphBuilderImpl::createNodesAndEdgeSuggestionsChunk(
    const CameraSlots& cameras, const std::vector<CaptureItem>& captureItems,
    std::vector<std::vector<features::Feature>>& features) {
  BuilderPipeline::FeatureExtractionResult result;
  result.edgeSuggestions.reserve(cameras.size());
  result.nodeIds.reserve(cameras.size());
  auto& nodes = m_results.graph.nodes();
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const geocamera::GeolocatedCamera* camera = cameras[i].get();
    if (!camera) continue;
    const auto found = m_captureToNode.find(captureItems[i].captureIndex);
    if (found == m_captureToNode.end()) {
      throw std::logic_error("Capture " + std::to_string(captureItems[i].captureIndex) +
                             " has no graph node");
    }
    const std::uint64_t node = found->second;
    graph::NodePayload& payload = nodes.at(node).payload;
    payload.principalPoint = {static_cast<float>(static_cast<double>(camera->cols()) * 0.5),
                              static_cast<float>(static_cast<double>(camera->rows()) * 0.5)};
    payload.focalLength = static_cast<float>(camera->focalLength());
    payload.features = std::move(features[i]);
    features[i].clear();
    payload.enabled = true;
    if (camera->rtkParameters()) payload.locationAccuracy = *camera->rtkParameters();
    payload.uncalibratedLens = uncalibratedLensOf(*camera);
    result.nodeIds.push_back(node);

    // Each pair is matched once, from its later node; a suggested capture
    // without a node (queued and then cleared before a run) has nothing to
    // match.
    std::vector<std::uint64_t>& partners = result.edgeSuggestions.emplace_back();
    for (const std::uint64_t suggested : captureItems[i].edgeSuggestions) {
      const auto partner = m_captureToNode.find(suggested);
      if (partner != m_captureToNode.end() && partner->second < node) {
        partners.push_back(partner->second);
      }
    }
  }
  return result;
}

std::vector<GraphBuilderImpl::NodeEdges> GraphBuilderImpl::buildEdgesOfChunk(
    const std::vector<std::uint64_t>& nodeIds,
    const std::vector<std::vector<std::uint64_t>>& candidates) const {
  // Pair by pair rather than node by node: where the strips meet a node has
  // many candidates, and matching them on one thread left the others idle.
  struct Pair {
    std::size_t entry;
    std::size_t candidate;
    std::optional<graph::EdgePayload> edge;
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < nodeIds.size(); ++i) {
    for (std::size_t k = 0; k < candidates[i].size(); ++k) pairs.push_back({i, k, std::nullopt});
  }
  const auto& nodes = m_results.graph.nodes();
  parallelForEach(pairs.begin(), pairs.end(), m_numThreads, {}, [&](Pair& pair) {
    if (m_stopping) return;
    graph::EdgePayload edge;
    if (buildEdge(nodes.at(nodeIds[pair.entry]).payload,
                  nodes.at(candidates[pair.entry][pair.candidate]).payload, edge)) {
      pair.edge = std::move(edge);
    }
  });
  std::vector<NodeEdges> edges(nodeIds.size());
  for (Pair& pair : pairs) {
    if (pair.edge) {
      edges[pair.entry].emplace_back(candidates[pair.entry][pair.candidate], std::move(*pair.edge));
    }
  }
  return edges;
}

GraphBuilderImpl::CaptureLoader GraphBuilderImpl::rigManagerLoader(geocamera::RigManager& manager) {
  return [&manager](const CaptureItem& item, image::StorageType storageType,
                    const geocamera::RigManager::ProcessCaptureFlags& flags) {
    return manager.processCapture(item.imagePaths, item.bands, storageType, item.rigId, flags);
  };
}

GraphBuilderImpl::FeatureExtractor GraphBuilderImpl::featureModuleExtractor(
    const features::FeatureExtractionParameters& parameters) {
  return [parameters](const geocamera::GeolocatedCamera& camera, float hint,
                      std::vector<features::Feature>& features, float& nextHint) {
    const image::ImageBase* image = camera.getFeaturesImage();
    if (!image) {
      throw std::runtime_error("The capture of " + camera.getFeaturesImageFilename() +
                               " holds no image to extract features from");
    }
    features::extractFeatures(*image, featureBandPriority(), hint, features, nextHint, parameters);
  };
}

void GraphBuilderImpl::setCaptureLoader(CaptureLoader loader) {
  if (!loader) throw std::invalid_argument("setCaptureLoader: the loader is empty");
  m_captureLoader = std::move(loader);
}

void GraphBuilderImpl::setFeatureExtractor(FeatureExtractor extractor) {
  if (!extractor) throw std::invalid_argument("setFeatureExtractor: the extractor is empty");
  m_featureExtractor = std::move(extractor);
  m_fineFeatureExtractor = nullptr;
}

void GraphBuilderImpl::keepPixelsWithinBudget(CameraSlots& cameras) {
  for (const std::unique_ptr<geocamera::GeolocatedCamera>& camera : cameras) {
    const std::uint64_t toCome = m_capturesToExtract;
    if (m_capturesToExtract > 0) --m_capturesToExtract;
    if (!camera) continue;
    const std::uint64_t kBytes = camera->imageKBytesInMemory();
    if (toCome <= (m_keptPixelsBudgetKb - std::min(m_keptPixelsBudgetKb, m_keptPixelsKb)) /
                      std::max<std::uint64_t>(kBytes, 1)) {
      m_keptPixelsKb += kBytes;
    } else {
      camera->releaseDistortedImages();
    }
  }
}

void GraphBuilderImpl::setAvailableMemory(AvailableMemory availableMemory) {
  if (!availableMemory) throw std::invalid_argument("setAvailableMemory: the function is empty");
  m_availableMemory = std::move(availableMemory);
}

}  // namespace quarn::pipeline
