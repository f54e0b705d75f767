/*
 * Checks the projection of latitude and longitude to map pixels against independent sources: the
 * slippy-map tile formulas, Web Mercator metres and values worked out by hand. Positions first go
 * to a flat map of side 1 with its origin at the top left; the difference from an origin on that
 * map is then multiplied by a pixel factor that depends on the zoom. The tests cover the flat
 * step, the scaling, the rounding to whole pixels and the wrappers for Qt coordinates, variants
 * and polygons. Others pin down the answers for poles and invalid input, and the last covers the
 * matrix for image overlays.
 */
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"

#include "domain/common/helpers/CoordinatesHelpers/tests/TestSupport.h"

#include "Common/utils/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using helpers::coordinates::computeMatrix;
using helpers::coordinates::convertLatLngToPixel;
using helpers::coordinates::convertLatLngToPoint;
using helpers::coordinates::geoCoordinatesToMapPoints;
using helpers::coordinates::geoCoordinateToMapPixel;
using helpers::coordinates::geoCoordinateToMapPixelPoint;
using helpers::coordinates::geoPolygonToMapPixelPolygon;
using helpers::coordinates::latLngToMapPoints;
using helpers::coordinates::latLngToSquareUnitEarthTopLeft;
using helpers::coordinates::squareUnitToPixelFactor;
using quarn::coordinates::LatLng;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr double kPi = 3.14159265358979323846;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// World pixel position at a zoom level from the usual slippy-map tile
// formulas: tile x = (lng + 180) / 360 * 2^z, tile y = (1 - asinh(tan(lat)) /
// pi) / 2 * 2^z, 256 pixels per tile.
QPointF slippyPixel(const LatLng& position, double zoom) {
  // The number of tiles along one side of the world. The zoom may be fractional: 2.5 gives about
  // 5.66 tiles.
  const double tiles = std::exp2(zoom);
  const double latRad = position.lat * kPi / 180.0;
  // At zoom 0 the position (0, 0) gives (128, 128), the middle of the single tile. y grows
  // southwards, hence the subtraction from 1.
  return {(position.lng + 180.0) / 360.0 * tiles * 256.0,
          (1.0 - std::asinh(std::tan(latRad)) / kPi) / 2.0 * tiles * 256.0};
}

// Expected map point relative to an origin, which plays the part of the view's top-left corner.
// Positions east of it have positive x and positions south of it positive y.
QPointF slippyMapPoint(const LatLng& position, const LatLng& origin, double zoom) {
  return slippyPixel(position, zoom) - slippyPixel(origin, zoom);
}

void expectPointNear(const QPointF& actual, const QPointF& expected, double tolerance) {
  EXPECT_NEAR(actual.x(), expected.x(), tolerance);
  EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

// Needed because NaN equals nothing, so a point without a place cannot be compared with an
// expected point.
bool isNaNPoint(const QPointF& point) { return std::isnan(point.x()) && std::isnan(point.y()); }

// The factor is the width of the world in pixels, 256 * 2^zoom. Zoom 19 gives 2^27 = 134217728,
// and zooms that are negative or between whole levels follow the same formula.
TEST(MapProjection, pixelFactorDoublesPerZoomLevel) {
  struct Case {
    double zoom;
    double expected;
  };
  const Case cases[] = {
      {0.0, 256.0}, {1.0, 512.0}, {-1.0, 128.0}, {19.0, 134217728.0}, {1.5, 724.0773439350247}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    EXPECT_DOUBLE_EQ(squareUnitToPixelFactor(c.zoom), c.expected);
  }
}

// x is (lng + 180) / 360, so longitude 90 gives 270 / 360 = 0.75. y is 0 at about 85.05 degrees
// north and 1 at the same latitude south, the limits at which the Mercator world becomes a square.
TEST(MapProjection, flatMapCoordinatesOfKnownPositions) {
  struct Case {
    LatLng position;
    double x;
    double y;
  };
  const Case cases[] = {
      {{0, 0}, 0.5, 0.5},
      {{0, -180}, 0.0, 0.5},
      {{0, 180}, 1.0, 0.5},
      {{85.0511287798066, 0}, 0.5, 0.0},
      {{-85.0511287798066, 90}, 0.75, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.position));
    const Eigen::Vector2d flat = latLngToSquareUnitEarthTopLeft(c.position);
    EXPECT_NEAR(flat.x(), c.x, 1e-12);
    EXPECT_NEAR(flat.y(), c.y, 1e-12);
  }
}

