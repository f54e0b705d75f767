/*
 * Ties a stored raster layer to its GeoTIFF: it settles what kind of raster it is, which colour
 * mode and value range it shows, and which statistics belong to it. The constructor works from
 * stored data alone; populateImageLayerItem() runs once the raster is there and fills in what
 * storage left open. From then on, changes to the colour map rebuild the lookup image, replace the
 * statistics of the visible pixels and update the modification date. The static TIFF functions
 * read or mark a file without needing an item.
 */
#include "domain/core/models/ImageLayerItem.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Common/image/Band.h"
#include "Common/image/Histogram.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/include/imageio/TiffXmp.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/ColorLookup.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/helpers/statistics/LayerAsyncStatistics.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/storage/ValueConversions.h"

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using application::ImageLayerType;
using quarn::log::LogLevel;

namespace {

// The modes offered for index and elevation layers, in menu order.
const QVector<ColorMode> kSupportedColorModes = {ColorMode::GRAYSCALE, ColorMode::RED_GREEN,
                                                 ColorMode::GLOW, ColorMode::TURBO};

// Cuts the lowest and the highest hundredth of the histogram, so that a few outliers do not
// stretch the default range.
const quarn::image::TailPercentiles kDisplayTails{0.01f, 0.99f};
// Tail-removed bounds this close to the raster's own become them.
constexpr double kSnapTolerance = 0.01;
// Decides only whether a log line is written; the lookup image is built for such a narrow range
// too.
constexpr double kAlmostEqualRange = 1e-6;
constexpr double kAttachZoomLevel = 19.0;

// Keys into the processing options JSON. Options stored under an old name would read as absent
// after a rename.
const char* const kWorkflowKey = "workFlowType";
const char* const kReflectanceTargetsKey = "reflectanceTargetsUsed";

// A layer stored without a valid type is treated as an image layer.
application::LayerType storedLayerType(const data::storage::Layer& layer) {
  return layer.getType() == application::LayerType::INVALID ? application::LayerType::IMAGE
                                                            : layer.getType();
}

// The tolerance is absolute, in the raster's own units. With a raster minimum of 0.105, a
// tail-removed 0.11 is 0.005 away and becomes 0.105, while 0.15 stays. A NaN on either side leaves
// the tail-removed value as it is.
double snapped(double tailRemoved, double image) {
  if (std::isnan(tailRemoved) || std::isnan(image)) return tailRemoved;
  return std::abs(tailRemoved - image) <= kSnapTolerance ? image : tailRemoved;
}

// The kinds whose values are coloured through a lookup image. The same test decides on layer
// statistics, the offered colour modes and whether a histogram is needed, so a new kind added here
// gains all of them.
bool isShaderKind(ImageLayerType type) {
  return type == ImageLayerType::INDEX || type == ImageLayerType::DSM;
}

QString idText(const QUuid& id) { return helpers::toString(id); }

// Both statistics objects of every eligible annotation the layer shows.
template <typename Action>
void forEachEligibleAnnotationStatistics(const AnnotationController* controller, Action action) {
  // A layer without a controller or a model simply has nothing to visit.
  const AnnotationModel* model = controller ? controller->annotationModel() : nullptr;
  if (!model) return;
  for (const AnnotationItem* annotation : model->annotations()) {
    if (!annotation || !annotation->isEligibleForStatistics()) continue;
    for (AbstractAsyncStatistics* statistics : {annotation->annotationAsyncStatistics(),
                                                annotation->annotationAsyncStatisticsVisible()}) {
      if (statistics) action(*statistics);
    }
  }
}

}  // namespace

