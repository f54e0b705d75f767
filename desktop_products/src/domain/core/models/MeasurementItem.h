#pragma once

// The figure of the measurement tool: a line or an area being drawn.

#include "domain/core/models/EditableGeometryItem.h"

class MeasurementItem : public EditableGeometryItem {
  Q_OBJECT

 public:
  MeasurementItem(application::GeometryType type, const QGeoCoordinate& first, QObject* parent)
      : EditableGeometryItem(type, first, parent) {}
};
