/*
 * Runs IndexService against real rasters, backends and thread pool, with only the project faked,
 * and checks which backends exist, which layers reach the project, which notices show and which
 * files remain. FakeProject emits the state signal the service listens to and records inserted and
 * selected layers. The fixture makes the service a child of that project and feeds the disk check
 * a chosen amount of free space. Runs finish through events on the main thread, so a test starts a
 * run, spins the event loop until it has ended, and then reads the recorded results.
 * watchNotices() has to come before anything that reads notices.
 */
#include "domain/core/services/indexservice/IndexService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include <filesystem>
#include <functional>
#include <iostream>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageInformation.h"
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace {

using application::ProjectState;
using quarn::image::BandType;
using quarn::log::LogLevel;

// What the service needs of an open project, over the fixture's layer list and image manager.
class FakeProject : public AbstractProject {
  Q_OBJECT

 public:
  // The layer list is borrowed from the fixture, so the project must be destroyed before the base
  // fixture tears its own members down.
  FakeProject(LayersListModel* layers, std::shared_ptr<ImageManager> manager,
              const application::paths::Folders& folders)
      : m_layers(layers), m_manager(std::move(manager)), m_folders(folders) {}

  QString projectId() const override { return "2b0f4a6e-5a83-4bd6-9d55-34c3f6f06b4c"; }
  QString projectName() const override { return "Field"; }
  QString projectDescription() const override { return {}; }
  QString groupValue(application::ProjectGroupType) const override { return {}; }
  std::shared_ptr<ImageManager> imageManager() const override { return m_manager; }
  application::paths::Folders folders() const override { return m_folders; }
  // Does nothing, so in these tests the state changes through setProjectState() alone and each
  // expected state proves that the service called it.
  void goToNextProjectState() override {}
  // The new state is stored before the signal goes out, so a slot that asks state() already sees
  // it. There is no check for an unchanged state: setting INDEX twice emits INDEX to INDEX.
  void setProjectState(ProjectState state) override {
    const ProjectState old = m_state;
    m_state = state;
    emit projectStateChanged(old, state);
  }
  BoundaryModel* boundaryModel() const override { return nullptr; }
  LayersListModel* layersModel() const override { return m_layers; }
  // A fixed set that does not grow as layers are inserted.
  QSet<QString> layerNames() const override { return m_names; }
  // Taking over the parent frees the layers with the project, even after a test clears `inserted`.
  // The list keeps the order of arrival, which the tests compare. setParent() works only for an
  // item that lives on the project's thread.
  void insertLayers(const QVector<ImageLayerItem*>& items) override {
    for (ImageLayerItem* item : items) {
      item->setParent(this);
      inserted.append(item);
    }
  }
  // Stays null even after selectAndCenterLayer(), which merely records the id for the tests to
  // compare.
  AbstractLayerItem* selectedLayer() const override { return nullptr; }
  void selectAndCenterLayer(const QUuid& id) override { selected = id; }
  ImageInformation gatherImageInformationForLayer(const QUuid&) const override { return {}; }
  AbstractLayerItem* abstractLayerItem(const QUuid&) const override { return nullptr; }

  ProjectState state() const { return m_state; }

  QVector<ImageLayerItem*> inserted;
  QUuid selected;

 signals:
  // A connection by name compares parameter types as they are written here, so `application::`
  // must stay although a using declaration would allow the short name.
  void projectStateChanged(application::ProjectState oldState, application::ProjectState newState);

 private:
  LayersListModel* m_layers;
  std::shared_ptr<ImageManager> m_manager;
  application::paths::Folders m_folders;
  ProjectState m_state = ProjectState::DEFAULT;
  QSet<QString> m_names{"Orthomosaic"};
};

// Keeps this thread's event loop turning while it waits, because a run's completion arrives as a
// queued call here; a plain sleep would never see it. The condition is asked once more at the end
// and gives the result, so a timeout returns false and `done` must be harmless to call repeatedly.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 60000) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return done();
}

