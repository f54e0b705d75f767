#pragma once

// The worker's part of a trim: for each layer of the request, in order, a
// new layer named after the layer and the boundary, whose raster is the part
// of the source raster inside the boundary, attached and handed to the
// project's thread. A layer that cannot be trimmed or attached leaves no
// file behind; after a cancel every layer made so far is discarded with its
// files, so nothing of the run stays in the data folder.
//
// Threads: runs on one pool thread and reads only its arguments and the
// shared image manager. Each layer reports its share of the run through the
// job's feedback, whose cancel every check reads. The items handed back
// live on `projectThread` and belong to the caller.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/trim/TrimRequest.h"

class ImageLayerItem;
class ImageManager;
class QThread;

namespace jobs {
class JobFeedback;
}

namespace core::services {

struct TrimRunResult {
  QVector<ImageLayerItem*> layers;  // the trimmed layers, in request order
  QStringList failedLayers;         // display names of the layers not trimmed
  // SUCCESS when every layer was trimmed, and after a cancel (then with no
  // layers); INCOMPLETE when some were; FAILED when none was.
  application::Result result = application::Result::FAILED;
};

struct TrimRunContext {
  QString dataFolder;  // ends with "/"
  QSet<QString> takenNames;
  QThread* projectThread = nullptr;
  std::shared_ptr<ImageManager> imageManager;
  edition::Capabilities capabilities;  // the project's, for the new layers
  // After each layer that was not cancelled: whether it was trimmed and
  // attached, and where its raster was written. Runs on the worker; may be
  // empty.
  std::function<void(const TrimLayerData&, bool trimmed, const QString& targetPath)> layerDone;
};

TrimRunResult trimLayers(const TrimRequest& request, const TrimRunContext& context,
                         jobs::JobFeedback& feedback);

}  // namespace core::services
