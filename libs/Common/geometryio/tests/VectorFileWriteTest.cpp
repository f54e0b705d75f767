/*
 * Writes small groups of latitude/longitude shapes as shapefiles, GeoJSON and KML and checks what
 * comes back, either through parseVectorFile or directly through OGR. A table of formats sends the
 * same shapes and attributes through each writer; the other tests deal with layer names, field
 * kinds, reference systems and failures. Failures take two forms that the tests keep apart: an
 * exception when the output or the transformation cannot be set up, and a false return when a
 * layer, a point or the writing itself fails. The tests share constants and helpers but no files,
 * so they can run in any order.
 */
#include "Common/geometryio/ShapeFileWrapper.h"

#include <cpl_conv.h>
#include <gdal_priv.h>
#include <ogr_feature.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geometryio/tests/TestSupport.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::geometryio {
namespace {

using geometry::AttributeValue;
using geometry::GeometryType;
using log::LogLevel;
using quarn::testing::LogCapture;
using ::testing::UnorderedElementsAreArray;
using namespace quarn::geometryio::testing;
using velmora::sys::testing::TemporaryFolder;

// Shapefile rings are stored clockwise outside and counter-clockwise inside,
// so the shapes below come back point for point from every format.
const LatLngRing kOuter{{47.0, 8.0}, {47.01, 8.0}, {47.01, 8.01}, {47.0, 8.01}, {47.0, 8.0}};
// Points are latitude, then longitude. This ring goes east before it goes north, which is
// counter-clockwise on a map, while kOuter goes north first. Both holes lie inside kOuter's square
// of 0.01 degrees and do not touch each other.
const LatLngRing kHole{
    {47.002, 8.002}, {47.002, 8.004}, {47.004, 8.004}, {47.004, 8.002}, {47.002, 8.002}};
const LatLngRing kSecondHole{
    {47.006, 8.006}, {47.006, 8.008}, {47.008, 8.008}, {47.008, 8.006}, {47.006, 8.006}};
// A tenth of a degree away from kOuter, so the two are separate parts of a multipolygon and
// neither can be read as a hole of the other.
const LatLngRing kFarOuter{{47.1, 8.1}, {47.11, 8.1}, {47.11, 8.11}, {47.1, 8.11}, {47.1, 8.1}};
const LatLngRing kPath{{47.0, 8.0}, {47.005, 8.01}, {47.0, 8.02}};
const LatLngRing kSecondPath{{47.1, 8.1}, {47.2, 8.2}};

// The attribute kinds every format keeps, as written and as read back.
struct Attributes {
  std::string name = "field A";
  // 12.5 is exact in binary and short in decimal, so it survives being stored as text and can be
  // compared without a tolerance.
  double areaHa = 12.5;
  std::int32_t count = 7;
};

// Uses the same keys that expectAttributesReadBack looks up, so a new or renamed attribute has to
// change in both. Entries already stored under these keys are replaced.
void setAttributes(LatLngGeometry& geometry) {
  const Attributes values;
  geometry.attributes["name"] = AttributeValue(values.name);
  geometry.attributes["areaHa"] = AttributeValue(values.areaHa);
  geometry.attributes["count"] = AttributeValue(values.count);
}

// `nameField`: KML keeps the attribute "name" as the placemark's name, which
// reads back as the field "Name".
void expectAttributesReadBack(const LatLngGeometry& geometry, const std::string& nameField) {
  const Attributes values;
  // The counts are asserted first because at() throws for a missing key. A failed ASSERT leaves
  // only this helper; the calling test goes on with its next shape.
  ASSERT_EQ(geometry.attributes.count(nameField), 1u);
  ASSERT_EQ(geometry.attributes.count("areaHa"), 1u);
  ASSERT_EQ(geometry.attributes.count("count"), 1u);
  EXPECT_EQ(geometry.attributes.at(nameField), AttributeValue(values.name));
  EXPECT_EQ(geometry.attributes.at("areaHa"), AttributeValue(values.areaHa));
  // Integer fields are read as Double.
  EXPECT_EQ(geometry.attributes.at("count"), AttributeValue(static_cast<double>(values.count)));
}

// One row of the round-trip table: how to write a group, and which differences are allowed when it
// is read back.
struct Format {
  std::string name;
  std::string fileName;  // written inside the test's folder
  std::function<bool(const std::string&, const LatLngGroup&)> write;
  double tolerance;  // degrees
  std::string nameField = "name";
};

// The system of a default ProjectedCoordinates. writtenFilesCarryTheirReferenceSystem checks that
// a file written with this text carries EPSG 32632.
const std::string kUtm32Wkt = coordinates::ProjectedCoordinates().getWkt(false);

// Shapefiles store coordinates as binary doubles, so their tolerance is zero. GeoJSON and KML
// print decimal numbers and may lose the last digits.
std::vector<Format> formats() {
  return {
      {"shapefile folder", "out",
       [](const std::string& path, const LatLngGroup& group) {
         return writeShapefile(path, group, "Fields");
       },
       0.0},
      {"zipped shapefile", "out.zip",
       [](const std::string& path, const LatLngGroup& group) {
         // The same function as for the folder; the .zip ending of the path is what asks for a
         // single archive.
         return writeShapefile(path, group, "");
       },
       0.0},
      {"GeoJSON", "out.geojson",
       [](const std::string& path, const LatLngGroup& group) {
         return writeGeoJSON(path, group, "");
       },
       1e-12},
      {"GeoJSON in UTM", "out.geojson",
       [](const std::string& path, const LatLngGroup& group) {
         // Degrees become metres on writing and degrees again on reading, and both steps round.
         // 1e-9 degrees of latitude is about 0.1 mm on the ground.
         return writeGeoJSON(path, group, kUtm32Wkt);
       },
       1e-9},
      {"KML", "out.kml",
       [](const std::string& path, const LatLngGroup& group) { return writeKML(path, group); },
       1e-12, "Name"},
  };
}

// The layer names and feature counts of a written dataset, read with OGR.
std::vector<std::pair<std::string, long long>> layerContents(const std::string& path) {
  std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR));
  // ASSERT cannot be used in a function that returns a value. EXPECT records the failure with the
  // path, and the empty list returned below keeps the null dataset from being used.
  EXPECT_NE(dataset, nullptr) << path;
  std::vector<std::pair<std::string, long long>> result;
  if (!dataset) return result;
  for (OGRLayer* layer : dataset->GetLayers()) {
    result.emplace_back(layer->GetName(), layer->GetFeatureCount());
  }
  return result;
}

