/*
 * Tests a temporary folder that lives as long as its object: its name, place and permissions, its
 * removal, and what happens when creating or removing it fails. TMPDIR decides where the folder
 * goes, and ScopedEnvironment sets that variable and puts it back. Removal can only be made to
 * fail for a user whom permission bits stop, so those scenarios go through runAsUnprivileged and
 * report a single bool. Each of them locks the content, lets an inner scope destroy the object,
 * and then unlocks what is left.
 */
#include "Velmora/sys/UniqueTemporaryDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"

namespace velmora::sys::file {
namespace {

namespace fs = std::filesystem;
using velmora::sys::testing::ChildResult;
using velmora::sys::testing::runAsUnprivileged;

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid after it.
    if (const char* previous = std::getenv(name)) {
      m_previous = previous;
    }
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    // A variable that was not set is removed again and not set to an empty text, since programs
    // can tell the two apart.
    if (m_previous) {
      ::setenv(m_name, m_previous->c_str(), 1);
    } else {
      ::unsetenv(m_name);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* m_name;
  std::optional<std::string> m_previous;
};

std::string readWholeFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, which then fails the caller's comparison
  // with the expected prefix.
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

TEST(UniqueTemporaryDir, createsAnOwnerOnlyFolderBelowTheTemporaryFolder) {
  UniqueTemporaryDir dir;
  const fs::path path = dir.path().toStdPath();
  EXPECT_TRUE(is_directory(dir.path()));
  EXPECT_TRUE(is_empty_directory(dir.path()));
  EXPECT_EQ(Path(path.parent_path()), Path(fs::temp_directory_path()));
  const std::string name = path.filename().string();
  ASSERT_EQ(name.size(), std::string("velmora.XXXXXX").size());
  EXPECT_EQ(name.substr(0, 8), "velmora.");
  // The six characters after "velmora." are a pattern to be filled in; finding them unchanged
  // would mean that the name is not unique.
  EXPECT_NE(name.substr(8), "XXXXXX");
  // The mask leaves only the read, write and execute bits, so a set-group-ID bit inherited from
  // the parent folder does not matter.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all);
  // The path is held in cleaned form.
  EXPECT_EQ(dir.path().toStdString(), cleanupPathString(dir.path().toStdString()));
}

TEST(UniqueTemporaryDir, followsTheTemporaryFolderOfTheEnvironment) {
  UniqueTemporaryDir outer;
  // The added slash checks that the value is cleaned before use. Objects are destroyed in reverse
  // order: inner is removed first, then TMPDIR is restored, and outer goes last.
  const ScopedEnvironment tmpdir("TMPDIR", outer.path().toStdString() + "/");
  UniqueTemporaryDir inner;
  EXPECT_EQ(dirname(inner.path()), outer.path());
}

TEST(UniqueTemporaryDir, twoObjectsNeverShareAFolder) {
  std::vector<std::unique_ptr<UniqueTemporaryDir>> dirs;
  for (int i = 0; i < 20; ++i) {
    // The vector keeps the earlier folders alive, so each new path is compared with folders that
    // still exist.
    dirs.push_back(std::make_unique<UniqueTemporaryDir>());
    for (int j = 0; j < i; ++j) {
      EXPECT_NE(dirs[j]->path(), dirs[i]->path());
    }
  }
}

TEST(UniqueTemporaryDir, removesTheFolderWithItsContent) {
  Path path;
  std::vector<std::string> messages;
  {
    UniqueTemporaryDir dir(
        [&messages](const std::string& message) { messages.push_back(message); });
    // The path is copied out, because the object is gone when its removal is checked.
    path = dir.path();
    create_directories(join(path, Path("a/b")));
    std::ofstream(join(path, Path("a/b/file")).toStdPath()) << "content";
    std::ofstream(join(path, Path("top")).toStdPath()) << "content";
  }
  EXPECT_FALSE(exists(path));
  EXPECT_TRUE(messages.empty());
}

TEST(UniqueTemporaryDir, aFolderRemovedBeforehandIsNoError) {
  std::vector<std::string> messages;
  {
    UniqueTemporaryDir dir(
        [&messages](const std::string& message) { messages.push_back(message); });
    remove_all(dir.path());
  }
  EXPECT_TRUE(messages.empty());
}

TEST(UniqueTemporaryDir, missingTemporaryFolderThrowsFilesystemError) {
  UniqueTemporaryDir outer;
  const ScopedEnvironment tmpdir("TMPDIR", outer.path().toStdString() + "/missing");
  // The failure comes from looking up the temporary folder: std::filesystem::temp_directory_path()
  // throws when TMPDIR does not name a folder.
  EXPECT_THROW(UniqueTemporaryDir(), fs::filesystem_error);
}

TEST(UniqueTemporaryDir, folderThatCannotBeCreatedThrowsRuntimeError) {
  // Nobody, root included, may create folders directly in /proc.
  if (!is_directory(Path("/proc"))) {
    GTEST_SKIP() << "needs /proc";
  }
  const ScopedEnvironment tmpdir("TMPDIR", "/proc");
  try {
    UniqueTemporaryDir dir;
    FAIL() << "created " << dir.path();
  } catch (const std::runtime_error& error) {
    // filesystem_error is also a runtime_error and would land in this handler too. The message
    // prefix shows that creating the folder failed, not looking up its parent.
    const std::string text = error.what();
    const std::string prefix =
        "UniqueTemporaryDir failed to create directory with template: /proc/velmora.XXXXXX, "
        "reason: ";
    EXPECT_EQ(text.substr(0, prefix.size()), prefix);
    // The reason depends on the system, so the test only asks that there is one.
    EXPECT_GT(text.size(), prefix.size());
  }
}

// Makes the folder unremovable for its (unprivileged) owner: a sub-folder
// without write permission still holds a file.
void lockContent(const Path& dir) {
  const fs::path locked = dir.toStdPath() / "locked";
  fs::create_directory(locked);
  std::ofstream(locked / "file") << "x";
  // Deleting a file needs write permission on the folder that holds it, so "file" stays, and with
  // it "locked" and the folder above. The permission must be taken away last, or the file could
  // not be created.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
}

TEST(UniqueTemporaryDir, failedRemovalGoesToTheCallback) {
  UniqueTemporaryDir shared;
  // The folder is created for its owner only. Without this the unprivileged user could not create
  // anything inside it.
  fs::permissions(shared.path().toStdPath(), fs::perms::all);
  const std::string sharedText = shared.path().toStdString();

  const ChildResult result = runAsUnprivileged([&] {
    const ScopedEnvironment tmpdir("TMPDIR", sharedText);
    std::vector<std::string> messages;
    Path path;
    {
      UniqueTemporaryDir dir(
          [&messages](const std::string& message) { messages.push_back(message); });
      path = dir.path();
      lockContent(path);
    }
    const std::string prefix = "failed to remove temporary directory. \n";
    // One message is expected: the prefix, at least one character of reason, and a line end. The
    // "+ 1" accounts for that line end.
    const bool passed = messages.size() == 1 && messages[0].substr(0, prefix.size()) == prefix &&
                        messages[0].size() > prefix.size() + 1 && messages[0].back() == '\n';
    // Gives the write permission back, so that shared can be removed with its content even when
    // the test does not run as root.
    fs::permissions(path.toStdPath() / "locked", fs::perms::owner_all);
    return passed;
  });
  if (result == ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST(UniqueTemporaryDir, defaultCallbackWritesToStandardErrorAndGoesOn) {
  UniqueTemporaryDir shared;
  fs::permissions(shared.path().toStdPath(), fs::perms::all);
  const std::string sharedText = shared.path().toStdString();
  // The file lies inside shared, so it has to be read before shared is destroyed at the end of the
  // test.
  const fs::path stderrFile = shared.path().toStdPath() / "stderr.txt";

  const ChildResult result = runAsUnprivileged(
      [&] {
        const ScopedEnvironment tmpdir("TMPDIR", sharedText);
        Path path;
        {
          UniqueTemporaryDir dir;
          path = dir.path();
          lockContent(path);
        }
        // This line reaches the file only if the failed removal did not end the process.
        std::cerr << "still running\n";
        fs::permissions(path.toStdPath() / "locked", fs::perms::owner_all);
        return true;
      },
      stderrFile.string());
  if (result == ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, ChildResult::PASSED);
  const std::string text = readWholeFile(stderrFile);
  const std::string prefix = "failed to remove temporary directory. \n";
  EXPECT_EQ(text.substr(0, prefix.size()), prefix) << text;
  EXPECT_NE(text.find("Permission denied"), std::string::npos) << text;
  // The line end before the text shows that the callback finished its own line.
  EXPECT_NE(text.find("\nstill running\n"), std::string::npos) << text;
}

TEST(UniqueTemporaryDir, throwingCallbackDoesNotLeaveTheDestructor) {
  UniqueTemporaryDir shared;
  fs::permissions(shared.path().toStdPath(), fs::perms::all);
  const std::string sharedText = shared.path().toStdString();

  const ChildResult result = runAsUnprivileged([&] {
    const ScopedEnvironment tmpdir("TMPDIR", sharedText);
    Path path;
    bool called = false;
    {
      UniqueTemporaryDir dir([&called](const std::string&) {
        called = true;
        // Destructors are noexcept by default, so an exception that left this one would call
        // std::terminate and the scenario would never return.
        throw std::runtime_error("callback failure");
      });
      path = dir.path();
      lockContent(path);
    }
    fs::permissions(path.toStdPath() / "locked", fs::perms::owner_all);
    // Returning called and not true makes the test fail if the removal succeeded and the callback
    // never ran.
    return called;
  });
  if (result == ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, ChildResult::PASSED);
}

}  // namespace
}  // namespace velmora::sys::file