class IndexServiceTest : public indexTesting::IndexLayersTest {
 protected:
  // The base goes first, since it provides the layers, image manager and folders used here. Free
  // space is set to 2^50 bytes, so a run in a test that does not choose its own value starts
  // without a warning.
  void SetUp() override {
    IndexLayersTest::SetUp();
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
    m_project = std::make_unique<FakeProject>(m_layers.get(), m_manager, folders());
    // Never deleted by hand: the project owns it as a child and destroys it in TearDown().
    m_service = new IndexService(m_project.get(), m_storage, folders(), m_progress, m_noticeService,
                                 m_usageEvents, &m_busy);
  }
  // The order matters. Objects waiting for deletion go first, then the project with the service,
  // then whatever that destruction handed to deleteLater(). Only then are the storage and the
  // base's layers, which service and project refer to, released. The deletions are sent explicitly
  // because processEvents() outside a running event loop leaves them waiting.
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_project.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lowDiskSpaceChecker::setFreeSpaceSource({});
    m_storage.releaseStorage();
    IndexLayersTest::TearDown();
  }

  // Four bands are enough for NDVI, VARI and BNDVI and for formulas over nir and green. There is
  // no thermal band, which the failing custom formula relies on.
  ImageLayerItem* rgbnLayer() {
    const QString path = QString::fromStdString(m_folder.file("rgbn.tif"));
    indexTesting::writeBandsRaster(path,
                                   {BandType::BLUE, BandType::GREEN, BandType::RED, BandType::NIR});
    return addSourceLayer(path);
  }
  // The notices shown from now on.
  void watchNotices() {
    // Replacing the spy discards what the previous one recorded, so a loop over cases can call
    // this once per case and count from zero.
    m_notices =
        std::make_unique<QSignalSpy>(&m_noticeService, &NotificationService::notificationChanged);
  }
  // Delivers pending events first, so that queued notices are counted too. The spy is not emptied:
  // a second call returns the same notices again, plus any newer ones. The entries are copies
  // whose callbacks a test may still call.
  std::vector<NotificationData> notices() {
    QCoreApplication::processEvents();
    std::vector<NotificationData> shown;
    for (const QList<QVariant>& arguments : *m_notices) {
      shown.push_back(*arguments.at(0).value<NotificationDataPtr>());
    }
    return shown;
  }
  std::vector<notification::Code> noticeCodes() {
    std::vector<notification::Code> codes;
    for (const NotificationData& notice : notices()) codes.push_back(notice.code);
    return codes;
  }
  // Enters INDEX with the source checked as `names`.
  IndexGeneratorBackend& generatorWith(const QStringList& names) {
    // The service reacts to the signal within this call, so the generator exists on the next line.
    // It can only be dereferenced because of that.
    m_project->setProjectState(ProjectState::INDEX);
    IndexGeneratorBackend& generator = *m_service->indexGeneratorBackend();
    CheckableItemModel& model = *generator.availableIndicesModel();
    // Every row is set, on or off, so the result does not depend on what the generator had checked
    // by default. A name the model lacks is silently passed over.
    for (int row = 0; row < model.rowCount(); ++row) {
      const QString name = model.data(model.index(row), CheckableItemModel::Name).toString();
      model.setItemChecked(row, names.contains(name));
    }
    return generator;
  }
  bool busy() const { return m_busy.activeBusyHandleCount() > 0; }
  // Waits for both the generator to be dropped and the last busy handle to be released. With the
  // default timeout it returns false after 60 seconds if either is still there.
  bool runEnded() {
    return waitUntil([&] { return m_service->indexGeneratorBackend() == nullptr && !busy(); });
  }

  // The application's bar, notices and busy state, made on this thread as the
  // application makes its own.
  ProgressService m_progress;
  NotificationService m_noticeService;
  BusyStateController m_busy{0, nullptr};
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;  // the service's
  // Reset explicitly in TearDown(). Left to the members' destructors it would go after m_storage,
  // which is declared later, while the service still holds a reference to that.
  std::unique_ptr<FakeProject> m_project;
  core::DataStorageManager m_storage;
  IndexService* m_service = nullptr;  // a child of the project
  std::unique_ptr<QSignalSpy> m_notices;
  velmora::sys::testing::TemporaryFolder m_folder;
};

