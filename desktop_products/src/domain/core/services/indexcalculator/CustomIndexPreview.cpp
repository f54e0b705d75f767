// The preview of IndexCalculatorBackend: the formula on a reduced copy of the
// source layer, read once, shown on the map in place of the source layer.

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <exception>
#include <utility>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"
#include "domain/core/services/indexcalculator/detail/PreviewComputation.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::ValueSetMethod;
using indexCalculator::detail::PreviewResult;
using quarn::log::LogLevel;

// Reads at most once: while a reduced copy is cached, path is ignored, so a change of layer has to
// go through clearPreview first. A failed read is only logged and leaves the cache null, so the
// next call tries again.
void IndexCalculatorBackend::readPreviewSourceImage(const QString& path) {
  if (m_previewSourceImage) {
    QUARN_LOG(LogLevel::DEBUG) << "Index calculator: No need to read preview source image";
    return;
  }
  QUARN_LOG(LogLevel::DEBUG) << "Index calculator: Reading preview source image";
  try {
    const quarn::imageio::GeoTiffReaderByLocation reader(path.toStdString(), true, 0.0);
    const double budget = previewReadBudgetMPx(reader.getGeoTiffReader().numLayers());
    std::unique_ptr<quarn::geoimage::GeolocatedImage> image =
        reader.read(reader.createInfoFromMaxMPx(budget));
    // Only an image that has pixels is cached, since generatePreview takes a non-null cache as the
    // sign that the read worked.
    if (image && image->getImagePtr()) {
      m_previewSourceImage = std::move(image);
    } else {
      QUARN_LOG(LogLevel::ERROR) << "Index calculator: Failed to read preview source image";
    }
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Index calculator: Failed to read image for preview because: "
                               << e.what();
  }
}

// Reads and computes on the calling thread, then hands the result to applyPreview. True means that
// a lookup image was made; on a worker thread it is returned without waiting for the main thread
// to apply the preview.
bool IndexCalculatorBackend::generatePreview(QThread* targetThread) {
  QElapsedTimer elapsed;
  elapsed.start();
  const ImageLayerItem* source = selectedSourceLayer();
  if (source) readPreviewSourceImage(m_folders.dataFolder() + source->fileName());
  if (!m_previewSourceImage) {
    QUARN_LOG(LogLevel::ERROR) << "Index calculator: Cannot read geoTiff for preview";
    return false;
  }
  std::string failure;
  std::shared_ptr<PreviewResult> preview;
  bool noValue = false;
  try {
    preview = indexCalculator::detail::computePreview(*m_previewSourceImage,
                                                      m_formula.toStdString(), failure, noValue);
  } catch (const std::exception& e) {
    failure =
        std::string("Index calculator: Cannot calculate custom index for preview: ") + e.what();
  }
  // Stored ahead of the failure return, because previewHadNoValue is there to explain a run that
  // returns false.
  m_previewHadNoValue = noValue;
  if (!preview) {
    QUARN_LOG(LogLevel::ERROR) << failure;
    return false;
  }
  // A missing lookup image does not stop the run: applyPreview still updates the ranges and the
  // legend, but the source layer stays visible and the result is false.
  if (preview->lookupImage.isNull()) {
    QUARN_LOG(LogLevel::ERROR)
        << "Index calculator: Cannot generate color conversion shader image for preview";
  }
  // Taken before the hand-over, so that the return below does not read the result while the main
  // thread may be using it.
  const bool shown = !preview->lookupImage.isNull();
  // Covers reading and computing, not the wait for the main thread.
  preview->elapsedMs = elapsed.elapsed();
  // The map image, colour map, legend and source layer belong to the main
  // thread: they change there, in one go, once the computation succeeded.
  if (QThread::currentThread() == thread()) {
    applyPreview(preview, targetThread);
  } else {
    velmora::sys::handOver(preview.get());
    // The lambda's shared pointer keeps the result alive after this function returns. With this as
    // context, Qt runs the call on the backend's thread and drops it if the backend is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, preview, targetThread] {
          velmora::sys::takeOver(preview.get());
          applyPreview(preview, targetThread);
        },
        Qt::QueuedConnection);
  }
  return shown;
}

