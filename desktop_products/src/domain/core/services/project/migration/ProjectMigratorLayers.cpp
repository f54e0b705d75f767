// The items of a legacy project: data files, shapefile folders, custom
// index formulas and project groups.

#include <QDir>
#include <QFileInfo>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/core/services/project/migration/ProjectMigrator.h"
#include "domain/core/services/project/migration/detail/LegacyPaths.h"
#include "domain/storage/DataStorageInterface.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/SerializerKeys.h"

using projectMigration::detail::pathInside;

namespace {

using application::LayerType;
using quarn::log::LogLevel;

const std::string kPrefix = "Project Migration: ";

std::string text(const QString& value) { return value.toStdString(); }

void logRefusedName(const QString& name, const QString& folder) {
  QUARN_LOG(LogLevel::ERROR) << kPrefix << "refusing the file name '" << text(name)
                             << "' of a legacy item: it leads outside " << text(folder);
}

}  // namespace

// Records come back in the order of `items`, each read from JSON, changed in place by migrateLayer
// and written back to JSON. `idMap` gains an old-to-new pair for each migrated item. False comes
// with an empty array even when earlier items succeeded, while `idMap` keeps their entries.
std::pair<QJsonArray, bool> ProjectMigrator::migrateLayers(QHash<QUuid, QUuid>& idMap,
                                                           const QString& legacyDataFolder,
                                                           const QJsonArray& items,
                                                           double progressShare) {
  QJsonArray out;
  if (items.isEmpty()) return {out, true};
  // The return above keeps the divisor from being zero. A share of 30 over 3 items gives steps of
  // 10.
  const double step = progressShare / items.size();
  for (const QJsonValue& item : items) {
    // Nothing to migrate in such an entry; it has no record either.
    if (!item.isObject() || item.toObject().isEmpty()) {
      QUARN_LOG(LogLevel::WARNING)
          << kPrefix << "skipping an empty legacy item of project " << text(m_projectName);
      continue;
    }
    auto layer = helpers::serializers::jsonToLayer(item.toObject());
    // The record reader takes a missing type for an image; a legacy item
    // without one is a boundary.
    if (!item.toObject().contains(
            helpers::serializers::key(helpers::serializers::DataItem::LAYER_TYPE))) {
      layer->setType(LayerType::INVALID);
    }
    if (!migrateLayer(layer, idMap, legacyDataFolder) || isCanceled()) return {QJsonArray(), false};
    out.append(helpers::serializers::layerToJson(*layer));
    increment(step);
  }
  return {out, true};
}

