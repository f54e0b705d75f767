/*
 * Checks the XML text that carries a version number in a TIFF tag, first as plain strings and then
 * inside files. The string tests take the output of generatePICsVersionTag, whole or altered, and
 * hand it to parsePICsVersionTag. The file tests store the text with writePICsVersionTag and fetch
 * it with readPICsVersionTag. The header length and footer below pin the layout, so a change to
 * the generated wording has to be matched here.
 */
#include "Velmora/ioimage/metadata/PICsVersion.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Velmora/ioimage/setup/TiffTags.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace velmora::ioimage::detail {
namespace {

// Counts everything up to and including the opening Value tag, so the version's first digit sits
// at index 283.
constexpr std::size_t kHeaderLength = 283;
const std::string kFooter = "</Value></ContextItem></Observations>";

std::string withValue(const std::string& value) {
  // The version passed here is irrelevant, because the cut at kHeaderLength drops it together with
  // the footer.
  const std::string text = generatePICsVersionTag({0, 0});
  return text.substr(0, kHeaderLength) + value + kFooter;
}

TEST(PICsVersion, generatedTextHasHeaderVersionAndFooter) {
  const std::string text = generatePICsVersionTag({1, 0});
  // The 3 is the length of "1.0".
  EXPECT_EQ(text.size(), kHeaderLength + 3 + kFooter.size());
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this string.
  EXPECT_EQ(text.rfind(R"(<?xml version="1.0" encoding="UTF-8"?><Observations xmlns=")", 0), 0u);
  EXPECT_EQ(text.substr(kHeaderLength - 7), "<Value>1.0" + kFooter);
  EXPECT_NE(text.find("/def/PICS-V</Code>"), std::string::npos);
  EXPECT_NE(text.find(R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"),
            std::string::npos);
  EXPECT_NE(text.find(" PAIL_Obs_020.xsd\">"), std::string::npos);

  const std::optional<metadata::PICsVersion> parsed = parsePICsVersionTag(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->majorVersion, 1u);
  EXPECT_EQ(parsed->minorVersion, 0u);
}

TEST(PICsVersion, parsesVersionValues) {
  struct Case {
    const char* value;
    bool valid;
    std::uint32_t major, minor;
  };
  // Leading zeros are accepted and dropped, so "07.01" gives 7 and 1. Exactly two numeric parts
  // are required, and 99999999999 is refused because it exceeds 4294967295, the largest 32-bit
  // value.
  const Case cases[] = {
      {"2.10", true, 2, 10},  {"07.01", true, 7, 1},
      {"1.2.3", false, 0, 0}, {"1", false, 0, 0},
      {".5", false, 0, 0},    {"a.b", false, 0, 0},
      {"3.x", false, 0, 0},   {"99999999999.1", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::optional<metadata::PICsVersion> parsed = parsePICsVersionTag(withValue(c.value));
    ASSERT_EQ(parsed.has_value(), c.valid);
    if (c.valid) {
      EXPECT_EQ(parsed->majorVersion, c.major);
      EXPECT_EQ(parsed->minorVersion, c.minor);
    }
  }
}

TEST(PICsVersion, refusesTextsOfOtherShapes) {
  const std::string good = generatePICsVersionTag({1, 2});
  std::string otherSchema = good;
  // Both names have 12 characters, so the length stays right and just the content differs.
  otherSchema.replace(otherSchema.find("PAIL_Obs_020"), 12, "PAIL_Obs_021");
  const std::string cases[] = {
      "", good.substr(0, kHeaderLength) + "1.2", good + " ", otherSchema, good.substr(0, 100),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parsePICsVersionTag(text));
  }
}

TEST(PICsVersion, writtenToAndReadFromATiff) {
  sys::file::UniqueTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/ortho.tif";
  testing::writeMultipageTiff(path, {"first", "second"});
  // A TIFF without the tag reads as an empty string, not as an error.
  EXPECT_EQ(readPICsVersionTag(path), "");

  const std::string text = generatePICsVersionTag({1, 0});
  writePICsVersionTag(path, text);
  EXPECT_EQ(readPICsVersionTag(path), text);
  registerTiffTags();  // a second registration changes nothing
  EXPECT_EQ(readPICsVersionTag(path), text);
}

TEST(PICsVersion, failures) {
  sys::file::UniqueTemporaryDir dir;
  const std::string notTiff = dir.path().toStdString() + "/notes.tif";
  testing::writeBytes(notTiff, {'n', 'o', 't', ' ', 'a', ' ', 't', 'i', 'f', 'f'});
  const std::string missing = dir.path().toStdString() + "/missing.tif";
  EXPECT_EQ(readPICsVersionTag(missing), "");
  for (const std::string& path : {notTiff, missing}) {
    SCOPED_TRACE(path);
    try {
      writePICsVersionTag(path, "x");
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to open '" + path + "'");
    }
  }
  // The failed write must not leave a new file behind.
  EXPECT_FALSE(sys::file::exists(sys::file::Path(missing)));
}

}  // namespace
}  // namespace velmora::ioimage::detail
