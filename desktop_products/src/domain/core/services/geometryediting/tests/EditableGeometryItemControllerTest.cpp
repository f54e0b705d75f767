/*
 * Drives an EditableGeometryItemController through the picker of an open project and checks the
 * selection, the toolbar flags and the edited polygons. Items come from editable() and are handed
 * to the controller first, because setting an item resets the selection and the adding state.
 * Selection then arrives as picker signals through pick(), drawing as map clicks through
 * clickMap() or as vertices given to the controller directly. The toolbar is compared as a
 * six-letter string, so one expectation covers the whole set of flags.
 */
#include "domain/core/services/geometryediting/EditableGeometryItemController.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>
#include <string>

#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/services/picker/MapItemPicker.h"

namespace {

using application::PolygonAddingState;
using geometry::VisualGeometryType;
using geometrytest::kLat;
using geometrytest::kLng;
using geometrytest::squarePolygon;
using quarn::geometry::GeometryType;

// An editable copy of the polygons as a geometry of `type`.
std::unique_ptr<EditableGeometryItem> editable(
    GeometryType type, const QVector<QGeoPolygon>& polygons,
    VisualGeometryType visualType = VisualGeometryType::ANNOTATION) {
  // The source is destroyed on return, so the editable item handed out has to stand without it.
  std::unique_ptr<GeometryItem> source(
      GeometryItem::create(geometrytest::quarnGeometry(type, polygons), nullptr));
  // Set before the copy is made, as the obstacle case of the toolbar test needs the type in the
  // copy.
  source->setVisualType(visualType);
  return std::make_unique<EditableGeometryItem>(source.get(), nullptr);
}

// The toolbar as letters: Accept, add Hole, hole Visible, add Sub-polygon,
// Remove, remove shown (X); "-" for a flag that is off.
std::string toolbar(const EditableGeometryEditingToolsSettings& tools) {
  // A flag that is off still takes its place, so a letter's position is fixed: "AH-S--" differs
  // from "AHVS--" in the third flag alone.
  std::string flags;
  flags += tools.acceptButtonEnabled() ? 'A' : '-';
  flags += tools.addingHoleEnabled() ? 'H' : '-';
  flags += tools.addingHoleVisible() ? 'V' : '-';
  flags += tools.addingSubPolygonEnabled() ? 'S' : '-';
  flags += tools.removingSelectedEnabled() ? 'R' : '-';
  flags += tools.removingSelectedVisible() ? 'X' : '-';
  return flags;
}

// Fits two holes: they start at longitude offsets 0.0001 and 0.0006 and are 0.0003 wide, inside
// the 0.001 of the outline. A third would start at 0.0011, beyond it.
QGeoPolygon holed(double lat, double lng, int holes) {
  QGeoPolygon polygon(geometrytest::square(lat, lng, 0.001));
  for (int i = 0; i < holes; ++i) {
    polygon.addHole(geometrytest::reversedPath(
        geometrytest::square(lat + 0.0002, lng + 0.0001 + 0.0005 * i, 0.0003)));
  }
  return polygon;
}

// A controller over the open project's picker, which selects parts and
// reports map clicks the way the map views make it.
class EditableGeometryItemControllerTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Registered with Qt's meta-type system so that signals can carry the type through queued
    // connections and signal spies.
    qRegisterMetaType<application::MapPosition>();
    picker = open().mapItemPicker();
    controller.setMapItemPicker(picker);
  }

  // A picked outline: hole -1 is the polygon itself.
  void pick(int polygon, int hole) {
    // Neither index is checked against the item, so a case can pick a part that does not exist,
    // such as hole 3 of a polygon with one hole.
    if (hole < 0) {
      emit picker->subPolygonSelected(polygon);
    } else {
      emit picker->holeSelected(polygon, hole);
    }
  }

  // Enters through the picker's own click handling instead of raising a signal by hand, so the
  // mouse button takes part and a right click can be tried.
  void clickMap(const QGeoCoordinate& at, int button = Qt::LeftButton) {
    picker->processClick(application::MapPosition::LEFT, 18.0, at, button);
  }

  // Dereferences the settings, so the controller must provide them even while no item is set.
  std::string tools() { return toolbar(*controller.editingToolsSettings()); }

  // Borrowed from the open project; null until SetUp has run.
  MapItemPicker* picker = nullptr;
  EditableGeometryItemController controller;
};

