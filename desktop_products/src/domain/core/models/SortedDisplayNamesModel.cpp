/*
 * Presents the rows of another model in display-name order and passes selection through to
 * whichever model below owns it. Construction runs defineSorting(), which asks the source
 * interface for its model and name role; setSourceModel() then decides by runtime type whether
 * that model is accepted. For a layer filter the class reads and writes the filter's own selected
 * row and relays its change signal, while for a plain list model the base class handles selection.
 */
#include "domain/core/models/SortedDisplayNamesModel.h"

#include "domain/core/models/AbstractLayerItemFilterModel.h"
#include "domain/core/models/SortableDisplayNamesInterface.h"
#include "domain/core/models/SortedDisplayNames.h"
#include "domain/core/models/base/AbstractListModel.h"

SortedDisplayNamesModel::SortedDisplayNamesModel(SortableDisplayNamesInterface* source,
                                                 QObject* parent)
    : AbstractListFilterModel(parent), m_source(source) {
  defineSorting();
}

void SortedDisplayNamesModel::defineSorting() {
  if (m_source == nullptr) return;
  // The name comparison is made in lessThan(), and the role set below tells it what to read.
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setSourceModel(m_source->abstractItemModel());
  setSortRole(m_source->displayNameSortRole());
  sort(0, Qt::AscendingOrder);
}

void SortedDisplayNamesModel::setSourceModel(QAbstractItemModel* model) {
  if (qobject_cast<AbstractListModel*>(model) != nullptr) {
    AbstractListFilterModel::setSourceModel(model);
  } else if (auto* filter = qobject_cast<AbstractLayerItemFilterModel*>(model)) {
    setSourceModel(filter);
  }
}

void SortedDisplayNamesModel::setSourceModel(AbstractLayerItemFilterModel* model) {
  if (model == nullptr) return;
  AbstractListFilterModel::setSourceModel(model);  // drops the previous source's relay
  addSourceConnection(connect(model, &AbstractLayerItemFilterModel::selectedIndexChanged, this,
                              &SortedDisplayNamesModel::selectedProxyIndexChanged));
}

int SortedDisplayNamesModel::selectedSourceIndex() const {
  if (const auto* filter = qobject_cast<const AbstractLayerItemFilterModel*>(sourceModel())) {
    return filter->selectedIndex();
  }
  return AbstractListFilterModel::selectedSourceIndex();
}

void SortedDisplayNamesModel::setSelectedProxyIndex(int proxyIndex) {
  if (auto* filter = qobject_cast<AbstractLayerItemFilterModel*>(sourceModel())) {
    // The view passes a row in sorted order, while the filter counts rows in its own order, so the
    // row is mapped first.
    filter->setSelectedIndex(mapToSourceIndex(proxyIndex));
  } else {
    AbstractListFilterModel::setSelectedProxyIndex(proxyIndex);
  }
}

bool SortedDisplayNamesModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  return sortedDisplayNames::LessThanOperator()(sourceModel()->data(left, sortRole()).toString(),
                                                sourceModel()->data(right, sortRole()).toString());
}
