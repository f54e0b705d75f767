#pragma once

// The staged run of a stitching pipeline's tile stages: four stages on their own threads, so
// that consecutive tiles overlap on the GPU, or loading then one combined GPU stage when the
// pipeline has fewer than three frames.

#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/PipelineExecutor.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarn::vulkan {

/// The run's thread pushes tiles into tileQueue and closes it, and pops finished tiles from
/// resultQueue until it is closed and empty. The pipeline must outlive the executor.
class StitchingPipelineExecutor {
 public:
  /// Starts the workers at once. Errors while starting them leave the constructor after the
  /// started threads were stopped and joined.
  explicit StitchingPipelineExecutor(StitchingPipeline& pipeline);
  /// Stops the run if it has not finished, then joins the workers.
  ~StitchingPipelineExecutor();
  StitchingPipelineExecutor(StitchingPipelineExecutor const&) = delete;
  StitchingPipelineExecutor& operator=(StitchingPipelineExecutor const&) = delete;

  utils::ConcurrentQueue<TileInfo> tileQueue;           ///< unbounded
  utils::ConcurrentQueue<DsmLoadResult> dsmQueue;       ///< hand-off
  utils::ConcurrentQueue<FrameData> mappedQueue;        ///< hand-off
  utils::ConcurrentQueue<FrameData> sampledQueue;       ///< hand-off
  utils::ConcurrentQueue<TileResults> resultQueue;      ///< one finished tile

  utils::PipelineExecutor& pipelineExecutor() { return *m_pipelineExecutor; }

 private:
  std::vector<std::function<bool(TileInfo&&, DsmLoadResult&)>> m_loadDsmTasks;
  std::vector<std::function<bool(DsmLoadResult&&, FrameData&)>> m_mappingTasks;
  std::vector<std::function<bool(FrameData&&, FrameData&)>> m_samplingTasks;
  std::vector<std::function<bool(FrameData&&, TileResults&)>> m_blendingTasks;
  std::vector<std::function<bool(DsmLoadResult&&, TileResults&)>> m_sequentialTasks;
  std::unique_ptr<utils::PipelineExecutor> m_pipelineExecutor;
};

}  // namespace quarn::vulkan
