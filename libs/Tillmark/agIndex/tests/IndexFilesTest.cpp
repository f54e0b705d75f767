/*
 * Runs the index calculation from raster file to raster file and checks what lands on disk: pixel
 * values, value range, grid, layout and metadata. Results are compared with a peer script, with
 * gdal_calc.py, with the in-memory calculation or with values worked out by hand. The MicaSense
 * tests share one input stack, while the others write small rasters or copy samples into a
 * temporary folder. The later tests cover runs that must fail, and check that these leave no new
 * file and keep an older one byte for byte.
 */
#include <gdal_priv.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/include/imageio/TiffWriter.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/agIndex/agIndex.h"
#include "Tillmark/agIndex/customIndex.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::agIndex {
namespace {

using image::BandType;
using I = BuiltinIndex;
using testing::TemporaryFolder;

// The value written to index files where a pixel has no index; gdalinfo must report the same one
// as the band's no-data value.
constexpr float kStoredNoData = -10000.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What an index file holds where it has no value is the declared no-data value.
std::vector<float> storedAsNaN(std::vector<float> pixels) {
  for (float& value : pixels) {
    // Exact comparison is right here, since float holds -10000 without rounding.
    if (value == kStoredNoData) value = kNaN;
  }
  return pixels;
}

class MicaSenseIndexFiles : public testing::MicaSenseTest {};

TEST_F(MicaSenseIndexFiles, everyLayerEqualsNumpyBitForBit) {
  // An empty name gives the output folder itself, where the script puts one .f32 file per index
  // value.
  const std::string peerFolder = output("");
  ASSERT_TRUE(testing::runPeerScript("builtin_indices.py", {m_stack, peerFolder}).succeeded());
  const imageio::GeoTiffReader stack(m_stack, false, true);
  // All 15 indices but Thermal. The fixed count also keeps the loop below from passing on an empty
  // list.
  ASSERT_EQ(availableIndices(stack.bands(), true).size(), 14u);
  for (const I index : availableIndices(stack.bands(), true)) {
    const int value = static_cast<int>(index);
    SCOPED_TRACE(value);
    const std::string path = output("index_" + std::to_string(value) + ".tif");
    ASSERT_TRUE(calculateIndex(path, m_stack, index, {}));
    const std::vector<float> expected =
        testing::rawFloats(peerFolder + "/" + std::to_string(value) + ".f32");
    // Must hold before the comparison: one float for each of the 1,228,800 pixels.
    ASSERT_EQ(expected.size(), 1280u * 960u);
    // The index file marks missing values with the no-data number and the peer file with NaN, so
    // one side is converted before the bits are compared.
    EXPECT_EQ(testing::bitDifferences(storedAsNaN(testing::gdalBand(path)), expected), 0u);
  }
}

// The range gathered while the tiles are made is the one a full scan of the written file finds,
// and the file is byte for byte the one made without gathering it.
TEST_F(MicaSenseIndexFiles, theWrittenRangeIsTheFullScansAndTheFileIsUnchanged) {
  for (const I index : {I::NDVI, I::VARI, I::TGI, I::RedBand}) {
    const int value = static_cast<int>(index);
    SCOPED_TRACE(value);
    const std::string plain = output("plain_" + std::to_string(value) + ".tif");
    const std::string ranged = output("ranged_" + std::to_string(value) + ".tif");
    ASSERT_TRUE(calculateIndex(plain, m_stack, index, {}));
    std::pair<double, double> written{0.0, 0.0};
    // The extra argument is filled by reference with the smallest and largest value written.
    ASSERT_TRUE(calculateIndex(ranged, m_stack, index, {}, written));
    const imageio::TiffReader reader(ranged, false);
    EXPECT_EQ(written, reader.getPreciseMinMax(0, {}));
    // A pair still at its starting value of {0, 0} would fail here.
    EXPECT_LT(written.first, written.second);
    EXPECT_EQ(testing::fileBytes(ranged), testing::fileBytes(plain));
  }
  // A custom formula's file reports its range the same way.
  const std::string custom = output("custom.tif");
  // A custom formula returns its range inside the result instead of through an argument.
  const CustomIndexResult made =
      calculateCustomIndex(custom, m_stack, "(nir - red) / (nir + red) * 2", {});
  ASSERT_EQ(made.status, CustomIndexStatus::Success);
  EXPECT_EQ(made.writtenRange, imageio::TiffReader(custom, false).getPreciseMinMax(0, {}));
  EXPECT_LT(made.writtenRange.first, made.writtenRange.second);
  // A failed run (the stack has no thermal band) leaves the range as it was.
  std::pair<double, double> untouched{1.0, 2.0};
  EXPECT_FALSE(calculateIndex(output("thermal.tif"), m_stack, I::Thermal, {}, untouched));
  EXPECT_EQ(untouched, (std::pair<double, double>{1.0, 2.0}));
}

TEST_F(MicaSenseIndexFiles, ndviEqualsGdalCalcWhereBothHaveValues) {
  const std::string ours = output("ndvi.tif");
  const std::string theirs = output("ndvi_gdal_calc.tif");
  ASSERT_TRUE(calculateIndex(ours, m_stack, I::NDVI, {}));
  // Band 4 is NIR and band 3 is red. The cast to float32 comes before the subtraction, so that a
  // pixel with red above NIR gives a negative difference even if the bands hold unsigned integers.
  // The denominator has the lower limit of 0.00001 that the built-in NDVI uses.
  ASSERT_TRUE(quarn::testing::runProgram(
                  {"gdal_calc.py", "--quiet", "--type=Float32", "-A", m_stack, "--A_band=4", "-B",
                   m_stack, "--B_band=3", "--outfile=" + theirs,
                   "--calc=(A.astype(float32)-B)/maximum(A.astype(float32)+B,float32(1e-5))"})
                  .succeeded());
  const std::vector<float> a = storedAsNaN(testing::gdalBand(ours));
  const std::vector<float> b = testing::gdalBand(theirs);
  ASSERT_EQ(a.size(), b.size());
  std::size_t compared = 0;
  std::size_t different = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::isnan(a[i]) || std::isnan(b[i])) continue;
    ++compared;
    different += testing::bitDifferences({a[i]}, {b[i]});
  }
  // Together with the skip above, this demands that neither file has a pixel without a value.
  EXPECT_EQ(compared, a.size());
  EXPECT_EQ(different, 0u);
}

