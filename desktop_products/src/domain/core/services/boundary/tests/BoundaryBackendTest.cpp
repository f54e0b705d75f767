#include "domain/core/services/boundary/BoundaryBackend.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "domain/core/entities/ProjectData.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/services/map/MapService.h"
#include "domain/storage/Project.h"

namespace {

using geometry::VisualGeometryType;

TEST(BoundaryBackend, startingToAddEntersTheAddingStateOnce) {
  MapService mapService;
  BoundaryModel model(nullptr);
  ProjectData projectData(data::storage::Project(), nullptr);
  BoundaryBackend backend(model, mapService, projectData, nullptr);
  QSignalSpy states(&backend, &BoundaryBackend::editStatesChanged);
  QSignalSpy visualType(&backend, &BoundaryBackend::selectedVisualTypeChanged);
  QSignalSpy onlyAdding(&backend, &BoundaryBackend::onlyAddingChanged);

  backend.addBoundaryStart(VisualGeometryType::BOUNDARY);
  EXPECT_TRUE(backend.addingBoundary());
  EXPECT_FALSE(backend.editingBoundaryGeometry());
  EXPECT_EQ(backend.selectedVisualType(), VisualGeometryType::BOUNDARY);
  // Already adding: only the visual type changes.
  backend.addBoundaryStart(VisualGeometryType::OBSTACLE);
  backend.addBoundaryStart(VisualGeometryType::OBSTACLE);
  EXPECT_EQ(backend.selectedVisualType(), VisualGeometryType::OBSTACLE);
  EXPECT_EQ(states.count(), 1);
  EXPECT_EQ(visualType.count(), 2);

  backend.setEditState(boundary::GEOMETRY_PHASE, true);
  EXPECT_TRUE(backend.editingBoundaryGeometry());
  backend.setEditState(boundary::ADDING, false);
  EXPECT_FALSE(backend.editingBoundaryGeometry());
  EXPECT_EQ(states.count(), 3);

  backend.setOnlyAdding(true);
  backend.setOnlyAdding(true);
  EXPECT_EQ(onlyAdding.count(), 1);
}

}  // namespace
