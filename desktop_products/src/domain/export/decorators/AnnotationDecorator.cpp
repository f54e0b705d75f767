/*
 * Passes each GeoWidget call unchanged to the widget behind the shared pointer, so in a stack of
 * decorators a call travels inwards until it reaches the one holding the geometry. The pointer is
 * tested in each method, so a null one is tolerated throughout. That pointer is the only state
 * here, and it keeps the inner widget alive.
 */
#include "domain/export/decorators/AnnotationDecorator.h"

#include <utility>

AnnotationDecorator::AnnotationDecorator(std::shared_ptr<GeoWidget> wrapped)
    : m_wrapped(std::move(wrapped)) {}

void AnnotationDecorator::preprocess(QPainter& painter, const MapViewport& projection) {
  if (m_wrapped) m_wrapped->preprocess(painter, projection);
}

void AnnotationDecorator::draw(QPainter& painter, const MapViewport& projection, DrawLevel level) {
  if (m_wrapped) m_wrapped->draw(painter, projection, level);
}

void AnnotationDecorator::extendBoundingBox(QPainter& painter, QGeoRectangle& region,
                                            const QSize& imageSize) {
  if (m_wrapped) m_wrapped->extendBoundingBox(painter, region, imageSize);
}

GeoWidget::Settings AnnotationDecorator::settings() const {
  return m_wrapped ? m_wrapped->settings() : Settings{};
}

PixelBox AnnotationDecorator::boundingBox(const MapViewport& projection) const {
  return m_wrapped ? m_wrapped->boundingBox(projection) : PixelBox{};
}

QList<QGeoCoordinate> AnnotationDecorator::geoPoints() const {
  return m_wrapped ? m_wrapped->geoPoints() : QList<QGeoCoordinate>();
}
