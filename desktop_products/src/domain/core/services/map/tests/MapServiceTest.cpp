/*
 * Checks MapService from both of its sides: tests call its methods as the application does, while
 * fake views receive its request signals and answer as a map would. All of it runs synchronously,
 * so an expectation can follow the call directly, with no event loop or waiting. Settings live in
 * memory and start anew with each test. Expected rectangles and centres are often taken from the
 * service's own calculation methods, so those tests check which inputs were passed on, and
 * separate tests check the calculations themselves.
 */
#include "domain/core/services/map/MapService.h"

#include <gtest/gtest.h>

#include <QNmeaPositionInfoSource>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/core/services/gps/GpsPositioner.h"
#include "domain/core/services/tilerelay/BasemapSettings.h"

namespace {

using application::MapPosition;
using application::MapType;
using application::ProjectState;

// A map view as the QML one behaves towards the service: it answers the
// requests of its own position only, a viewport request inside the emit.
class FakeView : public QObject {
 public:
  // `this` is the context of the four connections, so a view that goes out of scope stops
  // answering and recording. The service is captured by reference; in these tests it is a fixture
  // member and outlives the local views.
  FakeView(MapService& service, MapPosition position, const QGeoRectangle& region,
           QSize size = QSize(800, 600), double zoom = 15.0)
      : m_position(position), region(region), size(size), zoom(zoom) {
    connect(&service, &MapService::requestViewport, this, [this, &service](MapPosition map) {
      if (map == m_position) {
        // The centre is derived from the region, so the two cannot contradict each other in an
        // answer.
        emit service.sendViewport(m_position, this->region, this->size, this->region.center(),
                                  this->zoom);
      }
    });
    // Requests are recorded but not carried out: `region` and `zoom` stay as constructed, so a
    // later viewport answer still describes the view before the move.
    connect(&service, &MapService::requestMoveMap, this,
            [this](MapPosition map, const QGeoRectangle& r) {
              if (map == m_position) moves.push_back(r);
            });
    connect(&service, &MapService::requestCenterMap, this,
            [this](MapPosition map, const QGeoCoordinate& c) {
              if (map == m_position) centres.push_back(c);
            });
    connect(&service, &MapService::requestZoomMap, this, [this](MapPosition map, float z) {
      if (map == m_position) zooms.push_back(z);
    });
  }

  MapPosition m_position;
  QGeoRectangle region;
  QSize size;
  double zoom;
  // Requests in order of arrival, kept apart by kind, so a test can also show that a kind was not
  // used at all.
  std::vector<QGeoRectangle> moves;
  std::vector<QGeoCoordinate> centres;
  std::vector<float> zooms;
};

struct Answer {
  QGeoShape region;
  QSize size;
  double zoom = -1;
};

// The callback holds a reference to `answers`, so the vector must live until the request has been
// answered or its context destroyed. The reported centre is dropped.
MapService::ViewportCallback recordInto(std::vector<Answer>& answers) {
  return
      [&answers](const QGeoShape& region, const QSize& size, const QGeoCoordinate&, double zoom) {
        answers.push_back({region, size, zoom});
      };
}

const QGeoRectangle kLeftRegion(QGeoCoordinate(47.46, 8.67), QGeoCoordinate(47.45, 8.69));
const QGeoRectangle kRightRegion(QGeoCoordinate(46.1, 7.0), QGeoCoordinate(46.0, 7.2));

// `settings` must stay declared before `service`: the service keeps a reference to it, and members
// are destroyed in reverse order.
class MapServiceTest : public ::testing::Test {
 protected:
  application::testing::MemorySettings settings;
  MapService service{settings};
};

TEST_F(MapServiceTest, aViewportRequestIsAnsweredByItsOwnMapOnly) {
  FakeView left(service, MapPosition::LEFT, kLeftRegion, QSize(800, 600), 15.0);
  std::vector<Answer> answers;

  // Only the left map exists: the right request waits, also through answers
  // the left map gives to other requests.
  service.invokeOnViewportReceived(MapPosition::RIGHT, &service, recordInto(answers));
  // This request makes the left view send its viewport while the right request is still waiting.
  // If answers were not matched by position, the left region would land in `answers` here.
  service.invokeOnViewportReceived(MapPosition::LEFT, &service, [](auto&&...) {});
  EXPECT_TRUE(answers.empty());

  // The right view connects after its request signal has already gone out and been heard by
  // nobody, so the next line emits the request again by hand to get an answer.
  FakeView right(service, MapPosition::RIGHT, kRightRegion, QSize(400, 300), 12.0);
  emit service.requestViewport(MapPosition::RIGHT);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].region, QGeoShape(kRightRegion));
  EXPECT_EQ(answers[0].size, QSize(400, 300));
  EXPECT_EQ(answers[0].zoom, 12.0);

  // One-shot: later answers reach it no more; a new request is answered at
  // once, inside the call.
  emit service.requestViewport(MapPosition::RIGHT);
  EXPECT_EQ(answers.size(), 1u);
  service.invokeOnViewportReceived(MapPosition::LEFT, &service, recordInto(answers));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].region, QGeoShape(kLeftRegion));
}

