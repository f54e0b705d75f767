/*
 * Compares the path helpers' results with literal strings, so it pins them down as plain text
 * operations. The tests create no files, and the separator for the folder and name helpers is
 * passed in by the caller.
 */
#include "Common/utils/PathUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quarn::utils::composePath;
using quarn::utils::getBasename;
using quarn::utils::getDirname;
using quarn::utils::getFileExtension;
using quarn::utils::removeFileExtension;

TEST(PathUtils, getFileExtensionWithoutDot) {
  struct Case {
    std::string path, expected;
  };
  const Case cases[] = {
      {"a/b.TIF", "TIF"}, {"archive.tar.gz", "gz"},   {"a/b", ""}, {".hidden", ""}, {"", ""},
      {"dir.d/file", ""}, {"C:\\data\\x.tif", "tif"}, {"x.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(getFileExtension(c.path), c.expected);
  }
}

TEST(PathUtils, removeFileExtensionKeepsFolder) {
  EXPECT_EQ(removeFileExtension("dir/x.tif"), "dir/x");
  EXPECT_EQ(removeFileExtension("x.tif"), "x");
  // Only the last extension goes: "ortho.tar.gz" becomes "ortho.tar".
  EXPECT_EQ(removeFileExtension("/data/ortho.tar.gz"), "/data/ortho.tar");
  EXPECT_EQ(removeFileExtension("/data/noext"), "/data/noext");
}

TEST(PathUtils, getDirnameIsTextBeforeLastSeparator) {
  EXPECT_EQ(getDirname("a/b/c", '/'), "a/b");
  EXPECT_EQ(getDirname("abc", '/'), "");
  EXPECT_EQ(getDirname("/x", '/'), "");
  EXPECT_EQ(getDirname("a\\b", '\\'), "a");
  EXPECT_EQ(getDirname("a//b", '/'), "a/");  // no cleaning
  EXPECT_EQ(getDirname("a/b/", '/'), "a/b");
}

TEST(PathUtils, getBasenameIsTextAfterLastSeparator) {
  EXPECT_EQ(getBasename("a/b/c", '/'), "c");
  EXPECT_EQ(getBasename("abc", '/'), "abc");
  EXPECT_EQ(getBasename("a/b/", '/'), "");
  EXPECT_EQ(getBasename("a\\b.tif", '\\'), "b.tif");
}

TEST(PathUtils, composePathJoinsBelow) {
  EXPECT_EQ(composePath("/data", "x.tif"), "/data/x.tif");
  EXPECT_EQ(composePath("/data", "/x"), "/data/x");
  EXPECT_EQ(composePath("", "x"), "x");
  EXPECT_EQ(composePath("/", "/x"), "/x");
  EXPECT_EQ(composePath("a", "/"), "a");
  // Unlike getDirname, joining normalises: backslashes become slashes, and ".." cancels "b", so
  // "a/b/" with "../c" gives "a/c".
  EXPECT_EQ(composePath("a\\b", "c"), "a/b/c");
  EXPECT_EQ(composePath("a/b/", "../c"), "a/c");
}

}  // namespace
