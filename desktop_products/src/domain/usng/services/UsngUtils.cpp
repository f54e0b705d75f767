#include "domain/usng/services/UsngUtils.h"

#include <QRegExp>
#include <QStringList>

#include <cmath>
#include <limits>

#include "Common/coordinates/Usng.h"
#include "Common/utils/Log.h"
#include "domain/usng/entities/UsngReferenceCode.h"

namespace {

const QString kDecimalPattern = QStringLiteral(
    R"(^[+-]?(([1-8]?[0-9])(\.[0-9]*)?|90(\.0*)?)(\s+)?,(\s+)?[+-]?((([1-9]?[0-9]|1[0-7][0-9])(\.[0-9]*)?)|180(\.0*)?)$)");

const QString kUsngPattern = QStringLiteral(
    R"(^([0-9]{1,2}[A-Za-z]{1})(|(\s+|\S)[A-Za-z]{,2})(|(\s+|\S)[0-9]{,5}(\s+|\S)[0-9]{,5})$)");

// Latitude in groups 1 to 7 (sign before 2, degrees 3, minutes 4, whole
// seconds 5, decimal seconds 6, sign after 7), the separator in 8, the
// longitude in 9 to 15 in the same order.
const QString kDegreeMarks = QString::fromUtf8("[°˚º^~*\\s\\-_]+");
const QString kMinuteMarks = QString::fromUtf8("['′\\s\\-_]+");
const QString kSeparatorCharacter = QStringLiteral("[\\s\\-_:|,;/\\\\]");
const QString kDmsPattern =
    QStringLiteral("^(([+\\-NnSs]?)([0-8]?\\d|90)") + kDegreeMarks + "([0-5]?\\d|\\d)" +
    kMinuteMarks + "([0-5]?\\d|\\d)(\\.\\d*)?" + QString::fromUtf8("[\"¨˝\\s\\-_]*") +
    "([+\\-NnSs]?))(" + kSeparatorCharacter + "+)(([+\\-EeWw]?)([0]?\\d?\\d|1[0-7]\\d|180)" +
    kDegreeMarks + "([0-5]\\d|\\d)" + kMinuteMarks + "([0-5]?\\d|\\d)(\\.\\d*)?" +
    QString::fromUtf8("[\"¨˝\\s_]*") + "([+\\-EeWw]?))\\s*$";

const QString kGreyOpen = QStringLiteral("<font color=\"#888888\">");
const QString kGreyClose = QStringLiteral("</font>");

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

quarn::GpsCoordinates invalidResult() { return {kNaN, kNaN, 0.0}; }

bool inRange(double latitude, double longitude) {
  return std::abs(latitude) <= 90.0 && std::abs(longitude) <= 180.0;
}

// The sign from the characters before and after the value: one alone
// decides, two equal ones decide as one, two different ones leave it
// positive and say so.
double signOf(const QString& before, const QString& after, const QString& negativePattern,
              const char* name, bool log) {
  QString deciding;
  if (before.isEmpty()) {
    deciding = after;
  } else if (after.isEmpty() || after == before) {
    deciding = before;
  } else {
    if (!log) return 1.0;
    QUARN_LOG(quarn::log::LogLevel::NOTICE)
        << name << "SignSuffix [" << after.toStdString() << "] differs from " << name
        << "SignPrefix [" << before.toStdString() << "]";
    return 1.0;
  }
  return QRegExp(negativePattern).exactMatch(deciding) ? -1.0 : 1.0;
}

// Degrees, minutes, whole and decimal seconds in the groups from `degrees` on.
double degreesOf(const QRegExp& match, int degrees) {
  const QString seconds = match.cap(degrees + 2) + match.cap(degrees + 3);
  return match.cap(degrees).toDouble() + match.cap(degrees + 1).toDouble() / 60.0 +
         seconds.toDouble() / 3600.0;
}

// The DMS pair of a text matching the pattern, out of range or not; the
// invalid result without a match.
quarn::GpsCoordinates dmsPair(const QString& text, bool log) {
  QRegExp match(kDmsPattern);
  if (!match.exactMatch(text)) return invalidResult();
  const double latitude =
      degreesOf(match, 3) * signOf(match.cap(2), match.cap(7), R"(^[\-Ss]$)", "latitude", log);
  // Separator and second marks may end in a hyphen, so ", -79" would lose
  // the longitude's minus to them. A hyphen before the degrees that follows
  // another separator character is that minus; after a digit, a sign letter or
  // a second mark it stays the separator ("46-79", "46 N-79").
  QString longitudeSignBefore = match.cap(10);
  const int degreesAt = match.pos(11);
  if (longitudeSignBefore.isEmpty() && degreesAt >= 2 && text[degreesAt - 1] == '-' &&
      QRegExp(kSeparatorCharacter).exactMatch(text.mid(degreesAt - 2, 1))) {
    longitudeSignBefore = QStringLiteral("-");
  }
  const double longitude = degreesOf(match, 11) * signOf(longitudeSignBefore, match.cap(15),
                                                         R"(^[\-Ww]$)", "longitude", log);
  if (log) {
    QUARN_LOG(quarn::log::LogLevel::NOTICE)
        << "latitude " << QString::number(latitude, 'g', 17).toStdString() << ", longitude "
        << QString::number(longitude, 'g', 17).toStdString();
  }
  return {latitude, longitude, 0.0};
}

}  // namespace

