/*
 * Checks the order in which runCompositionStages calls its stages, what it leaves in the report
 * and the log, and how applyWindowRule sets the blending window. Recorder supplies stages that do
 * no image work: they note their calls in `ran` and give back the outcome set in its fields. A run
 * goes from colour balance to radiometry, then to the GPU unless that is switched off, and to the
 * CPU when the GPU is off or an automatic attempt at it fails. Each case makes its own recorder
 * and report, so no outcome carries over to the next.
 */
#include "Meridane/stitching/include/stitching/CompositionSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <vulkan/vulkan.hpp>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"

namespace {

using quarn::stitching::BlenderParameters;
using quarn::stitching::BlenderType;
using quarn::stitching::CompositionStages;
using quarn::stitching::CompositionStatus;
using quarn::stitching::GpuStageResult;
using quarn::stitching::GpuStatus;
using quarn::stitching::Settings;
using quarn::stitching::StitchingReport;
using quarn::stitching::WindowType;

// With the WINDOW blender, a pixel amount of 0 asks for a size worked out from the camera
// distance: 0.1 x distance / gsd, held between 5 and 20. At a gsd of 0.05, distance 30 gives 60
// and is cut to 20, 1 gives 2 and is raised to 5, and 8 gives 16 as it is. A ratio becomes pixels
// without that limit: 0.5 x 30 / 0.05 = 300. A pixel amount already set, a METER window and the
// NADIRS blender stay as they were.
TEST(CompositionSequence, theWindowRuleSizesWindowsFromTheCameraSpacing) {
  struct Case {
    BlenderType blender;
    WindowType type;
    double amount;
    double distance;
    WindowType expectedType;
    double expectedAmount;
  };
  const double gsd = 0.05;
  const std::vector<Case> cases = {
      {BlenderType::WINDOW, WindowType::PIXEL, 0.0, 30.0, WindowType::PIXEL, 20.0},
      {BlenderType::WINDOW, WindowType::PIXEL, 0.0, 1.0, WindowType::PIXEL, 5.0},
      {BlenderType::WINDOW, WindowType::PIXEL, 0.0, 8.0, WindowType::PIXEL, 16.0},
      {BlenderType::WINDOW, WindowType::RATIO, 0.5, 30.0, WindowType::PIXEL, 300.0},
      {BlenderType::WINDOW, WindowType::PIXEL, 7.0, 30.0, WindowType::PIXEL, 7.0},
      {BlenderType::WINDOW, WindowType::METER, 0.0, 30.0, WindowType::METER, 0.0},
      {BlenderType::NADIRS, WindowType::RATIO, 0.5, 30.0, WindowType::RATIO, 0.5},
  };
  for (const Case& c : cases) {
    BlenderParameters blender;
    blender.blenderType = c.blender;
    blender.windowType = c.type;
    blender.windowAmount = c.amount;
    quarn::stitching::applyWindowRule(blender, c.distance, gsd);
    EXPECT_EQ(blender.windowType, c.expectedType);
    // 0.05 has no exact binary form, so a division by it can be off in the last digits.
    EXPECT_NEAR(blender.windowAmount, c.expectedAmount, 1e-9);
  }
  // A NaN amount has to come out as NaN, not as a size worked out from the distance. NaN never
  // equals itself, hence isnan and not EXPECT_EQ.
  BlenderParameters notANumber;
  notANumber.windowAmount = NAN;
  quarn::stitching::applyWindowRule(notANumber, 30.0, gsd);
  EXPECT_TRUE(std::isnan(notANumber.windowAmount));
}

// Stages that record which of them ran.
struct Recorder {
  CompositionStatus balanceStatus = CompositionStatus::COMPOSED;
  bool gpuThrows = false;
  GpuStageResult gpuResult{GpuStatus::FAILED, ""};
  CompositionStatus cpuStatus = CompositionStatus::COMPOSED;
  std::vector<std::string> ran;