TEST_F(MicaSenseIndexFiles, gdalinfoSeesAFloatGrayIndexOnTheInputGrid) {
  const std::string path = output("ndvi_info.tif");
  ASSERT_TRUE(calculateIndex(path, m_stack, I::NDVI, {}));
  const nlohmann::json info = testing::gdalInfo(path);
  ASSERT_FALSE(info.is_null());
  const nlohmann::json input = testing::gdalInfo(m_stack);
  EXPECT_EQ(info.at("size"), (nlohmann::json{1280, 960}));
  // A north-up grid with pixels of 0.05: 1280 columns span 64 units to the east and 960 rows span
  // 48 to the south.
  EXPECT_EQ(info.at("geoTransform"), (nlohmann::json{300000.0, 0.05, 0.0, 4050000.0, 0.0, -0.05}));
  // Compared with the input's own text, so the coordinate system has to come through unchanged.
  EXPECT_EQ(info.at("coordinateSystem").at("wkt"), input.at("coordinateSystem").at("wkt"));
  EXPECT_NE(info.at("coordinateSystem").at("wkt").get<std::string>().find("UTM zone 11N"),
            std::string::npos);
  EXPECT_EQ(info.at("metadata").at("IMAGE_STRUCTURE").at("COMPRESSION"), "LZW");
  ASSERT_EQ(info.at("bands").size(), 1u);
  const nlohmann::json& band = info.at("bands").at(0);
  EXPECT_EQ(band.at("type"), "Float32");
  EXPECT_EQ(band.at("colorInterpretation"), "Gray");
  EXPECT_EQ(band.at("noDataValue"), -10000.0);
  // Tiled like the input.
  EXPECT_EQ(band.at("block"), input.at("bands").at(0).at("block"));
  // A block as wide as the image would be a strip, and the equality above would then prove nothing
  // about tiles.
  EXPECT_NE(band.at("block").at(0), 1280);
}

