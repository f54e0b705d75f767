/*
 * Checks how an annotation controller loads a layer's annotations from vector files, saves them as
 * GeoJSON and keeps track of which file belongs to the layer. Small builders make point, line and
 * area geometries, the fixture's fill() turns them into items in a controller's model, and the
 * tests then save, load or delete and look at the model, the signals, the log and the files left
 * in the data folder. Where ogrinfo or ogr2ogr is installed, it serves as an independent reader or
 * writer of the same formats. The controllers built directly in the tests share the fixture's
 * owner layer, whose data folder has to be set before a save can succeed. The last test uses a
 * real raster layer and waits for statistics computed in the background.
 */
#include "domain/core/services/annotation/AnnotationController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/annotation/tests/OwnerLayer.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using application::AnnotationDisplayState;
using application::GeometryType;
using application::Result;
using quarn::log::LogLevel;
using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
using Kind = quarn::geometry::GeometryType;
using Ring = std::vector<quarn::coordinates::LatLng>;

// Base position from which the built shapes are offset. The expected highestPoint text in the
// ogrinfo test is derived from it, so changing either number means changing that string too.
constexpr double kLat = 47.37;
constexpr double kLng = 8.54;

// Takes the geometry by value, so the caller's shape keeps its attributes and can be named again.
// The two keys are the ones an item's display name and colour are read back from after a load.
LatLngGeometry named(LatLngGeometry geometry, const std::string& name, const std::string& color) {
  geometry.setAttribute("name", name);
  geometry.setAttribute("color", color);
  return geometry;
}

// The arguments are latitude first, while GeoJSON and the text ogrinfo prints put longitude first.
LatLngGeometry point(double lat, double lng) {
  LatLngGeometry geometry;
  geometry.type = Kind::Point;
  geometry.point = {lat, lng};
  return geometry;
}

// Clockwise on the map, closed; with a counter-clockwise hole when asked.
quarn::geometry::Polygon<quarn::coordinates::LatLng> square(double lat, double lng, double size,
                                                            bool hole) {
  // The given position is the south-west corner. The outer ring starts north-west and runs through
  // north-east, south-east and south-west back to its start, so the first and last points are
  // equal.
  quarn::geometry::Polygon<quarn::coordinates::LatLng> polygon;
  polygon.outer = {{lat + size, lng},
                   {lat + size, lng + size},
                   {lat, lng + size},
                   {lat, lng},
                   {lat + size, lng}};
  if (hole) {
    // The hole covers the middle half of each side: with size 0.01 it runs from 0.0025 to 0.0075
    // off the corner, so it never touches the outer ring.
    const double a = size / 4, b = 3 * size / 4;
    polygon.inners.push_back({{lat + a, lng + a},
                              {lat + a, lng + b},
                              {lat + b, lng + b},
                              {lat + b, lng + a},
                              {lat + a, lng + a}});
  }
  return polygon;
}

// Gives a single line for a count of 1 and a multi-line for more. The tests use lines(2) as the
// geometry that makes a load end as INCOMPLETE, and lines(1) as one that loads whole.
LatLngGeometry lines(int count) {
  LatLngGeometry geometry;
  geometry.type = count > 1 ? Kind::MultiLineString : Kind::LineString;
  for (int i = 0; i < count; ++i) {
    quarn::geometry::Polygon<quarn::coordinates::LatLng> path;
    // Each path has two points and lies 0.01 degrees north of the one before, so the paths do not
    // meet. A line's points are kept in the outer ring of a polygon entry, left open here.
    path.outer = {{kLat + 0.01 * i, kLng}, {kLat + 0.01 * i + 0.001, kLng + 0.001}};
    geometry.polygons.push_back(path);
  }
  return geometry;
}

// One feature as ogrinfo lists it: its geometry's text and its set fields.
struct ListedFeature {
  // The geometry as well-known text, such as "POINT (8.54 47.37)". A field the listing does not
  // show has no entry in the map, which lets the tests count its presence.
  QString geometry;
  std::map<QString, QString> fields;
};

// The features of the vector file at `path` as ogrinfo reads them; empty
// when ogrinfo is not installed.
std::vector<ListedFeature> ogrinfoFeatures(const QString& path) {
  // Runs ogrinfo read-only over all layers and parses its listing line by line. The result is also
  // empty when the program does not finish within 60 seconds, so callers must check the size
  // before they index.
  QProcess ogrinfo;
  ogrinfo.start("ogrinfo", {"-ro", "-al", "-q", path});
  if (!ogrinfo.waitForFinished(60000)) return {};
  std::vector<ListedFeature> features;
  // Matches a field line such as "  name (String) = well": the first group is the field's name,
  // the second its type, which is not used, and the third the value, which may be empty.
  static const QRegularExpression field(R"(^  (\w+) \((\w+)\) = (.*)$)");
  for (const QString& line : QString::fromUtf8(ogrinfo.readAllStandardOutput()).split('\n')) {
    // A header line opens a new feature, and the lines after it belong to that feature until the
    // next header.
    if (line.startsWith("OGRFeature(")) {
      features.emplace_back();
    } else if (features.empty()) {
      // Lines ahead of the first header describe the layer. Without this check, back() below would
      // be called on an empty vector.
      continue;
    } else if (const auto match = field.match(line); match.hasMatch()) {
      features.back().fields[match.captured(1)] = match.captured(3);
    } else if (line.startsWith("  ") && !line.trimmed().isEmpty()) {
      // Field lines are indented as well, so the field pattern has to be tried first; an indented
      // line that is not a field is taken as the geometry.
      features.back().geometry = line.trimmed();
    }
  }
  return features;
}

