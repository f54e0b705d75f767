#pragma once

// The fonts and colours of a PDF report: body text in the light style font,
// table headers in its extra-bold weight on the header background. The style
// values are read anew on every call; the result is a value that the report
// writer copies. Any thread.

#include <QPageSize>

#include "UiToolkit/reporting/ReportTheme.h"

namespace exportLayersPdf {

quarn::reporting::ReportTheme makeTheme(const QPageSize& pageSize);

}  // namespace exportLayersPdf
