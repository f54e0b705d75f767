/*
 * Produces the whole report in one run of generate: it obtains the renderer and the writer, sends
 * each layer to the page builders by its type, adds the cover last, and lets closeReport keep or
 * discard the file. The constructor gathers the project's facts beforehand, and the later steps
 * read them from there. One result value collects the outcome and decides whether a cover is made
 * and whether the file stays. Progress is split into equal shares, one for each layer and one for
 * the cover, and the helpers divide a layer's share further.
 */
#include "domain/export/pdf/OstrelPdfReportGenerator.h"

#include <cstdint>

#include "Common/utils/Log.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/pdf/AnnotationPages.h"
#include "domain/export/pdf/LayerPages.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

namespace {

using application::LayerType;
using application::Result;
using quarn::log::LogLevel;

}  // namespace

// Collects names, crop data and models once, so that the page builders later read
// m_projectSummaryData and not the project itself. The layer pointers are borrowed and must stay
// alive as long as this generator uses them.
OstrelPdfReportGenerator::OstrelPdfReportGenerator(const AbstractProject& project,
                                                   MapService& mapService, ProgressService& bar,
                                                   NotificationService& notices)
    : PdfReportGenerator(project, mapService, bar, notices) {
  m_projectSummaryData.projectName = project.projectName();
  m_projectSummaryData.description = project.projectDescription();
  m_projectSummaryData.cropType = project.groupValue(application::ProjectGroupType::CROP_TYPE);
  m_projectSummaryData.cropVariety =
      project.groupValue(application::ProjectGroupType::CROP_VARIETY);
  m_projectSummaryData.boundaryModel = project.boundaryModel();
  m_projectSummaryData.layersModel = project.layersModel();
  // Only a starting value: renderCoverPage sets m_withBasemap in its own copy.
  m_projectSummaryData.withBasemap = true;
  const LayersListModel* model = project.layersModel();
  // Without a layers model the loop does not run and the list stays empty. selectTitleLayer
  // searches this list when the exported layers hold no orthomosaic with a raster.
  for (int row = 0; model && row < model->numLayers(); ++row) {
    AbstractLayerItem* layer = model->getLayer(row);
    if (layer && layer->layerType() != LayerType::INVALID && layer->dataItemAvailable())
      m_availableLayers.append(layer);
  }
}

// A single pass that keeps the best layer so far. Null entries and layers that are not images drop
// out at the cast, and image layers without a raster are passed over.
ImageLayerItem* OstrelPdfReportGenerator::selectLargestImageLayer(
    const QVector<AbstractLayerItem*>& layers, bool orthomosaicOnly) const {
  ImageLayerItem* best = nullptr;
  std::int64_t bestArea = 0;
  for (AbstractLayerItem* layer : layers) {
    auto* image = qobject_cast<ImageLayerItem*>(layer);
    if (!image || image->layerType() != LayerType::IMAGE) continue;
    const std::shared_ptr<GeoTiffImage> raster = m_imageManager->getGeoTiffImage(image->id());
    if (!raster) continue;
    if (orthomosaicOnly && image->imageLayerType() != application::ImageLayerType::ORTHOMOSAIC)
      continue;
    // Widened before the multiplication: 50000 by 50000 pixels is 2,500,000,000, more than a
    // 32-bit int can hold.
    const std::int64_t area = static_cast<std::int64_t>(raster->rows()) * raster->cols();
    // The strict comparison keeps the earlier of two equal layers and, as bestArea starts at 0,
    // never picks a raster without pixels.
    if (area > bestArea) {
      best = image;
      bestArea = area;
    }
  }
  return best;
}

// Each search runs only if the one before found nothing, so an orthomosaic elsewhere in the
// project wins over an elevation or index layer that is being exported. False leaves m_titleLayer
// null.
bool OstrelPdfReportGenerator::selectTitleLayer(const QVector<AbstractLayerItem*>& layers) {
  m_titleLayer = selectLargestImageLayer(layers, true);
  if (!m_titleLayer) m_titleLayer = selectLargestImageLayer(m_availableLayers, true);
  if (!m_titleLayer) m_titleLayer = selectLargestImageLayer(layers, false);
  return m_titleLayer != nullptr;
}

