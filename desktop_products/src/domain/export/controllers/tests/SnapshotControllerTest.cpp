/*
 * Drives the snapshot controller without any QML, on the project, map and services that the
 * fixture supplies. A test binds a controller, changes the map or a setting, and reads back the
 * frame, the size and the estimates, or the notices, files and usage events of an export. The
 * fixture stands in for the map overlay: whenever the frame's size changes, it writes the
 * geographic corners back into the shared SnapshotArea. The controller also writes to the project
 * and the map, so it has to be destroyed while both still exist.
 */
#include "domain/export/controllers/SnapshotController.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/export/controllers/SnapshotArea.h"
#include "domain/export/services/SnapshotGenerator.h"
#include "domain/export/services/SnapshotSizes.h"
#include "domain/export/services/testing/SnapshotProjectFixture.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::AnnotationDisplayState;
using application::MapType;
using application::exports::ImageFormat;
using application::exports::SnapshotArea;
using application::exports::SnapshotController;
using application::exports::SnapshotExportType;

// The files the desktop was asked to open.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // QDesktopServices calls this by its name through the meta-object system, so it must stay an
  // invokable slot that takes one QUrl.
  void open(const QUrl& url) { urls.append(url); }
};

// Holds one controller at a time and diverts file URLs into m_opened, so an export's folder is
// recorded instead of being opened on the desktop.
class SnapshotControllerTest : public snapshotTesting::SnapshotProjectFixture {
 protected:
  void SetUp() override {
    SnapshotProjectFixture::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be checked
    // again here. TearDown runs even then, which is why it copes with a null controller.
    if (IsSkipped()) return;
    QDesktopServices::setUrlHandler("file", &m_opened, "open");
  }
  void TearDown() override {
    // The controller's destructor restores state on the map and the project, so it must run before
    // the base class takes the fixture down.
    m_controller.reset();
    // The handler is registered for the whole process, while m_opened lives only as long as this
    // test.
    QDesktopServices::unsetUrlHandler("file");
    SnapshotProjectFixture::TearDown();
  }

  // Bound as the panel binds it: project, map service, sidebar width.
  SnapshotController& bind(int menuWidth = 300) {
    // On a second call the new controller is constructed first and the old one destroyed by the
    // assignment. The old one therefore clears its snapshot mode before the new one receives the
    // project, and references from an earlier bind() dangle.
    m_controller = std::make_unique<SnapshotController>();
    m_controller->setProject(m_project.get());
    m_controller->setBusyStateController(&m_busy);
    m_controller->setProgressService(&m_progressService);
    m_controller->setNotificationService(&m_noticeService);
    m_controller->setUsageEvents(&m_usageEvents);
    m_controller->setMapService(&m_map);
    // What the map overlay does after each change of the frame.
    QObject::connect(m_controller->snapshotArea(), &SnapshotArea::sizeInPixelsChanged,
                     &m_receiver, [this] { writeCorners(); });
    // Set after the connection above, so that a frame resized by the sidebar width also gets its
    // corners. Frames set earlier in this function write none.
    m_controller->setMenuWidth(menuWidth);
    return *m_controller;
  }
  // The frame's corners on a map showing m_visible over m_mapSize pixels.
  void writeCorners() {
    // Relies on m_mapSize and m_visible describing the map at this moment, so a test changes
    // m_mapSize before it emits the map's signal.
    SnapshotArea* area = m_controller->snapshotArea();
    // Interpolates linearly between the corners of the visible region. On a map 800 pixels high, y
    // = 8 lies one hundredth of the way from the top latitude to the bottom one. The
    // multiplication by a double comes first, so the division by the integer size doesn't
    // truncate.
    const auto at = [this](QPoint pixel) {
      const QGeoCoordinate topLeft = m_visible.topLeft();
      const QGeoCoordinate bottomRight = m_visible.bottomRight();
      return QGeoCoordinate(
          topLeft.latitude() +
              (bottomRight.latitude() - topLeft.latitude()) * pixel.y() / m_mapSize.height(),
          topLeft.longitude() +
              (bottomRight.longitude() - topLeft.longitude()) * pixel.x() / m_mapSize.width());
    };
    const QPoint origin = area->originInPixels();
    area->setTopLeftCorner(at(origin));
    // The far corner is origin plus size, the edge just past the last pixel: 8 + 884 = 892 across
    // and 8 + 784 = 792 down. QRect::bottomRight() would give one less each way.
    area->setBottomRightCorner(
        at(origin + QPoint(area->sizeInPixels().width(), area->sizeInPixels().height())));
  }

