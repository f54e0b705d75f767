/*
 * Writes groups of points, lines and polygons as shapefile archives, GeoJSON and KML, and reads
 * them back with parseVectorFile(). Most tests start from sampleGroup(), whose outer rings run
 * clockwise and holes counter-clockwise; signedArea() checks that this orientation survives every
 * format, whatever order the file itself uses. Shapefiles are also read by ogrinfo as an outside
 * witness. Further tests cover broken input and failed writes, which must leave the caller's group
 * and the old file as they were. GDAL is set up once for the whole suite, before the first test.
 */
#include "domain/core/services/VectorFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "testing/QtPrinters.h"

namespace fileService {
namespace {

using application::Result;
using application::ResultWrapper;
using quarn::coordinates::LatLng;
using quarn::geometry::Geometry;
using quarn::geometry::GeometryType;
using quarn::log::LogLevel;
using Ring = std::vector<LatLng>;

// Twice the signed area, longitude as x and latitude as y.
double signedArea(const Ring& ring) {
  // The sign gives the direction: negative is clockwise. For the corners (lat, lng) (-1,-1),
  // (1,-1), (1,1), (-1,1) each of the four steps adds -2, so the sum is -8, twice the area of 4.
  double sum = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const LatLng& a = ring[i];
    // The index wraps to the first point, so open rings work as well; in a closed ring the last
    // and first points are equal and that step adds zero.
    const LatLng& b = ring[(i + 1) % ring.size()];
    sum += a.lng * b.lat - b.lng * a.lat;
  }
  return sum;
}

// A closed square ring around (lat, lng), clockwise or not.
Ring square(double lat, double lng, double half, bool clockwise) {
  // From the south-west corner north, then east, then south: clockwise with north up.
  Ring ring = {{lat - half, lng - half},
               {lat + half, lng - half},
               {lat + half, lng + half},
               {lat - half, lng + half}};
  if (!clockwise) std::reverse(ring.begin(), ring.end());
  // The ring is closed after the reversal, so the repeated point is the first one of the final
  // order.
  ring.push_back(ring.front());
  return ring;
}

// Each part is an outer ring followed by a list of holes; an empty list means none.
Geometry<LatLng> polygon(GeometryType type, std::vector<quarn::geometry::Polygon<LatLng>> parts) {
  Geometry<LatLng> geometry;
  geometry.type = type;
  geometry.polygons = std::move(parts);
  return geometry;
}

// A point, a line, a holed polygon and a two-part multipolygon, in the kept
// orientation, with attachment attributes and long attribute names.
LatLngGroup sampleGroup() {
  // The order matters to other tests: the holed polygon must stay at index 2, and the polygon
  // parts must add up to three.
  LatLngGroup group;
  group.geometries[group.addPoint({47.0, 8.0})].setAttribute("title", std::string("pin"));
  group.addLine({{47.0, 8.0}, {47.01, 8.01}, {47.02, 8.0}});
  Geometry<LatLng> holed = polygon(
      GeometryType::Polygon, {{square(47.1, 8.1, 0.01, true), {square(47.1, 8.1, 0.002, false)}}});
  holed.setAttribute("title", std::string("field"));
  holed.setAttribute("attachmentName", std::string("photo.jpg"));
  holed.setAttribute("attachmentPath", std::string("ann_att_x.jpg"));
  // Exactly ten characters, the longest field name a shapefile's table can hold, so it must come
  // through uncut.
  holed.setAttribute("exactly10b", std::string("ten"));
  // This name and the next agree in their first ten characters, "longAttrib", which makes the
  // shortened names collide.
  holed.setAttribute("longAttributeA", std::string("first"));
  holed.setAttribute("longAttributeB", std::string("second"));
  group.geometries.push_back(holed);
  group.geometries.push_back(
      polygon(GeometryType::MultiPolygon,
              {{square(47.2, 8.2, 0.01, true), {}}, {square(47.3, 8.3, 0.01, true), {}}}));
  return group;
}

class VectorFilesTest : public ::testing::Test {
 protected:
  // Runs once for the suite rather than for each test, so all tests share one GDAL setup.
  static void SetUpTestSuite() { velmora::gdal::init(); }
  static void TearDownTestSuite() { velmora::gdal::finalize(); }

