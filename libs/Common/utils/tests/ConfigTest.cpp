/*
 * Pins how configuration text is parsed, read back as typed values, traced and expanded. Most
 * tests build a Config from text or single values, read it through the getters and compare both
 * the results and the exact log records, which the fixture collects. Texts that do not convert are
 * looked at in both modes: a lenient configuration warns and returns the default, a strict one
 * throws. Copies are a recurring theme, since a copy has its own values but shares the registry of
 * defaults and the notes on which keys were read or reported. The last part covers macro
 * replacement and the text replacement function behind the same header.
 */
#include "Common/utils/Config.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::config::Config;
using quarn::config::replaceAll;
using quarn::log::LogLevel;
namespace qlog = quarn::log;

// Captures every log line of a test.
class ConfigTest : public ::testing::Test {
 protected:
  // Returns a signed number so that tests can compare it with plain literals such as 0.
  int count(LogLevel level) const { return static_cast<int>(m_log.count(level)); }
  std::vector<std::string> texts(LogLevel level) const { return m_log.texts(level); }

  // Set to the most detailed level so that DEBUG records are caught too. Tests clear it after
  // their setup when they count records, as a successful parse writes some of its own.
  quarn::testing::LogCapture m_log{LogLevel::VERBOSE};
};

// ---- parsing ------------------------------------------------------------------

TEST_F(ConfigTest, SectionsCommentsAndSeparators) {
  Config config;
  ASSERT_TRUE(config.addFromString("[a]\nx = 1 # note\n[b]\ny: 2;\n"));
  EXPECT_EQ(config.getNumSections(), 2u);
  EXPECT_EQ(config.getNumKeys(), 2u);
  EXPECT_EQ(config.getNumKeys("a"), 1u);
  EXPECT_EQ(config.getNumKeys("b"), 1u);
  EXPECT_EQ(config.getNumKeys("c"), 0u);
  EXPECT_EQ(config.getAsString("a", "x", "-"), "1");
  EXPECT_EQ(config.getAsString("b", "y", "-"), "2");
  EXPECT_EQ(config.dump(), "[a]\n  x = 1\n[b]\n  y = 2\n");
}

// A text that yields exactly one pair, together with the section, key and value expected from it.
struct LineCase {
  std::string text;
  std::string section;
  std::string key;
  std::string value;
};

TEST_F(ConfigTest, LineForms) {
  // The first separator of either kind splits the line, so "a:b = c" has the key a and the value
  // "b = c". A comment starts at the first # or ; even inside a value, which turns "a#b" into "a".
  // Blanks, tabs and carriage returns are trimmed around names and values but kept within them.
  const std::vector<LineCase> table = {
      {"[s]\nk=v", "s", "k", "v"},
      {"[s]\n  k  =  v  ", "s", "k", "v"},
      {"[s]\n\tk\t:\tv w\t", "s", "k", "v w"},
      {"[s]\na:b = c", "s", "a", "b = c"},
      {"[s]\na=b:c", "s", "a", "b:c"},
      {"[s]\nk =", "s", "k", ""},
      {"[s]\r\nk = v\r\n", "s", "k", "v"},
      {"[ spaced ]\nk = v", "spaced", "k", "v"},
      {"[\tx y\t]\nk = v", "x y", "k", "v"},
      {"k = v", "", "k", "v"},
      {"# comment only\n; another\n\n   \n[s]\nk = v;comment", "s", "k", "v"},
      {"[s] # comment\nk = a#b", "s", "k", "a"},
      {"[s]\nkey with space = v", "s", "key with space", "v"},
      {"[]\nk = v", "", "k", "v"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.text);
    Config config;
    ASSERT_TRUE(config.addFromString(row.text));
    EXPECT_EQ(config.getNumKeys(), 1u);
    EXPECT_TRUE(config.hasKey(row.section, row.key));
    // The default differs from every expected value, so the row with an empty value shows that a
    // present empty key gives the empty string and not the default.
    EXPECT_EQ(config.getAsString(row.section, row.key, "default"), row.value);
  }
}

TEST_F(ConfigTest, PairBeforeHeaderDumpedUnderEmptySection) {
  Config config;
  ASSERT_TRUE(config.addFromString("top = 1\n[s]\nk = 2\n"));
  EXPECT_TRUE(config.hasSection(""));
  EXPECT_EQ(config.dump(), "[]\n  top = 1\n[s]\n  k = 2\n");
}

// The section opened by one call does not carry over: the second text has no header, so b lands in
// the empty section instead of in s.
TEST_F(ConfigTest, CurrentSectionStartsEmptyForEachCall) {
  Config config;
  ASSERT_TRUE(config.addFromString("[s]\na = 1\n"));
  ASSERT_TRUE(config.addFromString("b = 2\n"));
  EXPECT_TRUE(config.hasKey("s", "a"));
  EXPECT_TRUE(config.hasKey("", "b"));
  EXPECT_FALSE(config.hasKey("s", "b"));
}

