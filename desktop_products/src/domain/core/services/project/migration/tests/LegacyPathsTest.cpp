/*
 * Checks both path helpers against tables of names and expected results. The first test needs real
 * files and links on disk, because pathInside resolves them; the second works on text alone. A
 * failing row prints its name and the loop goes on.
 */
#include "domain/core/services/project/migration/detail/LegacyPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace projectMigration::detail {
namespace {

TEST(LegacyPathsTest, OnlyNamesInsideTheFolderAreAccepted) {
  QTemporaryDir root;
  const QString data = root.path() + "/project/Data";
  ASSERT_TRUE(QDir().mkpath(data + "/sub"));
  ASSERT_TRUE(QDir().mkpath(root.path() + "/elsewhere"));
  // Opening for writing creates the file; the temporary QFile closes it at the end of the
  // statement.
  QFile(data + "/map.tif").open(QIODevice::WriteOnly);
  QFile(root.path() + "/elsewhere/secret.txt").open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(root.path() + "/elsewhere/secret.txt", data + "/link.txt"));
  ASSERT_TRUE(QFile::link(root.path() + "/elsewhere", data + "/out"));
  ASSERT_TRUE(QFile::link(data + "/map.tif", data + "/inner.tif"));
  // Nothing is created at "nowhere", which leaves this link without a target.
  ASSERT_TRUE(QFile::link(root.path() + "/nowhere", data + "/dangling"));

  // Missing files appear on both sides: "sub/new.tif" has its parent inside, while "out/missing"
  // has one that is a link leading outside. "sub/.." is refused for its "..", although it ends at
  // the folder itself.
  struct Case {
    const char* name;
    bool accepted;
  } cases[] = {
      {"map.tif", true},
      {"sub/new.tif", true},
      {"missing.tif", true},
      {"inner.tif", true},
      {"./map.tif", true},
      {"", false},
      {".", false},
      {"sub/..", false},
      {"../Data/map.tif", false},
      {"..", false},
      {"/etc/passwd", false},
      {"link.txt", false},
      {"out/secret.txt", false},
      {"out/missing", false},
      {"dangling", false},
      {"dangling/x", false},
      {"sub\\..\\..\\x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathInside(data, c.name).has_value(), c.accepted) << c.name;
  }
  // A trailing separator on the folder must not show up doubled in the result.
  EXPECT_EQ(pathInside(data + "/", "map.tif").value_or(""), QDir::cleanPath(data + "/map.tif"));
}

TEST(LegacyPathsTest, FolderNamesLoseSeparatorsAndDots) {
  struct Case {
    const char* name;
    const char* safe;
  } cases[] = {
      {"Field 12", "Field 12"}, {"../../etc", "_.._etc"}, {"a/b\\c", "a_b_c"}, {"..", "Project"},
      {" . ", "Project"},       {".hidden.", "hidden"},   {"", "Project"},     {"x:y*?", "x_y__"},
  };
  // "../../etc" first becomes ".._.._etc"; then the two leading dots go, leaving "_.._etc".
  for (const Case& c : cases) EXPECT_EQ(safeFolderName(c.name), QString(c.safe)) << c.name;
}

}  // namespace
}  // namespace projectMigration::detail
