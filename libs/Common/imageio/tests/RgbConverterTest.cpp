/*
 * Tests how rasters of several pixel types become 8-bit RGB or RGBA: the choice of the display
 * range, the conversion of whole files, and the conversion of a single tile. The inputs are small
 * rasters written from formulas into temporary folders. Expected pixels come from the in-memory
 * conversion of the whole image, so a file conversion has to agree with it however it divides the
 * work. Other tests follow the side effects: progress and cancelling, log messages, and which
 * files exist after success, refusal or failure.
 */
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/RgbConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/image/RgbaConversion.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/imageio/testing/GdalInfo.h"
#include "Common/imageio/testing/TestRasters.h"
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

// In GDAL's order: left edge, pixel width, rotation, top edge, rotation, pixel height. The height
// is negative because rows run southwards.
const std::vector<double> kUtmGeoTransform = {500000.0, 0.5, 0.0, 5200000.0, 0.0, -0.5};

bool fileExists(const std::string& path) {
  return velmora::sys::file::exists(velmora::sys::file::Path(path));
}

// 10000 pixels: 5 at -100 and 5 at 100, which the 0.1 percent tails leave out, and the rest
// split between `low` and 50.
double twoLevels(long r, long c, double low) {
  // The running index assumes 100 columns. The 5 pixels at each end are 0.05 percent of 10000,
  // below the 0.1 percent that is cut, yet they still stretch the histogram to [-100, 100].
  const long i = r * 100 + c;
  if (i < 5) return -100.0;
  if (i < 10) return 100.0;
  return i % 2 == 0 ? low : 50.0;
}

// Lower edge of the bucket holding `value` among 8192 buckets over [-100, 100].
double bucketEdge(double value) {
  // The width is 200 / 8192 = 0.0244140625. For -20 the quotient is 80 / 0.0244140625 = 3276.8, so
  // the bucket is 3276 and its lower edge -20.01953125.
  const double width = 200.0 / 8192.0;
  return -100.0 + std::floor((value + 100.0) / width) * width;
}

// A gauge of the colour channels of a raster file: its pixels as the in-memory conversion
// shows them with the same range.
std::unique_ptr<image::Image<unsigned char>> expectedRgba(const std::string& input,
                                                          const MinMaxValue& range) {
  // The whole raster is converted in one piece, with no tiles involved. The 0.1f and the RGB type
  // have to match what the file conversion uses, or the exact pixel comparison fails.
  const GeoTiffReader reader(input, false, true);
  const auto full = reader.readFull();
  return image::convertToRGBAU8(full->getImage(), 0.1f, static_cast<float>(range.min),
                                static_cast<float>(range.max), image::RgbConversionType::RGB);
}

template <typename T>
void expectSamePixels(const image::ImageBase& actual, const image::Image<T>& expected) {
  // The storage type is asserted before the cast to Image<T>, and the layer count before the loop
  // indexes both images.
  ASSERT_EQ(actual.storageType(), expected.storageType());
  const auto& typed = image::imageCast<T>(actual);
  ASSERT_EQ(typed.layers.size(), expected.layers.size());
  for (std::size_t l = 0; l < expected.layers.size(); ++l) {
    SCOPED_TRACE(l);
    EXPECT_TRUE((typed.layers[l].data == expected.layers[l].data).all());
  }
}

using PixelValue = std::function<double(std::size_t, long, long)>;

// 100 x 100 pixels, within one block of the writer's tiles, so that sampling reads them all.
void writeRasterOfType(const std::string& path, image::StorageType type,
                       const std::vector<BandType>& bands, const PixelValue& value) {
  // The formula yields doubles, and the case picks the pixel type they are stored in. A storage
  // type without a case here would leave no file behind, so a new one needs its own branch.
  switch (type) {
    case image::StorageType::UINT8:
      return writeGeoRaster(path, makeImage<unsigned char>(bands, 100, 100, value));
    case image::StorageType::UINT16:
      return writeGeoRaster(path, makeImage<unsigned short>(bands, 100, 100, value));
    case image::StorageType::FLOAT32:
      return writeGeoRaster(path, makeImage<float>(bands, 100, 100, value));
    case image::StorageType::INT32:
      return writeGeoRaster(path, makeImage<int>(bands, 100, 100, value));
  }
}