  QString path(const QString& name) const {
    return QString::fromStdString(m_folder.path()) + "/" + name;
  }
  QStringList entries() const {
    return QDir(QString::fromStdString(m_folder.path()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  static std::string ogrinfo(const QString& file) {
    // GDAL opens a zipped set directly only when it is named ".shp.zip".
    const std::string prefix = file.endsWith(".zip") ? "/vsizip/" : "";
    // A run that fails gives an empty text, which callers must check before searching it;
    // otherwise a check that something is absent would pass by accident.
    const auto result =
        quarn::testing::runProgram({"ogrinfo", "-ro", "-al", prefix + file.toStdString()}, true);
    return result.succeeded() ? result.output : std::string();
  }
  // Returns nothing because ASSERT_TRUE can only be used in a function returning void.
  void writeBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

 private:
  velmora::sys::testing::TemporaryFolder m_folder;
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(VectorFilesTest, shapefileSetsNameTheirLayersAndCutFieldNames) {
  struct Case {
    QString name;
    WriteMode mode;
    std::string polygonLayer;
  };
  // The mode decides the polygon layer's name. BOUNDARY_EXPORT takes it from the file name up to
  // the first dot, so "my.export.zip" gives "my", and CUSTOM takes the name passed in. "picked" is
  // passed in every case, but the other modes must still give their own names.
  const Case cases[] = {{"bdr.zip", WriteMode::DEFAULT, "boundaries"},
                        {"zon.zip", WriteMode::ZONATION, "zonation"},
                        {"ann.zip", WriteMode::AREAS, "areas"},
                        {"my.export.zip", WriteMode::BOUNDARY_EXPORT, "my"},
                        {"custom.zip", WriteMode::CUSTOM, "picked"}};
  const LatLngGroup group = sampleGroup();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    quarn::testing::LogCapture log;
    EXPECT_EQ(writeShapefile(path(c.name), group, c.mode, "picked"), Result::SUCCESS);
    const std::string info = ogrinfo(path(c.name));
    ASSERT_FALSE(info.empty()) << "ogrinfo cannot read " << c.name.toStdString();
    for (const std::string& layer : {std::string("points"), std::string("lines"), c.polygonLayer}) {
      EXPECT_TRUE(contains(info, "Layer name: " + layer)) << layer;
    }
    EXPECT_FALSE(contains(info, "attachment"));
    EXPECT_TRUE(contains(info, "exactly10b (String) = ten"));
    // Both long names cut to "longAttrib": the later one is numbered, nothing is lost.
    EXPECT_TRUE(contains(info, "longAttrib (String) = first")) << info;
    EXPECT_TRUE(contains(info, "longAttr_1 (String) = second")) << info;
    EXPECT_EQ(log.count(LogLevel::WARNING, "longAttributeB is written as longAttr_1"), 1U);
  }
  EXPECT_EQ(group, sampleGroup());  // the caller's group is not changed
  // One entry for each archive: the loose files that make up a shapefile set must not stay in the
  // folder.
  EXPECT_EQ(entries().size(), std::size(cases));
}

TEST_F(VectorFilesTest, everyFormatReadsBackInTheKeptOrientation) {
  struct Case {
    QString name;
    // The writers take different arguments, so each is wrapped to the same form of path and group.
    std::function<ResultWrapper(const QString&, const LatLngGroup&)> write;
    bool keepsAttachments;
  };
  const Case cases[] = {
      {"a.zip",
       [](const QString& p, const LatLngGroup& g) {
         return writeShapefile(p, g, WriteMode::DEFAULT, {});
       },
       false},
      {"a.geojson", [](const QString& p, const LatLngGroup& g) { return writeGeoJson(p, g, {}); },
       true},
      {"a.kml", [](const QString& p, const LatLngGroup& g) { return writeKML(p, g); }, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    ASSERT_EQ(c.write(path(c.name), sampleGroup()), Result::SUCCESS);
    LatLngGroup read;
    ASSERT_EQ(parseVectorFile(path(c.name), read, true), Result::SUCCESS);
    int polygons = 0;
    for (const Geometry<LatLng>& geometry : read.geometries) {
      for (const auto& part : geometry.polygons) {
        // Points and lines have no direction to check, so geometries of other types are passed
        // over.
        if (geometry.type != GeometryType::Polygon && geometry.type != GeometryType::MultiPolygon)
          continue;
        ++polygons;
        EXPECT_LT(signedArea(part.outer), 0.0);
        for (const Ring& hole : part.inners) EXPECT_GT(signedArea(hole), 0.0);
      }
      const auto title = geometry.attributes.find("title");
      // Just the holed polygon carries this title; it is the one with attachment attributes and a
      // hole to look for.
      if (title != geometry.attributes.end() && title->second.stringValue == "field") {
        EXPECT_EQ(geometry.attributes.count("attachmentPath") != 0, c.keepsAttachments);
        EXPECT_EQ(geometry.polygons.at(0).inners.size(), 1U);
      }
    }
    // One part from the holed polygon and two from the multipolygon. Counting parts also proves
    // that the orientation checks above really ran.
    EXPECT_EQ(polygons, 3);
  }
}

TEST_F(VectorFilesTest, geoJsonRingsRunAsRfc7946Wants) {
  ASSERT_EQ(writeGeoJson(path("a.geojson"), sampleGroup(), {}), Result::SUCCESS);
  QFile file(path("a.geojson"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonArray features = QJsonDocument::fromJson(file.readAll())["features"].toArray();
  auto ring = [](const QJsonArray& points) {
    Ring result;
    for (const QJsonValue& point : points) {
      // GeoJSON puts longitude first, while LatLng starts with latitude, so the two are swapped.
      result.push_back({point.toArray()[1].toDouble(), point.toArray()[0].toDouble()});
    }
    return result;
  };
  // Index 2 is the holed polygon of sampleGroup(). Its coordinates are a list of rings, the outer
  // one first.
  const QJsonArray holed = features[2].toObject()["geometry"].toObject()["coordinates"].toArray();
  ASSERT_EQ(holed.size(), 2);
  EXPECT_GT(signedArea(ring(holed[0].toArray())), 0.0);  // outer counter-clockwise
  EXPECT_LT(signedArea(ring(holed[1].toArray())), 0.0);  // hole clockwise
}

TEST_F(VectorFilesTest, readingDropsHolesOnRequest) {
  LatLngGroup group;
  group.geometries = {
      polygon(GeometryType::Polygon,
              {{square(47.1, 8.1, 0.01, true),
                {square(47.1, 8.1, 0.002, false), square(47.105, 8.105, 0.001, false)}}}),
      polygon(GeometryType::Polygon, {{square(47.2, 8.2, 0.01, true), {}}})};
  ASSERT_EQ(writeGeoJson(path("holes.geojson"), group, {}), Result::SUCCESS);
  LatLngGroup read;
  // INCOMPLETE tells the caller that the file was read but its holes were left out; both polygons
  // are still there.
  EXPECT_EQ(parseVectorFile(path("holes.geojson"), read, false), Result::INCOMPLETE);
  ASSERT_EQ(read.geometries.size(), 2U);
  EXPECT_TRUE(read.geometries[0].polygons[0].inners.empty());
  EXPECT_LT(signedArea(read.geometries[0].polygons[0].outer), 0.0);
  EXPECT_EQ(parseVectorFile(path("holes.geojson"), read, true), Result::SUCCESS);
  // The group still held the result of the first read. Two holes at index 0 show that its
  // geometries were replaced, not added to.
  EXPECT_EQ(read.geometries[0].polygons[0].inners.size(), 2U);

  group.geometries.erase(group.geometries.begin());
  ASSERT_EQ(writeGeoJson(path("plain.geojson"), group, {}), Result::SUCCESS);
  // Without holes in the file nothing is lost, so the same request now gives SUCCESS.
  EXPECT_EQ(parseVectorFile(path("plain.geojson"), read, false), Result::SUCCESS);
  LatLngGroup meta;
  EXPECT_EQ(parseVectorFileMetaData(path("plain.geojson"), meta), Result::SUCCESS);
  ASSERT_EQ(meta.geometries.size(), 1U);
  // Reading the metadata still gives an entry for the polygon, but leaves its type undefined.
  EXPECT_EQ(meta.geometries[0].type, GeometryType::Undefined);
}

TEST_F(VectorFilesTest, titlesComeFromATitleOrNameAttribute) {
  using quarn::geometry::AttributeValue;
  struct Case {
    std::vector<std::pair<std::string, AttributeValue>> attributes;
    const char* title;  // null: no title
  };
  // The name is matched in any case and the value ends up under "title". An empty title gives way
  // to a name, a filled one wins over it, and a number is not taken as a title.
  const Case cases[] = {
      {{{"NAME", AttributeValue("upper")}}, "upper"},
      {{{"title", AttributeValue("")}, {"Name", AttributeValue("mixed")}}, "mixed"},
      {{{"title", AttributeValue("kept")}, {"name", AttributeValue("other")}}, "kept"},
      {{{"TITLE", AttributeValue("loud")}}, "loud"},
      {{{"name", AttributeValue(5.0)}}, nullptr}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title ? c.title : "none");
    LatLngGroup group;
    group.geometries.push_back(
        polygon(GeometryType::Polygon, {{square(47.0, 8.0, 0.01, true), {}}}));
    for (const auto& [name, value] : c.attributes) group.geometries[0].attributes[name] = value;
    // Each case gets a file of its own, t0.geojson, t1.geojson and so on, so no case reads
    // another's output.
    const QString file = path(QString("t%1.geojson").arg(n++));
    ASSERT_EQ(writeGeoJson(file, group, {}), Result::SUCCESS);
    LatLngGroup read;
    ASSERT_EQ(parseVectorFile(file, read, true), Result::SUCCESS);
    const auto& attributes = read.geometries.at(0).attributes;
    const auto title = attributes.find("title");
    if (c.title == nullptr) {
      // A missing title and an empty one are both accepted as no title.
      EXPECT_TRUE(title == attributes.end() || title->second.stringValue.empty());
    } else {
      ASSERT_NE(title, attributes.end());
      EXPECT_EQ(title->second.stringValue, c.title);
    }
  }
}

TEST_F(VectorFilesTest, brokenFilesFailNamingThePathAndKeepTheGroup) {
  ASSERT_EQ(writeShapefile(path("good.zip"), sampleGroup(), WriteMode::DEFAULT, {}),
            Result::SUCCESS);
  QFile good(path("good.zip"));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  // A zip archive keeps its directory at the end, so the first 100 bytes have a valid start but no
  // list of contents.
  writeBytes("cut.zip", good.readAll().left(100));
  writeBytes("broken.kml", "<?xml version=\"1.0\"?><kml><Document><Placemark><Polygon>");
  writeBytes("empty.geojson", "");
  writeBytes("text.geojson", "not a vector file");
  for (const char* name :
       {"cut.zip", "broken.kml", "empty.geojson", "text.geojson", "missing.kml"}) {
    SCOPED_TRACE(name);
    // A fresh, filled group for each file, so that a reader which clears or partly fills it before
    // failing is caught below.
    LatLngGroup group = sampleGroup();
    quarn::testing::LogCapture log;
    const ResultWrapper result = parseVectorFile(path(name), group, true);
    EXPECT_EQ(result, Result::FAILED);
    EXPECT_TRUE(result.message.contains(path(name))) << result.message.toStdString();
    EXPECT_EQ(log.count(LogLevel::ERROR, "Cannot parse shape file: " + path(name).toStdString()),
              1U);
    EXPECT_EQ(group, sampleGroup());
  }
}

TEST_F(VectorFilesTest, aFailedWriteKeepsTheOldFileAndLeavesNothingBeside) {
  writeBytes("old.geojson", "old");
  quarn::testing::LogCapture log;
  // The third argument is empty in the other tests; this value makes the write fail although the
  // folder and the group are fine.
  const ResultWrapper result = writeGeoJson(path("old.geojson"), sampleGroup(), "not a system");
  EXPECT_EQ(result, Result::FAILED);
  EXPECT_EQ(result.message, "Failed to write file '" + path("old.geojson") + "'.");
  EXPECT_EQ(log.count(LogLevel::ERROR, "Cannot write geojson file: "), 1U);
  QFile old(path("old.geojson"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old");
  // The listing includes hidden entries, so a temporary file left by the failed write would show
  // up here.
  EXPECT_EQ(entries(), QStringList{"old.geojson"});
}

TEST_F(VectorFilesTest, aShapefileArchiveThatRunsOutOfSpaceKeepsTheOldArchive) {
  LatLngGroup big;
  unsigned seed = 1;
  for (int i = 0; i < 4000; ++i) {
    // The centres lie 0.001 degrees apart and each square is 0.0008 wide, so neighbours do not
    // overlap.
    big.geometries.push_back(
        polygon(GeometryType::Polygon, {{square(47.0 + i * 1e-3, 8.0, 4e-4, true), {}}}));
    std::string title(60, ' ');
    // Scrambled letters keep the archive from shrinking much: 4000 titles of 60 letters are
    // 240,000 bytes, and even half of that exceeds the disk's 65,536. The fixed seed gives the
    // same titles on every run, and unsigned arithmetic wraps without undefined behaviour.
    for (char& c : title) c = static_cast<char>('a' + (seed = seed * 1103515245u + 12345u) % 26u);
    big.geometries.back().setAttribute("title", title);
  }
  const auto result =
      velmora::sys::testing::runOnSmallDisk(64 * 1024, [&](const std::string& disk) {
        const QString archive = QString::fromStdString(disk) + "/bdr.zip";
        // The sample group is small enough to fit, which provides a real old archive for the big
        // write to threaten.
        if (writeShapefile(archive, sampleGroup(), WriteMode::DEFAULT, {}) != Result::SUCCESS) {
          std::cerr << "the small first write failed\n";
          return false;
        }
        QFile before(archive);
        if (!before.open(QIODevice::ReadOnly)) return false;
        const QByteArray old = before.readAll();
        // The old bytes are held in memory and the file is closed, so the test keeps no handle
        // open while the archive is being replaced.
        before.close();
        const bool failed = writeShapefile(archive, big, WriteMode::DEFAULT, {}) == Result::FAILED;
        QFile after(archive);
        const bool kept = after.open(QIODevice::ReadOnly) && after.readAll() == old;
        const QStringList left =
            QDir(QString::fromStdString(disk))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (!failed) std::cerr << "the big write did not fail\n";
        if (!kept) std::cerr << "the old archive changed\n";
        if (left != QStringList{"bdr.zip"})
          std::cerr << "left: " << left.join(' ').toStdString() << "\n";
        return failed && kept && left == QStringList{"bdr.zip"};
      });
  // Where no small disk can be had the test is skipped instead of failing.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

}  // namespace
}  // namespace fileService
