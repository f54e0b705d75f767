/*
 * Gives tests a working project environment on real JSON files while letting them watch and
 * disturb the storage. The fixture opens a store in the test's folder, wraps it in the counting
 * store and hands that to the process-wide storage manager, then fills a set of dependencies with
 * pointers to its own services. A project made from these writes through the wrapper; tests reach
 * the store behind it with real() to prepare or read records without being counted. A class
 * derived from the fixture must destroy its projects before it calls the base TearDown, which
 * releases the storage.
 */
#pragma once

// What the tests of the open project and of its loading share: the real JSON
// store on a folder of the test, seen through a wrapper that counts every
// write, can refuse removals and notes the threads that read layers and
// boundaries; the application services a project is given; the notices
// shown; and a Qt message handler that fails the test on Qt's thread
// warnings.

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/entities/ProjectDependencies.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace core::testing {

// Forwards to the real store; writes are counted, removals of layer records
// can be refused, and the threads that load layers and boundaries are kept.
class CountingStore : public interfaces::storage::DataStorageInterface {
 public:
  // Takes over a store that the fixture has already opened.
  explicit CountingStore(std::unique_ptr<json_storage::JsonStorage> real)
      : m_real(std::move(real)) {}

  // Attempts of every kind, successful or not; projectWrites is the part of them that saved a
  // project record. Both are atomic, so they can be read while another thread writes.
  int writes() const { return m_writes.loadAcquire(); }
  int projectWrites() const { return m_projectWrites.loadAcquire(); }
  void refuseLayerRemoval(bool refuse) { m_refuseLayerRemoval = refuse; }
  // A copy made under the lock. The pointers serve to compare threads, not to call them, since a
  // reading thread may have ended by now.
  QSet<QThread*> itemReadingThreads() const {
    QMutexLocker lock(&m_mutex);
    return m_itemReadingThreads;
  }
  // The way past the counters, the refusal and the notes on reading threads.
  json_storage::JsonStorage& real() { return *m_real; }
  // Runs on the reading thread before each layer or boundary is read.
  void setBeforeItemRead(std::function<void()> hook) {
    QMutexLocker lock(&m_mutex);
    m_beforeItemRead = std::move(hook);
  }

  // Opening, closing and listing are passed on without being counted.
  bool openStorage(QString path) override { return m_real->openStorage(path); }
  bool closeStorage() override { return m_real->closeStorage(); }
  bool isStorageOpened() override { return m_real->isStorageOpened(); }
  QString getStoragePath() override { return m_real->getStoragePath(); }
  QStringList getStorageFiles() override { return m_real->getStorageFiles(); }
  QStringList setAsideFiles() override { return m_real->setAsideFiles(); }
  void forgetSetAsideFiles() override { m_real->forgetSetAsideFiles(); }

  std::shared_ptr<data::storage::Project> loadProject(QUuid id) override {
    return m_real->loadProject(id);
  }
  bool saveProject(const data::storage::Project& project) override {
    // A project save raises both counters: this one before the real store is called, the general
    // one after it has returned.
    m_projectWrites.ref();
    return write(m_real->saveProject(project));
  }
  bool removeProject(QUuid id) override { return write(m_real->removeProject(id)); }
  std::vector<std::shared_ptr<data::storage::Project>> loadProjects() override {
    return m_real->loadProjects();
  }

  std::shared_ptr<data::storage::Boundary> loadBoundary(QUuid id) override {
    // Comes before the read, so that a hook that waits holds the reader back while nothing has
    // been loaded yet. Reading all boundaries or all layers at once is not noted.
    noteReader();
    return m_real->loadBoundary(id);
  }
  bool saveBoundary(const data::storage::Boundary& boundary) override {
    return write(m_real->saveBoundary(boundary));
  }
  std::vector<std::shared_ptr<data::storage::Boundary>> loadBoundaries() override {
    return m_real->loadBoundaries();
  }
  bool removeBoundary(QUuid id) override { return write(m_real->removeBoundary(id)); }

  std::shared_ptr<data::storage::Layer> loadLayer(QUuid id) override {
    noteReader();
    return m_real->loadLayer(id);
  }
  bool saveLayer(const data::storage::Layer& layer) override {
    return write(m_real->saveLayer(layer));
  }
  bool removeLayer(QUuid id) override {
    // A refusal reports failure without touching the real store, and it is not counted as a write.
    if (m_refuseLayerRemoval) return false;
    return write(m_real->removeLayer(id));
  }
  std::vector<std::shared_ptr<data::storage::Layer>> loadLayers() override {
    return m_real->loadLayers();
  }

  // From here on the records are only passed through: saves and removals are counted, but reading
  // threads are not noted.
  std::shared_ptr<data::storage::IndexFormula> loadIndexFormula(QUuid id) override {
    return m_real->loadIndexFormula(id);
  }
  bool saveIndexFormula(const data::storage::IndexFormula& formula) override {
    return write(m_real->saveIndexFormula(formula));
  }
  bool removeIndexFormula(QUuid id) override { return write(m_real->removeIndexFormula(id)); }
  std::vector<std::shared_ptr<data::storage::IndexFormula>> loadIndexFormulas() override {
    return m_real->loadIndexFormulas();
  }

  std::shared_ptr<data::storage::Client> loadClient(QUuid id) override {
    return m_real->loadClient(id);
  }
  bool saveClient(const data::storage::Client& client) override {
    return write(m_real->saveClient(client));
  }
  std::vector<std::shared_ptr<data::storage::Client>> loadClients() override {
    return m_real->loadClients();
  }
  bool removeClient(QUuid id) override { return write(m_real->removeClient(id)); }

  std::shared_ptr<data::storage::Company> loadCompany(QUuid id) override {
    return m_real->loadCompany(id);
  }
  bool saveCompany(const data::storage::Company& company) override {
    return write(m_real->saveCompany(company));
  }
  std::vector<std::shared_ptr<data::storage::Company>> loadCompanies() override {
    return m_real->loadCompanies();
  }
  bool removeCompany(QUuid id) override { return write(m_real->removeCompany(id)); }

  std::shared_ptr<data::storage::CropType> loadCropType(QUuid id) override {
    return m_real->loadCropType(id);
  }
  bool saveCropType(const data::storage::CropType& cropType) override {
    return write(m_real->saveCropType(cropType));
  }
  std::vector<std::shared_ptr<data::storage::CropType>> loadCropTypes() override {
    return m_real->loadCropTypes();
  }
  bool removeCropType(QUuid id) override { return write(m_real->removeCropType(id)); }

  std::shared_ptr<data::storage::CropVariety> loadCropVariety(QUuid id) override {
    return m_real->loadCropVariety(id);
  }
  bool saveCropVariety(const data::storage::CropVariety& cropVariety) override {
    return write(m_real->saveCropVariety(cropVariety));
  }
  std::vector<std::shared_ptr<data::storage::CropVariety>> loadCropVarieties() override {
    return m_real->loadCropVarieties();
  }
  bool removeCropVariety(QUuid id) override { return write(m_real->removeCropVariety(id)); }

  std::shared_ptr<data::storage::Farm> loadFarm(QUuid id) override { return m_real->loadFarm(id); }
  bool saveFarm(const data::storage::Farm& farm) override { return write(m_real->saveFarm(farm)); }
  std::vector<std::shared_ptr<data::storage::Farm>> loadFarms() override {
    return m_real->loadFarms();
  }
  bool removeFarm(QUuid id) override { return write(m_real->removeFarm(id)); }

 private:
  // The argument is evaluated first, so the counter rises only after the real store has finished.
  // A failed write counts too, and its result goes back to the caller unchanged.
  bool write(bool result) {
    m_writes.ref();
    return result;
  }
  void noteReader() {
    // The hook is copied under the lock and run outside it. It may block, or call back into this
    // store; with the mutex held that would stop other readers or deadlock, as QMutex is not
    // recursive by default. The copy also stays valid if the hook is replaced meanwhile.
    std::function<void()> hook;
    {
      QMutexLocker lock(&m_mutex);
      m_itemReadingThreads.insert(QThread::currentThread());
      hook = m_beforeItemRead;
    }
    if (hook) hook();
  }

  std::unique_ptr<json_storage::JsonStorage> m_real;
  QAtomicInt m_writes;
  QAtomicInt m_projectWrites;
  bool m_refuseLayerRemoval = false;
  // Guards the set of threads and the hook. It is mutable so that the const getter can lock it.
  mutable QMutex m_mutex;
  QSet<QThread*> m_itemReadingThreads;
  std::function<void()> m_beforeItemRead;
};

// Fails the running test on Qt's warnings about objects used from a thread
// they do not live in, and about signals that cannot cross threads.
inline void failOnThreadWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // Matches parts of the text, because Qt puts the name of the calling function in front. While
  // this handler is installed it takes the place of Qt's own, so messages that do not match are
  // dropped and not printed.
  if (type == QtWarningMsg &&
      (text.contains("Timers cannot be started from another thread") ||
       text.contains("Cannot create children for a parent that is in a different thread") ||
       text.contains("Timers cannot be stopped from another thread") ||
       text.contains("Cannot queue arguments of type"))) {
    ADD_FAILURE() << "Qt: " << text.toStdString();
  }
}

