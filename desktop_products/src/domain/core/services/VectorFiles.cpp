/*
 * Adapts geometry groups to what each vector format wants, writes them through the geodata
 * library, and brings what is read back to the ring order used in memory. The writers take their
 * group by value, so renaming attributes and turning rings never reach the caller's data. They all
 * end in writeBeside, which handles the temporary name, the rename, exceptions and the failure
 * result. Reading fills a local group first and then sets titles and ring directions, geometry by
 * geometry.
 */
#include "domain/core/services/VectorFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>

#include "Common/geometryio/ShapeFileWrapper.h"
#include "Common/utils/Log.h"
#include "Common/utils/Zipper.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileFailure.h"

namespace fileService {
namespace {

using application::Result;
using application::ResultWrapper;
using quarn::coordinates::LatLng;
using quarn::geometry::AttributeType;
using quarn::geometry::Geometry;
using quarn::geometry::GeometryType;
using quarn::log::LogLevel;
using Ring = std::vector<LatLng>;

constexpr std::size_t kShapefileNameBytes = 10;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

bool hasPolygons(const Geometry<LatLng>& geometry) {
  return geometry.type == GeometryType::Polygon || geometry.type == GeometryType::MultiPolygon;
}

// Twice the signed area with longitude as x and latitude as y, north up.
bool isClockwise(const Ring& ring) {
  // For the ring (0,0), (0,1), (1,1), (1,0), given as longitude and latitude, the terms are 0, -1,
  // -1 and a closing 0; the sum -2 is negative, so the ring is clockwise.
  double sum = 0.0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    sum += ring[i].lng * ring[i + 1].lat - ring[i + 1].lng * ring[i].lat;
  }
  // Joins the last point to the first. In a ring that already repeats its first point this term is
  // zero, so open and closed rings give the same answer.
  if (!ring.empty()) sum += ring.back().lng * ring.front().lat - ring.front().lng * ring.back().lat;
  return sum < 0.0;
}

// Turns rings blindly, without looking at their present direction, so the group must be in the
// in-memory order; calling it twice undoes it.
void reverseRings(LatLngGroup& group, bool outer, bool holes) {
  for (Geometry<LatLng>& geometry : group.geometries) {
    if (!hasPolygons(geometry)) continue;
    for (auto& polygon : geometry.polygons) {
      if (outer) std::reverse(polygon.outer.begin(), polygon.outer.end());
      if (holes) {
        for (Ring& hole : polygon.inners) std::reverse(hole.begin(), hole.end());
      }
    }
  }
}

// The two names are longer than 10 bytes, so for shapefiles this must run before
// cutAttributeNames, which would store them under shortened names that no longer match.
void removeAttachmentAttributes(LatLngGroup& group) {
  for (Geometry<LatLng>& geometry : group.geometries) {
    geometry.attributes.erase("attachmentName");
    geometry.attributes.erase("attachmentPath");
  }
}

// The first `bytes` bytes of a UTF-8 name, never cutting a character apart.
std::string cutName(const std::string& name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  // name[end] is the first byte left out; while it is a continuation byte the cut moves back. Nine
  // letters and a two-byte character make 11 bytes: byte 10 continues the character, so the cut
  // falls to 9 and the character goes as a whole.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// Cuts long names to the shapefile limit. A cut name that is taken becomes a
// numbered one ("name_1", …) so that no value is lost.
void cutAttributeNames(Geometry<LatLng>& geometry) {
  // All long names are taken out before any is put back, so a name that fits keeps its spelling
  // and only the shortened ones have to give way.
  std::map<std::string, quarn::geometry::AttributeValue> longOnes;
  for (auto it = geometry.attributes.begin(); it != geometry.attributes.end();) {
    if (it->first.size() > kShapefileNameBytes) {
      longOnes.emplace(it->first, std::move(it->second));
      it = geometry.attributes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [name, value] : longOnes) {
    std::string cut = cutName(name, kShapefileNameBytes);
    // "description" becomes "descriptio"; a following "descriptions" finds that taken and becomes
    // "descript_1". The suffix is counted within the 10 bytes, so a longer number leaves fewer
    // bytes of the name.
    for (int n = 1; geometry.attributes.count(cut) != 0; ++n) {
      const std::string suffix = "_" + std::to_string(n);
      cut = cutName(name, kShapefileNameBytes - suffix.size()) + suffix;
    }
    if (cut != cutName(name, kShapefileNameBytes)) {
      QUARN_LOG(LogLevel::WARNING) << "Shapefile attribute " << name << " is written as " << cut
                                   << ", as its first 10 bytes name another attribute";
    }
    geometry.attributes.emplace(cut, std::move(value));
  }
}

std::string polygonLayerName(const QString& path, WriteMode mode, const QString& layerName) {
  switch (mode) {
    case WriteMode::ZONATION:
      return "zonation";
    case WriteMode::AREAS:
      return "areas";
    case WriteMode::ZONATION_EXPORT:
    case WriteMode::BOUNDARY_EXPORT:
      // baseName() stops at the first dot: "field.v2.zip" gives "field".
      return utf8(QFileInfo(path).baseName());
    case WriteMode::CUSTOM:
      return utf8(layerName);
    default:
      return std::string();
  }
}

// Runs `write` on a new path beside `path` with the same file name ending,
// then renames the result over `path`; anything the write left is removed
// when it fails. Not `beside`: `write` works on `path` itself.
ResultWrapper writeBeside(const QString& path, const char* what,
                          const std::function<bool(const std::string&)>& write,
                          bool beside = true) {
  const QFileInfo target(path);
  // The new file lies in the target's own folder because rename() cannot cross file systems. The
  // target's full name stays at the end, so code that goes by the extension sees the same one, and
  // the random part keeps parallel writes apart.
  const QString fresh = !beside ? path
                                : target.absolutePath() + "/." +
                                      QUuid::createUuid().toString(QUuid::Id128).left(12) + "." +
                                      target.fileName();
  // The writer may have left a folder or a file under the new name, or nothing at all, so the kind
  // is looked up before removal.
  auto discard = [&] {
    if (QFileInfo(fresh).isDir())
      QDir(fresh).removeRecursively();
    else if (QFileInfo::exists(fresh))
      detail::removeFile(fresh);
  };
  try {
    // The rename is tried only after the writer reported success. It replaces an existing target
    // in one step, so a reader finds either the old file or the new one.
    if (write(QFile::encodeName(fresh).toStdString()) &&
        (!beside || std::rename(QFile::encodeName(fresh).constData(),
                                QFile::encodeName(path).constData()) == 0)) {
      return ResultWrapper();
    }
    QUARN_LOG(LogLevel::ERROR) << "Cannot write " << what << " file: " << path.toStdString();
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Cannot write " << what << " file: " << path.toStdString()
                               << " with reason: " << error.what();
  }
  // Written in place, `path` may be a folder with other files in it, so nothing is removed there
  // after a failure.
  if (beside) discard();
  return failure(ReasonForFailure::FAILED_TO_WRITE_FILE, path);
}

bool isNonEmptyText(const quarn::geometry::AttributeValue& value) {
  return value.type == AttributeType::String && !value.stringValue.empty();
}

void fillTitle(Geometry<LatLng>& geometry) {
  const auto title = geometry.attributes.find("title");
  // An existing "title" counts only when it is a non-empty text; an empty one, or one of another
  // type, is replaced when the search below finds something.
  if (title != geometry.attributes.end() && isNonEmptyText(title->second)) return;
  // Any spelling of "title" goes before any spelling of "name". With an empty "title" and "Name"
  // set to "A", the first round finds nothing usable and the second sets "title" to "A".
  for (const char* key : {"title", "name"}) {
    for (const auto& [name, value] : geometry.attributes) {
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower == key && isNonEmptyText(value)) {
        // Copied first, since `value` refers into the container that the next line writes to.
        const auto copy = value;
        geometry.attributes["title"] = copy;
        return;
      }
    }
  }
}

// Brings outer rings to clockwise and holes to counter-clockwise, or drops
// the holes; true when holes were dropped.
bool orientRings(Geometry<LatLng>& geometry, bool allowHoles) {
  bool dropped = false;
  for (auto& polygon : geometry.polygons) {
    // A ring without area sums to zero and counts as not clockwise, so an outer one is turned and
    // a hole is left as it is.
    if (!isClockwise(polygon.outer)) std::reverse(polygon.outer.begin(), polygon.outer.end());
    if (!allowHoles) {
      dropped = dropped || !polygon.inners.empty();
      polygon.inners.clear();
      continue;
    }
    for (Ring& hole : polygon.inners) {
      if (isClockwise(hole)) std::reverse(hole.begin(), hole.end());
    }
  }
  return dropped;
}

}  // namespace

ResultWrapper writeShapefile(const QString& path, LatLngGroup group, WriteMode mode,
                             const QString& layerName) {
  QUARN_LOG(LogLevel::DEBUG) << "FileService: Writing shapefile " << path.toStdString();
  removeAttachmentAttributes(group);
  for (Geometry<LatLng>& geometry : group.geometries) cutAttributeNames(geometry);
  const std::string layer = polygonLayerName(path, mode, layerName);
  // The lambda refers to the local group and layer name, which is sound because writeBeside runs
  // it before returning.
  auto write = [&](const std::string& target) {
    return quarn::geometryio::writeShapefile(target, group, layer);
  };
  // A folder of shapefiles is written in place: other files may share it.
  return writeBeside(path, "shape", write,
                     quarn::zipper::isArchive(QFile::encodeName(path).toStdString()));
}

ResultWrapper writeGeoJson(const QString& path, LatLngGroup group, std::string coordinateSystem) {
  QUARN_LOG(LogLevel::DEBUG) << "FileService: Writing GeoJSON file " << path.toStdString();
  // In-memory order is the exact opposite of the one GeoJSON gets, so outer rings and holes are
  // both turned.
  reverseRings(group, true, true);
  return writeBeside(path, "geojson", [&](const std::string& fresh) {
    return quarn::geometryio::writeGeoJSON(fresh, group, coordinateSystem);
  });
}

ResultWrapper writeKML(const QString& path, LatLngGroup group) {
  QUARN_LOG(LogLevel::DEBUG) << "FileService: Writing KML file " << path.toStdString();
  removeAttachmentAttributes(group);
  // Holes already run counter-clockwise in memory, so only the outer rings are turned.
  reverseRings(group, true, false);
  return writeBeside(path, "kml", [&](const std::string& fresh) {
    return quarn::geometryio::writeKML(fresh, group);
  });
}

ResultWrapper parseVectorFile(const QString& path, LatLngGroup& group, bool allowHoles) {
  // The caller's group is replaced only at the end, so an exception from the reader leaves it
  // unchanged.
  LatLngGroup read;
  try {
    read = quarn::geometryio::parseVectorFile(QFile::encodeName(path).toStdString(), true);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Cannot parse shape file: " << path.toStdString()
                               << " with reason: " << error.what();
    return failure(ReasonForFailure::CANNOT_OPEN_FILE, path);
  }
  bool dropped = false;
  for (Geometry<LatLng>& geometry : read.geometries) {
    fillTitle(geometry);
    // orientRings stands before the || on purpose: the other way round, the first dropped hole
    // would make the operator skip every later geometry, which would keep its holes and ring
    // order.
    if (hasPolygons(geometry)) dropped = orientRings(geometry, allowHoles) || dropped;
  }
  group = std::move(read);
  return ResultWrapper(dropped ? Result::INCOMPLETE : Result::SUCCESS);
}

ResultWrapper parseVectorFileMetaData(const QString& path, LatLngGroup& group) {
  try {
    // The assignment happens only once the reader has returned, so a throw leaves `group` alone.
    // Titles are not filled in here, unlike in parseVectorFile.
    group = quarn::geometryio::parseVectorFileMetaData(QFile::encodeName(path).toStdString());
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Cannot parse shape file meta data: " << path.toStdString()
                               << " with reason: " << error.what();
    return failure(ReasonForFailure::CANNOT_OPEN_FILE, path);
  }
  return ResultWrapper();
}

bool readsBackAsOneGeometry(const QString& path) {
  LatLngGroup written;
  // Holes are allowed, so none are dropped and INCOMPLETE cannot come back; a file that is read
  // but holds zero or several geometries still answers false.
  return parseVectorFile(path, written, true) != Result::FAILED && written.geometries.size() == 1;
}

}  // namespace fileService
