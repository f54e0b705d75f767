/*
 * Checks that a folder is packed into an archive chosen by file extension, and what remains on
 * disk when packing fails. The fixture creates an input folder inside a temporary one and puts
 * archives beside it, so that an archive never becomes part of its own input. Tests write files,
 * call compressFolder, and read the zip back through GDAL's virtual file system, independently of
 * the code under test's return value. Failure cases check the false result together with its side
 * effects: an untouched target, a logged error, or an empty disk.
 */
#include "Common/utils/Zipper.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using quarn::zipper::compressFolder;
using quarn::zipper::fetchArchiveDriver;
using quarn::zipper::isArchive;

class ZipperTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(input()); }

  std::string path(const std::string& name) const { return m_folder.file(name); }
  std::string input() const { return path("in"); }

  static void writeFile(const std::string& path, const std::string& content) {
    // The stream closes when the function returns, so the content is written out before packing
    // starts. Binary mode keeps the bytes unchanged.
    std::ofstream out(path, std::ios::binary);
    out << content;
  }

  // Entry names of a zip archive, sorted, as GDAL reads them back.
  static std::vector<std::string> zipEntries(const std::string& archive) {
    std::vector<std::string> names;
    // The list is null when the archive cannot be read, which gives an empty result here.
    // Otherwise it belongs to the caller and is released with CSLDestroy below.
    char** list = VSIReadDir(("/vsizip/" + archive).c_str());
    for (char** entry = list; entry != nullptr && *entry != nullptr; ++entry) {
      names.emplace_back(*entry);
    }
    CSLDestroy(list);
    // Sorting makes comparisons independent of the order of entries in the archive.
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string readEntry(const std::string& archive, const std::string& name) {
    // The braces mark where the archive path ends and the entry name begins. A failed open returns
    // a marker text, so a missing entry is not mistaken for an empty one.
    VSILFILE* file = VSIFOpenL(("/vsizip/{" + archive + "}/" + name).c_str(), "rb");
    if (file == nullptr) return "<cannot open>";
    // Each block is appended with its length, so NUL bytes survive; a read of 0 bytes ends the
    // loop.
    std::string content;
    char buffer[4096];
    size_t n = 0;
    while ((n = VSIFReadL(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
    VSIFCloseL(file);
    return content;
  }

  velmora::sys::testing::TemporaryFolder m_folder;
};

TEST(Zipper, fetchArchiveDriverByExtension) {
  struct Case {
    std::string path, expected;
  };
  // Only the last extension of the last path component counts, in either case: "data.tar.gz" is
  // gzip, not tar, and "dir.zip/file" has no extension. A bare "zip" without a dot is a name, not
  // an extension.
  const Case cases[] = {
      {"out.zip", "/vsizip/"},
      {"out.ZIP", "/vsizip/"},
      {"a/b/out.Zip", "/vsizip/"},
      {"out.gz", "/vsigzip/"},
      {"data.tar.gz", "/vsigzip/"},
      {"out.tar", "/vsitar/"},
      {"out.tgz", "/vsitar/"},
      {"out.TGZ", "/vsitar/"},
      {"out.7z", ""},
      {"noextension", ""},
      {"out.shp", ""},
      {"zip", ""},
      {"", ""},
      {"dir.zip/file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fetchArchiveDriver(c.path), c.expected);
    // isArchive must agree with the driver lookup: true exactly when a driver prefix exists.
    EXPECT_EQ(isArchive(c.path), !c.expected.empty());
  }
}

TEST_F(ZipperTest, packsFilesUnderBareNames) {
  writeFile(input() + "/a.shp", "shape");
  writeFile(input() + "/a.shx", "index");
  // The length 4 keeps the NUL and the 'f' after it, so the read-back shows that content is not
  // cut at a NUL.
  writeFile(input() + "/a.dbf", std::string("db\0f", 4));
  const std::string archive = path("out.zip");
  ASSERT_TRUE(compressFolder(input(), archive));
  EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.dbf", "a.shp", "a.shx"}));
  EXPECT_EQ(readEntry(archive, "a.shp"), "shape");
  EXPECT_EQ(readEntry(archive, "a.shx"), "index");
  EXPECT_EQ(readEntry(archive, "a.dbf"), std::string("db\0f", 4));
}

TEST_F(ZipperTest, packsLargerFileIntact) {
  std::string big;
  // 251 is prime and does not divide 7919, so the bytes run through 251 different values before
  // repeating. The largest product, 199999 * 7919, is about 1.58 billion and still fits a 32-bit
  // int.
  for (int i = 0; i < 200000; ++i) big += static_cast<char>((i * 7919) % 251);
  writeFile(input() + "/big.bin", big);
  const std::string archive = path("big.zip");
  ASSERT_TRUE(compressFolder(input(), archive));
  EXPECT_EQ(readEntry(archive, "big.bin"), big);
}

TEST_F(ZipperTest, replacesExistingArchive) {
  const std::string archive = path("out.zip");
  writeFile(input() + "/old.txt", "old");
  ASSERT_TRUE(compressFolder(input(), archive));
  ASSERT_EQ(zipEntries(archive), (std::vector<std::string>{"old.txt"}));

  // With the old input gone, an archive that was extended instead of replaced would still list
  // old.txt.
  fs::remove(input() + "/old.txt");
  writeFile(input() + "/new.txt", "new");
  ASSERT_TRUE(compressFolder(input(), archive));
  EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"new.txt"}));
  EXPECT_EQ(readEntry(archive, "new.txt"), "new");
}

TEST_F(ZipperTest, unknownArchiveKindIsFalseAndTouchesNothing) {
  writeFile(input() + "/a.shp", "shape");
  writeFile(path("out.shp"), "keep me");
  // .shp has no archive driver, so the call must fail before it removes or opens the target.
  EXPECT_FALSE(compressFolder(input(), path("out.shp")));
  std::ifstream in(path("out.shp"));
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "keep me");
}

