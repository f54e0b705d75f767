/*
 * Drives the export page's controller with raster layers in a project and checks what it offers,
 * the size it estimates and the files it writes. The base fixture supplies the project, the
 * services and the layer helpers; controller() wires a new controller to them, and
 * waitForEstimate() runs the event loop until a size is there. Tests that export note the number
 * of finished events first, start the export, wait for one more event and then look at the folder.
 * Expected sizes come from the data files on disk, not from the estimator.
 */
#include "presentation/VelmoraQuillon/controllers/ExportLayersController.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>

#include <cmath>

#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/filesize/FileSizeEstimator.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/export/tests/LayerExportFixture.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImageLayerType;
using application::exports::ImageScale;
using application::exports::LayerExportType;
using application::exports::OverviewsType;
using layerExport::testing::LayerExportFixture;
using quillon::controllers::ExportLayersController;

// 64-bit, so that products such as 5200 * kMiB, about 5.45 thousand million, do not overflow.
constexpr qint64 kMiB = 1024 * 1024;

class ExportLayersControllerTest : public LayerExportFixture {
 protected:
  // The controller goes first because it was given pointers to objects of the fixture. The free
  // space source is set outside the fixture, so a test's own source would otherwise carry over
  // into the next test.
  void TearDown() override {
    m_controller.reset();
    lowDiskSpaceChecker::setFreeSpaceSource({});
    LayerExportFixture::TearDown();
  }

