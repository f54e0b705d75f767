#pragma once

// The texts of the US National Grid overlay: what the map's go-to field
// accepts (a grid reference, a decimal latitude/longitude pair or a
// degrees-minutes-seconds pair), their conversion to positions or to the
// canonical reference, 1 m references of positions, and the grey digits of
// the cursor readout. QML reaches two of them through the singleton instance
// of createQMLInstance; native callers use the static operations. Stateless;
// main thread.

#include <QGeoCoordinate>
#include <QObject>
#include <QString>

#include "Common/coordinates/GpsCoordinates.h"
#include "Common/coordinates/LatLng.h"

class QQmlEngine;
class QJSEngine;

namespace usng {
struct UsngReferenceCode;
}

class UsngUtils : public QObject {
  Q_OBJECT

 public:
  explicit UsngUtils(QObject* parent = nullptr);

  // The 1 m reference ("18S UJ 23487 06483"); empty for an invalid position
  // or one outside the grid (south of 80 S, north of 84 N).
  Q_INVOKABLE static QString geoCoordToUsngString(const QGeoCoordinate& coordinate);
  static QString latLngToUsngString(const quarn::coordinates::LatLng& position);
  static QString gpsCoordToUsngString(const quarn::GpsCoordinates& position);

  // Whether the go-to field may be submitted: an empty text, a reference, a
  // decimal pair or a degrees-minutes-seconds pair.
  Q_INVOKABLE static bool isValidGotoInputString(const QString& inputString);
  static bool isValidUsngString(const QString& text);
  static bool isValidGPSString(const QString& text);
  // Matches the pattern and lies within +-90 degrees latitude and +-180
  // degrees longitude.
  static bool isValidDMSString(const QString& text);

  // The canonical upper-case reference with single blanks and a two-digit
  // zone; empty for a text that is no valid reference.
  static QString parseUsngString(const QString& text);

  // Positions with altitude 0; latitude and longitude NaN (the invalid
  // result) for a text that is not a pair of the kind or lies out of range.
  static quarn::GpsCoordinates gpsStringToGpsCoord(const QString& text);
  static quarn::GpsCoordinates dmsStringToGpsCoord(const QString& text);

  // Grey digits of the cursor readout, as Qt rich text.
  static QString addFontColorHtmlTag(const QString& text);
  // The first precision - 1 digits plain, the last 6 - precision grey.
  static QString addFontColorHtmlTagInXYDigits(const QString& digits, int precision);
  // Greys the parts of `code` finer than the grid precision (0 to 6); any
  // other precision, such as the -1 of a grid without a viewport yet, leaves
  // the code plain.
  static void addFontColorHtmlTag(usng::UsngReferenceCode& code, int precision);

  // The QML singleton: a new instance without parent, owned by the engine.
  static QObject* createQMLInstance(QQmlEngine* engine, QJSEngine* scriptEngine);
};
