/*
 * Converts between epoch seconds and calendar text with the classic locale's time_get and time_put
 * facets and the C library's tm functions. Parsing fills a tm from the text and turns it into
 * seconds; formatting goes the other way through toBrokenDownTime. No state is kept between calls.
 */
#include "Common/utils/DateTime.h"

#include <ctime>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>

namespace quarn::utils {

namespace {

bool toBrokenDownTime(long time, bool utc, std::tm& out) {
  out = std::tm{};
  const std::time_t t = static_cast<std::time_t>(time);
  return (utc ? gmtime_r(&t, &out) : localtime_r(&t, &out)) != nullptr;
}

}  // namespace

long parseDateTime(const std::string& text, const std::string& format, bool utc) {
  std::tm tm{};  // every field zero, the daylight-saving flag included
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  const auto& timeGet = std::use_facet<std::time_get<char>>(std::locale::classic());
  std::ios_base::iostate state = std::ios_base::goodbit;
  timeGet.get(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), in, state, &tm,
              format.data(), format.data() + format.size());
  // Only failbit means a mismatch; reaching the end of the text sets eofbit, which is normal here.
  if ((state & std::ios_base::failbit) != 0) return -1;
  return static_cast<long>(utc ? timegm(&tm) : std::mktime(&tm));
}

long parseUtcDateTime(const std::string& date, int hour, int minute, int second) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  // The fill character stays set, but setw holds for one insertion only and is repeated: 7, 8, 9
  // gives "07:08:09".
  text << date << ' ' << std::setfill('0') << std::setw(2) << hour << ':' << std::setw(2) << minute
       << ':' << std::setw(2) << second;
  return parseDateTime(text.str(), "%Y:%m:%d %T", true);
}

std::string timeToString(long time, const std::string& format, bool utc) {
  std::tm tm{};
  // A year too large for tm's int makes the conversion fail; the zeroed tm then prints as
  // "1900:01:00 00:00:00" in the EXIF format.
  if (!toBrokenDownTime(time, utc, tm)) tm = std::tm{};
  std::ostringstream out;
  out.imbue(std::locale::classic());
  const auto& timePut = std::use_facet<std::time_put<char>>(std::locale::classic());
  timePut.put(std::ostreambuf_iterator<char>(out), out, ' ', &tm, format.data(),
              format.data() + format.size());
  return out.str();
}

std::string timeToString(long time, bool utc) { return timeToString(time, "%Y:%m:%d %T", utc); }

bool timeToValuesUtc(long time, std::string& date, int& hour, int& minute, int& second) {
  const std::string text = timeToString(time, "%Y:%m:%d %T", true);
  if (text.empty()) return false;
  // With a four-digit year the date fills exactly the first ten characters.
  date = text.substr(0, 10);
  std::tm tm{};
  if (!toBrokenDownTime(time, true, tm)) return false;
  hour = tm.tm_hour;
  minute = tm.tm_min;
  second = tm.tm_sec;
  return true;
}

}  // namespace quarn::utils
