/*
 * Checks the grid of variants behind the report tables. Rows go in one at a time or as a whole
 * list, the first row of an empty model fixes the column count, and a row of another length is
 * refused with a runtime_error that leaves the model as it was. Reading outside the grid or in
 * another role gives an invalid variant.
 */
#include "UiToolkit/reporting/ReportTableModel.h"

#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <stdexcept>
#include <string>

namespace quarn::reporting {
namespace {

// Turns a throw into text that can be compared. The fallback string makes a missing throw fail the
// comparison, and an exception of another type passes through to the test framework.
std::string messageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no exception";
}

TEST(ReportTableModel, theFirstRowSetsTheColumnCount) {
  ReportTableModel model(QStringLiteral("Statistics"));
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 0);
  EXPECT_EQ(model.title(), QStringLiteral("Statistics"));

  // Cells of a row may differ in type, and the colour comes back as a QColor.
  model.addItem({QStringLiteral("Area"), 12, QColor(Qt::red)});
  model.addItem({QStringLiteral("Mean"), 3.5, QString()});
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.data(model.index(1, 1)).toDouble(), 3.5);
  EXPECT_EQ(model.data(model.index(0, 2)).value<QColor>(), QColor(Qt::red));
}

TEST(ReportTableModel, dataOutsideTheGridOrOfAnotherRoleIsInvalid) {
  ReportTableModel model;
  model.addItem({QStringLiteral("a"), QStringLiteral("b")});
  EXPECT_TRUE(model.data(model.index(0, 1)).isValid());
  EXPECT_FALSE(model.data(model.index(0, 1), Qt::EditRole).isValid());
  EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
  EXPECT_FALSE(model.data(model.index(0, 2)).isValid());
  EXPECT_FALSE(model.data(QModelIndex()).isValid());
}

TEST(ReportTableModel, aRowOfAnotherLengthThrowsAndChangesNothing) {
  ReportTableModel model;
  model.addItem({1, 2});
  EXPECT_EQ(messageOf([&] { model.addItem({1, 2, 3}); }),
            "Error adding item to ReportTable: Mismatch in number of items in row.");
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.columnCount(), 2);

  // The bad row is the last of three, so the two good ones ahead of it must not have replaced the
  // old content when the throw comes.
  EXPECT_EQ(messageOf([&] { model.setItems({{1, 2, 3}, {4, 5, 6}, {7}}); }),
            "Error adding multiple items to ReportTable: Mismatch in number of items in row.");
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 1);
}

TEST(ReportTableModel, setItemsReplacesTheRowsAndAnEmptyListClearsThem) {
  ReportTableModel model;
  model.setColumnHeaders({QStringLiteral("only")});
  model.addItem({1});
  // the headers are not consulted: a table of another width replaces the rows
  model.setItems({{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.data(model.index(1, 2)).toInt(), 6);
  model.setItems({});
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 0);
  // without rows any length starts a new table
  model.addItem({1, 2, 3, 4});
  EXPECT_EQ(model.columnCount(), 4);
}

TEST(ReportTableModel, removeLastItemDropsOneRowAndIgnoresAnEmptyModel) {
  ReportTableModel model;
  // On the empty model this must do nothing; the row count must not drop below zero.
  model.removeLastItem();
  model.addItem({1});
  model.addItem({2});
  model.removeLastItem();
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 1);
  model.removeLastItem();
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(ReportTableModel, textItemsTravelInAVariant) {
  ReportTableModel model;
  model.addItem({QVariant::fromValue(TextTableItem{QStringLiteral("caption"), Qt::AlignHCenter,
                                                   Qt::TextWordWrap})});
  const QVariant cell = model.data(model.index(0, 0));
  // The type is checked first, because value<TextTableItem>() would return a default item for a
  // variant of another type.
  ASSERT_EQ(cell.userType(), qMetaTypeId<TextTableItem>());
  EXPECT_EQ(cell.value<TextTableItem>().text, QStringLiteral("caption"));
  EXPECT_EQ(cell.value<TextTableItem>().alignment, Qt::AlignHCenter);
  // The registered name carries the namespaces, so moving or renaming the type changes it.
  EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<TextTableItem>()),
               "quarn::reporting::TextTableItem");
}

}  // namespace
}  // namespace quarn::reporting
