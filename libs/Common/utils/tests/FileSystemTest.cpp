/*
 * Runs the helpers in quarn::filesystem against real files in a temporary folder held by the
 * fixture. Most tests build a small tree, call one helper, then inspect the outcome with
 * std::filesystem or the plain stream helpers here, so a helper is seldom its own witness.
 * Scenarios that need fewer rights, a full disk or a read-only mount go through runners that
 * return a ChildResult, where SKIPPED skips the test instead of failing it.
 */
#include "Common/utils/FileSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ios>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using velmora::sys::testing::ChildResult;
using velmora::sys::testing::runAsUnprivileged;
using velmora::sys::testing::runOnReadOnlyVolume;
using velmora::sys::testing::runOnSmallDisk;

// Binary mode keeps NUL and line-end bytes as stored. A file that cannot be opened also reads as
// an empty string, so compare with non-empty text to prove that a file exists.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FileSystemTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return m_folder.file(name); }

  // The names in the test's folder, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so without the sort a comparison with a literal list
    // could fail at random. It does not descend into subfolders either.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Replaces existing content. The stream closes on return, so the next call in a test sees all
  // bytes; the parent folder must already exist.
  static void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
  }

  // GoogleTest builds a new fixture object for each test, so names such as "from" and "to" can be
  // reused between tests.
  velmora::sys::testing::TemporaryFolder m_folder;
};

TEST_F(FileSystemTest, fstreamOpensWithExactMode) {
  const std::string file = path("f.txt");
  {
    std::fstream in = quarn::filesystem::fstream(file, std::ios_base::in);
    EXPECT_FALSE(in.is_open());  // no out bit added, so nothing is created
  }
  EXPECT_FALSE(fs::exists(file));
  {
    std::fstream out = quarn::filesystem::fstream(file, std::ios_base::out | std::ios_base::binary);
    ASSERT_TRUE(out.is_open());
    out << "hello";
  }
  // Without trunc, in|out needs an existing file and keeps its content. The block above has closed
  // its stream by now, so "hello" is on disk.
  std::fstream both = quarn::filesystem::fstream(file, std::ios_base::in | std::ios_base::out);
  ASSERT_TRUE(both.is_open());
  std::string word;
  both >> word;
  EXPECT_EQ(word, "hello");
}

TEST_F(FileSystemTest, removeOfMissingPathIsTrue) {
  // An absent path is the state the caller wants, so it counts as success.
  EXPECT_TRUE(quarn::filesystem::remove(path("missing")));
}

TEST_F(FileSystemTest, removeDeletesFileAndEmptyFolder) {
  writeFile(path("a"), "x");
  fs::create_directory(path("empty"));
  EXPECT_TRUE(quarn::filesystem::remove(path("a")));
  EXPECT_FALSE(fs::exists(path("a")));
  EXPECT_TRUE(quarn::filesystem::remove(path("empty")));
  EXPECT_FALSE(fs::exists(path("empty")));
}

TEST_F(FileSystemTest, removeOfEntryThatCannotBeRemovedIsFalse) {
  // A folder that is not empty cannot be removed by the C library, even by root.
  fs::create_directory(path("full"));
  writeFile(path("full/x"), "x");
  EXPECT_FALSE(quarn::filesystem::remove(path("full")));
  // The inner file must survive, which rules out a recursive delete.
  EXPECT_TRUE(fs::exists(path("full/x")));
}

// Deleting an entry needs write permission on its folder, not on the file. Root ignores these
// permission bits, so the call has to run as another user.
TEST_F(FileSystemTest, removeOfFileInReadOnlyFolderIsFalse) {
  fs::create_directory(path("ro"));
  writeFile(path("ro/x"), "x");
  // Reachable, but not writable, for the unprivileged user the scenario runs as.
  fs::permissions(m_folder.path(), fs::perms::all);
  fs::permissions(path("ro"), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);

  // The result is negated: the scenario passes when remove reports failure.
  const auto result = runAsUnprivileged([&] { return !quarn::filesystem::remove(path("ro/x")); });

  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot run as an unprivileged user";
  EXPECT_EQ(result, ChildResult::PASSED);
  EXPECT_TRUE(fs::exists(path("ro/x")));
}

TEST_F(FileSystemTest, renameMovesFile) {
  writeFile(path("from"), "abc");
  EXPECT_TRUE(quarn::filesystem::rename(path("from"), path("to")));
  EXPECT_FALSE(fs::exists(path("from")));
  EXPECT_EQ(quarn::filesystem::readFile(path("to")), "abc");
}

