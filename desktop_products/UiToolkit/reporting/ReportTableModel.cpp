/*
 * Keeps a grid of QVariant cells and hands them out through Qt's table model interface. Row
 * lengths are checked on the way in, so columnCount can take the width from the first row alone.
 */
#include "UiToolkit/reporting/ReportTableModel.h"

#include <stdexcept>

namespace quarn::reporting {

namespace {

[[maybe_unused]] const int kTextTableItemType = qRegisterMetaType<TextTableItem>("quarn::reporting::TextTableItem");

}  // namespace

ReportTableModel::ReportTableModel(const QString& title, QObject* parent)
    : QAbstractTableModel(parent), m_title(title) {}

int ReportTableModel::rowCount(const QModelIndex&) const { return m_items.size(); }

int ReportTableModel::columnCount(const QModelIndex&) const {
  return m_items.isEmpty() ? 0 : m_items.first().size();
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= m_items.size()) return {};
  const QList<QVariant>& row = m_items.at(index.row());
  if (index.column() < 0 || index.column() >= row.size()) return {};
  return row.at(index.column());
}

void ReportTableModel::addItem(const QList<QVariant>& row) {
  // The first row put into an empty model is accepted at any length and fixes the width: after a
  // row of 3 cells, a row of 2 throws.
  if (!m_items.isEmpty() && row.size() != m_items.first().size()) {
    throw std::runtime_error("Error adding item to ReportTable: Mismatch in number of items in row.");
  }
  m_items.append(row);
}

void ReportTableModel::setItems(const QList<QList<QVariant>>& rows) {
  for (const QList<QVariant>& row : rows) {
    // rows.first() is reached only inside the loop, so an empty list is never asked for a first
    // row.
    if (row.size() != rows.first().size()) {
      throw std::runtime_error(
          "Error adding multiple items to ReportTable: Mismatch in number of items in row.");
    }
  }
  m_items = rows;
}

void ReportTableModel::removeLastItem() {
  if (!m_items.isEmpty()) m_items.removeLast();
}

}  // namespace quarn::reporting
