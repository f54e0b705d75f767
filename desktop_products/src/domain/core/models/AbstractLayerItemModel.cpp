/*
 * Keeps a list of borrowed item pointers in step with the model signals and with the selected row
 * held by the base class. Insertion and sortItems() share the ordering in comesBefore(), so a
 * sorted list stays sorted as items arrive; after a creation date changes, sortItems() has to be
 * called again. Both ways out of the list, removeItem() and an item's destroyed signal, end in
 * removeRow().
 */
#include "domain/core/models/AbstractLayerItemModel.h"

#include <algorithm>
#include <numeric>

#include "domain/core/models/AbstractLayerItem.h"

AbstractLayerItemModel::AbstractLayerItemModel(QObject* parent) : AbstractListModel(parent) {}

int AbstractLayerItemModel::rowCount(const QModelIndex& parent) const {
  // A flat list has no children, so a valid parent must report 0 rows.
  return parent.isValid() ? 0 : m_items.size();
}

QVariant AbstractLayerItemModel::data(const QModelIndex& index, int role) const {
  const AbstractLayerItem* item = getLayer(index.row());
  // An invalid index has row -1, which getLayer() turns into null, so it ends here as an empty
  // value.
  if (item == nullptr || !isAbstractLayerItemModelRole(role)) return {};
  switch (static_cast<ModelRole>(role)) {
    case Id:
      return item->id();
    case DisplayName:
      return item->displayName();
    case LayerType:
      return QVariant::fromValue(item->layerType());
    case DataItemAvailable:
      return item->dataItemAvailable();
    default:
      return {};
  }
}

QHash<int, QByteArray> AbstractLayerItemModel::roleNames() const {
  return {{Id, "id"},
          {DisplayName, "displayName"},
          {LayerType, "layerType"},
          {DataItemAvailable, "dataItemAvailable"}};
}

bool AbstractLayerItemModel::isAbstractLayerItemModelRole(int role) {
  // Both bounds are exclusive: FIRST is 257 and LAST is 262, so roles 258 to 261 pass. A subclass
  // has to answer its own roles before or after calling data() here.
  return role > FIRST && role < LAST;
}

bool AbstractLayerItemModel::isIndexValid(int row) const {
  return row >= 0 && row < m_items.size();
}

int AbstractLayerItemModel::rowCountWithDataItems() const {
  return int(std::count_if(m_items.begin(), m_items.end(), [](const AbstractLayerItem* item) {
    return item->dataItemAvailable();
  }));
}

AbstractLayerItem* AbstractLayerItemModel::getLayer(int row) const {
  return isIndexValid(row) ? m_items[row] : nullptr;
}

int AbstractLayerItemModel::find(const QUuid& id) const {
  // Linear search. A null id is compared like any other, which is why findLayer() rejects it
  // beforehand.
  for (int row = 0; row < m_items.size(); ++row) {
    if (m_items[row]->id() == id) return row;
  }
  return -1;
}

QUuid AbstractLayerItemModel::find(int row) const {
  return isIndexValid(row) ? m_items[row]->id() : QUuid();
}

AbstractLayerItem* AbstractLayerItemModel::findLayer(const QUuid& id) const {
  return id.isNull() ? nullptr : getLayer(find(id));
}

QUuid AbstractLayerItemModel::nextLayerItemWithAvailableDataItem(int startIndex) const {
  if (!isIndexValid(startIndex)) return {};
  // With 4 rows and start 2 this visits 3, 0 and 1, then stops. The start row itself is not
  // tested, so a list of one row gives a null id.
  for (int row = (startIndex + 1) % m_items.size(); row != startIndex;
       row = (row + 1) % m_items.size()) {
    if (m_items[row]->dataItemAvailable()) return m_items[row]->id();
  }
  return {};
}

QUuid AbstractLayerItemModel::previousLayerItemWithAvailableDataItem(int startIndex) const {
  if (!isIndexValid(startIndex)) return {};
  const int count = m_items.size();
  // Adding count before subtracting keeps the operand from going negative: from row 0 of 4 it
  // gives 3, whereas -1 % 4 is -1 in C++.
  for (int row = (startIndex + count - 1) % count; row != startIndex;
       row = (row + count - 1) % count) {
    if (m_items[row]->dataItemAvailable()) return m_items[row]->id();
  }
  return {};
}

void AbstractLayerItemModel::notifyDataChange(const QUuid& id) {
  const int row = find(id);
  if (row < 0) return;
  emit dataChanged(index(row), index(row), {});
}

bool AbstractLayerItemModel::comesBefore(const AbstractLayerItem* a,
                                         const AbstractLayerItem* b) const {
  // The comparisons are strict, so equal dates come before each other in neither direction.
  // std::stable_sort needs this, and it keeps such items in their present order.
  switch (m_sortType) {
    case SortType::NEWEST_FIRST:
      return b->metaData().creationDate() < a->metaData().creationDate();
    case SortType::OLDEST_FIRST:
      return a->metaData().creationDate() < b->metaData().creationDate();
    default:
      return false;
  }
}

