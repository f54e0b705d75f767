#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "Velmora/sys/UniqueTemporaryDir.h"

namespace velmora::sys::testing {

// A folder of its own for a test, below the system's temporary folder, removed with its
// content when the object goes. Tests write their small fixtures into it, never beside the
// shared samples. A test may take permissions away from the folder: they are given back
// before the removal.
class TemporaryFolder {
 public:
  TemporaryFolder() = default;
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_dir.path().toStdPath(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }

  std::string path() const { return m_dir.path().toStdString(); }
  // The path of `name` in the folder; nothing is created.
  std::string file(const std::string& name) const { return path() + "/" + name; }
  // Writes `content` byte for byte to the file `name` and gives its path.
  std::string writeFile(const std::string& name, const std::string& content) const {
    const std::string target = file(name);
    std::ofstream(target, std::ios::binary | std::ios::trunc) << content;
    return target;
  }

 private:
  file::UniqueTemporaryDir m_dir;
};

}  // namespace velmora::sys::testing