// The view is created after the three requests, so none is answered on being made. A single
// emitted request then yields a single viewport answer, which has to serve all three callbacks in
// the order they were registered.
TEST_F(MapServiceTest, pendingRequestsOfOneMapAreAllAnsweredInOrder) {
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    service.invokeOnViewportReceived(MapPosition::LEFT, &service,
                                     [&order, i](auto&&...) { order.push_back(i); });
  }
  FakeView left(service, MapPosition::LEFT, kLeftRegion);
  emit service.requestViewport(MapPosition::LEFT);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// The context is destroyed while its request is still pending and before a view exists. The view's
// later answer must find no callback left to run.
TEST_F(MapServiceTest, aRequestWhoseContextWentIsNeverAnswered) {
  std::vector<Answer> answers;
  auto context = std::make_unique<QObject>();
  service.invokeOnViewportReceived(MapPosition::LEFT, context.get(), recordInto(answers));
  context.reset();
  FakeView left(service, MapPosition::LEFT, kLeftRegion);
  emit service.requestViewport(MapPosition::LEFT);
  EXPECT_TRUE(answers.empty());
}

// The margins are left 100, top 50, right 20 and bottom 10 pixels, which leaves 680 by 540 of the
// 800 by 600 view free. Without margins the bounds are passed on unchanged; with them the
// requested rectangle has to be larger, so that the bounds fit in the free part.
TEST_F(MapServiceTest, moveToBoundsWithAndWithoutTheMargins) {
  FakeView left(service, MapPosition::LEFT, kLeftRegion, QSize(800, 600));
  const QGeoRectangle bounds(QGeoCoordinate(47.458, 8.675), QGeoCoordinate(47.452, 8.685));
  service.setVisibleMapMargins(100, 50, 20, 10);

  service.moveMapToBounds(MapPosition::LEFT, bounds, false);
  service.moveMapToBounds(MapPosition::LEFT, bounds, true);
  ASSERT_EQ(left.moves.size(), 2u);
  EXPECT_EQ(left.moves[0], bounds);
  EXPECT_EQ(left.moves[1], service.calculateBoundsForMapAnimation(bounds, QMargins(100, 50, 20, 10),
                                                                  QSize(800, 600)));
  EXPECT_TRUE(left.moves[1].contains(bounds));
}

TEST_F(MapServiceTest, boundsWithoutMarginsAreTheRectangleItself) {
  const QGeoRectangle bounds(QGeoCoordinate(47.458, 8.675), QGeoCoordinate(47.452, 8.685));
  const QGeoRectangle result =
      service.calculateBoundsForMapAnimation(bounds, QMargins(), QSize(800, 600));
  // Corners are compared by distance in metres, so the tolerance is one centimetre and small
  // rounding in the calculation does not fail the test.
  EXPECT_NEAR(result.topLeft().distanceTo(bounds.topLeft()), 0.0, 0.01);
  EXPECT_NEAR(result.bottomRight().distanceTo(bounds.bottomRight()), 0.0, 0.01);
}

