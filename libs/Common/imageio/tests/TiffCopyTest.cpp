/*
 * Checks copyImageTiff from end to end: a test writes or fetches an input raster in a temporary
 * folder, copies it, and compares the output with the input through GDAL and GeoTiffReader.
 * Full-scale copies must keep pixels, bands, georeference and metadata. Halved copies must equal a
 * reduced read or GDAL's own nearest-neighbour reduction. Cancelled, damaged and refused copies
 * must return false or throw, and must leave no output file behind. The helpers at the top compare
 * images; those further down prepare sample rasters and collect the facts that a copy has to keep.
 */
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/TiffCopy.h"

#include <gdal_priv.h>
#include <gdal_utils.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ogr_spatialref.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/GdalInfo.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/imageio/tests/GeoRasterFixtures.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/SharedData.h"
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

// Pixel value from layer, row and column, kept within 0 to 249 so that it fits each pixel type
// used here, unsigned char included. The different factors make mix-ups show: in layer 0, row 2,
// column 3 gives 2 + 9 = 11, while row 3, column 2 gives 3 + 6 = 9.
double pattern(std::size_t l, long r, long c) {
  return static_cast<double>((7 * l + r + 3 * c) % 250);
}

// Both images must already hold pixels of type T, which samePixels makes sure of. Sizes are
// compared before values, as an elementwise comparison needs equal shapes. A pixel passes when
// both values are equal or both are NaN; a NaN on one side only is a difference. For integer types
// the NaN half is false and plain equality decides.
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

// The storage types are compared first, because visitImage takes T from `a` alone and samePlanes
// then casts `b` to that same type. Images of different types are unequal even where their numbers
// agree.
bool samePixels(const image::ImageBase& a, const image::ImageBase& b) {
  if (a.storageType() != b.storageType()) return false;
  return image::visitImage(a, false, [&b](const auto& typed) {
    using T = typename std::decay_t<decltype(typed)>::pixel_t;
    return samePlanes<T>(typed, b);
  });
}

// Full-scale copies of three pixel types, checked twice: as GDAL sees the files, with facts and
// checksums, and as GeoTiffReader sees them, with bands, metadata and pixels.
TEST(TiffCopy, copiesBandsPixelsAndGeoreference) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> write;
  };
  // Only the 16-bit case is written with these options, so that is where the comparisons of
  // radiometric correction and acquisition time work on values set here. The other two cases
  // compare what the reader reports for files written without them.
  TiffWriterOptions corrected;
  corrected.radiometricCorrection = {"DarkCurrent", "Reflectance"};
  corrected.acquisitionDateTimeUtc = 1577934245;
  const Case cases[] = {{"16-bit multispectral",
                         [&](const std::string& path) {
                           auto image = makeImage<unsigned short>(
                               {BandType::GREEN_NARROW, BandType::RED_NARROW, BandType::NIR}, 70,
                               90, pattern);
                           // The NIR layer gets a wavelength, a width and a name of its own,
                           // beyond the band type that the other two layers have.
                           image.layers[2].band.centralWavelength = 840;
                           image.layers[2].band.bandwidth = 40;
                           image.layers[2].band.name = "NIR";
                           writeGeoRaster(path, image, corrected);
                         }},
                        {"float surface with holes",
                         [&](const std::string& path) {
                           auto image = makeImage<float>({BandType::DSM}, 70, 90, pattern);
                           // A hole of 25 pixels, rows and columns 10 to 14. NaN is unequal to
                           // itself, so samePlanes needs its second condition to find these pixels
                           // the same in the copy.
                           image.layers[0]
                               .data.block(10, 10, 5, 5)
                               .setConstant(std::numeric_limits<float>::quiet_NaN());
                           writeGeoRaster(path, image);
                         }},
                        {"32-bit integer", [&](const std::string& path) {
                           writeGeoRaster(path, makeImage<int>({BandType::DSM}, 70, 90, pattern));
                         }}};
  // A new folder per case keeps the equal file names input.tif and copy.tif from meeting files of
  // the case before.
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

