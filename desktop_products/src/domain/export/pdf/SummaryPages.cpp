/*
 * Builds the tables and pages that open a report and introduce a layer's annotations, and hands
 * them to a ReportWriter. The project path cuts the layer list into slices and adds one overview
 * page per slice. The annotation path fills map settings from one layer, stops early when there is
 * nothing to draw, renders the map, and adds a picture page followed, if the edition's
 * capabilities ask for them, by table pages. Rows are plain value lists, so their order has to
 * follow the column headers set elsewhere in the code.
 */
#include "domain/export/pdf/SummaryPages.h"

#include <cmath>

#include "Common/utils/Log.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/pdf/LayerTables.h"
#include "domain/export/pdf/PdfTr.h"
#include "domain/export/pdf/ReportMapSettings.h"
#include "domain/export/pdf/ReportValues.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

namespace exportLayersPdf {

namespace {

using quarn::log::LogLevel;
using quarn::reporting::ReportTableModel;
using quarn::reporting::ReportWriter;
using quarn::reporting::TextTableItem;

// Used both for the page count and for the slice of each page, so 25 layers give three pages with
// 10, 10 and 5 layers.
constexpr int kLayersPerPage = 10;
// The literal 10 in makeAnnotationTablePages belongs to this value: it is the first remainder
// above half of 19. Change the two together.
constexpr int kAnnotationsPerPage = 19;

std::string text(const QString& value) { return value.toUtf8().toStdString(); }

QString informationNotAvailable() {
  // QT_TRANSLATE_NOOP only marks the literal for Qt's text extraction and yields it unchanged; the
  // lookup is left to trPdf at run time.
  return trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Information not available"));
}

QString layerAreaText(const ImageLayerItem& layer) {
  const AbstractAsyncStatistics* statistics = layer.layerAsyncStatistics();
  // A missing statistics object and a measurement without a valid area read the same. The area
  // itself is touched only after its valid flag, so a valid area of 0 is still printed as an area.
  if (!statistics || !statistics->measurement().areaValid) return noTr("-");
  return areaToString(statistics->measurement().area);
}

QString layerTitle(const AbstractLayerItem& layer, const edition::Capabilities& capabilities) {
  // With map wording an image layer is titled by its type. Other layers fail the cast and fall
  // through to their own name.
  if (capabilities.mapWording) {
    if (const auto* image = dynamic_cast<const ImageLayerItem*>(&layer))
      return helpers::imageLayerTypeName(image->imageLayerType(), capabilities);
  }
  return layer.displayName();
}

// Decides which annotations contribute a colour to the area table; points and lines are still
// listed in the annotation rows.
bool isArea(const AnnotationItem& annotation) {
  const application::GeometryType type = annotation.geometryType();
  return type == application::GeometryType::POLYGON ||
         type == application::GeometryType::MULTIPOLYGON;
}

// Gives the six cells in the order of annotationTable's headers; a column added to one must be
// added to the other. Three attachments read "3x", none reads "-".
QList<QVariant> annotationRow(const AnnotationItem& annotation) {
  const QString size =
      annotation.geometry()
          ? MeasurementSystemHelper::formatGeometryInformation(annotation.geometry()).value
          : noTr("-");
  const int attachments = annotation.numberOfAttachments();
  // simplified() turns line breaks and runs of blanks in the name into single spaces before the
  // name is shortened.
  return {printElidedString(annotation.displayName().simplified(), 30),
          populateImageWithTextItem(&annotation),
          size,
          annotation.description().isEmpty() ? noTr("-")
                                             : printElidedString(annotation.description(), 20),
          attachments > 0 ? QString::number(attachments) + noTr("x") : noTr("-"),
          populateColorItem(annotation.color(), colorTitle(annotation.color()))};
}

// Called anew for each page, so the headers are repeated on every page that has rows.
TablePointer annotationTable() {
  auto table = TablePointer::create();
  table->setColumnHeaders({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Name")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Type")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Position, length or area")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Description")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Attachm.")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Color"))});
  return table;
}

