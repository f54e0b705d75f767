/*
 * Checks how AuxJsonParser keeps histograms per layer in a JSON side file: the exact text,
 * tolerance for odd or broken input, merging with other writers, and behaviour when writing fails.
 * Changes are held in memory until flush or until the parser is destroyed, so many tests put the
 * parser in an inner scope and read the file after it. The temporary folder is declared before the
 * parser so that it still exists when the destructor writes. Log captures confirm what is reported
 * and, just as important, what is not.
 */
#include "Common/imageio/src/auxJsonParser/AuxJsonParser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "Velmora/sys/testing/SmallDisk.h"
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

// Limits are compared with exact equality, not a tolerance, since the side file must give back the
// same doubles. The expectations report lines in this helper, so loops add a trace to tell which
// case failed.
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
  // Pins the stored format byte for byte: no spaces, keys in alphabetical order, whole doubles
  // written with .0, each layer as an [index, histogram] pair, and the version as a string.
  EXPECT_EQ(
      readTextFile(path),
      R"({"layer_histograms":[[0,{"buckets":[10,0,3,7],"max":1.0,"min":0.0}]],"version":"1"})");
}

TEST(AuxJsonParser, numbersReadBackExactly) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  // The cases cover a negative limit, the largest finite doubles with no buckets at all, fractions
  // that have no exact binary form, and the largest bucket count, which would lose digits if it
  // passed through a double.
  const Histogram histograms[] = {
      makeHistogram(-0.5, 255.5, {1, 2}),
      makeHistogram(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), {}),
      makeHistogram(0.1, 1.0 / 3.0, {std::numeric_limits<unsigned long>::max()}),
  };
  {
    AuxJsonParser parser(path);
    for (unsigned long layer = 0; layer < std::size(histograms); ++layer) {
      // Layers 0, 2 and 4 are used, so the indices must be stored and not inferred from the
      // position in the list. No flush is called: the destructor has to write the file.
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

// A layer that was never written and one that was deleted look the same to the caller: both give a
// default histogram and no error.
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
  // Here the version comes first, the limits are written as integers and unknown keys appear at
  // both levels; the histogram must still be read in full.
  writeTextFile(path,
                R"({ "version": "1", "extra": 3, "layer_histograms": [ [2, {"min": 1, "max": 9,)"
                R"( "buckets": [4, 5], "other": true}] ] })");
  AuxJsonParser parser(path);
  expectSameHistogram(parser.getHistogram(2), makeHistogram(1.0, 9.0, {4, 5}));
}

TEST(AuxJsonParser, unchangedParserLeavesFileAlone) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  // The spaces and integer limits differ from what the parser itself writes, so any rewrite, even
  // one with the same meaning, would show in the final comparison.
  const std::string original =
      R"({ "layer_histograms": [[0, {"buckets": [1], "max": 2, "min": 1}]], "version": "1" })";
  writeTextFile(path, original);
  {
    AuxJsonParser parser(path);
    // Deleting a layer that is not there must not count as a change.
    parser.deleteHistogram(5);
    EXPECT_TRUE(parser.flush());
  }
  EXPECT_EQ(readTextFile(path), original);
}

TEST(AuxJsonParser, defaultParserNeverWrites) {
  TemporaryFolder folder;
  AuxJsonParser parser;
  parser.writeHistogram(0, makeHistogram(0.0, 1.0, {1}));
  // Without a path there is nowhere to store anything, yet flush reports success; the histogram
  // remains available through dump.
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
    // Another version is an expected situation, so it is logged at debug level and not as a
    // warning.
    quarn::testing::LogCapture capture(log::LogLevel::DEBUG);
    AuxJsonParser parser(path);
    EXPECT_EQ(
        capture.count(log::LogLevel::DEBUG, "Parsing json file with version 0 while expecting 1"),
        1u);
    EXPECT_TRUE(parser.getHistogram(0).buckets.empty());
    // Only layer 1 may appear in the rewritten file: layer 0 of the other version must not be
    // merged back when the destructor stores the change.
    parser.writeHistogram(1, makeHistogram(0.0, 4.0, {2, 2}));
  }
  EXPECT_EQ(readTextFile(path),
            R"({"layer_histograms":[[1,{"buckets":[2,2],"max":4.0,"min":0.0}]],"version":"1"})");
}

