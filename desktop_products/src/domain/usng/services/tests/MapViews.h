#pragma once

// Map views for the grid tests: Web Mercator written out here, apart from
// the helpers the backend uses (the world is 2^(zoom + 8) pixels across),
// and a left map that answers the service's viewport requests.

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QObject>
#include <QPointF>
#include <QSize>

#include <cmath>

#include "Common/coordinates/LatLng.h"
#include "domain/core/services/map/MapService.h"

namespace usngtest {

inline QPointF unitSquare(double latitude, double longitude) {
  const double phi = latitude * M_PI / 180.0;
  return {(longitude + 180.0) / 360.0, (1.0 - std::asinh(std::tan(phi)) / M_PI) / 2.0};
}

// The position `dx`, `dy` map pixels away from `center`.
inline QGeoCoordinate atPixel(const QGeoCoordinate& center, double zoom, double dx, double dy) {
  const double scale = 256.0 * std::pow(2.0, zoom);
  const QPointF u = unitSquare(center.latitude(), center.longitude()) + QPointF(dx, dy) / scale;
  return QGeoCoordinate(std::atan(std::sinh(M_PI * (1.0 - 2.0 * u.y()))) * 180.0 / M_PI,
                        u.x() * 360.0 - 180.0);
}

// Map pixels of `p` relative to `center`, unrounded.
inline QPointF pixelOf(const QGeoCoordinate& center, double zoom,
                       const quarn::coordinates::LatLng& p) {
  const double scale = 256.0 * std::pow(2.0, zoom);
  return (unitSquare(p.lat, p.lng) - unitSquare(center.latitude(), center.longitude())) * scale;
}

// What a map view of `size` pixels shows around `center`.
struct View {
  QGeoCoordinate center;
  double zoom;
  QSize size{800, 600};

  QGeoRectangle region() const {
    return QGeoRectangle(atPixel(center, zoom, -size.width() / 2.0, -size.height() / 2.0),
                         atPixel(center, zoom, size.width() / 2.0, size.height() / 2.0));
  }
  View pannedBy(double dx, double dy) const { return {atPixel(center, zoom, dx, dy), zoom, size}; }
  View zoomedTo(double z) const { return {center, z, size}; }
};

// The left map as the QML view behaves towards the service: it answers the
// viewport requests of its position inside the emit, and reports moves.
class LeftMap : public QObject {
 public:
  LeftMap(MapService& service, const View& view) : m_service(service), m_view(view) {
    connect(&service, &MapService::requestViewport, this, [this](application::MapPosition map) {
      if (map == application::MapPosition::LEFT) {
        emit m_service.sendViewport(map, m_view.region(), m_view.size, m_view.center, m_view.zoom);
      }
    });
    // Requests made before this map existed.
    emit service.requestViewport(application::MapPosition::LEFT);
  }

  const View& view() const { return m_view; }
  void moveTo(const View& view) {
    m_view = view;
    emit m_service.mapCenterChanged(application::MapPosition::LEFT, view.region(), view.center,
                                    view.zoom);
  }

 private:
  MapService& m_service;
  View m_view;
};

}  // namespace usngtest