// A section may be reopened, in the same text or in a later one. Its pairs are merged, and a
// repeated key is overwritten, so the key count stays at 1.
TEST_F(ConfigTest, LaterValueWinsWithinAndAcrossTexts) {
  Config config;
  ASSERT_TRUE(config.addFromString("[a]\nk = 1\n[b]\nz = 0\n[a]\nk = 2\n"));
  EXPECT_EQ(config.getAsString("a", "k", ""), "2");
  ASSERT_TRUE(config.addFromString("[a]\nk = 3\n"));
  EXPECT_EQ(config.getAsString("a", "k", ""), "3");
  EXPECT_EQ(config.getNumKeys("a"), 1u);
}

// Sections come into being with their first pair. A header with nothing below it leaves no trace
// in the count, in hasSection or in the dump.
TEST_F(ConfigTest, HeaderAloneCreatesNothing) {
  Config config;
  ASSERT_TRUE(config.addFromString("[empty]\n[other]\n"));
  EXPECT_EQ(config.getNumSections(), 0u);
  EXPECT_FALSE(config.hasSection("empty"));
  EXPECT_EQ(config.dump(), "");
}

TEST_F(ConfigTest, EmptyTextIsAccepted) {
  Config config;
  EXPECT_TRUE(config.addFromString(""));
  EXPECT_EQ(config.getNumSections(), 0u);
}

// A text is taken over as a whole or not at all. The lines before the broken one are valid, and
// one even changes an existing key, yet none of them may reach the configuration.
TEST_F(ConfigTest, LineWithoutSeparatorLeavesConfigUnchanged) {
  Config config;
  ASSERT_TRUE(config.addFromString("[keep]\nk = v\n"));
  const std::string before = config.dump();
  m_log.clear();
  EXPECT_FALSE(config.addFromString("[keep]\nk = changed\n[new]\na = 1\nbroken line\nb = 2\n"));
  EXPECT_EQ(config.dump(), before);
  const auto errors = texts(LogLevel::ERROR);
  ASSERT_EQ(errors.size(), 1u);
  // The message gives the section that was open at the faulty line and the line itself, which is
  // what a user needs to find it.
  EXPECT_EQ(errors[0], "ERROR: No separator found for key [broken line] in section [new]\n");
}

// The line " = value" has a separator but nothing in front of it once trimmed. This too rejects
// the whole text, including the valid pair a = 1 above it.
TEST_F(ConfigTest, EmptyKeyFailsWholeText) {
  Config config;
  m_log.clear();
  EXPECT_FALSE(config.addFromString("[s]\na = 1\n = value\n"));
  EXPECT_EQ(config.getNumSections(), 0u);
  const auto errors = texts(LogLevel::ERROR);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "ERROR: Cannot create empty key on section [s] with value value\n");
}

TEST_F(ConfigTest, KeysAreCaseSensitive) {
  Config config;
  ASSERT_TRUE(config.addFromString("[s]\nKey = 1\nkey = 2\n"));
  EXPECT_EQ(config.getNumKeys("s"), 2u);
  EXPECT_EQ(config.getAsString("s", "Key", ""), "1");
  EXPECT_EQ(config.getAsString("s", "key", ""), "2");
  EXPECT_FALSE(config.hasSection("S"));
}

TEST_F(ConfigTest, SuccessfulParseLogsDumpAtDebug) {
  Config config;
  m_log.clear();
  ASSERT_TRUE(config.addFromString("[s]\nk = v\n"));
  const auto debug = texts(LogLevel::DEBUG);
  ASSERT_EQ(debug.size(), 1u);
  // The two line breaks at the end have different sources: the dump ends with one, and the log
  // record adds its own.
  EXPECT_EQ(debug[0], "DEBUG: config after adding some values:\n[s]\n  k = v\n\n");
}

TEST_F(ConfigTest, AddValueAndStaticAddValue) {
  Config config;
  EXPECT_TRUE(config.addValue("", "k", "v"));
  EXPECT_TRUE(config.hasKey("", "k"));
  EXPECT_FALSE(config.addValue("s", "", "v"));
  EXPECT_FALSE(config.hasSection("s"));

  // The static form works on a map supplied by the caller and follows the same rules: a repeated
  // key is overwritten, and an empty key is refused without adding anything.
  Config::SectionMap map;
  EXPECT_TRUE(Config::addValue("a", "b", "c", map));
  EXPECT_TRUE(Config::addValue("a", "b", "d", map));
  EXPECT_FALSE(Config::addValue("a", "", "e", map));
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map["a"]["b"], "d");
  // This dump formats the map it is given, not the pairs that config itself holds.
  EXPECT_EQ(config.dump(map), "[a]\n  b = d\n");
  EXPECT_EQ(config.dump(Config::SectionMap{}), "");
}

TEST_F(ConfigTest, DumpIsSortedBytewise) {
  Config config;
  config.addValue("b", "z", "1");
  config.addValue("a", "y", "2");
  config.addValue("B", "x", "3");
  config.addValue("a", "X", "4");
  // Upper case sorts before lower case because the bytes are compared: B is 66 and a is 97. The
  // order of insertion plays no part, so equal contents give equal dumps.
  EXPECT_EQ(config.dump(), "[B]\n  x = 3\n[a]\n  X = 4\n  y = 2\n[b]\n  z = 1\n");
}

// ---- files ----------------------------------------------------------------------