TEST_F(MapServiceTest, theCentreBelowAPointIsASixthOfTheVisibleHeightSouth) {
  // The region's 0.01 degrees of latitude are about 1112 m, so the centre is expected about 185 m
  // south of the point. On the 600 pixel high view that puts the point about 100 pixels above the
  // middle.
  const double heightM = kLeftRegion.topLeft().distanceTo(kLeftRegion.bottomLeft());
  const QGeoCoordinate point(47.455, 8.68);
  const QGeoCoordinate centre =
      service.calculateMapCenterPoint(point, kLeftRegion, QSize(800, 600));
  EXPECT_NEAR(point.distanceTo(centre), heightM / 6, 1e-6);
  EXPECT_NEAR(point.azimuthTo(centre), 180.0, 1e-6);
}

TEST_F(MapServiceTest, animationToBoundsAlreadyVisibleOnlyTellsSo) {
  FakeView left(service, MapPosition::LEFT, kLeftRegion, QSize(800, 600), 15.0);
  QSignalSpy visible(&service, &MapService::animatedBoundsVisible);
  // Lies wholly within kLeftRegion, so no move is needed and the notice, when wanted, comes inside
  // the call itself.
  const QGeoRectangle inside(QGeoCoordinate(47.4560, 8.6780), QGeoCoordinate(47.4540, 8.6820));

  service.animateMapUntilBoundsVisible(inside, QSize(), QSize(), false);
  EXPECT_EQ(visible.count(), 0);
  service.animateMapUntilBoundsVisible(inside, QSize(), QSize());
  EXPECT_EQ(visible.count(), 1);
  EXPECT_TRUE(left.moves.empty());
  EXPECT_TRUE(left.centres.empty());
  // The notice has already been given, so none is pending and the end of an animation must not
  // repeat it.
  service.animationIsOver();
  EXPECT_EQ(visible.count(), 1);
}

TEST_F(MapServiceTest, animationToAPointOutsideRecentresWithoutZooming) {
  FakeView left(service, MapPosition::LEFT, kLeftRegion, QSize(800, 600), 15.0);
  QSignalSpy visible(&service, &MapService::animatedBoundsVisible);
  const QGeoCoordinate outside(47.47, 8.70);

  // Equal corners make a rectangle without extent, which is treated as a point: the view is
  // recentred at its present zoom, as there is no size to fit.
  service.animateMapUntilBoundsVisible(QGeoRectangle(outside, outside), QSize(), QSize());
  ASSERT_EQ(left.centres.size(), 1u);
  EXPECT_EQ(left.centres[0],
            service.calculateMapCenterPoint(outside, kLeftRegion, QSize(800, 600)));
  EXPECT_TRUE(left.zooms.empty());
  EXPECT_TRUE(left.moves.empty());
  EXPECT_EQ(visible.count(), 0);

  // The notice waits for the end of the animation and is used up by it: the first call emits, the
  // second finds nothing pending.
  service.animationIsOver();
  service.animationIsOver();
  EXPECT_EQ(visible.count(), 1);
}

TEST_F(MapServiceTest, animationToARectangleOutsideMovesWithTheMargins) {
  FakeView left(service, MapPosition::LEFT, kLeftRegion, QSize(800, 600), 15.0);
  service.setVisibleMapMargins(10, 20, 30, 40);
  const QGeoRectangle outside(QGeoCoordinate(47.48, 8.70), QGeoCoordinate(47.47, 8.72));

  service.animateMapUntilBoundsVisible(outside, QSize(5, 6), QSize(7, 8));
  ASSERT_EQ(left.moves.size(), 1u);
  // The margins given with the call are added to the visible map margins. The first size holds
  // left and bottom, the second right and top: left 10+5=15, top 20+8=28, right 30+7=37, bottom
  // 40+6=46.
  EXPECT_EQ(left.moves[0], service.calculateBoundsForMapAnimation(outside, QMargins(15, 28, 37, 46),
                                                                  QSize(800, 600)));
}

