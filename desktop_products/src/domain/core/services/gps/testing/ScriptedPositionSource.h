#pragma once

// A position source that tests drive by hand: errors and the platform's last
// known position on request, and counts of the starts and stops of its
// updates.

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

namespace gps::testing {

class ScriptedPositionSource : public QGeoPositionInfoSource {
 public:
  ScriptedPositionSource() : QGeoPositionInfoSource(nullptr) {}
  ~ScriptedPositionSource() override {
    if (stopsAtDestruction != nullptr) *stopsAtDestruction = stops;
  }
  QGeoPositionInfo lastKnownPosition(bool) const override { return lastKnown; }
  PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
  int minimumUpdateInterval() const override { return 0; }
  Error error() const override { return NoError; }
  void startUpdates() override { ++starts; }
  void stopUpdates() override { ++stops; }
  void requestUpdate(int) override {}
  void fail(Error e) { emit QGeoPositionInfoSource::error(e); }

  QGeoPositionInfo lastKnown;
  int starts = 0;
  int stops = 0;
  // Set to `stops` when the source is destroyed.
  int* stopsAtDestruction = nullptr;
};

}  // namespace gps::testing
