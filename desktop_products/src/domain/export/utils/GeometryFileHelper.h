#pragma once

// Maps a vector format to the file extension its files get, and a file to
// its folder. Stateless; any thread.

#include <QString>

#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/export/utils/ExportHelpers.h"

namespace application::exports {

class GeometryFileHelper {
 public:
  GeometryFileHelper() = delete;

  // KML and GEOJSON give their own; a shapefile set is zipped (ZIP) unless
  // `zipped` is false (INVALID: a folder of files); any other value gives ZIP.
  static FileExtensionHelper::Extension geometryFormatToExtension(GeometryFormat format,
                                                                  bool zipped = true);

  // The folder that holds the file.
  static QString toDestinationFolderPath(const QString& filePath);
};

}  // namespace application::exports
