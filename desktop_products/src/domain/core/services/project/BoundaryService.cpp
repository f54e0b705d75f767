/*
 * Turns vector files into boundary items, each with a data file of its own, and moves those items
 * to and from the project's storage. On import the source is parsed and filtered, then each area
 * is written to the data folder and read back before its item counts. Saving stores a record that
 * names the file and only afterwards deletes the files it replaced; loading goes from the record
 * to the file and takes its first area. Outcomes travel as ShapeFileErrorCode, where some codes
 * are mere warnings that come with usable geometry.
 */
#include "domain/core/services/project/BoundaryService.h"

#include <QFileInfo>

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/storage/DataStorageInterface.h"

namespace boundary {
namespace {

using application::Result;
using quarn::log::LogLevel;

enum class BoundaryFormat { GEOJSON, KML, SHAPEFILE };

// By the source file's last suffix, as the file dialogs group them.
BoundaryFormat formatOfSource(const QFileInfo& source) {
  if (FileExtensionHelper::isSupportedFile(FileExtensionHelper::Extension::GEOJSON, source)) {
    return BoundaryFormat::GEOJSON;
  }
  if (FileExtensionHelper::isSupportedFile(FileExtensionHelper::Extension::KML, source)) {
    return BoundaryFormat::KML;
  }
  // The fallback for any other suffix. createBoundaryFromFile() asks only after the source has
  // been parsed, so a file that could not be read does not get here.
  return BoundaryFormat::SHAPEFILE;
}

// The extension of the data files made from `source`: its complete suffix,
// case kept, except that a shapefile "shp" becomes a zipped "zip".
QString dataFileExtension(const QFileInfo& source) {
  // "Field.SHP" gives "zip", "field.v2.geojson" gives "v2.geojson".
  const QString suffix = source.completeSuffix();
  return suffix.toLower() == QLatin1String("shp") ? QStringLiteral("zip") : suffix;
}

// Succeeds only if the file, once written, reads back as one geometry; otherwise whatever lies at
// `path` is removed, so no half-written file stays in the data folder. A write that is not FAILED
// is not enough by itself.
bool writeDataFile(const BoundaryItem& item, const QString& path, BoundaryFormat format) {
  const BoundaryItem::LatLngGroup group = item.geometryGroup(true);
  bool written = false;
  switch (format) {
    case BoundaryFormat::GEOJSON:
      written = fileService::writeGeoJson(path, group, std::string()) != Result::FAILED;
      break;
    case BoundaryFormat::KML:
      written = fileService::writeKML(path, group) != Result::FAILED;
      break;
    case BoundaryFormat::SHAPEFILE:
      written = fileService::writeShapefile(path, group, fileService::WriteMode::DEFAULT, {}) !=
                Result::FAILED;
      break;
  }
  // A cut file would lose the boundary's geometry at the next start.
  if (written && fileService::readsBackAsOneGeometry(path)) return true;
  if (QFileInfo(path).isFile()) fileService::deleteFile(path);
  switch (format) {
    case BoundaryFormat::GEOJSON:
      QUARN_LOG(LogLevel::ERROR) << "Failed to write geojson file to " << path.toStdString();
      break;
    case BoundaryFormat::KML:
      QUARN_LOG(LogLevel::ERROR) << "Failed to write kml file to " << path.toStdString();
      break;
    case BoundaryFormat::SHAPEFILE:
      QUARN_LOG(LogLevel::WARNING) << "Boundary: "
                                   << "Failed to write shapefile " << item.fileName().toStdString();
      break;
  }
  return false;
}

// The replaced files stay until now, so that the stored record never named
// a deleted file.
void deleteReplacedFiles(const BoundaryItem& boundary) {
  for (const QString& name : boundary.takeReplacedFileNames()) {
    // A name that is in use again must survive, or the record just saved would point to nothing.
    if (name != boundary.fileName()) deleteBoundaryDataFile(boundary.dataFolder(), name);
  }
}

}  // namespace

// PARSE_INCOMPLETE and HOLES_REMOVED report that something was left out, yet geometry remains, so
// an import goes on with them.
bool isUsable(ShapeFileErrorCode code) {
  return code == ShapeFileErrorCode::NONE || code == ShapeFileErrorCode::PARSE_INCOMPLETE ||
         code == ShapeFileErrorCode::HOLES_REMOVED;
}

ShapeFileErrorCode ensureExistsAndParseShapeFile(const QString& path,
                                                 BoundaryItem::LatLngGroup& geometries,
                                                 bool keepHoles) {
  if (!QFileInfo::exists(path)) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary: "
                               << "Boundary data file " << path.toStdString() << " unvailable.";
    return ShapeFileErrorCode::PARSE_FAILED;
  }
  // Parsed into a local group, so the caller's `geometries` stays untouched when the file is
  // missing or cannot be parsed.
  BoundaryItem::LatLngGroup read;
  const application::ResultWrapper parsed = fileService::parseVectorFile(path, read, keepHoles);
  if (parsed == Result::FAILED) return ShapeFileErrorCode::PARSE_FAILED;

