/*
 * Checks how an annotation item takes its state from a geometry with attributes and how it writes
 * that state back. Small builders make the geometries, and the fixture's created() turns them into
 * items under the fixture's current capabilities, so a test picks the edition before it creates an
 * item. Save tests send toGeometry() through the vector-file service into a real file and build
 * new items from what is read back. The remaining tests cover labels, locations, statistics and
 * change signals. Where input is unusable, the number of log lines is checked along with the
 * resulting state.
 */
#include "domain/core/models/AnnotationItem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using application::GeometryType;
using application::ImageLayerType;
using application::Result;
using geometry::VisualGeometryType;
using quarn::geometry::AttributeValue;
using quarn::log::LogLevel;
using Kind = quarn::geometry::GeometryType;
using namespace geometrytest;

// Latitude comes first here, whereas the written GeoJSON has longitude first.
LatLngGeometry point(double lat, double lng) {
  LatLngGeometry geometry;
  geometry.type = Kind::Point;
  geometry.point = {lat, lng};
  return geometry;
}

// A line uses the same polygon list as an area: its open path of three points is stored as the
// outer ring, with no closing point.
LatLngGeometry line() {
  LatLngGeometry geometry;
  geometry.type = Kind::LineString;
  quarn::geometry::Polygon<quarn::coordinates::LatLng> path;
  path.outer = {{kLat, kLng}, {kLat + 0.001, kLng + 0.001}, {kLat + 0.002, kLng}};
  geometry.polygons.push_back(path);
  return geometry;
}

// One square with a square hole, which gives two rings when written.
LatLngGeometry holedPolygon() {
  return quarnGeometry(Kind::Polygon, {squarePolygon(kLat, kLng, 0.01, 0.004)});
}

// Two separate squares without holes, which give one ring each.
LatLngGeometry multipolygon() { return quarnGeometry(Kind::MultiPolygon, squaresInARow(2)); }

// The other edition's attributes, as its files carry them.
LatLngGeometry withOtherEditionAttributes(LatLngGeometry geometry) {
  geometry.setAttribute("name", std::string("Field"));
  geometry.setAttribute("color", std::string("#ff5252"));
  geometry.setAttribute("description", std::string("north corner"));
  // Zero stands for an area drawn without a fill, which differs from the filled state an item has
  // by default.
  geometry.setAttribute("fill", 0.0);
  // Names and paths are parallel lists matched by position, so "photo" belongs to ann_att_1.png
  // and "notes" to ann_att_2.txt.
  geometry.setAttribute("attachmentName", std::vector<std::string>{"photo", "notes"});
  geometry.setAttribute("attachmentPath",
                        std::vector<std::string>{"ann_att_1.png", "ann_att_2.txt"});
  return geometry;
}

class AnnotationItemTest : public application::testing::CoreFoldersTest {
 protected:
  // The base set-up runs first because the folder path is asked from it afterwards. The data
  // folder is then created, since tests write files straight into it.
  void SetUp() override {
    CoreFoldersTest::SetUp();
    QDir().mkpath(folders().dataFolder());
  }
  // Replaces the capabilities that created() and layer() hand to new objects. Call it before
  // making the item whose edition matters.
  void useEdition(bool quillon) {
    capabilities() = application::testing::capabilitiesOf(
        quillon ? application::ProductId::VELMORAQUILLON : application::ProductId::VELMORAOSTREL);
  }
  // The item gets no parent, so the caller owns it. If create() refuses the geometry, the result
  // is an empty pointer.
  std::unique_ptr<AnnotationItem> created(const LatLngGeometry& geometry,
                                          const ImageLayerItem* layer = nullptr) {
    return std::unique_ptr<AnnotationItem>(
        AnnotationItem::create(geometry, layer, capabilities(), nullptr));
  }
  // Plain joining of two strings, which relies on the data folder path ending in a separator.
  QString dataPath(const QString& name) const { return folders().dataFolder() + name; }
  // Makes a layer with a fresh id and no parent. Items receive it as a bare pointer, so a test
  // keeps the layer in a variable that outlives them.
  std::unique_ptr<ImageLayerItem> layer(ImageLayerType type) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setFileName("img.tif");
    return std::make_unique<ImageLayerItem>(record, type, nullptr, capabilities(), nullptr);
  }
};

