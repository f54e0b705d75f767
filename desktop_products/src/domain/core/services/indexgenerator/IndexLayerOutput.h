#pragma once

// What the index tools do with a new index layer once its raster is
// written: attach the raster and hand the item over to the caller's thread,
// or, when the layer is not handed on, remove every trace of it (its raster
// and side files, its registration in the image manager), so that no
// orphaned raster of several gigabytes stays in the Data folder.
//
// Threads: both run on the worker that made the item.

#include <QString>

#include <memory>
#include <optional>
#include <utility>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/image/ColorMapSettings.h"

class ImageLayerItem;
class ImageManager;
class QThread;

namespace indexLayerOutput {

// A new index layer (owned by the receiver; null unless SUCCESS) and how
// making it ended.
struct LayerResult {
  ImageLayerItem* layer = nullptr;
  application::Result result = application::Result::SUCCESS;
};

// What a new index layer's colour map starts from: the mode, no
// equalisation, transparent out of range, and no user range (NaN bounds).
application::ColorMapSettings newIndexLayerColorMap(application::ColorMode mode);

// Attaches the raster at `path` to the item through the layer service. On
// success the item is moved to `targetThread` and handed to `result` (its
// code is left to the caller) and true is answered. Otherwise an ERROR line
// (`failurePrefix` + display name + the reason) for a raster that cannot be
// loaded or placed, and false; the item and its raster are then discarded.
// `writtenRange`, the range of the raster's values that its writer gathered
// (quarn::agIndex::calculateIndex), spares reading every pixel back for the
// layer's histogram; the histogram is the same without it.
bool attachIndexRaster(std::unique_ptr<ImageLayerItem> item, const QString& path,
                       QThread* targetThread, const std::shared_ptr<ImageManager>& imageManager,
                       const QString& failurePrefix, LayerResult& result,
                       const std::optional<std::pair<double, double>>& writtenRange = std::nullopt);

// Unregisters the item's raster from the image manager (when it is there)
// and deletes the file of the item's name in `folder` (ending with "/") with
// its side files. Null changes nothing.
void discardIndexLayerFiles(const ImageLayerItem* item, const QString& folder,
                            const std::shared_ptr<ImageManager>& imageManager);

}  // namespace indexLayerOutput