// Needs no raster: the type may still be INVALID and the colour map's range NaN afterwards, and
// populateImageLayerItem() settles both.
ImageLayerItem::ImageLayerItem(const data::storage::Layer& layer, ImageLayerType type,
                               const std::shared_ptr<ImageManager>& imageManager,
                               const edition::Capabilities& capabilities, QObject* parent)
    : AbstractLayerItemWithImage(imageManager, layer.getName(), layer.getId(),
                                 storedLayerType(layer), layer.getCreationType(),
                                 layer.getFileName(), layer.getAnnotationFileName(),
                                 layer.getAnnotationDisplayState(), layer.metaData(),
                                 layer.getSourceLayerUuid(), capabilities, parent),
      m_imageLayerType(type),
      m_histogramLegendData(new HistogramLegendData(this)),
      m_colorMapData(new ColorMapData(
          layer.getColorMode(), layer.getColorMapEqualizationMode(),
          layer.getColorMapOutOfBoundsMode(),
          {layer.getColorMapMinMaxValue().first, layer.getColorMapMinMaxValue().second}, this)),
      m_imageIndexName(layer.getImageIndexName()),
      m_imageIndexFormula(layer.getImageIndexFormula()) {
  // A child, so that it follows the item to the main thread.
  m_layerData.setParent(this);
  m_layerAsyncStatistics =
      new LayerAsyncStatistics(*this, this, AbstractAsyncStatistics::ALL_PIXELS);
  m_processingOptions = layer.getProcessingOptions();
  m_satelliteOptions = layer.getSatelliteOptions();
  m_layerData.assign(layer);
  resetLayerAsyncStatisticsVisible();
  // A layer stored without a file name gets one built from its id.
  if (layer.getFileName().isEmpty()) {
    setFileName(fileService::buildFileName(application::LayerType::IMAGE, layer.getId(), {}));
  }
  // Losing the map image must also clear the lookup source, which is what makes a later attach
  // build it again.
  connect(mapImageData(), &MapImageData::imageSourceChanged, this,
          &ImageLayerItem::clearLookupSourceWithMapImage);
  // Corrects the stored mode for the known kind; with kind INVALID it passes through and is
  // checked again when the raster is attached.
  sanitzeColorMode(layer.getColorMode());
}

// The statistics objects were given a reference to this item, so they are deleted here, while its
// members still exist, and not left to the QObject base, which is destroyed after them.
ImageLayerItem::~ImageLayerItem() {
  delete m_layerAsyncStatistics;
  m_layerAsyncStatistics = nullptr;
  delete m_layerAsyncStatisticsVisible;
  m_layerAsyncStatisticsVisible = nullptr;
  deleteAnnotationController();
}

QString ImageLayerItem::imageLayerTypeName() const {
  return helpers::imageLayerTypeName(m_imageLayerType, capabilities());
}

QString ImageLayerItem::creationType() const {
  return helpers::creationTypeToStr(layerCreationType());
}

bool ImageLayerItem::hasShaderEffect() const { return isShaderKind(m_imageLayerType); }

bool ImageLayerItem::isEligibleForStatistics() const { return isShaderKind(m_imageLayerType); }

// Beyond the common data, colour map, index formula and index name decide; the raster kind, the
// band count and the processing and satellite options are not compared here.
bool ImageLayerItem::operator==(const ImageLayerItem& other) const {
  return compareCommonData(other) && *m_colorMapData == *other.m_colorMapData &&
         m_imageIndexFormula == other.m_imageIndexFormula &&
         m_imageIndexName == other.m_imageIndexName;
}

// Two kinds of "no": nullopt when the file cannot be read, INVALID when it was read but has fewer
// than two bands and is not a single float band marked DSM.
std::optional<ImageLayerType> ImageLayerItem::fetchTypeFromTiff(const QString& path) {
  try {
    const quarn::imageio::TiffReader reader(path.toStdString(), true);
    const quarn::image::StorageType storage = reader.storageType();
    const std::vector<quarn::image::Band> bands = reader.bands();
    const bool hasDsm = quarn::image::containsBand(bands, quarn::image::BandType::DSM);
    const bool isFloat = storage == quarn::image::StorageType::FLOAT32;
    QUARN_LOG(LogLevel::DEBUG) << "File:" << path.toStdString() << "\n\tNb bands: " << bands.size()
                               << "\n\tHas DSM band: " << hasDsm
                               << "\n\tIs float storage: " << isFloat;
    // The band count comes first, so the storage type matters only for files with fewer than two
    // bands.
    if (bands.size() >= 2) return ImageLayerType::ORTHOMOSAIC;
    if (!isFloat) return ImageLayerType::INVALID;
    if (bands.size() == 1 && bands.front().type == quarn::image::BandType::DSM)
      return ImageLayerType::DSM;
    return ImageLayerType::INVALID;
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Failure while reading file's metadata.: " << e.what();
    return std::nullopt;
  }
}

// Estimates how many bytes overviews would add to the file: 0 when it already has them, -1 when it
// cannot be read, so callers must test for the negative value before adding it up.
qint64 ImageLayerItem::overviewFileBytes(const QString& path) {
  try {
    const quarn::imageio::TiffReader reader(path.toStdString(), true);
    if (reader.hasOverviews()) return 0;
    // Each level holds a quarter of the one above: a third of the raster in all.
    return static_cast<qint64>(reader.kBytesInMemory()) * 1024 / 3;
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Failure while reading file's metadata.: " << e.what();
    return -1;
  }
}

