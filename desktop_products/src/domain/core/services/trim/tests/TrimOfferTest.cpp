/*
 * Checks which layers offerLayersToTrim proposes for a boundary, which entry is ticked and how
 * many bytes they add up to. The fixture writes two real GeoTIFFs, registers them with an image
 * manager through LayerService and turns pixel positions into a geographic boundary, so overlap
 * can be chosen in rows and columns. Each test passes the raw layer list, an optional selected id,
 * the boundary and that same manager.
 */
#include "domain/core/services/trim/TrimOffer.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/services/trim/TrimRequest.h"

namespace core::services {
namespace {

using quarn::coordinates::LatLng;

struct Fixture {
  Fixture() {
    GDALAllRegister();
    // With PAM off GDAL writes no .aux.xml side files next to the rasters.
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    for (const char* name : {"Ortho", "Second"}) {
      const QString path = dir.filePath(QString(name) + ".tif");
      quarn::imageio::testing::writeRaster(path.toStdString(), {64, 48, 3, GDT_Byte, true, true});
      layers.push_back(
          LayerService::createEmptyOrthomosaicLayer(edition::noEdition(), name, images, {}));
      EXPECT_EQ(LayerService::addGeolocatedImageToImageLayer(*layers.back(), path, images),
                application::LayerServiceErrorCode::NONE);
      bytes += QFileInfo(path).size();
    }
    // Both rasters are written with the same layout, so the transform read from Ortho serves for
    // Second too.
    const quarn::imageio::GeoTiffReader reader(dir.filePath("Ortho.tif").toStdString(), false,
                                               true);
    transform = std::make_unique<quarn::geoimage::GeoImageTransform>(reader.getGeoImageTransform());
  }
  // A square boundary from pixel (row, col) of the rasters, `size` pixels wide.
  std::unique_ptr<BoundaryItem> boundary(double row, double col, double size) const {
    quarn::geometry::Geometry<LatLng> geometry;
    geometry.type = quarn::geometry::GeometryType::Polygon;
    std::vector<LatLng> ring;
    // The first corner is repeated to close the ring: boundary(10, 10, 20) runs (10,10), (10,30),
    // (30,30), (30,10), (10,10), well inside the 48 rows and 64 columns.
    for (const auto& [r, c] : {std::pair{row, col}, {row, col + size}, {row + size, col + size},
                               {row + size, col}, {row, col}}) {
      ring.push_back(transform->pixelToLatLng(r, c));
    }
    geometry.polygons.push_back({ring, {}});
    geometry.setAttribute("name", "Field A");
    return std::unique_ptr<BoundaryItem>(BoundaryItem::create(geometry, "geojson", nullptr));
  }
  QVector<const ImageLayerItem*> list() const {
    // The leading null stands in the list on purpose: the tests count entries without it, so the
    // offer has to skip null layers.
    QVector<const ImageLayerItem*> all{nullptr};
    for (const auto& layer : layers) all.push_back(layer.get());
    return all;
  }

  // Declared first and so destroyed last: the folder goes only after the layers and the manager
  // that use its files.
  QTemporaryDir dir;
  std::shared_ptr<ImageManager> images = std::make_shared<ImageManager>();
  std::vector<std::unique_ptr<ImageLayerItem>> layers;
  std::unique_ptr<quarn::geoimage::GeoImageTransform> transform;
  qint64 bytes = 0;
};

// Every touched layer is offered and counted for the disk check; only the selected one is
// checked.
TEST(TrimOffer, offersTouchedLayersWithTheSelectedOneChecked) {
  Fixture fixture;
  const auto boundary = fixture.boundary(10, 10, 20);
  const auto offer =
      offerLayersToTrim(fixture.list(), fixture.layers[1]->id(), boundary.get(), *fixture.images);
  ASSERT_TRUE(offer);
  ASSERT_EQ(offer->entries.size(), 2);
  EXPECT_EQ(offer->entries[0].name(), "Ortho");
  EXPECT_FALSE(offer->entries[0].checked());
  EXPECT_TRUE(offer->entries[1].checked());
  EXPECT_EQ(offer->entries[1].itemReference().value<TrimLayerData>().id, fixture.layers[1]->id());
  EXPECT_EQ(offer->totalSizeBytes, fixture.bytes);
}

// An empty offer differs from no offer: a boundary that meets no layer gives a valid result with
// no entries and zero bytes, a null boundary gives none at all.
TEST(TrimOffer, aBoundaryAwayFromTheLayersOffersNothing) {
  Fixture fixture;
  const auto far = fixture.boundary(-5000, -5000, 20);
  const auto offer = offerLayersToTrim(fixture.list(), {}, far.get(), *fixture.images);
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->entries.isEmpty());
  EXPECT_EQ(offer->totalSizeBytes, 0);
  EXPECT_FALSE(offerLayersToTrim(fixture.list(), {}, nullptr, *fixture.images));
}

}  // namespace
}  // namespace core::services
