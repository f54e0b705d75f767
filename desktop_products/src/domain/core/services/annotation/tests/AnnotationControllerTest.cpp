#include "domain/core/services/annotation/AnnotationController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/VectorFiles.h"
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

constexpr double kLat = 47.37;
constexpr double kLng = 8.54;

LatLngGeometry named(LatLngGeometry geometry, const std::string& name, const std::string& color) {
  geometry.setAttribute("name", name);
  geometry.setAttribute("color", color);
  return geometry;
}

LatLngGeometry point(double lat, double lng) {
  LatLngGeometry geometry;
  geometry.type = Kind::Point;
  geometry.point = {lat, lng};
  return geometry;
}

// Clockwise on the map, closed; with a counter-clockwise hole when asked.
quarn::geometry::Polygon<quarn::coordinates::LatLng> square(double lat, double lng, double size,
                                                            bool hole) {
  quarn::geometry::Polygon<quarn::coordinates::LatLng> polygon;
  polygon.outer = {{lat + size, lng},
                   {lat + size, lng + size},
                   {lat, lng + size},
                   {lat, lng},
                   {lat + size, lng}};
  if (hole) {
    const double a = size / 4, b = 3 * size / 4;
    polygon.inners.push_back({{lat + a, lng + a},
                              {lat + a, lng + b},
                              {lat + b, lng + b},
                              {lat + b, lng + a},
                              {lat + a, lng + a}});
  }
  return polygon;
}

LatLngGeometry lines(int count) {
  LatLngGeometry geometry;
  geometry.type = count > 1 ? Kind::MultiLineString : Kind::LineString;
  for (int i = 0; i < count; ++i) {
    quarn::geometry::Polygon<quarn::coordinates::LatLng> path;
    path.outer = {{kLat + 0.01 * i, kLng}, {kLat + 0.01 * i + 0.001, kLng + 0.001}};
    geometry.polygons.push_back(path);
  }
  return geometry;
}

class AnnotationControllerTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    QDir().mkpath(application::paths::dataFolder());
  }
  static QString dataPath(const QString& name) { return application::paths::dataFolder() + name; }
  static void writeText(const QString& name, const QByteArray& text) {
    QFile file(dataPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
};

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
    originals.emplace_back(AnnotationItem::create(source, nullptr, nullptr));
    ASSERT_NE(originals.back(), nullptr);
    group.geometries.push_back(originals.back()->toGeometry(true));
  }
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_a.geojson"), group, {}), Result::SUCCESS);

  AnnotationController controller("", AnnotationDisplayState::VISIBLE, nullptr);
  QSignalSpy modelChanged(&controller, &AnnotationController::annotationModelChanged);
  EXPECT_EQ(controller.loadAnnotations(dataPath("ann_a.geojson"), nullptr), Result::SUCCESS);
  EXPECT_EQ(controller.annotationFileName(), QString("ann_a.geojson"));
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
  writeText("ann_text.geojson", "this is not GeoJSON");
  writeText("ann_empty.geojson", R"({"type":"FeatureCollection","features":[]})");
  writeText("ann_null.geojson",
            R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)"
            R"({"name":"x"},"geometry":null}]})");
  for (const char* name : {"ann_text.geojson", "ann_empty.geojson", "ann_null.geojson"}) {
    SCOPED_TRACE(name);
    const QByteArray before = [&] {
      QFile file(dataPath(name));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    AnnotationController controller("", AnnotationDisplayState::VISIBLE, nullptr);
    EXPECT_EQ(controller.loadAnnotations(dataPath(name), nullptr), Result::FAILED);
    ASSERT_NE(controller.annotationModel(), nullptr);
    EXPECT_EQ(controller.annotationModel()->rowCount(), 0);
    EXPECT_FALSE(controller.hasAnnotations());
    EXPECT_FALSE(controller.annotationFileMissing());
    QFile file(dataPath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
  }
  EXPECT_EQ(QDir(application::paths::dataFolder()).entryList(QDir::Files).size(), 3);
}

TEST_F(AnnotationControllerTest, partlyUsableFileIsIncomplete) {
  fileService::LatLngGroup group;
  group.geometries = {named(lines(2), "two lines", "#ffe600"),
                      named(point(kLat, kLng), "p", "#ffe600")};
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_m.geojson"), group, {}), Result::SUCCESS);
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, nullptr);
  quarn::testing::LogCapture log;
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
  const Case cases[] = {{"ann_text.geojson", Result::FAILED, true},
                        {"ann_w.geojson", Result::SUCCESS, false},
                        {"ann_m.geojson", Result::INCOMPLETE, true},
                        {"ann_gone.geojson", Result::SUCCESS, false}};
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(controller.loadAnnotations(dataPath(c.file), nullptr), c.result);
    EXPECT_EQ(controller.annotationFileUnreadable(), c.unreadable);
  }
  controller.markAnnotationFileUnreadable();
  EXPECT_TRUE(controller.annotationFileUnreadable());
  EXPECT_EQ(controller.annotationFileName(), QString("ann_gone.geojson"));
}

