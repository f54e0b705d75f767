/*
 * Checks OutputFolder on a real directory tree: the lock file it keeps while held, what is left
 * after release, and the messages with which it refuses a folder. The fixture gives every test a
 * fresh temporary folder, and path() builds names below it. Holding and letting go are driven by
 * scope, so the inner blocks decide when the destructor runs. Two tests fork, because a rival
 * process and an ordinary user cannot be played by the test process itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "map_from_images/OutputFolder.h"

namespace quarn::apps {
namespace {

namespace fs = std::filesystem;
using quarn::testing::messageOf;
using velmora::sys::testing::ChildResult;
using velmora::sys::testing::runAsUnprivileged;

constexpr const char* kLockName = ".map_from_images.lock";

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class OutputFolderTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
  }

  velmora::sys::file::UniqueTemporaryDir folder;
};

TEST_F(OutputFolderTest, aHeldFolderHoldsOnlyTheLockWithThisProcessAndIsLeftAsFound) {
  struct Case {
    std::string held;
    std::string left;  // what stays once the folder is let go, "" for nothing
  };
  fs::create_directories(path("existing"));
  // A folder that was there stays, a wholly new chain goes, and of a new chain whose parent gained
  // a file only the empty end goes.
  const Case cases[] = {{path("existing"), path("existing")},
                        {path("missing/and/nested"), ""},
                        {path("kept/made"), path("kept")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    {
      const OutputFolder held(c.held);
      EXPECT_EQ(readAll(c.held + "/" + kLockName), std::to_string(::getpid()) + "\n");
      // Written beside the held folder, not in it: kept is then not empty and must survive, while
      // kept/made must still be removed.
      if (c.held == path("kept/made")) std::ofstream(path("kept/result.tif")) << "a result";
    }
    EXPECT_FALSE(fs::exists(c.held + "/" + kLockName));
    // True on both sides only for "existing", the one case where held and left are the same path.
    EXPECT_EQ(fs::exists(c.held), c.held == c.left);
    if (!c.left.empty()) {
      EXPECT_TRUE(fs::is_directory(c.left));
    }
  }
  // The loop looked only at the deepest level; this shows that its new parents went too.
  EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(OutputFolderTest, aSecondProcessIsRefusedNamingTheFirst) {
  const std::string shared = path("shared");
  // The child reports on ready that it holds the folder and waits on release before letting go, so
  // the order does not depend on timing.
  int ready[2];
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    char byte = 0;
    {
      const OutputFolder held(shared);
      const bool told = ::write(ready[1], "r", 1) == 1;
      // Status 1 marks a broken handshake. On success the block closes first, since _exit runs no
      // destructors and the lock would not be released by one.
      if (!told || ::read(release[0], &byte, 1) != 1) ::_exit(1);
    }
    ::_exit(0);
  }
  char byte = 0;
  // Blocks until the child holds the folder; without it the second attempt could come first and
  // succeed.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_EQ(messageOf<OutputFolderError>([&] { OutputFolder second(shared); }),
            "the output folder " + shared + " is in use by another run (process " +
                std::to_string(first) + ")");
  ASSERT_EQ(::write(release[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Once the first has let go, the folder is free again.
  EXPECT_NO_THROW(OutputFolder again(shared));
  for (const int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

TEST_F(OutputFolderTest, aPathThatIsNoFolderOrCannotBeWrittenIsRefusedAndLeftAsItWas) {
  std::ofstream(path("a-file")) << "in the way";
  EXPECT_EQ(messageOf<OutputFolderError>([&] { OutputFolder held(path("a-file")); }),
            "output folder " + path("a-file") + " is not a folder");
  EXPECT_NE(messageOf<OutputFolderError>([&] {
              OutputFolder held(path("a-file/below"));
            }).find("cannot create the output folder " + path("a-file/below")),
            std::string::npos);
  EXPECT_EQ(readAll(path("a-file")), "in the way");

  // Permission bits do not stop root: the attempts run as an ordinary user.
  const std::string readOnly = path("read-only");
  fs::create_directories(readOnly);
  ::chmod(folder.path().toStdString().c_str(), 0755);
  ::chmod(readOnly.c_str(), 0555);
  const ChildResult result = runAsUnprivileged([&] {
    const std::string inside = messageOf<OutputFolderError>([&] { OutputFolder held(readOnly); });
    const std::string below =
        messageOf<OutputFolderError>([&] { OutputFolder held(readOnly + "/new"); });
    // The first message must match in full, the second only from its start, so the reason after
    // the path is left open.
    return inside == "cannot write into the output folder " + readOnly + ": Permission denied" &&
           below.find("cannot create the output folder " + readOnly + "/new") == 0;
  });
  ::chmod(readOnly.c_str(), 0755);
  // The mode is restored before this point because GTEST_SKIP returns from the test.
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot run as an unprivileged user";
  EXPECT_EQ(result, ChildResult::PASSED);
  EXPECT_TRUE(fs::is_empty(readOnly));
}

}  // namespace
}  // namespace quarn::apps
