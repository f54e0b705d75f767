// Opening stored projects and importing legacy ones through the projects
// service: one request at a time, and every way a request ends frees the
// way for the next.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QSemaphore>
#include <QThreadPool>

#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/services/ApplicationProjectsService.h"
#include "application/desktop_common/services/tests/ProjectsServiceFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AbstractLayerItem.h"

namespace application::services::testing {
namespace {

using notification::Code;
using quarn::log::LogLevel;

// Each test gets a fresh service from the fixture's SetUp, so a lock left by one test cannot reach
// the next. Many of the tests finish by opening an ordinary stored project, because that succeeds
// only if the request under test has let go of the lock.
class ProjectLoadingTest : public ProjectsServiceTest {
 protected:
  // Loads a stored project and waits until it is open.
  Project* open(const QString& id) {
    // The id is compared because another project may still be open while this one loads. EXPECT is
    // used since gtest's fatal ASSERT macros work only in functions returning void. After a
    // timeout the returned pointer can therefore be null or the former project.
    service().loadProject(id, ProjectType::STORAGE_DOCUMENT);
    EXPECT_TRUE(waitUntil([&] {
      return service().currentProject() && service().currentProject()->projectId() == id;
    })) << "not opened: "
        << id.toStdString();
    return service().currentProject();
  }
  // A legacy project without layers in a folder of its own; returns the
  // project file.
  QString makeLegacyProject(const QString& folderName, const QString& fileName = "Field.qln") {
    // The JSON name and uuid differ on purpose from the file name and from a fresh id, so a test
    // can tell which of them the import has used.
    const QString folder = root() + "/legacy/" + folderName;
    EXPECT_TRUE(QDir().mkpath(folder + "/Data"));
    writeJson(folder + "/" + fileName, {{"version", 15},
                                        {"name", "Legacy name"},
                                        {"uuid", "00000009-0000-4000-8000-000000000009"},
                                        {"layers", QJsonArray{}},
                                        {"borders", QJsonArray{}}});
    return folder + "/" + fileName;
  }
  // Asks for the import of `file` and answers the question with `option`.
  void importLegacy(const QString& file, notification::Option option) {
    // The notice is read without running the event loop in between, so this relies on the question
    // being shown before loadProject returns.
    service().loadProject(file, ProjectType::PROJECT_FILE);
    answer(lastNotice(Code::CONFIRM_PROJECT_FILE_IMPORT), option);
  }
  static bool isStoredAs(const std::shared_ptr<data::storage::Project>& record,
                         const QString& name) {
    return record && record->getName() == name;
  }
};

TEST_F(ProjectLoadingTest, aSecondRequestWhileOneLoadsIsIgnoredAndTheFirstCompletes) {
  const QString harbour = storeProject("Harbour");
  const QString beach = storeProject("Beach");
  pages().setPage(ApplicationPage::DASHBOARD);
  // The first load waits behind a busy pool until the second request is made: once its thread
  // makes the project, the log goes to the project's own file, past this capture. The requests
  // wait until the holding task runs, as a task still running from before may keep it queued,
  // and it holds its own references: it may end after the test.
  QThreadPool& pool = *QThreadPool::globalInstance();
  // The pool is shared by the whole process, so its thread count is remembered here and put back
  // once the requests are made.
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  const auto holding = std::make_shared<QSemaphore>();
  const auto poolFree = std::make_shared<QSemaphore>();
  pool.start([holding, poolFree] {
    holding->release();
    poolFree->acquire();
  });
  // Blocks until the holding task occupies the only thread. From here on, work queued in the pool
  // cannot start before poolFree is released.
  holding->acquire();
  {
    quarn::testing::LogCapture log(LogLevel::WARNING);
    service().loadProject(harbour, ProjectType::STORAGE_DOCUMENT);
    service().loadProject(beach, ProjectType::STORAGE_DOCUMENT);
    EXPECT_EQ(log.count(LogLevel::WARNING, "Ignoring a request to load a project '" +
                                               beach.toStdString() +
                                               "' while an other project is already loading"),
              1u);
  }
  // Ends the holding task, so that the queued load of the first project can run. Without this the
  // wait below would run into its time limit.
  poolFree->release();
  pool.setMaxThreadCount(threads);
  ASSERT_TRUE(waitUntil([&] { return service().currentProject() != nullptr; }));
  EXPECT_EQ(service().currentProject()->projectId(), harbour);
  EXPECT_EQ(pages().page(), ApplicationPage::PROJECT);
  // Checked again after settling, as the second request must be dropped and not merely postponed
  // until the first has finished.
  settle();
  EXPECT_EQ(service().currentProject()->projectId(), harbour);

  // The lock is free again; the next project replaces the first.
  QPointer<Project> first = service().currentProject();
  ASSERT_NE(open(beach), nullptr);
  settle();
  EXPECT_TRUE(first.isNull());
}

// Both cases ask for a random id that no record has. A missing record is noticed while loading and
// a wrong type is rejected as such, yet both must leave no project, an unchanged page and a free
// lock.
TEST_F(ProjectLoadingTest, aRequestThatEndsWithoutAProjectFreesTheLock) {
  struct Case {
    const char* what;
    ProjectType type;
    const char* errorLine;  // null: none expected
  };
  const Case cases[] = {
      {"a record that is gone", ProjectType::STORAGE_DOCUMENT, nullptr},
      {"an invalid type", ProjectType::INVALID, "Invalid project type, could not load project "},
  };
  const QString harbour = storeProject("Harbour");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pages().setPage(ApplicationPage::DASHBOARD);
    const QString missing = QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
      quarn::testing::LogCapture log(LogLevel::ERROR);
      service().loadProject(missing, c.type);
      settle();
      // For a case without an error line the log is not examined, only the state afterwards.
      if (c.errorLine) {
        EXPECT_EQ(log.count(LogLevel::ERROR, c.errorLine + missing.toStdString()), 1u);
      }
    }
    EXPECT_EQ(service().currentProject(), nullptr);
    EXPECT_EQ(pages().page(), ApplicationPage::DASHBOARD);
    // Opening a real project proves that the lock is free. It is closed again so that the next
    // case starts without a current project, which its checks rely on.
    ASSERT_NE(open(harbour), nullptr);
    service().closeCurrentProject();
  }
}

