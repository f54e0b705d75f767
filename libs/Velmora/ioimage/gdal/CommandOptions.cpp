/*
 * Manages the list through GDAL's CSL functions, which may return a different pointer when they
 * add or set an entry, so each result is stored back in m_options. Moving hands the list over and
 * leaves null behind, so it is freed once.
 */
#include "Velmora/ioimage/gdal/CommandOptions.h"

#include <utility>

#include <cpl_string.h>

namespace velmora::gdal {

CommandOptions::CommandOptions(CommandOptions&& other) noexcept
    : m_options(std::exchange(other.m_options, nullptr)) {}

CommandOptions& CommandOptions::operator=(CommandOptions&& other) noexcept {
  // Without this check a self-move would free the list and then keep the dangling pointer.
  if (this != &other) {
    CSLDestroy(m_options);
    m_options = std::exchange(other.m_options, nullptr);
  }
  return *this;
}

CommandOptions::~CommandOptions() { CSLDestroy(m_options); }

void CommandOptions::addOption(const std::string& text) {
  m_options = CSLAddString(m_options, text.c_str());
}

CommandOptions& CommandOptions::operator<<(const std::string& text) {
  addOption(text);
  return *this;
}

void CommandOptions::setValueForOption(const std::string& value, const std::string& option) {
  m_options = CSLSetNameValue(m_options, option.c_str(), value.c_str());
}

CommandOptions makeCommandOptions(const std::unordered_map<std::string, std::string>& options) {
  CommandOptions result;
  for (const auto& [key, value] : options) {
    result.setValueForOption(value, key);
  }
  return result;
}

}  // namespace velmora::gdal
