#include "domain/core/services/DataFileNames.h"

#include <QDir>
#include <QFileInfo>

#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/utils/Log.h"

namespace fileService {
namespace {

QString idText(const QUuid& id) {
  return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces);
}

void appendSideFileNames(const QString& fileName, QStringList& names) {
  for (const std::string& name : quarn::imageio::getTiffRelatedFilenames(fileName.toStdString())) {
    names.append(QString::fromStdString(name));
  }
}

}  // namespace

QString buildFileName(application::LayerType type, const QUuid& id, const QString& extension) {
  using application::LayerType;
  switch (type) {
    case LayerType::IMAGE:
    case LayerType::TARGETED_OPERATION:
      return QStringLiteral("img_%1.tif").arg(idText(id));
    case LayerType::ZONATION:
      return QStringLiteral("%1_%2.zip").arg(zonationFilePrefix(), idText(id));
    case LayerType::BORDER:
      return QStringLiteral("bdr_%1.%2")
          .arg(idText(id), extension.isEmpty() ? QStringLiteral("zip") : extension);
    default:
      return QString();
  }
}

QString zonationFilePrefix() { return QStringLiteral("zon"); }

QString buildAnnotationFileName() {
  return QStringLiteral("ann_%1.geojson").arg(idText(QUuid::createUuid()));
}

QString buildAnnotationAttachmentFileName(const QUuid& id, const QString& extension) {
  return QStringLiteral("ann_att_%1.%2")
      .arg(idText(id), extension.isEmpty() ? QStringLiteral("unknown") : extension);
}

QString buildZonationRenderingFileName(const QString& zonationFileName) {
  return zonationFileName + QStringLiteral(".tif");
}

QString buildUserCustomtLogoFileName(const QString& extension) {
  return QStringLiteral("logo_%1.%2").arg(idText(QUuid::createUuid()), extension);
}

QStringList relatedFileNames(const QString& fileName) {
  QStringList names;
  appendSideFileNames(fileName, names);
  if (fileName.startsWith(zonationFilePrefix())) {
    const QString rendering = buildZonationRenderingFileName(fileName);
    names.append(rendering);
    appendSideFileNames(rendering, names);
  }
  return names;
}

bool isLegacyProject(const QString& path, const QString& suffix) {
  const QFileInfo info(path);
  return !suffix.isEmpty() && info.isFile() && "." + info.suffix() == suffix;
}

bool warnWhenOverwritingExistingDataFile(const QString& path, const QString& dataFolder) {
  const QFileInfo info(path);
  // An empty folder would compare as the working folder.
  if (dataFolder.isEmpty() || !info.exists()) return true;
  if (info.dir() != QDir(dataFolder)) return true;
  QUARN_LOG(quarn::log::LogLevel::WARNING)
      << "Overwriting file " << path.toStdString() << " in data folder.";
  return false;
}

bool isBareFileName(const QString& fileName) {
  return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..") &&
         !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
         !fileName.contains(QChar(0));
}

QString dataFilePath(const QString& dataFolder, const QString& fileName) {
  if (!isBareFileName(fileName)) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "Refusing data file name \"" << fileName.toStdString()
                                           << "\": not a bare file name of the data folder";
    return QString();
  }
  return dataFolder + fileName;
}

}  // namespace fileService