// Five formats times six shapes make thirty round trips; the two traces name the format and the
// shape when one of them fails.
TEST(WriteVectorFile, geometriesAndAttributesReadBackFromEveryFormat) {
  struct Shape {
    std::string name;
    LatLngGeometry geometry;
  };
  // An entry passed to makeGeometry is a ring with its list of holes. For lines the first part is
  // the path and the list of holes stays empty.
  const Shape shapes[] = {
      {"point", makePoint({47.3, 8.5})},
      {"line", makeGeometry(GeometryType::LineString, {{kPath, {}}})},
      {"lines", makeGeometry(GeometryType::MultiLineString, {{kPath, {}}, {kSecondPath, {}}})},
      {"polygon", makeGeometry(GeometryType::Polygon, {{kOuter, {}}})},
      {"polygon with holes", makeGeometry(GeometryType::Polygon, {{kOuter, {kHole, kSecondHole}}})},
      {"polygons with a hole",
       makeGeometry(GeometryType::MultiPolygon, {{kOuter, {kHole}}, {kFarOuter, {}}})},
  };
  for (const Format& format : formats()) {
    SCOPED_TRACE(format.name);
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(shape.name);
      // The attributes go on a copy, so shape.geometry stays as the expected shape.
      LatLngGeometry geometry = shape.geometry;
      setAttributes(geometry);
      // A new folder for each round: two formats use the name out.geojson, and a file left by an
      // earlier shape could otherwise hide a write that did nothing.
      TemporaryFolder folder;
      const std::string path = folder.file(format.fileName);
      ASSERT_TRUE(format.write(path, {{geometry}}));

      // With true the coordinates come back in degrees, whatever system the file uses, so the UTM
      // variant is compared with the same shape as the others.
      const LatLngGroup group = parseVectorFile(path, true);
      ASSERT_EQ(group.geometries.size(), 1u);
      expectSameShape(group.geometries[0], shape.geometry, format.tolerance);
      expectAttributesReadBack(group.geometries[0], format.nameField);
    }
  }
}

