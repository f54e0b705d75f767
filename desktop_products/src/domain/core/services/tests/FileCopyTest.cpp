/*
 * Exercises copying, replacing and flattening on real files, with attention to what is left behind
 * when something stops halfway. Each test builds small trees with writeFile, calls one of the
 * functions and compares the outcome through tree() and contentOf(), so a leftover partial or
 * temporary file shows up as an extra entry. The cases cover existing targets, missing sources,
 * hidden entries, cancelling and progress. Two tests run on a deliberately small disk and are
 * skipped where none can be had.
 */
#include "domain/core/services/FileCopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <iostream>
#include <set>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "domain/core/services/FileFailure.h"
#include "testing/QtPrinters.h"

namespace fileService {
namespace {

using application::Result;
using application::ResultWrapper;
using quarn::log::LogLevel;
using velmora::sys::testing::ChildResult;

// ASSERT needs a function returning void, and a failure leaves only this helper: the calling test
// goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives a marker text, so it is not confused with an empty file.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry below `folder`, hidden ones included, relative to it.
std::set<QString> tree(const QString& folder) {
  // A set, because the iterator promises no order; two trees are equal whatever order they were
  // walked in. A folder that does not exist gives an empty set.
  std::set<QString> entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries.insert(QDir(folder).relativeFilePath(it.next()));
  return entries;
}

// Every test gets its own temporary folder, so names such as "old.txt" can be reused between
// tests.
class FileCopyTest : public ::testing::Test {
 protected:
  QString root() const { return QString::fromStdString(m_folder.path()); }
  QString path(const QString& relative) const { return root() + "/" + relative; }

