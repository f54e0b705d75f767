/*
 * Checks the projection of positions onto the unit-square flat map and the homographies from
 * pixels to that map. The homographies come from georeferenced rasters, held images, latitude and
 * longitude rectangles, and posed cameras. Most expectations share one scheme: a pixel, written as
 * (column, row), goes through the homography with `apply` and is compared with `flatOffset`, the
 * flat position relative to the anchor. Failure cases start from recognisable output values and
 * check that these survive. The last test covers the rescaling of a finished homography.
 */
#include "Meridane/flatearth/FlatEarth.h"

#include "Common/coordinates/testing/LatLngPrinting.h"
#include "Common/image/Image.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/flatearth/HomographyEstimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quarn::flatearth {
namespace {

using coordinates::LatLng;
using coordinates::ProjectedCoordinates;
using geoimage::GeoImageTransform;
using geoimage::GeoImageTransformUnits;
using geoimage::GeolocatedImage;

// Length of the equator of the web-mercator sphere, in metres.
constexpr double kWebMercatorCircumferenceM = 2.0 * 3.141592653589793 * 6378137.0;
// One metre on the flat map is about 3e-8 at mid latitudes. A homography
// follows the curvature of the mercator latitudes to millimetres over a few
// hundred metres, but only to decimetres over a few kilometres.
constexpr double kFlatMillimetre = 3e-11;
// Ten times the millimetre above; the tests multiply these two units to state tolerances that grow
// with the extent covered.
constexpr double kFlatCentimetre = 3e-10;

// Divides by the third coordinate, which varies from pixel to pixel once the last row of `h` is
// not 0, 0, 1.
Eigen::Vector2d apply(const Eigen::Matrix3d& h, const Eigen::Vector2d& p) {
  return (h * p.homogeneous()).hnormalized();
}

// The offset is zero at the anchor. Flat y grows southwards, so a position north of the anchor has
// a negative y.
Eigen::Vector2d flatOffset(const LatLng& position, const LatLng& anchor) {
  return latLngToSquareUnitEarthTopLeft(position) - latLngToSquareUnitEarthTopLeft(anchor);
}

// A north-up raster of `gsd` metres whose pixel corner (0, 0) is at `topLeft`.
GeoImageTransform rasterAt(const char* system, const LatLng& topLeft, double gsd, long rows,
                           long cols) {
  // The corner is converted to the units of the system first, because the pixel matrix maps to
  // those units and not to degrees.
  const Eigen::Vector2d origin = ProjectedCoordinates(system).latLngToUnits(topLeft);
  return GeoImageTransform(
      GeoImageTransformUnits(system, geoimage::makePxToUnitsMatrix(gsd, origin), rows, cols));
}

// 300 rows and 400 columns of 0.5 m cover 150 m by 200 m, small enough for the millimetre
// tolerance.
GeoImageTransform munichRaster() { return rasterAt("EPSG:32632", {48.1, 11.55}, 0.5, 300, 400); }

// The order is top left, top right, bottom left, bottom right; `pixelToLatLng` takes the row
// before the column.
std::array<LatLng, 4> cornerPositions(const GeoImageTransform& t) {
  const double rows = static_cast<double>(t.rows());
  const double cols = static_cast<double>(t.cols());
  return {t.pixelToLatLng(0.0, 0.0), t.pixelToLatLng(0.0, cols), t.pixelToLatLng(rows, 0.0),
          t.pixelToLatLng(rows, cols)};
}

// Every pixel position of the raster that the homography is checked at: the
// corners, the centre and a few positions off the sampling grid.
void expectPlacesRaster(const GeoImageTransform& t, const Eigen::Matrix3d& h, const LatLng& anchor,
                        double tolerance) {
  const double rows = static_cast<double>(t.rows());
  const double cols = static_cast<double>(t.cols());
  const Eigen::Vector2d pixels[] = {{0.0, 0.0},
                                    {cols, 0.0},
                                    {0.0, rows},
                                    {cols, rows},
                                    {cols / 2, rows / 2},
                                    {0.13 * cols, 0.71 * rows},
                                    {0.9 * cols, 0.05 * rows}};
  for (const Eigen::Vector2d& pixel : pixels) {
    SCOPED_TRACE(::testing::Message() << "pixel " << pixel.transpose());
    // The pixel vector holds the column in x and the row in y, so the two are swapped for
    // `pixelToLatLng`.
    const Eigen::Vector2d expected = flatOffset(t.pixelToLatLng(pixel.y(), pixel.x()), anchor);
    EXPECT_LT((apply(h, pixel) - expected).norm(), tolerance);
  }
}

// Compares the message as well as the type, so an out_of_range thrown for some other reason does
// not pass. FAIL returns from this helper only, and the calling test goes on.
void expectLatitudeRefused(const std::function<void()>& call) {
  try {
    call();
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Latitude must be smaller than 90 degrees");
  }
}

// Values that no computed result is expected to equal, so a write to an output on a failing path
// shows up in the comparison.
const Eigen::Matrix3d kUntouched = Eigen::Matrix3d::Constant(7.0);
const LatLng kUntouchedAnchor{-1.0, -2.0};

TEST(LatLngToSquareUnitEarthTopLeft, matchesWebMercator) {
  // Half the equator, about 20037508.34 m, is the distance from longitude 0 to longitude 180, and
  // so from flat x 0.5 to flat x 1.
  const double equatorY = kWebMercatorCircumferenceM / 2.0;
  struct Case {
    LatLng position;
    // EPSG:3857 metres, from cs2cs EPSG:4326 EPSG:3857.
    double x, y;
  };
  const Case cases[] = {
      {{0.0, 0.0}, 0.0, 0.0},
      {{0.0, -180.0}, -equatorY, 0.0},
      {{0.0, 180.0}, equatorY, 0.0},
      {{85.0511287798, -180.0}, -20037508.342789, 20037508.342781},
      {{48.138631, 11.573477}, 1288353.566348, 6129949.159680},
      {{-33.8688, 151.2093}, 16832542.279207, -4011198.647308},
      {{-60.5, -75.25}, -8376791.682194, -8511908.692205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.position));
    const Eigen::Vector2d flat = latLngToSquareUnitEarthTopLeft(c.position);
    EXPECT_NEAR(flat.x(), c.x / kWebMercatorCircumferenceM + 0.5, 1e-12);
    // Mercator y grows to the north and flat y to the south, hence the subtraction. At latitude
    // 85.0511287798 the northing is half the circumference, which gives a flat y of 0, the top
    // edge of the square.
    EXPECT_NEAR(flat.y(), 0.5 - c.y / kWebMercatorCircumferenceM, 1e-12);
  }
  EXPECT_EQ(latLngToSquareUnitEarthTopLeft({0.0, 0.0}), Eigen::Vector2d(0.5, 0.5));
  // Longitudes are not wrapped: 540 / 360 + 0.5 = 2, one and a half turns east of the meridian at
  // 0.5.
  EXPECT_EQ(latLngToSquareUnitEarthTopLeft({10.0, 540.0}).x(), 2.0);
}