TablePointer colorTable(const QVector<QColor>& areaColors, const AnnotationColorFilter& filter) {
  auto table = TablePointer::create();
  // The result is empty here but not null, so the caller can append it without a check.
  if (areaColors.isEmpty()) return table;
  table->setColumnHeaders({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Area annotations")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Area"))});
  for (const QColor& color : areaColors) {
    // The total is asked of the filter by colour; the caller collects colours only and adds up no
    // areas itself.
    table->addItem({populateColorItem(color, colorTitle(color)),
                    areaToString(filter.totalAreaByColor(color, true))});
  }
  return table;
}

}  // namespace

TablePointer makeProjectSummaryTable(const QVector<AbstractLayerItem*>& layers, int page,
                                     int pageCount, const ReportWriter& writer) {
  auto table = TablePointer::create();
  table->setColumnHeaders({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Layer name")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Acquisition time")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Center")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Area")),
                           trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Page"))});
  // Clamps the slice to the list: page 2 of 25 layers runs from 20 to 24. The cast gives std::min
  // two arguments of the same type.
  const int last = std::min(kLayersPerPage * page + kLayersPerPage, int(layers.size()));
  for (int i = kLayersPerPage * page; i < last; ++i) {
    AbstractLayerItem* layer = layers[i];
    // The page range is looked up against the complete layer list, not the slice.
    const QVariant pages = QVariant::fromValue(TextTableItem{
        getPageRange(layer, layers, writer, pageCount), Qt::AlignLeft, Qt::TextSingleLine});
    // A layer that yields no row is not replaced by a later one, so its page is one row shorter
    // and the slices of the other pages stay the same.
    switch (layer->layerType()) {
      case application::LayerType::IMAGE:
        if (const auto* image = dynamic_cast<const ImageLayerItem*>(layer)) {
          table->addItem({image->displayName(), getAcquisitionTime(image->getGeoTiffImage()),
                          getMapCenterStr(*image), layerAreaText(*image), pages});
        }
        break;
      case application::LayerType::ZONATION:
        if (const auto* zones = dynamic_cast<const ZonationLayerItem*>(layer)) {
          // A zone layer takes its area directly from its zones, while an image layer depends on a
          // computed measurement.
          table->addItem({zones->displayName(), informationNotAvailable(), getMapCenterStr(*zones),
                          areaToString(zones->totalArea()), pages});
        }
        break;
      default:
        QUARN_LOG(LogLevel::ERROR)
            << "Export: Cannot export layer of type:" << int(layer->layerType());
        break;
    }
  }
  return table;
}

bool exportProjectSummary(const QVector<AbstractLayerItem*>& layers, const ProjectSummaryData& data,
                          ReportWriter& writer, jobs::JobFeedback& feedback, float progress) {
  // The division is done in double so that ceil can round up: 11 layers give 1.1 and so 2 pages,
  // none gives 0 and the loop is skipped.
  const int pages = int(std::ceil(double(layers.size()) / kLayersPerPage));
  for (int page = 0; page < pages; ++page) {
    // The table is built before the page is added, so its page ranges reflect the writer as the
    // previous overview page left it.
    writer.addOverviewPage(data.title, page == 0 ? data.description : QString(),
                           makeProjectSummaryTable(layers, page, pages, writer), page);
  }
  feedback.advance(progress * 0.5f);
  return true;
}

