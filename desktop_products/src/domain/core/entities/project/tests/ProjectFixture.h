#pragma once

// A new open project for the tests of its page modes and tools, with the
// application services it needs, in the test's own folders; the edition is
// chosen per test.

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QUuid>

#include <memory>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"

namespace core::testing {

class ProjectFixture : public application::testing::CoreFoldersTest {
 protected:
  void TearDown() override {
    m_project.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CoreFoldersTest::TearDown();
  }
  // In the emergency-response edition unless `edition` names the other one.
  Project& open(application::ProductId edition = application::ProductId::VELMORAQUILLON) {
    // For the spies on the project's signals.
    qRegisterMetaType<application::MapDisplayMode>();
    qRegisterMetaType<application::ProjectState>();
    const QString name =
        edition == application::ProductId::VELMORAQUILLON ? "VelmoraQuillon" : "VelmoraOstrel";
    Product::setInstance(std::make_unique<application::testing::TestEdition>(name, edition));
    capabilities() = application::testing::capabilitiesOf(edition);
    edition::Identity identity = m_identity;
    if (identity.name.isEmpty()) identity.name = name;
    ProjectDependencies dependencies;
    dependencies.capabilities = &capabilities();
    dependencies.identity = &identity;
    dependencies.overlayController = &m_overlay;
    dependencies.mapService = &m_map;
    dependencies.settings = &settings();
    dependencies.storage = &core::DataStorageManager::instance();
    dependencies.layers = &m_layers;
    dependencies.progress = &m_progressService;
    dependencies.notices = &m_noticeService;
    dependencies.usageEvents = &m_usageEvents;
    dependencies.busyStateController = &m_busy;
    m_project.reset(ProjectFactory::generate(QUuid::createUuid(), "Modes", dependencies));
    return *m_project;
  }

  // An image layer of the project over `file` (in the Data folder), created
  // `day` days into 2020, of the kind its raster says unless `type` is set.
  static ImageLayerItem* addImageLayer(
      Project& project, const QString& file, int day,
      application::ImageLayerType type = application::ImageLayerType::INVALID) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(QFileInfo(file).baseName());
    record.setFileName(QFileInfo(file).fileName());
    record.setType(application::LayerType::IMAGE);
    auto* item =
        new ImageLayerItem(record, type, project.imageManager(), project.capabilities(), nullptr);
    item->setCreationDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addDays(day));
    const bool attached = project.imageManager()->addGeoTiffImage(item->id(), file) &&
                          item->populateImageLayerItem(*item->getGeoTiffImage(), {});
    EXPECT_TRUE(attached) << file.toStdString();
    project.insertLayerIntoModel(item);
    return item;
  }

  // The project's notices, recorder of usage events and bar, which no other
  // test sees.
  NotificationService m_noticeService;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  ProgressService m_progressService;
  OverlayController m_overlay;
  MapService m_map{settings()};
  BusyStateController m_busy{0, nullptr};
  LayerService m_layers;
  // What the projects open() makes name their edition by and link to; named
  // after the edition, with no links, unless a test sets them before.
  edition::Identity m_identity;
  std::unique_ptr<Project> m_project;
};

}  // namespace core::testing