TEST_F(FileSystemTest, renameOfMissingFileIsFalse) {
  EXPECT_FALSE(quarn::filesystem::rename(path("missing"), path("to")));
  EXPECT_FALSE(fs::exists(path("to")));
  writeFile(path("from"), "abc");
  // The source exists this time, so only the missing target folder can cause the failure.
  EXPECT_FALSE(quarn::filesystem::rename(path("from"), path("no/such/folder/to")));
}

TEST_F(FileSystemTest, copyCopiesBytes) {
  // The explicit length keeps the bytes after the NUL: a, NUL, b, CR, LF, c make 6. Without it the
  // string would end after "a".
  const std::string content("a\0b\r\nc", 6);
  writeFile(path("from"), content);
  writeFile(path("to"), "longer old content to be truncated");
  EXPECT_TRUE(quarn::filesystem::copy(path("from"), path("to")));
  EXPECT_EQ(readBytes(path("to")), content);
  // Exactly two names: no helper file may remain beside the copy.
  EXPECT_EQ(entries(), (std::vector<std::string>{"from", "to"}));
}

TEST_F(FileSystemTest, copyOfEmptyFileSucceeds) {
  writeFile(path("empty"), "");
  writeFile(path("old"), "old content");
  EXPECT_TRUE(quarn::filesystem::copy(path("empty"), path("to")));
  // The first copy creates its target, while this one must shrink 11 old bytes to 0.
  EXPECT_TRUE(quarn::filesystem::copy(path("empty"), path("old")));
  EXPECT_EQ(fs::file_size(path("to")), 0u);
  EXPECT_EQ(fs::file_size(path("old")), 0u);
}

TEST_F(FileSystemTest, copyOntoItselfKeepsTheContent) {
  writeFile(path("same"), "precious");
  // Truncating the target before reading the source would empty both, since they are one file.
  EXPECT_TRUE(quarn::filesystem::copy(path("same"), path("same")));
  EXPECT_EQ(readBytes(path("same")), "precious");
}

TEST_F(FileSystemTest, copyThroughALinkReplacesTheFileItLeadsTo) {
  writeFile(path("from"), "new");
  writeFile(path("real"), "old");
  // Owner-only access differs from the usual mode of a new file, so losing the old permissions
  // would show in the last check.
  fs::permissions(path("real"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(path("real"), path("link"));
  EXPECT_TRUE(quarn::filesystem::copy(path("from"), path("link")));
  EXPECT_TRUE(fs::is_symlink(path("link")));
  EXPECT_EQ(readBytes(path("real")), "new");
  EXPECT_EQ(fs::status(path("real")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileSystemTest, copyOntoAFullDiskFailsAndKeepsWhatWasThere) {
  // Bigger than the disk, so the copy cannot fit whichever way the disk is made small.
  const std::string big(256 * 1024, 'b');
  writeFile(path("big"), big);
  const auto result = runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
    // The stream on the next line is a temporary, closed at the end of its statement, so the text
    // is stored before the copies start.
    const std::string kept = disk + "/kept";
    { std::ofstream(kept, std::ios::binary) << "stored before"; }
    const bool failedNew = !quarn::filesystem::copy(path("big"), disk + "/new");
    const bool failedOver = !quarn::filesystem::copy(path("big"), kept);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(disk)) {
      left.push_back(entry.path().filename().string());
    }
    // A partial "new" or a leftover temporary file would add a name here.
    const bool onlyKept = left == std::vector<std::string>{"kept"};
    const bool intact = readBytes(kept) == "stored before";
    // The scenario hands back a single bool, so this output tells which of the four conditions
    // failed.
    if (!(failedNew && failedOver && onlyKept && intact)) {
      std::cerr << "failed new " << failedNew << ", failed over " << failedOver << ", left "
                << left.size() << " entries, kept file intact " << intact << "\n";
    }
    return failedNew && failedOver && onlyKept && intact;
  });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot make a small disk";
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileSystemTest, copyThatCannotBeMadeIsFalseAndLeavesNothing) {
  writeFile(path("from"), "abc");
  fs::create_directory(path("folder"));
  struct Case {
    std::string from, to;
  };
  // In order: no source, a folder as source, no target folder, a folder as target.
  const Case cases[] = {
      {"missing", "to"}, {"folder", "to"}, {"from", "no/such/to"}, {"from", "folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + " -> " + c.to);
    EXPECT_FALSE(quarn::filesystem::copy(path(c.from), path(c.to)));
    // Each failed copy must leave the same two names, which also lets the cases share one folder.
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "from"}));
    // entries() does not look into subfolders, so a copy placed at folder/from would show only
    // here.
    EXPECT_TRUE(fs::is_empty(path("folder")));
  }
}

