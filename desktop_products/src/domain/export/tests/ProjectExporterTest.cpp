/*
 * Runs the export of a project on real files and compares the folders on disk afterwards. Tests
 * reach the exporter in two ways: start() takes the whole path with its questions, which answer()
 * settles through the captured notices, while copy() skips the questions and runs only the file
 * copy as a job. A full run needs the order start(), answer(), waitForEnd(), because the export
 * pauses at each question and ends by raising finished. listing() supplies hand-made projects
 * whose files really exist in the Data folder.
 */
#include "domain/export/ProjectExporter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QThreadPool>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "domain/export/tests/ExportFilesTestSupport.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"

namespace {

using application::Result;
using exportfilestest::entries;
using exportfilestest::sameBytes;
using exportfilestest::waitUntil;
using project::listFiles::ProjectListResult;
using quarn::log::LogLevel;

class ProjectExporterTest : public exportfilestest::ExportFilesTest {
 protected:
  void SetUp() override {
    ExportFilesTest::SetUp();
    makeProjects();
  }
  void TearDown() override {
    // The source is set through a free function and so outlives the fixture; the 10 free bytes of
    // declinedQuestionsWriteNothing would otherwise reach later tests of the same process.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ExportFilesTest::TearDown();
  }
  // Only a path: nothing here creates the folder, so declinedQuestionsWriteNothing can take its
  // absence as proof that nothing was written.
  QString out() const { return root() + "/exports"; }

  // Starts the export of the stored project into `folder`; the questions
  // are answered by the test.
  void start(const QString& folder) {
    // Counts from zero again for each run, as a test may start the export twice and expect one end
    // each time.
    finished = 0;
    projectExporter::exportProject(&store(), m_project, QUrl::fromLocalFile(folder), folders(),
                                   ".qln", &context, &busy, &progressService(), noticeService(),
                                   usageEvents(), [this] { ++finished; });
  }
  // Answers the one question of `code` with `option`.
  void answer(notification::Code code, notification::Option option) {
    // Holds its own copies of the notices, so a callback that raises the next question cannot pull
    // away the one being answered.
    const auto asked = noticesOf(code);
    ASSERT_EQ(asked.size(), 1U);
    asked.front().callbacks.at(option)();
  }
  bool waitForEnd() {
    // Taken before settle(), so the answer tells whether the end came within the wait itself.
    const bool ended = waitUntil([this] { return finished > 0; });
    settle();
    return ended;
  }
  // The copy run as a job behind the bar, as the export runs it, waited for.
  Result copy(const ProjectListResult& list, const QString& folder) {
    // Empty until the job's end callback has run, a state that no Result value could express.
    std::optional<Result> result;
    jobs::JobOptions bar;
    bar.progressMessage = "Exporting";
    // aCancelLeavesTheFolderAsItWas cancels through the progress service, so the job has to be
    // cancellable and tied to that service's bar.
    bar.cancellable = true;
    bar.bar = &progressService();
    const jobs::JobHandle job = jobs::runJob(
        &context,
        [&](jobs::JobFeedback& feedback) {
          return projectExporter::exportProjectFiles(feedback, list, folder, folders(), ".qln");
        },
        [&](jobs::JobResult<Result> outcome) { result = outcome.valueOr(Result::INCOMPLETE); },
        bar);
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    // INCOMPLETE stands for a job that ended without a value as well as for a wait that ran out.
    // No test expects it, so both show up as a failed comparison.
    return result.value_or(Result::INCOMPLETE);
  }
  // A hand-made listing of files written into the Data folder.
  ProjectListResult listing(const QString& name, const QStringList& files, int bytes) {
    ProjectListResult list;
    list.name = name;
    for (const QString& file : files) {
      // Names may carry a subfolder, such as "att/photo.png", which must exist before the file is
      // written. data() ends in a slash, so names are appended directly.
      QDir().mkpath(QFileInfo(data() + file).absolutePath());
      writeFile(data() + file, bytes);
      list.files.insert(file);
    }
    list.json = QJsonObject{{"name", name}, {"exported", true}};
    return list;
  }

