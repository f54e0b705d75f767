/*
 * Edits an ordered list of group values in which the value itself is the key, found by the linear
 * scan in rowOf. The insert, append, move, rename and delete methods announce a change twice:
 * first through the Qt row or data signals that views follow, then through a plain signal such as
 * itemMoved. A refill carries over the items whose values stay and applies the order from the
 * dashboard settings, all within one model reset.
 */
#include "domain/dashboard/ProjectGroupModel.h"

#include <QHash>

#include <algorithm>

#include "domain/dashboard/DashboardSettings.h"

ProjectGroupModel::ProjectGroupModel(application::ProjectGroupType type,
                                     DashboardSettings& settings, QObject* parent)
    : AbstractListModel(parent), m_type(type), m_settings(settings) {}

int ProjectGroupModel::rowOf(const QString& value) const {
  for (int row = 0; row < m_items.size(); ++row) {
    if (m_items[row].value == value) return row;
  }
  return -1;
}

void ProjectGroupModel::insertItem(const QString& previousValue, const QString& value) {
  if (valueExists(value)) return;
  // In a list A, B, C a previousValue of B is found at row 1 and gives position 2, so the new
  // value lands between B and C.
  const int position = rowOf(previousValue) + 1;  // 0 when previousValue is not listed
  beginInsertRows(QModelIndex(), position, position);
  m_items.insert(position, Item{value});
  endInsertRows();
  emit itemInserted();
}

void ProjectGroupModel::appendItem(const QString& value) {
  if (valueExists(value)) return;
  beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
  m_items.append(Item{value});
  endInsertRows();
  emit itemAppended();
}

void ProjectGroupModel::moveItem(int from, int to) {
  const int count = m_items.size();
  if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
  // The target row counts in the list after the removal. Moving row 0 to row 2 in A, B, C, D first
  // leaves B, C, D and then gives B, C, A, D. The last row is a valid target because the shortened
  // list accepts an insertion at its end.
  beginRemoveRows(QModelIndex(), from, from);
  const Item item = m_items.takeAt(from);
  endRemoveRows();
  beginInsertRows(QModelIndex(), to, to);
  m_items.insert(to, item);
  endInsertRows();
  emit itemMoved();
}

QStringList ProjectGroupModel::values() const {
  QStringList values;
  values.reserve(m_items.size());
  for (const Item& item : m_items) values << item.value;
  return values;
}

void ProjectGroupModel::setItemValues(const QStringList& values) {
  beginResetModel();
  // The new list is built beside the old one, because rowOf still searches m_items for the
  // collapsed flags to carry over.
  QVector<Item> items;
  items.reserve(values.size());
  for (const QString& value : values) {
    const int row = rowOf(value);
    items.append(row >= 0 ? m_items[row] : Item{value});
  }
  m_items = std::move(items);
  // Sorting emits nothing itself, so it has to happen before endResetModel for views to read the
  // final order.
  sortByValues(m_settings.getProjectGroupOrder(m_type));
  endResetModel();
}

void ProjectGroupModel::sortByValues(const QStringList& order) {
  QHash<QString, int> positions;
  for (int i = 0; i < order.size(); ++i) positions.insert(order[i], i);
  // Stable, so values with equal positions keep their order across refills.
  std::stable_sort(m_items.begin(), m_items.end(), [&positions](const Item& a, const Item& b) {
    // A value missing from the order ties with the first listed one. With the order B, A the items
    // A, X, B get the positions 1, 0, 0 and become X, B, A.
    return positions.value(a.value, 0) < positions.value(b.value, 0);
  });
}

bool ProjectGroupModel::valueExists(const QString& value) const { return rowOf(value) >= 0; }

void ProjectGroupModel::setItemValue(const QString& oldValue, const QString& newValue) {
  const int row = rowOf(oldValue);
  if (row >= 0) setItemValue(row, newValue);
}

void ProjectGroupModel::setItemValue(int row, const QString& newValue) {
  if (row < 0 || row >= m_items.size() || m_items[row].value == newValue) return;
  // Copied before the overwrite, since itemRenamed reports both names.
  const QString oldValue = m_items[row].value;
  m_items[row].value = newValue;
  emit dataChanged(index(row), index(row), {Value});
  emit itemRenamed(oldValue, newValue);
}

void ProjectGroupModel::deleteItem(const QString& value) {
  const int row = rowOf(value);
  if (row < 0) return;
  beginRemoveRows(QModelIndex(), row, row);
  m_items.removeAt(row);
  endRemoveRows();
  emit itemDeleted(value);
}

int ProjectGroupModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_items.size();
}

QVariant ProjectGroupModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_items.size()) return {};
  if (role == Value) return m_items[index.row()].value;
  if (role == Collapsed) return m_items[index.row()].collapsed;
  return {};
}

bool ProjectGroupModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= m_items.size() || role != Collapsed) return false;
  const bool collapsed = value.toBool();
  // Writing the flag it already has still counts as success, but sends no dataChanged.
  if (m_items[index.row()].collapsed != collapsed) {
    m_items[index.row()].collapsed = collapsed;
    emit dataChanged(index, index, {Collapsed});
  }
  return true;
}

QHash<int, QByteArray> ProjectGroupModel::roleNames() const {
  return {{Value, "value"}, {Collapsed, "collapsed"}};
}