TEST_F(ConfigTest, AddFromFile) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.writeFile("config.ini", "[s]\r\nk = v\r\n");
  Config config;
  m_log.clear();
  ASSERT_TRUE(config.addFromFile(path));
  EXPECT_EQ(config.getAsString("s", "k", ""), "v");
  const auto info = texts(LogLevel::INFO);
  // Only the first INFO record is pinned, so further ones may follow without failing the test.
  ASSERT_GE(info.size(), 1u);
  EXPECT_EQ(info[0], "INFO: Reading configuration from file " + path + "\n");
}

// A file that cannot be opened must leave the pairs from before in place, besides returning false
// and logging one error with the path and the reason.
TEST_F(ConfigTest, AddFromMissingFileFails) {
  Config config;
  config.addValue("s", "k", "v");
  m_log.clear();
  const std::string path = "/nonexistent-dir-xyz/config.ini";
  EXPECT_FALSE(config.addFromFile(path));
  EXPECT_EQ(config.dump(), "[s]\n  k = v\n");
  const auto errors = texts(LogLevel::ERROR);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "ERROR: Couldn't read file " + path + " [Cannot open file]\n");
}

TEST_F(ConfigTest, AddFromMalformedFileFails) {
  const velmora::sys::testing::TemporaryFolder folder;
  Config config;
  EXPECT_FALSE(config.addFromFile(folder.writeFile("config.ini", "[s]\nno separator\n")));
  EXPECT_EQ(config.getNumSections(), 0u);
}

// ---- getters --------------------------------------------------------------------

TEST_F(ConfigTest, GetAsStringAndHas) {
  Config config;
  config.addValue("s", "k", "v");
  struct Case {
    const char* section;
    const char* key;
    bool present;
    const char* value;  // with the default "d"
  };
  // Covers a present key, a missing key in a known section and a missing section. The last two
  // cannot be told apart by the value, since both give the default.
  const Case cases[] = {{"s", "k", true, "v"}, {"s", "other", false, "d"}, {"t", "k", false, "d"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(config.hasKey(c.section, c.key), c.present);
    EXPECT_EQ(config.getAsString(c.section, c.key, "d"), c.value);
  }
  EXPECT_TRUE(config.hasSection("s"));
  EXPECT_FALSE(config.hasSection("t"));
}

// A missing key and an empty value give the default silently. Text that is not one whole number
// gives it with a warning, even when it starts with a number as 2.25xyz does.
TEST_F(ConfigTest, GetAsDouble) {
  Config config;
  ASSERT_TRUE(config.addFromString("[s]\nd = 1.5\nbad = abc\nempty =\nlead = 2.25xyz\n"));
  m_log.clear();
  EXPECT_DOUBLE_EQ(config.getAsDouble("s", "d", 9.0), 1.5);
  EXPECT_DOUBLE_EQ(config.getAsDouble("s", "missing", 9.0), 9.0);
  EXPECT_DOUBLE_EQ(config.getAsDouble("s", "empty", 9.0), 9.0);
  // Checked between the two groups of reads, so a warning from one of the quiet cases cannot hide
  // among those expected below.
  EXPECT_EQ(count(LogLevel::WARNING), 0);
  EXPECT_DOUBLE_EQ(config.getAsDouble("s", "lead", 9.0), 9.0);
  EXPECT_DOUBLE_EQ(config.getAsDouble("s", "bad", 9.5), 9.5);
  const auto warnings = texts(LogLevel::WARNING);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0],
            "WARNING: Cannot convert section:[s], key:[lead], value:[2.25xyz] into a double. "
            "Default [9] used instead\n");
  EXPECT_EQ(warnings[1],
            "WARNING: Cannot convert section:[s], key:[bad], value:[abc] into a double. "
            "Default [9.5] used instead\n");
}

// A global C++ locale with ',' as decimal point.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The byte 3 asks for groups of three digits, so a stream that followed this locale would write
  // 12345 as 12.345.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(ConfigTest, NumbersIndependentOfGlobalLocale) {
  // The new locale takes ownership of the facet and deletes it with its last user, so no delete is
  // needed here.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  Config config;
  config.addValue("s", "d", "1.5");
  config.addValue("s", "f", "2.75");
  config.addValue("s", "i", "12345");
  const double d = config.getAsDouble("s", "d", 0.0);
  const float f = config.getAs<float>("s", "f", 0.0f);
  const int i = config.getAs<int>("s", "i", 0);
  // The values are held in locals and the old locale is put back before anything is compared, so
  // the comma locale affects neither the messages of a failed check nor later tests.
  std::locale::global(previous);
  EXPECT_DOUBLE_EQ(d, 1.5);
  EXPECT_FLOAT_EQ(f, 2.75f);
  EXPECT_EQ(i, 12345);
}

