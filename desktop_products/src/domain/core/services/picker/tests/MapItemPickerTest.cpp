/*
 * Drives a project's MapItemPicker with clicks, double clicks and cursor moves and checks which
 * signal or cursor shape results. The fixture opens a project with visible boundaries and an
 * annotation controller, and its helpers add square items whose north edges serve as targets. Each
 * simulated click is recorded by a fresh set of signal spies and reduced to one short string that
 * the tests compare. The later tests put an annotation or a boundary into geometry editing, where
 * the picker reports parts and holes instead of whole items; there the search tasks must have
 * finished before a click is sent.
 */
#include "domain/core/services/picker/MapItemPicker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThreadPool>

#include <memory>
#include <string>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/EditableBoundaryItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/picker/tests/PixelOffsets.h"
#include "domain/storage/Boundary.h"

namespace {

using application::AnnotationDisplayState;
using application::MapPosition;
using application::ProjectState;
using geometrytest::kLat;
using geometrytest::kLng;
using quarn::geometry::GeometryType;

constexpr double kZoom = 18.0;
// Side length of the squares in degrees. Neighbouring items are placed 0.01 degrees or more apart,
// ten times this, so that a click near one cannot reach another.
constexpr double kSize = 0.001;

// The middle of a square's north edge, moved `pixels` south.
QGeoCoordinate belowNorthEdge(double lat, double lng, double pixels) {
  return pickertest::southByPixels(QGeoCoordinate(lat + kSize, lng + kSize / 2), pixels, kZoom);
}

// A boundary backend that offers its working copy as the property and
// signal the picker reads.
// What one mouse event made the picker emit.
struct Emitted {
  QSignalSpy clickBoundary;
  QSignalSpy clickAnnotation;
  QSignalSpy clickMap;
  QSignalSpy doubleClickBoundary;
  QSignalSpy doubleClickAnnotation;
  QSignalSpy subPolygonSelected;
  QSignalSpy holeSelected;

  // The spies record only what is emitted after their construction, so this object has to exist
  // before the event is sent to the picker.
  explicit Emitted(MapItemPicker* picker)
      : clickBoundary(picker, &MapItemPicker::clickBoundary),
        clickAnnotation(picker, &MapItemPicker::clickAnnotation),
        clickMap(picker, &MapItemPicker::clickMap),
        doubleClickBoundary(picker, &MapItemPicker::doubleClickBoundary),
        doubleClickAnnotation(picker, &MapItemPicker::doubleClickAnnotation),
        subPolygonSelected(picker, &MapItemPicker::subPolygonSelected),
        holeSelected(picker, &MapItemPicker::holeSelected) {}

  // The one signal emitted, with its first argument: "boundary <id>",
  // "sub-polygon 1", "hole 0 1", "map", ""; "many" for more than one.
  std::string only() const {
    // All seven signals are added up, so an event that wrongly reports both an item and the map
    // shows up as "many" instead of passing as the first match.
    const int total = clickBoundary.count() + clickAnnotation.count() + clickMap.count() +
                      doubleClickBoundary.count() + doubleClickAnnotation.count() +
                      subPolygonSelected.count() + holeSelected.count();
    if (total == 0) return "";
    if (total > 1) return "many";
    // Reads the first argument of the first emission. It must only be called for a spy that has
    // recorded something, which the count checks below ensure.
    const auto id = [](const QSignalSpy& spy) {
      return spy.at(0).at(0).toUuid().toString().toStdString();
    };
    if (clickBoundary.count()) return "boundary " + id(clickBoundary);
    if (clickAnnotation.count()) return "annotation " + id(clickAnnotation);
    if (doubleClickBoundary.count()) return "double boundary " + id(doubleClickBoundary);
    if (doubleClickAnnotation.count()) return "double annotation " + id(doubleClickAnnotation);
    if (subPolygonSelected.count()) {
      return "sub-polygon " + std::to_string(subPolygonSelected.at(0).at(0).toInt());
    }
    if (holeSelected.count()) {
      return "hole " + std::to_string(holeSelected.at(0).at(0).toInt()) + " " +
             std::to_string(holeSelected.at(0).at(1).toInt());
    }
    // Exactly one signal was emitted and the six others have been ruled out, so it was the map
    // click.
    return "map";
  }
};

// Builds the same text as Emitted::only(), so expected and actual values compare as plain strings.
// For double clicks the tests put "double " in front.
std::string boundaryName(const QUuid& id) { return "boundary " + id.toString().toStdString(); }
std::string annotationName(const QUuid& id) { return "annotation " + id.toString().toStdString(); }

// Call openProject() before the annotation helpers: it creates the controller whose model they
// fill.
class MapItemPickerTest : public core::testing::ProjectFixture {
 protected:
  // A project in the default mode, its boundaries shown, with an annotation
  // layer's controller.
  Project& openProject() {
    // QSignalSpy stores signal arguments as variants, which requires the enum to be known to Qt's
    // meta-type system before the spies are used.
    qRegisterMetaType<MapPosition>();
    Project& project = open();
    project.setProjectState(ProjectState::DEFAULT);
    project.mapOverlayController()->setBoundariesVisible(true);
    m_annotations = std::make_unique<AnnotationController>("", AnnotationDisplayState::VISIBLE,
                                                           edition::noEdition(), nullptr);
    m_annotations->createAnnotationModel();
    // The backend gets a plain pointer while m_annotations keeps the ownership, so the controller
    // has to live in the fixture and not in this function.
    project.annotationBackend()->setAnnotationController(m_annotations.get());
    return project;
  }

