#pragma once

// The measuring tool of the open project: the line or area being drawn, the
// geometry type chosen for it and whether measuring may go on. The project
// makes one while its measure mode lasts and blocks it while an annotation
// is edited. Main thread.

#include <QGeoCoordinate>
#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"

class MapService;
class NotificationService;
class MeasurementItem;

class MeasurementBackend : public QObject {
  Q_OBJECT
  Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
  Q_PROPERTY(MeasurementItem* measurementItem READ measurementItem NOTIFY measurementItemChanged)
  Q_PROPERTY(State measurementState READ measurementState NOTIFY measurementStateChanged)
  Q_PROPERTY(application::GeometryType geometryType READ geometryType NOTIFY geometryTypeChanged)

 public:
  enum class State { DEFAULT = 0, MEASURE = 1, BLOCKED = 2 };
  Q_ENUM(State)

  // The service and the notices the backend raises outlive it.
  MeasurementBackend(MapService& mapService, NotificationService& notices, QObject* parent);
  ~MeasurementBackend() override;

  // A child of the backend, or null.
  MeasurementItem* measurementItem() const { return m_measurementItem; }
  State measurementState() const { return m_state; }
  application::GeometryType geometryType() const { return m_geometryType; }

  // Drops the item being drawn, takes `geometryType` and waits for the first
  // point.
  Q_INVOKABLE void enterMeasurementMode(application::GeometryType geometryType);
  // Starts a new item of the geometry type at `coordinate`, dropping any
  // item still drawn; nothing while blocked.
  Q_INVOKABLE void addMeasurement(QGeoCoordinate coordinate);
  // Whether the item is valid; an invalid one shows FAILED_TO_CREATE_AREA.
  // False without an item.
  Q_INVOKABLE bool validateMeasurementWithNotification();
  // Drops the item, keeping its geometry type, and waits for a first point.
  Q_INVOKABLE void exitMeasurementMode();
  // The item passes to the caller (no longer a child); null when none.
  MeasurementItem* releaseMeasurement();
  // Suspends measuring and drops the item being drawn.
  void block();
  // Measuring may go on: with a chosen geometry type the item is dropped and
  // the tool waits for a first point; before any type nothing changes.
  void unblock();

  // Both store and signal only on a change.
  void setGeometryType(application::GeometryType geometryType);
  void setMeasurementState(State state);
  // The cross while measuring; while blocked the cursor is left alone.
  void updateCursorFromState();

 signals:
  void measurementItemChanged();
  void measurementStateChanged();
  void geometryTypeChanged();

 private:
  void dropMeasurementItem();

  MapService* m_mapService;
  NotificationService& m_notices;
  MeasurementItem* m_measurementItem = nullptr;
  State m_state = State::DEFAULT;
  application::GeometryType m_geometryType = application::GeometryType::INVALID;
};
