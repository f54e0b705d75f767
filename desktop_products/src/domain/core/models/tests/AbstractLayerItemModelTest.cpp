/*
 * Exercises the layer list model on its own: navigation between layers with data, sorted
 * insertion, the selection, re-sorting, and the record of added and removed ids. Most tests are
 * tables whose cases each build a new model, so no state carries over from one case to the next.
 * Layers are owned by the tests and the model only points to them, which is why their lifetime
 * relative to the model matters and has a test of its own.
 */
#include "domain/core/models/AbstractLayerItemModel.h"

#include <gtest/gtest.h>

#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "domain/core/models/tests/LayerModelFixtures.h"
#include "testing/QtPrinters.h"

namespace {

using application::ItemState;
using modelstest::day;
using modelstest::TestLayer;
using modelstest::TestLayerModel;
using SortType = AbstractLayerItemModel::SortType;

// Layers named A, B, C, ... listed in that order; `available` tells which
// have their data file ('x') and which not ('-').
struct Listed {
  explicit Listed(const std::string& available) {
    for (std::size_t i = 0; i < available.size(); ++i) {
      // "x-x" gives A of day 0 with data, B of day 1 without, and C of day 2 with data.
      layers.push_back(std::make_unique<TestLayer>(QString(QChar('A' + int(i))), day(int(i)),
                                                   available[i] == 'x'));
      model.add(layers.back().get());
    }
  }
  // An id that matches no layer becomes the text "null", so the tables can state "no such layer"
  // like a name.
  QString nameOf(const QUuid& id) const {
    const AbstractLayerItem* layer = model.findLayer(id);
    return layer != nullptr ? layer->displayName() : QString("null");
  }
  // Declared before the model, so the model is destroyed first and its layers are still alive at
  // that point.
  std::vector<std::unique_ptr<TestLayer>> layers;
  TestLayerModel model;
};

TEST(AbstractLayerItemModel, navigatesToTheNearestOtherLayerWithData) {
  struct Case {
    const char* available;
    int start;
    const char* next;
    const char* previous;
  };
  // The search wraps round both ends and never answers the start row. In "-x-x" from row 3, going
  // forward wraps to A, which has no data, and stops at B; going back skips C and also stops at B.
  // "x--" from row 0 finds only itself, hence null. A start outside the rows, such as -1 or 2 in
  // "xx", gives null as well.
  const Case cases[] = {
      {"x", 0, "null", "null"},  {"-", 0, "null", "null"},   {"x--", 2, "A", "A"},
      {"x--", 1, "A", "A"},      {"x--", 0, "null", "null"}, {"xxx", 2, "A", "B"},
      {"xxx", 0, "B", "C"},      {"-x-x", 3, "B", "B"},      {"xx", -1, "null", "null"},
      {"xx", 2, "null", "null"}, {"", 0, "null", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available << " from " << c.start);
    Listed listed(c.available);
    EXPECT_EQ(listed.nameOf(listed.model.nextLayerItemWithAvailableDataItem(c.start)), c.next);
    EXPECT_EQ(listed.nameOf(listed.model.previousLayerItemWithAvailableDataItem(c.start)),
              c.previous);
  }
}

TEST(AbstractLayerItemModel, predictsTheInsertRowByCreationDate) {
  struct Case {
    SortType sort;
    std::vector<int> days;  // of the listed rows, in row order
    int newDay;
    int expectedRow;
  };
  // A layer with an equal date goes behind those already listed: day 5 into 9, 5, 1 lands in row
  // 2, and so it does in 1, 5, 9 oldest first. Unsorted models append whatever the date, so day 10
  // lands in row 3.
  const Case cases[] = {
      {SortType::NEWEST_FIRST, {}, 5, 0},
      {SortType::NEWEST_FIRST, {9, 5, 1}, 6, 1},
      {SortType::NEWEST_FIRST, {9, 5, 1}, 5, 2},
      {SortType::NEWEST_FIRST, {9, 5, 1}, 0, 3},
      {SortType::NEWEST_FIRST, {9, 5, 1}, 10, 0},
      {SortType::OLDEST_FIRST, {1, 5, 9}, 5, 2},
      {SortType::OLDEST_FIRST, {1, 5, 9}, 0, 0},
      {SortType::UNSORTED, {9, 5, 1}, 10, 3},
      {SortType::UNSORTED, {}, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sort) << ", new day " << c.newDay);
    TestLayerModel model;
    // Sorting the empty model only sets the type, which then decides where each add() puts its
    // layer.
    model.sortItems(c.sort);
    std::vector<std::unique_ptr<TestLayer>> layers;
    for (int d : c.days) {
      layers.push_back(std::make_unique<TestLayer>("old", day(d)));
      model.add(layers.back().get());
    }
    TestLayer added("new", day(c.newDay));
    // Asked before the insert. The row that add() really uses must agree with the prediction.
    EXPECT_EQ(model.predictPositionAfterInsert(&added), c.expectedRow);
    model.add(&added);
    EXPECT_EQ(model.find(added.id()), c.expectedRow);
    // The new layer is declared after the model and so dies before it; it is taken out while still
    // alive.
    model.removeItem(added.id());
  }
}

