/*
 * Draws the map picture's overlays in output pixels, each function working on the caller's painter
 * and taking its measures from the render's settings. Boundaries go through the render's viewport
 * projection first, while the scale bar, compass and attribution are laid out from the picture's
 * edges. Text is first measured with the painter that will draw it, because the label's box
 * decides how large the strip or background becomes. Font and compass sizes follow the settings,
 * so the overlays scale with the output's pixel ratio.
 */
#include "domain/export/MapRendererOverlays.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "UiToolkit/qthelpers/Drawing.h"
#include "UiToolkit/qthelpers/PaintedText.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/export/RenderHelpers.h"
#include "domain/export/decorators/DecoratorHelpers.h"

namespace {

constexpr int kOverlayFontSize = 10;
// Used twice: as the length handed to the scale bar computation, and as the base to which that
// computation's second result is added.
constexpr int kScaleBarMaxLength = 100;
constexpr int kCompassSize = 75;
const QString kCompassImage = QStringLiteral(":/images/compass.svg");

QVector<QPointF> toPixels(const MapViewport& projection, const QList<QGeoCoordinate>& path) {
  return decoratorHelpers::coordinatesToPixels(projection, path.toVector());
}

}  // namespace

namespace mapOverlays {

void renderBoundaries(QPainter& painter, const MapRenderData& data,
                      const MapRenderer::Settings& settings) {
  const QColor color = style::Boundary::defaultColor();
  // The cast drops the fraction: a line width of 1.3 gives 2.6 and so an outline of 2 pixels.
  const int outlineWidth = static_cast<int>(2.0f * settings.lineWidth);
  for (const GeometryItem* boundary : settings.boundaries) {
    if (!boundary) continue;
    // Holes are covered with the boundary colour: what lies outside the field.
    for (const QList<QGeoCoordinate>& hole : boundary->holePaths())
      quarn::qthelpers::drawPolygon(painter, toPixels(data.projection, hole), color);
    // The fill is transparent, so the map stays visible inside the field and only the outline is
    // painted. Outlines come after the holes of the same boundary and lie on top of their fill.
    for (const QGeoPolygon& polygon : boundary->geoPolygons())
      quarn::qthelpers::drawPolygon(painter, toPixels(data.projection, polygon.path()), {},
                                    Qt::transparent, color, outlineWidth);
  }
}

void renderScaleBar(QPainter& painter, const MapRenderData&,
                    const MapRenderer::Settings& settings) {
  const QColor background = renderHelpers::colorWithAlpha(DarkPalette::getNeutralDarkest(), 0.5f);
  const QColor foreground = DarkPalette::getNeutralLight();
  const QVariantList parameters = MeasurementSystemHelper::computeScaleBarParameters(
      static_cast<float>(settings.region.center().latitude()),
      static_cast<float>(settings.zoomLevel), kScaleBarMaxLength, settings.pixelRatio);
  // The second parameter is an offset from the maximum length, not a length: -30 stands for a bar
  // of 70 pixels. The first parameter is the label's text.
  const float barLength = parameters.value(1).toFloat() + kScaleBarMaxLength;
  // A region or zoom that gives no length (no viewport yet) gets no bar.
  if (!std::isfinite(barLength) || barLength < 1.0f) return;
  const int length = static_cast<int>(barLength);
  const int height = settings.imageSize.height();

  quarn::qthelpers::PaintedText label;
  label.setFont(renderHelpers::font(kOverlayFontSize, settings.pixelRatio));
  label.setText(parameters.value(0).toString());
  label.setColor(foreground);
  const QMargins margins = quarn::qthelpers::PaintedText::defaultMargins();
  // The size has to be computed after font and text are set and before finalSize is read, since
  // the strip's height and width below depend on it.
  label.computeFinalSizeWithBackground(painter, margins, 0);
  const QSize labelSize = label.finalSize(0);

  // One strip, 10 pixels from the left and the bottom edges: the bar lying
  // along the map's bottom as a bracket open upwards, its ticks `length`
  // pixels apart, and the label beside it.
  constexpr int kEdge = 10;
  constexpr int kInset = 6;
  // At least 15 pixels, so that the bracket fits beside a low label: with 15 its line lies 10
  // pixels below the strip's top and its ticks begin 3 pixels below it.
  const int stripHeight = std::max(labelSize.height(), 15);
  const int stripTop = height - kEdge - stripHeight;
  const int barLeft = kEdge + kInset;
  const int barRight = barLeft + length;
  // The strip holds an inset, the bar, another inset and the label. With a length of 70 and a
  // label 40 wide it starts at 10 and is 122 wide; the bar runs from 16 to 86 and the label from
  // 92 to 132, the strip's end.
  quarn::qthelpers::drawRectangle(painter, background, kEdge, stripTop,
                                  length + 2 * kInset + labelSize.width(), stripHeight, 0);
  const int barBottom = stripTop + stripHeight / 2 + 3;
  quarn::qthelpers::drawPolyline(painter,
                                 {QPointF(barLeft, barBottom - 7), QPointF(barLeft, barBottom),
                                  QPointF(barRight, barBottom), QPointF(barRight, barBottom - 7)},
                                 foreground, 3);
  // The label's own background stays transparent because the strip already lies behind it; a
  // second half-transparent layer would darken that part.
  label.drawWithBackground(painter,
                           QPoint(barRight + kInset, stripTop + (stripHeight - labelSize.height()) / 2),
                           Qt::transparent, margins, 0, 0);
}

void renderCompass(QPainter& painter, const MapRenderer::Settings& settings) {
  if (!settings.showCompass) return;
  renderHelpers::loadImages();
  const QImage compass =
      quarn::qthelpers::svgImage(kCompassImage, renderHelpers::toSvgSize(settings, kCompassSize));
  if (compass.isNull()) return;
  // The position uses the width that fromSvgSize gives, not the raw image's, to put the compass
  // flush with the right edge.
  const int width = renderHelpers::fromSvgSize(compass).width();
  painter.drawImage(QPoint(settings.imageSize.width() - width, 0), compass);
}

QString attributionText(application::MapType mapType) {
  // Every other map type, NONE included, gets the short text.
  const bool withBasemap =
      mapType == application::MapType::SATELLITE || mapType == application::MapType::STREET;
  return withBasemap ? QStringLiteral("Velmora | ©Mapbox | ©OpenStreetMap")
                     : QStringLiteral("Velmora");
}

void renderCopyright(QPainter& painter, const MapRenderer::Settings& settings,
                     application::MapType mapType) {
  quarn::qthelpers::PaintedText attribution;
  attribution.setText(attributionText(mapType));
  attribution.setFont(renderHelpers::font(kOverlayFontSize, settings.pixelRatio));
  attribution.setColor(DarkPalette::getNeutralLight());
  // With this anchor the point passed to the drawing below is the box's bottom-right corner, so
  // the picture's full width and height can be given without subtracting the text's size.
  attribution.setRelativeAnchor(quarn::qthelpers::Anchor::BottomRight);
  const QMargins margins = quarn::qthelpers::PaintedText::defaultMargins();
  attribution.computeFinalSizeWithBackground(painter, margins, 0);
  attribution.drawWithBackground(
      painter, QPoint(settings.imageSize.width(), settings.imageSize.height()),
      renderHelpers::colorWithAlpha(DarkPalette::getSelectionDark(), 0.5f), margins, 0, 0);
}

}  // namespace mapOverlays
