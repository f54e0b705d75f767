#include "Common/utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "Velmora/sys/String.h"

namespace quarn::utils {

namespace {

// Only A to Z are mapped, by arithmetic, so the locale has no say and bytes of UTF-8 sequences
// compare as they are.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

double stodFixedLocale(const std::string& s) {
  const auto value = velmora::sys::string::toDouble(s);
  return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += separator;
    result += parts[i];
  }
  return result;
}

std::vector<std::string> split(const std::string& s, const std::string& delimiter) {
  std::vector<std::string> parts;
  std::size_t position = 0;
  // find would match an empty delimiter at `position` without advancing, and the loop would never
  // end; skipping it yields the whole text as one part.
  if (!delimiter.empty()) {
    for (std::size_t hit = s.find(delimiter, position); hit != std::string::npos;
         hit = s.find(delimiter, position)) {
      parts.push_back(s.substr(position, hit - position));
      position = hit + delimiter.size();
    }
  }
  // After a trailing delimiter `position` equals s.size(), which substr accepts: "a;" gives "a"
  // and "".
  parts.push_back(s.substr(position));
  return parts;
}

std::vector<double> toDoubleVector(const std::vector<std::string>& texts) {
  std::vector<double> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) {
    const auto value = velmora::sys::string::toDouble(text);
    const double v = value ? *value : std::numeric_limits<double>::quiet_NaN();
    // NaN is the failure mark, so a text that parsed to NaN would empty the result as well.
    if (std::isnan(v)) return {};
    values.push_back(v);
  }
  return values;
}

std::vector<double> toDoubleVector(const std::string& s, const std::string& delimiter) {
  return toDoubleVector(split(s, delimiter));
}

bool ignoreCaseEqual(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (asciiLower(*a) != asciiLower(*b)) return false;
  }
  // The loop stops at the shorter text's end; "ab" against "abc" leaves 'c' unread in b, so they
  // differ.
  return *a == '\0' && *b == '\0';
}

bool ignoreCaseEqual(const std::string& a, const std::string& b) {
  return ignoreCaseEqual(a.c_str(), b.c_str());
}

std::string trim(const std::string& s, const std::string& characters) {
  const std::size_t first = s.find_first_not_of(characters);
  if (first == std::string::npos) return {};
  // Cannot be npos, since a character to keep was found above.
  const std::size_t last = s.find_last_not_of(characters);
  return s.substr(first, last - first + 1);
}

std::string bytesToHuman(long long bytes) {
  if (bytes < 0) return "unknown";
  static constexpr std::array<const char*, 5> kUnits{"B", "KiB", "MiB", "GiB", "TiB"};
  std::ostringstream out;
  out.imbue(std::locale::classic());
  if (bytes < 1024) {
    out << bytes << ' ' << kUnits[0];
    return out.str();
  }
  double value = static_cast<double>(bytes);
  std::size_t unit = 0;
  // Runs at least once, as bytes is 1024 or more here. 1536 becomes 1.5 after one pass, "1.50
  // KiB"; the unit check stops at TiB, so 2^50 bytes print as "1024.00 TiB".
  do {
    value *= 1.0 / 1024.0;
    ++unit;
  } while (value >= 1024.0 && unit + 1 < kUnits.size());
  out << std::fixed << std::setprecision(2) << value << ' ' << kUnits[unit];
  return out.str();
}

std::string removeWhitespaces(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

std::string withoutControlCharacters(std::string s) {
  s.erase(std::remove_if(s.begin(), s.end(),
                         [](char c) {
                           // Where char is signed, bytes from 0x80 up are negative and would pass
                           // the < 0x20 test without this cast.
                           const auto byte = static_cast<unsigned char>(c);
                           return byte < 0x20 || byte == 0x7f;
                         }),
          s.end());
  return s;
}

}  // namespace quarn::utils