  auto& found = read.geometries;
  // Stable, because order matters: loadBoundary() takes the first area. Area A, line L, area B
  // becomes A, B, L, and the erase below leaves A, B with `removed` true.
  const auto kept = std::stable_partition(found.begin(), found.end(), [](const auto& g) {
    return helpers::isSupportedBoundaryGeometryType(g.type);
  });
  // Taken before the erase, which invalidates `kept`.
  const bool removed = kept != found.end();
  found.erase(kept, found.end());
  geometries = std::move(read);
  if (geometries.geometries.empty()) {
    QUARN_LOG(LogLevel::WARNING) << "Boundary: "
                                 << "Shape file " << path.toStdString()
                                 << " does not contained any geometries that are supported for "
                                    "boundaries (e.g. lines and points)";
    return ShapeFileErrorCode::UNSUPPORTED_GEOMETRY;
  }
  if (!removed) {
    // An INCOMPLETE parse is reported as removed holes only when no geometry was dropped; if both
    // happened, PARSE_INCOMPLETE below wins.
    return parsed == Result::INCOMPLETE ? ShapeFileErrorCode::HOLES_REMOVED
                                        : ShapeFileErrorCode::NONE;
  }
  QUARN_LOG(LogLevel::WARNING) << "Boundary: "
                               << "Shape file " << path.toStdString()
                               << " contained geometries that are not supported for boundaries "
                                  "(e.g. lines and points). Loaded geometry has been cleaned up";
  return ShapeFileErrorCode::PARSE_INCOMPLETE;
}

// One source may give several boundaries, and a failure of one area does not stop the others: the
// caller gets those that worked together with a result that tells what was lost.
CreatedBoundaries createBoundaryFromFile(const QString& sourcePath, const QString& dataFolder,
                                         bool keepHoles) {
  BoundaryItem::LatLngGroup areas;
  ShapeFileErrorCode parsed = ensureExistsAndParseShapeFile(sourcePath, areas, keepHoles);
  CreatedBoundaries created;
  if (!isUsable(parsed)) {
    created.result = parsed;
    return created;
  }
  const QFileInfo source(sourcePath);
  // Extension and format both come from the source, so that a data file's name and its content
  // agree.
  const QString extension = dataFileExtension(source);
  const BoundaryFormat format = formatOfSource(source);
  bool writeFailed = false;
  for (const auto& area : areas.geometries) {
    std::unique_ptr<BoundaryItem> item(BoundaryItem::create(area, extension, nullptr));
    if (!item) {
      // An area without rings: the rest of the file still counts.
      parsed = ShapeFileErrorCode::PARSE_INCOMPLETE;
      continue;
    }
    item->setDataFolder(dataFolder);
    // The paths are simply joined, so `dataFolder` has to end with "/". An item whose write fails
    // is freed at the end of this pass.
    if (!writeDataFile(*item, dataFolder + item->fileName(), format)) {
      // A boundary without its file would be gone at the next start.
      writeFailed = true;
      continue;
    }
    created.boundaries.push_back(std::move(item));
  }
  // If no area had rings, PARSE_INCOMPLETE would pass for usable although there is nothing to use.
  // After a failed write the parse result is kept, since the areas themselves were good.
  if (created.boundaries.empty() && !writeFailed) parsed = ShapeFileErrorCode::UNSUPPORTED_GEOMETRY;
  created.result = parsed;
  // Added to the parse result, not put in its place, so both can be told. Boundaries may be
  // present all the same: with three areas and one failed write, two are returned.
  if (writeFailed) created.result |= ShapeFileErrorCode::WRITE_FAILED;
  return created;
}

LoadedBoundary createBoundary(const BoundaryItem::LatLngGeometry& geometry, const QString& name) {
  // Converted first, so that a geometry that cannot be used yields no item at all. The item exists
  // in memory only: unlike on import, no data folder is set and no file written.
  GeometryItem* converted = GeometryItem::create(geometry, nullptr);
  if (converted == nullptr) {
    QUARN_LOG(LogLevel::ERROR) << "Invalid geometry used to create boundary.";
    return {nullptr, ShapeFileErrorCode::UNSUPPORTED_GEOMETRY};
  }
  auto item =
      std::make_unique<BoundaryItem>(QUuid::createUuid(), name, QStringLiteral("zip"), nullptr);
  item->setGeometry(converted);
  return {std::move(item), ShapeFileErrorCode::NONE};
}

