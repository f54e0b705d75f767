#include "Meridane/stitching/include/stitching/CompositionSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <vulkan/vulkan.hpp>

#include "Common/utils/testing/LogCapture.h"

namespace {

using quarn::stitching::BlenderParameters;
using quarn::stitching::BlenderType;
using quarn::stitching::CompositionStages;
using quarn::stitching::GpuStageResult;
using quarn::stitching::Settings;
using quarn::stitching::StitchingReport;
using quarn::stitching::WindowType;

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
    EXPECT_NEAR(blender.windowAmount, c.expectedAmount, 1e-9);
  }
  BlenderParameters notANumber;
  notANumber.windowAmount = NAN;
  quarn::stitching::applyWindowRule(notANumber, 30.0, gsd);
  EXPECT_TRUE(std::isnan(notANumber.windowAmount));
}

// Stages that record which of them ran.
struct Recorder {
  std::uint32_t balanceStatus = 0;
  bool gpuThrows = false;
  GpuStageResult gpuResult{2, ""};
  std::uint32_t cpuStatus = 0;
  std::vector<std::string> ran;

  CompositionStages stages() {
    CompositionStages stages;
    stages.colorBalance = [this] {
      ran.push_back("balance");
      return balanceStatus;
    };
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

TEST(CompositionSequence, theStagesRunInOrderWithTheGpuFallingBackToTheCpu) {
  struct Case {
    const char* name;
    Settings::GpuUse useGpu;
    std::uint32_t balanceStatus;
    bool gpuThrows;
    GpuStageResult gpu;
    std::uint32_t cpuStatus;
    std::vector<std::string> ran;
    std::uint32_t status;
    bool gpuUsed;
    std::string reason;
    bool durations;
  };
  const std::vector<std::string> all = {"balance", "radiometry", "gpu", "cpu"};
  const std::vector<std::string> cpuOnly = {"balance", "radiometry", "cpu"};
  const std::vector<std::string> noCpu = {"balance", "radiometry", "gpu"};
  const std::vector<Case> cases = {
      {"no GPU", Settings::GpuUse::NO, 0, false, {}, 0, cpuOnly, 0, false, "", true},
      {"forced GPU throws",
       Settings::GpuUse::YES,
       0,
       true,
       {},
       0,
       noCpu,
       5,
       false,
       "Unknown GPU failure reason",
       false},
      {"automatic GPU stopped",
       Settings::GpuUse::AUTOMATIC,
       0,
       false,
       {1, ""},
       0,
       noCpu,
       1,
       true,
       "",
       false},
      {"automatic GPU used",
       Settings::GpuUse::AUTOMATIC,
       0,
       false,
       {0, ""},
       0,
       noCpu,
       0,
       true,
       "",
       true},
      {"GPU failure falls back",
       Settings::GpuUse::AUTOMATIC,
       0,
       false,
       {2, "no device"},
       0,
       all,
       0,
       false,
       "no device",
       true},
      {"failed CPU",
       Settings::GpuUse::AUTOMATIC,
       0,
       true,
       {},
       8,
       all,
       8,
       false,
       "Unknown GPU failure reason",
       false},
      {"failed balance",
       Settings::GpuUse::AUTOMATIC,
       7,
       false,
       {},
       0,
       {"balance"},
       7,
       false,
       "",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    recorder.balanceStatus = c.balanceStatus;
    recorder.gpuThrows = c.gpuThrows;
    recorder.gpuResult = c.gpu;
    recorder.cpuStatus = c.cpuStatus;
    StitchingReport report;
    report.meanGsd = -1.0;
    const std::uint32_t status =
        quarn::stitching::runCompositionStages(recorder.stages(), c.useGpu, report);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(recorder.ran, c.ran);
    EXPECT_EQ(report.gpuRequested, c.useGpu != Settings::GpuUse::NO);
    EXPECT_EQ(report.gpuUsed, c.gpuUsed);
    EXPECT_EQ(report.gpuFailureReason, c.reason);
    EXPECT_EQ(report.meanGsd, c.balanceStatus == 0 ? 0.02 : -1.0);
    if (c.durations) {
      ASSERT_EQ(report.stepTimes.size(), 2u);
      EXPECT_EQ(report.stepTimes[0].first, "colorBalanceTotal");
      EXPECT_EQ(report.stepTimes[1].first, "processTotal");
    } else {
      EXPECT_TRUE(report.stepTimes.empty());
    }
  }
}

// What a failed GPU stage leaves in the report, by the kind of its exception.
TEST(CompositionSequence, aFailedGpuStageNamesItsReason) {
  struct Case {
    const char* name;
    std::function<GpuStageResult()> gpu;
    std::string notice;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a Vulkan error",
       []() -> GpuStageResult {
         throw vk::SystemError(vk::make_error_code(vk::Result::eErrorDeviceLost), "submit");
       },
       "GPU processing failed: submit", "ErrorDeviceLost"},
      {"another error",
       []() -> GpuStageResult { throw std::runtime_error("GPU stitching is not available"); },
       "GPU processing failed: GPU stitching is not available", "Unknown GPU failure reason"},
      {"not an exception", []() -> GpuStageResult { throw 3; },
       "GPU processing failed with unkown exception.", "Unknown GPU failure reason"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Settings::GpuUse use : {Settings::GpuUse::AUTOMATIC, Settings::GpuUse::YES}) {
      Recorder recorder;
      CompositionStages stages = recorder.stages();
      stages.gpu = c.gpu;
      StitchingReport report;
      const quarn::testing::LogCapture log;
      const std::uint32_t status = quarn::stitching::runCompositionStages(stages, use, report);
      const bool forced = use == Settings::GpuUse::YES;
      EXPECT_EQ(status, forced ? 5u : 0u);
      EXPECT_EQ(recorder.ran.back(), forced ? "radiometry" : "cpu");
      EXPECT_FALSE(report.gpuUsed);
      EXPECT_EQ(report.gpuFailureReason, c.reason);
      EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, c.notice), 1u);
      EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Falling back to CPU processing."),
                forced ? 0u : 1u);
    }
  }
}

}  // namespace