// Signed area of a GeoJSON ring in degrees: positive when counter-clockwise.
double signedArea(const QJsonArray& ring) {
  // Each position is longitude, then latitude, and the ring must be closed because the loop does
  // not wrap around. The clockwise unit square (0,0), (0,1), (1,1), (1,0), (0,0) sums to -2 and
  // gives -1.
  double sum = 0;
  for (int i = 0; i + 1 < ring.size(); ++i) {
    const QJsonArray a = ring[i].toArray();
    const QJsonArray b = ring[i + 1].toArray();
    sum += a[0].toDouble() * b[1].toDouble() - b[0].toDouble() * a[1].toDouble();
  }
  return sum / 2;
}

TEST_F(AnnotationItemTest, writtenAnnotationsReadBackEqual) {
  struct Case {
    const char* name;
    LatLngGeometry geometry;
    const char* color;
    GeometryType type;
  };
  const Case cases[] = {{"Well", point(kLat, kLng), "#ffe600", GeometryType::POINT},
                        {"Track", line(), "#40c4ff", GeometryType::LINE},
                        {"Pond", holedPolygon(), "#7c4dff", GeometryType::POLYGON},
                        {"Twin fields", multipolygon(), "#ff5252", GeometryType::MULTIPOLYGON}};
  // The written items are kept so that they can be compared with the ones read back. Items, group
  // and cases share one order, which lets a single index address all three.
  std::vector<std::unique_ptr<AnnotationItem>> items;
  fileService::LatLngGroup group;
  for (const Case& c : cases) {
    auto item = created(c.geometry);
    ASSERT_NE(item, nullptr) << c.name;
    item->setDisplayName(c.name);
    item->setColor(QColor(c.color));
    group.geometries.push_back(item->toGeometry(true));
    items.push_back(std::move(item));
  }
  const QString file = dataPath("ann_round.geojson");
  // The file must be written before both readers run: GDAL's tool and, further down, the service's
  // own parser.
  ASSERT_EQ(fileService::writeGeoJson(file, group, {}), Result::SUCCESS);

  // The fields as GDAL's own tool reads them.
  const auto info = quarn::testing::runProgram({"ogrinfo", "-ro", "-al", file.toStdString()}, true);
  ASSERT_TRUE(info.succeeded());
  for (const Case& c : cases) {
    EXPECT_NE(info.output.find(std::string("name (String) = ") + c.name), std::string::npos);
    EXPECT_NE(info.output.find(std::string("color (String) = ") + c.color), std::string::npos);
  }
  EXPECT_NE(info.output.find("visualType (String) = ANNOTATION"), std::string::npos);
  EXPECT_NE(info.output.find("highestPoint (StringList) = ("), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("lowestPoint (StringList) = ("), std::string::npos);

  // RFC 7946: outer rings counter-clockwise, holes clockwise.
  QFile json(file);
  ASSERT_TRUE(json.open(QIODevice::ReadOnly));
  int rings = 0;
  for (const QJsonValue feature : QJsonDocument::fromJson(json.readAll())["features"].toArray()) {
    const QJsonObject shape = feature["geometry"].toObject();
    QJsonArray polygons;
    if (shape["type"] == "Polygon") polygons.append(shape["coordinates"]);
    if (shape["type"] == "MultiPolygon") polygons = shape["coordinates"].toArray();
    for (const QJsonValue polygon : polygons) {
      const QJsonArray ringList = polygon.toArray();
      // The ring counter runs on across polygons and features, while r restarts at 0 with each
      // polygon's outer ring.
      for (int r = 0; r < ringList.size(); ++r, ++rings) {
        SCOPED_TRACE(testing::Message() << "ring " << r);
        // One comparison covers both directions: a positive area is required for ring 0 and ruled
        // out for the holes after it.
        EXPECT_EQ(signedArea(ringList[r].toArray()) > 0, r == 0);
      }
    }
  }
  // Without this total the loops above would pass on a file with no areas at all, as their checks
  // would never run.
  EXPECT_EQ(rings, 4);  // the pond and its hole, two fields

  fileService::LatLngGroup read;
  ASSERT_EQ(fileService::parseVectorFile(file, read, true), Result::SUCCESS);
  // Fatal, because the loop below indexes the read geometries by case number.
  ASSERT_EQ(read.geometries.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto back = created(read.geometries[i]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->displayName(), QString(cases[i].name));
    EXPECT_EQ(back->color(), QColor(cases[i].color));
    EXPECT_EQ(back->geometryType(), cases[i].type);
    EXPECT_EQ(back->geometry()->visualType(), VisualGeometryType::ANNOTATION);
    EXPECT_EQ(back->geometry()->geoPolygons(), items[i]->geometry()->geoPolygons());
    // The id is not carried through the file; an annotation that is read back counts as a new one.
    EXPECT_NE(back->id(), items[i]->id());
  }
}

