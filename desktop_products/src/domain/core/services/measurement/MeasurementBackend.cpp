/*
 * Keeps one measurement item at a time and moves between waiting, measuring and blocked. Every
 * change goes through the private drop or the two setters, which store the new value before they
 * signal, so handlers read the current state. The item is a child of the backend until
 * releaseMeasurement() hands it over; otherwise it is disconnected and deleted later from the
 * event loop.
 */
#include "domain/core/services/measurement/MeasurementBackend.h"

#include "Common/utils/Log.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"

using application::GeometryType;
using quarn::log::LogLevel;

MeasurementBackend::MeasurementBackend(MapService& mapService, NotificationService& notices,
                                       QObject* parent)
    : QObject(parent), m_mapService(&mapService), m_notices(notices) {
  // The initial state sends no signal, so the map's cursor stays as it was until the first change
  // of state.
  connect(this, &MeasurementBackend::measurementStateChanged, this,
          &MeasurementBackend::updateCursorFromState);
}

MeasurementBackend::~MeasurementBackend() {
  QUARN_LOG(LogLevel::DEBUG) << "Deleting MeasurementBackend";
  dropMeasurementItem();
}

void MeasurementBackend::addMeasurement(QGeoCoordinate coordinate) {
  if (m_state == State::BLOCKED) return;
  // An item left open would otherwise stay a child for the backend's life.
  if (m_measurementItem) {
    QObject::disconnect(m_measurementItem, nullptr, nullptr, nullptr);
    m_measurementItem->deleteLater();
  }
  m_measurementItem = new MeasurementItem(m_geometryType, coordinate, this);
  setMeasurementState(State::MEASURE);
  emit measurementItemChanged();
}

bool MeasurementBackend::validateMeasurementWithNotification() {
  if (!m_measurementItem) return false;
  if (m_measurementItem->valid()) return true;
  m_notices.showNotification(notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_AREA);
  return false;
}

void MeasurementBackend::exitMeasurementMode() {
  if (m_measurementItem) {
    // The type has to be read first, as dropping clears the pointer.
    const GeometryType type = m_measurementItem->type();
    dropMeasurementItem();
    setGeometryType(type);
  }
  setMeasurementState(State::DEFAULT);
}

void MeasurementBackend::updateCursorFromState() {
  if (m_state != State::BLOCKED) m_mapService->setMapCursor(Qt::CrossCursor);
}

void MeasurementBackend::enterMeasurementMode(GeometryType geometryType) {
  dropMeasurementItem();
  setGeometryType(geometryType);
  setMeasurementState(State::DEFAULT);
}

MeasurementItem* MeasurementBackend::releaseMeasurement() {
  MeasurementItem* item = m_measurementItem;
  if (!item) return nullptr;
  // Only the connections to the backend are cut; others of the item go with it to the caller.
  QObject::disconnect(item, nullptr, this, nullptr);
  item->setParent(nullptr);
  m_measurementItem = nullptr;
  emit measurementItemChanged();
  return item;
}

void MeasurementBackend::block() {
  // Blocked comes first, so a handler of the item's signal cannot start a new measurement.
  setMeasurementState(State::BLOCKED);
  dropMeasurementItem();
}

void MeasurementBackend::unblock() {
  if (m_geometryType == GeometryType::INVALID) return;
  dropMeasurementItem();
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
  // Cut before the deferred deletion, so the dying item signals nobody.
  QObject::disconnect(m_measurementItem, nullptr, nullptr, nullptr);
  m_measurementItem->deleteLater();
  m_measurementItem = nullptr;
  emit measurementItemChanged();
}
