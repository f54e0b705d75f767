/*
 * Builds export folders and file paths from names the user typed. makeExportFolder and
 * buildExportPath first reduce the name with toFileNameComponent and return an empty string if it
 * is refused. Only makeExportFolder creates anything on disk.
 */
#include "domain/export/utils/ExportPathBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace exportPathBuilder {
namespace {

QString withSeparatorsReplaced(QString text) {
  for (QChar& c : text) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
      c = QLatin1Char('_');
    }
  }
  return text;
}

}  // namespace

QString toFileNameComponent(const QString& name) {
  // Testing the raw name is enough, since the replacement writes only underscores and cannot
  // produce "." or "..": "../x" becomes ".._x".
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
  return withSeparatorsReplaced(name);
}

QString makeExportFolder(const QString& parent, const QString& name) {
  const QString component = toFileNameComponent(name);
  if (component.isEmpty() || parent.isEmpty()) return {};
  const QDir parentDir(parent);
  // The comparison uses the cleaned component: for the project "A/B", a parent "/out/A_B" is used
  // as it is, not extended to "/out/A_B/A_B".
  if (parentDir.dirName() == component) return parentDir.path();
  const QString folder = QDir::cleanPath(parent + QLatin1Char('/') + component);
  // mkpath also succeeds for a folder that already exists, so a repeated export reuses it.
  if (!QDir().mkpath(folder)) return {};
  return folder;
}

QString buildExportPath(const QString& folder, const QString& name,
                        FileExtensionHelper::Extension extension, const QString& suffix) {
  const QString component = toFileNameComponent(name);
  if (component.isEmpty() || folder.isEmpty()) return {};
  const QString path = folder + QLatin1Char('/') + component + withSeparatorsReplaced(suffix);
  // The dot is part of the test: a layer named "Motif" still gets ".tif".
  if (extension == FileExtensionHelper::Extension::INVALID ||
      FileExtensionHelper::isSupportedFile(extension, QFileInfo(path))) {
    return path;
  }
  const QString defaultSuffix = FileExtensionHelper::defaultSuffix(extension);
  return defaultSuffix.isEmpty() ? path : path + QLatin1Char('.') + defaultSuffix;
}

QString buildFileName(const QString& path, FileExtensionHelper::Extension extension) {
  // A local-file URL, so that "#", "?" and "%" in the path survive the trip.
  return FileExtensionHelper::appendDefaultSuffix(QUrl::fromLocalFile(path), extension)
      .toLocalFile();
}

}  // namespace exportPathBuilder
