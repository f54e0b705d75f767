#pragma once

#include <optional>
#include <string>

namespace velmora::ioimage::metadata::detail {

// Rationals are "<signed numerator>/<denominator>" with optional white space
// around. Texts longer than this are never taken for one: std::regex recurses
// once per character and would overflow the stack on huge tag values.
constexpr std::size_t kMaxRationalTextLength = 4096;

// Whether the whole text is a rational.
bool isRational(const std::string& text);

// The quotient of the first rational found in the text, in double precision;
// empty when there is none or a part is out of the double range.
std::optional<double> rationalQuotient(const std::string& text);

// The text as an unsigned rational's text: a rational stays as it is (without
// surrounding white space), a plain decimal "12.5" becomes "125/10", anything
// else (a sign, an exponent, a leading point) gives the empty text.
std::string toRationalString(std::string text);

}  // namespace velmora::ioimage::metadata::detail