  // The export gets context and busy by address and its end callback touches finished, so they
  // belong to the fixture: start() returns while a question is still open.
  QObject context;
  BusyStateController busy{0, nullptr};
  int finished = 0;
};

TEST_F(ProjectExporterTest, copiesTheListedFilesTheRecordAndTheSnapshot) {
  start(out());
  // img_missing.tif is not on disk: the export asks first.
  ASSERT_EQ(noticesOf(notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS).size(), 1U);
  EXPECT_TRUE(noticesOf(notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS)
                  .front()
                  .message.contains("'Harbour survey'"));
  answer(notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS, notification::YES);
  ASSERT_TRUE(waitForEnd());

  const QString folder = out() + "/Harbour survey";
  EXPECT_EQ(entries(out()), QStringList{"Harbour survey"});  // no staging folder left
  const ProjectListResult list =
      projectService::listFilesFromProject(data(), &store(), m_project, true, {}, {});
  QSet<QString> expected = list.files;
  // The snapshot is listed with the other files but lands beside the record as snapshot.png, not
  // in Data.
  expected.remove(snapshot());
  EXPECT_EQ(find(folder + "/Data"), expected);
  for (const QString& name : expected) {
    EXPECT_TRUE(sameBytes(folder + "/Data/" + name, data() + name)) << name.toStdString();
  }
  EXPECT_TRUE(sameBytes(folder + "/snapshot.png", data() + snapshot()));
  // Reads the record with the external jq program, which must be on the path. With -r it prints
  // strings without quotes, one result per line.
  QProcess jq;
  jq.start("jq", {"-r", ".exported, .name", folder + "/Harbour survey.qln"});
  ASSERT_TRUE(jq.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(jq.readAllStandardOutput()), "true\nHarbour survey\n");
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(notices), 1);
  ASSERT_EQ(opened.opened.size(), 1);
  // The folder opened is the one chosen for the export, not the project folder made inside it.
  EXPECT_EQ(QDir::cleanPath(opened.opened.front().toLocalFile()), out());
  EXPECT_EQ(exportnoticetest::otherNotices(notices).size(), 1U);  // the question only
  EXPECT_FALSE(busy.isBlocked());
}

TEST_F(ProjectExporterTest, theExportFolderComparesTheLastComponent) {
  struct Case {
    QString chosen;
    QString folder;
  };
  // The name is appended unless the last component already equals it, so choosing the folder of an
  // earlier export does not nest a second one. The whole component counts, case included: "MyField
  // 7" merely ends in the name and "field 7" differs in one letter, so both get a subfolder.
  const Case cases[] = {{"/exports", "/exports/Field 7"},
                        {"/exports/Field 7", "/exports/Field 7"},
                        {"/exports/Field 7/", "/exports/Field 7"},
                        {"/exports/MyField 7", "/exports/MyField 7/Field 7"},
                        {"/exports/field 7", "/exports/field 7/Field 7"}};
  for (const Case& c : cases) {
    EXPECT_EQ(projectExporter::exportFolder(c.chosen, "Field 7"), c.folder)
        << c.chosen.toStdString();
  }
  // A slash in the name would add a folder level and becomes an underscore. A name of ".." or an
  // empty choice gives no folder at all.
  EXPECT_EQ(projectExporter::exportFolder("/exports", "a/b"), "/exports/a_b");
  EXPECT_TRUE(projectExporter::exportFolder("/exports", "..").isEmpty());
  EXPECT_TRUE(projectExporter::exportFolder("", "Field 7").isEmpty());
}

