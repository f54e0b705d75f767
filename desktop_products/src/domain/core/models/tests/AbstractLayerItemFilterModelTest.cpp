/*
 * Checks the proxy that hides layers without data and keeps a selection of its own, counted in
 * proxy rows. Each test builds a fresh source of three layers, changes the source or the
 * selection, and then compares the visible rows, the selected layer and the number of selection
 * signals. The selection is expected to stick to the layer and not to the row number.
 */
#include "domain/core/models/AbstractLayerItemFilterModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

#include "domain/core/models/tests/LayerModelFixtures.h"
#include "testing/QtPrinters.h"

namespace {

using modelstest::day;
using modelstest::TestLayer;
using modelstest::TestLayerModel;

// Layers A (day 3), B (day 2, no data), C (day 1), newest first, seen
// through a proxy that shows A and C.
struct Filtered {
  // The sort type is set before the layers are added, and the proxy is attached last. Source rows
  // are then A 0, B 1, C 2 and proxy rows A 0, C 1.
  Filtered() : proxy(nullptr) {
    model.sortItems(AbstractLayerItemModel::SortType::NEWEST_FIRST);
    for (TestLayer* layer : {&a, &b, &c}) model.add(layer);
    proxy.setSourceModel(&model);
  }
  QString selectedName() const {
    const AbstractLayerItem* item = proxy.selectedItem();
    return item != nullptr ? item->displayName() : QString();
  }
  // The layers are declared before the model and the proxy, so they are destroyed after both and
  // the model's pointers stay valid to the end.
  TestLayer a{"A", day(3)}, b{"B", day(2), false}, c{"C", day(1)};
  TestLayerModel model;
  AbstractLayerItemFilterModel proxy;
};

TEST(AbstractLayerItemFilterModel, hidesLayersWithoutData) {
  Filtered f;
  EXPECT_EQ(f.proxy.rowCount(), 2);
  EXPECT_EQ(f.proxy.mapFromSourceIndex(1), -1);
  f.b.setAvailable(true);
  // Once the model announces the change, the proxy filters B again and shows it as a third row.
  f.model.notifyDataChange(f.b.id());
  EXPECT_EQ(f.proxy.rowCount(), 3);
}

TEST(AbstractLayerItemFilterModel, selectsTheGivenLayerOrElseTheFirstRow) {
  struct Case {
    const char* given;
    int expected;
  };
  // C sits in proxy row 1. B is hidden, "none" passes null and the stranger is not in the model,
  // so these three fall back to row 0.
  const Case cases[] = {{"C", 1}, {"A", 0}, {"B", 0}, {"none", 0}, {"stranger", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    Filtered f;
    TestLayer stranger("stranger");
    // A std::string makes the comparisons below compare text and not pointers.
    const std::string given = c.given;
    const AbstractLayerItem* item = given == "A"          ? &f.a
                                    : given == "B"        ? &f.b
                                    : given == "C"        ? &f.c
                                    : given == "stranger" ? &stranger
                                                          : nullptr;
    f.proxy.setSelectedOrFirstItem(item);
    EXPECT_EQ(f.proxy.selectedIndex(), c.expected);
  }
  AbstractLayerItemFilterModel empty(nullptr);
  TestLayerModel none;
  empty.setSourceModel(&none);
  // With no rows, neither an out-of-range index nor the fallback to the first row can select
  // anything.
  empty.setSelectedIndex(3);
  empty.setSelectedOrFirstItem(nullptr);
  EXPECT_EQ(empty.selectedIndex(), -1);
  EXPECT_EQ(empty.selectedItem(), nullptr);
}

TEST(AbstractLayerItemFilterModel, theOwnSelectionFollowsItsLayer) {
  struct Case {
    const char* change;
    int selectedAfter;
    const char* selectedName;
  };
  // C starts in row 1. N is newer than A and gives N, A, C, so C moves to 2; O goes below C and
  // leaves it at 1; oldest first gives C, A and so 0. B gaining data gives A, B, C and so 2.
  const Case cases[] = {
      {"a newer layer", 2, "C"},   {"an older layer", 1, "C"}, {"resort oldest first", 0, "C"},
      {"remove A", 0, "C"},        {"remove C", -1, ""},       {"C loses its data", -1, ""},
      {"B gets its data", 2, "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Filtered f;
    TestLayer newer("N", day(9)), older("O", day(0));
    f.proxy.setSelectedIndex(1);  // C
    // Created after the selection is set, so that the setup's own signal is not counted.
    QSignalSpy changed(&f.proxy, &AbstractLayerItemFilterModel::selectedIndexChanged);
    const std::string change = c.change;
    if (change == "a newer layer") f.model.add(&newer);
    if (change == "an older layer") f.model.add(&older);
    if (change == "resort oldest first")
      f.model.sortItems(AbstractLayerItemModel::SortType::OLDEST_FIRST);
    if (change == "remove A") f.model.removeItem(f.a.id());
    if (change == "remove C") f.model.removeItem(f.c.id());
    if (change == "C loses its data") {
      f.c.setAvailable(false);
      f.model.notifyDataChange(f.c.id());
    }
    if (change == "B gets its data") {
      f.b.setAvailable(true);
      f.model.notifyDataChange(f.b.id());
    }
    EXPECT_EQ(f.proxy.selectedIndex(), c.selectedAfter);
    EXPECT_EQ(f.selectedName(), c.selectedName);
    // Exactly one signal when the row number changes and none when it stays 1, so a move may not
    // be announced through an intermediate value.
    EXPECT_EQ(changed.count(), c.selectedAfter == 1 ? 0 : 1);
  }
}

TEST(AbstractLayerItemFilterModel, aNewSourceClearsTheSelection) {
  Filtered f;
  f.proxy.setSelectedIndex(1);
  QSignalSpy changed(&f.proxy, &AbstractLayerItemFilterModel::selectedIndexChanged);
  TestLayerModel other;
  f.proxy.setSourceModel(&other);
  EXPECT_EQ(f.proxy.selectedIndex(), -1);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(f.proxy.selectedItem(), nullptr);
}

}  // namespace
