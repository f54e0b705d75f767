/*
 * Checks pan sharpening of a tile: a colour layer is multiplied by the ratio of the pan layer to
 * an intensity, which is the weighted sum of the colour layers. The weights come from
 * calculateWeights, which fits the colour samples to the pan samples, or are equal if no fit was
 * made. After a fit, a tile must have the fitted bands in the same order. panSharpenTile changes
 * the tile in place, so the tests keep a copy or build a new tile for each call. The last test
 * compares the outcome with GDAL's own tool on a real image.
 */
#include "Meridane/stitching/src/PanSharpener.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Image;
using quarn::log::LogLevel;
using quarn::stitching::PanSharpener;
using Tile = Image<unsigned char>;

// The wavelength takes part when a tile is matched against the fit, so a test that fits with 500
// must give its matching tile bands 500 too.
Band bandOf(BandType type, std::int32_t wavelength = 0) {
  Band band;
  band.type = type;
  band.centralWavelength = wavelength;
  return band;
}

// A tile of the given bands whose layer i holds value(i, pixel).
template <typename Value>
Tile tileOf(const std::vector<Band>& bands, long rows, long cols, Value value) {
  // The value function gets the layer and the linear pixel index. Its result is cast to 8 bits, so
  // it has to stay within 0 to 255 or it would wrap.
  Tile tile;
  tile.allocate(bands.size(), rows, cols, true, 0);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    tile.layers[i].band = bands[i];
    for (long p = 0; p < rows * cols; ++p)
      tile.layers[i].data(p) = static_cast<unsigned char>(value(i, p));
  }
  return tile;
}

// The tests address layers by their place in this list: pan is index 3 and alpha index 4.
const std::vector<Band> kRgbPanAlpha = {bandOf(BandType::RED), bandOf(BandType::GREEN),
                                        bandOf(BandType::BLUE), bandOf(BandType::PANCHROMATIC),
                                        bandOf(BandType::ALPHA)};