TEST(LatLngToSquareUnitEarthTopLeft, refusesThePoles) {
  // Both poles and values beyond them on either side must be refused, so a check of the positive
  // side alone would fail here.
  for (double lat : {90.0, -90.0, 90.5, -123.0}) {
    SCOPED_TRACE(lat);
    expectLatitudeRefused([lat] { latLngToSquareUnitEarthTopLeft({lat, 0.0}); });
  }
  // Latitudes close to the pole are still accepted and land outside the square: 89.999 degrees
  // gives a flat y of about -1.35.
  EXPECT_GT(latLngToSquareUnitEarthTopLeft({89.999, 0.0}).y(), -10.0);
}

TEST(ComputeHomographyToFlatMap, rasterIsAnchoredAtItsCentre) {
  const GeoImageTransform transform = munichRaster();
  Eigen::Matrix3d h;
  LatLng anchor;
  ASSERT_TRUE(computeHomographyToFlatMap(transform, h, anchor));
  EXPECT_EQ(anchor, transform.centerLatLng());
  // Column 200 and row 150 are the middle of the 400 x 300 raster, so this pixel has to map to a
  // zero offset.
  EXPECT_LT(apply(h, {200.0, 150.0}).norm(), kFlatMillimetre);
  expectPlacesRaster(transform, h, anchor, kFlatMillimetre);
}