TEST_F(ZipperTest, missingFolderIsFalse) {
  writeFile(path("out.zip"), "not touched");
  EXPECT_FALSE(compressFolder(path("missing"), path("out.zip")));
  // "not touched" is 11 bytes long; a missing source folder must not cost the user an existing
  // archive.
  EXPECT_EQ(fs::file_size(path("out.zip")), 11u);
}

TEST_F(ZipperTest, emptyFolderIsTrueRemovesOldArchiveAndWritesNone) {
  const std::string archive = path("out.zip");
  writeFile(archive, "earlier archive");
  // Nothing to pack counts as success, yet the earlier archive still goes, so stale content cannot
  // pass for the result.
  EXPECT_TRUE(compressFolder(input(), archive));
  EXPECT_FALSE(fs::exists(archive));
}

TEST_F(ZipperTest, archiveThatCannotBeRemovedIsFalseAndLogged) {
  writeFile(input() + "/a.shp", "shape");
  // A non-empty folder in the archive's place cannot be removed, even by root.
  const std::string archive = path("blocked.zip");
  fs::create_directory(archive);
  writeFile(archive + "/x", "x");
  LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(compressFolder(input(), archive));
  ASSERT_EQ(log.texts(LogLevel::ERROR).size(), 1u);
  EXPECT_NE(log.texts(LogLevel::ERROR)[0].find("Error zipping: Cannot remove " + archive),
            std::string::npos);
}

TEST_F(ZipperTest, failedCopyIsFalseAndLogged) {
  writeFile(input() + "/a.shp", "shape");
  // The parent folders do not exist, so the archive cannot be created and the first copy fails.
  const std::string archive = path("no/such/folder/out.zip");
  LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(compressFolder(input(), archive));
  ASSERT_FALSE(log.texts(LogLevel::ERROR).empty());
  const std::string expected =
      "Error zipping into file /vsizip/{" + archive + "}/a.shp with " + input() + "/a.shp";
  // GDAL may log errors of its own first, so only the last one is compared, and as a substring.
  EXPECT_NE(log.texts(LogLevel::ERROR).back().find(expected), std::string::npos)
      << log.texts(LogLevel::ERROR).back();
}

// On a disk that fills up, packing fails and leaves nothing where the archive was to be.
TEST_F(ZipperTest, aFullDiskLeavesNoPartialArchive) {
  // The fixed seed makes runs repeatable. Random bytes hardly compress, whereas a file of zeros
  // would shrink enough to fit the small disk.
  std::mt19937 random(7);
  std::string noise(256 * 1024, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  writeFile(input() + "/noise.bin", noise);
  const std::string source = input();
  const auto result =
      velmora::sys::testing::runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
        const bool packed = compressFolder(source, disk + "/out.zip");
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(disk))
          left.push_back(entry.path().string());
        // Only a bool leaves the callback, so the details of a failure are printed here.
        if (packed || !left.empty()) {
          std::cerr << "packed " << packed << ", left " << left.size() << " entries\n";
        }
        return !packed && left.empty();
      });
  // A machine that cannot provide the small disk skips the test, which keeps that case apart from
  // a real failure.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot make a small disk";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST_F(ZipperTest, folderWithTrailingSeparatorStillPacks) {
  writeFile(input() + "/a.txt", "a");
  const std::string archive = path("out.zip");
  // The slash at the end of the folder must not leak into the entry name, which stays a bare
  // "a.txt".
  ASSERT_TRUE(compressFolder(input() + "/", archive));
  EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.txt"}));
}

}  // namespace