  // Each call replaces the controller, so a reference from an earlier call dangles; the tests call
  // it once and keep the result.
  ExportLayersController& controller() {
    m_controller = std::make_unique<ExportLayersController>();
    m_controller->setProject(m_project);
    m_controller->setBusyStateController(&m_busy);
    m_controller->setProgressService(&m_progressService);
    m_controller->setNotificationService(&m_noticeService);
    m_controller->setUsageEvents(&m_usageEvents);
    return *m_controller;
  }
  // Direct children only, which lets a test count the estimators the controller itself owns.
  QList<FileSizeEstimator*> estimators() const {
    return m_controller->findChildren<FileSizeEstimator*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // Waits until the estimator has its figures and the controller a size.
  bool waitForEstimate() const {
    // Gives false after 60 seconds, so callers wrap it in ASSERT_TRUE. It waits for a size above
    // 0, which works even with nothing selected because the smallest estimate is 1 MiB.
    return QTest::qWaitFor(
        [this] {
          // Looked up again on each poll, as a change of project replaces the estimator and would
          // leave a kept pointer dangling.
          const auto found = estimators();
          return !found.isEmpty() && found.front()->isReady() &&
                 m_controller->estimatedFileSize() > 0;
        },
        60000);
  }
  // The data file's bytes as the estimator counts them.
  qint64 fileSize(const ImageLayerItem* layer) const {
    return QFileInfo(dataFolder() + layer->fileName()).size();
  }
  // Uses the controller's own rounding, so the estimate tests check the bytes that go in; the
  // steps themselves are pinned by the rounding test with literal values.
  static qint64 rounded(double bytes) {
    return ExportLayersController::roundedExportSize(qint64(bytes));
  }
  // An uncompressed three-band orthomosaic of 1700 x 1700 pixels: 8.3 MiB,
  // 11 MiB with a third more for overviews, on either side of a 10 MiB step.
  ImageLayerItem* addLargeOrthomosaic() {
    const QString path = dataFolder() + QStringLiteral("large.tif");
    // Without compression the size follows from the pixels: 1700 * 1700 * 3 = 8,670,000 bytes plus
    // a little TIFF structure. Switching PAM off keeps GDAL from writing a side file next to the
    // image.
    EXPECT_TRUE(quarn::testing::runProgram(
                    {"gdal_translate", "-q", "-outsize", "1700", "1700", "-co", "COMPRESS=NONE",
                     "--config", "GDAL_PAM_ENABLED", "NO",
                     QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif",
                     path.toStdString()})
                    .succeeded());
    ImageLayerItem* layer = addImageLayer(*m_project, path, 1, ImageLayerType::ORTHOMOSAIC);
    layer->setDisplayName(QStringLiteral("Large"));
    return layer;
  }

  std::unique_ptr<ExportLayersController> m_controller;
};

TEST_F(ExportLayersControllerTest, startsWithDataWithoutOverviewsAtFullScaleAndNothingOffered) {
  ExportLayersController bare;
  ASSERT_NE(bare.options(), nullptr);
  EXPECT_EQ(bare.options()->exportType(), LayerExportType::DATA);
  EXPECT_EQ(bare.options()->overviewsType(), OverviewsType::NONE);
  EXPECT_EQ(bare.options()->scaleType(), ImageScale::SCALE_100);
  EXPECT_FALSE(bare.containsVisualLayer());
  EXPECT_FALSE(bare.containsElevationLayer());
  EXPECT_EQ(bare.estimatedFileSize(), 0) << "no project, no estimate";
  // With no project an export must end quietly and leave the folder empty.
  bare.doExport(QUrl::fromLocalFile(destination()));
  EXPECT_TRUE(entries(destination()).isEmpty());
}

// "Visual" is the first orthomosaic and "Elevation" the first surface model
// in model order (the newest first); the index layers, newer than both, are
// neither. Each selection puts its layer in and selects it on the map.
TEST_F(ExportLayersControllerTest, offersTheFirstOrthomosaicAndTheFirstSurfaceModel) {
  addOrthomosaic(QStringLiteral("One"));
  addOrthomosaic(QStringLiteral("Two"));
  ImageLayerItem* dsm = addDsm();
  addNdvi(QStringLiteral("NDVI"));
  addNdvi(QStringLiteral("GRVI"));
  // The rows the layers landed in decide, not the order they were added in.
  const LayersListModel* model = m_project->layersModel();
  ASSERT_EQ(model->numLayers(), 5);
  // Makes sure an index layer is on top; otherwise the test would not show that index layers are
  // passed over.
  ASSERT_EQ(qobject_cast<ImageLayerItem*>(model->getLayer(0))->imageLayerType(),
            ImageLayerType::INDEX);
  ImageLayerItem* firstOrtho = nullptr;
  // Stops at the topmost orthomosaic, whichever of the two that is.
  for (int row = 0; row < model->numLayers() && !firstOrtho; ++row) {
    auto* layer = qobject_cast<ImageLayerItem*>(model->getLayer(row));
    if (layer->imageLayerType() == ImageLayerType::ORTHOMOSAIC) firstOrtho = layer;
  }
  ExportLayersController& c = controller();
  EXPECT_TRUE(c.containsVisualLayer());
  EXPECT_TRUE(c.containsElevationLayer());
  // Being offered does not mean being chosen: nothing is selected until a box is ticked.
  EXPECT_TRUE(c.selectedLayers().isEmpty());
  EXPECT_EQ(c.visualLayer(), firstOrtho);
  EXPECT_EQ(c.elevationLayer(), dsm);

  c.setVisualLayerSelected(true);
  EXPECT_EQ(c.selectedLayers(), QVector<AbstractLayerItem*>{firstOrtho});
  EXPECT_EQ(m_project->selectedLayer(), firstOrtho);

  c.setElevationLayerSelected(true);
  // The surface model comes first although it was ticked second, so the list does not keep the
  // order of ticking.
  EXPECT_EQ(c.selectedLayers(), (QVector<AbstractLayerItem*>{dsm, firstOrtho}));
  EXPECT_EQ(m_project->selectedLayer(), dsm);

  c.setVisualLayerSelected(false);
  EXPECT_EQ(c.selectedLayers(), QVector<AbstractLayerItem*>{dsm});
  // Unticking takes the layer out of the export but leaves the map's selection where it was.
  EXPECT_EQ(m_project->selectedLayer(), dsm);
}

TEST_F(ExportLayersControllerTest, indexLayersAloneOfferNoElevation) {
  addOrthomosaic();
  addNdvi(QStringLiteral("NDVI"));
  addNdvi(QStringLiteral("GRVI"));
  ExportLayersController& c = controller();
  // Ticking a kind of layer that the project lacks must change nothing.
  c.setElevationLayerSelected(true);
  EXPECT_FALSE(c.containsElevationLayer());
  EXPECT_EQ(c.elevationLayer(), nullptr);
  EXPECT_TRUE(c.selectedLayers().isEmpty());
}

// Ticking "Elevation" writes the surface model, also when index layers are
// newer; the file holds the surface model's values.
TEST_F(ExportLayersControllerTest, theElevationExportIsTheSurfaceModel) {
  addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  addNdvi(QStringLiteral("NDVI"));
  addNdvi(QStringLiteral("GRVI"));
  ExportLayersController& c = controller();
  c.setElevationLayerSelected(true);
  ASSERT_TRUE(waitForEstimate());
  // Counted before the export starts, so that its own event is the one waited for.
  const int before = finishedEvents();
  c.doExport(QUrl::fromLocalFile(destination()));
  ASSERT_TRUE(waitForEvents(before + 1));
  // Lets work that is still queued when the event is recorded run before the results are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(property(lastEvent(), application::mixpanel::MixpanelProperty::EXPORT_RESULT),
            "SUCCESS");
  ASSERT_EQ(entries(exportFolder()), QStringList{"Surface.geo.tif"});
  const QJsonObject source = gdalinfo(dataFolder() + dsm->fileName());
  const QJsonObject written = gdalinfo(exportFolder() + "/Surface.geo.tif");
  EXPECT_EQ(written["size"], source["size"]);
  // GDAL's checksum is computed from the pixel values, so equal sums for the first band point to
  // the surface model's data and not an index layer's.
  EXPECT_EQ(written["bands"].toArray()[0].toObject()["checksum"],
            source["bands"].toArray()[0].toObject()["checksum"]);
}

