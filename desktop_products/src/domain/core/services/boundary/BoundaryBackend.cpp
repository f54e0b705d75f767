#include "domain/core/services/boundary/BoundaryBackend.h"

BoundaryBackend::BoundaryBackend(BoundaryModel& boundaryModel, MapService& mapService,
                                 ProjectData& projectData, QObject* parent)
    : QObject(parent),
      m_boundaryModel(boundaryModel),
      m_mapService(mapService),
      m_projectData(projectData) {}

BoundaryBackend::~BoundaryBackend() = default;

bool BoundaryBackend::editingBoundaryGeometry() const {
  return m_editStates.testFlag(boundary::GEOMETRY_PHASE) &&
         (m_editStates & (boundary::ADDING | boundary::EDITING));
}

void BoundaryBackend::addBoundaryStart(geometry::VisualGeometryType visualType) {
  setSelectedVisualType(visualType);
  if (addingBoundary()) return;
  setEditState(boundary::ADDING, true);
}

void BoundaryBackend::setOnlyAdding(bool onlyAdding) {
  if (onlyAdding == m_onlyAdding) return;
  m_onlyAdding = onlyAdding;
  emit onlyAddingChanged();
}

void BoundaryBackend::setSelectedVisualType(geometry::VisualGeometryType visualType) {
  if (visualType == m_selectedVisualType) return;
  m_selectedVisualType = visualType;
  emit selectedVisualTypeChanged();
}

void BoundaryBackend::setEditState(boundary::EditState flag, bool on) {
  if (m_editStates.testFlag(flag) == on) return;
  m_editStates.setFlag(flag, on);
  emit editStatesChanged();
}