// Gives the item a new id, copies what belongs to it and rewrites `layer` to match. A name that
// leads outside the legacy folder or a failed copy ends in false before the record gets its new id
// and file name.
bool ProjectMigrator::migrateLayer(std::shared_ptr<data::storage::Layer> layer,
                                   QHash<QUuid, QUuid>& idMap, const QString& legacyDataFolder) {
  const QUuid newId = QUuid::createUuid();
  const QString fileName = layer->getFileName();
  // An item without a file name has no data: it is not the whole folder.
  std::optional<QString> source;
  if (!fileName.isEmpty()) {
    source = pathInside(legacyDataFolder, fileName);
    if (!source) {
      logRefusedName(fileName, legacyDataFolder);
      return false;
    }
  }
  const QFileInfo sourceInfo(source.value_or(QString()));
  // Second half of the rule in migrateLayers: an item that came without a type arrives as INVALID
  // and becomes a boundary here, before the type selects the branch, the file name and whether
  // annotations are read.
  if (layer->getType() == LayerType::INVALID) layer->setType(LayerType::BORDER);
  const LayerType type = layer->getType();

  QString newName;
  if (source && (type == LayerType::ZONATION || type == LayerType::BORDER) && sourceInfo.isDir()) {
    if (!migrateLegacyShapefile(*source, type, newName)) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to migrate project shapefile "
                                 << text(fileName);
      return false;
    }
  } else if (source) {
    // completeSuffix() takes what follows the first dot, so "ortho.tif" gives "tif" and "a.b.tif"
    // gives "b.tif". An empty result is an error only if the source exists; an item whose data is
    // missing goes on without a copy.
    newName = fileService::buildFileName(type, newId, sourceInfo.completeSuffix());
    if (newName.isEmpty() && sourceInfo.exists()) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "no data file name for legacy item "
                                 << text(fileName) << " of layer type " << static_cast<int>(type);
      return false;
    }
    if (!newName.isEmpty()) {
      const QString target = m_dataFolder + newName;
      if (!copyItem(*source, target)) return false;
      // The sidecar is named after the whole file name, "ortho.tif.aux.xml" for "ortho.tif", and
      // has to follow the data file to its new name. It is optional: a missing or refused one is
      // passed over.
      const auto aux = pathInside(legacyDataFolder, fileName + ".aux.xml");
      if (aux && QFileInfo(*aux).isFile() && !copyItem(*aux, target + ".aux.xml")) return false;
    }
  }

  const QString grid = layer->targetedOperationsSettings().zonesGridFileName();
  if (!grid.isEmpty()) {
    const auto gridPath = pathInside(legacyDataFolder, grid);
    if (!gridPath) {
      logRefusedName(grid, legacyDataFolder);
      return false;
    }
    if (QFileInfo(*gridPath).isFile()) {
      // Only a bare, free name may be kept in the Data folder.
      QString gridName = grid;
      if (!fileService::isBareFileName(grid) || QFileInfo::exists(m_dataFolder + grid)) {
        // A name such as "zones/grid.png" can pass pathInside without being bare. The copy then
        // gets a random name, and the setting must change with it or the record would point to no
        // file.
        gridName = QUuid::createUuid().toString(QUuid::WithoutBraces) + ".png";
        layer->targetedOperationsSettings().setZonesGridFileName(gridName);
      }
      if (!copyItem(*gridPath, m_dataFolder + gridName)) return false;
    }
  }

  // Runs while the layer still has its legacy id and file name; both are replaced below.
  if (type != LayerType::BORDER &&
      !migrateLayerAnnotations(layer, source ? sourceInfo.baseName() : QString(),
                               legacyDataFolder)) {
    return false;
  }
  // The pair must be stored before setId(), otherwise the new id would be mapped to itself and the
  // legacy one lost.
  idMap[layer->getId()] = newId;
  layer->setId(newId);
  layer->setFileName(newName);
  // Reached when the item names data but no file was produced for it: the record keeps the name up
  // to its first dot.
  if (newName.isEmpty() && source) layer->setFileName(sourceInfo.baseName());
  // Queued last, so an item that failed in a step above leaves its source out of the deletion
  // list.
  if (source && (sourceInfo.exists() || sourceInfo.isSymLink())) addItemForDeletion(*source);
  return true;
}

