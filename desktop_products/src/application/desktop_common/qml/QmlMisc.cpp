/*
 * Static helpers that QML calls through one singleton, with no state kept in the object. The name
 * checks and their message draw on the same character sets: nameProblem trims the name, reports
 * the first reason to refuse it and leaves the last word to validFileOrFolderName. The map
 * functions pass their work to helpers::coordinates, and those that return a coordinate look it up
 * by the index found there. The screen and frame queries fall back to fixed values when there is
 * nothing to measure.
 */
#include "application/desktop_common/qml/QmlMisc.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <limits>

#include "application/desktop_common/helpers/Helpers.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"

namespace {

// textFieldInvalidChars shows these sets to the user exactly as written here, in this order.
const QString kAllInvalidChars = QStringLiteral("/.\\<>:\"|?*");
const QString kSeparators = QStringLiteral("/\\");

const QString& invalidChars(QmlMisc::InvalidCharsOption option) {
  return option == QmlMisc::InvalidCharsOption::SEPARATOR_ONLY ? kSeparators : kAllInvalidChars;
}

// Turns the -1 of an empty list into a default-constructed, invalid coordinate, so that at() is
// not called with a negative index.
QGeoCoordinate coordinateAt(const QList<QGeoCoordinate>& coordinates, int index) {
  return index < 0 ? QGeoCoordinate() : coordinates.at(index);
}

}  // namespace

QmlMisc::QmlMisc(QObject* parent) : QObject(parent) {}

QObject* QmlMisc::createQMLInstance(QQmlEngine*, QJSEngine*) { return new QmlMisc; }

// The full set contains the dot, so "report.pdf" is refused by default and accepted with
// SEPARATOR_ONLY. The test for "." and ".." therefore matters only with SEPARATOR_ONLY.
bool QmlMisc::validFileOrFolderName(const QString& name, InvalidCharsOption option) {
  for (const QChar c : invalidChars(option)) {
    if (name.contains(c)) return false;
  }
  // "." and ".." name the folder itself and its parent.
  if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name) {
    if (c.category() == QChar::Other_Control) return false;
  }
  return true;
}

// The checks look at the trimmed text, so a caller that accepts the name must trim it as well: 255
// letters and a trailing blank pass here, but are 256 characters as typed.
QString QmlMisc::nameProblem(const QString& name, InvalidCharsOption option) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return tr("Enter a name");
  // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
  // as two: 128 of them make 256 and are refused.
  if (trimmed.size() > kMaximumNameLength) {
    return tr("The name has %1 characters; at most %2 are allowed")
        .arg(trimmed.size())
        .arg(kMaximumNameLength);
  }
  // This runs before the test for "." and "..", so with ALL_INVALID_CHARS those two get the
  // message about invalid characters, and the one below appears only with SEPARATOR_ONLY.
  for (const QChar c : invalidChars(option)) {
    if (trimmed.contains(c)) return textFieldInvalidChars(option);
  }
  if (trimmed == QLatin1String(".") || trimmed == QLatin1String("..")) {
    return tr("\".\" and \"..\" cannot be names");
  }
  // After the checks above, only a control character can still make this fail.
  return validFileOrFolderName(trimmed, option) ? QString() : textFieldInvalidName();
}

QString QmlMisc::folderContainingFile(const QUrl& fileUrl) {
  // A non-local URL gives an empty path, which fails the existence check. The URL of a folder also
  // yields the empty string, not the folder itself.
  const QFileInfo file(fileUrl.toLocalFile());
  if (!file.exists() || !file.isFile()) return {};
  return QUrl::fromLocalFile(file.absolutePath()).toString();
}

QString QmlMisc::toLocalPathSeparators(const QUrl& url) {
  return QDir::toNativeSeparators(url.toLocalFile());
}

