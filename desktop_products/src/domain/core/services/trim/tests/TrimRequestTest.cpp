/*
 * Checks how the data for a trim run is gathered: makeTrimRequest turns the ticked list entries
 * and the boundary into a self-contained TrimRequest, and trimLayerDataFrom turns a layer into the
 * record such an entry carries. No raster is needed, since just ids, names and settings are
 * compared.
 */
#include "domain/core/services/trim/TrimRequest.h"

#include <gtest/gtest.h>

#include <memory>

#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/project/LayerService.h"

namespace core::services {
namespace {

using quarn::coordinates::LatLng;

// The ring repeats its first corner to close itself. The caller owns the item and checks it for
// null before use.
std::unique_ptr<BoundaryItem> fieldBoundary() {
  quarn::geometry::Geometry<LatLng> geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  geometry.polygons.push_back(
      {{{46.9, 7.4}, {46.9, 7.5}, {47.0, 7.5}, {47.0, 7.4}, {46.9, 7.4}}, {}});
  geometry.setAttribute("name", "Field A");
  return std::unique_ptr<BoundaryItem>(BoundaryItem::create(geometry, "geojson", nullptr));
}

// Each call draws a new random id, so the test can tell by id which layers came through; the other
// fields keep their defaults.
TrimLayerData named(const QString& name) {
  TrimLayerData data;
  data.id = QUuid::createUuid();
  data.displayName = name;
  return data;
}

// The worker's copy holds the checked layers in list order and the boundary's geometry, and
// stays whole when the main thread then clears the list and deletes the boundary.
TEST(TrimRequest, copiesTheCheckedLayersAndTheBoundary) {
  CheckableItemModel entries;
  const TrimLayerData ortho = named("Ortho"), dsm = named("DSM"), ndvi = named("NDVI");
  // Two of the four entries may pass: DSM is dropped because it is not ticked, Other because its
  // variant holds a string and not a TrimLayerData. Ortho and NDVI remain, as layers 0 and 1.
  entries.setItems({CheckableItem("Ortho", true, QVariant::fromValue(ortho), true),
                    CheckableItem("DSM", false, QVariant::fromValue(dsm), true),
                    CheckableItem("Other", true, QVariant("not a layer"), true),
                    CheckableItem("NDVI", true, QVariant::fromValue(ndvi), true)});
  auto boundary = fieldBoundary();
  ASSERT_TRUE(boundary);
  // The expected geometry and id are taken while the boundary still lives; after the reset below
  // it can no longer be asked.
  const auto geometry = boundary->geometryGroup(false);
  const QUuid boundaryId = boundary->id();

  const TrimRequest request = makeTrimRequest(entries, boundary.get());
  entries.clear();
  boundary.reset();

  EXPECT_EQ(request.boundaryId, boundaryId);
  EXPECT_EQ(request.boundaryName, "Field A");
  EXPECT_EQ(request.boundary, geometry);
  ASSERT_EQ(request.layers.size(), 2);
  EXPECT_EQ(request.layers[0].id, ortho.id);
  EXPECT_EQ(request.layers[1].id, ndvi.id);

  // The list was cleared above, so this is the empty case: a null boundary is accepted and shows
  // as a null boundaryId, which trimLayers answers with FAILED.
  const TrimRequest none = makeTrimRequest(entries, nullptr);
  EXPECT_TRUE(none.boundaryId.isNull());
  EXPECT_TRUE(none.layers.isEmpty());
}

// The colour fields are compared with what the layer itself reports, not with the settings passed
// in, so the test holds the copy to the layer's own state.
TEST(TrimRequest, takesTheLayersColourMapAndIndex) {
  application::ColorMapSettings settings;
  settings.colorMode = application::ColorMode::TURBO;
  settings.equalizationMode = application::ColorMapEqualizationMode::ENABLED;
  settings.outOfBoundsMode = application::ColorMapOutOfBoundsMode::SOLID;
  settings.minMaxValue = {0.1, 0.8};
  const QJsonObject options{{"resolution", 2}};
  const auto layer = LayerService::createEmptyIndexLayer(edition::noEdition(), "NDVI", nullptr,
                                                         "NDVI", "(N-R)/(N+R)", settings, options);

  const TrimLayerData data = trimLayerDataFrom(*layer);
  EXPECT_EQ(data.id, layer->id());
  EXPECT_EQ(data.displayName, "NDVI");
  EXPECT_EQ(data.imageIndexName, "NDVI");
  EXPECT_EQ(data.imageIndexFormula, "(N-R)/(N+R)");
  EXPECT_EQ(data.imageLayerType, application::ImageLayerType::INDEX);
  EXPECT_EQ(data.colorMode, layer->colorMapData()->mode());
  EXPECT_EQ(data.equalizationMode, layer->colorMapData()->equalizationMode());
  EXPECT_EQ(data.outOfBoundsMode, layer->colorMapData()->outOfBoundsMode());
  EXPECT_EQ(data.userSetMinValue, layer->colorMapData()->userSetMinValue());
  EXPECT_EQ(data.userSetMaxValue, layer->colorMapData()->userSetMaxValue());
  EXPECT_EQ(data.processingOptions, options);
  // Pins a value chosen above: without it the comparisons would also hold if the settings had
  // never reached the layer.
  EXPECT_EQ(data.colorMode, application::ColorMode::TURBO);
}

}  // namespace
}  // namespace core::services
