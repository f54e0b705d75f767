// The obstacles of a project in display-name order, bound to a QML ListView
// (xvfb) through a SortedDisplayNamesModel over a BoundaryFilterModel: the
// natural order (1, 2, 10, case ignored), field boundaries and obstacles
// without their data file left out, and the current row the filter's
// selection. The screenshot is kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QColor>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "domain/core/models/BoundaryFilterModel.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/SortedDisplayNamesModel.h"
#include "domain/core/models/tests/BoundaryFixtures.h"
#include "domain/core/models/tests/NameListWindow.h"
#include "testing/WindowTesting.h"

namespace {

using geometry::VisualGeometryType;

using modelstest::kPlainRow;
using modelstest::kSelectedRow;

// Builds the whole chain from boundary items to a shown window, so a test only has to set the
// selection and look at the result.
class BoundaryListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    struct Shown {
      const char* name;
      VisualGeometryType type;
      bool withDataFile;
    };
    // The order and the mixed case are deliberate: insertion order differs from natural order.
    // "Field" fails on its type and "Obstacle 3" on its absent file, so three of the five rows
    // remain.
    const Shown boundaries[] = {{"Obstacle 10", VisualGeometryType::OBSTACLE, true},
                                {"Field", VisualGeometryType::BOUNDARY, true},
                                {"obstacle 2", VisualGeometryType::OBSTACLE, true},
                                {"Obstacle 3", VisualGeometryType::OBSTACLE, false},
                                {"Obstacle 1", VisualGeometryType::OBSTACLE, true}};
    int file = 0;
    for (const Shown& shown : boundaries) {
      m_items.push_back(boundarytest::boundary(
          shown.name, QString("bdr_%1.zip").arg(++file),
          boundarytest::area(geometrytest::kLat, geometrytest::kLng, 0.001, shown.type),
          shown.withDataFile, dataFolder()));
      // The model is given a raw pointer, while m_items keeps the ownership.
      m_model.addBoundary(m_items.back()->id(), m_items.back().get(),
                          application::ItemState::EXISTING, true);
    }
    m_obstacles.addAcceptedGeometryType(VisualGeometryType::OBSTACLE);

    // The name has to be known to the QML context before the list that binds to it is loaded.
    m_engine.rootContext()->setContextProperty("obstacles", &m_sorted);
    m_window = modelstest::showWindow(
        m_engine, 260, 180,
        modelstest::namesListView("obstacles", "obstacles.selectedProxyIndex", "row ", 10, 160));
    ASSERT_NE(m_window, nullptr);
  }
  // QTemporaryDir's path has no trailing slash, but the fixtures append file names directly.
  QString dataFolder() const { return m_data.path() + '/'; }

  // Members are destroyed in reverse order, so the engine goes before the models its QML binds to,
  // and the models before the items they point at.
  QTemporaryDir m_data;
  std::vector<std::unique_ptr<BoundaryItem>> m_items;
  BoundaryModel m_model{nullptr};
  BoundaryFilterModel m_obstacles{&m_model, nullptr};
  SortedDisplayNamesModel m_sorted{&m_obstacles, nullptr};
  QQmlApplicationEngine m_engine;
  QQuickWindow* m_window = nullptr;
};

TEST_F(BoundaryListWindow, obstaclesAreListedInNaturalOrderWithTheSelectionCurrent) {
  // The index counts sorted rows: 1 is "obstacle 2", although it was the third boundary added. The
  // choice is passed down to the filter model, which reports the boundary.
  m_sorted.setSelectedProxyIndex(1);
  EXPECT_EQ(m_obstacles.selectedBoundary()->displayName(), "obstacle 2");

  // Runs the event loop for a moment so that the new selection is drawn before the picture is
  // taken.
  QTest::qWait(50);
  const QImage shot = desktop::testing::grab(*m_window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("boundary-list-natural-order", shot).isEmpty());
  const char* order[] = {"Obstacle 1", "obstacle 2", "Obstacle 10"};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(order[row]);
    QQuickItem* delegate =
        desktop::testing::findItem(m_window->contentItem(), QString("row ") + order[row]);
    ASSERT_NE(delegate, nullptr);
    const QPoint topLeft = delegate->mapToScene(QPointF(0, 0)).toPoint();
    // Rows are 40 pixels high below a margin of 10, so their tops lie at 10, 50 and 90.
    EXPECT_EQ(topLeft.y(), 10 + 40 * row);
    // Sampled at half the row's height; only row 1 may have the selection colour.
    EXPECT_EQ(QColor(shot.pixel(topLeft + QPoint(3, 20))),
              QColor(row == 1 ? kSelectedRow : kPlainRow));
  }
  // Filtered boundaries must have no delegate at all, not merely an unseen one.
  for (const char* hidden : {"row Field", "row Obstacle 3"}) {
    EXPECT_EQ(desktop::testing::findItem(m_window->contentItem(), hidden), nullptr) << hidden;
  }
  // Below the three rows only the window's background shows.
  EXPECT_EQ(QColor(shot.pixel(20, 10 + 40 * 3 + 20)), QColor(modelstest::kWindowBackground));
}

}  // namespace
