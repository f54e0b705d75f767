// Runs of the pipeline on the brighton sample with the libraries of this
// build, stepped by the caller's loop from START: calibration only; standard
// runs with the CPU composition on the DSM ground model (the mesh rasterised
// tile by tile) and on the ground mesh itself.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using S = PipelineState;

constexpr double kMedianGsdM = 0.0173;  // the captures' median GSD at 1.73 cm

class BrightonRun : public ::testing::Test {
 protected:
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }

  std::string path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
  }

  // A standard run writing into the test's folder, on the DSM ground model or the mesh.
  Settings settingsFor(bool dsmGroundModel) const {
    Settings settings;
    settings.stitching.orthomosaicPath = path("ortho.tif");
    settings.stitching.dsmPath = path("dsm.tif");
    settings.stitching.useDsmGroundModel = dsmGroundModel;
    return settings;
  }

  // A run of the 18 captures on 8 threads, composed on the CPU.
  testing::RunOutcome run(
      const Settings& settings,
      const quarn::utils::Progress& progress = [](float) { return true; }) {
    config::Config config;
    EXPECT_TRUE(config.addFromString(
        "[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n[stitching]\nuse_gpu = no\n"));
    pipeline = std::make_unique<Pipeline>(settings, config, "");
    pipeline->setProcessedCallback(
        [](const std::string&, const image::ImageBase*, const GpsCoordinates&) {});
    pipeline->setProgressCallback(progress);
    pipeline->addImagePaths(testing::brightonFiles(), {});
    return testing::runPipeline(*pipeline);
  }

  // gdalinfo's JSON description of a raster.
  static nlohmann::json describe(const std::string& file) {
    const quarn::testing::ProgramResult info =
        quarn::testing::runProgram({"gdalinfo", "-json", file}, true);
    EXPECT_TRUE(info.succeeded()) << file;
    return info.succeeded() ? nlohmann::json::parse(info.output) : nlohmann::json();
  }

  static double loggedMedianGsd(const LogCapture& log) {
    const std::string prefix = "Median gsd ";
    for (const std::string& text : log.texts(LogLevel::INFO)) {
      const std::size_t at = text.find(prefix);
      if (at != std::string::npos) return std::stod(text.substr(at + prefix.size()));
    }
    return 0.0;
  }

  void expectNoRaster() const {
    EXPECT_TRUE(pipeline->getStitchedImagePath().empty());
    EXPECT_TRUE(pipeline->getElevationImagePath().empty());
    for (const std::string& name : filesystem::content(folder.path().toStdString())) {
      EXPECT_EQ(name.find(".tif"), std::string::npos) << name;
    }
  }

  velmora::sys::file::UniqueTemporaryDir folder;
  std::unique_ptr<Pipeline> pipeline;
};

TEST_F(BrightonRun, calibrationOnlyPlacesTheCamerasOverTheSiteAndEndsWithoutStitching) {
  Settings settings = settingsFor(false);
  settings.workflow = WorkflowType::CALIBRATION_ONLY;
  const testing::RunOutcome outcome = run(settings);
  ASSERT_EQ(outcome.finalState, S::END) << outcome.error;
  EXPECT_EQ(std::count(outcome.states.begin(), outcome.states.end(), S::STITCH), 0);
  EXPECT_TRUE(pipeline->getStitchedImagePath().empty());

  // The published point cloud spans x 576662-576768, y 5188114-5188212.
  const AllExternals externals = pipeline->getAllExternals();
  EXPECT_NE(externals.wkt.find("UTM zone 15N"), std::string::npos);
  EXPECT_GE(externals.externals.size(), 17u);
  const TriangleMesh mesh = pipeline->getTriangleMesh();
  ASSERT_FALSE(mesh.vertices.empty());
  for (const ImageExternals& camera : externals.externals) {
    SCOPED_TRACE(camera.filename);
    const auto& [x, y, z] = camera.position;
    EXPECT_GT(x, 576642.0);
    EXPECT_LT(x, 576788.0);
    EXPECT_GT(y, 5188094.0);
    EXPECT_LT(y, 5188232.0);
    // Over the forest the ground model lies on the crowns, up to 20 m above the ground, so the
    // height is taken over the ground the frame sees: the median of the mesh within 30 m.
    std::vector<double> heights;
    for (const auto& vertex : mesh.vertices) {
      if (std::hypot(vertex[0] - x, vertex[1] - y) < 30.0) heights.push_back(vertex[2]);
    }
    ASSERT_FALSE(heights.empty());
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    EXPECT_GT(z - *middle, 28.0);
    EXPECT_LT(z - *middle, 45.0);
  }
  for (const auto& node : pipeline->getGraph().nodes()) EXPECT_TRUE(node.payload.features.empty());
  for (const auto& edge : pipeline->getGraph().edges()) EXPECT_TRUE(edge.payload.matches.empty());

  pipeline->writeJsonReport(path("metrics.json"), "0.1", "");
  std::ifstream metricsFile(path("metrics.json"));
  const nlohmann::json metrics = nlohmann::json::parse(metricsFile);
  EXPECT_EQ(metrics["status"], "success");
  // the report holds the share as a float: 17 of 18 reads 94.44444275
  EXPECT_GE(metrics["calibrated_image_percentage"].get<double>(), 100.0 * 17.0 / 18.0 - 1e-4);
}

