// An image that the scan read but whose pixels cannot be loaded once the run has begun (cut
// short meanwhile) is left out: the run writes both rasters from the others, and names the image
// with why, in the summary it tells before the adjustments or, when the composition finds it,
// at the end.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Meridane/pipeline/testing/ThermalSurvey.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "map_from_images/map_from_images_lib.h"

namespace quarn::apps {
namespace {

std::string sample(const std::string& relative) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relative;
}

TEST(MapFromImagesNotLoaded, anImageCutAfterTheScanIsLeftOutAndNamedInTheSummary) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // the image library that the survey's writer needs as well
  const MapFromImagesLibraries libraries;
  const velmora::sys::testing::TemporaryFolder folder;
  pipeline::testing::ThermalSurveySetup setup;
  setup.templatePath = sample("dji-thermal-rjpeg/images/DJI_H20T.jpg");
  setup.fieldPath = sample("rasterio-testdata/tests/data/cogeo.tif");
  setup.folder = folder.path();
  setup.columns = 4;
  setup.rows = 3;
  const std::vector<std::string> captures = pipeline::testing::makeThermalSurvey(setup).files;
  ASSERT_EQ(captures.size(), 12u);
  // the captures without the survey's truth
  const std::string images = folder.file("images");
  std::filesystem::create_directories(images);
  std::vector<std::string> files;
  for (const std::string& capture : captures) {
    files.push_back(images + "/" + std::filesystem::path(capture).filename().string());
    std::filesystem::copy_file(capture, files.back());
  }
  const std::string cut = files[5];

  MapFromImagesOptions options;
  options.imageFolder = images;
  options.outputFolder = folder.file("out");
  options.threads = 4;
  MapFromImagesFeedback feedback;
  std::string summary;
  feedback.imageUse = [&summary](const std::string& text) { summary = text; };
  feedback.stageStarted = [&cut](const std::string& stage) {
    if (stage == "BUILD_GRAPH") std::filesystem::resize_file(cut, 1024);
  };
  RunStop stop;
  const MapFromImagesOutcome outcome = mapFromImages(options, feedback, stop);

  EXPECT_EQ(outcome.status, RunStatus::WRITTEN) << outcome.message;
  EXPECT_EQ(summary.rfind("Images: 12 given, 11 used, 1 left out:\n"
                          "  1 unreadable (it is cut off inside its headers): " +
                              cut + "\n",
                          0),
            0u)
      << summary;
  EXPECT_TRUE(std::filesystem::exists(outcome.orthomosaicPath));
  EXPECT_TRUE(std::filesystem::exists(outcome.elevationPath));
}

// Brighton's first frame cut once the composition has begun: the graph keeps the pixels of the
// last frames only, so the composition reads that frame again, cannot, and the maps are made
// again without it; the end of the run names it.
TEST(MapFromImagesNotLoaded, aFrameCutDuringTheCompositionIsLeftOutAndNamedAtTheEnd) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const MapFromImagesLibraries libraries;
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string images = folder.file("images");
  std::filesystem::create_directories(images);
  const std::filesystem::path brighton = sample("brighton-beach-dji/images");
  for (const auto& entry : std::filesystem::directory_iterator(brighton)) {
    std::filesystem::create_symlink(entry.path(), images / entry.path().filename());
  }
  const std::string cut = images + "/DJI_0018.JPG";
  std::filesystem::remove(cut);
  std::filesystem::copy_file(brighton / "DJI_0018.JPG", cut);
  std::filesystem::permissions(cut, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);

  MapFromImagesOptions options;
  options.imageFolder = images;
  options.outputFolder = folder.file("out");
  options.threads = 4;
  MapFromImagesFeedback feedback;
  std::string summary;
  feedback.imageUse = [&summary](const std::string& text) { summary = text; };
  feedback.stageStarted = [&cut](const std::string& stage) {
    if (stage == "STITCH") std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  };
  RunStop stop;
  const MapFromImagesOutcome outcome = mapFromImages(options, feedback, stop);

  EXPECT_EQ(summary.rfind("Images: 18 given, 18 used\n", 0), 0u) << summary;
  EXPECT_EQ(outcome.status, RunStatus::WRITTEN_WITHOUT_SOME) << outcome.message;
  EXPECT_EQ(outcome.filesNotReadLater, std::vector<std::string>{cut});
  EXPECT_EQ(outcome.message,
            "the maps leave out 1 image that could no longer be read during the run: " + cut);
  EXPECT_TRUE(std::filesystem::exists(outcome.orthomosaicPath));
}

}  // namespace
}  // namespace quarn::apps