// Looks the source layer up again, because the queued call runs later than the computation.
// Without a layer or its map image nothing changes and no signal is sent.
void IndexCalculatorBackend::applyPreview(const std::shared_ptr<PreviewResult>& preview,
                                          QThread* targetThread) {
  ImageLayerItem* source = selectedSourceLayer();
  if (source == nullptr || source->mapImageData() == nullptr) return;
  // The preview starts as a clone of the source's map image. The transform is then replaced by
  // that of the reduced copy, and the image source is emptied until the new raster is registered.
  std::unique_ptr<MapImageData> fresh = source->mapImageData()->clone();
  if (targetThread && targetThread != fresh->thread()) fresh->moveToThread(targetThread);
  fresh->updateHomography(preview->transform);
  fresh->setImageSource(QString());
  fresh->setVisible(true);
  // The previous map image goes only after the interface has the new one.
  const std::unique_ptr<MapImageData> previous = std::exchange(m_previewMapImage, std::move(fresh));

  const double gsd = preview->transform.gsdMeters();
  // The first pair is the histogram's limits, the second the preview's range. The second also
  // becomes the user limits below, replacing those of an earlier preview.
  m_previewColorMap->setImageBasedProperties({preview->histogram.min, preview->histogram.max},
                                             {preview->range.min, preview->range.max}, gsd,
                                             preview->rows, preview->cols);
  m_previewColorMap->setUserSetMinValue(preview->range.min);
  m_previewColorMap->setUserSetMaxValue(preview->range.max);
  m_previewLegend->setLegendType(application::LegendType::NONE);
  m_previewLegend->setHistogram(preview->histogram);
  // The signal is needed here too, because m_previewMapImage already points to a new object and
  // the interface must drop the old pointer. The source layer stays visible and the formula is not
  // marked as previewed.
  if (preview->lookupImage.isNull()) {
    emit previewDataChanged();
    return;
  }

  // Every preview of this backend uses the same id. The raster is registered under it before the
  // map image is pointed at it.
  m_imageManager->addQImage(m_previewImageId, preview->displayImage);
  m_previewMapImage->updateImageSource(m_previewImageId);
  m_previewColorMap->updateColorConversionShaderImage(preview->lookupImage, m_previewImageId,
                                                      m_imageManager);
  // Hidden only now that the preview has its raster and colours. setSelectedSourceLayer and the
  // destructor show the layer again.
  source->mapImageData()->setVisible(false);
  emit previewDataChanged();

  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::CUSTOM_INDEX_GENERATION,
      {{MixpanelProperty::MAP_GSD, gsd},
       {MixpanelProperty::CUSTOM_INDEX_GENERATION_FORMULA, m_formula},
       {MixpanelProperty::PROCESSING_TIME, preview->elapsedMs / 1000},
       {MixpanelProperty::SOURCE_LAYER_TYPE, QVariant::fromValue(source->layerType())},
       {MixpanelProperty::INDEX_GENERATION_FINISHED, true}});
  // Adds one for each preview shown, so previewing the same formula twice counts as two.
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                    MixpanelProperty::NUMBER_OF_CUSTOM_INDICES_GENERATED, 1,
                                    ValueSetMethod::ADD);
  setPreviewedFormula(true);
}

// Also runs in the constructor, so the preview objects must exist by then. If the formula was not
// empty, setFormula queues validateFormula, which later sets the error and its position once more
// for the empty text.
void IndexCalculatorBackend::clearPreview() {
  setFormula(QString());
  setPreviewedFormula(false);
  setFormulaErrorPosition(0);
  setFormulaError(quarn::agIndex::ErrorType::EmptyFormula);
  // The cache does not record which layer it came from, so it must go before another layer is
  // previewed.
  m_previewSourceImage.reset();
  // Must come before the image source is emptied below: the removal is skipped when the map image
  // has no source.
  removePreviewImageFromImageManager();
  m_previewMapImage->setImageSource(QString());
  m_previewColorMap->setColorConversionShaderImageSource(QString());
}

void IndexCalculatorBackend::removePreviewImageFromImageManager() {
  if (m_previewMapImage && !m_previewMapImage->imageSource().isEmpty() && m_imageManager) {
    m_imageManager->removeQImage(m_previewImageId,
                                 ImageManager::QImageRemovalMode::WITH_ATTACHED_IMAGES);
  }
}