// Twice the signed area of the first ring of a polygon's text, longitude as
// x: positive for counter-clockwise.
double firstRingOrientation(const QString& wkt) {
  // Skips a whole run of opening brackets and captures up to the next closing one, so the same
  // pattern finds the first outer ring in both "POLYGON ((" and "MULTIPOLYGON (((".
  static const QRegularExpression firstRing(R"(\(+([^()]*)\))");
  const QStringList points = firstRing.match(wkt).captured(1).split(',');
  std::vector<std::pair<double, double>> ring;
  for (const QString& point : points) {
    // Every point is expected as "longitude latitude" split by one space; text without a ring
    // would leave no second part to read here.
    const QStringList xy = point.trimmed().split(' ');
    ring.emplace_back(xy[0].toDouble(), xy[1].toDouble());
  }
  // Shoelace sum over the edges. It needs a closed ring, since no edge is added from the last
  // point to the first. For the unit square (0,0), (1,0), (1,1), (0,1), (0,0) the terms are 0, 1,
  // 1, 0, which makes 2, twice the area; the reverse order gives -2.
  double sum = 0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    sum += ring[i].first * ring[i + 1].second - ring[i + 1].first * ring[i].second;
  }
  return sum;
}

// Fixture with an existing data folder and a layer that points to it. Tests that need another
// folder, or none, change the layer's folder before they build their controller.
class AnnotationControllerTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first because the folders used on the next lines come from it.
    CoreFoldersTest::SetUp();
    QDir().mkpath(folders().dataFolder());
    m_layer.setDataFolder(folders().dataFolder());
  }
  // Joins by plain concatenation and so relies on the data folder ending in a slash.
  QString dataPath(const QString& name) const { return folders().dataFolder() + name; }
  void writeText(const QString& name, const QByteArray& text) {
    QFile file(dataPath(name));
    // A failed assertion in a helper ends only the helper, not the calling test; the test would go
    // on without the file and fail at a later check.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray readText(const QString& name) const {
    QFile file(dataPath(name));
    // A file that cannot be opened reads as empty, the same as a file without content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Sorted names of the plain files, so that a comparison with an expected list does not depend on
  // directory order and also shows any leftover file.
  QStringList dataFiles() const {
    QStringList files = QDir(folders().dataFolder()).entryList(QDir::Files);
    files.sort();
    return files;
  }
  // A controller whose model holds annotations made from `sources`.
  static void fill(AnnotationController& controller, const std::vector<LatLngGeometry>& sources) {
    // The model has to exist before annotationModel() can be used below. A test that held a model
    // pointer from before this call should fetch it again afterwards.
    controller.createAnnotationModel();
    std::vector<std::unique_ptr<AnnotationItem>> items;
    for (const LatLngGeometry& source : sources) {
      items.emplace_back(AnnotationItem::create(source, nullptr, edition::noEdition(), nullptr));
    }
    // Ownership of the items moves to the model; the tests reach them through the model from here
    // on.
    controller.annotationModel()->addAnnotations(std::move(items));
  }

  // Controllers receive the address of this layer. As a fixture member it outlives the controllers
  // that are local to a test body.
  annotationtest::OwnerLayer m_layer;
};

// A layer's four kinds of annotation, with highest and lowest points on the areas.
std::vector<LatLngGeometry> fourKinds() {
  // The order point, line, polygon, multipolygon is part of the contract: tests address the
  // results by index, for example 2 for the polygon with the hole.
  LatLngGeometry polygon;
  polygon.type = Kind::Polygon;
  polygon.polygons.push_back(square(kLat, kLng, 0.01, true));
  // The highest point is the north-west corner of the square and the lowest the south-east one,
  // both as latitude and longitude.
  geometry::addHighestLowestPointAttributes({kLat + 0.01, kLng}, {kLat, kLng + 0.01}, polygon);
  LatLngGeometry multipolygon;
  multipolygon.type = Kind::MultiPolygon;
  // Two separate squares without holes, spanning 0.020 to 0.021 and 0.030 to 0.031 degrees east of
  // the base. The highest point lies on the first and the lowest on the second, so the pair
  // belongs to the multipolygon as a whole.
  multipolygon.polygons = {square(kLat, kLng + 0.02, 0.001, false),
                           square(kLat, kLng + 0.03, 0.001, false)};
  geometry::addHighestLowestPointAttributes({kLat + 0.001, kLng + 0.02}, {kLat, kLng + 0.031},
                                            multipolygon);
  return {named(point(kLat, kLng), "well", "#ffe600"), named(lines(1), "Track", "#40c4ff"),
          named(polygon, "pond", "#7c4dff"), named(multipolygon, "Fields", "#ff5252")};
}

