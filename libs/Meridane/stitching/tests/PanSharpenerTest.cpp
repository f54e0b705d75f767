/*
 * Checks how a pan sharpener picks its bands, fits one weight per multispectral band so that their
 * weighted sum matches the panchromatic layer, and hands those weights to tiles. The fitting tests
 * share one path: layers come from a real capture or a seeded generator, panOf mixes them into a
 * panchromatic layer with known weights, that layer goes in last, and calculateWeights has to
 * recover the mix. The fitted weights and bands stay in the sharpener, so calculateWeights comes
 * before weightsFor, which compares a tile's bands with those of the fit.
 */
#include "Meridane/stitching/include/stitching/PanSharpener.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::log::LogLevel;
using quarn::stitching::PanSharpener;
using Layer = PanSharpener::SamplesLayer;

// Sets nothing but the type of each band, in the given order, so the indices in the expected
// results are positions in the list of types.
std::vector<Band> bandsOf(const std::vector<BandType>& types) {
  std::vector<Band> bands;
  for (const BandType type : types) {
    Band band;
    band.type = type;
    bands.push_back(band);
  }
  return bands;
}

TEST(PanSharpener, panchromaticAndMultispectralBands) {
  using B = BandType;
  // The two index lists are related: relevant is multispectral with the panchromatic index
  // appended, wherever that band stood in the input. For pan, thermal, red this gives {2} and then
  // {2, 0}.
  struct Case {
    std::string name;
    std::vector<BandType> bands;
    bool classified;
    std::size_t panchromatic;
    std::vector<std::size_t> multispectral;
    std::vector<std::size_t> relevant;
  };
  // With two panchromatic bands the later one wins: index 3 is chosen, and index 1 appears in
  // neither list. Without one there is no classification and the relevant list is empty.
  const Case cases[] = {
      {"blue, green, red, NIR, pan",
       {B::BLUE, B::GREEN, B::RED, B::NIR, B::PANCHROMATIC},
       true,
       4,
       {0, 1, 2, 3},
       {0, 1, 2, 3, 4}},
      {"pan, thermal, red", {B::PANCHROMATIC, B::THERMAL_IR, B::RED}, true, 0, {2}, {2, 0}},
      {"two pans",
       {B::RED, B::PANCHROMATIC, B::GREEN, B::PANCHROMATIC},
       true,
       3,
       {0, 2},
       {0, 2, 3}},
      {"no pan", {B::RED, B::GREEN, B::BLUE}, false, 0, {}, {}},
      {"other bands are never sampled, custom ones are",
       {B::GRAY, B::ALPHA, B::PANCHROMATIC, B::DSM, B::GARBAGE, B::CUSTOM, B::RED_EDGE, B::UNKNOWN,
        B::BLUE_NARROW},
       true,
       2,
       {5, 6, 8},
       {5, 6, 8, 2}},
      {"pan alone", {B::PANCHROMATIC}, true, 0, {}, {0}},
  };
  // The last argument says whether negative weights are allowed. The first two must both be true
  // for any band to be relevant, as the checks after the loop show.
  const PanSharpener sharpener(true, true, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto classification = sharpener.classifyBands(bandsOf(c.bands));
    // An assertion rather than an expectation, because the optional is dereferenced below when the
    // case should be classified.
    ASSERT_EQ(classification.has_value(), c.classified);
    if (c.classified) {
      EXPECT_EQ(classification->panchromaticIndex, c.panchromatic);
      EXPECT_EQ(classification->multispectralIndices, c.multispectral);
    }
    EXPECT_EQ(sharpener.getRelevantBandsForWeightCalculation(bandsOf(c.bands)), c.relevant);
  }
  // The first case gives five relevant bands when both switches are on, so an empty result here
  // can come from nothing but the switch that is off.
  const std::vector<Band> bands = bandsOf(cases[0].bands);
  EXPECT_TRUE(PanSharpener(false, true, false).getRelevantBandsForWeightCalculation(bands).empty());
  EXPECT_TRUE(PanSharpener(true, false, false).getRelevantBandsForWeightCalculation(bands).empty());
}

