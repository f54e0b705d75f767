#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::sys::testing {

// The files of `folder` whose names end in `extension` (".JPG"), sorted by path,
// so that tests and benchmarks see a sample folder's frames in one order.
inline std::vector<std::string> sampleFiles(const std::string& folder,
                                            const std::string& extension) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace velmora::sys::testing