TEST(AbstractLayerItemModel, theSelectionFollowsItsItemThroughInsertsAndRemovals) {
  // Rows are B (day 5) and C (day 1), newest first; one of them is selected.
  struct Case {
    const char* change;
    int selectedBefore;
    int selectedAfter;
    const char* selectedName;
  };
  // With C selected in row 1, A arriving above shifts it to 2 and removing B shifts it to 0.
  // Removing the selected layer itself clears the selection and does not pass it to a neighbour.
  const Case cases[] = {
      {"insert A above", 1, 2, "C"},  {"insert A above", 0, 1, "B"}, {"insert D below", 1, 1, "C"},
      {"insert A above", -1, -1, ""}, {"remove B", 1, 0, "C"},       {"remove B", 0, -1, ""},
      {"remove C", 0, 0, "B"},        {"remove C", 1, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.change << ", " << c.selectedBefore << " selected");
    TestLayerModel model;
    model.sortItems(SortType::NEWEST_FIRST);
    TestLayer a("A", day(9)), b("B", day(5)), cLayer("C", day(1)), d("D", day(0));
    // Added in the opposite order on purpose: the sort type still puts B in row 0 and C in row 1.
    model.add(&cLayer);
    model.add(&b);
    model.setSelectedIndex(c.selectedBefore);
    const std::string change = c.change;
    if (change == "insert A above") model.add(&a);
    if (change == "insert D below") model.add(&d);
    if (change == "remove B") model.removeItem(b.id());
    if (change == "remove C") model.removeItem(cLayer.id());
    EXPECT_EQ(model.selectedIndex(), c.selectedAfter);
    // Also called with -1 when nothing is selected, where it must answer null.
    const AbstractLayerItem* selected = model.getLayer(model.selectedIndex());
    EXPECT_EQ(selected != nullptr ? selected->displayName() : QString(), c.selectedName);
  }
}