TEST_F(MapServiceTest, customUrlChangesSwitchTheBasemapType) {
  QSignalSpy url(&service, &MapService::customBasemapUrlChanged);
  QSignalSpy type(&service, &MapService::mapTypeChanged);
  QSignalSpy active(&service, &MapService::customBasemapActiveChanged);

  service.setCustomBasemapUrl("https://tiles.example/{z}/{x}/{y}.png");
  EXPECT_EQ(service.mapType(), MapType::CUSTOM);
  EXPECT_TRUE(service.customBasemapActive());
  EXPECT_TRUE(service.customBasemapUrlValid());
  EXPECT_EQ(settings.customBasemapUrl(), "https://tiles.example/{z}/{x}/{y}.png");
  // One URL change that also switches the type reports the active state twice, once for the URL
  // and once for the type, hence 1, 1, 2.
  EXPECT_EQ((std::vector<int>{url.count(), type.count(), active.count()}),
            (std::vector<int>{1, 1, 2}));

  // Setting the URL already stored is no change and emits nothing.
  service.setCustomBasemapUrl("https://tiles.example/{z}/{x}/{y}.png");
  EXPECT_EQ(url.count(), 1);

  service.setMapType(MapType::STREET);
  EXPECT_FALSE(service.customBasemapActive());
  service.setCustomBasemapUrl(QString());
  EXPECT_EQ(service.mapType(), MapType::SATELLITE);
  // Choosing STREET added one type and one active signal, giving 1, 2, 3. Clearing the URL goes to
  // SATELLITE even though STREET was chosen, and adds one URL, one type and two active signals: 2,
  // 3, 5.
  EXPECT_EQ((std::vector<int>{url.count(), type.count(), active.count()}),
            (std::vector<int>{2, 3, 5}));

  // Clearing it again with SATELLITE chosen: nothing; set and clear while
  // SATELLITE stays chosen by a switch back.
  service.setCustomBasemapUrl("https://a.example/{z}/{x}/{y}");
  // Setting the URL has just switched the type to CUSTOM; this goes back, so that the clearing
  // below finds SATELLITE chosen and has no type to change.
  service.setMapType(MapType::SATELLITE);
  url.clear();
  type.clear();
  active.clear();
  service.setCustomBasemapUrl(QString());
  EXPECT_EQ((std::vector<int>{url.count(), type.count(), active.count()}),
            (std::vector<int>{1, 0, 1}));
}

TEST_F(MapServiceTest, customUrlErrors) {
  struct Case {
    const char* url;
    const char* error;
  };
  // An empty error means the URL is accepted. Placeholders are case sensitive, and an unsupported
  // one is quoted in the message as typed. The last two contain no unsupported placeholder but
  // fail as URLs: one leaves a brace open, the other the bracket of an IPv6 host.
  const Case cases[] = {
      {"https://t.example/{z}/{x}/{y}.png", ""},
      {"https://t.example/{z}/{x}/{-y}{r}.png?key=1", ""},
      {"https://t.example/tiles?quadkey={q}", ""},
      {"https://{s}.t.example/{z}/{x}/{y}", ""},
      {"https://{switch:a,b}.t.example/{z}/{x}/{y}", ""},
      {"https://t.example/wms?bbox={bbox-epsg-3857}&size={size}", ""},
      {"https://t.example/{Z}/{x}/{y}", "'{Z}' not supported"},
      {"https://t.example/{z}/{t}/{y}", "'{t}' not supported"},
      {"https://t.example/{z}/{x}/{y", "Please enter a valid basemap URL"},
      {"http://[::1/{z}", "Please enter a valid basemap URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(service.getCustomBasemapUrlError(c.url), QString(c.error));
  }
}

TEST_F(MapServiceTest, hoverAndCursorFollowTheProjectState) {
  struct Case {
    ProjectState from, to;
    bool hover;
    Qt::CursorShape cursor;
  };
  // The cases run in turn on one service, so hover and cursor carry over from one to the next. The
  // cursor depends on the old state too: BOUNDARY gives a cross when entered from SATELLITE_IMPORT
  // but an arrow from DEFAULT, and that arrow has to replace the cross left by the case before.
  const Case cases[] = {
      {ProjectState::INVALID, ProjectState::DEFAULT, true, Qt::ArrowCursor},
      {ProjectState::DEFAULT, ProjectState::MEASURE, true, Qt::CrossCursor},
      {ProjectState::MEASURE, ProjectState::TARGETED_OPERATION, true, Qt::ArrowCursor},
      {ProjectState::SATELLITE_IMPORT, ProjectState::BOUNDARY, true, Qt::CrossCursor},
      {ProjectState::DEFAULT, ProjectState::BOUNDARY, true, Qt::ArrowCursor},
      {ProjectState::DEFAULT, ProjectState::INVALID, false, Qt::ArrowCursor},
      {ProjectState::DEFAULT, static_cast<ProjectState>(15), false, Qt::ArrowCursor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.to));
    service.onProjectStateChanged(c.from, c.to);
    EXPECT_EQ(service.hoverEnabled(), c.hover);
    EXPECT_EQ(service.mapCursor(), c.cursor);
  }
  QSignalSpy hover(&service, &MapService::hoverEnabledChanged);
  QSignalSpy cursor(&service, &MapService::mapCursorChanged);
  // The last case left hover off and the arrow set, so the same values again must emit no signal.
  service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::INVALID);
  EXPECT_EQ(hover.count() + cursor.count(), 0);
}

