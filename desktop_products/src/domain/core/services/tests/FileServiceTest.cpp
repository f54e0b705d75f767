/*
 * Checks the path, URL, listing and folder helpers. The plain tests compare texts and need no
 * disk; the fixture's tests work in a temporary folder of their own. Several cases fix what
 * happens at the edges: empty input, upper-case schemes, missing paths, hidden entries and links
 * that lead back upwards.
 */
#include "domain/core/services/FileService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <filesystem>

#include <sys/stat.h>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "testing/QtPrinters.h"

namespace fileService {
namespace {

using velmora::sys::testing::TemporaryFolder;

class FileServiceTest : public ::testing::Test {
 protected:
  QString root() const { return QString::fromStdString(m_folder.path()); }
  // Writes one byte, which the size test counts on, and makes parent folders so that "sub/d.tif"
  // works at once. The file is closed when the function returns, before a caller looks at it.
  QString touch(const QString& relative) const {
    const QString path = root() + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return path;
  }

 private:
  TemporaryFolder m_folder;
};

TEST(FileService, separatorAndPrefixTexts) {
  EXPECT_EQ(ensureEndsWithSeparator("/a/b/"), "/a/b/");
  EXPECT_EQ(ensureEndsWithSeparator("/a/b"), "/a/b/");
  // An empty folder text turns into the root folder, so an unset path does not stay empty.
  EXPECT_EQ(ensureEndsWithSeparator(""), "/");
  EXPECT_TRUE(isQrcPath("qrc:/Main.qml"));
  EXPECT_FALSE(isQrcPath("QRC:/Main.qml"));
  EXPECT_TRUE(isFilePrefixedPath("file:///home/u"));
  EXPECT_FALSE(isFilePrefixedPath("FILE:///home/u"));
}

TEST(FileService, urlsAndPathsBothWays) {
  EXPECT_EQ(urlToPath(QUrl("qrc:/images/logo.svg")), "qrc:/images/logo.svg");
  EXPECT_EQ(urlToPath(QUrl("file:///data/a b.tif")), "/data/a b.tif");
  EXPECT_EQ(urlToPath(QUrl("https://example.org/x?y=1")), "https://example.org/x?y=1");
  EXPECT_EQ(pathToUrl("qrc:/Main.qml"), QUrl("qrc:/Main.qml"));
  // The scheme is matched by case, so "QRC:" is taken for the start of a local file name.
  EXPECT_TRUE(pathToUrl("QRC:/Main.qml").isLocalFile());
  EXPECT_EQ(pathToUrl("/data/x.tif"), QUrl::fromLocalFile("/data/x.tif"));
  EXPECT_EQ(parentDirectory(QUrl::fromLocalFile("/data/sub/x.tif")), "/data/sub/");
  // A trailing separator marks the path itself as the folder; without it the last part is cut off.
  EXPECT_EQ(parentDirectory(QUrl::fromLocalFile("/data/sub/")), "/data/sub/");
  EXPECT_EQ(parentDirectory(QUrl("https://example.org/a/b")), "");
}

TEST(FileService, extensions) {
  struct Case {
    const char* name;
    const char* extension;
    bool has;
  };
  // The match is by case, an empty extension fits every name, and a name shorter than the
  // extension is simply no match.
  const Case cases[] = {{"map.tif", ".tif", true},
                        {"map.tif", ".TIF", false},
                        {"map.tif", "", true},
                        {"a", ".tif", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.extension);
    EXPECT_EQ(hasFileExtension(c.name, c.extension), c.has);
  }
  // An empty path gives a null text. The extension comes back without its dot, unlike the one
  // hasFileExtension() takes, and is the last part alone: "gz", not "tar.gz".
  EXPECT_TRUE(getFileExtension("").isNull());
  EXPECT_TRUE(getFileExtension("/a/README").isEmpty());
  EXPECT_EQ(getFileExtension("/a/archive.tar.gz"), "gz");
}

TEST_F(FileServiceTest, normalisedPathsAreCleanAndAbsolute) {
  QDir().mkpath(root() + "/sub");
  const QString messy = root() + "/./sub//";
  EXPECT_EQ(normalizePath(messy), root() + "/sub/");
  EXPECT_EQ(normalizePath(touch("sub/f.txt")), root() + "/sub/f.txt");
  // Neither "none" nor "gone" exists, so the parent step is resolved without needing the folders
  // on disk.
  EXPECT_EQ(normalizePath(root() + "/none/../gone"), root() + "/gone");
  EXPECT_EQ(normalizeFolderPath(root() + "/gone"), root() + "/gone/");

  // The working folder belongs to the whole process, so it is put back for later tests. The check
  // in between is an EXPECT, which lets the restore run even when it fails.
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root()));
  EXPECT_EQ(normalizeFolderPath("sub/.."), root() + "/");
  QDir::setCurrent(saved);
}

