/*
 * Exercises two list models: CheckableItemModel, whose entries carry a checked flag and a
 * reference value, and CustomIndexModel, whose formula records are found by id. Entries are set or
 * appended first, and signal spies then count what each later change reports. The counts matter as
 * much as the values, because repeating a change or naming something absent mostly has to stay
 * silent. The number of checked entries is expected to agree with the entries after every way of
 * changing them.
 */
#include "domain/core/models/CheckableItemModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "domain/core/models/CustomIndexModel.h"
#include "testing/QtPrinters.h"

namespace {

// Each entry's reference equals its row, so extracted references can be read as row numbers. For
// {true, false} this gives "e0", checked, with reference 0 and "e1", unchecked, with reference 1.
QVector<CheckableItem> entries(std::initializer_list<bool> checked) {
  QVector<CheckableItem> items;
  int n = 0;
  // The comma joins the append and the increment into one statement, so both belong to the loop
  // body without braces.
  for (bool c : checked) items.append(CheckableItem(QString("e%1").arg(n), c, n, true)), ++n;
  return items;
}

TEST(CheckableItemModel, checkAllSignalsEveryChangeOnceAndThenNothing) {
  CheckableItemModel model;
  model.setItems(entries({false, false, false}));
  // The spies are created after setItems(), so its signals are not part of the counts.
  QSignalSpy checked(&model, &CheckableItemModel::itemCheckedChanged);
  QSignalSpy count(&model, &CheckableItemModel::numberOfCheckedItemsChanged);
  QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
  model.checkAll();
  EXPECT_EQ(checked.count(), 3);
  // The count is announced for each entry that flips, not once for the whole call.
  EXPECT_EQ(count.count(), 3);
  EXPECT_EQ(rows.count(), 3);
  EXPECT_EQ(model.numberOfCheckedItems(), 3);
  // Third emission, second argument: the new checked state.
  EXPECT_TRUE(checked[2][1].toBool());
  // All entries are checked already, so the total stays at 3 + 3 + 3 = 9.
  model.checkAll();
  EXPECT_EQ(checked.count() + count.count() + rows.count(), 9);
  model.uncheckAll();
  EXPECT_EQ(model.numberOfCheckedItems(), 0);
}

TEST(CheckableItemModel, exclusiveChecksLeaveOneEntry) {
  CheckableItemModel model;
  model.setItems(entries({true, false, true}));
  EXPECT_EQ(model.numberOfCheckedItems(), 2);
  // Rows 0 and 2 are both checked here, and the lower one is reported.
  EXPECT_EQ(model.itemExclusivelyChecked(), QVariant(0));  // the first of two
  model.setItemExclusivelyChecked(1);
  EXPECT_EQ(model.numberOfCheckedItems(), 1);
  EXPECT_EQ(model.itemExclusivelyChecked(), QVariant(1));
  EXPECT_EQ(model.indexOfFirstCheckedItem(), 1);
  EXPECT_EQ(model.extractCheckedItems(), QVector<QVariant>{1});
  EXPECT_EQ(model.extractAllItems(), (QVector<QVariant>{0, 1, 2}));
  // A row beyond the three entries still clears the others, which leaves nothing checked, an
  // invalid variant and an index of -1.
  model.setItemExclusivelyChecked(7);
  EXPECT_EQ(model.numberOfCheckedItems(), 0);
  EXPECT_FALSE(model.itemExclusivelyChecked().isValid());
  EXPECT_EQ(model.indexOfFirstCheckedItem(), -1);
}

TEST(CheckableItemModel, setDataByRole) {
  struct Case {
    int role;
    QVariant value;
    bool answer;
    int rowSignals;
  };
  // Writing a value equal to the current one, as with "e0" or the unchecked state, answers false
  // and signals nothing.
  const Case cases[] = {{CheckableItemModel::Enabled, false, true, 1},
                        {CheckableItemModel::ItemReference, 42, true, 1},
                        {CheckableItemModel::Name, "e0", false, 0},
                        {CheckableItemModel::Name, "renamed", true, 1},
                        {CheckableItemModel::Checked, false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    CheckableItemModel model;
    model.setItems(entries({false}));
    QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(model.setData(model.index(0), c.value, c.role), c.answer);
    EXPECT_EQ(rows.count(), c.rowSignals);
    // Checked after every case: the enabled flag and the reference read as they did before the
    // call, also for the two roles that answered true.
    EXPECT_EQ(model.data(model.index(0), CheckableItemModel::Enabled), true);
    EXPECT_EQ(model.data(model.index(0), CheckableItemModel::ItemReference), 0);
  }
  CheckableItemModel model;
  // An empty model has no row 0, so the index is invalid and the write is refused.
  EXPECT_FALSE(model.setData(model.index(0), true, CheckableItemModel::Checked));
}

TEST(CheckableItemModel, countsFollowSetItemsAppendAndClear) {
  CheckableItemModel model;
  QSignalSpy count(&model, &CheckableItemModel::numberOfCheckedItemsChanged);
  model.appendItem(CheckableItem("a", true, QVariant(), true));
  EXPECT_EQ(model.numberOfCheckedItems(), 1);
  model.setItems(entries({true, true}));
  EXPECT_EQ(model.numberOfCheckedItems(), 2);
  model.setItems({});
  EXPECT_EQ(model.numberOfCheckedItems(), 0);
  // One signal for each step of the count from 0 to 1, 2 and back to 0. Clearing the empty model
  // changes nothing and adds none.
  EXPECT_EQ(count.count(), 3);
  model.clear();
  EXPECT_EQ(count.count(), 3);
  // With no entries the count cannot be 1, so the request leaves it at 0.
  model.setNumberOfCheckedItems(1);  // above the number of entries
  EXPECT_EQ(model.numberOfCheckedItems(), 0);
}

TEST(CheckableItemModel, referencesAreObjectsOnlyWhenTheyHoldOne) {
  // Declared before the model, so it outlives the entry that refers to it.
  QObject object;
  CheckableItemModel model;
  model.appendItem(CheckableItem("object", false, QVariant::fromValue(&object), true));
  model.appendItem(CheckableItem("number", false, 5, true));
  EXPECT_EQ(model.getItem(0), &object);
  // Row 1 holds a number rather than an object, and row 2 does not exist; both give null instead
  // of failing.
  EXPECT_EQ(model.getItem(1), nullptr);
  EXPECT_EQ(model.getItem(2), nullptr);
  EXPECT_FALSE(model.data(model.index(2), CheckableItemModel::Name).isValid());
  EXPECT_EQ(model.roleNames().value(CheckableItemModel::ItemReference), "itemReference");
}

TEST(CustomIndexModel, recordsAreFoundAndRemovedById) {
  const QUuid a = QUuid::createUuid();
  const QUuid b = QUuid::createUuid();
  CustomIndexModel model;
  model.setCustomIndices({{"NDVI2", "(nir-red)/(nir+red)", a}, {"Ratio", "nir/red", b}});
  // Stops the test on null, since the next line dereferences the result.
  ASSERT_NE(model.findCustomIndex(b), nullptr);
  EXPECT_EQ(model.findCustomIndex(b)->name, "Ratio");
  EXPECT_EQ(model.data(model.index(0), CustomIndexModel::Formula), "(nir-red)/(nir+red)");
  EXPECT_EQ(model.data(model.index(1), CustomIndexModel::Id), b);

  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  // An unknown id must leave the rows alone and emit no removal.
  model.removeCustomIndex(QUuid::createUuid());
  EXPECT_EQ(removed.count(), 0);
  EXPECT_EQ(model.rowCount(), 2);
  model.removeCustomIndex(a);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(model.findCustomIndex(a), nullptr);
  EXPECT_EQ(model.roleNames().value(CustomIndexModel::Name), "name");
}

}  // namespace