TEST_F(MapServiceTest, theInitialCentrePrefersTheDeviceThenTheLastCentre) {
  EXPECT_EQ(service.initialCenter(), QGeoCoordinate(47.454659, 8.680956));
  settings.setLastMapCenter(QGeoCoordinate(46.5, 7.5));
  EXPECT_EQ(service.initialCenter(), QGeoCoordinate(46.5, 7.5));
  // The positioner below is built on these settings and its simulated source is given no data, so
  // the position it reports is the one stored here.
  settings.setLatestGpsPosition(QGeoCoordinate(45.25, 6.75));
  auto positioner = std::make_unique<GpsPositioner>(
      settings, new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode));
  service.setPositioner(positioner.get());
  EXPECT_EQ(service.initialCenter(), QGeoCoordinate(45.25, 6.75));
  // The service holds the positioner through a QPointer, which becomes null on destruction, so the
  // centre falls back to the stored one without setPositioner being called again.
  positioner.reset();
  EXPECT_EQ(service.initialCenter(), QGeoCoordinate(46.5, 7.5));
}

TEST_F(MapServiceTest, theZoomLevelFollowsTheViewsReports) {
  // The test emits the service's signals itself, as a view would. A zoom report from the right map
  // counts as well, whereas the zoom level sent along with a centre change is ignored.
  emit service.mapZoomLevelChanged(MapPosition::RIGHT, kRightRegion, kRightRegion.center(), 11.5);
  EXPECT_EQ(service.zoomLevel(), 11.5);
  emit service.mapCenterChanged(MapPosition::LEFT, kLeftRegion, kLeftRegion.center(), 3.0);
  EXPECT_EQ(service.zoomLevel(), 11.5);
}

TEST_F(MapServiceTest, theViewsFetchNothingForABasemapWithoutTemplate) {
  // As the build leaves them: no templates at all.
  settings.setSatelliteBasemapUrl(QString());
  // CUSTOM has to stay last: the steps after the loop rely on it being chosen, so that a new URL
  // changes the template but not the type.
  for (MapType type : {MapType::SATELLITE, MapType::STREET, MapType::NONE, MapType::CUSTOM}) {
    SCOPED_TRACE(static_cast<int>(type));
    service.setMapType(type);
    EXPECT_TRUE(service.basemapHost().isEmpty());
  }

  QSignalSpy changed(&service, &MapService::basemapChanged);
  service.setCustomBasemapUrl("https://a.example/{z}/{x}/{y}.png");
  // The relay's port is not fixed, so the host is checked by its beginning and its end.
  EXPECT_TRUE(service.basemapHost().startsWith("http://127.0.0.1:"));
  EXPECT_TRUE(service.basemapHost().endsWith("/custom/"));
  const QString firstCache = service.basemapCacheFolder();
  service.setCustomBasemapUrl("https://b.example/{z}/{x}/{y}.png");
  // The cache folder depends on the template, so tiles cached from one server are not shown for
  // another while the type stays CUSTOM.
  EXPECT_NE(service.basemapCacheFolder(), firstCache);
  EXPECT_TRUE(firstCache.contains("/BasemapCache/custom-"));
  EXPECT_EQ(changed.count(), 2);  // each URL; CUSTOM was chosen already
}

