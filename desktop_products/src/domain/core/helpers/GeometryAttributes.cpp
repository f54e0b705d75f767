/*
 * Writes and reads the named attributes of a vector-file geometry, going through its attribute map
 * with the key text of an annotation. Points go out through fixedText and come back through
 * parseFixed, so the two must agree on the decimal point under any process locale. Readers look
 * the key up, check the stored type and only then read the value, leaving the caller's output
 * alone on a mismatch. Apart from one constant locale handle, no state is shared between calls.
 */
#include "domain/core/helpers/GeometryAttributes.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "application/desktop_common/EnumConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/StringHelpers.h"

namespace geometry {
namespace {

using helpers::serializers::Annotation;
using quarn::geometry::AttributeType;
using quarn::geometry::GeometryType;

std::string keyText(Annotation key) { return helpers::serializers::key(key).toStdString(); }

// "%f" of the C library, whatever the locale's decimal point.
std::string fixedText(double value) {
  // Any value within ±180 fits easily: "-180.000000" takes 11 characters. A far larger one is cut
  // off by snprintf, not written past the end.
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  // snprintf follows the process locale, so 52.5200066 may come out as "52,520007"; parseFixed
  // would stop at that comma and read 52.
  for (char* c = text; *c != '\0'; ++c) {
    if (*c == ',') *c = '.';
  }
  return text;
}

// strtod in the C locale: a text that does not start with a number gives 0.
double parseFixed(const std::string& text) {
  // Created once, on first use, and kept for the life of the process; the initialisation of a
  // local static is thread-safe.
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return strtod_l(text.c_str(), nullptr, cLocale);
}

// The result points into the geometry's own attribute, so use it before that attribute is changed
// or removed.
const std::string* textOf(const LatLngGeometry& geometry, Annotation key) {
  const auto found = geometry.attributes.find(keyText(key));
  if (found == geometry.attributes.end() || found->second.type != AttributeType::String) {
    return nullptr;
  }
  return &found->second.stringValue;
}

}  // namespace

void addPointAttribute(LatLngGeometry& geometry, const QGeoCoordinate& point, Annotation key) {
  // An invalid QGeoCoordinate holds NaN in both, so it is written as such.
  geometry.setAttribute(keyText(key), std::vector<std::string>{fixedText(point.latitude()),
                                                               fixedText(point.longitude())});
}

bool extractPointAttribute(const LatLngGeometry& geometry, QGeoCoordinate& out, Annotation key) {
  const auto found = geometry.attributes.find(keyText(key));
  if (found == geometry.attributes.end()) return false;
  const quarn::geometry::AttributeValue& value = found->second;
  if (value.type != AttributeType::StringList || value.stringListValue.size() != 2) return false;
  // The texts are not checked as numbers: {"abc", "7"} gives (0, 7). A latitude such as "95" gives
  // an invalid coordinate, still with true, so callers that need a valid point must test it.
  out = QGeoCoordinate(parseFixed(value.stringListValue[0]), parseFixed(value.stringListValue[1]));
  return true;
}

void addHighestLowestPointAttributes(const QGeoCoordinate& highest, const QGeoCoordinate& lowest,
                                     LatLngGeometry& geometry) {
  if (geometry.type != GeometryType::Polygon && geometry.type != GeometryType::MultiPolygon) {
    return;
  }
  addPointAttribute(geometry, highest, Annotation::HIGHEST_POINT);
  addPointAttribute(geometry, lowest, Annotation::LOWEST_POINT);
}

void addVisualTypeAttribute(LatLngGeometry& geometry, VisualGeometryType type) {
  geometry.setAttribute(keyText(Annotation::VISUAL_TYPE),
                        application::visualGeometryTypeToString(type));
}

bool extractHighestPointAttribute(const LatLngGeometry& geometry, QGeoCoordinate& out) {
  return extractPointAttribute(geometry, out, Annotation::HIGHEST_POINT);
}

bool extractLowestPointAttribute(const LatLngGeometry& geometry, QGeoCoordinate& out) {
  return extractPointAttribute(geometry, out, Annotation::LOWEST_POINT);
}

VisualGeometryType extractVisualType(const LatLngGeometry& geometry) {
  const auto found = geometry.attributes.find(keyText(Annotation::VISUAL_TYPE));
  if (found == geometry.attributes.end() || found->second.type != AttributeType::String) {
    return VisualGeometryType::UNSET;
  }
  return application::stringToVisualGeometryType(found->second.stringValue);
}

QString extractNameAttribute(const LatLngGeometry& geometry) {
  for (const Annotation key : {Annotation::NAME, Annotation::TITLE}) {
    const std::string* text = textOf(geometry, key);
    // An empty name counts as missing: name "" with title "North" gives "North".
    if (text && !text->empty()) return QString::fromStdString(*text);
  }
  return {};
}

bool extractColorAttribute(const LatLngGeometry& geometry, QString& color) {
  const std::string* text = textOf(geometry, Annotation::COLOR);
  // Only the pointer is tested, so unlike a name, an empty colour text counts as present.
  if (!text) return false;
  color = QString::fromStdString(*text);
  return true;
}

bool getAttributeAsStringVector(const LatLngGeometry& geometry, Annotation key,
                                std::vector<std::string>& out) {
  const auto found = geometry.attributes.find(keyText(key));
  if (found == geometry.attributes.end()) return false;
  const quarn::geometry::AttributeValue& value = found->second;
  // A stored point is such a list too, and comes back as its two number texts.
  if (value.type == AttributeType::StringList) {
    out = value.stringListValue;
    return true;
  }
  if (value.type == AttributeType::String) {
    out = helpers::strings::extractWordsInBackslashQuotes(value.stringValue);
    return true;
  }
  return false;
}

}  // namespace geometry