// Pins the exact set of attribute keys per edition. In this edition a point carries just its name
// and colour, and an area adds its visual type and extreme points. The other edition writes
// description, fill and both attachment lists even when nothing was set on the item.
TEST_F(AnnotationItemTest, attributesWrittenByEdition) {
  struct Case {
    bool quillon;
    LatLngGeometry geometry;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {true, point(kLat, kLng), {"color", "name"}},
      {true, holedPolygon(), {"color", "highestPoint", "lowestPoint", "name", "visualType"}},
      {false,
       point(kLat, kLng),
       {"attachmentName", "attachmentPath", "color", "description", "fill", "name", "visualType"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.quillon ? "this edition" : "other edition") << ", kind "
                                    << int(c.geometry.type));
    useEdition(c.quillon);
    const auto item = created(c.geometry);
    const LatLngGeometry written = item->toGeometry(true);
    std::vector<std::string> keys;
    for (const auto& entry : written.attributes) keys.push_back(entry.first);
    // Sorting makes the comparison independent of the order in which the attributes are stored.
    // The expected lists are alphabetical for the same reason.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, c.keys);
  }
  useEdition(true);
  // An item without a geometry writes a default geometry, so not even its name and colour are put
  // into the attributes.
  EXPECT_EQ(AnnotationItem(nullptr, capabilities(), nullptr).toGeometry(true), LatLngGeometry());
}

// A file of the other edition, opened and saved in this one, keeps what this
// edition does not show.
TEST_F(AnnotationItemTest, attributesOfTheOtherEditionSurviveASave) {
  useEdition(true);
  const LatLngGeometry original = withOtherEditionAttributes(holedPolygon());
  const auto item = created(original);
  // The values are in the geometry but stay out of the item's own state in this edition, so the
  // description reads empty and no attachment is counted.
  EXPECT_EQ(item->description(), QString());
  EXPECT_EQ(item->numberOfAttachments(), 0);
  const QString file = dataPath("ann_saved.geojson");
  ASSERT_EQ(fileService::writeGeoJson(file, {{item->toGeometry(true)}}, {}), Result::SUCCESS);
  fileService::LatLngGroup read;
  ASSERT_EQ(fileService::parseVectorFile(file, read, true), Result::SUCCESS);
  ASSERT_EQ(read.geometries.size(), 1u);
  for (const char* key : {"description", "fill", "attachmentName", "attachmentPath"}) {
    SCOPED_TRACE(key);
    // The presence check is fatal because at() throws for a missing key.
    ASSERT_EQ(read.geometries[0].attributes.count(key), 1u);
    EXPECT_EQ(read.geometries[0].attributes.at(key), original.attributes.at(key));
  }
  // Edited and applied in this edition, the annotation still carries them.
  const auto moved =
      std::unique_ptr<AnnotationItem>(AnnotationItem::move(created(original).release()));
  EXPECT_EQ(moved->toGeometry(true).attributes.at("description"),
            AttributeValue(std::string("north corner")));

  // The saved file is now loaded under the other edition, which proves that the values kept are
  // still usable: the fill of 0.0 reads as unfilled and the two list entries become two
  // attachments.
  useEdition(false);
  const auto other = created(read.geometries[0]);
  EXPECT_EQ(other->description(), QString("north corner"));
  EXPECT_FALSE(other->filled());
  EXPECT_EQ(other->numberOfAttachments(), 2);
}