TEST_F(ProjectLoadingTest, theMapOpensOnTheFirstLayerWithData) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // GDAL can open a raster only after its drivers are registered.
  GDALAllRegister();
  const QString ortho =
      QFileInfo(QString::fromStdString(core::testing::brightonOrthomosaic(data().toStdString())))
          .fileName();
  // The first layer names a file that does not exist and the second a real orthomosaic, so the
  // layer at index 1 is the one that must be selected.
  const QString withLayers = storeProject("Harbour", {"gone.tif", ortho});
  const QString withoutLayers = storeProject("Beach");

  Project* project = open(withLayers);
  ASSERT_NE(project, nullptr);
  ASSERT_NE(project->selectedLayer(), nullptr);
  EXPECT_EQ(project->selectedLayer()->id(), record(withLayers)->layers().at(1));

  project = open(withoutLayers);
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->selectedLayer(), nullptr);
}

TEST_F(ProjectLoadingTest, whileTheImportQuestionIsOpenNothingElseOpensUntilCancel) {
  const QString harbour = storeProject("Harbour");
  const QString file = makeLegacyProject("cancelled");
  service().loadProject(file, ProjectType::PROJECT_FILE);
  const NotificationData question = lastNotice(Code::CONFIRM_PROJECT_FILE_IMPORT);
  // The question quotes the file name without its suffix: Field.qln gives 'Field', although the
  // JSON inside says "Legacy name".
  EXPECT_TRUE(question.message.contains("'Field'")) << question.message.toStdString();
  EXPECT_TRUE(question.message.contains(QCoreApplication::applicationName()));

  {
    quarn::testing::LogCapture log(LogLevel::WARNING);
    service().loadProject(harbour, ProjectType::STORAGE_DOCUMENT);
    settle();
    EXPECT_EQ(log.count(LogLevel::WARNING, "Ignoring a request to load a project"), 1u);
  }
  EXPECT_EQ(service().currentProject(), nullptr);

  // Cancel must leave everything as it was: the legacy file is still there and the store holds
  // just the Harbour record, so its size is 1. The last line then shows that the answer has
  // released the lock.
  answer(question, notification::CANCEL);
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(store().loadProjects().size(), 1u);
  EXPECT_NE(open(harbour), nullptr);
}

