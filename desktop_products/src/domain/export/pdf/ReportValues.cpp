/*
 * Turns values of layers, rasters and annotations into the strings and table cells of the report.
 * The functions are independent of each other and share no state except the icon resources, which
 * are registered once on first use. Missing data mostly yields a fallback text, an empty cell or
 * an empty list instead of an error, so page builders can use the results directly.
 */
#include "domain/export/pdf/ReportValues.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>

#include "UiToolkit/reporting/ReportTablePrinter.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/helpers/DateTimeHelpers.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/export/pdf/PdfTr.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initReportImages() { Q_INIT_RESOURCE(reportimages); }

namespace exportLayersPdf {

using quarn::reporting::ReportTablePrinter;

QString printElidedString(const QString& text, int maxChars) {
  // The limit does not count the ellipsis: with a maximum of 4, "abcdef" becomes "abcd…", five
  // characters long.
  if (text.size() <= maxChars) return text;
  return text.left(maxChars) + QChar(0x2026);
}

QString getMapCenterStr(const AbstractLayerItemWithImage& layer) {
  return MeasurementSystemHelper::formatCoord(layer.boundingBox().center()) + noTr(" (WGS84)");
}

QString getAcquisitionTime(const std::shared_ptr<GeoTiffImage>& raster) {
  namespace datetime = helpers::datetime;
  // The sources are tried in order: the UTC time, where zero or less counts as absent, then the
  // time of unknown zone, then the text for no information. A null raster goes straight to the
  // last. Both times are midpoints of the capture, so the start is derived with the duration
  // first.
  if (raster) {
    const quarn::image::ExtraMetadata extra = raster->extraMetadata();
    const float duration = extra.acquisitionDuration;
    if (extra.acquisitionDateTimeUtc > 0) {
      return datetime::formatCaptureSpan(
          datetime::startFromMidpoint(extra.acquisitionDateTimeUtc, duration), duration, true);
    }
    // Cameras without a GPS clock give their own time, of no known zone.
    const QDateTime start = datetime::startFromUnknownZoneMidpoint(
        QString::fromStdString(extra.acquisitionDateTimeUnknownZone), duration);
    if (start.isValid()) return datetime::formatCaptureSpan(start, duration, false);
  }
  return datetime::formatAcquisition(0, 0.0f);
}

QString getCurrentDateTimeStr() {
  return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

QVariant populateColorItem(const QColor& color, const QString& text) {
  return QVariant::fromValue(ReportTablePrinter::ColorWithText{color, text});
}

QVariant populateImageWithTextItem(const AnnotationItem* annotation) {
  using quarn::geometry::GeometryType;
  // Once, thread-safe: the builders run on pool threads.
  static const bool imagesLoaded = (initReportImages(), true);
  (void)imagesLoaded;
  QString icon;
  QString kind;
  switch (annotation->toGeometry(true).type) {
    case GeometryType::Point:
      icon = QStringLiteral(":/images/circle_small.svg");
      kind = trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Point"));
      break;
    case GeometryType::LineString:
      icon = QStringLiteral(":/images/line_annotation.svg");
      kind = trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Line"));
      break;
    case GeometryType::Polygon:
      icon = QStringLiteral(":/images/area_annotation.svg");
      kind = trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Area"));
      break;
    case GeometryType::MultiPolygon:
      icon = QStringLiteral(":/images/multipolygon.svg");
      kind = trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Area"));
      break;
    default:  // annotations have no other kind; an empty cell rather than a wrong one
      break;
  }
  // For a kind without an icon both parts stay empty; the null image avoids loading from an empty
  // path.
  return QVariant::fromValue(
      ReportTablePrinter::ImageWithText{icon.isEmpty() ? QImage() : QImage(icon), kind});
}

QString colorTitle(const QColor& color) {
  if (const ColorItem* item = style::annotation::getColorItem(color))
    return item->colorNameTitleCase();
  return color.name();
}

QString getPageRange(const AbstractLayerItem* layer, const QVector<AbstractLayerItem*>& layers,
                     const quarn::reporting::ReportWriter& writer, int offset) {
  const QMap<QString, int>& pages = writer.pageNumberByKey();
  // `layer` must be in `layers`, and the list must follow the order in which the pages were
  // written, since the next entry's page sets the end. With an offset of 1 and layers recorded at
  // pages 1 and 4, the first gets 1 + 1 = 2 to 1 + 4 - 1 = 4, so "2-4".
  const int start = pages.value(layer->idAsString(), 0) + offset;
  // The cast only satisfies the element type of the list; the layer is not changed.
  const int index = layers.indexOf(const_cast<AbstractLayerItem*>(layer));
  const int end = index + 1 >= layers.size()
                      ? writer.pageCount() + 1
                      : offset + pages.value(layers[index + 1]->idAsString(), 0) - 1;
  if (start == end) return QString::number(start);
  return QString::number(start) + noTr("-") + QString::number(end);
}

QVector<AnnotationItem*> reportAnnotations(const AbstractLayerItem& layer,
                                           const QVector<QColor>& colors,
                                           const edition::Capabilities& capabilities) {
  const AnnotationModel* model = annotations::annotationModel(layer.annotationController());
  if (!model) return {};
  // Here `colors` is ignored, and a missing colour filter does not matter.
  if (!capabilities.reportAnnotationsByColour) return annotations::sort(model->annotations());
  // From here on the selection decides, so without a filter the list is empty rather than
  // complete.
  const std::shared_ptr<AnnotationColorFilter> filter = model->getColorFilter();
  if (!filter) return {};
  return annotations::sort(filter->filterAnnotationByColorSelection(colors));
}

}  // namespace exportLayersPdf