  // The lambdas capture `this`, so the recorder must outlive the stages and stay where it is. They
  // read its fields when they run, not when they are built.
  CompositionStages stages() {
    CompositionStages stages;
    stages.colorBalance = [this] {
      ran.push_back("balance");
      return balanceStatus;
    };
    // Not noted in `ran`; the 0.02 shows up as the report's meanGsd instead.
    stages.medianGsd = [] { return 0.02; };
    stages.afterColorBalance = [this] { ran.push_back("radiometry"); };
    stages.gpu = [this] {
      ran.push_back("gpu");
      if (gpuThrows) throw std::runtime_error("GPU stitching is not available");
      return gpuResult;
    };
    stages.cpu = [this] {
      ran.push_back("cpu");
      return cpuStatus;
    };
    stages.panSharpened = [] { return true; };
    return stages;
  }
};

// A GPU failure ends a forced run with GPU_FORCED_FAILED, while an automatic run goes on to the
// CPU and takes its status. A cancel is no failure: the CPU is not tried, and the GPU still counts
// as used. A failed colour balance ends the run before any other recorded stage.
TEST(CompositionSequence, theStagesRunInOrderWithTheGpuFallingBackToTheCpu) {
  struct Case {
    const char* name;
    Settings::GpuUse useGpu;
    CompositionStatus balanceStatus;
    bool gpuThrows;
    GpuStageResult gpu;
    CompositionStatus cpuStatus;
    std::vector<std::string> ran;
    CompositionStatus status;
    bool gpuUsed;
    std::string reason;
    bool durations;
    std::string fallback;  // the WARNING before the CPU path; none when empty
  };
  constexpr CompositionStatus kComposed = CompositionStatus::COMPOSED;
  const std::vector<std::string> all = {"balance", "radiometry", "gpu", "cpu"};
  const std::vector<std::string> cpuOnly = {"balance", "radiometry", "cpu"};
  const std::vector<std::string> noCpu = {"balance", "radiometry", "gpu"};
  // Where the GPU result is {}, it is never returned: the GPU stage is either not reached or
  // throws first.
  const std::vector<Case> cases = {
      {"no GPU",
       Settings::GpuUse::NO,
       kComposed,
       false,
       {},
       kComposed,
       cpuOnly,
       kComposed,
       false,
       "",
       true,
       ""},
      {"forced GPU throws",
       Settings::GpuUse::YES,
       kComposed,
       true,
       {},
       kComposed,
       noCpu,
       CompositionStatus::GPU_FORCED_FAILED,
       false,
       "Unknown GPU failure reason",
       false,
       ""},
      {"automatic GPU stopped",
       Settings::GpuUse::AUTOMATIC,
       kComposed,
       false,
       {GpuStatus::CANCELLED, ""},
       kComposed,
       noCpu,
       CompositionStatus::CANCELLED,
       true,
       "",
       false,
       ""},
      {"automatic GPU used",
       Settings::GpuUse::AUTOMATIC,
       kComposed,
       false,
       {GpuStatus::COMPOSED, ""},
       kComposed,
       noCpu,
       kComposed,
       true,
       "",
       true,
       ""},
      {"GPU failure falls back",
       Settings::GpuUse::AUTOMATIC,
       kComposed,
       false,
       {GpuStatus::FAILED, "no device"},
       kComposed,
       all,
       kComposed,
       false,
       "no device",
       true,
       "the GPU run could not be made or failed (status 5): no device"},
      {"GPU write failure falls back",
       Settings::GpuUse::AUTOMATIC,
       kComposed,
       false,
       {GpuStatus::WRITE_FAILED, ""},
       kComposed,
       all,
       kComposed,
       false,
       "",
       true,
       "an orthomosaic or elevation tile could not be written (status 4)"},
      {"failed CPU",
       Settings::GpuUse::AUTOMATIC,
       kComposed,
       true,
       {},
       CompositionStatus::STEP_FAILED,
       all,
       CompositionStatus::STEP_FAILED,
       false,
       "Unknown GPU failure reason",
       false,
       "GPU stitching is not available"},
      {"failed balance",
       Settings::GpuUse::AUTOMATIC,
       CompositionStatus::COLOR_BALANCE_FAILED,
       false,
       {},
       kComposed,
       {"balance"},
       CompositionStatus::COLOR_BALANCE_FAILED,
       false,
       "",
       false,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    recorder.balanceStatus = c.balanceStatus;
    recorder.gpuThrows = c.gpuThrows;
    recorder.gpuResult = c.gpu;
    recorder.cpuStatus = c.cpuStatus;
    StitchingReport report;
    // A value the median stage never gives, so a run that stops at the colour balance can be seen
    // to have left meanGsd alone.
    report.meanGsd = -1.0;
    const quarn::testing::LogCapture log;
    const CompositionStatus status =
        quarn::stitching::runCompositionStages(recorder.stages(), c.useGpu, report);
    EXPECT_EQ(status, c.status);
    // The count also finds longer messages that contain the text. With an empty fallback the bare
    // prefix is looked up, so a count of 0 rules out a fallback warning with any reason. For a
    // returned failure the text is the described status, followed by a colon and the reason if
    // there is one; for a thrown one it is the exception's text.
    EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING,
                        "Falling back to CPU processing. The GPU was not used: " + c.fallback),
              c.fallback.empty() ? 0u : 1u);
    EXPECT_EQ(recorder.ran, c.ran);
    // What was asked for is reported even when the colour balance fails and the GPU is never
    // tried.
    EXPECT_EQ(report.gpuRequested, c.useGpu != Settings::GpuUse::NO);
    EXPECT_EQ(report.gpuUsed, c.gpuUsed);
    EXPECT_EQ(report.gpuFailureReason, c.reason);
    EXPECT_EQ(report.meanGsd, c.balanceStatus == kComposed ? 0.02 : -1.0);
    if (c.durations) {
      // Times are expected only for composed runs, whichever path composed them; a cancelled or
      // failed run has none, although its colour balance may have finished. ASSERT ends the test
      // here if the size is wrong, before the entries are indexed.
      ASSERT_EQ(report.stepTimes.size(), 2u);
      EXPECT_EQ(report.stepTimes[0].first, "colorBalanceTotal");
      EXPECT_EQ(report.stepTimes[1].first, "processTotal");
    } else {
      EXPECT_TRUE(report.stepTimes.empty());
    }
  }
}