TEST_F(IndexServiceTest, backendsFollowTheProjectState) {
  // The source is added before INDEX is entered, because the test expects the new generator to
  // select it in the project straight away.
  const ImageLayerItem* source = rgbnLayer();
  QSignalSpy generators(m_service, &IndexService::indexGeneratorBackendChanged);
  QSignalSpy calculators(m_service, &IndexService::indexCalculatorBackendChanged);

  m_project->setProjectState(ProjectState::INDEX);
  // A QPointer turns null when its object is destroyed, which shows a real deletion and not merely
  // that the service forgot the backend.
  const QPointer<IndexGeneratorBackend> first = m_service->indexGeneratorBackend();
  ASSERT_TRUE(first);
  EXPECT_EQ(m_project->selected, source->id());
  m_project->setProjectState(ProjectState::DEFAULT);
  EXPECT_EQ(m_service->indexGeneratorBackend(), nullptr);
  m_project->setProjectState(ProjectState::INDEX);
  // The dropped generator is only scheduled for deletion, so it has to be flushed out before the
  // pointer can be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);  // a fresh one each time
  EXPECT_NE(m_service->indexGeneratorBackend(), nullptr);
  // One signal each for making the first generator, dropping it and making the second.
  EXPECT_EQ(generators.count(), 3);

  m_service->initIndexCalculatorBackend();
  // The fourth signal is the generator being dropped to make room for the calculator, as at most
  // one backend exists at a time.
  EXPECT_EQ(generators.count(), 4);
  EXPECT_EQ(calculators.count(), 1);
  EXPECT_EQ(m_service->indexGeneratorBackend(), nullptr);
  EXPECT_NE(m_service->indexCalculatorBackend(), nullptr);
  // Nobody set this state in the test: initIndexCalculatorBackend() moves the project itself.
  EXPECT_EQ(m_project->state(), ProjectState::INDEX_CALCULATOR);

  // Leaving the calculator without applying drops it.
  m_project->setProjectState(ProjectState::DEFAULT);
  EXPECT_EQ(m_service->indexCalculatorBackend(), nullptr);
  EXPECT_EQ(calculators.count(), 2);
}

// After NDVI and VARI: VARI goes in first, NDVI last, and NDVI is selected.
TEST_F(IndexServiceTest, generatedLayersAreInsertedLastFirstAndTheFirstSelected) {
  rgbnLayer();
  generatorWith({"NDVI", "VARI"});
  watchNotices();
  m_service->generateIndices();
  ASSERT_TRUE(runEnded());
  ASSERT_EQ(m_project->inserted.size(), 2);
  EXPECT_EQ(m_project->inserted[0]->displayName(), "VARI");
  EXPECT_EQ(m_project->inserted[1]->displayName(), "NDVI");
  EXPECT_EQ(m_project->selected, m_project->inserted[1]->id());
  // A QObject gets its events on the thread it lives on, so a layer from a pool run has to belong
  // to the project's thread by the time it is inserted.
  EXPECT_EQ(m_project->inserted[1]->thread(), m_project->thread());
  EXPECT_EQ(m_project->inserted[1]->layerCreationType(), application::LayerCreationType::PROCESSED);
  EXPECT_EQ(m_project->state(), ProjectState::DEFAULT);
  EXPECT_TRUE(notices().empty());
}

// A run that made only some of its layers inserts those and says that some failed.
TEST_F(IndexServiceTest, anIncompleteRunKeepsTheLayersItMade) {
  const ImageLayerItem* source = rgbnLayer();
  generatorWith({"NDVI", "BNDVI"});
  // The source loses its blue band after the list was made: BNDVI fails.
  const QString replacement = QString::fromStdString(m_folder.file("nir_red.tif"));
  // The new raster is written under another name and then renamed over the source, so the path
  // stays the same while the checked list still reflects the four old bands. NDVI needs just NIR
  // and red and succeeds; BNDVI needs blue.
  indexTesting::writeBandsRaster(replacement, {BandType::NIR, BandType::RED});
  std::filesystem::rename(replacement.toStdString(), (data() + source->fileName()).toStdString());
  watchNotices();
  const quarn::testing::LogCapture quiet(LogLevel::CRITICAL);
  m_service->generateIndices();
  ASSERT_TRUE(runEnded());
  EXPECT_EQ(noticeCodes(),
            std::vector<notification::Code>{notification::Code::GENERATE_INDICES_FAILED});
  ASSERT_EQ(m_project->inserted.size(), 1);
  EXPECT_EQ(m_project->inserted[0]->displayName(), "NDVI");
  // Exactly one raster may remain, the one the inserted layer points to, so the failed index has
  // left no half-written image behind.
  EXPECT_EQ(producedFiles().filter(QRegExp("^img_.*\\.tif$")),
            QStringList{m_project->inserted[0]->fileName()});
}

