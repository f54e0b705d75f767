/*
 * Checks which indices a set of bands allows and which layers each index reads. The tests build
 * bare band lists with bandsOf, so only band types and their positions matter, and no pixels are
 * involved. The last tests cover index values outside the catalogue and the independence of each
 * returned requirements table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Tillmark/agIndex/agIndex.h"
#include "Tillmark/agIndex/detail/IndexBands.h"

namespace quarn::agIndex {
namespace {

using image::BandType;
using I = BuiltinIndex;

std::vector<image::Band> bandsOf(const std::vector<BandType>& types) {
  std::vector<image::Band> bands;
  for (const BandType type : types) {
    image::Band band;
    band.type = type;
    bands.push_back(band);
  }
  return bands;
}

// Positions matter to the tests below: blue is 0, green 1, red 2, red edge 3 and NIR 4.
const std::vector<BandType> kMultispectral{BandType::BLUE_NARROW, BandType::GREEN_NARROW,
                                           BandType::RED_NARROW, BandType::RED_EDGE, BandType::NIR};

TEST(IndexCatalogue, availableIndicesInDescendingOrder) {
  struct Case {
    const char* name;
    std::vector<BandType> types;
    std::vector<I> withBands;
    std::vector<I> withoutBands;
  };
  // The second argument decides whether raw band layers are listed. Thermal stays in both lists,
  // as it does not count as a raw band. The vectors are compared element by element, so the order
  // is checked too.
  const Case cases[] = {
      {"no bands", {}, {}, {}},
      {"NIR and red", {BandType::NIR, BandType::RED}, {I::RedBand, I::NirBand, I::NDVI}, {I::NDVI}},
      {"RGB with alpha",
       {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA},
       {I::BlueBand, I::GreenBand, I::RedBand, I::TGI, I::VARI},
       {I::TGI, I::VARI}},
      {"five-band multispectral",
       kMultispectral,
       {I::BlueBand, I::GreenBand, I::RedBand, I::RedEdgeBand, I::NirBand, I::MCARI, I::GNDVI,
        I::BNDVI, I::LCI, I::SIPI2, I::TGI, I::VARI, I::NDRE, I::NDVI},
       {I::MCARI, I::GNDVI, I::BNDVI, I::LCI, I::SIPI2, I::TGI, I::VARI, I::NDRE, I::NDVI}},
      {"thermal only", {BandType::THERMAL_IR}, {I::Thermal}, {I::Thermal}},
      {"gray and alpha", {BandType::GRAY, BandType::ALPHA}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(availableIndices(bandsOf(c.types), true), c.withBands);
    EXPECT_EQ(availableIndices(bandsOf(c.types), false), c.withoutBands);
  }
}

TEST(IndexCatalogue, onlyTheRawBandLayersComeFromOneBand) {
  // The 15 catalogue values run from 0 to 14, and the raw band layers take the upper five.
  for (int value = 0; value <= 14; ++value) {
    SCOPED_TRACE(value);
    EXPECT_EQ(isIndexFromBand(static_cast<I>(value)), value >= 10);
  }
}

TEST(IndexCatalogue, bandsUsedPreferTypesOverPositions) {
  struct Case {
    const char* name;
    std::vector<BandType> types;
    I index;
    std::vector<std::size_t> expected;
  };
  // The result holds layer positions in ascending order, not in the order of the operands: SIPI2
  // asks for NIR, red, green, which stand at 0, 2, 1 here, yet {0, 1, 2} is expected. One missing
  // operand empties the whole result.
  const Case cases[] = {
      // RED_NARROW (4) wins over the RED (3) that stands lower.
      {"narrow red preferred",
       {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::NIR, BandType::ALPHA,
        BandType::RED_NARROW},
       I::NDVI,
       {3, 5}},
      {"first of two NIR layers",
       {BandType::RED, BandType::GRAY, BandType::NIR, BandType::GRAY, BandType::GRAY,
        BandType::GRAY, BandType::NIR},
       I::NDVI,
       {0, 2}},
      {"operands sorted", {BandType::NIR, BandType::GREEN, BandType::RED}, I::SIPI2, {0, 1, 2}},
      {"missing NIR", {BandType::RED_EDGE, BandType::RED}, I::LCI, {}},
      {"multispectral MCARI", kMultispectral, I::MCARI, {1, 2, 4}},
      {"raw band", kMultispectral, I::BlueBand, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bandsUsedForIndex(bandsOf(c.types), c.index), c.expected);
  }
  // Without bands a known index gives an empty list and does not throw.
  for (int value = 0; value <= 14; ++value) {
    EXPECT_TRUE(bandsUsedForIndex({}, static_cast<I>(value)).empty()) << value;
  }
}

TEST(IndexCatalogue, unknownIndexIsOutOfRange) {
  for (const int value : {-1, 15, 1000}) {
    SCOPED_TRACE(value);
    // The expected text is a standard library's own wording, so this check depends on the library
    // in use.
    EXPECT_EQ(testing::messageOf<std::out_of_range>(
                  [&] { bandsUsedForIndex(bandsOf(kMultispectral), static_cast<I>(value)); }),
              "unordered_map::at: key not found");
  }
}

TEST(IndexCatalogue, requirementsTableIsAFreshCopy) {
  auto table = detail::builtinIndexBands();
  EXPECT_EQ(table.size(), 15u);
  // The outer list holds one group per operand. Within a group the types stand in order of
  // preference, narrow before broad.
  const std::vector<detail::BandGroup> sipi2{{BandType::NIR},
                                             {BandType::RED_NARROW, BandType::RED},
                                             {BandType::GREEN_NARROW, BandType::GREEN}};
  EXPECT_EQ(table.at(I::SIPI2), sipi2);
  // Damages the local table in two ways, then asks for a new one. A table handed out by reference
  // to shared state would show the damage there.
  table.at(I::NDVI).clear();
  table.erase(I::TGI);
  EXPECT_EQ(detail::builtinIndexBands().at(I::NDVI).size(), 2u);
  EXPECT_EQ(detail::builtinIndexBands().count(I::TGI), 1u);
}

}  // namespace
}  // namespace quarn::agIndex
