/*
 * Exercises the file helpers of velmora::sys::file in a temporary folder that gtest's fixture
 * makes anew for each test. Trees, links and permissions are mostly set up with std::filesystem,
 * and the helpers get the same places as Path through at(). Tests that need a closed folder run a
 * scenario in a forked child without root rights, and the full-disk test runs one in a fresh
 * process. Such a child reports only through its exit status, so a scenario returns a single bool,
 * and the parent skips the test on SKIPPED and otherwise expects PASSED.
 */
#include "Velmora/sys/File.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "Velmora/sys/testing/SmallDisk.h"

namespace velmora::sys::file {
namespace {

namespace fs = std::filesystem;
using velmora::sys::testing::ChildResult;
using velmora::sys::testing::runAsUnprivileged;

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream stream(path, std::ios::binary);
  stream << content;
}

std::string readWholeFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// A Unix-domain socket file: neither a folder nor a regular file.
void makeSocketFile(const fs::path& path) {
  // The assertions in this helper return from the helper only, so the calling test goes on after a
  // failure here.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  // sun_path is a small fixed array. The strict comparison leaves room for the terminating zero,
  // which the zeroed address already holds behind the copied text.
  ASSERT_LT(text.size(), sizeof(address.sun_path));
  std::copy(text.begin(), text.end(), address.sun_path);
  // It is bind that creates the entry in the folder, and closing the descriptor does not remove
  // it.
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

// Relative paths keep the temporary folder's changing name out of the expected lists. The order of
// `paths` is kept, because the order of find's results is tested as well.
std::vector<std::string> names(const std::vector<Path>& paths, const fs::path& root) {
  std::vector<std::string> result;
  for (const Path& path : paths) {
    result.push_back(relativePath(Path(root), path));
  }
  return result;
}

class FileTest : public ::testing::Test {
 protected:
  fs::path root() const { return m_dir.path().toStdPath(); }
  Path at(const std::string& relative) const { return join(m_dir.path(), Path(relative)); }

  UniqueTemporaryDir m_dir;
};

TEST_F(FileTest, predicatesAnswerFalseInsteadOfThrowing) {
  writeFile(root() / "file.txt", "abc");
  fs::create_directory(root() / "folder");
  fs::create_symlink(root() / "file.txt", root() / "link");
  fs::create_symlink(root() / "missing", root() / "broken");

  struct Case {
    std::string path;
    bool exists, regular, directory, emptyDirectory;
  };
  // Links count as what they lead to, so "link" is a regular file and "broken" does not exist.
  // "file.txt/below" goes through a file as if it were a folder, which is a different system error
  // from a missing name and must give false just the same.
  const Case cases[] = {
      {"file.txt", true, true, false, false},  {"folder", true, false, true, true},
      {"link", true, true, false, false},      {"broken", false, false, false, false},
      {"missing", false, false, false, false}, {"file.txt/below", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(exists(at(c.path)), c.exists);
    EXPECT_EQ(is_regular_file(at(c.path)), c.regular);
    EXPECT_EQ(isRegularReadableFile(at(c.path)), c.regular);
    EXPECT_EQ(is_directory(at(c.path)), c.directory);
    EXPECT_EQ(is_empty_directory(at(c.path)), c.emptyDirectory);
  }
  EXPECT_FALSE(exists(Path()));
  // A file without content is enough to make the folder count as not empty.
  writeFile(root() / "folder" / "x", "");
  EXPECT_FALSE(is_empty_directory(at("folder")));
}

TEST_F(FileTest, readableFileLooksAtTheOwnerReadBitOnly) {
  writeFile(root() / "file.txt", "abc");
  // Root can open this file in spite of its mode. The helper must still answer false, so the
  // result is the same for root and for ordinary users.
  fs::permissions(root() / "file.txt", fs::perms::owner_write);
  EXPECT_FALSE(isRegularReadableFile(at("file.txt")));
  EXPECT_TRUE(is_regular_file(at("file.txt")));
  fs::permissions(root() / "file.txt", fs::perms::owner_read);
  EXPECT_TRUE(isRegularReadableFile(at("file.txt")));
}

TEST_F(FileTest, unreadableFolderGivesFalse) {
  // The child may run as another user than the owner of this folder, and it creates its tree here.
  fs::permissions(root(), fs::perms::all);
  const fs::path locked = root() / "locked";
  const ChildResult result = runAsUnprivileged([&] {
    // Created inside the scenario, so that the child's user owns the folders and may change their
    // permissions.
    fs::create_directories(locked / "inside");
    writeFile(locked / "inside" / "file.txt", "abc");
    fs::permissions(locked, fs::perms::none);
    // What lies below the locked folder cannot be looked up, and its content cannot be listed. The
    // folder itself is still seen as a folder, since that takes only search permission on its
    // parent.
    const bool passed = !exists(Path(locked / "inside" / "file.txt")) &&
                        !is_regular_file(Path(locked / "inside" / "file.txt")) &&
                        !is_directory(Path(locked / "inside")) &&
                        !is_empty_directory(Path(locked)) && is_directory(Path(locked));
    // Given back before the child ends, because an ordinary user could not empty the folder when
    // the parent's fixture removes it.
    fs::permissions(locked, fs::perms::owner_all);
    return passed;
  });
  if (result == ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileTest, fileSizeOfARegularFile) {
  writeFile(root() / "file.bin", std::string(1234, 'x'));
  EXPECT_EQ(file_size(at("file.bin")), 1234u);
}

TEST_F(FileTest, fileSizeOfAFolderOrMissingPathThrows) {
  // A missing path must give the same message as a folder, although nothing is there. ADD_FAILURE
  // reports a call that returns, which the catch block alone would let pass.
  for (const std::string name : {"", "missing"}) {
    const Path path = at(name);
    try {
      file_size(path);
      ADD_FAILURE() << "no exception for " << path;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cannot get file size of a directory: " + path.toStdString());
    }
  }
}

TEST_F(FileTest, recursiveSizeSumsTheFilesBelowAFolder) {
  fs::create_directories(root() / "top" / "sub" / "deeper");
  writeFile(root() / "top" / "a", std::string(10, 'a'));
  writeFile(root() / "top" / "sub" / "b", std::string(20, 'b'));
  writeFile(root() / "top" / "sub" / "deeper" / "c", std::string(30, 'c'));
  fs::create_directory(root() / "other");
  writeFile(root() / "other" / "big", std::string(1000, 'o'));
  // A link to a folder is neither followed nor counted.
  fs::create_directory_symlink(root() / "other", root() / "top" / "linkToOther");

  // 10 + 20 + 30 bytes. Had the link been followed, the 1000 bytes of "other" would make it 1060.
  EXPECT_EQ(recursiveSize(at("top")), 60u);
  EXPECT_EQ(recursiveSize(at("top/a")), 10u);
  // A missing path counts as 0 here, while file_size throws for it.
  EXPECT_EQ(recursiveSize(at("missing")), 0u);
  EXPECT_EQ(recursiveSize(at("other")), 1000u);
}

TEST_F(FileTest, recursiveSizeSkipsEntriesWithoutASizeAndCountsTheRest) {
  fs::create_directories(root() / "top" / "closed");
  writeFile(root() / "top" / "a", "abc");
  writeFile(root() / "top" / "closed" / "hidden", "12345");
  // None of the next three entries has a size to add: a link to nothing, a link to itself, whose
  // lookup fails with a loop error instead of a missing file, and a socket.
  fs::create_symlink(root() / "nowhere", root() / "top" / "broken");
  fs::create_symlink(root() / "top" / "loop", root() / "top" / "loop");
  makeSocketFile(root() / "top" / "s");
  fs::permissions(root(), fs::perms::all);
  // Another user must be able to list "top" and reach its entries, so that "closed" alone is out
  // of reach for the child.
  fs::permissions(root() / "top", fs::perms::all);
  fs::permissions(root() / "top" / "closed", fs::perms::none);

  EXPECT_EQ(recursiveSize(at("top")), 3u + 5u);  // root reads the closed folder anyway
  // Only the 3 bytes of "a" are left for the child. The closed folder must be passed over without
  // ending the sum or throwing.
  const auto result = runAsUnprivileged([&] { return recursiveSize(at("top")) == 3u; });
  // Comes before the skip below, which returns from the test: the fixture has to be able to empty
  // this folder in either case.
  fs::permissions(root() / "top" / "closed", fs::perms::owner_all);
  if (result == ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileTest, createAndRemoveFolders) {
  EXPECT_TRUE(create_directories(at("a/b/c")));
  // False means that nothing new was made, not that the call failed. The folders are still there.
  EXPECT_FALSE(create_directories(at("a/b/c")));
  EXPECT_TRUE(is_directory(at("a/b/c")));
  writeFile(root() / "a" / "b" / "file", "x");

  writeFile(root() / "blocker", "x");
  // A file stands where a folder is needed, so this is a real failure and throws.
  EXPECT_THROW(create_directories(at("blocker/sub")), fs::filesystem_error);

  EXPECT_EQ(remove_all(at("a/b")), 3u);  // b, c and file
  EXPECT_EQ(remove_all(at("a/b")), 0u);
  EXPECT_TRUE(is_empty_directory(at("a")));
}

TEST_F(FileTest, removeAllOfSeveralPathsSumsTheCounts) {
  fs::create_directories(root() / "x" / "y");
  writeFile(root() / "single", "s");
  // "x" and "y" count 2, "single" counts 1 and the missing path 0, without stopping the call.
  EXPECT_EQ(remove_all(std::vector<Path>{at("x"), at("single"), at("missing")}), 3u);
  EXPECT_FALSE(exists(at("x")));
  EXPECT_FALSE(exists(at("single")));
  EXPECT_EQ(remove_all(std::vector<Path>{}), 0u);
}

TEST_F(FileTest, removeAllOfSeveralPathsStopsAtTheFirstFailure) {
  fs::permissions(root(), fs::perms::all);
  const fs::path base = root();
  const ChildResult result = runAsUnprivileged([&] {
    fs::create_directories(base / "locked" / "inner");
    writeFile(base / "first", "1");
    writeFile(base / "last", "2");
    // Without the write bit the folder can be listed and entered, but "inner" cannot be taken out
    // of it, so removing "locked" fails.
    fs::permissions(base / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    bool threw = false;
    try {
      remove_all(
          std::vector<Path>{Path(base / "first"), Path(base / "locked"), Path(base / "last")});
    } catch (const fs::filesystem_error&) {
      threw = true;
    }
    // The exception is caught above so that this line is reached. Otherwise the folder would stay
    // locked for the fixture's removal.
    fs::permissions(base / "locked", fs::perms::owner_all);
    // "first" was removed before the failure and is not brought back; "last" comes after it and
    // must not have been touched.
    return threw && !fs::exists(base / "first") && fs::exists(base / "last");
  });
  if (result == ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileTest, copyFilesAndFlatFolders) {
  writeFile(root() / "source.txt", "content");
  copy(at("source.txt"), at("target.txt"));
  EXPECT_EQ(readWholeFile(root() / "target.txt"), "content");
  // An existing target is not overwritten; the copy throws instead.
  EXPECT_THROW(copy(at("source.txt"), at("target.txt")), fs::filesystem_error);
  EXPECT_THROW(copy(at("missing"), at("other")), fs::filesystem_error);

  fs::create_directories(root() / "folder" / "sub");
  writeFile(root() / "folder" / "f", "f");
  writeFile(root() / "folder" / "sub" / "g", "g");
  copy(at("folder"), at("copied"));
  EXPECT_TRUE(is_regular_file(at("copied/f")));
  // Only the files directly in the folder are copied. Sub-folders are left out without an error.
  EXPECT_FALSE(exists(at("copied/sub")));
}

// On a disk that fills up, a copy of a file or of a folder throws and leaves no part of itself.
TEST_F(FileTest, aCopyOntoAFullDiskLeavesNothingBehind) {
  std::string noise(256 * 1024, '\0');
  // The values run 0, 138, 25, 163 and so on and repeat after 251 bytes, so the content has no
  // long stretch of equal bytes.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
  // The sources are written before the call: where the child works under a file-size limit, that
  // limit would stop a 256 KiB source as well.
  writeFile(root() / "copy.bin", noise);
  fs::create_directories(root() / "folder");
  // This file fits on the small disk, so the folder's copy may have finished it before the big one
  // fails. It has to be removed too.
  writeFile(root() / "folder" / "small", "small");
  writeFile(root() / "folder" / "copy.bin", noise);
  const Path file = at("copy.bin");
  const Path folder = at("folder");
  const auto result = testing::runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
    bool allThrew = true;
    // std::pair turns both names into const char*, so the two pairs have one type and can stand in
    // one list, although the literals differ in length.
    for (const auto& [from, name] : {std::pair{file, "copy2.bin"}, std::pair{folder, "copied"}}) {
      try {
        copy(from, Path(disk + "/" + name));
        std::cerr << "the copy of " << name << " did not throw\n";
        allThrew = false;
      } catch (const fs::filesystem_error&) {
      }
    }
    // The disk started empty, so whatever is here now was left by one of the two copies.
    const bool empty = fs::is_empty(disk);
    if (!empty) std::cerr << "the copies left files behind\n";
    return allThrew && empty;
  });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot make a small disk";
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileTest, findListsFilesWithTheExtension) {
  fs::create_directories(root() / "d" / "sub" / "deeper");
  // A folder whose name ends in the extension must not be listed itself, but the search has to go
  // into it.
  fs::create_directories(root() / "d" / "folder.tif");
  writeFile(root() / "d" / "a.tif", "");
  writeFile(root() / "d" / "x.TIF", "");
  writeFile(root() / "d" / "b.jpg", "");
  writeFile(root() / "d" / "tif", "");
  writeFile(root() / "d" / "sub" / "c.tif", "");
  writeFile(root() / "d" / "sub" / "deeper" / "e.tif", "");
  writeFile(root() / "d" / "folder.tif" / "inside.tif", "");

  // The comparison is case-sensitive, so x.TIF is left out, and a file just named "tif" has no
  // extension.
  EXPECT_EQ(names(find(at("d"), ".tif", false), root()), std::vector<std::string>{"d/a.tif"});

  const std::vector<std::string> all = names(find(at("d"), ".tif", true), root());
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all.front(), "d/a.tif");  // the top folder's files come first
  // Sorted for the comparison because the order between "sub" and "folder.tif" is left open. What
  // the order must keep is checked on `all` itself.
  std::vector<std::string> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"d/a.tif", "d/folder.tif/inside.tif", "d/sub/c.tif",
                                              "d/sub/deeper/e.tif"}));
  // A folder's own files come before its sub-folders' files.
  const auto position = [&all](const std::string& name) {
    return std::find(all.begin(), all.end(), name) - all.begin();
  };
  EXPECT_LT(position("d/sub/c.tif"), position("d/sub/deeper/e.tif"));

  EXPECT_TRUE(find(at("d"), ".png", true).empty());
  EXPECT_EQ(names(find(at("d"), ".TIF", false), root()), std::vector<std::string>{"d/x.TIF"});
}

TEST_F(FileTest, findOfAMissingFolderIsEmptyAndOfAFileThrows) {
  // A missing folder is treated as one without files, whereas a file given in place of a folder is
  // an error.
  EXPECT_TRUE(find(at("missing"), ".tif", true).empty());
  writeFile(root() / "plain.tif", "");
  EXPECT_THROW(find(at("plain.tif"), ".tif", false), fs::filesystem_error);
}

TEST_F(FileTest, findFollowsFolderLinksButNotInCircles) {
  fs::create_directories(root() / "d" / "real");
  writeFile(root() / "d" / "real" / "r.tif", "");
  fs::create_directory_symlink(root() / "d" / "real", root() / "d" / "alias");
  // "back" leads from d/real up to d again. Following it would give d/real/back/real/r.tif and so
  // on without end.
  fs::create_directory_symlink(root() / "d", root() / "d" / "real" / "back");

  std::vector<std::string> found = names(find(at("d"), ".tif", true), root());
  std::sort(found.begin(), found.end());
  // One file is listed under both names of its folder. Reaching a folder a second time by another
  // way is allowed, and only the way back into a folder being searched is cut.
  EXPECT_EQ(found, (std::vector<std::string>{"d/alias/r.tif", "d/real/r.tif"}));
}

TEST_F(FileTest, findSkipsLinksThatLoopWithAWarning) {
  fs::create_directories(root() / "d" / "sub");
  writeFile(root() / "d" / "a.tif", "");
  writeFile(root() / "d" / "sub" / "b.tif", "");
  fs::create_symlink(root() / "d" / "self.tif", root() / "d" / "self.tif");
  // Two links that lead to each other; neither ever reaches a file or folder.
  fs::create_symlink(root() / "d" / "ping", root() / "d" / "pong");
  fs::create_symlink(root() / "d" / "pong", root() / "d" / "ping");
  fs::create_symlink(root() / "nowhere.tif", root() / "d" / "dangling.tif");

  for (const bool recursive : {false, true}) {
    SCOPED_TRACE(recursive);
    std::vector<std::string> warnings;
    std::vector<std::string> found =
        names(find(at("d"), ".tif", recursive,
                   [&warnings](const std::string& text) { warnings.push_back(text); }),
              root());
    std::sort(found.begin(), found.end());
    // A dangling link is listed as a file, as before: only its target is missing.
    std::vector<std::string> expected{"d/a.tif", "d/dangling.tif"};
    if (recursive) expected.push_back("d/sub/b.tif");
    EXPECT_EQ(found, expected);
    // The loop named .tif is looked at in the file pass, ping and pong in the folder pass.
    std::sort(warnings.begin(), warnings.end());
    std::vector<std::string> skipped{"self.tif"};
    // The recursive search makes both passes over "d" and so meets self.tif twice, which gives
    // four warnings. The flat search gives one.
    if (recursive) skipped = {"ping", "pong", "self.tif", "self.tif"};
    // An ASSERT, because the loop below reads `warnings` by the indexes of `skipped`.
    ASSERT_EQ(warnings.size(), skipped.size());
    for (std::size_t i = 0; i < skipped.size(); ++i) {
      const std::string prefix = "WARNING: skipping " + (root() / "d" / skipped[i]).string() + ": ";
      // rfind with position 0 can match only at the start, so 0 means that the warning begins with
      // the prefix.
      EXPECT_EQ(warnings[i].rfind(prefix, 0), 0u) << warnings[i];
      EXPECT_NE(warnings[i].find("Too many levels of symbolic links"), std::string::npos);
    }
  }
}

TEST_F(FileTest, streamsWriteAppendAndRead) {
  {
    // Each block closes its stream at the end, so the text is in the file before the next one
    // opens it.
    std::ofstream out = ofstream(at("text.txt"), std::ios::trunc);
    ASSERT_TRUE(out.is_open());
    out << "first";
  }
  {
    std::ofstream out = ofstream(at("text.txt"), std::ios::app);
    out << " second";
  }
  {
    // The mode 0 names no direction; the stream must be opened for reading all the same.
    std::ifstream in = ifstream(at("text.txt"), 0);
    ASSERT_TRUE(in.is_open());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "first second");
  }
  {
    std::ofstream out = ofstream(at("text.txt"));  // out alone truncates
    out << "new";
  }
  EXPECT_EQ(readWholeFile(root() / "text.txt"), "new");

  std::ifstream atEnd = ifstream(at("text.txt"), std::ios::binary | std::ios::ate);
  // With `ate` the stream starts at the end of the file, so the position is the size of "new", 3
  // bytes.
  EXPECT_EQ(static_cast<long long>(atEnd.tellg()), 3);
}

TEST_F(FileTest, streamsThatCannotOpenAreFailed) {
  // A failed open does not throw. The caller gets a stream in the failed state and has to check
  // it.
  std::ifstream in = ifstream(at("missing.txt"));
  EXPECT_FALSE(in.is_open());
  EXPECT_TRUE(in.fail());

  // Opening for writing creates the file but not its missing folders.
  std::ofstream out = ofstream(at("no/such/folder/file.txt"), std::ios::trunc);
  EXPECT_FALSE(out.is_open());
  EXPECT_TRUE(out.fail());
}

}  // namespace
}  // namespace velmora::sys::file