TEST(AuxJsonParser, emptyOrMalformedFileCountsAsAbsentWithOneWarning) {
  // Besides empty and unparsable text, the cases include a missing version, a negative bucket, a
  // limit that is a string, a negative layer, an entry without its histogram, lists of the wrong
  // type, and a file cut before its last brace. One bad value discards the whole file, not just
  // its layer.
  const std::string contents[] = {
      "",
      "{}",
      "not json",
      R"({"layer_histograms":[[0,{"buckets":[1],"max":1,"min":0}]]})",
      R"({"layer_histograms":[[0,{"buckets":[-1],"max":1,"min":0}]],"version":"1"})",
      R"({"layer_histograms":[[0,{"buckets":[1],"max":"x","min":0}]],"version":"1"})",
      R"({"layer_histograms":[[-3,{"buckets":[1],"max":1,"min":0}]],"version":"1"})",
      R"({"layer_histograms":[[0]],"version":"1"})",
      R"({"layer_histograms":7,"version":1})",
      R"({"layer_histograms":{"0":1},"version":"1"})",
      R"({"layer_histograms":[[0,{"buckets":[1],"max":1,"min":0}]],"version":"1")",
  };
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    writeTextFile(path, content);
    quarn::testing::LogCapture capture(log::LogLevel::WARNING);
    {
      AuxJsonParser parser(path);
      EXPECT_TRUE(parser.getHistogram(0).buckets.empty());
      // There is nothing to store, so flush succeeds even though the file on disk is malformed.
      EXPECT_TRUE(parser.flush());
    }
    EXPECT_EQ(readTextFile(path), content);  // nothing new to store, so nothing is replaced
    // The counts are taken before the second parser below, which reads the same malformed file
    // again under this capture.
    EXPECT_EQ(capture.count(log::LogLevel::WARNING, "Malformed side file " + path + ": "), 1u);
    EXPECT_EQ(capture.lines().size(), 1u);
    {
      AuxJsonParser parser(path);
      // A real change is what allows the malformed file to be replaced, and the result holds
      // nothing but the new layer.
      parser.writeHistogram(3, makeHistogram(0.0, 1.0, {2}));
    }
    EXPECT_EQ(readTextFile(path),
              R"({"layer_histograms":[[3,{"buckets":[2],"max":1.0,"min":0.0}]],"version":"1"})");
  }
}

TEST(AuxJsonParser, flushKeepsWhatAnotherParserStored) {
  TemporaryFolder folder;
  const std::string path = folder.file("a.tif.aux.json");
  {
    AuxJsonParser first(path);
    first.writeHistogram(5, makeHistogram(0.0, 5.0, {5}));
  }
  // Both parsers load the file while it holds only layer 5, so neither has seen the other's change
  // when it flushes.
  AuxJsonParser one(path);
  AuxJsonParser other(path);
  one.writeHistogram(0, makeHistogram(0.0, 1.0, {1}));
  other.writeHistogram(1, makeHistogram(0.0, 2.0, {2}));
  other.deleteHistogram(5);
  EXPECT_TRUE(one.flush());
  // The second flush has to apply its own changes to the file as it now stands: layer 0 from the
  // first parser is kept, layer 1 is added and layer 5 is removed. Writing its own snapshot
  // instead would lose layer 0.
  EXPECT_TRUE(other.flush());
  EXPECT_EQ(readTextFile(path), R"({"layer_histograms":[[0,{"buckets":[1],"max":1.0,"min":0.0}],)"
                                R"([1,{"buckets":[2],"max":2.0,"min":0.0}]],"version":"1"})");
  // Merging also updates the parser's memory, so the layer stored by the other parser can now be
  // read from it.
  expectSameHistogram(other.getHistogram(0), makeHistogram(0.0, 1.0, {1}));
}

