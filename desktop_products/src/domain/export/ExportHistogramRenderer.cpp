/*
 * Sets up the shared legend painter for print and paints it into an image of its own. The
 * constructor puts the print values into settings() and the setters change them there, so they
 * have to be called before render(), which passes the legend values on and then paints.
 */
#include "domain/export/ExportHistogramRenderer.h"

#include <QFont>
#include <QPainter>

#include "UiToolkit/theme/Fonts.h"
#include "domain/core/models/HistogramLegendSource.h"

namespace {

constexpr int kPaddingPx = 10;
constexpr int kFontPixelSize = 35;
constexpr int kFontWeight = 57;

}  // namespace

ExportHistogramRenderer::ExportHistogramRenderer() {
  Settings& print = settings();
  print.padding = kPaddingPx;
  print.backgroundColor = Qt::transparent;
  print.backgroundRadius = 0;
  QFont font;
  font.setFamily(style::Fonts::getRegularFamilies());
  font.setPixelSize(kFontPixelSize);
  font.setWeight(kFontWeight);
  font.setCapitalization(QFont::MixedCase);
  print.legendFont = font;
  print.showHistogram = false;
  print.showUserSetIndicator = false;
}

void ExportHistogramRenderer::withHistogram() { settings().showHistogram = true; }

void ExportHistogramRenderer::withUserSetIndicator() { settings().showUserSetIndicator = true; }

void ExportHistogramRenderer::setLegendColor(QColor color) { settings().legendColor = color; }

QImage ExportHistogramRenderer::render(const HistogramLegendData* legendData,
                                       const ColorMapData* colorMapData, int width) {
  setValues(histogramLegendValues(legendData, colorMapData));
  return renderToImage(width);
}

QImage ExportHistogramRenderer::renderToImage(int width) const {
  if (width <= 0) return {};
  QImage image(width, height(), QImage::Format_ARGB32);
  if (image.isNull()) return image;
  // A new QImage has uninitialised pixels; without the fill, places the legend leaves unpainted
  // would show noise.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // The class name is needed: render() of this class hides the inherited one.
  HistogramLegendRenderer::render(&painter, width);
  painter.end();
  return image;
}
