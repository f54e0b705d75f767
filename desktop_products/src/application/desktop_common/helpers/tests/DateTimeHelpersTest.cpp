#include "application/desktop_common/helpers/DateTimeHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace helpers::datetime {
namespace {

using localization::testing::kLocaleCases;
using localization::testing::ScopedLanguage;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// 2024-04-05 13:07:09 UTC.
constexpr qint64 kMidpoint = 1712322429;

// Local time is India's, half an hour off the hour and without daylight
// saving, so that a missed or doubled conversion shows.
class DateTimeHelpersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("TZ", "Asia/Kolkata", 1);
    ::tzset();
  }
};

// What each of kLocaleCases writes: the short date and the long time of
// the acquisition's start, at 18:36:59 India time for kMidpoint over 20
// seconds, and whether its short date puts the month before the day and
// before the year.
struct LocaleTexts {
  const char* start;
  const char* startShort;  // the short time of 13:07:09 UTC, in local time
  bool monthBeforeDay, monthBeforeYear;
};
const LocaleTexts kTexts[] = {
    {"5 Apr 2024 18:36:59 IST", "5 Apr 2024 18:37:09", false, true},
    {"05.04.24 18:36:59 IST", "05.04.24 18:37", false, true},
    {"2024/04/05 18時36分59秒 IST", "2024/04/05 18:37", true, false},
};

TEST_F(DateTimeHelpersTest, acquisitionTextsInEachLocale) {
  for (std::size_t l = 0; l < kLocaleCases.size(); ++l) {
    SCOPED_TRACE(kLocaleCases[l].locale);
    const ScopedLanguage scoped{QLocale(kLocaleCases[l].locale), kLocaleCases[l].language};
    const QString start = QString::fromUtf8(kTexts[l].start);
    EXPECT_EQ(formatAcquisition(kMidpoint, 20.0f), start + "\nDuration: 00:00:20");
    // Without a duration the start is the midpoint, alone on its line.
    for (const float none : {0.0f, kNaN}) {
      SCOPED_TRACE(none);
      EXPECT_EQ(formatAcquisition(kMidpoint - 10, none), start);
    }
    // A start that cannot be shown whatever the duration.
    EXPECT_EQ(formatAcquisition(0, 20.0f), "Information not available");

    const QDateTime utc = QDateTime::fromSecsSinceEpoch(kMidpoint, Qt::UTC);
    EXPECT_EQ(formatDateTime(utc, false), QString::fromUtf8(kTexts[l].startShort));
    EXPECT_EQ(isMonthFirst(DateFormatStructure::MONTH_DAY), kTexts[l].monthBeforeDay);
    EXPECT_EQ(isMonthFirst(DateFormatStructure::MONTH_YEAR), kTexts[l].monthBeforeYear);
  }
}

// A set of captures reads as the span from the first to the last; a clock
// time of unknown zone is shown as the camera gave it, naming no zone.
TEST_F(DateTimeHelpersTest, captureSpansInEachLocale) {
  struct Texts {
    const char* known;        // kMidpoint over 20 seconds
    const char* unknownZone;  // 16:35:00 over 400 seconds, camera time
    const char* overMidnight;
  };
  const Texts texts[] = {
      {"5 Apr 2024 18:36:59 IST – 18:37:19 IST", "23 Jun 2016 16:31:40 – 16:38:20",
       "23 Jun 2016 23:59:00 – 24 Jun 2016 00:01:00"},
      {"05.04.24 18:36:59 IST – 18:37:19 IST", "23.06.16 16:31:40 – 16:38:20",
       "23.06.16 23:59:00 – 24.06.16 00:01:00"},
      {"2024/04/05 18時36分59秒 IST – 18時37分19秒 IST", "2016/06/23 16時31分40秒 – 16時38分20秒",
       "2016/06/23 23時59分00秒 – 2016/06/24 0時01分00秒"},
  };
  for (std::size_t l = 0; l < kLocaleCases.size(); ++l) {
    SCOPED_TRACE(kLocaleCases[l].locale);
    const ScopedLanguage scoped{QLocale(kLocaleCases[l].locale), kLocaleCases[l].language};
    EXPECT_EQ(formatCaptureSpan(startFromMidpoint(kMidpoint, 20.0f), 20.0f, true),
              QString::fromUtf8(texts[l].known));
    const QDateTime camera = startFromUnknownZoneMidpoint("2016:06:23 16:35:00", 400.0f);
    EXPECT_EQ(formatCaptureSpan(camera, 400.0f, false), QString::fromUtf8(texts[l].unknownZone));
    EXPECT_EQ(formatCaptureSpan(startFromUnknownZoneMidpoint("2016:06:24 00:00:00", 120.0f),
                                120.0f, false),
              QString::fromUtf8(texts[l].overMidnight));
    // One capture, or a span under a second, is one time.
    for (const float none : {0.0f, 0.5f, kNaN}) {
      SCOPED_TRACE(none);
      EXPECT_EQ(formatCaptureSpan(camera, none, false),
                QString::fromUtf8(texts[l].unknownZone).section(QStringLiteral(" – "), 0, 0));
    }
  }
  EXPECT_FALSE(startFromUnknownZoneMidpoint("", 10.0f).isValid());
  EXPECT_FALSE(startFromUnknownZoneMidpoint("2016-06-23T16:35:00", 10.0f).isValid());
}