TEST_F(MicaSenseIndexFiles, progressRisesToTheEndOnTheWritingThread) {
  std::vector<float> fractions;
  ASSERT_TRUE(calculateIndex(output("progress.tif"), m_stack, I::NDRE, [&](float fraction) {
    // Appends without a lock, so it relies on reports that do not overlap. Returning true lets the
    // run go on.
    fractions.push_back(fraction);
    return true;
  }));
  ASSERT_FALSE(fractions.empty());
  // Equal neighbours pass as well: progress may stand still but not fall back.
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_GT(fractions.front(), 0.0f);
  EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
}

TEST_F(MicaSenseIndexFiles, cancellingAtTheFirstReportLeavesAnOlderFileAsItWas) {
  const std::string path = output("cancelled.tif");
  // The older file holds another index than the cancelled run would write, so a replaced file
  // would show in its bytes.
  ASSERT_TRUE(calculateIndex(path, m_stack, I::GreenBand, {}));
  const std::string before = testing::fileBytes(path);
  const std::string fresh = output("cancelled_fresh.tif");
  for (const std::string& target : {path, fresh}) {
    SCOPED_TRACE(target);
    quarn::testing::LogCapture capture(log::LogLevel::INFO);
    int calls = 0;
    EXPECT_FALSE(calculateIndex(target, m_stack, I::NDVI, [&](float) {
      ++calls;
      return false;
    }));
    // After the first refusal the callback must not be called again.
    EXPECT_EQ(calls, 1);
    // The closing log line appears once for a cancelled run too.
    EXPECT_EQ(capture.count(log::LogLevel::INFO, "Index computation finished"), 1u);
  }
  EXPECT_EQ(testing::fileBytes(path), before);
  EXPECT_FALSE(testing::fileExists(fresh));
  // Nothing of the runs stays in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(output(""))) {
    // A leading dot is what this check takes as the mark of a leftover working file.
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

TEST_F(MicaSenseIndexFiles, outputCannotBeTheInput) {
  const std::string copy = output("stack_copy.tif");
  std::filesystem::copy_file(m_stack, copy);
  const std::string before = testing::fileBytes(copy);
  // The folder has to exist, or the path through "sub/.." below would not lead to the copy.
  std::filesystem::create_directory(output("sub"));
  quarn::testing::LogCapture capture(log::LogLevel::ERROR);
  // The second path differs as text but names the same file, so comparing the two strings would
  // not be enough to notice the clash.
  for (const std::string& same : {copy, output("sub/../stack_copy.tif")}) {
    SCOPED_TRACE(same);
    EXPECT_FALSE(calculateIndex(same, copy, I::NDVI, {}));
  }
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot write a raster over its own input"), 2u);
  EXPECT_EQ(testing::fileBytes(copy), before);
}

// One entry stands for every band; one per band gives the distinct entries of the bands read.
TEST(IndexFiles, radiometricCorrectionsOfTheBandsRead) {
  struct Case {
    const char* name;
    std::vector<std::string> input;
    I index;
    std::vector<std::string> expected;
  };
  // With the band types set below, NDVI reads layer 3 (NIR) and layer 2 (red). The entries "b",
  // "g", "r", "n", "e" therefore give "r" and "n", which are expected in text order. SIPI2 reads
  // layers 1 to 3, so "y", "x", "x" become "x", "y".
  const Case cases[] = {
      {"none", {}, I::NDVI, {}},
      {"one for all", {"reflectance"}, I::NDVI, {"reflectance"}},
      {"one for all, raw band", {"reflectance"}, I::BlueBand, {"reflectance"}},
      {"per band, NDVI", {"b", "g", "r", "n", "e"}, I::NDVI, {"n", "r"}},
      {"per band, equal entries", {"x", "y", "x", "x", "z"}, I::NDVI, {"x"}},
      {"per band, sorted", {"x", "y", "x", "x", "z"}, I::SIPI2, {"x", "y"}},
      // The list ends before NIR's layer: the selection keeps what came before it.
      {"short list", {"b", "g", "r"}, I::NDVI, {"r"}},
  };
  TemporaryFolder folder;
  image::Image<unsigned short> image;
  image.allocate(5, 8, 8, true, 100);
  const BandType types[] = {BandType::BLUE, BandType::GREEN, BandType::RED, BandType::NIR,
                            BandType::RED_EDGE};
  for (std::size_t k = 0; k < 5; ++k) image.layers[k].band.type = types[k];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    imageio::TiffWriterOptions options;
    options.radiometricCorrection = c.input;
    options.acquisitionDateTimeUtc = 1508400000;
    // Case names double as file names, so they must differ from each other and hold no slash.
    const std::string input = folder.file(std::string(c.name) + ".tif");
    testing::writeFieldRaster(input, image, options);
    const std::string path = folder.file(std::string(c.name) + "_index.tif");
    ASSERT_TRUE(calculateIndex(path, input, c.index, {}));
    const image::ExtraMetadata extra = imageio::GeoTiffReader(path, false, true).extraMetadata();
    EXPECT_EQ(extra.radiometricCorrection, c.expected);
    // The acquisition time has to reach the index file unchanged, whatever the correction entries
    // are.
    EXPECT_EQ(extra.acquisitionDateTimeUtc, 1508400000);
  }
}