 private:
  velmora::sys::testing::TemporaryFolder m_folder;
};

TEST_F(FileCopyTest, aFileCopiedOntoAnExistingFileFollowsTheHandling) {
  struct Case {
    ExistingFileHandling handling;
    bool withProgress;
    bool replaced;
  };
  // For a single file SKIP is reported as FAILED with the same message as FAIL. OVERWRITE runs
  // with and without a progress callback and must end the same way.
  const Case cases[] = {{ExistingFileHandling::FAIL, false, false},
                        {ExistingFileHandling::SKIP, true, false},
                        {ExistingFileHandling::OVERWRITE, false, true},
                        {ExistingFileHandling::OVERWRITE, true, true}};
  writeFile(path("new.txt"), "new content");
  for (const Case& c : cases) {
    // The trace packs both settings into one number: the handling in the tens, and 1 in the units
    // when there is progress.
    SCOPED_TRACE(static_cast<int>(c.handling) * 10 + c.withProgress);
    // Written anew each round, since an OVERWRITE round leaves the new content in it.
    writeFile(path("old.txt"), "old");
    const CopyProgress progress =
        c.withProgress ? CopyProgress([](float) { return true; }) : CopyProgress();
    const ResultWrapper result =
        copyFileOrFolder(path("new.txt"), path("old.txt"), c.handling, progress);
    EXPECT_EQ(result, c.replaced ? Result::SUCCESS : Result::FAILED);
    if (!c.replaced) {
      EXPECT_EQ(result.message, "Failed to copy as file '" + path("old.txt") + "' already exists.");
    }
    EXPECT_EQ(contentOf(path("old.txt")), c.replaced ? "new content" : "old");
    EXPECT_EQ(contentOf(path("new.txt")), "new content");
  }
  EXPECT_EQ(tree(root()), (std::set<QString>{"new.txt", "old.txt"}));
}

TEST_F(FileCopyTest, aMissingSourceCopiesNothing) {
  // Nothing to copy counts as success here, and the target is not created either.
  // blockwiseCopyFile, tested further down, fails on a missing source instead.
  EXPECT_EQ(copyFileOrFolder(path("missing"), path("target"), ExistingFileHandling::FAIL, {}),
            Result::SUCCESS);
  EXPECT_EQ(copyReplace(path("missing"), path("target"), {}), Result::SUCCESS);
  EXPECT_TRUE(tree(root()).empty());
}

TEST_F(FileCopyTest, folderCopiesKeepOrStopAtExistingFilesAndLeaveHiddenOnesOut) {
  writeFile(path("src/a.txt"), "a");
  writeFile(path("src/b.txt"), "b");
  writeFile(path("src/sub/c.txt"), "c");
  writeFile(path("src/.hidden"), "h");
  writeFile(path("src/.hiddenFolder/d.txt"), "d");

  // Inside a folder SKIP succeeds: b.txt keeps its old content while a.txt and sub/c.txt are
  // added. The hidden file and hidden folder of the source do not appear.
  writeFile(path("skip/b.txt"), "old b");
  EXPECT_EQ(copyFileOrFolder(path("src"), path("skip"), ExistingFileHandling::SKIP, {}),
            Result::SUCCESS);
  EXPECT_EQ(tree(path("skip")), (std::set<QString>{"a.txt", "b.txt", "sub", "sub/c.txt"}));
  EXPECT_EQ(contentOf(path("skip/b.txt")), "old b");
  EXPECT_EQ(contentOf(path("skip/sub/c.txt")), "c");

  writeFile(path("fail/b.txt"), "old b");
  // The message names the source folder, not the file that stood in the way. Whether a.txt arrived
  // before the stop is left open by these checks.
  const ResultWrapper failed =
      copyFileOrFolder(path("src"), path("fail"), ExistingFileHandling::FAIL, {});
  EXPECT_EQ(failed, Result::FAILED);
  EXPECT_EQ(failed.message, "Failed to copy directory '" + path("src") + "'.");
  EXPECT_EQ(contentOf(path("fail/b.txt")), "old b");

  // The paths end in "/./" and "//" to show that untidy separators do not disturb the relative
  // paths of the copy.
  EXPECT_TRUE(copyDirRecursive(path("src/./"), path("plain//"), ExistingFileHandling::OVERWRITE));
  const QString cmp = QStandardPaths::findExecutable("cmp");
  // Skipping here ends the test, but the checks above have already run and still count.
  if (cmp.isEmpty()) GTEST_SKIP() << "cmp is not installed";
  for (const char* name : {"a.txt", "b.txt", "sub/c.txt"}) {
    SCOPED_TRACE(name);
    // cmp exits with 0 only for identical bytes; execute() gives a negative number when it cannot
    // be started or crashes.
    EXPECT_EQ(QProcess::execute(cmp, {path("src/") + name, path("plain/") + name}), 0);
  }
}

TEST_F(FileCopyTest, copyReplaceReplacesFilesAndFoldersWhole) {
  writeFile(path("src/a.txt"), "a");
  writeFile(path("dst/a.txt"), "old a");
  // Has no counterpart in the source, so it must vanish: the folder is replaced, not merged.
  writeFile(path("dst/stale.txt"), "stale");
  EXPECT_EQ(copyReplace(path("src"), path("dst"), {}), Result::SUCCESS);
  EXPECT_EQ(tree(path("dst")), (std::set<QString>{"a.txt"}));
  EXPECT_EQ(contentOf(path("dst/a.txt")), "a");

  writeFile(path("file.txt"), "file");
  // The target changes kind twice, from folder to file and back, and nothing of the former kind
  // may remain.
  EXPECT_EQ(copyReplace(path("file.txt"), path("dst"), {}), Result::SUCCESS);
  EXPECT_EQ(contentOf(path("dst")), "file");
  EXPECT_EQ(copyReplace(path("src"), path("dst"), {}), Result::SUCCESS);
  EXPECT_EQ(contentOf(path("dst/a.txt")), "a");
  EXPECT_EQ(tree(root()), (std::set<QString>{"src", "src/a.txt", "dst", "dst/a.txt", "file.txt"}));
}

TEST_F(FileCopyTest, cancelledCopiesOverExistingFilesKeepThem) {
  // 3 << 20 bytes are 3 MiB.
  writeFile(path("big.bin"), QByteArray(3 << 20, 'n'));
  writeFile(path("old.bin"), "old");
  // Answers false at the first report, which asks the copy to stop.
  const CopyProgress cancel = [](float) { return false; };
  EXPECT_EQ(copyReplace(path("big.bin"), path("old.bin"), cancel), Result::CANCELLED);
  EXPECT_EQ(
      copyFileOrFolder(path("big.bin"), path("old.bin"), ExistingFileHandling::OVERWRITE, cancel),
      Result::CANCELLED);
  EXPECT_EQ(contentOf(path("old.bin")), "old");
  // Both ways of cancelling must also clear away whatever they had written beside the old file.
  EXPECT_EQ(tree(root()), (std::set<QString>{"big.bin", "old.bin"}));
}

TEST_F(FileCopyTest, aFolderReplacementThatRunsOutOfSpaceKeepsTheOldFolder) {
  const ChildResult result =
      velmora::sys::testing::runOnSmallDisk(256 * 1024, [&](const std::string& disk) {
        const QString folder = QString::fromStdString(disk);
        writeFile(path("src/a.txt"), QByteArray(100 * 1024, 'a'));
        writeFile(path("src/b.txt"), QByteArray(300 * 1024, 'b'));
        writeFile(folder + "/dst/old.txt", "old");
        const ResultWrapper copied = copyReplace(path("src"), folder + "/dst", {});
        // The exact tree is compared, so a half-written replacement left next to dst fails the
        // check as well as a lost old.txt.
        const bool kept = tree(folder) == std::set<QString>{"dst", "dst/old.txt"} &&
                          contentOf(folder + "/dst/old.txt") == "old";
        // The lambda hands its verdict back as a bool, so details of a failure go to the error
        // stream.
        if (copied != Result::FAILED) std::cerr << "the copy did not fail\n";
        if (!kept) {
          for (const QString& entry : tree(folder)) std::cerr << entry.toStdString() << "\n";
        }
        return copied == Result::FAILED && kept;
      });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileCopyTest, aBlockCopyOntoAFullDiskBlamesTheVolumeAndNotTheSource) {
  writeFile(path("source.tif"), QByteArray(300 * 1024, 's'));
  const ChildResult result =
      velmora::sys::testing::runOnSmallDisk(128 * 1024, [&](const std::string& disk) {
        velmora::sys::testing::skipChildUnlessOnSmallVolume(disk);
        const QString folder = QString::fromStdString(disk) + "/Data";
        QDir().mkpath(folder);
        const ResultWrapper copied =
            blockwiseCopyFile(path("source.tif"), folder + "/copy.tif", [](float) { return true; });
        // The failure must carry the reason for the target folder, and the message must name that
        // folder without mentioning the source, which would send the user to the wrong place.
        const bool named = failedFor(copied, ReasonForFailure::NO_SPACE_LEFT, folder) &&
                           copied.message.contains(folder) &&
                           !copied.message.contains("source.tif");
        if (!named) std::cerr << copied.message.toStdString() << "\n";
        // The incomplete copy.tif must be gone too.
        return named && tree(folder).empty();
      });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileCopyTest, blockCopyProgressRisesInFewStepsAndEndsAtOne) {
  // 5 * 1048576 + 7 = 5242887 bytes: five full blocks of 1 MiB and a rest of 7 bytes, which makes
  // six blocks and so the limit of 6 reports below.
  const QByteArray bytes(5 * (1 << 20) + 7, 'x');
  writeFile(path("big.bin"), bytes);
  std::vector<float> reports;
  EXPECT_EQ(blockwiseCopyFile(path("big.bin"), path("copy.bin"),
                              [&](float done) {
                                reports.push_back(done);
                                return true;
                              }),
            Result::SUCCESS);
  EXPECT_EQ(contentOf(path("copy.bin")), bytes);
  // Stops the test here if there are no reports, because back() on an empty vector is undefined.
  ASSERT_FALSE(reports.empty());
  // One report per 1 MiB block at most: 4096-byte blocks would give 1281.
  EXPECT_LE(reports.size(), 6U);
  // Equal neighbours pass as well; only a step backwards fails.
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_FLOAT_EQ(reports.back(), 1.0f);
}

TEST_F(FileCopyTest, blockCopyOfAnEmptyFileAndAnEarlyCancel) {
  writeFile(path("empty"), "");
  int calls = 0;
  // The comma operator counts the call first and then returns true, so this callback never
  // cancels.
  const CopyProgress counting = [&](float) { return ++calls, true; };
  EXPECT_EQ(blockwiseCopyFile(path("empty"), path("empty.copy"), counting), Result::SUCCESS);
  // An empty file has no block to report, so a caller must not wait for a final 1.0 to learn that
  // the copy is done.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(QFileInfo(path("empty.copy")).isFile());
  EXPECT_EQ(QFileInfo(path("empty.copy")).size(), 0);

  // Ten bytes fit in a single block, yet a false from the callback still makes the result
  // CANCELLED and leaves no target.
  writeFile(path("data"), QByteArray(10, 'd'));
  const ResultWrapper cancelled =
      blockwiseCopyFile(path("data"), path("data.copy"), [](float) { return false; });
  EXPECT_EQ(cancelled, Result::CANCELLED);
  // A cancelled copy carries no message, unlike a failed one.
  EXPECT_TRUE(cancelled.message.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path("data.copy")));

