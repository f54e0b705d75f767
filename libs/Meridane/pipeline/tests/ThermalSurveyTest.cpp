// A survey of a DJI Zenmuse H20T, radiometric JPEGs as the camera writes them, mapped from
// its files by the standard workflow: the dataset report, the orthomosaic against the grey
// field the captures were rendered from, and the elevation raster.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <Eigen/Core>
#include <nlohmann/json.hpp>
#include <opencv2/imgproc.hpp>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/pipeline/testing/SurveyMapping.h"
#include "Meridane/pipeline/testing/ThermalSurvey.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Meridane/stitching/testing/MapScore.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::pipeline {
namespace {

namespace reference = stitching::testing;
using log::LogLevel;
using quarn::testing::LogCapture;

constexpr int kTilePx = 128;              // side of the tiles whose shifts are compared
constexpr int kBlockPx = 16;              // side of the blocks whose mean grey levels are compared
constexpr std::size_t kMinTiles = 8;      // a comparison over fewer tiles proves little
constexpr std::size_t kMinBlocks = 1000;  // likewise for the blocks
constexpr double kGroundToleranceM = 0.5;
// The flown area of 50 x 32 m holds some forty. The truth is laid under each tile where the GPS
// puts it, so a GPS layout 3 % large, which moves the truth at the flown area's corners by 23 px,
// leaves no tile out of the quarter tile a shift is looked for in. Tiles of 64 px read the
// relief flights' maps 0.86 to 1.06 GSD RMS inside the flown area (seeds 7 to 12).
constexpr long kScoreTilePx = 128;
constexpr std::size_t kMinScoredTiles = 20;

nlohmann::json describe(const std::string& file) {
  const quarn::testing::ProgramResult info =
      quarn::testing::runProgram({"gdalinfo", "-json", file}, true);
  EXPECT_TRUE(info.succeeded()) << file;
  return info.succeeded() ? nlohmann::json::parse(info.output) : nlohmann::json();
}

// Band 1 and the raster's last band, its alpha.
struct GreyRaster {
  cv::Mat grey;  // CV_8UC1
  cv::Mat alpha;
};

GreyRaster readGreyRaster(const std::string& path) {
  GDALAllRegister();
  const GDALDatasetUniquePtr dataset(
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) throw std::runtime_error("cannot open " + path);
  GreyRaster raster{cv::Mat(dataset->GetRasterYSize(), dataset->GetRasterXSize(), CV_8UC1),
                    cv::Mat(dataset->GetRasterYSize(), dataset->GetRasterXSize(), CV_8UC1)};
  const auto read = [&](int band, cv::Mat& into) {
    if (dataset->GetRasterBand(band)->RasterIO(
            GF_Read, 0, 0, into.cols, into.rows, into.data, into.cols, into.rows, GDT_Byte, 0,
            static_cast<GSpacing>(into.step), nullptr) != CE_None) {
      throw std::runtime_error("cannot read " + path);
    }
  };
  read(1, raster.grey);
  read(dataset->GetRasterCount(), raster.alpha);
  return raster;
}

// Phase correlation reads colour; three equal channels are the grey.
cv::Mat asColour(const cv::Mat& grey) {
  cv::Mat colour;
  cv::cvtColor(grey, colour, cv::COLOR_GRAY2RGB);
  return colour;
}

// The squares of side `side` px, on a grid from the top-left corner, that lie wholly inside
// `mask`.
std::vector<cv::Rect> squaresInside(const cv::Mat& mask, int side) {
  std::vector<cv::Rect> squares;
  for (int r = 0; r + side <= mask.rows; r += side) {
    for (int c = 0; c + side <= mask.cols; c += side) {
      const cv::Rect square(c, r, side, side);
      if (cv::countNonZero(mask(square)) == side * side) squares.push_back(square);
    }
  }
  return squares;
}

// `image` moved by the shift that phase correlation reports for it against `reference`, so
// that the two are laid over each other.
cv::Mat shiftedBack(const cv::Mat& image, const cv::Point2d& shift) {
  const cv::Matx23d move(1.0, 0.0, -shift.x, 0.0, 1.0, -shift.y);
  cv::Mat result;
  cv::warpAffine(image, result, move, image.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
  return result;
}

class ThermalSurveyRun : public ::testing::Test {
 protected:
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }

  const velmora::sys::testing::TemporaryFolder folder;
};

TEST_F(ThermalSurveyRun, radiometricJpegsMapToAOneBandOrthomosaicOfTheirGreyField) {
  testing::ThermalSurveySetup setup;
  setup.templatePath = testing::sample("dji-thermal-rjpeg/images/DJI_H20T.jpg");
  setup.fieldPath = testing::sample("rasterio-testdata/tests/data/cogeo.tif");
  setup.folder = folder.path();
  const testing::ThermalSurvey survey = testing::makeThermalSurvey(setup);
  ASSERT_EQ(survey.files.size(), 30u);
  // Files of the camera's layout: the usual tools read them, with three components.
  for (const std::string& file : survey.files) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(quarn::testing::runProgram({"exiv2", "-pa", file}, true).succeeded());
    const nlohmann::json info = describe(file);
    EXPECT_EQ(info["bands"].size(), 3u);
    EXPECT_EQ(info["size"], nlohmann::json::array({640, 512}));
  }