QVector<QVector<TablePointer>> makeAnnotationTablePages(const QVector<AnnotationItem*>& annotations,
                                                        const AnnotationColorFilter* filter,
                                                        const TablePointer& areaTotal) {
  const int count = annotations.size();
  // The last page index leaves room for the colour totals. 25 annotations give index 1 and pages
  // of 19 and 6 rows, the totals joining the 6. 30 annotations give index 2: 19 rows, 11 rows, and
  // a page for the totals alone.
  const int lastPage = count / kAnnotationsPerPage + (count % kAnnotationsPerPage >= 10 ? 1 : 0);
  QVector<QColor> areaColors;
  QVector<QVector<TablePointer>> pages;
  for (int page = 0; page <= lastPage; ++page) {
    QVector<TablePointer> tables;
    TablePointer table = annotationTable();
    const int end = std::min(kAnnotationsPerPage * (page + 1), count);
    // On an extra last page the start lies at or beyond the end, as with 38 and 30, so no row is
    // added.
    for (int i = kAnnotationsPerPage * page; i < end; ++i) {
      const AnnotationItem& annotation = *annotations[i];
      // Colours that differ only in opacity would otherwise be unequal and give separate rows in
      // the colour table.
      const QColor color(annotation.color().name());  // without alpha
      if (isArea(annotation) && !areaColors.contains(color)) areaColors.append(color);
      table->addItem(annotationRow(annotation));
    }
    if (table->rowCount() > 0) tables.append(table);
    // The colours are gathered over all pages, so the colour table can be made only once the last
    // rows have been read.
    if (page == lastPage && filter) {
      tables.append(colorTable(areaColors, *filter));
      // Distinct colours count here, not annotations: three yellow fields are one colour and bring
      // no total.
      if (areaColors.size() >= 2 && areaTotal) tables.append(areaTotal);
    }
    if (!tables.isEmpty()) pages.append(tables);
  }
  return pages;
}

bool exportAnnotationsSummary(AbstractLayerItem& layer, const AnnotationsData& data,
                              ReportWriter& writer, MapRenderer& renderer,
                              jobs::JobFeedback& feedback, float progress,
                              const QVector<QColor>& colors) {
  // A layer without a model ends up with a null filter, which the code below accepts. The shared
  // pointer keeps the filter alive while its raw pointer is passed on.
  const AnnotationModel* model = annotations::annotationModel(layer.annotationController());
  const std::shared_ptr<AnnotationColorFilter> filter =
      model ? model->getColorFilter() : std::shared_ptr<AnnotationColorFilter>();
  const edition::Capabilities& edition = data.capabilities;

  MapRenderer::Settings settings = makeReportMapSettings();
  // The picture size depends on the pixel ratio, so the default settings have to be made first.
  settings.imageSize =
      reportPictureSize(writer.getOptimalSingleTableImageSize({}), settings.pixelRatio);
  settings.layer = dynamic_cast<AbstractLayerItemWithImage*>(&layer);
  settings.annotations = reportAnnotations(layer, colors, edition);
  settings.region = layer.boundingBox();
  settings.showBasemap = data.withBasemap;
  // Tested after the annotations are selected, because a layer may have annotations and still have
  // none in the chosen colours.
  if (feedback.isCancelled() || settings.annotations.isEmpty()) return true;

  const float half = progress * 0.5f;
  QImage image = renderer.render(settings, feedback.stepCallback(half));
  // A failed rendering costs the map but not the page: a grey picture of the requested size takes
  // its place and the export goes on.
  if (image.isNull()) {
    QUARN_LOG(LogLevel::ERROR) << "Export: Rendering placeholder as map failed to render to image";
    image = QImage(settings.imageSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
  }

  auto summary = TablePointer::create();
  TablePointer areaTotal;
  if (filter) {
    const double total = filter->totalAreaBySelectedColors(colors, true);
    if (total > 0 && edition.reportAnnotationsByColour) {
      summary->addItem({trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "All area annotations")),
                        areaToString(total)});
      // Both pointers now share one table, which appears on the map page and can appear again
      // after the colour table. Rows added later would show in both places.
      areaTotal = summary;
    }
  }
  const int count = settings.annotations.size();
  const QString subtitle =
      edition.mapWording
          ? trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "with %n marker(s)"), count)
          : trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "with %n annotation(s)"), count);
  const QString title = layerTitle(layer, edition);
  writer.addImageSingleTablePage(title, subtitle, QString(), image, summary, QString());

  if (edition.reportAnnotationsByColour) {
    for (const QVector<TablePointer>& tables :
         makeAnnotationTablePages(settings.annotations, filter.get(), areaTotal)) {
      writer.addMultipleTablePage(title, trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Annotations")),
                                  tables);
    }
  }
  QUARN_LOG(LogLevel::NOTICE) << "Export: End export annotation summary: "
                              << text(layer.idAsString());
  // The renderer was given the first half through its callback, so a share of 0.4 is used up as
  // 0.2 and 0.2.
  feedback.advance(half);
  return true;
}

}  // namespace exportLayersPdf
