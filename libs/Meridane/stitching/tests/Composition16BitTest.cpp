// The 16-bit composition on a DSM: the brighton survey copied to 16 bits composes into the 8-bit
// mosaic scaled by 257, the MicaSense flight capture into its five bands in their own range.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/testing/BrightonCopies.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/LevelGroundRun.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using quarn::log::LogLevel;
using stitching::Tiler;
using stitching::testing::Pixels;

// The run over a level ground, balance off.
stitching::testing::LevelGroundRun levelRun(stitching::CameraMap cameras, Tiler tiler) {
  stitching::testing::LevelGroundRun run(std::move(cameras), std::move(tiler));
  run.colorBalance.enable = false;
  return run;
}

// The NOTICE lines of a run without the ones naming its files.
std::vector<std::string> runLines(const quarn::testing::LogCapture& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log.texts(LogLevel::NOTICE))
    if (line.find(" at /") == std::string::npos && line.find(" took ") == std::string::npos)
      lines.push_back(line);
  return lines;
}

std::vector<std::string> keysOf(const std::vector<std::pair<std::string, double>>& durations) {
  std::vector<std::string> keys;
  for (const auto& [key, minutes] : durations) keys.push_back(key);
  return keys;
}

TEST(Composition16Bit, theBrightonCapturesAt16BitsComposeIntoThe8BitMosaicTimes257) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kBrightonProjection);
  const velmora::sys::testing::TemporaryFolder eight, sixteen;
  const auto tiler = [&utm] {
    return stitching::testing::tilerOver(stitching::testing::brightonCameras(utm), 0.2, 0.0, 256,
                                         stitching::testing::kBrightonProjection);
  };

  auto run8 = levelRun(stitching::testing::brightonCameras(utm), tiler());
  quarn::testing::LogCapture log8;
  ASSERT_EQ(run8.compose<unsigned char>(eight.path()), 0u);
  const std::vector<std::string> lines8 = runLines(log8);
  log8.clear();

  auto run16 =
      levelRun(stitching::testing::brightonCopyCameras(utm, image::StorageType::UINT16), tiler());
  const quarn::testing::LogCapture log16;
  ASSERT_EQ(run16.compose<unsigned short>(sixteen.path()), 0u);
  EXPECT_EQ(runLines(log16), lines8);
  EXPECT_EQ(keysOf(run16.report.stepTimes), keysOf(run8.report.stepTimes));
  EXPECT_EQ(run16.report.coverage, run8.report.coverage);

  const nlohmann::json info = stitching::testing::gdalInfo(sixteen.file("mosaic.tif"));
  ASSERT_EQ(info["bands"].size(), 4u);
  EXPECT_EQ(info["bands"][0]["type"], "UInt16");
  EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_TRUE(stitching::testing::exists(eight.file("mosaic.tif.ovr1")));
  EXPECT_FALSE(stitching::testing::exists(sixteen.file("mosaic.tif.ovr1")));

  const Pixels alpha8 = stitching::testing::readBand(eight.file("mosaic.tif"), 4);
  const Pixels alpha16 = stitching::testing::readBand(sixteen.file("mosaic.tif"), 4);
  EXPECT_TRUE(((alpha8 > 127) == (alpha16 > 32767)).all());
  // The 8-bit samples are truncated toward zero, 257 times as coarsely as the 16-bit ones, and
  // the 8-bit blend rounds once more: the 16-bit mosaic lies half a level above on average and
  // never more than one and a half levels away.
  long compared = 0, withinOne = 0;
  double worst = 0.0, sum = 0.0;
  for (int band = 1; band <= 3; ++band) {
    const Pixels v8 = stitching::testing::readBand(eight.file("mosaic.tif"), band);
    const Pixels v16 = stitching::testing::readBand(sixteen.file("mosaic.tif"), band);
    const Pixels difference = (v16 / 257.0 - v8) * (alpha8 > 127).cast<double>();
    compared += (alpha8 > 127).count();
    withinOne += ((alpha8 > 127) && (difference.abs() <= 1.0)).count();
    worst = std::max(worst, difference.abs().maxCoeff());
    sum += difference.sum();
  }
  ASSERT_GT(compared, 100000);
  const double share = static_cast<double>(withinOne) / static_cast<double>(compared);
  RecordProperty("shareWithinOneLevel", std::to_string(share));
  EXPECT_LT(worst, 1.5);
  EXPECT_NEAR(sum / static_cast<double>(compared), 0.5, 0.05);
  EXPECT_GE(share, 0.98);
}

// The flight capture alone, 175 m over a level ground: one camera of five 16-bit bands.
TEST(Composition16Bit, theMicaSenseFlightCaptureComposesIntoItsFiveBandsInTheirRange) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kMicaSenseProjection);
  stitching::CameraMap cameras;
  cameras[0] =
      stitching::testing::micaSenseCamera(stitching::testing::micaSenseCapture(1), 0, utm, 175.0);
  const velmora::sys::testing::TemporaryFolder folder;
  // the footprint is about 155 x 116 m; the mosaic keeps to its middle
  Tiler tiler = stitching::testing::tilerOver(cameras, 0.25, 50.0, 256,
                                              stitching::testing::kMicaSenseProjection);
  auto run = levelRun(std::move(cameras), std::move(tiler));
  ASSERT_EQ(run.compose<unsigned short>(folder.path()), 0u);

  const std::string mosaic = folder.file("mosaic.tif");
  const nlohmann::json info = stitching::testing::gdalInfo(mosaic);
  ASSERT_EQ(info["bands"].size(), 6u);
  EXPECT_EQ(info["bands"][5]["colorInterpretation"], "Alpha");
  const Pixels alpha = stitching::testing::readBand(mosaic, 6);
  EXPECT_EQ((alpha == 65535).count(), alpha.size());  // the mosaic lies inside the footprint
  for (int band = 1; band <= 5; ++band) {
    SCOPED_TRACE(band);
    const Pixels layer = stitching::testing::readBand(mosaic, band);
    const Pixels source =
        stitching::testing::readBand(stitching::testing::micaSenseFile(1, band), 1);
    EXPECT_GE(layer.minCoeff(), source.minCoeff());
    EXPECT_LE(layer.maxCoeff(), source.maxCoeff());
    EXPECT_GT(layer.maxCoeff(), 255.0);  // not rescaled to 8 bits
    // the mosaic spans 100 m, 828 capture pixels of 12 cm, around the capture's middle
    const double middle = source.block(66, 226, 828, 828).mean();
    EXPECT_NEAR(layer.mean(), middle, 0.02 * middle);
  }
}

}  // namespace
