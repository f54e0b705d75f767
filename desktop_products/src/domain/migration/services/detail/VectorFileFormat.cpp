/*
 * Picks the writer for a vector file from the suffix of its path.
 */
#include "domain/migration/services/detail/VectorFileFormat.h"

#include <QFileInfo>

#include "domain/core/services/VectorFiles.h"

namespace migration::services::detail {

application::ResultWrapper writeVectorFileLike(
    const QString& path, const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& group) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "geojson" || suffix == "json") return fileService::writeGeoJson(path, group, {});
  if (suffix == "kml") return fileService::writeKML(path, group);
  // Only the part after the last dot counts, so "a.geojson.zip" comes here, as does a name without
  // a suffix.
  return fileService::writeShapefile(path, group, fileService::WriteMode::DEFAULT, QString());
}

}  // namespace migration::services::detail