// M of TGI comes from the sampled band maxima of the whole file, so every tile shares it.
TEST(IndexFiles, tgiDividesEveryTileByTheFilesMaximum) {
  TemporaryFolder folder;
  const std::vector<BandType> rgb{BandType::RED, BandType::GREEN, BandType::BLUE};
  // Makes the TGI file, which has to find M by itself, and compares it with the in-memory result
  // for the M given here. The wrong M on either side would change the pixels.
  const auto check = [&](const image::ImageBase& image, float expectedM, const char* name) {
    SCOPED_TRACE(name);
    const std::string input = folder.file(std::string(name) + ".tif");
    testing::writeFieldRaster(input, image);
    const std::string path = folder.file(std::string(name) + "_tgi.tif");
    ASSERT_TRUE(calculateIndex(path, input, I::TGI, {}));
    const auto expected = calculateIndex(image, I::TGI, expectedM);
    const auto& data = expected->layers[0].data;
    EXPECT_EQ(testing::bitDifferences(testing::gdalBand(path),
                                      std::vector<float>(data.data(), data.data() + data.size())),
              0u);
  };
  image::Image<unsigned char> eightBit;
  eightBit.allocate(3, 40, 40, true, 10);
  const unsigned char maxima[] = {200, 255, 180};
  for (std::size_t k = 0; k < 3; ++k) {
    eightBit.layers[k].band.type = rgb[k];
    // Each band has its maximum in a pixel of its own in the last row. The largest, 255, gives M =
    // 256, while the fill value 10 alone would give 16.
    eightBit.layers[k].data(39, 39 - k) = maxima[k];
  }
  check(eightBit, 256.0f, "eight_bit");

  image::Image<unsigned short> sixteenBit;
  sixteenBit.allocate(3, 40, 40, true, 1000);
  for (std::size_t k = 0; k < 3; ++k) sixteenBit.layers[k].band.type = rgb[k];
  // One bright green pixel sets M for the whole file: 40000 rounds up to 65536, where the fill
  // value 1000 would give 1024.
  sixteenBit.layers[1].data(3, 4) = 40000;
  check(sixteenBit, 65536.0f, "sixteen_bit");

  image::Image<float> floats;
  floats.allocate(3, 40, 40, true, 0.25f);
  for (std::size_t k = 0; k < 3; ++k) floats.layers[k].band.type = rgb[k];
  // Float pixels take the largest value as it is, so M is 0.8 without rounding to a power of two.
  floats.layers[2].data(20, 20) = 0.8f;
  check(floats, 0.8f, "float");
}

