/*
 * Turns the checked indices of a selected multi-band layer into new index layers, one raster and
 * one layer item for each. A change of source selection refills the check list, and
 * generateIndices takes its work list from there. Each index then passes through one chain: create
 * an empty layer, compute its raster under that layer's file name, attach the raster, and hand the
 * item to the target thread. Only after the loop is the final result settled, and there a cancel
 * discards whatever was made. One INDEX_GENERATION event runs alongside: initMixpanelEventInfo
 * sets its start values, generation updates it and the destructor finishes it.
 */
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <exception>
#include <limits>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListFilterModel.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/indexgenerator/IndexLayerOutput.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::Result;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::ValueSetMethod;
using quarn::agIndex::BuiltinIndex;
using quarn::log::LogLevel;

// The list is a function-local static, so the returned reference stays valid and its first use is
// thread-safe. Its order carries no weight, because fillAvailableIndicesModel only tests
// membership.
const std::vector<BuiltinIndex>& IndexGeneratorBackend::defaultIndices() {
  static const std::vector<BuiltinIndex> indices{BuiltinIndex::NDVI, BuiltinIndex::VARI};
  return indices;
}

application::ColorMapSettings IndexGeneratorBackend::colorMapSettingsFor(BuiltinIndex index) {
  return indexLayerOutput::newIndexLayerColorMap(index == BuiltinIndex::Thermal
                                                     ? application::ColorMode::GLOW
                                                     : application::ColorMode::RED_GREEN);
}

IndexGeneratorBackend::IndexGeneratorBackend(LayersListModel* layers,
                                             const AbstractLayerItem* currentLayer,
                                             const std::shared_ptr<ImageManager>& imageManager,
                                             ProgressService& bar,
                                             application::mixpanel::MixpanelRecorder& usageEvents,
                                             QObject* parent)
    : QObject(parent),
      m_sourceLayersModel(new LayersListFilterModel(
          layers, currentLayer, LayersListFilterModel::MULTI_BAND_IMAGE_LAYERS, this)),
      m_availableIndicesModel(new CheckableItemModel(this)),
      m_imageManager(imageManager),
      m_bar(bar),
      m_usageEvents(usageEvents) {
  // Both models have this object as parent and are deleted with it. The preselection happens
  // inside the source model's constructor, before this connection exists, so its signal cannot
  // fill the list; the direct call below does that.
  connect(m_sourceLayersModel, &AbstractLayerItemFilterModel::selectedIndexChanged, this,
          &IndexGeneratorBackend::fillAvailableIndicesModel);
  fillAvailableIndicesModel();
}

// The event is finished even when nothing was generated; INDEX_GENERATION_FINISHED then still has
// the false set by initMixpanelEventInfo.
IndexGeneratorBackend::~IndexGeneratorBackend() {
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::INDEX_GENERATION);
}

LayersListFilterModel* IndexGeneratorBackend::sourceLayersModel() const {
  return m_sourceLayersModel;
}

ImageLayerItem* IndexGeneratorBackend::selectedSourceLayer() const {
  return m_sourceLayersModel->selectedImageLayer();
}

// The index list is not touched here: it follows through the selectedIndexChanged connection made
// in the constructor.
void IndexGeneratorBackend::setSelectedSourceLayer(int row) {
  m_sourceLayersModel->setSelectedIndex(row);
}

std::vector<BuiltinIndex> IndexGeneratorBackend::indicesToGenerate() const {
  const QVector<QVariant> checked = m_availableIndicesModel->extractCheckedItems();
  std::vector<BuiltinIndex> indices;
  // Walks the checked rows backwards, so NDVI above VARI gives VARI, NDVI. Layers are generated
  // and returned in this order too.
  for (auto it = checked.crbegin(); it != checked.crend(); ++it) {
    // Reverses the cast to int with which fillAvailableIndicesModel stored the index in the item.
    indices.push_back(static_cast<BuiltinIndex>(it->toInt()));
  }
  return indices;
}

// These are the plain index names, not the unique display names that generateIndices gives to the
// layers.
QStringList IndexGeneratorBackend::namesOfIndicesToGenerate() const {
  QStringList names;
  for (const BuiltinIndex index : indicesToGenerate()) names << helpers::nameForBuiltinIndex(index);
  return names;
}

int IndexGeneratorBackend::numberOfIndiciesToGenerate() const {
  return m_availableIndicesModel->numberOfCheckedItems();
}

