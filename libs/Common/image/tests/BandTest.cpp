/*
 * Checks the band record, the numeric codes of its type enum and the two searches over a list of
 * bands. The case tables name just band types, and bandsOf turns them into full bands right before
 * a search runs. Both searches come in two forms, for one wanted type and for a list of them, and
 * the field passed from the case selects the overload. A failed index search is reported through
 * the number of bands, so results have to be read against the size of the list.
 */
#include "Common/image/Band.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::containsBand;
using quarn::image::layerIndexByBandType;

// Sets the type alone and leaves the other fields at their defaults, so the outcome of a search
// can depend on nothing but type and position.
std::vector<Band> bandsOf(const std::vector<BandType>& types) {
  std::vector<Band> bands(types.size());
  for (std::size_t i = 0; i < types.size(); ++i) bands[i].type = types[i];
  return bands;
}

TEST(Band, valuesAreStable) {
  // The position in this array is the expected code: THERMAL_IR stands at index 10, so its value
  // must be 10. Inserting or reordering an enumerator shifts the codes and fails here.
  const BandType inOrder[] = {
      BandType::UNKNOWN,     BandType::NIR,   BandType::RED_EDGE,     BandType::RED,
      BandType::RED_NARROW,  BandType::GREEN, BandType::GREEN_NARROW, BandType::BLUE,
      BandType::BLUE_NARROW, BandType::GRAY,  BandType::THERMAL_IR,   BandType::PANCHROMATIC,
      BandType::GARBAGE,     BandType::ALPHA, BandType::DSM,          BandType::CUSTOM};
  for (std::int32_t value = 0; value < 16; ++value) {
    SCOPED_TRACE(value);
    EXPECT_EQ(static_cast<std::int32_t>(inOrder[value]), value);
  }
  EXPECT_EQ(sizeof(BandType), 4u);
}

TEST(Band, defaultIsUnknownAndEmpty) {
  const Band band{};
  EXPECT_EQ(band.type, BandType::UNKNOWN);
  EXPECT_EQ(band.centralWavelength, 0);
  EXPECT_EQ(band.bandwidth, 0);
  EXPECT_EQ(band.exposureFactor, 0.0);
  EXPECT_TRUE(band.name.empty());
}

TEST(Band, equalityComparesEveryField) {
  const Band reference{BandType::RED, 650, 16, 1.5, "red"};
  Band other = reference;
  EXPECT_EQ(other, reference);
  // The unary plus turns the captureless lambdas into plain function pointers. Without it they
  // would have five different closure types, and the braced list could not deduce a single element
  // type.
  const auto changes = {+[](Band& b) { b.type = BandType::RED_NARROW; },
                        +[](Band& b) { b.centralWavelength = 651; },
                        +[](Band& b) { b.bandwidth = 17; },
                        +[](Band& b) { b.exposureFactor = 2.0; }, +[](Band& b) { b.name = "Red"; }};
  int index = 0;
  for (auto change : changes) {
    SCOPED_TRACE(index++);
    // Starting again from the reference keeps the difference to one field. Otherwise the changed
    // type from the first round would hide a field that the comparison ignores.
    other = reference;
    change(other);
    EXPECT_NE(other, reference);
  }
}

TEST(Band, containsOneType) {
  struct Case {
    std::vector<BandType> bands;
    BandType type;
    bool expected;
  };
  const Case cases[] = {
      {{}, BandType::RED, false},
      {{BandType::RED}, BandType::RED, true},
      {{BandType::RED}, BandType::RED_NARROW, false},
      {{BandType::NIR, BandType::GREEN, BandType::ALPHA}, BandType::ALPHA, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(containsBand(bandsOf(cases[i].bands), cases[i].type), cases[i].expected);
  }
}

TEST(Band, containsAnyOfTypes) {
  struct Case {
    std::vector<BandType> bands;
    std::vector<BandType> types;
    bool expected;
  };
  // An empty list of wanted types matches nothing, even when bands exist.
  const Case cases[] = {
      {{BandType::RED}, {}, false},
      {{}, {BandType::RED}, false},
      {{BandType::RED}, {BandType::GREEN, BandType::RED}, true},
      {{BandType::RED, BandType::BLUE}, {BandType::GREEN, BandType::NIR}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(containsBand(bandsOf(cases[i].bands), cases[i].types), cases[i].expected);
  }
}

TEST(Band, layerIndexOfOneTypeIsFirstMatchOrCount) {
  struct Case {
    std::vector<BandType> bands;
    BandType type;
    std::size_t expected;
  };
  // Not found equals the band count: 2 for RED, GREEN, but 0 for an empty list, so index 0 alone
  // does not prove a match. With duplicates the first one wins, and BLUE_NARROW does not pass for
  // BLUE.
  const Case cases[] = {
      {{}, BandType::BLUE, 0},
      {{BandType::RED, BandType::BLUE, BandType::BLUE}, BandType::BLUE, 1},
      {{BandType::RED, BandType::GREEN}, BandType::BLUE, 2},
      {{BandType::BLUE_NARROW, BandType::BLUE}, BandType::BLUE, 1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(layerIndexByBandType(bandsOf(cases[i].bands), cases[i].type), cases[i].expected);
  }
}

TEST(Band, layerIndexOfPreferencesFollowsTheirOrder) {
  struct Case {
    std::vector<BandType> bands;
    std::vector<BandType> types;
    std::size_t expected;
  };
  // The order of the wanted types decides, not the order of the bands: with bands GREEN, RED and
  // wishes RED, GREEN the answer is 1. A missing first wish falls through to the next, so NIR,
  // GREEN gives 0.
  const Case cases[] = {
      {{BandType::GREEN, BandType::RED}, {BandType::RED, BandType::GREEN}, 1},
      {{BandType::GREEN, BandType::RED}, {BandType::NIR, BandType::GREEN}, 0},
      {{BandType::GREEN, BandType::RED}, {BandType::NIR, BandType::BLUE}, 2},
      {{BandType::GREEN, BandType::RED}, {}, 2},
      {{}, {BandType::RED}, 0},
      {{BandType::RED, BandType::NIR, BandType::NIR}, {BandType::NIR}, 1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(layerIndexByBandType(bandsOf(cases[i].bands), cases[i].types), cases[i].expected);
  }
}

}  // namespace
