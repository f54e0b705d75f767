/*
 * Reads numbers from text and cuts text at delimiters; the two functions are independent and keep
 * no state between calls.
 */
#include "Velmora/sys/String.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace velmora::sys::string {

std::optional<double> toDouble(const std::string& s) {
  std::istringstream stream(s);
  stream.imbue(std::locale::classic());
  double value = 0.0;
  stream >> value;
  // A number out of range for double, such as "1e999", also sets the fail bit and so gives no
  // value.
  if (stream.fail() || stream.bad()) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::string> split(const std::string& s, const std::vector<char>& delimiters) {
  std::vector<std::string> parts;
  std::size_t position = 0;
  while (position < s.size() && !delimiters.empty()) {
    const auto hit = std::find_first_of(s.begin() + static_cast<std::ptrdiff_t>(position), s.end(),
                                        delimiters.begin(), delimiters.end());
    if (hit == s.end()) {
      break;
    }
    const auto hitPosition = static_cast<std::size_t>(hit - s.begin());
    parts.push_back(s.substr(position, hitPosition - position));
    position = hitPosition + 1;
  }
  // The rest after the last cut is a part too: for "a/" the position ends at 2, the text's size,
  // and an empty part follows "a".
  parts.push_back(position < s.size() ? s.substr(position) : std::string());
  return parts;
}

}  // namespace velmora::sys::string
