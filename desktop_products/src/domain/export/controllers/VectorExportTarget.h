#pragma once

// What the vector-export controllers share around the writers: where they may
// write, how an export's usage event starts, and what a written file leads to.
// Main thread.

#include <QString>

#include <initializer_list>

#include "domain/mixpanel/services/MixpanelRecorder.h"

class NotificationService;
class Project;

namespace application::exports::vectorExport {

// Why a file may not be written at `path`, for the user; empty when it may.
// Refused: an empty path, a path holding NUL, a folder, and any path inside
// `dataFolder`, the storage folder's Data folder (links resolved), where the
// project's own files live and an export would overwrite them.
QString refusedTargetReason(const QString& path, const QString& dataFolder);

// Starts the ITEMS_EXPORTED event with `properties` on `usageEvents`. An event another export
// left pending (the user declined its question) is first finished as
// CANCELLED, so that this export's figures are not lost in it.
void startItemsExportedEvent(
    application::mixpanel::MixpanelRecorder& usageEvents,
    std::initializer_list<application::mixpanel::PropertyValue> properties);

// After a successful write: tells through `notices` where the file went, and
// lets the project leave its export state.
void finishSuccessfulExport(Project* project, NotificationService& notices, const QString& path);

}  // namespace application::exports::vectorExport