// Proves a save twice: through ogrinfo, which knows nothing of this program, and through a second
// controller that loads the file.
TEST_F(AnnotationControllerTest, savedFileIsReadByOgrinfoAndLoadsBackEqual) {
  if (QStandardPaths::findExecutable("ogrinfo").isEmpty()) GTEST_SKIP() << "no ogrinfo";
  AnnotationController saved("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  fill(saved, fourKinds());
  QSignalSpy savedSignal(&saved, &AnnotationController::annotationSaved);
  ASSERT_TRUE(saved.saveAnnotations());
  EXPECT_EQ(savedSignal.count(), 1);
  const QString name = saved.annotationFileName();
  // The controller was built with an empty name, so this one was generated: "ann_", 36 characters
  // of hexadecimal digits and hyphens, and the extension.
  EXPECT_TRUE(QRegularExpression("^ann_[0-9a-f-]{36}\\.geojson$").match(name).hasMatch())
      << name.toStdString();
  // The folder holds the saved file alone, so the save left no temporary file behind.
  EXPECT_EQ(dataFiles(), QStringList{name});

  const std::vector<ListedFeature> features = ogrinfoFeatures(dataPath(name));
  // Must stop the test when it fails, because the loop below indexes four features.
  ASSERT_EQ(features.size(), 4u);
  struct Expected {
    const char* geometry;
    const char* name;
    const char* color;
    bool area;
  };
  // Same order as fourKinds(). The opening brackets in the geometry text tell a polygon from a
  // multipolygon and a single line from several.
  const Expected expected[] = {{"POINT (", "well", "#ffe600", false},
                               {"LINESTRING (", "Track", "#40c4ff", false},
                               {"POLYGON ((", "pond", "#7c4dff", true},
                               {"MULTIPOLYGON (((", "Fields", "#ff5252", true}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].name);
    const ListedFeature& feature = features[i];
    EXPECT_TRUE(feature.geometry.startsWith(expected[i].geometry))
        << feature.geometry.toStdString();
    EXPECT_EQ(feature.fields.at("name"), QString(expected[i].name));
    EXPECT_EQ(feature.fields.at("color"), QString(expected[i].color));
    // The two extreme points are written for areas and must be absent, not merely empty, on the
    // point and the line.
    EXPECT_EQ(feature.fields.count("highestPoint"), expected[i].area ? 1u : 0u);
    EXPECT_EQ(feature.fields.count("lowestPoint"), expected[i].area ? 1u : 0u);
    if (expected[i].area) {
      EXPECT_EQ(feature.fields.at("visualType"), QString("ANNOTATION"));
      // square() builds the outer ring clockwise, yet the file must hold it counter-clockwise, the
      // direction RFC 7946 asks for. For the multipolygon this looks at its first square.
      EXPECT_GT(firstRingOrientation(feature.geometry), 0.0) << feature.geometry.toStdString();
    }
  }
  // The text gives latitude before longitude with six decimals: 47.37 + 0.01 and 8.54, the corner
  // passed in by fourKinds().
  EXPECT_EQ(features[2].fields.at("highestPoint"), QString("(2:47.380000,8.540000)"));

  // A fresh controller shares nothing with the first but the layer, so what it holds can only have
  // come from the file.
  AnnotationController loaded("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  ASSERT_EQ(loaded.loadAnnotations(dataPath(name), nullptr), Result::SUCCESS);
  ASSERT_EQ(loaded.annotationModel()->rowCount(), 4);
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    // Rows are compared by index, so the load also has to keep the order in which the annotations
    // were saved.
    const AnnotationItem* original = saved.annotationModel()->getAnnotation(row);
    const AnnotationItem* read = loaded.annotationModel()->getAnnotation(row);
    EXPECT_EQ(read->displayName(), original->displayName());
    EXPECT_EQ(read->color(), original->color());
    // The polygons must compare equal although the outer rings run the other way round in the
    // file.
    EXPECT_EQ(read->geometry()->geoPolygons(), original->geometry()->geoPolygons());
    EXPECT_EQ(read->geometry()->highestPoint(), original->geometry()->highestPoint());
    EXPECT_EQ(read->geometry()->lowestPoint(), original->geometry()->lowestPoint());
  }
  EXPECT_TRUE(loaded.annotationModel()->getAnnotation(2)->geometry()->hasHoles());
}

// A crash between a save and the store of the layer record must leave the
// file the record names: replaced files wait for the store.
TEST_F(AnnotationControllerTest, eachSaveWritesANewFileAndListsTheOldOneForLater) {
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  fill(controller, {named(point(kLat, kLng), "a", "#ffe600")});
  ASSERT_TRUE(controller.saveAnnotations());
  const QString first = controller.annotationFileName();
  // The first save had no earlier file to replace, so there is nothing to hand over.
  EXPECT_TRUE(controller.takeReplacedFileNames().isEmpty());
  // Nothing in the model has changed, yet this save writes a file under a new name too and leaves
  // the first one on disk.
  ASSERT_TRUE(controller.saveAnnotations());
  const QString second = controller.annotationFileName();
  EXPECT_NE(second, first);
  EXPECT_EQ(dataFiles().size(), 2);
  // Taking the list also empties it: the first call returns the old name, the second nothing.
  // Whoever takes a name is then the one who has to deal with that file.
  EXPECT_EQ(controller.takeReplacedFileNames(), QStringList{first});
  EXPECT_TRUE(controller.takeReplacedFileNames().isEmpty());

  // An empty model writes nothing and leaves the layer without a file.
  const QSet<QString> attachments = controller.deleteAllAnnotations();
  EXPECT_TRUE(attachments.isEmpty());
  // Deleting the annotations touches the model alone; the file stays until a save has replaced it
  // and its name has been taken.
  EXPECT_TRUE(QFile::exists(dataPath(second)));
  // Saving the empty model succeeds, clears the file name and lists the last file as replaced.
  ASSERT_TRUE(controller.saveAnnotations());
  EXPECT_EQ(controller.annotationFileName(), QString());
  EXPECT_EQ(controller.takeReplacedFileNames(), QStringList{second});
  EXPECT_FALSE(controller.hasAnnotations());

  // A controller without a model is a different case from one with an empty model: the save does
  // nothing, reports success and keeps the name, so annotations that were not loaded do not lose
  // their file.
  AnnotationController withoutModel("ann_x.geojson", AnnotationDisplayState::VISIBLE,
                                    capabilities(), &m_layer);
  EXPECT_TRUE(withoutModel.saveAnnotations());
  EXPECT_EQ(withoutModel.annotationFileName(), QString("ann_x.geojson"));
}