  Settings settings;
  settings.stitching.orthomosaicPath = folder.file("thermal.tif");
  settings.stitching.dsmPath = folder.file("elevation.tif");
  config::Config config;
  ASSERT_TRUE(config.addFromString(
      "[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n[stitching]\nuse_gpu = no\n"));
  const LogCapture log(LogLevel::NOTICE);
  Pipeline pipeline(settings, config, "");
  pipeline.setProcessedCallback(
      [](const std::string&, const image::ImageBase*, const GpsCoordinates&) {});
  pipeline.setProgressCallback([](float) { return true; });
  pipeline.addImagePaths(survey.files, {});

  // The report names the camera, its one thermal band and no radiometric correction.
  const DatasetReport report = pipeline.getDatasetReport();
  ASSERT_EQ(report.cameras.size(), 1u);
  EXPECT_TRUE(report.cameras[0].supported);
  EXPECT_EQ(report.cameras[0].description.name, "ZH20T_13.5_640x512");
  ASSERT_EQ(report.bandConfigurations.size(), 1u);
  const auto& [bands, captures] = report.bandConfigurations[0];
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].type, image::BandType::THERMAL_IR);
  EXPECT_EQ(captures.size(), 30u);
  EXPECT_FALSE(report.radiometry.correctionPossible);
  const std::string text = datasetReportToStr(report, false);
  for (const char* line : {"   Supported camera [ZH20T_13.5_640x512] used in 30 captures\n",
                           "   Main band configuration [Thermal IR] with 30 captures\n",
                           "Radiometric correction: unsupported\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
  }
  EXPECT_EQ(log.count(LogLevel::NOTICE, "is a thermal camera, no radiometric correction applied."),
            1u);

  const testing::RunOutcome outcome = testing::runPipeline(pipeline);
  ASSERT_EQ(outcome.finalState, PipelineState::END) << outcome.error;
  EXPECT_EQ(log.count(LogLevel::ERROR), 0u);

  const nlohmann::json thermal = describe(settings.stitching.orthomosaicPath);
  ASSERT_EQ(thermal["bands"].size(), 2u);
  EXPECT_EQ(thermal["bands"][0]["type"], "Byte");
  EXPECT_EQ(thermal["bands"][1]["colorInterpretation"], "Alpha");
  const nlohmann::json elevation = describe(settings.stitching.dsmPath);
  ASSERT_EQ(elevation["bands"].size(), 1u);
  EXPECT_EQ(elevation["bands"][0]["type"], "Float32");
  // The captures' positions are exact, so the ground is found where it lies.
  const Eigen::ArrayXXd heights = reference::readHeights(settings.stitching.dsmPath).cast<double>();
  const auto known = heights.isFinite();
  ASSERT_GT(known.count(), 0);
  const double meanHeight = known.select(heights, 0.0).sum() / static_cast<double>(known.count());
  RecordProperty("meanGroundHeightM", std::to_string(meanHeight));
  EXPECT_NEAR(meanHeight, setup.groundAltitudeM, kGroundToleranceM);

  // The truth on the mosaic's grid, laid over it by one global offset.
  const reference::MosaicGrid grid = reference::readMosaicGrid(settings.stitching.orthomosaicPath);
  const double mosaicGsd = grid.pixelsToUnits(0, 0);
  const std::string warped = folder.file("truth-on-grid.tif");
  reference::warpOnto(survey.truthPath, grid, warped, "bilinear", true);
  const GreyRaster truth = readGreyRaster(warped);
  const GreyRaster ours = readGreyRaster(settings.stitching.orthomosaicPath);
  const cv::Mat both = ours.alpha & truth.alpha;
  const cv::Point2d offset =
      reference::mosaicShift(asColour(ours.grey), asColour(truth.grey), both);
  RecordProperty("globalOffsetM", std::to_string(std::hypot(offset.x, offset.y) * mosaicGsd));

  // Every tile sits where the offset puts it, within two ground sample distances.
  double worstTileM = 0.0;
  const std::vector<cv::Rect> tiles = squaresInside(both, kTilePx);
  for (const cv::Rect& tile : tiles) {
    const cv::Point2d shift =
        reference::mosaicShift(asColour(ours.grey(tile)), asColour(truth.grey(tile)), both(tile));
    worstTileM =
        std::max(worstTileM, std::hypot(shift.x - offset.x, shift.y - offset.y) * mosaicGsd);
  }
  RecordProperty("worstTileShiftM", std::to_string(worstTileM));
  EXPECT_GE(tiles.size(), kMinTiles);
  EXPECT_LE(worstTileM, 2.0 * survey.groundSampleDistanceM);

  // The grey levels are the field's: the frames share one stretch, and reading the three
  // components as one band keeps it. Blocks smooth away what resampling adds.
  const cv::Mat laid = shiftedBack(ours.grey, offset);
  const int margin = 2 + static_cast<int>(std::ceil(std::hypot(offset.x, offset.y)));
  cv::Mat inside;
  cv::erode(both, inside, cv::Mat::ones(2 * margin + 1, 2 * margin + 1, CV_8U));
  const std::vector<cv::Rect> blocks = squaresInside(inside, kBlockPx);
  double sum = 0.0;
  for (const cv::Rect& block : blocks) {
    sum += std::abs(cv::mean(laid(block))[0] - cv::mean(truth.grey(block))[0]);
  }
  ASSERT_GE(blocks.size(), kMinBlocks);
  const double levels = sum / static_cast<double>(blocks.size());
  RecordProperty("meanBlockLevelDifference", std::to_string(levels));
  EXPECT_LE(levels, 2.0);
}