// Records the kind in the file's band metadata, from which fetchTypeFromTiff() and
// sanitizeImageLayerType() later read it. Kinds other than INDEX and DSM need no mark and count as
// success.
bool ImageLayerItem::writeTypeToTiff(const QString& path, ImageLayerType type) {
  if (type != ImageLayerType::INDEX && type != ImageLayerType::DSM) return true;
  std::vector<quarn::image::Band> bands;
  try {
    bands = quarn::imageio::TiffReader(path.toStdString(), true).bands();
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Error while reading geotiff: " << e.what();
    return false;
  }
  if (bands.empty()) {
    QUARN_LOG(LogLevel::ERROR) << "Error while reading geotiff: no band to mark in "
                               << path.toStdString();
    return false;
  }
  // Only the first band is marked; the others go back as they were read.
  bands.front().type =
      type == ImageLayerType::INDEX ? quarn::image::BandType::GRAY : quarn::image::BandType::DSM;
  try {
    return quarn::imageio::overwriteXmpInTiff(path.toStdString(), bands);
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Error while reading geotiff: " << e.what();
    return false;
  }
}

// Fills in a kind that is still INVALID and never overrides a known one. A DSM band is tested
// first, so it wins even where the image would also pass as an orthomosaic.
void ImageLayerItem::sanitizeImageLayerType(const GeoTiffImage& image) {
  if (m_imageLayerType != ImageLayerType::INVALID) return;
  if (quarn::image::containsBand(image.bands(), quarn::image::BandType::DSM)) {
    m_imageLayerType = ImageLayerType::DSM;
  } else {
    m_imageLayerType = image.isOrthomosaic() ? ImageLayerType::ORTHOMOSAIC : ImageLayerType::INDEX;
  }
}

// Replaces a mode the layer's kind does not offer. RAINBOW on an index layer becomes TURBO and any
// other unknown mode GRAYSCALE; on an elevation layer both become the mode named by the
// capabilities. An orthomosaic has no colour map, so its mode is INVALID whatever was asked for.
// It must run after the kind is settled, because an INVALID kind lets every mode through.
void ImageLayerItem::sanitzeColorMode(ColorMode mode) {
  const bool offered = kSupportedColorModes.contains(mode);
  switch (m_imageLayerType) {
    case ImageLayerType::ORTHOMOSAIC:
      mode = ColorMode::INVALID;
      break;
    case ImageLayerType::INDEX:
      if (!offered) mode = mode == ColorMode::RAINBOW ? ColorMode::TURBO : ColorMode::GRAYSCALE;
      break;
    case ImageLayerType::DSM:
      if (!offered) mode = capabilities().elevationColorMode;
      break;
    case ImageLayerType::INVALID:
      break;
  }
  m_colorMapData->setMode(mode);
}

QVariantList ImageLayerItem::supportedColorMapModes() const {
  QVariantList modes;
  // An empty list for orthomosaics and for layers whose kind is not settled yet.
  if (!isShaderKind(m_imageLayerType)) return modes;
  for (const ColorMode mode : kSupportedColorModes) modes.append(QVariant::fromValue(mode));
  return modes;
}

AbstractAsyncStatistics* ImageLayerItem::layerAsyncStatistics() const {
  return m_layerAsyncStatistics;
}

AbstractAsyncStatistics* ImageLayerItem::layerAsyncStatisticsVisible() const {
  return m_layerAsyncStatisticsVisible;
}

// Replaces the object instead of resetting it, so results for the old value range cannot linger.
// The old one is deleted before the signal, so a pointer taken earlier must not be used again:
// fetch the new one when the signal arrives.
void ImageLayerItem::resetLayerAsyncStatisticsVisible() {
  delete m_layerAsyncStatisticsVisible;
  m_layerAsyncStatisticsVisible =
      new LayerAsyncStatistics(*this, this, AbstractAsyncStatistics::VISIBLE_PIXELS);
  emit layerAsyncStatisticsVisibleChanged();
}

void ImageLayerItem::requestLayerStatistics() const {
  m_layerAsyncStatistics->requestStatistics();
  m_layerAsyncStatisticsVisible->requestStatistics();
}

