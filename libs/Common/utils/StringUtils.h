#pragma once

#include <string>
#include <vector>

namespace quarn::utils {

// Parses one number with "." as the decimal point, whatever the process
// locale. Leading white space is skipped and text after the number is ignored.
// Returns a quiet NaN when the text does not start with a number.
double stodFixedLocale(const std::string& s);

// The parts in order with `separator` between neighbours; "" for no parts.
std::string join(const std::vector<std::string>& parts, const std::string& separator);

// Cuts `s` at every occurrence of the whole text `delimiter`, keeping empty
// parts ("a;;b" gives "a", "", "b"; "" gives one empty part).
// `delimiter` must not be empty.
std::vector<std::string> split(const std::string& s, const std::string& delimiter);

// Parses every text in the classic locale. All or nothing: as soon as one text
// does not parse, the result is empty.
std::vector<double> toDoubleVector(const std::vector<std::string>& texts);

// toDoubleVector(split(s, delimiter)).
std::vector<double> toDoubleVector(const std::string& s, const std::string& delimiter);

// Equality ignoring the case of ASCII letters. False when either pointer is null.
bool ignoreCaseEqual(const char* a, const char* b);

// The C-string form on a.c_str() and b.c_str(): an embedded NUL ends the text.
bool ignoreCaseEqual(const std::string& a, const std::string& b);

// `s` without the leading and trailing run of characters that occur in
// `characters`; `s` unchanged when `characters` is empty.
std::string trim(const std::string& s, const std::string& characters = " \t\n\r\f\v");

// A byte count in units of powers of 1024, named as such ("1.50 KiB",
// "1023 B");
// "unknown" for a negative count.
std::string bytesToHuman(long long bytes);

// `s` with every space character (0x20) removed; other white space stays.
std::string removeWhitespaces(std::string s);

// `s` without its ASCII control characters (0x00 to 0x1F and 0x7F), so that a
// text read from a file cannot start lines of its own in a log or a report.
// Other bytes, UTF-8 sequences included, stay.
std::string withoutControlCharacters(std::string s);

}  // namespace quarn::utils
