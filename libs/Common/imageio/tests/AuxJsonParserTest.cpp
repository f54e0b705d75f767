#include "Common/imageio/src/auxJsonParser/AuxJsonParser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <limits>

#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using testing::readTextFile;
using testing::writeTextFile;
using velmora::sys::testing::TemporaryFolder;
using Histogram = image::Histogram<unsigned long>;

Histogram makeHistogram(double min, double max, std::vector<unsigned long> buckets) {
  Histogram histogram;
  histogram.min = min;
  histogram.max = max;
  histogram.buckets = std::move(buckets);
  return histogram;
}

void expectSameHistogram(const Histogram& actual, const Histogram& expected) {
  EXPECT_EQ(actual.min, expected.min);
  EXPECT_EQ(actual.max, expected.max);
  EXPECT_EQ(actual.buckets, expected.buckets);
}

TEST(AuxJsonParser, writesCompactSortedSingleLine) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  {
    AuxJsonParser parser(path);
    parser.writeHistogram(0, makeHistogram(0.0, 1.0, {10, 0, 3, 7}));
    EXPECT_TRUE(parser.flush());
  }
  EXPECT_EQ(
      readTextFile(path),
      R"({"layer_histograms":[[0,{"buckets":[10,0,3,7],"max":1.0,"min":0.0}]],"version":"1"})");
}

TEST(AuxJsonParser, numbersReadBackExactly) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  const Histogram histograms[] = {
      makeHistogram(-0.5, 255.5, {1, 2}),
      makeHistogram(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), {}),
      makeHistogram(0.1, 1.0 / 3.0, {std::numeric_limits<unsigned long>::max()}),
  };
  {
    AuxJsonParser parser(path);
    for (unsigned long layer = 0; layer < std::size(histograms); ++layer) {
      parser.writeHistogram(layer * 2, histograms[layer]);
    }
  }
  EXPECT_NE(readTextFile(path).find("1.7976931348623157e+308"), std::string::npos);
  AuxJsonParser reread(path);
  for (unsigned long layer = 0; layer < std::size(histograms); ++layer) {
    SCOPED_TRACE(layer);
    expectSameHistogram(reread.getHistogram(layer * 2), histograms[layer]);
  }
}

TEST(AuxJsonParser, missingLayerGivesEmptyHistogram) {
  AuxJsonParser parser;
  parser.writeHistogram(1, makeHistogram(0.0, 2.0, {1}));
  expectSameHistogram(parser.getHistogram(0), Histogram());
  parser.deleteHistogram(1);
  expectSameHistogram(parser.getHistogram(1), Histogram());
}

TEST(AuxJsonParser, readerAcceptsAnyKeyOrderAndIgnoresUnknownKeys) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  writeTextFile(path,
                R"({ "version": "1", "extra": 3, "layer_histograms": [ [2, {"min": 1, "max": 9,)"
                R"( "buckets": [4, 5], "other": true}] ] })");
  AuxJsonParser parser(path);
  expectSameHistogram(parser.getHistogram(2), makeHistogram(1.0, 9.0, {4, 5}));
}

TEST(AuxJsonParser, unchangedParserLeavesFileAlone) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  const std::string original =
      R"({ "layer_histograms": [[0, {"buckets": [1], "max": 2, "min": 1}]], "version": "1" })";
  writeTextFile(path, original);
  {
    AuxJsonParser parser(path);
    parser.deleteHistogram(5);
    EXPECT_TRUE(parser.flush());
  }
  EXPECT_EQ(readTextFile(path), original);
}

TEST(AuxJsonParser, defaultParserNeverWrites) {
  TemporaryFolder folder;
  AuxJsonParser parser;
  parser.writeHistogram(0, makeHistogram(0.0, 1.0, {1}));
  EXPECT_TRUE(parser.flush());
  EXPECT_EQ(parser.path(), "");
  EXPECT_EQ(parser.dump(-1),
            R"({"layer_histograms":[[0,{"buckets":[1],"max":1.0,"min":0.0}]],"version":"1"})");
}

TEST(AuxJsonParser, otherVersionIsDiscardedAndRewritten) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  writeTextFile(path,
                R"({"layer_histograms":[[0,{"buckets":[1],"max":1,"min":0}]],"version":"0"})");
  {
    quarn::testing::LogCapture capture(log::LogLevel::DEBUG);
    AuxJsonParser parser(path);
    EXPECT_EQ(
        capture.count(log::LogLevel::DEBUG, "Parsing json file with version 0 while expecting 1"),
        1u);
    EXPECT_TRUE(parser.getHistogram(0).buckets.empty());
    parser.writeHistogram(1, makeHistogram(0.0, 4.0, {2, 2}));
  }
  EXPECT_EQ(readTextFile(path),
            R"({"layer_histograms":[[1,{"buckets":[2,2],"max":4.0,"min":0.0}]],"version":"1"})");
}

TEST(AuxJsonParser, corruptFileThrowsAndIsKept) {
  const std::string contents[] = {
      "{}",
      "not json",
      R"({"layer_histograms":[[0,{"buckets":[1],"max":1,"min":0}]]})",
      R"({"layer_histograms":[[0,{"buckets":[-1],"max":1,"min":0}]],"version":"1"})",
      R"({"layer_histograms":[[0,{"buckets":[1],"max":"x","min":0}]],"version":"1"})",
      R"({"layer_histograms":[[-3,{"buckets":[1],"max":1,"min":0}]],"version":"1"})",
      R"({"layer_histograms":[[0]],"version":"1"})",
      R"({"layer_histograms":7,"version":1})",
      R"({"layer_histograms":[[0,{"buckets":[1],"max":1,"min":0}]],"version":"1")",
  };
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    writeTextFile(path, content);
    EXPECT_THROW(AuxJsonParser{path}, std::exception);
    EXPECT_EQ(readTextFile(path), content);
  }
}

TEST(AuxJsonParser, missingFileStartsEmpty) {
  TemporaryFolder folder;
  const std::string path = folder.file("none.aux.json");
  {
    AuxJsonParser parser(path);
    EXPECT_TRUE(parser.getHistogram(0).buckets.empty());
    EXPECT_EQ(parser.path(), path);
  }
  EXPECT_FALSE(velmora::sys::file::exists(path));
}

TEST(AuxJsonParser, unwritableFileIsReported) {
  TemporaryFolder folder;
  const std::string path = folder.file("missing-folder/a.aux.json");
  quarn::testing::LogCapture capture;
  AuxJsonParser parser(path);
  parser.writeHistogram(0, makeHistogram(0.0, 1.0, {1}));
  EXPECT_FALSE(parser.flush());
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot write json file " + path + " . "), 1u);
  expectSameHistogram(parser.getHistogram(0), makeHistogram(0.0, 1.0, {1}));
}

}  // namespace
}  // namespace quarn::imageio