// Both sides of the 101 x 201 raster are odd. Scale 2 rounds down, to 50 rows and 100 columns, so
// the last row and the last column have no part in the copy.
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
  // The external mode puts the overviews of the copy in a file beside it, named after the output
  // and not after the input.
  EXPECT_TRUE(fileExists(output + ".ovr"));
  const GeoTiffReader original(input, false, true);
  const GeoTiffReader copy(output, false, true);
  // The reduced read covers 100 rows and 200 columns, the even part of the raster, so that it
  // yields the same 50 x 100 pixels as the copy.
  EXPECT_TRUE(
      samePixels(copy.readFull()->getImage(), original.read(0, 0, 100, 200, 2.0)->getImage()));
}

// What an exact copy keeps of a raster, as gdalinfo reports it: size, georeference and, per
// band, type, colour, no-data value, description and checksum.
nlohmann::json copiedFacts(const std::string& path) {
  const nlohmann::json report = testing::gdalInfoJson(path, true);
  // A null report is handed on as it is, since at() throws on a null value.
  if (report.is_null()) return report;
  // at() throws when a key is absent, while value() puts a default in its place. A raster without
  // geotransform or no-data value thus has null there, and the comparison also finds a no-data
  // value that only one of the two files has.
  nlohmann::json facts = {{"size", report.at("size")},
                          {"geoTransform", report.value("geoTransform", nlohmann::json())},
                          {"wkt", report.at("coordinateSystem").value("wkt", "")}};
  for (const nlohmann::json& band : report.at("bands")) {
    facts["bands"].push_back({{"type", band.at("type")},
                              {"colorInterpretation", band.value("colorInterpretation", "")},
                              {"noDataValue", band.value("noDataValue", nlohmann::json())},
                              {"description", band.value("description", "")},
                              {"checksum", band.at("checksum")}});
  }
  return facts;
}

// Puts the sample into the temporary folder, so that a case can change it, as the one with no-data
// 255 does, and the shared data stays as it was. The name is input.tif for each sample: a second
// one copied into the same folder replaces the first.
std::string copySample(const TemporaryFolder& folder, const std::string& sample) {
  const std::string copy = folder.file("input.tif");
  testing::writeTextFile(copy, testing::readTextFile(std::string(QUARN_SHARED_DATA_DIR) + "/" +
                                                     sample));
  return copy;
}

constexpr const char* kRgbByte = "rasterio-testdata/tests/data/RGB.byte.tif";

// A float surface without no-data value whose holes are NaN, with a band description.
void writeFloatWithoutNoData(const std::string& path) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  testing::GdalDatasetPtr dataset(driver->Create(path.c_str(), 60, 40, 1, GDT_Float32, nullptr));
  ASSERT_TRUE(dataset);
  // Pixels of half a unit, with a negative height because rows run from north to south.
  const double transform[] = {500000.0, 0.5, 0.0, 5200000.0, 0.0, -0.5};
  dataset->SetGeoTransform(const_cast<double*>(transform));
  OGRSpatialReference utm;
  utm.importFromEPSG(32632);
  dataset->SetSpatialRef(&utm);
  std::vector<float> pixels(60 * 40);
  // Values go from 100 to 124 in steps of a quarter (96 * 0.25 = 24), which float holds exactly.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 100.0f + 0.25f * float(i % 97);
  // With 60 columns, indices 300 to 339 are row 5, columns 0 to 39.
  for (std::size_t i = 300; i < 340; ++i) pixels[i] = std::numeric_limits<float>::quiet_NaN();
  // An ordinary value, far below the rest. The file declares no no-data value, so the copy must
  // keep this as a pixel and must not take it for a mark.
  pixels[7] = -10000.0f;
  GDALRasterBand* band = dataset->GetRasterBand(1);
  band->SetDescription("Elevation");
  // A fatal assertion in a helper leaves only the helper; the calling test goes on and fails at
  // its own checks.
  ASSERT_EQ(band->RasterIO(GF_Write, 0, 0, 60, 40, pixels.data(), 60, 40, GDT_Float32, 0, 0,
                           nullptr),
            CE_None);
}