void IndexGeneratorBackend::fillAvailableIndicesModel() {
  // Clearing comes before the early return, so a missing source, image manager or image leaves an
  // empty list rather than the previous source's indices.
  m_availableIndicesModel->clear();
  const ImageLayerItem* source = selectedSourceLayer();
  const std::shared_ptr<GeoTiffImage> image =
      source && m_imageManager ? m_imageManager->getGeoTiffImage(source->id()) : nullptr;
  if (!image) return;
  QVector<CheckableItem> items;
  bool checkedOne = false;
  // The default check is decided in the order the image offers its indices, before the sort. If it
  // offers VARI and then NDVI, VARI starts checked although NDVI ends up above it. With neither on
  // offer, nothing starts checked.
  for (const BuiltinIndex index : image->availableIndices()) {
    const auto& defaults = defaultIndices();
    const bool check =
        !checkedOne && std::find(defaults.begin(), defaults.end(), index) != defaults.end();
    checkedOne = checkedOne || check;
    items.append(CheckableItem(helpers::nameForBuiltinIndex(index), check,
                               QVariant(static_cast<int>(index)), true));
  }
  std::sort(items.begin(), items.end(), [](const CheckableItem& a, const CheckableItem& b) {
    return QString::localeAwareCompare(a.name(), b.name()) < 0;
  });
  m_availableIndicesModel->setItems(items);
}

jobs::JobOptions IndexGeneratorBackend::generateJobOptions() const {
  // No question of its own: the bar keeps the one it has.
  return {tr("Generating Indices…"), true, std::nullopt, &m_bar};
}

IndexGeneratorBackend::LayersResult IndexGeneratorBackend::generateIndices(
    const QString& sourceFolder, const QString& outputFolder, const QSet<QString>& existingNames,
    QThread* targetThread, jobs::JobFeedback& feedback) {
  // FAILED holds until the end: a null source leaves the loop at once, and an empty check list
  // never enters it, so both end without layers and as FAILED.
  LayersResult result{{}, Result::FAILED};
  ImageLayerItem* source = selectedSourceLayer();
  const std::vector<BuiltinIndex> indices = indicesToGenerate();
  // A working copy that grows with each finished layer, which keeps the new names unique among
  // themselves as well as against the existing ones.
  QSet<QString> names = existingNames;

  QElapsedTimer elapsed;
  elapsed.start();
  const int n = static_cast<int>(indices.size());
  for (const BuiltinIndex index : indices) {
    if (source == nullptr) break;
    const QString displayName =
        helpers::uniqueDisplayName(names, helpers::nameForBuiltinIndex(index), false);
    // Each index gets an equal share of the progress, 0.25 for four indices. The division is sound
    // because the loop body runs only when n is at least 1.
    LayerResult one =
        generateIndex(source->capabilities(), m_usageEvents, sourceFolder + source->fileName(),
                      index, displayName, outputFolder, source->processingOptions(), m_imageManager,
                      targetThread, feedback.stepCallback(1.0F / float(n)));
    // Checked before the result, since an index may still finish while the cancel arrives. Its
    // layer is appended all the same, so that the cleanup below finds it and removes item and
    // files; otherwise both would be left behind.
    if (feedback.isCancelled()) {
      if (one.layer) result.layers.append(one.layer);
      QUARN_LOG(LogLevel::NOTICE) << "Generate Indices: Cancelled index generation";
      break;
    }
    if (one.result == Result::SUCCESS) {
      names.insert(displayName);
      result.layers.append(one.layer);
    } else {
      QUARN_LOG(LogLevel::ERROR)
          << "Generate Indices: Failed to generate geolocated image for index: "
          << static_cast<int>(index);
    }
  }
  // Read once more after the loop: a cancel that arrives after the last check inside it still
  // discards every finished layer.
  const bool cancelled = feedback.isCancelled();
  determineIndicesGenerationSuccess(result, n, cancelled, outputFolder);

  const std::shared_ptr<GeoTiffImage> image =
      source && m_imageManager ? m_imageManager->getGeoTiffImage(source->id()) : nullptr;
  // Recorded for failed and cancelled runs as well, so INDEX_GENERATION_FINISHED means that the
  // run ended, not that it succeeded. The time is in whole seconds, cut off: 2900 ms gives 2.
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::INDEX_GENERATION,
      {{MixpanelProperty::SOURCE_LAYER_TYPE,
        source ? QVariant::fromValue(source->layerType()) : QVariant()},
       {MixpanelProperty::PROCESSING_TIME, static_cast<qint64>(elapsed.elapsed() / 1000)},
       {MixpanelProperty::MAP_GSD, image ? image->gsd() : -1.0},
       {MixpanelProperty::SELECTED_INDICES, namesOfIndicesToGenerate()},
       {MixpanelProperty::INDEX_GENERATION_FINISHED, true}});
  // A cancelled run carries SUCCESS at this point and is therefore not marked as failed.
  if (result.result != Result::SUCCESS) feedback.markFailed();
  return result;
}

