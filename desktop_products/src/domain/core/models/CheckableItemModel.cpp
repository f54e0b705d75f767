/*
 * Holds the entries by value and keeps a running count of the checked ones beside them. Single
 * edits go through setData, which stores a value that differs, moves the count by one and then
 * signals. The check-all and exclusive operations are loops over that path, so each flipped row
 * sends its own signals. Replacing the whole list counts afresh inside a model reset.
 */
#include "domain/core/models/CheckableItemModel.h"

CheckableItem::CheckableItem(const QString& name, bool checked, const QVariant& itemReference,
                             bool enabled)
    : m_name(name), m_checked(checked), m_enabled(enabled), m_itemReference(itemReference) {}

namespace {

template <typename T>
bool store(T& field, const T& value) {
  // Telling the caller that nothing differed is what lets setData skip the count and the signals.
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

bool CheckableItem::setName(const QString& name) { return store(m_name, name); }
bool CheckableItem::setChecked(bool checked) { return store(m_checked, checked); }
bool CheckableItem::setEnabled(bool enabled) { return store(m_enabled, enabled); }

CheckableItemModel::CheckableItemModel(QObject* parent) : QAbstractListModel(parent) {}

int CheckableItemModel::countChecked(const QVector<CheckableItem>& items) const {
  int n = 0;
  for (const CheckableItem& item : items) n += item.checked() ? 1 : 0;
  return n;
}

void CheckableItemModel::setItems(const QVector<CheckableItem>& items) {
  beginResetModel();
  m_items = items;
  // Must follow the assignment, because the setter ignores a count above the number of entries:
  // going from 2 entries to 5 with 4 checked, the 4 would be refused against the old list.
  setNumberOfCheckedItems(countChecked(m_items));
  endResetModel();
}

void CheckableItemModel::appendItem(const CheckableItem& item) {
  const int row = m_items.size();
  beginInsertRows(QModelIndex(), row, row);
  m_items.append(item);
  endInsertRows();
  // Done after the append, since the count is capped at the number of entries. For a first,
  // checked entry 0 < 1 lets it rise to 1; before the append 0 < 0 would not.
  if (item.checked()) updateNumberOfCheckedItems(true);
}

void CheckableItemModel::clear() {
  beginResetModel();
  m_items.clear();
  endResetModel();
  if (m_numberOfCheckedItems != 0) {
    m_numberOfCheckedItems = 0;
    emit numberOfCheckedItemsChanged();
  }
}

int CheckableItemModel::rowCount(const QModelIndex&) const { return m_items.size(); }

QVariant CheckableItemModel::data(const QModelIndex& index, int role) const {
  if (!isIndexValid(index)) return QVariant();
  const CheckableItem& item = m_items[index.row()];
  switch (static_cast<ModelRole>(role)) {
    case Name:
      return item.name();
    case Checked:
      return item.checked();
    case ItemReference:
      return item.itemReference();
    case Enabled:
      return item.enabled();
  }
  return QVariant();
}

bool CheckableItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!isIndexValid(index)) return false;
  // The mutable access detaches the vector from any copy it shares data with, so the list a caller
  // gave to setItems is not altered.
  CheckableItem& item = m_items[index.row()];
  if (role == Checked) {
    const bool checked = value.toBool();
    if (!item.setChecked(checked)) return false;
    // The count moves before itemCheckedChanged, so a listener that asks for it gets the new
    // value. A repeated value has already returned above, so the count cannot drift.
    updateNumberOfCheckedItems(checked);
    emit itemCheckedChanged(item.itemReference(), checked);
  } else if (role == Name) {
    if (!item.setName(value.toString())) return false;
  }
  emit dataChanged(index, index);
  return true;
}

QHash<int, QByteArray> CheckableItemModel::roleNames() const {
  return {
      {Name, "name"}, {Checked, "checked"}, {ItemReference, "itemReference"}, {Enabled, "enabled"}};
}

bool CheckableItemModel::isIndexValid(const QModelIndex& index) const {
  // An index of another model, such as a proxy sorting this one, is refused, as its row may mean a
  // different entry here.
  return index.isValid() && index.model() == this && index.column() >= 0 &&
         isIndexValid(index.row());
}

bool CheckableItemModel::isIndexValid(int row) const { return row >= 0 && row < m_items.size(); }

void CheckableItemModel::setNumberOfCheckedItems(int n) {
  if (n < 0 || n == m_numberOfCheckedItems || n > m_items.size()) return;
  m_numberOfCheckedItems = n;
  emit numberOfCheckedItemsChanged();
}

void CheckableItemModel::updateNumberOfCheckedItems(bool checked) {
  if (checked && m_numberOfCheckedItems < m_items.size()) {
    ++m_numberOfCheckedItems;
  } else if (!checked && m_numberOfCheckedItems > 0) {
    --m_numberOfCheckedItems;
  } else {
    return;
  }
  emit numberOfCheckedItemsChanged();
}

// References come in row order, and a disabled entry is included when it is checked.
QVector<QVariant> CheckableItemModel::extractCheckedItems() const {
  QVector<QVariant> references;
  for (const CheckableItem& item : m_items) {
    if (item.checked()) references.append(item.itemReference());
  }
  return references;
}

QVector<QVariant> CheckableItemModel::extractAllItems() const {
  QVector<QVariant> references;
  for (const CheckableItem& item : m_items) references.append(item.itemReference());
  return references;
}

QObject* CheckableItemModel::getItem(int row) const {
  if (!isIndexValid(row)) return nullptr;
  return m_items[row].itemReference().value<QObject*>();
}

QVariant CheckableItemModel::itemExclusivelyChecked() const {
  // Exclusiveness is not verified: with several entries checked, the one in the lowest row is
  // returned.
  const int row = indexOfFirstCheckedItem();
  return row < 0 ? QVariant() : m_items[row].itemReference();
}

int CheckableItemModel::indexOfFirstCheckedItem() const {
  for (int row = 0; row < m_items.size(); ++row) {
    if (m_items[row].checked()) return row;
  }
  return -1;
}

void CheckableItemModel::checkAll() { setAllItemsChecked(true); }

void CheckableItemModel::uncheckAll() { setAllItemsChecked(false); }

void CheckableItemModel::setAllItemsChecked(bool checked) {
  // Rows already in the wanted state stay silent. With 5 rows of which 2 are checked, checkAll
  // flips 3 and raises the count from 2 to 5 in single steps. The enabled flag is not consulted.
  for (int row = 0; row < m_items.size(); ++row) setItemChecked(row, checked);
}

void CheckableItemModel::setItemChecked(int index, bool checked) {
  // The parameter hides the method index(), hence this->. A row out of range yields an invalid
  // model index, which setData refuses.
  setData(this->index(index), checked, Checked);
}

void CheckableItemModel::setItemExclusivelyChecked(int index) {
  // The target is unchecked as well, so if it was checked it reports two changes, off and on, and
  // the count passes through 0. With an index out of range, nothing ends up checked.
  setAllItemsChecked(false);
  setItemChecked(index, true);
}