// The first group of reads must convert, or fall back, without a warning. The second must warn
// once per read, in the order of the calls. 4000000000 does not fit a signed 32-bit integer, so it
// shows that the unsigned getter has a range of its own.
TEST_F(ConfigTest, GetAsTypes) {
  Config config;
  ASSERT_TRUE(
      config.addFromString("[s]\n"
                           "one = 1\nzero = 0\nword = true\n"
                           "i = 12abc\nneg = -7\nbadint = x12\n"
                           "ul = 4000000000\nf = 0.25\nd = 3.125\n"
                           "empty =\nspaced =   42\n"));
  m_log.clear();
  EXPECT_TRUE(config.getAs<bool>("s", "one", false));
  EXPECT_FALSE(config.getAs<bool>("s", "zero", true));
  EXPECT_EQ(config.getAs<int>("s", "neg", 0), -7);
  EXPECT_EQ(config.getAs<unsigned long>("s", "ul", 0ul), 4000000000ul);
  EXPECT_FLOAT_EQ(config.getAs<float>("s", "f", 0.0f), 0.25f);
  EXPECT_DOUBLE_EQ(config.getAs<double>("s", "d", 0.0), 3.125);
  EXPECT_EQ(config.getAs<int>("s", "empty", 5), 5);
  EXPECT_EQ(config.getAs<int>("s", "missing", 6), 6);
  EXPECT_EQ(config.getAs<int>("s", "spaced", 0), 42);
  EXPECT_EQ(count(LogLevel::WARNING), 0);

  // The default 0 comes back, not the 12 that the text begins with.
  EXPECT_EQ(config.getAs<int>("s", "i", 0), 0);
  // The result alone would not show whether "true" had been understood, as the default is true as
  // well. The second warning below shows that it was not.
  EXPECT_TRUE(config.getAs<bool>("s", "word", true));
  EXPECT_EQ(config.getAs<int>("s", "badint", -3), -3);
  const auto warnings = texts(LogLevel::WARNING);
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0],
            "WARNING: Cannot convert section:[s], key:[i], value:[12abc] into an int. "
            "Default [0] used instead.\n");
  EXPECT_EQ(warnings[1],
            "WARNING: Cannot convert section:[s], key:[word], value:[true] into a bool (0 or 1). "
            "Default [1] used instead.\n");
  EXPECT_EQ(warnings[2],
            "WARNING: Cannot convert section:[s], key:[badint], value:[x12] into an int. "
            "Default [-3] used instead.\n");
}

