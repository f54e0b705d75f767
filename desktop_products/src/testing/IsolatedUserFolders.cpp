// Linked into a test program, this points the user's folders (home, the XDG
// configuration, data, cache and runtime folders) at a fresh temporary
// folder while the program is loaded, before main and before Qt reads any of
// them, so that no test can read or change the real user's settings, data or
// keys. The folder is removed when the program ends.
//
// A program that such a program starts with kInheritedUserFoldersVariable
// set in its environment keeps the folders it was given (its parent's), so that several
// runs can work on the same user's files; the parent removes them.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "testing/IsolatedUserFolders.h"

namespace {

class IsolatedUserFolders {
 public:
  IsolatedUserFolders() {
    const char* inherited = std::getenv(desktop::testing::kInheritedUserFoldersVariable);
    if (inherited != nullptr && *inherited != '\0') return;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/quarn-user-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    m_root = pattern;
    for (const char* name : {"home", "config", "data", "cache", "runtime"}) {
      std::filesystem::create_directory(m_root / name);
    }
    // The runtime folder must be owner-only, as the platform makes it.
    ::chmod((m_root / "runtime").c_str(), 0700);
    ::setenv("HOME", (m_root / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (m_root / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (m_root / "runtime").c_str(), 1);
  }
  ~IsolatedUserFolders() {
    if (m_root.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }

 private:
  std::filesystem::path m_root;
};

const IsolatedUserFolders kIsolatedUserFolders;

}  // namespace