// A user cancel ends the run without a notice, without layers and without rasters.
TEST_F(IndexServiceTest, aCancelledRunShowsNothingAndKeepsNothing) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ASSERT_NE(addSourceLayer(QString::fromStdString(quarn::agIndex::testing::micaSenseStack())),
            nullptr);
  // Nine indices over the shared multi-band stack, so that there is work left to stop when the
  // cancel comes.
  generatorWith({"BNDVI", "GNDVI", "LCI", "MCARI", "NDRE", "NDVI", "SIPI2", "TGI", "VARI"});
  ProgressService* progress = &m_progress;
  // As soon as the bar shows, the user cancels.
  const QMetaObject::Connection cancel =
      QObject::connect(progress, &ProgressService::requestStartProgress, m_project.get(),
                       [progress] { emit progress->progressCancelled(); });
  watchNotices();
  m_service->generateIndices();
  ASSERT_TRUE(runEnded());
  QObject::disconnect(cancel);
  // Carries out deletions the run has scheduled before notices, layers and files are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(notices().empty());
  EXPECT_TRUE(m_project->inserted.isEmpty());
  EXPECT_EQ(producedFiles().filter(QRegExp("^img_")), QStringList());
  EXPECT_EQ(m_project->state(), ProjectState::DEFAULT);
}

