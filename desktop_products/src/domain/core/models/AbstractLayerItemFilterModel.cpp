/*
 * Pairs the selected row number with a persistent index on the same proxy row. setSelectedIndex()
 * records both, and each selectedProxyIndexChanged from the base class makes followSelectedItem()
 * copy the index's present row into the number. The filter asks each layer for its data file while
 * it runs, so a file that appears or vanishes changes the rows only once the filter runs again.
 */
#include "domain/core/models/AbstractLayerItemFilterModel.h"

#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AbstractLayerItemModel.h"

AbstractLayerItemFilterModel::AbstractLayerItemFilterModel(QObject* parent)
    : AbstractListFilterModel(parent) {
  // Announced whenever proxy rows may have moved.
  connect(this, &AbstractListFilterModel::selectedProxyIndexChanged, this,
          &AbstractLayerItemFilterModel::followSelectedItem);
}

void AbstractLayerItemFilterModel::setSourceModel(QAbstractItemModel* model) {
  // Must come before the source changes: with tracking off, the reset that follows finds nothing
  // to follow, and no index into the old source's rows is kept.
  setSelectedIndex(-1);
  AbstractListFilterModel::setSourceModel(model);
}

void AbstractLayerItemFilterModel::setSelectedIndex(int index) {
  // With 3 rows, a call with 7 stores 7 but tracks nothing, so selectedItem() is null while the
  // proxy has fewer than 8 rows.
  m_tracksItem = isProxyIndexValid(index);
  m_selectedItem =
      m_tracksItem ? QPersistentModelIndex(this->index(index, 0)) : QPersistentModelIndex();
  storeSelectedIndex(index);
}

void AbstractLayerItemFilterModel::storeSelectedIndex(int index) {
  if (index == m_selectedIndex) return;
  m_selectedIndex = index;
  emit selectedIndexChanged();
}

void AbstractLayerItemFilterModel::followSelectedItem() {
  if (!m_tracksItem) return;
  if (m_selectedItem.isValid()) {
    storeSelectedIndex(m_selectedItem.row());
  } else {  // the item left the proxy: removed, filtered out or reset away
    // Cleared before the signal goes out, so a slot that selects another row at once keeps its own
    // tracking.
    m_tracksItem = false;
    storeSelectedIndex(-1);
  }
}

void AbstractLayerItemFilterModel::setSelectedOrFirstItem(const AbstractLayerItem* item) {
  const auto* layers = qobject_cast<const AbstractLayerItemModel*>(sourceModel());
  if (item != nullptr && layers != nullptr) {
    const int sourceRow = layers->find(item->id());
    const int proxyRow = isSourceIndexValid(sourceRow) ? mapFromSourceIndex(sourceRow) : -1;
    if (proxyRow != -1) {
      setSelectedIndex(proxyRow);
      return;
    }
  }
  setSelectedIndex(rowCount() == 0 ? -1 : 0);
}

AbstractLayerItem* AbstractLayerItemFilterModel::selectedItem() const {
  if (sourceModel() == nullptr || !isProxyIndexValid(m_selectedIndex)) return nullptr;
  return sourceLayer(mapToSourceIndex(m_selectedIndex));
}

AbstractLayerItem* AbstractLayerItemFilterModel::sourceLayer(int sourceRow) const {
  const auto* layers = qobject_cast<const AbstractLayerItemModel*>(sourceModel());
  return layers != nullptr ? layers->getLayer(sourceRow) : nullptr;
}

bool AbstractLayerItemFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  // A source that is not an AbstractLayerItemModel yields no layers, so all its rows are hidden.
  const AbstractLayerItem* item = sourceLayer(sourceRow);
  return item != nullptr && item->dataItemAvailable();
}