// A failed layer does not stop the loop: the remaining layers are still rendered, but the cover is
// skipped unless the result is still SUCCESS. Every return goes through closeReport, so that the
// writer is either finished or discarded.
ExportResult OstrelPdfReportGenerator::generate(const QVector<AbstractLayerItem*>& layers,
                                                const QPageSize& pageSize,
                                                const QString& outputPath,
                                                std::shared_ptr<BusyStateHandle> busyState,
                                                jobs::JobFeedback& feedback) const {
  const int layerCount = layers.size();
  if (busyState) busyState->setBusyState(BusyStateController::BLOCKED);
  ExportResult result(Result::SUCCESS);
  result.files = {outputPath};
  // Has to be called on the thread that does the rendering, since makeMapRenderer moves the
  // renderer to the calling thread.
  const std::unique_ptr<MapRenderer> renderer = makeMapRenderer();
  const std::unique_ptr<quarn::reporting::ReportWriter> writer =
      makeReportWriter(pageSize, outputPath);
  // makeMapRenderer hands its renderer out once, so a second generate on the same object ends
  // here. The writer already exists at this point and still has to be closed.
  if (!renderer) {
    QUARN_LOG(LogLevel::ERROR) << "Export: The report has no map renderer.";
    result.result = Result::FAILED;
    closeReport(*writer, result, outputPath);
    return result;
  }
  // The extra share is for the cover, and it also keeps the divisor above zero for an empty list.
  // With 4 layers each share is 0.2, and the cover brings the sum to 1.
  const float step = 1.0F / static_cast<float>(layerCount + 1);

  for (AbstractLayerItem* layer : layers) {
    if (!layer) continue;
    QUARN_LOG(LogLevel::DEBUG) << "Export: Exporting layer " << layer->idAsString().toStdString()
                               << " to PDF...";
    // Asked before each layer. closeReport does not keep a cancelled report, so the pages written
    // so far are dropped.
    if (feedback.isCancelled()) {
      result.result = Result::CANCELLED;
      break;
    }
    if (layer->layerType() == LayerType::ZONATION) {
      if (auto* zones = qobject_cast<ZonationLayerItem*>(layer)) {
        if (!renderZonationLayerPages(*zones, sourceLayerName(*zones), *writer, *renderer,
                                      feedback, step)) {
          QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of zonation layer to PDF failed";
          result.result = Result::FAILED;
        }
      } else {
        QUARN_LOG(LogLevel::ERROR) << "Export: Cannot extract ZonationLayerItem.";
        // INCOMPLETE keeps the file, unlike FAILED, but the report then has no cover.
        result.result = Result::INCOMPLETE;
        // No page builder ran for this layer, so its share is posted here; otherwise the progress
        // would end short.
        feedback.advance(step);
      }
    } else if (layer->layerType() == LayerType::IMAGE) {
      if (auto* image = qobject_cast<ImageLayerItem*>(layer)) {
        if (!renderImageLayerPages(*image, *writer, *renderer, feedback, step)) {
          QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of image layer to PDF failed";
          result.result = Result::FAILED;
        }
      } else {
        QUARN_LOG(LogLevel::ERROR) << "Export: Cannot extract ImageLayerItem.";
        result.result = Result::INCOMPLETE;
        feedback.advance(step);
      }
    } else {
      QUARN_LOG(LogLevel::ERROR) << "Export: Cannot export layer of type:"
                                 << static_cast<int>(layer->layerType());
    }
  }

  // The cover comes after the layers because it shows their page ranges, which are known only once
  // their pages exist.
  if (result.result == Result::SUCCESS) {
    if (renderCoverPage(layers, *writer, feedback, step)) {
      // Catches a cancel that arrived during the last layer or the cover, after the loop's own
      // check.
      if (feedback.isCancelled()) result.result = Result::CANCELLED;
      // Read once the cover is in, and before closeReport, which sets the count back to 0 when the
      // file cannot be written.
      result.pagesCount = writer->pageCount();
    } else if (feedback.isCancelled()) {
      // A cover that stopped because of a cancel is reported as cancelled, not as an error.
      result.result = Result::CANCELLED;
    } else {
      QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of cover page to PDF failed";
      result.result = Result::FAILED;
    }
  }
  closeReport(*writer, result, outputPath);
  return result;
}