  // Annotations enter the model in call order. The test for equally near items and the one that
  // reads annotations()[1] depend on that order.
  QUuid addAnnotation(GeometryType type, const QVector<QGeoPolygon>& polygons) {
    const auto geometry = geometrytest::quarnGeometry(type, polygons);
    AnnotationItem* item = AnnotationItem::create(geometry, nullptr, edition::noEdition(), nullptr);
    m_annotations->annotationModel()->addAnnotation(item);
    return item->id();
  }

  // Fills the point field directly, because the helper used for the other types builds its
  // geometry from polygons.
  QUuid addPointAnnotation(const QGeoCoordinate& at) {
    geometrytest::LatLngGeometry point;
    point.type = GeometryType::Point;
    point.point = {at.latitude(), at.longitude()};
    AnnotationItem* item = AnnotationItem::create(point, nullptr, edition::noEdition(), nullptr);
    m_annotations->annotationModel()->addAnnotation(item);
    return item->id();
  }

  // A square boundary of the project, its data file in the Data folder
  // unless `withDataFile` is false.
  BoundaryItem* addBoundary(Project& project, double lat, double lng, bool withDataFile = true) {
    // A fresh id for each call also gives each boundary its own file name, so one with a data file
    // cannot lend it to one without.
    const QUuid id = QUuid::createUuid();
    const QString fileName = "bdr_" + id.toString(QUuid::WithoutBraces) + ".geojson";
    data::storage::Boundary record(id, "Field", fileName);
    auto* item = new BoundaryItem(record, &project);
    // The folder must be set before the item is asked for its data folder below, where the file is
    // created.
    item->setDataFolder(project.folders().dataFolder());
    item->setGeometry(GeometryItem::create(
        geometrytest::quarnGeometry(GeometryType::Polygon,
                                    {geometrytest::squarePolygon(lat, lng, kSize)}),
        nullptr));
    if (withDataFile) {
      // The folder may not exist yet, and opening a file for writing does not create missing
      // folders. The file itself stays empty: for these tests its presence is what matters, not
      // its content.
      QDir().mkpath(item->dataFolder());
      QFile file(item->dataFolder() + fileName);
      // A fatal assertion would need a function returning void, so a failure is recorded here and
      // the helper still returns its item.
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    project.boundaryModel()->addBoundary(id, item, application::ItemState::EXISTING, true);
    return item;
  }

  // Waits for the search helpers' pool tasks.
  static void settleSearch() { ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000)); }

  // Each call makes its own Emitted, so signals from earlier clicks are never counted again. The
  // view is fixed to the left one; tests that need another call processClick themselves.
  static std::string click(MapItemPicker* picker, const QGeoCoordinate& at,
                           int button = Qt::LeftButton) {
    Emitted emitted(picker);
    picker->processClick(MapPosition::LEFT, kZoom, at, button);
    return emitted.only();
  }

  static std::string doubleClick(MapItemPicker* picker, const QGeoCoordinate& at) {
    Emitted emitted(picker);
    picker->processDoubleClick(kZoom, at);
    return emitted.only();
  }

  std::unique_ptr<AnnotationController> m_annotations;
};

