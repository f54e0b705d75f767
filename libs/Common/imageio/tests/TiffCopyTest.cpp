#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/TiffCopy.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/imageio/tests/GdalInfo.h"
#include "Common/imageio/tests/GeoRasterFixtures.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::BandType;
using log::LogLevel;
using testing::GdalRasterFacts;
using testing::makeImage;
using testing::writeGeoRaster;
using velmora::sys::testing::TemporaryFolder;

bool fileExists(const std::string& path) {
  return velmora::sys::file::exists(velmora::sys::file::Path(path));
}

double pattern(std::size_t l, long r, long c) {
  return static_cast<double>((7 * l + r + 3 * c) % 250);
}

std::vector<BandType> typesOf(const std::vector<image::Band>& bands) {
  std::vector<BandType> types;
  for (const image::Band& band : bands) types.push_back(band.type);
  return types;
}

template <typename T>
bool samePlanes(const image::ImageBase& a, const image::ImageBase& b) {
  const auto& x = image::imageCast<T>(a);
  const auto& y = image::imageCast<T>(b);
  if (x.layers.size() != y.layers.size()) return false;
  for (std::size_t l = 0; l < x.layers.size(); ++l) {
    const auto& p = x.layers[l].data;
    const auto& q = y.layers[l].data;
    // NaN marks missing float pixels in both.
    if (p.rows() != q.rows() || p.cols() != q.cols() || !((p == q) || (p != p && q != q)).all()) {
      return false;
    }
  }
  return true;
}

bool samePixels(const image::ImageBase& a, const image::ImageBase& b) {
  if (a.storageType() != b.storageType()) return false;
  return image::visitImage(a, false, [&b](const auto& typed) {
    using T = typename std::decay_t<decltype(typed)>::pixel_t;
    return samePlanes<T>(typed, b);
  });
}

TEST(TiffCopy, copiesBandsPixelsAndGeoreference) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> write;
  };
  TiffWriterOptions corrected;
  corrected.radiometricCorrection = {"DarkCurrent", "Reflectance"};
  corrected.acquisitionDateTimeUtc = 1577934245;
  const Case cases[] = {{"16-bit multispectral",
                         [&](const std::string& path) {
                           auto image = makeImage<unsigned short>(
                               {BandType::GREEN_NARROW, BandType::RED_NARROW, BandType::NIR}, 70,
                               90, pattern);
                           image.layers[2].band.centralWavelength = 840;
                           image.layers[2].band.bandwidth = 40;
                           image.layers[2].band.name = "NIR";
                           writeGeoRaster(path, image, corrected);
                         }},
                        {"float surface with holes",
                         [&](const std::string& path) {
                           auto image = makeImage<float>({BandType::DSM}, 70, 90, pattern);
                           image.layers[0]
                               .data.block(10, 10, 5, 5)
                               .setConstant(std::numeric_limits<float>::quiet_NaN());
                           writeGeoRaster(path, image);
                         }},
                        {"32-bit integer", [&](const std::string& path) {
                           writeGeoRaster(path, makeImage<int>({BandType::DSM}, 70, 90, pattern));
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string input = folder.file("input.tif");
    const std::string output = folder.file("copy.tif");
    c.write(input);
    ASSERT_TRUE(copyImageTiff(output, input, {}, 1.0, OverviewsMode::NONE));

    EXPECT_EQ(testing::gdalRasterFacts(output), testing::gdalRasterFacts(input));
    EXPECT_EQ(testing::gdalChecksums(output), testing::gdalChecksums(input));
    const GeoTiffReader original(input, false, true);
    const GeoTiffReader copy(output, false, true);
    EXPECT_EQ(copy.bands(), original.bands());
    EXPECT_EQ(copy.extraMetadata().radiometricCorrection,
              original.extraMetadata().radiometricCorrection);
    EXPECT_EQ(copy.extraMetadata().acquisitionDateTimeUtc,
              original.extraMetadata().acquisitionDateTimeUtc);
    EXPECT_TRUE(samePixels(copy.readFull()->getImage(), original.readFull()->getImage()));
  }
}

TEST(TiffCopy, scaleTwoMatchesTheReducedRead) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("half.tif");
  writeGeoRaster(input, makeImage<unsigned short>({BandType::NIR}, 101, 201, pattern));
  ASSERT_TRUE(copyImageTiff(output, input, {}, 2.0, OverviewsMode::EXTERNAL));

  const GdalRasterFacts facts = testing::gdalRasterFacts(output);
  EXPECT_EQ(facts.cols, 100);
  EXPECT_EQ(facts.rows, 50);
  EXPECT_EQ(facts.bandTypes, std::vector<std::string>{"UInt16"});
  EXPECT_EQ(facts.geoTransform, (std::vector<double>{500000.0, 1.0, 0.0, 5200000.0, 0.0, -1.0}));
  EXPECT_TRUE(fileExists(output + ".ovr"));
  const GeoTiffReader original(input, false, true);
  const GeoTiffReader copy(output, false, true);
  EXPECT_TRUE(
      samePixels(copy.readFull()->getImage(), original.read(0, 0, 100, 200, 2.0)->getImage()));
}

