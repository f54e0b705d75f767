/*
 * Declares the object that QML binds to for what lies over the map. A state change replaces the
 * page, the items and most switches in one pass; calls to the setters in between last until the
 * next state change, except for the user's boundary choice, the click switch and the snapshot
 * mode, which states do not touch. The visibility getters read single bits of one shared set, so
 * they cannot disagree with it.
 */
#pragma once

// Per project state: the page shown over each map (a value; the map's host
// knows its file), the map items to show (legend, boundaries, annotations,
// satellite image, layer name label) and the boundary and location-indicator
// switches. One per open project; GUI thread only. Every setter stores and
// signals only on a change.

#include <QFlags>
#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/edition/EditionCapabilities.h"

class MapOverlayController : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::MapOverlay overlay READ overlay NOTIFY overlayChanged)
  Q_PROPERTY(bool locationIndicatorCanBePlaced READ locationIndicatorCanBePlaced NOTIFY
                 locationIndicatorCanBePlacedChanged)
  Q_PROPERTY(
      bool histogramLegendVisible READ histogramLegendVisible NOTIFY overlayItemsVisibleChanged)
  Q_PROPERTY(bool boundariesVisible READ boundariesVisible WRITE setBoundariesVisible NOTIFY
                 overlayItemsVisibleChanged)
  Q_PROPERTY(bool onlySelectedBoundaryVisible READ onlySelectedBoundaryVisible NOTIFY
                 onlySelectedBoundaryVisibleChanged)
  Q_PROPERTY(bool highlightSelectedBoundary READ highlightSelectedBoundary NOTIFY
                 highlightSelectedBoundaryChanged)
  Q_PROPERTY(bool annotationsVisible READ annotationsVisible NOTIFY overlayItemsVisibleChanged)
  Q_PROPERTY(
      bool annotationsForcedVisible READ annotationsForcedVisible NOTIFY overlayItemsVisibleChanged)
  Q_PROPERTY(
      bool satelliteImageVisible READ satelliteImageVisible NOTIFY overlayItemsVisibleChanged)
  Q_PROPERTY(
      bool layerNameLabelVisible READ layerNameLabelVisible NOTIFY overlayItemsVisibleChanged)
  Q_PROPERTY(bool isSnapshotExportMode READ isSnapshotExportMode NOTIFY isSnapshotExportModeChanged)

 public:
  // Each value is a bit of its own, so a set is their sum: legend and annotations are 1 + 4 = 5. A
  // new item needs the next free power of two, 64.
  enum OverlayItem {
    HISTOGRAM_LEGEND = 1,
    BOUNDARIES = 2,
    ANNOTATIONS = 4,
    ANNOTATIONS_FORCED = 8,
    SATELLITE_IMAGE = 16,
    LAYER_NAME_LABEL = 32
  };
  Q_DECLARE_FLAGS(OverlayItems, OverlayItem)
  Q_FLAG(OverlayItems)

  // Default capabilities: no edition, as in tests of shared code.
  explicit MapOverlayController(const edition::Capabilities& capabilities = {},
                                QObject* parent = nullptr);

  application::MapOverlay overlay() const { return m_overlay; }
  bool locationIndicatorCanBePlaced() const { return m_locationIndicatorCanBePlaced; }
  OverlayItems overlayItemsVisible() const { return m_items; }
  bool histogramLegendVisible() const { return m_items.testFlag(HISTOGRAM_LEGEND); }
  // What is shown now, which may differ from the user's remembered choice, for example in TRIM.
  bool boundariesVisible() const { return m_items.testFlag(BOUNDARIES); }
  bool annotationsVisible() const { return m_items.testFlag(ANNOTATIONS); }
  bool annotationsForcedVisible() const { return m_items.testFlag(ANNOTATIONS_FORCED); }
  bool satelliteImageVisible() const { return m_items.testFlag(SATELLITE_IMAGE); }
  bool layerNameLabelVisible() const { return m_items.testFlag(LAYER_NAME_LABEL); }
  bool onlySelectedBoundaryVisible() const { return m_onlySelectedBoundaryVisible; }
  bool highlightSelectedBoundary() const { return m_highlightSelectedBoundary; }
  // Has a change signal but is not a property, so it is for C++ callers; QML cannot bind to it.
  bool boundariesClickable() const { return m_boundariesClickable; }
  bool isSnapshotExportMode() const { return m_isSnapshotExportMode; }

  // The user's choice: remembered, and restored by DEFAULT, ANNOTATE and
  // EXPORT.
  Q_INVOKABLE void setBoundariesVisible(bool visible);
  // Not remembered.
  Q_INVOKABLE void setAnnotationsVisible(bool visible);

  // Allows clicks in principle; they take effect only while boundaries are shown. State changes
  // leave it as it is.
  void setBoundariesClickEnabled(bool enabled);
  void setHighlightSelectedBoundary(bool highlight);
  void setIsSnapshotExportMode(bool snapshotExportMode);
  // Replaces the whole set and, unlike setBoundariesVisible, does not record a user choice.
  void setOverlayItemsVisible(OverlayItems items);
  void setOverlay(application::MapOverlay overlay);
  void setLocationIndicatorCanBePlaced(bool canBePlaced);
  void setOnlySelectedBoundaryVisible(bool onlySelected);
  // A value set here directly holds only until the click switch or the items next change, when it
  // is worked out again.
  void setBoundariesClickable(bool clickable);

 signals:
  void overlayChanged();
  void locationIndicatorCanBePlacedChanged();
  // Shared by six properties, so a change of one item makes QML read all six again.
  void overlayItemsVisibleChanged();
  void onlySelectedBoundaryVisibleChanged();
  void highlightSelectedBoundaryChanged();
  void isSnapshotExportModeChanged();
  void boundariesClickableChanged();
  void boundariesClickEnabledChanged();

 public slots:
  // The open project connects its state changes here.
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);

 private:
  void updateBoundariesClickable();

  // The starting values are those of no particular state: until the first state change there is no
  // page, no item and no placeable indicator, which is not what DEFAULT gives.
  application::MapOverlay m_overlay = application::MapOverlay::NONE;
  bool m_locationIndicatorCanBePlaced = false;
  // Written only by setBoundariesVisible and read at each state change; false at first, so DEFAULT
  // hides boundaries until the user asks for them.
  bool m_userBoundariesVisible = false;
  bool m_highlightSelectedBoundary = false;
  bool m_onlySelectedBoundaryVisible = false;
  bool m_boundariesClickEnabled = false;
  bool m_boundariesClickable = false;
  OverlayItems m_items;
  bool m_isSnapshotExportMode = false;
  // Copied from the capabilities at construction; only COMPARE uses it, to add the layer name
  // label.
  const bool m_compareLabelsLayers;
};

// Makes HISTOGRAM_LEGEND | ANNOTATIONS an OverlayItems instead of an int, which could not be
// assigned to one. It has to stand outside the class, after the flags type is declared.
Q_DECLARE_OPERATORS_FOR_FLAGS(MapOverlayController::OverlayItems)
