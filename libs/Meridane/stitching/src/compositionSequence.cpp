#include "Meridane/stitching/include/stitching/CompositionSequence.h"

#include <algorithm>
#include <exception>
#include <string>

#include <vulkan/vulkan.hpp>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Common/utils/System.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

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

constexpr const char* kUnknownGpuFailure = "Unknown GPU failure reason";

// The GPU stage's outcome; a throwing stage is a failed one whose status is not taken. When the
// GPU was not used, `reason` says why, for the fallback's warning. The report keeps the GPU's own
// texts: a Vulkan result name or the renderer's message; other errors stay unknown to it.
bool tryGpu(const CompositionStages& stages, StitchingReport& report, CompositionStatus& status,
            std::string& reason) {
  try {
    const GpuStageResult result = stages.gpu();
    report.gpuUsed = gpuWasUsed(result.status);
    if (report.gpuUsed)
      status = result.status == GpuStatus::CANCELLED ? CompositionStatus::CANCELLED
                                                     : CompositionStatus::COMPOSED;
    if (!result.message.empty()) report.gpuFailureReason = result.message;
    reason = describe(result.status) + (result.message.empty() ? "" : ": " + result.message);
  } catch (const vk::SystemError& error) {
    QUARN_LOG(log::LogLevel::NOTICE) << "GPU processing failed: " << error.what();
    report.gpuFailureReason = vulkan::toString(error);
    report.gpuUsed = false;
    reason = error.what();
  } catch (const vulkan::GpuError& error) {
    QUARN_LOG(log::LogLevel::NOTICE) << "GPU processing failed: " << error.what();
    report.gpuFailureReason = error.what();
    report.gpuUsed = false;
    reason = error.what();
  } catch (const std::exception& error) {
    QUARN_LOG(log::LogLevel::NOTICE) << "GPU processing failed: " << error.what();
    report.gpuFailureReason = kUnknownGpuFailure;
    report.gpuUsed = false;
    reason = error.what();
  } catch (...) {
    QUARN_LOG(log::LogLevel::NOTICE) << "GPU processing failed with unkown exception.";
    report.gpuFailureReason = kUnknownGpuFailure;
    report.gpuUsed = false;
    reason = kUnknownGpuFailure;
  }
  report.panSharpening = stages.panSharpened();
  return report.gpuUsed;
}

}  // namespace

CompositionStatus runCompositionStages(const CompositionStages& stages, Settings::GpuUse useGpu,
                                       StitchingReport& report) {
  report.gpuRequested = useGpu != Settings::GpuUse::NO;
  utils::MultiStopwatchLogger timer("Stitching time", false);
  CompositionStatus status = CompositionStatus::COMPOSED;
  {
    const auto step = timer.newStep("colorBalanceTotal");
    status = stages.colorBalance();
  }
  if (status != CompositionStatus::COMPOSED) {
    if (status == CompositionStatus::COLOR_BALANCE_FAILED)
      QUARN_LOG(log::LogLevel::NOTICE)
          << "Color balance failed. You may use Full Blending to skip color balance.";
    return status;
  }
  // The colour balance has let go of the captures that graph building kept, on top of the
  // allocator's free memory from the stages before; handed back, it does not stay resident
  // under the tiles' own peak.
  system::releaseFreeMemoryToSystem();
  report.meanGsd = stages.medianGsd();
  {
    const auto step = timer.newStep("processTotal");
    stages.afterColorBalance();
    bool gpuUsed = false;
    if (report.gpuRequested) {
      const utils::StopwatchLogger gpuTimer("GPU PROCESSING");
      std::string reason;
      gpuUsed = tryGpu(stages, report, status, reason);
      if (!gpuUsed) {
        if (useGpu == Settings::GpuUse::YES) return CompositionStatus::GPU_FORCED_FAILED;
        // below the default threshold the user would never learn why the run is slower
        QUARN_LOG(log::LogLevel::WARNING)
            << "Falling back to CPU processing. The GPU was not used: " << reason;
      }
    }
    if (!gpuUsed) {
      const utils::StopwatchLogger cpuTimer("CPU PROCESSING");
      status = stages.cpu();
    }
    report.panSharpening = stages.panSharpened();
  }
  if (status == CompositionStatus::COMPOSED) {
    for (const auto& [name, milliseconds] : timer.getDurationForAllKeys())
      report.stepTimes.emplace_back(name, milliseconds / 60000.0);
  }
  return status;
}

}  // namespace quarn::stitching