// One whole run answers for the outputs and for the metrics file.
TEST_F(BrightonRun, onTheDsmGroundModelTheRunEndsWithItsOrthomosaicAndDsmInUtm15N) {
  Settings settings = settingsFor(true);
  settings.stitching.precreateOvr1 = true;
  const LogCapture log(LogLevel::INFO);
  const testing::RunOutcome outcome = run(settings);
  ASSERT_EQ(outcome.finalState, S::END) << outcome.error;
  ASSERT_GE(outcome.states.size(), 3u);
  EXPECT_EQ(outcome.states.front(), S::START);
  EXPECT_EQ(outcome.states[outcome.states.size() - 2], S::STITCH);
  EXPECT_EQ(pipeline->getStitchedImagePath(), path("ortho.tif"));
  EXPECT_EQ(pipeline->getElevationImagePath(), path("dsm.tif"));

  const double medianGsd = loggedMedianGsd(log);
  EXPECT_NEAR(medianGsd, kMedianGsdM, 0.05 * kMedianGsdM);
  const StitchingReport report = pipeline->getProcessReport().stitchingReport;
  // A mosaic GSD no finer than the captures', in metres (the system's unit),
  // within the 50 megapixels of the default size limit.
  EXPECT_GE(report.requestedGsd, medianGsd * (1.0 - 1e-9));
  EXPECT_LE(static_cast<double>(report.requestedDimensions.x()) *
                static_cast<double>(report.requestedDimensions.y()),
            50e6);
  EXPECT_GT(report.coverage, 0.0);

  const nlohmann::json ortho = describe(path("ortho.tif"));
  EXPECT_NE(ortho["coordinateSystem"]["wkt"].get<std::string>().find("ID[\"EPSG\",32615]"),
            std::string::npos);
  EXPECT_EQ(ortho["size"][0], report.requestedDimensions.x());
  EXPECT_EQ(ortho["size"][1], report.requestedDimensions.y());
  ASSERT_EQ(ortho["bands"].size(), 4u);  // RGB and alpha
  EXPECT_EQ(ortho["bands"][0]["type"], "Byte");
  // The mosaic's origin is the box's north-west corner, in projected metres
  // inside the site.
  const double west = ortho["geoTransform"][0];
  const double north = ortho["geoTransform"][3];
  EXPECT_GT(west, 576500.0);
  EXPECT_LT(west, 576700.0);
  EXPECT_GT(north, 5188180.0);
  EXPECT_LT(north, 5188350.0);
  EXPECT_NEAR(ortho["geoTransform"][1].get<double>(), report.requestedGsd, 1e-9);

  // The staged outputs moved onto their names, the first overview with the
  // mosaic; no partial file is left.
  std::vector<std::string> rasters;
  for (const std::string& name : filesystem::content(folder.path().toStdString())) {
    if (name.find(".tif") != std::string::npos) rasters.push_back(name);
  }
  std::sort(rasters.begin(), rasters.end());
  EXPECT_EQ(rasters, (std::vector<std::string>{"dsm.tif", "ortho.tif", "ortho.tif.ovr1"}));

  const nlohmann::json dsm = describe(path("dsm.tif"));
  EXPECT_NE(dsm["coordinateSystem"]["wkt"].get<std::string>().find("ID[\"EPSG\",32615]"),
            std::string::npos);
  EXPECT_EQ(dsm["bands"][0]["type"], "Float32");

  pipeline->writeJsonReport(path("metrics.json"), "0.1", "");
  std::ifstream metricsFile(path("metrics.json"));
  const nlohmann::json metrics = nlohmann::json::parse(metricsFile);
  EXPECT_EQ(metrics["status"], "success");
  // The captures' median GSD in centimetres, as the composition's colour-balance
  // stage measures it.
  ASSERT_TRUE(metrics["mean_gsd"].is_number()) << metrics["mean_gsd"];
  EXPECT_GE(metrics["mean_gsd"].get<double>(), 1.2);
  EXPECT_LE(metrics["mean_gsd"].get<double>(), 2.0);
}

