#pragma once

#include <string>

// Conversions between calendar texts and seconds since 1970-01-01 00:00:00 UTC.
// Texts are read and written in the classic "C" locale, whatever the process
// locale. All functions are re-entrant.
namespace quarn::utils {

// Reads `text` with the strftime-style `format` (%Y, %m, %d, %T, ...) and
// returns the seconds since the epoch, taking the text as UTC when `utc` is
// true and as local standard time otherwise (no daylight-saving shift).
// Returns -1 when the text does not match the format.
long parseDateTime(const std::string& text, const std::string& format, bool utc);

// parseDateTime of "<date> HH:MM:SS" with the format "%Y:%m:%d %T" in UTC;
// `date` is expected as YYYY:MM:DD (the EXIF form).
long parseUtcDateTime(const std::string& date, int hour, int minute, int second);

// Formats `time` (seconds since the epoch) with the strftime-style `format`,
// in UTC when `utc` is true and in local time otherwise.
std::string timeToString(long time, const std::string& format, bool utc);

// timeToString with the EXIF date-time format "%Y:%m:%d %T" (2021:05:03 07:08:09).
std::string timeToString(long time, bool utc);

// Splits `time` into its UTC date text YYYY:MM:DD and its hour, minute and
// second. Returns false when the time cannot be converted; the outputs are
// then left alone (except `date`, when only the second conversion fails).
bool timeToValuesUtc(long time, std::string& date, int& hour, int& minute, int& second);

}  // namespace quarn::utils
