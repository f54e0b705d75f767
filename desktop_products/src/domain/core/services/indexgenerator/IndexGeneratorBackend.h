#pragma once

// Built-in vegetation-index layers of a multi-band image layer: the source
// layers of the open project that have two bands or more, the indices the
// selected one allows as a check list, and the generation of the checked
// ones, each into a new index layer whose float GeoTIFF is written to the
// output folder under the layer's own file name.
//
// The static generateIndex also serves the processing run, which adds the
// NDVI layer of a new orthomosaic without any backend object.
//
// Threads: the object, its models and its analytics live on the main
// thread. generateIndices and the static functions block and are meant for a
// pool thread; they create the new items there and move them to the target
// thread before handing them on. A layer that is not handed on (failed,
// cancelled) leaves no raster behind.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Tillmark/agIndex/agIndex.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/image/ColorMapSettings.h"
#include "domain/core/services/indexgenerator/IndexLayerOutput.h"
#include "domain/core/services/job/BackgroundJob.h"

class AbstractLayerItem;
class CheckableItemModel;
class ImageLayerItem;
class ImageManager;
class LayersListFilterModel;
class LayersListModel;
class ProgressService;
class QJsonObject;
class QThread;

namespace edition {
struct Capabilities;
}

namespace application::mixpanel {
class MixpanelRecorder;
}

class IndexGeneratorBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(LayersListFilterModel* sourceLayersModel READ sourceLayersModel CONSTANT)
  Q_PROPERTY(CheckableItemModel* availableIndicesModel READ availableIndicesModel CONSTANT)

 public:
  using LayerResult = indexLayerOutput::LayerResult;
  // The new index layers (owned by the receiver) and how the generation ended.
  struct LayersResult {
    QVector<ImageLayerItem*> layers;
    application::Result result = application::Result::SUCCESS;
  };

  // NDVI and VARI: of the indices a source offers, the first of these in the
  // offered order starts checked.
  static const std::vector<quarn::agIndex::BuiltinIndex>& defaultIndices();
  // GLOW for Thermal, RED_GREEN otherwise; no equalisation, transparent out
  // of range, no user range.
  static application::ColorMapSettings colorMapSettingsFor(quarn::agIndex::BuiltinIndex index);

  // Preselects `currentLayer` when it is a source layer, else the first one.
  // A generation shows on `bar` and is recorded on `usageEvents`; both
  // outlive the backend.
  IndexGeneratorBackend(LayersListModel* layers, const AbstractLayerItem* currentLayer,
                        const std::shared_ptr<ImageManager>& imageManager, ProgressService& bar,
                        application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent);
  // Finishes the INDEX_GENERATION analytics event.
  ~IndexGeneratorBackend() override;

  LayersListFilterModel* sourceLayersModel() const;
  CheckableItemModel* availableIndicesModel() const { return m_availableIndicesModel; }

  // Null when there is no source layer.
  ImageLayerItem* selectedSourceLayer() const;
  // A row of the source-layer model; refills the available indices.
  void setSelectedSourceLayer(int row);

  // The checked indices, last row first.
  std::vector<quarn::agIndex::BuiltinIndex> indicesToGenerate() const;
  QStringList namesOfIndicesToGenerate() const;
  int numberOfIndiciesToGenerate() const;

  // The bar of the job that runs generateIndices.
  jobs::JobOptions generateJobOptions() const;
  // Generates every checked index of the selected source layer (its file in
  // `sourceFolder`) into `outputFolder`, under names unique among
  // `existingNames` and each other, reporting through `feedback`. SUCCESS
  // with every layer, INCOMPLETE with those made when some failed, FAILED
  // with none (both marked on `feedback`); a cancel gives SUCCESS with none.
  // Blocking.
  LayersResult generateIndices(const QString& sourceFolder, const QString& outputFolder,
                               const QSet<QString>& existingNames, QThread* targetThread,
                               jobs::JobFeedback& feedback);

  // One index of the GeoTIFF at `sourcePath` into a new index layer: SUCCESS
  // with the item, moved to `targetThread`, or FAILED without an item and
  // without a file. `progress` may be empty (no progress, no cancel). The
  // bytes written are added to the INDEX_GENERATION event of `usageEvents`.
  // The layer gets `capabilities` (see ImageLayerItem).
  static LayerResult generateIndex(const edition::Capabilities& capabilities,
                                   application::mixpanel::MixpanelRecorder& usageEvents,
                                   const QString& sourcePath, quarn::agIndex::BuiltinIndex index,
                                   const QString& displayName, const QString& outputFolder,
                                   const QJsonObject& processingOptions,
                                   std::shared_ptr<ImageManager> imageManager,
                                   QThread* targetThread,
                                   const std::function<bool(float)>& progress);
  // False, after an ERROR line for an exception, when no index file was made.
  // `writtenRange` gets the range of the file's values (see
  // quarn::agIndex::calculateIndex).
  static bool calculateIndex(const QString& sourcePath, quarn::agIndex::BuiltinIndex index,
                             const QString& outputPath, const std::function<bool(float)>& progress,
                             std::pair<double, double>& writtenRange);
  // Attaches the raster at `path`; see indexLayerOutput::attachIndexRaster.
  static bool updateIndexLayer(std::unique_ptr<ImageLayerItem> item, const QString& path,
                               QThread* targetThread, std::shared_ptr<ImageManager> imageManager,
                               LayerResult& result,
                               const std::optional<std::pair<double, double>>& writtenRange =
                                   std::nullopt);

  // The final code of a run that expected `expected` layers; a cancelled
  // run's layers are deleted with their files in `outputFolder`.
  void determineIndicesGenerationSuccess(LayersResult& result, int expected, bool cancelled,
                                         const QString& outputFolder) const;

  void initMixpanelEventInfo(const QString& projectId);
  Q_INVOKABLE void infoIconClicked();

 private:
  void fillAvailableIndicesModel();

  LayersListFilterModel* m_sourceLayersModel;
  CheckableItemModel* m_availableIndicesModel;
  std::shared_ptr<ImageManager> m_imageManager;
  ProgressService& m_bar;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
};