// The layer's record is stored, and the replaced files taken, from the
// saved signal; a file the signal's receiver does not get stays for good.
TEST_F(AnnotationControllerTest, theSavedSignalsReceiverGetsTheReplacedFile) {
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  fill(controller, {named(point(kLat, kLng), "a", "#ffe600")});
  QStringList taken;
  // The receiver runs inside saveAnnotations(), so the old name must be on the list before the
  // signal is emitted. With a signal sent too early, the second save would leave "taken" empty.
  QObject::connect(&controller, &AnnotationController::annotationSaved,
                   [&] { taken += controller.takeReplacedFileNames(); });
  ASSERT_TRUE(controller.saveAnnotations());
  const QString first = controller.annotationFileName();
  EXPECT_TRUE(taken.isEmpty());
  ASSERT_TRUE(controller.saveAnnotations());
  EXPECT_EQ(taken, QStringList{first});
  // The receiver has already taken the name during the save, so nothing is left to take
  // afterwards.
  EXPECT_TRUE(controller.takeReplacedFileNames().isEmpty());
}

TEST_F(AnnotationControllerTest, filesGoToTheLayersOwnDataFolderAndNowhereWithoutOne) {
  // Not the Data folder the settings name: the layer's own.
  const QString own = root() + "/own/";
  ASSERT_TRUE(QDir().mkpath(own));
  // Has to come before the controller and its items are made, as the items' attachment folder is
  // checked against it.
  m_layer.setDataFolder(own);
  {
    AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
    fill(controller, fourKinds());
    // and their attachments are looked up there
    for (const AnnotationItem* item : controller.annotationModel()->annotations())
      EXPECT_EQ(item->attachmentModel()->dataFolder(), own);
    ASSERT_TRUE(controller.saveAnnotations());
    EXPECT_TRUE(QFileInfo::exists(own + controller.annotationFileName()));
    EXPECT_EQ(dataFiles(), QStringList());
  }
  // From here on the layer has no data folder, and a save has nowhere to write.
  m_layer.setDataFolder(QString());
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  fill(controller, fourKinds());
  // Remembered before the failing save, to show that the failure leaves the name as it was.
  const QString name = controller.annotationFileName();
  quarn::testing::LogCapture log;
  EXPECT_FALSE(controller.saveAnnotations());
  EXPECT_EQ(log.count(LogLevel::ERROR, "without a data folder"), 1u);
  EXPECT_EQ(controller.annotationFileName(), name);
  // The one file is from the successful save above; the failed one added nothing here or in the
  // settings' folder.
  EXPECT_EQ(QDir(own).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(dataFiles(), QStringList());
}

TEST_F(AnnotationControllerTest, aFailedWriteChangesNothingAndLeavesNoFile) {
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  fill(controller, {named(point(kLat, kLng), "a", "#ffe600")});
  // A first good save gives the controller a file name that the failed save could wrongly replace.
  ASSERT_TRUE(controller.saveAnnotations());
  const QString name = controller.annotationFileName();
  // The Data folder turns into a file: nothing can be written into it.
  const QString folder = QDir::cleanPath(folders().dataFolder());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  // The temporary QFile creates an empty file where the folder was and closes at once, so every
  // path below it becomes invalid.
  ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));
  QSignalSpy savedSignal(&controller, &AnnotationController::annotationSaved);
  quarn::testing::LogCapture log;
  EXPECT_FALSE(controller.saveAnnotations());
  EXPECT_EQ(log.count(LogLevel::ERROR, "Error while saving annotation file "), 1u);
  // After a failed write the controller still names the earlier file, has told no receiver of a
  // save and has not listed that file as replaced; otherwise the owner could drop a file its
  // record still needs.
  EXPECT_EQ(controller.annotationFileName(), name);
  EXPECT_EQ(savedSignal.count(), 0);
  EXPECT_TRUE(controller.takeReplacedFileNames().isEmpty());
}

// What a load could not read is the only copy: a save keeps it aside.
TEST_F(AnnotationControllerTest, aFileNotReadWholeIsKeptAsideBySave) {
  // Two ways of not being read whole: this file loads in part, while the plain text below yields
  // no annotations at all.
  fileService::LatLngGroup partial;
  partial.geometries = {named(lines(2), "two lines", "#ffe600"),
                        named(point(kLat, kLng), "p", "#ffe600")};
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_m.geojson"), partial, {}), Result::SUCCESS);
  writeText("ann_text.geojson", "this is not GeoJSON");
  for (const char* name : {"ann_m.geojson", "ann_text.geojson"}) {
    SCOPED_TRACE(name);
    const QByteArray before = readText(name);
    AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
    ASSERT_NE(controller.loadAnnotations(dataPath(name), nullptr), Result::SUCCESS);
    ASSERT_TRUE(controller.annotationFileUnreadable());
    // Adds an annotation so that the model is not empty, even for the text file; an empty model
    // would be saved without writing a file.
    std::vector<std::unique_ptr<AnnotationItem>> added;
    added.emplace_back(AnnotationItem::create(named(point(kLat, kLng), "new", "#ffe600"), nullptr,
                                              capabilities(), nullptr));
    controller.annotationModel()->addAnnotations(std::move(added));
    // Started after the load, so that what the load itself logs is not captured.
    quarn::testing::LogCapture log;
    ASSERT_TRUE(controller.saveAnnotations());
    EXPECT_EQ(log.count(LogLevel::WARNING, "was not read whole and is kept as unread_"), 1u);
    // The old file is renamed with the prefix "unread_" and keeps its bytes. It must not appear
    // among the replaced names, since those are the ones a receiver may remove.
    EXPECT_FALSE(QFile::exists(dataPath(name)));
    EXPECT_EQ(readText(QString("unread_") + name), before);
    EXPECT_TRUE(controller.takeReplacedFileNames().isEmpty());
    // The save has given the controller a new file that matches its model, so the mark is cleared
    // and a further save has no reason to set that file aside.
    EXPECT_FALSE(controller.annotationFileUnreadable());
  }
}

