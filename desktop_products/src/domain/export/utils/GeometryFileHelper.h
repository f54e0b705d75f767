#pragma once

// The QML singleton that maps a vector format to the file extension its
// files get, and a file to its folder. Stateless; any thread.

#include <QObject>
#include <QString>

#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/export/utils/ExportHelpers.h"

class QJSEngine;
class QQmlEngine;

namespace application::exports {

class GeometryFileHelper : public QObject {
  Q_OBJECT

 public:
  explicit GeometryFileHelper(QObject* parent = nullptr);

  // The singleton factory: a new helper without parent, which the engine owns.
  static QObject* createQMLInstance(QQmlEngine* engine, QJSEngine* scriptEngine);

  // KML and GEOJSON give their own; a shapefile set is zipped (ZIP) unless
  // `zipped` is false (INVALID: a folder of files); any other value gives ZIP.
  Q_INVOKABLE static FileExtensionHelper::Extension geometryFormatToExtension(GeometryFormat format,
                                                                              bool zipped = true);

  // The folder that holds the file.
  static QString toDestinationFolderPath(const QString& filePath);
};

}  // namespace application::exports