  OpenedUrls m_opened;
  std::unique_ptr<SnapshotController> m_controller;
};

TEST_F(SnapshotControllerTest, bindingPutsTheProjectIntoSnapshotMode) {
  SnapshotController& controller = bind();
  QQmlPropertyMap* properties = m_project->customProperties();
  ASSERT_TRUE(properties->contains("snapshotArea"));
  EXPECT_EQ(properties->value("snapshotArea").value<SnapshotArea*>(), controller.snapshotArea());
  EXPECT_TRUE(m_project->mapOverlayController()->isSnapshotExportMode());
  ASSERT_NE(controller.generator(), nullptr);

  // Destroying the controller must undo both effects on the project. The property map belongs to
  // the project, so the pointer to it is still valid here.
  m_controller.reset();
  EXPECT_FALSE(properties->value("snapshotArea").isValid());
  EXPECT_FALSE(m_project->mapOverlayController()->isSnapshotExportMode());
}

TEST_F(SnapshotControllerTest, rebindingLeavesTheFirstProjectsSnapshotMode) {
  SnapshotController& controller = bind();
  // The first project is taken from the fixture and owned locally, which keeps it alive while the
  // controller moves to the second one and lets the test inspect what was left behind.
  Project* first = m_project.release();
  std::unique_ptr<Project> firstProject(first);
  Project& second = open();

  controller.setProject(&second);
  EXPECT_FALSE(first->customProperties()->value("snapshotArea").isValid());
  EXPECT_FALSE(first->mapOverlayController()->isSnapshotExportMode());
  EXPECT_EQ(second.customProperties()->value("snapshotArea").value<SnapshotArea*>(),
            controller.snapshotArea());
  EXPECT_TRUE(second.mapOverlayController()->isSnapshotExportMode());

  // Without a project there is no generator and the estimates are empty strings. This differs from
  // a project without a map, where placeholder texts appear.
  controller.setProject(nullptr);
  EXPECT_FALSE(second.customProperties()->value("snapshotArea").isValid());
  EXPECT_EQ(controller.generator(), nullptr);
  EXPECT_EQ(controller.estimatedGSD(), QString());
  EXPECT_EQ(controller.estimatedDimensions(), QString());
  EXPECT_EQ(controller.estimatedFileSize(), QString());
  // Destroys the controller while both projects still exist; firstProject goes at the end of this
  // test, before TearDown would reset the controller.
  m_controller.reset();
}

TEST_F(SnapshotControllerTest, theCurrentViewLeavesEightPixelsAroundThePartBesideTheSidebar) {
  SnapshotController& controller = bind(300);
  EXPECT_EQ(controller.snapshotArea()->originInPixels(), QPoint(8, 8));
  // The width is the map's width less the sidebar and two margins, 1200 - 300 - 16 = 884; the
  // height loses the margins only, 800 - 16 = 784.
  EXPECT_EQ(controller.snapshotArea()->sizeInPixels(), QSize(884, 784));
  EXPECT_TRUE(controller.viewRegion().isValid());

  m_mapSize = QSize(1000, 600);
  // The signal makes the controller frame the map anew: 1000 - 300 - 16 = 684 by 600 - 16 = 584. A
  // narrower sidebar does so too without any map signal, giving 1000 - 200 - 16 = 784.
  emit m_map.mapWidthChanged(application::MapPosition::LEFT, m_visible, m_visible.center(), 15);
  EXPECT_EQ(controller.snapshotArea()->sizeInPixels(), QSize(684, 584));
  controller.setMenuWidth(200);
  EXPECT_EQ(controller.snapshotArea()->sizeInPixels(), QSize(784, 584));
  // A map that no sidebar covers is framed across its whole width.
  controller.setMenuWidth(0);
  EXPECT_EQ(controller.snapshotArea()->sizeInPixels(), QSize(984, 584));
}

