#include "domain/core/services/project/ProjectDeletion.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "domain/core/services/project/tests/StoredProjectFixture.h"
#include "testing/QtPrinters.h"

namespace projectService {
namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using Names = QSet<QString>;

// Sets or clears the immutable flag, which stops root too; false where the
// file system or the process's rights do not allow it.
bool setImmutable(const QString& path, bool immutable) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

class ProjectDeletionTest : public testing::StoredProjectTest {
 protected:
  void SetUp() override {
    StoredProjectTest::SetUp();
    makeProjects();
  }
  void TearDown() override {
    if (!m_immutable.isEmpty()) setImmutable(m_immutable, false);
    StoredProjectTest::TearDown();
  }
  // A folder where a file is expected cannot be deleted as a file, as root too.
  void makeUndeletable(const QString& path) {
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    writeFile(path + "/inner", 1);
  }
  std::vector<notification::Code> noticeCodes() const {
    std::vector<notification::Code> codes;
    for (const QList<QVariant>& arguments : m_notices) {
      codes.push_back(arguments.at(0).value<NotificationDataPtr>()->code);
    }
    return codes;
  }

  QString m_immutable;
  NotificationService m_noticeService;
  QSignalSpy m_notices{&m_noticeService, &NotificationService::notificationChanged};
};

TEST_F(ProjectDeletionTest, removesExactlyTheProjectsRecordsAndFiles) {
  const LogCapture log;
  QStringList failed;
  deleteProject(&store(), m_project, "Harbour survey", folders(), failed, m_noticeService);

  EXPECT_TRUE(failed.isEmpty()) << failed.join(", ").toStdString();
  EXPECT_EQ(find(data()), Names{"img_q.tif"});
  EXPECT_EQ(find(logs()), (Names{m_other + "_logfile.log", "applicationLog.log"}));
  EXPECT_TRUE(QFileInfo::exists(sentinel()));
  EXPECT_EQ(store().loadProject(QUuid::fromString(m_project)), nullptr);
  for (const QUuid& id : m_layers) EXPECT_EQ(store().loadLayer(id), nullptr);
  EXPECT_EQ(store().loadBoundary(m_boundary), nullptr);
  ASSERT_NE(store().loadProject(QUuid::fromString(m_other)), nullptr);
  EXPECT_EQ(store().loadFarms().size(), 1U);
  EXPECT_TRUE(noticeCodes().empty());
  EXPECT_EQ(log.count(LogLevel::WARNING, "Annotation attachment ../sentinel.png"), 1U);
}

TEST_F(ProjectDeletionTest, aShapefileBoundaryGoesWithItsSideFiles) {
  for (const char* ending : {".shp", ".shx", ".dbf", ".prj", ".cpg"}) {
    writeFile(data() + "bdr_s" + ending, 10);
  }
  const QString project = storeProject("Shapes", {}, {storeBoundary("bdr_s.shp")});
  QStringList failed;
  deleteProject(&store(), project, "Shapes", folders(), failed, m_noticeService);
  EXPECT_TRUE(failed.isEmpty()) << failed.join(", ").toStdString();
  EXPECT_TRUE(find(data(), Names{"bdr_s*"}).isEmpty());
}

TEST_F(ProjectDeletionTest, aSharedFileGoesWithTheLastLayerAndFailuresAreReportedByKind) {
  EXPECT_TRUE(checkLayerFileUsedByOtherLayers(&store(), m_project, layer(0), "img_a.tif"));
  EXPECT_FALSE(checkLayerFileUsedByOtherLayers(&store(), m_project, layer(2), "img_missing.tif"));
  EXPECT_FALSE(checkLayerFileUsedByOtherLayers(&store(), m_project, layer(0), "IMG_A.tif"));
  EXPECT_FALSE(
      checkLayerAnnotationFileUsedByOtherLayers(&store(), m_project, layer(0), "ann_1.geojson"));
  EXPECT_FALSE(checkLayerFileUsedByOtherLayers(&store(), m_other, layer(0), "img_a.tif"));

  // Deleted with both layers, the shared file would be reported twice.
  makeUndeletable(data() + "img_a.tif");
  makeUndeletable(data() + "photo.png");
  makeUndeletable(data() + snapshot());
  const QString log = logs() + m_project + "_2.log";
  const bool logStays = setImmutable(log, true);
  if (logStays) m_immutable = log;

  QStringList failed;
  deleteProject(&store(), m_project, "Harbour survey", folders(), failed, m_noticeService);

  QStringList expected{"img_a.tif", "photo.png",
                       application::paths::snapshotFilePath(m_project, storage())};
  if (logStays) expected << QDir::toNativeSeparators(QFileInfo(log).absoluteFilePath());
  failed.sort();
  expected.sort();
  EXPECT_EQ(failed, expected);
  EXPECT_EQ(find(data()),
            (Names{"img_q.tif", "img_a.tif/inner", "photo.png/inner", snapshot() + "/inner"}));
  if (!logStays) GTEST_SKIP() << "the immutable flag cannot be set here: no undeletable log file";
}

TEST_F(ProjectDeletionTest, anUnknownProjectDeletesNothing) {
  const LogCapture log;
  const Names before = find(data());
  QStringList failed;
  const QString unknown = QUuid::createUuid().toString(QUuid::WithoutBraces);
  deleteProject(&store(), unknown, "Nothing", folders(), failed, m_noticeService);
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_EQ(find(data()), before);
  EXPECT_TRUE(noticeCodes().empty());
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Project is not present id the storage : " + unknown.toStdString()),
            1U);
}