TEST_F(MapServiceTest, theAccessTokenIsStoredProtected) {
  EXPECT_EQ(service.mapboxAccessToken(), QString());  // the build's value
  const QString token = "pk.abcdefghijklmnopqrstuvwxyz0123456789";
  tilerelay::setAccessToken(settings, token);
  EXPECT_EQ(service.mapboxAccessToken(), token);
  // Looks at the value as stored in the settings: the token must not appear in it in plain text,
  // although the service reads it back whole.
  EXPECT_FALSE(settings.getBasemapAccessToken().contains(token.toUtf8()));
  tilerelay::setAccessToken(settings, QString());
  EXPECT_EQ(service.mapboxAccessToken(), QString());
}

// Two services side by side, each with settings of its own: what one stores
// and reads never reaches the other, nor the platform store.
TEST_F(MapServiceTest, servicesWithSettingsOfTheirOwnNeverSeeEachOthersValues) {
  struct Case {
    const char* name;
    QString customUrl;
    bool pluginLogging;
    QGeoCoordinate lastCentre;
    QString token;
    QString satelliteTemplate;
  };
  const Case cases[] = {
      {"first", "https://first.example/{z}/{x}/{y}.png", true, QGeoCoordinate(46.5, 7.5),
       "pk.first", "https://sat.first.example/{z}/{x}/{y}.png"},
      {"second", QString(), false, QGeoCoordinate(-33.5, 151.25), "pk.second", QString()},
  };
  // Settings on the platform's own store, read before and after, to show that nothing written
  // through the in-memory ones gets there.
  ApplicationSettings platform(edition::noIdentity().name);
  const QString platformUrl = platform.customBasemapUrl();
  const bool platformLogging = platform.enableMapPluginLogging();

  // Declared before the services, which refer to them, so that they are destroyed after them.
  application::testing::MemorySettings own[2];
  std::unique_ptr<MapService> services[2];
  for (int i = 0; i < 2; ++i) {
    services[i] = std::make_unique<MapService>(own[i]);
    // These values are stored after the service was built, so the checks below also show that it
    // reads them from its settings when asked and keeps no copy from construction.
    own[i].setSatelliteBasemapUrl(cases[i].satelliteTemplate);
    own[i].setLastMapCenter(cases[i].lastCentre);
    tilerelay::setAccessToken(own[i], cases[i].token);
  }
  // Changed through the services, interleaved.
  for (int i = 0; i < 2; ++i) {
    services[i]->setCustomBasemapUrl(cases[i].customUrl);
    services[i]->setMapPluginLoggingEnabled(cases[i].pluginLogging);
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    // Hides the fixture's own `service`, which this test leaves unused.
    const MapService& service = *services[i];
    EXPECT_EQ(service.customBasemapUrl(), cases[i].customUrl);
    EXPECT_EQ(own[i].customBasemapUrl(), cases[i].customUrl);
    EXPECT_EQ(service.mapPluginLoggingEnabled(), cases[i].pluginLogging);
    EXPECT_EQ(service.initialCenter(), cases[i].lastCentre);
    EXPECT_EQ(service.mapboxAccessToken(), cases[i].token);
    EXPECT_EQ(service.mapType(),
              cases[i].customUrl.isEmpty() ? MapType::SATELLITE : MapType::CUSTOM);
  }
  // The first shows its custom map, the second has no satellite template.
  EXPECT_FALSE(services[0]->basemapHost().isEmpty());
  EXPECT_TRUE(services[1]->basemapHost().isEmpty());
  // With its custom map left, the first service must find its own satellite template, while the
  // second, with the same type chosen, still has none. The folders differ because the templates
  // do.
  services[0]->setMapType(MapType::SATELLITE);
  EXPECT_FALSE(services[0]->basemapHost().isEmpty());
  EXPECT_NE(services[0]->basemapCacheFolder(), services[1]->basemapCacheFolder());

  EXPECT_EQ(platform.customBasemapUrl(), platformUrl);
  EXPECT_EQ(platform.enableMapPluginLogging(), platformLogging);
}

}  // namespace
