// The project's processing service: the scan it holds across project
// states, the answers of the pre-processing warnings, and the end of a run
// with the project's layers, selection and processing flag.

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

#include "Common/utils/Config.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/entities/tests/ProjectTestSupport.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/import/ProcessingService.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/tests/ProcessingTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using application::ProjectState;
using Result = importRun::Outcome;

// Runs a ProcessingService inside a generated project, without real photos or a real processing
// run. Tests move the project between states, emit the scan backend's signals themselves, or call
// onProcessingImagesFinished as a run's end would, then read the outcome back from the project:
// its state, layers, selection and processing flag. SetUp builds configuration, project and
// service in that order, since the service holds the configuration's address and belongs to the
// project. Whoever resets the project therefore also destroys the service and has to replace the
// pointer before using it again.
class ProcessingServiceTest : public core::testing::ProjectStoreFixture {
 protected:
  void SetUp() override {
    ProjectStoreFixture::SetUp();
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test meets a
    // null service. TearDown still runs, and resetting an empty project pointer does nothing.
    ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
    project.reset(ProjectFactory::generate(QUuid::createUuid(), "Harbour", dependencies));
    service = new ProcessingService(project.get(),
                                    import::testing::processingServices(dependencies, config));
  }
  void TearDown() override {
    // The project goes first, and the service with it as its child, while the dependencies of the
    // base fixture that both were built from still exist.
    project.reset();
    settle();
    ProjectStoreFixture::TearDown();
  }

