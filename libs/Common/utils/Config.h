#pragma once

// Text values addressed by section and key, filled from INI-like text and read
// through typed getters with defaults. A Config can keep a registry of every
// key the code asked for, with the default in force ([config] register = 1
// switches it on), so that a template of all parameters can be printed.
//
// Filling is single-threaded; once filled, the const getters may be called
// from any number of threads at once (they only write the registry, under its
// mutex).

#include <cstddef>
#include <locale>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <type_traits>

#include "Common/utils/Log.h"

namespace quarn {
namespace config {

class Config {
 public:
  using SectionMap = std::map<std::string, std::map<std::string, std::string>>;

  /// The keys asked for, with the default in force. Written only under its mutex.
  struct Registry {
    std::mutex mutex;
    SectionMap values;
  };

  Config() = default;

  /// Reads a file of configuration text and merges it; false (and an ERROR
  /// log line) when the file cannot be read or the text is malformed.
  bool addFromFile(const std::string& path);

  /// Parses configuration text and merges it whole, or nothing on failure.
  bool addFromString(const std::string& text);

  /// Stores one value; [config] register = 1 switches the registry on.
  bool addValue(const std::string& section, const std::string& key, const std::string& value);

  /// Stores section/key/value into the map; false (and an ERROR log line)
  /// for an empty key.
  static bool addValue(const std::string& section, const std::string& key, const std::string& value,
                       SectionMap& map);

  /// The values as configuration text.
  std::string dump() const;
  /// Any map of this shape as configuration text.
  std::string dump(const SectionMap& map) const;
  /// The registry content as configuration text; empty without a registry.
  std::string dumpRegistry() const;

  /// With a registry, records the default (replacing an earlier one).
  void registerKey(const std::string& section, const std::string& key,
                   const std::string& defaultValue) const;

  std::size_t getNumSections() const;
  std::size_t getNumKeys() const;
  std::size_t getNumKeys(const std::string& section) const;

  bool hasSection(const std::string& section) const;
  bool hasKey(const std::string& section, const std::string& key) const;

  std::string getAsString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const;

  double getAsDouble(const std::string& section, const std::string& key, double defaultValue) const;

  /// Used with T = bool, int, unsigned long, float and double.
  template <typename T>
  T getAs(const std::string& section, const std::string& key, T defaultValue) const;

  /// Sets value from the key when present (the caller's value is the default);
  /// returns whether the key is present.
  template <typename T>
  bool getIfPresent(const std::string& section, const std::string& key, T& value) const;

  /// A copy with the "{key}" macros of macroSection expanded in all values.
  Config replaceMacros(const std::string& macroSection) const;

  /// The registry, if switched on (shared by copies).
  const std::shared_ptr<Registry>& registry() const { return m_registry; }

 private:
  SectionMap m_values;
  std::shared_ptr<Registry> m_registry;
};

/// Replaces the pattern until none is left, each search starting again at the
/// beginning. Throws std::runtime_error for an empty pattern or a replacement
/// that contains the pattern.
std::string replaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement);

// ---------------------------------------------------------------------------

template <typename T>
T Config::getAs(const std::string& section, const std::string& key, T defaultValue) const {
  const std::string text = getAsString(section, key, std::string());
  registerKey(section, key, std::to_string(defaultValue));
  if (text.empty()) {
    return defaultValue;
  }
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  T value{};
  if (!(stream >> value)) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "Cannot convert section:[" << section << "], key:[" << key << "], value:[" << text
        << "] into an int. Default [" << defaultValue << "] used instead.";
    return defaultValue;
  }
  return value;
}

template <typename T>
bool Config::getIfPresent(const std::string& section, const std::string& key, T& value) const {
  const bool present = hasKey(section, key);
  if (present) {
    if constexpr (std::is_same_v<T, double>) {
      value = getAsDouble(section, key, value);
    } else {
      value = getAs<T>(section, key, value);
    }
  } else if (m_registry) {
    registerKey(section, key, std::to_string(value));
  }
  return present;
}

}  // namespace config
}  // namespace quarn
