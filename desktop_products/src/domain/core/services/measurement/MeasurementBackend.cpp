#include "domain/core/services/measurement/MeasurementBackend.h"

#include "domain/core/models/MeasurementItem.h"

using application::GeometryType;

MeasurementBackend::MeasurementBackend(MapService& mapService, QObject* parent)
    : QObject(parent), m_mapService(&mapService) {}

MeasurementBackend::~MeasurementBackend() = default;

void MeasurementBackend::enterMeasurementMode(GeometryType geometryType) {
  dropMeasurementItem();
  setGeometryType(geometryType);
  setMeasurementState(State::DEFAULT);
}

MeasurementItem* MeasurementBackend::releaseMeasurement() {
  MeasurementItem* item = m_measurementItem;
  if (!item) return nullptr;
  QObject::disconnect(item, nullptr, this, nullptr);
  item->setParent(nullptr);
  m_measurementItem = nullptr;
  emit measurementItemChanged();
  return item;
}

void MeasurementBackend::block() {
  setMeasurementState(State::BLOCKED);
  dropMeasurementItem();
}

void MeasurementBackend::unblock() {
  if (m_geometryType != GeometryType::INVALID) {
    dropMeasurementItem();
    emit geometryTypeChanged();
  }
  setMeasurementState(State::DEFAULT);
}

void MeasurementBackend::setGeometryType(GeometryType geometryType) {
  if (geometryType == m_geometryType) return;
  m_geometryType = geometryType;
  emit geometryTypeChanged();
}

void MeasurementBackend::setMeasurementState(State state) {
  if (state == m_state) return;
  m_state = state;
  emit measurementStateChanged();
}

void MeasurementBackend::dropMeasurementItem() {
  if (!m_measurementItem) return;
  QObject::disconnect(m_measurementItem, nullptr, nullptr, nullptr);
  m_measurementItem->deleteLater();
  m_measurementItem = nullptr;
  emit measurementItemChanged();
}