// Generation asks for the source's bytes times the indices, a custom index for the source's
// bytes once, each with the checker's reserve; only more free space than that starts at once.
TEST_F(IndexServiceTest, lowDiskSpaceWarnsBelowTheNeed) {
  const ImageLayerItem* source = rgbnLayer();
  const qint64 bytes = m_manager->getGeoTiffImage(source->id())->fileSizeBytes();
  struct Case {
    const char* what;
    bool calculator;
    qint64 free;
    bool warned;
  };
  // Two indices are checked in the generation cases below, hence twice the source's bytes; the
  // custom index counts them once.
  const qint64 generation = lowDiskSpaceChecker::indexNeed(2 * bytes);
  const qint64 calculation = lowDiskSpaceChecker::indexNeed(bytes);
  // The reserve plus a fifth of the raw bytes, rounded up. With a source of 1004 bytes the product
  // is 4016, adding 9 gives 4025, and the division yields 402 where the exact fifth is 401.6.
  ASSERT_EQ(generation, lowDiskSpaceChecker::kReserveBytes + (2 * bytes * 2 + 9) / 10);
  // Each pair straddles the limit: free space equal to the need still warns, and a single byte
  // more does not.
  const Case cases[] = {
      {"generation, exactly the need", false, generation, true},
      {"generation, one byte more", false, generation + 1, false},
      {"custom index, exactly the need", true, calculation, true},
      {"custom index, one byte more", true, calculation + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The amount is captured by value, because the source stays installed after this case is over.
    lowDiskSpaceChecker::setFreeSpaceSource([free = c.free](const QString&) { return free; });
    watchNotices();
    if (c.calculator) {
      m_service->initIndexCalculatorBackend();
      m_service->indexCalculatorBackend()->setFormula("nir * 2");
      m_service->indexCalculatorBackend()->setIndexName("Twice");
      m_service->applyCustomIndex();
    } else {
      generatorWith({"NDVI", "VARI"});
      m_service->generateIndices();
    }
    // A warning is shown before any work starts, so there is no run to wait for here.
    const auto shown = notices();
    ASSERT_EQ(shown.size(), c.warned ? 1u : 0u);
    if (!c.warned) {
      // Not being busy does not show by itself that a layer arrived, so both are awaited.
      ASSERT_TRUE(waitUntil([&] { return !busy() && !m_project->inserted.isEmpty(); }));
      // Emptied so that the next warned case can require that nothing was inserted.
      m_project->inserted.clear();
      continue;
    }
    EXPECT_EQ(shown[0].type, notification::Type::WARNING);
    EXPECT_EQ(shown[0].code, c.calculator
                                 ? notification::Code::LOW_DISK_SPACE_FOR_INDEX_CALCULATION
                                 : notification::Code::LOW_DISK_SPACE_FOR_INDEX_GENERATION);
    EXPECT_TRUE(shown[0].message.contains(helpers::formatDataSize(c.free, 1)));
    EXPECT_EQ(shown[0].callbacks.count(notification::CANCEL), 0u);  // "Cancel" does nothing
    // Gives a run that was started by mistake a chance to show itself before the checks that
    // nothing is going on.
    QCoreApplication::processEvents();
    EXPECT_FALSE(busy());
    EXPECT_TRUE(m_project->inserted.isEmpty());
    // With the warning unanswered no run takes place that would end the calculator, so it is
    // dropped by hand before the next case.
    if (c.calculator) m_service->setIndexCalculatorBackend(nullptr);
  }
}

// On a disk smaller than the reserve every run warns first; "Continue" goes on and writes the
// layers there, while "Cancel" starts nothing.
TEST_F(IndexServiceTest, continueOnASmallDiskGoesOnAndCancelStops) {
  // The body reports through its return value and std::cerr instead of gtest expectations; the
  // outcome comes back as the ChildResult that is checked below.
  const auto result =
      velmora::sys::testing::runOnSmallDisk(8 * 1024 * 1024, [&](const std::string& disk) {
        // Removes the huge figure installed by SetUp(), so the check looks at the small disk
        // itself.
        lowDiskSpaceChecker::setFreeSpaceSource({});
        settings().setStorageFolder(QString::fromStdString(disk));
        if (!folders().init() || !QDir().mkpath(data())) return false;
        rgbnLayer();
        // Cancel comes first because `inserted` and the produced files are not cleared between the
        // passes: it must leave 0 layers so that continuing can expect exactly 1. The other way
        // round, the cancel pass would find the earlier layer.
        for (const bool proceed : {false, true}) {
          generatorWith({"NDVI"});
          watchNotices();
          m_service->generateIndices();
          const auto shown = notices();
          if (shown.size() != 1 ||
              shown[0].code != notification::Code::LOW_DISK_SPACE_FOR_INDEX_GENERATION) {
            std::cerr << "expected one warning, got " << shown.size() << "\n";
            return false;
          }
          // Calling the YES callback is the user choosing to continue. In the other pass no
          // callback is called, which is all that cancelling amounts to.
          if (proceed) shown[0].callbacks.at(notification::YES)();
          QCoreApplication::processEvents();
          if (proceed && !runEnded()) return false;
          const int expected = proceed ? 1 : 0;
          if (m_project->inserted.size() != expected ||
              producedFiles().filter(QRegExp("^img_.*\\.tif$")).size() != expected) {
            std::cerr << (proceed ? "continue" : "cancel") << ": " << m_project->inserted.size()
                      << " layers\n";
            return false;
          }
          // Leaves INDEX so that the generator from the cancelled pass is dropped and the next
          // pass begins with a new one.
          m_project->setProjectState(ProjectState::DEFAULT);
        }
        return true;
      });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// Applying a custom index inserts and selects its layer and stores its formula; a failure shows
// one notice, inserts nothing and leaves no file. Either way the calculator goes.
TEST_F(IndexServiceTest, applyingACustomIndex) {
  // The storage is in place before the first calculator is made, so the applied formula has
  // somewhere to go, and the test keeps the pointer to count the stored formulas.
  auto* store = new json_storage::JsonStorage(json_storage::JsonStorage::PLAIN_JSON);
  ASSERT_TRUE(store->openStorage(root() + "/DB"));
  m_storage.setupStorage(store);
  rgbnLayer();
  struct Case {
    const char* what;
    QString formula;
    bool made;
  };
  // The valid case has to stay first. It leaves one raster and one stored formula, and the two
  // failing cases then show that they add nothing by finding both counts still at 1.
  const Case cases[] = {{"valid", "(nir - green) / (nir + green)", true},
                        {"a band the source lacks", "thermal * 2", false},
                        {"no value anywhere", "nir / 0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_project->inserted.clear();
    m_service->initIndexCalculatorBackend();
    const QPointer<IndexCalculatorBackend> calculator = m_service->indexCalculatorBackend();
    calculator->setIndexName("Green NDVI");
    calculator->setFormula(c.formula);
    watchNotices();
    const quarn::testing::LogCapture quiet(LogLevel::CRITICAL);
    m_service->applyCustomIndex();
    // Checked without letting events run: applying leaves the calculator state at once, while the
    // work may still be going on. Unlike leaving without applying, this keeps the calculator until
    // the run ends, which the next line waits for.
    EXPECT_EQ(m_project->state(), ProjectState::DEFAULT);
    ASSERT_TRUE(waitUntil([&] { return m_service->indexCalculatorBackend() == nullptr; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(calculator);
    EXPECT_EQ(m_project->inserted.size(), c.made ? 1 : 0);
    EXPECT_EQ(producedFiles().filter(QRegExp("^img_.*\\.tif$")).size(), 1);  // the valid one's
    EXPECT_EQ(store->loadIndexFormulas().size(), 1u);
    if (c.made) {
      EXPECT_EQ(m_project->selected, m_project->inserted[0]->id());
      EXPECT_TRUE(notices().empty());
    } else {
      EXPECT_EQ(noticeCodes(),
                std::vector<notification::Code>{notification::Code::FAILED_TO_SAVE_CUSTOM_INDEX});
    }
  }
}

// A preview that fails says so once and keeps the calculator for another try.
TEST_F(IndexServiceTest, aFailedPreviewKeepsTheCalculator) {
  const ImageLayerItem* source = rgbnLayer();
  m_service->initIndexCalculatorBackend();
  // Cut short after the calculator was made, so it is the preview that meets the damaged file and
  // not the setup.
  ASSERT_TRUE(QFile(data() + source->fileName()).resize(100));  // unreadable now
  m_service->indexCalculatorBackend()->setFormula("nir * 2");
  watchNotices();
  const quarn::testing::LogCapture quiet(LogLevel::CRITICAL);
  m_service->previewCustomIndex();
  // A preview keeps its calculator, so its end shows in the busy state and not in a dropped
  // backend as after applying.
  ASSERT_TRUE(waitUntil([&] { return !busy(); }));
  EXPECT_EQ(noticeCodes(), std::vector<notification::Code>{
                               notification::Code::FAILED_TO_GENERATE_INDEX_CALCULATOR_PREVIEW});
  EXPECT_NE(m_service->indexCalculatorBackend(), nullptr);
}

// A formula without a value on any pixel previews nothing and says why.
TEST_F(IndexServiceTest, aPreviewWithoutAnyValueSaysWhy) {
  rgbnLayer();
  m_service->initIndexCalculatorBackend();
  // The source is intact and has the band, so the formula itself is the reason for the failure:
  // dividing by zero gives no usable value on any pixel.
  m_service->indexCalculatorBackend()->setFormula("nir / 0");
  watchNotices();
  const quarn::testing::LogCapture quiet(LogLevel::CRITICAL);
  m_service->previewCustomIndex();
  ASSERT_TRUE(waitUntil([&] { return !busy(); }));
  const std::vector<NotificationData> shown = notices();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].code, notification::Code::FAILED_TO_GENERATE_INDEX_CALCULATOR_PREVIEW);
  EXPECT_TRUE(shown[0].message.contains("no value on any pixel")) << shown[0].message.toStdString();
  // The failed formula must not count as previewed, even though the calculator and its text are
  // still there.
  EXPECT_FALSE(m_service->indexCalculatorBackend()->previewedFormula());
}

}  // namespace

#include "IndexServiceTest.moc"