IndexGeneratorBackend::LayerResult IndexGeneratorBackend::generateIndex(
    const edition::Capabilities& capabilities, application::mixpanel::MixpanelRecorder& usageEvents,
    const QString& sourcePath, BuiltinIndex index, const QString& displayName,
    const QString& outputFolder, const QJsonObject& processingOptions,
    std::shared_ptr<ImageManager> imageManager, QThread* targetThread,
    const std::function<bool(float)>& progress) {
  LayerResult result{nullptr, Result::FAILED};
  std::unique_ptr<ImageLayerItem> item = LayerService::createEmptyIndexLayer(
      capabilities, displayName, imageManager, helpers::nameForBuiltinIndex(index), QString(),
      colorMapSettingsFor(index), processingOptions);
  item->setDataFolder(outputFolder);
  // The item is created before the raster because it supplies the file name. The parts are simply
  // joined, so outputFolder must end with "/".
  const QString outputPath = outputFolder + item->fileName();
  std::pair<double, double> writtenRange;
  if (!calculateIndex(sourcePath, index, outputPath, progress, writtenRange)) return result;
  // Measured before attaching, because a failed attach deletes the raster. The bytes of such a
  // layer therefore still count as written.
  const qint64 bytes = fileService::fileSizeBytes(outputPath);
  if (updateIndexLayer(std::move(item), outputPath, targetThread, imageManager, result,
                       writtenRange)) {
    result.result = Result::SUCCESS;
  }
  // ADD sums over the indices of a run: rasters of 200 and 300 bytes give 500, on top of the 0 set
  // by initMixpanelEventInfo.
  usageEvents.updateMixpanelEvent(MixpanelEventType::INDEX_GENERATION,
                                  MixpanelProperty::NEEDED_DISK_SPACE_INDEX_GENERATION, bytes,
                                  ValueSetMethod::ADD);
  return result;
}

bool IndexGeneratorBackend::calculateIndex(const QString& sourcePath, BuiltinIndex index,
                                           const QString& outputPath,
                                           const std::function<bool(float)>& progress,
                                           std::pair<double, double>& writtenRange) {
  // Exceptions end here, so one failing index does not stop the others in generateIndices. A plain
  // false from the library is passed on without a log line.
  try {
    return quarn::agIndex::calculateIndex(outputPath.toStdString(), sourcePath.toStdString(), index,
                                          progress, writtenRange);
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Generate Indices: Failed to calculate index because: "
                               << e.what();
    return false;
  }
}

// When this returns false, the item and its raster are already discarded, so the caller has
// nothing left to clean up.
bool IndexGeneratorBackend::updateIndexLayer(
    std::unique_ptr<ImageLayerItem> item, const QString& path, QThread* targetThread,
    std::shared_ptr<ImageManager> imageManager, LayerResult& result,
    const std::optional<std::pair<double, double>>& writtenRange) {
  return indexLayerOutput::attachIndexRaster(std::move(item), path, targetThread, imageManager,
                                             "Generate Indices: Failed to create index image "
                                             "layer: ",
                                             result, writtenRange);
}

void IndexGeneratorBackend::determineIndicesGenerationSuccess(LayersResult& result, int expected,
                                                              bool cancelled,
                                                              const QString& outputFolder) const {
  // A cancel outweighs any count. Otherwise, with 3 expected, 3 layers give SUCCESS, 2 give
  // INCOMPLETE and none gives FAILED.
  if (cancelled) {
    for (ImageLayerItem* item : result.layers) {
      // The files must go first: this call reads the item's id and file name, and once deleteLater
      // is posted the other thread may delete the item at any moment.
      indexLayerOutput::discardIndexLayerFiles(item, outputFolder, m_imageManager);
      // The item already lives on the caller's thread.
      item->deleteLater();
    }
    // The pointers are dropped so that the receiver never gets items that are due for deletion.
    result.layers.clear();
    result.result = Result::SUCCESS;
    return;
  }
  if (result.layers.isEmpty()) {
    result.result = Result::FAILED;
  } else {
    result.result = result.layers.size() >= expected ? Result::SUCCESS : Result::INCOMPLETE;
  }
}

// The values reported if no generation follows. -1 stands for not measured, and generateIndices
// falls back to the same -1 for MAP_GSD when there is no image. The disk space has to start at 0
// because generateIndex adds to it.
void IndexGeneratorBackend::initMixpanelEventInfo(const QString& projectId) {
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::INDEX_GENERATION,
      {{MixpanelProperty::PROJECT_ID, projectId},
       {MixpanelProperty::INDEX_GENERATION_FINISHED, false},
       {MixpanelProperty::SOURCE_LAYER_TYPE, QString()},
       {MixpanelProperty::MAP_GSD, -1},
       {MixpanelProperty::SELECTED_INDICES, QStringList()},
       {MixpanelProperty::PROCESSING_TIME, -1},
       {MixpanelProperty::INFO_UI_CLICKED, false},
       {MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_GENERATION, false},
       {MixpanelProperty::NEEDED_DISK_SPACE_INDEX_GENERATION, 0}});
}

void IndexGeneratorBackend::infoIconClicked() {
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::INDEX_GENERATION,
                                    MixpanelProperty::INFO_UI_CLICKED);
}
