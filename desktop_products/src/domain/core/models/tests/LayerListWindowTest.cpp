// The layers list and the annotations in display-name order bound to QML
// ListViews (xvfb): the current row is the model's selection and follows its
// item through re-sorts, inserts and removals; a layer without its data file
// is greyed. The screenshots are kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QColor>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/models/SortedDisplayNamesModel.h"
#include "domain/core/models/tests/AnnotationFixtures.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/models/tests/NameListWindow.h"
#include "testing/WindowTesting.h"

namespace {

using modelstest::day;
using modelstest::TestLayer;

// The layers list is filled with the same two colours that expectAnnotation looks for in the
// annotations list, so one pair of constants serves both checks.
constexpr const char* kSelected = modelstest::kSelectedRow;
constexpr const char* kRow = modelstest::kPlainRow;
// Swatch colours for %3 and %4 in the QML below. They have to differ, because a single swatch
// pixel is how a test reads dataItemAvailable.
constexpr const char* kWithData = "#ffffff";
constexpr const char* kWithoutData = "#606060";

// Both lists share one window and are driven through the C++ models: a test changes a model, grabs
// the window and compares pixels at fixed places. Delegates are looked up by objectName, so a
// row's name and its position are checked separately.
class LayerListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the newest first, the dates give Ortho 2 (day 3), Index 10 (day 2) and Index 9 (day 1)
    // in rows 0 to 2. Index 11 stays out until a test inserts it.
    m_layers.sortItems(AbstractLayerItemModel::SortType::NEWEST_FIRST);
    for (TestLayer* layer : {&m_ortho, &m_index10, &m_index9}) {
      m_layers.addLayer(layer->id(), layer, application::ItemState::EXISTING);
    }
    // The names go in out of order, so the expected rows can come from the sorting model and not
    // from the order of adding.
    for (const char* name : {"Area 10", "area 2", "Area 1"}) {
      m_annotations.addAnnotation(annotationtest::annotation(name).release());
    }
    // The context properties are set before showWindow builds the QML, so the names layers and
    // annotations resolve when the bindings are first evaluated.
    m_engine.rootContext()->setContextProperty("layers", &m_layers);
    m_engine.rootContext()->setContextProperty("annotations", &m_sortedAnnotations);
    // The pixel checks depend on this geometry: the list starts at y 10 and its delegates are 40
    // high. Binding currentIndex to selectedIndex is what lets the highlight move when the model
    // alone changes.
    const QString layersView = QStringLiteral(R"(
          ListView {
            x: 10; y: 10; width: 240; height: 200
            interactive: false
            model: layers
            currentIndex: layers.selectedIndex
            delegate: Rectangle {
              objectName: "row " + displayName
              width: 240; height: 40
              color: ListView.isCurrentItem ? "%1" : "%2"
              Text {
                x: 8; anchors.verticalCenter: parent.verticalCenter
                text: displayName; font.pixelSize: 16
                color: dataItemAvailable ? "white" : "#808080"
              }
              Rectangle {
                x: 210; y: 10; width: 20; height: 20
                color: dataItemAvailable ? "%3" : "%4"
              }
            }
          })")
                                   .arg(kSelected, kRow, kWithData, kWithoutData);
    m_window = modelstest::showWindow(
        m_engine, 520, 220,
        layersView + modelstest::namesListView("annotations", "annotations.selectedProxyIndex",
                                               "annotation ", 270, 200));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so grabAndKeep can dereference
    // m_window without a check.
    ASSERT_NE(m_window, nullptr);
  }

  QImage grabAndKeep(const char* name) {
    // The wait runs the event loop, giving the bindings and delegates time to catch up with the
    // model before the picture is taken.
    QTest::qWait(50);
    const QImage shot = desktop::testing::grab(*m_window);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, shot).isEmpty());
    return shot;
  }
  // Where the delegate named `name` is shown; it is checked to be at `row`.
  QPoint topLeftOf(const QString& name, int row) const {
    QQuickItem* delegate = desktop::testing::findItem(m_window->contentItem(), name);
    EXPECT_NE(delegate, nullptr);
    // EXPECT_NE records the failure but carries on, so this return keeps the null delegate from
    // being dereferenced.
    if (delegate == nullptr) return {};
    const QPoint topLeft = delegate->mapToScene(QPointF(0, 0)).toPoint();
    // Row 2, for example, has to start at y 10 + 40 * 2 = 90.
    EXPECT_EQ(topLeft.y(), 10 + 40 * row);
    return topLeft;
  }
  // The colour of the layer shown at `row` (its left edge, clear of the
  // text) and of its swatch.
  void expectRow(const QImage& shot, int row, const QString& name, const char* rowColor,
                 const char* swatchColor) {
    SCOPED_TRACE(testing::Message() << "row " << row << " " << name.toStdString());
    const QPoint topLeft = topLeftOf("row " + name, row);
    EXPECT_EQ(QColor(shot.pixel(topLeft + QPoint(3, 20))), QColor(rowColor));
    // The swatch covers x 210 to 229 and y 10 to 29 of its delegate, so this point lies in its
    // middle.
    EXPECT_EQ(QColor(shot.pixel(topLeft + QPoint(220, 20))), QColor(swatchColor));
  }
  void expectAnnotation(const QImage& shot, int row, const QString& name, const char* rowColor) {
    SCOPED_TRACE(testing::Message() << "annotation row " << row << " " << name.toStdString());
    const QPoint topLeft = topLeftOf("annotation " + name, row);
    EXPECT_EQ(QColor(shot.pixel(topLeft + QPoint(3, 20))), QColor(rowColor));
  }

  // Members are destroyed in reverse order, so the engine goes before the models its QML reads,
  // and the models go before the layers they point to.
  TestLayer m_ortho{"Ortho 2", day(3)};
  TestLayer m_index10{"Index 10", day(2), false};
  TestLayer m_index9{"Index 9", day(1)};
  TestLayer m_index11{"Index 11", day(0)};
  LayersListModel m_layers{edition::noEdition(), nullptr};
  AnnotationModel m_annotations{nullptr};
  SortedDisplayNamesModel m_sortedAnnotations{&m_annotations, nullptr};
  QQmlApplicationEngine m_engine;
  QQuickWindow* m_window = nullptr;
};

