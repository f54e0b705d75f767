/*
 * Chooses a file extension from a vector format and finds a file's folder from the path text
 * alone, without looking at the disk.
 */
#include "domain/export/utils/GeometryFileHelper.h"

#include <QDir>
#include <QFileInfo>

namespace application::exports {

FileExtensionHelper::Extension GeometryFileHelper::geometryFormatToExtension(GeometryFormat format,
                                                                             bool zipped) {
  switch (format) {
    case GeometryFormat::KML:
      return FileExtensionHelper::Extension::KML;
    case GeometryFormat::GEOJSON:
      return FileExtensionHelper::Extension::GEOJSON;
    case GeometryFormat::SHAPEFILE:
      return zipped ? FileExtensionHelper::Extension::ZIP : FileExtensionHelper::Extension::INVALID;
  }
  return FileExtensionHelper::Extension::ZIP;
}

QString GeometryFileHelper::toDestinationFolderPath(const QString& filePath) {
  // "/a/b.kml" gives "/a"; a bare "b.kml" gives ".", the current folder.
  return QFileInfo(filePath).dir().path();
}

}  // namespace application::exports