// The pole lies infinitely far away in this projection. Both coordinates become NaN, although the
// longitude alone would still give an x. The message is compared in full, including how the
// numbers are printed and the line break at the end, and it must be the only error logged.
TEST(MapProjection, polesAreLoggedAndHaveNoPosition) {
  struct Case {
    LatLng position;
    const char* message;
  };
  const Case cases[] = {
      {{90, 10},
       "ERROR: Failed to convert coordinate from latlng 90, 10: Latitude must be "
       "smaller than 90 degrees\n"},
      {{-92.5, -7.25},
       "ERROR: Failed to convert coordinate from latlng -92.5, -7.25: Latitude "
       "must be smaller than 90 degrees\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    LogCapture log;
    const Eigen::Vector2d flat = latLngToSquareUnitEarthTopLeft(c.position);
    EXPECT_TRUE(std::isnan(flat.x()));
    EXPECT_TRUE(std::isnan(flat.y()));
    EXPECT_EQ(log.texts(LogLevel::ERROR), std::vector<std::string>{c.message});
  }
}

// Runs each case through the single-point function and the list function. Longitudes are
// subtracted as they are: from 179 to -179.5 is -358.5 degrees, about -8158 pixels at zoom 5, and
// not 1.5 degrees eastwards.
TEST(MapProjection, mapPointsAgreeWithSlippyMapTiles) {
  struct Case {
    LatLng position;
    LatLng origin;
    double zoom;
  };
  const Case cases[] = {
      {{0, 1}, {0, 0}, 0.0},
      {{52.52, 13.405}, {52.6, 13.2}, 12.0},
      {{-33.8688, 151.2093}, {-33.5, 150.9}, 9.0},
      {{60.0, -179.5}, {61.0, 179.0}, 5.0},  // longitudes are not wrapped
      {{45.0, 7.0}, {45.0, 7.0}, 18.0},
      {{70.0, -20.0}, {-10.0, 30.0}, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.position));
    const QPointF expected = slippyMapPoint(c.position, c.origin, c.zoom);
    // Scaled with the world size because rounding errors on the unit map grow by the same factor.
    // At zoom 12 this allows about 1e-6 pixels.
    const double tolerance = 1e-12 * squareUnitToPixelFactor(c.zoom);
    expectPointNear(convertLatLngToPoint(latLngToSquareUnitEarthTopLeft(c.origin),
                                         squareUnitToPixelFactor(c.zoom), c.position),
                    expected, tolerance);
    const QVector<QPointF> points = latLngToMapPoints(c.zoom, c.origin, {c.position, c.origin});
    ASSERT_EQ(points.size(), 2);
    expectPointNear(points[0], expected, tolerance);
    // Exactly zero, since the origin is subtracted from itself.
    EXPECT_EQ(points[1], QPointF(0, 0));
  }
}

