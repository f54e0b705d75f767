/*
 * Translates the source's selected row into proxy rows and back without storing a selection. Reads
 * go from selectedSourceIndex() through mapFromSourceIndex(), writes go through mapToSourceIndex()
 * into the source, and the source's change signal is relayed as selectedProxyIndexChanged. The
 * proxy's own row signals are relayed the same way, since they can move the selection while the
 * source row stays put.
 */
#include "domain/core/models/AbstractListFilterModel.h"

#include "domain/core/models/base/AbstractListModel.h"

AbstractListFilterModel::AbstractListFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
  // Every change that may move the selected row to another proxy row.
  connect(this, &QAbstractItemModel::layoutChanged, this,
          &AbstractListFilterModel::selectedProxyIndexChanged);
  connect(this, &QAbstractItemModel::rowsInserted, this,
          &AbstractListFilterModel::selectedProxyIndexChanged);
  connect(this, &QAbstractItemModel::rowsRemoved, this,
          &AbstractListFilterModel::selectedProxyIndexChanged);
  connect(this, &QAbstractItemModel::modelReset, this,
          &AbstractListFilterModel::selectedProxyIndexChanged);
}

void AbstractListFilterModel::setSourceModel(QAbstractItemModel* model) {
  // Done first, or the former source would go on announcing selection changes through this proxy.
  disconnectSourceModel();
  QSortFilterProxyModel::setSourceModel(model);
  // A null model or one of another type fails the cast and gets no relay; its selection then reads
  // as -1.
  if (auto* listModel = qobject_cast<AbstractListModel*>(model)) {
    addSourceConnection(connect(listModel, &AbstractListModel::selectedIndexChanged, this,
                                &AbstractListFilterModel::selectedProxyIndexChanged));
  }
}

void AbstractListFilterModel::disconnectSourceModel() {
  for (const QMetaObject::Connection& connection : m_sourceConnections) disconnect(connection);
  m_sourceConnections.clear();
}

void AbstractListFilterModel::addSourceConnection(const QMetaObject::Connection& connection) {
  // setSourceModel() drops everything remembered here before it switches, so a subclass must add
  // its connections after calling the base version.
  m_sourceConnections.append(connection);
}

int AbstractListFilterModel::selectedSourceIndex() const {
  const auto* listModel = qobject_cast<const AbstractListModel*>(sourceModel());
  return listModel != nullptr ? listModel->selectedIndex() : -1;
}

int AbstractListFilterModel::selectedProxyIndex() const {
  return mapFromSourceIndex(selectedSourceIndex());
}

void AbstractListFilterModel::setSelectedProxyIndex(int proxyIndex) {
  auto* listModel = qobject_cast<AbstractListModel*>(sourceModel());
  if (listModel == nullptr) return;
  listModel->setSelectedIndex(mapToSourceIndex(proxyIndex));
}

int AbstractListFilterModel::mapFromSourceIndex(int index) const {
  if (index < 0 || !isSourceIndexValid(index)) return -1;
  // A filtered-out row maps to an invalid index, whose row is -1. With source rows 0 to 3, row 1
  // hidden and no sorting, source row 2 gives proxy row 1, and mapToSourceIndex(1) gives 2 again.
  return mapFromSource(sourceModel()->index(index, 0)).row();
}

int AbstractListFilterModel::mapToSourceIndex(int proxyIndex) const {
  if (!isProxyIndexValid(proxyIndex)) return -1;
  return mapToSource(index(proxyIndex, 0)).row();
}

bool AbstractListFilterModel::isProxyIndexValid(int proxyIndex) const {
  return proxyIndex >= 0 && proxyIndex < rowCount();
}

bool AbstractListFilterModel::isSourceIndexValid(int sourceIndex) const {
  // The null check comes first because a proxy has no source until one is set.
  return sourceModel() != nullptr && sourceIndex >= 0 && sourceIndex < sourceModel()->rowCount();
}