TEST(AbstractLayerItemModel, sortingMovesRowsAsALayoutChangeAndKeepsTheSelection) {
  TestLayer a("A", day(1)), b("B", day(3)), c("C", day(2));
  TestLayerModel model;
  for (TestLayer* layer : {&a, &b, &c}) model.add(layer);
  model.setSelectedIndex(0);  // A
  // Starts on C in row 2 and must be carried along by every sort, as views rely on such indexes
  // across a layout change.
  const QPersistentModelIndex persistentC(model.index(2));
  QSignalSpy layoutChanges(&model, &QAbstractItemModel::layoutChanged);
  QSignalSpy dataChanges(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy selectionChanges(&model, &AbstractListModel::selectedIndexChanged);

  model.sortItems(SortType::NEWEST_FIRST);
  // Days 3, 2, 1 put A last. The selected A therefore goes from row 0 to 2 with one signal, and
  // the persistent index on C goes from 2 to 1.
  EXPECT_EQ(model.names(), (QStringList{"B", "C", "A"}));
  EXPECT_EQ(layoutChanges.count(), 1);
  EXPECT_EQ(dataChanges.count(), 0);
  EXPECT_EQ(model.selectedIndex(), 2);
  EXPECT_EQ(selectionChanges.count(), 1);
  EXPECT_EQ(persistentC.row(), 1);

  // The same type again does nothing, even with a date changed meanwhile.
  a.setCreationDate(day(9));
  model.sortItems(SortType::NEWEST_FIRST);
  EXPECT_EQ(layoutChanges.count(), 1);
  // Without an argument the current type is applied again, so the new date of A, day 9, now takes
  // it to the top.
  model.sortItems();
  EXPECT_EQ(model.names(), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(model.selectedIndex(), 0);
  EXPECT_EQ(persistentC.row(), 2);

  model.sortItems(SortType::OLDEST_FIRST);
  EXPECT_EQ(model.names(), (QStringList{"C", "B", "A"}));
  EXPECT_EQ(model.selectedIndex(), 2);

  TestLayerModel empty;
  // Watches the signal that opens a layout change, so even a begun one would show on the empty
  // model.
  QSignalSpy emptyLayout(&empty, &QAbstractItemModel::layoutAboutToBeChanged);
  empty.sortItems(SortType::NEWEST_FIRST);
  empty.sortItems();
  EXPECT_EQ(emptyLayout.count(), 0);
}

TEST(AbstractLayerItemModel, aDestroyedLayerLeavesTheList) {
  auto a = std::make_unique<TestLayer>("A");
  auto b = std::make_unique<TestLayer>("B");
  TestLayer c("C");
  TestLayerModel model;
  model.add(a.get());
  model.add(b.get());
  model.add(&c);
  model.setSelectedIndex(2);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

  // Destroyed while still listed. The model must drop the row by itself, which moves the selected
  // C from row 2 to 1.
  a.reset();
  EXPECT_EQ(model.names(), (QStringList{"B", "C"}));
  EXPECT_EQ(model.selectedIndex(), 1);
  // Selects B, so that the next destruction hits the selected layer and must clear the selection.
  model.setSelectedIndex(0);
  b.reset();
  EXPECT_EQ(model.names(), (QStringList{"C"}));
  EXPECT_EQ(model.selectedIndex(), -1);
  EXPECT_EQ(removed.count(), 2);
  EXPECT_EQ(model.rowCountWithDataItems(), 1);
  // Destruction is not recorded as a removal; only removeItem() adds to this list.
  EXPECT_TRUE(model.removedItems().isEmpty());

  // A layer removed from the model may be destroyed without touching it.
  model.removeItem(c.id());
  EXPECT_EQ(model.removedItems(), QVector<QUuid>{c.id()});
}

TEST(AbstractLayerItemModel, keepsTheAddedAndRemovedIdsMostRecentFirst) {
  TestLayer a("A"), b("B"), c("C");
  TestLayerModel model;
  model.add(&a, ItemState::NEW);
  model.add(&b, ItemState::EXISTING);
  model.add(&c, ItemState::NEW);
  // B was added as EXISTING and is therefore missing here.
  EXPECT_EQ(model.addedItems(), (QVector<QUuid>{c.id(), a.id()}));
  model.removeItem(a.id());
  // An unknown id is ignored and leaves no trace in the removed ids.
  model.removeItem(QUuid::createUuid());
  model.removeItem(b.id());
  // B is recorded although it was never among the added ids.
  EXPECT_EQ(model.removedItems(), (QVector<QUuid>{b.id(), a.id()}));
  EXPECT_EQ(model.ids(), QVector<QUuid>{c.id()});
  // A null layer is refused, so the row count stays at one.
  model.addItem(QUuid::createUuid(), nullptr, ItemState::NEW);
  EXPECT_EQ(model.rowCount(), 1);
}

TEST(AbstractLayerItemModel, answersTheBaseRolesAndLookups) {
  Listed listed("x-");
  const TestLayerModel& model = listed.model;
  const AbstractLayerItem* a = listed.layers[0].get();
  struct Case {
    int row, role;
    QVariant expected;
  };
  // The base model answers roles 258 to 261. Its neighbours 257 and 262 give an empty value, as do
  // the rows -1 and 2 just outside the list.
  const Case cases[] = {
      {0, 258, a->id()},
      {0, 259, "A"},
      {0, 260, QVariant::fromValue(application::LayerType::IMAGE)},
      {0, 261, true},
      {1, 261, false},
      {0, 257, QVariant()},
      {0, 262, QVariant()},
      {2, 259, QVariant()},
      {-1, 259, QVariant()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", role " << c.role);
    EXPECT_EQ(model.data(model.index(c.row), c.role), c.expected);
  }
  EXPECT_EQ(model.roleNames().size(), 4);
  EXPECT_EQ(model.roleNames().value(261), "dataItemAvailable");
  EXPECT_EQ(model.rowCountWithDataItems(), 1);
  EXPECT_EQ(model.idsWithDataItems(), QVector<QUuid>{a->id()});
  EXPECT_EQ(model.findLayer(QUuid()), nullptr);
  // find() works both ways: a row gives an id, or the null id when out of range, and an id gives a
  // row, or -1 when unknown.
  EXPECT_EQ(model.find(5), QUuid());
  EXPECT_EQ(model.find(QUuid::createUuid()), -1);

  QSignalSpy changed(&listed.model, &QAbstractItemModel::dataChanged);
  listed.model.notifyDataChange(listed.layers[1]->id());
  listed.model.notifyDataChange(QUuid::createUuid());
  // One signal for two calls: the unknown id announces nothing.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  // By Qt's convention an empty role list means that any role may have changed.
  EXPECT_TRUE(changed[0][2].value<QVector<int>>().isEmpty());
}

}  // namespace
