#pragma once

// Boundaries, annotations and zones as vector files: zipped shapefile sets,
// GeoJSON and KML, over the geodata core's readers and writers. Kept in
// memory, outer rings run clockwise and holes counter-clockwise; each writer
// turns that into its format's orientation and the reader turns it back.
// Shapefile and KML files never carry the attachment attributes, and
// shapefile attribute names are cut to 10 bytes. A writer writes a new file
// beside the target and renames it into place, so a failed write leaves the
// old file as it was and nothing beside it. GDAL's drivers must have been
// registered. Nothing throws; no state; safe on any thread.

#include <QString>

#include <string>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "application/desktop_common/Result.h"

namespace fileService {

using LatLngGroup = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;

// The name of a shapefile set's polygon layer.
enum class WriteMode {
  DEFAULT = 0,          // "boundaries"
  ZONATION = 1,         // "zonation"
  AREAS = 2,            // "areas"
  ZONATION_EXPORT = 3,  // the output file's name up to its first dot
  BOUNDARY_EXPORT = 4,  // the same
  CUSTOM = 5,           // the layer name passed in
};

// Writes a shapefile set, packed into an archive when `path` ends in ".zip".
// `layerName` is read with CUSTOM only. Two long names that cut to the same
// 10 bytes keep both values: the later one (in name order) gets a numbered
// name, with a WARNING line.
application::ResultWrapper writeShapefile(const QString& path, LatLngGroup group, WriteMode mode,
                                          const QString& layerName);
// Writes GeoJSON in `coordinateSystem` (WKT; WGS 84 when empty), with
// counter-clockwise outer rings and clockwise holes.
application::ResultWrapper writeGeoJson(const QString& path, LatLngGroup group,
                                        std::string coordinateSystem);
// Writes KML with every ring counter-clockwise.
application::ResultWrapper writeKML(const QString& path, LatLngGroup group);

// Reads a shapefile set (plain or zipped), GeoJSON or KML in WGS 84 into
// `group`, replacing what it held; a geometry without a "title" takes the
// first non-empty text attribute named "title" or "name" in any case.
// Without `allowHoles` holes are dropped and the answer is INCOMPLETE. A file
// that cannot be read gives FAILED naming the path, with an ERROR line, and
// `group` stays as it was.
application::ResultWrapper parseVectorFile(const QString& path, LatLngGroup& group,
                                           bool allowHoles);
// Reads only the features' attributes, one shapeless geometry per feature;
// fails as parseVectorFile does.
application::ResultWrapper parseVectorFileMetaData(const QString& path, LatLngGroup& group);
// True when the file at `path` reads back as exactly one geometry, as a
// boundary's data file does once written whole: a writer that missed a full
// disk may have left a cut file that reads as none.
bool readsBackAsOneGeometry(const QString& path);

}  // namespace fileService
