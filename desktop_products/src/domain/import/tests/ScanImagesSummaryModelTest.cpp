// The list model of a scan's warnings and errors: roles, the link test of the
// extra data, and the one-row update.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUrl>

#include "domain/import/ScanImagesSummaryModel.h"
#include "testing/QtPrinters.h"

namespace {

using Type = ScanImagesSummaryModel::EntryType;

// The three rows differ in their extra data: a string, a URL and an invalid QVariant. The role
// numbers are written out, so a renumbered role enum fails here.
TEST(ScanImagesSummaryModel, rolesAndTheLinkTestOfTheExtraData) {
  ScanImagesSummaryModel model;
  EXPECT_TRUE(model.isEmpty());
  model.addItem("missing", Type::ALDERWICK_THERM_DAT_MISSING, "text", QString("SN-1"));
  model.addItem("cameras", Type::UNSUPPORTED_CAMERAS, "list", QUrl("https://example.com/help"));
  model.addItem("gps", Type::TEXT, "files", QVariant());
  ASSERT_EQ(model.rowCount(), 3);
  // A list is flat, so a row used as parent has no children.
  EXPECT_EQ(model.rowCount(model.index(0)), 0);
  const QHash<int, QByteArray> roles = model.roleNames();
  EXPECT_EQ(roles.value(257), "summary");
  EXPECT_EQ(roles.value(261), "isExtraDataUrl");
  EXPECT_EQ(model.data(model.index(1), 257), "cameras");
  EXPECT_EQ(model.data(model.index(1), 258), "list");
  // The entry type compares equal to a plain integer; moving UNSUPPORTED_CAMERAS within its enum
  // changes this 1.
  EXPECT_EQ(model.data(model.index(1), 259), 1);
  EXPECT_EQ(model.data(model.index(1), 261), true);
  EXPECT_EQ(model.data(model.index(2), 261), false);  // nothing is no link
  // Three rows end at index 2, so row 3 is past the end and gives an invalid variant.
  EXPECT_FALSE(model.data(model.index(3), 257).isValid());
  // 262 and 256 are the neighbours just outside the roles 257 to 261.
  EXPECT_FALSE(model.data(model.index(0), 262).isValid());
  EXPECT_FALSE(model.data(model.index(0), 256).isValid());
}

TEST(ScanImagesSummaryModel, namesItsRolesAsTheSidebarAndTheDialogBindThem) {
  const ScanImagesSummaryModel model;
  EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "summary"},
                                                       {258, "description"},
                                                       {259, "entryType"},
                                                       {260, "extraData"},
                                                       {261, "isExtraDataUrl"}}));
}

// Both rows carry SN-1, so a lookup that did not stop at its first match would alter row 1 as
// well.
TEST(ScanImagesSummaryModel, anUpdateChangesTheFirstMatchingRowOnly) {
  ScanImagesSummaryModel model;
  model.addItem("a", Type::ALDERWICK_THERM_DAT_MISSING, "", QString("SN-1"));
  model.addItem("b", Type::ALDERWICK_THERM_DAT_MISSING, "", QString("SN-1"));
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // A key that no row holds changes nothing and emits no signal.
  model.updateItem(QString("SN-9"), QString());
  EXPECT_EQ(changed.count(), 0);
  model.updateItem(QString("SN-1"), QString());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
  // The third signal argument lists the changed roles, here the extra data alone.
  EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{260});
  EXPECT_EQ(model.data(model.index(0), 260), QString());
  EXPECT_EQ(model.data(model.index(1), 260), QString("SN-1"));
  model.clear();
  EXPECT_TRUE(model.isEmpty());
}

}  // namespace