TEST_F(AnnotationControllerTest, missingFileIsMarkedNotFailed) {
  AnnotationController controller("ann_gone.geojson", AnnotationDisplayState::VISIBLE, nullptr);
  QSignalSpy failed(&controller, &AnnotationController::loadingAnnotationFailed);
  EXPECT_EQ(controller.loadAnnotations(dataPath("ann_gone.geojson"), nullptr), Result::SUCCESS);
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].toString(), dataPath("ann_gone.geojson"));
  EXPECT_TRUE(controller.annotationFileMissing());
  EXPECT_EQ(controller.annotationModel(), nullptr);
  EXPECT_FALSE(controller.hasAnnotations());
  EXPECT_EQ(controller.createAnnotationModel(), 0);
  EXPECT_FALSE(controller.annotationFileMissing());
  EXPECT_TRUE(controller.annotationFileName().startsWith("ann_"));
  EXPECT_NE(controller.annotationFileName(), QString("ann_gone.geojson"));
}

TEST_F(AnnotationControllerTest, hundredThousandFeaturesLoad) {
  constexpr int kFeatures = 100000;
  QByteArray json = R"({"type":"FeatureCollection","features":[)";
  for (int i = 0; i < kFeatures; ++i) {
    if (i) json += ',';
    json += QString(R"({"type":"Feature","properties":{"name":"p%1","color":"#ff5252"},)"
                    R"("geometry":{"type":"Point","coordinates":[%2,%3]}})")
                .arg(i)
                .arg(kLng + 1e-6 * (i % 1000), 0, 'f', 7)
                .arg(kLat + 1e-6 * (i / 1000), 0, 'f', 7)
                .toUtf8();
  }
  json += "]}";
  writeText("ann_many.geojson", json);
  AnnotationController controller("", AnnotationDisplayState::VISIBLE, nullptr);
  EXPECT_EQ(controller.loadAnnotations(dataPath("ann_many.geojson"), nullptr), Result::SUCCESS);
  ASSERT_EQ(controller.annotationModel()->rowCount(), kFeatures);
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
  qRegisterMetaType<AnnotationDisplayState>();
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.to));
    AnnotationController controller("a", c.from, nullptr);
    EXPECT_EQ(controller.showThumbnail(), c.thumbnailsBefore);
    QSignalSpy changed(&controller, &AnnotationController::annotationDisplayStateChanged);
    controller.setAnnotationDisplayState(c.to);
    controller.setAnnotationDisplayState(c.to);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<AnnotationDisplayState>(), c.from);
    EXPECT_EQ(controller.showThumbnail(), c.thumbnailsAfter);
  }
  // In this edition annotations start visible; thumbnails follow what was asked.
  AnnotationController hidden("a", AnnotationDisplayState::INVISIBLE, nullptr);
  EXPECT_EQ(hidden.annotationDisplayState(), AnnotationDisplayState::VISIBLE);
  EXPECT_FALSE(hidden.showThumbnail());
  hidden.setAnnotationDisplayState(AnnotationDisplayState::INVISIBLE);
  hidden.setAnnotationDisplayState(AnnotationDisplayState::VISIBLE_WITHOUT_TEXT);
  EXPECT_TRUE(hidden.showThumbnail());

  AnnotationController a("x", AnnotationDisplayState::VISIBLE, nullptr);
  AnnotationController b("x", AnnotationDisplayState::INVISIBLE, nullptr);
  EXPECT_TRUE(a == b);
  b.setAnnotationFileName("y");
  EXPECT_TRUE(a != b);
}

