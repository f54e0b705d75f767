/*
 * Turns a layer's annotations into report entries and hands them to the writer in one call.
 * renderAnnotations finds the raster, selects the annotations and fills one set of map settings,
 * which its renderPicture lambda then alters for each annotation. makeAnnotationEntries calls that
 * lambda on the calling thread while pool tasks read the photos, and puts pictures, captions and
 * photos in page order. The captions are built from the annotation's own data plus, on an image
 * layer, the lines of statisticsLines.
 */
#include "domain/export/pdf/AnnotationPages.h"

#include <QImageReader>
#include <QUrl>

#include "Common/utils/Log.h"
#include "UiToolkit/qthelpers/TextHelpers.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/job/PoolTask.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/pdf/AnnotationRegion.h"
#include "domain/export/pdf/LayerTables.h"
#include "domain/export/pdf/PdfTr.h"
#include "domain/export/pdf/ReportMapSettings.h"
#include "domain/export/pdf/ReportValues.h"
#include "domain/export/utils/CsvCells.h"
#include "domain/usng/services/UsngUtils.h"

namespace exportLayersPdf {

namespace {

using application::GeometryType;
using application::ImageLayerType;
using quarn::log::LogLevel;
using quarn::reporting::ReportDualTableRow;

std::string text(const QString& value) { return value.toUtf8().toStdString(); }

struct MeanAndDeviation {
  std::optional<double> mean;
  std::optional<double> deviation;
};

// Mean and deviation are checked separately, so a mean can come back without a deviation. Both are
// missing when the statistics are null or the caller says they do not apply, which the formatting
// below shows as "-".
MeanAndDeviation valuesOf(AbstractAsyncStatistics* statistics, bool used) {
  if (!used || !statistics) return {};
  const application::Measurement& m = statistics->measurement();
  return {m.meanValid ? std::optional(m.mean) : std::nullopt,
          m.stddevValid ? std::optional(m.stddev) : std::nullopt};
}

template <typename ToString>
QString withDeviation(ToString toString, const pdf::Formatter& formatter,
                      std::optional<double> mean, std::optional<double> deviation) {
  // A deviation says nothing without its mean, so it is dropped here even if it is present.
  if (!mean) return noTr("-");
  QString result = toString(formatter, mean);
  if (deviation) {
    // This text is looked up in the pdf::Formatter context, unlike the labels of this namespace,
    // so its translation has to stay under that context. A mean shown as 1.2 with a deviation
    // shown as 0.1 reads "1.2 (SD: 0.1)".
    result += noTr(" (") + QCoreApplication::translate("pdf::Formatter", "SD") + noTr(": ") +
              toString(formatter, deviation) + noTr(")");
  }
  return result;
}

bool isPoint(const AnnotationItem& annotation) {
  return annotation.geometryType() == GeometryType::POINT;
}
bool isArea(const AnnotationItem& annotation) {
  return annotation.geometryType() == GeometryType::POLYGON ||
         annotation.geometryType() == GeometryType::MULTIPOLYGON;
}

// Gives the statistics part of a caption, each line starting with its own line feed. Points get
// one line, polygons and multipolygons two; other geometries and other layer types get an empty
// string, which the caption can append unchanged.
QString statisticsLines(const ImageLayerItem& layer, const AnnotationItem& annotation) {
  const pdf::Formatter formatter(QLocale(), 3);
  const bool eligible = annotation.isEligibleForStatistics();
  QString lines;
  if (layer.imageLayerType() == ImageLayerType::DSM) {
    // On a DSM layer eligibility decides the value but not the line: an ineligible point still
    // gets its Height line, with "-". The index branch tests eligibility in its condition instead
    // and leaves the lines out altogether.
    const bool used = csv::cell::layer::Height::isCalculatableFor(layer) && eligible;
    const auto height = [&formatter](const MeanAndDeviation& v) {
      return heightWithDeviationToString(formatter, v.mean, v.deviation);
    };
    if (isPoint(annotation)) {
      lines += makeCaptionLine(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Height")),
                               height(valuesOf(annotation.annotationAsyncStatistics(), used)));
    } else if (isArea(annotation)) {
      lines += makeCaptionLine(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean height")),
                               height(valuesOf(annotation.annotationAsyncStatistics(), used)));
      // The visible mean comes from a statistics object of its own, so it can be "-" while the
      // line above has a value.
      lines +=
          makeCaptionLine(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean height (visible)")),
                          height(valuesOf(annotation.annotationAsyncStatisticsVisible(), used)));
    }
  } else if (layer.imageLayerType() == ImageLayerType::INDEX && eligible) {
    const bool used = csv::cell::layer::Index::isCalculatableFor(layer);
    const auto index = [&formatter](const MeanAndDeviation& v) {
      return indexWithDeviationToString(formatter, v.mean, v.deviation);
    };
    if (isPoint(annotation)) {
      lines += makeCaptionLine(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Index value")),
                               index(valuesOf(annotation.annotationAsyncStatistics(), used)));
    } else if (isArea(annotation)) {
      lines += makeCaptionLine(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean index")),
                               index(valuesOf(annotation.annotationAsyncStatistics(), used)));
      lines +=
          makeCaptionLine(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean index (visible)")),
                          index(valuesOf(annotation.annotationAsyncStatisticsVisible(), used)));
    }
  }
  return lines;
}

// One vertex inside the layer's box is enough. The edges are not tested, so a polygon that
// surrounds the whole box with its vertices outside counts as off the layer, as does an annotation
// without geometry.
bool liesOnLayer(const AnnotationItem& annotation, const QGeoRectangle& layerBox) {
  if (!annotation.geometry()) return false;
  for (const QVariant& point : annotation.geometry()->points()) {
    if (layerBox.contains(point.value<QGeoCoordinate>())) return true;
  }
  return false;
}

// The photo scaled into the picture size, upright as its orientation says.
// It is decoded at that size: a JPEG reader scales while it decodes, which
// costs a fraction of decoding the whole photo.
QImage attachmentPicture(const QString& filePath, const QSize& pictureSize) {
  QImageReader reader(filePath);
  reader.setAutoTransform(true);  // the photo's orientation
  // The stored size comes before any turning and can be invalid when the format does not tell it
  // without decoding. The photo is then read at full size and scaled at the end.
  const QSize stored = reader.size();
  QSize shown;
  if (stored.isValid()) {
    // The reader scales before it turns the photo.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // TransformationRotate90 is a bit that a turn by 270 degrees carries too, so both swap the
    // sides. A photo stored as 4000 x 3000 with a quarter turn, for a picture of 1000 x 1000, is
    // fitted as 3000 x 4000 and shown at 750 x 1000; the reader is asked for 1000 x 750 because it
    // scales first.
    shown = (turned ? stored.transposed() : stored).scaled(pictureSize, Qt::KeepAspectRatio);
    if (!shown.isEmpty()) reader.setScaledSize(turned ? shown.transposed() : shown);
  }
  const QImage photo = reader.read();
  // A photo that could not be read is returned as a null image, and one already decoded at the
  // fitted size needs no second scaling. The comparison works on the upright size, since read()
  // has applied the orientation by then.
  if (photo.isNull() || photo.size() == shown) return photo;
  return photo.scaled(pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

ReportDualTableRow emptyEntry() { return {QImage(), QString(), {}, {}}; }

}  // namespace

// The line feed leads, so lines can be appended one after another without a separator and without
// leaving a blank line at the end.
QString makeCaptionLine(const QString& label, const QString& value) {
  return QChar('\n') + label + noTr(":") + spaceTr() + value;
}

QString heightWithDeviationToString(const pdf::Formatter& formatter, std::optional<double> mean,
                                    std::optional<double> deviation) {
  return withDeviation(heightToString, formatter, mean, deviation);
}

QString indexWithDeviationToString(const pdf::Formatter& formatter, std::optional<double> mean,
                                   std::optional<double> deviation) {
  return withDeviation(indexToString, formatter, mean, deviation);
}

QString makeAttachmentCaptionText(const QString& attachmentName, const QString& annotationName) {
  return attachmentName + QChar('\n') +
         trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Attachment to %1")).arg(annotationName);
}

// The annotation is dereferenced without a check, so it must not be null. Name, geometry and
// description are each left out when missing.
QString makeAnnotationCaptionText(const AbstractLayerItem& layer, const AnnotationItem* annotation,
                                  const edition::Capabilities& capabilities) {
  QString caption;
  if (!annotation->displayName().isEmpty()) {
    // simplified() folds line feeds and runs of spaces in the name into single spaces, so the name
    // keeps to one caption line and the geometry starts on the next.
    caption += trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Name")) + noTr(": ") +
               quarn::qthelpers::convertToSingleLine(annotation->displayName().simplified()) +
               QChar('\n');
  }
  if (annotation->geometry()) {
    caption += MeasurementSystemHelper::labelValuePairToString(
        MeasurementSystemHelper::formatGeometryInformation(annotation->geometry()));
  }
  if (capabilities.usngGrid && isPoint(*annotation)) {
    // The bounding box of a point has no extent, so its centre is the point itself.
    caption += QChar('\n') +
               trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "US National Grid Reference")) +
               noTr(": ") + UsngUtils::geoCoordToUsngString(annotation->boundingBox().center());
  }
  // Layers that are not image layers fail the cast and simply get no statistics.
  if (const auto* image = dynamic_cast<const ImageLayerItem*>(&layer))
    caption += statisticsLines(*image, *annotation);
  if (!annotation->description().isEmpty())
    caption += QStringLiteral("\n\n") + annotation->description();
  return caption;
}

QVector<ReportDualTableRow> makeAnnotationEntries(const AbstractLayerItem& layer,
                                                  const QVector<AnnotationItem*>& annotations,
                                                  const QSize& pictureSize,
                                                  const PictureRenderer& renderPicture,
                                                  const jobs::JobFeedback& feedback,
                                                  const edition::Capabilities& capabilities) {
  // The photos are read on the pool while this thread draws the map
  // pictures: reading them took most of a report's time. After a cancel the
  // reads no pool thread has begun are dropped; the others end on their own.
  std::vector<std::vector<jobs::PoolTask<QImage>>> photos;
  photos.reserve(static_cast<std::size_t>(annotations.size()));
  for (const AnnotationItem* annotation : annotations) {
    const AttachmentModel& attachments = *annotation->attachmentModel();
    // Each annotation gets a list, even one without attachments, so that photos[a] belongs to
    // annotations[a] in the second loop.
    std::vector<jobs::PoolTask<QImage>>& reads = photos.emplace_back();
    for (int i = 0; i < attachments.rowCount(); ++i) {
      // The path is worked out here and captured by value: the task may run after this loop has
      // moved on, and the pool thread then has no need to touch the attachment model.
      reads.emplace_back([path = QUrl(attachments.filePath(i), QUrl::TolerantMode).toLocalFile(),
                          pictureSize] { return attachmentPicture(path, pictureSize); });
    }
  }

  QVector<ReportDualTableRow> entries;
  bool previousHadAttachments = false;
  for (int a = 0; a < annotations.size(); ++a) {
    // Cancellation is checked before each annotation, not after the last one, so a cancel during
    // the final picture still returns entries. renderAnnotations checks again before it adds
    // pages.
    if (feedback.isCancelled()) return {};
    const AnnotationItem* annotation = annotations[a];
    const AttachmentModel& attachments = *annotation->attachmentModel();
    std::vector<jobs::PoolTask<QImage>>& reads = photos[static_cast<std::size_t>(a)];
    // This counts the reads that were queued, so an attachment whose photo turns out unreadable
    // still gets its entry and caption, with a null image.
    const bool hasAttachments = !reads.empty();
    // An annotation without photos (A), one with two (B) and another without (C) give A, empty, B,
    // photo, photo, empty, C. The first annotation gets no empty entry before it, even with
    // attachments, because there is no row to end yet. The second condition needs no such test,
    // since a previous annotation implies entries.
    if ((!entries.isEmpty() && hasAttachments) || (!hasAttachments && previousHadAttachments))
      entries.append(emptyEntry());
    entries.append({renderPicture(*annotation),
                    makeAnnotationCaptionText(layer, annotation, capabilities),
                    Qt::AlignLeft | Qt::AlignTop, Qt::TextWordWrap});
    for (std::size_t i = 0; i < reads.size(); ++i) {
      // Read i was queued from attachment row i, so the same index gives the matching name. The
      // rows must therefore not change while the report is being built.
      entries.append({reads[i].take(),
                      makeAttachmentCaptionText(attachments.displayName(static_cast<int>(i)),
                                                annotation->displayName()),
                      Qt::AlignHCenter | Qt::AlignTop, Qt::TextWordWrap});
    }
    previousHadAttachments = hasAttachments;
  }
  return entries;
}

bool renderAnnotations(AbstractLayerItem& layer, const AnnotationsData& data, ImageManager& images,
                       quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                       jobs::JobFeedback& feedback, float progress, const QVector<QColor>& colors) {
  QUARN_LOG(LogLevel::NOTICE) << "Export: Start export annotations: " << text(layer.idAsString());
  const std::shared_ptr<GeoTiffImage> raster =
      images.getGeoTiffImage(application::Uuid(layer.id()));
  if (!raster) {
    // No picture will be rendered to post progress, so the whole share is posted at once.
    feedback.advance(progress);
    QUARN_LOG(LogLevel::ERROR) << "Export: Image layer requires map image data: "
                               << text(layer.idAsString());
    return false;
  }
  const QVector<AnnotationItem*> annotations = reportAnnotations(layer, colors, data.capabilities);
  // Leaving here also keeps the division by the number of annotations below from being one by
  // zero.
  if (annotations.isEmpty()) return true;

  MapRenderer::Settings settings = makeReportMapSettings();
  settings.annotationDisplayState = application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT;
  settings.showCompass = false;
  settings.showBasemap = data.withBasemap;
  settings.layer = dynamic_cast<AbstractLayerItemWithImage*>(&layer);
  const QSize pictureSize =
      reportPictureSize(writer.getOptimalDualTableImageSize(), settings.pixelRatio);
  settings.imageSize = pictureSize;
  // With a progress share of 0.6 and three annotations, each picture posts 0.2.
  const float share = progress / float(annotations.size());
  const double gsd = raster->gsd();
  const QGeoRectangle layerBox = layer.boundingBox();

  // The lambda captures by reference and rewrites the shared settings on each call, so it must not
  // run on two threads at once or outlive this function. makeAnnotationEntries meets this by
  // calling it in its own loop.
  const auto renderPicture =
      [&](const AnnotationItem& annotation) {
        const QGeoRectangle box = annotation.boundingBox();
        // The wanted ground extent depends on whether the annotation lies on the layer, and the
        // region is the annotation's box widened towards that extent.
        settings.region = makeAnnotationRegion(
            box, pictureSize,
            annotationRegionExtent(pictureSize, box, liesOnLayer(annotation, layerBox), gsd,
                                   isPoint(annotation)));
        // The settings hold non-const pointers, hence the cast. Assigning the list replaces the
        // previous annotation, so the pictures do not accumulate annotations.
        settings.annotations = {const_cast<AnnotationItem*>(&annotation)};
        QImage picture = renderer.render(settings, feedback.stepCallback(share));
        if (picture.isNull()) {
          QUARN_LOG(LogLevel::ERROR)
              << "Export: Rendering placeholder as failed to render to image for annotation "
              << text(annotation.displayName());
          // The gray placeholder has the size of a real picture, so the entry keeps its place and
          // its caption.
          picture = QImage(pictureSize, QImage::Format_RGB32);
          picture.fill(Qt::gray);
        }
        return picture;
      };
  const QVector<ReportDualTableRow> entries = makeAnnotationEntries(
      layer, annotations, pictureSize, renderPicture, feedback, data.capabilities);
  // A cancel is not reported as a failure: false is kept for a missing raster. Entries that were
  // completed before the cancel are dropped here.
  if (feedback.isCancelled()) return true;
  if (!entries.isEmpty()) {
    // With map wording the pages are titled "Markers" and have no subtitle; otherwise the layer's
    // name is the title and "Annotations" the subtitle.
    if (data.capabilities.mapWording) {
      writer.addAnnotationsPages(trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Markers")), QString(),
                                 entries);
    } else {
      writer.addAnnotationsPages(
          layer.displayName(), trPdf(QT_TRANSLATE_NOOP("exportLayersPdf", "Annotations")), entries);
    }
  }
  QUARN_LOG(LogLevel::NOTICE) << "Export: End export annotations: " << text(layer.idAsString());
  return true;
}

}  // namespace exportLayersPdf
