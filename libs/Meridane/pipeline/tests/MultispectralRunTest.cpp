// Runs of the pipeline on a survey of the MicaSense rig over fields of known reflectance: the
// dataset report says the images can be corrected, and with the correction on the orthomosaic
// holds Float32 reflectance whose NDVI is each field's; a second run on the same images writes
// the same map.

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/testing/MultispectralSurvey.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/stitching/testing/GpuCpuComparison.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::pipeline {
namespace {

namespace t = testing;

constexpr double kNdviTolerance = 0.05;
constexpr double kFieldInsetM = 2.0;  // off the field edges, where neighbours blend in

constexpr double kRerunTolerance = 1e-4;  // reflectance
constexpr double kRerunCoverageShare = 0.001;

// How two runs' mosaics differ: the largest difference of a value both cover, and the share of
// pixels that one run covers and the other does not.
struct MosaicDifference {
  double largest = 0.0;
  double coverageShare = 0.0;
};

std::optional<MosaicDifference> differenceOf(const std::string& firstPath,
                                             const std::string& secondPath) {
  const stitching::testing::MosaicRaster first = stitching::testing::readMosaic(firstPath);
  const stitching::testing::MosaicRaster second = stitching::testing::readMosaic(secondPath);
  if (first.bands.size() != second.bands.size() || first.rows() != second.rows() ||
      first.cols() != second.cols()) {
    return std::nullopt;
  }
  const image::Mask both = first.covered && second.covered;
  MosaicDifference difference;
  for (std::size_t band = 0; band < first.bands.size(); ++band) {
    difference.largest = std::max(
        difference.largest,
        both.select((first.bands[band] - second.bands[band]).abs(), 0.0).maxCoeff());
  }
  difference.coverageShare = static_cast<double>((first.covered != second.covered).count()) /
                             static_cast<double>(first.covered.size());
  return difference;
}

class MultispectralRun : public ::testing::Test {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    if (!survey) {
      images = std::make_unique<velmora::sys::testing::TemporaryFolder>();
      t::MultispectralSurveySetup setup;
      setup.folder = images->path();
      survey = std::make_unique<t::MultispectralSurvey>(t::makeMultispectralSurvey(setup));
    }
  }

  struct RunResult {
    std::string orthomosaic;  // the path
    ProcessReport report;
  };

  // A standard run of `files` with the radiometric correction the dataset report allows,
  // `afterScan` called once they are scanned.
  RunResult run(const std::string& name, const std::vector<std::string>& files,
                const std::function<void()>& afterScan = {}) {
    Settings settings;
    settings.stitching.orthomosaicPath = output.file(name + ".tif");
    settings.stitching.dsmPath = output.file(name + "-dsm.tif");
    // tiles composed on several threads at once
    settings.stitching.tileSize = 512;
    config::Config config;
    EXPECT_TRUE(config.addFromString(
        "[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n[stitching]\nuse_gpu = no\n"));
    Pipeline pipeline(settings, config, "");
    pipeline.addImagePaths(files, {});
    const bool applies = radiometricCorrectionApplies(pipeline.getDatasetReport());
    EXPECT_TRUE(applies);
    settings.radiometricCorrection.enabled = applies;
    pipeline.setSettings(settings);
    if (afterScan) afterScan();
    const t::RunOutcome outcome = t::runPipeline(pipeline);
    EXPECT_EQ(outcome.finalState, PipelineState::END) << outcome.error;
    return {settings.stitching.orthomosaicPath, pipeline.getProcessReport()};
  }

  static std::unique_ptr<velmora::sys::testing::TemporaryFolder> images;
  static std::unique_ptr<t::MultispectralSurvey> survey;
  velmora::sys::testing::TemporaryFolder output;
};

std::unique_ptr<velmora::sys::testing::TemporaryFolder> MultispectralRun::images;
std::unique_ptr<t::MultispectralSurvey> MultispectralRun::survey;

// The mean NDVI of the mosaic's valid pixels inside the box, from its red and NIR bands.
double meanNdvi(GDALDataset& mosaic, int red, int nir, const Eigen::AlignedBox2d& box) {
  double transform[6] = {};
  mosaic.GetGeoTransform(transform);
  const int x0 = static_cast<int>(std::ceil((box.min().x() - transform[0]) / transform[1]));
  const int x1 = static_cast<int>(std::floor((box.max().x() - transform[0]) / transform[1]));
  const int y0 = static_cast<int>(std::ceil((box.max().y() - transform[3]) / transform[5]));
  const int y1 = static_cast<int>(std::floor((box.min().y() - transform[3]) / transform[5]));
  const int width = x1 - x0;
  const int height = y1 - y0;
  if (width <= 0 || height <= 0) return std::nan("");
  std::vector<float> r(static_cast<std::size_t>(width) * height);
  std::vector<float> n(r.size());
  if (mosaic.GetRasterBand(red)->RasterIO(GF_Read, x0, y0, width, height, r.data(), width, height,
                                          GDT_Float32, 0, 0) != CE_None ||
      mosaic.GetRasterBand(nir)->RasterIO(GF_Read, x0, y0, width, height, n.data(), width, height,
                                          GDT_Float32, 0, 0) != CE_None) {
    return std::nan("");
  }
  double sum = 0.0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (!(r[i] > 0.0f) || !(n[i] > 0.0f)) continue;  // no data
    sum += (n[i] - r[i]) / (n[i] + r[i]);
    ++count;
  }
  return count > r.size() / 2 ? sum / static_cast<double>(count) : std::nan("");
}

