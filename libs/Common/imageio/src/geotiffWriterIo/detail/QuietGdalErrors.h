#pragma once

#include <cpl_error.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

namespace quarn::imageio {

// Keeps GDAL's own messages of this thread out of the log while pixels go to a file, as a full
// disk makes every block write fail with two of them, and keeps the first failure's text: the
// later ones ("Write error at scanline ...") no longer say why.
class QuietGdalErrors {
 public:
  QuietGdalErrors() { CPLPushErrorHandlerEx(&QuietGdalErrors::record, this); }
  ~QuietGdalErrors() { CPLPopErrorHandler(); }
  QuietGdalErrors(const QuietGdalErrors&) = delete;
  QuietGdalErrors& operator=(const QuietGdalErrors&) = delete;

  // Whether GDAL reported a failure meanwhile. Its last error cannot tell: an external pyramid's
  // build reports a failed block write and then resets the last error.
  bool failed() const { return m_failed; }

  // The first failure's message without the name of the function that raised it
  // ("_tiffWriteProc:").
  std::string reason() const {
    std::string text = m_first.empty() ? std::string(CPLGetLastErrorMsg()) : m_first;
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos && colon > 0 &&
        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
      text.erase(0, colon + 1);
    return text.empty() ? std::string("unknown error") : text;
  }

 private:
  static void CPL_STDCALL record(CPLErr level, CPLErrorNum, const char* message) {
    auto* self = static_cast<QuietGdalErrors*>(CPLGetErrorHandlerUserData());
    if (level < CE_Failure) return;
    self->m_failed = true;
    if (self->m_first.empty() && message != nullptr) self->m_first = message;
  }

  bool m_failed = false;
  std::string m_first;
};

}  // namespace quarn::imageio
