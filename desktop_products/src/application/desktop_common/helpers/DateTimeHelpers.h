#pragma once

// Date and time texts: the acquisition of an image set (stored as the middle
// instant of its captures, in seconds since the epoch, and their time span),
// durations, the remaining time of a running task, ISO time stamps, and
// pieces of date formats. Texts follow the default QLocale at the call;
// translated texts use the context "helpers::datetime". No function keeps
// state; all may run on any thread. NaN and infinite durations never fail:
// they give the texts named below.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <list>
#include <optional>

namespace helpers::datetime {

// One fragment of a Qt date format.
enum class DateFormatItem {
  SLASH = 0,        // "/"
  SPACE = 1,        // " "
  DOT = 2,          // "."
  DAY = 3,          // "dd"
  MONTH_NAME = 4,   // "MMMM"
  MONTH_SHORT = 5,  // "MMM"
  MONTH = 6,        // "MM"
  YEAR = 7,         // "yyyy"
  YEAR_SHORT = 8    // "yy"
};

// What isMonthFirst compares the month with.
enum class DateFormatStructure { MONTH_DAY = 0, MONTH_YEAR = 1 };

// The locale's short date and, after a space, its long time of the date-time
// as it is (`longTime`), or its short time of the date-time in local time.
QString formatDateTime(const QDateTime& dateTime, bool longTime);
// "hh:mm:ss"; empty from 24 hours on, for a negative duration and for NaN.
QString formatDuration(float seconds);
// ISO 8601 with the date-time's own offset from UTC, as 2024-04-05T13:07:09+02:00.
QString formatDateTimeToISOWithTimezone(const QDateTime& dateTime);
// The start in local time: the midpoint less half the duration, in whole
// seconds; a NaN or infinite duration counts as none.
QDateTime startFromMidpoint(qint64 midpoint, float duration);
// The start (formatDateTime, long time), with "Duration: " and the duration
// on a second line when it is positive; "Information not available" when the
// midpoint is below 1.
QString formatAcquisition(qint64 midpoint, float duration);
// The start of an acquisition whose midpoint is a camera's clock time of
// unknown zone, "yyyy:MM:dd HH:mm:ss", held as UTC so that no zone shifts
// it; invalid for any other text.
QDateTime startFromUnknownZoneMidpoint(const QString& midpoint, float duration);
// The captures from `start` over `duration` seconds as one line: the start
// (short date, long time) and, when the duration is a second or more, a dash
// and the end, its date left out on the start's day. Without `zoneKnown` no
// time zone is named, for clock times a camera gave without one.
QString formatCaptureSpan(const QDateTime& start, float duration, bool zoneKnown);
// The date as the default locale writes it out, without the weekday and
// without path separators, so that a file or folder name may hold it
// ("January 2, 2027", "2. Januar 2027").
QString formatDateForName(const QDate& date);
// The ISO text of the start; none when the midpoint is below 1.
std::optional<QString> acquisitionToISOWithTimezone(qint64 midpoint, float duration);
// Under a minute "%n sec(s)"; from a minute on the hours and minutes, the
// seconds dropped ("1 hour(s)", "1 hour(s) 1 min(s)"). From 24 hours on the
// hours count on and the minutes are always shown ("25 hour(s) 0 min(s)").
// A negative time counts as 0 seconds; NaN, infinity and times beyond the
// range of the counts give an empty text.
QString formatEstimatedTime(float seconds);

// Whether the locale's short date format has its first "M" before the first
// "d" (MONTH_DAY) or "y" (MONTH_YEAR).
bool isMonthFirst(DateFormatStructure structure);
QString customDateFormatItem(DateFormatItem item);
// The items' fragments in list order.
QString customDateFormat(const std::list<DateFormatItem>& items);

}  // namespace helpers::datetime