// Records the fractions that a conversion reports. The callback keeps a pointer to this object, so
// the log has to outlive the conversion it is passed to. The lock allows for calls from several
// threads.
class ProgressLog {
 public:
  // The answer is what the conversion gets back on each call: true lets it go on, false asks it to
  // cancel.
  std::function<bool(float)> callback(bool answer = true) {
    return [this, answer](float fraction) {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_fractions.push_back(fraction);
      return answer;
    };
  }
  // Returns a copy made under the lock, so the caller can walk through it while further calls come
  // in.
  std::vector<float> fractions() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_fractions;
  }

 private:
  // Mutable so that the const fractions() can lock it.
  mutable std::mutex m_mutex;
  std::vector<float> m_fractions;
};

// In the integer cases the upper end goes up to the next 2^n - 1: 4000 gives 4095, 200 gives 255
// and 50 gives 63. The float case keeps 50, which is itself a bucket edge, as (50 + 100) / (200 /
// 8192) = 6144. The unsigned cases start at 0, while signed and float data start at the bucket of
// the low level. Without a valid pixel, or with nothing but alpha, the range is 0 to 0.
TEST(RgbDisplayRange, cutsTheTailsOfTheDisplayBands) {
  struct Case {
    const char* name;
    image::StorageType type;
    std::vector<BandType> bands;
    PixelValue value;
    double min, max;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"16-bit at 4000",
       image::StorageType::UINT16,
       {BandType::GREEN_NARROW, BandType::RED_NARROW, BandType::NIR},
       [](std::size_t, long, long) { return 4000.0; },
       0.0,
       4095.0},
      {"16-bit at 40000",
       image::StorageType::UINT16,
       {BandType::NIR},
       [](std::size_t, long, long) { return 40000.0; },
       0.0,
       65535.0},
      {"8-bit grey at 200",
       image::StorageType::UINT8,
       {BandType::GRAY},
       [](std::size_t, long r, long) { return r < 50 ? 3.0 : 200.0; },
       0.0,
       255.0},
      {"float index map",
       image::StorageType::FLOAT32,
       {BandType::CUSTOM},
       [](std::size_t, long r, long c) { return twoLevels(r, c, -20.0); },
       bucketEdge(-20.0),
       50.0},
      {"32-bit integer",
       image::StorageType::INT32,
       {BandType::DSM},
       [](std::size_t, long r, long c) { return twoLevels(r, c, -20.0); },
       bucketEdge(-20.0),
       63.0},
      {"no valid pixel",
       image::StorageType::FLOAT32,
       {BandType::DSM},
       [nan](std::size_t, long, long) { return nan; },
       0.0,
       0.0},
      {"integer alpha only",
       image::StorageType::UINT16,
       {BandType::ALPHA},
       [](std::size_t, long, long) { return 65535.0; },
       0.0,
       0.0},
      {"float alpha only",
       image::StorageType::FLOAT32,
       {BandType::ALPHA},
       [](std::size_t, long, long) { return 1.0; },
       0.0,
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, because the file name repeats and a histogram kept beside the
    // raster could otherwise serve the next case.
    TemporaryFolder folder;
    const std::string path = folder.file("input.tif");
    writeRasterOfType(path, c.type, c.bands, c.value);
    const GeoTiffReader reader(path, false, true);
    const MinMaxValue range = getMinMaxForRgbConversion(reader, {});
    EXPECT_DOUBLE_EQ(range.min, c.min);
    EXPECT_DOUBLE_EQ(range.max, c.max);
  }
}

