#pragma once

// The QML singleton "Misc": checks of the file and folder names users type
// and the texts shown under such fields, the e-mail field pattern, data
// sizes, floating-point comparison, map-pixel geometry of coordinates for
// the overlays, the annotation title limit, and two window measures.
// Stateless; texts are translated in the context "QmlMisc". Everything but
// the screen and window queries may run on any thread.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QObject>
#include <QRegExp>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVector>

class QJSEngine;
class QQmlEngine;
class QWindow;

class QmlMisc : public QObject {
  Q_OBJECT

 public:
  enum class InvalidCharsOption { ALL_INVALID_CHARS = 0, SEPARATOR_ONLY = 1 };
  Q_ENUM(InvalidCharsOption)

  explicit QmlMisc(QObject* parent = nullptr);

  // The singleton factory: a new object without parent, which the engine owns.
  static QObject* createQMLInstance(QQmlEngine* engine, QJSEngine* scriptEngine);

  // False when a character of the option's set occurs in `name`
  // (ALL_INVALID_CHARS: / . \ < > : " | ? *; SEPARATOR_ONLY: / \), and, with
  // either option, for "." and ".." and for names with control characters,
  // which no folder should be made from. The empty name is valid.
  Q_INVOKABLE static bool validFileOrFolderName(
      const QString& name, InvalidCharsOption option = InvalidCharsOption::ALL_INVALID_CHARS);
  // Why `name` (as typed, blanks at its ends ignored) cannot be taken: it is
  // blank, longer than kMaximumNameLength characters, or refused by
  // validFileOrFolderName with `option`; empty when it can. Fields show
  // this under what the user typed instead of cutting or refusing it
  // without a word.
  Q_INVOKABLE static QString nameProblem(const QString& name, InvalidCharsOption option);
  // The longest name a project or a photo may take, as a file name may.
  static constexpr int kMaximumNameLength = 255;
  // The URL of the folder holding the existing file, else empty.
  Q_INVOKABLE static QString folderContainingFile(const QUrl& fileUrl);
  // The local path with native separators; empty for a non-local URL.
  Q_INVOKABLE static QString toLocalPathSeparators(const QUrl& url);
  Q_INVOKABLE static QRegExp validEmailRegEx();

  // Map pixel points (QPointF) of the coordinates relative to origin; empty
  // when origin is not a valid coordinate.
  Q_INVOKABLE static QVariantList geoCoordinateToMapPixelPoints(double zoomLevel,
                                                                const QGeoCoordinate& origin,
                                                                const QVariantList& coordinates);
  // Of the outer-path points of all polygons, the one drawn lowest or
  // highest on the map (the earlier on a tie); invalid when there is none.
  Q_INVOKABLE static QGeoCoordinate geoCoordinateWithLowestPixelPosition(
      const QVector<QGeoPolygon>& polygons);
  Q_INVOKABLE static QGeoCoordinate getHighestPixelPointFromGeoPolygons(
      const QVector<QGeoPolygon>& polygons);
  Q_INVOKABLE static QGeoCoordinate geoCoordinateWithHighestPixelPosition(
      const QList<QGeoCoordinate>& coordinates);
  // -1 for an empty list.
  Q_INVOKABLE static int indexOfGeoCoordinateWithHighestPixelPosition(
      const QList<QGeoCoordinate>& coordinates);
  Q_INVOKABLE static int indexOfGeoPolygonPathWithHighestPixelPosition(const QGeoPolygon& polygon);
  // Clockwise as drawn on the map.
  Q_INVOKABLE static bool isClockwiseWindingOrder(const QList<QGeoCoordinate>& coordinates);

  Q_INVOKABLE static QString formattedDataSize(qint64 sizeInBytes, int precision = 1);
  // Neither is NaN and they differ by at most the smallest normal number:
  // exact comparison in effect, so 0.1 + 0.2 is not 0.3.
  Q_INVOKABLE static bool almostEquals(double a, double b);
  Q_INVOKABLE static bool almostEquals(float a, float b);

  Q_INVOKABLE static QString textFieldDuplicateName();
  Q_INVOKABLE static QString textFieldInvalidChars(
      InvalidCharsOption option = InvalidCharsOption::ALL_INVALID_CHARS);
  Q_INVOKABLE static QString textFieldInvalidName();
  Q_INVOKABLE static int maximumAnnotationTitleChars();

  // The available size of the screen holding the point of the virtual
  // desktop; (-1, -1) when no screen does.
  Q_INVOKABLE static QSize availableCurrentScreenSize(int virtualX, int virtualY);
  // The frame's top and bottom margins; 0 without a window.
  Q_INVOKABLE static int verticalFrameMargins(QWindow* window);
};
