// The processing options' controller: what it loads from a scan's settings,
// the ranges its setters keep, and what applying or cancelling writes and
// reports to the scan.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "presentation/VelmoraQuillon/controllers/ProcessingOptionsController.h"
#include "testing/QtPrinters.h"

namespace {

using quillon::controllers::ProcessingOptionsController;
using Controller = ProcessingOptionsController;

// NaN fails every ordered comparison, so clamping to a range does not by itself turn it into a
// usable number. The setter table below expects it to leave the value as it was.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Binds the controller to real scans whose pipeline parts are fakes, with no QML involved. Scans
// are locals of the tests while the controller is a member, so at the end of a test the scan
// usually goes first and the controller has to cope with that.
class ProcessingOptionsControllerTest : public ::testing::Test {
 protected:
  // The capabilities must be in place before a test makes settings or a scan, since both are
  // constructed from them.
  void SetUp() override { m_capabilities = import::testing::installEdition(true); }

  // A scan over fake pipeline parts; with `gpuAllowed` its report allows GPU processing.
  std::unique_ptr<ScanImagesBackend> makeScan(std::unique_ptr<ProcessingSettings> settings,
                                              bool withReport = false, bool gpuAllowed = false) {
    // The settings argument may be null. The scan then has settings of its own, which the tests
    // read through processingSettings().
    quarn::config::Config config;
    auto pipeline = std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(), config,
                                                                std::string(), fakes.components());
    auto scan = std::make_unique<ScanImagesBackend>(
        m_capabilities, edition::noIdentity(), map.service, map.settings, progress, notices,
        usageEvents, std::move(pipeline), std::move(settings), nullptr, false);
    // The report has to be on the fake builder before updateDatasetReport(), which is the step
    // that brings it into the scan. Without a report the scan offers no GPU choice.
    if (withReport) {
      fakes.builder->report = quarn::pipeline::DatasetReport();
      fakes.builder->report.gpuAllowed = gpuAllowed;
      scan->updateDatasetReport();
    }
    return scan;
  }

  edition::Capabilities m_capabilities;  // of the edition the scans run as
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  import::testing::LeftMapView map;
  quarn::pipeline::testing::FakeComponents fakes;
  Controller controller;
};

// These are the values the signal counts in the next tests start from. The size begins at 50
// rather than 0 because 1 MP is the lowest the setter keeps.
TEST_F(ProcessingOptionsControllerTest, withoutAScanItHoldsTheInitialValues) {
  EXPECT_EQ(controller.scanImagesBackend(), nullptr);
  EXPECT_EQ(controller.orthoMinGsd(), 0.0);
  EXPECT_EQ(controller.orthoMaxSizeMPixels(), 50.0);
  EXPECT_FALSE(controller.enableOrthoMinGsd());
  EXPECT_FALSE(controller.enableOrthoMaxSizeMPixels());
  EXPECT_FALSE(controller.enableGPU());
  EXPECT_FALSE(controller.enableFullBlending());
  EXPECT_FALSE(controller.enableGPUSwitch());
}

TEST_F(ProcessingOptionsControllerTest, aScanLoadsItsSettingsWithOneSignalPerChange) {
  // The values mix changes with repeats of the controller's initial state. The GSD goes from 0 to
  // 0.05 and must signal, while its flag is false before and after and must stay silent.
  auto settings = std::make_unique<ProcessingSettings>(m_capabilities);
  settings->setEnableOrthoMinGsd(false);
  settings->setOrthoMinGsd(0.05);
  settings->setEnableOrthoMaxSizeMPixels(true);
  settings->setOrthoMaxSizeMPixels(50.0);
  settings->setEnableGPU(true);
  settings->setEnableFullBlending(true);
  auto scan = makeScan(std::move(settings));

  // The spies are connected before the scan is set, because loading happens inside
  // setScanImagesBackend().
  QSignalSpy backendChanged(&controller, &Controller::scanImagesBackendChanged);
  QSignalSpy minGsd(&controller, &Controller::orthoMinGsdChanged);
  QSignalSpy minGsdFlag(&controller, &Controller::enableOrthoMinGsdChanged);
  QSignalSpy maxSize(&controller, &Controller::orthoMaxSizeMPixelsChanged);
  QSignalSpy maxSizeFlag(&controller, &Controller::enableOrthoMaxSizeMPixelsChanged);
  QSignalSpy gpu(&controller, &Controller::enableGPUChanged);
  QSignalSpy blending(&controller, &Controller::enableFullBlendingChanged);
  QSignalSpy gpuSwitch(&controller, &Controller::enableGPUSwitchChanged);
  controller.setScanImagesBackend(scan.get());
  // Setting the same scan again must do nothing. A second load or a repeated signal would raise
  // the backend count above one.
  controller.setScanImagesBackend(scan.get());

  EXPECT_EQ(backendChanged.count(), 1);
  EXPECT_FALSE(controller.enableOrthoMinGsd());
  EXPECT_EQ(controller.orthoMinGsd(), 0.05);
  EXPECT_EQ(minGsd.count(), 1);
  EXPECT_EQ(minGsdFlag.count(), 0);
  EXPECT_TRUE(controller.enableOrthoMaxSizeMPixels());
  EXPECT_EQ(maxSizeFlag.count(), 1);
  EXPECT_EQ(maxSize.count(), 0);  // 50 already
  EXPECT_TRUE(controller.enableGPU());
  EXPECT_EQ(gpu.count(), 1);
  EXPECT_TRUE(controller.enableFullBlending());
  EXPECT_EQ(blending.count(), 1);
  // No report yet, so no GPU choice, whatever the GPU flag holds.
  EXPECT_FALSE(controller.enableGPUSwitch());
  EXPECT_EQ(gpuSwitch.count(), 0);
}