// A date a name may hold: written out, without weekday and separators.
TEST_F(DateTimeHelpersTest, datesForNamesInEachLocale) {
  const char* const expected[] = {"2 January 2027", "2. Januar 2027", "2027年1月2日"};
  for (std::size_t l = 0; l < kLocaleCases.size(); ++l) {
    SCOPED_TRACE(kLocaleCases[l].locale);
    const ScopedLanguage scoped{QLocale(kLocaleCases[l].locale), kLocaleCases[l].language};
    EXPECT_EQ(formatDateForName(QDate(2027, 1, 2)), QString::fromUtf8(expected[l]));
  }
}

TEST_F(DateTimeHelpersTest, isoTextsCarryTheOwnOffset) {
  EXPECT_EQ(acquisitionToISOWithTimezone(kMidpoint, 20.0f), QString("2024-04-05T18:36:59+05:30"));
  EXPECT_EQ(acquisitionToISOWithTimezone(kMidpoint, kInfinity),
            QString("2024-04-05T18:37:09+05:30"));
  EXPECT_EQ(acquisitionToISOWithTimezone(0, 20.0f), std::nullopt);
  const QDateTime eastern(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, -5 * 3600);
  EXPECT_EQ(formatDateTimeToISOWithTimezone(eastern), "2024-01-02T03:04:05-05:00");
  EXPECT_EQ(startFromMidpoint(kMidpoint, 20.0f).toSecsSinceEpoch(), kMidpoint - 10);
  // Half of 3 seconds is cut to one.
  EXPECT_EQ(startFromMidpoint(kMidpoint, 3.0f).toSecsSinceEpoch(), kMidpoint - 1);
  EXPECT_EQ(startFromMidpoint(kMidpoint, 3.0f).timeSpec(), Qt::LocalTime);
}

TEST_F(DateTimeHelpersTest, durationsInEachLocale) {
  struct Case {
    float seconds;
    const char* expected;
  };
  const Case cases[] = {
      {0.0f, "00:00:00"},
      {59.9f, "00:00:59"},
      {3661.5f, "01:01:01"},
      {86399.0f, "23:59:59"},
      {86400.0f, ""},
      {-1.0f, ""},
      {kNaN, ""},
      {kInfinity, ""},
  };
  for (const auto& locale : kLocaleCases) {
    SCOPED_TRACE(locale.locale);
    const ScopedLanguage scoped{QLocale(locale.locale), locale.language};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.seconds);
      EXPECT_EQ(formatDuration(c.seconds), c.expected);
    }
  }
}

TEST_F(DateTimeHelpersTest, remainingTimesInEachLocale) {
  struct Case {
    float seconds;
    const char* expected;
    const char* withoutSpaces;  // Japanese; null when the same
  };
  const Case cases[] = {
      {0.0f, "0 sec(s)", nullptr},
      {59.9f, "59 sec(s)", nullptr},
      {60.0f, "1 min(s)", nullptr},
      {119.0f, "1 min(s)", nullptr},  // the seconds are dropped from a minute on
      {3600.0f, "1 hour(s)", nullptr},
      {3660.0f, "1 hour(s) 1 min(s)", "1 hour(s)1 min(s)"},
      {86399.0f, "23 hour(s) 59 min(s)", "23 hour(s)59 min(s)"},
      // From a day on the hours count on and the minutes always show.
      {86400.0f, "24 hour(s) 0 min(s)", "24 hour(s)0 min(s)"},
      {90000.0f, "25 hour(s) 0 min(s)", "25 hour(s)0 min(s)"},
      {90060.0f, "25 hour(s) 1 min(s)", "25 hour(s)1 min(s)"},
      {-5.0f, "0 sec(s)", nullptr},
      {kNaN, "", nullptr},
      {kInfinity, "", nullptr},
      {std::numeric_limits<float>::max(), "", nullptr},
  };
  for (const auto& locale : kLocaleCases) {
    SCOPED_TRACE(locale.locale);
    const ScopedLanguage scoped{QLocale(locale.locale), locale.language};
    const bool withoutSpaces = locale.language == localization::Language::JA_JP;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.seconds);
      EXPECT_EQ(formatEstimatedTime(c.seconds),
                withoutSpaces && c.withoutSpaces ? c.withoutSpaces : c.expected);
    }
  }
}

TEST_F(DateTimeHelpersTest, customDateFormats) {
  using Item = DateFormatItem;
  const char* const fragments[] = {"/", " ", ".", "dd", "MMMM", "MMM", "MM", "yyyy", "yy"};
  for (int value = 0; value < 9; ++value) {
    EXPECT_EQ(customDateFormatItem(static_cast<Item>(value)), fragments[value]);
  }
  EXPECT_EQ(customDateFormat({Item::DAY, Item::DOT, Item::MONTH, Item::DOT, Item::YEAR}),
            "dd.MM.yyyy");
  EXPECT_EQ(customDateFormat({Item::MONTH_SHORT, Item::SPACE, Item::YEAR_SHORT, Item::SLASH}),
            "MMM yy/");
  EXPECT_EQ(customDateFormat({}), "");
}

}  // namespace
}  // namespace helpers::datetime
