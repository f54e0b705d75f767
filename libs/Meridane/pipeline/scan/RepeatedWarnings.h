#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quarn::pipeline {

// Warnings that a pass over many files would give once per file, kept until the pass ends and
// then written once per distinct text: for one file as its own warning reads, for several as
// one line that counts them and names the first few ("... file " + name becomes
// "... <n> files (a, b, c and <k> more)"). A text without a file is written once.
//
// Not thread safe; belongs to the pass that fills it.
class RepeatedWarnings {
 public:
  static constexpr std::size_t kNamesShown = 3;

  RepeatedWarnings() = default;
  RepeatedWarnings(const RepeatedWarnings&) = delete;
  RepeatedWarnings& operator=(const RepeatedWarnings&) = delete;
  ~RepeatedWarnings();  // flushes

  // The warning `before` + `file` + `after`; nothing is kept while the log threshold hides
  // warnings. Control characters of the texts are not shown.
  void add(const std::string& before, const std::string& file, const std::string& after = {});
  // Writes the kept warnings at WARNING, in the order their texts first came, and forgets them.
  void flush();

 private:
  struct Text {
    std::string before;
    std::string after;
    std::vector<std::string> files;
  };
  std::vector<Text> m_texts;
  std::map<std::pair<std::string, std::string>, std::size_t> m_indexOf;
};

// "a, b, c and <k> more" of the first `shown` of `names`.
std::string firstNames(const std::vector<std::string>& names, std::size_t shown);

}  // namespace quarn::pipeline