TEST(RgbDisplayRange, colourRastersNeedNoHistogram) {
  TemporaryFolder folder;
  const std::string path = folder.file("rgb.tif");
  // The values reach just 2 * 10 + 19 + 29 = 68. An upper end of 255 therefore cannot come from
  // the pixels, which would round up to 127; it has to come from the bands being 8-bit colour.
  writeGeoRaster(
      path, makeImage<unsigned char>({BandType::BLUE, BandType::GREEN, BandType::RED}, 20, 30,
                                     [](std::size_t l, long r, long c) { return l * 10 + r + c; }));
  {
    const GeoTiffReader reader(path, false, true);
    const MinMaxValue range = getMinMaxForRgbConversion(reader, {});
    EXPECT_EQ(range.min, 0.0);
    EXPECT_EQ(range.max, 255.0);
  }
  // A computed histogram would be stored under this name, so its absence shows that the pixels
  // were not scanned.
  EXPECT_FALSE(fileExists(path + ".aux.json")) << "no histogram was computed";
}

TEST(RgbDisplayRange, overviewVariantReadsTheLevelOfTheBudget) {
  TemporaryFolder folder;
  const std::string path = folder.file("nir.tif");
  // With all pixels at 3000, reduction cannot change the outcome: each overview level leads to the
  // same 0 to 4095.
  writeGeoRaster(path, makeImage<unsigned short>({BandType::NIR}, 200, 200,
                                                 [](std::size_t, long, long) { return 3000.0; }));
  const GeoTiffReader reader(path, false, true);
  // The overviews have to exist before the range is asked for, since this variant reads from them.
  ASSERT_TRUE(reader.createOverviews({}, false));
  ProgressLog progress;
  const MinMaxValue range =
      getMinMaxForRgbConversionFromOverviews(reader, 0.001, progress.callback());
  EXPECT_EQ(range.min, 0.0);
  EXPECT_EQ(range.max, 4095.0);
  EXPECT_FALSE(progress.fractions().empty()) << "the caller's progress reaches the scan";
}

