/*
 * Checks the custom index feature from band names, through images in memory, to raster files on
 * disk. getBandNames turns a list of bands into formula variables, and validateInputForCustomIndex
 * and bandsUsedForIndex judge a formula against the same bands. The image overload of
 * calculateCustomIndex answers a bad formula with nullptr, while the file overload returns a
 * status with gigapixels and minutes. The file tests also look at the output on disk, because a
 * failed run must keep an older file byte for byte and must not make a new one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/TiffWriter.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/agIndex/agIndex.h"
#include "Tillmark/agIndex/customIndex.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"

namespace quarn::agIndex {
namespace {

using image::BandType;
using testing::TemporaryFolder;

constexpr std::size_t npos = std::string::npos;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

image::Band band(BandType type, int wavelength = 0, const std::string& name = "") {
  image::Band b;
  b.type = type;
  b.centralWavelength = wavelength;
  b.name = name;
  return b;
}

// The order matters: bandsUsedForIndex answers with positions in this list, so red is 2 and nir is
// 4. The alpha band stands last and gets no variable.
const std::vector<image::Band> kMultispectral{band(BandType::BLUE), band(BandType::GREEN),
                                              band(BandType::RED),  band(BandType::RED_EDGE),
                                              band(BandType::NIR),  band(BandType::ALPHA)};

TEST(CustomIndexNames, variablesOfTheBands) {
  struct Case {
    const char* name;
    std::vector<image::Band> bands;
    std::vector<std::string> expected;
  };
  // The wavelength enters a name only where the type alone is ambiguous: two reds become red_650
  // and red_668, while the single nir stays plain. A custom band's name is put in lower case with
  // its blank as an underscore, so "My Band" is written my_band in a formula.
  const Case cases[] = {
      {"multispectral with alpha", kMultispectral, {"blue", "green", "red", "rededge", "nir"}},
      {"two reds",
       {band(BandType::RED, 650), band(BandType::RED, 668), band(BandType::NIR)},
       {"red_650", "red_668", "nir"}},
      {"thermal and custom",
       {band(BandType::THERMAL_IR), band(BandType::CUSTOM, 0, "My Band")},
       {"thermal", "my_band"}},
      // Four equal grey bands: no name says which of them it means.
      {"equal bands", std::vector<image::Band>(4, band(BandType::GRAY)), {}},
      {"equal pair beside a band",
       {band(BandType::GRAY), band(BandType::NIR), band(BandType::GRAY)},
       {"nir"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(getBandNames(c.bands), c.expected);
  }
  const std::vector<image::Band> grays(4, band(BandType::GRAY));
  EXPECT_EQ(validateInputForCustomIndex(grays, "gray * 2"),
            (FormulaError{ErrorType::VariableNotAvailable, 0}));
  EXPECT_TRUE(bandsUsedForIndex(grays, "gray").empty());
}

TEST(CustomIndexNames, bandsAFormulaReads) {
  // A band that is named twice is listed once: red/red+nir gives 2 and 4, not 2, 2 and 4.
  EXPECT_EQ(bandsUsedForIndex(kMultispectral, "red/red+nir"), (std::vector<std::size_t>{2, 4}));
  // An empty list has two meanings. Here the formula is valid and reads no band; in the next two
  // checks it has a syntax error or an unknown name. Only validation tells these apart.
  EXPECT_EQ(bandsUsedForIndex(kMultispectral, "2 * 3"), (std::vector<std::size_t>{}));
  EXPECT_TRUE(bandsUsedForIndex(kMultispectral, "red/(red").empty());
  EXPECT_TRUE(bandsUsedForIndex(kMultispectral, "red + swir").empty());
  // A band named like a function, or starting with a digit, cannot be referred to.
  const std::vector<image::Band> custom{band(BandType::CUSTOM, 0, "log"),
                                        band(BandType::CUSTOM, 0, "1st")};
  EXPECT_EQ(validateInputForCustomIndex(custom, "log + 1"),
            (FormulaError{ErrorType::MissingBrackets, 0}));
  // The 1 is read as a number, so the name st that follows at position 1 lacks an operator.
  EXPECT_EQ(validateInputForCustomIndex(custom, "1st"),
            (FormulaError{ErrorType::MissingOperator, 1}));
}

std::vector<float> valuesOf(const image::Image<float>& image) {
  const auto& data = image.layers[0].data;
  return std::vector<float>(data.data(), data.data() + data.size());
}

TEST(CustomIndexImage, valuesAreConvertedMaskedAndKeptFinite) {
  image::Image<unsigned char> image;
  image.allocate(3, 1, 4, true, 0);
  image.layers[0].band.type = BandType::NIR;
  image.layers[1].band.type = BandType::RED;
  image.layers[2].band.type = BandType::ALPHA;
  // Column 0 is an ordinary pixel, column 1 makes nir + red zero, and columns 2 and 3 sit on
  // either side of the alpha threshold: 128 still counts as valid, 127 is masked.
  const unsigned char nir[] = {200, 0, 100, 100};
  const unsigned char red[] = {50, 0, 100, 100};
  const unsigned char alpha[] = {255, 255, 128, 127};
  for (long c = 0; c < 4; ++c) {
    image.layers[0].data(0, c) = nir[c];
    image.layers[1].data(0, c) = red[c];
    image.layers[2].data(0, c) = alpha[c];
  }
  struct Case {
    const char* formula;
    std::vector<float> expected;
  };
  // Column 3 is masked, so it is NaN even for the constant 2 * 3. Infinities become NaN too, as
  // nir / 0 shows. In the last formula column 0 gives 200 - 50 = 150 and column 2 gives 100 - 60 =
  // 40.
  const Case cases[] = {
      {"nir", {200.0f, 0.0f, 100.0f, kNaN}},
      {"(nir-red)/(nir+red)", {0.6f, kNaN, 0.0f, kNaN}},
      {"2 * 3", {6.0f, 6.0f, 6.0f, kNaN}},
      // The logarithm of negative values and of 0.
      {"log(red - 100)", {kNaN, kNaN, kNaN, kNaN}},
      {"nir / 0", {kNaN, kNaN, kNaN, kNaN}},
      {"max(nir; red) - min(red; 60)", {150.0f, 0.0f, 40.0f, kNaN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const auto index = calculateCustomIndex(image, c.formula);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->dimensions(), image.dimensions());
    // Even the formula nir, which passes the NIR values through, yields a band of type UNKNOWN.
    EXPECT_EQ(index->layers[0].band.type, BandType::UNKNOWN);
    testing::expectSameFloats(valuesOf(*index), c.expected);
  }
  // The alpha layer is present in the image, yet its name is refused just like the unknown swir.
  for (const char* refused : {"nir +", "swir", "alpha", ""}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(calculateCustomIndex(image, refused), nullptr);
  }
  // The formula reads no band, so it is the image without content that causes the refusal.
  EXPECT_EQ(calculateCustomIndex(image::Image<float>(), "2"), nullptr);
}

// A band named a thousand times is held once, and the sum is still exact.
TEST(CustomIndexImage, aBandNamedManyTimes) {
  image::Image<unsigned short> image;
  image.allocate(1, 2, 2, true, 3);
  image.layers[0].band.type = BandType::NIR;
  std::string formula = "nir";
  // The text already holds one nir, so counting from 1 makes 1000 of them in 3999 bytes. With 3 in
  // each pixel the sum is 3000, a whole number that a float holds exactly.
  for (int i = 1; i < 1000; ++i) formula += "+nir";
  const auto index = calculateCustomIndex(image, formula);
  ASSERT_NE(index, nullptr);
  testing::expectSameFloats(valuesOf(*index), std::vector<float>(4, 3000.0f));
}

class MicaSenseCustomIndex : public testing::MicaSenseTest {};

TEST_F(MicaSenseCustomIndex, ndviEqualsGdalCalcAndTheBuiltInIndex) {
  // This order explains the band numbers given to gdal_calc.py below, which count from 1: nir is
  // band 4 and red is band 3.
  EXPECT_EQ(getBandNames(imageio::GeoTiffReader(m_stack, false, true).bands()),
            (std::vector<std::string>{"blue", "green", "red", "nir", "rededge"}));
  const std::string ours = output("custom.tif");
  const CustomIndexResult result = calculateCustomIndex(ours, m_stack, "(nir-red)/(nir+red)", {});
  ASSERT_EQ(result.status, CustomIndexStatus::Success);
  // Pixels are counted by width and height, not once more for each band read: 1280 x 960 is
  // 0.0012288 gigapixels although the formula uses two bands.
  EXPECT_DOUBLE_EQ(result.gigapixels, 1280.0 * 960.0 * 1e-9);
  EXPECT_GT(result.durationMinutes, 0.0);
  EXPECT_LT(result.durationMinutes, 1.0);

  const std::string theirs = output("gdal_calc.tif");
  // A is cast to float32 before the subtraction, so the difference is not computed in the stored
  // type of the bands.
  ASSERT_TRUE(
      quarn::testing::runProgram({"gdal_calc.py", "--quiet", "--type=Float32", "-A", m_stack,
                                  "--A_band=4", "-B", m_stack, "--B_band=3", "--outfile=" + theirs,
                                  "--calc=(A.astype(float32)-B)/(A.astype(float32)+B)"})
          .succeeded());
  const std::vector<float> a = testing::gdalBand(ours);
  const std::vector<float> b = testing::gdalBand(theirs);
  ASSERT_EQ(a.size(), b.size());
  std::size_t different = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A pixel is compared only where both sides have a value: ours marks a missing one with the
    // no-data number, gdal_calc.py may hold a NaN or infinity there.
    if (a[i] == static_cast<float>(imageio::kFloatNoDataValue) || !std::isfinite(b[i])) continue;
    different += testing::bitDifferences({a[i]}, {b[i]});
  }
  EXPECT_EQ(different, 0u);
  // No pixel of the capture has nir + red = 0, where the built-in NDVI divides by eps instead.
  const std::string builtIn = output("ndvi.tif");
  ASSERT_TRUE(calculateIndex(builtIn, m_stack, BuiltinIndex::NDVI, {}));
  // This comparison covers the whole raster, no-data pixels included, and asks for equal bits
  // rather than close values.
  EXPECT_EQ(testing::bitDifferences(a, testing::gdalBand(builtIn)), 0u);
}

TEST_F(MicaSenseCustomIndex, badInputsAndFormulasWriteNothing) {
  const std::string path = output("index.tif");
  const std::string disguised = output("input.tif");
  // The file has a .tif name but the content of a VRT that refers to the real stack, so the
  // extension alone must not get it accepted.
  ASSERT_TRUE(imageio::makeVrtImageFile(disguised, {m_stack}));
  for (const std::string& input :
       {output("missing.tif"), disguised, std::string("/vsicurl/http://127.0.0.1:9/input.tif")}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(calculateCustomIndex(path, input, "nir", {}).status,
              CustomIndexStatus::InputNotReadable);
  }
  // The input is readable here, so the status has to blame the formula, and both measurements stay
  // at zero.
  for (const std::string& formula :
       {std::string("foo + 1"), std::string("(nir - red"), std::string(), std::string(5000, 'n')}) {
    SCOPED_TRACE(formula);
    const CustomIndexResult result = calculateCustomIndex(path, m_stack, formula, {});
    EXPECT_EQ(result.status, CustomIndexStatus::InvalidFormula);
    EXPECT_EQ(result.gigapixels, 0.0);
    EXPECT_EQ(result.durationMinutes, 0.0);
  }
  // The seven calls above share one output path, so a file left by one of them would show here.
  EXPECT_FALSE(testing::fileExists(path));
}

TEST_F(MicaSenseCustomIndex, cancelKeepsAnOlderFileAndReportsAFailedComputation) {
  const std::string path = output("index.tif");
  ASSERT_EQ(calculateCustomIndex(path, m_stack, "nir", {}).status, CustomIndexStatus::Success);
  const std::string before = testing::fileBytes(path);
  // Starts after the successful run, so the message counted below can only come from the cancelled
  // one.
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  int calls = 0;
  // The formula differs from the first run's, so a replaced file would show in the bytes.
  // Returning false from the first progress call must end the work, hence exactly one call.
  const CustomIndexResult result = calculateCustomIndex(path, m_stack, "red * 2", [&](float) {
    ++calls;
    return false;
  });
  EXPECT_EQ(result.status, CustomIndexStatus::ComputationFailed);
  EXPECT_EQ(result.gigapixels, 0.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Custom index computation finished"), 1u);
  EXPECT_EQ(testing::fileBytes(path), before);

  // Input and output are the same file here. A copy is used so that the shared stack is not at
  // risk; the run must fail and leave the copy's bytes alone.
  const std::string copy = output("stack.tif");
  std::filesystem::copy_file(m_stack, copy);
  const std::string stackBytes = testing::fileBytes(copy);
  EXPECT_EQ(calculateCustomIndex(copy, copy, "nir", {}).status,
            CustomIndexStatus::ComputationFailed);
  EXPECT_EQ(testing::fileBytes(copy), stackBytes);
}

TEST(CustomIndexFiles, failingTileMakesNoFile) {
  TemporaryFolder folder;
  image::Image<unsigned short> image;
  image.allocate(1, 600, 600, true, 100);
  image.layers[0].band.type = BandType::NIR;
  const std::string input = folder.file("input.tif");
  testing::writeFieldRaster(input, image);
  // The damage is done after the raster is written, so the file still opens and the error comes up
  // during the computation, not as InputNotReadable.
  testing::corruptBlock(input, 2, 0);
  const quarn::testing::LogCapture quiet(log::LogLevel::CRITICAL);
  const std::string path = folder.file("index.tif");
  EXPECT_EQ(calculateCustomIndex(path, input, "nir * 2", {}).status,
            CustomIndexStatus::ComputationFailed);
  EXPECT_FALSE(testing::fileExists(path));
}

TEST(CustomIndexFiles, radiometricCorrectionsOfTheBandsRead) {
  TemporaryFolder folder;
  image::Image<unsigned short> image;
  image.allocate(3, 8, 8, true, 100);
  image.layers[0].band.type = BandType::RED;
  image.layers[1].band.type = BandType::NIR;
  image.layers[2].band.type = BandType::GREEN;
  struct Case {
    std::vector<std::string> input;
    std::string formula;
    std::vector<std::string> expected;
  };
  // A single entry holds for the whole file, so green keeps it although it is the third band. With
  // one entry per band, only those of the bands read are kept: n for nir, once, and r for red, but
  // not g. A constant reads no band and keeps none.
  const Case cases[] = {{{"reflectance"}, "green", {"reflectance"}},
                        {{"r", "n", "g"}, "nir / red + nir", {"n", "r"}},
                        {{"r", "n", "g"}, "2", {}}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    imageio::TiffWriterOptions options;
    options.radiometricCorrection = c.input;
    const std::string input = folder.file("in" + std::to_string(n) + ".tif");
    // The counter moves on only in the second name, so in0.tif and out0.tif belong to the same
    // case.
    const std::string path = folder.file("out" + std::to_string(n++) + ".tif");
    testing::writeFieldRaster(input, image, options);
    ASSERT_EQ(calculateCustomIndex(path, input, c.formula, {}).status, CustomIndexStatus::Success);
    EXPECT_EQ(imageio::GeoTiffReader(path, false, true).extraMetadata().radiometricCorrection,
              c.expected);
  }
}

}  // namespace
}  // namespace quarn::agIndex
