/*
 * Checks the conversions between epoch seconds and text or split date and time values, in UTC and
 * in local time. Parsing and formatting are both measured against one fixed instant, so the two
 * directions are held to the same number. Tests whose result depends on the time zone or locale
 * install it through a scoped object first, because both are state of the whole process. Bad input
 * is expected to come back as a return value, -1 from parsing and false from splitting, not as an
 * exception.
 */
#include "Common/utils/DateTime.h"
#include "Common/utils/testing/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

#include "Common/utils/testing/ScopedLocale.h"

namespace {

using quarn::testing::ScopedLocale;
using quarn::utils::parseDateTime;
using quarn::utils::parseUtcDateTime;
using quarn::utils::timeToString;
using quarn::utils::timeToValuesUtc;

// 18750 whole days of 86400 seconds give 1620000000, and 07:08:09 adds the remaining 25689.
constexpr long k20210503T070809 = 1620025689;  // 2021-05-03 07:08:09 UTC, a Monday

using quarn::testing::ScopedTimeZone;

TEST(DateTime, parseUtcDateTimeGivesEpochSeconds) {
  EXPECT_EQ(parseUtcDateTime("2021:05:03", 7, 8, 9), k20210503T070809);
  EXPECT_EQ(parseUtcDateTime("1970:01:01", 0, 0, 0), 0);
  // One day plus one second, so the date and the time of day must both count.
  EXPECT_EQ(parseUtcDateTime("1970:01:02", 0, 0, 1), 86401);
}

TEST(DateTime, parseDateTimeUtcWithOtherFormats) {
  EXPECT_EQ(parseDateTime("2021:05:03 07:08:09", "%Y:%m:%d %T", true), k20210503T070809);
  EXPECT_EQ(parseDateTime("03/05/2021 07:08:09", "%d/%m/%Y %H:%M:%S", true), k20210503T070809);
  // Fields that the format does not read count as midnight, which takes the 25689 seconds of
  // 07:08:09 off the constant.
  EXPECT_EQ(parseDateTime("2021-05-03", "%Y-%m-%d", true),
            k20210503T070809 - 7 * 3600 - 8 * 60 - 9);
}

TEST(DateTime, parseDateTimeOfMismatchingTextIsMinusOne) {
  EXPECT_EQ(parseDateTime("not a date", "%Y:%m:%d %T", true), -1);
  // A valid date still fails when its separators differ from those of the format.
  EXPECT_EQ(parseDateTime("2021-05-03 07:08:09", "%Y:%m:%d %T", true), -1);
  EXPECT_EQ(parseDateTime("", "%Y:%m:%d %T", true), -1);
  EXPECT_EQ(parseDateTime("garbage", "%Y", false), -1);
}

TEST(DateTime, parseDateTimeLocalIsStandardTime) {
  // The sign in a POSIX zone rule counts westwards, so CET-1 lies one hour ahead of UTC. Summer
  // time runs from the last Sunday of March to the last Sunday of October.
  ScopedTimeZone tz("CET-1CEST,M3.5.0,M10.5.0/3");
  // Winter: CET is UTC+1.
  EXPECT_EQ(parseDateTime("2021:01:15 12:00:00", "%Y:%m:%d %T", false),
            parseDateTime("2021:01:15 11:00:00", "%Y:%m:%d %T", true));
  // Summer: the daylight-saving flag is 0 as read, so the text still counts as
  // standard time (UTC+1), not as CEST (UTC+2).
  EXPECT_EQ(parseDateTime("2021:07:15 12:00:00", "%Y:%m:%d %T", false),
            parseDateTime("2021:07:15 11:00:00", "%Y:%m:%d %T", true));
}

TEST(DateTime, timeToStringOfEpochInUtc) {
  EXPECT_EQ(timeToString(0, true), "1970:01:01 00:00:00");
  EXPECT_EQ(timeToString(k20210503T070809, true), "2021:05:03 07:08:09");
}

TEST(DateTime, timeToStringWithFormat) {
  EXPECT_EQ(timeToString(0, "%F", true), "1970-01-01");
  EXPECT_EQ(timeToString(k20210503T070809, "%T", true), "07:08:09");
  EXPECT_EQ(timeToString(k20210503T070809, "%z", true), "+0000");
  EXPECT_EQ(timeToString(k20210503T070809, "%A %B", true), "Monday May");
  EXPECT_EQ(timeToString(k20210503T070809, "", true), "");
  EXPECT_EQ(timeToString(k20210503T070809, "at %H h", true), "at 07 h");
}

TEST(DateTime, timeToStringInLocalTime) {
  ScopedTimeZone tz("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(timeToString(0, false), "1970:01:01 01:00:00");
  // Formatting does apply summer time, unlike parsing. Reading this text back as local time would
  // take it as UTC+1 and give 08:08:09 UTC, one hour later than the start value.
  EXPECT_EQ(timeToString(k20210503T070809, false), "2021:05:03 09:08:09");  // CEST
  EXPECT_EQ(timeToString(k20210503T070809, "%z", false), "+0200");
}

TEST(DateTime, classicLocaleWhateverTheProcessLocale) {
  ScopedLocale locale;
  if (!locale.installed()) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(timeToString(k20210503T070809, "%A %B", true), "Monday May");
  EXPECT_EQ(parseDateTime("03 May 2021", "%d %b %Y", true),
            parseDateTime("2021:05:03 00:00:00", "%Y:%m:%d %T", true));
  // "Mai" is the German month name. It must fail even while the German locale is installed, which
  // shows that parsing does not consult the process locale.
  EXPECT_EQ(parseDateTime("03 Mai 2021", "%d %b %Y", true), -1);
}

TEST(DateTime, timeToValuesUtcSplitsDateAndTime) {
  std::string date;
  // No valid time has -1 in these fields, so a value left unwritten would show.
  int hour = -1, minute = -1, second = -1;
  ASSERT_TRUE(timeToValuesUtc(k20210503T070809, date, hour, minute, second));
  EXPECT_EQ(date, "2021:05:03");
  EXPECT_EQ(hour, 7);
  EXPECT_EQ(minute, 8);
  EXPECT_EQ(second, 9);
}

TEST(DateTime, timeToValuesUtcRoundTripsParseUtcDateTime) {
  std::string date;
  int hour = 0, minute = 0, second = 0;
  ASSERT_TRUE(
      timeToValuesUtc(parseUtcDateTime("1999:12:31", 23, 59, 58), date, hour, minute, second));
  EXPECT_EQ(parseUtcDateTime(date, hour, minute, second),
            parseUtcDateTime("1999:12:31", 23, 59, 58));
}

}  // namespace

namespace {

TEST(DateTime, timeToValuesUtcOfUnrepresentableTimeIsFalse) {
  // The year of LONG_MAX seconds does not fit a broken-down time.
  std::string date = "untouched";
  int hour = -1, minute = -1, second = -1;
  // This relies on a 64-bit long; the largest 32-bit value falls in 2038, which would fit.
  EXPECT_FALSE(
      quarn::utils::timeToValuesUtc(std::numeric_limits<long>::max(), date, hour, minute, second));
  EXPECT_EQ(hour, -1);
  EXPECT_EQ(minute, -1);
  EXPECT_EQ(second, -1);
}

}  // namespace