int AbstractLayerItemModel::predictPositionAfterInsert(const AbstractLayerItem* item) const {
  if (m_sortType == SortType::UNSORTED) return m_items.size();
  // The first match is right only while the list is already in order. Newest first with days 9, 5,
  // 5, 2, a new item of day 5 passes both equal rows and gets row 3.
  for (int row = 0; row < m_items.size(); ++row) {
    if (comesBefore(item, m_items[row])) return row;
  }
  return m_items.size();
}

void AbstractLayerItemModel::sortItems() {
  if (m_items.isEmpty() || m_sortType == SortType::UNSORTED) return;
  QVector<int> oldRows(m_items.size());
  std::iota(oldRows.begin(), oldRows.end(), 0);
  std::stable_sort(oldRows.begin(), oldRows.end(),
                   [this](int a, int b) { return comesBefore(m_items[a], m_items[b]); });
  // oldRows maps new row to old row, and newRowOf is its inverse. If oldRows is {2, 0, 1},
  // newRowOf is {1, 2, 0}: the item from row 0 is now at row 1.
  QVector<int> newRowOf(m_items.size());
  for (int row = 0; row < oldRows.size(); ++row) newRowOf[oldRows[row]] = row;
  // Ascending old rows mean that nothing moves, so views get no layout change.
  if (std::is_sorted(oldRows.begin(), oldRows.end())) return;

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  QVector<AbstractLayerItem*> sorted;
  sorted.reserve(m_items.size());
  for (int oldRow : oldRows) sorted.append(m_items[oldRow]);
  m_items = sorted;
  // Read only after layoutAboutToBeChanged, because proxies and views may create persistent
  // indexes in answer to that signal, and those must be moved too.
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& index : from) to.append(this->index(newRowOf[index.row()]));
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);

  // The selection is a plain row number that changePersistentIndexList() does not touch, so it is
  // moved by hand.
  if (isIndexValid(selectedIndex())) setSelectedIndex(newRowOf[selectedIndex()]);
}

void AbstractLayerItemModel::sortItems(SortType type) {
  // Asking for the current type does nothing, even if dates have changed since; the overload
  // without an argument sorts regardless.
  if (type == m_sortType) return;
  m_sortType = type;
  sortItems();
}

void AbstractLayerItemModel::addItem(const QUuid& id, AbstractLayerItem* item,
                                     application::ItemState state) {
  if (item == nullptr) return;
  // The selection is remembered by id because the insert may shift its row: with row 1 selected
  // and an insert at row 0, the lookup afterwards gives 2. With nothing selected the id is null.
  const QUuid selectedId = find(selectedIndex());
  const int row = predictPositionAfterInsert(item);
  beginInsertRows(QModelIndex(), row, row);
  m_items.insert(row, item);
  endInsertRows();
  // The list holds raw pointers, so this connection is what takes out an item deleted elsewhere
  // before a row can be read through it.
  connect(item, &QObject::destroyed, this, &AbstractLayerItemModel::forgetDestroyedItem);
  setSelectedIndex(find(selectedId));
  if (state == application::ItemState::NEW) m_addedItems.prepend(id);
}

void AbstractLayerItemModel::removeItem(const QUuid& id) {
  const int row = find(id);
  if (row < 0) return;
  // Drops every connection from the item to this model, so its later destruction no longer reaches
  // forgetDestroyedItem() and adding it again does not connect twice.
  disconnect(m_items[row], nullptr, this, nullptr);
  removeRow(row);
  // Recorded after the row is gone, so slots run by the removal do not see the id here yet. The
  // added list is left alone: an item added as NEW and then removed is in both.
  m_removedItems.prepend(id);
}

void AbstractLayerItemModel::removeRow(int row) {
  // By row numbers alone: the item of the row may be in its destructor.
  const int selected = selectedIndex();
  beginRemoveRows(QModelIndex(), row, row);
  m_items.removeAt(row);
  endRemoveRows();
  // With row 3 selected, removing row 3 clears the selection, removing row 1 moves it to 2, and
  // removing row 4 leaves it.
  if (selected == row) {
    setSelectedIndex(-1);
  } else if (selected > row) {
    setSelectedIndex(selected - 1);
  }
}

void AbstractLayerItemModel::forgetDestroyedItem(QObject* item) {
  // Only the QObject part is left: compare pointers, never call the item.
  const auto row = std::find(m_items.begin(), m_items.end(), item) - m_items.begin();
  // An item that is not listed gives a row equal to the size, and nothing happens.
  if (row < m_items.size()) removeRow(int(row));
}

QVector<QUuid> AbstractLayerItemModel::ids() const {
  QVector<QUuid> result;
  result.reserve(m_items.size());
  for (const AbstractLayerItem* item : m_items) result.append(item->id());
  return result;
}

QVector<QUuid> AbstractLayerItemModel::idsWithDataItems() const {
  QVector<QUuid> result;
  for (const AbstractLayerItem* item : m_items) {
    if (item->dataItemAvailable()) result.append(item->id());
  }
  return result;
}

// In row order. The pointers are borrowed, and a result kept by the caller is not updated when an
// item is destroyed.
QVector<AbstractLayerItem*> AbstractLayerItemModel::layersWithDataItems() const {
  QVector<AbstractLayerItem*> result;
  for (AbstractLayerItem* item : m_items) {
    if (item->dataItemAvailable()) result.append(item);
  }
  return result;
}