TEST(MapProjection, worldPixelsAgreeWithWebMercatorMetres) {
  // Web-mercator metres from cs2cs EPSG:4326 EPSG:3857; the world is the
  // square of half-width pi * 6378137 m, with y growing southwards on the map.
  const double halfWorldM = kPi * 6378137.0;
  struct Case {
    LatLng position;
    double xM;
    double yM;
  };
  const Case cases[] = {
      {{52.52, 13.405}, 1492237.774084, 6894699.801282},
      {{-33.8688, 151.2093}, 16832542.279207, -4011198.647308},
      {{0, 1}, 111319.490793, 0.0},
      {{60, -179.5}, -19981848.597393, 8399737.889818},
  };
  const double zoom = 10.0;
  const double factor = squareUnitToPixelFactor(zoom);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.position));
    // Moves the metres, which have their zero in the centre of the world, to a top-left zero and
    // turns y around. For (0, 1), 111319.49 m east of the centre is 1/360 of the world width, so x
    // is (0.5 + 1/360) * 262144, about 131800.18 pixels.
    const QPointF expected((c.xM + halfWorldM) / (2.0 * halfWorldM) * factor,
                           (halfWorldM - c.yM) / (2.0 * halfWorldM) * factor);
    // cs2cs printed micrometres, far below a pixel of 150 m at this zoom.
    expectPointNear(convertLatLngToPoint(Eigen::Vector2d::Zero(), factor, c.position), expected,
                    1e-6);
  }
}

TEST(MapProjection, oneDegreeEastOnTheEquatorAtZoomZero) {
  const QPointF point = convertLatLngToPoint(latLngToSquareUnitEarthTopLeft({0, 0}),
                                             squareUnitToPixelFactor(0.0), {0, 1});
  EXPECT_NEAR(point.x(), 256.0 / 360.0, 1e-12);
  EXPECT_NEAR(point.y(), 0.0, 1e-12);
}

