#pragma once

#include <string>
#include <unordered_map>

namespace velmora::gdal {

// Owns a GDAL option list (a null-terminated char** of GDAL's CSL functions)
// for handing to GDAL calls. An empty object holds a null list. Move-only.
class CommandOptions {
 public:
  CommandOptions() = default;
  CommandOptions(CommandOptions&& other) noexcept;
  CommandOptions& operator=(CommandOptions&& other) noexcept;
  CommandOptions(const CommandOptions&) = delete;
  CommandOptions& operator=(const CommandOptions&) = delete;
  ~CommandOptions();

  // The list, still owned by this object; null when empty.
  char** options() const { return m_options; }

  // Appends `text` as one entry.
  void addOption(const std::string& text);
  CommandOptions& operator<<(const std::string& text);

  // Sets the entry "option=value", replacing an earlier entry of `option`.
  // Note the order: the value comes first.
  void setValueForOption(const std::string& value, const std::string& option);

 private:
  char** m_options = nullptr;
};

// One "key=value" entry per element, in the map's iteration order.
CommandOptions makeCommandOptions(const std::unordered_map<std::string, std::string>& options);

}  // namespace velmora::gdal
