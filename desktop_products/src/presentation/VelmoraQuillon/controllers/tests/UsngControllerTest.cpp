/*
 * Checks the controller behind the USNG grid: showing and hiding the grid, going to a typed code
 * or coordinate, and the code shown for the cursor. Requests to the map are observed through spies
 * on the map service, and the map's answer is imitated by emitting its zoom signal. The render
 * backend exists only while the grid is shown, and the cursor code depends on it. Project states
 * matter too: COMPARE hides the grid for a while, and an annotation being edited puts a question
 * before any move.
 */
#include "presentation/VelmoraQuillon/controllers/UsngController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/picker/MapItemPicker.h"
#include "domain/usng/services/UsngUtils.h"
#include "domain/usng/services/tests/MapViews.h"

namespace {

using application::GeometryType;
using application::MapPosition;
using application::ProjectState;
using quillon::controllers::UsngController;

// Markup the controller puts around the part of a code finer than the current grid precision. The
// tests compare whole strings, so it has to match to the character.
const QString kGrey = QStringLiteral("<font color=\"#888888\">");
const QString kGreyEnd = QStringLiteral("</font>");
const QGeoCoordinate kMonument(38.8895, -77.0352);

// Connects one controller to an open project and the fixture's map service, both of which it needs
// before it can show a grid. Notices are collected so that a test can answer a question by calling
// its callback.
class UsngControllerTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // QSignalSpy keeps arguments as QVariant, which needs the type registered, so this comes
    // before the spies of the tests.
    qRegisterMetaType<MapPosition>();
    m_project = &open();
    m_project->setProjectState(ProjectState::DEFAULT);
    controller.setProject(m_project);
    controller.setMapService(&m_map);
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // A notification change can carry no notice, which is skipped. The data is
                       // copied so that its callbacks can still be called later.
                       if (notice) notices.push_back(*notice);
                     });
  }
  void TearDown() override {
    // Cut before the base fixture tears down, so that nothing raised meanwhile reaches the list.
    QObject::disconnect(&m_noticeService, nullptr, &m_receiver, nullptr);
    ProjectFixture::TearDown();
  }
  // The left map reports a view of `zoom` around `center`.
  void showMap(const QGeoCoordinate& center, double zoom) {
    const usngtest::View view{center, zoom};
    emit m_map.mapZoomLevelChanged(MapPosition::LEFT, view.region(), view.center, view.zoom);
  }

  Project* m_project = nullptr;
  UsngController controller;
  std::vector<NotificationData> notices;
  // Context of the notice connection. Declared after the list, it is destroyed first, and the
  // connection ends with it.
  QObject m_receiver;
};

TEST_F(UsngControllerTest, showingTheGridMakesItsEngineAndShowsTheLabels) {
  QSignalSpy backend(&controller, &UsngController::usngRenderBackendChanged);
  QSignalSpy visible(&controller, &UsngController::gridVisibleChanged);
  controller.setGridVisible(true);
  ASSERT_NE(controller.usngRenderBackend(), nullptr);
  EXPECT_TRUE(controller.stringsVisible());
  EXPECT_EQ(backend.count(), 1);
  ASSERT_EQ(visible.count(), 1);
  // Showing a grid that is already shown must not signal again.
  controller.setGridVisible(true);
  EXPECT_EQ(visible.count(), 1);
  controller.setGridVisible(false);
  EXPECT_EQ(controller.usngRenderBackend(), nullptr);
  EXPECT_FALSE(controller.stringsVisible());
  // One signal for making the engine and one for dropping it.
  EXPECT_EQ(backend.count(), 2);

  // Without a project or a map service there is no map to draw on.
  for (const bool withProject : {false, true}) {
    SCOPED_TRACE(withProject ? "no map service" : "no project");
    UsngController alone;
    if (withProject) {
      alone.setProject(m_project);
    } else {
      alone.setMapService(&m_map);
    }
    // Each round leaves out one of the two requirements. The request is then refused as a whole,
    // so the grid does not count as visible either.
    alone.setGridVisible(true);
    EXPECT_FALSE(alone.gridVisible());
    EXPECT_EQ(alone.usngRenderBackend(), nullptr);
  }
}

TEST_F(UsngControllerTest, aTypedCodeShowsTheGridAndFramesTheWidenedCell) {
  QSignalSpy moves(&m_map, &MapService::requestMoveMap);
  // Typed in lower case on purpose; the reference below uses upper case and must give the same
  // cell.
  controller.gotoUsngCodeOrGpsCoordinate("18s uj 2348 0648");
  ASSERT_TRUE(controller.gridVisible());
  EXPECT_TRUE(controller.stringsVisible());
  ASSERT_EQ(moves.count(), 1);
  EXPECT_EQ(moves.at(0).at(0).value<MapPosition>(), MapPosition::LEFT);

  // A second engine on the same map works out the plain cell, so the expected frame does not rely
  // on the controller's own engine.
  UsngRenderBackend reference(m_map);
  const QGeoRectangle cell = reference.highlightCell("18S UJ 2348 0648");
  ASSERT_TRUE(cell.isValid());
  const QGeoRectangle framed = moves.at(0).at(1).value<QGeoRectangle>();
  EXPECT_NEAR(framed.center().latitude(), cell.center().latitude(), 1e-9);
  EXPECT_NEAR(framed.center().longitude(), cell.center().longitude(), 1e-9);
  // The frame keeps the cell's centre and grows around it: a cell 0.0010 degrees wide is framed at
  // 0.0018, one 0.0010 high at 0.0015.
  EXPECT_NEAR(framed.width(), cell.width() * 1.8, 1e-9);
  EXPECT_NEAR(framed.height(), cell.height() * 1.5, 1e-9);
  EXPECT_EQ(controller.usngRenderBackend()->highlightedCodeIndex(), -1);  // no view yet
}

