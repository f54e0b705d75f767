#pragma once

// Writes a geometry group in the format a data file's name says: GeoJSON
// for "geojson" and "json", KML for "kml", else a shapefile set (zipped for
// "zip"), any case. The writers put a new file in place only once it is
// whole.

#include <QString>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "application/desktop_common/Result.h"

namespace migration::services::detail {

application::ResultWrapper writeVectorFileLike(
    const QString& path, const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& group);

}  // namespace migration::services::detail
