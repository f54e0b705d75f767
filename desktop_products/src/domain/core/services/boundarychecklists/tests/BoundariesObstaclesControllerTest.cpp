/*
 * Runs the controller against a real boundary model, a real map service and boundaries whose data
 * files lie in the test's data folder. The tests fill the model first and then construct the
 * controller, because its lists are taken at construction. They tick rows through the list models
 * and compare the result with the boundary model, the log and the map service's signals.
 */
#include "domain/core/services/boundarychecklists/BoundariesObstaclesController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGeoRectangle>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/tests/BoundaryFixtures.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/tests/CoreTestSupport.h"

namespace {

using geometry::VisualGeometryType;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// Owns the boundaries, while the model is handed raw pointers to them. Members are destroyed in
// reverse order, so m_items goes before m_model, and a controller local to a test goes before
// both.
class BoundariesObstaclesControllerTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // The folder has to exist before add() passes it on for a boundary's data file.
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  }

  // A boundary of the model, a square at `offsetDeg` east of the corner.
  BoundaryItem* add(const QString& name, VisualGeometryType type, bool withDataFile = true,
                    double offsetDeg = 0) {
    // A fresh UUID in each file name keeps the files apart, so a test can delete one boundary's
    // file and leave the others usable.
    m_items.push_back(boundarytest::boundary(
        name, "bdr_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".zip",
        boundarytest::area(geometrytest::kLat, geometrytest::kLng + offsetDeg, 0.001, type),
        withDataFile, folders().dataFolder()));
    BoundaryItem* item = m_items.back().get();
    m_model.addBoundary(item->id(), item, application::ItemState::EXISTING, true);
    return item;
  }
  static QStringList names(const CheckableItemModel& list) {
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row) {
      shown << list.data(list.index(row), CheckableItemModel::Name).toString();
    }
    return shown;
  }

  MapService m_map{settings()};
  BoundaryModel m_model{nullptr};
  std::vector<std::unique_ptr<BoundaryItem>> m_items;
};

TEST_F(BoundariesObstaclesControllerTest, listsSortNaturallyAndKeepOnlyUsableBoundaries) {
  // Added out of order on purpose. Plain character order would give "B", "a", "a 10", "a 9"; the
  // expected order ignores case and compares 9 and 10 as numbers.
  add("a 10", VisualGeometryType::OBSTACLE);
  add("B", VisualGeometryType::OBSTACLE);
  add("a 9", VisualGeometryType::OBSTACLE);
  add("a", VisualGeometryType::OBSTACLE);
  add("Field 2", VisualGeometryType::BOUNDARY);
  // An unset type is listed among the field boundaries, and its lower-case name still sorts before
  // "Field 2".
  add("field 1", VisualGeometryType::UNSET);
  add("No file", VisualGeometryType::BOUNDARY, false);
  add("Tops", VisualGeometryType::BOUNDARY_TOPS);
  add("Note", VisualGeometryType::ANNOTATION);
  BoundaryItem* bare = add("No geometry", VisualGeometryType::BOUNDARY);
  // The geometry is taken away after creation, so this boundary has its data file and lacks only
  // the geometry.
  bare->setGeometry(nullptr);

  const BoundariesObstaclesController controller(&m_model, m_map, nullptr);
  EXPECT_EQ(names(*controller.obstaclesModel()), QStringList({"a", "a 9", "a 10", "B"}));
  EXPECT_EQ(names(*controller.boundariesModel()), QStringList({"field 1", "Field 2"}));
  EXPECT_EQ(controller.obstaclesModel()->numberOfCheckedItems(), 0);

  // A snapshot: a later boundary is not listed.
  add("Late", VisualGeometryType::BOUNDARY);
  EXPECT_EQ(controller.boundariesModel()->rowCount(), 2);
}