TEST_F(ProjectDeletionTest, recordsTheStoreKeepsKeepTheirFiles) {
  const QUuid project = QUuid::fromString(m_project);
  refuseWrites({[&] { return store().saveProject(*store().loadProject(project)); },
                [&] { return store().saveLayer(*store().loadLayer(m_layers[0])); },
                [&] { return store().saveBoundary(*store().loadBoundary(m_boundary)); }});
  if (HasFatalFailure()) return;
  const Names before = find(data());

  QStringList failed;
  deleteProject(&store(), m_project, "Harbour survey", folders(), failed, m_noticeService);

  failed.sort();
  QStringList expected{"ann_1.geojson", "ann_2.geojson", "bdr_b.geojson", "img_a.tif",
                       "notes.docx",    "photo.png",     "photo2.jpg"};
  EXPECT_EQ(failed, expected);
  // The logs and the snapshot name no record and go all the same.
  EXPECT_EQ(find(data()), before - Names{snapshot()});
  EXPECT_EQ(find(logs()), (Names{m_other + "_logfile.log", "applicationLog.log"}));
  EXPECT_EQ(noticeCodes(),
            std::vector<notification::Code>{notification::Code::CANNOT_DELETE_PROJECT});

  // Back on what reached the disk: every record, and every file they name.
  restoreWrites();
  ASSERT_NE(store().loadProject(project), nullptr);
  const auto listed = listFilesFromProject(data(), &store(), m_project, false,
                                           project::listFiles::LIST_MISSING_FILES,
                                           project::listFiles::SNAPSHOT_FILE);
  EXPECT_EQ(listed.json.value("layers").toArray().size(), 3);
  EXPECT_EQ(find(data(), listed.files),
            (listed.files - Names{"img_missing.tif", "gone.jpg", "gone.txt", snapshot()}));
}

TEST_F(ProjectDeletionTest, recordsNamingFilesOutsideTheDataFolderDeleteNothingThere) {
  const QString outside = storage() + "/outside.geojson";
  writeAnnotations(outside, {{{"Sentinel"}, {"sentinel.png"}}});
  const QString project =
      storeProject("Broken", {storeLayer("../sentinel.png", outside, "../sentinel.png")},
                   {storeBoundary(sentinel())});
  const LogCapture log;
  QStringList failed;
  deleteProject(&store(), project, "Broken", folders(), failed, m_noticeService);
  EXPECT_EQ(failed, (QStringList{"../sentinel.png", outside, sentinel()}));
  EXPECT_TRUE(QFileInfo::exists(sentinel()));
  EXPECT_TRUE(QFileInfo::exists(outside));
  EXPECT_GE(log.count(LogLevel::ERROR, "Refusing data file name"), 3U);
  EXPECT_EQ(store().loadProject(QUuid::fromString(project)), nullptr);
}

TEST_F(ProjectDeletionTest, namesAndEmptyProjectsOverAllProjects) {
  // Two projects have layers.
  for (const char* name : {"Empty one", "Empty two", "Empty three"}) storeProject(name, {}, {});
  EXPECT_EQ(emptyProjectCount(&store()), 3);
  EXPECT_TRUE(projectExists(&store(), "Harbour survey"));
  EXPECT_FALSE(projectExists(&store(), "harbour survey"));
  EXPECT_FALSE(projectExists(&store(), "Harbour survey "));
  // Without a store there is nothing to count or find.
  EXPECT_EQ(emptyProjectCount(nullptr), 0);
  EXPECT_FALSE(projectExists(nullptr, "Other"));
}

}  // namespace
}  // namespace projectService