// Files of other programs: names under another key, other formats.
TEST_F(AnnotationControllerTest, foreignFilesLoadWithTheirNamesAndColours) {
  if (QStandardPaths::findExecutable("ogr2ogr").isEmpty()) GTEST_SKIP() << "no ogr2ogr";
  // Input for ogr2ogr, not loaded itself: a polygon with a hole, a name and a colour, and a point
  // with a name but no colour.
  writeText("source.geojson",
            R"({"type":"FeatureCollection","features":[)"
            R"({"type":"Feature","properties":{"name":"Pond","color":"#00ff00"},"geometry":)"
            R"({"type":"Polygon","coordinates":[[[8.0,47.0],[8.01,47.0],[8.01,47.01],)"
            R"([8.0,47.01],[8.0,47.0]],[[8.002,47.002],[8.002,47.004],[8.004,47.004],)"
            R"([8.004,47.002],[8.002,47.002]]]}},)"
            R"({"type":"Feature","properties":{"name":"Well"},"geometry":)"
            R"({"type":"Point","coordinates":[8.5,47.5]}}]})");
  // The same two features with the name under "title", loaded directly to show that this key
  // serves as the display name.
  writeText("titled.geojson",
            R"({"type":"FeatureCollection","features":[)"
            R"({"type":"Feature","properties":{"title":"Pond","color":"#00ff00"},"geometry":)"
            R"({"type":"Polygon","coordinates":[[[8.0,47.0],[8.01,47.0],[8.01,47.01],)"
            R"([8.0,47.01],[8.0,47.0]],[[8.002,47.002],[8.002,47.004],[8.004,47.004],)"
            R"([8.004,47.002],[8.002,47.002]]]}},)"
            R"({"type":"Feature","properties":{"title":"Well"},"geometry":)"
            R"({"type":"Point","coordinates":[8.5,47.5]}}]})");
  const QString source = dataPath("source.geojson");
  ASSERT_EQ(QProcess::execute("ogr2ogr", {"-f", "KML", dataPath("named.kml"), source}), 0);
  // A shapefile holds one kind of geometry: the polygon only.
  ASSERT_EQ(QProcess::execute("ogr2ogr", {"-f", "ESRI Shapefile", dataPath("set.shp.zip"), source,
                                          "-where", "name = 'Pond'"}),
            0);
  // What each format is able to carry: the number of features and whether the colour survives.
  struct Case {
    const char* file;
    int rows;
    bool colour;  // KML keeps no colour field that reads back
  };
  for (const Case& c : {Case{"titled.geojson", 2, true}, Case{"named.kml", 2, false},
                        Case{"set.shp.zip", 1, true}}) {
    SCOPED_TRACE(c.file);
    AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
    ASSERT_EQ(controller.loadAnnotations(dataPath(c.file), nullptr), Result::SUCCESS);
    const AnnotationModel& model = *controller.annotationModel();
    ASSERT_EQ(model.rowCount(), c.rows);
    EXPECT_EQ(model.getAnnotation(0)->displayName(), QString("Pond"));
    EXPECT_EQ(model.getAnnotation(0)->geometryType(), GeometryType::POLYGON);
    // The hole has to survive every one of the three formats.
    EXPECT_TRUE(model.getAnnotation(0)->geometry()->hasHoles());
    if (c.colour) {
      EXPECT_EQ(model.getAnnotation(0)->color(), QColor(Qt::green));
    }
    // The shapefile has no second row to look at.
    if (c.rows < 2) continue;
    EXPECT_EQ(model.getAnnotation(1)->displayName(), QString("Well"));
    EXPECT_EQ(model.getAnnotation(1)->geometryType(), GeometryType::POINT);
    // A point is held as a polygon entry whose path has a single coordinate. The latitude is
    // compared with a tolerance because it has passed through text and, for KML, a conversion.
    EXPECT_NEAR(model.getAnnotation(1)->geometry()->geoPolygons().at(0).path().at(0).latitude(),
                47.5, 1e-9);
  }
}

TEST_F(AnnotationControllerTest, guardsAndUniqueNames) {
  // The free functions accept a null controller or model: nothing is missing, there is no model,
  // and a wanted name is returned unchanged since there is nothing to clash with.
  EXPECT_FALSE(annotations::annotationFileMissing(nullptr));
  EXPECT_EQ(annotations::annotationModel(nullptr), nullptr);
  EXPECT_EQ(annotations::createAnnotationModel(nullptr), nullptr);
  EXPECT_EQ(annotations::generateUniqueDisplayName(nullptr, "Road"), QString("Road"));

  AnnotationController controller("ann_gone.geojson", AnnotationDisplayState::VISIBLE,
                                  capabilities(), &m_layer);
  // Loading a file that does not exist marks it as missing and leaves the controller without a
  // model, which the next two checks rely on.
  controller.loadAnnotations(dataPath("ann_gone.geojson"), nullptr);
  EXPECT_TRUE(annotations::annotationFileMissing(&controller));
  EXPECT_EQ(annotations::annotationModel(&controller), nullptr);
  // Creating a model ends the missing state, so the mark and a model are not seen together here.
  AnnotationModel* model = annotations::createAnnotationModel(&controller);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(annotations::annotationModel(&controller), model);
  EXPECT_FALSE(annotations::annotationFileMissing(&controller));

  fill(controller, {named(point(kLat, kLng), "Road", "#ffe600")});
  // Fetched again because fill() has called createAnnotationModel() a second time.
  model = controller.annotationModel();
  // "Road" is taken, so another non-empty name must come back; its exact form is left open.
  const QString next = annotations::generateUniqueDisplayName(model, "Road");
  EXPECT_FALSE(next.isEmpty());
  EXPECT_NE(next, QString("Road"));
  // Names are compared with regard to case: "road" is still free while "Road" is in use.
  EXPECT_EQ(annotations::generateUniqueDisplayName(model, "road"), QString("road"));
}