// Every text that is not one whole value of the key's type keeps the default and says so in one
// WARNING, a number followed by more text included.
TEST_F(ConfigTest, BadTextsByKeyType) {
  // DOUBLE and GET_AS_DOUBLE read the same type by two different methods, whose warnings differ in
  // the final full stop.
  enum class Getter { BOOL, INT, UNSIGNED, FLOAT, DOUBLE, GET_AS_DOUBLE };
  // Reads the key with a default that is fixed for each getter and turns the result into text, so
  // that one table can serve all types. A bool prints as 1.
  const auto read = [](Getter getter, const Config& config) {
    std::ostringstream value;
    switch (getter) {
      case Getter::BOOL:
        value << config.getAs<bool>("s", "k", true);
        break;
      case Getter::INT:
        value << config.getAs<int>("s", "k", 7);
        break;
      case Getter::UNSIGNED:
        value << config.getAs<unsigned long>("s", "k", 8ul);
        break;
      case Getter::FLOAT:
        value << config.getAs<float>("s", "k", 0.5f);
        break;
      case Getter::DOUBLE:
        value << config.getAs<double>("s", "k", 2.5);
        break;
      case Getter::GET_AS_DOUBLE:
        value << config.getAsDouble("s", "k", 2.5);
        break;
    }
    return value.str();
  };
  // What each getter keeps, and how its warning names the type and ends.
  struct Reading {
    const char* kept;
    const char* type;
    const char* end;
  };
  const auto readingOf = [](Getter getter) -> Reading {
    switch (getter) {
      case Getter::BOOL:
        return {"1", "a bool (0 or 1)", "."};
      case Getter::INT:
        return {"7", "an int", "."};
      case Getter::UNSIGNED:
        return {"8", "an unsigned integer", "."};
      case Getter::FLOAT:
        return {"0.5", "a float", "."};
      case Getter::DOUBLE:
        return {"2.5", "a double", "."};
      case Getter::GET_AS_DOUBLE:
        // Leaves the switch for the return below it, which differs from the DOUBLE case only in
        // having no full stop.
        break;
    }
    return {"2.5", "a double", ""};
  };
  struct Case {
    Getter getter;
    const char* text;
  };
  // The out-of-range rows lie past the limits of their types: 18446744073709551616 is 2 to the
  // power of 64, one more than 64 bits hold, 1e39 exceeds the largest float of about 3.4e38, and
  // 1e400 the largest double of about 1.8e308. A minus sign is refused for unsigned values instead
  // of wrapping round, and nan and inf do not count as numbers here.
  const Case cases[] = {
      {Getter::UNSIGNED, "-1"},
      {Getter::UNSIGNED, "18446744073709551616"},
      {Getter::UNSIGNED, "eight"},
      {Getter::UNSIGNED, "12abc"},
      {Getter::UNSIGNED, "1e3"},
      {Getter::UNSIGNED, "2.5"},
      {Getter::UNSIGNED, "64x"},
      {Getter::INT, "3000000000"},
      {Getter::INT, "-3000000000"},
      {Getter::INT, "1.5"},
      {Getter::BOOL, "true"},
      {Getter::BOOL, "2"},
      {Getter::BOOL, "0x"},
      {Getter::FLOAT, "1e39"},
      {Getter::FLOAT, "nan"},
      {Getter::DOUBLE, "inf"},
      {Getter::DOUBLE, "1e400"},
      {Getter::DOUBLE, "0,5"},
      {Getter::GET_AS_DOUBLE, "NaN"},
      {Getter::GET_AS_DOUBLE, "-inf"},
      {Getter::GET_AS_DOUBLE, "3.5 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh configuration for each row is needed because a bad text is reported only once per
    // configuration.
    Config config;
    config.addValue("s", "k", c.text);
    m_log.clear();
    const Reading reading = readingOf(c.getter);
    EXPECT_EQ(read(c.getter, config), reading.kept);
    EXPECT_EQ(
        texts(LogLevel::WARNING),
        std::vector<std::string>{"WARNING: Cannot convert section:[s], key:[k], value:[" +
                                 std::string(c.text) + "] into " + reading.type + ". Default [" +
                                 reading.kept + "] used instead" + reading.end + "\n"});
  }
}

TEST_F(ConfigTest, BadTextReportedOncePerConfigurationAndCopies) {
  Config config;
  config.addValue("s", "k", "-1");
  // Copied before the first bad read, so the single warning shows that both share the memory of
  // what was reported, not that the copy inherited a finished note.
  const Config copy(config);
  m_log.clear();
  EXPECT_EQ(config.getAs<unsigned long>("s", "k", 4ul), 4u);
  // The copy stays silent but still returns its own default, 5. Only the report is suppressed, not
  // the fallback.
  EXPECT_EQ(copy.getAs<unsigned long>("s", "k", 5ul), 5u);
  EXPECT_EQ(count(LogLevel::WARNING), 1);
  // Another text is another report.
  config.addValue("s", "k", "-2");
  EXPECT_EQ(config.getAs<unsigned long>("s", "k", 4ul), 4u);
  EXPECT_EQ(count(LogLevel::WARNING), 2);
}

// The result is an index into the list of words, so "yes" gives 1. An absent key, an empty value
// and an unknown word all give no index, and only the unknown word is reported. The comparison
// respects case, which is why "Yes" is refused.
TEST_F(ConfigTest, GetChoice) {
  Config config;
  ASSERT_TRUE(config.addFromString("[s]\nword = yes\nupper = Yes\nempty =\n"));
  const std::vector<std::string> words = {"auto", "yes", "no"};
  m_log.clear();
  EXPECT_EQ(config.getChoice("s", "word", words, "auto"), std::optional<std::size_t>(1));
  EXPECT_EQ(config.getChoice("s", "empty", words, "auto"), std::nullopt);
  EXPECT_EQ(config.getChoice("s", "absent", words, "auto"), std::nullopt);
  EXPECT_EQ(count(LogLevel::WARNING), 0);
  // The last argument appears in the warning only. The result stays empty, so it is up to the
  // caller to apply the fallback it named.
  EXPECT_EQ(config.getChoice("s", "upper", words, "no"), std::nullopt);
  EXPECT_EQ(
      texts(LogLevel::WARNING),
      std::vector<std::string>{"WARNING: Cannot convert section:[s], key:[upper], "
                               "value:[Yes] into one of auto, yes, no. [no] used instead.\n"});
}

// A strict configuration refuses each text that a lenient one would replace by the default,
// naming the section, the key, the text and what the key takes; whole values read as always.
TEST_F(ConfigTest, StrictConfigurationRefusesTextsThatAreNotOneWholeValue) {
  Config config;
  ASSERT_TRUE(config.addFromString(
      "[pipeline]\nthreads = 4\nnegative = -1\nword = abc\nhuge = 99999999999999999999\n"
      "exponent = 1e3\nfraction = 2.5\ntrailing = 64x\nscale = 0.5\nmetres = 3.5 m\n"
      "flag = true\ngpu = maybe\nempty =\n"));
  // Set before the copy is made, and every read below goes through the copy, so the test also
  // shows that strictness is copied.
  config.setStrict(true);
  const Config copy(config);
  m_log.clear();
  EXPECT_EQ(copy.getAs<unsigned long>("pipeline", "threads", 1ul), 4u);
  EXPECT_DOUBLE_EQ(copy.getAsDouble("pipeline", "scale", 1.0), 0.5);
  // Empty and absent keys are no errors even in strict mode: they still give the default, here 7
  // and 8.
  EXPECT_EQ(copy.getAs<unsigned long>("pipeline", "empty", 7ul), 7u);
  EXPECT_EQ(copy.getAs<unsigned long>("pipeline", "absent", 8ul), 8u);

  const std::string unsignedRange = "an unsigned integer from 0 to 18446744073709551615";
  // One read that must throw, with the key, the text and the description of accepted values that
  // the exception has to carry. The reads are wrapped in functions because they use different
  // getters and types.
  struct Case {
    std::function<void()> read;
    const char* key;
    const char* value;
    std::string expected;
  };
  const Case cases[] = {
      {[&] { copy.getAs<unsigned long>("pipeline", "negative", 1ul); }, "negative", "-1",
       unsignedRange},
      {[&] { copy.getAs<unsigned long>("pipeline", "word", 1ul); }, "word", "abc", unsignedRange},
      {[&] { copy.getAs<unsigned long>("pipeline", "huge", 1ul); }, "huge", "99999999999999999999",
       unsignedRange},
      {[&] { copy.getAs<unsigned long>("pipeline", "exponent", 1ul); }, "exponent", "1e3",
       unsignedRange},
      {[&] { copy.getAs<int>("pipeline", "fraction", 1); }, "fraction", "2.5",
       "an int from -2147483648 to 2147483647"},
      {[&] {
         unsigned long size = 4096;
         // The variable's type picks the conversion, so this path reports the same range as the
         // unsigned getter does.
         copy.getIfPresent("pipeline", "trailing", size);
       },
       "trailing", "64x", unsignedRange},
      {[&] { copy.getAsDouble("pipeline", "metres", 1.0); }, "metres", "3.5 m", "a double"},
      {[&] { copy.getAs<bool>("pipeline", "flag", false); }, "flag", "true", "a bool (0 or 1)"},
      {[&] {
         copy.getChoice("pipeline", "gpu", {"auto", "yes", "no"}, "auto");
       },
       "gpu", "maybe", "one of auto, yes, no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    try {
      c.read();
      // Reached only when the read returned normally, that is, when a bad text slipped through.
      ADD_FAILURE() << "no InvalidValueError";
    } catch (const quarn::config::InvalidValueError& error) {
      EXPECT_EQ(error.section(), "pipeline");
      EXPECT_EQ(error.key(), c.key);
      EXPECT_EQ(error.value(), c.value);
      EXPECT_EQ(error.expected(), c.expected);
      // Put together, this reads for example: [pipeline] word = "abc" is not an unsigned integer
      // from 0 to 18446744073709551615.
      EXPECT_EQ(std::string(error.what()),
                std::string("[pipeline] ") + c.key + " = \"" + c.value + "\" is not " + c.expected);
    }
  }
  // In strict mode the exception takes the place of the warning, so a bad text is not reported
  // twice.
  EXPECT_EQ(count(LogLevel::WARNING), 0);
}

// Lists the keys that are present but were not asked for, which is how a misspelt name comes to
// light. Asking with hasKey counts as reading, and so does a read that fails to convert. The key
// that switches the registry on is left out although the test does not read it, and a key that is
// asked for but absent does not appear.
TEST_F(ConfigTest, UnreadKeys) {
  Config config;
  ASSERT_TRUE(config.addFromString(
      "[config]\nregister = 1\n[s]\nread = 1\nasked = 2\ntypo = 3\nbad = x\n[t]\nother = 4\n"));
  const Config copy(config);
  config.getAs<int>("s", "read", 0);
  copy.hasKey("s", "asked");
  config.getAs<int>("s", "bad", 0);  // read, although it did not convert
  config.getAsString("s", "absent", "");
  using Keys = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(config.unreadKeys(), (Keys{{"s", "typo"}, {"t", "other"}}));
  // The two objects were asked for different keys, yet both give the same list, so the record of
  // reads is common to a configuration and its copies.
  EXPECT_EQ(copy.unreadKeys(), config.unreadKeys());
}

// The variable brings its default along and is written only when the key is there. The return
// value tells which of the two happened.
TEST_F(ConfigTest, GetIfPresent) {
  Config config;
  config.addValue("s", "i", "17");
  config.addValue("s", "d", "2.5");
  config.addValue("s", "b", "1");
  int i = 3;
  EXPECT_TRUE(config.getIfPresent("s", "i", i));
  EXPECT_EQ(i, 17);
  double d = 0.0;
  EXPECT_TRUE(config.getIfPresent("s", "d", d));
  EXPECT_DOUBLE_EQ(d, 2.5);
  bool b = false;
  EXPECT_TRUE(config.getIfPresent("s", "b", b));
  EXPECT_TRUE(b);
  unsigned long ul = 99;
  EXPECT_FALSE(config.getIfPresent("s", "absent", ul));
  EXPECT_EQ(ul, 99u);
  float f = 1.25f;
  EXPECT_FALSE(config.getIfPresent("x", "f", f));
  EXPECT_FLOAT_EQ(f, 1.25f);
}

// A true result means that the key exists, not that its text converted. The variable keeps its 8,
// so a caller cannot use the return value to detect a bad text.
TEST_F(ConfigTest, GetIfPresentKeepsValueOnConversionFailure) {
  Config config;
  config.addValue("s", "i", "nope");
  int i = 8;
  EXPECT_TRUE(config.getIfPresent("s", "i", i));
  EXPECT_EQ(i, 8);
}

// ---- registry ---------------------------------------------------------------------

TEST_F(ConfigTest, WithoutRegistryNothingIsRecorded) {
  // Recording is off until the configuration itself asks for it. Without a registry the getters
  // work as usual and its dump is empty, so callers need not check for null before dumping.
  Config config;
  config.addValue("s", "k", "v");
  config.getAsString("s", "k", "d");
  config.getAsDouble("s", "x", 1.0);
  int value = 1;
  config.getIfPresent("s", "absent", value);
  EXPECT_EQ(config.registry(), nullptr);
  EXPECT_EQ(config.dumpRegistry(), "");
}

TEST_F(ConfigTest, RegisterSwitchesRegistryOnlyForExactValueOne) {
  // The switch compares the text with "1" and does not convert it, so 11, true and a 1 with other
  // characters around it leave the registry off.
  for (const std::string value : {"0", "true", " 1x", "11"}) {
    Config config;
    config.addValue("config", "register", value);
    EXPECT_EQ(config.registry(), nullptr) << value;
  }
  Config other;
  // Section names respect case, so "Config" is an ordinary section without influence on the
  // registry.
  other.addValue("Config", "register", "1");
  EXPECT_EQ(other.registry(), nullptr);
  Config on;
  ASSERT_TRUE(on.addFromString("[config]\nregister = 1\n"));
  EXPECT_NE(on.registry(), nullptr);
  // Nothing switches it off.
  on.addValue("config", "register", "0");
  EXPECT_NE(on.registry(), nullptr);
}

// The registry collects the defaults that callers pass, not the values they get back, and so
// documents which keys the program asks for. A later default for the same key replaces the earlier
// one.
TEST_F(ConfigTest, RegistryRecordsDefaults) {
  Config config;
  ASSERT_TRUE(config.addFromString("[config]\nregister = 1\n[s]\npresent = 7\n"));
  EXPECT_EQ(config.dumpRegistry(), "");

  EXPECT_DOUBLE_EQ(config.getAsDouble("s", "k", 0.5), 0.5);
  // Doubles are recorded with six decimals, whatever the default was.
  EXPECT_NE(config.dumpRegistry().find("[s]\n  k = 0.500000\n"), std::string::npos)
      << config.dumpRegistry();

  config.getAsString("t", "name", "d");
  EXPECT_NE(config.dumpRegistry().find("[t]\n  name = d\n"), std::string::npos);
  config.getAsString("t", "name", "e");
  EXPECT_NE(config.dumpRegistry().find("[t]\n  name = e\n"), std::string::npos);

  config.getAs<bool>("u", "flag", true);
  config.getAs<int>("u", "count", 12);
  // The read returns the configured 7 while the registry notes the default 1, as the dump below
  // shows under present.
  EXPECT_EQ(config.getAs<int>("s", "present", 1), 7);
  int absent = 4;
  // For this method the value that the variable holds beforehand is the default, so 4 is recorded.
  config.getIfPresent("u", "absent", absent);
  // The keys come out sorted: flag was asked for before count but stands after it.
  EXPECT_EQ(config.dumpRegistry(),
            "[s]\n  k = 0.500000\n  present = 1\n"
            "[t]\n  name = e\n"
            "[u]\n  absent = 4\n  count = 12\n  flag = 1\n");
  // hasKey and hasSection register nothing.
  config.hasKey("v", "w");
  config.hasSection("v");
  EXPECT_EQ(config.dumpRegistry().find("[v]"), std::string::npos);
}

// A default asked for through the copy must show up in the original, so that a program can hand
// out copies and still dump one complete list.
TEST_F(ConfigTest, CopiesShareRegistry) {
  Config config;
  config.addValue("config", "register", "1");
  const Config copy(config);
  copy.getAsString("a", "b", "c");
  EXPECT_EQ(config.dumpRegistry(), "[a]\n  b = c\n");
  EXPECT_EQ(copy.registry(), config.registry());
  // Values are copied, not shared.
  config.addValue("x", "y", "z");
  EXPECT_FALSE(copy.hasKey("x", "y"));
}

// Getters on a const configuration still write, as they record defaults in the registry. Eight
// threads therefore read fixed keys, ask for absent ones and dump the registry at the same time,
// and none of them may get a wrong value or lose an entry.
TEST_F(ConfigTest, ConcurrentConstGettersWithRegistry) {
  Config config;
  ASSERT_TRUE(config.addFromString("[config]\nregister = 1\n[s]\nd = 1.5\ni = 3\nt = text\n"));
  qlog::setLogLevel(LogLevel::NOTICE);
  const Config& shared = config;
  constexpr int kThreads = 8;
  constexpr int kIterations = 2000;
  // The threads only count mismatches here, and the test thread checks the total once they have
  // ended.
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&shared, &failures, t]() {
      for (int i = 0; i < kIterations; ++i) {
        // Each thread has 50 keys of its own, such as k3_7 for thread 3, and goes over them 40
        // times in its 2000 rounds. New entries and repeated ones thus both occur while other
        // threads write.
        const std::string key = "k" + std::to_string(t) + "_" + std::to_string(i % 50);
        if (shared.getAsDouble("s", "d", 0.0) != 1.5) ++failures;
        if (shared.getAs<int>("s", "i", 0) != 3) ++failures;
        if (shared.getAsString("s", "t", "") != "text") ++failures;
        if (shared.getAsString("r", key, "def") != "def") ++failures;
        int value = 5;
        // The key is absent, so the variable has to keep its 5, and the 5 is recorded as the
        // default under the name ending in x.
        shared.getIfPresent("r", key + "x", value);
        if (value != 5) ++failures;
        // Each thread dumps 20 times, so the registry is also read as a whole while others are
        // adding to it.
        if (i % 100 == 0) shared.dumpRegistry();
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(failures.load(), 0);
  // Asking for absent keys fills the registry only. The section r must not appear among the
  // configured values.
  EXPECT_EQ(config.getNumKeys("r"), 0u);
  const std::string registry = config.dumpRegistry();
  for (int t = 0; t < kThreads; ++t) {
    for (int k = 0; k < 50; ++k) {
      const std::string key = "k" + std::to_string(t) + "_" + std::to_string(k);
      // The indentation in front and the text after the key make the match exact, so k0_1 is not
      // found by way of k0_10 or k0_1x.
      EXPECT_NE(registry.find("  " + key + " = def\n"), std::string::npos) << key;
      EXPECT_NE(registry.find("  " + key + "x = 5\n"), std::string::npos) << key;
    }
  }
}

// ---- macros ---------------------------------------------------------------------

TEST_F(ConfigTest, ReplaceMacros) {
  // Each key of the named section is a macro, written in braces where it is used. Macros may use
  // other macros: {a} becomes {b}x and then yx. A name without a definition, like {c}, stays as it
  // is, and so do its braces.
  Config config;
  ASSERT_TRUE(config.addFromString("[macros]\na = {b}x\nb = y\n[other]\nv = {a}{c}\nw = {b}{b}\n"));
  const Config replaced = config.replaceMacros("macros");
  EXPECT_EQ(replaced.getAsString("macros", "a", ""), "yx");
  EXPECT_EQ(replaced.getAsString("macros", "b", ""), "y");
  EXPECT_EQ(replaced.getAsString("other", "v", ""), "yx{c}");
  EXPECT_EQ(replaced.getAsString("other", "w", ""), "yy");
  // The original is untouched.
  EXPECT_EQ(config.getAsString("other", "v", ""), "{a}{c}");
}

// Having no macro section is not an error. The braces stay in the values, and the result dumps the
// same as the source.
TEST_F(ConfigTest, ReplaceMacrosWithAbsentSectionIsACopy) {
  Config config;
  config.addValue("s", "k", "{a}");
  const Config replaced = config.replaceMacros("macros");
  EXPECT_EQ(replaced.dump(), config.dump());
}

// Macros that refer to each other must be followed to the end of the chain, yet a definition that
// leads back to itself must not loop for ever. A self reference is expanded once inside its own
// definition, so x{a} becomes xx{a}, and v takes over that text.
TEST_F(ConfigTest, ReplaceMacrosResolvesChainsAndStopsAtCycles) {
  struct Case {
    const char* name;
    const char* text;
    const char* a;  // the macro a after replacement; null: a cycle, which keeps braces in v
    const char* v;
  };
  // For the two-macro cycle the exact text is left open. Replacement has to return, and an
  // unresolved brace must remain in v.
  const Case cases[] = {
      {"chain resolved to its depth", "[m]\na = {b}\nb = {c}\nc = {d}\nd = end\n[s]\nv = <{a}>\n",
       "end", "<end>"},
      {"self reference terminates", "[m]\na = x{a}\n[s]\nv = {a}\n", "xx{a}", "xx{a}"},
      {"cycle", "[m]\na = {b}\nb = {a}\n[s]\nv = {a}\n", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config config;
    ASSERT_TRUE(config.addFromString(c.text));
    const Config replaced = config.replaceMacros("m");
    const std::string v = replaced.getAsString("s", "v", "");
    if (c.a == nullptr) {
      EXPECT_NE(v.find('{'), std::string::npos);
    } else {
      EXPECT_EQ(replaced.getAsString("m", "a", ""), c.a);
      EXPECT_EQ(v, c.v);
    }
  }
}

// The expanded configuration records its defaults in the same registry as its source, so a dump of
// either shows what was asked for after the replacement.
TEST_F(ConfigTest, ReplaceMacrosSharesRegistry) {
  Config config;
  config.addValue("config", "register", "1");
  config.addValue("m", "a", "1");
  const Config replaced = config.replaceMacros("m");
  EXPECT_EQ(replaced.registry(), config.registry());
}

TEST(ConfigReplaceAll, Cases) {
  // The pattern is the two characters backslash and n, and the replacement is a real line break.
  EXPECT_EQ(replaceAll("a\\nb\\nc", "\\n", "\n"), "a\nb\nc");
  EXPECT_EQ(replaceAll("aaa", "a", "b"), "bbb");
  EXPECT_EQ(replaceAll("none", "x", "y"), "none");
  EXPECT_EQ(replaceAll("", "x", "y"), "");
  EXPECT_EQ(replaceAll("abc", "b", ""), "ac");
  // A new occurrence formed by a replacement with its surroundings is replaced too.
  EXPECT_EQ(replaceAll("aabb", "ab", "a"), "aa");
  // The result is searched again after a replacement: xxx becomes xx and then x. A single pass
  // without going back would stop at xx.
  EXPECT_EQ(replaceAll("xxx", "xx", "x"), "x");
}

// Both cases would never come to an end, because replacing goes on until the pattern no longer
// occurs: a replacement that contains the pattern brings it back each time, and an empty pattern
// is found everywhere. They are refused with an exception that quotes both strings.
TEST(ConfigReplaceAll, UnusablePatternThrows) {
  struct Case {
    const char* pattern;
    const char* replacement;
    const char* message;
  };
  const Case cases[] = {{"x", "xx", "cannot replace [xx] on pattern [x]"},
                        {"", "y", "cannot replace [y] on pattern []"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      replaceAll("text", c.pattern, c.replacement);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
