/*
 * Composes the report page by page with one renderer and one writer, both obtained from the base
 * class at the start of `generate`. `selectTitleLayer` has to run first, because the title page
 * and both annotation steps work on the layer it stores. The two map pages follow one pattern:
 * load the GeoTIFF, fill a table, let the writer size the picture, render it and add the page. The
 * annotation steps hand over to shared page builders. A page method reports failure by returning
 * false; `generate` turns that into a status, by which `closeReport` keeps or discards the file.
 */
#include "domain/export/pdf/QuillonPdfReportGenerator.h"

#include <QImage>

#include <cmath>

#include "Common/utils/Log.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/export/ExportHistogramRenderer.h"
#include "domain/export/pdf/AnnotationPages.h"
#include "domain/export/pdf/ReportMapSettings.h"
#include "domain/export/pdf/ReportValues.h"
#include "domain/export/pdf/SummaryPages.h"

namespace {

using quarn::log::LogLevel;
using quarn::reporting::ReportTableModel;

// Made anew for each page, so that the rows one page adds do not appear in the other's table.
QSharedPointer<ReportTableModel> mapDetailsTable() {
  auto table = QSharedPointer<ReportTableModel>::create(QString());
  table->setTitle(QuillonPdfReportGenerator::tr("Map details"));
  return table;
}

// The first image layer of `type` in the list.
ImageLayerItem* firstImageLayer(const QVector<AbstractLayerItem*>& layers,
                                application::ImageLayerType type) {
  // The cast gives null for layers of other classes and for null entries, so both are passed over.
  for (AbstractLayerItem* layer : layers) {
    auto* image = qobject_cast<ImageLayerItem*>(layer);
    if (image && image->imageLayerType() == type) return image;
  }
  return nullptr;
}

// The rendered map, or a grey picture of its size when it failed.
QImage mapOrPlaceholder(QImage map, const QSize& size) {
  // A failed rendering does not fail the page: the placeholder takes the size asked of the
  // renderer, so it fits the layout computed for the map.
  if (!map.isNull()) return map;
  QUARN_LOG(LogLevel::ERROR) << "Export: Rendering placeholder as map failed to render to image";
  QImage placeholder(size, QImage::Format_RGB32);
  placeholder.fill(Qt::gray);
  return placeholder;
}

}  // namespace

// Keeps its own copies of the texts, so that `generate` need not read the project on its pool
// thread.
QuillonPdfReportGenerator::QuillonPdfReportGenerator(const AbstractProject& project,
                                                     MapService& mapService, ProgressService& bar,
                                                     NotificationService& notices)
    : PdfReportGenerator(project, mapService, bar, notices),
      m_projectName(project.projectName()),
      m_projectDescription(project.projectDescription()) {}

MapRenderer::Settings QuillonPdfReportGenerator::makePageMapSettings(bool withBasemap) {
  MapRenderer::Settings settings = exportLayersPdf::makeReportMapSettings();
  // Replaces the display state set by `makeReportMapSettings`, so it has to come after that call.
  // Picture size, region and layer are left to the caller.
  settings.annotationDisplayState = application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT;
  settings.showBasemap = withBasemap;
  return settings;
}

bool QuillonPdfReportGenerator::selectTitleLayer(const QVector<AbstractLayerItem*>& layers) {
  m_titleLayer = firstImageLayer(layers, application::ImageLayerType::ORTHOMOSAIC);
  // `generate` picks the first DSM for the elevation page too, so without an orthomosaic a list of
  // two layers or more shows the same DSM on both pages.
  if (!m_titleLayer) m_titleLayer = firstImageLayer(layers, application::ImageLayerType::DSM);
  return m_titleLayer != nullptr;
}