TEST_F(ExportLayersControllerTest, aProjectWithoutImageLayersOffersNothing) {
  ExportLayersController& c = controller();
  c.setVisualLayerSelected(true);
  c.setElevationLayerSelected(true);
  EXPECT_FALSE(c.containsVisualLayer());
  EXPECT_FALSE(c.containsElevationLayer());
  EXPECT_TRUE(c.selectedLayers().isEmpty());
  ASSERT_TRUE(waitForEstimate());
  // Zero bytes round up to 1 MiB, which keeps "nothing selected" apart from the 0 that means no
  // estimate yet.
  EXPECT_EQ(c.estimatedFileSize(), kMiB) << "nothing selected";
}

// The data files' bytes, a third more with overviews, divided by the square
// of the scale, rounded up to 10 MiB (or 1 MiB at least).
TEST_F(ExportLayersControllerTest, estimatesRoundUpAndFollowTheOptions) {
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  ExportLayersController& c = controller();
  ASSERT_TRUE(waitForEstimate());
  EXPECT_EQ(c.estimatedFileSize(), kMiB);

  c.setVisualLayerSelected(true);
  c.setElevationLayerSelected(true);
  ASSERT_TRUE(waitForEstimate());
  // Summed as they are and rounded once at the end; rounding each file first could land on a
  // higher step.
  const double bytes = double(fileSize(ortho) + fileSize(dsm));
  EXPECT_EQ(c.estimatedFileSize(), rounded(bytes));

  struct Case {
    OverviewsType overviews;
    ImageScale scale;
    double factor;
  };
  // Overviews multiply by 4/3 and the scale divides by its square: at 50 % with overviews 4/3 *
  // 1/4 = 1/3, at 25 % without them 1/16.
  const Case cases[] = {{OverviewsType::EMBEDDED, ImageScale::SCALE_100, 4.0 / 3.0},
                        {OverviewsType::EMBEDDED, ImageScale::SCALE_50, 1.0 / 3.0},
                        {OverviewsType::NONE, ImageScale::SCALE_25, 1.0 / 16.0},
                        {OverviewsType::NONE, ImageScale::SCALE_100, 1.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.factor);
    c.options()->setOverviewsType(k.overviews);
    c.options()->setScaleType(k.scale);
    // Read without waiting, so a change of options has to update the size at once. One byte of
    // tolerance is far below the smallest step and cannot hide a wrong one.
    EXPECT_NEAR(double(c.estimatedFileSize()), double(rounded(bytes * k.factor)), 1.0);
  }
}