// Each case prepares an input in its own way and returns its path; one loop then copies it at full
// scale and compares the facts of both files. The cases differ in how missing pixels are marked:
// by a no-data value, by NaN, by an alpha band or not at all.
TEST(TiffCopy, fullScaleCopyKeepsEveryBandsValuesNoDataAndDescription) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    const char* name;
    std::function<std::string(const TemporaryFolder&)> make;
  };
  const Case cases[] = {
      // No-data 0 in each band: a pixel that is 0 in one band keeps the others.
      {"RGB.byte", [](const TemporaryFolder& f) { return copySample(f, kRgbByte); }},
      {"DSM without no-data",
       [](const TemporaryFolder& f) {
         return copySample(f, "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
       }},
      {"float with no-data -3.4e38",
       [](const TemporaryFolder& f) {
         return copySample(f, "rasterio-testdata/tests/data/float_raster_with_nodata.tif");
       }},
      {"float with NaN holes and no no-data",
       [](const TemporaryFolder& f) {
         const std::string path = f.file("input.tif");
         writeFloatWithoutNoData(path);
         return path;
       }},
      // An alpha band of its own, transparent in the corner: no mark is stamped there.
      {"RGBA with transparent corners",
       [](const TemporaryFolder& f) {
         const std::string rgb = copySample(f, kRgbByte);
         const std::string path = f.file("rgba.tif");
         // "-b mask" adds the mask of the sample, which comes from its no-data value, as a fourth
         // band, and ALPHA=YES marks that band as alpha. "-a_nodata none" then drops the no-data
         // value, so that transparency is told by the alpha band alone. The list must end with
         // nullptr, which is how GDAL finds its end.
         const char* arguments[] = {"-b", "1", "-b", "2", "-b", "3", "-b", "mask",
                                    "-co", "ALPHA=YES", "-a_nodata", "none", nullptr};
         GDALTranslateOptions* options =
             GDALTranslateOptionsNew(const_cast<char**>(arguments), nullptr);
         const testing::GdalDatasetPtr source = testing::openDataset(rgb);
         // Closing the new dataset writes out what GDAL still buffers, so it has to happen before
         // the path is returned and the file is copied.
         GDALClose(GDALTranslate(path.c_str(), GDALDataset::ToHandle(source.get()), options,
                                 nullptr));
         GDALTranslateOptionsFree(options);
         return path;
       }},
      // A GeoTIFF holds one no-data value for all its bands.
      {"no-data 255 and descriptions", [](const TemporaryFolder& f) {
         const std::string path = copySample(f, kRgbByte);
         // Opened for update, as the file itself is changed. Band 2 gets no description here, so a
         // copy that moved descriptions from one band to the next would show.
         const testing::GdalDatasetPtr dataset = testing::openDataset(path, true);
         dataset->GetRasterBand(1)->SetDescription("first");
         dataset->GetRasterBand(3)->SetNoDataValue(255.0);
         dataset->GetRasterBand(3)->SetDescription("third");
         return path;
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string input = c.make(folder);
    const std::string output = folder.file("copy.tif");
    ASSERT_TRUE(copyImageTiff(output, input, {}, 1.0, OverviewsMode::NONE));
    // Compared as indented text, so that a failure shows the lines that differ and not just two
    // long objects.
    EXPECT_EQ(copiedFacts(output).dump(1), copiedFacts(input).dump(1));
  }
}

// Halved, the copy keeps its bands and tags, and its pixels are GDAL's nearest-neighbour
// reduction of the stored values.
TEST(TiffCopy, halfScaleCopyIsTheNearestReductionOfTheStoredValues) {
  // The expected file is made by GDAL from the same input, and both outputs then go through
  // copiedFacts, so size, georeference, no-data values and checksums must all agree.
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TemporaryFolder folder;
  const std::string input = copySample(folder, kRgbByte);
  const std::string output = folder.file("half.tif");
  ASSERT_TRUE(copyImageTiff(output, input, {}, 2.0, OverviewsMode::NONE));

  // The copy reads whole 2 x 2 windows: the last odd column is left out.
  const std::string reduced = folder.file("reduced.tif");
  // A window of 790 x 718 taken to 395 x 359 is exactly two source pixels per target pixel in both
  // directions. With the full odd width the ratio would not be 2, and nearest neighbour could
  // choose other pixels than the copy does.
  const char* arguments[] = {"-srcwin", "0", "0", "790", "718", "-outsize", "395", "359",
                             "-r",      "nearest", nullptr};
  GDALTranslateOptions* options =
      GDALTranslateOptionsNew(const_cast<char**>(arguments), nullptr);
  const testing::GdalDatasetPtr source = testing::openDataset(input);
  GDALDatasetH written =
      GDALTranslate(reduced.c_str(), GDALDataset::ToHandle(source.get()), options, nullptr);
  GDALTranslateOptionsFree(options);
  // The options are freed before this check, which leaves the test on failure. The dataset is
  // closed after it, so that reduced.tif is complete when its facts are read.
  ASSERT_NE(written, nullptr);
  GDALClose(written);

  const nlohmann::json expected = copiedFacts(reduced);
  const nlohmann::json actual = copiedFacts(output);
  EXPECT_EQ(actual.dump(1), expected.dump(1));
}

// A callback that returns false stops the copy. The result is false, not an exception, and the
// output must be gone although internal overviews were asked for as well.
TEST(TiffCopy, cancelledCopyLeavesNoFile) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("copy.tif");
  writeGeoRaster(input, makeImage<float>({BandType::DSM}, 300, 300, pattern));
  // The level is given because "Copy cancelled" is logged as INFO.
  quarn::testing::LogCapture capture(LogLevel::INFO);
  EXPECT_FALSE(copyImageTiff(
      output, input, [](float) { return false; }, 1.0, OverviewsMode::INTERNAL));
  EXPECT_EQ(capture.count(LogLevel::INFO, "Copy cancelled"), 1u);
  EXPECT_FALSE(fileExists(output));
}

// A read error in the middle of a copy ends like a cancelled one: false is returned, "Copy
// cancelled" is logged once, and no partly written output stays.
TEST(TiffCopy, damagedInputTileLeavesNoCopy) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  const std::string output = folder.file("copy.tif");
  // Four deflated 256 x 256 blocks; the last one no longer decodes.
  testing::writeRaster(input,
                       testing::RasterLayout{512, 512, 1, GDT_UInt16, true, true, 256, true});
  // Blocks count from 0, so (1, 1) is the last of the 2 x 2 blocks, and the three others can still
  // be decoded.
  testing::corruptBlock(input, 1, 1);
  quarn::testing::LogCapture capture(LogLevel::INFO);
  EXPECT_FALSE(copyImageTiff(output, input, {}, 1.0, OverviewsMode::NONE));
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Error while trying to read layer 0: " + input +
                                               ", band 1: IReadBlock failed"),
            1u);
  // The tile number counts the tiles in which the copy reads, not the blocks of the file: the
  // damaged block is the fourth, yet it belongs to tile 0.
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot read tile 0 of " + input), 1u);
  EXPECT_EQ(capture.count(LogLevel::INFO, "Copy cancelled"), 1u);
  EXPECT_FALSE(fileExists(output));
}

// Requests that are turned down before anything is written. A bad scale throws InvalidInputError,
// while an output equal to the input is logged and returns false, so a caller has to handle both
// ways.
TEST(TiffCopy, refusedRequestsTouchNoFile) {
  TemporaryFolder folder;
  const std::string input = folder.file("input.tif");
  writeGeoRaster(input, makeImage<unsigned char>({BandType::GRAY}, 20, 20, pattern));
  // Kept to show further down that the refused copy onto itself left the input byte for byte as it
  // was.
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
  // 32 is a power of 2 and so passes the check that 6 fails, but 20 pixels divided by 32 leave
  // none.
  EXPECT_THROW(copyImageTiff(folder.file("copy.tif"), input, {}, 32.0, OverviewsMode::NONE),
               InvalidInputError)
      << "a scale beyond the raster leaves no pixel";
  EXPECT_FALSE(fileExists(folder.file("copy.tif")));
}

}  // namespace
}  // namespace quarn::imageio
