#pragma once

// The notices that end a layer, zonation, snapshot or report export: a
// failure shows EXPORT_FAILED_WITH_MESSAGE once per message, or EXPORT_FAILED
// when it has none; a partial success shows the EXPORT_INCOMPLETE warning. A
// success and a cancel show nothing: what they do (opening the folder,
// leaving the export state, deleting what was written) is the caller's.
// The notices go to `notices`. Main thread.

#include <QString>
#include <QVector>

#include "application/desktop_common/ApplicationEnums.h"

class NotificationService;

namespace exportNotices {

void showFinishNotices(NotificationService& notices, application::Result result,
                       const QVector<QString>& messages);

}  // namespace exportNotices
