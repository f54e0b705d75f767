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

}  // namespace

bool isRational(const std::string& text) {
  std::smatch match;
  return fullMatch(text, match, kRationalPattern);
}

std::optional<double> rationalQuotient(const std::string& text) {
  std::smatch match;
  if (text.size() > kMaxRationalTextLength || !std::regex_search(text, match, kRationalPattern) ||
      match.size() != 3) {
    return std::nullopt;
  }
  try {
    return std::stod(match[1].str()) / std::stod(match[2].str());
  } catch (const std::out_of_range&) {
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
    return match[1].str() + fraction + "/1" + std::string(fraction.size(), '0');
  }
  return {};
}

}  // namespace velmora::ioimage::metadata::detail
