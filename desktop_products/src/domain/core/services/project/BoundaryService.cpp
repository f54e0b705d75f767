#include "domain/core/services/project/BoundaryService.h"

#include <QFileInfo>

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/VectorFiles.h"

namespace boundary {
namespace {

using application::Result;
using quarn::log::LogLevel;

// The areas of the file at `path`, in file order, holes kept.
ShapeFileErrorCode parseBoundaryFile(const QString& path, BoundaryItem::LatLngGroup& areas) {
  if (!QFileInfo::exists(path)) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary: "
                               << "Boundary data file " << path.toStdString() << " unvailable.";
    return ShapeFileErrorCode::PARSE_FAILED;
  }
  BoundaryItem::LatLngGroup read;
  const application::ResultWrapper parsed = fileService::parseVectorFile(path, read, true);
  if (parsed == Result::FAILED) return ShapeFileErrorCode::PARSE_FAILED;

  auto& geometries = read.geometries;
  const auto kept = std::stable_partition(geometries.begin(), geometries.end(), [](const auto& g) {
    return helpers::isSupportedBoundaryGeometryType(g.type);
  });
  const bool removed = kept != geometries.end();
  geometries.erase(kept, geometries.end());
  if (geometries.empty()) {
    QUARN_LOG(LogLevel::WARNING) << "Boundary: "
                                 << "Shape file " << path.toStdString()
                                 << " does not contained any geometries that are supported for "
                                    "boundaries (e.g. lines and points)";
    return ShapeFileErrorCode::UNSUPPORTED_GEOMETRY;
  }
  areas = std::move(read);
  if (!removed) {
    return parsed == Result::INCOMPLETE ? ShapeFileErrorCode::HOLES_REMOVED
                                        : ShapeFileErrorCode::NONE;
  }
  QUARN_LOG(LogLevel::WARNING) << "Boundary: "
                               << "Shape file " << path.toStdString()
                               << " contained geometries that are not supported for boundaries "
                                  "(e.g. lines and points). Loaded geometry has been cleaned up";
  return ShapeFileErrorCode::PARSE_INCOMPLETE;
}

// The replaced files stay until now, so that the stored record never named
// a deleted file.
void deleteReplacedFiles(const BoundaryItem& boundary) {
  for (const QString& name : boundary.takeReplacedFileNames()) {
    if (name != boundary.fileName()) fileService::deleteDataFile(name);
  }
}

}  // namespace

LoadedBoundary loadBoundary(const QString& dataFolder, const data::storage::Boundary& record) {
  LoadedBoundary loaded{std::make_unique<BoundaryItem>(record, nullptr),
                        ShapeFileErrorCode::PARSE_FAILED};
  const QString fileName = record.getFileName();
  if (!fileService::isBareFileName(fileName)) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary: "
                               << "Refused data file name \"" << fileName.toStdString()
                               << "\" of boundary "
                               << record.getId().toString(QUuid::WithoutBraces).toStdString();
    return loaded;
  }
  BoundaryItem::LatLngGroup areas;
  loaded.result = parseBoundaryFile(dataFolder + fileName, areas);
  if (loaded.result == ShapeFileErrorCode::NONE ||
      loaded.result == ShapeFileErrorCode::PARSE_INCOMPLETE) {
    // Further areas of a file written elsewhere are not part of the boundary.
    GeometryItem* geometry = GeometryItem::create(areas.geometries.front(), nullptr);
    if (geometry == nullptr) {
      loaded.result = ShapeFileErrorCode::UNSUPPORTED_GEOMETRY;
      return loaded;
    }
    loaded.value->setGeometry(geometry);
    loaded.value->forceSetDefaultVisualTypeIfNeeded();
  }
  return loaded;
}

Result saveBoundary(const AbstractLayerItem* item) {
  if (item == nullptr) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary: "
                               << "Can't save an invalid boundary!";
    return Result::FAILED;
  }
  if (!fileService::isBareFileName(item->fileName()) || !item->dataItemAvailable()) {
    QUARN_LOG(LogLevel::INFO) << "Boundary: "
                              << "Skipping save of boundary with no data item: "
                              << item->fileName().toStdString() << " "
                              << item->idAsString().toStdString();
    return Result::CANCELLED;
  }
  const auto storage = core::DataStorageManager::storage();
  if (!storage) return Result::FAILED;

  data::storage::Boundary record(item->id(), item->displayName(), item->fileName());
  record.metaData().assign(item->metaData());
  if (!storage->saveBoundary(record)) return Result::FAILED;
  if (const auto* boundary = qobject_cast<const BoundaryItem*>(item)) {
    deleteReplacedFiles(*boundary);
  }
  return Result::SUCCESS;
}

}  // namespace boundary