UsngUtils::UsngUtils(QObject* parent) : QObject(parent) {}

QString UsngUtils::latLngToUsngString(const quarn::coordinates::LatLng& position) {
  // The readout formats on every cursor move; building the zone's projection
  // anew each time would cost far more than the conversion.
  thread_local quarn::coordinates::UsngCache cache;
  return QString::fromStdString(quarn::coordinates::usngString(position, 6, cache));
}

QString UsngUtils::geoCoordToUsngString(const QGeoCoordinate& coordinate) {
  if (!coordinate.isValid()) return {};
  return latLngToUsngString({coordinate.latitude(), coordinate.longitude()});
}

QString UsngUtils::gpsCoordToUsngString(const quarn::GpsCoordinates& position) {
  if (std::isnan(position.latitude) || std::isnan(position.longitude)) return {};
  return latLngToUsngString({position.latitude, position.longitude});
}

bool UsngUtils::isValidUsngString(const QString& text) {
  if (!QRegExp(kUsngPattern).exactMatch(text)) return false;
  quarn::coordinates::UsngCache cache;
  return quarn::coordinates::usngCheckString(text.toUpper().toStdString(), cache) ==
         quarn::coordinates::USNG_VALID;
}

bool UsngUtils::isValidGPSString(const QString& text) {
  return QRegExp(kDecimalPattern).exactMatch(text);
}

bool UsngUtils::isValidDMSString(const QString& text) {
  const quarn::GpsCoordinates pair = dmsPair(text, false);
  return inRange(pair.latitude, pair.longitude);
}

bool UsngUtils::isValidGotoInputString(const QString& inputString) {
  return inputString.isEmpty() || isValidUsngString(inputString) ||
         isValidGPSString(inputString) || isValidDMSString(inputString);
}

QString UsngUtils::parseUsngString(const QString& text) {
  if (!isValidUsngString(text)) return {};
  QString compact = text;
  compact.remove(QRegExp(R"(\s+)"));
  QRegExp match(kUsngPattern);
  if (match.indexIn(compact) < 0) return {};
  usng::UsngReferenceCode code;
  code.gridZone = match.cap(1);
  if (code.gridZone.size() == 2) code.gridZone.prepend('0');
  code.squareId = match.cap(2);
  const QString digits = match.cap(4);
  if (!digits.isEmpty()) {
    const int half = digits.size() / 2;
    code.easting = digits.left(half);
    code.northing = digits.right(half);
  }
  return code.toString().toUpper();
}

quarn::GpsCoordinates UsngUtils::gpsStringToGpsCoord(const QString& text) {
  const QStringList parts = text.split(',', Qt::KeepEmptyParts);
  if (parts.size() < 2) return invalidResult();
  bool latitudeRead = false;
  bool longitudeRead = false;
  const double latitude = parts[0].trimmed().toDouble(&latitudeRead);
  const double longitude = parts[1].trimmed().toDouble(&longitudeRead);
  if (!latitudeRead || !longitudeRead || !inRange(latitude, longitude)) return invalidResult();
  return {latitude, longitude, 0.0};
}

quarn::GpsCoordinates UsngUtils::dmsStringToGpsCoord(const QString& text) {
  const quarn::GpsCoordinates pair = dmsPair(text, true);
  return inRange(pair.latitude, pair.longitude) ? pair : invalidResult();
}

QString UsngUtils::addFontColorHtmlTag(const QString& text) { return kGreyOpen + text + kGreyClose; }

QString UsngUtils::addFontColorHtmlTagInXYDigits(const QString& digits, int precision) {
  return digits.left(precision - 1) + addFontColorHtmlTag(digits.right(6 - precision));
}

void UsngUtils::addFontColorHtmlTag(usng::UsngReferenceCode& code, int precision) {
  if (precision < 0 || precision > 6) return;
  if (precision == 0) code.squareId = addFontColorHtmlTag(code.squareId);
  if (precision <= 1) {
    code.easting = addFontColorHtmlTag(code.easting);
    code.northing = addFontColorHtmlTag(code.northing);
    return;
  }
  code.easting = addFontColorHtmlTagInXYDigits(code.easting, precision);
  code.northing = addFontColorHtmlTagInXYDigits(code.northing, precision);
}

QObject* UsngUtils::createQMLInstance(QQmlEngine*, QJSEngine*) { return new UsngUtils; }