// Alpha appears where the input can have missing pixels: in float data, which may hold NaN, and in
// integer data with a no-data value. Plain 8-bit colour stays at three bands.
TEST(RgbaFileConversion, outputBandsFollowTheInput) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> write;
    MinMaxValue range;
    std::vector<std::string> colours;
  };
  // The values run past the range in two cases, which exercises clipping: the float map reaches 39
  // + 98 = 137 against 100, and the 16-bit raster 20 + 137 = 157 against 127.
  const auto pattern = [](std::size_t l, long r, long c) { return 10.0 * l + r + 2.0 * c; };
  const Case cases[] = {
      {"float index map",
       [&](const std::string& path) {
         auto image = makeImage<float>({BandType::CUSTOM}, 40, 50, pattern);
         // One missing pixel, so that the alpha band is not the same everywhere.
         image.layers[0].data(3, 4) = std::numeric_limits<float>::quiet_NaN();
         writeGeoRaster(path, image);
       },
       {0.0, 100.0},
       {"Red", "Green", "Blue", "Alpha"}},
      {"8-bit colour",
       [&](const std::string& path) {
         writeGeoRaster(
             path, makeImage<unsigned char>({BandType::RED, BandType::GREEN, BandType::BLUE}, 40,
                                            50, pattern));
       },
       {0.0, 255.0},
       {"Red", "Green", "Blue"}},
      {"16-bit with no-data",
       [&](const std::string& path) {
         writeGeoRaster(path, makeImage<unsigned short>(
                                  {BandType::GREEN_NARROW, BandType::RED_NARROW, BandType::NIR}, 40,
                                  50, pattern));
         // The pattern meets 12 in two of the bands: at (12, 0) in the first and at (2, 0) in the
         // second. The third starts at 20 and never does, so a pixel can lack a value in one band
         // and have it in the others.
         testing::setNoDataValue(path, 12.0);
       },
       {0.0, 127.0},
       {"Red", "Green", "Blue", "Alpha"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string input = folder.file("input.tif");
    const std::string output = folder.file("rgba.tif");
    c.write(input);
    // After the range come the progress callback, here empty, the compression flag, the scale and
    // the kind of overviews.
    ASSERT_TRUE(convertToRGBAU8(output, input, c.range, {}, false, 1.0, OverviewsMode::NONE));

    GdalRasterFacts expected;
    expected.cols = 50;
    expected.rows = 40;
    expected.colorInterpretations = c.colours;
    expected.bandTypes.assign(c.colours.size(), "Byte");
    // The output declares no no-data value, even when the input has one, since the alpha band
    // carries validity instead.
    expected.noData.assign(c.colours.size(), std::nullopt);
    expected.geoTransform = kUtmGeoTransform;
    expected.hasCoordinateSystem = true;
    EXPECT_EQ(testing::gdalRasterFacts(output), expected);

    const GeoTiffReader reader(output, false, true);
    expectSamePixels(reader.readFull()->getImage(), *expectedRgba(input, c.range));
  }
}

TEST(RgbaFileConversion, scaleTwoHalvesTheRasterAndItsPixels) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("half.tif");
  // Both sizes are odd, 101 rows by 201 columns. Halving rounds down to 50 by 100, so the last row
  // and column have no full partner and drop out.
  writeGeoRaster(input, makeImage<unsigned char>(
                            {BandType::RED, BandType::GREEN, BandType::BLUE}, 101, 201,
                            [](std::size_t l, long r, long c) { return (l + r + c) % 256; }));
  quarn::testing::LogCapture capture;
  ASSERT_TRUE(convertToRGBAU8(output, input, {0.0, 255.0}, {}, false, 2.0, OverviewsMode::NONE));
  // The input has no overviews, which the scaled read warns about. The check asks for at least one
  // warning because the number of reads is not fixed here.
  EXPECT_GE(capture.count(LogLevel::WARNING, "No overviews on scaled read of " + input), 1u);

  const GdalRasterFacts facts = testing::gdalRasterFacts(output);
  EXPECT_EQ(facts.cols, 100);
  EXPECT_EQ(facts.rows, 50);
  // The pixel size doubles exactly and the corner stays. It is not stretched to cover the dropped
  // column, which would give 201 * 0.5 / 100 = 1.005.
  EXPECT_EQ(facts.geoTransform, (std::vector<double>{500000.0, 1.0, 0.0, 5200000.0, 0.0, -1.0}));
  const GeoTiffReader reader(output, false, true);
  EXPECT_EQ(reader.rows(), 50);
  EXPECT_EQ(reader.cols(), 100);
}

// With overviews to build, writing the tiles takes the first half of the progress and the
// overviews the second. Without them the tiles take it all. In both modes the fractions must not
// go back and must finish at 1.
TEST(RgbaFileConversion, progressIsSplitBetweenTilesAndOverviews) {
  struct Case {
    OverviewsMode mode;
    float tilePhaseEnd;
    bool overviews;
  };
  const Case cases[] = {{OverviewsMode::NONE, 1.0f, false}, {OverviewsMode::INTERNAL, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TemporaryFolder folder;
    const std::string input = folder.file("input.tif");
    const std::string output = folder.file("rgba.tif");
    writeGeoRaster(input, makeImage<float>({BandType::DSM}, 300, 300,
                                           [](std::size_t, long r, long c) { return r + c; }));
    ProgressLog progress;
    ASSERT_TRUE(
        convertToRGBAU8(output, input, {0.0, 600.0}, progress.callback(), false, 1.0, c.mode));
    const std::vector<float> fractions = progress.fractions();
    ASSERT_FALSE(fractions.empty());
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    bool inTilePhase = true;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
      EXPECT_LE(fractions[i], 1.0f);
      // The first fraction has no predecessor to compare with.
      if (i > 0) {
        EXPECT_GE(fractions[i], fractions[i - 1]);
      }
      inTilePhase = inTilePhase && fractions[i] <= c.tilePhaseEnd;
    }
    EXPECT_TRUE(inTilePhase || c.overviews);
    const nlohmann::json report = testing::gdalInfoJson(output);
    // The report has this key for a band just when the band has overviews.
    EXPECT_EQ(report.at("bands").at(0).contains("overviews"), c.overviews);
  }
}

