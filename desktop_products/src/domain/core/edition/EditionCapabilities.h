#pragma once

#include "application/desktop_common/ApplicationEnums.h"

namespace edition {

// Which PDF report an export writes.
enum class PdfReport {
  MAP_BRIEF,       // built around one title layer: a title page with the map's details,
                   // the marker summary, an elevation page and the marker pages
  LAYER_ANALYSIS,  // a cover and the project's summary, then every exported layer's pages
};

// What differs between the editions, named after what it means for the code
// that asks. Shared code is handed these and never asks which edition runs.
// The values in place are those of no edition (tests of shared code run
// without one).
struct Capabilities {
  // Words: "map", "marker", layers "Visual" and "Elevation" instead of
  // "project", "annotation", "Orthomosaic" and "Surface Model".
  bool mapWording = false;

  // Annotations live on the orthomosaic and every layer shows that one set;
  // otherwise each layer keeps and stores its own, and exports list them by
  // layer.
  bool annotationsOnOrthomosaicOnly = false;
  // Annotations carry a description, a fill and attachments (geotagged
  // images import as point annotations with the image attached).
  bool annotationDetails = true;
  // The annotation display toggle of the view decides whether annotations
  // show: a layer opens with its annotations shown, and editing, adding or
  // importing shows them only while the toggle hides them. Otherwise the
  // layer's stored display state counts and every addition shows them.
  bool annotationsShownByViewToggle = false;
  // Annotations are quick markers: the drawing tool stays armed after a
  // deselection, Escape discards an edit instead of keeping it, and an edit
  // finished outside the annotate mode leaves nothing selected.
  bool markerEditing = false;

  PdfReport pdfReport = PdfReport::LAYER_ANALYSIS;
  // A report holds the annotations of the colours the user picks, with their
  // area totals and tables; otherwise all of them when the user asks for them.
  bool reportAnnotationsByColour = true;
  // An export starts from the layer the user selected and clears the
  // selection while it runs; leaving the export mode selects the default
  // layer again. Otherwise a report starts from the orthomosaic.
  bool exportStartsFromSelectedLayer = true;
  // The US National Grid: the view offers its grid, and point annotations
  // carry their grid reference in reports.
  bool usngGrid = false;

  // The colour mode a new elevation layer starts with.
  application::ColorMode elevationColorMode = application::ColorMode::TURBO;
  // A scan accepts TIFF images besides JPEG ones.
  bool scanAcceptsTiff = true;
  // The orthomosaic's megapixel cap is on in new processing settings.
  bool orthoMegapixelCapOn = true;
  // The processing settings open after the first scan report without errors.
  bool processingSettingsAfterFirstScan = true;
  // A project exists for its imports: its import page is its home, the
  // project-created event waits for the first import, a failed first import
  // offers to delete the project and one left without a layer (or still
  // processing) is deleted when closed.
  bool projectsMadeByImport = false;
  // An imported GeoTIFF the user calls an orthomosaic is made an orthomosaic
  // layer at once; otherwise the layer takes the type stamped into the copy.
  bool geoTiffOrthomosaicTypedAtOnce = false;

  // The compare mode's second map starts with the elevation layer; otherwise
  // with the layer after the selected one.
  bool compareStartsWithElevation = false;
  // The compare mode labels each map with its layer's name.
  bool compareLabelsLayers = false;
  // Projects keep field boundaries and obstacles.
  bool fieldBoundaries = true;
  // Projects hold zone layers and offer the zonation mode.
  bool managementZones = false;
  // Index layers can be made from a formula the user writes.
  bool customIndexFormulas = false;
  // A colour legend marks a range the user set by hand.
  bool legendMarksUserSetRange = false;
  // Projects are filed under groups the dashboard can list them by.
  bool projectGroups = false;
  // The dashboard ends its project list with a card that creates a project.
  bool dashboardNewProjectCard = true;
  // Areas read in hectares (acres above a quarter acre) to the caller's
  // precision; otherwise in square metres or kilometres (square feet or
  // acres) to the square centimetre.
  bool fieldAreaUnits = true;
};

// The capabilities of no edition: those in place above, for code asked before
// it was handed any.
inline const Capabilities& noEdition() {
  static const Capabilities kNone;
  return kNone;
}

}  // namespace edition
