/*
 * Turns names, enum values, byte counts and colours into what the application displays, each
 * function working from its arguments and shared constants alone. uniqueDisplayName carries the
 * most logic: it tries a trailing number first, then trailing capitals, and falls back to
 * numberedName when neither can be stepped. Its check for index names reads the same table as
 * nameForBuiltinIndex, so a changed name changes both. The radiometric lines are built from
 * bandsToStringList and radiometricCorrectionTypeToString. Enum switches end in an empty text for
 * values they do not name.
 */
#include "application/desktop_common/helpers/Helpers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <map>

#include "Common/image/metadataHelpers.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "domain/core/edition/EditionCapabilities.h"

namespace helpers {
namespace {

// Free functions have no class to supply a translation context, so it is fixed here. A text
// without a translation comes back as it was passed.
QString tr(const char* text) { return QCoreApplication::translate("helpers", text); }

// Counting starts at 2 because the bare name stands for the first. The loop ends because `used` is
// finite. Where spaceTr is empty, "Boundary" becomes "Boundary2".
QString numberedName(const QSet<QString>& used, const QString& name) {
  for (qint64 n = 2;; ++n) {
    const QString candidate = name + spaceTr() + QString::number(n);
    if (!used.contains(candidate)) return candidate;
  }
}

// Compares the whole text, case included, with the values from 0 up to BlueBand. An index added
// after BlueBand is not recognised until this bound moves.
bool isBuiltinIndexName(const QString& text) {
  for (int value = 0; value <= static_cast<int>(quarn::agIndex::BuiltinIndex::BlueBand); ++value) {
    if (text == nameForBuiltinIndex(static_cast<quarn::agIndex::BuiltinIndex>(value))) return true;
  }
  return false;
}

// Capitals as a base-26 number (A = 0), plus one: Z gives AA, AZ gives BA.
QString nextLetters(QString letters) {
  for (int i = letters.size() - 1; i >= 0; --i) {
    if (letters[i] != QLatin1Char('Z')) {
      letters[i] = QChar(letters[i].unicode() + 1);
      return letters;
    }
    // Z wraps to A and the carry goes on to the letter on its left.
    letters[i] = QLatin1Char('A');
  }
  // Reached only when every letter was Z and is now A, so ZZ gives AAA.
  return QLatin1Char('A') + letters;
}

}  // namespace

QString uniqueDisplayName(const QSet<QString>& used, const QString& name, bool numbered) {
  if (!used.contains(name)) return name;
  if (numbered) return numberedName(used, name);

  // At most nine digits keep the count far inside qint64. In "Layer 1234567890" the match is
  // "234567890" and the leading 1 stays in the prefix. The pattern also matches zero digits at the
  // end of a name.
  static const QRegularExpression trailingDigits(QStringLiteral("(\\d{0,9}$)"));
  const QRegularExpressionMatch digits = trailingDigits.match(name);
  bool isNumber = false;
  // An empty capture fails to convert, which leaves `isNumber` false and sends the name on to the
  // capitals.
  qint64 n = digits.hasMatch() ? digits.captured(1).toLongLong(&isNumber, 10) : 0;
  if (isNumber) {
    const QString prefix = name.left(digits.capturedStart(1));
    QString candidate;
    do {
      // Stepping before the test skips the name's own number. Leading zeros are not kept: "Layer
      // 007" gives "Layer 8".
      candidate = prefix + QString::number(++n);
    } while (used.contains(candidate));
    return candidate;
  }

  // The character before the capitals must exist and be a non-word one, so "Zone-B" can step to
  // "Zone-C", while "ZoneB" and a bare "B" are numbered instead.
  static const QRegularExpression trailingCapitals(QStringLiteral("(.\\b)([A-Z]+$)"));
  const QRegularExpressionMatch capitals = trailingCapitals.match(name);
  // Stepping an index name would give nonsense: "Field NDVI" becomes "Field NDVI 2", not "Field
  // NDVJ".
  if (!capitals.hasMatch() || isBuiltinIndexName(capitals.captured(2))) {
    return numberedName(used, name);
  }
  const QString prefix = name.left(capitals.capturedStart(2));
  QString letters = capitals.captured(2);
  QString candidate;
  do {
    // The letters carry over between rounds: with "Zone AA" taken as well, "Zone Z" goes on to
    // "Zone AB".
    letters = nextLetters(letters);
    candidate = prefix + letters;
  } while (used.contains(candidate));
  return candidate;
}

QString nameForBuiltinIndex(quarn::agIndex::BuiltinIndex index) {
  // The position in the table is the enumerator's value, so a new index needs its name at the
  // matching place.
  static const char* const names[] = {
      "NDVI",  "NDRE",    "VARI",     "TGI",        "SIPI2",    "LCI",        "BNDVI",    "GNDVI",
      "MCARI", "Thermal", "NIR band", "REDGE band", "RED band", "GREEN band", "BLUE band"};
  const int value = static_cast<int>(index);
  if (value < 0 || value >= static_cast<int>(std::size(names))) return {};
  return noTr(names[value]);
}

QString storageTypeToString(quarn::image::StorageType type) {
  switch (type) {
    case quarn::image::StorageType::UINT8:
      return noTr("UInt8");
    case quarn::image::StorageType::UINT16:
      return noTr("UInt16");
    case quarn::image::StorageType::FLOAT32:
      return noTr("Float32");
    case quarn::image::StorageType::INT32:
      return noTr("Int32");
  }
  return {};
}

QString formatDataSize(qint64 bytes, int precision) {
  return QLocale().formattedDataSize(bytes, precision, QLocale::DataSizeIecFormat);
}

QString creationTypeToStr(application::LayerCreationType type) {
  switch (type) {
    case application::LayerCreationType::IMPORT:
      return tr("Imported");
    case application::LayerCreationType::SATELLITE:
      return tr("Satellite");
    case application::LayerCreationType::PROCESSED:
      return tr("Processed");
    case application::LayerCreationType::UNKNOWN:
      break;
  }
  return {};
}

QString imageLayerTypeName(application::ImageLayerType type,
                           const edition::Capabilities& capabilities) {
  const bool mapWording = capabilities.mapWording;
  switch (type) {
    case application::ImageLayerType::ORTHOMOSAIC:
      return mapWording ? tr("Visual") : tr("Orthomosaic");
    case application::ImageLayerType::INDEX:
      return tr("Index");
    case application::ImageLayerType::DSM:
      return mapWording ? tr("Elevation") : tr("Surface Model");
    case application::ImageLayerType::INVALID:
      break;
  }
  return {};
}

bool isOrthomosaicLayer(application::ImageLayerType type) {
  return type == application::ImageLayerType::ORTHOMOSAIC;
}

QStringList bandsToStringList(const std::vector<quarn::image::Band>& bands) {
  return stdStringVectorToStringList(quarn::bandsCorrectedNames(bands, false));
}

// Keys are compared exactly, so "camera" is unknown. Only "None" and "Unknown" go through
// translation; the other texts read the same in every language.
QString radiometricCorrectionTypeToString(const std::string& key) {
  if (key == "None") return tr("None");
  if (key == "Camera") return noTr("Camera Only");
  if (key == "SkySensorWithoutAngle") return noTr("Camera and Sun Irradiance");
  if (key == "SkySensorWithAnglePoseFromCamera")
    return noTr("Camera, Sun Irradiance and Sun Angle");
  if (key == "SkySensorWithAnglePoseFromIMU") {
    return noTr("Camera, Sun Irradiance and Sun Angle using DLS IMU");
  }
  if (key == "SkySensorWithProvidedIlluminationModel") {
    return noTr("Camera, Sun Irradiance and Sun Angle using Illumination Model");
  }
  return tr("Unknown");
}

QStringList radiometricCorrectionTypesToStringList(const std::vector<std::string>& keys,
                                                   const std::vector<quarn::image::Band>& bands) {
  // Returns before the counts are compared, so a single key gives its line without a warning even
  // when there are no bands.
  if (keys.size() == 1) return {radiometricCorrectionTypeToString(keys.front())};
  if (keys.size() > bands.size()) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "Radiometric corrections: " << keys.size() << " keys for " << bands.size()
        << " bands; the keys without a band are left out";
  }
  std::map<std::string, std::vector<quarn::image::Band>> bandsByKey;  // ascending byte order
  // Stops at the shorter list, which keeps both indices valid. Bands beyond the last key get no
  // line and no warning.
  for (std::size_t i = 0; i < std::min(keys.size(), bands.size()); ++i) {
    bandsByKey[keys[i]].push_back(bands[i]);
  }
  QStringList lines;
  for (const auto& [key, group] : bandsByKey) {
    lines << bandsToStringList(group).join(QStringLiteral(", ")) + QStringLiteral(": ") +
                 radiometricCorrectionTypeToString(key);
  }
  return lines;
}