// Spends half of the given weight, a quarter on each builder; the layer's own page has taken the
// other half. Callers therefore pass the layer's full weight, not the remainder.
bool OstrelPdfReportGenerator::renderAnnotations(AbstractLayerItem& layer,
                                                 quarn::reporting::ReportWriter& writer,
                                                 MapRenderer& renderer, jobs::JobFeedback& feedback,
                                                 float progressWeight) const {
  exportLayersPdf::AnnotationsData data;
  data.withBasemap = m_withBasemap;
  data.capabilities = m_capabilities;
  const bool summary = exportLayersPdf::exportAnnotationsSummary(
      layer, data, writer, renderer, feedback, progressWeight / 4, m_annotationsColorVector);
  // Both calls run before their results are combined, so a failed summary does not suppress the
  // annotation pages.
  const bool pages =
      exportLayersPdf::renderAnnotations(layer, data, *m_imageManager, writer, renderer, feedback,
                                         progressWeight / 4, m_annotationsColorVector);
  return summary && pages;
}

// The layer page takes half of the weight and the annotations the rest. For a weight of 0.2 that
// is 0.1 for the page and twice 0.05 for the annotations.
bool OstrelPdfReportGenerator::renderImageLayerPages(ImageLayerItem& layer,
                                                     quarn::reporting::ReportWriter& writer,
                                                     MapRenderer& renderer,
                                                     jobs::JobFeedback& feedback,
                                                     float progressWeight) const {
  exportLayersPdf::ImageLayerData data;
  data.projectName = m_projectSummaryData.projectName;
  data.projectDescription = m_projectSummaryData.description;
  data.withBasemap = m_withBasemap;
  data.capabilities = m_capabilities;
  const bool layerPages = exportLayersPdf::exportImageLayer(layer, data, *m_imageManager, writer,
                                                            renderer, feedback, progressWeight / 2);
  // The annotations are tried even if the layer page failed; the layer counts as good only if both
  // succeeded.
  if (!feedback.isCancelled() && m_withAnnotations && layer.hasAnnotations()) {
    const bool annotations = renderAnnotations(layer, writer, renderer, feedback, progressWeight);
    return layerPages && annotations;
  }
  // Posts the half that the annotations would have used, so the layer's share is complete without
  // them.
  feedback.advance(progressWeight / 2);
  return layerPages;
}

// An empty name leaves out the "Created from" line under the map.
QString OstrelPdfReportGenerator::sourceLayerName(const ZonationLayerItem& layer) const {
  const LayersListModel* model = m_projectSummaryData.layersModel;
  return model ? model->layerDisplayName(layer.sourceLayerId()) : QString();
}

// Divides its weight as renderImageLayerPages does: half for the zones' page, half for the
// annotations or posted at the end.
bool OstrelPdfReportGenerator::renderZonationLayerPages(
    ZonationLayerItem& layer, const QString& sourceName, quarn::reporting::ReportWriter& writer,
    MapRenderer& renderer, jobs::JobFeedback& feedback, float progressWeight) const {
  exportLayersPdf::ZonationLayerData data;
  data.createdFrom = sourceName;
  data.withBasemap = m_withBasemap;
  const bool zonePages = exportLayersPdf::exportZonationLayer(layer, data, writer, renderer,
                                                              feedback, progressWeight / 2);
  if (m_withAnnotations && layer.hasAnnotations() && !feedback.isCancelled()) {
    const bool annotations = renderAnnotations(layer, writer, renderer, feedback, progressWeight);
    return zonePages && annotations;
  }
  feedback.advance(progressWeight / 2);
  return zonePages;
}

bool OstrelPdfReportGenerator::renderCoverPage(const QVector<AbstractLayerItem*>& layers,
                                               quarn::reporting::ReportWriter& writer,
                                               jobs::JobFeedback& feedback,
                                               float progressWeight) const {
  QUARN_LOG(LogLevel::NOTICE) << "Export: Start exporting project summary";
  // A copy, since this method is const and the stored data must keep the project's own
  // description, which renderImageLayerPages prints. The cover shows the report's title and
  // description instead.
  exportLayersPdf::ProjectSummaryData cover = m_projectSummaryData;
  cover.title = m_title;
  cover.description = m_description;
  cover.withBasemap = m_withBasemap;
  return exportLayersPdf::exportProjectSummary(layers, cover, writer, feedback, progressWeight);
}