bool deleteBoundaryDataFile(const QString& dataFolder, const QString& fileName) {
  // A name that gives no path inside the folder is refused before anything is deleted.
  if (fileService::dataFilePath(dataFolder, fileName).isNull()) return false;
  bool deleted = fileService::deleteDataFile(dataFolder, fileName);
  // Only a plain shapefile is spread over side files; the other formats are done with the one
  // deletion above.
  if (!fileName.endsWith(QLatin1String(".shp"), Qt::CaseInsensitive)) return deleted;
  // Writers name the side files of "X.SHP" in either case.
  const QString base = fileName.chopped(4);
  for (const QString side : {".shx", ".dbf", ".prj", ".cpg"}) {
    // The deletion stands left of &&, so it runs even after an earlier one failed. The other way
    // round, the first failure would leave the remaining side files behind.
    deleted = fileService::deleteDataFile(dataFolder, base + side) && deleted;
    deleted = fileService::deleteDataFile(dataFolder, base + side.toUpper()) && deleted;
  }
  return deleted;
}

LoadedBoundary loadBoundary(const QString& dataFolder, const data::storage::Boundary& record) {
  // Starts as PARSE_FAILED, so an early return reports the failure while still handing over the
  // item. `boundary` is therefore set whatever happens to the file.
  LoadedBoundary loaded{std::make_unique<BoundaryItem>(record, nullptr),
                        ShapeFileErrorCode::PARSE_FAILED};
  loaded.boundary->setDataFolder(dataFolder);
  const QString fileName = record.getFileName();
  // The name comes from storage and is joined to the folder below; a name with a path in it could
  // lead out of that folder.
  if (!fileService::isBareFileName(fileName)) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary: "
                               << "Refused data file name \"" << fileName.toStdString()
                               << "\" of boundary "
                               << record.getId().toString(QUuid::WithoutBraces).toStdString();
    return loaded;
  }
  BoundaryItem::LatLngGroup areas;
  loaded.result = ensureExistsAndParseShapeFile(dataFolder + fileName, areas, true);
  // Both codes are given only when at least one geometry is left, which is what makes front()
  // valid below.
  if (loaded.result == ShapeFileErrorCode::NONE ||
      loaded.result == ShapeFileErrorCode::PARSE_INCOMPLETE) {
    // Further areas of a file written elsewhere are not part of the boundary.
    GeometryItem* geometry = GeometryItem::create(areas.geometries.front(), nullptr);
    if (geometry == nullptr) {
      // As an unreadable file: the boundary stays in the project, without geometry, rather
      // than vanishing while its record stays.
      QUARN_LOG(LogLevel::ERROR) << "Boundary: "
                                 << "The first area of " << (dataFolder + fileName).toStdString()
                                 << " gives no geometry";
      loaded.result = ShapeFileErrorCode::PARSE_FAILED;
      return loaded;
    }
    loaded.boundary->setGeometry(geometry);
    loaded.boundary->forceSetDefaultVisualTypeIfNeeded();
  }
  return loaded;
}

Result saveBoundary(const AbstractLayerItem* item,
                    interfaces::storage::DataStorageInterface* store) {
  if (item == nullptr) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary: "
                               << "Can't save an invalid boundary!";
    return Result::FAILED;
  }
  // Answered with CANCELLED, not FAILED: there is nothing to store, and a record already in the
  // store is left as it is. This comes before the store is checked, so it holds without a store
  // too.
  if (!fileService::isBareFileName(item->fileName()) || !item->dataItemAvailable()) {
    QUARN_LOG(LogLevel::INFO) << "Boundary: "
                              << "Skipping save of boundary with no data item: "
                              << item->fileName().toStdString() << " "
                              << item->idAsString().toStdString();
    return Result::CANCELLED;
  }
  if (!store) return Result::FAILED;

  data::storage::Boundary record(item->id(), item->displayName(), item->fileName());
  record.metaData().assign(item->metaData());
  // Leaves before the replaced files are deleted, because the old record, still in the store, may
  // name one of them.
  if (!store->saveBoundary(record)) return Result::FAILED;
  // Another kind of layer item gives null here; its record is saved, and there are no replaced
  // files to clear.
  if (const auto* boundary = qobject_cast<const BoundaryItem*>(item)) {
    deleteReplacedFiles(*boundary);
  }
  return Result::SUCCESS;
}

}  // namespace boundary