// A flight as an H20T flies one over relief (testing::reliefFlight). Its map is scored against
// the truth as the GPS places it, levelled: the tilt that the noise of the GPS heights gives the
// layout (0.7 to 2.3 degrees on seeds 7 to 10) is not one that cameras looking straight down
// should follow. Its scores are printed.
struct ReliefFlight {
  testing::ThermalSurvey survey;
  testing::SurveyMapping mapping;
};

ReliefFlight flyOverRelief(const velmora::sys::testing::TemporaryFolder& folder, unsigned seed) {
  const std::string flightFolder = folder.file("seed" + std::to_string(seed));
  std::filesystem::create_directory(flightFolder);
  testing::ThermalSurveySetup setup = testing::reliefFlight(seed);
  setup.folder = flightFolder;
  ReliefFlight flight;
  flight.survey = testing::makeThermalSurvey(setup);

  reference::MapScoreSetup score;
  score.truthOrthomosaicPath = flight.survey.truthPath;
  score.truthElevationPath = flight.survey.elevationPath;
  score.flownArea = flight.survey.flownArea;
  score.tilePx = kScoreTilePx;
  score.datum = reference::levelGpsDatum(flight.survey.truePositions, flight.survey.gpsPositions);
  const std::string mapFolder = flightFolder + "/map";
  std::filesystem::create_directory(mapFolder);
  flight.mapping = testing::mapImages(flight.survey.files, "", score, mapFolder, 4);
  if (flight.mapping.outcome.finalState != PipelineState::END) return flight;

  const reference::MapScores& scores = flight.mapping.scores;
  const reference::BandScore& flown = scores.flown();
  std::cout << "thermal flight over relief, seed " << seed << ": GPS scale error "
            << score.datum.scaleError() * 100.0 << " %, map GSD " << scores.gsdM
            << " m, scale error " << scores.scaleError * 100.0 << " % (x "
            << scores.scaleErrorX * 100.0 << " %, y " << scores.scaleErrorY * 100.0
            << " %), rotation " << scores.rotationDeg << " deg, height bias " << scores.heightBiasM
            << " m\n  flown area: " << flown.tiles << " tiles, RMS " << flown.rmsPx << " GSD, p90 "
            << flown.p90Px << " GSD, max " << flown.maxPx << " GSD, height median abs error "
            << flown.heightMedianAbsErrorM << " m\n";
  return flight;
}

