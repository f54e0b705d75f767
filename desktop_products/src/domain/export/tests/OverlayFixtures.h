#pragma once

// Pictures, viewports and items for the overlay and annotation layer tests:
// geometries are given in output pixels of a fixed viewport and turned into
// coordinates through it, so that a test knows where each vertex lands.

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QVector>

#include <cstdlib>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/export/MapViewport.h"

namespace overlaytest {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// 400 x 300 pixels over Zurich at zoom 18 (about 0.4 m per pixel).
inline MapViewport viewport(int width = kWidth, int height = kHeight) {
  MapViewport view;
  view.setViewportSize(QSize(width, height));
  view.setCamera(QGeoCoordinate(47.37, 8.54), 18.0);
  return view;
}

inline QImage transparentImage(int width = kWidth, int height = kHeight) {
  QImage image(width, height, QImage::Format_RGBA8888);
  image.fill(Qt::transparent);
  return image;
}

inline QList<QGeoCoordinate> toCoordinates(const MapViewport& view,
                                           const QVector<QPointF>& pixels) {
  QList<QGeoCoordinate> coordinates;
  for (const QPointF& pixel : pixels) coordinates.append(view.itemPositionToCoordinate(pixel));
  return coordinates;
}

// The corners of a pixel rectangle, clockwise on the image.
inline QVector<QPointF> corners(const QRectF& rect) {
  return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

// A geometry item holding its polygons as given.
struct RawGeometry : GeometryItem {
  using GeometryItem::GeometryItem;
  void setPolygons(const QVector<QGeoPolygon>& polygons) { m_polygons = polygons; }
};

// One polygon per entry: an outer ring and its holes, in pixels.
struct PixelPolygon {
  QVector<QPointF> outer;
  QVector<QVector<QPointF>> holes;
};

inline GeometryItem* pixelGeometry(const MapViewport& view, application::GeometryType type,
                                   const QVector<PixelPolygon>& polygons) {
  auto* item = new RawGeometry(type, nullptr);
  QVector<QGeoPolygon> geoPolygons;
  for (const PixelPolygon& polygon : polygons) {
    QGeoPolygon geoPolygon(toCoordinates(view, polygon.outer));
    for (const QVector<QPointF>& hole : polygon.holes)
      geoPolygon.addHole(toCoordinates(view, hole));
    geoPolygons.append(geoPolygon);
  }
  item->setPolygons(geoPolygons);
  return item;
}

inline std::unique_ptr<AnnotationItem> annotation(const QString& name, GeometryItem* geometry,
                                                  const QColor& color = QColor(255, 0, 0),
                                                  bool filled = false) {
  auto item = std::make_unique<AnnotationItem>(nullptr, edition::noEdition(), nullptr);
  item->setGeometry(geometry);
  item->setDisplayName(name);
  item->setColor(color);
  item->setFilled(filled);
  return item;
}

inline std::unique_ptr<AnnotationItem> pointAnnotation(const MapViewport& view, const QString& name,
                                                       const QPointF& pixel,
                                                       const QColor& color = QColor(255, 0, 0)) {
  return annotation(name, pixelGeometry(view, application::GeometryType::POINT, {{{pixel}, {}}}),
                    color);
}

inline std::unique_ptr<AnnotationItem> squareAnnotation(const MapViewport& view,
                                                        const QString& name, const QRectF& rect,
                                                        const QColor& color = QColor(255, 0, 0),
                                                        bool filled = false) {
  return annotation(name,
                    pixelGeometry(view, application::GeometryType::POLYGON, {{corners(rect), {}}}),
                    color, filled);
}

// The smallest rectangle holding every pixel of which `keep` holds; null
// when there is none.
template <typename Keep>
QRect pixelBounds(const QImage& image, Keep keep) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (keep(image.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

inline QRect paintedBounds(const QImage& image) {
  return pixelBounds(image, [](const QColor& c) { return c.alpha() > 0; });
}

inline bool sameRgb(const QColor& a, const QColor& b, int tolerance = 2) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace overlaytest