TEST_F(MapItemPickerTest, clicksPickBoundariesBeforeAnnotationsThenTheMap) {
  Project& project = openProject();
  MapItemPicker* picker = project.mapItemPicker();
  ASSERT_TRUE(project.mapOverlayController()->boundariesClickable());
  ASSERT_TRUE(project.annotationBackend()->annotationsClickable());

  // Three separate places on the same latitude: the boundary with its file in the middle, the one
  // without to the west, and the polygon annotation to the east.
  const double east = kLng + 0.01;
  const double west = kLng - 0.01;
  const QUuid field = addBoundary(project, kLat, kLng)->id();
  addBoundary(project, kLat, west, false);
  const QUuid area =
      addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, east, kSize)});
  // Under the boundary: the boundary wins the click.
  addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, kLng, kSize)});
  // An offset of 0 puts the point on the line of the north edges. It lies 0.003 degrees east of
  // the annotation square's west side, well past its width of 0.001, so the polygon cannot be hit
  // in its place.
  addPointAnnotation(belowNorthEdge(kLat, east + 0.003, 0));

  struct Case {
    const char* name;
    QGeoCoordinate at;
    std::string expected;
  };
  // The distance cases mirror the limits of the distance function: inside at 4 px is a hit, 5.001
  // px is not, and 2 px outside the bounding box is not. The boundary without a data file misses
  // even at 1 px, so its miss does not come from the distance.
  const Case cases[] = {
      {"boundary, 4 px inside", belowNorthEdge(kLat, kLng, 4), boundaryName(field)},
      {"boundary, 5 px inside", belowNorthEdge(kLat, kLng, 5.001), "map"},
      {"boundary, 2 px outside its box", belowNorthEdge(kLat, kLng, -2), "map"},
      {"boundary without its data file", belowNorthEdge(kLat, west, 1), "map"},
      {"annotation, 4 px inside", belowNorthEdge(kLat, east, 4), annotationName(area)},
      {"point annotation, on it", belowNorthEdge(kLat, east + 0.003, 0), "map"},
      {"empty map", QGeoCoordinate(kLat + 0.5, kLng), "map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(click(picker, c.at), c.expected);
  }

  // The map click carries the view, the button and the position.
  QSignalSpy map(picker, &MapItemPicker::clickMap);
  const QGeoCoordinate empty(kLat + 0.5, kLng);
  // View and button both differ from the defaults of click(), so a picker that passed on fixed
  // values would fail here.
  picker->processClick(MapPosition::RIGHT, kZoom, empty, Qt::RightButton);
  ASSERT_EQ(map.count(), 1);
  EXPECT_EQ(map.at(0).at(0).value<MapPosition>(), MapPosition::RIGHT);
  EXPECT_EQ(map.at(0).at(1).toInt(), int(Qt::RightButton));
  EXPECT_EQ(map.at(0).at(2).value<QGeoCoordinate>(), empty);
  QSignalSpy boundary(picker, &MapItemPicker::clickBoundary);
  picker->processClick(MapPosition::LEFT, kZoom, belowNorthEdge(kLat, kLng, 1), Qt::RightButton);
  ASSERT_EQ(boundary.count(), 1);
  // Boundary clicks carry the button as their second argument, after the id, while map clicks
  // carry it after the view.
  EXPECT_EQ(boundary.at(0).at(1).toInt(), int(Qt::RightButton));

  // Not clickable: boundaries hidden, then annotations hidden.
  project.mapOverlayController()->setBoundariesVisible(false);
  ASSERT_FALSE(project.mapOverlayController()->boundariesClickable());
  // The hidden boundary no longer covers the annotation lying under it. That annotation was added
  // second, after the eastern one, hence index 1.
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, kLng, 1)),
            "annotation " + project.annotationBackend()
                                ->annotationModel()
                                ->annotations()[1]
                                ->id()
                                .toString()
                                .toStdString());
  // The eastern annotation was hit by the same kind of click before, so only the display state can
  // turn the result into a map click.
  project.annotationBackend()->setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, east, 1)), "map");
}

TEST_F(MapItemPickerTest, theFirstOfEquallyNearAnnotationsIsPicked) {
  Project& project = openProject();
  const QUuid first =
      addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, kLng, kSize)});
  addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, kLng, kSize)});
  // Both squares are identical and therefore exactly 2 px away, which leaves the order in the
  // model to decide.
  EXPECT_EQ(click(project.mapItemPicker(), belowNorthEdge(kLat, kLng, 2)), annotationName(first));
}

