/*
 * Checks how capture events are grouped by their set of bands, how the key set is chosen from the
 * groups and how other sets are compared with it. Everything rests on the hash text of a band:
 * sorting, hashing and equality use that text and nothing else of the band. Events go in through
 * addBands, the report and the key are computed from them, and the key takes part in checks once
 * it is handed back through setKeyBandDefinition. The helpers build short band lists and turn them
 * into their texts for comparison.
 */
#include "Meridane/pipeline/scan/BandsClassifier.h"

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Common/image/metadataHelpers.h"

namespace quarn::pipeline {
namespace {

using image::Band;
using image::BandType;
using Bands = BandsClassifier::Bands;

// A band with a wavelength has a text made of wavelength and width, whatever its type: nm(560, 27)
// gives "nm_560_27".
Band nm(std::int32_t wavelength, std::int32_t width, BandType type = BandType::CUSTOM) {
  return {type, wavelength, width, 1.0, ""};
}
// Without a wavelength the text is the type's name, or for a CUSTOM band the given name, if there
// is one.
Band typed(BandType type, const std::string& name = "") { return {type, 0, 0, 1.0, name}; }

std::vector<std::string> hashes(const Bands& bands) {
  std::vector<std::string> texts;
  for (const Band& band : bands) texts.push_back(bandHash(band));
  return texts;
}

// Both lists are already in the order of their hash texts, so they can be compared directly with
// the sorted lists the classifier reports.
const Bands kThreeBands = {nm(560, 27), nm(650, 16), nm(840, 57)};
const Bands kFiveBands = {nm(475, 32), nm(560, 27), nm(668, 14), nm(717, 12), nm(842, 57)};

// The order is that of bytes, not of numbers or the alphabet: capitals come before the small "nm",
// "Red" before the longer "Red edge", and "nm_1000_5" before "nm_650_16" because '1' is less than
// '6'.
TEST(BandsClassifier, sortBandsOrdersByHashTextBytes) {
  Bands bands = {typed(BandType::RED),  nm(650, 16), typed(BandType::CUSTOM, "LWIR"),
                 typed(BandType::BLUE), nm(1000, 5), typed(BandType::RED_EDGE)};
  BandsClassifier::sortBands(bands);
  EXPECT_EQ(hashes(bands), (std::vector<std::string>{"Blue", "LWIR", "Red", "Red edge", "nm_1000_5",
                                                     "nm_650_16"}));
}

TEST(BandsClassifier, hashCombinesBandHashTextsInOrder) {
  const Bands bands = {nm(560, 27), typed(BandType::NIR)};
  const std::uint64_t h1 = std::hash<std::string>{}("nm_560_27");
  const std::uint64_t h2 = std::hash<std::string>{}("NIR");
  // The combination starts from a seed of 0, so for the first band the shifts and the xor add
  // nothing and the text's hash plus the constant remains.
  const std::uint64_t seed1 = h1 + 0x9e3779b9;
  const std::uint64_t seed2 = seed1 ^ (h2 + 0x9e3779b9 + (seed1 << 6) + (seed1 >> 2));

  const BandsClassifier::BandsHash hash;
  EXPECT_EQ(hash({}), 0u);
  EXPECT_EQ(hash({bands[0]}), seed1);
  EXPECT_EQ(hash(bands), seed2);
  // The hash depends on the order, so equal sets meet in one group only if they are sorted first.
  EXPECT_NE(hash(bands), hash({bands[1], bands[0]}));
  // Only the hash text counts.
  EXPECT_EQ(hash(bands), hash({nm(560, 27, BandType::GREEN), typed(BandType::NIR, "other")}));
}

TEST(BandsClassifier, equalityComparesHashTextsPositionByPosition) {
  struct Case {
    const char* name;
    Bands a;
    Bands b;
    bool expected;
  };
  // Lists that compare equal here must also hash alike, which holds because both work on the same
  // texts. RED and RED_NARROW, for instance, share a type name and so count as one band.
  const Case cases[] = {
      {"both empty", {}, {}, true},
      {"lengths differ", {nm(560, 27)}, {nm(560, 27), nm(650, 16)}, false},
      {"other order", {nm(560, 27), nm(650, 16)}, {nm(650, 16), nm(560, 27)}, false},
      {"same wavelength, other type and name",
       {nm(560, 27, BandType::GREEN)},
       {{BandType::GREEN_NARROW, 560, 27, 2.0, "G"}},
       true},
      {"same wavelength, other width", {nm(560, 27)}, {nm(560, 20)}, false},
      {"no wavelength, same type name",
       {typed(BandType::RED)},
       {typed(BandType::RED_NARROW)},
       true},
      {"no wavelength, type name matches custom name",
       {typed(BandType::NIR)},
       {typed(BandType::CUSTOM, "NIR")},
       true},
      {"custom names differ",
       {typed(BandType::CUSTOM, "a")},
       {typed(BandType::CUSTOM, "b")},
       false},
      {"unnamed custom counts by type", {typed(BandType::CUSTOM)}, {typed(BandType::CUSTOM)}, true},
      {"types differ", {typed(BandType::RED)}, {typed(BandType::GREEN)}, false},
  };
  const BandsClassifier::BandsEqual equal;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(equal(c.a, c.b), c.expected);
  }
}

TEST(BandsClassifier, groupsEventsByBandSetInAnyOrder) {
  BandsClassifier classifier;
  classifier.addBands(kThreeBands, 0);
  // The same three bands in another order have to join the first group.
  classifier.addBands({kThreeBands[2], kThreeBands[0], kThreeBands[1]}, 1);
  classifier.addBands({}, 2);
  classifier.addBands(kThreeBands, 1);
  classifier.addBands({}, 3);
  classifier.addBands({kThreeBands[0]}, 4);

  const BandsClassifier::BandsReport report = classifier.getCaptureEventBandsReport();
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(hashes(report[0].first), hashes(kThreeBands));
  // Event 1 was added twice and is listed twice: indices are kept in the order added, without
  // removing duplicates.
  EXPECT_EQ(report[0].second, (std::vector<std::size_t>{0, 1, 1}));
  EXPECT_TRUE(report[1].first.empty());
  // Events without bands form a group of their own; with two events it ranks ahead of the single
  // band's one.
  EXPECT_EQ(report[1].second, (std::vector<std::size_t>{2, 3}));
  EXPECT_EQ(hashes(report[2].first), hashes({kThreeBands[0]}));
  EXPECT_EQ(report[2].second, (std::vector<std::size_t>{4}));
}

TEST(BandsClassifier, keyIsSetOfMostEventsThenOfMostBands) {
  struct Case {
    std::size_t threeBandEvents;
    std::size_t fiveBandEvents;
    const Bands& expected;
  };
  // At 10 to 10 the five bands win by their number, although the three were added first; at 12 to
  // 10 the events decide, against the larger set.
  const Case cases[] = {{10, 10, kFiveBands}, {12, 10, kThreeBands}, {9, 10, kFiveBands}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.threeBandEvents << " / " << c.fiveBandEvents);
    BandsClassifier classifier;
    std::size_t index = 0;
    for (std::size_t i = 0; i < c.threeBandEvents; ++i) classifier.addBands(kThreeBands, index++);
    for (std::size_t i = 0; i < c.fiveBandEvents; ++i) classifier.addBands(kFiveBands, index++);
    EXPECT_EQ(hashes(classifier.computeKeyBandDefinition()), hashes(c.expected));
    EXPECT_EQ(hashes(classifier.getCaptureEventBandsReport().front().first), hashes(c.expected));
  }
}

