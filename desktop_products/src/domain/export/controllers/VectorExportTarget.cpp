/*
 * Supplies the stateless steps around a vector export: a destination check whose empty result
 * means go on, the start of the usage event, and the closing notice with the project's change of
 * state.
 */
#include "domain/export/controllers/VectorExportTarget.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "domain/core/entities/Project.h"
#include "domain/export/ExportTargets.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/export/utils/GeometryFileHelper.h"

namespace application::exports::vectorExport {
namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

QString tr(const char* text) {
  return QCoreApplication::translate("application::exports::vectorExport", text);
}

}  // namespace

// The first matching reason is returned, so the order decides the text: the two string checks come
// before QFileInfo looks at the disk, and the folder check before the storage one, so an existing
// folder inside `dataFolder` is reported as a folder.
QString refusedTargetReason(const QString& path, const QString& dataFolder) {
  if (path.isEmpty()) return tr("No file was chosen.");
  if (path.contains(QChar(0))) return tr("The file name holds a NUL character.");
  if (QFileInfo(path).isDir()) return tr("\"%1\" is a folder.").arg(path);
  if (exportTargets::isInside(path, dataFolder)) {
    return tr("\"%1\" lies in the map storage folder; choose a folder outside it.").arg(path);
  }
  return {};
}

void startItemsExportedEvent(
    application::mixpanel::MixpanelRecorder& usageEvents,
    std::initializer_list<application::mixpanel::PropertyValue> properties) {
  // Both calls do nothing when no event is pending.
  usageEvents.updateMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED,
                                  MixpanelProperty::EXPORT_RESULT, QStringLiteral("CANCELLED"),
                                  application::mixpanel::ValueSetMethod::SET);
  usageEvents.finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
  // Must come after the finish above, which would otherwise close this new event instead of the
  // pending one.
  usageEvents.initMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED, properties);
}

// Without a project there is neither a notice nor a state change.
void finishSuccessfulExport(Project* project, NotificationService& notices, const QString& path) {
  if (project == nullptr) return;
  exportNotices::showExportedTo(notices, GeometryFileHelper::toDestinationFolderPath(path));
  project->goToNextProjectState();
}

}  // namespace application::exports::vectorExport
