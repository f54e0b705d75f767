#pragma once

// The looks shared by every page of a report, and the designs of a map page.

#include <QPageSize>

#include "UiToolkit/qthelpers/PaintedText.h"

namespace quarn::reporting {

struct ReportTheme {
  // titles, subtitles, body and footer texts, table contents and titles
  qthelpers::PaintedTextTheme textTheme;
  // table header cells: weight, family, text colour and background colour
  qthelpers::PaintedTextTheme headerTheme;
  // the pages lay out A4 and US Letter; any other size gets no margins and no content box
  QPageSize pageSize = QPageSize(QPageSize::A4);
};

// The layout of a map page: the map over the full width with table and legend
// below it, or the map in the left column with table and legend on the right.
enum class PageDesign : int { SingleColumn = 0, DoubleColumn = 1 };

}  // namespace quarn::reporting
