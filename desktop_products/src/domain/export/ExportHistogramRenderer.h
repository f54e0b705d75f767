#pragma once

// The colour legend of a DSM or index layer as a transparent image, for files and reports: the
// map view's legend painter with print settings (10 px padding, no background, a 35 px regular
// font, neither histogram bars nor user-range markers unless asked for).

#include <QColor>
#include <QImage>

#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"

class ColorMapData;
class HistogramLegendData;

class ExportHistogramRenderer : public HistogramLegendRenderer {
 public:
  ExportHistogramRenderer();

  // Draw the histogram bars above the colour bar.
  void withHistogram();
  // Draw the markers of the user-set minimum and maximum.
  void withUserSetIndicator();
  // Colour of the value labels.
  void setLegendColor(QColor color);

  // Takes the values of the legend data and the colour map (either may be null), and paints
  // renderToImage(width).
  QImage render(const HistogramLegendData* legendData, const ColorMapData* colorMapData, int width);

  // An image `width` x height() in Format_ARGB32, transparent where the legend does not paint:
  // wholly transparent when the legend data or the colour map is not valid. A null image when
  // the width is not positive or the image cannot be allocated.
  QImage renderToImage(int width) const;
};
