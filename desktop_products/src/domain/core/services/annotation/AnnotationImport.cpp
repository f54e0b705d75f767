/*
 * Turns photos into point annotations. For each path the metadata is read and its position
 * checked, then an item is built, given the photo as attachment, and named, coloured and placed. A
 * photo failing on the way is counted and passed over, so one bad photo does not end the batch.
 * The count and the items left decide the status.
 */
#include "domain/core/services/annotation/AnnotationImport.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>

#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/attachment/AttachmentController.h"

using quarn::log::LogLevel;

namespace annotations {

bool hasGpsPosition(double latitude, double longitude) {
  if (std::isnan(latitude) || std::isnan(longitude)) return false;
  // One coordinate a degree or more from zero is enough: (0.2, 8.0) counts as known, (0.2, -0.9)
  // does not.
  return std::abs(latitude) >= 1.0 || std::abs(longitude) >= 1.0;
}

ParseResult createFrom(const QList<QUrl>& filePaths, const QColor& color,
                       const ImageLayerItem* layer, const edition::Capabilities& capabilities,
                       ApplicationSettings& settings, NotificationService& notices,
                       application::mixpanel::MixpanelRecorder& usageEvents) {
  ParseResult result;
  int failed = 0;
  for (const QUrl& url : filePaths) {
    const QString path = url.toLocalFile();
    quarn::image::Metadata metadata;
    if (!quarn::imageio::loadMetadata(QFile::encodeName(path).toStdString(), metadata, true)) {
      QUARN_LOG(LogLevel::NOTICE) << "Could not load metadata from file '" << path.toStdString()
                                  << "'";
      ++failed;
      continue;
    }
    const quarn::GpsCoordinates position = quarn::coordinateFromMetadata(metadata);
    if (!hasGpsPosition(position.latitude, position.longitude)) {
      QUARN_LOG(LogLevel::NOTICE) << "No GPS data found in file '" << path.toStdString() << "'";
      ++failed;
      continue;
    }
    auto item = std::make_unique<EditableAnnotationItem>(layer, capabilities, settings, notices,
                                                         usageEvents, nullptr);
    AttachmentController* attachments = item->attachmentController();
    // Attached before the item joins the result: on failure the unique_ptr frees the item, so no
    // annotation without its photo is returned.
    if (!attachments || !attachments->addAttachment(QUrl::fromLocalFile(path))) {
      ++failed;
      continue;
    }
    // baseName() stops at the first dot: "site.north.jpg" gives "site".
    item->setDisplayName(QFileInfo(path).baseName());
    item->setColor(color);
    item->setGeometry(GeometryItem::create(
        helpers::coordinates::toPoint(helpers::coordinates::gpsCoordToGeoCoord(position)),
        nullptr));
    result.items.push_back(std::move(item));
  }
  if (result.items.empty()) {
    result.status = FAILED;
  } else {
    // Three photos with one failure give two items and ENTRIES_SKIPPED.
    result.status = failed > 0 ? ENTRIES_SKIPPED : PARSED;
  }
  return result;
}

}  // namespace annotations
