/*
 * Sizes, places and paints the text box of one annotation on top of whatever the wrapped widget
 * does. While the region is being fitted, only the label's width matters, and it is turned into
 * metres on the ground. Preprocessing then sets a starting rectangle and the anchor for the final
 * viewport, the optimiser may move the rectangle, and drawing uses it where it ended up. The
 * painted text object is shared by both stages and holds the size computed last, so each stage
 * computes its own before reading it.
 */
#include "domain/export/decorators/LabelDecorator.h"

#include <QPainter>

#include <utility>

#include "UiToolkit/qthelpers/Drawing.h"
#include "UiToolkit/qthelpers/PaintedText.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/export/RenderHelpers.h"
#include "domain/export/decorators/DecoratorHelpers.h"
#include "domain/export/decorators/PinDecorator.h"

namespace {

constexpr int kLabelFontSize = 10;
constexpr int kLabelGap = 3;
constexpr int kLabelCornerRadius = 6;
// Room kept beside a label at the picture's edge when the region is widened.
constexpr int kFitMargin = 20;

}  // namespace

LabelDecorator::LabelDecorator(std::shared_ptr<GeoWidget> wrapped, const QString& text,
                               float leaderLineWidth, AnchorPosition anchorPosition)
    : AnnotationDecorator(std::move(wrapped)),
      data::optimizer::BoundingBox(QPointF(0.0, 0.0), QSize(0, 0)),
      m_label(std::make_shared<quarn::qthelpers::PaintedText>()),
      m_text(text),
      m_leaderLineWidth(leaderLineWidth),
      m_anchorPosition(anchorPosition) {
  // settings() can be called here because the base class is already constructed and holds the
  // wrapped widget; the `wrapped` parameter itself has been moved from.
  m_label->setFont(renderHelpers::font(kLabelFontSize, settings().pixelRatio));
  m_label->setColor(DarkPalette::getNeutralLight());
  m_label->setText(m_text);
}

LabelDecorator::~LabelDecorator() = default;

void LabelDecorator::setForbiddenAreaForPin() {
  // Looks one level down only, so the pin must be wrapped directly by this label.
  if (const auto* pin = dynamic_cast<const PinDecorator*>(wrapped().get()))
    setForbiddenArea(pin->pinBoundingBox());
}

void LabelDecorator::preprocess(QPainter& painter, const MapViewport& projection) {
  AnnotationDecorator::preprocess(painter, projection);
  const QVector<QPointF> points =
      decoratorHelpers::coordinatesToPixels(projection, geoPoints().toVector());
  m_placed = !points.isEmpty();
  if (!m_placed) {
    // An empty box: the optimiser leaves it alone and nothing is drawn.
    static_cast<data::optimizer::BoundingBox&>(*this) =
        data::optimizer::BoundingBox(QPointF(0.0, 0.0), QSize(0, 0));
    return;
  }
  m_anchor = decoratorHelpers::findHighestPoint(points);
  // Computed anew with the plain margins, since extendBoundingBox leaves a size with wider ones
  // behind.
  m_label->computeFinalSizeWithBackground(painter, m_labelMargins, 0);
  const QSize size = m_label->finalSize(0);
  const double k = m_anchorPosition == AnchorPosition::ABOVE ? -1.0 : 1.0;
  // For ABOVE, a geometry top at y = 200 and a label 30 pixels high give 200 - 30 - 3 = 167, so
  // the label ends at 197, 3 pixels clear of the geometry.
  const double top = wrapped()->boundingBox(projection).top + k * size.height() + k * kLabelGap;
  // Assigning through the base replaces only the optimiser's part of this object, discarding any
  // position from an earlier run. The label starts centred over the anchor.
  static_cast<data::optimizer::BoundingBox&>(*this) =
      data::optimizer::BoundingBox(QPointF(m_anchor.x() - size.width() / 2.0, top), size);
  // Has to follow the assignment above, which overwrites the box together with its forbidden area.
  setForbiddenAreaForPin();
}

void LabelDecorator::draw(QPainter& painter, const MapViewport& projection, DrawLevel level) {
  AnnotationDecorator::draw(painter, projection, level);
  drawLabel(painter, level);
}

void LabelDecorator::drawLabel(QPainter& painter, DrawLevel level) const {
  if (level != DrawLevel::LABELS || !m_placed) return;
  const QRectF box = rect();
  // The leader starts at the centre of the box and is drawn first, so the label's background then
  // hides the part inside it.
  quarn::qthelpers::drawPolyline(painter, {box.center(), m_anchor}, DarkPalette::getNeutralDarker(),
                                 static_cast<int>(m_leaderLineWidth));
  m_label->drawWithBackground(painter, QPoint(qRound(box.left()), qRound(box.top())),
                              DarkPalette::getNeutralDarker(), m_labelMargins, kLabelCornerRadius,
                              0);
}

void LabelDecorator::extendBoundingBox(QPainter& painter, QGeoRectangle& region,
                                       const QSize& imageSize) {
  // Goes first so that the scale below is taken from the region already widened by the wrapped
  // widget.
  AnnotationDecorator::extendBoundingBox(painter, region, imageSize);
  const QGeoCoordinate east = decoratorHelpers::findHighestCoordinate(geoPoints());
  if (!east.isValid() || !region.isValid() || imageSize.width() <= 0) return;
  // The margins of 10 and 6 become 30 and 26 for this measurement only.
  const QMargins fitMargins =
      m_labelMargins + QMargins(kFitMargin, kFitMargin, kFitMargin, kFitMargin);
  m_label->computeFinalSizeWithBackground(painter, fitMargins, 0);
  const double metersPerPixel =
      helpers::coordinates::areaDimensionInMeters(region).first / imageSize.width();
  // Half the width, as the label is centred on its anchor: 120 pixels at 2.5 m per pixel give 150
  // m to each side.
  const double distance = m_label->finalSize(0).width() * metersPerPixel * 0.5;
  region.extendRectangle(east.atDistanceAndAzimuth(distance, -90.0));
  region.extendRectangle(east.atDistanceAndAzimuth(distance, 90.0));
}
