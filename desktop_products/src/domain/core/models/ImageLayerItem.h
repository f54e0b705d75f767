#pragma once

// The layer behind every raster of a project: an orthomosaic ("Visual"), an
// index map or an elevation model (DSM). It keeps a copy of the stored layer
// record for saving, settles its kind from the raster, offers the colour
// modes that kind supports, owns its colour map, histogram legend and
// statistics objects (children), and shows the processing and satellite
// options stored with the layer.
//
// When its GeoTIFF is attached (populateImageLayerItem) an index or DSM
// layer takes its display range from the raster's histogram with both 1 %
// tails cut, completes the stored colour-map settings, fills its legend and
// keeps the shader's lookup image in step with the user's range and
// equalisation; the colour mode and the out-of-range mode are applied by the
// shader and leave the lookup image alone.
//
// Threads: the item lives on the thread that made it (the loading task's
// while a stored project loads) and then on the main thread; the two static
// GeoTIFF functions touch no item and may run on any thread.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/helpers/image/ColorMapSettings.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/storage/Layer.h"

class AbstractAsyncStatistics;
class GeoTiffImage;
class HistogramLegendData;
class LayerAsyncStatistics;

class ImageLayerItem : public AbstractLayerItemWithImage {
  Q_OBJECT
  Q_PROPERTY(HistogramLegendData* histogramLegendData READ histogramLegendData CONSTANT)
  Q_PROPERTY(ColorMapData* colorMapData READ colorMapData CONSTANT)
  Q_PROPERTY(application::ImageLayerType imageLayerType READ imageLayerType CONSTANT)
  Q_PROPERTY(QString creationType READ creationType CONSTANT)
  Q_PROPERTY(QString imageLayerTypeName READ imageLayerTypeName CONSTANT)
  Q_PROPERTY(QString imageIndexName READ imageIndexName CONSTANT)
  Q_PROPERTY(QString imageIndexFormula READ imageIndexFormula CONSTANT)
  Q_PROPERTY(QString workflowType READ workflowType CONSTANT)
  Q_PROPERTY(bool hasProcessingOptions READ hasProcessingOptions CONSTANT)
  Q_PROPERTY(bool hasSatelliteOptions READ hasSatelliteOptions CONSTANT)
  Q_PROPERTY(QString satelliteType READ satelliteType CONSTANT)
  Q_PROPERTY(QString satelliteProcessingInfo READ satelliteProcessingInfo CONSTANT)
  Q_PROPERTY(AbstractAsyncStatistics* layerAsyncStatistics READ layerAsyncStatistics CONSTANT)
  Q_PROPERTY(AbstractAsyncStatistics* layerAsyncStatisticsVisible READ layerAsyncStatisticsVisible
                 NOTIFY layerAsyncStatisticsVisibleChanged)
  Q_PROPERTY(bool reflectanceTargetsUsed READ reflectanceTargetsUsed WRITE setReflectanceTargetsUsed
                 NOTIFY reflectanceTargetsUsedChanged)

 public:
  // INVALID lets the raster decide the kind (stored layers); a stored layer
  // type INVALID becomes IMAGE; an empty file name becomes "img_<id>.tif".
  // `capabilities` name the layer and its annotations and pick an elevation
  // layer's first colours (see AbstractLayerItemWithImage).
  ImageLayerItem(const data::storage::Layer& layer, application::ImageLayerType type,
                 const std::shared_ptr<ImageManager>& imageManager,
                 const edition::Capabilities& capabilities, QObject* parent);
  // Deletes the statistics objects first, then the annotation controller.
  ~ImageLayerItem() override;

  data::storage::Layer& layerData() { return m_layerData; }
  const data::storage::Layer& layerData() const { return m_layerData; }

  application::ImageLayerType imageLayerType() const { return m_imageLayerType; }
  QString imageLayerTypeName() const;
  QString creationType() const;
  int numberOfBands() const { return m_numberOfBands; }
  const QString& imageIndexName() const { return m_imageIndexName; }
  const QString& imageIndexFormula() const { return m_imageIndexFormula; }
  QString imageFileName() const override { return fileName(); }
  HistogramLegendData* histogramLegendData() const { return m_histogramLegendData; }
  ColorMapData* colorMapData() const { return m_colorMapData; }
  // Drawn through the colour-map shader, with statistics: INDEX and DSM.
  bool hasShaderEffect() const;
  bool isEligibleForStatistics() const;

  // Common data, colour maps, index name and formula.
  bool operator==(const ImageLayerItem& other) const;
  bool operator!=(const ImageLayerItem& other) const { return !(*this == other); }