TEST(MapProjection, pixelsRoundHalvesAwayFromZero) {
  // The position (0, 0) is at (0.5, 0.5) on the flat map, so with factor 1 the
  // map point is (0.5, 0.5) - origin exactly.
  struct Case {
    double x;
    double y;
    long expectedX;
    long expectedY;
  };
  // Halves move away from zero on both sides, so 2.5 becomes 3 and -2.5 becomes -3. The last row
  // shows that huge values stop at the 32-bit limits, even where long has 64 bits.
  const Case cases[] = {
      {2.5, -2.5, 3, -3},
      {1.4, -1.6, 1, -2},
      {-0.5, 0.5, -1, 1},
      {0.49, -0.49, 0, 0},
      {1e12, -1e12, 2147483647L, -2147483648L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    // Solves for the origin that puts the map point at the wanted place: for x = 2.5 the origin is
    // -2, and 0.5 - (-2) = 2.5.
    const Eigen::Vector2d originUnit(0.5 - c.x, 0.5 - c.y);
    const Eigen::Vector2<long> pixel = convertLatLngToPixel(originUnit, 1.0, {0, 0});
    EXPECT_EQ(pixel.x(), c.expectedX);
    EXPECT_EQ(pixel.y(), c.expectedY);
  }
}

// Whole numbers have no NaN, so a position that cannot be projected gives pixel (0, 0). That is
// also the pixel of a position exactly at the origin, so the result alone does not tell the two
// apart.
TEST(MapProjection, positionsWithoutPlaceGiveZeroPixels) {
  LogCapture log;
  const Eigen::Vector2<long> pole = convertLatLngToPixel(Eigen::Vector2d::Zero(), 256.0, {90, 0});
  EXPECT_EQ(pole, Eigen::Vector2<long>(0, 0));
  // The text given to count is just a part of the logged line.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Failed to convert coordinate from latlng 90, 0"), 1u);

  const Eigen::Vector2<long> missing =
      convertLatLngToPixel(Eigen::Vector2d::Zero(), 256.0, {kNaN, kNaN});
  EXPECT_EQ(missing, Eigen::Vector2<long>(0, 0));
}

// The altitude of 500 in the first coordinate must have no effect: the expected point is computed
// from latitude and longitude alone.
TEST(MapProjection, geoCoordinatesAreRelativeToTheTopLeftCorner) {
  const QGeoCoordinate topLeft(46.0, 7.0);
  const QList<QGeoCoordinate> coordinates = {QGeoCoordinate(45.9, 7.1, 500.0),
                                             QGeoCoordinate(46.0, 7.0), QGeoCoordinate(45.0, 8.0)};
  const double zoom = 11.0;
  const QVector<QPointF> points = geoCoordinatesToMapPoints(zoom, topLeft, coordinates);
  ASSERT_EQ(points.size(), 3);
  expectPointNear(points[0], slippyMapPoint({45.9, 7.1}, {46, 7}, zoom), 1e-6);
  EXPECT_EQ(points[1], QPointF(0, 0));
  expectPointNear(points[2], slippyMapPoint({45, 8}, {46, 7}, zoom), 1e-6);
}

// An invalid corner is answered differently by return type: the list functions give an empty list,
// the single point is NaN in both coordinates, and the whole pixel is (0, 0).
TEST(MapProjection, invalidTopLeftGivesNoMapPoints) {
  const QList<QGeoCoordinate> coordinates = {QGeoCoordinate(1, 1)};
  EXPECT_TRUE(geoCoordinatesToMapPoints(3.0, QGeoCoordinate(), coordinates).isEmpty());
  EXPECT_TRUE(geoCoordinatesToMapPoints(3.0, QGeoCoordinate(),
                                        QList<QVariant>{QVariant::fromValue(coordinates[0])})
                  .isEmpty());
  EXPECT_TRUE(isNaNPoint(geoCoordinateToMapPixelPoint(3.0, QGeoCoordinate(), coordinates[0])));
  EXPECT_EQ(geoCoordinateToMapPixel(3.0, QGeoCoordinate(), coordinates[0]), QPoint(0, 0));
}

// Only the top-left corner is checked. An invalid entry in the list becomes a NaN point in its own
// place, so the result keeps the length and order of the input.
TEST(MapProjection, listedCoordinatesAreNotChecked) {
  const QVector<QPointF> points = geoCoordinatesToMapPoints(
      3.0, QGeoCoordinate(0, 0), QList<QGeoCoordinate>{QGeoCoordinate(), QGeoCoordinate(1, 1)});
  ASSERT_EQ(points.size(), 2);
  EXPECT_TRUE(isNaNPoint(points[0]));
  EXPECT_FALSE(isNaNPoint(points[1]));
}

TEST(MapProjection, variantListsProjectLikeCoordinateLists) {
  const QGeoCoordinate topLeft(10.0, -20.0);
  const QList<QGeoCoordinate> coordinates = {QGeoCoordinate(9.5, -19.0),
                                             QGeoCoordinate(8.0, -21.0)};
  QList<QVariant> variants;
  for (const QGeoCoordinate& coordinate : coordinates) {
    variants.append(QVariant::fromValue(coordinate));
  }
  variants.append(QVariant(QStringLiteral("not a coordinate")));

  const QVector<QPointF> expected = geoCoordinatesToMapPoints(6.0, topLeft, coordinates);
  const QVector<QPointF> points = geoCoordinatesToMapPoints(6.0, topLeft, variants);
  ASSERT_EQ(points.size(), 3);
  // The first two points are compared separately because the third is NaN and would make a
  // comparison of the whole lists fail.
  EXPECT_EQ(points.mid(0, 2), expected);
  EXPECT_TRUE(isNaNPoint(points[2]));
}

// The whole pixel must be the rounded form of the point from geoCoordinateToMapPixelPoint, so the
// two functions cannot drift apart. The last case projects the corner itself.
TEST(MapProjection, singleCoordinateAndItsRoundedPixel) {
  const QGeoCoordinate topLeft(46.0, 7.0);
  struct Case {
    QGeoCoordinate coordinate;
    double zoom;
  };
  const Case cases[] = {{QGeoCoordinate(45.99, 7.01), 15.0},
                        {QGeoCoordinate(46.3, 6.2), 9.0},
                        {QGeoCoordinate(46.0, 7.0), 4.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.coordinate));
    const QPointF expected =
        slippyMapPoint({c.coordinate.latitude(), c.coordinate.longitude()}, {46, 7}, c.zoom);
    const QPointF point = geoCoordinateToMapPixelPoint(c.zoom, topLeft, c.coordinate);
    expectPointNear(point, expected, 1e-6);
    EXPECT_EQ(
        geoCoordinateToMapPixel(c.zoom, topLeft, c.coordinate),
        QPoint(static_cast<int>(std::round(point.x())), static_cast<int>(std::round(point.y()))));
  }
}

