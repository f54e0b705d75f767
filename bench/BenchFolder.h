#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace quarn::bench {

// A folder of one benchmark program's own files under the temporary folder, removed at exit.
struct BenchFolder {
  explicit BenchFolder(const std::string& program)
      : path((std::filesystem::temp_directory_path() / (program + "_" + std::to_string(::getpid())))
                 .string()) {
    std::filesystem::create_directories(path);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::string path;
};

}  // namespace quarn::bench