// A shapefile holds one kind of geometry, so the six geometries split into three layers of two,
// with single and multi shapes of a kind together. GeoJSON and KML take all six in a single layer.
TEST(WriteVectorFile, mixedGroupGoesToOneLayerPerKindInShapefilesAndOneLayerOtherwise) {
  LatLngGroup group;
  group.geometries = {makePoint({47.3, 8.5}),
                      makeGeometry(GeometryType::Polygon, {{kOuter, {}}}),
                      makeGeometry(GeometryType::LineString, {{kPath, {}}}),
                      makePoint({47.4, 8.6}),
                      makeGeometry(GeometryType::MultiPolygon, {{kOuter, {}}, {kFarOuter, {}}}),
                      makeGeometry(GeometryType::MultiLineString, {{kPath, {}}})};

  struct Case {
    std::string layerName;
    std::string polygonLayer;
  };
  // The requested name is meant for the polygon layer. Names that match the fixed layers points
  // and lines give way to boundaries in any letter case, since LINES.shp and lines.shp would be
  // the same file on a file system that ignores case.
  const Case cases[] = {{"Fields", "Fields"},
                        {"", "boundaries"},
                        {"LINES", "boundaries"},
                        {"Points", "boundaries"},
                        {"lines", "boundaries"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layerName);
    TemporaryFolder folder;
    const std::string archive = folder.file("out.zip");
    ASSERT_TRUE(writeShapefile(archive, group, c.layerName));
    const std::vector<std::pair<std::string, long long>> expected{
        {"points", 2}, {"lines", 2}, {c.polygonLayer, 2}};
    // GDAL reads inside an archive through the /vsizip/ prefix, without unpacking it. The layers
    // are compared in any order because their order in the archive is not part of what is tested.
    EXPECT_THAT(layerContents("/vsizip/" + archive), UnorderedElementsAreArray(expected));
  }

  TemporaryFolder folder;
  for (const std::string name : {"out.geojson", "out.kml"}) {
    SCOPED_TRACE(name);
    const std::string path = folder.file(name);
    ASSERT_TRUE(name == "out.kml" ? writeKML(path, group) : writeGeoJSON(path, group, ""));
    EXPECT_EQ(layerContents(path), (std::vector<std::pair<std::string, long long>>{{"layer", 6}}));
    const LatLngGroup read = parseVectorFile(path, true);
    ASSERT_EQ(read.geometries.size(), group.geometries.size());
    // A single layer keeps the order of the group, so the geometries can be compared index by
    // index even though their kinds are mixed.
    for (std::size_t i = 0; i < read.geometries.size(); ++i) {
      SCOPED_TRACE(i);
      expectSameShape(read.geometries[i], group.geometries[i], 1e-12);
    }
  }
}

TEST(WriteVectorFile, writtenFilesCarryTheirReferenceSystem) {
  const LatLngGroup group{{makeGeometry(GeometryType::Polygon, {{kOuter, {kHole}}})}};
  TemporaryFolder folder;
  const std::string projected = folder.file("utm.geojson");
  ASSERT_TRUE(writeGeoJSON(projected, group, kUtm32Wkt));
  const std::string shapefile = folder.file("shape");
  ASSERT_TRUE(writeShapefile(shapefile, group, ""));

  struct Case {
    std::string path;
    int epsg;
  };
  const Case cases[] = {{projected, 32632}, {shapefile + "/boundaries.shp", 4326}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Opened again for each case and kept until the end of the loop body, because the reference
    // system fetched below belongs to the layer and dies with the dataset.
    std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(c.path.c_str(), GDAL_OF_VECTOR));
    ASSERT_NE(dataset, nullptr);
    OGRSpatialReference expected;
    ASSERT_EQ(expected.importFromEPSG(c.epsg), OGRERR_NONE);
    // importFromEPSG follows the authority's axis order, which is latitude first for 4326, while
    // the opened files use longitude first. IsSame also compares this mapping, so without this
    // line equal systems would count as different.
    expected.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const OGRSpatialReference* actual = dataset->GetLayer(0)->GetSpatialRef();
    ASSERT_NE(actual, nullptr);
    EXPECT_TRUE(actual->IsSame(&expected));
  }

  // The file holds metres of the projected system: the first corner is the
  // one ogr2ogr gives for 8.0 E, 47.0 N in WGS 84 / UTM zone 32N.
  const LatLngGroup metres = parseVectorFile(projected, false);
  ASSERT_EQ(metres.geometries.size(), 1u);
  // Zone 32 has its central meridian at 9 E with an easting of 500000. The corner at 8 E lies one
  // degree west of it, about 76025 m, which gives 423975.
  EXPECT_NEAR(metres.geometries[0].polygons[0].outer[0].lng, 423974.687901067, 1e-6);
  EXPECT_NEAR(metres.geometries[0].polygons[0].outer[0].lat, 5205649.34774611, 1e-6);
}