// A store, the storage folders and the services of a project; notices, on
// the fixture's own service, are collected on the main thread, and the
// project's bar and recorder of usage events are the fixture's own too.
class ProjectStoreFixture : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // Installed before any service is made, so that warnings raised while they are set up count as
    // well. The previous handler is kept for TearDown.
    m_previousHandler = qInstallMessageHandler(&failOnThreadWarnings);
    // When an ASSERT fails in SetUp, GoogleTest skips the test body but still runs TearDown.
    ASSERT_TRUE(folders().init());
    auto real =
        std::make_unique<json_storage::JsonStorage>(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(real->openStorage(root() + "/DB"));
    // Handed to the storage manager on the next line; the plain pointer kept here is good only
    // until releaseStorage.
    m_store = new CountingStore(std::move(real));
    core::DataStorageManager::instance().setupStorage(m_store);
    m_mapService = std::make_unique<MapService>(settings());
    m_overlayController = std::make_unique<OverlayController>();
    // Plain pointers to objects that the fixture or the storage manager's singleton keeps. A test
    // may copy this struct and change one entry; the other services are then shared. As
    // capabilities are given by address, assigning to capabilities() changes what a project sees.
    dependencies.mapService = m_mapService.get();
    dependencies.settings = &settings();
    dependencies.storage = &core::DataStorageManager::instance();
    dependencies.layers = &layers;
    dependencies.progress = &progressService;
    dependencies.notices = &noticeService;
    dependencies.usageEvents = &usageEvents;
    dependencies.capabilities = &capabilities();
    dependencies.overlayController = m_overlayController.get();
    // Stores a copy of each notice, so that a test can look at it and run its callbacks later. An
    // empty pointer is passed over.
    QObject::connect(&noticeService, &NotificationService::notificationChanged, &m_noticeReceiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
  }
  void TearDown() override {
    // Collecting stops first, then the storage goes, and the message handler is put back after
    // that. Thread warnings raised while the store is released therefore still fail the test.
    QObject::disconnect(&noticeService, nullptr, &m_noticeReceiver, nullptr);
    core::DataStorageManager::instance().releaseStorage();
    qInstallMessageHandler(m_previousHandler);
    CoreFoldersTest::TearDown();
  }

  CountingStore& store() { return *m_store; }
  // Tests append file names to this directly.
  QString data() const { return folders().dataFolder(); }
  // The notices of `code` shown so far.
  std::vector<NotificationData> noticesOf(notification::Code code) const {
    std::vector<NotificationData> found;
    for (const NotificationData& notice : notices) {
      if (notice.code == code) found.push_back(notice);
    }
    return found;
  }
  // Lets queued notices and deletions arrive.
  static void settle() {
    // Deferred deletions are sent explicitly, because processEvents alone need not deliver them
    // outside a running event loop. Several rounds are made since handling one event can post
    // another: a queued call that ends in deleteLater, for example, needs a second round. Work on
    // other threads is not waited for.
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }

  LayerService layers;  // image layers only
  NotificationService noticeService;
  ProgressService progressService;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;  // the projects' recorder
  // Complete only after SetUp, so projects are to be generated in the test body, not in a
  // constructor.
  ProjectDependencies dependencies;
  std::vector<NotificationData> notices;

 private:
  CountingStore* m_store = nullptr;  // owned by the storage manager
  std::unique_ptr<MapService> m_mapService;
  std::unique_ptr<OverlayController> m_overlayController;
  QObject m_noticeReceiver;
  QtMessageHandler m_previousHandler = nullptr;
};

}  // namespace core::testing
