#include "Common/utils/Config.h"

#include <iterator>
#include <stdexcept>

#include "Common/utils/StringUtils.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/Path.h"

namespace quarn {
namespace config {

namespace {

// Replaces every "{key}" in value by replacement, left to right,
// non-overlapping; the inserted text is not searched again for this key.
// The replacement is taken by value: it may be the very string being expanded
// (a macro whose value names itself).
void expandMacro(std::string& value, const std::string& key, const std::string replacement) {
  const std::string pattern = "{" + key + "}";
  std::string::size_type position = 0;
  while ((position = value.find(pattern, position)) != std::string::npos) {
    value.replace(position, pattern.size(), replacement);
    position += replacement.size();
  }
}

void expandMacros(std::string& value, const std::map<std::string, std::string>& macros) {
  for (const auto& macro : macros) {
    expandMacro(value, macro.first, macro.second);
  }
}

}  // namespace

InvalidValueError::InvalidValueError(const std::string& section, const std::string& key,
                                     const std::string& value, const std::string& expected)
    : std::invalid_argument("[" + section + "] " + key + " = \"" + value + "\" is not " + expected),
      m_section(section),
      m_key(key),
      m_value(value),
      m_expected(expected) {}

bool Config::addFromFile(const std::string& path) {
  QUARN_LOG(quarn::log::LogLevel::INFO) << "Reading configuration from file " << path;
  std::string content;
  try {
    std::ifstream file = velmora::sys::file::ifstream(velmora::sys::file::Path(path));
    if (!file.is_open()) {
      throw std::runtime_error("Cannot open file");
    }
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
      throw std::runtime_error("Cannot read file");
    }
  } catch (const std::exception& e) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "Couldn't read file " << path << " [" << e.what() << "]";
    return false;
  }
  return addFromString(content);
}

bool Config::addFromString(const std::string& text) {
  SectionMap staging;
  std::string section;  // keys before the first header belong to ""
  std::istringstream input(text);
  std::string line;
  while (std::getline(input, line)) {
    const std::string::size_type comment = line.find_first_of("#;");
    if (comment != std::string::npos) {
      line.erase(comment);
    }
    line = quarn::utils::trim(line, " \t\r");
    if (line.empty()) {
      continue;
    }
    if (line.front() == '[' && line.back() == ']') {
      section = quarn::utils::trim(line.substr(1, line.size() - 2), " \t");
      continue;
    }
    const std::string::size_type separator = line.find_first_of(":=");
    if (separator == std::string::npos) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "No separator found for key [" << line << "] in section [" << section << "]";
      return false;
    }
    const std::string key = quarn::utils::trim(line.substr(0, separator), " \t");
    const std::string value = quarn::utils::trim(line.substr(separator + 1), " \t");
    if (!addValue(section, key, value, staging)) {
      return false;
    }
  }
  for (const auto& stagedSection : staging) {
    for (const auto& entry : stagedSection.second) {
      addValue(stagedSection.first, entry.first, entry.second);
    }
  }
  QUARN_LOG(quarn::log::LogLevel::DEBUG) << "config after adding some values:\n" << dump();
  return true;
}

bool Config::addValue(const std::string& section, const std::string& key,
                      const std::string& value) {
  const bool added = addValue(section, key, value, m_values);
  if (added && !m_registry && section == "config" && key == "register" && value == "1") {
    m_registry = std::make_shared<Registry>();
  }
  return added;
}

bool Config::addValue(const std::string& section, const std::string& key, const std::string& value,
                      SectionMap& map) {
  if (key.empty()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "Cannot create empty key on section [" << section << "] with value " << value;
    return false;
  }
  map[section][key] = value;
  return true;
}

std::string Config::dump() const { return dump(m_values); }

std::string Config::dump(const SectionMap& map) const {
  std::string text;
  for (const auto& section : map) {
    text += "[" + section.first + "]\n";
    for (const auto& entry : section.second) {
      text += "  " + entry.first + " = " + entry.second + "\n";
    }
  }
  return text;
}

std::string Config::dumpRegistry() const {
  if (!m_registry) {
    return std::string();
  }
  std::lock_guard<std::mutex> lock(m_registry->mutex);
  return dump(m_registry->values);
}