TEST_F(ProjectExporterTest, aFolderInsideTheStorageFolderIsRefusedAndNothingChanges) {
  const QSet<QString> before = find(storage());
  // The storage folder is root()/store: a map named "store" exported into
  // root() would make its Data folder the storage Data folder.
  EXPECT_EQ(copy(listing("store", {"img_s.tif"}, 64), root()), Result::FAILED);
  EXPECT_EQ(copy(listing("Inner", {"img_i.tif"}, 64), storage()), Result::FAILED);
  // listing() itself writes these two into the storage Data folder, so they are the only additions
  // allowed.
  const QSet<QString> listed{"Data/img_s.tif", "Data/img_i.tif"};
  EXPECT_EQ(find(storage()), before + listed);

  start(storage() + "/Data");
  // The refusal comes before the question about img_missing.tif, and finished is already 1 without
  // any wait.
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_EQ(notices.front().code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(find(storage()), before + listed);
}

TEST_F(ProjectExporterTest, aCancelLeavesTheFolderAsItWas) {
  // Five files of 8 MiB, 40 MiB in all, keep the copy busy long enough for the cancel to arrive.
  const ProjectListResult list = listing(
      "Big", {"img_1.tif", "img_2.tif", "img_3.tif", "img_4.tif", "img_5.tif"}, 8 * 1024 * 1024);
  const QString folder = out() + "/Big";
  ASSERT_TRUE(QDir().mkpath(folder + "/Data"));
  // Shares its name with a listed file but has only 10 bytes, so its size tells whether the
  // cancelled copy replaced it.
  writeFile(folder + "/Data/img_1.tif", 10);
  writeFile(folder + "/Big.qln", 10);
  // Cancel as soon as the copy reports progress, as the user would.
  QObject receiver;
  // Queued, so the cancel is sent from the event loop and not from within the progress signal. The
  // connection ends with the local receiver.
  QObject::connect(
      &progressService(), &ProgressService::requestSetProgress, &receiver,
      [this] { emit progressService().progressCancelled(); }, Qt::QueuedConnection);
  const quarn::testing::LogCapture log(LogLevel::ERROR);

  EXPECT_EQ(copy(list, out()), Result::CANCELLED);

  EXPECT_EQ(entries(out()), QStringList{"Big"});
  EXPECT_EQ(find(folder), (QSet<QString>{"Data/img_1.tif", "Big.qln"}));
  EXPECT_EQ(QFileInfo(folder + "/Data/img_1.tif").size(), 10);
  // A cancel is an ordinary end and must not be logged as an error.
  EXPECT_EQ(log.count(LogLevel::ERROR), 0U);
}

TEST_F(ProjectExporterTest, anExistingFolderKeepsItsOtherFilesAndGetsTheNewCopies) {
  const ProjectListResult list = listing("Kept", {"img_k.tif", "att/photo.png"}, 100);
  const QString folder = out() + "/Kept";
  ASSERT_TRUE(QDir().mkpath(folder + "/Data"));
  // The old copy has 10 bytes and the listed one 100, so equal bytes afterwards prove the
  // replacement. mine.txt and notes.txt are not listed and must survive.
  writeFile(folder + "/Data/img_k.tif", 10);
  writeFile(folder + "/Data/mine.txt", 10);
  writeFile(folder + "/notes.txt", 10);

  EXPECT_EQ(copy(list, out()), Result::SUCCESS);

  EXPECT_EQ(find(folder), (QSet<QString>{"Data/img_k.tif", "Data/att/photo.png", "Data/mine.txt",
                                         "notes.txt", "Kept.qln"}));
  EXPECT_TRUE(sameBytes(folder + "/Data/img_k.tif", data() + "img_k.tif"));
  EXPECT_EQ(entries(out()), QStringList{"Kept"});
}

TEST_F(ProjectExporterTest, onlyNamesInsideTheDataFolderAreCopied) {
  ProjectListResult list = listing("Odd", {"img_o.tif"}, 100);
  list.files.insert("gone.tif");           // listed, no longer there: skipped
  list.files.insert("../sentinel.png");    // climbs out
  list.files.insert(sentinel());           // absolute
  list.files.insert("sub/" + snapshot());  // not the project's snapshot
  // On disk but not listed, so it must not turn up in the export.
  writeFile(data() + "sub_placeholder", 1);
  QDir().mkpath(data() + "sub");
  writeFile(data() + "sub/" + snapshot(), 7);
  const quarn::testing::LogCapture log(LogLevel::ERROR);

  // Names that are skipped do not fail the copy; the valid ones still arrive.
  EXPECT_EQ(copy(list, out()), Result::SUCCESS);

  EXPECT_EQ(find(out() + "/Odd"),
            (QSet<QString>{"Data/img_o.tif", "Data/sub/" + snapshot(), "Odd.qln"}));
  // One error each for the climbing and the absolute name; the missing file is not counted among
  // them.
  EXPECT_EQ(log.count(LogLevel::ERROR, "outside the Data folder"), 2U);
}

TEST_F(ProjectExporterTest, declinedQuestionsWriteNothing) {
  // With 10 bytes free the disk space question comes first, and the one about unavailable items
  // follows only after a YES. The two runs decline one of them each.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(10); });
  start(out());
  const auto warned = noticesOf(notification::Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT);
  ASSERT_EQ(warned.size(), 1U);
  EXPECT_EQ(warned.front().type, notification::Type::WARNING);
  EXPECT_FALSE(warned.front().message.contains("%1"));
  answer(notification::Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT, notification::CANCEL);
  EXPECT_EQ(finished, 1);

  // answer() insists on exactly one notice of its code, so the first run's warning has to go.
  notices.clear();
  start(out());
  answer(notification::Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT, notification::YES);
  answer(notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS, notification::CANCEL);
  // Declining also calls the end callback, at once and without a wait.
  EXPECT_EQ(finished, 1);
  settle();
  EXPECT_FALSE(QFileInfo::exists(out()));
  EXPECT_TRUE(opened.opened.isEmpty());
}

// A full disk: the copy fails, the failure is shown, and nothing of it stays.
TEST_F(ProjectExporterTest, aCopyThatDoesNotFitLeavesNothing) {
  constexpr std::size_t kLimit = 64 * 1024;
  // Each file has 4 * 65536 = 262144 bytes, so even the first one alone overruns the disk.
  const ProjectListResult list = listing("Full", {"img_a1.tif", "img_b2.tif"}, 4 * kLimit);
  const auto result = velmora::sys::testing::runOnSmallDisk(kLimit, [&](const std::string& disk) {
    // Pool threads started before the small disk would not see it.
    QThreadPool::globalInstance()->waitForDone();
    const QString folder = QString::fromStdString(disk);
    const quarn::testing::LogCapture log(LogLevel::ERROR);
    const Result copied = copy(list, folder);
    const QStringList left = entries(folder);
    // The checks are gathered into one bool because that is what runOnSmallDisk passes on as the
    // ChildResult. Neither file fits, yet the error is logged once.
    const bool ok = copied == Result::FAILED && left.isEmpty() &&
                    log.count(LogLevel::ERROR, "could not export project file item") == 1;
    if (!ok)
      fprintf(stderr, "result %d left %s\n", int(copied), left.join(' ').toUtf8().constData());
    return ok;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

}  // namespace
