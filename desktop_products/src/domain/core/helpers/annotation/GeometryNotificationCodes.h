#pragma once

// Which notice a question or failure about a geometry shows, chosen by what
// the geometry is drawn as or by its kind. NONE means there is nothing to
// ask or report. No state.

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/services/notification/NotificationEnums.h"

namespace helpers::geometry::notificationCode {

notification::Code discardChanges(::geometry::VisualGeometryType type);
notification::Code discardUnsavedContent(::geometry::VisualGeometryType type);
notification::Code confirmDelete(::geometry::VisualGeometryType type);
notification::Code failedSave(::geometry::VisualGeometryType type);
notification::Code failedCreate(::geometry::VisualGeometryType type);
// NONE for plain boundaries: their imports report nothing of their own.
notification::Code failedImport(::geometry::VisualGeometryType type);
notification::Code confirmRevert(application::GeometryType type);

}  // namespace helpers::geometry::notificationCode