QRegExp QmlMisc::validEmailRegEx() {
  // Anchored at both ends, so the whole text must match. Before the @ come runs separated by
  // single dots, or a quoted text; after it come four bracketed groups of one to three digits, or
  // dotted labels ending in at least two ASCII letters, so a host name without a dot is refused.
  static const QRegExp pattern(
      QStringLiteral("^(([^<>()\\[\\]\\.,;:\\s@\"]+(\\.[^<>()\\[\\]\\.,;:\\s@\"]+)*)|(\".+\"))@(("
                     "\\[[0-9]{1,3}\\.[0-9]{1,3}\\."
                     "[0-9]{1,3}\\.[0-9]{1,3}\\])|(([a-zA-Z\\-0-9]+\\.)+[a-zA-Z]{2,}))$"));
  return pattern;
}

QVariantList QmlMisc::geoCoordinateToMapPixelPoints(double zoomLevel, const QGeoCoordinate& origin,
                                                    const QVariantList& coordinates) {
  QVariantList points;
  for (const QPointF& point :
       helpers::coordinates::geoCoordinatesToMapPoints(zoomLevel, origin, coordinates)) {
    points << point;
  }
  return points;
}

QGeoCoordinate QmlMisc::geoCoordinateWithLowestPixelPosition(const QVector<QGeoPolygon>& polygons) {
  // The index found below counts through the points of all polygons joined together, so it fits
  // this list and not a single polygon's path.
  const QList<QGeoCoordinate> points = helpers::coordinates::toGeoCoordinates(polygons);
  return coordinateAt(points,
                      helpers::coordinates::indexOfGeoCoordinateWithLowestPixelPosition(points));
}

QGeoCoordinate QmlMisc::getHighestPixelPointFromGeoPolygons(const QVector<QGeoPolygon>& polygons) {
  return geoCoordinateWithHighestPixelPosition(helpers::coordinates::toGeoCoordinates(polygons));
}

QGeoCoordinate QmlMisc::geoCoordinateWithHighestPixelPosition(
    const QList<QGeoCoordinate>& coordinates) {
  return coordinateAt(coordinates, indexOfGeoCoordinateWithHighestPixelPosition(coordinates));
}

int QmlMisc::indexOfGeoCoordinateWithHighestPixelPosition(
    const QList<QGeoCoordinate>& coordinates) {
  return helpers::coordinates::indexOfGeoCoordinateWithHighestPixelPosition(coordinates);
}

int QmlMisc::indexOfGeoPolygonPathWithHighestPixelPosition(const QGeoPolygon& polygon) {
  return indexOfGeoCoordinateWithHighestPixelPosition(polygon.path());
}

bool QmlMisc::isClockwiseWindingOrder(const QList<QGeoCoordinate>& coordinates) {
  return helpers::coordinates::isClockwiseWindingOrder(coordinates);
}

QString QmlMisc::formattedDataSize(qint64 sizeInBytes, int precision) {
  return helpers::formatDataSize(sizeInBytes, precision);
}

bool QmlMisc::almostEquals(double a, double b) {
  // The tolerance is about 2.2e-308, while neighbouring doubles near 1 are about 2.2e-16 apart, so
  // only values extremely close to zero can differ and still match.
  return std::abs(a - b) <= std::numeric_limits<double>::min();  // false for NaN
}

bool QmlMisc::almostEquals(float a, float b) {
  return std::abs(a - b) <= std::numeric_limits<float>::min();  // false for NaN
}

QString QmlMisc::textFieldDuplicateName() { return tr("Name already exists, please rename"); }

QString QmlMisc::textFieldInvalidChars(InvalidCharsOption option) {
  return tr("Invalid characters, %1 not permitted").arg(invalidChars(option));
}

QString QmlMisc::textFieldInvalidName() { return tr("Invalid name"); }

int QmlMisc::maximumAnnotationTitleChars() { return 46; }

QSize QmlMisc::availableCurrentScreenSize(int virtualX, int virtualY) {
  // The cast yields null without an application or with a plain QCoreApplication, where there are
  // no screens to ask. Callers must be ready for the negative size that follows.
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::screenAt(QPoint(virtualX, virtualY))
                              : nullptr;
  return screen ? screen->availableSize() : QSize(-1, -1);
}

int QmlMisc::verticalFrameMargins(QWindow* window) {
  if (!window) return 0;
  const QMargins margins = window->frameMargins();
  return margins.top() + margins.bottom();
}