QColor blendColour(const QColor& from, const QColor& to, float t) {
  // NaN is tested first because std::clamp would pass it through, and converting NaN to an int
  // below is undefined.
  t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
  const int h1 = from.hue();
  const int h2 = to.hue();
  int hue = 0;
  // Across 0/360 when the hues lie 181 degrees or more apart.
  if (h2 >= h1) {
    const int d = h2 - h1;
    if (d < 181) {
      hue = h1 + static_cast<int>(t * static_cast<float>(d));
    } else {
      // The start is lifted by a full turn so that the hue can fall through 0. From 10 to 200
      // halfway: 370 + 0.5 * (200 - 370) = 285.
      const float wrapped = static_cast<float>(h1 + 360);
      hue = static_cast<int>(wrapped + t * (static_cast<float>(h2) - wrapped)) % 360;
    }
  } else {
    // The falling case is computed from `to` with weight 1 - t, so swapping the colours and using
    // 1 - t takes the same path.
    const int d = h1 - h2;
    if (d < 181) {
      hue = h2 + static_cast<int>((1.0f - t) * static_cast<float>(d));
    } else {
      // From 350 to 10 halfway: 370 + 0.5 * (350 - 370) = 360, which the remainder turns into 0.
      const float wrapped = static_cast<float>(h2 + 360);
      hue = static_cast<int>(wrapped + (1.0f - t) * (static_cast<float>(h1) - wrapped)) % 360;
    }
  }
  // Mixes fractions from 0 to 1 and scales them to 0 to 255; the cast cuts the decimals off
  // instead of rounding.
  const auto mix = [t](qreal a, qreal b) {
    return static_cast<int>(255.0f *
                            (static_cast<float>(a) * (1.0f - t) + static_cast<float>(b) * t));
  };
  // The alpha of both inputs is ignored.
  return QColor::fromHsv(hue, mix(from.hsvSaturationF(), to.hsvSaturationF()),
                         mix(from.valueF(), to.valueF()), 255);
}