TEST_F(MapItemPickerTest, doubleClicksPickItemsAndNeverTheMap) {
  Project& project = openProject();
  MapItemPicker* picker = project.mapItemPicker();
  const QUuid field = addBoundary(project, kLat, kLng)->id();
  const double east = kLng + 0.01;
  const QUuid area =
      addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, east, kSize)});
  EXPECT_EQ(doubleClick(picker, belowNorthEdge(kLat, kLng, 1)), "double " + boundaryName(field));
  EXPECT_EQ(doubleClick(picker, belowNorthEdge(kLat, east, 1)), "double " + annotationName(area));
  // The same position gives "map" for a single click; a double click on empty ground emits
  // nothing.
  EXPECT_EQ(doubleClick(picker, QGeoCoordinate(kLat + 0.5, kLng)), "");
}

TEST_F(MapItemPickerTest, hoverShowsThePointingHandOverItems) {
  Project& project = openProject();
  MapItemPicker* picker = project.mapItemPicker();
  addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, kLng, kSize)});
  addBoundary(project, kLat, kLng + 0.01);
  // A default other than the arrow shows that leaving an item restores the configured cursor and
  // not a fixed one. It is set before the spy is created, so the change is not counted.
  picker->setDefaultMapCursor(Qt::CrossCursor);
  QSignalSpy changed(picker, &MapItemPicker::cursorShapeChanged);

  const QGeoCoordinate overAnnotation = belowNorthEdge(kLat, kLng, 2);
  const QGeoCoordinate overBoundary = belowNorthEdge(kLat, kLng + 0.01, 2);
  const QGeoCoordinate away(kLat + 0.5, kLng);
  picker->processPositionChanged(kZoom, overAnnotation);
  EXPECT_EQ(picker->cursorShape(), Qt::PointingHandCursor);
  EXPECT_EQ(m_map.mapCursor(), Qt::PointingHandCursor);
  picker->processPositionChanged(kZoom, overBoundary);
  // Moving from the annotation straight to the boundary keeps the pointing hand, so no second
  // change is signalled.
  EXPECT_EQ(changed.count(), 1);
  picker->processPositionChanged(kZoom, away);
  EXPECT_EQ(picker->cursorShape(), Qt::CrossCursor);
  EXPECT_EQ(m_map.mapCursor(), Qt::CrossCursor);
  EXPECT_EQ(changed.count(), 2);

  // While measuring the cursor stays as it is.
  project.setProjectState(ProjectState::MEASURE);
  // The same position produced the pointing hand above, so it is the project state that holds the
  // cursor back.
  picker->processPositionChanged(kZoom, overAnnotation);
  EXPECT_EQ(picker->cursorShape(), Qt::CrossCursor);
  EXPECT_EQ(changed.count(), 2);
}

