#pragma once

// What the exports and the shares of layers have in common: the options QML
// and the export controllers exchange, their mapping to page sizes, file
// suffixes and down-scaling factors, and picking the exportable layers out of
// a layer check list. Stateless; main thread (the layer items live there),
// except the mapping helpers, which run on any thread.

#include <QObject>
#include <QPageSize>
#include <QVariant>
#include <QVector>

#include "application/desktop_common/qml/FileExtensionHelper.h"

class AbstractLayerItem;
class CheckableItemModel;
class ImageLayerItem;

// Scoped enumerations of the `application::exports` meta-object, so that QML
// reads them as Exports.<Enum>.<VALUE> and queued signals know them by name.
namespace application::exports {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class GeometryFormat : int { SHAPEFILE = 0, GEOJSON = 1, KML = 2 };
Q_ENUM_NS(GeometryFormat)

// The attribute layout of exported shapefiles.
enum class AttributesFormat : int { REGULAR = 0, MJDCOMPATIBLE = 1 };
Q_ENUM_NS(AttributesFormat)

// The file format of a snapshot.
enum class ImageFormat : int { JPEG = 0, PNG = 1 };
Q_ENUM_NS(ImageFormat)

// 25 %, 50 % or 100 % of a raster's resolution.
enum class ImageScale : int { SCALE_25 = 0, SCALE_50 = 1, SCALE_100 = 2 };
Q_ENUM_NS(ImageScale)

// A raster export: the rendered colours, the raw values, or both.
enum class LayerExportType : int { RGB = 0, DATA = 1, BOTH = 2 };
Q_ENUM_NS(LayerExportType)

enum class SnapshotExportType : int { CURRENT_VIEW = 0, FULL_MAP = 1 };
Q_ENUM_NS(SnapshotExportType)

// Image pyramids inside exported GeoTIFF files.
enum class OverviewsType : int { NONE = 0, EMBEDDED = 1 };
Q_ENUM_NS(OverviewsType)

// There is no value 1.
enum class PaperSize : int { A4 = 0, Letter = 2 };
Q_ENUM_NS(PaperSize)

// A4 for A4, US Letter for any other value.
QPageSize toQPageSize(PaperSize size);
// PNG for PNG, JPG for any other value.
FileExtensionHelper::Extension toFileExtension(ImageFormat format);
// 4, 2 or 1: the divisor of a raster's width and height (not a percentage).
// Only the three enumerators are valid arguments.
double scaleFactor(ImageScale scale);

}  // namespace application::exports

// The layers of a check list that can be exported. Each entry holds a
// QObject* of a layer item; the items are borrowed from the project's models.
namespace exportHelpers {

// The layer items of `items`, in order, without the entries that hold no
// layer item and the layers whose data file is missing (each left out with
// an ERROR line).
QVector<AbstractLayerItem*> extractValidLayers(const QVector<QVariant>& items);
// The checked rows, in model order.
QVector<AbstractLayerItem*> extractLayersToExport(CheckableItemModel* model);
// Every row.
QVector<AbstractLayerItem*> extractAllExportableLayers(CheckableItemModel* model);
// The checked rows in export order: image layers, then zonation layers,
// then any other kind; among image layers orthomosaics, then DSMs, then
// index maps; otherwise by display name, numbers by value and letters in
// any case ("Map 2" before "map 10").
QVector<AbstractLayerItem*> extractSotredLayersToExport(CheckableItemModel* model);

// The layer as an image layer; null, with an ERROR line, for any other layer
// and for null.
ImageLayerItem* toImageLayerItem(AbstractLayerItem* layer);

}  // namespace exportHelpers
