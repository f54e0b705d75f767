/*
 * Derives the display forms of an acquisition from its stored timestamp and duration, leaving the
 * text formatting to the date helpers.
 */
#include "domain/core/services/image/ImageInformation.h"

#include <QDateTime>

#include "application/desktop_common/helpers/DateTimeHelpers.h"

QString ImageInformation::acquisitionString() const {
  return helpers::datetime::formatAcquisition(acquisitionTimestamp, acquisitionDuration);
}

int ImageInformation::acquisitionYear() const {
  // Read in local time: 1704067199 falls in 2023 at UTC but in 2024 at UTC+1.
  return QDateTime::fromSecsSinceEpoch(acquisitionTimestamp).date().year();
}

std::optional<QString> ImageInformation::acquisitionToISOWithTimezone() const {
  return helpers::datetime::acquisitionToISOWithTimezone(acquisitionTimestamp, acquisitionDuration);
}