// Layer statistics are requested separately; this covers just the annotations, for all pixels and
// for the visible ones.
void ImageLayerItem::requestAnnotationStatisticsIfEligible() const {
  forEachEligibleAnnotationStatistics(
      annotationController(),
      [](AbstractAsyncStatistics& statistics) { statistics.requestStatistics(); });
}

// Covers both groups, the layer's own statistics and those of its annotations.
void ImageLayerItem::cancelAllAsyncRequests() {
  m_layerAsyncStatistics->cancelRequestStatistics();
  m_layerAsyncStatisticsVisible->cancelRequestStatistics();
  forEachEligibleAnnotationStatistics(
      annotationController(),
      [](AbstractAsyncStatistics& statistics) { statistics.cancelRequestStatistics(); });
}

void ImageLayerItem::setSatelliteOptions(const QJsonObject& options) {
  if (options != m_satelliteOptions) m_satelliteOptions = options;
}

// A missing key and a value that is not a string both read as an empty string, hence as no
// options.
bool ImageLayerItem::hasProcessingOptions() const {
  return !m_processingOptions.value(kWorkflowKey).toString().isEmpty();
}

QString ImageLayerItem::workflowType() const {
  return helpers::capitalizer(m_processingOptions.value(kWorkflowKey).toString());
}

QString ImageLayerItem::satelliteType() const {
  return m_satelliteOptions.value("satellitePlusInstrumentName").toString();
}

QString ImageLayerItem::satelliteProcessingInfo() const {
  return m_satelliteOptions.value("satelliteProcessingInfo").toString();
}

// One "key:value" row per option. Keys come sorted and each row is put in front, so the list runs
// backwards: {"a": true, "b": 2.5} gives "b:2.5", then "a:true".
QStringList ImageLayerItem::processingOptionsModel() const {
  QStringList rows;
  for (const QString& key : m_processingOptions.keys()) {
    const QJsonValue value = m_processingOptions.value(key);
    QString row;
    switch (value.type()) {
      case QJsonValue::Bool:
        row = key + ":" + (value.toBool() ? "true" : "false");
        break;
      case QJsonValue::Double:
        // Six significant digits, so 1234567 shows as 1.23457e+06.
        row = key + ":" + QString::number(value.toDouble(), 'g', 6);
        break;
      case QJsonValue::String:
        row = key + ":" + value.toString().toLower();
        break;
      default:
        break;
    }
    rows.prepend(row);
  }
  return rows;
}

// A missing key and a value of another type both count as false; the log tells the two apart.
bool ImageLayerItem::reflectanceTargetsUsed() const {
  if (!m_processingOptions.contains(kReflectanceTargetsKey)) {
    QUARN_LOG(LogLevel::NOTICE)
        << "error reading reflectanceTargetsUsed from processingOptions: key not found";
    return false;
  }
  const QJsonValue value = m_processingOptions.value(kReflectanceTargetsKey);
  if (!value.isBool()) {
    QUARN_LOG(LogLevel::NOTICE)
        << "error reading reflectanceTargetsUsed from processingOptions: not a bool json value";
    return false;
  }
  return value.toBool();
}

void ImageLayerItem::setReflectanceTargetsUsed(bool used) {
  // Adds the key when it is missing. The signal follows even when the value stays the same.
  m_processingOptions.insert(kReflectanceTargetsKey, used);
  emit reflectanceTargetsUsedChanged();
}

// Attaches the raster. The order matters: the colour mode depends on the kind, and the histogram
// step on both. The result is that of the homography update alone; a histogram step that failed
// shows only in the log.
bool ImageLayerItem::populateImageLayerItem(const GeoTiffImage& image,
                                            const application::ColorMapSettings& settings) {
  sanitizeImageLayerType(image);
  sanitzeColorMode(settings.colorMode);
  if (needsHistogram()) initColorMapAndHistogramLegendData(settings);
  m_numberOfBands = image.numberOfBands();
  setBoundingBoxFromTransform(image.geoImageTransform());
  mapImageData()->setZoomLevel(kAttachZoomLevel);
  return mapImageData()->updateHomography(image.geoImageTransform());
}

// True on the first attach, and again after clearLookupSourceWithMapImage() has emptied the lookup
// source. Otherwise attaching again keeps the lookup and the legend as they are.
bool ImageLayerItem::needsHistogram() const {
  if (!isShaderKind(m_imageLayerType)) return false;
  return m_colorMapData->colorConversionShaderImageSource().isEmpty() || !m_colorMapData->isValid();
}