// The blue, green and red bands of a MicaSense flight capture, every eighth pixel each way.
std::vector<Layer> micasenseFlightLayers() {
  std::vector<Layer> layers;
  const BandType types[] = {BandType::BLUE, BandType::GREEN, BandType::RED};
  for (int i = 0; i < 3; ++i) {
    const std::string path = std::string(QUARN_SHARED_DATA_DIR) +
                             "/micasense-rededge-3/0000SET/000/IMG_0001_" + std::to_string(i + 1) +
                             ".tif";
    const quarn::imageio::testing::GdalDatasetPtr dataset =
        quarn::imageio::testing::openDataset(path);
    if (!dataset) throw std::runtime_error("cannot open " + path);
    // Reading 1280 x 960 pixels into a 160 x 120 buffer makes GDAL do the thinning, and leaves
    // 19200 samples per band.
    std::vector<double> pixels(160 * 120);
    if (dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, 1280, 960, pixels.data(), 160, 120,
                                            GDT_Float64, 0, 0) != CE_None) {
      throw std::runtime_error("cannot read " + path);
    }
    Layer layer;
    layer.band.type = types[i];
    // The map is just a view of pixels, which is gone after this iteration, so the layer needs the
    // values copied.
    layer.samples = Eigen::Map<const Eigen::VectorXd>(pixels.data(), Eigen::Index(pixels.size()));
    layers.push_back(layer);
  }
  return layers;
}

// Builds the weighted sum without noise, so a fit with the same bands can reach the weights
// exactly. There must be at least one multispectral layer, and no more weights than layers.
Layer panOf(const std::vector<Layer>& multispectral, const std::vector<double>& weights) {
  Layer pan;
  pan.band.type = BandType::PANCHROMATIC;
  pan.samples = Eigen::VectorXd::Zero(multispectral[0].samples.size());
  for (std::size_t j = 0; j < weights.size(); ++j)
    pan.samples += weights[j] * multispectral[j].samples;
  return pan;
}

TEST(PanSharpener, weightsOfASyntheticPanFromRealBands) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  std::vector<Layer> layers = micasenseFlightLayers();
  // panOf returns before the push, so the new layer is mixed from the three real bands and not
  // from itself.
  layers.push_back(panOf(layers, {0.2, 0.3, 0.5}));
  PanSharpener sharpener(true, true, false);
  const quarn::testing::LogCapture log(LogLevel::INFO);
  sharpener.calculateWeights(layers);
  // Four layers went in, but the panchromatic one gets no weight and is not listed among the
  // bands.
  ASSERT_EQ(sharpener.weights().size(), 3u);
  EXPECT_NEAR(sharpener.weights()[0], 0.2, 1e-6);
  EXPECT_NEAR(sharpener.weights()[1], 0.3, 1e-6);
  EXPECT_NEAR(sharpener.weights()[2], 0.5, 1e-6);
  ASSERT_EQ(sharpener.bands().size(), 3u);
  EXPECT_EQ(sharpener.bands()[2].type, BandType::RED);
  // N is the number of samples per layer, 160 * 120 = 19200, not the total over all layers.
  EXPECT_EQ(log.count(LogLevel::INFO, "pan weights N=19200, rel err="), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "|Blue|Green|Red "), 1u);
  EXPECT_EQ(sharpener.weightsFor(sharpener.bands()), sharpener.weights());
}

// The generator is seeded anew in each call, so the same arguments give the same layers and a
// failure can be repeated. Types repeat after the fourth layer.
std::vector<Layer> randomLayers(int count, int samples) {
  std::mt19937 random(4);
  std::uniform_real_distribution<double> value(0.1, 1.0);
  std::vector<Layer> layers(static_cast<std::size_t>(count));
  const BandType types[] = {BandType::BLUE, BandType::GREEN, BandType::RED, BandType::NIR};
  for (int j = 0; j < count; ++j) {
    layers[std::size_t(j)].band.type = types[j % 4];
    layers[std::size_t(j)].samples =
        Eigen::VectorXd::NullaryExpr(samples, [&] { return value(random); });
  }
  return layers;
}