TEST_F(BoundariesObstaclesControllerTest, ticksReachTheModelAndOnlyUsableTicksAreHandedOn) {
  // Sorting gives the boundary rows Field 0, Meadow 1 and Orchard 2; Pond is row 0 of the
  // obstacles. The row numbers below rely on this.
  BoundaryItem* pond = add("Pond", VisualGeometryType::OBSTACLE);
  BoundaryItem* field = add("Field", VisualGeometryType::BOUNDARY);
  BoundaryItem* meadow = add("Meadow", VisualGeometryType::BOUNDARY);
  add("Orchard", VisualGeometryType::BOUNDARY);
  BoundariesObstaclesController controller(&m_model, m_map, nullptr);
  CheckableItemModel& boundaries = *controller.boundariesModel();

  controller.obstaclesModel()->setItemChecked(0, true);
  boundaries.setItemChecked(0, true);  // Field
  boundaries.setItemChecked(1, true);  // Meadow
  EXPECT_TRUE(m_model.isChecked(pond->id()));
  EXPECT_TRUE(m_model.isChecked(field->id()));
  boundaries.setItemChecked(1, false);
  EXPECT_FALSE(m_model.isChecked(meadow->id()));
  // Field comes first although Pond was added and ticked before it, since the boundaries list is
  // read ahead of the obstacles.
  EXPECT_EQ(controller.validCheckedItems("BoundariesController"),
            (std::vector<BoundaryItem*>{field, pond}));

  // Its data file deleted, then the boundary itself: each is dropped.
  boundaries.setItemChecked(2, true);  // Orchard
  ASSERT_TRUE(QFile::remove(folders().dataFolder() + field->fileName()));
  // Orchard was added last, so this destroys it. Its row stays ticked, but the pointer has left
  // m_alive, which leads to the "No boundary" message below.
  m_items.back().reset();
  const LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(controller.validCheckedItems("BoundariesController"),
            (std::vector<BoundaryItem*>{pond}));
  EXPECT_EQ(log.count(LogLevel::ERROR, "BoundariesController: Boundary or obstacle has no data."),
            1u);
  EXPECT_EQ(
      log.count(LogLevel::ERROR, "BoundariesController: No boundary or obstacle in the model."),
      1u);

  controller.clearCheckedState();
  EXPECT_FALSE(m_model.isChecked(pond->id()));
  // Pond's row keeps its tick although its mark in the model is gone, so list and model differ
  // from here on.
  EXPECT_EQ(controller.obstaclesModel()->numberOfCheckedItems(), 1);
}

TEST_F(BoundariesObstaclesControllerTest, centringMovesTheLeftMapOnlyForAKnownBoundary) {
  BoundaryItem* field = add("Field", VisualGeometryType::BOUNDARY, true, 0.01);
  BoundariesObstaclesController controller(&m_model, m_map, nullptr);
  QSignalSpy asked(&m_map, &MapService::requestViewport);
  QSignalSpy moved(&m_map, &MapService::requestMoveMap);

  // A random id matches no boundary: the selection becomes null and the method returns before it
  // reaches the map service.
  controller.selectAndCenter(QUuid::createUuid());
  EXPECT_EQ(m_model.selectedBoundary(), nullptr);
  EXPECT_EQ(asked.count(), 0);

  controller.selectAndCenter(field->id());
  EXPECT_EQ(m_model.selectedBoundary(), field);
  ASSERT_EQ(asked.count(), 1);
  EXPECT_EQ(asked.front().at(0).value<application::MapPosition>(), application::MapPosition::LEFT);
  const QGeoRectangle view(QGeoCoordinate(48, 8), QGeoCoordinate(47, 9));
  // The test answers the viewport request in place of a map view, with a view spanning latitudes
  // 47 to 48 and longitudes 8 to 9; one move request must follow.
  emit m_map.sendViewport(application::MapPosition::LEFT, view, QSize(800, 600), view.center(), 12);
  ASSERT_EQ(moved.count(), 1);
  const QGeoRectangle bounds = moved.front().at(1).value<QGeoRectangle>();
  // Containment is tested, not equality, so the requested area may be larger than the field.
  EXPECT_TRUE(bounds.contains(field->geometry()->geoBoundingBox()));
}

}  // namespace
