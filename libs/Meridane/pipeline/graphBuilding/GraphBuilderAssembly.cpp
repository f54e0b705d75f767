// The camera graph's growth: one node per queued capture before a run, and
// the cameras and edges of every finished chunk, with the memory their images
// hold kept under the limit.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/cameralens/RotationConventions.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"

namespace quarn::pipeline {

namespace {

constexpr double kPi = 3.141592653589793;
// Room kept besides the images of the merged cameras: three chunks of images
// (one capture per thread each) and a fixed reserve for everything else.
constexpr std::uint64_t kReservedChunks = 3;
constexpr std::uint64_t kFixedReserveMb = 4096;

}  // namespace

void GraphBuilderImpl::buildInitialGraph() {
  const Eigen::Quaterniond lookingDown = math::toQuaternion(Eigen::Vector3d(kPi, 0.0, 0.0));
  for (const CaptureItem& item : m_parsedPathsQueue) {
    graph::NodePayload payload;
    payload.position = item.localPosition - m_results.graphCentre;
    payload.orientation = lookingDown;
    payload.initialPosition = payload.position;
    payload.initialOrientation = lookingDown;
    m_captureToNode[item.captureIndex] = m_results.graph.addNode(payload);
  }
}

void GraphBuilderImpl::updateWithNewEdges(CameraSlots& cameras, const std::vector<NodeEdges>& edges,
                                          const std::vector<std::uint64_t>& nodeIds) {
  if (edges.size() < nodeIds.size()) {
    throw std::logic_error("A merged chunk has fewer edge lists than nodes");
  }
  std::size_t slot = 0;
  for (std::size_t k = 0; k < nodeIds.size(); ++k) {
    const std::uint64_t node = nodeIds[k];
    while (slot < cameras.size() && !cameras[slot]) ++slot;
    if (slot == cameras.size()) {
      throw std::logic_error("A merged chunk has fewer cameras than nodes");
    }
    // A node that has a camera already keeps it; the new one goes.
    std::unique_ptr<geocamera::GeolocatedCamera> camera = std::move(cameras[slot++]);
    const geocamera::GeolocatedCamera& kept =
        *m_results.cameras.try_emplace(node, std::move(camera)).first->second;
    updateMemoryUsage(node, kept.imageKBytesInMemory());
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Image(s) loaded with id " << node << " : " << utils::join(kept.filenames(), " ");

    PendingGraphUpdate update{node, {}};
    update.edgeIds.reserve(edges[k].size());
    for (const auto& [partner, payload] : edges[k]) {
      update.edgeIds.push_back(m_results.graph.addEdge(node, partner, payload));
    }
    m_results.pendingUpdates.push_back(std::move(update));
  }

  const std::uint64_t imageKb =
      m_results.cameras.empty() ? 0 : m_results.cameras.begin()->second->imageKBytesInMemory();
  const std::uint64_t reserveMb = imageKb * m_numThreads * kReservedChunks / 1024 + kFixedReserveMb;
  const std::uint64_t availableMb = m_availableMemory();
  m_maxMemoryKb = availableMb > reserveMb ? (availableMb - reserveMb) * 1024 : 0;
  QUARN_LOG(log::LogLevel::DEBUG) << "Setting limit of memory to use to: " << m_maxMemoryKb
                                  << " kB";

  GraphBuilderInterface::ProcessedCallback processed;
  {
    std::lock_guard<std::mutex> lock(m_builderMutex);
    processed = m_processedCallback;
  }
  if (!processed) return;
  for (const std::uint64_t node : nodeIds) {
    const geocamera::GeolocatedCamera& camera = *m_results.cameras.at(node);
    processed(camera.uuid(), camera.getThumbnail().image.get(), camera.gpsCoordinates());
  }
}

void GraphBuilderImpl::updateMemoryUsage(std::uint64_t nodeId, std::uint64_t kBytes) {
  m_results.loadedImageIds.push_back(nodeId);
  m_results.memoryInUseKb += kBytes;
  while (m_results.memoryInUseKb >= m_maxMemoryKb && !m_results.loadedImageIds.empty()) {
    if (m_maxMemoryKb != 0) {
      QUARN_LOG(log::LogLevel::INFO)
          << "Limiting memory usage. Current: " << m_results.memoryInUseKb << " kB used";
    }
    geocamera::GeolocatedCamera& oldest = *m_results.cameras.at(m_results.loadedImageIds.front());
    m_results.loadedImageIds.pop_front();
    // The camera keeps its recorded size after the release.
    const std::uint64_t freed = std::min(oldest.imageKBytesInMemory(), m_results.memoryInUseKb);
    oldest.releaseDistortedImages();
    m_results.memoryInUseKb -= freed;
  }
}

}  // namespace quarn::pipeline
