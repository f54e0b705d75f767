#pragma once

// The annotation pages of a layer: every annotation on its own as a map
// picture around it with a caption (name, position or size, US National Grid
// reference, height or index statistics, description), followed by its
// attached photos, two entries a row. Report-generation thread: the writer
// and renderer are that thread's, the items are only read (captions read
// the statistics as the main thread left them before the report began),
// progress and cancellation go through the report's job feedback.

#include <QColor>
#include <QString>
#include <QVector>

#include <optional>

#include "UiToolkit/reporting/ReportAnnotationsSection.h"
#include "domain/export/pdf/PdfFormatter.h"
#include "domain/export/pdf/SummaryPages.h"

class AbstractLayerItem;
class AnnotationItem;
class ImageManager;
class MapRenderer;
namespace jobs {
class JobFeedback;
}

namespace exportLayersPdf {

// Adds the annotation pages of the layer: its annotations in display-name
// order (in the agriculture edition those of the selected `colors`). False,
// with the whole progress share posted and no page, when the layer has no
// raster; no page either when it has no annotation or the export was
// cancelled. The renderer posts the progress of each picture.
bool renderAnnotations(AbstractLayerItem& layer, const AnnotationsData& data, ImageManager& images,
                       quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                       jobs::JobFeedback& feedback, float progress, const QVector<QColor>& colors);

// The entries of the annotations in their order, each map picture from
// `renderPicture` followed by the annotation's photos scaled to the picture
// size: an annotation with attachments starts a new row, as does the one
// after it (an empty entry ends a row early). The photos are read on the
// global pool, at the picture size, while the pictures are drawn. Empty when
// `feedback` is cancelled.
using PictureRenderer = std::function<QImage(const AnnotationItem&)>;
QVector<quarn::reporting::ReportDualTableRow> makeAnnotationEntries(
    const AbstractLayerItem& layer, const QVector<AnnotationItem*>& annotations,
    const QSize& pictureSize, const PictureRenderer& renderPicture,
    const jobs::JobFeedback& feedback, const edition::Capabilities& capabilities);

// The name, the geometry's size or position, the grid reference of a point
// where the edition uses the grid, the layer's statistics and the
// description.
QString makeAnnotationCaptionText(const AbstractLayerItem& layer, const AnnotationItem* annotation,
                                  const edition::Capabilities& capabilities);
// The attachment's name and, on a second line, "Attachment to <annotation>".
QString makeAttachmentCaptionText(const QString& attachmentName, const QString& annotationName);
// A line feed, the label, ":" and the value.
QString makeCaptionLine(const QString& label, const QString& value);
// The mean and, in parentheses, its deviation; "-" without a mean.
QString heightWithDeviationToString(const pdf::Formatter& formatter, std::optional<double> mean,
                                    std::optional<double> deviation);
QString indexWithDeviationToString(const pdf::Formatter& formatter, std::optional<double> mean,
                                   std::optional<double> deviation);

}  // namespace exportLayersPdf