TEST(MapProjection, polygonPathFillsTheOutputPolygon) {
  QGeoPolygon polygon(
      QList<QGeoCoordinate>{QGeoCoordinate(1, 1), QGeoCoordinate(1, 2), QGeoCoordinate(2, 2)});
  polygon.addHole(QList<QGeoCoordinate>{QGeoCoordinate(1.2, 1.5), QGeoCoordinate(1.5, 1.8),
                                        QGeoCoordinate(1.5, 1.5)});
  const QGeoCoordinate topLeft(3, 0);
  // Starts with seven points, more than the path has, so that any left over from before would show
  // in the size check.
  QPolygonF out(QVector<QPointF>(7, QPointF(-1, -1)));
  geoPolygonToMapPixelPolygon(4.0, topLeft, polygon, out);
  EXPECT_EQ(out, QPolygonF(geoCoordinatesToMapPoints(4.0, topLeft, polygon.path())));
  EXPECT_EQ(out.size(), 3);

  // The output still holds the three points of the first call; a polygon without a path must clear
  // them.
  geoPolygonToMapPixelPolygon(4.0, topLeft, QGeoPolygon(), out);
  EXPECT_TRUE(out.isEmpty());
}

// The 3 x 3 homography takes image pixels (x, y, 1) to the flat map. The 4 x 4 matrix holds the
// same mapping with an unused z, and the zoom factor is built into its x and y rows.
TEST(MapProjection, matrixMapsImagePixelsToMapPixels) {
  Eigen::Matrix3d homography;
  homography << 2e-6, 1e-7, -3e-4,  //
      -2e-7, 3e-6, 1e-4,            //
      1e-5, -2e-5, 1.0;
  const double zoom = 12.0;
  const QMatrix4x4 matrix = computeMatrix(homography, zoom);

  const double factor = std::exp2(zoom + 8.0);
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const int source = row == 3 ? 2 : row;  // the homography's w row is the matrix's fourth
    // The homography's third column, the translation, moves to the fourth. So matrix(0, 3) is
    // -3e-4 * 2^20, about -314.57, and row and column 2 stay zero.
    for (int col = 0; col < 4; ++col) {
      if (row == 2 || col == 2) {
        EXPECT_EQ(matrix(row, col), 0.0f);
        continue;
      }
      // The w row is not scaled. Scaling it as well would cancel the factor in the division by w.
      const double scale = source == 2 ? 1.0 : factor;
      EXPECT_EQ(matrix(row, col),
                static_cast<float>(homography(source, col == 3 ? 2 : col) * scale));
    }
  }

  // The corners of a 4000 x 3000 image and one fractional pixel inside it. At (4000, 3000) w is 1
  // + 0.04 - 0.06 = 0.98, so the perspective division really matters: x is 0.008 / 0.98 * 2^20,
  // about 8559.8.
  const QPointF pixels[] = {{0, 0}, {4000, 0}, {0, 3000}, {4000, 3000}, {1234.5, 678.25}};
  for (const QPointF& pixel : pixels) {
    SCOPED_TRACE(::testing::PrintToString(pixel));
    const Eigen::Vector3d flat = homography * Eigen::Vector3d(pixel.x(), pixel.y(), 1.0);
    const QPointF expected(flat.x() / flat.z() * factor, flat.y() / flat.z() * factor);
    const QPointF mapped = matrix.map(pixel);
    // The matrix holds floats.
    expectPointNear(mapped, expected, 1e-5 * (std::abs(expected.x()) + std::abs(expected.y())));
  }
}

}  // namespace
