/*
 * Checks how project and layer names become paths for exported files and folders, with the main
 * rule that a name can never lead out of the chosen folder. toFileNameComponent turns a name into
 * a single path component or refuses it with an empty string; the tests expect buildExportPath and
 * makeExportFolder to follow the same rule, while buildFileName takes a whole path the user chose
 * and only completes its extension. An empty result means refusal throughout. The folder tests
 * work on disk inside a temporary root; the others only compare strings.
 */
#include "domain/export/utils/ExportPathBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using Extension = FileExtensionHelper::Extension;

class ExportPathBuilder : public ::testing::Test {
 protected:
  QString root() const { return QString::fromStdString(m_root.path()); }
  // Every entry below the root, relative to it, sorted.
  QStringList entries() const {
    QStringList found;
    // Lists direct children only, hidden ones included; QDir sorts them by name by default.
    const QDir dir(root());
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
      found << info.fileName();
    }
    return found;
  }

  velmora::sys::testing::TemporaryFolder m_root;
};

TEST_F(ExportPathBuilder, namesBecomeOneFileNameComponent) {
  struct Case {
    QString name;
    QString component;  // empty: refused
  };
  // Each separator or control character becomes one underscore, so "../x" gives ".._x". Only a
  // name that is empty or exactly "." or ".." is refused; "..." and ".hidden" are ordinary file
  // names.
  const Case cases[] = {
      {"Field 7", "Field 7"},
      {"../x", ".._x"},
      {"..", ""},
      {".", ""},
      {"", ""},
      {"...", "..."},
      {".hidden", ".hidden"},
      {"a/b\\c", "a_b_c"},
      {"/etc/passwd", "_etc_passwd"},
      {QString("nul") + QChar(0) + "byte", "nul_byte"},
      {"tab\tnew\nline\x7f", "tab_new_line_"},
      {QString::fromUtf8("Feld Ä #1 50% ?"), QString::fromUtf8("Feld Ä #1 50% ?")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(exportPathBuilder::toFileNameComponent(c.name), c.component);
  }
}

// Seeded random names of separators, dots, control and other characters:
// every accepted one gives a file directly inside the folder.
TEST_F(ExportPathBuilder, noNameLeavesTheFolder) {
  // U+0085 is a control character beyond ASCII, and "%2e" is a percent-encoded dot that must not
  // act as one.
  const QString pieces[] = {"/",
                            "\\",
                            ".",
                            "..",
                            "a",
                            " ",
                            "\n",
                            QString(QChar(0)),
                            QString(QChar(0x7f)),
                            QString(QChar(0x85)),
                            QString::fromUtf8("é"),
                            "%2e",
                            "~"};
  // The fixed seed gives the same names on each run, so a failure can be repeated.
  std::mt19937 random(77);
  // Both bounds are inclusive, hence the minus one. Length 0 below yields empty names, which must
  // be refused.
  std::uniform_int_distribution<int> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 6);
  const QString folder = root() + "/chosen";
  for (int i = 0; i < 5000; ++i) {
    QString name;
    for (int n = length(random); n > 0; --n) name += pieces[piece(random)];
    SCOPED_TRACE(name.toStdString());
    // INVALID adds no extension, so the path ends in the bare component and the checks see the
    // name alone.
    const QString path = exportPathBuilder::buildExportPath(folder, name, Extension::INVALID);
    // Two "." pieces in a row also make "..", so the whole name is compared and not the pieces
    // drawn.
    if (name.isEmpty() || name == "." || name == "..") {
      ASSERT_TRUE(path.isEmpty());
      continue;
    }
    ASSERT_TRUE(path.startsWith(folder + "/"));
    const QString file = path.mid(folder.size() + 1);
    ASSERT_FALSE(file.contains('/') || file.contains('\\'));
    ASSERT_NE(file, ".");
    ASSERT_NE(file, "..");
    // This category covers the codes below 0x20, 0x7f and the range 0x80 to 0x9f.
    for (const QChar c : file) ASSERT_NE(c.category(), QChar::Other_Control);
    ASSERT_EQ(QFileInfo(path).dir().path(), folder);
  }
}

