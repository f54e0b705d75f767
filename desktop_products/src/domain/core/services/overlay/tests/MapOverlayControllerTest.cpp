/*
 * Drives MapOverlayController through project states and compares the overlay, the visible items
 * and the boundary flags it publishes with fixed expectations. State changes are fed in by calling
 * the slot directly, so no project is needed. The tests also check what outlasts a state change,
 * such as the user's boundary choice, and count signals to show that unchanged values stay silent.
 */
#include "domain/core/services/overlay/MapOverlayController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "domain/core/edition/EditionCapabilities.h"

namespace {

using application::MapOverlay;
using application::ProjectState;
using Items = MapOverlayController::OverlayItems;
constexpr auto L = MapOverlayController::HISTOGRAM_LEGEND;
constexpr auto B = MapOverlayController::BOUNDARIES;
constexpr auto A = MapOverlayController::ANNOTATIONS;
constexpr auto F = MapOverlayController::ANNOTATIONS_FORCED;
constexpr auto S = MapOverlayController::SATELLITE_IMAGE;
constexpr auto N = MapOverlayController::LAYER_NAME_LABEL;

TEST(MapOverlayControllerTest, eachStateChoosesItsOverlayAndItems) {
  struct Case {
    ProjectState state;
    MapOverlay overlay;
    // These are the exact flags expected, not a minimum: B in the TRIM, BOUNDARY and
    // SATELLITE_IMPORT rows comes from the state itself, since no row sets the user's choice.
    Items items;  // with the user's boundaries hidden
    bool locationIndicator, highlight, onlySelected;
  };
  constexpr auto none = MapOverlay::NONE;
  const Case cases[] = {
      {ProjectState::DEFAULT, MapOverlay::DEFAULT, L | A, true, false, false},
      {ProjectState::INDEX, none, L, true, false, false},
      {ProjectState::MAGIC_TOOL, none, A, false, false, false},
      {ProjectState::INDEX_CALCULATOR, MapOverlay::INDEX_CALCULATOR, L, true, false, false},
      {ProjectState::COMPARE, none, L, true, false, false},
      {ProjectState::MEASURE, MapOverlay::MEASUREMENT, L | A, false, false, false},
      {ProjectState::ZONATE, MapOverlay::ZONATION, Items(), true, false, false},
      {ProjectState::ANNOTATE, MapOverlay::ANNOTATION, L | A | F, false, false, false},
      {ProjectState::IMPORT, MapOverlay::SCAN_IMAGES, Items(), false, false, false},
      {ProjectState::SCAN_IMAGES_SUMMARY, MapOverlay::SCAN_IMAGES, Items(), false, false, false},
      {ProjectState::EXPORT, none, L | A, true, false, false},
      {ProjectState::TRIM, none, L | B | A, true, true, false},
      {ProjectState::BOUNDARY, none, L | B | A, true, true, false},
      {ProjectState::SATELLITE_IMPORT, MapOverlay::SATELLITE_IMPORT, L | B | S, true, false, true},
      {ProjectState::TARGETED_OPERATION, none, A, false, false, false},
      {ProjectState::INVALID, none, L | A, true, false, false},
      {static_cast<ProjectState>(15), none, L | A, true, false, false},
  };
  // One controller runs through all the rows, so a value left over from an earlier state fails a
  // later row. The boundaries shown by SATELLITE_IMPORT, for example, must be gone again in
  // TARGETED_OPERATION, which expects A alone.
  MapOverlayController controller;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The old state is passed as DEFAULT in each row, whatever the row before it was, so the
    // expectations depend on the new state alone.
    controller.onProjectStateChanged(ProjectState::DEFAULT, c.state);
    EXPECT_EQ(controller.overlay(), c.overlay);
    EXPECT_EQ(controller.overlayItemsVisible(), c.items);
    EXPECT_EQ(controller.locationIndicatorCanBePlaced(), c.locationIndicator);
    EXPECT_EQ(controller.highlightSelectedBoundary(), c.highlight);
    EXPECT_EQ(controller.onlySelectedBoundaryVisible(), c.onlySelected);
  }
}

