#pragma once

// The overview pages at the front of an agriculture report (every layer of
// the report with its acquisition, centre, area and pages, ten per page) and
// the annotation summary of one layer (a map with all its annotations and, in
// the agriculture edition, tables of the annotations and of the area totals
// per colour). Report-generation thread: the writer and renderer are that
// thread's, the items are only read, progress and cancellation go through
// the report's job feedback.

#include <QColor>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "UiToolkit/reporting/ReportTableModel.h"
#include "domain/core/edition/EditionCapabilities.h"

namespace quarn::reporting {
class ReportWriter;
}
namespace jobs {
class JobFeedback;
}
class AbstractLayerItem;
class AnnotationColorFilter;
class AnnotationItem;
class BoundaryModel;
class LayersListModel;
class MapRenderer;

namespace exportLayersPdf {

struct ProjectSummaryData {
  QString projectName;
  QString title;        // of every overview page
  QString description;  // text of the first overview page
  QString cropType;
  QString cropVariety;
  BoundaryModel* boundaryModel = nullptr;
  LayersListModel* layersModel = nullptr;
  bool withBasemap = true;
};

struct AnnotationsData {
  bool withBasemap = true;  // basemap tiles under the annotation maps
  edition::Capabilities capabilities;  // of the report's edition: its words and tables
};

using TablePointer = QSharedPointer<quarn::reporting::ReportTableModel>;

// Inserts ceil(n / 10) overview pages before the layer pages; nothing for no
// layers. Must run after every layer page was added: the page ranges read
// the writer's page map and count. Adds half of `progress`; true.
bool exportProjectSummary(const QVector<AbstractLayerItem*>& layers, const ProjectSummaryData& data,
                          quarn::reporting::ReportWriter& writer, jobs::JobFeedback& feedback,
                          float progress);

// The map page of the layer's annotations and, in the agriculture edition,
// its table pages. Nothing, and no progress, when the export was cancelled
// or there is no annotation to show. `colors` is the agriculture edition's
// colour selection. Consumes `progress` (half through the renderer); true.
bool exportAnnotationsSummary(AbstractLayerItem& layer, const AnnotationsData& data,
                              quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                              jobs::JobFeedback& feedback, float progress,
                              const QVector<QColor>& colors);

// The overview table of page `page` of `pageCount`: layers 10 page to
// 10 page + 9. An image layer's missing area reads "-".
TablePointer makeProjectSummaryTable(const QVector<AbstractLayerItem*>& layers, int page,
                                     int pageCount, const quarn::reporting::ReportWriter& writer);

// The tables of each annotation table page, in page order: 19 annotations a
// page (the page count rounded, so that the last page may hold none), and on
// the last page, with a colour filter, the area per colour of the area
// annotations' colours, then `areaTotal` when it is not null and two colours
// or more have areas. A page without tables is left out.
QVector<QVector<TablePointer>> makeAnnotationTablePages(const QVector<AnnotationItem*>& annotations,
                                                        const AnnotationColorFilter* filter,
                                                        const TablePointer& areaTotal);

}  // namespace exportLayersPdf
