// Legacy annotation files and their attachments, including the obsolete
// format (1.5 and older) whose features carry their attachments beside the
// properties.

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "Common/utils/Log.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/project/migration/LegacyAnnotationJson.h"
#include "domain/core/services/project/migration/ProjectMigrator.h"
#include "domain/core/services/project/migration/detail/LegacyPaths.h"
#include "domain/storage/DataStorageInterface.h"

using projectMigration::detail::pathInside;

namespace {

using quarn::log::LogLevel;

const std::string kPrefix = "Project Migration: ";

std::string text(const QString& value) { return value.toStdString(); }

}  // namespace

// The default result means unreadable, so the early return needs no flags set. Callers look at
// `readable` before using the object, or at `converted` when only obsolete files matter to them.
LegacyAnnotationJson convertLegacyAnnotationJson(const QString& path) {
  LegacyAnnotationJson result;
  const QJsonDocument document = fileService::readJson(path);
  if (!document.isObject()) return result;
  result.readable = true;
  result.object = document.object();
  const QJsonValue features = result.object.value("features");
  // Only the presence of the key in the first feature counts: an empty "attachments" list there
  // still marks the file as obsolete.
  const bool obsolete = features.isArray() && !features.toArray().isEmpty() &&
                        features.toArray().first().toObject().contains("attachments");
  if (!obsolete) {
    QUARN_LOG(LogLevel::INFO) << "No need for annotations file format migration.";
    return result;
  }
  QUARN_LOG(LogLevel::INFO)
      << "Obsolete annotation file format encountered (<=v.1.5). Migrating to "
         "currently supported format...";
  QJsonArray converted;
  for (const QJsonValue& value : features.toArray()) {
    const QJsonObject feature = value.toObject();
    if (!feature.contains("attachments") || !feature.contains("properties")) continue;
    QJsonArray names, paths;
    for (const QJsonValue& attachment : feature.value("attachments").toArray()) {
      const QJsonObject entry = attachment.toObject();
      // An entry is taken only when it has both values, which keeps the two lists parallel. Three
      // entries, one of them without a name, give two names and two paths, and index 1 means the
      // same attachment in both.
      if (!entry.contains("attachmentPath") || !entry.contains("attachmentName")) continue;
      names.append(entry.value("attachmentName"));
      paths.append(entry.value("attachmentPath"));
    }
    // The other properties are kept; existing values under these two keys are replaced.
    QJsonObject properties = feature.value("properties").toObject();
    properties["attachmentName"] = names;
    properties["attachmentPath"] = paths;
    converted.append(QJsonObject{{"type", feature.value("type")},
                                 {"geometry", feature.value("geometry")},
                                 {"properties", properties}});
  }
  result.object = QJsonObject{{"features", converted}, {"type", "FeatureCollection"}};
  result.converted = true;
  return result;
}

// Copies each attachment under a new name, puts that name into the annotation object, and writes
// the object to `targetFile` last, so a written file refers to the new names. On false,
// attachments copied so far remain until the caller's failure leads to undoWrites.
bool ProjectMigrator::migrateAnnotationFileAndAttachments(const QString& legacyDataFolder,
                                                          const QString& sourceFile,
                                                          const QString& targetFile) {
  LegacyAnnotationJson annotations = convertLegacyAnnotationJson(sourceFile);
  if (!annotations.readable) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "cannot read the annotation file " << text(sourceFile);
    return false;
  }
  QJsonObject& object = annotations.object;
  // An object without "features" is written to the target unchanged.
  if (object.contains("features")) {
    QJsonArray features = object.value("features").toArray();
    for (int i = 0; i < features.size(); ++i) {
      QJsonObject feature = features[i].toObject();
      QJsonObject properties = feature.value("properties").toObject();
      // Only the paths are rewritten, each at its own index, so the names still match by position.
      QJsonArray paths = properties.value("attachmentPath").toArray();
      for (int j = 0; j < paths.size(); ++j) {
        const QString entry = paths[j].toString();
        const auto legacy = pathInside(legacyDataFolder, entry);
        // One path that leads outside fails the whole file; it is not skipped.
        if (!legacy) {
          QUARN_LOG(LogLevel::ERROR) << kPrefix << "refusing the attachment '" << text(entry)
                                     << "': it leads outside " << text(legacyDataFolder);
          return false;
        }
        const QFileInfo info(*legacy);
        // The complete suffix is kept: "scan.tar.gz" becomes a new name built with "tar.gz". The
        // fresh identifier keeps attachments of different projects apart in the common Data
        // folder.
        const QString newName = fileService::buildAnnotationAttachmentFileName(
            QUuid::createUuid(), info.completeSuffix());
        const QString target = m_dataFolder + newName;
        if (!copyItem(info.absoluteFilePath(), target)) {
          QUARN_LOG(LogLevel::ERROR)
              << kPrefix << "Failed to copy/move project annotation attachment data from : '"
              << text(info.absoluteFilePath()) << "' to : '" << text(m_dataFolder)
              << "' file when migrating project : " << text(m_projectName);
          return false;
        }
        // An attachment that was already missing is not queued, as there is nothing to delete.
        if (info.exists()) addItemForDeletion(info.absoluteFilePath());
        paths[j] = newName;
      }
      // Qt's JSON containers hand out copies, so each changed level must be stored back into its
      // parent: paths, properties, feature, features, object. Leaving out one of these assignments
      // would lose the new names.
      properties["attachmentPath"] = paths;
      feature["properties"] = properties;
      features[i] = feature;
    }
    object["features"] = features;
  }
  if (fileService::writeJson(targetFile, QJsonDocument(object)) != application::Result::SUCCESS) {
    // The target is not on the undo list until the write has succeeded, so a partial file has to
    // be removed here.
    QFile::remove(targetFile);
    QUARN_LOG(LogLevel::ERROR) << kPrefix
                               << "Failed to migrate annotation attachments, could not save new "
                                  "annotation file while migrating attachments";
    return false;
  }
  wrote(targetFile);
  return true;
}