TEST(WriteVectorFile, attributeKindsAndFields) {
  LatLngGeometry first = makePoint({47.3, 8.5});
  // A number here and a text in the second geometry under the same name, so one field has to take
  // both.
  first.attributes["mixed"] = AttributeValue(2.5);
  first.attributes["tags"] = AttributeValue(std::vector<std::string>{"a", "b"});
  // Eleven characters, just one too many for a shapefile field name.
  first.attributes["description"] = AttributeValue("a long field name");
  first.attributes["empty"] = AttributeValue("");
  LatLngGeometry second = makePoint({47.4, 8.6});
  second.attributes["mixed"] = AttributeValue("text");
  const LatLngGroup group{{first, second}};

  TemporaryFolder folder;
  {
    const std::string path = folder.file("points.geojson");
    ASSERT_TRUE(writeGeoJSON(path, group, ""));
    const LatLngGroup read = parseVectorFile(path, false);
    ASSERT_EQ(read.geometries.size(), 2u);
    // The last geometry decides the kind of a name: a string field.
    EXPECT_EQ(read.geometries[0].attributes.at("mixed"), AttributeValue("2.5"));
    EXPECT_EQ(read.geometries[1].attributes.at("mixed"), AttributeValue("text"));
    // GeoJSON has arrays, so the list comes back as a list; the shapefile below has no such field
    // kind.
    EXPECT_EQ(read.geometries[0].attributes.at("tags"),
              AttributeValue(std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(read.geometries[0].attributes.at("description"), AttributeValue("a long field name"));
    EXPECT_EQ(read.geometries[0].attributes.at("empty"), AttributeValue(""));
  }
  {
    const std::string path = folder.file("shape");
    LogCapture capture;
    ASSERT_TRUE(writeShapefile(path, group, ""));
    // The list attribute is left out with one warning, and the write still counts as a success.
    EXPECT_EQ(ownLines(capture, LogLevel::WARNING),
              logLines("WARNING", {"StringList not valid on shapefile"}));
    const LatLngGroup read = parseVectorFile(path, false);
    ASSERT_EQ(read.geometries.size(), 2u);
    const auto& attributes = read.geometries[0].attributes;
    EXPECT_EQ(attributes.count("tags"), 0u);
    EXPECT_EQ(attributes.at("mixed"), AttributeValue("2.5"));
    // Shapefile field names end after ten characters; the value stays.
    EXPECT_EQ(attributes.at("descriptio"), AttributeValue("a long field name"));
  }
}

// The Polygon type stands for one polygon, so the second entry, kFarOuter, must not reach the
// file. The multipolygon type is the one that keeps several entries.
TEST(WriteVectorFile, ringsAreClosedAndPolygonTypeUsesItsFirstEntry) {
  // Drops the last point, which repeats the first: five points become four, and the writer has to
  // add the closing one again.
  const LatLngRing openOuter(kOuter.begin(), kOuter.end() - 1);
  const LatLngRing openHole(kHole.begin(), kHole.end() - 1);
  const LatLngGroup group{
      {makeGeometry(GeometryType::Polygon, {{openOuter, {openHole}}, {kFarOuter, {}}})}};
  TemporaryFolder folder;
  for (const std::string name : {"open.geojson", "open.kml", "open"}) {
    SCOPED_TRACE(name);
    const std::string path = folder.file(name);
    LogCapture capture;
    const bool written = name == "open.geojson" ? writeGeoJSON(path, group, "")
                         : name == "open.kml"   ? writeKML(path, group)
                                                : writeShapefile(path, group, "");
    ASSERT_TRUE(written);
    // Closing a ring and leaving out the extra entry both happen silently; any captured line fails
    // the test.
    EXPECT_TRUE(capture.lines().empty());
    const LatLngGroup read = parseVectorFile(path, true);
    ASSERT_EQ(read.geometries.size(), 1u);
    // The expected shape has closed rings and only the first entry, whichever format was written.
    expectSameShape(read.geometries[0], makeGeometry(GeometryType::Polygon, {{kOuter, {kHole}}}),
                    1e-12);
  }
}

TEST(WriteVectorFile, geometriesWithoutShapeAreSkipped) {
  LatLngGeometry attributesOnly;
  attributesOnly.attributes["name"] = AttributeValue("x");
  // The one geometry with a shape comes last, so the writer has to carry on after each skipped one
  // to reach it. The attribute of the geometry without a shape is lost along with it.
  const LatLngGroup group{{makeGeometry(GeometryType::LineString, {}),
                           makeGeometry(GeometryType::Polygon, {}), attributesOnly,
                           makePoint({47.3, 8.5})}};
  TemporaryFolder folder;
  const std::string path = folder.file("few.geojson");
  ASSERT_TRUE(writeGeoJSON(path, group, ""));
  const LatLngGroup read = parseVectorFile(path, true);
  ASSERT_EQ(read.geometries.size(), 1u);
  expectSameShape(read.geometries[0], makePoint({47.3, 8.5}), 1e-12);
}

// Having nothing to write is a success, not an error: each writer returns true for a group without
// geometries.
TEST(WriteVectorFile, emptyGroupWritesNothing) {
  TemporaryFolder folder;
  EXPECT_TRUE(writeGeoJSON(folder.file("empty.geojson"), {}, ""));
  EXPECT_TRUE(writeKML(folder.file("empty.kml"), {}));
  EXPECT_TRUE(writeShapefile(folder.file("empty"), {}, ""));
  EXPECT_TRUE(filesystem::content(folder.file("empty")).empty());
  // An empty folder makes no archive.
  EXPECT_TRUE(writeShapefile(folder.file("empty.zip"), {}, ""));
  EXPECT_FALSE(velmora::sys::file::exists(velmora::sys::file::Path(folder.file("empty.zip"))));
}

TEST(WriteVectorFile, shapefileFolderLosesItsOldShapefiles) {
  TemporaryFolder folder;
  const std::string path = folder.file("shape");
  const LatLngGroup polygons{{makeGeometry(GeometryType::Polygon, {{kOuter, {}}})}};
  ASSERT_TRUE(writeShapefile(path, polygons, "old"));
  const LatLngGroup points{{makePoint({47.3, 8.5})}};
  // This group has only points, which go to the layer points, so nothing overwrites the polygon
  // layer from the first write. If its files were not removed, layerContents would list two
  // layers.
  ASSERT_TRUE(writeShapefile(path, points, "new"));
  EXPECT_EQ(layerContents(path), (std::vector<std::pair<std::string, long long>>{{"points", 1}}));
}

TEST(WriteVectorFile, unreadableOrUntransformableWktThrowsBeforeAnyFile) {
  struct Case {
    std::string wkt;
    std::string error;  // followed by GDAL's reason
  };
  // The first text cannot be parsed at all. The second is a valid local grid with no tie to the
  // Earth, so it passes the parser and fails only when a transformation from latitude and
  // longitude is requested.
  const Case cases[] = {
      {"not a reference system",
       "Cannot make Spatial Reference System to make transformation: missing ["},
      {R"(LOCAL_CS["site grid",UNIT["metre",1]])",
       "Cannot create Spatial Reference System transformation: Cannot find coordinate operations "
       "from `EPSG:4326' to `ENGCRS[\"site grid\""},
  };
  TemporaryFolder folder;
  const std::string path = folder.file("never.geojson");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wkt);
    const LogCapture capture;
    try {
      writeGeoJSON(path, {{makePoint({47.3, 8.5})}}, c.wkt);
      ADD_FAILURE() << "no exception";
    } catch (const InvalidInputError& error) {
      // substr stops at the end of a shorter message, so a message that is too short shows up as a
      // mismatch and does not throw here.
      EXPECT_EQ(std::string(error.what()).substr(0, c.error.size()), c.error);
    }
    // Both cases use the same path, so a file left by either one would be found here.
    EXPECT_FALSE(velmora::sys::file::exists(velmora::sys::file::Path(path)));
  }
}