ExportResult QuillonPdfReportGenerator::generate(const QVector<AbstractLayerItem*>& layers,
                                                 const QPageSize& pageSize,
                                                 const QString& outputPath,
                                                 std::shared_ptr<BusyStateHandle> busyState,
                                                 jobs::JobFeedback& feedback) const {
  const int layerCount = layers.size();
  if (busyState) busyState->setBusyState(BusyStateController::BLOCKED);
  ExportResult result(application::Result::SUCCESS);
  result.files = {outputPath};
  const std::unique_ptr<MapRenderer> renderer = makeMapRenderer();
  const std::unique_ptr<quarn::reporting::ReportWriter> writer =
      makeReportWriter(pageSize, outputPath);
  // Adding two keeps the divisor above zero for an empty list. One layer gives steps of 1/3, for
  // the title, summary and annotation pages; two layers give 1/4, as the elevation page joins
  // them.
  const float step = 1.0F / static_cast<float>(layerCount + 2);

  // Each page either goes on or ends the sequence with the status set.
  const auto run = [&]() -> void {
    // The base hands out its renderer once, so a second `generate` on the same object ends here,
    // as does one without a title layer.
    if (!renderer || !m_titleLayer) {
      QUARN_LOG(LogLevel::ERROR) << "Export: The report has no title layer or map renderer.";
      result.result = application::Result::FAILED;
      return;
    }
    if (!feedback.isCancelled() &&
        !renderTitlePage(*m_titleLayer, *writer, *renderer, feedback, step)) {
      // A false return during a cancel counts as cancelled, not as failed, and logs no error here.
      if (feedback.isCancelled()) {
        result.result = application::Result::CANCELLED;
      } else {
        QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of title page to PDF failed";
        result.result = application::Result::FAILED;
      }
      return;
    }
    if (!feedback.isCancelled() && m_withAnnotations &&
        !renderAnnotationSummaryPage(*m_titleLayer, *writer, *renderer, feedback, step)) {
      QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of annotation summary to PDF failed";
      result.result = application::Result::FAILED;
      return;
    }
    // `renderTitlePage` also returns true when it stops for a cancel, so its result does not prove
    // that the page exists; the flag is asked again before going on.
    if (feedback.isCancelled()) {
      result.result = application::Result::CANCELLED;
      return;
    }
    // The length of the list decides, whatever kinds of layer it holds. Two orthomosaics without a
    // DSM lead to INCOMPLETE: the missing page's progress is still consumed and the annotation
    // pages still follow.
    if (layerCount >= 2) {
      ImageLayerItem* dsm = firstImageLayer(layers, application::ImageLayerType::DSM);
      if (!dsm) {
        if (!feedback.isCancelled()) {
          QUARN_LOG(LogLevel::ERROR) << "Export: Cannot extract DSM layer.";
          result.result = application::Result::INCOMPLETE;
          feedback.advance(step);
        }
      } else if (!feedback.isCancelled() &&
                 !renderDsmLayerPage(*dsm, *writer, *renderer, feedback, step)) {
        QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of DSM layer to PDF failed";
        result.result = application::Result::FAILED;
        return;
      }
    }
    if (!feedback.isCancelled() && m_withAnnotations &&
        !renderAnnotationPages(*m_titleLayer, *writer, *renderer, feedback, step)) {
      QUARN_LOG(LogLevel::ERROR) << "Export: Cannot export annotation pages";
      result.result = application::Result::FAILED;
      return;
    }
    if (feedback.isCancelled()) {
      result.result = application::Result::CANCELLED;
      return;
    }
    // Reached only with SUCCESS or INCOMPLETE, and read before `closeReport` ends the document.
    result.pagesCount = writer->pageCount();
  };
  // The sequence is a lambda so that each of its early returns still leads to `closeReport`, which
  // needs the final status.
  run();
  closeReport(*writer, result, outputPath);
  return result;
}

bool QuillonPdfReportGenerator::renderTitlePage(ImageLayerItem& layer,
                                                quarn::reporting::ReportWriter& writer,
                                                MapRenderer& renderer, jobs::JobFeedback& feedback,
                                                float progressWeight) const {
  QUARN_LOG(LogLevel::NOTICE) << "Export: Start exporting project summary with layer: "
                              << layer.idAsString().toStdString();
  const std::shared_ptr<GeoTiffImage> geoTiff = m_imageManager->getGeoTiffImage(layer.id());
  // Consumes the whole weight at once, because the two half steps further down are not reached.
  if (!geoTiff) {
    feedback.advance(progressWeight);
    QUARN_LOG(LogLevel::ERROR)
        << "Export: Cannot export layer to PDF without a geolocated image file";
    return false;
  }
  const auto table = mapDetailsTable();
  table->addItem({tr("Acquisition"), exportLayersPdf::getAcquisitionTime(geoTiff)});
  table->addItem({tr("Map center"), exportLayersPdf::getMapCenterStr(layer)});
  if (!m_projectDescription.isEmpty()) table->addItem({tr("Description"), m_projectDescription});
  table->addItem({tr("GSD"), MeasurementSystemHelper::gsdToString(geoTiff->gsd(), 3)});

  MapRenderer::Settings settings = makePageMapSettings(m_withBasemap);
  // The table needs its rows by now, since the writer computes the picture size from it.
  settings.imageSize = exportLayersPdf::reportPictureSize(
      writer.getOptimalSingleTableImageSize(table), settings.pixelRatio);
  settings.region = layer.boundingBox();
  settings.layer = &layer;
  // Leaves before the rendering, with no page added and no progress consumed; `generate` then sees
  // the cancel itself.
  if (feedback.isCancelled()) return true;

  // Half of the weight goes to the renderer's callback, the other half to the `advance` after the
  // page is added.
  const QImage map = mapOrPlaceholder(
      renderer.render(settings, feedback.stepCallback(progressWeight / 2)), settings.imageSize);
  writer.addImageSingleTablePage(
      m_projectName, tr("Report generated on %1").arg(exportLayersPdf::getCurrentDateTimeStr()),
      QString(), map, table, QString());
  QUARN_LOG(LogLevel::NOTICE) << "Export: End exporting project summary with layer: "
                              << layer.idAsString().toStdString();
  feedback.advance(progressWeight / 2);
  return true;
}

