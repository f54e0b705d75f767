/*
 * Turns each project state into one set of display values. onProjectStateChanged picks them in a
 * switch and passes them to the setters, which signal only what differs. Whether boundaries can be
 * clicked is not chosen per state but worked out from two inputs, through the object's own
 * signals. The user's choice about boundaries is kept apart from the items shown, so states that
 * force boundaries on or off do not lose it.
 */
#include "domain/core/services/overlay/MapOverlayController.h"

#include "domain/core/edition/EditionCapabilities.h"

using application::MapOverlay;
using application::ProjectState;

MapOverlayController::MapOverlayController(const edition::Capabilities& capabilities,
                                           QObject* parent)
    : QObject(parent), m_compareLabelsLayers(capabilities.compareLabelsLayers) {
  // Clickability depends on the switch and on the boundaries being shown, so a change of either
  // works it out again. The items signal also fires for other items; the setter then finds no
  // change and stays silent.
  connect(this, &MapOverlayController::boundariesClickEnabledChanged, this,
          &MapOverlayController::updateBoundariesClickable);
  connect(this, &MapOverlayController::overlayItemsVisibleChanged, this,
          &MapOverlayController::updateBoundariesClickable);
}

void MapOverlayController::onProjectStateChanged(ProjectState, ProjectState newState) {
  const OverlayItems user = m_userBoundariesVisible ? BOUNDARIES : OverlayItems();
  // These values stand for states without a case of their own and for whatever a case leaves
  // unset: EXPORT, for one, keeps NONE and a placeable location indicator.
  MapOverlay overlay = MapOverlay::NONE;
  OverlayItems items = HISTOGRAM_LEGEND | ANNOTATIONS;
  bool locationIndicator = true;
  switch (newState) {
    case ProjectState::DEFAULT:
      overlay = MapOverlay::DEFAULT;
      // 1 | 4 gives 5, and 7 when the user has turned boundaries (2) on.
      items = HISTOGRAM_LEGEND | ANNOTATIONS | user;
      break;
    case ProjectState::INDEX:
      items = HISTOGRAM_LEGEND;
      break;
    case ProjectState::MAGIC_TOOL:
      items = ANNOTATIONS;
      locationIndicator = false;
      break;
    case ProjectState::INDEX_CALCULATOR:
      overlay = MapOverlay::INDEX_CALCULATOR;
      items = HISTOGRAM_LEGEND;
      break;
    case ProjectState::COMPARE:
      items = HISTOGRAM_LEGEND;
      if (m_compareLabelsLayers) items |= LAYER_NAME_LABEL;
      break;
    case ProjectState::MEASURE:
      overlay = MapOverlay::MEASUREMENT;
      items = HISTOGRAM_LEGEND | ANNOTATIONS;
      locationIndicator = false;
      break;
    case ProjectState::ZONATE:
      overlay = MapOverlay::ZONATION;
      items = OverlayItems();
      break;
    case ProjectState::ANNOTATE:
      overlay = MapOverlay::ANNOTATION;
      items = HISTOGRAM_LEGEND | ANNOTATIONS | ANNOTATIONS_FORCED | user;
      locationIndicator = false;
      break;
    case ProjectState::IMPORT:
    case ProjectState::SCAN_IMAGES_SUMMARY:
      overlay = MapOverlay::SCAN_IMAGES;
      items = OverlayItems();
      locationIndicator = false;
      break;
    case ProjectState::EXPORT:
      items = HISTOGRAM_LEGEND | ANNOTATIONS | user;
      break;
    case ProjectState::TRIM:
    case ProjectState::BOUNDARY:
      // Boundaries are on here whatever the user chose. The choice itself is not touched, so a
      // return to DEFAULT hides them again if they were off.
      items = HISTOGRAM_LEGEND | BOUNDARIES | ANNOTATIONS;
      break;
    case ProjectState::SATELLITE_IMPORT:
      overlay = MapOverlay::SATELLITE_IMPORT;
      items = HISTOGRAM_LEGEND | BOUNDARIES | SATELLITE_IMAGE;
      break;
    case ProjectState::TARGETED_OPERATION:
      items = ANNOTATIONS;
      locationIndicator = false;
      break;
    default:
      break;
  }
  // Each setter signals at once, so a slot on overlayChanged still reads the items and switches of
  // the previous state.
  setOverlay(overlay);
  setOverlayItemsVisible(items);
  setLocationIndicatorCanBePlaced(locationIndicator);
  setHighlightSelectedBoundary(newState == ProjectState::TRIM ||
                               newState == ProjectState::BOUNDARY);
  setOnlySelectedBoundaryVisible(newState == ProjectState::SATELLITE_IMPORT);
}

void MapOverlayController::setBoundariesVisible(bool visible) {
  setOverlayItemsVisible(visible ? m_items | BOUNDARIES : m_items & ~OverlayItems(BOUNDARIES));
  // Stored even if nothing changed on screen: in TRIM, where boundaries are already on, asking for
  // them still records the choice for DEFAULT.
  m_userBoundariesVisible = boundariesVisible();
}

void MapOverlayController::setAnnotationsVisible(bool visible) {
  // Leaves ANNOTATIONS_FORCED alone: in ANNOTATE, 13 becomes 9. The next state change sets the
  // items anew.
  setOverlayItemsVisible(visible ? m_items | ANNOTATIONS : m_items & ~OverlayItems(ANNOTATIONS));
}

void MapOverlayController::setOverlayItemsVisible(OverlayItems items) {
  // Compares the whole set, so several items changed together give one signal.
  if (items == m_items) return;
  m_items = items;
  emit overlayItemsVisibleChanged();
}

void MapOverlayController::updateBoundariesClickable() {
  setBoundariesClickable(m_boundariesClickEnabled && boundariesVisible());
}

void MapOverlayController::setBoundariesClickEnabled(bool enabled) {
  if (enabled == m_boundariesClickEnabled) return;
  // Must be stored before the signal, because updateBoundariesClickable runs within the emit and
  // reads it.
  m_boundariesClickEnabled = enabled;
  emit boundariesClickEnabledChanged();
}

void MapOverlayController::setHighlightSelectedBoundary(bool highlight) {
  if (highlight == m_highlightSelectedBoundary) return;
  m_highlightSelectedBoundary = highlight;
  emit highlightSelectedBoundaryChanged();
}

void MapOverlayController::setIsSnapshotExportMode(bool snapshotExportMode) {
  if (snapshotExportMode == m_isSnapshotExportMode) return;
  m_isSnapshotExportMode = snapshotExportMode;
  emit isSnapshotExportModeChanged();
}

void MapOverlayController::setOverlay(MapOverlay overlay) {
  if (overlay == m_overlay) return;
  m_overlay = overlay;
  emit overlayChanged();
}

void MapOverlayController::setLocationIndicatorCanBePlaced(bool canBePlaced) {
  if (canBePlaced == m_locationIndicatorCanBePlaced) return;
  m_locationIndicatorCanBePlaced = canBePlaced;
  emit locationIndicatorCanBePlacedChanged();
}

void MapOverlayController::setOnlySelectedBoundaryVisible(bool onlySelected) {
  if (onlySelected == m_onlySelectedBoundaryVisible) return;
  m_onlySelectedBoundaryVisible = onlySelected;
  emit onlySelectedBoundaryVisibleChanged();
}

void MapOverlayController::setBoundariesClickable(bool clickable) {
  if (clickable == m_boundariesClickable) return;
  m_boundariesClickable = clickable;
  emit boundariesClickableChanged();
}
