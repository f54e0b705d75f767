#pragma once

#include <locale>
#include <sstream>
#include <stdexcept>

namespace velmora::sys {

// For the check() of an options struct, which validates its fields on entry to the operation
// that takes it: throws std::invalid_argument "<field> must be <allowed>, not <value>" unless
// `valid`. The value is written in the classic locale, whatever the process locale.
template <typename T>
void requireOption(bool valid, const char* field, const char* allowed, const T& value) {
  if (valid) {
    return;
  }
  std::ostringstream message;
  message.imbue(std::locale::classic());
  message << field << " must be " << allowed << ", not " << value;
  throw std::invalid_argument(message.str());
}

}  // namespace velmora::sys
