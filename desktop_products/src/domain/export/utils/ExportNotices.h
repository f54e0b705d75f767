#pragma once

// The notices that end a layer, zonation, snapshot or report export: a
// failure shows EXPORT_FAILED_WITH_MESSAGE once per message, or EXPORT_FAILED
// when it has none; a partial success shows the EXPORT_INCOMPLETE warning. A
// success and a cancel show nothing: what they do (telling where the export
// went, leaving the export state, deleting what was written) is the caller's.
// The notices go to `notices`. Main thread.

#include <QString>
#include <QVector>

#include "application/desktop_common/ApplicationEnums.h"

class NotificationService;

namespace exportNotices {

void showFinishNotices(NotificationService& notices, application::Result result,
                       const QVector<QString>& messages);

// The notice that an export finished, naming the folder that holds `path`
// (the written folder or file) and offering to open it; when the desktop has
// no application that opens folders, a second notice says so and names the
// folder again. `notices` outlives the notice's answer.
void showExportedTo(NotificationService& notices, const QString& path);

}  // namespace exportNotices
