#pragma once

// A proxy over a layer model with a selected row of its own (a proxy row,
// independent of the source's selection) that hides the layers whose data
// file is missing. The selected row follows its item when rows are inserted,
// removed or re-sorted, and becomes -1 when the item leaves the proxy.
// Main thread.

#include <QPersistentModelIndex>

#include "domain/core/models/AbstractListFilterModel.h"

class AbstractLayerItem;

class AbstractLayerItemFilterModel : public AbstractListFilterModel {
  Q_OBJECT
  Q_PROPERTY(
      int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

 public:
  explicit AbstractLayerItemFilterModel(QObject* parent);

  // Clears the own selection, then sets the source.
  void setSourceModel(QAbstractItemModel* model) override;

  // A proxy row; -1 for none. No range check (a row out of range follows
  // no item).
  int selectedIndex() const { return m_selectedIndex; }
  void setSelectedIndex(int index);
  // Selects the item's row, else the first row (-1 when there is none).
  void setSelectedOrFirstItem(const AbstractLayerItem* item);
  // The source item behind the selected row; null when there is none.
  AbstractLayerItem* selectedItem() const;

 signals:
  void selectedIndexChanged();

 protected:
  // Rows whose item exists and has its data file.
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  // The layer at a source row, null when there is none.
  AbstractLayerItem* sourceLayer(int sourceRow) const;

 private:
  void storeSelectedIndex(int index);
  void followSelectedItem();

  int m_selectedIndex = -1;
  // Whether the selection was set to a row, and that row's item.
  bool m_tracksItem = false;
  QPersistentModelIndex m_selectedItem;
};