// The standard run's own road: the composition on the refined ground mesh.
TEST_F(BrightonRun, onTheGroundMeshTheRunEndsWithItsOrthomosaicAndElevationInUtm15N) {
  const testing::RunOutcome outcome = run(settingsFor(false));
  ASSERT_EQ(outcome.finalState, S::END) << outcome.error;
  ASSERT_GE(outcome.states.size(), 2u);
  EXPECT_EQ(outcome.states[outcome.states.size() - 2], S::STITCH);
  EXPECT_EQ(pipeline->getStitchedImagePath(), path("ortho.tif"));
  EXPECT_EQ(pipeline->getElevationImagePath(), path("dsm.tif"));
  const StitchingReport report = pipeline->getProcessReport().stitchingReport;
  EXPECT_GT(report.coverage, 0.0);

  const nlohmann::json ortho = describe(path("ortho.tif"));
  EXPECT_NE(ortho["coordinateSystem"]["wkt"].get<std::string>().find("ID[\"EPSG\",32615]"),
            std::string::npos);
  ASSERT_EQ(ortho["bands"].size(), 4u);  // RGB and alpha
  EXPECT_EQ(ortho["bands"][0]["type"], "Byte");
  EXPECT_EQ(ortho["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_EQ(ortho["size"][0], report.requestedDimensions.x());
  EXPECT_EQ(ortho["size"][1], report.requestedDimensions.y());

  const nlohmann::json dsm = describe(path("dsm.tif"));
  EXPECT_NE(dsm["coordinateSystem"]["wkt"].get<std::string>().find("ID[\"EPSG\",32615]"),
            std::string::npos);
  ASSERT_EQ(dsm["bands"].size(), 1u);
  EXPECT_EQ(dsm["bands"][0]["type"], "Float32");
  EXPECT_EQ(dsm["bands"][0]["noDataValue"], -10000.0);

  pipeline->writeJsonReport(path("metrics.json"), "0.1", "");
  std::ifstream metricsFile(path("metrics.json"));
  const nlohmann::json metrics = nlohmann::json::parse(metricsFile);
  EXPECT_EQ(metrics["status"], "success");
}

TEST_F(BrightonRun, aFalseProgressAnswerDuringTheCompositionFailsTheStateAndWritesNoLayer) {
  std::atomic<std::size_t> answered{0};  // the composition reports from its threads
  const testing::RunOutcome outcome = run(settingsFor(true), [&](float) {
    if (pipeline->state() != S::STITCH) return true;
    return ++answered < 3;  // the state's own first report, and one of the composition's
  });
  EXPECT_EQ(outcome.finalState, S::ERROR) << outcome.error;
  EXPECT_TRUE(outcome.error.empty()) << outcome.error;  // a FAILURE, not an exception
  ASSERT_GE(outcome.states.size(), 2u);
  EXPECT_EQ(outcome.states[outcome.states.size() - 2], S::STITCH);
  EXPECT_GE(answered.load(), 3u);
  expectNoRaster();
}

}  // namespace
}  // namespace quarn::pipeline
