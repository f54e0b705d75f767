#pragma once

// What the layer information panel shows of a layer's raster: a plain value,
// its fields read-only QML properties.

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class ImageInformation {
  Q_GADGET
  Q_PROPERTY(QSize dimensions MEMBER dimensions CONSTANT)
  Q_PROPERTY(QString bandNames MEMBER bandNames CONSTANT)
  Q_PROPERTY(QStringList bandNamesList MEMBER bandNamesList CONSTANT)
  Q_PROPERTY(QString dataType MEMBER dataType CONSTANT)
  Q_PROPERTY(QString radiometricCorrectionTypes MEMBER radiometricCorrectionTypes CONSTANT)
  Q_PROPERTY(
      int numberOfRadiometricCorrectionTypes MEMBER numberOfRadiometricCorrectionTypes CONSTANT)
  Q_PROPERTY(qint64 acquisitionTimestamp MEMBER acquisitionTimestamp CONSTANT)
  Q_PROPERTY(float acquisitionDuration MEMBER acquisitionDuration CONSTANT)
  Q_PROPERTY(int epsg MEMBER epsg CONSTANT)
  Q_PROPERTY(double gsd MEMBER gsd CONSTANT)
  Q_PROPERTY(qint64 fileSizeBytes MEMBER fileSizeBytes CONSTANT)
  Q_PROPERTY(QString acquisitionString READ acquisitionString CONSTANT)
  Q_PROPERTY(int acquisitionYear READ acquisitionYear CONSTANT)

 public:
  QSize dimensions{-1, -1};  // width: columns, height: rows
  QString bandNames;         // the band display names, one a line
  QStringList bandNamesList;
  QString dataType;                    // the storage type's name
  QString radiometricCorrectionTypes;  // one text per correction, joined with "<br>"
  int numberOfRadiometricCorrectionTypes = 0;
  qint64 acquisitionTimestamp = 0;   // seconds since the epoch, the acquisition's midpoint
  float acquisitionDuration = 0.0F;  // seconds
  int epsg = -1;
  double gsd = 0.0;  // metres per pixel
  qint64 fileSizeBytes = 0;

  // The start time and duration, or the text for a missing acquisition.
  QString acquisitionString() const;
  // The local-time year of the timestamp, without the duration correction.
  int acquisitionYear() const;
  // The start time as ISO 8601 with its offset; none when the timestamp is below 1.
  std::optional<QString> acquisitionToISOWithTimezone() const;
};

Q_DECLARE_METATYPE(ImageInformation)