QString capitalizer(const QString& text) {
  if (text.isEmpty()) return text;
  // QString's case mapping does not depend on the locale, so the result is the same in every
  // language.
  return text.left(1).toUpper() + text.mid(1).toLower();
}

bool isSupportedBoundaryGeometryType(quarn::geometry::GeometryType type) {
  return type == quarn::geometry::GeometryType::Polygon ||
         type == quarn::geometry::GeometryType::MultiPolygon;
}

QScreen* primaryScreen() {
  // The cast gives null both before an application object exists and for a plain QCoreApplication,
  // which has no screens to ask.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::primaryScreen();
}

float screenDevicePixelRatio() {
  const QScreen* screen = primaryScreen();
  return screen ? static_cast<float>(screen->devicePixelRatio()) : 1.0f;
}

// The factor of 100 moves two decimals in front of the point before the cut: 5472 × 3648 =
// 19,961,856 gives 1996.1856, then 1996, then 19.96.
double imageDimensionsToMegapixels(int width, int height) {
  // In double precision: the pixel count of a large image overflows an int.
  return std::trunc(static_cast<double>(width) * static_cast<double>(height) / 1000000.0 * 100.0) /
         100.0;
}

// Bytes that are not valid UTF-8 are replaced during decoding, so only valid texts survive the way
// back through stringListToStdStringVector.
QStringList stdStringVectorToStringList(const std::vector<std::string>& strings) {
  QStringList list;
  list.reserve(static_cast<int>(strings.size()));
  for (const std::string& text : strings) list << QString::fromStdString(text);
  return list;
}

std::vector<std::string> stringListToStdStringVector(const QStringList& strings) {
  std::vector<std::string> list;
  list.reserve(static_cast<std::size_t>(strings.size()));
  for (const QString& text : strings) list.push_back(text.toStdString());
  return list;
}

}  // namespace helpers