// The statistics of a layer and of its eligible annotations, computed on the
// global thread pool.
TEST_F(AnnotationControllerTest, layerAndAnnotationStatisticsRunOnThePool) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ASSERT_TRUE(QFile::copy(QDir(QUARN_SHARED_DATA_DIR)
                              .filePath("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif"),
                          dataPath("dsm.tif")));
  ASSERT_TRUE(
      ImageLayerItem::writeTypeToTiff(dataPath("dsm.tif"), application::ImageLayerType::DSM));
  auto manager = std::make_shared<ImageManager>();
  data::storage::Layer record;
  record.setId(QUuid::createUuid());
  record.setFileName("dsm.tif");
  ImageLayerItem layer(record, application::ImageLayerType::INVALID, manager, nullptr);
  ASSERT_TRUE(manager->addGeoTiffImage(layer.id(), dataPath("dsm.tif")));
  ASSERT_TRUE(layer.populateImageLayerItem(*layer.getGeoTiffImage(), {}));

  // An area and a point inside the raster, and a line, which has none.
  const QGeoRectangle box = layer.boundingBox();
  const QGeoCoordinate centre = box.center();
  LatLngGeometry area;
  area.type = Kind::Polygon;
  area.polygons.push_back(square(centre.latitude(), centre.longitude(), 0.0002, false));
  fileService::LatLngGroup group;
  group.geometries = {named(area, "area", "#ffe600"),
                      named(point(centre.latitude(), centre.longitude()), "point", "#ffe600"),
                      named(lines(1), "line", "#ffe600")};
  ASSERT_EQ(fileService::writeGeoJson(dataPath("ann_s.geojson"), group, {}), Result::SUCCESS);
  ASSERT_EQ(layer.annotationController()->loadAnnotations(dataPath("ann_s.geojson"), &layer),
            Result::SUCCESS);
  const AnnotationModel& model = *layer.annotationController()->annotationModel();
  ASSERT_EQ(model.rowCount(), 3);

  layer.requestLayerStatistics();
  layer.requestAnnotationStatisticsIfEligible();
  std::vector<AbstractAsyncStatistics*> started = {layer.layerAsyncStatistics(),
                                                   layer.layerAsyncStatisticsVisible()};
  for (int row = 0; row < 2; ++row) {
    started.push_back(model.getAnnotation(row)->annotationAsyncStatistics());
    started.push_back(model.getAnnotation(row)->annotationAsyncStatisticsVisible());
  }
  for (AbstractAsyncStatistics* statistics : started) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return statistics->ready(); }, 60000));
  }
  EXPECT_FALSE(model.getAnnotation(2)->annotationAsyncStatistics()->statisticsRequested());
  EXPECT_FALSE(model.getAnnotation(2)->annotationAsyncStatistics()->ready());
  EXPECT_TRUE(layer.layerAsyncStatistics()->meanValid());
  EXPECT_GT(layer.layerAsyncStatistics()->mean(), layer.colorMapData()->imageMinValue());
  EXPECT_LT(layer.layerAsyncStatistics()->mean(), layer.colorMapData()->imageMaxValue());
  EXPECT_TRUE(model.getAnnotation(0)->annotationAsyncStatistics()->meanValid());
  EXPECT_TRUE(model.getAnnotation(1)->annotationAsyncStatistics()->meanValid());
  layer.cancelAllAsyncRequests();
}

}  // namespace