// An annotation multipolygon being edited: its parts and holes are picked
// instead of the items around it.
TEST_F(MapItemPickerTest, anEditedAnnotationsPartsAndHolesArePicked) {
  Project& project = openProject();
  MapItemPicker* picker = project.mapItemPicker();
  AnnotationBackend* annotations = project.annotationBackend();
  const double east = kLng + 0.01;
  // This boundary lies exactly on the first part of the annotation edited below, so a click there
  // shows that the part takes precedence.
  addBoundary(project, kLat, kLng);
  // Two parts: the second with two holes, one in its western half, one in
  // its eastern half.
  QGeoPolygon holed(geometrytest::square(kLat, east, kSize));
  // The hole spans 0.0002 to 0.0005 degrees north and 0.0001 to 0.0004 degrees east of the part's
  // south-west corner; the next one starts at 0.0006 east. Their paths run opposite to the
  // outline.
  holed.addHole(
      geometrytest::reversedPath(geometrytest::square(kLat + 0.0002, east + 0.0001, 0.0003)));
  holed.addHole(
      geometrytest::reversedPath(geometrytest::square(kLat + 0.0002, east + 0.0006, 0.0003)));
  const QUuid edited = addAnnotation(GeometryType::MultiPolygon,
                                     {geometrytest::squarePolygon(kLat, kLng, kSize), holed});
  addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, kLng + 0.02, kSize)});
  // The annotation has to be in editing before its geometry can be; the assertion below confirms
  // that the picker has switched to the edited geometry.
  annotations->editAnnotationStart(edited);
  annotations->editAnnotationGeometryStart();
  ASSERT_TRUE(picker->blockedByAnnotation());
  settleSearch();

  // Edge of a hole's north side, 2 px below it.
  const auto inHole = [&](double holeLng) {
    // The north side is at 0.0002 + 0.0003 = 0.0005 degrees above the part's corner, and 0.00015
    // is half the hole's width, so the click lands below the middle of that side.
    return pickertest::southByPixels(QGeoCoordinate(kLat + 0.0005, holeLng + 0.00015), 2, kZoom);
  };
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, kLng, 2)), "sub-polygon 0");
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, east, 2)), "sub-polygon 1");
  // The first number is the part, the second the hole within it.
  EXPECT_EQ(click(picker, inHole(east + 0.0001)), "hole 1 0");
  EXPECT_EQ(click(picker, inHole(east + 0.0006)), "hole 1 1");
  // The other annotation is close enough to be hit, yet while a geometry is edited the click goes
  // to the map, and the double click below emits nothing.
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, kLng + 0.02, 2)), "map");
  EXPECT_EQ(doubleClick(picker, belowNorthEdge(kLat, kLng + 0.02, 2)), "");

  // Removing the first hole renumbers the second, which is found as such.
  EditableGeometryItem* geometry = annotations->editableAnnotation()->geometry();
  // Takes hole 0 out of part 1, so the eastern hole moves from index 1 to 0.
  geometry->removePoints(1, 0);
  settleSearch();
  EXPECT_EQ(click(picker, inHole(east + 0.0006)), "hole 1 0");
  // The removed hole leaves nothing to hit: the remaining hole and the part's outline are both too
  // far from this position.
  EXPECT_EQ(click(picker, inHole(east + 0.0001)), "map");
  // A moved part is found where it went.
  geometry->movePoints(0.002, 0.0, 0, -1);
  settleSearch();
  EXPECT_EQ(click(picker, belowNorthEdge(kLat + 0.002, kLng, 2)), "sub-polygon 0");
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, kLng, 2)), "map");

  // A part drawn vertex by vertex is found once it has its outline.
  geometry->addSubPolygon(QGeoPolygon());
  // The empty part added above has index 2. Using its current size as the insert position appends
  // each corner, which keeps the corners in drawing order.
  for (const QGeoCoordinate& corner : geometrytest::square(kLat, east + 0.03, kSize)) {
    geometry->addPoint(geometry->polygon(2).size(), corner, 2, -1);
  }
  settleSearch();
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, east + 0.03, 2)), "sub-polygon 2");

  // Once the edited copy is gone its outlines no longer catch the clicks.
  annotations->releaseEditableAnnotation();
  // Only the moved outline ever reached this position; the boundary's edge lies 0.002 degrees
  // further south.
  EXPECT_EQ(click(picker, belowNorthEdge(kLat + 0.002, kLng, 2)), "map");
}

// A boundary geometry being edited: annotations are not clicked, and its
// parts are picked even without a selected layer.
TEST_F(MapItemPickerTest, anEditedBoundaryIsPickedWithinItsOwnBox) {
  Project& project = openProject();
  // Editing is started and ended through this backend, so the test keeps a pointer to it after
  // handing it to the project.
  auto* backend = new BoundaryBackend(*project.boundaryModel(), m_map, *project.projectData(),
                                      m_noticeService, m_usageEvents, project.folders(), &project);
  project.setBoundaryBackend(backend);
  MapItemPicker* picker = project.mapItemPicker();
  // States the precondition: with no layer selected, the part found below cannot depend on one.
  ASSERT_EQ(project.selectedLayer(), nullptr);
  const double east = kLng + 0.01;
  BoundaryItem* field = addBoundary(project, kLat, kLng);
  addAnnotation(GeometryType::Polygon, {geometrytest::squarePolygon(kLat, east, kSize)});

  backend->editBoundaryStart(field->id());
  backend->editBoundaryGeometryStart();
  ASSERT_TRUE(picker->blockedByBoundary());
  settleSearch();
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, kLng, 2)), "sub-polygon 0");
  // The annotation is visible and within reach, but the edited boundary blocks it.
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, east, 2)), "map");
  picker->setDefaultMapCursor(Qt::CrossCursor);
  picker->processPositionChanged(kZoom, belowNorthEdge(kLat, east + 0.5, 2));
  // The cross set as default is not used while a boundary is edited; away from its outline the
  // cursor is the plain arrow.
  EXPECT_EQ(picker->cursorShape(), Qt::ArrowCursor);

  // Ends the two stages in the reverse order of their start: first the geometry, then the
  // boundary. After that the same click reports the whole boundary again instead of its part.
  backend->editGeometryFinish();
  backend->editBoundaryCancel();
  EXPECT_EQ(click(picker, belowNorthEdge(kLat, kLng, 2)), boundaryName(field->id()));
}

}  // namespace
