/*
 * Builds the report page of an image layer and that of a zonation layer. Both exports follow the
 * same path: the tables come first, the writer derives the map's size from them, the map is
 * rendered at that size, and everything goes to the writer as one page. Half of the progress share
 * is posted through the renderer's callback and the other half once the page is added. An image
 * layer needs its raster and fails without it; a zonation layer does not ask for one.
 */
#include "domain/export/pdf/LayerPages.h"

#include <QImage>
#include <QLocale>

#include <cmath>

#include "Common/utils/Log.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/export/ExportHistogramRenderer.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/pdf/LayerTables.h"
#include "domain/export/pdf/PdfTr.h"
#include "domain/export/pdf/ReportMapSettings.h"
#include "domain/export/pdf/ReportValues.h"
#include "domain/zonation/entities/MapZone.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

namespace exportLayersPdf {

namespace {

using application::ImageLayerType;
using quarn::log::LogLevel;
using quarn::reporting::ReportTableModel;
using TablePointer = QSharedPointer<ReportTableModel>;

constexpr int kLegendWidth = 1000;

std::string text(const QString& value) { return value.toUtf8().toStdString(); }

// A failed rendering does not stop the export. The gray image takes the requested size, so the
// page layout that was chosen for the map still fits.
QImage renderedOrPlaceholder(MapRenderer& renderer, const MapRenderer::Settings& settings,
                             jobs::JobFeedback& feedback, float share) {
  QImage image = renderer.render(settings, feedback.stepCallback(share));
  if (image.isNull()) {
    QUARN_LOG(LogLevel::ERROR) << "Export: Rendering placeholder as map failed to render to image";
    image = QImage(settings.imageSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
  }
  return image;
}

QImage legendImage(ImageLayerItem& layer, const quarn::reporting::ReportWriter& writer) {
  // Without a valid colour mode there is nothing to explain, and the null image is passed on to
  // the writer as the legend.
  if (layer.colorMapData()->mode() == application::ColorMode::INVALID) return {};
  ExportHistogramRenderer legend;
  legend.setLegendColor(writer.theme().textTheme.color);
  legend.withUserSetIndicator();
  // A DSM legend has no histogram, which matches the "Elevation" heading chosen in
  // exportImageLayer; the other types are headed "Histogram and Legend". The two choices have to
  // stay in step.
  if (layer.imageLayerType() != ImageLayerType::DSM) legend.withHistogram();
  return legend.render(layer.histogramLegendData(), layer.colorMapData(), kLegendWidth);
}

// Each side times the pixel ratio over two, rounded half up.
QSize imageLayerPictureSize(const QSize& dots, float pixelRatio) {
  // A side of 801 dots at a pixel ratio of 1 gives 400.5, which becomes 401.
  const float factor = pixelRatio * 0.5f;
  return {int(std::floor(dots.width() * double(factor) + 0.5)),
          int(std::floor(dots.height() * double(factor) + 0.5))};
}

}  // namespace

// The raster must not be null, as its resolution and bands are read without a check;
// exportImageLayer has returned by then if there is none. The layer's statistics may be null, and
// the area is then shown as "-".
TablePointer makeLayerDetailsTable(const ImageLayerItem& layer,
                                   const std::shared_ptr<GeoTiffImage>& raster) {
  auto table = TablePointer::create(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Layer details")));
  const AbstractAsyncStatistics* statistics = layer.layerAsyncStatistics();
  const bool withArea = statistics && statistics->measurement().areaValid;
  table->addItem(
      {trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Acquisition")), getAcquisitionTime(raster)});
  table->addItem({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Center")), getMapCenterStr(layer)});
  // statistics that never computed an area show it missing, as the other tables do
  table->addItem({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Area")),
                  withArea ? noTr("~") + MeasurementSystemHelper::areaToString(
                                             statistics->measurement().area, 3, true)
                           : noTr("-")});
  table->addItem({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "GSD")),
                  MeasurementSystemHelper::gsdToString(raster->gsd(), 3)});
  const auto& bands = raster->bands();
  // A raster without bands gets no row at all, unlike a missing area. Otherwise the row gives the
  // count and then the names, in the form "2 (first, second)".
  if (!bands.empty()) {
    table->addItem({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Bands")),
                    QString::number(bands.size()) + spaceTr() + noTr("(") +
                        helpers::bandsToStringList(bands).join(noTr(", ")) + noTr(")")});
  }
  return table;
}

bool exportImageLayer(ImageLayerItem& layer, const ImageLayerData& data, ImageManager& images,
                      quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                      jobs::JobFeedback& feedback, float progress) {
  QUARN_LOG(LogLevel::NOTICE) << "Export: Start exporting image layer: "
                              << text(layer.idAsString());
  const std::shared_ptr<GeoTiffImage> raster =
      images.getGeoTiffImage(application::Uuid(layer.id()));
  if (!raster) {
    QUARN_LOG(LogLevel::ERROR) << "Export: Exporting of layer to PDF failed - no geolocated image";
    // Nothing will be rendered for this layer, so its whole share is posted here and the report's
    // progress still adds up.
    feedback.advance(progress);
    return false;
  }
  const ImageLayerType type = layer.imageLayerType();
  const QString legendHeader =
      type == ImageLayerType::DSM
          ? trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Elevation"))
          : trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Histogram and Legend"));
  // Legend and tables are finished before the page design is requested, because the writer chooses
  // the design from their contents. The same objects go onto the page later, so they should not be
  // changed in between.
  const QImage legend = legendImage(layer, writer);
  const TablePointer details = makeLayerDetailsTable(layer, raster);
  const TablePointer visualization = makeLayerAvsTable(layer);
  const TablePointer statistics = makeLayerStatisticsTable(layer);

  // This size is handed to getOptimalImagePageDesign and read right after it for the map. The call
  // must therefore come before settings.imageSize is set; until then the size is an invalid -1 x
  // -1.
  QSize optimalImageSize(-1, -1);
  const quarn::reporting::PageDesign design = writer.getOptimalImagePageDesign(
      QSize(int(raster->cols()), int(raster->rows())), legend, legendHeader, visualization,
      statistics, details, optimalImageSize);
  MapRenderer::Settings settings = makeReportMapSettings();
  settings.imageSize = imageLayerPictureSize(optimalImageSize, settings.pixelRatio);
  settings.region = layer.boundingBox();
  settings.layer = &layer;
  settings.showBasemap = data.withBasemap;
  // For a share of 0.4, rendering posts 0.2 and the finished page the other 0.2.
  const float half = progress * 0.5f;
  const QImage map = renderedOrPlaceholder(renderer, settings, feedback, half);

  writer.addImageLayerPage(design, layer.displayName(),
                           helpers::imageLayerTypeName(type, data.capabilities), map, legend,
                           legendHeader, visualization, statistics, details, layer.idAsString());
  QUARN_LOG(LogLevel::NOTICE) << "Export: End exporting image layer: " << text(layer.idAsString());
  feedback.advance(half);
  return true;
}

// One row for each zone, then a total row. The columns mix units: areas use the layer's own area
// unit, while rates use the unit of the measurement system, so each heading names its own.
TablePointer makePrescriptionTable(const ZonationLayerItem& layer) {
  const int decimals = MapZone::precision();
  // Rates are per hectare or acre; the area column has a unit of its own.
  const QString rateUnit = MeasurementSystemHelper::areaUnitText();
  const QString units = trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "units"));
  auto table =
      TablePointer::create(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Prescription table")));
  // Each arg() applies to the literal in front of it before the parts are joined, so a translated
  // word is not searched for place markers. With the unit "ha" the fourth heading reads "Rate
  // [units/ha]".
  table->setColumnHeaders(
      {trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Zone")),
       trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Average value")),
       trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Area")) +
           noTr(" [%1]").arg(layer.areaUnitText()),
       trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Rate")) + noTr(" [") + units +
           noTr("/%1]").arg(rateUnit),
       trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Amount")) + noTr(" [") + units + noTr("]")});
  const QStringList areas = layer.zoneAreaTexts();
  const QVector<MapZone*> zones = layer.mapZones();
  // The area texts are matched to the zones by index, so zoneAreaTexts() must give at least as
  // many texts as there are zones, in the same order.
  for (int i = 0; i < zones.size(); ++i) {
    const MapZone* zone = zones[i];
    // The first cell holds the zone's colour instead of text. The rate is first converted to the
    // area unit named in the heading and then written in the user's locale with six significant
    // digits, so 1234.5678 becomes 1234.57 with that locale's separators.
    table->addItem(
        {QVariant::fromValue(zone->zoneData().color()), zone->avgValueAsString(), areas[i],
         QLocale().toString(MeasurementSystemHelper::ratePerArea(zone->rate(), decimals), 'g', 6),
         zone->amountAsString()});
  }
  // Averages and rates have no meaningful sum, so their cells stay blank; the empty strings keep
  // the area and the amount under their headings.
  table->addItem({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Total")) + noTr(":"), QString(),
                  layer.totalAreaText(), QString(), layer.totalAmountAsString()});
  return table;
}

bool exportZonationLayer(ZonationLayerItem& layer, const ZonationLayerData& data,
                         quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                         jobs::JobFeedback& feedback, float progress) {
  QUARN_LOG(LogLevel::NOTICE) << "Export: Start exporting zonation layer: "
                              << text(layer.idAsString());
  const TablePointer table = makePrescriptionTable(layer);
  MapRenderer::Settings settings = makeReportMapSettings();
  // The space left for the map depends on the table, so the table has to be complete, total row
  // included, before the size is requested.
  settings.imageSize =
      reportPictureSize(writer.getOptimalSingleTableImageSize(table), settings.pixelRatio);
  settings.region = layer.boundingBox();
  settings.layer = &layer;
  settings.showBasemap = data.withBasemap;
  const float half = progress * 0.5f;
  const QImage map = renderedOrPlaceholder(renderer, settings, feedback, half);

  // Without a source name the subtitle is left empty, so that no "Created from" stands there with
  // nothing after it.
  const QString imageSubtitle =
      data.createdFrom.isEmpty()
          ? QString()
          : trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Created from %1")).arg(data.createdFrom);
  writer.addImageSingleTablePage(
      layer.displayName(), trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Zonation and prescription")),
      imageSubtitle, map, table, layer.idAsString());
  QUARN_LOG(LogLevel::NOTICE) << "Export: End exporting zonation layer: "
                              << text(layer.idAsString());
  // The renderer was given the first half, so only the rest is posted here. Posting the full share
  // would count the map twice.
  feedback.advance(half);
  return true;
}

}  // namespace exportLayersPdf
