#pragma once

// The two side tables of an index or elevation (DSM) layer's report page: the
// layer's statistics and the visualization settings it is coloured with, as
// two-column report tables (label, value) without headers; orthomosaic layers
// get neither. And the value texts that these tables and the annotation
// captions share. The tables read the measurements the layer's statistics
// hold at the call; they start and wait for nothing. Labels are translated in
// the context "exportLayersPdf". Report-generation thread; the layer is only
// read.

#include <QSharedPointer>
#include <QString>

#include <optional>

#include "UiToolkit/reporting/ReportTableModel.h"
#include "domain/export/pdf/PdfFormatter.h"

class ImageLayerItem;

namespace exportLayersPdf {

// The area in the unit the measurement system chooses for its size, with the
// unit name.
QString areaToString(double squareMetres);
// A height in the user's unit of length with its unit name; "-" without one.
QString heightToString(const pdf::Formatter& formatter, std::optional<double> metres);
// An index value in fixed notation; "-" without one.
QString indexToString(const pdf::Formatter& formatter, std::optional<double> value);

// "Statistics": the layer area, then mean and deviation of the whole layer and
// of its visible part (heights for a DSM, index values for an index layer); a
// missing value reads "-". Null for an orthomosaic layer.
QSharedPointer<quarn::reporting::ReportTableModel> makeLayerStatisticsTable(
    const ImageLayerItem& layer);
// "Visualization settings": histogram equalization (index layers only), the
// selected value range as plain numbers, and how values out of range are
// drawn. Null for an orthomosaic layer.
QSharedPointer<quarn::reporting::ReportTableModel> makeLayerAvsTable(const ImageLayerItem& layer);

}  // namespace exportLayersPdf
