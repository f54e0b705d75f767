/*
 * Reads vector files through parseVectorFile and parseVectorFileMetaData and compares the
 * resulting groups, exceptions and log lines. The inputs are made on the spot: GeoJSON and KML as
 * text, shapefiles through OGR, and an archive packed from such a shapefile. Files hold
 * coordinates as x, y while the expected shapes are latitude first, so the numbers appear swapped
 * between input and expectation. The flag passed to parseVectorFile asks for a transformation to
 * WGS 84. The metadata function is held to the same opening errors but gives attributes without
 * shapes.
 */
#include "Common/geometryio/ShapeFileWrapper.h"

#include <gdal_priv.h>
#include <ogr_feature.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/geometryio/tests/TestSupport.h"
#include "Common/utils/Zipper.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/ioimage/testing/DisguisedFiles.h"
#include "Velmora/sys/testing/LoopbackServer.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::geometryio {
namespace {

using geometry::AttributeValue;
using geometry::GeometryType;
using log::LogLevel;
using quarn::testing::LogCapture;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace quarn::geometryio::testing;
using velmora::sys::testing::TemporaryFolder;

// Tolerance in degrees for coordinates that should come through unchanged; it leaves room for
// rounding alone. Tests that really transform use 1e-9, about a tenth of a millimetre on the
// ground.
constexpr double kExact = 1e-12;

// A GeoJSON feature collection holding the given features (JSON texts).
std::string featureCollection(const std::vector<std::string>& features,
                              const std::string& crs = {}) {
  std::string text = R"({"type":"FeatureCollection",)";
  // Without a `crs` the member is left out, and GeoJSON then means WGS 84 longitude/latitude. The
  // name goes in unescaped, so it must not contain quotes.
  if (!crs.empty()) text += R"("crs":{"type":"name","properties":{"name":")" + crs + R"("}},)";
  text += R"("features":[)";
  for (std::size_t i = 0; i < features.size(); ++i) {
    // The comma goes before each feature but the first, as JSON allows none at the end. An empty
    // list gives "features":[].
    text += (i > 0 ? "," : "") + features[i];
  }
  return text + "]}";
}

// Both arguments are pasted in as JSON, so `geometry` may also be the word null.
std::string feature(const std::string& geometry, const std::string& properties = "{}") {
  return R"({"type":"Feature","properties":)" + properties + R"(,"geometry":)" + geometry + "}";
}

// One shapefile layer written straight through OGR, features given as WKT
// with an integer "id" field counting from 0.
void writeShapefileLayer(const std::string& folder, const std::string& layerName,
                         OGRSpatialReference* system, const std::vector<std::string>& wkts) {
  // GDAL finds the driver by name only once its drivers have been registered. A failed ASSERT here
  // ends this helper but not the calling test.
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
  ASSERT_NE(driver, nullptr);
  // No raster size and no bands make this a vector dataset. The folder is the dataset and each
  // layer a set of files in it, so a second call with the same folder adds a layer. The files are
  // complete when the pointer closes the dataset on return.
  std::unique_ptr<GDALDataset> dataset(
      driver->Create(folder.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  ASSERT_NE(dataset, nullptr);
  // With wkbUnknown the driver settles the shape type by the first feature, so the WKTs of one
  // layer should be of one kind. A null `system` writes a layer without a reference system.
  OGRLayer* layer = dataset->CreateLayer(layerName.c_str(), system, wkbUnknown, nullptr);
  ASSERT_NE(layer, nullptr);
  OGRFieldDefn id("id", OFTInteger);
  ASSERT_EQ(layer->CreateField(&id), OGRERR_NONE);
  for (std::size_t i = 0; i < wkts.size(); ++i) {
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField("id", static_cast<int>(i));
    OGRGeometry* shape = nullptr;
    ASSERT_EQ(OGRGeometryFactory::createFromWkt(wkts[i].c_str(), nullptr, &shape), OGRERR_NONE);
    // The feature takes ownership of the shape and frees it, so it must not be deleted here.
    feature.SetGeometryDirectly(shape);
    ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
  }
}

std::vector<double> ids(const LatLngGroup& group) {
  std::vector<double> result;
  for (const LatLngGeometry& geometry : group.geometries) {
    // Integer fields arrive as doubles. A geometry without an "id" makes at() throw, which fails
    // the test.
    result.push_back(geometry.attributes.at("id").doubleValue);
  }
  return result;
}

TEST(ParseVectorFile, readsEachGeometryTypeKeepingEveryPoint) {
  struct Case {
    std::string json;
    LatLngGeometry expected;
  };
  // Latitude first: the JSON corner [10,0], longitude 10 and latitude 0, becomes {0, 10} here. The
  // order of the points is kept.
  const LatLngRing outer{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  const LatLngRing hole{{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
  // The second point has a height, 400, which is dropped. A line is held as a polygon with just an
  // outer ring, and a multi-line as one such polygon for each of its lines.
  const Case cases[] = {
      {R"({"type":"Point","coordinates":[8.5,47.3]})", makePoint({47.3, 8.5})},
      {R"({"type":"Point","coordinates":[8.5,47.3,400]})", makePoint({47.3, 8.5})},
      {R"({"type":"LineString","coordinates":[[1,2],[3,4],[5,6]]})",
       makeGeometry(GeometryType::LineString, {{{{2, 1}, {4, 3}, {6, 5}}, {}}})},
      {R"({"type":"Polygon","coordinates":[[[0,0],[10,0],[10,10],[0,10],[0,0]],)"
       R"([[2,2],[2,4],[4,4],[4,2],[2,2]]]})",
       makeGeometry(GeometryType::Polygon, {{outer, {hole}}})},
      {R"({"type":"MultiLineString","coordinates":[[[1,2],[3,4]],[[5,6],[7,8],[9,10]]]})",
       makeGeometry(GeometryType::MultiLineString,
                    {{{{2, 1}, {4, 3}}, {}}, {{{6, 5}, {8, 7}, {10, 9}}, {}}})},
      {R"({"type":"MultiPolygon","coordinates":[[[[0,0],[10,0],[10,10],[0,10],[0,0]],)"
       R"([[2,2],[2,4],[4,4],[4,2],[2,2]]],[[[20,20],[21,20],[21,21],[20,20]]]]})",
       makeGeometry(GeometryType::MultiPolygon,
                    {{outer, {hole}}, {{{20, 20}, {20, 21}, {21, 21}, {20, 20}}, {}}})},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string path =
        folder.writeFile("shape.geojson", featureCollection({feature(c.json)}));
    // The files name no reference system and so are in WGS 84 already. Asking for the
    // transformation must change nothing, in particular not swap latitude and longitude.
    for (const bool toWgs84 : {false, true}) {
      SCOPED_TRACE(toWgs84);
      const LatLngGroup group = parseVectorFile(path, toWgs84);
      ASSERT_EQ(group.geometries.size(), 1u);
      expectSameShape(group.geometries[0], c.expected, kExact);
    }
  }
}

// Such a feature is not dropped: it keeps its place in the group with its attributes, so features
// and geometries still match one to one.
TEST(ParseVectorFile, unsupportedOrMissingGeometryIsUndefinedWithItsAttributes) {
  struct Case {
    std::string geometry;
    std::string warning;  // empty: none expected
  };
  const Case cases[] = {
      {R"({"type":"MultiPoint","coordinates":[[8.5,47.3],[8.6,47.4]]})",
       "Geometry MULTIPOINT not supported."},
      {R"({"type":"GeometryCollection","geometries":[{"type":"Point","coordinates":[1,2]}]})",
       "Geometry GEOMETRYCOLLECTION not supported."},
      {"null", ""},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    const std::string path = folder.writeFile(
        "shape.geojson", featureCollection({feature(c.geometry, R"({"name":"kept"})")}));
    for (const bool toWgs84 : {false, true}) {
      SCOPED_TRACE(toWgs84);
      // Made inside the inner loop, so that each parse must log its own warning exactly once.
      LogCapture capture;
      const LatLngGroup group = parseVectorFile(path, toWgs84);
      ASSERT_EQ(group.geometries.size(), 1u);
      EXPECT_EQ(group.geometries[0].type, GeometryType::Undefined);
      EXPECT_TRUE(group.geometries[0].polygons.empty());
      EXPECT_EQ(group.geometries[0].attributes.at("name"), AttributeValue("kept"));
      if (c.warning.empty()) {
        // A null geometry is legal GeoJSON, so it passes without any warning, GDAL's included.
        EXPECT_EQ(capture.count(LogLevel::WARNING), 0u);
      } else {
        EXPECT_EQ(ownLines(capture, LogLevel::WARNING), logLines("WARNING", {c.warning}));
      }
    }
  }
}

// 32-bit integers and reals become doubles. The value 1099511627776 is 2 to the power 40, too
// large for 32 bits, and comes back as text. A string list stays a list, while dates and integer
// lists take OGR's text form: slashes in the date, and the element count before the values, as in
// (2:1,2).
TEST(ParseVectorFile, fieldTypesBecomeAttributeKinds) {
  TemporaryFolder folder;
  const std::string path = folder.writeFile(
      "fields.geojson",
      featureCollection({feature(R"({"type":"Point","coordinates":[1,2]})",
                                 R"({"int":3,"real":2.5,"big":1099511627776,"text":"abc",)"
                                 R"("list":["a","b"],"date":"2024-05-01","ints":[1,2]})")}));
  const LatLngGroup group = parseVectorFile(path, false);
  ASSERT_EQ(group.geometries.size(), 1u);
  const auto& attributes = group.geometries[0].attributes;
  // Seven properties in, seven attributes out: none is lost for its type.
  EXPECT_EQ(attributes.size(), 7u);
  EXPECT_EQ(attributes.at("int"), AttributeValue(3.0));
  EXPECT_EQ(attributes.at("real"), AttributeValue(2.5));
  EXPECT_EQ(attributes.at("big"), AttributeValue("1099511627776"));
  EXPECT_EQ(attributes.at("text"), AttributeValue("abc"));
  EXPECT_EQ(attributes.at("list"), AttributeValue(std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(attributes.at("date"), AttributeValue("2024/05/01"));
  EXPECT_EQ(attributes.at("ints"), AttributeValue("(2:1,2)"));
}

TEST(ParseVectorFile, transformsProjectedCoordinatesToWgs84) {
  // The corner 8.0 E, 47.0 N in WGS 84 / UTM zone 32N, as ogr2ogr gives it.
  TemporaryFolder folder;
  const std::string path = folder.writeFile(
      "utm.geojson",
      featureCollection({feature(R"({"type":"Point","coordinates":[423974.687901067,)"
                                 R"(5205649.34774611]})"),
                         feature(R"({"type":"LineString","coordinates":[[423974.687901067,)"
                                 R"(5205649.34774611],[500000,0]]})")},
                        "urn:ogc:def:crs:EPSG::32632"));
  const LatLngGroup projected = parseVectorFile(path, false);
  ASSERT_EQ(projected.geometries.size(), 2u);
  // Untransformed, the northing lands in `lat` and the easting in `lng`, still in metres. The
  // comparison is exact because no arithmetic should touch them.
  EXPECT_EQ(projected.geometries[0].point.lat, 5205649.34774611);
  EXPECT_EQ(projected.geometries[0].point.lng, 423974.687901067);

  const LatLngGroup wgs84 = parseVectorFile(path, true);
  ASSERT_EQ(wgs84.geometries.size(), 2u);
  // In this zone easting 500000 is the central meridian, 9 E, and northing 0 the equator, so the
  // line's second point must become latitude 0, longitude 9.
  expectSameShape(wgs84.geometries[0], makePoint({47.0, 8.0}), 1e-9);
  expectSameShape(wgs84.geometries[1],
                  makeGeometry(GeometryType::LineString, {{{{47.0, 8.0}, {0.0, 9.0}}, {}}}), 1e-9);
}

TEST(ParseVectorFile, readsLayersInDatasetOrder) {
  TemporaryFolder folder;
  writeShapefileLayer(folder.path(), "first", OGRSpatialReference::GetWGS84SRS(),
                      {"POINT (1 2)", "POINT (3 4)"});
  writeShapefileLayer(folder.path(), "second", OGRSpatialReference::GetWGS84SRS(),
                      {"LINESTRING (1 2,3 4)"});

  // The order in which GDAL lists the layers of a folder is not assumed; it is asked from GDAL
  // first, and the parser is held to the same order.
  std::vector<std::string> layerOrder;
  {
    // The inner scope closes this dataset before the parser opens the folder.
    std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(folder.path().c_str(), GDAL_OF_VECTOR));
    ASSERT_NE(dataset, nullptr);
    for (OGRLayer* layer : dataset->GetLayers()) layerOrder.push_back(layer->GetName());
  }
  ASSERT_EQ(layerOrder.size(), 2u);
  // The geometry types tell the layers apart: two points come from "first", one line from
  // "second".
  const std::vector<GeometryType> firstTypes{GeometryType::Point, GeometryType::Point};
  const std::vector<GeometryType> secondTypes{GeometryType::LineString};

  const LatLngGroup group = parseVectorFile(folder.path(), true);
  std::vector<GeometryType> types;
  for (const LatLngGeometry& geometry : group.geometries) types.push_back(geometry.type);
  std::vector<GeometryType> expected = layerOrder[0] == "first" ? firstTypes : secondTypes;
  const std::vector<GeometryType>& later = layerOrder[0] == "first" ? secondTypes : firstTypes;
  expected.insert(expected.end(), later.begin(), later.end());
  EXPECT_EQ(types, expected);
}

// Both layers hold the same place, once in degrees and once in UTM metres. A transformation
// carried over from one layer to the next would put half of the points elsewhere. As all four must
// agree, the order of the layers does not matter.
TEST(ParseVectorFile, eachLayerIsTransformedFromItsOwnSystem) {
  OGRSpatialReference utm;
  ASSERT_EQ(utm.importFromEPSG(32632), OGRERR_NONE);
  TemporaryFolder folder;
  writeShapefileLayer(folder.path(), "degrees", OGRSpatialReference::GetWGS84SRS(),
                      {"POINT (8 47)", "POINT (8 47)"});
  writeShapefileLayer(
      folder.path(), "metres", &utm,
      {"POINT (423974.687901067 5205649.34774611)", "POINT (423974.687901067 5205649.34774611)"});
  const LatLngGroup group = parseVectorFile(folder.path(), true);
  ASSERT_EQ(group.geometries.size(), 4u);
  for (const LatLngGeometry& geometry : group.geometries) {
    expectSameShape(geometry, makePoint({47.0, 8.0}), 1e-9);
  }
}

TEST(ParseVectorFile, opensShapefileInsideZipArchive) {
  TemporaryFolder source;
  // The rings run clockwise in x, y, the direction shapefiles use for outer rings, so writing does
  // not reverse them and the points can be compared in the order given.
  writeShapefileLayer(source.path(), "fields", OGRSpatialReference::GetWGS84SRS(),
                      {"POLYGON ((8 47,8 48,9 48,9 47,8 47))", "POLYGON ((1 2,1 3,2 2,1 2))"});
  // The archive goes to a folder of its own, so that it is not among the files being packed.
  TemporaryFolder target;
  const std::string archive = target.file("fields.zip");
  ASSERT_TRUE(zipper::compressFolder(source.path(), archive));

  const LatLngGroup group = parseVectorFile(archive, true);
  ASSERT_EQ(group.geometries.size(), 2u);
  // The ids come from the attribute table, which shows that it was read from the archive along
  // with the shapes, in feature order.
  EXPECT_EQ(ids(group), (std::vector<double>{0, 1}));
  expectSameShape(
      group.geometries[0],
      makeGeometry(GeometryType::Polygon, {{{{47, 8}, {48, 8}, {48, 9}, {47, 9}, {47, 8}}, {}}}),
      kExact);
  expectSameShape(group.geometries[1],
                  makeGeometry(GeometryType::Polygon, {{{{2, 1}, {3, 1}, {2, 2}, {2, 1}}, {}}}),
                  kExact);
}

TEST(ParseVectorFile, plainFileNamedLikeArchiveOpensOnSecondAttempt) {
  TemporaryFolder folder;
  // The content is plain GeoJSON, so treating the file as an archive because of its name finds
  // nothing, and it has to be opened as it is.
  const std::string path = folder.writeFile(
      "looks.zip", featureCollection({feature(R"({"type":"Point","coordinates":[8.5,47.3]})")}));
  const LatLngGroup group = parseVectorFile(path, false);
  ASSERT_EQ(group.geometries.size(), 1u);
  expectSameShape(group.geometries[0], makePoint({47.3, 8.5}), kExact);
}

TEST(ParseVectorFile, unopenableFilesThrowAndLog) {
  TemporaryFolder folder;
  struct Case {
    std::string path;
    std::string reason;  // GDAL's, which it gives only for a file it recognises but cannot read
  };
  // The cases cover paths that do not exist, alone, inside an archive or as a folder, as well as
  // files that are empty, cut off or of the wrong content.
  const Case cases[] = {
      {folder.file("missing.geojson"), ""},
      {folder.writeFile("empty.geojson", ""), ""},
      {folder.writeFile("broken.geojson", R"({"type":"FeatureCollection","features":[{"ty)"),
       ": Failed to read GeoJSON data"},
      {folder.writeFile("broken.shp", "not a shapefile at all"), ""},
      {folder.file("missing.zip"), ""},
      {folder.file("missing.zip") + "/inner.shp", ""},
      {folder.path() + "/no/such/folder", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string message = "Cannot open file(s) " + c.path + c.reason;
    // Both functions must fail alike, with the same exception type and text.
    for (const bool metaData : {false, true}) {
      LogCapture capture;
      try {
        if (metaData) {
          parseVectorFileMetaData(c.path);
        } else {
          parseVectorFile(c.path, true);
        }
        // Reached only if the call returns. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "no exception";
      } catch (const FileAccessError& error) {
        EXPECT_EQ(std::string(error.what()), message);
      }
      // Apart from GDAL's own messages there is a single error line, and it carries the same text
      // as the exception.
      EXPECT_EQ(ownLines(capture, LogLevel::ERROR), logLines("ERROR", {message}));
      // GDAL's failure shows up in the log exactly for the case whose message carries a reason.
      EXPECT_EQ(capture.count(LogLevel::ERROR, "GDAL failure") > 0, !c.reason.empty());
    }
  }
}

// A file without features is valid input: both functions return an empty group and do not throw.
TEST(ParseVectorFile, emptyFeatureCollectionGivesEmptyGroup) {
  TemporaryFolder folder;
  const std::string path = folder.writeFile("none.geojson", featureCollection({}));
  EXPECT_TRUE(parseVectorFile(path, true).geometries.empty());
  EXPECT_TRUE(parseVectorFileMetaData(path).geometries.empty());
}

TEST(ParseVectorFile, shapefileWithoutReferenceSystemReadsOnlyUntransformed) {
  TemporaryFolder folder;
  // The null system leaves the layer without a reference system. Its coordinates can be read as
  // they stand, but there is nothing to transform from.
  writeShapefileLayer(folder.path(), "plain", nullptr, {"POINT (8.5 47.3)"});
  const std::string path = folder.file("plain.shp");

  const LatLngGroup group = parseVectorFile(path, false);
  ASSERT_EQ(group.geometries.size(), 1u);
  expectSameShape(group.geometries[0], makePoint({47.3, 8.5}), kExact);

  try {
    parseVectorFile(path, true);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot get Spatial Reference System to make transformation");
  }
}

TEST(ParseVectorFile, systemWithoutTransformationToWgs84Throws) {
  // A local engineering system: no datum, so no way to WGS 84.
  OGRSpatialReference local;
  ASSERT_EQ(local.importFromWkt(R"(LOCAL_CS["site grid",UNIT["metre",1]])"), OGRERR_NONE);
  TemporaryFolder folder;
  // Five features, so that the metadata check below can also see their order and that none is
  // missing.
  writeShapefileLayer(folder.path(), "site", &local,
                      {"POINT (1 2)", "POINT (3 4)", "POINT (5 6)", "POINT (7 8)", "POINT (9 10)"});
  const std::string path = folder.file("site.shp");

  LogCapture capture;
  try {
    parseVectorFile(path, true);
    ADD_FAILURE() << "no exception";
  } catch (const InvalidInputError& error) {
    const std::string text = error.what();
    EXPECT_THAT(text, StartsWith("Cannot create transformation from SRS \n"));
    EXPECT_THAT(text, HasSubstr("site grid"));
    // GDAL's reason follows the prescribed text.
    EXPECT_THAT(text, HasSubstr("\nto WGS84: Cannot find coordinate operations from `"));
    // The system's WKT sits on one line between the two line feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // The log repeats the exception's whole text, line feeds included, as one entry.
    EXPECT_EQ(ownLines(capture, LogLevel::ERROR), logLines("ERROR", {text}));
  }

  // The attributes alone never need the system.
  const LatLngGroup attributes = parseVectorFileMetaData(path);
  ASSERT_EQ(attributes.geometries.size(), 5u);
  EXPECT_EQ(ids(attributes), (std::vector<double>{0, 1, 2, 3, 4}));
  for (const LatLngGeometry& geometry : attributes.geometries) {
    EXPECT_EQ(geometry.type, GeometryType::Undefined);
    EXPECT_TRUE(geometry.polygons.empty());
    // "id" is the layer's one field, so nothing else may appear among the attributes.
    EXPECT_EQ(geometry.attributes.size(), 1u);
  }
}

TEST(ParseVectorFile, pointOutsideTheSourceSystemThrows) {
  TemporaryFolder folder;
  // The system itself is valid and has a way to WGS 84; it is the point, 1e30 metres out, that
  // cannot be projected back. The failure therefore comes from the coordinates, not from creating
  // the transformation.
  const std::string path = folder.writeFile(
      "far.geojson", featureCollection({feature(R"({"type":"Point","coordinates":[1e30,1e30]})")},
                                       "urn:ogc:def:crs:EPSG::32632"));
  const LogCapture capture;
  try {
    parseVectorFile(path, true);
    ADD_FAILURE() << "no exception";
  } catch (const InvalidInputError& error) {
    const std::string text = error.what();
    // The message is checked in pieces: the coordinates, then the source system as WKT, whose
    // closing bracket comes right before GDAL's reason.
    EXPECT_THAT(text, StartsWith("Wrong transformation XY "));
    EXPECT_THAT(text, HasSubstr(" from PROJCS[\"WGS 84 / UTM zone 32N\""));
    EXPECT_THAT(text, HasSubstr("]: Point outside of projection domain"));
  }
}

// Shapefiles, GeoJSON and KML are read; other formats are refused like files that cannot be
// opened: an OGR VRT under a vector file's name would read what it names, a local file or a URL,
// and a CSV file (with two geometry columns here) is not among the kinds the import takes.
// Nothing goes to the network.
TEST(ParseVectorFile, onlyShapefilesGeoJsonAndKmlAreRead) {
  // Listens on this machine and counts connections, so an attempt to fetch the remote file would
  // show up in the check at the end.
  velmora::sys::testing::LoopbackServer server;
  if (!server.started()) GTEST_SKIP() << "cannot listen on the loopback interface";
  TemporaryFolder folder;
  const std::string kml = folder.writeFile(
      "placemark.kml",
      R"(<?xml version="1.0" encoding="UTF-8"?><kml xmlns="http://www.opengis.net/kml/2.2">)"
      R"(<Document><Placemark><name>p</name><Point><coordinates>8.5,47.3</coordinates></Point>)"
      R"(</Placemark></Document></kml>)");
  // KML is read first, to show that a supported format opens from this same folder before the
  // refusals are tested.
  const LatLngGroup group = parseVectorFile(kml, false);
  ASSERT_EQ(group.geometries.size(), 1u);
  expectSameShape(group.geometries[0], makePoint({47.3, 8.5}), kExact);

  const std::string table =
      folder.writeFile("table.csv", "id,_WKTa,_WKTb\n7,\"POINT (1 2)\",\"POINT (3 4)\"\n");
  // /vsicurl/ is GDAL's prefix for reading a file over HTTP.
  const std::string remote = "/vsicurl/" + server.url("remote.geojson");
  using velmora::ioimage::testing::vectorVrtOf;
  // Four ways in: a VRT named .geojson that points to the local table, a VRT named .shp that
  // points to the URL, the table itself and the URL itself.
  for (const std::string& path :
       {folder.writeFile("local.geojson", vectorVrtOf(table, "table")),
        folder.writeFile("remote.shp", vectorVrtOf(remote, "remote")), table, remote}) {
    SCOPED_TRACE(path);
    for (const bool metaData : {false, true}) {
      LogCapture capture;
      try {
        if (metaData) {
          parseVectorFileMetaData(path);
        } else {
          parseVectorFile(path, false);
        }
        ADD_FAILURE() << "read";
      } catch (const FileAccessError& error) {
        // Only the beginning is compared, which leaves room for a reason from GDAL after the path.
        EXPECT_THAT(error.what(), StartsWith("Cannot open file(s) " + path));
      }
    }
  }
  // Checked after all paths have gone through both functions.
  EXPECT_EQ(server.connections(), 0);
}

TEST(ParseVectorFileMetaData, givesOneUndefinedGeometryPerFeature) {
  TemporaryFolder folder;
  std::vector<std::string> features;
  for (int i = 0; i < 5; ++i) {
    // For i = 3 the properties read {"id":3,"name":"f3"}, so each feature can be told by its
    // index.
    features.push_back(
        feature(R"({"type":"Polygon","coordinates":[[[0,0],[1,0],[1,1],[0,0]]]})",
                R"({"id":)" + std::to_string(i) + R"(,"name":"f)" + std::to_string(i) + R"("})"));
  }
  const std::string path = folder.writeFile("five.geojson", featureCollection(features));
  const LatLngGroup group = parseVectorFileMetaData(path);
  ASSERT_EQ(group.geometries.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const LatLngGeometry& geometry = group.geometries[i];
    // The file does contain polygons, yet the metadata leaves type and rings unset and carries the
    // attributes alone, in file order.
    EXPECT_EQ(geometry.type, GeometryType::Undefined);
    EXPECT_TRUE(geometry.polygons.empty());
    EXPECT_EQ(geometry.attributes.at("id"), AttributeValue(static_cast<double>(i)));
    EXPECT_EQ(geometry.attributes.at("name"), AttributeValue("f" + std::to_string(i)));
  }
}

}  // namespace
}  // namespace quarn::geometryio
