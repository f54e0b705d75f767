#include "application/desktop_common/helpers/DateTimeHelpers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <limits>

#include "application/desktop_common/helpers/TrHelpers.h"

namespace helpers::datetime {
namespace {

// lupdate reads only literal contexts: the texts name it again in their marks.
constexpr char kContext[] = "helpers::datetime";

QString trCount(const char* text, int n) {
  return QCoreApplication::translate(kContext, text, "", n);
}

// Whole seconds of half a duration; none for NaN and infinity.
qint64 halfOf(float duration) {
  return std::isfinite(duration) ? static_cast<qint64>(std::trunc(duration * 0.5f)) : 0;
}

// The locale's long time format, without its time zone when that is not known.
QString longTimeFormat(const QLocale& locale, bool zoneKnown) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  if (!zoneKnown) format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
  return format.trimmed();
}

}  // namespace

QString formatDateTime(const QDateTime& dateTime, bool longTime) {
  const QLocale locale;
  const QString format = locale.dateFormat(QLocale::ShortFormat) + spaceNoTr() +
                         locale.timeFormat(longTime ? QLocale::LongFormat : QLocale::ShortFormat);
  return locale.toString(longTime ? dateTime : dateTime.toTimeSpec(Qt::LocalTime), format);
}

QString formatDuration(float seconds) {
  const float ms = seconds * 1000.0f;
  // Also keeps NaN and infinity away from the conversion to int.
  if (!(ms >= 0.0f && ms < 86400000.0f)) return {};
  return QLocale().toString(QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)),
                            QStringLiteral("hh:mm:ss"));
}

QString formatDateTimeToISOWithTimezone(const QDateTime& dateTime) {
  return QDateTime(dateTime.date(), dateTime.time(), Qt::OffsetFromUTC, dateTime.offsetFromUtc())
      .toString(Qt::ISODate);
}

QDateTime startFromMidpoint(qint64 midpoint, float duration) {
  return QDateTime::fromSecsSinceEpoch(midpoint, Qt::LocalTime).addSecs(-halfOf(duration));
}

QDateTime startFromUnknownZoneMidpoint(const QString& midpoint, float duration) {
  QDateTime time = QDateTime::fromString(midpoint, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
  if (!time.isValid()) return {};
  time.setTimeSpec(Qt::UTC);
  return time.addSecs(-halfOf(duration));
}

QString formatDateForName(const QDate& date) {
  const QLocale locale;
  QString format = locale.dateFormat(QLocale::LongFormat);
  // The weekday with the punctuation that joins it to the rest.
  format.remove(QRegularExpression(QStringLiteral("\\s*d{4}[,.]?\\s*")));
  QString text = locale.toString(date, format.trimmed());
  text.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
  return text;
}

QString formatCaptureSpan(const QDateTime& start, float duration, bool zoneKnown) {
  const QLocale locale;
  const QString time = longTimeFormat(locale, zoneKnown);
  const QString date = locale.dateFormat(QLocale::ShortFormat) + spaceNoTr();
  const QString from = locale.toString(start, date + time);
  if (!(duration >= 1.0f) || !std::isfinite(duration)) return from;
  const QDateTime end = start.addSecs(static_cast<qint64>(std::round(duration)));
  return from + QStringLiteral(" – ") +
         locale.toString(end, end.date() == start.date() ? time : date + time);
}

QString formatAcquisition(qint64 midpoint, float duration) {
  if (midpoint < 1)
    return QCoreApplication::translate(
        kContext, QT_TRANSLATE_NOOP("helpers::datetime", "Information not available"));
  const QString start = formatDateTime(startFromMidpoint(midpoint, duration), true);
  if (!(duration > 0.0f)) return start;
  return start + QLatin1Char('\n') +
         QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("helpers::datetime", "Duration")) +
         QStringLiteral(": ") + formatDuration(duration);
}

std::optional<QString> acquisitionToISOWithTimezone(qint64 midpoint, float duration) {
  if (midpoint < 1) return std::nullopt;
  return formatDateTimeToISOWithTimezone(startFromMidpoint(midpoint, duration));
}

QString formatEstimatedTime(float seconds) {
  if (std::isnan(seconds)) return {};
  const double whole = std::trunc(std::max(0.0, static_cast<double>(seconds)));
  // The hours are counted in an int.
  if (whole >= 3600.0 * std::numeric_limits<int>::max()) return {};
  const auto total = static_cast<qint64>(whole);
  const int hours = static_cast<int>(total / 3600);
  const int minutes = static_cast<int>(total / 60 % 60);
  if (total < 60)
    return trCount(QT_TRANSLATE_N_NOOP("helpers::datetime", "%n sec(s)"), static_cast<int>(total));

  QString text;
  if (hours > 0) text += trCount(QT_TRANSLATE_N_NOOP("helpers::datetime", "%n hour(s)"), hours);
  // From a day on the hours no longer wrap, and the minutes are always shown.
  if (minutes > 0 || hours >= 24) {
    if (!text.isEmpty()) text += spaceTr();
    text += trCount(QT_TRANSLATE_N_NOOP("helpers::datetime", "%n min(s)"), minutes);
  }
  return text;
}

bool isMonthFirst(DateFormatStructure structure) {
  const QString format = QLocale().dateFormat(QLocale::ShortFormat);
  const QChar other =
      structure == DateFormatStructure::MONTH_DAY ? QLatin1Char('d') : QLatin1Char('y');
  return format.indexOf(QLatin1Char('M')) < format.indexOf(other);
}

QString customDateFormatItem(DateFormatItem item) {
  switch (item) {
    case DateFormatItem::SLASH:
      return QStringLiteral("/");
    case DateFormatItem::SPACE:
      return QStringLiteral(" ");
    case DateFormatItem::DOT:
      return QStringLiteral(".");
    case DateFormatItem::DAY:
      return QStringLiteral("dd");
    case DateFormatItem::MONTH_NAME:
      return QStringLiteral("MMMM");
    case DateFormatItem::MONTH_SHORT:
      return QStringLiteral("MMM");
    case DateFormatItem::MONTH:
      return QStringLiteral("MM");
    case DateFormatItem::YEAR:
      return QStringLiteral("yyyy");
    case DateFormatItem::YEAR_SHORT:
      return QStringLiteral("yy");
  }
  return {};
}

QString customDateFormat(const std::list<DateFormatItem>& items) {
  QString format;
  for (const DateFormatItem item : items) format += customDateFormatItem(item);
  return format;
}

}  // namespace helpers::datetime
