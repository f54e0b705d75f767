/*
 * Checks the selection contract of the list model base: no selection at the start, one signal on
 * either side of a real change, silence when the value stays the same, and the same behaviour
 * through the Qt property system. A minimal concrete model stands in for real lists, and a
 * recorder notes which selection is visible during each signal.
 */
#include "domain/core/models/base/AbstractListModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

namespace {

// QAbstractListModel leaves rowCount() and data() pure virtual, so both are stubbed. The model has
// no rows, yet the tests select rows 3 and 7, because the setter does no range check.
class StringListModel : public AbstractListModel {
 public:
  StringListModel() : AbstractListModel(nullptr) {}
  int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
  QVariant data(const QModelIndex&, int) const override { return {}; }
};

// Records each notification with the selection visible while it is emitted.
struct SelectionRecorder {
  // The lambdas capture this recorder's address, so it must stay in place while the model can
  // still emit.
  explicit SelectionRecorder(StringListModel& model) {
    QObject::connect(&model, &AbstractListModel::selectedIndexAboutToBeChanged,
                     [this, &model] { events << QString("before %1").arg(model.selectedIndex()); });
    QObject::connect(&model, &AbstractListModel::selectedIndexChanged,
                     [this, &model] { events << QString("after %1").arg(model.selectedIndex()); });
  }
  QStringList events;
};

}  // namespace

TEST(AbstractListModel, startsWithoutSelection) {
  StringListModel model;
  EXPECT_EQ(model.selectedIndex(), -1);
}

TEST(AbstractListModel, changeEmitsBeforeAndAfterWithOldAndNewSelection) {
  StringListModel model;
  SelectionRecorder recorder(model);

  model.setSelectedIndex(3);

  EXPECT_EQ(recorder.events, QStringList({"before -1", "after 3"}));
  EXPECT_EQ(model.selectedIndex(), 3);
}

TEST(AbstractListModel, settingTheSameIndexEmitsNothing) {
  StringListModel model;
  model.setSelectedIndex(3);
  // The spies are attached after the first selection, so they count only signals from the repeated
  // call.
  QSignalSpy before(&model, &AbstractListModel::selectedIndexAboutToBeChanged);
  QSignalSpy after(&model, &AbstractListModel::selectedIndexChanged);

  model.setSelectedIndex(3);

  EXPECT_EQ(before.count(), 0);
  EXPECT_EQ(after.count(), 0);
}

TEST(AbstractListModel, propertyWriteGoesThroughTheSetter) {
  // QML writes properties through the meta-object, as setProperty does.
  StringListModel model;
  SelectionRecorder recorder(model);

  // setProperty() returns true only for a property declared in the class; an undeclared name would
  // become a dynamic property and return false.
  ASSERT_TRUE(model.setProperty("selectedIndex", 7));

  EXPECT_EQ(recorder.events, QStringList({"before -1", "after 7"}));
  EXPECT_EQ(model.property("selectedIndex").toInt(), 7);
}

TEST(AbstractListModel, metaObjectDescribesTheSelection) {
  const QMetaObject& meta = AbstractListModel::staticMetaObject;
  EXPECT_STREQ(meta.className(), "AbstractListModel");
  // The meta-object lists a class's signals first, in declaration order, so swapping the two
  // signals in the header fails this check.
  EXPECT_EQ(meta.method(meta.methodOffset()).name(), "selectedIndexAboutToBeChanged");
  EXPECT_EQ(meta.method(meta.methodOffset() + 1).name(), "selectedIndexChanged");
  const QMetaProperty property = meta.property(meta.indexOfProperty("selectedIndex"));
  ASSERT_TRUE(property.isValid());
  EXPECT_EQ(property.type(), QVariant::Int);
  EXPECT_TRUE(property.isWritable());
  EXPECT_TRUE(property.hasNotifySignal());
  EXPECT_EQ(property.notifySignal().name(), "selectedIndexChanged");
}
