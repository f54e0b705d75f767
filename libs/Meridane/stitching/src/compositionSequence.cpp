#include "Meridane/stitching/include/stitching/CompositionSequence.h"

#include <algorithm>
#include <exception>

#include <vulkan/vulkan.hpp>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/quarnvulkan/src/helper.h"

namespace quarn::stitching {

void applyWindowRule(BlenderParameters& blender, double meanCameraDistance, double gsd) {
  if (blender.blenderType != BlenderType::WINDOW) return;
  if (blender.windowType == WindowType::PIXEL && blender.windowAmount == 0.0) {
    blender.windowAmount = std::max(5.0, std::min(20.0, 0.1 * meanCameraDistance / gsd));
  } else if (blender.windowType == WindowType::RATIO) {
    blender.windowType = WindowType::PIXEL;
    blender.windowAmount = meanCameraDistance / gsd * blender.windowAmount;
  }
}

namespace {

// The GPU stage's outcome; a throwing stage is a failed one whose status is not taken.
bool tryGpu(const CompositionStages& stages, StitchingReport& report, std::uint32_t& status) {
  try {
    const GpuStageResult result = stages.gpu();
    report.gpuUsed = result.status < 2;
    status = result.status;
    if (!result.message.empty()) report.gpuFailureReason = result.message;
  } catch (const vk::SystemError& error) {
    QUARN_LOG(log::LogLevel::NOTICE) << "GPU processing failed: " << error.what();
    report.gpuFailureReason = vulkan::toString(error);
    report.gpuUsed = false;
  } catch (const std::exception& error) {
    QUARN_LOG(log::LogLevel::NOTICE) << "GPU processing failed: " << error.what();
    report.gpuFailureReason = "Unknown GPU failure reason";
    report.gpuUsed = false;
  } catch (...) {
    QUARN_LOG(log::LogLevel::NOTICE) << "GPU processing failed with unkown exception.";
    report.gpuFailureReason = "Unknown GPU failure reason";
    report.gpuUsed = false;
  }
  report.panSharpening = stages.panSharpened();
  return report.gpuUsed;
}

}  // namespace

std::uint32_t runCompositionStages(const CompositionStages& stages, Settings::GpuUse useGpu,
                                   StitchingReport& report) {
  report.gpuRequested = useGpu != Settings::GpuUse::NO;
  utils::MultiStopwatchLogger timer("Stitching time", false);
  std::uint32_t status = 0;
  {
    const auto step = timer.newStep("colorBalanceTotal");
    status = stages.colorBalance();
  }
  if (status != 0) {
    if (status == kColorBalanceFailedStatus)
      QUARN_LOG(log::LogLevel::NOTICE)
          << "Color balance failed. You may use Full Blending to skip color balance.";
    return status;
  }
  report.meanGsd = stages.medianGsd();
  {
    const auto step = timer.newStep("processTotal");
    stages.afterColorBalance();
    bool gpuUsed = false;
    if (report.gpuRequested) {
      const utils::StopwatchLogger gpuTimer("GPU PROCESSING");
      gpuUsed = tryGpu(stages, report, status);
      if (!gpuUsed) {
        if (useGpu == Settings::GpuUse::YES) return kGpuForcedFailedStatus;
        QUARN_LOG(log::LogLevel::NOTICE) << "Falling back to CPU processing.";
      }
    }
    if (!gpuUsed) {
      const utils::StopwatchLogger cpuTimer("CPU PROCESSING");
      status = stages.cpu();
    }
    report.panSharpening = stages.panSharpened();
  }
  if (status == 0) {
    for (const auto& [name, milliseconds] : timer.getDurationForAllKeys())
      report.stepTimes.emplace_back(name, milliseconds / 60000.0);
  }
  return status;
}

}  // namespace quarn::stitching
