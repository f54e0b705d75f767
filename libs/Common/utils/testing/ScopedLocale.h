#pragma once

#include <clocale>
#include <initializer_list>
#include <locale>
#include <stdexcept>
#include <string>

namespace quarn::testing {

// Makes the first of `names` that the system knows the global locale, for the
// C++ library and the C library alike, for as long as it lives; the locale in
// force before comes back afterwards. German writes numbers as 1.234,5 and
// names months in German, which shows code that wrongly follows the user's
// locale.
class ScopedLocale {
 public:
  explicit ScopedLocale(std::initializer_list<const char*> names = {"de_DE.UTF-8", "de_DE.utf8"}) {
    for (const char* name : names) {
      try {
        const std::locale locale(name);
        m_previousC = std::setlocale(LC_ALL, nullptr);
        m_previous = std::locale::global(locale);
        std::setlocale(LC_ALL, name);
        m_installed = true;
        return;
      } catch (const std::runtime_error&) {
        // not installed on this machine: try the next name
      }
    }
  }
  ~ScopedLocale() {
    if (!m_installed) return;
    std::locale::global(m_previous);
    std::setlocale(LC_ALL, m_previousC.c_str());
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool installed() const { return m_installed; }

 private:
  bool m_installed = false;
  std::locale m_previous;
  std::string m_previousC;
};

}  // namespace quarn::testing
