#pragma once

// The frame shared by every typed composition: the window size of the window blender and the
// order of the stages (colour balance, GPU with fallback to CPU) with their status codes and
// report fields. The stages are handed in, so that the frame is the same for every instance.

#include <functional>
#include <string>

#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::stitching {

// Sizes the window of the Window blender from the mean nearest-camera distance and the GSD (map
// units): a pixel window of amount 0 becomes max(5, min(20, 0.1 distance / gsd)) pixels, a ratio
// window becomes a pixel window of distance / gsd times its amount; other settings stay.
void applyWindowRule(BlenderParameters& blender, double meanCameraDistance, double gsd);

struct GpuStageResult {
  GpuStatus status = GpuStatus::COMPOSED;
  std::string message;  // the failure reason, when not empty
};

struct CompositionStages {
  std::function<CompositionStatus()> colorBalance;
  std::function<double()> medianGsd;        // of the colour balance, read after it returned 0
  std::function<void()> afterColorBalance;  // copies the radiometry report, correction types
  std::function<GpuStageResult()> gpu;      // may throw: the run then falls back
  std::function<CompositionStatus()> cpu;
  std::function<bool()> panSharpened;
};

// Runs the stages in order and returns the run's status; fills the report's GPU fields,
// pan-sharpening flag and, on success, the step durations in minutes. A GPU path that was not
// used is logged at WARNING with its reason before the CPU path runs.
CompositionStatus runCompositionStages(const CompositionStages& stages, Settings::GpuUse useGpu,
                                       StitchingReport& report);

}  // namespace quarn::stitching