bool QuillonPdfReportGenerator::renderAnnotationSummaryPage(AbstractLayerItem& layer,
                                                            quarn::reporting::ReportWriter& writer,
                                                            MapRenderer& renderer,
                                                            jobs::JobFeedback& feedback,
                                                            float progressWeight) const {
  // The colours given to `setAnnotationsColorVector` are not passed on here; the builder gets the
  // basemap choice and the edition's capabilities.
  exportLayersPdf::AnnotationsData data;
  data.withBasemap = m_withBasemap;
  data.capabilities = m_capabilities;
  return exportLayersPdf::exportAnnotationsSummary(layer, data, writer, renderer, feedback,
                                                   progressWeight, {});
}

bool QuillonPdfReportGenerator::renderAnnotationPages(AbstractLayerItem& layer,
                                                      quarn::reporting::ReportWriter& writer,
                                                      MapRenderer& renderer,
                                                      jobs::JobFeedback& feedback,
                                                      float progressWeight) const {
  // Set up as for the summary, but this builder also takes the image manager by reference, so the
  // pointer must not be null.
  exportLayersPdf::AnnotationsData data;
  data.withBasemap = m_withBasemap;
  data.capabilities = m_capabilities;
  return exportLayersPdf::renderAnnotations(layer, data, *m_imageManager, writer, renderer,
                                            feedback, progressWeight, {});
}

bool QuillonPdfReportGenerator::renderDsmLayerPage(ImageLayerItem& layer,
                                                   quarn::reporting::ReportWriter& writer,
                                                   MapRenderer& renderer,
                                                   jobs::JobFeedback& feedback,
                                                   float progressWeight) const {
  QUARN_LOG(LogLevel::NOTICE) << "Export: Start exporting image layer: "
                              << layer.idAsString().toStdString();
  const std::shared_ptr<GeoTiffImage> geoTiff = m_imageManager->getGeoTiffImage(layer.id());
  if (!geoTiff) {
    QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of layer to PDF failed - no geolocated image";
    feedback.advance(progressWeight);
    return false;
  }
  const QString legendHeader = tr("Elevation");
  QImage legend;
  // Without a usable colour map the legend stays a null image, which is still passed to the layout
  // and to the page. Otherwise it is drawn in the colour of the report's body text.
  if (layer.colorMapData() && layer.colorMapData()->mode() != application::ColorMode::INVALID) {
    ExportHistogramRenderer histogram;
    histogram.setLegendColor(writer.theme().textTheme.color);
    legend = histogram.render(layer.histogramLegendData(), layer.colorMapData(), 1000);
  }
  const auto table = mapDetailsTable();
  table->addItem({tr("GSD"), MeasurementSystemHelper::gsdToString(geoTiff->gsd(), 3)});

  MapRenderer::Settings settings = makePageMapSettings(m_withBasemap);
  QSize mapDots;
  // Legend and table must be complete before this call, because the design is computed from them;
  // the same objects go to `addImageLayerPage` below. The call also fills `mapDots`, from which
  // the picture size follows.
  const quarn::reporting::PageDesign design = writer.getOptimalImagePageDesign(
      QSize(geoTiff->cols(), geoTiff->rows()), legend, legendHeader, {}, {}, table, mapDots);
  // Rounds once, unlike `reportPictureSize`, which rounds twice, so the two can differ by a pixel:
  // at a ratio of 1.5, 103 dots give 77.25 and so 77 here, but 155 and then 78 there.
  const float scale = settings.pixelRatio * 0.5F;
  settings.imageSize = QSize(qRound(mapDots.width() * scale), qRound(mapDots.height() * scale));
  settings.region = layer.boundingBox();
  settings.layer = &layer;

  const QImage map = mapOrPlaceholder(
      renderer.render(settings, feedback.stepCallback(progressWeight / 2)), settings.imageSize);
  writer.addImageLayerPage(design,
                           helpers::imageLayerTypeName(layer.imageLayerType(), m_capabilities),
                           QString(), map, legend, legendHeader, {}, {}, table, QString());
  QUARN_LOG(LogLevel::NOTICE) << "Export: End exporting image layer: "
                              << layer.idAsString().toStdString();
  feedback.advance(progressWeight / 2);
  return true;
}
