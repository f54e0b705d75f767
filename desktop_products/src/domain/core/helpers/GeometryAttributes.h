#pragma once

// The named attributes that a geometry item carries on its vector-file
// geometry: its visual type and the highest and lowest vertex on the map;
// and the name a vector file gave it. A point is a list of two texts,
// latitude then longitude, each written as "%f" writes it; the visual type
// is its enumerator name. Reentrant; may run on any thread.

#include <QGeoCoordinate>
#include <QString>

#include <string>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/storage/SerializerKeys.h"

namespace geometry {

using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

// For a polygon or multipolygon geometry, sets "highestPoint" and then
// "lowestPoint"; other kinds are left unchanged. An invalid coordinate is
// written as two not-a-number texts and reads back invalid.
void addHighestLowestPointAttributes(const QGeoCoordinate& highest, const QGeoCoordinate& lowest,
                                     LatLngGeometry& geometry);
// Sets "visualType" to the type's enumerator name ("UNSET" for a value no
// enumerator has).
void addVisualTypeAttribute(LatLngGeometry& geometry, VisualGeometryType type);

// Sets (inserts or replaces) the attribute of `key` to the point's two texts.
void addPointAttribute(LatLngGeometry& geometry, const QGeoCoordinate& point,
                       helpers::serializers::Annotation key);

// True when the attribute is a list of exactly two texts; `out` then holds
// (first, second) as (latitude, longitude). Otherwise false, `out` untouched.
bool extractPointAttribute(const LatLngGeometry& geometry, QGeoCoordinate& out,
                           helpers::serializers::Annotation key);
bool extractHighestPointAttribute(const LatLngGeometry& geometry, QGeoCoordinate& out);
bool extractLowestPointAttribute(const LatLngGeometry& geometry, QGeoCoordinate& out);

// The "visualType" text as a type; UNSET when absent, not a text or unknown.
VisualGeometryType extractVisualType(const LatLngGeometry& geometry);

// The "name" text (from UTF-8) when it is a non-empty text, else the "title"
// text that other programs' files carry; null when neither is.
QString extractNameAttribute(const LatLngGeometry& geometry);

// True when "color" is a text, which `color` then receives (maybe empty and
// not checked to be a colour); false, `color` untouched, otherwise.
bool extractColorAttribute(const LatLngGeometry& geometry, QString& color);

// The attribute of `key` as a list of UTF-8 texts: a text list as it is, a
// text as the pieces between its double quotes. False, `out` untouched, for
// an absent key or a number.
bool getAttributeAsStringVector(const LatLngGeometry& geometry,
                                helpers::serializers::Annotation key,
                                std::vector<std::string>& out);

}  // namespace geometry