TEST_F(ExportPathBuilder, exportFolderIsTheChosenOneWhenItIsNamedAfterTheProject) {
  const QString site = root() + "/Site";
  ASSERT_TRUE(QDir().mkpath(site));
  // Named after the project: the folder itself, nothing made.
  EXPECT_EQ(exportPathBuilder::makeExportFolder(site, "Site"), site);
  EXPECT_EQ(exportPathBuilder::makeExportFolder(site + "/", "Site"), site);
  // Still empty, so no Site folder was made inside Site.
  EXPECT_EQ(QDir(site).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  // The parent: its subfolder of that name, which exists then.
  EXPECT_EQ(exportPathBuilder::makeExportFolder(root(), "Site"), site);
  // A new one, with its missing parents; the path comes back cleaned.
  EXPECT_EQ(exportPathBuilder::makeExportFolder(root() + "/deep/../new/", "Farm 2"),
            root() + "/new/Farm 2");
  // The returned path must exist as a folder, not just be spelled correctly. The "deep/.." part
  // drops out although "deep" was not made beforehand.
  EXPECT_TRUE(QFileInfo(root() + "/new/Farm 2").isDir());
  // The name's component decides both the rule and the subfolder.
  EXPECT_EQ(exportPathBuilder::makeExportFolder(root(), "North/South"), root() + "/North_South");
  // The name becomes "North_South", which is already the last part of the parent, so no second
  // folder is nested in it.
  EXPECT_EQ(exportPathBuilder::makeExportFolder(root() + "/North_South", "North/South"),
            root() + "/North_South");
}

TEST_F(ExportPathBuilder, badNamesAndFoldersMakeNothingOutsideTheChosenFolder) {
  const QString chosen = root() + "/chosen";
  ASSERT_TRUE(QDir().mkpath(chosen));
  struct Case {
    QString parent;
    QString name;
    QString folder;  // empty: refused
  };
  // An empty parent is refused and not taken as the current directory. In the last case the null
  // character and both slashes each become an underscore: "a", "_", "_", "..", "_", "b" gives
  // "a__.._b".
  const Case cases[] = {
      {chosen, "..", ""},
      {chosen, ".", ""},
      {chosen, "", ""},
      {"", "Project", ""},
      {chosen, "../escape", chosen + "/.._escape"},
      {chosen, "../../escape", chosen + "/.._.._escape"},
      {chosen, QString("a") + QChar(0) + "/../b", chosen + "/a__.._b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.parent + " | " + c.name).toStdString());
    EXPECT_EQ(exportPathBuilder::makeExportFolder(c.parent, c.name), c.folder);
  }
  // Only the chosen folder beside the root's own entries.
  EXPECT_EQ(entries(), QStringList({"chosen"}));
}

TEST_F(ExportPathBuilder, aFolderThatCannotBeMadeGivesAnEmptyPath) {
  // A file stands where the folder would go.
  QFile file(root() + "/Taken");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_EQ(exportPathBuilder::makeExportFolder(root(), "Taken"), QString());
  // Here the parent itself is a file, so nothing can be made below it.
  EXPECT_EQ(exportPathBuilder::makeExportFolder(root() + "/Taken", "Project"), QString());

  // Permission bits do not stop root. The skip comes after the two file cases, so those are still
  // checked when running as root.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const QString locked = root() + "/locked";
  ASSERT_TRUE(QDir().mkpath(locked));
  // Mode 0500 allows reading and entering but not creating entries. The check after it is an
  // EXPECT, so the mode is restored even on failure and the temporary folder can be emptied.
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0500), 0);
  EXPECT_EQ(exportPathBuilder::makeExportFolder(locked, "Project"), QString());
  ::chmod(QFile::encodeName(locked).constData(), 0700);
}

