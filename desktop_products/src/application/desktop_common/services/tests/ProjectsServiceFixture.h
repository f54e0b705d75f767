#pragma once

// The projects service over the real record store of a test folder, with a
// real dashboard, page service, map service and overlay controller; no
// application object. Notices are collected with their actions, so a test
// answers a question by calling the action of an option.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/services/ApplicationProjectsService.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/tests/ProjectTestSupport.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/testing/ScopedBackgroundService.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"

namespace application::services::testing {

class ProjectsServiceTest : public core::testing::ProjectStoreFixture {
 protected:
  void SetUp() override {
    ProjectStoreFixture::SetUp();
    // Made here, as the application makes it at start: made first by a
    // loading or migration task, it reached this thread through Qt's event
    // queue.
    m_background = std::make_unique<core::services::testing::ScopedBackgroundService>();
    qRegisterMetaType<Project*>();
    m_dashboard = std::make_unique<Dashboard>(m_localization, settings(),
                                              core::DataStorageManager::instance(), noticeService,
                                              usageEvents, capabilities(), nullptr);
    m_pages = std::make_unique<ApplicationPageService>(m_dashboard.get());
    m_service = std::make_unique<ApplicationProjectsService>(
        nullptr, m_dashboard.get(), &m_busy, dependencies.overlayController,
        dependencies.mapService, *m_pages, settings(), *dependencies.storage, *dependencies.layers,
        progressService, noticeService, usageEvents, capabilities(), identity);
  }
  void TearDown() override {
    m_service.reset();
    settle();
    m_pages.reset();
    m_dashboard.reset();
    settle();
    m_background.reset();
    ProjectStoreFixture::TearDown();
  }

  // The edition the service hands its projects; its legacy project files
  // end in ".qln".
  const edition::Identity identity = [] {
    edition::Identity named;
    named.name = QStringLiteral("Harbour Maps");
    named.projectFileSuffix = QStringLiteral(".qln");
    return named;
  }();

  ApplicationProjectsService& service() { return *m_service; }
  ApplicationPageService& pages() { return *m_pages; }
  Dashboard& dashboard() { return *m_dashboard; }
  OverlayController& overlay() { return *dependencies.overlayController; }
  MapService& map() { return *dependencies.mapService; }
  BusyStateController& busy() { return m_busy; }

  // The edition decides names and what counts as an incomplete project; the
  // settings store keeps its name.
  void useEdition(ProductId edition) {
    capabilities() = application::testing::capabilitiesOf(edition);
    Product::setInstance(
        std::make_unique<application::testing::TestEdition>("VelmoraQuillon", edition));
  }

  // A stored project record, with one layer record per data file name.
  QString storeProject(const QString& name, const QStringList& layerFiles = {}) {
    data::storage::Project record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.metaData().setVersion(20);
    for (const QString& fileName : layerFiles) {
      data::storage::Layer layer;
      layer.setId(QUuid::createUuid());
      layer.setName(fileName);
      layer.setType(LayerType::IMAGE);
      layer.setImageLayerType(ImageLayerType::ORTHOMOSAIC);
      layer.setFileName(fileName);
      EXPECT_TRUE(store().real().saveLayer(layer));
      record.addLayer(layer.getId());
    }
    EXPECT_TRUE(store().real().saveProject(record));
    return record.getId().toString(QUuid::WithoutBraces);
  }
  std::shared_ptr<data::storage::Project> record(const QString& id) {
    return store().loadProject(QUuid(id));
  }

  // The last notice of `code`, which must have been shown.
  NotificationData lastNotice(notification::Code code) const {
    const auto found = noticesOf(code);
    if (found.empty()) {
      ADD_FAILURE() << "no notice " << static_cast<int>(code);
      return {};
    }
    return found.back();
  }
  static void answer(const NotificationData& notice, notification::Option option) {
    const auto action = notice.callbacks.find(option);
    ASSERT_NE(action, notice.callbacks.end()) << "no action for option " << option;
    action->second();
  }

  // Runs the event loop until `done` holds (a minute at most).
  static bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    settle();
    return done();
  }

  static void writeJson(const QString& path, const QJsonObject& object) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QJsonDocument(object).toJson());
  }

 private:
  std::unique_ptr<core::services::testing::ScopedBackgroundService> m_background;
  LocalizationService m_localization{application::testing::testEditionName()};
  BusyStateController m_busy{0, nullptr};
  std::unique_ptr<Dashboard> m_dashboard;
  std::unique_ptr<ApplicationPageService> m_pages;
  std::unique_ptr<ApplicationProjectsService> m_service;
};

}  // namespace application::services::testing