TEST_F(LayerListWindow, theCurrentRowFollowsTheSelectedLayer) {
  m_layers.setSelectedLayer(&m_index9);
  QImage shot = grabAndKeep("layer-list-selected");
  expectRow(shot, 0, "Ortho 2", kRow, kWithData);
  expectRow(shot, 1, "Index 10", kRow, kWithoutData);
  expectRow(shot, 2, "Index 9", kSelected, kWithData);

  // Reversing the order takes Index 9 from row 2 to row 0. The selection is not set again, so the
  // highlight has to follow the layer.
  m_layers.sortItems(AbstractLayerItemModel::SortType::OLDEST_FIRST);
  shot = grabAndKeep("layer-list-resorted");
  expectRow(shot, 0, "Index 9", kSelected, kWithData);
  expectRow(shot, 1, "Index 10", kRow, kWithoutData);
  expectRow(shot, 2, "Ortho 2", kRow, kWithData);

  // Index 11 is the oldest (day 0) and enters at row 0, pushing Index 9 to row 1. Removing Index
  // 10 then brings Ortho 2 up from row 3 to row 2.
  m_layers.addLayer(m_index11.id(), &m_index11, application::ItemState::NEW);
  m_layers.removeLayer(m_index10.id());
  shot = grabAndKeep("layer-list-inserted-and-removed");
  expectRow(shot, 0, "Index 11", kRow, kWithData);
  expectRow(shot, 1, "Index 9", kSelected, kWithData);
  expectRow(shot, 2, "Ortho 2", kRow, kWithData);
  EXPECT_EQ(m_layers.selectedLayer(), &m_index9);
}

TEST_F(LayerListWindow, theCurrentAnnotationKeepsItsNameInNaturalOrder) {
  // The index counts sorted rows, where 2 comes before 10 and case is ignored: Area 1, area 2,
  // Area 10. Row 1 is therefore area 2, and the source model must report that same annotation as
  // selected.
  m_sortedAnnotations.setSelectedProxyIndex(1);
  QImage shot = grabAndKeep("annotation-list-selected");
  EXPECT_EQ(m_annotations.selectedAnnotation()->displayName(), "area 2");
  expectAnnotation(shot, 0, "Area 1", kRow);
  expectAnnotation(shot, 1, "area 2", kSelected);
  expectAnnotation(shot, 2, "Area 10", kRow);

  // A new first name, then a renamed one that moves behind the selection.
  std::vector<std::unique_ptr<AnnotationItem>> added;
  added.push_back(annotationtest::annotation("area 0"));
  m_annotations.addAnnotations(std::move(added));
  AnnotationItem* first = m_annotations.annotations()[2];  // "Area 1"
  first->setDisplayName("Area 11");
  // The two changes cancel out for the selection: area 0 pushes area 2 down to row 2, and Area 1
  // leaving the front as Area 11 brings it back to row 1.
  m_annotations.notifyChanged(first->id());
  shot = grabAndKeep("annotation-list-moved");
  expectAnnotation(shot, 0, "area 0", kRow);
  expectAnnotation(shot, 1, "area 2", kSelected);
  expectAnnotation(shot, 2, "Area 10", kRow);
  expectAnnotation(shot, 3, "Area 11", kRow);
}

}  // namespace