// Derives the colour range, the lookup image and the legend from the raster's histogram. The image
// ranges go in first because the user range is filled from them and clamped to them, and the
// lookup image follows because it is built over the user range. The connections come last, so on
// the first attach the setters above do not set off rebuilds of their own.
void ImageLayerItem::initColorMapAndHistogramLegendData(
    const application::ColorMapSettings& settings) {
  const std::shared_ptr<GeoTiffImage> image = getGeoTiffImage();
  if (!image) {
    QUARN_LOG(LogLevel::ERROR) << "Initializting ColorMapAndHistogramLegendData: GeoTiffImage "
                                  "does not exist for layer "
                               << idText(id()).toStdString();
    return;
  }
  const quarn::image::Histogram<unsigned long> histogram = image->histogram();
  const data::common::Interval<double> imageRange{histogram.min, histogram.max};
  const quarn::image::MinMaxValue tails =
      quarn::image::minMaxWithTailRemoval(histogram, kDisplayTails);
  const data::common::Interval<double> tailRemovedRange{snapped(tails.min, imageRange.min),
                                                        snapped(tails.max, imageRange.max)};
  m_colorMapData->setImageBasedProperties(imageRange, tailRemovedRange, image->gsd(),
                                          static_cast<int>(image->rows()),
                                          static_cast<int>(image->cols()));
  sanitzeColorMapEqualizationMode(settings.equalizationMode);
  sanitzeColorMapOutOfBoundsMode(settings.outOfBoundsMode);
  sanitzeColorMapUserSetMinMaxValues(settings.minMaxValue);
  updateColorConversionShaderImage();
  // Elevations are lengths and read in the user's units; index values have no unit.
  m_histogramLegendData->setLegendType(m_imageLayerType == ImageLayerType::DSM
                                           ? application::LegendType::LENGTH
                                           : application::LegendType::NONE);
  m_histogramLegendData->setHistogram(histogram);

  // Unique, so that attaching the raster again does not double the reactions.
  const auto unique = Qt::UniqueConnection;
  connect(m_colorMapData, &ColorMapData::equalizationModeChanged, this,
          &ImageLayerItem::updateColorConversionShaderImage, unique);
  connect(m_colorMapData, &ColorMapData::userSetMinValueChanged, this,
          &ImageLayerItem::updateColorConversionShaderImage, unique);
  connect(m_colorMapData, &ColorMapData::userSetMaxValueChanged, this,
          &ImageLayerItem::updateColorConversionShaderImage, unique);
  // The user range also decides which pixels count as visible, so besides the lookup image each
  // changed bound replaces the visible statistics.
  connect(m_colorMapData, &ColorMapData::userSetMinValueChanged, this,
          &ImageLayerItem::resetLayerAsyncStatisticsVisible, unique);
  connect(m_colorMapData, &ColorMapData::userSetMaxValueChanged, this,
          &ImageLayerItem::resetLayerAsyncStatisticsVisible, unique);
  connect(m_colorMapData, &ColorMapData::storageDataChanged, this,
          &ImageLayerItem::onColorMapStorageDataChanged, unique);
}

// The date is set before the signal is passed on, so a listener that saves the layer finds the new
// date.
void ImageLayerItem::onColorMapStorageDataChanged(ColorMapData::StoragePropertyType type) {
  setModificationDate();
  emit colorMapStorageDataChanged(type);
}

// A mode the colour map already has wins. The stored one only fills a gap, and DISABLED steps in
// when storage has none either.
void ImageLayerItem::sanitzeColorMapEqualizationMode(ColorMapEqualizationMode mode) {
  if (m_colorMapData->equalizationMode() != ColorMapEqualizationMode::INVALID) return;
  m_colorMapData->setEqualizationMode(
      mode == ColorMapEqualizationMode::INVALID ? ColorMapEqualizationMode::DISABLED : mode);
}

// The same rule as for equalization, with TRANSPARENT as the last resort.
void ImageLayerItem::sanitzeColorMapOutOfBoundsMode(ColorMapOutOfBoundsMode mode) {
  if (m_colorMapData->outOfBoundsMode() != ColorMapOutOfBoundsMode::INVALID) return;
  m_colorMapData->setOutOfBoundsMode(
      mode == ColorMapOutOfBoundsMode::INVALID ? ColorMapOutOfBoundsMode::TRANSPARENT : mode);
}

