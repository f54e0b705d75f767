/*
 * Filters a boundary model's rows by availability and visual type, and carries the source's
 * selection over to its own rows. The source selection is read as a boundary id, turned into a
 * source row and then mapped to a proxy row.
 */
#include "domain/core/models/BoundaryFilterModel.h"

#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"

BoundaryFilterModel::BoundaryFilterModel(BoundaryModel* model, QObject* parent)
    : AbstractLayerItemFilterModel(parent), m_boundaryModel(model) {
  setSourceModel(model);
}

void BoundaryFilterModel::addAcceptedGeometryType(geometry::VisualGeometryType type) {
  m_acceptedTypes.insert(int(type));
  // Runs the filter again, so types may be added at any time.
  invalidate();
}

bool BoundaryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  const auto* boundary = qobject_cast<const BoundaryItem*>(m_boundaryModel->getLayer(sourceRow));
  if (boundary == nullptr || !boundary->dataItemAvailable() || boundary->geometry() == nullptr) {
    return false;
  }
  return m_acceptedTypes.contains(int(boundary->geometry()->visualType()));
}

void BoundaryFilterModel::setSelectedOrFirstItem() {
  AbstractLayerItemFilterModel::setSelectedOrFirstItem(
      m_boundaryModel->getBoundary(m_boundaryModel->selectedBoundaryId()));
}

void BoundaryFilterModel::setSelectedOrNothing() {
  const int sourceRow = m_boundaryModel->find(m_boundaryModel->selectedBoundaryId());
  // A selected boundary that is unknown to the source, or none at all, clears the selection here.
  setSelectedIndex(isSourceIndexValid(sourceRow) ? mapFromSourceIndex(sourceRow) : -1);
}

// Does not select anything itself: the proxy first follows at the next selectedBoundaryChanged.
void BoundaryFilterModel::enableUpdateSetSelectedOrNothing() {
  connect(m_boundaryModel, &BoundaryModel::selectedBoundaryChanged, this,
          &BoundaryFilterModel::setSelectedOrNothing);
}

BoundaryItem* BoundaryFilterModel::selectedBoundary() const {
  return qobject_cast<BoundaryItem*>(selectedItem());
}

// Sorting uses the source model's own role number.
int BoundaryFilterModel::displayNameSortRole() const {
  return static_cast<const SortableDisplayNamesInterface*>(m_boundaryModel)->displayNameSortRole();
}
