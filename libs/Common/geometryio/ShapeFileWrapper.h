#pragma once

#include <string>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/geometryio/GeometryIoError.h"

// Vector files read into and written from latitude/longitude geometry groups
// through GDAL/OGR. GDAL's drivers must have been registered (the application
// does it at start-up). The functions keep no state between calls: calls on
// different threads work on separate datasets and may run at the same time.
// Failures are thrown as GeometryIoError (GeometryIoError.h), most of them
// after an ERROR log line with the same text; GDAL's reason, when it gave one,
// follows the text.
namespace quarn::geometryio {

// One geometry per feature of every layer, in layer and feature order, with
// the feature's fields as attributes: integer and real fields as Double,
// string lists as StringList, every other field type as its String form.
// Point, LineString, Polygon, MultiLineString and MultiPolygon features keep
// every point (rings keep their closing point, Z and M are dropped); a
// feature without geometry or of another type (logged at WARNING) gives an
// Undefined geometry that still carries its attributes.
//
// Only shapefiles (also a folder of them), GeoJSON and KML files are read, and
// only from this machine: GDAL's other vector drivers follow what a file says
// (an OGR VRT opens any file or URL it names). Archive paths (.zip, .gz, .tar,
// .tgz) are opened through GDAL's virtual file system first, then as plain
// files.
//
// With `toWgs84` every geometry is transformed from its own reference system
// to WGS 84; otherwise the file's x is taken as longitude and y as latitude.
//
// Throws FileAccessError when the file does not open or is refused ("Cannot
// open file(s) <path>", then the reason), InvalidInputError when transforming a geometry that has
// no reference system or whose system has no transformation to WGS 84, and when a point fails to
// transform. Nothing is returned on failure.
geometry::GeometryGroup<coordinates::LatLng> parseVectorFile(const std::string& path, bool toWgs84);

// One Undefined geometry per feature of every layer, carrying only the
// feature's attributes (read as parseVectorFile reads them). Geometries and
// reference systems are never looked at. Throws FileAccessError when the
// file does not open.
geometry::GeometryGroup<coordinates::LatLng> parseVectorFileMetaData(const std::string& path);

// Writes the group as ESRI shapefiles, one set of files per kind of geometry:
// layer "points", layer "lines" and the polygon layer `layerName` ("boundaries"
// when `layerName` is empty or is "points" or "lines" in any case; "/" and
// "\\" in it become "_", so its files stay in the target). `path` is
// a folder (shapefiles it already holds are deleted), or an archive path
// (.zip and the other kinds of quarn::zipper), which is then packed from a
// temporary folder. Attributes become fields (string lists have no shapefile
// field and are left out, with a WARNING). Output is in WGS 84.
//
// True when every geometry was written (and the archive made); false when a
// layer, field or feature could not be written (what the driver wrote stays,
// but no archive is made). Throws FileAccessError when the output cannot be
// set up.
bool writeShapefile(const std::string& path,
                    const geometry::GeometryGroup<coordinates::LatLng>& group,
                    const std::string& layerName);

// Writes the group as one GeoJSON layer "layer". `wkt` is the output
// reference system as WKT text; empty means WGS 84. Returns and throws as
// writeShapefile; an unreadable or untransformable `wkt` throws
// InvalidInputError before any file is made. The file is written beside
// `path` and put in its place once all of it is on the disk: false, with an
// ERROR line naming the file and the system's reason, when it cannot be
// written (a full disk), `path` then staying as it was.
bool writeGeoJSON(const std::string& path,
                  const geometry::GeometryGroup<coordinates::LatLng>& group, std::string wkt);

// Writes the group as one KML layer "layer", in WGS 84. Returns, throws and
// replaces `path` as writeGeoJSON.
bool writeKML(const std::string& path, const geometry::GeometryGroup<coordinates::LatLng>& group);

}  // namespace quarn::geometryio
