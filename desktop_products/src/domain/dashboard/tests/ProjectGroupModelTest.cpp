/*
 * Checks how ProjectGroupModel orders its group values and what it announces when they change. The
 * fixture puts a fresh model over in-memory settings; a test changes it and compares values() with
 * the expected order. Signals go into a QSignalSpy where a count is enough, and into one string
 * list where the order between different signals matters.
 */
#include "domain/dashboard/ProjectGroupModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/dashboard/DashboardSettings.h"
#include "testing/QtPrinters.h"

using application::ProjectGroupType;

namespace {

// Each test starts from an empty saved order.
class ProjectGroupModelTest : public ::testing::Test {
 protected:
  // Members are built in this order: settings takes stored and model takes settings, so moving a
  // line up would hand over an object not yet constructed.
  application::testing::MemorySettings stored;
  DashboardSettings settings{stored};
  ProjectGroupModel model{ProjectGroupType::FARM, settings, nullptr};
};

}  // namespace

TEST_F(ProjectGroupModelTest, insertGoesAfterThePreviousValueOrFirst) {
  model.setItemValues({"A", "B"});
  QSignalSpy inserted(&model, &ProjectGroupModel::itemInserted);

  // There is no value "missing", so X goes to the front. Y then lands behind B, and the third call
  // changes nothing: two signals for three calls.
  model.insertItem("missing", "X");
  model.insertItem("B", "Y");
  model.insertItem("A", "B");  // already present

  EXPECT_EQ(model.values(), QStringList({"X", "A", "B", "Y"}));
  EXPECT_EQ(inserted.count(), 2);
}

TEST_F(ProjectGroupModelTest, appendRefusesDuplicates) {
  QSignalSpy appended(&model, &ProjectGroupModel::itemAppended);
  model.appendItem("A");
  model.appendItem("A");
  EXPECT_EQ(model.values(), QStringList({"A"}));
  EXPECT_EQ(appended.count(), 1);
}

TEST_F(ProjectGroupModelTest, moveIsARemovalThenAnInsertion) {
  model.setItemValues({"A", "B", "C"});
  QStringList log;
  QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { log << "removed"; });
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { log << "inserted"; });
  QObject::connect(&model, &ProjectGroupModel::itemMoved, [&] { log << "moved"; });

  // The target is an index in the finished list: with A taken out the list is B, C, and A goes
  // back in at 2, the end.
  model.moveItem(0, 2);
  EXPECT_EQ(model.values(), QStringList({"B", "C", "A"}));
  EXPECT_EQ(log, QStringList({"removed", "inserted", "moved"}));

  // The same row, a source below 0 and a target equal to the size, 3, are ignored without a
  // signal.
  for (auto [from, to] : {std::pair{1, 1}, {-1, 0}, {0, 3}}) model.moveItem(from, to);
  EXPECT_EQ(log.size(), 3);
}

TEST_F(ProjectGroupModelTest, refillKeepsCollapsedFlagsAndAppliesTheSavedOrder) {
  model.setItemValues({"A", "B"});
  // The flag belongs to the value, not to the row: B is collapsed at row 1 and must still be
  // collapsed at row 0 after the refill.
  model.setData(model.index(1), true, ProjectGroupModel::Collapsed);
  settings.setProjectGroupOrder(ProjectGroupType::FARM, {"B", "A"});
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

  model.setItemValues({"A", "B", "C"});

  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(inserted.count(), 0);
  // C is missing from the order, so it shares position 0 with B and keeps
  // its place after it.
  EXPECT_EQ(model.values(), QStringList({"B", "C", "A"}));
  EXPECT_TRUE(model.data(model.index(0), ProjectGroupModel::Collapsed).toBool());
}

TEST_F(ProjectGroupModelTest, unlistedValuesComeBeforeListedOnesAfterTheFirst) {
  // X is not in the model but still takes position 0, so B has 1. A and C are unlisted, share 0
  // and stay ahead of B.
  settings.setProjectGroupOrder(ProjectGroupType::FARM, {"X", "B"});
  model.setItemValues({"A", "B", "C"});
  EXPECT_EQ(model.values(), QStringList({"A", "C", "B"}));

  model.sortByValues({"A", "C", "A"});  // A listed twice takes its last position
  EXPECT_EQ(model.values(), QStringList({"B", "C", "A"}));
}

TEST_F(ProjectGroupModelTest, collapsedIsTheOnlyWritableRole) {
  model.setItemValues({"A"});
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // Writing the value the flag already has succeeds but sends no dataChanged.
  EXPECT_TRUE(model.setData(model.index(0), false, ProjectGroupModel::Collapsed));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(model.setData(model.index(0), "B", ProjectGroupModel::Value));
  EXPECT_FALSE(model.setData(model.index(1), true, ProjectGroupModel::Collapsed));
}

TEST_F(ProjectGroupModelTest, renameAndDeleteAnnounceTheirValues) {
  model.setItemValues({"A", "B"});
  QStringList log;
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                     log << QString("data %1").arg(roles.value(0));
                   });
  QObject::connect(&model, &ProjectGroupModel::itemRenamed,
                   [&](const QString& from, const QString& to) { log << from + ">" + to; });
  QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { log << "removed"; });
  QObject::connect(&model, &ProjectGroupModel::itemDeleted,
                   [&](const QString& value) { log << "deleted " + value; });

  model.setItemValue("A", "A");
  model.setItemValue("missing", "Z");
  model.deleteItem("missing");
  EXPECT_TRUE(log.isEmpty());

  model.setItemValue("A", "A2");
  model.deleteItem("B");
  // 257 is the Value role. The general model signal comes first, then the named one: dataChanged
  // before itemRenamed, rowsRemoved before itemDeleted.
  EXPECT_EQ(log, QStringList({"data 257", "A>A2", "removed", "deleted B"}));
  EXPECT_TRUE(model.valueExists("A2"));
  EXPECT_FALSE(model.valueExists("a2"));
}