// In the first case the intensity is 0.5 * 40 + 0.5 * 60 = 50 and the ratio 100 / 50 = 2, which
// gives 80, 120 and 66. At intensity 0 there is no finite ratio: a layer of 0 must stay 0, while
// blue at 1 goes to 255.
TEST(PanSharpenTile, pixelRulesOfTheRatio) {
  // weights 0.5 / 0.5 / 0: blue takes no part in the intensity but is sharpened
  struct Case {
    const char* name;
    int red, green, blue, pan;
    int sharpenedRed, sharpenedGreen, sharpenedBlue;
  };
  const Case cases[] = {
      {"ratio 2, truncated", 40, 60, 33, 100, 80, 120, 66},
      {"above the pixel range: 255", 100, 100, 100, 255, 255, 255, 255},
      {"no intensity: the layers stay 0", 0, 0, 0, 200, 0, 0, 0},
      {"no intensity but blue: blue saturates", 0, 0, 1, 200, 0, 0, 255},
      {"pan 0: all 0", 40, 60, 33, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int values[] = {c.red, c.green, c.blue, c.pan, 7};
    Tile tile = tileOf(kRgbPanAlpha, 1, 1, [&](std::size_t i, long) { return values[i]; });
    // the fit gives blue a negative weight: it is dropped (exactly 0) and red and green refitted
    PanSharpener sharpener(true, true, false);
    // The three colour sample vectors are unit vectors, so the unconstrained weights can be read
    // off the pan samples: 0.5, 0.5 and -0.1. They are also independent of each other, which is
    // why red and green keep 0.5 when blue is left out.
    sharpener.calculateWeights({{bandOf(BandType::RED), Eigen::Vector3d(1, 0, 0)},
                                {bandOf(BandType::GREEN), Eigen::Vector3d(0, 1, 0)},
                                {bandOf(BandType::BLUE), Eigen::Vector3d(0, 0, 1)},
                                {bandOf(BandType::PANCHROMATIC), Eigen::Vector3d(0.5, 0.5, -0.1)}});
    ASSERT_EQ(sharpener.weights().size(), 3u);
    ASSERT_DOUBLE_EQ(sharpener.weights()[0], 0.5);
    ASSERT_DOUBLE_EQ(sharpener.weights()[1], 0.5);
    // Compared exactly, since a tiny remainder would still let blue into the intensity.
    ASSERT_EQ(sharpener.weights()[2], 0.0);
    // The capture starts after the fit, so the counts below cover only the sharpening of this
    // tile.
    const quarn::testing::LogCapture log(LogLevel::DEBUG);
    quarn::stitching::panSharpenTile(sharpener, 3, tile);
    EXPECT_EQ(tile.layers[0].data(0), c.sharpenedRed);
    EXPECT_EQ(tile.layers[1].data(0), c.sharpenedGreen);
    EXPECT_EQ(tile.layers[2].data(0), c.sharpenedBlue);
    EXPECT_EQ(tile.layers[3].data(0), c.pan);
    EXPECT_EQ(tile.layers[4].data(0), 7);
    EXPECT_EQ(log.count(LogLevel::DEBUG, "pan sharpening accumulate Red with weight 0.5"), 1u);
    // A layer with weight 0 is skipped in the sum, so it logs no line.
    EXPECT_EQ(log.count(LogLevel::DEBUG, "pan sharpening accumulate Blue"), 0u);
    EXPECT_EQ(log.count(LogLevel::INFO, "pan sharpening tile 3"), 1u);
    EXPECT_TRUE(sharpener.used());
  }
}

// Values are cut off toward zero and limited to the range of the pixel type: 123.9 becomes 123,
// and 70000.7 becomes 255, 65535 or 70000 depending on the type. Float keeps its fraction. The
// limit has to be applied before the cast, because converting 3e9 to int is undefined in C++.
TEST(PanSharpenTile, sharpenedValuesOfEveryPixelType) {
  using quarn::stitching::CompositionPixelTraits;
  const Eigen::ArrayXf values = (Eigen::ArrayXf(4) << 123.9f, 255.5f, 70000.7f, 3e9f).finished();
  // eval() gives each result storage of its own, so it can be iterated like a container.
  const auto eight = CompositionPixelTraits<unsigned char>::storePanSharpened(values).eval();
  const auto sixteen = CompositionPixelTraits<unsigned short>::storePanSharpened(values).eval();
  const auto integer = CompositionPixelTraits<int>::storePanSharpened(values).eval();
  const auto real = CompositionPixelTraits<float>::storePanSharpened(values).eval();
  EXPECT_EQ(std::vector<int>(eight.begin(), eight.end()), (std::vector<int>{123, 255, 255, 255}));
  EXPECT_EQ(std::vector<int>(sixteen.begin(), sixteen.end()),
            (std::vector<int>{123, 255, 65535, 65535}));
  EXPECT_EQ(std::vector<int>(integer.begin(), integer.end()),
            (std::vector<int>{123, 255, 70000, 2147483647}));
  EXPECT_EQ(real(2), 70000.7f);
  // Dropping the fraction moves a negative value up, to -5; rounding down would give -6.
  EXPECT_EQ(CompositionPixelTraits<int>::storePanSharpened(-5.5f), -5);
}

// When there is nothing to do, the tile keeps its pixels and the sharpener does not count as used.
// A disabled sharpener is silent even at debug level, while an enabled one says why it did
// nothing. Thermal and gray layers do not count as layers to sharpen.
TEST(PanSharpenTile, tilesLeftAsTheyAre) {
  struct Case {
    const char* name;
    bool enabled;
    std::vector<Band> bands;
    LogLevel level;
    const char* line;
  };
  const Case cases[] = {
      {"disabled", false, kRgbPanAlpha, LogLevel::DEBUG, nullptr},
      {"no panchromatic layer",
       true,
       {bandOf(BandType::RED), bandOf(BandType::GREEN), bandOf(BandType::ALPHA)},
       LogLevel::INFO,
       "pan sharpening enabled but no panchromatic layer"},
      {"nothing to sharpen",
       true,
       {bandOf(BandType::THERMAL_IR), bandOf(BandType::PANCHROMATIC), bandOf(BandType::GRAY),
        bandOf(BandType::ALPHA)},
       LogLevel::WARNING,
       "want to pan sharpen, but no layers to sharpen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pixels differ within a layer and between layers, so a swap or a shift would be noticed as
    // well as a scaling.
    Tile tile = tileOf(c.bands, 2, 3, [](std::size_t i, long p) { return 10 * i + p + 1; });
    const Tile before = tile;
    PanSharpener sharpener(c.enabled, true, false);
    const quarn::testing::LogCapture log(LogLevel::DEBUG);
    for (std::size_t index = 0; index < 2; ++index)
      quarn::stitching::panSharpenTile(sharpener, index, tile);
    for (std::size_t i = 0; i < c.bands.size(); ++i)
      EXPECT_TRUE((tile.layers[i].data == before.layers[i].data).all()) << i;
    EXPECT_FALSE(sharpener.used());
    if (c.line == nullptr) {
      EXPECT_TRUE(log.lines().empty());
    } else {
      EXPECT_EQ(log.count(c.level, c.line), 2u);  // once a tile
    }
  }
}

// Without a fit the four colour layers weigh 0.25 each: (10 + 30 + 50 + 70) / 4 = 40, and 80 / 40
// = 2 doubles them. Both pan layers keep their values, also the first one, which is not used.
TEST(PanSharpenTile, equalWeightsWithoutAFitWarnOnceARun) {
  const std::vector<Band> bands = {bandOf(BandType::PANCHROMATIC), bandOf(BandType::BLUE),
                                   bandOf(BandType::GREEN),        bandOf(BandType::RED),
                                   bandOf(BandType::NIR),          bandOf(BandType::PANCHROMATIC)};
  // the later pan (80) drives the ratio; the intensity is the mean of the four layers, 40
  const int values[] = {200, 10, 30, 50, 70, 80};
  // One sharpener serves all three tiles, because it is across its tiles that the warning must
  // appear just once.
  PanSharpener sharpener(true, true, false);
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  for (std::size_t index = 0; index < 3; ++index) {
    // Built anew for each round; a tile that was already sharpened would give other numbers.
    Tile tile = tileOf(bands, 2, 2, [&](std::size_t i, long) { return values[i]; });
    quarn::stitching::panSharpenTile(sharpener, index, tile);
    const int expected[] = {200, 20, 60, 100, 140, 80};
    for (std::size_t i = 0; i < bands.size(); ++i) EXPECT_EQ(tile.layers[i].data(3), expected[i]);
  }
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Using pan sharpening without weight calculation, absolute pixel values "
                      "will be meaningless."),
            1u);
}

