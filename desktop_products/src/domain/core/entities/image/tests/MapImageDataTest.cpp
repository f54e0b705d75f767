/*
 * Checks how MapImageData places a raster on a web map through an anchor coordinate, a zoom level
 * and a matrix that maps image pixels to map pixels from the anchor. The placement tests build a
 * small synthetic raster, fit it with updateHomography and compare the matrix with offsets
 * computed separately from the Mercator position of the same pixel. The zoom level is set before
 * each fit, because the matrix is only right for the zoom it was computed at. Other tests cover
 * which setter calls signal, how image sources alternate, what a clone carries along, and that a
 * failed fit changes nothing.
 */
#include "domain/core/entities/image/MapImageData.h"

#include <gtest/gtest.h>

#include <QGeoRectangle>
#include <QSignalSpy>

#include <cmath>
#include <limits>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/flatearth/FlatEarth.h"

namespace {

using quarn::coordinates::LatLng;
using quarn::geoimage::GeoImageTransform;
using quarn::log::LogLevel;

constexpr double kZoom = 19.0;
// With 5 cm pixels the raster is 20 m high and 30 m wide.
constexpr long kRows = 400;
constexpr long kCols = 600;

// A north-up raster of 5 cm pixels in UTM 15N, or one centred on the north
// pole in polar stereographic.
GeoImageTransform raster(bool polar = false) {
  // Maps (column, row, 1) to projected metres, with the column first.
  Eigen::Matrix3d pxToUnits;
  if (polar) {
    // Pixels of 10 m with the origin at (-3000, 2000), so column 300, row 200 falls on (0, 0),
    // which is the pole in this projection.
    pxToUnits << 10.0, 0.0, -10.0 * kCols / 2, 0.0, -10.0, 10.0 * kRows / 2, 0.0, 0.0, 1.0;
  } else {
    // Column 600 gives x = 500000 + 600 * 0.05 = 500030, and row 400 gives y = 4500000 - 400 *
    // 0.05 = 4499980. The minus sign makes y fall as rows go down.
    pxToUnits << 0.05, 0.0, 500000.0, 0.0, -0.05, 4500000.0, 0.0, 0.0, 1.0;
  }
  return GeoImageTransform(quarn::geoimage::GeoImageTransformUnits(
      polar ? "EPSG:3413" : "EPSG:32615", pxToUnits, kRows, kCols));
}

// Where the transform puts a pixel, in map pixels from the anchor.
Eigen::Vector2d warp(const QMatrix4x4& transform, double column, double row) {
  // The matrix may be projective, so the result must be divided by w to get map pixels.
  const QVector4D p = transform * QVector4D(float(column), float(row), 0.0F, 1.0F);
  return {p.x() / p.w(), p.y() / p.w()};
}

// The map-pixel offset of a position from the anchor at the zoom.
Eigen::Vector2d offset(const LatLng& position, const QGeoCoordinate& anchor, double zoom) {
  // The world is 256 = 2^8 pixels wide at zoom 0 and doubles with each level, so at zoom 19 the
  // unit square is scaled by 2^27 = 134217728.
  const double scale = std::pow(2.0, zoom + 8.0);
  return scale * (quarn::flatearth::latLngToSquareUnitEarthTopLeft(position) -
                  quarn::flatearth::latLngToSquareUnitEarthTopLeft(
                      {anchor.latitude(), anchor.longitude()}));
}

TEST(MapImageData, settersSignalOnlyRealChanges) {
  MapImageData data;
  EXPECT_TRUE(data.visible());
  EXPECT_FALSE(data.coordinate().isValid());
  EXPECT_TRUE(data.transform().isIdentity());
  QSignalSpy zoom(&data, &MapImageData::zoomLevelChanged);
  // So close to the starting zoom that the setter takes it for no change.
  data.setZoomLevel(5e-10);
  EXPECT_EQ(zoom.count(), 0);
  // NaN never compares equal, not even to itself, so storing it twice signals twice.
  data.setZoomLevel(std::numeric_limits<double>::quiet_NaN());
  data.setZoomLevel(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(zoom.count(), 2);

  QSignalSpy transform(&data, &MapImageData::transformChanged);
  data.setTransform(QMatrix4x4());
  EXPECT_EQ(transform.count(), 0);
  QMatrix4x4 moved;
  // A thousandth of a pixel is already a real change for the matrix; only the repeated call stays
  // silent.
  moved.translate(1e-3F, 0.0F);
  data.setTransform(moved);
  data.setTransform(moved);
  EXPECT_EQ(transform.count(), 1);

  QSignalSpy coordinate(&data, &MapImageData::coordinateChanged);
  QSignalSpy visible(&data, &MapImageData::visibleChanged);
  data.setCoordinate({40.6, -93.0});
  data.setCoordinate({40.6, -93.0});
  // Images start visible, so this call is silent and only the next one signals.
  data.setVisible(true);
  data.setVisible(false);
  EXPECT_EQ(coordinate.count(), 1);
  EXPECT_EQ(visible.count(), 1);
}

// A QML Image reloads only when its source string changes. New pixels under the same id therefore
// need another string, and the trailing "?" alternates: plain, with "?", plain again.
TEST(MapImageData, newSourcesToggleForTheSameImage) {
  MapImageData data;
  const QUuid id = QUuid::createUuid();
  QSignalSpy source(&data, &MapImageData::imageSourceChanged);
  data.updateImageSource(id);
  const QString first = data.imageSource();
  data.updateImageSource(id);
  EXPECT_EQ(data.imageSource(), first + "?");
  data.updateImageSource(id);
  EXPECT_EQ(data.imageSource(), first);
  EXPECT_EQ(source.count(), 3);
}

TEST(MapImageData, theFullFitPutsTheCornersOnTheMap) {
  MapImageData data;
  data.setZoomLevel(kZoom);
  const GeoImageTransform transform = raster();
  QStringList order;
  // Direct connections run the lambdas inside the setters, so the list shows the real order: the
  // matrix is in place before the coordinate moves the item.
  QObject::connect(&data, &MapImageData::transformChanged, [&] { order << "transform"; });
  QObject::connect(&data, &MapImageData::coordinateChanged, [&] { order << "coordinate"; });
  ASSERT_TRUE(data.updateHomography(transform));
  EXPECT_EQ(order, (QStringList{"transform", "coordinate"}));

  const LatLng centre = transform.centerLatLng();
  EXPECT_NEAR(data.coordinate().latitude(), centre.lat, 1e-12);
  EXPECT_NEAR(data.coordinate().longitude(), centre.lng, 1e-12);
  // Pairs are row first, as pixelToLatLng takes them, while warp() takes the column first.
  const struct { double row, column; } corners[] = {{0, 0}, {kRows, kCols}, {0, kCols}, {kRows, 0}};
  for (const auto& corner : corners) {
    // Packs both numbers into one: row 400, column 600 shows as 4000600.
    SCOPED_TRACE(corner.row * 10000 + corner.column);
    const Eigen::Vector2d expected =
        offset(transform.pixelToLatLng(corner.row, corner.column), data.coordinate(), kZoom);
    EXPECT_LT((warp(data.transform(), corner.column, corner.row) - expected).norm(), 0.1);
  }
}

// The region starts 100 pixels outside the north-west corner and ends at column 300, 100 rows
// below the raster. Only columns 0 to 300 and rows 0 to 400 overlap, so the anchor belongs near
// column 150, row 200 and not at the raster's centre.
TEST(MapImageData, aRegionFitAnchorsAtTheOverlap) {
  MapImageData data;
  data.setZoomLevel(kZoom);
  const GeoImageTransform transform = raster();
  // The region covers the raster's western half and more.
  const LatLng northWest = transform.pixelToLatLng(-100, -100);
  const LatLng middle = transform.pixelToLatLng(kRows + 100, kCols / 2);
  const LatLng southEast{middle.lat, middle.lng};
  ASSERT_TRUE(data.updateHomography(transform,
                                    QGeoRectangle(QGeoCoordinate(northWest.lat, northWest.lng),
                                                  QGeoCoordinate(southEast.lat, southEast.lng))));
  const LatLng topLeft = transform.pixelToLatLng(0, 0);
  const LatLng bottom = transform.pixelToLatLng(kRows, 0);
  EXPECT_NEAR(data.coordinate().longitude(), (topLeft.lng + southEast.lng) / 2, 1e-6);
  EXPECT_NEAR(data.coordinate().latitude(), (topLeft.lat + bottom.lat) / 2, 1e-6);
  const LatLng centre = transform.centerLatLng();
  // The anchor lies 150 columns, or 7.5 m, west of the centre, which is about 9e-5 degrees of
  // longitude at this latitude.
  EXPECT_GT(std::abs(data.coordinate().longitude() - centre.lng), 5e-5);  // a quarter of 30 m

  // The pixel at the raster's top-left corner lands where the map draws it.
  const Eigen::Vector2d expected = offset(topLeft, data.coordinate(), kZoom);
  EXPECT_LT((warp(data.transform(), 0, 0) - expected).norm(), 0.1);
}

TEST(MapImageData, aCloneIsIndependentAndRefitsItsImage) {
  MapImageData data;
  data.setZoomLevel(kZoom);
  const GeoImageTransform transform = raster();
  ASSERT_TRUE(data.updateHomography(transform));
  data.setImageSource("image://imageProvider/x");
  const std::unique_ptr<MapImageData> copy = data.clone();
  // Without a QObject parent the unique_ptr is the clone's only owner.
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->imageSource(), data.imageSource());
  EXPECT_EQ(copy->coordinate(), data.coordinate());
  EXPECT_EQ(copy->transform(), data.transform());
  EXPECT_EQ(copy->zoomLevel(), kZoom);

  const LatLng northWest = transform.pixelToLatLng(0, 0);
  const LatLng southEast = transform.pixelToLatLng(kRows / 2, kCols / 2);
  // This overload gets corners but no raster transform, so it works only if the clone took over
  // the one from the earlier fit. The corners span the north-western quarter, which moves the
  // clone's anchor.
  ASSERT_TRUE(copy->updateHomography(northWest, southEast));
  EXPECT_NE(copy->coordinate(), data.coordinate());
  copy->setVisible(false);
  EXPECT_TRUE(data.visible());
  EXPECT_EQ(data.coordinate().latitude(), transform.centerLatLng().lat);
}

// Web Mercator has no finite position for the pole, so the fit has to give up. It must do so
// before either the coordinate or the matrix is stored; a half-applied fit would pair a new anchor
// with an old matrix.
TEST(MapImageData, aFitAtThePoleFailsAndKeepsThePlacement) {
  MapImageData data;
  data.setZoomLevel(kZoom);
  // A good fit first, so that there is a placement to lose.
  ASSERT_TRUE(data.updateHomography(raster()));
  const QGeoCoordinate before = data.coordinate();
  const QMatrix4x4 transformBefore = data.transform();
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(data.updateHomography(raster(true)));
  const auto errors = log.texts(LogLevel::ERROR);
  // One error line carries both the general prefix and the underlying reason.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Failed to populate MapImageData: "), std::string::npos);
  EXPECT_NE(errors[0].find("Latitude must be smaller than 90 degrees"), std::string::npos);
  EXPECT_EQ(data.coordinate(), before);
  EXPECT_EQ(data.transform(), transformBefore);
}

}  // namespace