TEST_F(SnapshotControllerTest, theFirstFramePlacesTheSliderOnTheFrameWidthOnce) {
  // Beside a sidebar over the map, and on a map that no sidebar covers.
  for (const int menuWidth : {0, 300}) {
    SCOPED_TRACE(menuWidth);
    SnapshotController& controller = bind(menuWidth);
    // The map lays itself out: the overlay writes the corners of the frame.
    m_mapSize = QSize(1100, 700);
    emit m_map.mapWidthChanged(application::MapPosition::LEFT, m_visible, m_visible.center(), 15);
    // Lets work that the signal may have queued finish before the limits and the size are read.
    QCoreApplication::processEvents();
    // std::clamp below needs a lower limit that isn't above the upper one, and a slider needs a
    // real range to be placed in.
    ASSERT_GT(controller.maxSize().width(), controller.minSize().width());
    const int frameWidth = controller.snapshotArea()->sizeInPixels().width();
    // Gives 1100 - 0 - 16 = 1084 in the first round and 1100 - 300 - 16 = 784 in the second.
    EXPECT_EQ(frameWidth, m_mapSize.width() - menuWidth - 16);
    const int expected =
        std::clamp(frameWidth, controller.minSize().width(), controller.maxSize().width());
    // The width passes through a quality between 0 and 100 and back to whole pixels, so it may
    // differ by one from the frame width. A frame outside the limits ends at the nearer limit.
    EXPECT_NEAR(controller.size().width(), expected, 1);
    EXPECT_GE(controller.quality(), 0.0);
    EXPECT_LE(controller.quality(), 100.0);
  }
  // Fetched again because the references taken inside the loop ended with it; this is the
  // controller of the last round, with the sidebar 300 wide.
  SnapshotController& controller = *m_controller;

  // Once the slider has been placed, a larger map must not move it again: the chosen 10 survives
  // the new frame.
  controller.setQuality(10.0);
  m_mapSize = QSize(1600, 900);
  emit m_map.mapWidthChanged(application::MapPosition::LEFT, m_visible, m_visible.center(), 15);
  EXPECT_DOUBLE_EQ(controller.quality(), 10.0);
}