TEST_F(EditableGeometryItemControllerTest, theToolbarFollowsTheSelection) {
  const QGeoPolygon line(
      QList<QGeoCoordinate>{{kLat, kLng}, {kLat + 0.001, kLng}, {kLat + 0.001, kLng + 0.001}});
  struct Case {
    const char* name;
    // Owned by the row, so the previous item is still alive when the controller is switched to the
    // next one.
    std::unique_ptr<EditableGeometryItem> item;
    int polygon;  // picked unless -1
    int hole;
    std::string expected;
  };
  // The strings encode when removal is offered: for either of two polygons, and for a hole even of
  // the only polygon, but not for the only polygon itself. Polygon 5 of two shows the button (X)
  // without enabling it (R). The obstacle differs from the plain polygon in hole visibility alone.
  Case cases[] = {
      {"line", editable(GeometryType::LineString, {line}), -1, -1, "A-----"},
      {"a line ignores picks", editable(GeometryType::LineString, {line}), 0, 0, "A-----"},
      {"one polygon", editable(GeometryType::Polygon, {squarePolygon(kLat, kLng, 0.001)}), -1, -1,
       "AHVS--"},
      {"obstacle",
       editable(GeometryType::Polygon, {squarePolygon(kLat, kLng, 0.001)},
                VisualGeometryType::OBSTACLE),
       -1, -1, "AH-S--"},
      {"first of two polygons",
       editable(GeometryType::MultiPolygon,
                {squarePolygon(kLat, kLng, 0.001), squarePolygon(kLat, kLng + 0.01, 0.001)}),
       -1, -1, "AHVSRX"},
      {"second of two polygons",
       editable(GeometryType::MultiPolygon,
                {squarePolygon(kLat, kLng, 0.001), squarePolygon(kLat, kLng + 0.01, 0.001)}),
       1, -1, "AHVSRX"},
      {"the hole of the only polygon", editable(GeometryType::Polygon, {holed(kLat, kLng, 1)}), 0,
       0, "AHVSRX"},
      {"a hole that is not there", editable(GeometryType::Polygon, {holed(kLat, kLng, 1)}), 0, 3,
       "AHVS--"},
      {"a polygon that is not there",
       editable(GeometryType::MultiPolygon,
                {squarePolygon(kLat, kLng, 0.001), squarePolygon(kLat, kLng + 0.01, 0.001)}),
       5, -1, "AHVS-X"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller.setEditableGeometryItem(c.item.get());
    // Picked after the item is set, since setting it moves the selection back to polygon 0.
    // Without a pick the letters describe that default selection.
    if (c.polygon >= 0) pick(c.polygon, c.hole);
    EXPECT_EQ(tools(), c.expected);
    // The index is kept as picked even if no such polygon exists: picking 5 of two polygons
    // reports 5, not a clamped value. Lines are left out because they ignore picks.
    if (c.polygon >= 0 && c.item->type() != application::GeometryType::LINE) {
      EXPECT_EQ(controller.polygonIndex(), c.polygon);
    }
  }

  // Only the polygon editing removes and draws parts.
  auto item = editable(GeometryType::LineString, {line});
  const QList<QGeoCoordinate> path = item->polygon(0).path();
  controller.setEditableGeometryItem(item.get());
  // On a line both calls must do nothing: the single part keeps its path and the adding state
  // stays off.
  controller.removeSelected();
  controller.enterAddingState(PolygonAddingState::ADDING_SUBPOLYGON);
  EXPECT_EQ(item->polygonsCount(), 1);
  EXPECT_EQ(item->polygon(0).path(), path);
  EXPECT_FALSE(controller.addPolygonOrHoleState());
}

TEST_F(EditableGeometryItemControllerTest, removingTheSelectionSelectsTheNextPart) {
  struct Case {
    const char* name;
    int polygon;
    int hole;
    // Polygon 2 is the third one, counted from zero; the two before it have no holes.
    int holesOfPolygon2;
    int nextPolygon;
    bool nextEditingHoles;
    int polygonsLeft;
  };
  // Removing polygon 1 of 3 selects polygon 0, not the polygon that slides into index 1. Removing
  // a hole stays on its polygon: with another hole left, hole 0 is selected, otherwise the
  // outline.
  const Case cases[] = {
      {"polygon 1 of 3", 1, -1, 0, 0, false, 2},
      {"the only hole of polygon 2", 2, 0, 1, 2, false, 3},
      {"one of two holes of polygon 2", 2, 1, 2, 2, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = editable(GeometryType::MultiPolygon,
                         {squarePolygon(kLat, kLng, 0.001), squarePolygon(kLat, kLng + 0.01, 0.001),
                          holed(kLat, kLng + 0.02, c.holesOfPolygon2)});
    controller.setEditableGeometryItem(item.get());
    pick(c.polygon, c.hole);
    // Checks that removal is enabled for the picked part before it is asked for.
    ASSERT_EQ(tools(), "AHVSRX");
    controller.removeSelected();
    EXPECT_EQ(item->polygonsCount(), c.polygonsLeft);
    EXPECT_EQ(controller.polygonIndex(), c.nextPolygon);
    EXPECT_EQ(controller.editingHoles(), c.nextEditingHoles);
    // The selection shown is the new one: the polygon, or its first hole.
    const QGeoPolygon& polygon = item->polygon(c.nextPolygon);
    // For the row with two holes, hole 1 was removed, so holePath(0) is the hole that was left
    // alone.
    EXPECT_EQ(controller.selectedGeometry().path(),
              c.nextEditingHoles ? polygon.holePath(0) : polygon.path());
  }
}

TEST_F(EditableGeometryItemControllerTest, aSubPolygonIsDrawnByMapClicks) {
  auto item = editable(GeometryType::Polygon, {squarePolygon(kLat, kLng, 0.001)});
  controller.setEditableGeometryItem(item.get());
  // Created after the item is set, so the counts below cover just the entering and leaving of the
  // adding state.
  QSignalSpy adding(&controller, &EditableGeometryItemController::addPolygonOrHoleStateChanged);
  controller.enterAddingState(PolygonAddingState::ADDING_SUBPOLYGON);
  EXPECT_EQ(adding.count(), 1);
  EXPECT_TRUE(controller.addPolygonOrHoleState());
  EXPECT_FALSE(item->completed());
  // Entering the state appends an empty polygon at once and selects it, so the index moves from 0
  // to 1 before the first click.
  ASSERT_EQ(item->polygonsCount(), 2);
  EXPECT_EQ(controller.polygonIndex(), 1);
  EXPECT_EQ(tools(), "--V---");

  const QGeoCoordinate a(kLat + 0.01, kLng + 0.01);
  const QGeoCoordinate b(kLat + 0.011, kLng + 0.01);
  const QGeoCoordinate c(kLat + 0.011, kLng + 0.011);
  clickMap(a);
  clickMap(b, Qt::RightButton);  // never adds
  clickMap(b);
  // Two vertices do not make a ring yet, so Accept stays off; the third one turns it on.
  EXPECT_EQ(tools(), "--V---");
  // A vertex of the overlay and the map click that comes with it.
  controller.addPointToSelected(0, c);
  // The click at the vertex just inserted has to be swallowed, or the path would start with c
  // twice.
  clickMap(c);
  // New vertices go to the front: a, then b a, then c b a. The right click on b left no trace.
  EXPECT_EQ(item->polygon(1).path(), (QList<QGeoCoordinate>{c, b, a}));
  EXPECT_EQ(tools(), "A-V---");

  // Accepting keeps the new part; clicks select again.
  controller.exitAddingState();
  // One signal for entering and one for leaving.
  EXPECT_EQ(adding.count(), 2);
  EXPECT_TRUE(item->completed());
  EXPECT_EQ(tools(), "AHVSRX");
  clickMap(QGeoCoordinate(kLat + 0.02, kLng));
  EXPECT_EQ(item->polygon(1).size(), 3);
  pick(0, -1);
  EXPECT_EQ(controller.polygonIndex(), 0);

  // Cancelling removes it.
  controller.enterAddingState(PolygonAddingState::ADDING_SUBPOLYGON);
  clickMap(a);
  controller.exitAddingState();
  // Leaving the state keeps the unfinished part selected, so removing the selection takes away
  // that third polygon and leaves the two from before.
  controller.removeSelected();
  EXPECT_EQ(item->polygonsCount(), 2);
}

TEST_F(EditableGeometryItemControllerTest, aHoleIsDrawnByMapClicks) {
  auto item = editable(GeometryType::MultiPolygon,
                       {squarePolygon(kLat, kLng, 0.001), squarePolygon(kLat, kLng + 0.01, 0.01)});
  controller.setEditableGeometryItem(item.get());
  // The hole goes into the selected polygon, so the second one is picked first. Its size of 0.01
  // leaves room for vertices at offsets between 0.002 and 0.004.
  pick(1, -1);
  controller.enterAddingState(PolygonAddingState::ADDING_HOLE);
  // As with a sub-polygon, the empty ring exists as soon as the state is entered.
  ASSERT_EQ(item->polygon(1).holesCount(), 1);
  EXPECT_TRUE(controller.editingHoles());
  EXPECT_EQ(controller.polygonIndex(), 1);
  EXPECT_EQ(tools(), "--V---");

  const QGeoCoordinate a(kLat + 0.002, kLng + 0.012);
  const QGeoCoordinate b(kLat + 0.004, kLng + 0.012);
  const QGeoCoordinate c(kLat + 0.003, kLng + 0.014);
  controller.addPointToSelected(0, a);
  clickMap(a);  // the click of the vertex just added
  clickMap(a);  // a second click at the same place adds it again
  clickMap(b);
  clickMap(c);
  // The overlay inserts a, its own click is swallowed, the second click adds a again, then b and c
  // go in front. Swallowing therefore works once per inserted vertex, not for every click at that
  // place.
  EXPECT_EQ(item->polygon(1).holePath(0), (QList<QGeoCoordinate>{c, b, a, a}));
  EXPECT_EQ(tools(), "A-V---");
  // The toolbar stands above the northernmost vertex of the new hole.
  EXPECT_EQ(controller.editingToolsSettings()->anchorCoordinate(), b);

  controller.exitAddingState();
  EXPECT_EQ(tools(), "AHVSRX");
  EXPECT_TRUE(controller.editingHoles());
}

TEST_F(EditableGeometryItemControllerTest, theToolbarStandsAboveTheSelection) {
  // A line being drawn: its first vertex, until it is complete.
  EditableGeometryItem line(application::GeometryType::LINE, QGeoCoordinate(kLat, kLng), nullptr);
  controller.setEditableGeometryItem(&line);
  // One reference is used across a change of item below, so the settings object has to stay the
  // same for both items.
  const EditableGeometryEditingToolsSettings& settings = *controller.editingToolsSettings();
  controller.addPointToSelected(1, QGeoCoordinate(kLat + 0.001, kLng));
  // Vertex 1 lies further north, yet the anchor stays on vertex 0 while the line is incomplete.
  EXPECT_EQ(settings.anchorCoordinate(), QGeoCoordinate(kLat, kLng));
  line.setCompleted(true);
  controller.movePointOfSelected(0, QGeoCoordinate(kLat - 0.001, kLng));
  // Once complete, the northernmost vertex counts: vertex 0 went down to -0.001, so vertex 1 at
  // +0.001 carries the toolbar.
  EXPECT_EQ(settings.anchorCoordinate(), QGeoCoordinate(kLat + 0.001, kLng));

  // A polygon: the northernmost vertex of the selected ring, which moves
  // with it.
  auto item = editable(GeometryType::MultiPolygon,
                       {squarePolygon(kLat, kLng, 0.001), squarePolygon(kLat + 0.01, kLng, 0.001)});
  controller.setEditableGeometryItem(item.get());
  EXPECT_EQ(settings.anchorCoordinate(), item->polygon(0).path().first());
  pick(1, -1);
  // The second square starts at latitude offset 0.01 and is 0.001 high, which gives 0.011; the
  // move by 0.001 in latitude then makes it 0.012.
  EXPECT_EQ(settings.anchorCoordinate(), QGeoCoordinate(kLat + 0.011, kLng));
  controller.moveSelected(0.001, 0.0);
  EXPECT_EQ(settings.anchorCoordinate(), QGeoCoordinate(kLat + 0.012, kLng));
  controller.removePointOfSelected(0);
  // The vertex is taken from the selected polygon 1, whose ring had four.
  EXPECT_EQ(item->polygon(1).size(), 3);
}

TEST_F(EditableGeometryItemControllerTest, settingTheItemAgainStartsAfresh) {
  auto item = editable(GeometryType::MultiPolygon,
                       {squarePolygon(kLat, kLng, 0.001), squarePolygon(kLat, kLng + 0.01, 0.001)});
  controller.setEditableGeometryItem(item.get());
  pick(1, -1);
  controller.enterAddingState(PolygonAddingState::ADDING_SUBPOLYGON);
  ASSERT_TRUE(controller.addPolygonOrHoleState());

  // Both spies start after the adding state is entered, so they count just what setting the item
  // again emits.
  QSignalSpy anchor(controller.editingToolsSettings(),
                    &EditableGeometryEditingToolsSettings::anchorCoordinateChanged);
  QSignalSpy accept(controller.editingToolsSettings(),
                    &EditableGeometryEditingToolsSettings::acceptButtonEnabledChanged);
  // The same pointer must not be skipped as unchanged: the index has to go from the part being
  // drawn back to 0.
  controller.setEditableGeometryItem(item.get());
  EXPECT_EQ(controller.polygonIndex(), 0);
  EXPECT_FALSE(controller.addPolygonOrHoleState());
  EXPECT_FALSE(controller.editingHoles());
  // Reset without signals, then recomputed: the anchor and the accept
  // button come back with their signals.
  EXPECT_EQ(tools(), "AHVSRX");
  // Exactly one signal: a reset that emitted as well would make it two.
  EXPECT_EQ(anchor.count(), 1);
  EXPECT_EQ(accept.count(), 1);
  // The new implementation follows the picker; the old one is gone.
  pick(1, -1);
  EXPECT_EQ(controller.polygonIndex(), 1);
  clickMap(QGeoCoordinate(kLat + 0.05, kLng));
  // Polygon 2 is the empty part left from the interrupted drawing. A click still reaching the old
  // adding state would have given it a vertex.
  EXPECT_EQ(item->polygon(2).size(), 0);

  controller.setEditableGeometryItem(nullptr);
  EXPECT_EQ(tools(), "------");
  pick(1, -1);
  // Clearing the item took the index from 1 back to 0, and the pick after it has no effect.
  EXPECT_EQ(controller.polygonIndex(), 0);
}

// The overlay makes its controller in QML with both required properties.
TEST_F(EditableGeometryItemControllerTest, qmlMakesTheControllerButNotItsSettings) {
  EditableGeometryItemController::registerQmlTypes();
  auto item = editable(GeometryType::Polygon, {squarePolygon(kLat, kLng, 0.001)});
  QQmlEngine engine;
  // The QML text below refers to these two names, so they must match it and be set before the
  // component is created.
  engine.rootContext()->setContextProperty("editedItem", item.get());
  engine.rootContext()->setContextProperty("picker", picker);
  QQmlComponent component(&engine);
  component.setData(
      "import com.velmora.Backend 1.0\n"
      "EditableGeometryItemController { editableGeometryItem: editedItem; mapItemPicker: picker }",
      QUrl());
  // create() leaves the object to its caller. Declared after the engine, the pointer destroys the
  // object before the engine goes.
  std::unique_ptr<QObject> made(component.create());
  ASSERT_NE(made, nullptr) << component.errorString().toStdString();
  auto* created = qobject_cast<EditableGeometryItemController*>(made.get());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->editableGeometryItem(), item.get());
  EXPECT_EQ(created->mapItemPicker(), picker);
  EXPECT_EQ(toolbar(*created->editingToolsSettings()), "AHVS--");

  QQmlComponent settings(&engine);
  settings.setData("import com.velmora.Backend 1.0\nEditingToolsSettings {}", QUrl());
  // The refusal shows as soon as the text is compiled, so no create() is needed.
  EXPECT_TRUE(settings.isError());
  // Without its item the controller is not made.
  QQmlComponent incomplete(&engine);
  incomplete.setData(
      "import com.velmora.Backend 1.0\nEditableGeometryItemController { mapItemPicker: picker }",
      QUrl());
  std::unique_ptr<QObject> none(incomplete.create());
  // A missing required property comes to light on creation, so here the result of create() is
  // checked.
  EXPECT_EQ(none, nullptr);
}

}  // namespace