// The cloud-optimised file is made by way of a temporary file beside the output. The result has to
// carry both the layout and the JPEG compression, and the temporary file has to be gone.
TEST(RgbaFileConversion, cloudOptimisedOutputIsCompressedOnlyAtTheEnd) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("cog.tif");
  writeGeoRaster(input, makeImage<unsigned char>(
                            {BandType::RED, BandType::GREEN, BandType::BLUE}, 300, 300,
                            [](std::size_t l, long r, long c) { return (l * 40 + r + c) % 256; }));
  ASSERT_TRUE(convertToRGBAU8(output, input, {0.0, 255.0}, {}, true, 1.0, OverviewsMode::COG));
  const nlohmann::json structure =
      testing::gdalInfoJson(output).at("metadata").at("IMAGE_STRUCTURE");
  // Searched for as a part of the text, because GDAL reports JPEG with a colour transform as
  // "YCbCr JPEG".
  EXPECT_NE(structure.value("COMPRESSION", "").find("JPEG"), std::string::npos);
  EXPECT_EQ(structure.value("LAYOUT", ""), "COG");
  EXPECT_FALSE(fileExists(output + ".tmp.tocog.tif"));
}

TEST(RgbaFileConversion, jpegCompressesColourAndAlpha) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("jpeg.tif");
  writeGeoRaster(input, makeImage<float>({BandType::DSM}, 120, 100,
                                         [](std::size_t, long r, long c) { return r + c; }));
  // Float input gives four bands, so this covers JPEG with alpha. The pixels reach 119 + 99 = 218,
  // just inside the range.
  ASSERT_TRUE(convertToRGBAU8(output, input, {0.0, 220.0}, {}, true, 1.0, OverviewsMode::NONE));
  const nlohmann::json report = testing::gdalInfoJson(output);
  EXPECT_NE(report.at("metadata").at("IMAGE_STRUCTURE").value("COMPRESSION", "").find("JPEG"),
            std::string::npos);
  // Alpha has to remain a fourth band; turning it into a mask would leave three names here.
  EXPECT_EQ(testing::gdalRasterFacts(output).colorInterpretations,
            (std::vector<std::string>{"Red", "Green", "Blue", "Alpha"}));
}

// A cancelled conversion returns false and does not throw. It logs one message at INFO, which is
// why the capture asks for that level, and removes what it had begun to write.
TEST(RgbaFileConversion, cancelledConversionLeavesNoFile) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("rgba.tif");
  writeGeoRaster(input, makeImage<float>({BandType::DSM}, 300, 300,
                                         [](std::size_t, long r, long c) { return r - c; }));
  ProgressLog progress;
  quarn::testing::LogCapture capture(LogLevel::INFO);
  EXPECT_FALSE(convertToRGBAU8(output, input, {}, progress.callback(false), false, 1.0,
                               OverviewsMode::INTERNAL));
  EXPECT_EQ(capture.count(LogLevel::INFO, "RGBA conversion cancelled"), 1u);
  EXPECT_FALSE(fileExists(output));
  // Nothing above 0.5 may be reported, since that half belongs to the overviews and they must not
  // start after a cancel.
  for (const float fraction : progress.fractions()) EXPECT_LE(fraction, 0.5f);
}

