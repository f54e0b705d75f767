/*
 * Plays the graph builder in tests by making up its results. Added paths wait in a queue;
 * processAll takes them out in chunks, gives each one a synthetic capture and, where it can, an
 * edge to an earlier capture, and fills the graph, cameras and pending updates that getResults and
 * getImage hand out. The update calls for projections do no work beyond recording their arguments.
 * m_mutex guards the queue and the processed callback and is released before callbacks run, so
 * they may use the queue methods. A processed callback must be set before processAll meets a
 * loadable path.
 */
#include "Meridane/pipeline/testing/FakeGraphBuilder.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/testing/SyntheticCaptures.h"

namespace quarn::pipeline::testing {

FakeGraphBuilder::FakeGraphBuilder(const GraphBuilderOptions& builderOptions)
    : options(builderOptions) {
  m_results.graphCentre = {576715.0, 5188163.0, 0.0};
  m_results.rigManager = std::make_unique<geocamera::RigManager>(options.cameraXml);
  m_results.rigManager->addRig(rigCameras(1), {Eigen::Matrix3d::Identity()}, false);
}

void FakeGraphBuilder::addImagePaths(const std::vector<std::string>& paths,
                                     const std::function<bool(float)>& progress) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.insert(m_queue.end(), paths.begin(), paths.end());
  }
  m_queuedTotal += paths.size();
  if (progress) progress(1.0f);
}

void FakeGraphBuilder::removeImagePaths(const std::vector<std::string>& paths) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const std::string& path : paths) {
    // Erases every queued copy of the path; paths that processAll has already taken out are not
    // affected.
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), path), m_queue.end());
  }
}

bool FakeGraphBuilder::hasSomethingToProcess() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return !m_queue.empty();
}

float FakeGraphBuilder::getProcessedRatio() const {
  const std::uint64_t total = m_queuedTotal;
  // The zero case avoids a division by zero before a path has been added. With 3 of 4 paths
  // processed the result is 0.75.
  return total == 0 ? 0.0f : static_cast<float>(m_processed) / static_cast<float>(total);
}

void FakeGraphBuilder::processAll(const ChunkCallback& callback) {
  if (!hasSomethingToProcess()) {
    callback(ProcessChunkStatus::NOTHING_TO_PROCESS);
    return;
  }
  for (;;) {
    std::vector<std::string> chunk;
    ProcessedCallback processed;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      while (!m_queue.empty() && chunk.size() < chunkSize) {
        chunk.push_back(m_queue.front());
        m_queue.pop_front();
      }
      // The callback is copied under the lock and called without it, so one set while a chunk is
      // running takes effect from the next chunk.
      processed = m_processedCallback;
    }
    if (chunk.empty()) return;
    for (const std::string& path : chunk) {
      // Ids follow the node count, so a file that cannot be loaded still uses one up and leaves a
      // 10 m gap in the row of cameras.
      const std::uint64_t id = m_results.graph.nodes().size();
      addCapture(m_results, {10.0 * static_cast<double>(id), 0.0, 100.0}, featuresPerCapture,
                 path);
      const auto notLoaded = unloadable.find(path);
      if (notLoaded != unloadable.end()) {
        // as the real builder leaves it: a node that stays disabled, without a camera
        m_results.cameras.erase(id);
        m_results.graph.nodes().at(id).payload.enabled = false;
        m_filesNotLoaded.push_back({path, notLoaded->second});
        continue;
      }
      PendingGraphUpdate update{id, {}};
      const auto apart = [this](std::uint64_t node) {
        return unmatchedCaptures.count(node) || !m_results.cameras.count(node);
      };
      // `before` is one past the candidate, so 0 means there is no partner. For id 4 with capture
      // 3 unmatched and 2 without a camera it goes from 4 to 2, and the edge joins 1 and 4.
      std::uint64_t before = id;
      while (before > 0 && apart(before - 1)) --before;
      if (!unmatchedCaptures.count(id) && before > 0) {
        update.edgeIds.push_back(addEdge(m_results, before - 1, id, 30));
      }
      m_results.pendingUpdates.push_back(update);
      ++m_processed;
      // As the real builder does: graph building needs somebody to tell.
      if (!processed) throw std::bad_function_call();
      processed(path, nullptr, GpsCoordinates{});
    }
    ++chunksProcessed;
    // A callback that returns false ends the run here, before stageError is looked at.
    if (!callback(ProcessChunkStatus::CHUNK_PROCESSED)) return;
    if (!stageError.empty()) throw GraphBuildingError(stageError);
  }
}

void FakeGraphBuilder::setProjectedCoordinateSystem(const std::string& text) {
  projectedCoordinateSystemText = text;
  // Empty text selects the default system, while the record above keeps the empty text for the
  // test to see.
  m_results.projectedCoordinates.emplace(text.empty() ? "EPSG:32615" : text);
}

void FakeGraphBuilder::overrideRadiometricCorrectionTypes(const std::string& type) {
  if (knownCorrectionTypes.count(type) == 0) {
    throw std::invalid_argument("unknown correction type \"" + type + "\"");
  }
  overriddenCorrectionTypes.push_back(type);
}

const geocamera::GeolocatedCamera* FakeGraphBuilder::getImage(std::uint64_t id) const {
  const auto found = m_results.cameras.find(id);
  return found == m_results.cameras.end() ? nullptr : found->second.get();
}

void FakeGraphBuilder::updateImageProjection(std::uint64_t id, const surface::Plane&) {
  projectedImages.push_back(id);
}

void FakeGraphBuilder::updateProjections(const std::vector<bool>& skip) {
  projectionUpdates.push_back(skip);
}

void FakeGraphBuilder::setProcessedCallback(const ProcessedCallback& callback) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_processedCallback = callback;
}

}  // namespace quarn::pipeline::testing