// The name wins over the title, and the title steps in when the name is empty. Having neither
// costs one warning, and a name that is a number counts as no name.
TEST_F(AnnotationItemTest, titleAndColourAreRead) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, AttributeValue>> attributes;
    QString name;
    QColor color;
    std::size_t warnings;
  };
  // The colour expected whenever the attribute is absent or cannot be used.
  const QColor fallback = style::annotation::defaultColor();
  // Unusable colours differ in how loud they are: text that names no colour logs a warning, while
  // a number is passed over silently. Both leave the default colour in place.
  const Case cases[] = {
      {"empty name, title", {{"name", ""}, {"title", "Field 7"}}, "Field 7", fallback, 0},
      {"name wins", {{"name", "A"}, {"title", "B"}}, "A", fallback, 0},
      {"neither", {}, "", fallback, 1},
      {"numeric name", {{"name", 3.0}}, "", fallback, 1},
      {"hex colour", {{"name", "A"}, {"color", "#FF0000"}}, "A", QColor(255, 0, 0), 0},
      {"svg colour name", {{"name", "A"}, {"color", "green"}}, "A", QColor("green"), 0},
      {"nonsense colour keeps the colour",
       {{"name", "A"}, {"color", "nonsense"}},
       "A",
       fallback,
       1},
      {"numeric colour ignored", {{"name", "A"}, {"color", 5.0}}, "A", fallback, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LatLngGeometry geometry = point(kLat, kLng);
    // The values are assigned directly so that a case can supply text or a number under the same
    // key.
    for (const auto& [key, value] : c.attributes) geometry.attributes[key] = value;
    // The capture has to exist before the item is created, since the warnings arise during
    // creation.
    quarn::testing::LogCapture log;
    const auto item = created(geometry);
    EXPECT_EQ(item->displayName(), c.name);
    EXPECT_EQ(item->color(), c.color);
    EXPECT_EQ(log.count(LogLevel::WARNING), c.warnings);
    // The colour is written even if the input had none, and in hex form: "green" is saved as
    // "#008000" and "#FF0000" as "#ff0000".
    EXPECT_EQ(item->toGeometry(false).attributes.at("color"),
              AttributeValue(c.color.name().toStdString()));
  }
}

