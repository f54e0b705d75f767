#pragma once

// The page of one image layer (map, legend with histogram, visualization and
// statistics tables, layer details) and the page of one zonation layer (map
// of the zones and the prescription table) of an agriculture report.
// Report-generation thread: the writer and renderer are that thread's, the
// items are only read, progress goes to the report's job feedback.

#include <QSharedPointer>
#include <QString>

#include <memory>

#include "UiToolkit/reporting/ReportTableModel.h"
#include "domain/core/edition/EditionCapabilities.h"

namespace quarn::reporting {
class ReportWriter;
}
namespace jobs {
class JobFeedback;
}
class GeoTiffImage;
class ImageLayerItem;
class ImageManager;
class MapRenderer;
class ZonationLayerItem;

namespace exportLayersPdf {

struct ImageLayerData {
  QString projectName;
  QString projectDescription;
  bool withBasemap = true;  // basemap tiles under the layer's map
  edition::Capabilities capabilities;  // of the report's edition: its words
};

struct ZonationLayerData {
  QString createdFrom;      // after "Created from" under the map; empty for no line
  bool withBasemap = true;  // basemap tiles under the zones
};

// Adds the layer's page under its id. False, with the whole progress share
// posted and no page, when the layer has no raster. A map that fails to
// render is a grey picture.
bool exportImageLayer(ImageLayerItem& layer, const ImageLayerData& data, ImageManager& images,
                      quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                      jobs::JobFeedback& feedback, float progress);

// Adds the zones' page under the layer's id; true.
bool exportZonationLayer(ZonationLayerItem& layer, const ZonationLayerData& data,
                         quarn::reporting::ReportWriter& writer, MapRenderer& renderer,
                         jobs::JobFeedback& feedback, float progress);

// "Layer details": acquisition, centre, area ("~" and the area with its unit;
// "-" while the statistics hold none), ground sampling distance and, for a
// raster with bands, their count and names.
QSharedPointer<quarn::reporting::ReportTableModel> makeLayerDetailsTable(
    const ImageLayerItem& layer, const std::shared_ptr<GeoTiffImage>& raster);

// "Prescription table": colour, average value, area, rate and amount of each
// zone in the user's unit of area, then the layer's totals.
QSharedPointer<quarn::reporting::ReportTableModel> makePrescriptionTable(
    const ZonationLayerItem& layer);

}  // namespace exportLayersPdf
