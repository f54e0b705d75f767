/*
 * Connects the stage functions of a StitchingPipeline with queues and hands the chain to a
 * PipelineExecutor. Tiles enter through tileQueue, pass DSM loading and the GPU stages, and leave
 * through resultQueue.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipelineExecutor.h"

#include "Common/utils/Log.h"

#include <limits>

namespace quarn::vulkan {

StitchingPipelineExecutor::StitchingPipelineExecutor(StitchingPipeline& pipeline)
    : tileQueue(std::numeric_limits<std::uint64_t>::max()),
      dsmQueue(0),
      mappedQueue(0),
      sampledQueue(0),
      resultQueue(1),
      m_loadDsmTasks{pipeline.loadDsmFunction()},
      m_mappingTasks{pipeline.doMappingFunction()},
      m_samplingTasks{pipeline.doSamplingFunction()},
      m_blendingTasks{pipeline.doBlendingFunction()},
      m_sequentialTasks{pipeline.doGpuSequentialFunction()} {
  const utils::PipelineExecutor::Options options{utils::PipelineExecutor::Parallel,
                                                 "GPU Stitching", false};
  // Mapping, sampling and blending can each hold a frame only if there are three. With 2 frames a
  // single sequential task takes their place.
  if (pipeline.settings().frameCount < 3) {
    QUARN_LOG(log::LogLevel::INFO) << "Creating sequential GPU executor";
    m_pipelineExecutor = std::make_unique<utils::PipelineExecutor>(
        options, tileQueue, m_loadDsmTasks, dsmQueue, m_sequentialTasks, resultQueue);
  } else {
    QUARN_LOG(log::LogLevel::INFO) << "Creating parallel GPU executor";
    m_pipelineExecutor = std::make_unique<utils::PipelineExecutor>(
        options, tileQueue, m_loadDsmTasks, dsmQueue, m_mappingTasks, mappedQueue,
        m_samplingTasks, sampledQueue, m_blendingTasks, resultQueue);
  }
}

// The executor was given the queues and tasks held here as members, so it has to go before them.
StitchingPipelineExecutor::~StitchingPipelineExecutor() { m_pipelineExecutor.reset(); }

}  // namespace quarn::vulkan