TEST(AuxJsonParser, fullDiskKeepsTheLastGoodFile) {
  // The body reports back a single boolean, so the separate conditions are printed when one does
  // not hold.
  const auto result = velmora::sys::testing::runOnSmallDisk(64 * 1024, [](const std::string& disk) {
    const std::string path = disk + "/a.tif.aux.json";
    {
      AuxJsonParser parser(path);
      parser.writeHistogram(0, makeHistogram(0.0, 1.0, {1}));
    }
    // The good text is read once the first parser is gone, as its destructor is what writes the
    // file.
    const std::string good = readTextFile(path);
    quarn::testing::LogCapture capture(log::LogLevel::WARNING);
    AuxJsonParser parser(path);
    // Far more text than the disk holds.
    parser.writeHistogram(1, makeHistogram(0.0, 1.0, std::vector<unsigned long>(65536, 123456)));
    // The histogram takes 65536 buckets of seven characters with their commas, about 450 KB
    // against a disk of 64 KB, so the write must fail partway.
    const bool failed = !parser.flush();
    const bool reported =
        capture.count(log::LogLevel::ERROR, "Cannot write json file " + path) == 1;
    const bool kept = readTextFile(path) == good && !good.empty();
    // The folder must hold one entry only: a failed write may not leave a partial file beside the
    // good one.
    const bool alone = std::distance(std::filesystem::directory_iterator(disk),
                                     std::filesystem::directory_iterator()) == 1;
    // A failed flush keeps the change in memory, so the caller has not lost it.
    const bool stillHeld = parser.getHistogram(1).buckets.size() == 65536;
    if (!(failed && reported && kept && alone && stillHeld)) {
      std::cerr << "failed " << failed << ", reported " << reported << ", kept " << kept
                << ", alone " << alone << ", still held " << stillHeld << "\n";
    }
    return failed && reported && kept && alone && stillHeld;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot make a small disk";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// Two processes flush one side file 400 times in all, each its own layers, while each also reads
// the file as it stands: every read must find a complete file, and in the end the file holds
// every layer of both.
TEST(AuxJsonParser, processesFlushingOneFileNeverTearItOrLoseLayers) {
  constexpr unsigned long kFlushes = 200;
  TemporaryFolder folder;
  const std::string path = folder.file("shared.tif.aux.json");
  const auto writer = [&path](unsigned long firstLayer) {
    quarn::testing::LogCapture capture(log::LogLevel::WARNING);
    for (unsigned long i = 0; i < kFlushes; ++i) {
      // Whichever process starts first finds no file yet; that counts as an empty object and not
      // as a torn file.
      const std::string text = velmora::sys::file::exists(path) ? readTextFile(path) : "{}";
      if (!nlohmann::json::parse(text).is_object()) return false;  // parse throws on a torn file
      // A new parser each time makes every round load, merge and store the shared file, which is
      // what exposes lost updates.
      AuxJsonParser parser(path);
      parser.writeHistogram(firstLayer + i, makeHistogram(0.0, 1.0, {i}));
      if (!parser.flush()) return false;
    }
    // A warning would mean that a parser met a malformed file even though the plain reads above
    // were fine.
    return capture.lines().empty();
  };
  pid_t children[2] = {};
  for (unsigned long c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // The child has to end here with its result; if it went on, it would fork again and run the
    // rest of the tests.
    if (children[c] == 0) {
      velmora::sys::testing::exitWithResultOf([&] { return writer(c * kFlushes); });
    }
  }
  // Both children must have finished before the final check, or layers still to be written would
  // look lost.
  for (const pid_t child : children) {
    EXPECT_EQ(velmora::sys::testing::waitForChild(child),
              velmora::sys::testing::ChildResult::PASSED);
  }
  AuxJsonParser result(path);
  for (unsigned long layer = 0; layer < 2 * kFlushes; ++layer) {
    // Each writer stored its round number as the only bucket: layer 250 comes from the second
    // process in round 50 and must hold {50}. The assertion stops at the first wrong layer instead
    // of reporting hundreds.
    ASSERT_EQ(result.getHistogram(layer).buckets, std::vector<unsigned long>{layer % kFlushes})
        << layer;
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
  // Reading alone must not create the side file, not even when the parser is destroyed.
  EXPECT_FALSE(velmora::sys::file::exists(path));
}

TEST(AuxJsonParser, unwritableFileIsReported) {
  TemporaryFolder folder;
  // The parent folder does not exist, so writing has to fail whatever rights the user running the
  // test has.
  const std::string path = folder.file("missing-folder/a.aux.json");
  quarn::testing::LogCapture capture;
  AuxJsonParser parser(path);
  parser.writeHistogram(0, makeHistogram(0.0, 1.0, {1}));
  EXPECT_FALSE(parser.flush());
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot write json file " + path + " . "), 1u);
  // As on a full disk, the histogram stays readable in memory after the failed flush.
  expectSameHistogram(parser.getHistogram(0), makeHistogram(0.0, 1.0, {1}));
}

}  // namespace
}  // namespace quarn::imageio
