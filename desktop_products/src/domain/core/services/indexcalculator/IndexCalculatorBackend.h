#pragma once

// The user's own vegetation index: a formula over the bands of a multi-band
// image layer, checked while typed, previewed on the map from a reduced
// copy of the layer, computed over the whole layer into a new index layer,
// and kept as a stored formula (name and text) for later use.
//
// Threads: the object, its models, the preview's map image, colour map and
// legend live on the main thread, where properties, validation and storage
// run. generatePreview and saveCustomIndex block and are meant for a pool
// thread while the interface is busy; the preview computes there and applies
// its results on the main thread in one queued call. A new layer is created
// on the worker and moved to the target thread before it is handed on; a
// layer that is not handed on leaves no raster behind.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Tillmark/agIndex/customIndex.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/indexgenerator/IndexLayerOutput.h"
#include "domain/core/services/job/BackgroundJob.h"

class AbstractLayerItem;
class ColorMapData;
class CustomIndexModel;
class HistogramLegendData;
class ImageLayerItem;
class ImageManager;
class LayersListFilterModel;
class LayersListModel;
class MapImageData;
class NotificationService;
class ProgressService;
class QAbstractItemModel;
class QSortFilterProxyModel;
class QThread;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace core {
class DataStorageManager;
}
namespace quarn::geoimage {
class GeolocatedImage;
}
namespace indexCalculator::detail {
struct PreviewResult;
}

class IndexCalculatorBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(QAbstractItemModel* sourceLayersModel READ sourceLayersModel CONSTANT)
  Q_PROPERTY(QAbstractItemModel* customIndexFilterModel READ customIndexFilterModel CONSTANT)
  Q_PROPERTY(QStringList keyWords READ keyWords CONSTANT)
  Q_PROPERTY(QStringList bandNames READ bandNames NOTIFY bandNamesChanged)
  Q_PROPERTY(QString indexName READ indexName WRITE setIndexName NOTIFY indexNameChanged)
  Q_PROPERTY(QString formula READ formula WRITE setFormula NOTIFY formulaChanged)
  Q_PROPERTY(QString formulaError READ formulaError NOTIFY formulaErrorChanged)
  Q_PROPERTY(
      qlonglong formulaErrorPosition READ formulaErrorPosition NOTIFY formulaErrorPositionChanged)
  Q_PROPERTY(bool previewedFormula READ previewedFormula NOTIFY previewedFormulaChanged)
  Q_PROPERTY(MapImageData* previewMapImageData READ previewMapImageData NOTIFY previewDataChanged)
  Q_PROPERTY(ColorMapData* previewColorMapData READ previewColorMapData NOTIFY previewDataChanged)
  Q_PROPERTY(
      HistogramLegendData* previewHistogramLegendData READ previewHistogramLegendData CONSTANT)

 public:
  using LayerResult = indexLayerOutput::LayerResult;

  // The translated text shown for a validation result: empty for NoError,
  // "Invalid formula" for a value without a text of its own.
  static QString formulaErrorText(quarn::agIndex::ErrorType type);
  // The preview reads the source within 20 megapixels spread over its layers.
  static double previewReadBudgetMPx(std::uint64_t numLayers);

  // Preselects `currentLayer` when it is a source layer, else the first one;
  // loads the stored formulas from `storage`. A saved index shows on `bar`;
  // the deletion's question goes to `notices`, its usage to `usageEvents`.
  // All must outlive the backend.
  // The rasters are read and written in the Data folder of `folders`.
  IndexCalculatorBackend(LayersListModel* layers, const AbstractLayerItem* currentLayer,
                         const std::shared_ptr<ImageManager>& imageManager,
                         core::DataStorageManager& storage, ProgressService& bar,
                         NotificationService& notices,
                         application::mixpanel::MixpanelRecorder& usageEvents,
                         const application::paths::Folders& folders, QObject* parent);
  // Shows the source layer again, finishes the CUSTOM_INDEX_GENERATION
  // analytics event and removes the preview raster from the image manager.
  ~IndexCalculatorBackend() override;

  QAbstractItemModel* sourceLayersModel() const;
  QAbstractItemModel* customIndexFilterModel() const;
  CustomIndexModel* customIndexModel() const { return m_customIndexModel; }
  QStringList keyWords() const;
  const QStringList& bandNames() const { return m_bandNames; }
  const QString& indexName() const { return m_indexName; }
  const QString& formula() const { return m_formula; }
  const QString& formulaError() const { return m_formulaError; }
  qlonglong formulaErrorPosition() const { return m_formulaErrorPosition; }
  bool formulaValid() const { return m_formulaError.isEmpty(); }
  bool previewedFormula() const { return m_previewedFormula; }
  MapImageData* previewMapImageData() const { return m_previewMapImage.get(); }
  ColorMapData* previewColorMapData() const { return m_previewColorMap; }
  HistogramLegendData* previewHistogramLegendData() const { return m_previewLegend; }
  const QUuid& previewImageId() const { return m_previewImageId; }
  // The cached reduced copy of the source; null before the first preview.
  const quarn::geoimage::GeolocatedImage* previewSourceImage() const {
    return m_previewSourceImage.get();
  }

  // Trimmed, inner white space collapsed.
  void setIndexName(const QString& name);
  void setFormula(const QString& formula);
  void setFormulaError(quarn::agIndex::ErrorType type);
  void setFormulaError(const QString& text);
  void setFormulaErrorPosition(qlonglong position);
  void setPreviewedFormula(bool previewed);

  ImageLayerItem* selectedSourceLayer() const;
  // Shows the previous source again, selects the row, clears the preview and
  // takes the new source's band names.
  void setSelectedSourceLayer(int row);
  void setSelectedSourceLayerVisible(bool visible);
  void updateBandNames();

  // The bar of the job that runs saveCustomIndex.
  jobs::JobOptions saveJobOptions() const;
  // Computes the formula over the whole source layer into a new index layer
  // named uniquely among `existingNames`, reporting through `feedback`.
  // SUCCESS with the item, FAILED without (marked on `feedback`), SUCCESS
  // without an item after a cancel. Blocking.
  LayerResult saveCustomIndex(const QSet<QString>& existingNames, QThread* targetThread,
                              jobs::JobFeedback& feedback);
  // `writtenRange` gets the range of the file's values (see
  // quarn::agIndex::CustomIndexResult).
  bool calculateCustomIndex(const QString& inputPath, const QString& outputPath,
                            const std::function<bool(float)>& progress,
                            std::pair<double, double>& writtenRange) const;
  // See indexLayerOutput::attachIndexRaster.
  bool updateIndexLayer(std::unique_ptr<ImageLayerItem> item, const QString& path,
                        QThread* targetThread, LayerResult& result,
                        const std::pair<double, double>& writtenRange) const;

  // Stored formulas.
  void fillCustomIndexModel();
  Q_INVOKABLE bool isIndexDuplicate(const QString& indexName, const QString& formula) const;
  QUuid findCustomIndexId() const;
  void saveCustomIndexToDatabase();
  // Asks the user first; the entry goes only when the store removed the record.
  Q_INVOKABLE void deleteCustomIndexFromDatabase(QUuid id);

  // Preview.
  bool generatePreview(QThread* targetThread);
  // The last preview failed because the formula gives no value on any pixel.
  bool previewHadNoValue() const { return m_previewHadNoValue; }
  void readPreviewSourceImage(const QString& path);
  Q_INVOKABLE void clearPreview();
  void removePreviewImageFromImageManager();

  void initMixpanelEventInfo(const QString& projectId);
  Q_INVOKABLE void infoIconClicked();

 public slots:
  void validateFormula();

 signals:
  void indexNameChanged();
  void bandNamesChanged();
  void formulaChanged();
  void formulaErrorChanged();
  void formulaErrorPositionChanged();
  void customIndicesChanged();
  void previewedFormulaChanged();
  void previewDataChanged();

 private slots:
  void updateIndexNameFilterString();

 private:
  // The main-thread half of generatePreview.
  void applyPreview(const std::shared_ptr<indexCalculator::detail::PreviewResult>& preview,
                    QThread* targetThread);

  LayersListFilterModel* m_sourceLayersModel;
  std::shared_ptr<ImageManager> m_imageManager;
  core::DataStorageManager& m_storage;
  const application::paths::Folders m_folders;
  ProgressService& m_bar;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  QStringList m_bandNames;
  CustomIndexModel* m_customIndexModel = nullptr;
  QSortFilterProxyModel* m_customIndexFilterModel = nullptr;
  QString m_indexName;
  QString m_formula;
  QString m_formulaError;
  qlonglong m_formulaErrorPosition = -1;
  bool m_previewedFormula = false;
  QUuid m_previewImageId = QUuid::createUuid();
  std::unique_ptr<MapImageData> m_previewMapImage;
  HistogramLegendData* m_previewLegend;
  ColorMapData* m_previewColorMap;
  std::unique_ptr<quarn::geoimage::GeolocatedImage> m_previewSourceImage;
  // Written by the preview's worker, read once its run has ended.
  std::atomic<bool> m_previewHadNoValue{false};
};