TEST_F(MultispectralRun, theReflectanceMapGivesEveryFieldItsNdviAndASecondRunTheSameMap) {
  const std::string first = run("first", survey->files()).orthomosaic;
  GDALAllRegister();
  GDALDatasetUniquePtr mosaic(GDALDataset::Open(first.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(mosaic);
  ASSERT_GE(mosaic->GetRasterCount(), 5);
  EXPECT_EQ(mosaic->GetRasterBand(1)->GetRasterDataType(), GDT_Float32);
  // the bands in rig camera order: blue, green, red, red edge, NIR
  for (const t::MultispectralField& field : survey->fields) {
    SCOPED_TRACE(::testing::Message() << "field at " << field.area.min().transpose());
    const Eigen::AlignedBox2d inside(field.area.min() + Eigen::Vector2d::Constant(kFieldInsetM),
                                     field.area.max() - Eigen::Vector2d::Constant(kFieldInsetM));
    EXPECT_NEAR(meanNdvi(*mosaic, 3, 5, inside), field.ndvi(), kNdviTolerance);
  }
  mosaic.reset();
  // The bundle adjustment adds up its cost on several threads in the order they take the work,
  // so a second run's poses may differ from the first's in their last bits.
  const std::optional<MosaicDifference> rerun =
      differenceOf(first, run("second", survey->files()).orthomosaic);
  ASSERT_TRUE(rerun);
  EXPECT_LE(rerun->largest, kRerunTolerance);
  EXPECT_LE(rerun->coverageShare, kRerunCoverageShare);
}

// A band file of the middle capture cut once the scan has read it: the run leaves out the
// capture's five files, naming them, and maps the eight others as a run without them does.
TEST_F(MultispectralRun, aCaptureWithABandCutAfterTheScanIsLeftOutAndTheOthersMapped) {
  const velmora::sys::testing::TemporaryFolder copies;
  std::vector<std::string> files;
  std::vector<std::string> kept;
  std::vector<std::string> cutCapture;
  for (std::size_t i = 0; i < survey->captures.size(); ++i) {
    for (const std::string& file : survey->captures[i]) {
      const std::filesystem::path copy =
          std::filesystem::path(copies.path()) / std::filesystem::relative(file, images->path());
      std::filesystem::create_directories(copy.parent_path());
      std::filesystem::copy_file(file, copy);
      files.push_back(copy.string());
      (i == 4 ? cutCapture : kept).push_back(copy.string());
    }
  }
  ASSERT_EQ(cutCapture.size(), t::kMultispectralBands);
  const std::string cut = cutCapture[2];
  const RunResult without = run("without", kept);
  const RunResult withCut = run("cut", files, [&cut] {
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  });

  std::vector<std::string> named;
  for (const UnreadableFile& file : withCut.report.filesNotLoaded) {
    named.push_back(file.path);
    SCOPED_TRACE(file.path);
    if (file.path == cut) {
      EXPECT_NE(file.reason.find("This does not look like a TIFF image"), std::string::npos)
          << file.reason;
    } else {
      EXPECT_EQ(file.reason, "another file of its capture cannot be loaded");
    }
  }
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, cutCapture);
  EXPECT_EQ(withCut.report.capturesInMap, std::optional<std::uint64_t>(8));
  const std::optional<MosaicDifference> difference =
      differenceOf(without.orthomosaic, withCut.orthomosaic);
  ASSERT_TRUE(difference);
  EXPECT_LE(difference->largest, kRerunTolerance);
  EXPECT_LE(difference->coverageShare, kRerunCoverageShare);
}

}  // namespace
}  // namespace quarn::pipeline
