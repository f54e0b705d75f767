/*
 * Checks how GeometryItem is made from vector-file geometries, how it measures itself and how it
 * is written back. Most tests turn fixture polygons into a geometry with closed rings and pass it
 * to created(), which hands over an item with open paths. Areas and lengths are compared with the
 * results of ogr2ogr, ogrinfo and geod, which run as separate programs and so must be installed.
 * Items whose type and polygons disagree cannot come from there and are built directly or through
 * RawItem.
 */
#include "domain/core/models/GeometryItem.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "testing/QtPrinters.h"

namespace {

using application::GeometryType;
using geometry::VisualGeometryType;
using quarn::log::LogLevel;
using Kind = quarn::geometry::GeometryType;
using namespace geometrytest;

// An item given its polygons as they are, without the checks of editing.
struct RawItem : GeometryItem {
  using GeometryItem::GeometryItem;
  // Sends no signal and leaves the type alone, so type and polygon count can disagree until
  // updateGeometryType or toQuarnGeometry settles them.
  void setPolygons(const QVector<QGeoPolygon>& polygons) { m_polygons = polygons; }
};

// The item has no parent, so the returned pointer is its sole owner. It is null when no item can
// be made from the geometry.
std::unique_ptr<GeometryItem> created(const LatLngGeometry& geometry) {
  return std::unique_ptr<GeometryItem>(GeometryItem::create(geometry, nullptr));
}

// Unlike quarnGeometry, this does not repeat the first point at the end: a line's path stays open.
LatLngGeometry line(const QList<QGeoCoordinate>& path) {
  LatLngGeometry geometry;
  geometry.type = Kind::LineString;
  quarn::geometry::Polygon<quarn::coordinates::LatLng> entry;
  for (const QGeoCoordinate& c : path) entry.outer.push_back({c.latitude(), c.longitude()});
  geometry.polygons.push_back(entry);
  return geometry;
}

TEST(GeometryItem, createMapsTheFileKindsToItemTypes) {
  LatLngGeometry point;
  point.type = Kind::Point;
  // A point is held in a field of its own and not in polygons, yet the item made from it counts
  // one polygon.
  point.point = {kLat, kLng};
  LatLngGeometry multiLine = line(square(kLat, kLng, 0.001));
  multiLine.type = Kind::MultiLineString;
  struct Case {
    const char* what;
    LatLngGeometry geometry;
    // When false, create must return null, and the type and count of the row are not looked at.
    bool made;
    GeometryType type;
    int polygons;
  };
  const Case cases[] = {
      {"no kind", LatLngGeometry{}, false, GeometryType::INVALID, 0},
      {"point", point, true, GeometryType::POINT, 1},
      {"line", line(square(kLat, kLng, 0.001)), true, GeometryType::LINE, 1},
      {"several lines", multiLine, true, GeometryType::LINE, 1},
      {"polygon", quarnGeometry(Kind::Polygon, squaresInARow(1)), true, GeometryType::POLYGON, 1},
      {"multipolygon of one", quarnGeometry(Kind::MultiPolygon, squaresInARow(1)), true,
       GeometryType::POLYGON, 1},
      {"multipolygon of two", quarnGeometry(Kind::MultiPolygon, squaresInARow(2)), true,
       GeometryType::MULTIPOLYGON, 2},
      {"multipolygon of none", quarnGeometry(Kind::MultiPolygon, {}), false, GeometryType::INVALID,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each row, so that messages from earlier rows are not counted.
    quarn::testing::LogCapture log(LogLevel::INFO);
    const auto item = created(c.geometry);
    ASSERT_EQ(item != nullptr, c.made);
    EXPECT_EQ(log.count(LogLevel::INFO, "Transforming MultiPolygon with a single entry to Polygon"),
              std::string(c.what) == "multipolygon of one" ? 1U : 0U);
    if (!item) continue;
    EXPECT_EQ(item->type(), c.type);
    EXPECT_EQ(item->polygonsCount(), c.polygons);
  }
  // Paths are kept open; the closing point of the file is dropped.
  const auto polygon =
      created(quarnGeometry(Kind::Polygon, {squarePolygon(kLat, kLng, 0.01, 0.004)}));
  // The file's ring has five points, the last one repeating the first; the item keeps four.
  EXPECT_EQ(polygon->geoPoints(), square(kLat, kLng, 0.01));
  ASSERT_EQ(polygon->holePaths().size(), 1);
  EXPECT_EQ(polygon->holePaths()[0].size(), 4);
  EXPECT_EQ(polygon->points().size(), 4);
  EXPECT_EQ(polygon->points()[1].value<QGeoCoordinate>(), QGeoCoordinate(kLat + 0.01, kLng + 0.01));
}

// The reference: the same rings written as GeoJSON, projected to UTM 32N by
// ogr2ogr and measured by OGR's SQL.
double ogrArea(const QVector<QGeoPolygon>& polygons) {
  // The folder is deleted when the function returns, so both programs have to finish and their
  // output be read before that.
  QTemporaryDir folder;
  std::ostringstream json;
  // The stream's default of six digits would round latitudes to 0.0001°, about 11 m, and spoil the
  // comparison.
  json.precision(12);
  json << R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
       << R"("geometry":{"type":"MultiPolygon","coordinates":[)";
  // GeoJSON puts longitude first and wants closed rings, so the first point is written again at
  // the end. The path must not be empty.
  const auto ring = [&](const QList<QGeoCoordinate>& path) {
    json << '[';
    for (const QGeoCoordinate& c : path)
      json << '[' << c.longitude() << ',' << c.latitude() << "],";
    json << '[' << path.first().longitude() << ',' << path.first().latitude() << "]]";
  };
  for (int i = 0; i < polygons.size(); ++i) {
    // A comma goes before each polygon but the first.
    json << (i ? ",[" : "[");
    ring(polygons[i].path());
    for (int hole = 0; hole < polygons[i].holesCount(); ++hole) {
      json << ',';
      ring(polygons[i].holePath(hole));
    }
    json << ']';
  }
  json << "]}}]}";
  const std::string input = folder.filePath("input.geojson").toStdString();
  const std::string utm = folder.filePath("utm.geojson").toStdString();
  FILE* file = std::fopen(input.c_str(), "w");
  std::fputs(json.str().c_str(), file);
  std::fclose(file);
  EXPECT_TRUE(
      quarn::testing::runProgram({"ogr2ogr", "-t_srs", "EPSG:32632", utm, input}).succeeded());
  // The query reads from "input" although the file is utm.geojson, because ogr2ogr keeps the name
  // of the source layer, which was taken from the input file.
  const auto info = quarn::testing::runProgram(
      {"ogrinfo", "-ro", "-sql", "SELECT OGR_GEOM_AREA FROM input", utm}, true);
  std::smatch match;
  // All polygons form one feature, so the first match is the whole area.
  const std::regex area(R"(OGR_GEOM_AREA \(Real\) = ([0-9.e+]+))");
  if (!std::regex_search(info.output, match, area)) {
    ADD_FAILURE() << "no area in ogrinfo's output:\n" << info.output;
    // Negative, so the caller's lower bound stops the test after a failed measurement.
    return -1;
  }
  return std::stod(match[1]);
}

// Measures each segment on the WGS84 ellipsoid and adds them up. A path of fewer than two points
// writes no segments and gives 0.
double geodLength(const QList<QGeoCoordinate>& path) {
  QTemporaryDir folder;
  const std::string input = folder.filePath("line.txt").toStdString();
  FILE* file = std::fopen(input.c_str(), "w");
  for (int i = 1; i < path.size(); ++i) {
    std::fprintf(file, "%.9f %.9f %.9f %.9f\n", path[i - 1].latitude(), path[i - 1].longitude(),
                 path[i].latitude(), path[i].longitude());
  }
  std::fclose(file);
  // With -I geod solves the inverse problem and prints two azimuths and a distance per segment.
  // The -f option makes the azimuths plain decimals; in degrees and minutes the loop below could
  // not read them as numbers.
  const auto geod =
      quarn::testing::runProgram({"geod", "-I", "+ellps=WGS84", "-f", "%.9f", input}, true);
  EXPECT_TRUE(geod.succeeded());
  std::istringstream lines(geod.output);
  double total = 0, forward = 0, back = 0, meters = 0;
  while (lines >> forward >> back >> meters) total += meters;
  return total;
}

TEST(GeometryItem, sizesAgreeWithOgrInUtmAndWithGeod) {
  struct Case {
    const char* what;
    Kind kind;
    QVector<QGeoPolygon> polygons;
  };
  const Case cases[] = {
      {"a square", Kind::Polygon, {squarePolygon(kLat, kLng, 0.01)}},
      {"a holed square", Kind::Polygon, {squarePolygon(kLat, kLng, 0.01, 0.004)}},
      {"three holed squares",
       Kind::MultiPolygon,
       {squarePolygon(kLat, kLng, 0.01, 0.004), squarePolygon(kLat, kLng + 0.02, 0.02, 0.01),
        squarePolygon(kLat + 0.05, kLng, 0.003)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto item = created(quarnGeometry(c.kind, c.polygons));
    const double reference = ogrArea(c.polygons);
    // A failed or tiny reference would make the relative tolerance below meaningless.
    ASSERT_GT(reference, 1000.0);
    // The tolerance is 0.1 %: the square of 0.01° has about 838,000 m², so the two results may
    // differ by some 840 m².
    EXPECT_NEAR(item->sizeInMetric(), reference, reference * 0.001);
  }
  const QList<QGeoCoordinate> path = {
      {kLat, kLng}, {kLat + 0.01, kLng + 0.003}, {kLat + 0.02, kLng - 0.01}};
  const auto lineItem = created(line(path));
  const double reference = geodLength(path);
  ASSERT_GT(reference, 1000.0);
  EXPECT_NEAR(lineItem->sizeInMetric(), reference, reference * 0.001);
}

TEST(GeometryItem, degenerateRingsMeasureNothing) {
  // Rings of two vertices enclose nothing.
  const QGeoPolygon flat(QList<QGeoCoordinate>{{kLat, kLng}, {kLat + 0.01, kLng}});
  // A sound outer square whose only fault is a hole of two vertices.
  QGeoPolygon flatHole = squarePolygon(kLat, kLng, 0.01);
  flatHole.addHole(
      QList<QGeoCoordinate>{{kLat + 0.005, kLng + 0.005}, {kLat + 0.006, kLng + 0.005}});
  const double outer = GeometryItem::calculateArea(flatHole.path());
  // Shows that the outer path has a real area, so that the zero for flatHole below comes from its
  // hole.
  ASSERT_GT(outer, 1e5);

  EXPECT_EQ(GeometryItem::calculateAreaForPolygonWithHoles(flat), 0.0);
  // A hole without area makes the whole polygon count as zero, not just the hole.
  EXPECT_EQ(GeometryItem::calculateAreaForPolygonWithHoles(flatHole), 0.0);
  // Summed without the zero rules, the flat hole takes nothing away.
  EXPECT_NEAR(GeometryItem::calculateArea(QVector<QGeoPolygon>{flatHole}), outer, 1e-6);
  const auto multi =
      created(quarnGeometry(Kind::MultiPolygon, {flatHole, squarePolygon(kLat + 0.1, kLng, 0.01)}));
  // The multipolygon's size is a plain sum and stays above zero, so validity cannot be read from
  // the size: it fails because one of the polygons is degenerate.
  EXPECT_GT(multi->sizeInMetric(), outer);
  EXPECT_FALSE(multi->isAreaValid());
  const auto valid = created(quarnGeometry(Kind::MultiPolygon, squaresInARow(2)));
  EXPECT_TRUE(valid->isAreaValid());
  const auto polygon = created(quarnGeometry(Kind::Polygon, {flatHole}));
  // A single polygon is measured with the zero rule, unlike the same shape inside the multipolygon
  // above.
  EXPECT_EQ(polygon->sizeInMetric(), 0.0);
  EXPECT_FALSE(polygon->isAreaValid());

  LatLngGeometry point;
  point.type = Kind::Point;
  point.point = {kLat, kLng};
  EXPECT_TRUE(created(point)->isAreaValid());
  // -1 marks a type that has no measure, while a point has the measure 0.
  EXPECT_EQ(GeometryItem::calculateMetricMeasure(GeometryType::INVALID, {}), -1.0);
  EXPECT_EQ(GeometryItem::calculateMetricMeasure(GeometryType::POINT, squaresInARow(1)), 0.0);
  // NaN stands for an area that could not be computed, and an unknown area is not treated as an
  // invalid one.
  EXPECT_TRUE(GeometryItem::isMeasureValid(GeometryType::POLYGON, std::nan("")));
  // 1e-309 is greater than zero but below the smallest normal double, about 2.2e-308, and counts
  // as no length.
  EXPECT_FALSE(GeometryItem::isMeasureValid(GeometryType::LINE, 1e-309));
  EXPECT_FALSE(GeometryItem::metricCalculator(GeometryType::INVALID));
}

TEST(GeometryItem, anAreaBeyondTheUtmZonesIsUnknownNotAnError) {
  quarn::testing::LogCapture log;
  // UTM zones end at 84° north, so a square at 86° cannot be projected. The result is NaN and a
  // single warning, with no exception.
  EXPECT_TRUE(std::isnan(GeometryItem::calculateArea(square(86.0, 10.0, 0.1))));
  EXPECT_EQ(log.count(LogLevel::WARNING, "Cannot measure an area"), 1U);
}

TEST(GeometryItem, editingStopsAboveAThousandVertices) {
  // 996 vertices in the outer path and a hole of four: 1000 in all.
  QList<QGeoCoordinate> ring;
  for (int i = 0; i < 996; ++i) {
    // Latitude follows the sine and longitude the cosine. Vertex 0 is due east, and vertex 249, a
    // quarter of the way, has the angle -90° and is due south: east to south is clockwise.
    const double angle = -2 * M_PI * i / 996;  // clockwise on the map
    ring.append({kLat + 0.01 * std::sin(angle), kLng + 0.01 * std::cos(angle)});
  }
  QGeoPolygon polygon(ring);
  polygon.addHole(reversedPath(square(kLat - 0.001, kLng - 0.001, 0.002)));
  auto item = created(quarnGeometry(Kind::Polygon, {polygon}));
  EXPECT_TRUE(item->isSupportingEditing());
  // The outer path now has 997 vertices. With the four of the second square that makes 1001, so
  // the limit applies to the sum over all polygons and not to each one.
  ring.append({kLat, kLng + 0.0101});
  item = created(
      quarnGeometry(Kind::Polygon, {QGeoPolygon(ring), squarePolygon(kLat + 1, kLng, 0.001)}));
  EXPECT_FALSE(item->isSupportingEditing());
  EXPECT_TRUE(created(line(ring))->isSupportingEditing());
}

TEST(GeometryItem, toQuarnGeometryClosesRingsAndWritesAttributesOfAreasOnly) {
  const QVector<QGeoPolygon> polygons = {squarePolygon(kLat, kLng, 0.01, 0.004),
                                         squarePolygon(kLat + 0.02, kLng, 0.01)};
  LatLngGeometry source = quarnGeometry(Kind::MultiPolygon, polygons);
  // Attributes are read when the item is created, so this must be set before.
  source.setAttribute("visualType", std::string("OBSTACLE"));
  const auto item = created(source);
  EXPECT_EQ(item->visualType(), VisualGeometryType::OBSTACLE);
  // Computed from the vertices: the northernmost and the southernmost.
  EXPECT_EQ(item->highestPoint(), QGeoCoordinate(kLat + 0.03, kLng));
  // Two vertices share the lowest latitude, and two the highest. The path runs north-west,
  // north-east, south-east, south-west, and the earlier one of each pair is the result.
  EXPECT_EQ(item->lowestPoint(), QGeoCoordinate(kLat, kLng + 0.01));

  const LatLngGeometry written = item->toQuarnGeometry(true);
  EXPECT_EQ(written.type, Kind::MultiPolygon);
  // Holds only if the rings are closed again exactly as the source had them, holes included.
  EXPECT_EQ(written.polygons, source.polygons);
  EXPECT_EQ(written.attributes.at("visualType").stringValue, "OBSTACLE");
  // Latitude first, then longitude, as text with six decimals.
  EXPECT_EQ(written.attributes.at("highestPoint").stringListValue,
            (std::vector<std::string>{"47.400000", "8.540000"}));
  EXPECT_EQ(written.attributes.count("lowestPoint"), 1U);
  EXPECT_TRUE(item->toQuarnGeometry(false).attributes.empty());

  // Stored points win over the vertices.
  const auto reread = created(written);
  EXPECT_EQ(reread->highestPoint(), QGeoCoordinate(47.4, 8.54));
  LatLngGeometry moved = written;
  // Far away from every vertex, so this point can only come from the stored attribute.
  moved.setAttribute("highestPoint", std::vector<std::string>{"1.5", "2.5"});
  EXPECT_EQ(created(moved)->highestPoint(), QGeoCoordinate(1.5, 2.5));

  const auto lineItem = created(line(square(kLat, kLng, 0.01)));
  lineItem->setVisualType(VisualGeometryType::ANNOTATION);
  const LatLngGeometry writtenLine = lineItem->toQuarnGeometry(true);
  EXPECT_EQ(writtenLine.type, Kind::LineString);
  EXPECT_EQ(writtenLine.polygons.at(0).outer.size(), 4U);  // a line stays open
  // The visual type was set, but a line writes no attributes even when they are asked for.
  EXPECT_TRUE(writtenLine.attributes.empty());
  EXPECT_FALSE(lineItem->highestPoint().isValid());

  const auto single = created(quarnGeometry(Kind::Polygon, {polygons[0]}));
  EXPECT_EQ(single->toQuarnGeometry(false).type, Kind::Polygon);
}

TEST(GeometryItem, itemsWithoutPolygonsGiveTheEmptyGeometryAndAnInvalidBox) {
  struct Case {
    GeometryType type;
    bool visualTypeAttribute;
  };
  // Areas write their visual type even without polygons. The highest and lowest points are left
  // out, since there are no vertices to take them from.
  const Case cases[] = {{GeometryType::INVALID, false},
                        {GeometryType::POINT, false},
                        {GeometryType::LINE, false},
                        {GeometryType::POLYGON, true},
                        {GeometryType::MULTIPOLYGON, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Built with the constructor, because create returns null for a multipolygon without polygons.
    GeometryItem item(c.type, nullptr);
    const LatLngGeometry written = item.toQuarnGeometry(true);
    EXPECT_EQ(written.type, Kind::Undefined);
    EXPECT_TRUE(written.polygons.empty());
    EXPECT_EQ(written.attributes.size(), c.visualTypeAttribute ? 1U : 0U);
    EXPECT_FALSE(item.geoBoundingBox().isValid());
    EXPECT_TRUE(item.geoPoints().isEmpty());
  }
}

TEST(GeometryItem, typeFollowsThePolygonCount) {
  RawItem item(GeometryType::POLYGON, nullptr);
  item.setPolygons(squaresInARow(2));
  QSignalSpy typeChanged(&item, &GeometryItem::geometryTypeChanged);
  // Writing a polygon of two polygons makes it a multipolygon, silently.
  EXPECT_EQ(item.toQuarnGeometry(false).type, Kind::MultiPolygon);
  EXPECT_EQ(item.type(), GeometryType::MULTIPOLYGON);
  EXPECT_EQ(typeChanged.count(), 0);
  // The write above has already corrected the type, so nothing differs any more and no signal is
  // sent. Listeners never learn of a change made by writing.
  item.updateGeometryType();
  EXPECT_EQ(typeChanged.count(), 0);

  item.setPolygons(squaresInARow(1));
  item.updateGeometryType();
  EXPECT_EQ(item.type(), GeometryType::POLYGON);
  // This change is found by updateGeometryType itself, so it is announced.
  EXPECT_EQ(typeChanged.count(), 1);
  RawItem second(GeometryType::POLYGON, nullptr);
  second.setPolygons(squaresInARow(3));
  second.updateGeometryType();
  EXPECT_EQ(second.type(), GeometryType::MULTIPOLYGON);
  // A multipolygon without polygons stays one.
  RawItem empty(GeometryType::MULTIPOLYGON, nullptr);
  empty.updateGeometryType();
  EXPECT_EQ(empty.type(), GeometryType::MULTIPOLYGON);
  // Having no polygons at all does not count as a valid area.
  EXPECT_FALSE(empty.isAreaValid());
}

TEST(GeometryItem, windingOrderAndBoxes) {
  QGeoPolygon wrongHole(square(kLat, kLng, 0.01));
  // square() runs clockwise, the same way as the outer path, which is the wrong direction for a
  // hole.
  wrongHole.addHole(square(kLat + 0.004, kLng + 0.004, 0.002));
  struct Case {
    const char* what;
    QVector<QGeoPolygon> polygons;
    bool correct;
  };
  const Case cases[] = {
      {"clockwise, hole counter-clockwise", {squarePolygon(kLat, kLng, 0.01, 0.004)}, true},
      {"counter-clockwise outer path",
       {QGeoPolygon(reversedPath(square(kLat, kLng, 0.01)))},
       false},
      {"clockwise hole", {wrongHole}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(created(quarnGeometry(Kind::Polygon, c.polygons))->hasCorrectWindingOrder(),
              c.correct);
  }
  EXPECT_TRUE(created(quarnGeometry(Kind::Polygon, {wrongHole}))->hasHoles());
  const auto item = created(quarnGeometry(Kind::MultiPolygon, squaresInARow(3)));
  EXPECT_FALSE(item->hasHoles());
  const QGeoRectangle box = item->geoBoundingBox();
  EXPECT_EQ(box.topLeft(), QGeoCoordinate(kLat + 0.001, kLng));
  // The squares start at 0, 0.002 and 0.004° and are 0.001° wide, so the last one ends at kLng +
  // 0.005. The sum is not exact in floating point, hence the tolerant comparison.
  EXPECT_DOUBLE_EQ(box.bottomRight().longitude(), kLng + 0.005);
  QSignalSpy visual(item.get(), &GeometryItem::visualTypeChanged);
  item->setVisualType(VisualGeometryType::BOUNDARY);
  item->setVisualType(VisualGeometryType::BOUNDARY);
  // Setting the value it already has sends nothing, so two calls give one signal.
  EXPECT_EQ(visual.count(), 1);
}

}  // namespace