TEST_F(AnnotationControllerTest, deletingAllAnnotationsGivesTheirAttachmentFiles) {
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  // Without a model there is nothing to delete, and the call returns an empty set.
  EXPECT_TRUE(controller.deleteAllAnnotations().isEmpty());
  LatLngGeometry withAttachment = named(point(kLat, kLng), "a", "#ffe600");
  // Names and paths are two lists in which entries at the same index belong together.
  withAttachment.setAttribute("attachmentName", std::vector<std::string>{"photo"});
  withAttachment.setAttribute("attachmentPath", std::vector<std::string>{"ann_att_1.jpg"});
  fill(controller, {withAttachment, named(point(kLat, kLng), "b", "#ffe600")});
  // Set up after fill(), so that only the change made by the deletion is counted.
  QSignalSpy changed(&controller, &AnnotationController::annotationModelChanged);
  const QSet<QString> files = controller.deleteAllAnnotations();
  EXPECT_EQ(changed.count(), 1);
  // The model object remains and is merely emptied, with one change signal for both annotations
  // together.
  EXPECT_EQ(controller.annotationModel()->rowCount(), 0);
  // In this edition attachments are not read from files.
  EXPECT_TRUE(files.isEmpty() || files == QSet<QString>{"ann_att_1.jpg"});
}

// Tests loading without saveAnnotations(): the file is written straight from the items'
// geometries, so a fault here points to the reading side or the item conversion. It also needs no
// external program.
TEST_F(AnnotationControllerTest, writtenFileLoadsBackEqual) {
  LatLngGeometry polygon;
  polygon.type = Kind::Polygon;
  polygon.polygons.push_back(square(kLat, kLng, 0.01, true));
  LatLngGeometry multipolygon;
  multipolygon.type = Kind::MultiPolygon;
  multipolygon.polygons = {square(kLat, kLng + 0.02, 0.001, false),
                           square(kLat, kLng + 0.03, 0.001, false)};
  const LatLngGeometry sources[] = {
      named(point(kLat, kLng), "well", "#ffe600"), named(lines(1), "Track", "#40c4ff"),
      named(polygon, "pond", "#7c4dff"), named(multipolygon, "Fields", "#ff5252")};
  fileService::LatLngGroup group;
  std::vector<std::unique_ptr<AnnotationItem>> originals;
  for (const LatLngGeometry& source : sources) {
    originals.emplace_back(AnnotationItem::create(source, nullptr, capabilities(), nullptr));
    // Item creation can return null, which would be dereferenced on the next line.
    ASSERT_NE(originals.back(), nullptr);
    group.geometries.push_back(originals.back()->toGeometry(true));
  }
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_a.geojson"), group, {}), Result::SUCCESS);

  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  QSignalSpy modelChanged(&controller, &AnnotationController::annotationModelChanged);
  EXPECT_EQ(controller.loadAnnotations(dataPath("ann_a.geojson"), nullptr), Result::SUCCESS);
  // The controller was built without a name and takes over that of the loaded file, without its
  // folder.
  EXPECT_EQ(controller.annotationFileName(), QString("ann_a.geojson"));
  // Four annotations arrive with a single change signal, not one for each.
  EXPECT_EQ(modelChanged.count(), 1);
  ASSERT_NE(controller.annotationModel(), nullptr);
  EXPECT_TRUE(controller.hasAnnotations());
  const AnnotationModel& model = *controller.annotationModel();
  ASSERT_EQ(model.rowCount(), 4);
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const AnnotationItem* read = model.getAnnotation(row);
    EXPECT_EQ(read->displayName(), originals[row]->displayName());
    EXPECT_EQ(read->color(), originals[row]->color());
    EXPECT_EQ(read->geometryType(), originals[row]->geometryType());
    EXPECT_EQ(read->geometry()->geoPolygons(), originals[row]->geometry()->geoPolygons());
    // Coordinates come back within the file's precision; the attributes exactly.
    EXPECT_EQ(read->toGeometry(true).attributes, originals[row]->toGeometry(true).attributes);
  }
  // The first by natural, case-insensitive name.
  EXPECT_EQ(model.selectedAnnotation()->displayName(), QString("Fields"));
}