TEST(TiffCopy, integerNoDataBecomesAnAlphaBand) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("copy.tif");
  writeGeoRaster(input, makeImage<unsigned char>({BandType::GRAY}, 40, 60, pattern));
  testing::setNoDataValue(input, 5.0);
  ASSERT_TRUE(copyImageTiff(output, input, {}, 1.0, OverviewsMode::NONE));

  const GdalRasterFacts facts = testing::gdalRasterFacts(output);
  EXPECT_EQ(facts.colorInterpretations, (std::vector<std::string>{"Gray", "Alpha"}));
  EXPECT_EQ(facts.bandTypes, (std::vector<std::string>{"Byte", "Byte"}));
  const GeoTiffReader original(input, false, true);
  const GeoTiffReader copy(output, false, true);
  EXPECT_EQ(typesOf(copy.bands()), (std::vector<BandType>{BandType::GRAY, BandType::ALPHA}));
  EXPECT_EQ(typesOf(original.bands()), typesOf(copy.bands()));
  const std::unique_ptr<geoimage::GeolocatedImage> read = copy.readFull();
  const auto& pixels = image::imageCast<unsigned char>(read->getImage());
  for (long r = 0; r < 40; ++r) {
    for (long c = 0; c < 60; ++c) {
      ASSERT_EQ(pixels.layers[1].data(r, c) == 0, pattern(0, r, c) == 5.0) << r << "," << c;
    }
  }
}

TEST(TiffCopy, cancelledCopyLeavesNoFile) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("copy.tif");
  writeGeoRaster(input, makeImage<float>({BandType::DSM}, 300, 300, pattern));
  quarn::testing::LogCapture capture(LogLevel::INFO);
  EXPECT_FALSE(copyImageTiff(
      output, input, [](float) { return false; }, 1.0, OverviewsMode::INTERNAL));
  EXPECT_EQ(capture.count(LogLevel::INFO, "Copy cancelled"), 1u);
  EXPECT_FALSE(fileExists(output));
}

TEST(TiffCopy, damagedInputTileLeavesNoCopy) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("copy.tif");
  // Four deflated 256 x 256 blocks; the last one no longer decodes.
  testing::writeRaster(input,
                       testing::RasterLayout{512, 512, 1, GDT_UInt16, true, true, 256, true});
  testing::corruptBlock(input, 1, 1);
  quarn::testing::LogCapture capture(LogLevel::INFO);
  EXPECT_FALSE(copyImageTiff(output, input, {}, 1.0, OverviewsMode::NONE));
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Error while trying to read layer 0: " + input +
                                               ", band 1: IReadBlock failed"),
            1u);
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot read tile 0 of " + input), 1u);
  EXPECT_EQ(capture.count(LogLevel::INFO, "Copy cancelled"), 1u);
  EXPECT_FALSE(fileExists(output));
}

TEST(TiffCopy, refusedRequestsTouchNoFile) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  writeGeoRaster(input, makeImage<unsigned char>({BandType::GRAY}, 20, 20, pattern));
  const std::string bytes = testing::readTextFile(input);
  EXPECT_EQ(quarn::testing::messageOf<InvalidInputError>([&] {
              copyImageTiff(folder.file("copy.tif"), input, {}, 6.0, OverviewsMode::NONE);
            }),
            "scale factor to process an image must be a power of 2.");
  EXPECT_FALSE(fileExists(folder.file("copy.tif")));

  quarn::testing::LogCapture capture;
  EXPECT_FALSE(copyImageTiff(input, input, {}, 1.0, OverviewsMode::NONE));
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot write a raster over its own input"), 1u);
  EXPECT_EQ(testing::readTextFile(input), bytes);
  EXPECT_THROW(copyImageTiff(folder.file("copy.tif"), input, {}, 32.0, OverviewsMode::NONE),
               InvalidInputError)
      << "a scale beyond the raster leaves no pixel";
  EXPECT_FALSE(fileExists(folder.file("copy.tif")));
}

}  // namespace
}  // namespace quarn::imageio