TEST(WriteVectorFile, outputThatCannotBeCreatedThrowsAndLogs) {
  TemporaryFolder folder;
  struct Case {
    std::string path;
    std::string driver;
    std::function<bool(const std::string&)> write;
    std::string reason;  // how GDAL's reason ends
  };
  const LatLngGroup group{{makePoint({47.3, 8.5})}};
  // Two ways in which a path cannot be created: its parent folder does not exist, or a regular
  // file stands where a folder is needed.
  const Case cases[] = {
      {folder.file("missing/out.geojson"), "GeoJSON",
       [&group](const std::string& path) { return writeGeoJSON(path, group, ""); },
       ": No such file or directory"},
      {folder.file("missing/out.kml"), "KML",
       [&group](const std::string& path) { return writeKML(path, group); },
       ": No such file or directory"},
      {folder.writeFile("file", "a file, not a folder") + "/out", "ESRI Shapefile",
       [&group](const std::string& path) { return writeShapefile(path, group, ""); },
       " for shapefile datastore."},
  };
  const auto endsWith = [](const std::string& text, const std::string& end) {
    // The sizes are compared first because the subtraction is unsigned: for a text shorter than
    // end it would wrap to a huge position and compare would throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture capture;
    try {
      c.write(c.path);
      ADD_FAILURE() << "no exception";
    } catch (const FileAccessError& error) {
      const std::string message = error.what();
      EXPECT_THAT(message, ::testing::StartsWith("Cannot create file(s) " + c.path + ": "));
      EXPECT_TRUE(endsWith(message, c.reason)) << message;
    }
    const std::vector<std::string> lines = ownLines(capture, LogLevel::ERROR);
    // The failure is logged once as well as thrown. The logged line also names the driver, which
    // the exception leaves out, and it ends with a newline.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("ERROR: Cannot create file(s) " + c.path +
                                                " for driver " + c.driver + ": "));
    EXPECT_TRUE(endsWith(lines[0], c.reason + "\n")) << lines[0];
  }
}