TEST(MapOverlayControllerTest, theUsersBoundaryChoiceComesBackWhereStatesRestoreIt) {
  MapOverlayController controller;
  controller.onProjectStateChanged(ProjectState::INVALID, ProjectState::DEFAULT);
  controller.setBoundariesVisible(true);
  // Shown and hidden again within DEFAULT, which must leave the same items as in that state's row
  // of the table, L | A.
  controller.setBoundariesVisible(false);
  EXPECT_EQ(controller.overlayItemsVisible(), Items(L | A));
  // This choice has to outlast the state changes below: ANNOTATE gives L | A | F with boundaries
  // hidden and must now add B.
  controller.setBoundariesVisible(true);
  controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  EXPECT_EQ(controller.overlayItemsVisible(), Items(L | B | A | F));
  controller.onProjectStateChanged(ProjectState::ANNOTATE, ProjectState::INDEX);
  // EXPORT is reached by way of INDEX, so the choice must survive a state in between and turn
  // EXPORT's L | A into L | B | A.
  controller.onProjectStateChanged(ProjectState::INDEX, ProjectState::EXPORT);
  EXPECT_EQ(controller.overlayItemsVisible(), Items(L | B | A));

  // Annotations are not remembered.
  controller.setAnnotationsVisible(false);
  controller.onProjectStateChanged(ProjectState::EXPORT, ProjectState::DEFAULT);
  EXPECT_TRUE(controller.annotationsVisible());
}

TEST(MapOverlayControllerTest, boundariesAreClickableWhileEnabledAndShown) {
  MapOverlayController controller;
  // Entered before the spy exists, so that signals from entering the state are not counted.
  // BOUNDARY shows the boundaries by itself, which leaves only the click permission to be given.
  controller.onProjectStateChanged(ProjectState::INVALID, ProjectState::BOUNDARY);
  QSignalSpy clickable(&controller, &MapOverlayController::boundariesClickableChanged);
  controller.setBoundariesClickEnabled(true);
  EXPECT_TRUE(controller.boundariesClickable());
  controller.setBoundariesVisible(false);
  EXPECT_FALSE(controller.boundariesClickable());
  // One signal for enabling the clicks and one for hiding the boundaries.
  EXPECT_EQ(clickable.count(), 2);

  // TRIM shows the boundaries again although they were hidden in BOUNDARY, and the click
  // permission still stands, so they become clickable without another call.
  controller.onProjectStateChanged(ProjectState::BOUNDARY, ProjectState::TRIM);
  EXPECT_TRUE(controller.boundariesClickable());
  controller.onProjectStateChanged(ProjectState::TRIM, ProjectState::INDEX);
  EXPECT_FALSE(controller.boundariesClickable());
  // The spy counts from its creation: two signals from above, one for TRIM and one for INDEX.
  EXPECT_EQ(clickable.count(), 4);
}

TEST(MapOverlayControllerTest, theLayerNameLabelOnlyInTheAgricultureEdition) {
  edition::Capabilities agriculture;
  // This capability alone adds N: a controller built without capabilities shows just L in COMPARE,
  // as the table above expects.
  agriculture.compareLabelsLayers = true;
  MapOverlayController controller(agriculture);
  controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::COMPARE);
  EXPECT_EQ(controller.overlayItemsVisible(), Items(L | N));
}

TEST(MapOverlayControllerTest, settersSignalOnlyOnAChange) {
  MapOverlayController controller;
  QSignalSpy snapshot(&controller, &MapOverlayController::isSnapshotExportModeChanged);
  QSignalSpy items(&controller, &MapOverlayController::overlayItemsVisibleChanged);
  controller.setIsSnapshotExportMode(true);
  controller.setIsSnapshotExportMode(true);
  controller.setOverlayItemsVisible(L | S);
  controller.setOverlayItemsVisible(L | S);
  // INDEX replaces L | S with L, the second change after the setter's first. INDEX_CALCULATOR
  // wants L as well, so it adds no signal and the count stays at 2.
  controller.onProjectStateChanged(ProjectState::INVALID, ProjectState::INDEX);
  controller.onProjectStateChanged(ProjectState::INDEX, ProjectState::INDEX_CALCULATOR);
  EXPECT_EQ(snapshot.count(), 1);
  EXPECT_EQ(items.count(), 2);
}

}  // namespace
