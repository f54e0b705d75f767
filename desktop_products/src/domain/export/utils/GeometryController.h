#pragma once

// The base of the controllers that export boundaries, annotations and zones
// as vector files: it writes a geometry group as GeoJSON (WGS 84) or KML
// itself and leaves the shapefile, whose layout each kind decides, to the
// concrete controller. Main thread.

#include <QObject>
#include <QString>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "application/desktop_common/Result.h"
#include "domain/export/utils/ExportHelpers.h"

namespace application::exports {

class GeometryController : public QObject {
  Q_OBJECT

 public:
  using LatLngGroup = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;

  explicit GeometryController(QObject* parent = nullptr);

  // Writes `group` at `path` in `format`; FAILED, with no message, for a
  // value that is no format. GDAL's drivers must have been registered.
  ResultWrapper writeGeometryGroup(const LatLngGroup& group, const QString& path,
                                   GeometryFormat format) const;

  virtual ResultWrapper writeShapefile(const QString& path, LatLngGroup group) const = 0;
};

}  // namespace application::exports