// A full disk: the file written so far is cut short, which GDAL's GeoJSON and KML writers do not
// notice. The write fails, names the file, and the old file stays as it was with nothing beside.
TEST(WriteVectorFile, fullDiskFailsAndKeepsTheOldFile) {
  LatLngRing ring;
  // With the closing point the ring has 6001 points, or 12002 numbers. Even at six characters each
  // that is 72012 bytes, more than the 65536 of the small disk, so neither format can fit.
  for (int i = 0; i < 6000; ++i) {
    const double angle = 2.0 * M_PI * i / 6000.0;
    ring.push_back({47.0 + 0.01 * std::sin(angle), 8.0 + 0.01 * std::cos(angle)});
  }
  ring.push_back(ring.front());
  const LatLngGroup group{{makeGeometry(GeometryType::Polygon, {{ring, {}}})}};
  const auto result =
      velmora::sys::testing::runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
        const struct {
          std::string name;
          std::function<bool(const std::string&)> write;
        } cases[] = {
            {"old.geojson", [&](const std::string& path) { return writeGeoJSON(path, group, ""); }},
            {"old.kml", [&](const std::string& path) { return writeKML(path, group); }},
        };
        bool ok = true;
        for (const auto& c : cases) {
          const std::string path = disk + "/" + c.name;
          // The temporary stream is closed at the end of this statement, so the old content is in
          // the file before the write starts.
          std::ofstream(path) << "old";
          LogCapture capture;
          const bool written = c.write(path);
          std::ifstream stream(path);
          const std::string kept{std::istreambuf_iterator<char>(stream), {}};
          // One entry means that only the old file is there; a partly written file left beside it
          // would make two.
          const std::vector<std::string> left = filesystem::content(disk);
          const std::vector<std::string> lines = ownLines(capture, LogLevel::ERROR);
          const bool named = lines.size() == 1 &&
                             lines[0].find("Cannot write file " + path) != std::string::npos;
          // Does not stop at the first failure, so one run reports on both formats.
          if (written || kept != "old" || left.size() != 1 || !named) {
            std::cerr << c.name << ": written " << written << ", kept " << kept.size()
                      << " bytes, " << left.size() << " entries, " << lines.size()
                      << " error lines\n";
            ok = false;
          }
          // The next case expects exactly one entry on the disk, so this file has to go first.
          std::remove(path.c_str());
        }
        return ok;
      });
  // Where no small disk can be set up, the test is skipped and not failed. This has to come before
  // the comparison with PASSED.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST(WriteVectorFile, failedLayerStopsWritingAndMakesNoArchive) {
  // No file system takes a file name this long, so the polygon layer fails.
  const std::string longName(300, 'x');
  // The polygon stands between two points. A points layer with one feature, not two, shows that
  // writing stopped at the failed layer and did not move on to the next geometry.
  const LatLngGroup group{{makePoint({47.3, 8.5}),
                           makeGeometry(GeometryType::Polygon, {{kOuter, {}}}),
                           makePoint({47.4, 8.6})}};
  TemporaryFolder folder;
  for (const std::string name : {"folder", "archive.zip"}) {
    SCOPED_TRACE(name);
    const std::string path = folder.file(name);
    LogCapture capture;
    // A layer that fails after the output was created gives false and one error line, not an
    // exception as in outputThatCannotBeCreatedThrowsAndLogs.
    EXPECT_FALSE(writeShapefile(path, group, longName));
    const std::vector<std::string> lines = ownLines(capture, LogLevel::ERROR);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("ERROR: Cannot create layer " + longName +
                                                ": Failed to create file "));
    if (name == "folder") {
      // What was written before the failure stays.
      EXPECT_EQ(layerContents(path),
                (std::vector<std::pair<std::string, long long>>{{"points", 1}}));
    } else {
      // An archive is all or nothing: the point written before the failure does not lead to a zip
      // file.
      EXPECT_FALSE(velmora::sys::file::exists(velmora::sys::file::Path(path)));
    }
  }
}