// The heights within 1 m of the truth as the GPS places it. The camera database describes the
// H20T's thermal lens without distortion, and radial terms calibrated over its narrow field
// took up the ground's height: the elevation came out 13 to 16 m too deep.
TEST_F(ThermalSurveyRun, aFlightOverReliefMapsTheGroundAtItsHeight) {
  const ReliefFlight flight = flyOverRelief(folder, 7);
  ASSERT_EQ(flight.survey.files.size(), 30u);
  ASSERT_EQ(flight.mapping.outcome.finalState, PipelineState::END) << flight.mapping.outcome.error;
  const reference::MapScores& scores = flight.mapping.scores;
  RecordProperty("heightBiasM", std::to_string(scores.heightBiasM));
  EXPECT_GE(scores.flown().tiles, kMinScoredTiles);
  EXPECT_NEAR(scores.heightBiasM, 0.0, 1.0);
  EXPECT_LE(scores.flown().heightMedianAbsErrorM, 0.5);
}

// What the GPS knows of size and turn: within 0.5 % and 0.75 degrees, the heights within 1 m, on
// flights whose GPS layout alone is 0.3 % (seeds 7 and 8), 2.2 % (seed 10) and 3.1 % (seed 12)
// large, turned by 1.2, 1.1, 1.0 and 0.5 degrees. Over a field this narrow a camera's shift
// looks like its tilt, so the ground's size and depth against the cameras are held by a prior
// that keeps the cameras looking straight down. At a degree weighing as a pixel it held them too
// loosely: seed 12's cameras turned outward together, up to 0.7 degrees at the flown area's
// edges, and its map came out 1.0 % large and 1.2 m deep; the others 0.1 to 0.3 % large and 0.1
// to 0.2 m deep.
TEST_F(ThermalSurveyRun, aFlightOverReliefHoldsTheSizeAndTurnOfItsGps) {
  for (const unsigned seed : {7u, 8u, 10u, 12u}) {
    SCOPED_TRACE(seed);
    const ReliefFlight flight = flyOverRelief(folder, seed);
    ASSERT_EQ(flight.mapping.outcome.finalState, PipelineState::END)
        << flight.mapping.outcome.error;
    const reference::MapScores& scores = flight.mapping.scores;
    EXPECT_GE(scores.flown().tiles, kMinScoredTiles);
    EXPECT_NEAR(scores.scaleError, 0.0, 5e-3);
    EXPECT_NEAR(scores.rotationDeg, 0.0, 0.75);
    EXPECT_NEAR(scores.heightBiasM, 0.0, 1.0);
  }
}

// The map holding together within a GSD inside the flown area: 0.78 GSD RMS on seed 7 (0.65,
// 0.75 and 0.89 on seeds 8, 10 and 12), nine tiles in ten within 1.1 GSD, scored against the
// truth laid where the GPS puts it. Searched for against the truth where it lies unmoved, a few
// tiles of the same maps matched it 8 to 18 GSD off, and the maps read 2.1 to 3.6 GSD RMS.
TEST_F(ThermalSurveyRun, aFlightOverReliefHoldsTogether) {
  const ReliefFlight flight = flyOverRelief(folder, 7);
  ASSERT_EQ(flight.mapping.outcome.finalState, PipelineState::END) << flight.mapping.outcome.error;
  EXPECT_LE(flight.mapping.scores.flown().rmsPx, 1.0);
}

}  // namespace
}  // namespace quarn::pipeline
