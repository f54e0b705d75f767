#pragma once

// The files of the layers made by trimming image layers to a boundary: the
// new layer's name, its raster written so that no partial file ever carries
// the layer's name, the removal of a discarded layer's files, and the size
// shown when the Data folder lacks room for a trim.
//
// Threads: no state. writeTrimmedRaster runs on the trimming worker; the
// others on any thread.

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "domain/core/LowDiskSpaceChecker.h"

class ImageLayerItem;
class ImageManager;

namespace trimmedLayerFile {

// "<layer> - <boundary>", or a numbered variant of it when a layer of that
// name is already in `takenNames`.
QString trimmedLayerName(const QSet<QString>& takenNames, const QString& layerName,
                         const QString& boundaryName);

// Where the raster is written before it is complete: beside the target, so
// that the final rename never crosses volumes.
QString temporaryPathFor(const QString& targetPath);

// Writes the part of the source raster inside the boundary's polygons to
// `targetPath`. The raster is written under temporaryPathFor(targetPath) and
// renamed once complete, so the target exists only when the answer is true.
// False, with an ERROR line, when the source cannot be read, the boundary
// misses the raster or holds other geometries than polygons, the progress
// callback (fractions 0..1; may be empty) returned false, or the write or
// the rename failed; no temporary file is left then.
bool writeTrimmedRaster(const QString& sourcePath,
                        const quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>& boundary,
                        const QString& targetPath, const std::function<bool(float)>& progress);

// Unregisters the item's raster from the image manager (when it is there)
// and deletes the item's data file in `folder` (ending with "/") with its
// side files and an unfinished temporary raster. Null changes nothing.
void discardTrimmedLayerFiles(const ImageLayerItem* item, const QString& folder,
                              const std::shared_ptr<ImageManager>& imageManager);

// The size that the low-space notice for a trim shows: the free space of the
// volume, formatted with one decimal.
QString lowSpaceNoticeSize(const lowDiskSpaceChecker::DiskSpaceCheckResult& check);

}  // namespace trimmedLayerFile