TEST(IndexFiles, lowAlphaBecomesNoDataAndThermalKeepsItsValues) {
  TemporaryFolder folder;
  image::Image<unsigned char> rgba;
  rgba.allocate(4, 16, 16, true, 100);
  const BandType types[] = {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA};
  for (std::size_t k = 0; k < 4; ++k) rgba.layers[k].band.type = types[k];
  rgba.layers[3].data.setConstant(255);
  // Alpha 127 lies just below half of 255, so these four rows drop out.
  rgba.layers[3].data.topRows(4).setConstant(127);
  const std::string input = folder.file("rgba.tif");
  testing::writeFieldRaster(input, rgba);
  const std::string vari = folder.file("vari.tif");
  ASSERT_TRUE(calculateIndex(vari, input, I::VARI, {}));
  const std::vector<float> pixels = testing::gdalBand(vari);
  ASSERT_EQ(pixels.size(), 256u);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Four rows of 16 columns are the first 64 pixels. In the others all bands are 100, so VARI is
    // (100 - 100) / (100 + 100 - 100) = 0.
    EXPECT_EQ(pixels[i], i < 64 ? kStoredNoData : 0.0f) << i;
  }
  // The alpha band is used up by the mask and not written beside the index.
  EXPECT_EQ(testing::gdalInfo(vari).at("bands").size(), 1u);

  image::Image<unsigned short> thermal;
  thermal.allocate(1, 16, 16, true, 30000);
  thermal.layers[0].band.type = BandType::THERMAL_IR;
  thermal.layers[0].data(5, 6) = 31234;
  const std::string thermalInput = folder.file("thermal.tif");
  testing::writeFieldRaster(thermalInput, thermal);
  const std::string thermalIndex = folder.file("thermal_index.tif");
  ASSERT_TRUE(calculateIndex(thermalIndex, thermalInput, I::Thermal, {}));
  const std::vector<float> values = testing::gdalBand(thermalIndex);
  // Row 5, column 6 is element 86 in row order. The value passes through unscaled, and the other
  // 255 pixels keep the fill value.
  EXPECT_EQ(values.at(5 * 16 + 6), 31234.0f);
  EXPECT_EQ(std::count(values.begin(), values.end(), 30000.0f), 255);
}

// Masked pixels of the Landsat sample (no-data 0 in any band) have no index; its strips stay.
TEST(IndexFiles, stripedSampleWithNoDataKeepsItsMaskAndLayout) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TemporaryFolder folder;
  const std::string input =
      testing::copySample(folder, "rasterio-testdata/tests/data/RGB.byte.tif");
  std::vector<bool> masked;
  {
    const std::vector<float> r = testing::gdalBand(input, 1);
    const std::vector<float> g = testing::gdalBand(input, 2);
    const std::vector<float> b = testing::gdalBand(input, 3);
    for (std::size_t i = 0; i < r.size(); ++i) {
      // One band at 0 is enough to mask the pixel.
      masked.push_back(r[i] == 0.0f || g[i] == 0.0f || b[i] == 0.0f);
    }
  }
  // Makes sure that the sample has masked pixels in number, or the comparison below would say
  // little.
  ASSERT_GT(std::count(masked.begin(), masked.end(), true), 1000);
  for (const I index : {I::VARI, I::TGI}) {
    SCOPED_TRACE(static_cast<int>(index));
    // The output name has no extension, and the run must succeed all the same.
    const std::string path = folder.file("index_" + std::to_string(static_cast<int>(index)));
    ASSERT_TRUE(calculateIndex(path, input, index, {}));
    const std::vector<float> pixels = testing::gdalBand(path);
    ASSERT_EQ(pixels.size(), masked.size());
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      // Counts a pixel when its no-data state and the mask disagree in either direction, or when
      // it holds NaN, which must not reach the file.
      wrong += (pixels[i] == kStoredNoData) != masked[i] || std::isnan(pixels[i]);
    }
    EXPECT_EQ(wrong, 0u);
    // Strips: blocks of the full width (their height is the writer's choice).
    EXPECT_EQ(testing::gdalInfo(path).at("bands").at(0).at("block").at(0), 791);
  }
}

TEST(IndexFiles, tiledSampleGivesATiledFileOnTheSamePixelGrid) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TemporaryFolder folder;
  const std::string input = testing::copySample(folder, "rasterio-testdata/tests/data/cogeo.tif");
  const std::string path = folder.file("red.tif");
  ASSERT_TRUE(calculateIndex(path, input, I::RedBand, {}));
  const nlohmann::json info = testing::gdalInfo(path);
  const nlohmann::json source = testing::gdalInfo(input);
  EXPECT_EQ(info.at("size"), (nlohmann::json{1024, 1024}));
  EXPECT_EQ(info.at("geoTransform"), source.at("geoTransform"));
  EXPECT_EQ(info.at("coordinateSystem"), source.at("coordinateSystem"));
  const nlohmann::json& block = info.at("bands").at(0).at("block");
  // Blocks narrower than the image show that the output is tiled, and the next line that they
  // divide its width evenly.
  EXPECT_LT(block.at(0), 1024);
  EXPECT_EQ(1024 % block.at(0).get<int>(), 0);
  // The raw red index is a plain copy of band 1, with the pixels turned into floats.
  EXPECT_EQ(testing::gdalBand(path), testing::gdalBand(input, 1));
}