  quarn::testing::LogCapture log;
  const ResultWrapper missing = blockwiseCopyFile(path("missing"), path("m.copy"), counting);
  EXPECT_EQ(missing.message, "Cannot open file '" + path("missing") + "'.");
  // The log has its own wording: the path stands there without the quotes used in the returned
  // message.
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Failed to copy file: Cannot open " + path("missing").toStdString()),
            1U);
  // Missing parent folders of the target are not created. The message is the same as for a source
  // that cannot be opened, but names the target.
  const ResultWrapper noFolder = blockwiseCopyFile(path("data"), path("no/such/copy"), counting);
  EXPECT_EQ(noFolder.message, "Cannot open file '" + path("no/such/copy") + "'.");
}

TEST_F(FileCopyTest, flatteningMovesEveryFileUpAndRemovesTheSubfolders) {
  writeFile(path("top/keep.txt"), "keep");
  writeFile(path("top/a/x.txt"), "x");
  writeFile(path("top/b/c/y.txt"), "y");
  writeFile(path("top/b/.z"), "z");
  writeFile(path("top/b/.hiddenSub/w.txt"), "w");
  writeFile(path("top/.topHidden/v.txt"), "v");
  EXPECT_TRUE(flattenDirectories(path("top/./")));
  // Files arrive under their bare names, so b/c/y.txt becomes y.txt. Hidden entries below a
  // visible subfolder move too, as .z and w.txt show, but a hidden folder directly under top is
  // left alone with its content.
  EXPECT_EQ(tree(path("top")), (std::set<QString>{"keep.txt", "x.txt", "y.txt", ".z", "w.txt",
                                                  ".topHidden", ".topHidden/v.txt"}));
  EXPECT_EQ(contentOf(path("top/y.txt")), "y");
}

TEST_F(FileCopyTest, flatteningRefusesSameNamedFilesAndMovesNothing) {
  struct Case {
    QString name, other;
  };
  // Two kinds of clash: the same name in two subfolders, and a name already taken at the top by a
  // file that would not move.
  const Case cases[] = {{"a/n.txt", "b/n.txt"}, {"n.txt", "a/b/n.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.other.toStdString());
    // The refused round before left its files in place, and they would mix with those of this
    // round.
    QDir(path("top")).removeRecursively();
    writeFile(path("top/") + c.name, "first");
    writeFile(path("top/") + c.other, "second");
    // This file clashes with nothing, so finding it still in a/ shows that names are compared
    // before the first move.
    writeFile(path("top/a/other.txt"), "other");
    const std::set<QString> before = tree(path("top"));
    quarn::testing::LogCapture log;
    EXPECT_FALSE(flattenDirectories(path("top")));
    EXPECT_EQ(tree(path("top")), before);
    const auto errors = log.texts(LogLevel::ERROR);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find(QFileInfo(path("top/") + c.name).fileName().toStdString()),
              std::string::npos);
    // The single error names the clashing file with its path below top, such as b/n.txt.
    EXPECT_NE(errors[0].find(c.other.toStdString()), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace fileService