// One event and two bands on each side leave only the texts to decide: "nm_450_20" is equal, then
// "nm_560_20" comes before "nm_650_20". Both orders of adding must give the same report.
TEST(BandsClassifier, fullTiesAreBrokenByHashTexts) {
  const Bands first = {nm(450, 20), nm(560, 20)};
  const Bands second = {nm(450, 20), nm(650, 20)};
  for (const bool firstAddedFirst : {true, false}) {
    SCOPED_TRACE(firstAddedFirst);
    BandsClassifier classifier;
    classifier.addBands(firstAddedFirst ? first : second, 0);
    classifier.addBands(firstAddedFirst ? second : first, 1);
    const BandsClassifier::BandsReport report = classifier.getCaptureEventBandsReport();
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(hashes(report[0].first), hashes(first));
    EXPECT_EQ(hashes(report[1].first), hashes(second));
  }
}

TEST(BandsClassifier, emptyClassifierHasEmptyReportAndKey) {
  BandsClassifier classifier;
  EXPECT_TRUE(classifier.getCaptureEventBandsReport().empty());
  EXPECT_TRUE(classifier.computeKeyBandDefinition().empty());
  // A key that was never set behaves like an empty one: it matches the empty list and nothing
  // else.
  for (const bool setEmptyKey : {false, true}) {
    SCOPED_TRACE(setEmptyKey);
    if (setEmptyKey) classifier.setKeyBandDefinition({});
    EXPECT_TRUE(classifier.checkBandDefinition({}));
    EXPECT_FALSE(classifier.checkBandDefinition({nm(560, 27)}));
  }
}

TEST(BandsClassifier, checkComparesSortedBandsWithKey) {
  BandsClassifier classifier;
  classifier.addBands(kFiveBands, 0);
  // Computing the key and setting it are separate steps; the check uses the one that was set.
  classifier.setKeyBandDefinition(classifier.computeKeyBandDefinition());

  const Bands fewer(kFiveBands.begin(), kFiveBands.end() - 1);
  Bands more = kFiveBands;
  more.push_back(typed(BandType::THERMAL_IR));
  struct Case {
    const char* name;
    Bands bands;
    bool expected;
  };
  const Case cases[] = {
      {"same order", kFiveBands, true},
      {"reversed", Bands(kFiveBands.rbegin(), kFiveBands.rend()), true},
      {"same hash texts, other types",
       {nm(842, 57, BandType::NIR), nm(717, 12), nm(668, 14), nm(560, 27),
        nm(475, 32, BandType::BLUE)},
       true},
      {"one band fewer", fewer, false},
      {"one band more", more, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(classifier.checkBandDefinition(c.bands), c.expected);
  }
}

// The check sorts the bands it is given but takes the key as stored. A key of 650 before 560
// therefore rejects even the identical list, which is sorted to 560, 650 first. Whoever sets a key
// has to sort it beforehand.
TEST(BandsClassifier, storedKeyIsComparedUnsorted) {
  BandsClassifier classifier;
  const Bands unsorted = {nm(650, 16), nm(560, 27)};
  classifier.setKeyBandDefinition(unsorted);
  EXPECT_FALSE(classifier.checkBandDefinition(unsorted));
  Bands sorted = unsorted;
  BandsClassifier::sortBands(sorted);
  classifier.setKeyBandDefinition(sorted);
  EXPECT_TRUE(classifier.checkBandDefinition(unsorted));
}

}  // namespace
}  // namespace quarn::pipeline