// Fills an unset user range, then clamps it to the raster. One NaN bound is enough to replace
// both. Stored 100 to 450 over a raster of 120 to 480 becomes 120 to 450. With nothing stored, an
// elevation layer takes the full 120 to 480, while an index layer takes the tail-removed range, so
// that outliers do not wash out its colours.
void ImageLayerItem::sanitzeColorMapUserSetMinMaxValues(
    const data::common::Interval<double>& stored) {
  ColorMapData& colorMap = *m_colorMapData;
  if (std::isnan(colorMap.userSetMinValue()) || std::isnan(colorMap.userSetMaxValue())) {
    data::common::Interval<double> range = stored;
    if (std::isnan(stored.min) || std::isnan(stored.max)) {
      range =
          m_imageLayerType == ImageLayerType::DSM
              ? data::common::Interval<double>{colorMap.imageMinValue(), colorMap.imageMaxValue()}
              : data::common::Interval<double>{colorMap.tailRemovedMinValue(),
                                               colorMap.tailRemovedMaxValue()};
    }
    colorMap.setUserSetMinValue(range.min);
    colorMap.setUserSetMaxValue(range.max);
  }
  // std::max and std::min keep their first argument against a NaN, so an
  // unset user bound stays unset.
  colorMap.setUserSetMinValue(std::max(colorMap.userSetMinValue(), colorMap.imageMinValue()));
  colorMap.setUserSetMaxValue(std::min(colorMap.userSetMaxValue(), colorMap.imageMaxValue()));
}

// Rebuilds the lookup image from the raster's histogram and the current colour map. It is called
// directly on attach and as a slot afterwards, so it returns quietly while the colour map is not
// valid.
void ImageLayerItem::updateColorConversionShaderImage() {
  if (!m_colorMapData->isValid()) return;
  const std::shared_ptr<GeoTiffImage> image = getGeoTiffImage();
  if (!image) {
    QUARN_LOG(LogLevel::ERROR) << "Updating ColorConversionShaderImage: GeoTiffImage does not "
                                  "exist for layer "
                               << idText(id()).toStdString();
    return;
  }
  const double userMin = m_colorMapData->userSetMinValue();
  const double userMax = m_colorMapData->userSetMaxValue();
  if (std::abs(userMax - userMin) <= kAlmostEqualRange) {
    QUARN_LOG(LogLevel::INFO) << "Updating ColorConversionShaderImage: userSetMinValue and "
                                 "userSetMaxValue are almost equal.";
  }
  const QImage lookup = helpers::histogram::generateColorConversionShaderImage(
      helpers::histogram::recomputeHistogram(image->histogram(), *m_colorMapData));
  // On failure the colour map keeps the lookup image it had.
  if (lookup.isNull()) {
    QUARN_LOG(LogLevel::ERROR) << "Updating ColorConversionShaderImage: Cannot generate color "
                                  "conversion shader image for layer "
                               << idText(id()).toStdString();
    return;
  }
  m_colorMapData->updateColorConversionShaderImage(lookup, id(), imageManager());
}

void ImageLayerItem::clearLookupSourceWithMapImage() {
  // The signal also comes when a new source is set; only an emptied one matters. Clearing the
  // lookup makes needsHistogram() true, so the next attach builds it again.
  if (!mapImageData()->imageSource().isEmpty()) return;
  QUARN_LOG(LogLevel::DEBUG) << "ImageLayerItem: Clearing colorConversionShaderImage source for "
                                "layer: "
                             << idAsString().toStdString();
  m_colorMapData->setColorConversionShaderImageSource(QString());
}

// Null without an image manager, which is logged here, or when the manager gives no raster for
// this id, which callers must test for and log themselves.
std::shared_ptr<GeoTiffImage> ImageLayerItem::getGeoTiffImage() const {
  if (!imageManager()) {
    QUARN_LOG(LogLevel::ERROR) << "Missing ImageManager for layer " << idText(id()).toStdString();
    return nullptr;
  }
  return imageManager()->getGeoTiffImage(application::Uuid(id()));
}

namespace helpers {

// False for null and for items of another class, since qobject_cast gives null for both.
bool isOrthomosaicLayer(const AbstractLayerItem* item) {
  const auto* image = qobject_cast<const ImageLayerItem*>(item);
  return image && image->imageLayerType() == ImageLayerType::ORTHOMOSAIC;
}

// Only a settled kind counts: a layer still INVALID is not a surface model until its raster has
// been attached.
bool isSurfaceModelLayer(const AbstractLayerItem* item) {
  const auto* image = qobject_cast<const ImageLayerItem*>(item);
  return image && image->imageLayerType() == ImageLayerType::DSM;
}

}  // namespace helpers
