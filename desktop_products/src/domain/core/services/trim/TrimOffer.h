#pragma once

// The layers offered for a trim with a boundary: one check-list entry per
// image layer whose raster the boundary touches, the project's selected
// layer checked, and the file size of all of them, which the disk check
// counts whether they are checked or not.
//
// Threads: main thread (reads layer and boundary items).

#include <QUuid>
#include <QVector>
#include <QtGlobal>

#include <optional>

#include "domain/core/models/CheckableItemModel.h"

class BoundaryItem;
class ImageLayerItem;
class ImageManager;

namespace core::services {

struct TrimOffer {
  QVector<CheckableItem> entries;  // references hold TrimLayerData
  qint64 totalSizeBytes = 0;
};

// No boundary: nothing, after an ERROR line, so that the caller keeps what
// it offered before. Null layers and layers without a raster in `images`
// are skipped after an ERROR line.
std::optional<TrimOffer> offerLayersToTrim(const QVector<const ImageLayerItem*>& layers,
                                           const QUuid& selectedLayerId,
                                           const BoundaryItem* boundary,
                                           const ImageManager& images);

}  // namespace core::services