void Config::registerKey(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const {
  if (!m_registry) {
    return;
  }
  std::lock_guard<std::mutex> lock(m_registry->mutex);
  addValue(section, key, defaultValue, m_registry->values);
}

std::size_t Config::getNumSections() const { return m_values.size(); }

std::size_t Config::getNumKeys() const {
  std::size_t count = 0;
  for (const auto& section : m_values) {
    count += section.second.size();
  }
  return count;
}

std::size_t Config::getNumKeys(const std::string& section) const {
  const auto found = m_values.find(section);
  return found == m_values.end() ? 0 : found->second.size();
}

bool Config::hasSection(const std::string& section) const {
  return m_values.find(section) != m_values.end();
}

bool Config::hasKey(const std::string& section, const std::string& key) const {
  const auto found = m_values.find(section);
  const bool present = found != m_values.end() && found->second.find(key) != found->second.end();
  if (present) recordRead(section, key);
  return present;
}

std::string Config::getAsString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  registerKey(section, key, defaultValue);
  const auto foundSection = m_values.find(section);
  if (foundSection == m_values.end()) {
    return defaultValue;
  }
  const auto foundKey = foundSection->second.find(key);
  if (foundKey == foundSection->second.end()) {
    return defaultValue;
  }
  recordRead(section, key);
  return foundKey->second;
}

double Config::getAsDouble(const std::string& section, const std::string& key,
                           double defaultValue) const {
  // the same reading as getAs<double>, whose warning alone ends with a period
  return readNumber(section, key, defaultValue, false);
}

std::optional<std::size_t> Config::getChoice(const std::string& section, const std::string& key,
                                             const std::vector<std::string>& words,
                                             const std::string& instead) const {
  const std::string text = getAsString(section, key, std::string());
  if (text.empty()) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (text == words[i]) {
      return i;
    }
  }
  const std::string expected = "one of " + quarn::utils::join(words, ", ");
  rejectValue(section, key, text, expected, expected, "[" + instead + "]", true);
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Config::unreadKeys() const {
  std::vector<std::pair<std::string, std::string>> unread;
  std::lock_guard<std::mutex> lock(m_read->mutex);
  for (const auto& section : m_values) {
    for (const auto& entry : section.second) {
      std::pair<std::string, std::string> name(section.first, entry.first);
      const bool registrySwitch = name.first == "config" && name.second == "register";
      if (!registrySwitch && m_read->keysRead.count(name) == 0) {
        unread.push_back(std::move(name));
      }
    }
  }
  return unread;
}

void Config::recordRead(const std::string& section, const std::string& key) const {
  std::lock_guard<std::mutex> lock(m_read->mutex);
  m_read->keysRead.emplace(section, key);
}

bool Config::firstReport(const std::string& section, const std::string& key,
                         const std::string& text) const {
  std::lock_guard<std::mutex> lock(m_read->mutex);
  return m_read->textsReported.emplace(section, key, text).second;
}

Config Config::replaceMacros(const std::string& macroSection) const {
  Config result(*this);  // shares the registry
  const auto found = result.m_values.find(macroSection);
  if (found == result.m_values.end()) {
    return result;
  }
  std::map<std::string, std::string>& macros = found->second;
  const std::size_t passes = macros.size();
  for (std::size_t pass = 0; pass < passes; ++pass) {
    for (auto& macro : macros) {
      expandMacros(macro.second, macros);
    }
  }
  for (auto& section : result.m_values) {
    if (section.first == macroSection) {
      continue;
    }
    for (auto& entry : section.second) {
      expandMacros(entry.second, macros);
    }
  }
  return result;
}

std::string replaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement) {
  if (pattern.empty() || replacement.find(pattern) != std::string::npos) {
    throw std::runtime_error("cannot replace [" + replacement + "] on pattern [" + pattern + "]");
  }
  std::string::size_type position;
  while ((position = text.find(pattern)) != std::string::npos) {
    text.replace(position, pattern.size(), replacement);
  }
  return text;
}

}  // namespace config
}  // namespace quarn
