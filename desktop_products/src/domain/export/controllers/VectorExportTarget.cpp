#include "domain/export/controllers/VectorExportTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/FileService.h"
#include "domain/export/utils/GeometryFileHelper.h"

namespace application::exports::vectorExport {
namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

QString tr(const char* text) { return QCoreApplication::translate("vectorExport", text); }

// The path with every existing leading part resolved through links.
QString resolvedPath(const QString& path) {
  QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  QStringList rest;
  while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
    rest.prepend(info.fileName());
    info = QFileInfo(info.absolutePath());
  }
  QString resolved = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  for (const QString& part : rest) resolved += QLatin1Char('/') + part;
  return QDir::cleanPath(resolved);
}

bool isInside(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

QString refusedTargetReason(const QString& path) {
  if (path.isEmpty()) return tr("No file was chosen.");
  if (path.contains(QChar(0))) return tr("The file name \"%1\" is not valid.").arg(path);
  if (QFileInfo(path).isDir()) return tr("\"%1\" is a folder.").arg(path);
  const QString dataFolder = application::paths::dataFolder();
  if (!dataFolder.isEmpty() && isInside(resolvedPath(path), resolvedPath(dataFolder))) {
    return tr("\"%1\" lies in the map storage folder; choose a folder outside it.").arg(path);
  }
  return {};
}

void startItemsExportedEvent(
    std::initializer_list<application::mixpanel::PropertyValue> properties) {
  // Both calls do nothing when no event is pending.
  application::mixpanel::updateMixpanelEvent(
      MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::EXPORT_RESULT,
      QStringLiteral("CANCELLED"), application::mixpanel::ValueSetMethod::SET);
  application::mixpanel::finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
  application::mixpanel::initMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED, properties);
}

void finishSuccessfulExport(Project* project, const QString& path) {
  fileService::openFileOrFolder(GeometryFileHelper::toDestinationFolderPath(path));
  if (project != nullptr) project->goToNextProjectState();
}

}  // namespace application::exports::vectorExport