  // The kind a GeoTIFF's bands and storage say: ORTHOMOSAIC for two bands or
  // more, DSM for one float band marked DSM, INVALID otherwise (an index map
  // is not told apart here); no value, after an ERROR line, when the file
  // cannot be read.
  static std::optional<application::ImageLayerType> fetchTypeFromTiff(const QString& path);
  // Marks the first band Gray (INDEX) or DSM in the file's XMP band metadata;
  // ORTHOMOSAIC and INVALID write nothing and answer true. False, with
  // nothing written, when the file cannot be read or has no band.
  static bool writeTypeToTiff(const QString& path, application::ImageLayerType type);
  // The bytes of the overview file that a layer of the GeoTIFF would be given:
  // none when the file has overviews, else a third of the raster held in
  // memory, as the pyramid is stored uncompressed; -1, after an ERROR line,
  // when the file cannot be read.
  static qint64 overviewFileBytes(const QString& path);

  // Settles an INVALID kind from the raster; a set kind stays.
  virtual void sanitizeImageLayerType(const GeoTiffImage& image);
  void sanitzeColorMode(application::ColorMode mode);
  // GRAYSCALE, RED_GREEN, GLOW and TURBO for INDEX and DSM; empty otherwise.
  Q_INVOKABLE QVariantList supportedColorMapModes() const;

  AbstractAsyncStatistics* layerAsyncStatistics() const;
  AbstractAsyncStatistics* layerAsyncStatisticsVisible() const;
  // A new visible-pixels statistics object for the current range.
  void resetLayerAsyncStatisticsVisible();
  void requestLayerStatistics() const;
  void requestAnnotationStatisticsIfEligible() const;
  void cancelAllAsyncRequests();

  QJsonObject processingOptions() const { return m_processingOptions; }
  QJsonObject satelliteOptions() const { return m_satelliteOptions; }
  void setSatelliteOptions(const QJsonObject& options);
  bool hasProcessingOptions() const;
  QString workflowType() const;
  bool hasSatelliteOptions() const { return !m_satelliteOptions.isEmpty(); }
  QString satelliteType() const;
  QString satelliteProcessingInfo() const;
  // "key:value" rows, in the reverse of the keys' order.
  Q_INVOKABLE QStringList processingOptionsModel() const;
  bool reflectanceTargetsUsed() const;
  // Always emits reflectanceTargetsUsedChanged.
  void setReflectanceTargetsUsed(bool used);

  // Attaches a loaded raster: kind, colour mode, colour map and legend (for
  // INDEX and DSM layers that still need them), band count, bounding box and
  // map placement. False when the raster cannot be placed on the map.
  bool populateImageLayerItem(const GeoTiffImage& image,
                              const application::ColorMapSettings& settings);
  // INDEX and DSM layers without a valid colour map or lookup image.
  bool needsHistogram() const;
  void initColorMapAndHistogramLegendData(const application::ColorMapSettings& settings);
  // Each only replaces an INVALID mode of the colour map.
  void sanitzeColorMapEqualizationMode(application::ColorMapEqualizationMode mode);
  void sanitzeColorMapOutOfBoundsMode(application::ColorMapOutOfBoundsMode mode);
  // Fills an unset user range from `stored`, else from the raster (the
  // whole range for a DSM, the tail-removed one otherwise), and clamps it
  // into the raster's range.
  void sanitzeColorMapUserSetMinMaxValues(const data::common::Interval<double>& stored);
  // The raster registered under the layer's id; empty without one.
  std::shared_ptr<GeoTiffImage> getGeoTiffImage() const;

 signals:
  void colorMapStorageDataChanged(ColorMapData::StoragePropertyType type);
  void layerAsyncStatisticsVisibleChanged();
  void reflectanceTargetsUsedChanged();

 private slots:
  void updateColorConversionShaderImage();
  void onColorMapStorageDataChanged(ColorMapData::StoragePropertyType type);

 private:
  void clearLookupSourceWithMapImage();

  application::ImageLayerType m_imageLayerType;
  data::storage::Layer m_layerData;
  HistogramLegendData* m_histogramLegendData;
  ColorMapData* m_colorMapData;
  int m_numberOfBands = 0;
  QString m_imageIndexName;
  QString m_imageIndexFormula;
  LayerAsyncStatistics* m_layerAsyncStatistics = nullptr;
  LayerAsyncStatistics* m_layerAsyncStatisticsVisible = nullptr;
  QJsonObject m_processingOptions;
  QJsonObject m_satelliteOptions;
};

namespace helpers {
// An ImageLayerItem of kind ORTHOMOSAIC; false for null and other items.
bool isOrthomosaicLayer(const AbstractLayerItem* item);
// An ImageLayerItem of kind DSM, the only kind that is elevation (an index
// layer is not); false for null and other items.
bool isSurfaceModelLayer(const AbstractLayerItem* item);
}  // namespace helpers