TEST_F(SnapshotControllerTest, qualityPicksTheSizeBetweenTheLimitsAndIsClamped) {
  SnapshotController& controller = bind();
  QSignalSpy changed(&controller, &SnapshotController::qualityChanged);
  struct Case {
    const char* what;
    double quality;
    double stored;
  };
  // The order matters for the last case. NaN is ignored rather than clamped, so the 100 stored by
  // the case before it is still there.
  const Case cases[] = {{"0", 0.0, 0.0},
                        {"100", 100.0, 100.0},
                        {"below 0", -5.0, 0.0},
                        {"above 100", 150.0, 100.0},
                        {"NaN is refused", std::numeric_limits<double>::quiet_NaN(), 100.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controller.setQuality(c.quality);
    EXPECT_DOUBLE_EQ(controller.quality(), c.stored);
    EXPECT_EQ(controller.size(), snapshotSizes::sizeAtQuality(controller.minSize(),
                                                              controller.maxSize(), c.stored));
  }
  controller.setQuality(0.0);
  EXPECT_EQ(controller.size(), controller.minSize());
  controller.setQuality(100.0);
  EXPECT_EQ(controller.size(), controller.maxSize());
  changed.clear();
  // The sum is a different double from 100, since neighbouring doubles there are about 1.4e-14
  // apart. It still clamps to the stored 100, so no signal may follow.
  controller.setQuality(100.0 + 1e-13);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(SnapshotControllerTest, beforeAnySizeIsKnownTheEstimatesAreEmpty) {
  // No map service: no viewport, no frame, no size.
  m_controller = std::make_unique<SnapshotController>();
  m_controller->setProject(m_project.get());
  m_controller->setBusyStateController(&m_busy);
  m_controller->setProgressService(&m_progressService);
  m_controller->setNotificationService(&m_noticeService);
  m_controller->setUsageEvents(&m_usageEvents);
  EXPECT_EQ(m_controller->size(), QSize(0, 0));
  EXPECT_EQ(m_controller->estimatedGSD(), MeasurementSystemHelper::gsdToString(0.0, 3));
  // The size itself is 0 x 0, but the text shows -1 for each side when no size is known, and the
  // file size shows a dash.
  EXPECT_EQ(m_controller->estimatedDimensions(), "-1 x -1 pixels");
  EXPECT_EQ(m_controller->estimatedFileSize(), "–");
}

TEST_F(SnapshotControllerTest, aMapWithoutBasemapStartsWithTheBasemapOff) {
  // Set before bind(), because the controller takes its initial basemap switch from the map type
  // it finds.
  m_map.setMapType(MapType::NONE);
  SnapshotController& controller = bind();
  EXPECT_FALSE(controller.includeBasemap());
  controller.setIncludeBasemap(true);
  EXPECT_TRUE(controller.includeBasemap());
  // The switch can be turned on, but the map had no basemap type to return to, so it stays at
  // NONE.
  EXPECT_EQ(m_map.mapType(), MapType::NONE);
}

TEST_F(SnapshotControllerTest, destructionRestoresTheMapTypeAndTheAnnotationState) {
  m_map.setMapType(MapType::STREET);
  AnnotationBackend* annotations = m_project->annotationBackend();
  ASSERT_NE(annotations, nullptr);
  const AnnotationDisplayState found = annotations->annotationDisplayState();
  SnapshotController& controller = bind();
  QSignalSpy basemap(&controller, &SnapshotController::includeBasemapChanged);
  // The switch acts on the live map at once, which is why the type found at binding has to be
  // remembered for the destructor.
  controller.setIncludeBasemap(false);
  EXPECT_EQ(m_map.mapType(), MapType::NONE);
  EXPECT_EQ(basemap.count(), 1);
  // Picks a state that differs from the one found, whichever that was; otherwise the check after
  // destruction would pass without anything being restored.
  const AnnotationDisplayState other = found == AnnotationDisplayState::INVISIBLE
                                           ? AnnotationDisplayState::VISIBLE
                                           : AnnotationDisplayState::INVISIBLE;
  controller.setAnnotationsDisplayState(other);

  m_controller.reset();
  EXPECT_EQ(m_map.mapType(), MapType::STREET);
  EXPECT_EQ(annotations->annotationDisplayState(), found);
}

TEST_F(SnapshotControllerTest, theFullMapKeepsItsExtentWhileCentringAndLeavesItOnAPan) {
  SnapshotController& controller = bind();
  QSignalSpy extent(&controller, &SnapshotController::exportTypeChanged);
  controller.setExportType(SnapshotExportType::FULL_MAP);
  // Choosing the full map moves the map itself. A centre change this soon after the switch counts
  // as part of that move and keeps the extent.
  emit m_map.mapCenterChanged(application::MapPosition::LEFT, m_visible, m_visible.center(), 15);
  EXPECT_EQ(controller.exportType(), SnapshotExportType::FULL_MAP);
  // The frame is the layer's box: here the whole visible map.
  EXPECT_EQ(controller.snapshotArea()->originInPixels(), QPoint(0, 0));

  // Waits until the centring is over, so the same signal now counts as a pan and returns the
  // extent to the current view.
  QTest::qWait(1100);
  emit m_map.mapCenterChanged(application::MapPosition::LEFT, m_visible, m_visible.center(), 15);
  EXPECT_EQ(controller.exportType(), SnapshotExportType::CURRENT_VIEW);
  // One change into FULL_MAP and one back; the centre change during centring added none.
  EXPECT_EQ(extent.count(), 2);
}

TEST_F(SnapshotControllerTest, anExportThatFailsShowsOneNoticePerMessage) {
  SnapshotController& controller = bind();
  struct Case {
    const char* what;
    application::Result result;
    QStringList messages;
    std::vector<notification::Code> codes;
  };
  // A failure without messages gives one general notice, and one with messages gives a notice for
  // each. An incomplete export has its own code, and a cancelled one stays silent.
  const Case cases[] = {
      {"no message", application::Result::FAILED, {}, {notification::Code::EXPORT_FAILED}},
      {"two messages",
       application::Result::FAILED,
       {"one", "two"},
       {notification::Code::EXPORT_FAILED_WITH_MESSAGE,
        notification::Code::EXPORT_FAILED_WITH_MESSAGE}},
      {"incomplete", application::Result::INCOMPLETE, {}, {notification::Code::EXPORT_INCOMPLETE}},
      {"cancelled", application::Result::CANCELLED, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_notices.clear();
    // Emitting the generator's own signal tests the handling of the result without running an
    // export.
    emit controller.generator()->generationFinished(c.result, c.messages);
    EXPECT_EQ(noticeCodes(), c.codes);
  }
  EXPECT_TRUE(m_opened.urls.isEmpty());
}

TEST_F(SnapshotControllerTest, anExportWithoutSuffixGetsTheFormatsAndOpensTheCompletedPath) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  SnapshotController& controller = bind();
  controller.setIncludeBasemap(false);
  // Quality 0 selects the minimum size, so these real exports render the smallest image allowed.
  controller.setQuality(0.0);
  struct Case {
    ImageFormat format;
    const char* chosen;
    const char* written;
  };
  // The first two cases choose the same name and differ only in the suffix added. The last already
  // has a suffix that matches apart from its case, so it is kept as typed and not doubled.
  const Case cases[] = {{ImageFormat::JPEG, "shot", "shot.jpeg"},
                        {ImageFormat::PNG, "shot", "shot.png"},
                        {ImageFormat::PNG, "other.PNG", "other.PNG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    m_opened.urls.clear();
    controller.setImageFormat(c.format);
    QSignalSpy finished(controller.generator(),
                        &application::exports::SnapshotGenerator::generationFinished);
    controller.doExport(QUrl::fromLocalFile(out.filePath(c.chosen)));
    // The completed path is readable as soon as doExport() returns, before the image is written.
    EXPECT_EQ(controller.exportPath(), out.filePath(c.written));
    // Waits for an emission after this point, so the export has to finish from the event loop and
    // not inside doExport(). The two minutes are only an upper limit.
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::SUCCESS);
    EXPECT_TRUE(QFileInfo(out.filePath(c.written)).isFile());
    // The notice that ends the export opens the folder holding the snapshot.
    EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
    // The trailing slash is part of the comparison: QTemporaryDir::path() has none, and QUrl
    // treats the two forms as different.
    EXPECT_EQ(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(out.path() + '/')});
    m_notices.clear();
  }
  EXPECT_TRUE(exportnoticetest::otherNotices(m_notices).empty());
}

TEST_F(SnapshotControllerTest, anExportSendsItsAnalyticsEventWithTheResult) {
  using application::mixpanel::MixpanelProperty;
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  // A second image layer from the same source, which the snapshot doesn't take. It gives the event
  // something to list under the layers not exported.
  ImageLayerItem* other = addImageLayer(*m_project, m_layer->getGeoTiffImage()->sourcePath(), 1);
  ASSERT_NE(other, nullptr);
  SnapshotController& controller = bind();
  controller.setIncludeBasemap(false);
  controller.setQuality(0.0);
  QList<QMultiMap<QString, QVariant>> events;
  QObject::connect(
      &m_usageEvents, &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
      &m_receiver, [&events](const QString& name, const QMultiMap<QString, QVariant>& properties) {
        // The recorder may pass on other events too, so they are filtered by name.
        if (name == "ITEMS_EXPORTED") events.append(properties);
      });
  QSignalSpy finished(controller.generator(),
                      &application::exports::SnapshotGenerator::generationFinished);
  controller.doExport(QUrl::fromLocalFile(out.filePath("shot")));
  ASSERT_TRUE(finished.wait(120000));
  // The event may arrive after generationFinished, so it gets a wait of its own before
  // events.at(0) is read.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
  const auto value = [&](MixpanelProperty property) {
    return events.at(0).value(application::mixpanel::toString(property));
  };
  EXPECT_EQ(value(MixpanelProperty::EXPORT_TYPE).toString(), "SNAPSHOT");
  EXPECT_EQ(value(MixpanelProperty::EXPORTED_LAYER_TYPES).toStringList(), QStringList{"IMAGE"});
  EXPECT_EQ(value(MixpanelProperty::LAYER_TYPES_NOT_EXPORTED).toStringList(),
            QStringList{"IMAGE"});
  // No format was set in this test, so this is the controller's default.
  EXPECT_EQ(value(MixpanelProperty::EXPORTED_FORMATS).toString(), "JPEG");
  EXPECT_EQ(value(MixpanelProperty::EXPORT_RESULT).toString(), "SUCCESS");
}

}  // namespace

#include "SnapshotControllerTest.moc"
