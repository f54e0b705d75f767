#pragma once

// The left map view of the circle tests, as the QML map behaves towards the
// map service: it answers viewport requests at once, or only when told, and
// records where it was asked to move.

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QObject>
#include <QSize>

#include <vector>

#include "domain/core/services/map/MapService.h"

namespace circlestest {

class FakeLeftView : public QObject {
 public:
  explicit FakeLeftView(MapService& service, bool answerAtOnce = true) : m_service(service) {
    connect(&service, &MapService::requestViewport, this,
            [this, answerAtOnce](application::MapPosition map) {
              if (map != application::MapPosition::LEFT) return;
              if (answerAtOnce) {
                answer();
              } else {
                ++pending;
              }
            });
    connect(&service, &MapService::requestMoveMap, this,
            [this](application::MapPosition map, const QGeoRectangle& r) {
              if (map == application::MapPosition::LEFT) moves.push_back(r);
            });
  }
  void answer() {
    const QGeoRectangle region(QGeoCoordinate(50.9, -0.2), QGeoCoordinate(50.8, -0.1));
    emit m_service.sendViewport(application::MapPosition::LEFT, region, QSize(800, 600),
                                region.center(), zoom);
  }

  MapService& m_service;
  double zoom = 19.0;
  int pending = 0;
  std::vector<QGeoRectangle> moves;
};

}  // namespace circlestest