// Merges the shapefiles of a folder into one zipped shapefile in the data folder. `newFileName` is
// set only on success; a path that is no folder returns true and leaves it untouched. A folder
// without shapefiles counts as a failure.
bool ProjectMigrator::migrateLegacyShapefile(const QString& folderPath, application::LayerType type,
                                             QString& newFileName) {
  const QFileInfo folder(folderPath);
  if (!folder.exists() || !folder.isDir()) {
    QUARN_LOG(LogLevel::DEBUG) << "Migrating legacy shapefile folders: Migration not necessary "
                                  "because folder does not exist or is a file: "
                               << text(folderPath);
    return true;
  }
  // The vector reader opens files, not folders: the folder's shapefiles are
  // read one by one, in name order.
  fileService::LatLngGroup group;
  const QFileInfoList shapefiles =
      QDir(folderPath).entryInfoList({"*.shp", "*.SHP"}, QDir::Files, QDir::Name);
  bool parsed = !shapefiles.isEmpty();
  // One unreadable shapefile, or one that is a link leading out of the folder, fails the whole
  // folder, so a boundary is not migrated with parts missing.
  for (const QFileInfo& shapefile : shapefiles) {
    fileService::LatLngGroup part;
    if (!pathInside(folderPath, shapefile.fileName()) ||
        fileService::parseVectorFile(shapefile.absoluteFilePath(), part, true) ==
            application::Result::FAILED) {
      parsed = false;
      break;
    }
    for (auto& geometry : part.geometries) group.geometries.push_back(std::move(geometry));
  }
  if (!parsed) {
    QUARN_LOG(LogLevel::ERROR)
        << "Failed to migrate legacy shapefile folder: Cannot parse shapefile";
    return false;
  }
  // This UUID is separate from the layer's new id, so the file name in the record is what ties the
  // layer to its zip.
  const QString name = fileService::buildFileName(type, QUuid::createUuid(), "zip");
  const QString target = m_dataFolder + name;
  if (fileService::writeShapefile(target, group, fileService::WriteMode::DEFAULT, QString()) !=
      application::Result::SUCCESS) {
    // The target is reported through wrote() only after success, so a partly written zip has to be
    // removed here.
    QFile::remove(target);
    QUARN_LOG(LogLevel::ERROR)
        << "Failed to migrate legacy shapefile folder: Cannot write shapefile as zip: "
        << text(target);
    return false;
  }
  wrote(target);
  newFileName = name;
  return true;
}

// `indexName` is in and out: the caller must keep the value it holds afterwards. An equal name and
// formula reuse the stored index. If "MyIndex" is stored with another formula, the project's one
// is saved under a new unique name.
bool ProjectMigrator::migrateCustomIndex(QString& indexName, const QString& formula) {
  if (indexName.isEmpty() && formula.isEmpty()) return true;
  const auto& store = m_store;
  if (!store) return false;
  const auto formulas = store->loadIndexFormulas();
  bool taken = false;
  QSet<QString> names;
  for (const auto& stored : formulas) {
    names.insert(stored->getName());
    // The scan goes on after a conflict: `names` must be complete for the unique name, and a later
    // record of the same name may still have the right formula.
    if (stored->getName() != indexName) continue;
    if (stored->getFormula() == formula) return true;
    taken = true;
  }
  if (taken) indexName = helpers::uniqueDisplayName(names, indexName, false);
  data::storage::IndexFormula record(nullptr);
  record.setFormula(formula);
  record.setName(indexName);
  record.setId(QUuid::createUuid());
  if (!store->saveIndexFormula(record)) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to import custom index " << text(indexName);
    return false;
  }
  // The closure holds its own copies of the store pointer and the id, since `record` is gone when
  // it runs.
  onUndo([store, id = record.getId()] { store->removeIndexFormula(id); });
  return true;
}

// Replaces each group value of the project with the name the store has for it, creating missing
// groups on the way. One that cannot be resolved makes the result false, but the remaining groups
// are still handled.
bool ProjectMigrator::migrateGroups(QJsonObject& projectJson) {
  bool ok = true;
  for (const auto& [type, key] : helpers::serializers::projectGroupKeys()) {
    const QString value = projectJson.value(key).toString();
    if (value.isEmpty()) continue;
    // Has to be asked before getOrCreateGlobalPropertyData, after which a new group looks like an
    // old one. Undo may remove only groups this migration added.
    const bool existed = !globalDataService::getIdByName(m_store.get(), type, value).isNull();
    const QUuid id =
        globalDataService::getOrCreateGlobalPropertyData(m_store.get(), type, value, {});
    if (id.isNull()) {
      QUARN_LOG(LogLevel::ERROR) << "Cannot get group value from id of: " << text(value)
                                 << " when exporting project. The document does not exist in db.";
      ok = false;
    } else if (!existed) {
      // `type = type` makes a real copy: C++17 does not let a lambda capture a structured binding
      // directly.
      onUndo([store = m_store, type = type, value] {
        globalDataService::removePropertyByName(store.get(), type, value);
      });
    }
    projectJson[key] = globalDataService::getNameById(m_store.get(), type, id);
  }
  return ok;
}