TEST_F(FileServiceTest, foldersAreMadeWithTheirParents) {
  EXPECT_TRUE(ensureFolderExists(root() + "/a/b/c"));
  EXPECT_TRUE(ensureFolderExists(root() + "/a/b/c"));
  // A plain file stands where a parent folder is needed, so nothing can be made below it.
  EXPECT_FALSE(ensureFolderExists(touch("plain") + "/below"));
  EXPECT_FALSE(ensureFolderExists(QString()));
}

TEST_F(FileServiceTest, foldersItMakesAreTheOwnersAlone) {
  ASSERT_TRUE(QDir().mkpath(root() + "/shared"));
  ASSERT_EQ(::chmod(QFile::encodeName(root() + "/shared").constData(), 0755), 0);
  // With this mask a folder made with default rights would get 0777 without 022, which is 0755, so
  // 0700 below must come from the function. The mask is process-wide and is restored before the
  // first ASSERT can leave the test.
  const mode_t umask = ::umask(022);
  const bool made = ensureFolderExists(root() + "/shared/Data/Logs/");
  ::umask(umask);
  ASSERT_TRUE(made);
  const struct {
    const char* folder;
    mode_t mode;
  } cases[] = {{"/shared", 0755}, {"/shared/Data", 0700}, {"/shared/Data/Logs", 0700}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(root() + c.folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, c.mode);
  }
}

TEST_F(FileServiceTest, listingSkipsHiddenFilesAndScanningFindsThem) {
  touch("a.tif");
  touch(".hidden.tif");
  touch("b.txt");
  touch(".sub/c.tif");
  touch("sub/d.tif");
  // A folder whose name fits the filter; neither listing nor scanning may report it as a file.
  QDir().mkpath(root() + "/folder.tif");

  QStringList listed;
  for (const QFileInfo& info : listFiles(root(), {"*.tif"})) listed << info.fileName();
  EXPECT_EQ(listed, QStringList{"a.tif"});

  QStringList scanned;
  scanDirectory(root(), {"*.tif"}, [&](const QFileInfo& info) { scanned << info.fileName(); },
                ScanDirOptions::RECURSIVE);
  // The order of a directory walk is not fixed, so the names are sorted before comparing.
  scanned.sort();
  EXPECT_EQ(scanned, (QStringList{".hidden.tif", "a.tif", "c.tif", "d.tif"}));

  QStringList flat;
  scanDirectory(root(), {}, [&](const QFileInfo& info) { flat << info.fileName(); },
                ScanDirOptions::NONE);
  // An empty filter takes every name: a.tif, .hidden.tif and b.txt, without entering the folders.
  EXPECT_EQ(flat.size(), 3);
}

TEST_F(FileServiceTest, aFolderLinkBackUpwardsEndsTheWalk) {
  touch("sub/d.tif");
  // Following the link would reach the same file again as sub/loop/sub/d.tif and so on, and the
  // count would pass 1.
  std::filesystem::create_directory_symlink(root().toStdString(),
                                            (root() + "/sub/loop").toStdString());
  int found = 0;
  scanDirectory(root(), {"*.tif"}, [&](const QFileInfo&) { ++found; }, ScanDirOptions::RECURSIVE);
  EXPECT_EQ(found, 1);
}

TEST_F(FileServiceTest, sizesAndOpeningAMissingPath) {
  EXPECT_EQ(fileSizeBytes(touch("one")), 1);
  EXPECT_EQ(fileSizeBytes(root() + "/missing"), 0);

  quarn::testing::LogCapture log;
  openFileOrFolder(root() + "/missing");
  EXPECT_EQ(log.texts(quarn::log::LogLevel::ERROR),
            std::vector<std::string>{"ERROR: Could not open file or folder " +
                                     (root() + "/missing").toStdString() +
                                     " as it does not exist\n"});
}

}  // namespace
}  // namespace fileService