// Refusals come in two forms: a bad scale or a missing input throws, while an output equal to the
// input returns false and logs an error. In each case the check has to come before the output is
// opened, or an existing file would lose its content.
TEST(RgbaFileConversion, refusedRequestsTouchNoFile) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string older = folder.file("older.tif");
  writeGeoRaster(input, makeImage<unsigned char>({BandType::GRAY}, 20, 20,
                                                 [](std::size_t, long r, long) { return r; }));
  writeGeoRaster(older, makeImage<unsigned char>({BandType::GRAY}, 10, 10,
                                                 [](std::size_t, long, long c) { return c; }));
  const std::string inputBytes = testing::readTextFile(input);
  const std::string olderBytes = testing::readTextFile(older);
  // 3 is no power of 2. 0.5 is one, but it would enlarge the image and is refused with the same
  // message, as are 0 and NaN.
  for (const double scale : {3.0, 0.5, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(scale);
    EXPECT_EQ(quarn::testing::messageOf<InvalidInputError>([&] {
                convertToRGBAU8(older, input, {}, {}, false, scale, OverviewsMode::NONE);
              }),
              "scale factor to process an image must be a power of 2.");
    EXPECT_FALSE(fileExists(folder.file("new.tif")));
  }
  EXPECT_EQ(testing::readTextFile(older), olderBytes);

  quarn::testing::LogCapture capture;
  // Opening the output would destroy the raster that is still to be read, so equal paths are
  // refused and the input's bytes are compared afterwards.
  EXPECT_FALSE(convertToRGBAU8(input, input, {}, {}, false, 1.0, OverviewsMode::NONE));
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot write a raster over its own input " + input),
            1u);
  EXPECT_EQ(testing::readTextFile(input), inputBytes);

  EXPECT_THROW(convertToRGBAU8(folder.file("out.tif"), folder.file("missing.tif"), {}, {}, false,
                               1.0, OverviewsMode::NONE),
               std::runtime_error);
  EXPECT_FALSE(fileExists(folder.file("out.tif")));
}

TEST(RgbaFileConversion, inputThatCannotBeReopenedLeavesNoFile) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("rgba.tif");
  writeGeoRaster(input,
                 makeImage<unsigned char>({BandType::GRAY}, 20, 20,
                                          [](std::size_t, long r, long c) { return r * c; }));
  // Opened while the file still exists, so the conversion gets past its first checks and fails
  // later, when tiles are read.
  const GeoTiffReader reader(input, false, true);
  // The reading threads open the path again, which no longer names the raster.
  ASSERT_EQ(std::remove(input.c_str()), 0);
  quarn::testing::LogCapture capture;
  // The failure has to reach the caller as an exception, even though the output may already have
  // been started. The error is logged once and the output is removed.
  EXPECT_THROW(convertToRGBAU8(output, reader, {}, {}, false, 1.0, OverviewsMode::NONE),
               std::runtime_error);
  EXPECT_EQ(capture.count(LogLevel::ERROR, "GDAL failure 4: " + input), 1u);
  EXPECT_FALSE(fileExists(output));
}

TEST(RgbConverter, tileWithoutImageGivesNothing) {
  const RgbConverter converter({4, 5}, {0.0, 10.0});
  EXPECT_EQ(converter.dimensions(), image::Dimensions(4, 5));
  EXPECT_EQ(converter.origin(), image::Dimensions(0, 0));
  // A tile with no image is passed on as null and is not treated as an error.
  EXPECT_EQ(converter.processTile(InfoAndImage({{0, 0}, {4, 5}}, nullptr)), nullptr);

  // The pixels run from 0 to 19 while the converter's range ends at 10, so about half of them are
  // clipped.
  const auto grey = makeImage<unsigned short>(
      {BandType::GRAY}, 4, 5, [](std::size_t, long r, long c) { return r * 5 + c; });
  // The image is copied because the tile takes ownership of its own, and `grey` is needed again
  // for the expected pixels.
  auto tile = std::make_unique<geoimage::GeolocatedImage>(
      std::make_unique<image::Image<unsigned short>>(grey), testing::utmGeoreference(4, 5));
  const auto converted = converter.processTile(InfoAndImage({{0, 0}, {4, 5}}, std::move(tile)));
  ASSERT_NE(converted, nullptr);
  // Conversion changes the pixels but must keep the tile's place on the ground.
  EXPECT_EQ(converted->getGeoImageTransform().getPxToUnitsMatrix(), testing::utmPxToUnits());
  expectSamePixels(converted->getImage(),
                   *image::convertToRGBAU8(grey, 0.1f, 0.0f, 10.0f, image::RgbConversionType::RGB));
}

}  // namespace
}  // namespace quarn::imageio