TEST(PanSharpener, negativeWeightsAndShortFits) {
  struct Case {
    std::string name;
    int samples;
    std::vector<double> truth;
    bool allowNegative;
    std::vector<bool> zero;        // weights that must be 0
    std::vector<double> expected;  // exact fit expected, when not empty
  };
  // Dropping the band of weight -0.1 means the other two can no longer reproduce the pan exactly,
  // so no exact weights are listed for that case. Two samples cannot determine three weights;
  // there the last weight must be 0.
  const Case cases[] = {
      {"negative allowed", 50, {0.6, -0.1, 0.5}, true, {false, false, false}, {0.6, -0.1, 0.5}},
      {"negative dropped and refitted", 50, {0.6, -0.1, 0.5}, false, {false, true, false}, {}},
      {"fewer samples than layers", 2, {0.6, 0.1, 0.5}, true, {false, false, true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Layer> layers = randomLayers(3, c.samples);
    layers.push_back(panOf(layers, c.truth));
    PanSharpener sharpener(true, true, c.allowNegative);
    sharpener.calculateWeights(layers);
    ASSERT_EQ(sharpener.weights().size(), 3u);
    ASSERT_EQ(sharpener.bands().size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
      // Compared exactly: a dropped weight has to be a true 0, not a small remainder of the fit.
      if (c.zero[j]) {
        EXPECT_EQ(sharpener.weights()[j], 0.0) << j;
      }
      if (!c.allowNegative) {
        EXPECT_GE(sharpener.weights()[j], 0.0) << j;
      }
      if (!c.expected.empty()) {
        EXPECT_NEAR(sharpener.weights()[j], c.expected[j], 1e-9) << j;
      }
    }
  }
  // The panchromatic layer alone: no weights, and the bands of an earlier fit are gone.
  PanSharpener sharpener(true, true, false);
  std::vector<Layer> layers = randomLayers(2, 10);
  layers.push_back(panOf(layers, {0.5, 0.5}));
  sharpener.calculateWeights(layers);
  EXPECT_EQ(sharpener.bands().size(), 2u);
  // The same sharpener is used again on purpose, since a new one would have no earlier bands to
  // clear.
  sharpener.calculateWeights({layers.back()});
  EXPECT_TRUE(sharpener.weights().empty());
  EXPECT_TRUE(sharpener.bands().empty());
}

// A layer of zeros leaves the fit without full rank: no weights are kept, and tiles get equal
// weights with the warning, once a run.
TEST(PanSharpener, aRankDeficientFitFallsBackToEqualWeights) {
  std::vector<Layer> layers = randomLayers(3, 40);
  layers[1].samples.setZero();
  // The zero layer has weight 0, so the pan still is an exact mix of the other two. What stops the
  // fit is the rank, 2 for 3 unknowns, and not a poor match.
  layers.push_back(panOf(layers, {0.4, 0.0, 0.6}));
  PanSharpener sharpener(true, true, true);
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  sharpener.calculateWeights(layers);
  EXPECT_TRUE(sharpener.weights().empty());
  EXPECT_EQ(log.count(LogLevel::WARNING, "could not be fitted"), 1u);
  const std::vector<Band> tile = bandsOf({BandType::BLUE, BandType::GREEN, BandType::RED});
  EXPECT_EQ(sharpener.weightsFor(tile), std::vector<double>(3, 1.0 / 3.0));
  // The second call must give the same weights without raising the warning count checked below.
  EXPECT_EQ(sharpener.weightsFor(tile), std::vector<double>(3, 1.0 / 3.0));
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Using pan sharpening without weight calculation, "
                      "absolute pixel values will be meaningless."),
            1u);
}

TEST(PanSharpener, tilesMustHaveTheBandsOfTheFit) {
  std::vector<Layer> layers = randomLayers(3, 20);
  layers.push_back(panOf(layers, {0.2, 0.3, 0.5}));
  PanSharpener sharpener(true, true, false);
  sharpener.calculateWeights(layers);
  // Two bands against the three of the fit fail on the count. The next check has the right count
  // with red and green swapped, so it reaches the comparison of types.
  EXPECT_EQ(quarn::testing::messageOf<std::logic_error>([&] {
              sharpener.weightsFor(bandsOf({BandType::BLUE, BandType::GREEN}));
            }),
            "mismatch in number of layers between weight calculation and pan sharpening");
  EXPECT_EQ(quarn::testing::messageOf<std::logic_error>([&] {
              sharpener.weightsFor(bandsOf({BandType::BLUE, BandType::RED, BandType::GREEN}));
            }),
            "mismatch in band type or order between weight calculation and pan sharpening");
  // Bands are matched by type and order, so a different name does not make a tile unfit.
  std::vector<Band> renamed = sharpener.bands();
  renamed[0].name = "another name";
  EXPECT_EQ(sharpener.weightsFor(renamed), sharpener.weights());
  // Asking for weights has not marked the sharpener as used; that takes the explicit call.
  EXPECT_FALSE(sharpener.used());
  sharpener.markUsed();
  EXPECT_TRUE(sharpener.used());
}

}  // namespace
