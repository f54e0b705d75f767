/*
 * Runs the annotation chains of a picture through three steps: fitting the region, placing the
 * labels and drawing. The caller fits the region first, because the viewport handed to the other
 * two steps depends on it, and preprocesses before drawing, because labels are drawn at the
 * positions found there. The chains are the shared state: the optimiser moves the label boxes
 * inside them, and drawing reads them back.
 */
#include "domain/export/decorators/AnnotationsLayerDecorator.h"

#include <QPainter>

#include <cmath>
#include <functional>

#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/common/planargeometry/BBoxesPositionOptimizer.h"
#include "domain/export/decorators/AnnotationDecoratorFactory.h"
#include "domain/export/decorators/LabelDecorator.h"

namespace {

constexpr double kPlacementEpsilon = 0.15;
constexpr int kPlacementIterations = 5000;
constexpr int kMaxFitPasses = 20;

QString metersPerPixelText(const QGeoRectangle& region, const QSize& imageSize) {
  // The text serves as a rounded comparison key. A region 5000 m wide on 2000 pixels gives "2.50";
  // widened to 5008 m it is 2.504 m per pixel, still "2.50", which ends the fitting.
  const float metersPerPixel = static_cast<float>(
      helpers::coordinates::areaDimensionInMeters(region).first / imageSize.width());
  return QString::number(metersPerPixel, 'f', 2);
}

}  // namespace

AnnotationsLayerDecorator::AnnotationsLayerDecorator(const QVector<AnnotationItem*>& annotations,
                                                     const Settings& settings)
    : m_settings(settings) {
  if (settings.annotationDisplayState == application::AnnotationDisplayState::INVISIBLE) return;
  const GeoWidget::Settings widgetSettings{settings.pixelRatio, settings.lineWidth};
  m_chains.reserve(annotations.size());
  for (const AnnotationItem* annotation : annotations) {
    if (!annotation) continue;
    m_chains.append(AnnotationDecoratorFactory::create(annotation, widgetSettings,
                                                       settings.annotationDisplayState));
  }
}

void AnnotationsLayerDecorator::preprocess(QPainter& painter, const MapViewport& projection) {
  helpers::optimizer::BBoxesPositionOptimizer::BoxList labels;
  for (const std::shared_ptr<GeoWidget>& chain : m_chains) {
    chain->preprocess(painter, projection);
    // Only the outermost widget is tested, so a chain without a label takes no part in the
    // placement. The list holds references, so the optimiser moves the chain's own label and not a
    // copy.
    if (auto* label = dynamic_cast<LabelDecorator*>(chain.get())) labels.append(std::ref(*label));
  }
  if (labels.isEmpty()) return;
  helpers::optimizer::BBoxesPositionOptimizer optimizer(labels);
  optimizer.setAllowedArea(QRectF(painter.viewport()));
  optimizer.setEpsilon(kPlacementEpsilon);
  optimizer.setMaxIterations(kPlacementIterations);
  while (!optimizer.isFinishedWithAdaptivTresh()) optimizer.updatePosition();
}

void AnnotationsLayerDecorator::draw(QPainter& painter, const MapViewport& projection) {
  // The level loop is the outer one, so that even the last annotation's polygon lies under the
  // first one's label.
  for (const GeoWidget::DrawLevel level : GeoWidget::DrawLevels)
    for (const std::shared_ptr<GeoWidget>& chain : m_chains)
      chain->draw(painter, projection, level);
}

void AnnotationsLayerDecorator::extendBoundingBox(QPainter& painter, QGeoRectangle& region) {
  // The width is a divisor below, and its default of -1 makes this call do nothing.
  if (m_chains.isEmpty() || !region.isValid() || m_settings.imageSize.width() <= 0) return;
  // The first pass always runs: a region finer than 0.005 m per pixel prints
  // as "0.00" and would otherwise never be widened.
  QString previous;
  QString current = metersPerPixelText(region, m_settings.imageSize);
  // One pass may not be enough: widening the region raises the metres per pixel, so a label of
  // fixed pixel width then covers more ground.
  for (int pass = 0; pass < kMaxFitPasses && current != previous; ++pass) {
    previous = current;
    for (const std::shared_ptr<GeoWidget>& chain : m_chains)
      chain->extendBoundingBox(painter, region, m_settings.imageSize);
    current = metersPerPixelText(region, m_settings.imageSize);
  }
}
