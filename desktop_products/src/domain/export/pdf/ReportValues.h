#pragma once

// The small texts and table cells that several report page builders share:
// shortened names, map centres, acquisition times, the date of the report,
// colour and annotation-kind cells, the page ranges of the overview, and the
// annotations of a layer that a report shows. Report-generation thread; the
// items are only read.

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace quarn::reporting {
class ReportWriter;
}
class AbstractLayerItem;
class AbstractLayerItemWithImage;
class AnnotationItem;
class GeoTiffImage;

namespace edition {
struct Capabilities;
}

namespace exportLayersPdf {

// The text itself up to maxChars characters, else its first maxChars and "…".
QString printElidedString(const QString& text, int maxChars);
// The centre of the layer's box in the user's coordinate format and " (WGS84)".
QString getMapCenterStr(const AbstractLayerItemWithImage& layer);
// The raster's capture times, from its first to its last capture, in local
// time, or as the cameras' clock gave them when that had no zone;
// "Information not available" when neither, or the raster, is known.
QString getAcquisitionTime(const std::shared_ptr<GeoTiffImage>& raster);
// Now, in the system locale's short format.
QString getCurrentDateTimeStr();
// A ColorWithText cell.
QVariant populateColorItem(const QColor& color, const QString& text);
// An ImageWithText cell: the icon and the name of the annotation's kind.
QVariant populateImageWithTextItem(const AnnotationItem* annotation);
// The palette's title-case name of the colour; its "#rrggbb" name for a
// colour outside the palette.
QString colorTitle(const QColor& color);

// The page, or "first-last", of the layer's pages once `offset` overview
// pages are inserted before all layer pages: from the page recorded under the
// layer's id to the page before the next layer's; the last layer's pages run
// to the end of the document.
QString getPageRange(const AbstractLayerItem* layer, const QVector<AbstractLayerItem*>& layers,
                     const quarn::reporting::ReportWriter& writer, int offset);

// The annotations of the layer that a report shows, in display-name order:
// all of them, or where the edition reports annotations by colour those of
// the selected colours, none when the layer's annotations have no colour
// filter.
QVector<AnnotationItem*> reportAnnotations(const AbstractLayerItem& layer,
                                           const QVector<QColor>& colors,
                                           const edition::Capabilities& capabilities);

}  // namespace exportLayersPdf
