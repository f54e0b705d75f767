/*
 * Tells fraction texts from other texts with two regular expressions, divides out the first
 * fraction found, or rewrites a plain decimal as a fraction. The length test comes before any
 * regex run, which keeps the recursion bounded.
 */
#include "Velmora/ioimage/metadata/detail/RationalText.h"

#include <regex>
#include <stdexcept>

#include <boost/algorithm/string/trim.hpp>

namespace velmora::ioimage::metadata::detail {
namespace {

const std::regex kRationalPattern(R"(\s*([+-]?\d+)/(\d+)\s*)");
const std::regex kDecimalPattern(R"((\d+)\.?(\d*))");

bool fullMatch(const std::string& text, std::smatch& match, const std::regex& pattern) {
  return text.size() <= kMaxRationalTextLength && std::regex_match(text, match, pattern);
}

// Every rational has a slash; the regex costs far more than this test, and most number
// texts have none.
bool mayHoldRational(const std::string& text) {
  return text.size() <= kMaxRationalTextLength && text.find('/') != std::string::npos;
}

}  // namespace

bool isRational(const std::string& text) {
  std::smatch match;
  return mayHoldRational(text) && fullMatch(text, match, kRationalPattern);
}

std::optional<double> rationalQuotient(const std::string& text) {
  std::smatch match;
  // Searches instead of matching the whole text, so "about 1/4 s" gives 0.25.
  if (!mayHoldRational(text) || !std::regex_search(text, match, kRationalPattern) ||
      match.size() != 3) {
    return std::nullopt;
  }
  try {
    return std::stod(match[1].str()) / std::stod(match[2].str());
  } catch (const std::out_of_range&) {
    // std::stod throws this for a run of digits beyond the double range.
    return std::nullopt;
  }
}

std::string toRationalString(std::string text) {
  boost::algorithm::trim(text);
  std::smatch match;
  if (fullMatch(text, match, kRationalPattern)) {
    return text;
  }
  if (fullMatch(text, match, kDecimalPattern)) {
    const std::string fraction = match[2].str();
    // Adds one zero per fraction digit: "0.25" splits into "0" and "25" and becomes "025/100"; "7"
    // and "7." both become "7/1".
    return match[1].str() + fraction + "/1" + std::string(fraction.size(), '0');
  }
  return {};
}

}  // namespace velmora::ioimage::metadata::detail