// For areas, a numeric fill means filled unless it equals zero. Other shapes ignore the attribute
// and keep the filled default.
TEST_F(AnnotationItemTest, fillIsReadForAreasOnly) {
  useEdition(false);
  struct Case {
    const char* what;
    LatLngGeometry geometry;
    AttributeValue fill;
    bool filled;
    std::size_t infoLines;
  };
  // Negative zero equals zero and therefore clears the fill, while NaN is unequal to zero and sets
  // it. The text "0" is not a number, so it is reported in one info line and the default stays.
  const Case cases[] = {
      {"zero", holedPolygon(), 0.0, false, 0},
      {"negative zero", holedPolygon(), -0.0, false, 0},
      {"half", holedPolygon(), 0.5, true, 0},
      {"minus three", holedPolygon(), -3.0, true, 0},
      {"NaN", multipolygon(), std::numeric_limits<double>::quiet_NaN(), true, 0},
      {"text", holedPolygon(), "0", true, 1},
      {"line with zero", line(), 0.0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LatLngGeometry geometry = c.geometry;
    geometry.attributes["fill"] = c.fill;
    geometry.setAttribute("description", std::string("d"));
    // The level is named because the line looked for is an info message, not a warning or an
    // error.
    quarn::testing::LogCapture log(LogLevel::INFO);
    const auto item = created(geometry);
    EXPECT_EQ(item->filled(), c.filled);
    EXPECT_EQ(log.count(LogLevel::INFO, "Cannot set \"fill\""), c.infoLines);
    // Writing reduces the fill to 1.0 or 0.0, so an input of 0.5 or -3.0 is saved as 1.0 and the
    // original number is not kept. The line, whose zero was ignored, also writes 1.0.
    EXPECT_EQ(item->toGeometry(false).attributes.at("fill"), AttributeValue(c.filled ? 1.0 : 0.0));
  }
}

// Names and paths are paired up to the shorter list, and a path that leads out of the data folder
// is listed but never resolved to a file.
TEST_F(AnnotationItemTest, attachmentsArePairedAndConfinedToTheDataFolder) {
  useEdition(false);
  // A file where "../../x" would lead from the Data folder.
  QFile outside(root() + "/x");
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.close();
  // Just the first attachment exists on disk; ann_att_2.png is left out on purpose so that
  // FileExists has a false case for a plain file name.
  QFile inside(dataPath("ann_att_1.png"));
  ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
  inside.close();
  struct Case {
    const char* what;
    std::vector<std::string> names, paths;
    int count;
    std::size_t errors;
  };
  // Lists of unequal length cost one error in total: three names and two paths give two
  // attachments. Paths outside the folder cost one error each, yet their entries still count.
  const Case cases[] = {
      {"three names, two paths", {"a", "b", "c"}, {"ann_att_1.png", "ann_att_2.png"}, 2, 1},
      {"empty lists", {}, {}, 0, 0},
      {"outside the Data folder", {"a", "b"}, {"../../x", root().toStdString() + "/x"}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LatLngGeometry geometry = point(kLat, kLng);
    geometry.setAttribute("name", std::string("A"));
    geometry.setAttribute("attachmentName", c.names);
    geometry.setAttribute("attachmentPath", c.paths);
    quarn::testing::LogCapture log;
    const auto item = created(geometry);
    EXPECT_EQ(item->numberOfAttachments(), c.count);
    EXPECT_EQ(log.count(LogLevel::ERROR), c.errors);
    // as the annotation model holding the item does
    item->attachmentModel()->setDataFolder(folders().dataFolder());
    for (int row = 0; row < item->numberOfAttachments(); ++row) {
      const auto index = item->attachmentModel()->index(row);
      const bool bare = c.paths[row].find('/') == std::string::npos;
      // The file named by the absolute path was created above, so a false answer for it means the
      // path was refused, not that the file is absent.
      EXPECT_EQ(item->attachmentModel()->data(index, AttachmentModel::FileExists).toBool(),
                bare && c.paths[row] == "ann_att_1.png");
      if (!bare) {
        EXPECT_TRUE(item->attachmentModel()->filePath(row).isEmpty());
      }
    }
    // Written back as read, so nothing is lost, but never opened.
    const LatLngGeometry written = item->toGeometry(false);
    // The key is written even when the lists are empty, as at() would throw otherwise. The three
    // cases give 2, 0 and 2 paths.
    EXPECT_EQ(written.attributes.at("attachmentPath").stringListValue.size(), std::size_t(c.count));
  }
  // Names with no path list at all are dropped without an error, unlike lists that are both
  // present but differ in length.
  LatLngGeometry onlyNames = point(kLat, kLng);
  onlyNames.setAttribute("attachmentName", std::vector<std::string>{"a"});
  quarn::testing::LogCapture log;
  EXPECT_EQ(created(onlyNames)->numberOfAttachments(), 0);
  EXPECT_EQ(log.count(LogLevel::ERROR), 0u);

  // The lists may also arrive as text holding a JSON array. Both strings have to be unpacked into
  // two entries that still match by position.
  LatLngGeometry quoted = point(kLat, kLng);
  quoted.setAttribute("attachmentName", std::string("[\"first\",\"second\"]"));
  quoted.setAttribute("attachmentPath", std::string("[\"ann_att_1.png\",\"ann_att_2.png\"]"));
  const auto fromText = created(quoted);
  ASSERT_EQ(fromText->numberOfAttachments(), 2);
  EXPECT_EQ(fromText->attachmentModel()->displayName(1), QString("second"));
  // The folder must be set before the thumbnail is asked for, because the attachment holds a bare
  // file name. The first attachment, an image, then supplies the thumbnail as a file URL.
  fromText->attachmentModel()->setDataFolder(folders().dataFolder());
  EXPECT_EQ(fromText->thumbnail(), QUrl::fromLocalFile(dataPath("ann_att_1.png")).toString());
}

// Names of up to 60 UTF-16 units are shown whole. Longer ones are cut and end in an ellipsis, and
// a surrogate pair at the cut is kept in one piece.
TEST_F(AnnotationItemTest, labelIsCutOnOneLine) {
  const QString sixty(60, 'a');
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xB3");  // two UTF-16 units
  struct Case {
    const char* what;
    QString name;
    QString label;
  };
  // With 61 units, 59 letters and the ellipsis make 60. Keeping a pair whole may exceed that: 59
  // letters, the pair and the ellipsis are 62 units, and with 58 letters they are 61. Carriage
  // return and line feed each turn into a space, hence the two spaces in the last case.
  const Case cases[] = {
      {"60 units", sixty, sixty},
      {"61 units", sixty + "b", QString(59, 'a') + QChar(0x2026)},
      {"pair at 59 and 60", QString(59, 'a') + emoji + "cc",
       QString(59, 'a') + emoji + QChar(0x2026)},
      {"pair at 58 and 59", QString(58, 'a') + emoji + "cc",
       QString(58, 'a') + emoji + QChar(0x2026)},
      {"line breaks", "North\r\nfield", "North  field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The label needs no geometry, so an empty item is enough.
    AnnotationItem item(nullptr, capabilities(), nullptr);
    item.setDisplayName(c.name);
    EXPECT_EQ(item.labelText(), c.label);
  }
}

// An area is located at the centre of its bounding box and a point at its own coordinate. Without
// a geometry the location is invalid and the shape cannot be edited.
TEST_F(AnnotationItemTest, locationAndShapeQueries) {
  const auto polygon = created(holedPolygon());
  EXPECT_EQ(polygon->location(), polygon->geometry()->geoBoundingBox().center());
  EXPECT_EQ(created(point(kLat, kLng))->location(), QGeoCoordinate(kLat, kLng));
  AnnotationItem empty(nullptr, capabilities(), nullptr);
  EXPECT_FALSE(empty.location().isValid());
  EXPECT_EQ(empty.geometryType(), GeometryType::INVALID);
  EXPECT_FALSE(empty.isEditGeometrySupported());

  // Splitting into parts takes a multipolygon whose visual type is a plain annotation. Obstacles
  // and boundaries of the same shape are refused.
  struct Case {
    VisualGeometryType visual;
    bool canExplode;
  };
  for (const Case& c :
       {Case{VisualGeometryType::ANNOTATION, true}, Case{VisualGeometryType::OBSTACLE, false},
        Case{VisualGeometryType::BOUNDARY_TOPS, false}}) {
    SCOPED_TRACE(int(c.visual));
    const auto item = created(multipolygon());
    // The type is changed after creation, so the answer has to come from the geometry's present
    // state.
    item->geometry()->setVisualType(c.visual);
    EXPECT_EQ(item->canExplode(), c.canExplode);
  }
  // A single polygon has no parts to split into, even with a hole.
  EXPECT_FALSE(created(holedPolygon())->canExplode());

  quarn::testing::LogCapture log;
  // A geometry without a type yields no item and exactly one error, so callers of create() must
  // expect null.
  EXPECT_EQ(created(LatLngGeometry()), nullptr);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Invalid geometry used to create annotation."), 1u);

  useEdition(false);
  // No colour attribute is set here. The visual type alone selects the boundary colour in place of
  // the general default.
  LatLngGeometry tops = holedPolygon();
  tops.setAttribute("visualType", std::string("BOUNDARY_TOPS"));
  EXPECT_EQ(created(tops)->color(), style::TargetedOperation::tOpsBoundaryColor());
}

// Statistics need a layer. Without one the object is null, the layer type is invalid and the item
// is not eligible.
TEST_F(AnnotationItemTest, statisticsFollowTheLayer) {
  AnnotationItem loose(nullptr, capabilities(), nullptr);
  EXPECT_EQ(loose.annotationAsyncStatistics(), nullptr);
  EXPECT_EQ(loose.imageLayerType(), ImageLayerType::INVALID);
  EXPECT_FALSE(loose.isEligibleForStatistics());

  // Both layers are declared ahead of the items that point to them, so they are destroyed after
  // those items.
  const auto index = layer(ImageLayerType::INDEX);
  const auto ortho = layer(ImageLayerType::ORTHOMOSAIC);
  struct Case {
    const char* what;
    const ImageLayerItem* layer;
    LatLngGeometry geometry;
    bool eligible;
  };
  // Eligibility takes both an index layer and a shape that is a point or an area. A line fails on
  // the shape, and an area on an orthomosaic fails on the layer.
  const Case cases[] = {{"point on index", index.get(), point(kLat, kLng), true},
                        {"area on index", index.get(), multipolygon(), true},
                        {"line on index", index.get(), line(), false},
                        {"area on orthomosaic", ortho.get(), holedPolygon(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(created(c.geometry, c.layer)->isEligibleForStatistics(), c.eligible);
  }

  const auto item = created(holedPolygon(), index.get());
  AbstractAsyncStatistics* all = item->annotationAsyncStatistics();
  // A guarded pointer, because this object is expected to be destroyed below and a plain pointer
  // could not show that.
  const QPointer<AbstractAsyncStatistics> visible = item->annotationAsyncStatisticsVisible();
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->pixelMode(), AbstractAsyncStatistics::ALL_PIXELS);
  EXPECT_EQ(visible->pixelMode(), AbstractAsyncStatistics::VISIBLE_PIXELS);
  QSignalSpy spy(item.get(), &AnnotationItem::annotationAsyncStatisticsVisibleChanged);
  // Moving the lower end of the colour map changes which pixels count as visible. That discards
  // the statistics of visible pixels and announces it once, while those over all pixels stay the
  // same object.
  index->colorMapData()->setUserSetMinValue(0.25);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(item->annotationAsyncStatistics(), all);
  // No event loop runs in between, so the old object must be gone by the time the setter returns.
  // The next request then supplies a new one.
  EXPECT_TRUE(visible.isNull());
  EXPECT_NE(item->annotationAsyncStatisticsVisible(), nullptr);
  EXPECT_EQ(item->imageLayerType(), ImageLayerType::INDEX);
}

// Setting a value that is already in place stays silent, so bindings are not woken for nothing.
TEST_F(AnnotationItemTest, setterSignalOnlyOnChange) {
  AnnotationItem item(nullptr, capabilities(), nullptr);
  QSignalSpy color(&item, &AnnotationItem::colorChanged);
  QSignalSpy description(&item, &AnnotationItem::descriptionChanged);
  QSignalSpy filled(&item, &AnnotationItem::filledChanged);
  QSignalSpy location(&item, &AnnotationItem::locationChanged);
  item.setColor(item.color());
  item.setColor(Qt::red);
  item.setDescription("d");
  item.setDescription("d");
  // An item starts out filled, so this call changes nothing and the single signal comes from the
  // next one.
  item.setFilled(true);
  item.setFilled(false);
  // The geometry is created without a parent and is adopted by the item, which the last check
  // confirms. A new geometry also announces a new location.
  item.setGeometry(GeometryItem::create(point(kLat, kLng), nullptr));
  EXPECT_EQ(color.count(), 1);
  EXPECT_EQ(description.count(), 1);
  EXPECT_EQ(filled.count(), 1);
  EXPECT_EQ(location.count(), 1);
  EXPECT_EQ(item.geometry()->parent(), &item);
}

}  // namespace
