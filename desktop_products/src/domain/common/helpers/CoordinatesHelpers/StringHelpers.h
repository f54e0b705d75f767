#pragma once

#include <string>
#include <vector>

namespace helpers::strings {

// The texts between pairs of double quotes, left to right, without the quotes:
// each is the shortest text from a double quote to the next one, line breaks
// included; an unpaired last quote is ignored. Input and output are UTF-8.
// Reentrant; may run on any thread.
std::vector<std::string> extractWordsInBackslashQuotes(const std::string& text);

}  // namespace helpers::strings
