#pragma once

// Annotations made from geotagged photos: one point per photo at its GPS
// position, named after the photo and carrying it as attachment (copied into
// the Data folder). Main thread, as the copies are attachments of editable
// annotations.

#include <QColor>
#include <QList>
#include <QUrl>

#include "domain/core/services/annotation/AnnotationController.h"

class ApplicationSettings;
class NotificationService;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace annotations {

// Whether a photo's position counts as known: both numbers, and not both
// within one degree of zero (where cameras without a fix put it).
bool hasGpsPosition(double latitude, double longitude);

// The items in the order of `filePaths`: PARSED when every photo gave one,
// ENTRIES_SKIPPED when some did, FAILED when none (or no path) did. A photo
// without readable metadata or position, or whose copy fails, is skipped
// with a NOTICE line for the first two. The photos' folder becomes the last
// attachment folder in `settings`; a failed copy is told on `notices`, and
// the items' attachments record their usage on `usageEvents`. The items get
// `capabilities` (see AnnotationItem).
ParseResult createFrom(const QList<QUrl>& filePaths, const QColor& color,
                       const ImageLayerItem* layer, const edition::Capabilities& capabilities,
                       ApplicationSettings& settings, NotificationService& notices,
                       application::mixpanel::MixpanelRecorder& usageEvents);

}  // namespace annotations
