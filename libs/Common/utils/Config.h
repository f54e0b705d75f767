#pragma once

// Text values addressed by section and key, filled from INI-like text and read
// through typed getters with defaults. A Config can keep a registry of every
// key the code asked for, with the default in force ([config] register = 1
// switches it on), so that a template of all parameters can be printed.
//
// A value that is not one whole value of the requested type (a word for a
// number, a negative number for an unsigned key, a number beyond the type's
// range, a number followed by other text such as "1e3" or "2.5" for an
// integer) keeps the default with a WARNING naming the section, the key, the
// text, the default and the type, reported once per configuration and its
// copies. A strict Config throws InvalidValueError instead, for a program that
// is handed a configuration and must refuse it rather than run with other
// values. The keys that the getters found are remembered, so that a run can
// report the keys nobody read (a misspelt key, for instance).
//
// Filling is single-threaded; once filled, the const getters may be called
// from any number of threads at once (they only write the registry and the
// record of the keys read, each under its own mutex).

#include <cstddef>
#include <limits>
#include <locale>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"

namespace quarn {
namespace config {

/// A value that a strict Config refuses; what() reads
/// [section] key = "value" is not <expected>.
class InvalidValueError : public std::invalid_argument {
 public:
  InvalidValueError(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& expected);
  const std::string& section() const { return m_section; }
  const std::string& key() const { return m_key; }
  const std::string& value() const { return m_value; }
  /// What the key takes: its type with the type's range, or its words.
  const std::string& expected() const { return m_expected; }

 private:
  std::string m_section;
  std::string m_key;
  std::string m_value;
  std::string m_expected;
};

class Config {
 public:
  using SectionMap = std::map<std::string, std::map<std::string, std::string>>;

  /// The keys asked for, with the default in force. Written only under its mutex.
  struct Registry {
    std::mutex mutex;
    SectionMap values;
  };

  /// The keys the getters found, and the texts already reported as not
  /// converting; shared by copies. Written only under its mutex.
  struct ReadRecord {
    std::mutex mutex;
    std::set<std::pair<std::string, std::string>> keysRead;
    std::set<std::tuple<std::string, std::string, std::string>> textsReported;
  };

  Config() = default;
  // Copies share the registry and the record of reads; there is no move, which would leave a
  // Config without its record.
  Config(const Config&) = default;
  Config& operator=(const Config&) = default;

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
  /// Asking counts as reading the key (see unreadKeys); registers nothing.
  bool hasKey(const std::string& section, const std::string& key) const;

  std::string getAsString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const;

  double getAsDouble(const std::string& section, const std::string& key, double defaultValue) const;

  /// Used with T = bool, int, unsigned long, float and double. A bool is
  /// written 1 or 0. The whole text must be one value of T: otherwise the
  /// default with a WARNING, or InvalidValueError when strict.
  template <typename T>
  T getAs(const std::string& section, const std::string& key, T defaultValue) const;

  /// Reads a key whose text names one of `words` (compared exactly, case
  /// included): the word's position. std::nullopt when the key is absent or
  /// empty, and for any other text, which also logs a WARNING naming the
  /// words and `instead`, what the caller uses in its place (when strict,
  /// InvalidValueError instead). Registers the empty text as the key's default.
  std::optional<std::size_t> getChoice(const std::string& section, const std::string& key,
                                       const std::vector<std::string>& words,
                                       const std::string& instead) const;

  /// Sets value from the key when present (the caller's value is the default);
  /// returns whether the key is present.
  template <typename T>
  bool getIfPresent(const std::string& section, const std::string& key, T& value) const;

  /// A copy with the "{key}" macros of macroSection expanded in all values.
  Config replaceMacros(const std::string& macroSection) const;

  /// Makes the getters throw InvalidValueError for a text they would otherwise
  /// replace by the default; copies made afterwards are strict too.
  void setStrict(bool strict) { m_strict = strict; }

  /// The registry, if switched on (shared by copies).
  const std::shared_ptr<Registry>& registry() const { return m_registry; }

