#pragma once

// An ordered list of layer items for QML, with a selected row that follows
// its item through inserts, removals and re-sorts, optional ordering by
// creation date, the ids of added and removed items (most recent first) and
// navigation to the next or previous layer whose data file is available.
//
// The model does not own its items. An item destroyed while listed leaves
// the list at once (without counting as removed), so no row ever points to a
// deleted item. Main thread (or the one thread that builds a project).

#include <QUuid>
#include <QVector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/base/AbstractListModel.h"

class AbstractLayerItem;

class AbstractLayerItemModel : public AbstractListModel {
  Q_OBJECT

 public:
  enum class SortType { UNSORTED = 0, NEWEST_FIRST = 1, OLDEST_FIRST = 2 };
  Q_ENUM(SortType)

  // FIRST and LAST only bound the roles; subclasses continue after LAST.
  enum ModelRole : int {
    FIRST = Qt::UserRole + 1,  // 257
    Id,
    DisplayName,
    LayerType,
    DataItemAvailable,
    LAST,
  };
  Q_ENUM(ModelRole)

  explicit AbstractLayerItemModel(QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  static bool isAbstractLayerItemModelRole(int role);

  bool isIndexValid(int row) const;
  int rowCountWithDataItems() const;
  // Null for a row out of range.
  AbstractLayerItem* getLayer(int row) const;
  // The first row of the id, or -1.
  int find(const QUuid& id) const;
  // The id at the row, null out of range.
  QUuid find(int row) const;
  // Null for a null or unknown id.
  AbstractLayerItem* findLayer(const QUuid& id) const;

  // The id of the nearest other row below (above), wrapping around, whose
  // data file is available; null when there is none or the start row is out
  // of range.
  Q_INVOKABLE QUuid nextLayerItemWithAvailableDataItem(int startIndex) const;
  Q_INVOKABLE QUuid previousLayerItemWithAvailableDataItem(int startIndex) const;

  // dataChanged for the item's row, all roles; nothing for an unknown id.
  void notifyDataChange(const QUuid& id);

  // The row addItem will insert `item` at: the end when unsorted, else after
  // every row that does not sort after it.
  int predictPositionAfterInsert(const AbstractLayerItem* item) const;
  // Re-sorts by the current sort type as a layout change: persistent indexes
  // and the selection stay on their items.
  void sortItems();
  // Sets the sort type and re-sorts, only when the type changes.
  void sortItems(SortType type);
  SortType sortType() const { return m_sortType; }

  const QVector<QUuid>& addedItems() const { return m_addedItems; }
  void setAddedItems(const QVector<QUuid>& ids) { m_addedItems = ids; }
  const QVector<QUuid>& removedItems() const { return m_removedItems; }
  void setRemovedItems(const QVector<QUuid>& ids) { m_removedItems = ids; }

  QVector<QUuid> ids() const;
  QVector<QUuid> idsWithDataItems() const;
  QVector<AbstractLayerItem*> layersWithDataItems() const;

 protected:
  // Inserts at predictPositionAfterInsert; a NEW item's id is remembered as
  // added. Nothing for a null item.
  void addItem(const QUuid& id, AbstractLayerItem* item, application::ItemState state);
  // Nothing for an unknown id; the id is remembered as removed.
  void removeItem(const QUuid& id);
  const QVector<AbstractLayerItem*>& items() const { return m_items; }

 private:
  bool comesBefore(const AbstractLayerItem* a, const AbstractLayerItem* b) const;
  void removeRow(int row);
  void forgetDestroyedItem(QObject* item);

  QVector<AbstractLayerItem*> m_items;
  QVector<QUuid> m_addedItems;
  QVector<QUuid> m_removedItems;
  SortType m_sortType = SortType::UNSORTED;
};