// The page reads "Calculating..." while the size is 0. An export writes data
// files, whose size needs no overviews: with none built, and none coming,
// the size of the layers chosen after the page opened still arrives.
TEST_F(ExportLayersControllerTest, theSizeArrivesWithoutOverviews) {
  // The project's own overview builds ask for disk space first and never
  // hear enough.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1000); });
  // The layers are added after the small free space figure is set, so their overview builds
  // already meet it.
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  ASSERT_FALSE(ortho->getGeoTiffImage()->hasOverviews());
  ASSERT_FALSE(dsm->getGeoTiffImage()->hasOverviews());
  ExportLayersController& c = controller();
  c.setVisualLayerSelected(true);
  c.setElevationLayerSelected(true);
  ASSERT_TRUE(waitForEstimate());
  EXPECT_EQ(c.estimatedFileSize(), rounded(double(fileSize(ortho) + fileSize(dsm))));
  // Checked again at the end, to show that the size did not arrive thanks to overviews built in
  // the meantime.
  EXPECT_FALSE(ortho->getGeoTiffImage()->hasOverviews());
  EXPECT_FALSE(dsm->getGeoTiffImage()->hasOverviews());
}

TEST_F(ExportLayersControllerTest, switchingToEmbeddedOverviewsRecomputesTheEstimate) {
  ImageLayerItem* ortho = addLargeOrthomosaic();
  ExportLayersController& c = controller();
  c.setVisualLayerSelected(true);
  ASSERT_TRUE(waitForEstimate());
  // 8.67 million bytes lie below 10 MiB (10,485,760). With a third more they are 11.56 million,
  // which rounds up to 20 MiB, so the switch must show.
  ASSERT_EQ(c.estimatedFileSize(), 10 * kMiB);
  QSignalSpy spy(&c, &ExportLayersController::estimatedFileSizeChanged);
  c.options()->setOverviewsType(OverviewsType::EMBEDDED);
  // Exactly one signal, and already there when the setter returns.
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(c.estimatedFileSize(), 20 * kMiB);
  EXPECT_EQ(c.estimatedFileSize(), rounded(fileSize(ortho) * 4.0 / 3.0));
  c.options()->setOverviewsType(OverviewsType::NONE);
  // The spy keeps counting, so 2 stands for one more signal on the way back.
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(c.estimatedFileSize(), 10 * kMiB);
}

// Needs no fixture because the rounding is a static function. The cases sit on both sides of each
// limit: exactly 1 MiB already shows 10, while exactly 10 and 100 stay as they are. In the last
// case one byte over 5120 MiB goes to the next full hundred, 5200.
TEST(ExportLayersControllerRounding, roundsUpToOneMiBThenTenThenHundred) {
  const struct {
    qint64 bytes;
    qint64 shown;
  } cases[] = {{0, kMiB},
               {1, kMiB},
               {kMiB - 1, kMiB},
               {kMiB, 10 * kMiB},
               {10 * kMiB, 10 * kMiB},
               {10 * kMiB + 1, 20 * kMiB},
               {100 * kMiB - 1, 100 * kMiB},
               {100 * kMiB, 100 * kMiB},
               {100 * kMiB + 1, 200 * kMiB},
               {qint64(5120) * kMiB + 1, qint64(5200) * kMiB}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ExportLayersController::roundedExportSize(c.bytes), c.shown);
  }
}

// An export of the selection must never reach a layer the project dropped.
TEST_F(ExportLayersControllerTest, aRemovedLayerLeavesTheSelection) {
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  ExportLayersController& c = controller();
  c.setVisualLayerSelected(true);
  c.setElevationLayerSelected(true);
  ASSERT_EQ(c.selectedLayers().size(), 2);
  m_project->layersModel()->removeLayer(ortho->id());
  // Nothing unticks the orthomosaic here; the controller has to drop it by itself, and before
  // removeLayer returns.
  EXPECT_EQ(c.selectedLayers(), QVector<AbstractLayerItem*>{dsm});
  ASSERT_TRUE(waitForEstimate());
  EXPECT_EQ(c.estimatedFileSize(), rounded(fileSize(dsm)));
}

