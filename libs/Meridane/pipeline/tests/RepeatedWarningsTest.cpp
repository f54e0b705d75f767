/*
 * Feeds warnings through RepeatedWarnings and compares the log lines that come out, for texts that
 * many files share and for texts without a file. Each case hands its warnings to written(), which
 * returns the captured lines in the order they were logged, so both the folding and the order are
 * checked. The last test raises the log threshold to ERROR and expects no line.
 */
#include "Meridane/pipeline/scan/RepeatedWarnings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;

struct Warning {
  std::string before;
  std::string file;
  std::string after;
};

std::vector<std::string> written(const std::vector<Warning>& warnings) {
  const LogCapture log(LogLevel::WARNING);
  {
    // No flush is called in here: the inner scope destroys the collector, which writes its lines,
    // before the log is read below.
    RepeatedWarnings repeated;
    for (const Warning& w : warnings) repeated.add(w.before, w.file, w.after);
  }
  std::vector<std::string> texts;
  for (const LogCapture::Line& line : log.lines()) texts.push_back(line.text);
  return texts;
}

TEST(RepeatedWarnings, aTextManyFilesShareIsWrittenOnceWithItsCountAndFirstNames) {
  struct Case {
    const char* name;
    std::vector<Warning> added;
    std::vector<std::string> lines;
  };
  const Warning inA{"Bad value in ", "a.tif", ": 7"};
  const Warning inB{"Bad value in ", "b.tif", ": 7"};
  const Warning inC{"Bad value in ", "c.tif", ": 7"};
  const Warning inD{"Bad value in ", "d.tif", ": 7"};
  const Warning forFile{"Could not load metadata for file ", "a.tif", ": empty"};
  const Warning forOther{"Could not load metadata for file ", "b.tif", ": empty"};
  // With an empty file name there is nothing to count or list, so adding it twice still gives the
  // bare text once.
  const Warning noFile{"Invalid focal length in camera database for X Y", "", ""};
  const Case cases[] = {
      {"one file", {inA}, {"Bad value in a.tif: 7"}},
      {"three files", {inA, inB, inC}, {"Bad value in 3 files (a.tif, b.tif, c.tif): 7"}},
      {"four files",
       {inA, inB, inC, inD},
       {"Bad value in 4 files (a.tif, b.tif, c.tif and 1 more): 7"}},
      {"\"file <name>\" becomes \"<n> files (...)\"",
       {forFile, forOther},
       {"Could not load metadata for 2 files (a.tif, b.tif): empty"}},
      {"a text without a file, twice",
       {noFile, noFile},
       {"Invalid focal length in camera database for X Y"}},
      {"texts in the order they first came",
       {inA, forFile, inB},
       {"Bad value in 2 files (a.tif, b.tif): 7", "Could not load metadata for file a.tif: empty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = written(c.added);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The expected text need only occur somewhere in the line, so whatever else the line carries
      // does not matter.
      EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
    }
  }
}

TEST(RepeatedWarnings, belowTheWarningThresholdNothingIsKept) {
  const LogCapture log(LogLevel::ERROR);
  RepeatedWarnings repeated;
  repeated.add("Bad value in ", "a.tif");
  repeated.flush();
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace quarn::pipeline
