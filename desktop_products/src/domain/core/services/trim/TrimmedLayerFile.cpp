/*
 * Names, writes and removes the raster files behind trimmed layers. A raster is produced under a
 * temporary name, and only a finished one is renamed to its target, provided that nothing is there
 * yet. One flag carries the outcome of these steps to a single cleanup at the end, and discarding
 * a layer looks for the same temporary name.
 */
#include "domain/core/services/trim/TrimmedLayerFile.h"

#include <QFileInfo>

#include <exception>

#include "Common/geometryio/TileTrimmer.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/indexgenerator/IndexLayerOutput.h"

namespace trimmedLayerFile {

using quarn::log::LogLevel;

QString trimmedLayerName(const QSet<QString>& takenNames, const QString& layerName,
                         const QString& boundaryName) {
  // "Ortho" and "Field A" give "Ortho - Field A". The helper is asked for a variant only when that
  // name is taken.
  const QString name = layerName + " - " + boundaryName;
  return takenNames.contains(name) ? helpers::uniqueDisplayName(takenNames, name, true) : name;
}

QString temporaryPathFor(const QString& targetPath) { return targetPath + ".part"; }

namespace {

bool writeRaster(const QString& sourcePath,
                 const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& boundary,
                 const QString& outputPath, const std::function<bool(float)>& progress) {
  // The trimmer can fail by answer or by exception. Both become false here, so that the caller
  // still reaches its cleanup.
  try {
    return quarn::geometryio::trimGeoTiff(outputPath.toStdString(), sourcePath.toStdString(),
                                          boundary, progress);
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Trim Layers: Failed to trim layers because: " << e.what();
    return false;
  }
}

}  // namespace

bool writeTrimmedRaster(const QString& sourcePath,
                        const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& boundary,
                        const QString& targetPath, const std::function<bool(float)>& progress) {
  const QString temporary = temporaryPathFor(targetPath);
  const QFileInfo target(targetPath);
  bool written = writeRaster(sourcePath, boundary, temporary, progress);
  // Checked after the write, just before the rename, so that a file which appeared during the trim
  // is noticed too.
  if (written && QFileInfo::exists(targetPath)) {
    // A rename would fail or replace someone else's file; keep what is there.
    QUARN_LOG(LogLevel::ERROR) << "Trim Layers: Target already exists: "
                               << targetPath.toStdString();
    written = false;
  }
  if (written) {
    // The rename takes one folder and two bare file names. It relies on the temporary file lying
    // in the target's folder, which appending a suffix ensures.
    written = fileService::renameFile(target.path(), QFileInfo(temporary).fileName(),
                                      target.fileName());
    if (!written) {
      QUARN_LOG(LogLevel::ERROR) << "Trim Layers: Could not rename the trimmed raster to: "
                                 << targetPath.toStdString();
    }
  }
  // A raster that missed the boundary is written and refused: drop it too.
  if (!written) fileService::deleteFile(temporary);
  return written;
}

void discardTrimmedLayerFiles(const ImageLayerItem* item, const QString& folder,
                              const std::shared_ptr<ImageManager>& imageManager) {
  if (item == nullptr) return;
  indexLayerOutput::discardIndexLayerFiles(item, folder, imageManager);
  // The folder and file name must join to the same target path that the write was given, otherwise
  // the temporary raster is not found.
  fileService::deleteFile(temporaryPathFor(folder + item->fileName()));
}

QString lowSpaceNoticeSize(const lowDiskSpaceChecker::DiskSpaceCheckResult& check) {
  // A negative byte count is shown as zero: -1 becomes 0 before formatting.
  return helpers::formatDataSize(qMax<qint64>(check.availableBytes, 0), 1);
}

}  // namespace trimmedLayerFile