TEST_F(ExportLayersControllerTest, eachProjectChangeLeavesOneEstimator) {
  ExportLayersController& c = controller();
  ASSERT_EQ(estimators().size(), 1);
  // A QPointer turns null when its object is destroyed, so the check below proves deletion at once
  // and not merely a detached estimator.
  QPointer<FileSizeEstimator> first = estimators().front();
  c.setProject(nullptr);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(estimators().isEmpty());
  c.setProject(m_project);
  // The same services are set again; this must not leave a second estimator behind.
  c.setBusyStateController(&m_busy);
  c.setProgressService(&m_progressService);
  c.setNotificationService(&m_noticeService);
  c.setUsageEvents(&m_usageEvents);
  EXPECT_EQ(estimators().size(), 1);
}

// The settings record the export gets: the options, the folder, the estimate
// and the ".geo" suffix of data files, which the written names show.
TEST_F(ExportLayersControllerTest, doExportWritesTheSelectionIntoTheChosenFolder) {
  addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  ExportLayersController& c = controller();
  c.setVisualLayerSelected(true);
  c.setElevationLayerSelected(true);
  ASSERT_TRUE(waitForEstimate());
  // BOTH writes a data file and a colour file for each layer, so two layers give the four names
  // expected below.
  c.options()->setExportType(LayerExportType::BOTH);
  c.options()->setScaleType(ImageScale::SCALE_50);
  const int before = finishedEvents();
  c.doExport(QUrl::fromLocalFile(destination()));
  ASSERT_TRUE(waitForEvents(before + 1));
  QCoreApplication::processEvents();
  const auto event = lastEvent();
  using application::mixpanel::MixpanelProperty;
  EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "SUCCESS");
  // The scale is recorded as its divisor: 50 % is "2".
  EXPECT_EQ(property(event, MixpanelProperty::IMAGE_SCALE), "2");
  EXPECT_EQ(entries(exportFolder()),
            (QStringList{"Ortho.geo.tif", "Ortho.rgb.tif", "Surface.geo.tif", "Surface.rgb.tif"}));
  const QJsonArray full = gdalinfo(dataFolder() + dsm->fileName())["size"].toArray();
  const QJsonArray half = gdalinfo(exportFolder() + "/Surface.geo.tif")["size"].toArray();
  // Half of each side, rounded down: a width of 101 pixels would give 50.
  EXPECT_EQ(half[0].toInt(), full[0].toInt() / 2);
  EXPECT_EQ(half[1].toInt(), full[1].toInt() / 2);
}

// A second export while one runs is refused and the first one keeps its
// backend and writes all its files.
TEST_F(ExportLayersControllerTest, aSecondExportWhileOneRunsIsRefused) {
  addOrthomosaic();
  ExportLayersController& c = controller();
  c.setVisualLayerSelected(true);
  ASSERT_TRUE(waitForEstimate());
  const int before = finishedEvents();
  c.doExport(QUrl::fromLocalFile(destination()));
  // The first export must still be running here, or the second would be accepted and the test
  // would show nothing.
  ASSERT_TRUE(ExportLayersBackend::isExportRunning());
  // Cleared so that the single notice counted below can only come from the second call.
  clearNotices();
  c.doExport(QUrl::fromLocalFile(destination()));
  ASSERT_EQ(notices().size(), 1);
  EXPECT_EQ(notices().front().code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  ASSERT_TRUE(waitForEvents(before + 1));
  QCoreApplication::processEvents();
  using application::mixpanel::MixpanelProperty;
  EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT), "SUCCESS");
  EXPECT_EQ(entries(exportFolder()), QStringList{"Ortho.geo.tif"});
  EXPECT_EQ(finishedEvents(), before + 1) << "the refused export started nothing";
}

}  // namespace