// A fit is tied to the number, type, wavelength and order of its layers, because the weights are
// applied by position. Each case departs from the fit in one of these respects.
TEST(PanSharpenTile, tilesWhoseBandsDifferFromTheFitAreRefusedUntouched) {
  std::mt19937 random(2);
  std::uniform_real_distribution<double> value(1.0, 200.0);
  std::vector<PanSharpener::SamplesLayer> samples;
  for (const BandType type : {BandType::RED, BandType::GREEN, BandType::BLUE}) {
    samples.push_back(
        {bandOf(type, 500), Eigen::VectorXd::NullaryExpr(30, [&] { return value(random); })});
  }
  // The pan is an exact mix with positive weights, so the fit has no reason to drop a layer and
  // the refusals below come from the bands alone.
  samples.push_back(
      {bandOf(BandType::PANCHROMATIC),
       0.2 * samples[0].samples + 0.3 * samples[1].samples + 0.5 * samples[2].samples});
  PanSharpener sharpener(true, true, false);
  sharpener.calculateWeights(samples);
  struct Case {
    const char* name;
    std::vector<Band> bands;
    const char* message;
  };
  const Band pan = bandOf(BandType::PANCHROMATIC);
  const Case cases[] = {
      {"four layers for a fit of three",
       {bandOf(BandType::RED, 500), bandOf(BandType::GREEN, 500), bandOf(BandType::BLUE, 500),
        bandOf(BandType::NIR, 500), pan},
       "mismatch in number of layers between weight calculation and pan sharpening"},
      {"another central wavelength",
       {bandOf(BandType::RED, 500), bandOf(BandType::GREEN, 550), bandOf(BandType::BLUE, 500), pan},
       "mismatch in band type or order between weight calculation and pan sharpening"},
      {"another order",
       {bandOf(BandType::GREEN, 500), bandOf(BandType::RED, 500), bandOf(BandType::BLUE, 500), pan},
       "mismatch in band type or order between weight calculation and pan sharpening"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tile tile = tileOf(c.bands, 2, 2, [](std::size_t i, long p) { return 20 * i + p + 1; });
    const Tile before = tile;
    // The bands have to be checked before a pixel is written: the tile must come out unchanged
    // when the exception is thrown.
    EXPECT_EQ(quarn::testing::messageOf<std::logic_error>(
                  [&] { quarn::stitching::panSharpenTile(sharpener, 0, tile); }),
              c.message);
    for (std::size_t i = 0; i < c.bands.size(); ++i)
      EXPECT_TRUE((tile.layers[i].data == before.layers[i].data).all()) << i;
  }
  EXPECT_FALSE(sharpener.used());
}

// A window of a Brighton capture as the red, green and blue layers of a tile, with a synthetic
// pan of 0.2 R + 0.3 G + 0.5 B plus noise, an alpha layer, and the weights fitted from the
// tile's pixels: sharpened, the layers equal GDAL's Brovey sharpening with the same weights.
TEST(PanSharpenTile, equalsGdalBroveyOnARealTile) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  constexpr int kSize = 256;
  const std::string capture =
      std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/DJI_0018.JPG";
  const quarn::imageio::testing::GdalDatasetPtr source =
      quarn::imageio::testing::openDataset(capture);
  ASSERT_TRUE(source);
  Tile tile = tileOf(kRgbPanAlpha, kSize, kSize, [](std::size_t, long) { return 0; });
  for (int b = 0; b < 3; ++b) {
    // GDAL counts bands from 1 and takes the column offset before the row offset, so the window
    // starts at column 1800, row 1000.
    ASSERT_EQ(source->GetRasterBand(b + 1)->RasterIO(GF_Read, 1800, 1000, kSize, kSize,
                                                     tile.layers[std::size_t(b)].data.data(), kSize,
                                                     kSize, GDT_Byte, 0, 0),
              CE_None);
  }
  // The noise gives the sharpening something to do: without it the pan would nearly equal the
  // intensity, the ratio would be about 1 and the layers would hardly change. The fixed seed keeps
  // the noise the same from run to run.
  std::mt19937 random(11);
  std::normal_distribution<double> noise(0.0, 1.5);
  std::vector<PanSharpener::SamplesLayer> samples(4);
  for (std::size_t b = 0; b < 4; ++b) {
    samples[b].band = kRgbPanAlpha[b];
    samples[b].samples.resize(kSize * kSize);
  }
  for (long p = 0; p < kSize * kSize; ++p) {
    const double pan = 0.2 * tile.layers[0].data(p) + 0.3 * tile.layers[1].data(p) +
                       0.5 * tile.layers[2].data(p) + noise(random);
    // Noise can push the pan outside 0 to 255, and the clamp keeps the cast from wrapping. The
    // samples below are taken from this rounded pan, which is what the tile really holds.
    tile.layers[3].data(p) = static_cast<unsigned char>(std::clamp(std::lround(pan), 0L, 255L));
    // A third of the pixels get alpha 0. They are compared with GDAL like the others, so the
    // sharpening must not depend on alpha.
    tile.layers[4].data(p) = p % 3 == 0 ? 0 : 255;
    for (std::size_t b = 0; b < 4; ++b) samples[b].samples(p) = tile.layers[b].data(p);
  }
  PanSharpener sharpener(true, true, false);
  sharpener.calculateWeights(samples);
  ASSERT_EQ(sharpener.weights().size(), 3u);
  // Noise and rounding keep the fit from hitting the mixing weights exactly, hence the tolerance.
  EXPECT_NEAR(sharpener.weights()[0], 0.2, 0.01);
  EXPECT_NEAR(sharpener.weights()[1], 0.3, 0.01);
  EXPECT_NEAR(sharpener.weights()[2], 0.5, 0.01);

  const velmora::sys::testing::TemporaryFolder folder;
  // Writes the chosen layers as they are at the time of the call, so it must run before the tile
  // is sharpened in place. The files share one geotransform, which lets the tool match them pixel
  // by pixel.
  const auto write = [&](const std::string& name, const std::vector<std::size_t>& layers) {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* dataset = driver->Create(folder.file(name).c_str(), kSize, kSize,
                                          int(layers.size()), GDT_Byte, nullptr);
    double transform[6] = {500000.0, 1.0, 0.0, 4000000.0, 0.0, -1.0};
    dataset->SetGeoTransform(transform);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      EXPECT_EQ(dataset->GetRasterBand(int(i) + 1)
                    ->RasterIO(GF_Write, 0, 0, kSize, kSize, tile.layers[layers[i]].data.data(),
                               kSize, kSize, GDT_Byte, 0, 0),
                CE_None);
    }
    // Closing puts on disk what GDAL still holds in its cache; the external program could
    // otherwise read an incomplete file.
    GDALClose(dataset);
  };
  write("pan.tif", {3});
  write("ms.tif", {0, 1, 2});
  std::vector<std::string> command = {"/usr/bin/python3", "/usr/bin/gdal_pansharpen.py", "-q"};
  for (const double weight : sharpener.weights()) {
    std::ostringstream text;
    // 17 significant digits carry a double over exactly. With the default of 6 the tool would work
    // with slightly different weights.
    text.precision(17);
    text << weight;
    command.insert(command.end(), {"-w", text.str()});
  }
  // The weights go in the order of the bands in ms.tif, followed by the pan, the colour file and
  // the output.
  command.insert(command.end(),
                 {folder.file("pan.tif"), folder.file("ms.tif"), folder.file("sharpened.tif")});
  ASSERT_TRUE(quarn::testing::runProgram(command).succeeded());

  const Tile before = tile;
  quarn::stitching::panSharpenTile(sharpener, 0, tile);
  const quarn::imageio::testing::GdalDatasetPtr reference =
      quarn::imageio::testing::openDataset(folder.file("sharpened.tif"));
  ASSERT_TRUE(reference);
  ASSERT_EQ(reference->GetRasterCount(), 3);
  for (std::size_t b = 0; b < 3; ++b) {
    std::vector<unsigned char> expected(kSize * kSize);
    ASSERT_EQ(
        reference->GetRasterBand(int(b) + 1)
            ->RasterIO(GF_Read, 0, 0, kSize, kSize, expected.data(), kSize, kSize, GDT_Byte, 0, 0),
        CE_None);
    int largest = 0;
    long changed = 0;
    for (long p = 0; p < kSize * kSize; ++p) {
      // Both sides use the linear index, which in Eigen follows the storage order, the same order
      // in which the layers were handed to GDAL. So expected[p] and data(p) are the same pixel.
      largest = std::max(largest, std::abs(int(tile.layers[b].data(p)) - int(expected[p])));
      if (tile.layers[b].data(p) != before.layers[b].data(p)) ++changed;
    }
    // One step of difference is allowed, since the fraction is cut off here and a result that was
    // rounded can lie one higher.
    EXPECT_LE(largest, 1) << b;
    // Guards against an agreement that holds only because neither side changed the image much:
    // more than 16384 of the 65536 pixels must differ from the input.
    EXPECT_GT(changed, kSize * kSize / 4) << b;  // the noise of the pan shows in every band
  }
  // Pan and alpha are inputs or bystanders and must come through unchanged.
  EXPECT_TRUE((tile.layers[3].data == before.layers[3].data).all());
  EXPECT_TRUE((tile.layers[4].data == before.layers[4].data).all());
}

}  // namespace