TEST_F(UsngControllerTest, coordinatesCentreTheMapAndClickThere) {
  struct Case {
    const char* text;
    double latitude, longitude;
  };
  // Degrees, minutes and seconds are turned into decimals: 40 26 46 is 40 + 26/60 + 46/3600 =
  // 40.446111, and 79 58 56 W is -79.982222. The tolerance of 1e-5 covers the rounding of these
  // numbers.
  const Case cases[] = {
      {"38.8895, -77.0352", 38.8895, -77.0352},
      {"-33.5,151", -33.5, 151.0},
      {"40 26 46 N, 79 58 56 W", 40.446111, -79.982222},
      // Clashing hemisphere signs count as no sign, as the go-to field does.
      {"N40 26 46 S, 79 58 56 E", 40.446111, 79.982222},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QSignalSpy centred(&m_map, &MapService::requestCenterMap);
    QSignalSpy clicks(m_project->mapItemPicker(), &MapItemPicker::clickMap);
    controller.gotoUsngCodeOrGpsCoordinate(QString::fromUtf8(c.text));
    ASSERT_EQ(centred.count(), 1);
    const auto at = centred.at(0).at(1).value<QGeoCoordinate>();
    EXPECT_NEAR(at.latitude(), c.latitude, 1e-5);
    EXPECT_NEAR(at.longitude(), c.longitude, 1e-5);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<MapPosition>(), MapPosition::LEFT);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 1);
    // The click has to land on exactly the point the map was centred on, hence no tolerance.
    EXPECT_EQ(clicks.at(0).at(2).value<QGeoCoordinate>(), at);
    EXPECT_FALSE(controller.gridVisible());
  }
}

TEST_F(UsngControllerTest, otherTextsLeaveMapAndGridAlone) {
  // Near misses and oversized input: a latitude above 90, four digits against three, and texts of
  // 10000 characters. One of those is a valid 18 character code followed by 9982 spaces, and even
  // that is ignored.
  const QString cases[] = {
      "",
      "hello",
      "91, 10",
      "18S UJ 2348 064",
      QString(10000, '1'),
      "18S UJ 23487 06483" + QString(9982, ' '),
      QString(5000, 'N') + QString(5000, '4'),
  };
  // These spies span all the texts, so a single request from any of them fails the test.
  QSignalSpy centred(&m_map, &MapService::requestCenterMap);
  QSignalSpy moves(&m_map, &MapService::requestMoveMap);
  for (const QString& text : cases) {
    SCOPED_TRACE(text.left(30).toStdString());
    controller.gotoUsngCodeOrGpsCoordinate(text);
    EXPECT_FALSE(controller.gridVisible());
  }
  EXPECT_EQ(centred.count(), 0);
  EXPECT_EQ(moves.count(), 0);
}

TEST_F(UsngControllerTest, whileAnAnnotationIsEditedOnlyYesMovesTheMap) {
  m_project->setProjectState(ProjectState::ANNOTATE);
  m_project->annotationBackend()->asAnnotation(
      new MeasurementItem(GeometryType::LINE, QGeoCoordinate(40.6, -93.0), nullptr), nullptr);
  // The question is asked because of this running edit; the rest of the test depends on it.
  ASSERT_TRUE(m_project->annotationBackend()->editingAnnotation());
  QSignalSpy centred(&m_map, &MapService::requestCenterMap);
  QSignalSpy moves(&m_map, &MapService::requestMoveMap);

  for (const char* text : {"38.8895, -77.0352", "40 26 46 N, 79 58 56 W"}) {
    SCOPED_TRACE(text);
    notices.clear();
    controller.gotoUsngCodeOrGpsCoordinate(text);
    ASSERT_EQ(notices.size(), 1U);
    // Answering NO must leave both the map and the annotating state as they were.
    notices.front().callbacks.at(notification::NO)();
    EXPECT_EQ(centred.count(), 0);
    EXPECT_EQ(m_project->projectState(), ProjectState::ANNOTATE);
  }
  // A code still shows the grid, whatever the answer.
  notices.clear();
  controller.gotoUsngCodeOrGpsCoordinate("18S UJ 23487 06483");
  EXPECT_TRUE(controller.gridVisible());
  ASSERT_EQ(notices.size(), 1U);
  notices.front().callbacks.at(notification::NO)();
  EXPECT_EQ(moves.count(), 0);

  notices.clear();
  controller.gotoUsngCodeOrGpsCoordinate("38.8895, -77.0352");
  ASSERT_EQ(notices.size(), 1U);
  notices.front().callbacks.at(notification::YES)();
  // The spy has counted since the start, so one request also shows that the coordinates refused
  // earlier were dropped and not kept for later.
  EXPECT_EQ(centred.count(), 1);
  EXPECT_EQ(m_project->projectState(), ProjectState::DEFAULT);
}

