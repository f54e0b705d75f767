/*
 * Builds a report theme from the style fonts and the dark palette; body and header share one
 * family and its substitutes and differ in weight and colours.
 */
#include "domain/export/pdf/ReportThemeFactory.h"

#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Fonts.h"

namespace exportLayersPdf {

quarn::reporting::ReportTheme makeTheme(const QPageSize& pageSize) {
  namespace font = style::render::font;
  quarn::reporting::ReportTheme theme;
  theme.textTheme.weight = font::weight();
  theme.textTheme.family = font::familyName();
  theme.textTheme.substitutions = font::substitutionFamiliesNames();
  // Fixed, not taken from the dark palette as the header's colours are.
  theme.textTheme.color = Qt::black;

  theme.headerTheme.weight = font::boldWeight();
  theme.headerTheme.family = font::familyName();
  theme.headerTheme.substitutions = font::substitutionFamiliesNames();
  theme.headerTheme.color = DarkPalette::getHeaderColor();
  theme.headerTheme.backgroundColor = DarkPalette::getHeaderBackgroundColor();

  theme.pageSize = pageSize;
  return theme;
}

}  // namespace exportLayersPdf