TEST(IndexFiles, indexTheBandsDoNotAllowMakesNoFile) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TemporaryFolder folder;
  const std::string input =
      testing::copySample(folder, "rasterio-testdata/tests/data/RGB.byte.tif");
  const std::string path = folder.file("ndre.tif");
  int calls = 0;
  // Bands that do not allow the index give false, not an exception, and this comes before any
  // progress report: the callback would have raised the count.
  EXPECT_FALSE(calculateIndex(path, input, I::NDRE, [&](float) { return ++calls > 0; }));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(testing::fileExists(path));
}

// NIR and red of 600 x 600 pixels, in tiles of the writer's blocks.
std::string writeNirRed(const TemporaryFolder& folder, const std::string& name) {
  image::Image<unsigned short> image;
  image.allocate(2, 600, 600, true, 1000);
  image.layers[0].band.type = BandType::NIR;
  image.layers[1].band.type = BandType::RED;
  const std::string path = folder.file(name);
  testing::writeFieldRaster(path, image);
  return path;
}

TEST(IndexFiles, badInputsMakeNoFile) {
  TemporaryFolder folder;
  const std::string good = writeNirRed(folder, "good.tif");
  const std::string output = folder.file("out.tif");

  const std::string missing = folder.file("missing.tif");
  const std::string broken = folder.file("broken.tif");
  // Keeps only the first 100 bytes of a good file. The temporary stream closes at the end of the
  // statement, so the bytes are on disk before the file is opened.
  std::ofstream(broken, std::ios::binary) << testing::fileBytes(good).substr(0, 100);
  const std::string disguised = folder.file("input.tif");
  // A virtual raster that points to a good file but carries a .tif name: it has to be refused for
  // its content, as the name looks right.
  ASSERT_TRUE(imageio::makeVrtImageFile(disguised, {good}));
  for (const std::string& input :
       {missing, broken, disguised, std::string("/vsicurl/http://127.0.0.1:9/input.tif")}) {
    SCOPED_TRACE(input);
    // Only the start of the message is fixed; more text may follow the path.
    EXPECT_THAT(quarn::testing::messageOf<std::runtime_error>(
                    [&] { calculateIndex(output, input, I::NDVI, {}); }),
                ::testing::StartsWith("Cannot open image at " + input));
    EXPECT_FALSE(testing::fileExists(output));
  }

  // The first path lies in folders that do not exist and must not be made for it, and the second
  // names the folder itself.
  for (const std::string& unwritable : {folder.file("no/such/folder/out.tif"), folder.file("")}) {
    SCOPED_TRACE(unwritable);
    EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>(
                  [&] { calculateIndex(unwritable, good, I::NDVI, {}); }),
              "Cannot create image at " + unwritable);
  }
}

TEST(IndexFiles, failingTileMakesNoPartialFileAndKeepsTheOlderOne) {
  TemporaryFolder folder;
  const std::string input = writeNirRed(folder, "input.tif");
  const std::string older = folder.file("older.tif");
  // Has to be made before the input is damaged, since this run needs to read all of it.
  ASSERT_TRUE(calculateIndex(older, input, I::NirBand, {}));
  const std::string before = testing::fileBytes(older);

  testing::corruptBlock(input, 1, 1);
  const quarn::testing::LogCapture quiet(log::LogLevel::CRITICAL);
  const std::string fresh = folder.file("fresh.tif");
  // A block that cannot be read ends the run with false, while an input that cannot be opened
  // throws.
  EXPECT_FALSE(calculateIndex(fresh, input, I::NDVI, {}));
  EXPECT_FALSE(calculateIndex(older, input, I::NDVI, {}));
  EXPECT_FALSE(testing::fileExists(fresh));
  // The failed run aimed at this path, so equal bytes show that it did not write into the older
  // file.
  EXPECT_EQ(testing::fileBytes(older), before);
  for (const auto& entry : std::filesystem::directory_iterator(folder.file(""))) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

}  // namespace
}  // namespace quarn::agIndex