  /// The (section, key) pairs of this Config's values that no getter of it or
  /// of its copies has found so far, in sorted order; [config] register, read
  /// when it is stored, is never among them.
  std::vector<std::pair<std::string, std::string>> unreadKeys() const;

 private:
  // getAs, with or without the period that ends the warning of a text that does not convert
  template <typename T>
  T readNumber(const std::string& section, const std::string& key, T defaultValue,
               bool period) const;
  // Whether the whole text is one value of T.
  template <typename T>
  static bool convert(const std::string& text, T& value);
  template <typename T>
  static const char* typeName();
  // The type with its range, for the message of a strict Config.
  template <typename T>
  static std::string typeWithRange();

  // A strict Config throws; otherwise a WARNING, once per section, key and text.
  void rejectValue(const std::string& section, const std::string& key, const std::string& text,
                   const std::string& expected, const std::string& strictExpected,
                   const std::string& instead, bool period) const;
  bool firstReport(const std::string& section, const std::string& key,
                   const std::string& text) const;
  void recordRead(const std::string& section, const std::string& key) const;

  template <typename T>
  static std::string streamText(const T& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
  }

  SectionMap m_values;
  bool m_strict = false;
  std::shared_ptr<Registry> m_registry;
  std::shared_ptr<ReadRecord> m_read = std::make_shared<ReadRecord>();
};

/// Replaces the pattern until none is left, each search starting again at the
/// beginning. Throws std::runtime_error for an empty pattern or a replacement
/// that contains the pattern.
std::string replaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement);

// ---------------------------------------------------------------------------

template <typename T>
bool Config::convert(const std::string& text, T& value) {
  if constexpr (std::is_unsigned_v<T> && !std::is_same_v<T, bool>) {
    // a stream reads "-1" into an unsigned type as its largest value
    const std::string::size_type first = text.find_first_not_of(" \t\r\n\f\v");
    if (first != std::string::npos && text[first] == '-') return false;
  }
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  if (!(stream >> value)) return false;
  stream >> std::ws;
  return stream.eof();
}

template <typename T>
const char* Config::typeName() {
  if constexpr (std::is_same_v<T, bool>) {
    return "a bool (0 or 1)";
  } else if constexpr (std::is_same_v<T, int>) {
    return "an int";
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    return "an unsigned integer";
  } else if constexpr (std::is_integral_v<T>) {
    return "an integer";
  } else if constexpr (std::is_same_v<T, float>) {
    return "a float";
  } else {
    return "a double";
  }
}

template <typename T>
std::string Config::typeWithRange() {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    return std::string(typeName<T>()) + " from " + std::to_string(std::numeric_limits<T>::min()) +
           " to " + std::to_string(std::numeric_limits<T>::max());
  } else {
    return typeName<T>();
  }
}

// In the header, so that the warnings of getAs carry its source tag.
inline void Config::rejectValue(const std::string& section, const std::string& key,
                                const std::string& text, const std::string& expected,
                                const std::string& strictExpected, const std::string& instead,
                                bool period) const {
  if (m_strict) {
    throw InvalidValueError(section, key, text, strictExpected);
  }
  if (!firstReport(section, key, text)) {
    return;
  }
  QUARN_LOG(quarn::log::LogLevel::WARNING)
      << "Cannot convert section:[" << section << "], key:[" << key << "], value:[" << text
      << "] into " << expected << ". " << instead << " used instead" << (period ? "." : "");
}

template <typename T>
T Config::getAs(const std::string& section, const std::string& key, T defaultValue) const {
  return readNumber(section, key, defaultValue, true);
}

template <typename T>
T Config::readNumber(const std::string& section, const std::string& key, T defaultValue,
                     bool period) const {
  const std::string text = getAsString(section, key, std::string());
  registerKey(section, key, std::to_string(defaultValue));
  if (text.empty()) {
    return defaultValue;
  }
  T value{};
  if (!convert(text, value)) {
    rejectValue(section, key, text, typeName<T>(), typeWithRange<T>(),
                "Default [" + streamText(defaultValue) + "]", period);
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
