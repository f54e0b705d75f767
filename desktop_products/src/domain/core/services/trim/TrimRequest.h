#pragma once

// What one trimming run works from, copied on the main thread before the
// worker starts: the boundary's identity, name and geometry, and one entry
// per checked layer in list order. The worker reads only this copy, never
// the list model, the boundary item or the layer items, which the main
// thread may change or delete while it runs.

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QUuid>
#include <QVector>

#include <limits>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "application/desktop_common/ApplicationEnums.h"

class BoundaryItem;
class CheckableItemModel;
class ImageLayerItem;

namespace core::services {

// A layer offered for trimming, as the reference of its check-list entry.
struct TrimLayerData {
  QUuid id;
  QString displayName;
  QString imageIndexName;
  QString imageIndexFormula;
  application::ImageLayerType imageLayerType = application::ImageLayerType::INVALID;
  application::ColorMode colorMode = application::ColorMode::INVALID;
  application::ColorMapEqualizationMode equalizationMode =
      application::ColorMapEqualizationMode::INVALID;
  application::ColorMapOutOfBoundsMode outOfBoundsMode =
      application::ColorMapOutOfBoundsMode::INVALID;
  double userSetMinValue = std::numeric_limits<double>::quiet_NaN();
  double userSetMaxValue = std::numeric_limits<double>::quiet_NaN();
  QJsonObject processingOptions;
};

// The colour-map fields stay at their defaults for a layer without colour map.
TrimLayerData trimLayerDataFrom(const ImageLayerItem& layer);

struct TrimRequest {
  QUuid boundaryId;  // null when no boundary was selected
  QString boundaryName;
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> boundary;
  QVector<TrimLayerData> layers;
};

// Main thread. Entries whose reference is not a TrimLayerData are skipped.
TrimRequest makeTrimRequest(const CheckableItemModel& entries, const BoundaryItem* boundary);

}  // namespace core::services

Q_DECLARE_METATYPE(core::services::TrimLayerData)
