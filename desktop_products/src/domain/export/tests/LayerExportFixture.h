/*
 * Sets up a project, adds sample layers to it and runs real exports whose results tests read back
 * from disk. SetUp connects the notice service and the analytics recorder to lists that a mutex
 * guards, and redirects the opening of file URLs to a recorder. A test adds layers, adjusts the
 * result of settings() and calls exportAndWait, or starts the export on backend() itself when it
 * has to answer a notice first. The end of an export is recognised by the growing count of
 * ITEMS_EXPORTED events, so that count has to be read before the start.
 */
#pragma once

// An open project with raster layers made from the samples in its Data
// folder, an export folder of the test's own, and what an export shows: its
// notices, its finished ITEMS_EXPORTED events and the folders it opens.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>
#include <QUuid>

#include <gdal.h>

#include <memory>
#include <mutex>

#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/export/ExportLayersBackend.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace layerExport::testing {

using Properties = QMultiMap<QString, QVariant>;

// Records the folders handed to the desktop.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // Has to remain a slot with this name, because QDesktopServices finds it by the string given to
  // setUrlHandler.
  void open(const QUrl& url) { urls.append(url); }
};

class LayerExportFixture : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    GDALAllRegister();
    m_project = &open();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    ::chmod(m_destination.path().c_str(), 0777);
    // The handler applies to the whole process while m_opened lives only as long as the test, so
    // TearDown has to unset it.
    QDesktopServices::setUrlHandler("file", &m_opened, "open");
    // Connected without a context object, the lambda runs in whichever thread emits the signal;
    // hence the lock. The connection is kept because there is no receiver to disconnect by.
    m_notices = QObject::connect(&m_noticeService, &NotificationService::notificationChanged,
                                 [this](const NotificationDataPtr& notice) {
                                   const std::lock_guard<std::mutex> lock(m_mutex);
                                   // The signal can carry a null notice, which is not recorded.
                                   if (notice) m_shown.append(*notice);
                                 });
    m_events = QObject::connect(
        &m_usageEvents, &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
        [this](const QString& name, const Properties& properties) {
          const std::lock_guard<std::mutex> lock(m_mutex);
          if (name == QStringLiteral("ITEMS_EXPORTED")) m_exportEvents.append(properties);
        });
  }
  void TearDown() override {
    // The backend was given the project and the busy state of the base fixture, so it goes before
    // the base is torn down. GoogleTest also calls TearDown when SetUp ended early; the pointer
    // and both connections are then empty and these steps do nothing.
    m_backend.reset();
    QObject::disconnect(m_notices);
    QObject::disconnect(m_events);
    QDesktopServices::unsetUrlHandler("file");
    ProjectFixture::TearDown();
  }

  QString dataFolder() const { return folders().dataFolder(); }
  QString destination() const { return QString::fromStdString(m_destination.path()); }
  // The project's own folder in the destination.
  QString exportFolder() const { return destination() + QStringLiteral("/Modes"); }

  ImageLayerItem* addSample(const QString& sample, const QString& name,
                            application::ImageLayerType type) {
    // Named by id: display names need not be file names.
    const QString copy =
        dataFolder() + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tif");
    EXPECT_TRUE(QFile::copy(QStringLiteral(QUARN_SHARED_DATA_DIR "/") + sample, copy));
    // QFile::copy takes over the permissions of the sample, which may be read-only. Write access
    // for the owner is added to whatever is already set.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    ImageLayerItem* layer = addImageLayer(*m_project, copy, 1, type);
    layer->setDisplayName(name);
    return layer;
  }
  ImageLayerItem* addOrthomosaic(const QString& name = QStringLiteral("Ortho")) {
    return addSample(QStringLiteral("rasterio-testdata/tests/data/RGB.byte.tif"), name,
                     application::ImageLayerType::ORTHOMOSAIC);
  }
  ImageLayerItem* addDsm(const QString& name = QStringLiteral("Surface")) {
    const QString path = QString::fromStdString(core::testing::dsmCopy(dataFolder().toStdString()));
    ImageLayerItem* layer = addImageLayer(*m_project, path, 2, application::ImageLayerType::DSM);
    layer->setDisplayName(name);
    return layer;
  }
  // Each call makes a raster of its own: layers do not share files.
  ImageLayerItem* addNdvi(const QString& name = QStringLiteral("NDVI")) {
    const QString made =
        QString::fromStdString(core::testing::ndviLayer(dataFolder().toStdString()));
    const QString path =
        dataFolder() + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tif");
    // The move to a fresh id frees the name that ndviLayer used, so a further call cannot write
    // over the raster of this layer.
    EXPECT_TRUE(QFile::rename(made, path));
    ImageLayerItem* layer = addImageLayer(*m_project, path, 3, application::ImageLayerType::INDEX);
    layer->setDisplayName(name);
    return layer;
  }

  ExportLayersBackend::Settings settings(application::exports::LayerExportType type) const {
    ExportLayersBackend::Settings settings;
    settings.exportType = type;
    // This is the parent folder; the export adds the project's folder to it, which is what
    // exportFolder() names.
    settings.destinationUrl = QUrl::fromLocalFile(destination());
    // Becomes part of the data file's name: a layer shown as Ortho is written as Ortho.geo.tif.
    settings.dataFileSuffix = QStringLiteral(".geo");
    return settings;
  }

  ExportLayersBackend& backend() {
    // Each call replaces the backend and destroys the one before, so a reference from an earlier
    // call must not be used afterwards, nor a second call made while an export is still needed.
    m_backend = std::make_unique<ExportLayersBackend>(m_project, m_progressService, m_noticeService,
                                                      m_usageEvents, &m_busy);
    return *m_backend;
  }
  int finishedEvents() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_exportEvents.size();
  }
  Properties lastEvent() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Gives an empty map when no export has finished, in which property() then finds only empty
    // strings.
    return m_exportEvents.isEmpty() ? Properties() : m_exportEvents.back();
  }
  QVector<NotificationData> notices() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so a test can call a notice's callback without holding the mutex. A callback
    // that raises another notice would otherwise lock it twice in the same thread.
    return m_shown;
  }
  void clearNotices() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_shown.clear();
  }
  bool waitForEvents(int count, int timeoutMs = 120000) const {
    // Runs the event loop while it waits, so queued signals are still delivered. The mutex is
    // taken anew for each look at the count and is never held between them.
    return QTest::qWaitFor([&] { return finishedEvents() >= count; }, timeoutMs);
  }
  // Starts an export on a new backend and waits until its analytics event
  // is finished; the event.
  Properties exportAndWait(const QVector<AbstractLayerItem*>& layers,
                           ExportLayersBackend::Settings&& settings) {
    // Counting from the present number lets one test run several exports in a row.
    const int before = finishedEvents();
    backend().startExport(layers, std::move(settings));
    EXPECT_TRUE(waitForEvents(before + 1));
    // Delivers what was still queued when the event arrived, such as a notice, before the caller
    // looks at the results.
    QCoreApplication::processEvents();
    return lastEvent();
  }
  static QString property(const Properties& event, application::mixpanel::MixpanelProperty name) {
    return event.value(application::mixpanel::toString(name)).toString();
  }

  // gdalinfo's JSON description of a raster, with band checksums.
  static QJsonObject gdalinfo(const QString& path) {
    // With GDAL's auxiliary metadata switched off, gdalinfo neither reads nor leaves an .aux.xml
    // file beside the raster, which would turn up in entries().
    const auto run = quarn::testing::runProgram({"gdalinfo", "-json", "-checksum", "--config",
                                                 "GDAL_PAM_ENABLED", "NO", path.toStdString()},
                                                true);
    EXPECT_TRUE(run.succeeded()) << path.toStdString();
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.output)).object();
  }
  // The file names in the folder, hidden ones and temporaries included.
  static QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  static QByteArray contentOf(const QString& path) {
    QFile file(path);
    // A missing file and an empty one give the same result; use entries() to tell them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void writeFile(const QString& path, const QByteArray& content) {
    // Makes the parent folder as well, so a file can be placed in exportFolder() before any export
    // has created it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Leaves only this helper when it fails; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // Points to the project returned by open() and is not owned here; null until SetUp has opened
  // it.
  Project* m_project = nullptr;
  velmora::sys::testing::TemporaryFolder m_destination;
  OpenedUrls m_opened;
  std::unique_ptr<ExportLayersBackend> m_backend;

 private:
  // Guards m_shown and m_exportEvents, and is mutable so that the const getters can lock it. It is
  // not recursive, so no method may call another locking one while holding it.
  mutable std::mutex m_mutex;
  QVector<NotificationData> m_shown;
  QVector<Properties> m_exportEvents;
  QMetaObject::Connection m_notices;
  QMetaObject::Connection m_events;
};

}  // namespace layerExport::testing
