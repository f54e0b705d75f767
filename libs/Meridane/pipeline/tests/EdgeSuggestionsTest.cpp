/*
 * Checks which other captures each capture is given as edge suggestions, judged by their
 * positions. capturesAt() turns a layout in metres into scanning records with GPS, feeds them to a
 * builder and prepares them, after which the suggestions stand in the parsed queue.
 * suggestionsOf() reads them back by capture index, so the tests can state expected neighbours as
 * sets. The last test does the same with real images and is skipped without the shared data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using CaptureItem = GraphBuilderImpl::CaptureItem;
namespace t = testing;

// Centre of the local projection and position of the first capture in each synthetic layout.
const coordinates::LatLng kOrigin{46.5, 6.5};

// Single-band captures at the positions (metres east and north of the
// origin), in that order of capture indices.
std::unique_ptr<GraphBuilderImpl> capturesAt(const std::vector<Eigen::Vector2d>& metres) {
  // Used only to turn the metres into latitude and longitude, the form in which the records carry
  // positions.
  const coordinates::ProjectedCoordinates local(kOrigin,
                                                coordinates::TransverseMercatorType::LOCAL);
  std::deque<GraphBuilderImpl::ScanningMetadata> records;
  for (std::size_t i = 0; i < metres.size(); ++i) {
    const coordinates::LatLng position = local.metersToLatLng(metres[i]);
    char time[40];
    // One second per capture, so times rise with the index: i = 75 gives 10:01:15.
    std::snprintf(time, sizeof time, "2020:01:01 10:%02zu:%02zu", (i / 60) % 60, i % 60);
    // A name, ID and time of its own for each record keep captures separate even when they share a
    // place.
    records.push_back(t::record("c" + std::to_string(i), "ID" + std::to_string(i), time, "S",
                                t::band(image::BandType::NIR)));
    records.back().gps = {position.lat, position.lng, 100.0};
  }
  // Needs at least one position, and the first should be (0, 0), because whatever metres[0] holds
  // is replaced here.
  records.front().gps = {kOrigin.lat, kOrigin.lng, 100.0};  // the projection's own centre
  auto builder = t::makeBuilder();
  builder->setProjectedCoordinateSystem("local");
  builder->addScanningMetadata(records, {});
  builder->preparePendingCaptures();
  return builder;
}

// Finds the capture by its index and not by its place in the queue. The set drops order and
// duplicates; an unknown index records a failure and gives an empty set, so the test continues.
std::set<std::uint64_t> suggestionsOf(const GraphBuilderImpl& builder, std::uint64_t index) {
  for (const CaptureItem& item : builder.getParsedPathsQueue()) {
    if (item.captureIndex == index)
      return {item.edgeSuggestions.begin(), item.edgeSuggestions.end()};
  }
  ADD_FAILURE() << "no capture " << index;
  return {};
}

TEST(EdgeSuggestions, aLoneCaptureHasNone) {
  const auto builder = capturesAt({{0.0, 0.0}});
  EXPECT_TRUE(suggestionsOf(*builder, 0).empty());
}

TEST(EdgeSuggestions, alongALineTheNeighboursAheadAndBehindAreChosen) {
  std::vector<Eigen::Vector2d> line;
  for (int i = 0; i < 7; ++i) line.emplace_back(10.0 * i, 0.0);
  const auto builder = capturesAt(line);
  // Captures 1 and 5 lie in the same two directions but 20 m away instead of 10 m, and are passed
  // over for the nearer ones.
  EXPECT_EQ(suggestionsOf(*builder, 3), (std::set<std::uint64_t>{2, 4}));
  EXPECT_EQ(suggestionsOf(*builder, 0), (std::set<std::uint64_t>{1}));
  EXPECT_EQ(suggestionsOf(*builder, 6), (std::set<std::uint64_t>{5}));
}

TEST(EdgeSuggestions, onAGridTheAxisAndDiagonalNeighboursAreChosen) {
  std::vector<Eigen::Vector2d> grid;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) grid.emplace_back(20.0 * column, 20.0 * row);
  }
  const auto builder = capturesAt(grid);
  // The index is 5 * row + column, so 12 is the centre of the grid. Its eight neighbours are 20 m
  // away along the axes and about 28 m on the diagonals; captures two steps off, at 40 m or more,
  // are not chosen.
  EXPECT_EQ(suggestionsOf(*builder, 12), (std::set<std::uint64_t>{6, 7, 8, 11, 13, 16, 17, 18}));
}

TEST(EdgeSuggestions, aCaptureAtTheSamePlaceIsChosenFirstAndAloneWithItsTwin) {
  const auto builder = capturesAt({{0.0, 0.0}, {0.0, 0.0}, {5.0, 0.0}, {0.0, 5.0}});
  // each twin chooses only the other (the limit becomes 0); reciprocity adds
  // the one capture of either side that chose it
  const std::set<std::uint64_t> first = suggestionsOf(*builder, 0);
  const std::set<std::uint64_t> second = suggestionsOf(*builder, 1);
  EXPECT_EQ(first.count(1) + second.count(0), 2u);
  // Two entries are the twins' links to each other. The other two come from captures 2 and 3,
  // which each chose one twin; the sum is tested because they may choose the same twin or
  // different ones.
  EXPECT_EQ(first.size() + second.size(), 4u);
  // the twins lie in one direction: only one of them is chosen from further away
  const std::set<std::uint64_t> fromAside = suggestionsOf(*builder, 2);
  // One twin at 5 m and capture 3 at about 7 m, in another direction. Which twin it is stays open,
  // hence the sum of both counts below.
  EXPECT_EQ(fromAside.size(), 2u);
  EXPECT_EQ(fromAside.count(3), 1u);
  EXPECT_EQ(fromAside.count(0) + fromAside.count(1), 1u);
}

TEST(EdgeSuggestions, aSecondRunChangesNothing) {
  std::vector<Eigen::Vector2d> line;
  for (int i = 0; i < 5; ++i) line.emplace_back(0.0, 7.0 * i);
  const auto builder = capturesAt(line);
  std::map<std::uint64_t, std::vector<std::uint64_t>> before;
  for (const CaptureItem& item : builder->getParsedPathsQueue())
    before[item.captureIndex] = item.edgeSuggestions;
  builder->buildEdgeSuggestions();
  for (const CaptureItem& item : builder->getParsedPathsQueue()) {
    // Compares vectors, not sets, so a rerun that appended duplicates or changed the order would
    // fail.
    EXPECT_EQ(item.edgeSuggestions, before[item.captureIndex]);
  }
}

TEST(EdgeSuggestions, brightonImagesSuggestTheirStripNeighbours) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = t::makeBuilder();
  builder->addImagePaths(t::brightonFiles(), {});
  builder->preparePendingCaptures();
  const auto& captures = builder->getParsedPathsQueue();
  ASSERT_EQ(captures.size(), 18u);
  std::map<std::string, std::uint64_t> indexOf;
  std::map<std::uint64_t, std::string> nameOf;
  for (const CaptureItem& item : captures) {
    // The file name without folder and extension, in the form the loops below compose, such as
    // DJI_0018.
    const std::string name = std::filesystem::path(item.imagePaths[0]).stem().string();
    indexOf[name] = item.captureIndex;
    nameOf[item.captureIndex] = name;
  }
  for (int strip = 0; strip < 3; ++strip) {
    // Each strip has six images, which makes five pairs: strip 0 runs from 0018 to 0023 and strip
    // 2 from 0030 to 0035. The step from one strip to the next, such as 0023 to 0024, is not
    // asserted.
    for (int k = 0; k < 5; ++k) {
      char a[16], b[16];
      std::snprintf(a, sizeof a, "DJI_%04d", 18 + 6 * strip + k);
      std::snprintf(b, sizeof b, "DJI_%04d", 18 + 6 * strip + k + 1);
      SCOPED_TRACE(std::string(a) + " " + b);
      // Each pair is checked both ways, since a suggestion has to appear on both captures.
      EXPECT_EQ(suggestionsOf(*builder, indexOf.at(a)).count(indexOf.at(b)), 1u);
      EXPECT_EQ(suggestionsOf(*builder, indexOf.at(b)).count(indexOf.at(a)), 1u);
    }
  }
}

}  // namespace
}  // namespace quarn::pipeline