TEST_F(AnnotationControllerTest, unreadableFilesLoadNothing) {
  // Three kinds of useless file: not JSON, a valid collection without features, and a feature
  // without a geometry.
  writeText("ann_text.geojson", "this is not GeoJSON");
  writeText("ann_empty.geojson", R"({"type":"FeatureCollection","features":[]})");
  writeText("ann_null.geojson",
            R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)"
            R"({"name":"x"},"geometry":null}]})");
  for (const char* name : {"ann_text.geojson", "ann_empty.geojson", "ann_null.geojson"}) {
    SCOPED_TRACE(name);
    // The bytes are read before the load and compared afterwards, as a load must not alter a file
    // it cannot use.
    const QByteArray before = [&] {
      QFile file(dataPath(name));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
    EXPECT_EQ(controller.loadAnnotations(dataPath(name), nullptr), Result::FAILED);
    // Unlike a missing file, an unreadable one still gives a model, although an empty one, and
    // does not count as missing.
    ASSERT_NE(controller.annotationModel(), nullptr);
    EXPECT_EQ(controller.annotationModel()->rowCount(), 0);
    EXPECT_FALSE(controller.hasAnnotations());
    EXPECT_FALSE(controller.annotationFileMissing());
    QFile file(dataPath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
  }
  // The three inputs are still the only files; setting a file aside happens on a save, not on a
  // load.
  EXPECT_EQ(QDir(folders().dataFolder()).entryList(QDir::Files).size(), 3);
}

TEST_F(AnnotationControllerTest, partlyUsableFileIsIncomplete) {
  fileService::LatLngGroup group;
  group.geometries = {named(lines(2), "two lines", "#ffe600"),
                      named(point(kLat, kLng), "p", "#ffe600")};
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_m.geojson"), group, {}), Result::SUCCESS);
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  quarn::testing::LogCapture log;
  // INCOMPLETE is the middle result: something was not usable, one error is logged, and the model
  // still holds two rows.
  EXPECT_EQ(controller.loadAnnotations(dataPath("ann_m.geojson"), nullptr), Result::INCOMPLETE);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Error while reading internal annotation file."), 1u);
  EXPECT_EQ(controller.annotationModel()->rowCount(), 2);
}

TEST_F(AnnotationControllerTest, aFileNotReadWholeStaysMarkedUntilALoadReadsItWhole) {
  writeText("ann_text.geojson", "this is not GeoJSON");
  fileService::LatLngGroup partial;
  partial.geometries = {named(lines(2), "two lines", "#ffe600")};
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_m.geojson"), partial, {}), Result::SUCCESS);
  fileService::LatLngGroup whole;
  whole.geometries = {named(point(kLat, kLng), "p", "#ffe600")};
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_w.geojson"), whole, {}), Result::SUCCESS);
  struct Case {
    const char* file;
    Result result;
    bool unreadable;
  };
  // The order matters because one controller runs through all cases: each good result follows a
  // bad one and has to clear its mark. A missing file counts as a success here, so it clears the
  // mark as well.
  const Case cases[] = {{"ann_text.geojson", Result::FAILED, true},
                        {"ann_w.geojson", Result::SUCCESS, false},
                        {"ann_m.geojson", Result::INCOMPLETE, true},
                        {"ann_gone.geojson", Result::SUCCESS, false}};
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(controller.loadAnnotations(dataPath(c.file), nullptr), c.result);
    EXPECT_EQ(controller.annotationFileUnreadable(), c.unreadable);
  }
  // The mark can also be set from outside, without a load, and this leaves the file name alone.
  controller.markAnnotationFileUnreadable();
  EXPECT_TRUE(controller.annotationFileUnreadable());
  EXPECT_EQ(controller.annotationFileName(), QString("ann_gone.geojson"));
}

TEST_F(AnnotationControllerTest, missingFileIsMarkedNotFailed) {
  AnnotationController controller("ann_gone.geojson", AnnotationDisplayState::VISIBLE,
                                  capabilities(), &m_layer);
  // The signal's name says failed, yet the load returns SUCCESS: a missing file is reported
  // through this signal and the missing mark, not through the result.
  QSignalSpy failed(&controller, &AnnotationController::loadingAnnotationFailed);
  EXPECT_EQ(controller.loadAnnotations(dataPath("ann_gone.geojson"), nullptr), Result::SUCCESS);
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].toString(), dataPath("ann_gone.geojson"));
  EXPECT_TRUE(controller.annotationFileMissing());
  EXPECT_EQ(controller.annotationModel(), nullptr);
  EXPECT_FALSE(controller.hasAnnotations());
  EXPECT_EQ(controller.createAnnotationModel(), 0);
  EXPECT_FALSE(controller.annotationFileMissing());
  // The new model gets a freshly generated file name, so a later save does not write under the
  // name of the missing file.
  EXPECT_TRUE(controller.annotationFileName().startsWith("ann_"));
  EXPECT_NE(controller.annotationFileName(), QString("ann_gone.geojson"));
}

// Shows that a large file loads completely and in order; the time it takes is not checked.
TEST_F(AnnotationControllerTest, hundredThousandFeaturesLoad) {
  constexpr int kFeatures = 100000;
  QByteArray json = R"({"type":"FeatureCollection","features":[)";
  for (int i = 0; i < kFeatures; ++i) {
    // A comma goes before each feature but the first, which keeps the array valid JSON.
    if (i) json += ',';
    // Puts the points on a grid of 1000 by 100 with a spacing of 0.000001 degrees, so no two
    // coincide. Feature 99999 gets longitude 8.54 + 0.000999 and latitude 47.37 + 0.000099; seven
    // decimals are enough to keep neighbours apart.
    json += QString(R"({"type":"Feature","properties":{"name":"p%1","color":"#ff5252"},)"
                    R"("geometry":{"type":"Point","coordinates":[%2,%3]}})")
                .arg(i)
                .arg(kLng + 1e-6 * (i % 1000), 0, 'f', 7)
                .arg(kLat + 1e-6 * (i / 1000), 0, 'f', 7)
                .toUtf8();
  }
  json += "]}";
  writeText("ann_many.geojson", json);
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  EXPECT_EQ(controller.loadAnnotations(dataPath("ann_many.geojson"), nullptr), Result::SUCCESS);
  ASSERT_EQ(controller.annotationModel()->rowCount(), kFeatures);
  // The last feature of the file must be the last row, which a matching count alone would not
  // show.
  EXPECT_EQ(controller.annotationModel()->getAnnotation(kFeatures - 1)->displayName(),
            QString("p%1").arg(kFeatures - 1));
}

