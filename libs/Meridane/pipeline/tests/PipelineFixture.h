#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace quarn::pipeline {

// A pipeline over the fake graph builder and the recording stand-ins, its
// outputs in a temporary folder of the test's own.
class PipelineFixture : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
  }

  Settings settings(WorkflowType workflow = WorkflowType::STANDARD) const {
    Settings made;
    made.workflow = workflow;
    made.stitching.orthomosaicPath = path("ortho.tif");
    made.stitching.dsmPath = path("dsm.tif");
    return made;
  }

  // Two worker threads and a memory limit, so that nothing depends on the
  // machine; `configText` adds to the configuration.
  Pipeline& make(const Settings& runSettings, const std::string& configText = "",
                 PipelineComponents components = {}) {
    config::Config config;
    EXPECT_TRUE(
        config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n" + configText));
    if (!components.makeGraphBuilder) components = fakes.components();
    pipeline = std::make_unique<Pipeline>(runSettings, config, "", std::move(components));
    pipeline->setProcessedCallback(
        [](const std::string&, const image::ImageBase*, const GpsCoordinates&) {});
    return *pipeline;
  }

  std::vector<std::string> images(std::size_t count, const std::string& prefix = "IMG_") const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + ".JPG");
    return names;
  }

  // Steps until the state is `state` (or the run has ended).
  void runUntil(PipelineState state) {
    for (int i = 0;
         i < 100 && pipeline->state() != state && pipeline->state() != PipelineState::END &&
         pipeline->state() != PipelineState::ERROR;
         ++i) {
      pipeline->applyTransition(pipeline->executeState());
    }
    ASSERT_EQ(pipeline->state(), state);
  }

  // Polls for up to five seconds.
  static bool eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
  }

  velmora::sys::file::UniqueTemporaryDir folder;
  testing::FakeComponents fakes;
  std::unique_ptr<Pipeline> pipeline;
};

}  // namespace quarn::pipeline