TEST_F(FileSystemTest, freeDiskSpaceBytes) {
  EXPECT_GT(quarn::filesystem::freeDiskSpaceBytes(m_folder.path()), 0);
  EXPECT_EQ(quarn::filesystem::freeDiskSpaceBytes(path("missing")), -1);
}

TEST_F(FileSystemTest, isOnReadOnlyVolumeAsksTheMount) {
  // A folder without write permission is still on a writable volume.
  fs::create_directory(path("locked"));
  fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(quarn::filesystem::isOnReadOnlyVolume(path("locked")));
  fs::permissions(path("locked"), fs::perms::owner_all);
  EXPECT_FALSE(quarn::filesystem::isOnReadOnlyVolume(m_folder.path()));
  // A path that does not exist answers false; there is no separate error value.
  EXPECT_FALSE(quarn::filesystem::isOnReadOnlyVolume(path("missing")));

  const ChildResult result = runOnReadOnlyVolume([](const std::string& volume) {
    const bool readOnly = quarn::filesystem::isOnReadOnlyVolume(volume);
    if (!readOnly) std::cerr << volume << " was not reported read-only\n";
    return readOnly;
  });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot mount a read-only volume";
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileSystemTest, fileSize) {
  writeFile(path("five"), "12345");
  writeFile(path("empty"), "");
  EXPECT_EQ(quarn::filesystem::fileSize(path("five")), 5);
  EXPECT_EQ(quarn::filesystem::fileSize(path("empty")), 0);
  // -1 tells a missing file from an empty one, which gives 0.
  EXPECT_EQ(quarn::filesystem::fileSize(path("missing")), -1);
}

TEST_F(FileSystemTest, readFileReturnsWholeText) {
  writeFile(path("text"), "line 1\nline 2\n");
  writeFile(path("empty"), "");
  EXPECT_EQ(quarn::filesystem::readFile(path("text")), "line 1\nline 2\n");
  EXPECT_EQ(quarn::filesystem::readFile(path("empty")), "");
}

TEST_F(FileSystemTest, readFileOfMissingFileThrows) {
  try {
    quarn::filesystem::readFile(path("missing"));
    // Reached only if nothing was thrown. The explicit try block, unlike EXPECT_THROW, lets the
    // message text be compared.
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot open file");
  }
}

TEST_F(FileSystemTest, contentListsNamesOfAllEntries) {
  writeFile(path("a.shp"), "1");
  writeFile(path(".hidden"), "2");
  fs::create_directory(path("sub"));
  writeFile(path("sub/inner"), "3");
  std::vector<std::string> names = quarn::filesystem::content(m_folder.path());
  std::sort(names.begin(), names.end());
  // Bare names without the folder path, hidden files included, and no "inner" because subfolders
  // are not entered.
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a.shp", "sub"}));
}

TEST_F(FileSystemTest, contentOfEmptyFolderIsEmpty) {
  // VERBOSE is the most permissive threshold, so an empty capture means that nothing was logged at
  // any level.
  LogCapture log(LogLevel::VERBOSE);
  EXPECT_TRUE(quarn::filesystem::content(m_folder.path()).empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(FileSystemTest, contentOfMissingFolderLogsInfo) {
  LogCapture log(LogLevel::INFO);
  EXPECT_TRUE(quarn::filesystem::content(path("missing")).empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::INFO);
  // A search, not an equality test, so a prefix or line end around the message does no harm.
  EXPECT_NE(log.lines()[0].text.find("Getting content of " + path("missing") + " but it is empty"),
            std::string::npos);
}

TEST_F(FileSystemTest, contentOfMissingFolderBelowThresholdLogsNothing) {
  // NOTICE (3) is stricter than INFO (4), so the message is filtered out while the returned list
  // stays empty as before.
  LogCapture log(LogLevel::NOTICE);
  EXPECT_TRUE(quarn::filesystem::content(path("missing")).empty());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
