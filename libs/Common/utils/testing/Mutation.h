#pragma once

#include <random>
#include <string>

namespace quarn::testing {

// The text after one to four random edits, each a cut of up to 8 bytes, an inserted byte of
// `alphabet`, a byte replaced by any value, or a copy of up to 40 of its bytes inserted: the
// inputs of the seeded mutation tests of readers and parsers. An empty text stays empty.
inline std::string mutateText(std::string text, std::mt19937& rng, const std::string& alphabet) {
  std::uniform_int_distribution<int> op(0, 3);
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = rng() % text.size();
    switch (op(rng)) {
      case 0:
        text.erase(at, 1 + rng() % 8);
        break;
      case 1:
        text.insert(at, 1, alphabet[rng() % alphabet.size()]);
        break;
      case 2:
        text[at] = static_cast<char>(rng() % 256);
        break;
      default:
        text.insert(at, text.substr(rng() % text.size(), rng() % 40));
        break;
    }
  }
  return text;
}

}  // namespace quarn::testing