// YES copies and YES_TO_ALL moves. In both cases the new project is named after the file and gets
// an id other than the uuid written in the legacy JSON.
TEST_F(ProjectLoadingTest, continueCopiesTheLegacyProjectAndMoveTakesItAway) {
  struct Case {
    const char* what;
    notification::Option option;
    bool legacyFileStays;
  };
  const Case cases[] = {
      {"Continue", notification::YES, true},
      {"Move", notification::YES_TO_ALL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record imported in the first pass is named "Field" as well. Left in the store, it would
    // make the second import pick a numbered name and fail the name check.
    for (const auto& existing : store().loadProjects()) store().removeProject(existing->getId());
    const QString file = makeLegacyProject(c.what);
    importLegacy(file, c.option);
    ASSERT_TRUE(waitUntil([&] { return service().currentProject() != nullptr; }));
    Project* project = service().currentProject();
    EXPECT_EQ(project->projectName(), "Field");
    EXPECT_TRUE(isStoredAs(record(project->projectId()), "Field"));
    EXPECT_NE(project->projectId(), "00000009-0000-4000-8000-000000000009");
    // Moved: the migrated files are deleted, and an empty folder goes too.
    EXPECT_EQ(QFileInfo::exists(file), c.legacyFileStays);
    EXPECT_EQ(QFileInfo::exists(QFileInfo(file).path()), c.legacyFileStays);
    service().closeCurrentProject();
  }
}

TEST_F(ProjectLoadingTest, aLegacyNameTakenByAStoredProjectIsNumbered) {
  const QString field = storeProject("Field");
  // The project name ends at the first dot, so Field.v2.qln gives "Field" and not "Field.v2". As
  // that name is taken, something has to be added to it. The checks leave the form of the number
  // open and make sure that the stored project keeps its own name.
  importLegacy(makeLegacyProject("numbered", "Field.v2.qln"), notification::YES);
  ASSERT_TRUE(waitUntil([&] { return service().currentProject() != nullptr; }));
  const QString name = service().currentProject()->projectName();
  EXPECT_NE(name, "Field");
  EXPECT_TRUE(name.startsWith("Field")) << name.toStdString();
  EXPECT_FALSE(name.contains("v2")) << name.toStdString();
  EXPECT_TRUE(isStoredAs(record(field), "Field"));
}

TEST_F(ProjectLoadingTest, withoutRoomForTheLegacyProjectNothingIsImported) {
  const QString file = makeLegacyProject("huge");
  QFile huge(QFileInfo(file).path() + "/Data/huge.tif");
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // A sparse file: its size counts, its blocks are never written.
  if (!huge.resize(qint64(8) << 40)) GTEST_SKIP() << "no sparse file of 8 TiB here";
  huge.close();

  importLegacy(file, notification::YES);
  ASSERT_TRUE(waitUntil([&] {
    return !noticesOf(Code::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION).empty();
  }));
  EXPECT_TRUE(lastNotice(Code::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION)
                  .message.contains(file));
  // The refusal must come before anything is written: no project is open, no record is left in the
  // store and the legacy file is untouched.
  EXPECT_EQ(service().currentProject(), nullptr);
  EXPECT_TRUE(store().loadProjects().empty());
  EXPECT_TRUE(QFileInfo::exists(file));

  const QString harbour = storeProject("Harbour");
  EXPECT_NE(open(harbour), nullptr);
}

TEST_F(ProjectLoadingTest, aLegacyFileThatCannotBeReadEndsWithTheImportFailure) {
  const QString file = root() + "/legacy/broken/Field.qln";
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
  QFile broken(file);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("{ not json");
  broken.close();

  // The question is asked even for a file that is not valid JSON; the failure is reported only
  // after the import has been accepted.
  importLegacy(file, notification::YES);
  ASSERT_TRUE(
      waitUntil([&] { return !noticesOf(Code::FAILED_PROJECT_IMPORT_OR_MIGRATION).empty(); }));
  EXPECT_TRUE(lastNotice(Code::FAILED_PROJECT_IMPORT_OR_MIGRATION).message.contains(file));
  EXPECT_EQ(service().currentProject(), nullptr);
  EXPECT_TRUE(QFileInfo::exists(file));
  const QString harbour = storeProject("Harbour");
  EXPECT_NE(open(harbour), nullptr);
}

}  // namespace
}  // namespace application::services::testing
