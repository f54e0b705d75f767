#include "domain/core/services/measurement/MeasurementBackend.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "domain/core/services/map/MapService.h"

namespace {

using application::GeometryType;
using State = MeasurementBackend::State;

TEST(MeasurementBackend, blockingDropsTheDrawingAndUnblockingStartsAfresh) {
  MapService mapService;
  MeasurementBackend backend(mapService, nullptr);
  QSignalSpy state(&backend, &MeasurementBackend::measurementStateChanged);
  QSignalSpy item(&backend, &MeasurementBackend::measurementItemChanged);
  QSignalSpy type(&backend, &MeasurementBackend::geometryTypeChanged);

  // Blocking before a type is chosen, then unblocking, only moves the state.
  backend.block();
  EXPECT_EQ(backend.measurementState(), State::BLOCKED);
  backend.unblock();
  EXPECT_EQ(backend.measurementState(), State::DEFAULT);
  EXPECT_EQ(state.count(), 2);
  EXPECT_EQ(type.count(), 0);
  EXPECT_EQ(item.count(), 0);

  backend.enterMeasurementMode(GeometryType::LINE);
  EXPECT_EQ(backend.geometryType(), GeometryType::LINE);
  EXPECT_EQ(type.count(), 1);
  EXPECT_EQ(backend.releaseMeasurement(), nullptr);

  // With a type, unblocking announces it again so the tool starts over.
  backend.block();
  backend.unblock();
  EXPECT_EQ(type.count(), 2);
  EXPECT_EQ(backend.measurementState(), State::DEFAULT);
  EXPECT_EQ(state.count(), 4);
}

}  // namespace