// What a failed GPU stage leaves in the report and the log, by the kind of its exception: the
// renderer's own errors name their reason, and the fallback warning always gives the text.
TEST(CompositionSequence, aFailedGpuStageNamesItsReason) {
  // The three texts can differ for one error. The runtime_error row has its own message in the
  // notice and the warning, but the generic reason in the report.
  struct Case {
    const char* name;
    std::function<GpuStageResult()> gpu;
    std::string notice;
    std::string reason;
    std::string warned;
  };
  // A system_error's what() joins the given text with the message of its code, so the Vulkan row
  // lists only the leading "submit", while the reason is the name of the result code. The thrown
  // int carries no text, so its warning repeats the generic reason.
  const std::vector<Case> cases = {
      {"a Vulkan error",
       []() -> GpuStageResult {
         throw vk::SystemError(vk::make_error_code(vk::Result::eErrorDeviceLost), "submit");
       },
       "GPU processing failed: submit", "ErrorDeviceLost", "submit"},
      {"a renderer error",
       []() -> GpuStageResult {
         throw quarn::vulkan::GpuError("Could not create compute pipeline");
       },
       "GPU processing failed: Could not create compute pipeline",
       "Could not create compute pipeline", "Could not create compute pipeline"},
      {"no usable device",
       []() -> GpuStageResult {
         throw quarn::vulkan::NoSuitableDeviceError("No vulkan device found");
       },
       "GPU processing failed: No vulkan device found", "No vulkan device found",
       "No vulkan device found"},
      {"another error",
       []() -> GpuStageResult { throw std::runtime_error("GPU stitching is not available"); },
       "GPU processing failed: GPU stitching is not available", "Unknown GPU failure reason",
       "GPU stitching is not available"},
      {"not an exception", []() -> GpuStageResult { throw 3; },
       "GPU processing failed with unkown exception.", "Unknown GPU failure reason",
       "Unknown GPU failure reason"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The notice and the reason must be the same in both modes; only the status, the last stage
    // and the warning depend on whether the GPU is forced.
    for (const Settings::GpuUse use : {Settings::GpuUse::AUTOMATIC, Settings::GpuUse::YES}) {
      Recorder recorder;
      CompositionStages stages = recorder.stages();
      // This replaces the recording GPU stage, so "gpu" never enters `ran` and a forced run ends
      // with "radiometry" as its last entry.
      stages.gpu = c.gpu;
      StitchingReport report;
      const quarn::testing::LogCapture log;
      const CompositionStatus status = quarn::stitching::runCompositionStages(stages, use, report);
      const bool forced = use == Settings::GpuUse::YES;
      EXPECT_EQ(status,
                forced ? CompositionStatus::GPU_FORCED_FAILED : CompositionStatus::COMPOSED);
      EXPECT_EQ(recorder.ran.back(), forced ? "radiometry" : "cpu");
      EXPECT_FALSE(report.gpuUsed);
      EXPECT_EQ(report.gpuFailureReason, c.reason);
      EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, c.notice), 1u);
      EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING,
                          "Falling back to CPU processing. The GPU was not used: " + c.warned),
                forced ? 0u : 1u);
    }
  }
}

}  // namespace