  // A layer over a copy of a colour sample, in the project's model.
  ImageLayerItem* addLayer(const QString& name) {
    // The layer names its own file, so the sample has to be copied to that name before the image
    // is attached. The path is joined without a separator, so data() or the file name has to
    // supply it.
    std::unique_ptr<ImageLayerItem> layer = LayerService::createEmptyOrthomosaicLayer(
        project->capabilities(), name, project->imageManager(), QJsonObject());
    const QString path = data() + layer->fileName();
    EXPECT_TRUE(QFile::copy(
        QString(QUARN_SHARED_DATA_DIR) + "/rasterio-testdata/tests/data/RGB.byte.tif", path));
    // QFile::copy carries the source's permissions over, so a read-only sample would give a
    // read-only copy. The owner's write right is set explicitly.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // EXPECT is used because the ASSERT macros need a function returning void. A failure is
    // recorded and the layer still goes into the model.
    EXPECT_EQ(LayerService::addGeolocatedImageToImageLayer(*layer, path, project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    // Ownership passes from the unique_ptr to the project here. The returned pointer is only
    // borrowed and dangles once the layer is removed, which is why tests that expect a removal
    // keep the layer's id instead.
    ImageLayerItem* item = layer.release();
    project->insertLayerIntoModel(item);
    return item;
  }

  // Declared before the project because members are destroyed in reverse order: the service reads
  // this object through a pointer and must not outlive it.
  quarn::config::Config config;
  std::unique_ptr<Project> project;
  ProcessingService* service = nullptr;  // a child of the project
};

TEST_F(ProcessingServiceTest, theScanLivesWhileTheProjectShowsItsSummary) {
  // Listening starts before the first state change, so the count of one further down also proves
  // that entering the summary state announced nothing.
  QSignalSpy changed(service, &ProcessingService::scanImagesBackendChanged);
  project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
  EXPECT_EQ(service->scanImagesBackend(), nullptr);  // entering makes none
  service->initScanImagesBackend();
  ASSERT_NE(service->scanImagesBackend(), nullptr);
  EXPECT_EQ(service->scanImagesBackend()->parent(), service);
  EXPECT_EQ(changed.count(), 1);

  // Leaving the summary state drops the scan at once, with no event loop turn in between, and the
  // removal is announced like the creation, which makes two signals.
  project->setProjectState(ProjectState::IMPORT);
  EXPECT_EQ(service->scanImagesBackend(), nullptr);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ProcessingServiceTest, aFailedScanOrCancelledOptionsReturnToTheImportView) {
  struct Case {
    // Emits one of the backend's signals on its behalf, so each ending is reached without scanning
    // a file.
    std::function<void(ScanImagesBackend&)> emitFrom;
    ProjectState expected;
  };
  const Case cases[] = {
      {[](ScanImagesBackend& b) { emit b.scanningImagesCompleted(application::Result::FAILED); },
       ProjectState::IMPORT},
      {[](ScanImagesBackend& b) { emit b.scanningImagesCompleted(application::Result::CANCELLED); },
       ProjectState::IMPORT},
      {[](ScanImagesBackend& b) { emit b.scanningImagesCompleted(application::Result::SUCCESS); },
       ProjectState::SCAN_IMAGES_SUMMARY},
      {[](ScanImagesBackend& b) { emit b.processingOptionsSaved(false); }, ProjectState::IMPORT},
      {[](ScanImagesBackend& b) { emit b.processingOptionsSaved(true); },
       ProjectState::SCAN_IMAGES_SUMMARY},
  };
  for (const Case& c : cases) {
    // The state comes before the scan in each round, because a scan is held only while the project
    // shows its summary.
    project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
    service->initScanImagesBackend();
    // In the three cases that end in IMPORT the project leaves the summary while the backend's own
    // signal is still being delivered, so the service discards the very object that is emitting.
    c.emitFrom(*service->scanImagesBackend());
    EXPECT_EQ(project->projectState(), c.expected);
    // The two cases that stay in the summary are taken out of it here as well, so the next round
    // enters the state anew and gets its own scan.
    project->setProjectState(ProjectState::DEFAULT);
    settle();
  }
}

TEST_F(ProcessingServiceTest, theNextScanStartsFromTheOptionsTheUserApplied) {
  project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
  service->initScanImagesBackend();
  ProcessingSettings* first = service->scanImagesBackend()->processingSettings();
  ASSERT_NE(first, nullptr);
  // Whether the size limit starts enabled depends on the edition, so the test flips the edition's
  // default instead of naming a value. The other choices differ from a fresh object too: 0.25
  // against 0, 120 against 50, GPU off against on, full blending on against off. Settings that
  // merely started afresh would fail each check.
  const ProcessingSettings defaults(capabilities());
  first->setEnableOrthoMinGsd(true);
  first->setOrthoMinGsd(0.25);
  first->setEnableOrthoMaxSizeMPixels(!defaults.enableOrthoMaxSizeMPixels());
  first->setOrthoMaxSizeMPixels(120.0);
  first->setEnableGPU(false);
  first->setEnableFullBlending(true);
  // Stands for the user's confirmation. The choices have to reach the service before the state
  // changes, because the settings object behind the first pointer belongs to the scan that is
  // about to go.
  emit service->scanImagesBackend()->processingOptionsSaved(true);
  project->setProjectState(ProjectState::IMPORT);  // the scan is discarded
  settle();

  project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
  service->initScanImagesBackend();
  // Read from the second scan's own object; the pointer to the first scan's settings is not used
  // after the discard.
  const ProcessingSettings* next = service->scanImagesBackend()->processingSettings();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->enableOrthoMinGsd());
  EXPECT_DOUBLE_EQ(next->orthoMinGsd(), 0.25);
  EXPECT_EQ(next->enableOrthoMaxSizeMPixels(), !defaults.enableOrthoMaxSizeMPixels());
  EXPECT_DOUBLE_EQ(next->orthoMaxSizeMPixels(), 120.0);
  EXPECT_FALSE(next->enableGPU());
  EXPECT_TRUE(next->enableFullBlending());
}

TEST_F(ProcessingServiceTest, withoutAScanStartingProcessingStartsNothing) {
  // SetUp leaves the service without a scan, so there are no images to hand over: no run may
  // appear and the project's processing flag has to stay down.
  service->startProcessing(false);
  EXPECT_EQ(service->processImagesBackend(), nullptr);
  EXPECT_FALSE(project->isProcessing());
}

TEST_F(ProcessingServiceTest, aFailedRunRemovesTheProcessingLayerAndMayAskForDeletion) {
  struct Case {
    // Zero or one. It decides whether an earlier layer is added and is also the row count expected
    // once the processing layer is gone.
    int earlierLayers;
    Result result;
    int deletions;
    // The argument expected in the deletion signal, compared only in cases that expect such a
    // signal.
    bool exportLogs;
  };
  const Case cases[] = {
      {0, Result::FAILED_DO_NOTHING, 0, false},
      {0, Result::FAILED_DELETE_PROJECT, 1, false},
      {0, Result::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS, 1, true},
      {1, Result::FAILED_DO_NOTHING, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.result));
    // A new project for each case keeps layers, selection and flags from leaking into the next.
    // The old service dies with the old project, hence the new one right after.
    project.reset(ProjectFactory::generate(QUuid::createUuid(), "Harbour", dependencies));
    service = new ProcessingService(project.get(),
                                    import::testing::processingServices(dependencies, config));
    ImageLayerItem* earlier = c.earlierLayers ? addLayer("Earlier") : nullptr;
    ImageLayerItem* processing = addLayer("Processing");
    // Copied now, because the layer is destroyed by the call under test and may not be asked for
    // its id afterwards.
    const QUuid processingId = processing->id();
    // Selecting the layer that will vanish forces the selection to move: to the earlier layer if
    // there is one, otherwise to nothing.
    project->setSelectedLayer(processingId);
    project->setIsProcessing(true);
    QSignalSpy deletion(project.get(), &Project::triggerDeleteProject);

    // All four layer arguments are null, as a failed run has nothing to hand over, so the service
    // has to find the layer to remove through the project.
    service->onProcessingImagesFinished(c.result, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(project->isProcessing());
    EXPECT_EQ(project->abstractLayerItem(processingId), nullptr);
    EXPECT_EQ(project->layersModel()->rowCount(), c.earlierLayers);
    const AbstractLayerItem* selected = project->selectedLayer();
    // A missing layer counts as the null id on both sides, so one comparison covers both outcomes:
    // nothing selected without an earlier layer, and the earlier layer selected in the last case.
    EXPECT_EQ(selected ? selected->id() : QUuid(), earlier ? earlier->id() : QUuid());
    // Fatal on a mismatch, because the argument check below reads the first recorded signal and
    // needs it to exist.
    ASSERT_EQ(deletion.count(), c.deletions);
    if (c.deletions) {
      EXPECT_EQ(deletion.at(0).at(0).toBool(), c.exportLogs);
    }
    settle();
  }
}

TEST_F(ProcessingServiceTest, aCancelWithoutARunOnlyRemovesTheProcessingLayer) {
  // Only the id is kept, since the layer does not survive the cancel.
  const QUuid id = addLayer("Processing")->id();
  project->setProjectState(ProjectState::DEFAULT);
  service->onProcessingImagesFinished(Result::CANCELLED, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(project->abstractLayerItem(id), nullptr);
  // With no run there are no images to scan again, so the state stays as it was and no scan is
  // made, unlike a cancel that ends a real run.
  EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);
  EXPECT_EQ(service->scanImagesBackend(), nullptr);
}

TEST_F(ProcessingServiceTest, aFinishedRunFromAScanAddsItsLayersAndSelectsTheGivenOne) {
  ImageLayerItem* ortho = addLayer("Orthomosaic");
  // Both marks of a run in progress, on the layer and on the project, are raised by hand so that
  // the end of the run has something to clear.
  ortho->setProcessing(true);
  project->setIsProcessing(true);
  // The elevation joins the project only now, as the backend hands it over.
  std::unique_ptr<ImageLayerItem> elevation = LayerService::createEmptyOrthomosaicLayer(
      project->capabilities(), "Elevation", project->imageManager(), QJsonObject());
  // Read before release() gives the layer away; afterwards the test looks it up in the project by
  // this id only.
  const QUuid elevationId = elevation->id();
  QSignalSpy completed(service, &ProcessingService::processingCompleted);

  // The first layer is already in the project, the second is not and changes owner here, the third
  // is absent and has to be skipped. The last argument names the layer to select, here the first
  // one again.
  service->onProcessingImagesFinished(Result::SUCCESS, ortho, elevation.release(), nullptr, ortho);
  EXPECT_FALSE(project->isProcessing());
  EXPECT_FALSE(ortho->processing());
  EXPECT_NE(project->abstractLayerItem(elevationId), nullptr);
  ASSERT_NE(project->selectedLayer(), nullptr);
  EXPECT_EQ(project->selectedLayer()->id(), ortho->id());
  EXPECT_EQ(completed.count(), 1);
}

TEST_F(ProcessingServiceTest, aCancelledRunBringsAFreshScanOfItsImages) {
  auto backend =
      std::unique_ptr<ProcessImagesBackend>(ProcessImagesBackend::createForPhotoStreaming(
          capabilities(), config, QString(), nullptr, project->imageManager(),
          *dependencies.settings, *dependencies.progress, *dependencies.notices,
          *dependencies.usageEvents, nullptr));
  // Kept for the identity check, because the unique_ptr is empty after the move into the service.
  // It is not followed once the run has ended.
  ProcessImagesBackend* run = backend.get();
  QSignalSpy runChanged(service, &ProcessingService::processImagesBackendChanged);
  service->setProcessImagesBackend(std::move(backend));
  ASSERT_EQ(service->processImagesBackend(), run);
  addLayer("Processing");

  service->onProcessingImagesFinished(Result::CANCELLED, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(service->processImagesBackend(), nullptr);
  // One signal for installing the run and one for taking it away.
  EXPECT_EQ(runChanged.count(), 2);
  ASSERT_NE(service->scanImagesBackend(), nullptr);
  // The new scan comes complete with settings, so the summary view the project returns to has
  // options to show.
  EXPECT_NE(service->scanImagesBackend()->processingSettings(), nullptr);
  EXPECT_EQ(project->projectState(), ProjectState::SCAN_IMAGES_SUMMARY);
  EXPECT_EQ(project->layersModel()->rowCount(), 0);
}

TEST_F(ProcessingServiceTest, aProjectGoingAwayEndsItsRunFirst) {
  auto backend =
      std::unique_ptr<ProcessImagesBackend>(ProcessImagesBackend::createForPhotoStreaming(
          capabilities(), config, QString(), nullptr, project->imageManager(),
          *dependencies.settings, *dependencies.progress, *dependencies.notices,
          *dependencies.usageEvents, nullptr));
  // A QPointer turns null by itself when its object is destroyed, which lets the test ask about
  // the run without owning it.
  const QPointer<ProcessImagesBackend> run(backend.get());
  service->setProcessImagesBackend(std::move(backend));
  project->setIsProcessing(true);
  bool goneBeforeTheProject = false;
  // Connected after the run was installed, so only its removal is observed. The captured locals
  // outlive the project, which is reset within this body.
  QObject::connect(service, &ProcessingService::processImagesBackendChanged,
                   [&] { goneBeforeTheProject = run.isNull(); });
  // The service is destroyed as a child of the project, yet its change signal still has to reach
  // the lambda. The flag becomes true only if the run was already gone at that moment; a null
  // pointer after the reset alone would not show the order.
  project.reset();
  EXPECT_TRUE(run.isNull());
  EXPECT_TRUE(goneBeforeTheProject);
}

}  // namespace
