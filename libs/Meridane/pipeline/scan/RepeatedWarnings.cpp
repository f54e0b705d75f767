/*
 * Gathers warnings that differ only in the file they name and writes each distinct text once. add
 * files a warning under its texts before and after the name; flush, also run by the destructor,
 * builds one line per pair and empties the store.
 */
#include "Meridane/pipeline/scan/RepeatedWarnings.h"

#include <algorithm>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"

namespace quarn::pipeline {
namespace {

const std::string kFileWord = "file ";

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string firstNames(const std::vector<std::string>& names, std::size_t shown) {
  const std::size_t count = std::min(shown, names.size());
  std::string text = utils::join(
      std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count)),
      ", ");
  if (names.size() > count) text += " and " + std::to_string(names.size() - count) + " more";
  return text;
}

RepeatedWarnings::~RepeatedWarnings() { flush(); }

void RepeatedWarnings::add(const std::string& before, const std::string& file,
                           const std::string& after) {
  if (log::getLogLevel() < log::LogLevel::WARNING) return;
  const auto key = std::make_pair(before, after);
  // Maps to an index, not a pointer, because m_texts may reallocate as it grows.
  const auto [entry, inserted] = m_indexOf.try_emplace(key, m_texts.size());
  if (inserted) m_texts.push_back({before, after, {}});
  if (!file.empty()) m_texts[entry->second].files.push_back(file);
}

void RepeatedWarnings::flush() {
  for (const Text& text : m_texts) {
    std::string line;
    if (text.files.size() <= 1) {
      line = text.before + (text.files.empty() ? std::string() : text.files.front()) + text.after;
    } else {
      // The singular word gives way to the count: "Cannot read file " with files a and b becomes
      // "Cannot read 2 files (a, b)".
      const std::string before = endsWith(text.before, kFileWord)
                                     ? text.before.substr(0, text.before.size() - kFileWord.size())
                                     : text.before;
      line = before + std::to_string(text.files.size()) + " files (" +
             firstNames(text.files, kNamesShown) + ")" + text.after;
    }
    QUARN_LOG(log::LogLevel::WARNING) << utils::withoutControlCharacters(line);
  }
  // Cleared together, since the stored indices refer to m_texts.
  m_texts.clear();
  m_indexOf.clear();
}

}  // namespace quarn::pipeline