TEST_F(UsngControllerTest, comparisonHidesTheGridAndRestoresIt) {
  for (bool shownBefore : {true, false}) {
    SCOPED_TRACE(shownBefore);
    controller.setGridVisible(shownBefore);
    // Made after the grid is set up, so it counts only what the comparison causes: hiding and
    // restoring make two signals, and a grid that was off makes none.
    QSignalSpy visible(&controller, &UsngController::gridVisibleChanged);
    m_project->setProjectState(ProjectState::COMPARE);
    EXPECT_FALSE(controller.gridVisible());
    EXPECT_EQ(controller.usngRenderBackend(), nullptr);
    EXPECT_FALSE(controller.stringsVisible());
    m_project->setProjectState(ProjectState::DEFAULT);
    EXPECT_EQ(controller.gridVisible(), shownBefore);
    EXPECT_EQ(controller.usngRenderBackend() != nullptr, shownBefore);
    EXPECT_EQ(visible.count(), shownBefore ? 2 : 0);
  }
}

TEST_F(UsngControllerTest, cursorCodeFollowsThePrecision) {
  const QString full = UsngUtils::geoCoordToUsngString(kMonument);
  // Zone and band, square, easting and northing take 3 + 2 + 5 + 5 characters, and three spaces
  // make it 18.
  ASSERT_EQ(full.size(), 18);
  const QStringList parts = full.split(' ');
  ASSERT_EQ(parts.size(), 4);
  // Greys the digits after the first few: 23483 with two plain digits becomes 23 followed by 483
  // in grey.
  const auto greyAfter = [](const QString& digits, int plain) {
    return digits.left(plain) + kGrey + digits.mid(plain) + kGreyEnd;
  };

  // Without the grid there is no engine and no code.
  controller.setCursorUsngCode("old");
  controller.setUsngCodeFromCursorPos(kMonument);
  EXPECT_EQ(controller.cursorUsngCode(), QString());

  controller.setGridVisible(true);
  struct Case {
    double zoom;
    int precision;
    QString expected;
  };
  // At precision 6 the whole code is plain, at 3 two of the five digits on each axis are, and at 0
  // only the zone and band remain plain.
  const Case cases[] = {
      {27.0, 6, full},
      {14.0, 3,
       parts[0] + ' ' + parts[1] + ' ' + greyAfter(parts[2], 2) + ' ' + greyAfter(parts[3], 2)},
      {3.0, 0,
       parts[0] + ' ' + kGrey + parts[1] + kGreyEnd + ' ' + kGrey + parts[2] + kGreyEnd + ' ' +
           kGrey + parts[3] + kGreyEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.precision);
    showMap(kMonument, c.zoom);
    ASSERT_EQ(controller.usngRenderBackend()->gridPrecision(), c.precision);
    QSignalSpy changed(&controller, &UsngController::cursorUsngCodeChanged);
    controller.setUsngCodeFromCursorPos(kMonument);
    EXPECT_EQ(controller.cursorUsngCode(), c.expected);
    controller.setUsngCodeFromCursorPos(kMonument);
    // The same position a second time gives the same code and must not signal again.
    EXPECT_EQ(changed.count(), 1);
  }
  // Off the grid and invalid positions.
  for (const QGeoCoordinate& off : {QGeoCoordinate(-85.0, 10.0), QGeoCoordinate()}) {
    // USNG ends at 80 degrees south, so latitude -85 has no code, and a default QGeoCoordinate is
    // invalid. Both have to clear the old text.
    controller.setCursorUsngCode("old");
    controller.setUsngCodeFromCursorPos(off);
    EXPECT_EQ(controller.cursorUsngCode(), QString());
  }
}

TEST_F(UsngControllerTest, aProjectLetGoOfIsNoLongerFollowed) {
  controller.setGridVisible(true);
  controller.setProject(nullptr);
  m_project->setProjectState(ProjectState::COMPARE);
  // COMPARE would hide the grid of a project still followed.
  EXPECT_TRUE(controller.gridVisible());
  // Its engine stays on the map service it was made for.
  controller.setUsngCodeFromCursorPos(kMonument);
  EXPECT_FALSE(controller.cursorUsngCode().isEmpty());
  // Nothing is checked after this; going to a coordinate merely has to get through without a
  // project.
  controller.gotoUsngCodeOrGpsCoordinate("38.8895, -77.0352");
}

}  // namespace