TEST(ComputeHomographyToFlatMap, rasterInFeetAndRotated) {
  Eigen::Matrix3d rotated;
  const Eigen::Vector2d origin = ProjectedCoordinates("EPSG:2263").latLngToUnits({40.7, -74.0});
  // The pixel axes become (3, 1) and (1, -3) in feet, which are perpendicular and both sqrt(10),
  // about 3.16 feet, long. The raster is thus turned by about 18 degrees, and its 700 columns span
  // some 675 m, which is why the tolerance below is ten times wider.
  rotated << 3.0, 1.0, origin.x(), 1.0, -3.0, origin.y(), 0.0, 0.0, 1.0;
  const GeoImageTransform transform(GeoImageTransformUnits("EPSG:2263", rotated, 500, 700));
  Eigen::Matrix3d h;
  LatLng anchor;
  ASSERT_TRUE(computeHomographyToFlatMap(transform, h, anchor));
  expectPlacesRaster(transform, h, anchor, 10 * kFlatMillimetre);
}

TEST(ComputeHomographyToFlatMap, imageUsesItsTransform) {
  const GeoImageTransform transform = munichRaster();
  auto raster = std::make_unique<image::Image<unsigned char>>();
  raster->allocate(1, transform.rows(), transform.cols(), true);
  const GeolocatedImage held(std::move(raster), transform);

  Eigen::Matrix3d fromImage, fromTransform;
  LatLng imageAnchor, transformAnchor;
  ASSERT_TRUE(computeHomographyToFlatMap(held, fromImage, imageAnchor));
  ASSERT_TRUE(computeHomographyToFlatMap(transform, fromTransform, transformAnchor));
  // Exact equality is intended: the image has to give the same matrix and anchor as its transform,
  // with no rounding difference.
  EXPECT_EQ(fromImage, fromTransform);
  EXPECT_EQ(imageAnchor, transformAnchor);
}

TEST(ComputeHomographyToFlatMap, imageWithoutRasterWritesNothing) {
  // The transform is a valid one that succeeds elsewhere, so the false result can only come from
  // the null raster.
  const GeolocatedImage empty(nullptr, munichRaster());
  Eigen::Matrix3d h = kUntouched;
  LatLng anchor = kUntouchedAnchor;
  EXPECT_FALSE(computeHomographyToFlatMap(empty, h, anchor));
  EXPECT_EQ(h, kUntouched);
  EXPECT_EQ(anchor, kUntouchedAnchor);
}

TEST(ComputeHomographyToFlatMap, imageInAGeographicSystemThrows) {
  testing::LogCapture log;
  auto raster = std::make_unique<image::Image<unsigned char>>();
  raster->allocate(1, 10, 10, true);
  // The raster is present this time, which separates this case from the one above: here an
  // exception leaves the function instead of a false result.
  const GeolocatedImage held(std::move(raster),
                             GeoImageTransformUnits("EPSG:4326", Eigen::Matrix3d::Identity()));
  Eigen::Matrix3d h = kUntouched;
  LatLng anchor = kUntouchedAnchor;
  EXPECT_THROW(computeHomographyToFlatMap(held, h, anchor), std::runtime_error);
  EXPECT_EQ(h, kUntouched);
}