TEST(WriteVectorFile, layerNameCannotLeaveTheTargetFolder) {
  TemporaryFolder folder;
  const std::string target = folder.file("target");
  const LatLngGroup group{{makeGeometry(GeometryType::Polygon, {{kOuter, {}}})}};
  // With its slash kept, this name would put the files next to target. The slash becomes an
  // underscore and the dots stay, so the layer is called .._escaped and lies inside target.
  ASSERT_TRUE(writeShapefile(target, group, "../escaped"));
  EXPECT_EQ(filesystem::content(folder.path()), std::vector<std::string>{"target"});
  EXPECT_EQ(layerContents(target),
            (std::vector<std::pair<std::string, long long>>{{".._escaped", 1}}));
}

TEST(WriteVectorFile, pointWithoutPlaceInTheOutputSystemFailsTheWrite) {
  // An orthographic view of the hemisphere around 0 N, 0 E: the far side of
  // the Earth has no place in it.
  OGRSpatialReference view;
  ASSERT_EQ(view.importFromProj4("+proj=ortho +lat_0=0 +lon_0=0 +datum=WGS84"), OGRERR_NONE);
  char* wkt = nullptr;
  view.exportToWkt(&wkt);
  // exportToWkt allocates the text and the caller has to release it with CPLFree, so it is copied
  // into a string first.
  const std::string viewWkt = wkt;
  CPLFree(wkt);

  struct Case {
    std::string name;
    LatLngGeometry geometry;
  };
  // 170 E is more than 90 degrees from the centre of the view and so on the far side, while the
  // points at 10 E and those of kOuter and kPath are visible.
  const LatLngRing farRing{{0, 170}, {1, 170}, {1, 171}, {0, 170}};
  // Apart from the single point, each shape begins with a part that can be placed and fails later:
  // in the second point, the second line, the hole or the second polygon.
  const Case cases[] = {
      {"point", makePoint({0, 170})},
      {"line", makeGeometry(GeometryType::LineString, {{{{0, 10}, {0, 170}}, {}}})},
      {"lines", makeGeometry(GeometryType::MultiLineString, {{kPath, {}}, {farRing, {}}})},
      {"polygon", makeGeometry(GeometryType::Polygon, {{kOuter, {farRing}}})},
      {"polygons", makeGeometry(GeometryType::MultiPolygon, {{kOuter, {}}, {farRing, {}}})},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name + ".geojson");
    const LatLngGroup group{{makePoint({0.0, 10.0}), c.geometry, makePoint({1.0, 10.0})}};
    LogCapture capture;
    // The transformation itself can be created, so nothing is thrown; a single point without a
    // result makes the write return false.
    EXPECT_FALSE(writeGeoJSON(path, group, viewWkt));
    // farRing ends at the point where it starts, so a writer that went on after the first failure
    // could log this point twice.
    EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot transform point 0, 170"), 1u);
    // The geometries before the failing one are written, the later ones not.
    EXPECT_EQ(parseVectorFile(path, true).geometries.size(), 1u);
  }
}

}  // namespace
}  // namespace quarn::geometryio
