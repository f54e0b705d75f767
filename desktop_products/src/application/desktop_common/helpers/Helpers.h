#pragma once

// Stateless helpers of the application layer: unique display names for new
// layers, boundaries and projects; display names of indices, storage types,
// bands, radiometric corrections and layer kinds; data sizes; colour blends;
// screen queries; megapixel counts; string list conversions.
//
// Translated texts use the context "helpers". Results depend on the
// arguments and on what is read at the call: the language (through spaceTr),
// the installed edition and the default QLocale. Every function may run on
// any thread, but the two screen queries, which belong to the GUI thread.

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>
#include <vector>

#include "Common/geometry/Geometry.h"
#include "Common/image/Band.h"
#include "Common/image/StorageType.h"
#include "Tillmark/agIndex/agIndex.h"
#include "application/desktop_common/ApplicationEnums.h"

class QScreen;

namespace edition {
struct Capabilities;
}

namespace helpers {

// A name not in `used` (compared exactly), `name` itself when it is free.
// A taken name gets the next free number after a space ("Boundary 2"), or,
// unless `numbered` is set, steps its own trailing number ("Layer 9" gives
// "Layer 10"; of a longer run only the last nine digits count) or its
// trailing capitals after a non-word character as a base-26 count ("Zone Z"
// gives "Zone AA"); capitals that name a built-in index are numbered instead.
QString uniqueDisplayName(const QSet<QString>& used, const QString& name, bool numbered);

// "NDVI" … "BLUE band", untranslated; empty for a value outside the enumeration.
QString nameForBuiltinIndex(quarn::agIndex::BuiltinIndex index);
// "UInt8", "UInt16", "Float32" or "Int32"; empty for a value outside the enumeration.
QString storageTypeToString(quarn::image::StorageType type);

// The default locale's size text in powers of 1024, named as such (KiB,
// MiB, GiB, …), with at most `precision` decimals; whole bytes below 1024.
// Every size the application shows is written by this one rule.
QString formatDataSize(qint64 bytes, int precision);

// "Imported", "Satellite", "Processed"; empty for UNKNOWN.
QString creationTypeToStr(application::LayerCreationType type);
// "Visual" / "Orthomosaic", "Index", "Elevation" / "Surface Model" where the
// edition speaks of maps / otherwise; empty for INVALID.
QString imageLayerTypeName(application::ImageLayerType type,
                           const edition::Capabilities& capabilities);
// Whether an image layer of this type is an orthomosaic.
bool isOrthomosaicLayer(application::ImageLayerType type);

// One display name per band, repeated names made unique.
QStringList bandsToStringList(const std::vector<quarn::image::Band>& bands);
// The text of a radiometric correction key ("Camera" gives "Camera Only");
// "Unknown" for a key not known.
QString radiometricCorrectionTypeToString(const std::string& key);
// One line per correction key: with a single key its text alone; otherwise,
// per key in ascending byte order, the names of its bands (key i belongs to
// band i), ": " and the text, as "R, G: Camera Only". Keys without a band
// (more keys than bands) are left out with a WARNING line.
QStringList radiometricCorrectionTypesToStringList(const std::vector<std::string>& keys,
                                                   const std::vector<quarn::image::Band>& bands);

// The HSV colour at weight `t` of `to` (0 gives `from`, 1 gives `to`) along
// the shorter way round the hue circle; opaque. `t` is clamped to [0, 1],
// NaN counting as 0.
QColor blendColour(const QColor& from, const QColor& to, float t);

// The first character upper-cased, all others lower-cased.
QString capitalizer(const QString& text);

// True for polygons and multipolygons.
bool isSupportedBoundaryGeometryType(quarn::geometry::GeometryType type);

// The primary screen's device pixel ratio, 1.0 without one.
float screenDevicePixelRatio();
// Null without a GUI application or a screen.
QScreen* primaryScreen();

// width × height in millions, truncated to two decimals: 5472 × 3648 gives 19.96.
double imageDimensionsToMegapixels(int width, int height);

// Element by element, UTF-8 on the standard side.
QStringList stdStringVectorToStringList(const std::vector<std::string>& strings);
std::vector<std::string> stringListToStdStringVector(const QStringList& strings);

}  // namespace helpers
