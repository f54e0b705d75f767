#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::sys::string {

// Reads one number with `operator>>` from a string stream in the classic
// locale: leading white space is skipped, the number ends at the first
// character that cannot continue it and the rest is ignored ("1,5" gives 1).
// Empty when the extraction fails. Never depends on the process locale.
std::optional<double> toDouble(const std::string& s);

// Cuts `s` at every character that is one of `delimiters`, keeping empty
// parts: "/a//b" with '/' gives "", "a", "", "b". The empty text gives one
// empty part; empty `delimiters` give `s` as the only part.
std::vector<std::string> split(const std::string& s, const std::vector<char>& delimiters);

}  // namespace velmora::sys::string
