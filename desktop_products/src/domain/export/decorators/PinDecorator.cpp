/*
 * Tints a pin symbol and draws it over what the base decorator draws. The constructor loads the
 * symbol at its final size, preprocess turns the annotation's first point into the pin's
 * rectangle, and draw paints the image there after the base class has had its turn. preprocess
 * must therefore run before draw, and again when the projection changes.
 */
#include "domain/export/decorators/PinDecorator.h"

#include <QPainter>

#include <cmath>
#include <utility>

#include "UiToolkit/qthelpers/Drawing.h"
#include "domain/export/RenderHelpers.h"
#include "domain/export/decorators/DecoratorHelpers.h"

namespace {

const QString kPinImage = QStringLiteral(":/images/annotation.svg");
constexpr float kPinSidePerLineWidth = 12.5f;

}  // namespace

PinDecorator::PinDecorator(std::shared_ptr<GeoWidget> wrapped, const QColor& color)
    : AnnotationDecorator(std::move(wrapped)), m_pinColor(color) {
  const Settings s = settings();
  // The side is truncated before the pixel ratio multiplies it: line width 2.3 gives 28.75, then
  // 28, and 56 at a pixel ratio of 2.
  const int side = qRound(std::trunc(s.lineWidth * kPinSidePerLineWidth) * s.pixelRatio);
  renderHelpers::loadImages();
  m_pinImage = quarn::qthelpers::svgImage(kPinImage, QSize(side, side));
}

QSizeF PinDecorator::logicalPinSize() const {
  // The size the image is drawn at, so that the box and the drawn pin agree
  // whatever device pixel ratio the image carries.
  return QSizeF(renderHelpers::fromSvgSize(m_pinImage));
}

void PinDecorator::preprocess(QPainter& painter, const MapViewport& projection) {
  AnnotationDecorator::preprocess(painter, projection);
  const QList<QGeoCoordinate> points = geoPoints();
  if (points.isEmpty()) return;
  const QPointF tip = decoratorHelpers::coordinateToPixel(projection, points.first());
  const QSizeF size = logicalPinSize();
  // With a pin 24 high, a tip at y = 100 puts the top at 78 and the bottom at 102.
  m_pinBox = QRectF(tip.x() - size.width() / 2.0, tip.y() - 11.0 * size.height() / 12.0,
                    size.width(), size.height());
}

void PinDecorator::draw(QPainter& painter, const MapViewport& projection, DrawLevel level) {
  AnnotationDecorator::draw(painter, projection, level);
  drawPin(painter, level);
}

void PinDecorator::drawPin(QPainter& painter, DrawLevel level) const {
  if (level != DrawLevel::PINS || m_pinBox.isEmpty()) return;
  painter.drawImage(m_pinBox.topLeft(), quarn::qthelpers::colorizedImage(m_pinImage, m_pinColor));
}

PixelBox PinDecorator::boundingBox(const MapViewport& projection) const {
  PixelBox box = AnnotationDecorator::boundingBox(projection);
  const QSizeF size = logicalPinSize();
  box.left -= size.width() / 2.0;
  box.top -= size.height();
  return box;
}
