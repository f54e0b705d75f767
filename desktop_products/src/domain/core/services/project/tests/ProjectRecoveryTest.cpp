// After the store set unreadable record files aside: the notice of what went
// where, and the projects made again from the layers whose rasters are left.

#include "domain/core/services/project/ProjectRecovery.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <vector>

#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "domain/storage/testing/SampleRecords.h"
#include "testing/QtPrinters.h"

namespace projectService {
namespace {

using data::storage::Layer;
using data::storage::testing::sampleLayer;
using data::storage::testing::sampleProject;

const QDateTime kRun(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);

class ProjectRecoveryTest : public testing::StoreTest {
 protected:
  // A stored layer made at `created`, derived from `source`; its raster is
  // written to the Data folder unless `withRaster` is false.
  QUuid storeLayer(int seed, const QDateTime& created, const QUuid& source = {},
                   bool withRaster = true) {
    const auto layer = sampleLayer(seed);
    layer->setSourceLayerUuid(source);
    layer->metaData().setCreationDate(created);
    layer->metaData().setModificationDate(created.addSecs(30));
    EXPECT_TRUE(store().saveLayer(*layer));
    if (withRaster) {
      QFile raster(folders().dataFolder() + layer->getFileName());
      EXPECT_TRUE(raster.open(QIODevice::WriteOnly));
      raster.write("raster");
    }
    return layer->getId();
  }

  // Two projects: a processing run's DSM and orthomosaic (a millisecond
  // apart), an index of the orthomosaic made a minute later and a layer whose
  // raster is gone; and an import an hour later.
  void storeTwoProjects() {
    m_ortho = storeLayer(1, kRun);
    m_dsm = storeLayer(2, kRun.addMSecs(-1));
    m_index = storeLayer(3, kRun.addSecs(60), m_ortho);
    m_gone = storeLayer(4, kRun.addSecs(90), {}, false);
    m_imported = storeLayer(5, kRun.addSecs(3600));
    auto run = sampleProject(1);
    run->clearLayers();
    for (const QUuid& id : {m_dsm, m_ortho, m_index, m_gone}) run->addLayer(id);
    auto import = sampleProject(2);
    import->clearLayers();
    import->addLayer(m_imported);
    ASSERT_TRUE(store().saveProject(*run));
    ASSERT_TRUE(store().saveProject(*import));
  }

  // Closes the store, makes `file` and its backup unreadable, and opens it again.
  void damage(const QString& file) {
    ASSERT_TRUE(store().closeStorage());
    for (const QString& name : {file, "." + file + ".backup"}) {
      QFile damaged(dbFolder() + "/" + name);
      ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
      damaged.write("[{\"cut\": \"sh");
    }
    ASSERT_TRUE(store().openStorage(dbFolder()));
  }

  std::vector<std::vector<QUuid>> storedLayerLists() {
    std::vector<std::vector<QUuid>> lists;
    for (const auto& project : store().loadProjects()) {
      lists.emplace_back(project->layers().begin(), project->layers().end());
    }
    std::sort(lists.begin(), lists.end());
    return lists;
  }

  NotificationService m_noticeService;
  QSignalSpy m_notices{&m_noticeService, &NotificationService::notificationChanged};
  QUuid m_ortho, m_dsm, m_index, m_gone, m_imported;
};

TEST_F(ProjectRecoveryTest, anUnreadableProjectFileIsToldAndItsProjectsAreMadeFromTheirLayers) {
  storeTwoProjects();
  damage("projects.json");
  EXPECT_TRUE(store().loadProjects().empty());

  const RecoveryOutcome outcome =
      recoverSetAsideRecords(store(), folders().dataFolder(), m_noticeService);
  ASSERT_EQ(outcome.setAside.size(), 2);
  EXPECT_TRUE(outcome.setAside[0].startsWith(dbFolder() + "/projects.json.unreadable-"));
  EXPECT_TRUE(outcome.setAside[1].startsWith(dbFolder() + "/.projects.json.backup.unreadable-"));
  EXPECT_EQ(outcome.projectsMade, 2);
  EXPECT_TRUE(outcome.allSaved);

  // The run's layers together, oldest first, and the import alone; the layer
  // without its raster is left out.
  std::vector<std::vector<QUuid>> expected = {{m_dsm, m_ortho, m_index}, {m_imported}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(storedLayerLists(), expected);
  for (const auto& project : store().loadProjects()) {
    EXPECT_TRUE(project->getName().startsWith("Recovered map 2024-05-06 ")) << project->getName().toStdString();
    EXPECT_EQ(project->metaData().getVersion(),
              static_cast<int>(application::ProjectVersion::CURRENT));
  }

  ASSERT_EQ(m_notices.count(), 1);
  const auto notice = m_notices.at(0).at(0).value<NotificationDataPtr>();
  EXPECT_EQ(notice->code, notification::Code::FAILED_OPENING_DATABASE);
  EXPECT_EQ(notice->type, notification::Type::ERROR);
  EXPECT_TRUE(notice->message.contains(dbFolder())) << notice->message.toStdString();
  for (const QString& path : outcome.setAside) {
    EXPECT_TRUE(notice->message.contains(path)) << notice->message.toStdString();
  }
  EXPECT_TRUE(notice->message.contains("Maps made again from their layers: 2;")) << notice->message.toStdString();

  // A new project is stored beside them, and all of them outlive the store.
  EXPECT_TRUE(store().saveProject(*sampleProject(9)));
  ASSERT_TRUE(store().openStorage(dbFolder()));
  EXPECT_EQ(store().loadProjects().size(), 3U);
  EXPECT_TRUE(store().setAsideFiles().isEmpty());
}

TEST_F(ProjectRecoveryTest, onlyWhatWasSetAsideIsToldAndNoProjectIsMadeWithoutNeed) {
  struct Case {
    const char* damaged;  // nullptr: nothing
    int notices;
  };
  const Case cases[] = {{nullptr, 0}, {"layers.json", 1}, {"farms.json", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged ? c.damaged : "nothing");
    ASSERT_TRUE(store().closeStorage());
    ASSERT_TRUE(QDir(dbFolder()).removeRecursively());
    ASSERT_TRUE(store().openStorage(dbFolder()));
    m_notices.clear();
    storeTwoProjects();
    if (c.damaged) damage(c.damaged);

    const RecoveryOutcome outcome =
        recoverSetAsideRecords(store(), folders().dataFolder(), m_noticeService);
    EXPECT_EQ(outcome.projectsMade, 0);
    EXPECT_EQ(store().loadProjects().size(), 2U);
    ASSERT_EQ(m_notices.count(), c.notices);
    if (c.damaged) {
      ASSERT_EQ(outcome.setAside.size(), 2);
      const auto notice = m_notices.at(0).at(0).value<NotificationDataPtr>();
      EXPECT_TRUE(notice->message.contains(QString("/") + c.damaged + ".unreadable-"));
      EXPECT_FALSE(notice->message.contains("made again"));
    } else {
      EXPECT_TRUE(outcome.setAside.isEmpty());
    }
  }
}

}  // namespace
}  // namespace projectService