TEST_F(ProcessingOptionsControllerTest, theGpuChoiceFollowsWhatTheDatasetAllows) {
  // Both scans are built over the one fakes member with different reports, so each has to keep the
  // answer it took when its report was updated.
  auto allowed = makeScan(nullptr, true, true);
  auto refused = makeScan(nullptr, true, false);
  controller.setScanImagesBackend(allowed.get());
  EXPECT_TRUE(controller.enableGPUSwitch());
  EXPECT_TRUE(controller.enableGPU());
  // Changing scans must replace both GPU values loaded from the first one, not just add to them.
  controller.setScanImagesBackend(refused.get());
  EXPECT_FALSE(controller.enableGPUSwitch());
  EXPECT_FALSE(controller.enableGPU());  // the scan took the report's answer
}

TEST_F(ProcessingOptionsControllerTest, settersKeepTheDialogsRangesAndSignalOnlyChanges) {
  // Pointers to the setter and getter let one table cover both numbers. The emitted count is the
  // sum of both change signals.
  struct Case {
    const char* what;
    void (Controller::*set)(double);
    double (Controller::*get)() const;
    double value;
    double expected;
    int emitted;
  };
  // A signal depends on the kept value, not on the one passed in. From 0, a GSD of 12 is cut to 5
  // and signals once, while -0.5 becomes 0 again and signals nothing. From 50, a size of 0.2 is
  // raised to 1 and signals once. Infinity is cut like any large value, and the smallest positive
  // double must end as exactly 0.
  const Case cases[] = {
      {"GSD inside", &Controller::setOrthoMinGsd, &Controller::orthoMinGsd, 0.03, 0.03, 1},
      {"GSD same", &Controller::setOrthoMinGsd, &Controller::orthoMinGsd, 0.0, 0.0, 0},
      {"GSD below the smallest step", &Controller::setOrthoMinGsd, &Controller::orthoMinGsd,
       std::numeric_limits<double>::denorm_min(), 0.0, 0},
      {"GSD negative", &Controller::setOrthoMinGsd, &Controller::orthoMinGsd, -0.5, 0.0, 0},
      {"GSD above 5 m", &Controller::setOrthoMinGsd, &Controller::orthoMinGsd, 12.0, 5.0, 1},
      {"GSD NaN", &Controller::setOrthoMinGsd, &Controller::orthoMinGsd, kNaN, 0.0, 0},
      {"GSD infinite", &Controller::setOrthoMinGsd, &Controller::orthoMinGsd,
       std::numeric_limits<double>::infinity(), 5.0, 1},
      {"size same", &Controller::setOrthoMaxSizeMPixels, &Controller::orthoMaxSizeMPixels, 50.0,
       50.0, 0},
      {"size larger", &Controller::setOrthoMaxSizeMPixels, &Controller::orthoMaxSizeMPixels, 4000.0,
       4000.0, 1},
      {"size below 1 MP", &Controller::setOrthoMaxSizeMPixels, &Controller::orthoMaxSizeMPixels,
       0.2, 1.0, 1},
      {"size negative", &Controller::setOrthoMaxSizeMPixels, &Controller::orthoMaxSizeMPixels,
       -30.0, 1.0, 1},
      {"size NaN", &Controller::setOrthoMaxSizeMPixels, &Controller::orthoMaxSizeMPixels, kNaN,
       50.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new controller, since the expected values and counts assume the initial 0
    // and 50.
    Controller fresh;
    QSignalSpy gsd(&fresh, &Controller::orthoMinGsdChanged);
    QSignalSpy size(&fresh, &Controller::orthoMaxSizeMPixelsChanged);
    (fresh.*c.set)(c.value);
    EXPECT_EQ((fresh.*c.get)(), c.expected);
    // Adding the two counts also catches a setter that signals the other property: a GSD change
    // that announced a size change as well would give 2.
    EXPECT_EQ(gsd.count() + size.count(), c.emitted);
  }
}

TEST_F(ProcessingOptionsControllerTest, applyingWritesTheSixValuesAndTellsTheScan) {
  auto scan = makeScan(nullptr);
  ProcessingSettings* settings = scan->processingSettings();
  // Radiometry is set straight on the scan's settings and is no part of what the controller edits.
  // It shows below that applying changes six values and does not replace the whole settings
  // object.
  settings->setEnableRadiometry(true);
  controller.setScanImagesBackend(scan.get());
  controller.setEnableOrthoMinGsd(true);
  controller.setOrthoMinGsd(0.08);
  controller.setEnableOrthoMaxSizeMPixels(true);
  controller.setOrthoMaxSizeMPixels(120.0);
  controller.setEnableGPU(false);
  controller.setEnableFullBlending(true);
  // Until it is saved an edit lives in the controller, so closing the dialog needs no undo.
  EXPECT_EQ(settings->orthoMinGsd(), 0.0);  // nothing written before applying

  // Saving is announced twice: by the controller's own signal and by the scan's signal of the same
  // name. Each must fire once and carry true.
  QSignalSpy saved(&controller, &Controller::processingOptionsSaved);
  QSignalSpy passedOn(scan.get(), &ScanImagesBackend::processingOptionsSaved);
  // Without an argument the call applies. Passing false, as the next test does, cancels.
  controller.saveProcessingOptions();
  EXPECT_TRUE(settings->enableOrthoMinGsd());
  EXPECT_EQ(settings->orthoMinGsd(), 0.08);
  EXPECT_TRUE(settings->enableOrthoMaxSizeMPixels());
  EXPECT_EQ(settings->orthoMaxSizeMPixels(), 120.0);
  EXPECT_FALSE(settings->enableGPU());
  EXPECT_TRUE(settings->enableFullBlending());
  EXPECT_TRUE(settings->enableRadiometry());  // not the dialog's
  ASSERT_EQ(saved.count(), 1);
  EXPECT_TRUE(saved[0][0].toBool());
  ASSERT_EQ(passedOn.count(), 1);
  EXPECT_TRUE(passedOn[0][0].toBool());
}

TEST_F(ProcessingOptionsControllerTest, cancellingWritesNothingAndTellsTheCurrentScanOnly) {
  auto earlier = makeScan(nullptr);
  auto current = makeScan(nullptr);
  controller.setScanImagesBackend(earlier.get());
  // Binding a second scan must cut the link to the first. Otherwise a cancel would reach both, and
  // the earlier scan would take an answer that was not meant for it.
  controller.setScanImagesBackend(current.get());
  // 1.5 lies inside the range of 0 to 5, so the controller does hold an edit that cancelling has
  // to keep away from the settings.
  controller.setOrthoMinGsd(1.5);
  controller.setEnableFullBlending(true);
  QSignalSpy toEarlier(earlier.get(), &ScanImagesBackend::processingOptionsSaved);
  QSignalSpy toCurrent(current.get(), &ScanImagesBackend::processingOptionsSaved);
  controller.saveProcessingOptions(false);
  EXPECT_EQ(toEarlier.count(), 0);
  ASSERT_EQ(toCurrent.count(), 1);
  EXPECT_FALSE(toCurrent[0][0].toBool());
  EXPECT_EQ(current->processingSettings()->orthoMinGsd(), 0.0);
  EXPECT_FALSE(current->processingSettings()->enableFullBlending());
}

TEST_F(ProcessingOptionsControllerTest, applyingWithoutSettingsWritesAndSaysNothing) {
  auto scan = makeScan(nullptr);
  controller.setScanImagesBackend(scan.get());
  // The settings leave the scan with the taken data, so the controller is bound to a living scan
  // that has nothing to write to. Keeping the result in a local keeps the data alive for the rest
  // of the test.
  const ScanProcessingData taken = scan->takeProcessingData();  // the run has them now
  ASSERT_EQ(scan->processingSettings(), nullptr);
  QSignalSpy saved(&controller, &Controller::processingOptionsSaved);
  controller.saveProcessingOptions();
  // Even the controller's own signal stays silent, so a listener is not told of a save that did
  // not happen.
  EXPECT_EQ(saved.count(), 0);

  // The second way to have no settings: a controller that was not given a scan at all.
  Controller unbound;
  QSignalSpy unboundSaved(&unbound, &Controller::processingOptionsSaved);
  unbound.saveProcessingOptions();
  EXPECT_EQ(unboundSaved.count(), 0);
}

TEST_F(ProcessingOptionsControllerTest, aScanThatIsGoneIsNoLongerWrittenTo) {
  auto scan = makeScan(nullptr);
  controller.setScanImagesBackend(scan.get());
  // Nobody resets the controller's scan here. It has to notice the destruction itself, or the next
  // two calls would use a dangling pointer.
  scan.reset();  // the processing service drops a scan it no longer needs
  EXPECT_EQ(controller.scanImagesBackend(), nullptr);
  QSignalSpy saved(&controller, &Controller::processingOptionsSaved);
  controller.saveProcessingOptions();
  EXPECT_EQ(saved.count(), 0);
}

}  // namespace