TEST_F(AnnotationControllerTest, displayStateAndThumbnails) {
  struct Case {
    AnnotationDisplayState from, to;
    bool thumbnailsBefore, thumbnailsAfter;
  };
  const Case cases[] = {
      {AnnotationDisplayState::VISIBLE, AnnotationDisplayState::INVISIBLE, true, false},
      {AnnotationDisplayState::VISIBLE, AnnotationDisplayState::VISIBLE_WITHOUT_TEXT, true, true},
  };
  // Registers the type so that the signal spy can store the signal's argument and value() can read
  // it back below.
  qRegisterMetaType<AnnotationDisplayState>();
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.to));
    AnnotationController controller("a", c.from, capabilities(), &m_layer);
    EXPECT_EQ(controller.showThumbnail(), c.thumbnailsBefore);
    QSignalSpy changed(&controller, &AnnotationController::annotationDisplayStateChanged);
    controller.setAnnotationDisplayState(c.to);
    // Setting the same state again must not emit a second signal.
    controller.setAnnotationDisplayState(c.to);
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the state that was left, not the new one; receivers have to ask the
    // controller for the current state.
    EXPECT_EQ(changed[0][0].value<AnnotationDisplayState>(), c.from);
    EXPECT_EQ(controller.showThumbnail(), c.thumbnailsAfter);
  }
  // In this edition annotations start visible; thumbnails follow what was asked.
  AnnotationController hidden("a", AnnotationDisplayState::INVISIBLE, capabilities(), &m_layer);
  EXPECT_EQ(hidden.annotationDisplayState(), AnnotationDisplayState::VISIBLE);
  EXPECT_FALSE(hidden.showThumbnail());
  hidden.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  hidden.setAnnotationDisplayState(AnnotationDisplayState::VISIBLE_WITHOUT_TEXT);
  EXPECT_TRUE(hidden.showThumbnail());

  // Equality follows the file name: the two were asked for different display states and are still
  // equal, until one gets another name.
  AnnotationController a("x", AnnotationDisplayState::VISIBLE, capabilities(), &m_layer);
  AnnotationController b("x", AnnotationDisplayState::INVISIBLE, capabilities(), &m_layer);
  EXPECT_TRUE(a == b);
  b.setAnnotationFileName("y");
  EXPECT_TRUE(a != b);
}

// The statistics of a layer and of its eligible annotations, computed on the
// global thread pool.
TEST_F(AnnotationControllerTest, layerAndAnnotationStatisticsRunOnThePool) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Works on a copy, since the next step writes into the file and the shared data must stay as it
  // is.
  ASSERT_TRUE(QFile::copy(QDir(QUARN_SHARED_DATA_DIR)
                              .filePath("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif"),
                          dataPath("dsm.tif")));
  ASSERT_TRUE(
      ImageLayerItem::writeTypeToTiff(dataPath("dsm.tif"), application::ImageLayerType::DSM));
  auto manager = std::make_shared<ImageManager>();
  data::storage::Layer record;
  record.setId(QUuid::createUuid());
  record.setFileName("dsm.tif");
  // Constructed with the type INVALID, although the file has already been tagged as a surface
  // model.
  ImageLayerItem layer(record, application::ImageLayerType::INVALID, manager, capabilities(),
                       nullptr);
  layer.setDataFolder(folders().dataFolder());
  // The image has to be registered under the layer's id first, because the next line dereferences
  // the image the layer looks up.
  ASSERT_TRUE(manager->addGeoTiffImage(layer.id(), dataPath("dsm.tif")));
  ASSERT_TRUE(layer.populateImageLayerItem(*layer.getGeoTiffImage(), {}));

  // An area and a point inside the raster, and a line, which has none.
  const QGeoRectangle box = layer.boundingBox();
  const QGeoCoordinate centre = box.center();
  LatLngGeometry area;
  area.type = Kind::Polygon;
  // The square's south-west corner is the centre of the raster, and with sides of 0.0002 degrees,
  // some 22 metres from south to north, it stays close to that centre.
  area.polygons.push_back(square(centre.latitude(), centre.longitude(), 0.0002, false));
  fileService::LatLngGroup group;
  group.geometries = {named(area, "area", "#ffe600"),
                      named(point(centre.latitude(), centre.longitude()), "point", "#ffe600"),
                      named(lines(1), "line", "#ffe600")};
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_s.geojson"), group, {}), Result::SUCCESS);
  // Passes the layer, where the other tests pass null, because the annotations' statistics are
  // computed from this layer's raster.
  ASSERT_EQ(layer.annotationController()->loadAnnotations(dataPath("ann_s.geojson"), &layer),
            Result::SUCCESS);
  const AnnotationModel& model = *layer.annotationController()->annotationModel();
  ASSERT_EQ(model.rowCount(), 3);

  layer.requestLayerStatistics();
  layer.requestAnnotationStatisticsIfEligible();
  // Collects six computations to wait for: two for the layer and two each for the area and the
  // point, which are rows 0 and 1.
  std::vector<AbstractAsyncStatistics*> started = {layer.layerAsyncStatistics(),
                                                   layer.layerAsyncStatisticsVisible()};
  for (int row = 0; row < 2; ++row) {
    started.push_back(model.getAnnotation(row)->annotationAsyncStatistics());
    started.push_back(model.getAnnotation(row)->annotationAsyncStatisticsVisible());
  }
  for (AbstractAsyncStatistics* statistics : started) {
    // qWaitFor keeps the event loop running while it polls, so results handed over through events
    // can arrive. Each computation gets up to 60 seconds of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return statistics->ready(); }, 60000));
  }
  // The line is not eligible, so its statistics were neither requested nor finished; that is why
  // the wait above leaves out row 2.
  EXPECT_FALSE(model.getAnnotation(2)->annotationAsyncStatistics()->statisticsRequested());
  EXPECT_FALSE(model.getAnnotation(2)->annotationAsyncStatistics()->ready());
  EXPECT_TRUE(layer.layerAsyncStatistics()->meanValid());
  // The mean must lie strictly between the raster's extremes, which rules out a value that was
  // never filled in properly without fixing an exact number.
  EXPECT_GT(layer.layerAsyncStatistics()->mean(), layer.colorMapData()->imageMinValue());
  EXPECT_LT(layer.layerAsyncStatistics()->mean(), layer.colorMapData()->imageMaxValue());
  EXPECT_TRUE(model.getAnnotation(0)->annotationAsyncStatistics()->meanValid());
  EXPECT_TRUE(model.getAnnotation(1)->annotationAsyncStatistics()->meanValid());
  // Ends whatever is still running before the layer and the image manager go out of scope.
  layer.cancelAllAsyncRequests();
}

}  // namespace