TEST_F(ExportPathBuilder, exportPathsGetTheSuffixAndTheExtensionOnce) {
  struct Case {
    QString name;
    Extension extension;
    QString suffix;
    QString file;  // below "/out"; empty: refused
  };
  // The name comes first, then the suffix, then the extension, unless the name already ends in an
  // accepted spelling of it: "Ortho.TIFF" and "Snap.jpg" stay, while a bare "Snap" gets ".jpeg".
  // The suffix is cleaned too, so "Ortho" with "/../x" gives "Ortho_.._x.tif". A refused name
  // stays refused even with a suffix that would make it a valid file name.
  const Case cases[] = {
      {"Ortho", Extension::TIF, ".rgb", "Ortho.rgb.tif"},
      {"Ortho", Extension::TIF, ".geo", "Ortho.geo.tif"},
      {"Ortho", Extension::INVALID, "", "Ortho"},
      {"Ortho", Extension::INVALID, "_legend", "Ortho_legend"},
      {"Ortho.tif", Extension::TIF, "", "Ortho.tif"},
      {"Ortho.TIFF", Extension::TIF, "", "Ortho.TIFF"},
      // A name merely ending in the letters still gets its suffix.
      {"Motif", Extension::TIF, "", "Motif.tif"},
      {"Zones", Extension::ZIP, "", "Zones.zip"},
      {"Zones", Extension::GEOJSON, "", "Zones.geojson"},
      {"Zones", Extension::KML, "", "Zones.kml"},
      {"Legend", Extension::PNG, "", "Legend.png"},
      {"Snap", Extension::JPG, "", "Snap.jpeg"},
      {"Snap.jpg", Extension::JPG, "", "Snap.jpg"},
      // Characters a URL would take apart stay as they are.
      {"Field #3 50% ?a=b", Extension::TIF, "", "Field #3 50% ?a=b.tif"},
      {QString::fromUtf8("Élevation"), Extension::TIF, ".geo",
       QString::fromUtf8("Élevation.geo.tif")},
      // Names never leave the folder.
      {"../../etc/x", Extension::TIF, "", ".._.._etc_x.tif"},
      {"..", Extension::TIF, "", ""},
      {".", Extension::INVALID, ".rgb", ""},
      {"", Extension::TIF, ".rgb", ""},
      {"Ortho", Extension::TIF, "/../x", "Ortho_.._x.tif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.name + " | " + c.suffix).toStdString());
    const QString expected = c.file.isEmpty() ? QString() : "/out/" + c.file;
    EXPECT_EQ(exportPathBuilder::buildExportPath("/out", c.name, c.extension, c.suffix), expected);
  }
  // Without a folder there is no path, even for a good name.
  EXPECT_EQ(exportPathBuilder::buildExportPath("", "Ortho", Extension::TIF), QString());
}

TEST_F(ExportPathBuilder, fileNamesTheUserChoseGetTheDefaultSuffix) {
  struct Case {
    QString path;
    Extension extension;
    QString file;
  };
  // Unlike buildExportPath, this keeps the separators, since the user picked the whole path. The
  // extension is compared without regard to case, and relative paths stay relative.
  const Case cases[] = {
      {"/out/report", Extension::PDF, "/out/report.pdf"},
      {"/out/report.PDF", Extension::PDF, "/out/report.PDF"},
      {"/out/snapshot", Extension::PNG, "/out/snapshot.png"},
      {"/out/snapshot.png", Extension::PNG, "/out/snapshot.png"},
      {"/out/50% #1?", Extension::JPG, "/out/50% #1?.jpeg"},
      {"relative/zones", Extension::ZIP, "relative/zones.zip"},
      {"/out/any", Extension::INVALID, "/out/any"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(exportPathBuilder::buildFileName(c.path, c.extension), c.file);
  }
}

}  // namespace