// Each rectangle encloses its raster completely, so the anchor depends on the raster's corners
// alone: it is the middle of their smallest and largest latitudes and longitudes, not the middle
// of the rectangle.
TEST(ComputeHomographyToFlatMap, rectangleAroundTheRasterAnchorsAtItsCornerBox) {
  struct Case {
    const char* name;
    GeoImageTransform transform;
    LatLng northWest, southEast;
  };
  const Case cases[] = {
      {"Munich", rasterAt("EPSG:32632", {48.1, 11.55}, 10.0, 300, 400), {49.0, 11.0}, {48.0, 12.0}},
      // The rectangle crosses the 180 degree meridian; the raster lies east of it.
      {"east of 180",
       rasterAt("EPSG:32601", {10.2, -179.9}, 10.0, 300, 400),
       {20.0, 170.0},
       {0.0, -170.0}},
      // The same rectangle; the raster lies west of it.
      {"west of 180",
       rasterAt("EPSG:32660", {10.2, 175.0}, 10.0, 300, 400),
       {20.0, 170.0},
       {0.0, -170.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<LatLng, 4> corners = cornerPositions(c.transform);
    // Grid north and true north differ in a UTM zone, so the extremes may lie at any corner and
    // all four are compared. Given an initializer list, std::minmax returns values rather than
    // references, so the bindings outlive the list.
    const auto [minLat, maxLat] =
        std::minmax({corners[0].lat, corners[1].lat, corners[2].lat, corners[3].lat});
    const auto [minLng, maxLng] =
        std::minmax({corners[0].lng, corners[1].lng, corners[2].lng, corners[3].lng});

    Eigen::Matrix3d h;
    LatLng anchor;
    ASSERT_TRUE(computeHomographyToFlatMap(c.transform, c.northWest, c.southEast, h, anchor));
    EXPECT_NEAR(anchor.lat, (minLat + maxLat) / 2.0, 1e-12);
    EXPECT_NEAR(anchor.lng, (minLng + maxLng) / 2.0, 1e-12);
    // These rasters measure 3 km by 4 km, where a homography no longer follows the projection to
    // millimetres; the bound is about half a metre.
    expectPlacesRaster(c.transform, h, anchor, 50 * kFlatCentimetre);
  }
}

TEST(ComputeHomographyToFlatMap, rectangleCutsTheRaster) {
  const GeoImageTransform transform = rasterAt("EPSG:32632", {48.1, 11.55}, 10.0, 300, 400);
  const std::array<LatLng, 4> corners = cornerPositions(transform);
  const LatLng centre = transform.centerLatLng();
  // The south and west edges of the box around the raster's corners. The rectangle reaches far
  // beyond both, so these two edges limit the overlap.
  const double south = std::min({corners[0].lat, corners[1].lat, corners[2].lat, corners[3].lat});
  const double west = std::min({corners[0].lng, corners[1].lng, corners[2].lng, corners[3].lng});

  // Only the south-west quarter of the raster is inside the rectangle.
  Eigen::Matrix3d h;
  LatLng anchor;
  // The rectangle's north and east edges run through the raster's centre, while its south edge at
  // latitude 40 and its west edge at longitude 0 are well outside the raster.
  ASSERT_TRUE(
      computeHomographyToFlatMap(transform, {centre.lat, 0.0}, {40.0, centre.lng}, h, anchor));
  EXPECT_NEAR(anchor.lat, (south + centre.lat) / 2.0, 1e-12);
  EXPECT_NEAR(anchor.lng, (west + centre.lng) / 2.0, 1e-12);

  for (const LatLng& position :
       {anchor, LatLng{south + 0.001, west + 0.001}, LatLng{centre.lat - 0.002, centre.lng}}) {
    SCOPED_TRACE(::testing::PrintToString(position));
    // Goes from position to pixel, the reverse of `expectPlacesRaster`, because the points of
    // interest are chosen by their place in the overlap.
    const Eigen::Vector2d pixel = transform.latLngToFloatingPixel(position);
    EXPECT_LT((apply(h, pixel) - flatOffset(position, anchor)).norm(), 10 * kFlatCentimetre);
  }
}

TEST(ComputeHomographyToFlatMap, rectangleOfKnownSizeFillsIt) {
  // Symmetric about the equator, so the flat rectangle's centre is the
  // anchor's flat position and all five pairs agree.
  const LatLng northWest{10.0, 20.0};
  const LatLng southEast{-10.0, 23.0};
  Eigen::Matrix3d h;
  LatLng anchor;
  // The size is given as rows, then columns, so 4 and 6 describe a pixel rectangle 6 wide and 4
  // high, as the corner pixels below show.
  ASSERT_TRUE(computeHomographyToFlatMap(northWest, southEast, 4, 6, h, anchor));
  EXPECT_EQ(anchor, (LatLng{0.0, 21.5}));
  struct Case {
    Eigen::Vector2d pixel;
    LatLng position;
  };
  const Case cases[] = {{{0.0, 0.0}, northWest},
                        {{6.0, 0.0}, {10.0, 23.0}},
                        {{0.0, 4.0}, {-10.0, 20.0}},
                        {{6.0, 4.0}, southEast},
                        {{3.0, 2.0}, anchor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pixel " << c.pixel.transpose());
    EXPECT_LT((apply(h, c.pixel) - flatOffset(c.position, anchor)).norm(), 1e-12);
  }
}

TEST(ComputeHomographyToFlatMap, rectangleOfOddSizeAnchorsAtTheTruncatedCentre) {
  const LatLng northWest{50.0, 5.0};
  const LatLng southEast{48.0, 9.0};
  Eigen::Matrix3d h;
  LatLng anchor;
  // With 3 rows and 5 columns the centre is halved in integers: 5 / 2 = 2 and 3 / 2 = 1, so pixel
  // (2, 1) is tied to the anchor instead of (2.5, 1.5).
  ASSERT_TRUE(computeHomographyToFlatMap(northWest, southEast, 3, 5, h, anchor));
  EXPECT_EQ(anchor, (LatLng{49.0, 7.0}));

  HomographyModel expected;
  // The fifth pair does not fit the homography through the four corners, so the result is a least
  // squares compromise. Changing the set of pairs or the rounding of the centre would change it.
  ASSERT_TRUE(estimateHomography(expected, {{{0.0, 0.0}, flatOffset(northWest, anchor)},
                                            {{5.0, 0.0}, flatOffset({50.0, 9.0}, anchor)},
                                            {{0.0, 3.0}, flatOffset({48.0, 5.0}, anchor)},
                                            {{5.0, 3.0}, flatOffset(southEast, anchor)},
                                            {{2.0, 1.0}, Eigen::Vector2d::Zero()}}));
  EXPECT_TRUE(h.isApprox(expected.forward, 1e-12)) << h << "\n\n" << expected.forward;
}

TEST(ComputeHomographyToFlatMap, rectangleReachingAPoleThrows) {
  Eigen::Matrix3d h = kUntouched;
  LatLng anchor;
  // The pole is reached by the north-west corner here and by the south-east corner in the second
  // call, so both corners are covered.
  expectLatitudeRefused([&] {
    computeHomographyToFlatMap({90.0, 0.0}, {80.0, 10.0}, 10, 10, h, anchor);
  });
  EXPECT_EQ(h, kUntouched);
  expectLatitudeRefused([&] {
    computeHomographyToFlatMap({-80.0, 0.0}, {-90.0, 10.0}, 10, 10, h, anchor);
  });
}

// Looks straight down: image right is east, image down is south.
Eigen::Quaterniond nadir() {
  // diag(1, -1, -1) is a half turn about x. It keeps x pointing east, turns the image's y to the
  // south and the viewing axis z downwards.
  return Eigen::Quaterniond(Eigen::Vector3d(1.0, -1.0, -1.0).asDiagonal().toDenseMatrix());
}

TEST(ComputeHomographyGraphNode, nadirCameraSeesARectangle) {
  const ProjectedCoordinates localCS(LatLng{47.3, 8.5}, coordinates::TransverseMercatorType::LOCAL);
  struct Case {
    const char* name;
    surface::Plane plane;
    double heightM;  // of the camera above the plane
  };
  // A plane a, b, c, d holds the points with a x + b y + c z = d. The last two cases are the same
  // plane, since 40 / 2 = 20, and the camera at z = 100 is 80 m above both.
  const Case cases[] = {
      {"ground at 0", {0.0, 0.0, 1.0, 0.0}, 100.0},
      {"ground at 20", {0.0, 0.0, 1.0, 20.0}, 80.0},
      {"normal not unit", {0.0, 0.0, 2.0, 40.0}, 80.0},
  };
  const Eigen::Vector3d position(50.0, -20.0, 100.0);
  // The function does not return its anchor; the test expects it to be the position straight below
  // the camera.
  const LatLng below = localCS.toGPS(position.head<2>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eigen::Matrix3d h;
    ASSERT_TRUE(
        computeHomographyGraphNode(3000, 4000, 1000.0, position, nadir(), c.plane, localCS, h));
    // Half extents: 2000 and 1500 pixels at a focal length of 1000 pixels.
    const double halfWidthM = 2.0 * c.heightM;
    // At a height of 80 m the half extents are 160 m and 120 m.
    const double halfHeightM = 1.5 * c.heightM;
    struct Corner {
      Eigen::Vector2d pixel;
      Eigen::Vector2d groundOffsetM;
    };
    // Row 0 is the northern edge, so the upper pixels have a positive northing offset.
    const Corner corners[] = {{{0.0, 0.0}, {-halfWidthM, halfHeightM}},
                              {{4000.0, 0.0}, {halfWidthM, halfHeightM}},
                              {{0.0, 3000.0}, {-halfWidthM, -halfHeightM}},
                              {{4000.0, 3000.0}, {halfWidthM, -halfHeightM}}};
    for (const Corner& corner : corners) {
      SCOPED_TRACE(::testing::Message() << "pixel " << corner.pixel.transpose());
      const LatLng ground = localCS.toGPS(position.head<2>() + corner.groundOffsetM);
      EXPECT_LT((apply(h, corner.pixel) - flatOffset(ground, below)).norm(), 1e-13);
    }
    // The middle pixel looks straight down and has to land on the anchor. The homography only
    // approximates the projection between the corners, hence a wider tolerance than the one used
    // for them.
    EXPECT_LT(apply(h, {2000.0, 1500.0}).norm(), kFlatCentimetre);
  }
}

TEST(ComputeHomographyGraphNode, fewerThanFourCornersOnTheGroundGiveNothing) {
  const ProjectedCoordinates localCS(LatLng{47.3, 8.5}, coordinates::TransverseMercatorType::LOCAL);
  const surface::Plane ground{0.0, 0.0, 1.0, 0.0};
  // Turned about east so that the view leans north: the upper corner rays
  // point above the horizon.
  const Eigen::Quaterniond tilted =
      Eigen::AngleAxisd(70.0 / 180.0 * 3.141592653589793, Eigen::Vector3d::UnitX()) * nadir();
  // Looking at the horizon with a long lens: every ray nearly parallel to the
  // ground.
  const Eigen::Quaterniond horizontal =
      Eigen::AngleAxisd(3.141592653589793 / 2.0, Eigen::Vector3d::UnitX()) * nadir();
  struct Case {
    const char* name;
    Eigen::Vector3d position;
    Eigen::Quaterniond rotation;
    double focalPx;
  };
  // In the tilted case the two lower corner rays still meet the ground, so a partial set of
  // corners must be refused too. In the grazing case the lower rays descend by only 1500 / 1e6 =
  // 0.0015 per metre and would meet the ground some 67 km away.
  const Case cases[] = {
      {"tilted above the horizon", {0.0, 0.0, 100.0}, tilted, 1000.0},
      {"under the plane", {0.0, 0.0, -100.0}, nadir(), 1000.0},
      {"grazing rays", {0.0, 0.0, 100.0}, horizontal, 1e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eigen::Matrix3d h = kUntouched;
    EXPECT_FALSE(computeHomographyGraphNode(3000, 4000, c.focalPx, c.position, c.rotation, ground,
                                            localCS, h));
    EXPECT_EQ(h, kUntouched);
  }
}

TEST(ComputeHomographyGraphNode, exceptionsAreLoggedAndGiveFalse) {
  // So far north in web mercator that the anchor is the pole itself.
  const ProjectedCoordinates webMercator("EPSG:3857");
  // 1e9 m divided by the sphere's radius is about 157, and the inverse projection of that rounds
  // to a latitude of exactly 90 degrees.
  const Eigen::Vector3d position(0.0, 1e9, 100.0);
  const surface::Plane ground{0.0, 0.0, 1.0, 0.0};
  Eigen::Matrix3d h = kUntouched;
  {
    testing::LogCapture log;
    EXPECT_FALSE(
        computeHomographyGraphNode(30, 40, 10.0, position, nadir(), ground, webMercator, h));
    // Exactly one line is expected, so the exception must be reported once and not again by a
    // caller further up.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, log::LogLevel::WARNING);
    EXPECT_EQ(log.lines()[0].text,
              "WARNING: Exception in function computeHomographyGraphNode. "
              "Latitude must be smaller than 90 degrees\n");
  }
  {
    // A capture at level ERROR does not record the warning, yet the result is still false. The
    // separate scope ends the first capture before this one begins.
    testing::LogCapture quiet(log::LogLevel::ERROR);
    EXPECT_FALSE(
        computeHomographyGraphNode(30, 40, 10.0, position, nadir(), ground, webMercator, h));
    EXPECT_TRUE(quiet.lines().empty());
  }
  EXPECT_EQ(h, kUntouched);
}

TEST(ScaleHomography, scalesTheFirstTwoRows) {
  Eigen::Matrix3d h;
  h << 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0.1, 0.2, 1.0;
  EXPECT_EQ(scaleHomography(h, 1.0), h);
  // All three factors are powers of two, so the multiplications are exact and the matrices can be
  // compared with EXPECT_EQ.
  for (double s : {256.0, 0.5, std::pow(2.0, 18.0 + 8.0)}) {
    SCOPED_TRACE(s);
    const Eigen::Matrix3d scaled = scaleHomography(h, s);
    const Eigen::Matrix3d expected = Eigen::Vector3d(s, s, 1.0).asDiagonal() * h;
    EXPECT_EQ(scaled, expected);
    // The third row must stay as it is: it supplies the divisor in `apply`, and scaling it as well
    // would cancel the effect of the other two rows.
    EXPECT_EQ(Eigen::RowVector3d(scaled.row(2)), Eigen::RowVector3d(h.row(2)));
    // Flat-map offsets become s times larger.
    const Eigen::Vector2d p(3.0, 4.0);
    EXPECT_TRUE(apply(scaled, p).isApprox(s * apply(h, p), 1e-14));
  }
}

}  // namespace
}  // namespace quarn::flatearth