// Looks in two places: the file the layer names, then a ".geojson" file with the data file's base
// name. Each step that migrates a file sets the layer's annotation name, the second one last. The
// layer is changed in memory only; saving it is left to the caller.
bool ProjectMigrator::migrateLayerAnnotations(std::shared_ptr<data::storage::Layer> layer,
                                              const QString& dataFileBaseName,
                                              const QString& legacyDataFolder) {
  const QString named = layer->getAnnotationFileName();
  if (!named.isEmpty()) {
    const auto source = pathInside(legacyDataFolder, named);
    if (!source) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "refusing the annotation file name '" << text(named)
                                 << "': it leads outside " << text(legacyDataFolder);
      return false;
    }
    const QString newName = fileService::buildAnnotationFileName();
    if (!QFileInfo::exists(*source)) {
      // A missing file is no failure. The reference is cleared, and the lookup by base name below
      // can still set a new one.
      QUARN_LOG(LogLevel::WARNING)
          << kPrefix << "annotation file does not exist - will be removed from reference";
      layer->setAnnotationFileName(QString());
    } else if (!migrateAnnotationFileAndAttachments(legacyDataFolder, *source,
                                                    m_dataFolder + newName)) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to migrate project annotation file "
                                 << text(*source);
      return false;
    } else {
      layer->setAnnotationFileName(newName);
      // Holds the path as pathInside returns it, the same form the lookup below uses. The set
      // lasts for the whole import, so a file migrated for one layer is not taken again by base
      // name for another.
      m_migratedAnnotations.insert(*source);
      addItemForDeletion(*source);
    }
  }

  if (dataFileBaseName.isEmpty()) return true;
  const auto source = pathInside(legacyDataFolder, dataFileBaseName + ".geojson");
  // Already migrated (with its attachments) as the named file: kept so.
  if (!source || !QFileInfo::exists(*source) || m_migratedAnnotations.contains(*source))
    return true;
  const QString target = m_dataFolder + fileService::buildAnnotationFileName();
  // QFile::copy does not overwrite an existing file, and the undo action is added only after it
  // succeeds, so undo cannot remove a file this call did not create.
  if (!QFile::copy(*source, target)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to migrate project annotation file "
                               << text(target);
    return false;
  }
  wrote(target);
  m_migratedAnnotations.insert(*source);
  addItemForDeletion(*source);
  layer->setAnnotationFileName(QFileInfo(target).fileName());
  return true;
}

// Works on records already in the store, with no undo list. For each layer the new file is written
// first, then the record saved, then the old file deleted, so a failure at any step leaves the
// record naming a file that exists.
bool ProjectMigrator::migrateAnnotationFormatFromJsonToGeojson() {
  bool result = true;
  const auto& store = m_store;
  if (!store) return false;
  for (const auto& project : store->loadProjects()) {
    for (const QUuid& id : project->layers()) {
      const auto stored = store->loadLayer(id);
      if (!stored || stored->getAnnotationFileName().isEmpty()) continue;
      // Loaded records are the store's own: changed on a copy.
      auto layer = std::make_shared<data::storage::Layer>();
      layer->assign(*stored);
      const QString oldName = layer->getAnnotationFileName();
      // The name is appended to the Data folder here and handed to the deletion below, so anything
      // but a bare file name is left alone.
      if (!fileService::isBareFileName(oldName)) continue;
      const QString path = m_dataFolder + oldName;
      if (!QFileInfo::exists(path)) {
        QUARN_LOG(LogLevel::INFO) << "Layer " << text(id.toString())
                                  << " contains reference to non-existent annotation file: "
                                  << text(oldName);
        continue;
      }
      const LegacyAnnotationJson annotations = convertLegacyAnnotationJson(path);
      // Covers both a file in the current format and an unreadable one; neither is touched.
      if (!annotations.converted) continue;
      const QString newName = fileService::buildAnnotationFileName();
      if (fileService::writeJson(m_dataFolder + newName, QJsonDocument(annotations.object)) !=
          application::Result::SUCCESS) {
        QFile::remove(m_dataFolder + newName);
        continue;  // the layer keeps its file
      }
      layer->setAnnotationFileName(newName);
      if (!store->saveLayer(*layer)) {
        QUARN_LOG(LogLevel::ERROR)
            << kPrefix
            << "Failed to migrate legacy json annotation file: Cannot update "
               "storage filename for document: "
            << text(id.toString()) << " in project " << text(project->getId().toString());
        // The stored record still names the old file, so the new one is removed and the loop goes
        // on with the other layers.
        QFile::remove(m_dataFolder + newName);
        result = false;
        continue;
      }
      // By now the record names the new file, so a failed deletion only leaves a leftover file and
      // does not change the result.
      if (!fileService::deleteDataFile(m_dataFolder, oldName)) {
        QUARN_LOG(LogLevel::WARNING)
            << kPrefix
            << "Could not delete legacy annotation file after successful migration process."
            << text(oldName);
      }
      QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Annotations legacy json-format in " << text(oldName)
                                 << " has been successfully migrated to geojson. Updated file is: "
                                 << text(newName);
    }
  }
  return result;
}
