#pragma once

// The QML singleton "FileExtensionHelper": the groups of file suffixes the
// application reads and writes, their name filters for file dialogs and
// folder listings, their default suffixes, and whether a file belongs to a
// group. Suffixes are lower case, without the dot. INVALID has no suffix,
// and TIF_AND_JPG and ATTACHMENT_IMAGE have no default suffix. Stateless; any
// thread.

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

class FileExtensionHelper : public QObject {
  Q_OBJECT

 public:
  enum class Extension {
    INVALID = -1,
    TIF = 0,
    JPG = 1,
    TIF_AND_JPG = 2,
    PNG = 3,
    ATTACHMENT_IMAGE = 4,
    GEOJSON = 5,
    GEOMETRY = 6,
    SVG = 7,
    PDF = 8,
    XML = 9,
    ZIP = 10,
    KML = 11,
    PLAN = 12,
    JSON = 13,
    TFW = 14,
    SHP = 15
  };
  Q_ENUM(Extension)

  explicit FileExtensionHelper(QObject* parent = nullptr);

  // The singleton factory: a new object without parent, which the engine owns.
  static QObject* createQMLInstance(QQmlEngine* engine, QJSEngine* scriptEngine);

  // The text after the file's last dot, lower-cased, is one of the group's:
  // a .tar.gz file is a gz file.
  static bool isSupportedFile(Extension extension, const QFileInfo& file);
  // ".tif .tiff".
  Q_INVOKABLE static QString asString(Extension extension);
  // "*.tif", "*.tiff".
  static QStringList dirNameFilter(Extension extension);
  // " (*.tif *.tiff)", to follow a label such as "GeoTIFF files".
  Q_INVOKABLE static QString fileDialogNameFilter(Extension extension);
  Q_INVOKABLE static QString defaultSuffix(Extension extension);
  // The URL unchanged when its text ends with one of the group's suffixes
  // in lower or in upper case (the bare suffix: "report_pdf" ends with one),
  // or when the group has no default suffix; else with "." and the default
  // suffix appended.
  Q_INVOKABLE static QUrl appendDefaultSuffix(const QUrl& filePathUrl, Extension extension);
};
