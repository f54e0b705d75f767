/*
 * Sends a geometry group to the writer for its format: GeoJSON and KML go straight to fileService,
 * a shapefile to the subclass's writeShapefile, which takes the group by value.
 */
#include "domain/export/utils/GeometryController.h"

#include "domain/core/services/VectorFiles.h"

namespace application::exports {

GeometryController::GeometryController(QObject* parent) : QObject(parent) {}

ResultWrapper GeometryController::writeGeometryGroup(const LatLngGroup& group, const QString& path,
                                                     GeometryFormat format) const {
  switch (format) {
    case GeometryFormat::SHAPEFILE:
      return writeShapefile(path, group);
    case GeometryFormat::GEOJSON:
      return fileService::writeGeoJson(path, group, std::string());
    case GeometryFormat::KML:
      return fileService::writeKML(path, group);
  }
  // Reached only by a value cast from outside the enumeration, since each enumerator returns
  // above.
  return ResultWrapper(Result::FAILED);
}

}  // namespace application::exports
