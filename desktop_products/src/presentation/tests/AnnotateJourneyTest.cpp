// One edition's annotating and measuring journey through its real window,
// in process, on the journey programs' set-up (JourneyApplication.h).
//
// The user signs in, opens the survey on its orthomosaic, draws an area with
// four clicks, drags one vertex over the opposite side so that the border
// crosses itself (the warning shows and the shape is not accepted), drags it
// back, accepts the shape, names the area and, in the agriculture edition,
// attaches a photo (a file that is not an image is refused with a notice
// first) and renames it; saves, and sees the area with its size in the list;
// a line and a point are drawn too, and in the emergency-response edition
// each one's row centres the map on it.
// On the elevation model an area is drawn and gives its mean, deviation and
// area, which is the square clicked. An imported area of 1,200 points is listed but its shape is not
// offered for editing; deleting all and deleting one ask first. A flight
// photo becomes a point carrying it (agriculture edition). Then a
// distance is measured with two clicks, and compared with the distance
// between the same two places in the orthomosaic's own projected
// coordinates. Back on the start page the survey's card counts the
// annotations; with imperial units chosen, the elevation model's area gives
// the same figures in square feet or acres. Only the controls shown are
// worked; the map is read only to know where the clicks landed.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::journey;
using presentation::testing::kElevationName;
using presentation::testing::kOrthomosaicName;
using presentation::testing::noticeTitle;
using presentation::testing::state;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
const QString kAreaName = QStringLiteral("Dune");
// The emergency-response edition calls annotations markers.
const QString kAnnotateTool = kAgriculture ? QStringLiteral("Annotate") : QStringLiteral("Mark");
const QString kElevationAreaName = QStringLiteral("Groyne");

// The elevation model's area as the panel gave it in metric units, in
// square metres: its size and the statistics' area.
struct ShownAreas {
  double size = NAN;
  double statistics = NAN;
};
ShownAreas& metricAreas() {
  static ShownAreas areas;
  return areas;
}
const QString kPhotoName = QStringLiteral("Beach hut");

// The journey's own files: a small photo and a text file named like one.
QTemporaryDir& fixtures() {
  static QTemporaryDir folder;
  return folder;
}
QString photoFixture() {
  const QString path = fixtures().path() + QStringLiteral("/hut.jpg");
  if (!QFile::exists(path)) {
    QImage photo(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
      for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(4 * x, 5 * y, 90));
    }
    EXPECT_TRUE(photo.save(path, "JPG"));
  }
  return path;
}
QString notAPhotoFixture() {
  const QString path = fixtures().path() + QStringLiteral("/notes.jpg");
  QFile file(path);
  if (!file.exists() && file.open(QIODevice::WriteOnly)) file.write("tide times, not a picture\n");
  return path;
}

QQuickItem* annotationArea(Journey& j) { return j.named("annotationArea"); }

// The point at fractions of `item`'s size, in its own coordinates.
QPointF at(QQuickItem* item, double fx, double fy) {
  return QPointF(item->width() * fx, item->height() * fy);
}

// A press on the handle, the mouse moved in steps to `to` (in the handle's
// parent, the overlay), the release: as a hand drags it.
void dragHandle(Journey& j, const QString& handle, QQuickItem* overlay, QPointF to) {
  QQuickItem* item = j.named(handle);
  ASSERT_NE(item, nullptr) << handle.toStdString();
  const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  const QPoint target = overlay->mapToScene(to).toPoint();
  QTest::mousePress(j.window(), Qt::LeftButton, Qt::NoModifier, from);
  for (int step = 1; step <= 10; ++step) {
    QTest::mouseMove(j.window(), from + (target - from) * step / 10);
    QTest::qWait(20);
  }
  QTest::mouseRelease(j.window(), Qt::LeftButton, Qt::NoModifier, target);
  QTest::qWait(200);
}

// `path` typed into the file chooser that the button `button` opens, and
// accepted.
void chooseFile(Journey& j, const QString& button, const QString& path) {
  ASSERT_TRUE(j.clickNamed(button));
  QQuickWindow* chooser = desktop::testing::otherShownWindow(j.window());
  ASSERT_NE(chooser, nullptr) << "no file chooser shown";
  QQuickItem* pathField = desktop::testing::findShown(
      chooser->contentItem(), [](QQuickItem* item) { return item->inherits("QQuickTextInput"); });
  ASSERT_TRUE(desktop::testing::typeInto(pathField, path));
  j.step("chooser", chooser);
  const QPointer<QQuickWindow> shown(chooser);
  QTest::keyPress(chooser, Qt::Key_Return);
  if (shown) QTest::keyRelease(chooser, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([shown] { return !shown || !shown->isVisible(); }, 5000));
}

// A GeoJSON file of one unnamed area of `vertices` points on a circle.
QString circleFile(const QString& name, const QGeoCoordinate& centre, int vertices) {
  QStringList points;
  for (int i = 0; i <= vertices; ++i) {
    const double angle = 2.0 * M_PI * (i % vertices) / vertices;
    const QGeoCoordinate point = centre.atDistanceAndAzimuth(15.0, angle * 180.0 / M_PI);
    points << QStringLiteral("[%1,%2]").arg(point.longitude(), 0, 'f', 9).arg(point.latitude(), 0, 'f', 9);
  }
  const QString path = fixtures().path() + '/' + name + QStringLiteral(".geojson");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(QStringLiteral(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                            R"("properties":{},"geometry":{"type":"Polygon","coordinates":[[%1]]}}]})")
                 .arg(points.join(','))
                 .toUtf8());
  return path;
}

// The layer chosen from the layers pop-up.
void showLayer(Journey& j, const QString& name) {
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForText(name));
  ASSERT_TRUE(j.clickText(name));
  QTest::qWait(300);
  if (j.named("layerList")) j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([] { return !presentation::testing::facade()->progressBackend()->isVisible(); }));
}

// In annotation mode, an area drawn with clicks at the corners of a square
// around the middle of the map, its shape accepted, and the edit panel shown.
void drawSquare(Journey& j, double half) {
  ASSERT_TRUE(j.clickNamed("addAreaTool"));
  QQuickItem* area = annotationArea(j);
  ASSERT_NE(area, nullptr);
  const double corners[4][2] = {{0.5 - half, 0.5 - half}, {0.5 + half, 0.5 - half},
                                {0.5 + half, 0.5 + half}, {0.5 - half, 0.5 + half}};
  for (const auto& corner : corners) {
    ASSERT_TRUE(desktop::testing::clickOn(area, at(area, corner[0], corner[1])));
    QTest::qWait(350);  // not taken for a double click
  }
  ASSERT_TRUE(j.waitForNamed("vertexHandle3", 5000)) << "four vertices drawn";
}

// The edit saved under `name`: listed, and selected as the newest.
void saveNamed(Journey& j, const QString& name) {
  ASSERT_TRUE(j.waitForNamed("annotationEditPanel", 5000));
  ASSERT_TRUE(j.typeInto("annotationNameField", name));
  ASSERT_TRUE(j.clickNamed("saveAnnotationButton"));
  ASSERT_TRUE(j.waitForNamed("annotationEntry_" + name, 5000)) << "not listed";
  ASSERT_TRUE(j.waitForNamed("annotationDetails", 5000)) << "not selected";
}

// "12.3 m", "1,234.5 ft", "0.42 km" -> metres.
double metres(const QString& text) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("([0-9][0-9,]*\\.?[0-9]*)\\s*(km|m|ft|mi|yd)\\b")).match(text);
  if (!match.hasMatch()) return NAN;
  const double value = QString(match.captured(1)).remove(',').toDouble();
  const QString unit = match.captured(2);
  if (unit == "km") return value * 1000.0;
  if (unit == "ft") return value * 0.3048;
  if (unit == "yd") return value * 0.9144;
  if (unit == "mi") return value * 1609.344;
  return value;
}

// The orthomosaic's file in the storage folder.
QString orthomosaicFile() {
  const QDir data(presentation::testing::storageFolder() + QStringLiteral("/Data"));
  for (const QString& name : data.entryList({QStringLiteral("*.tif")}, QDir::Files)) {
    if (name != QStringLiteral("brighton_dsm.tif")) return data.filePath(name);
  }
  return QString();
}

// Places in the raster's own projected system, in its linear units' metres;
// empty when the raster or a place cannot be projected.
std::vector<std::pair<double, double>> projected(const QString& raster,
                                                 const std::vector<QGeoCoordinate>& places) {
  GDALAllRegister();
  std::unique_ptr<GDALDataset> dataset(
      static_cast<GDALDataset*>(GDALOpen(raster.toUtf8().constData(), GA_ReadOnly)));
  if (!dataset) return {};
  OGRSpatialReference system;
  if (system.importFromWkt(dataset->GetProjectionRef()) != OGRERR_NONE || !system.IsProjected()) {
    return {};
  }
  OGRSpatialReference geographic;
  geographic.SetWellKnownGeogCS("WGS84");
  geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRCoordinateTransformation> transform(
      OGRCreateCoordinateTransformation(&geographic, &system));
  if (!transform) return {};
  std::vector<std::pair<double, double>> points;
  for (const QGeoCoordinate& place : places) {
    double x = place.longitude();
    double y = place.latitude();
    if (!transform->Transform(1, &x, &y)) return {};
    points.emplace_back(x * system.GetLinearUnits(), y * system.GetLinearUnits());
  }
  return points;
}

// The distance between two places in the raster's own projected system.
double projectedDistance(const QString& raster, const QGeoCoordinate& a, const QGeoCoordinate& b) {
  const auto points = projected(raster, {a, b});
  if (points.size() != 2) return NAN;
  return std::hypot(points[1].first - points[0].first, points[1].second - points[0].second);
}

// The area of the polygon through `corners`, in the raster's projected system.
double projectedArea(const QString& raster, const std::vector<QGeoCoordinate>& corners) {
  const auto points = projected(raster, corners);
  if (points.size() < 3) return NAN;
  double twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& [x0, y0] = points[i];
    const auto& [x1, y1] = points[(i + 1) % points.size()];
    twice += x0 * y1 - x1 * y0;
  }
  return std::abs(twice) / 2;
}

// Where a point of the overlay lies on the left map.
QGeoCoordinate coordinateOf(Journey& j, QQuickItem* overlay, QPointF point) {
  QQuickItem* pane = desktop::testing::findItem(j.root(), "leftMap");
  QObject* map = pane ? pane->property("map").value<QObject*>() : nullptr;
  auto* mapItem = qobject_cast<QQuickItem*>(map);
  if (mapItem == nullptr) return {};
  const QPointF inMap = mapItem->mapFromItem(overlay, point);
  QGeoCoordinate coordinate;
  QMetaObject::invokeMethod(map, "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, coordinate),
                            Q_ARG(QPointF, inMap), Q_ARG(bool, false));
  return coordinate;
}

// The left map's centre.
QGeoCoordinate mapCentre(Journey& j) {
  QQuickItem* pane = desktop::testing::findItem(j.root(), "leftMap");
  QObject* map = pane ? pane->property("map").value<QObject*>() : nullptr;
  return map ? map->property("center").value<QGeoCoordinate>() : QGeoCoordinate();
}

// The focus button of the entry `name` centres the left map on `place`.
void focusOn(Journey& j, const QString& name, const QGeoCoordinate& place) {
  QQuickItem* entry = j.named("annotationEntry_" + name);
  ASSERT_NE(entry, nullptr) << name.toStdString();
  QQuickItem* focus = desktop::testing::findShownNamed(entry, "focusAnnotationButton");
  ASSERT_NE(focus, nullptr) << "no focus on " << name.toStdString();
  ASSERT_TRUE(desktop::testing::clickOn(focus));
  EXPECT_TRUE(waitUntil([&] { return mapCentre(j).distanceTo(place) < 1.0; }, 5000))
      << name.toStdString() << " is " << mapCentre(j).distanceTo(place) << " m from the centre";
}

class AnnotateJourney : public presentation::testing::JourneyTest {};

TEST_F(AnnotateJourney, c1_signsIn) { presentation::testing::signIn(journey()); }

TEST_F(AnnotateJourney, c2_opensTheSurveyOnItsOrthomosaic) {
  Journey& j = journey();
  presentation::testing::openSurvey(j);
  showLayer(j, kOrthomosaicName);
  j.step("orthomosaic");
}

TEST_F(AnnotateJourney, c3_drawsAnAreaAndItsCrossedBorderIsRefused) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickText(kAnnotateTool));
  ASSERT_TRUE(j.waitForNamed("annotateMapOverlay", 5000)) << state().toStdString();
  ASSERT_TRUE(j.waitForNamed("annotationsPage", 5000));
  // The empty page, in the edition's words.
  const std::pair<const char*, const char*> texts[] = {
      {"Markers", "Annotations"},
      {"Show markers", "Show annotations"},
      {"Import markers", "Import…"},
      {"No markers yet", "No annotations on this layer yet. Use Annotate to add points, lines and areas."}};
  for (const auto& [markers, annotations] : texts) {
    const QString text = QString::fromUtf8(kAgriculture ? annotations : markers);
    EXPECT_NE(j.showing(text), nullptr) << text.toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(drawSquare(j, 0.12));
  EXPECT_EQ(j.named("invalidShapeWarning"), nullptr);
  j.step("area-drawn");

  // The third corner dragged past the fourth: the two sides cross.
  QQuickItem* overlay = j.named("annotateMapOverlay");
  ASSERT_NO_FATAL_FAILURE(dragHandle(j, "vertexHandle2", overlay, at(overlay, 0.30, 0.62)));
  ASSERT_TRUE(j.waitForNamed("invalidShapeWarning", 5000)) << "the crossing is not shown";
  QQuickItem* accept = j.named("acceptShapeButton");
  ASSERT_NE(accept, nullptr);
  EXPECT_FALSE(accept->isEnabled());
  j.clickNamed("acceptShapeButton");
  QTest::qWait(200);
  EXPECT_EQ(state(), "ANNOTATE");
  EXPECT_NE(j.named("shapeTools"), nullptr) << "the crossed shape was accepted";
  EXPECT_EQ(j.named("annotationEditPanel"), nullptr);
  j.step("border-crosses");

  ASSERT_NO_FATAL_FAILURE(dragHandle(j, "vertexHandle2", overlay, at(overlay, 0.62, 0.62)));
  ASSERT_TRUE(waitUntil([&] { return j.named("invalidShapeWarning") == nullptr; }, 5000));
  ASSERT_TRUE(waitUntil([&] { return j.named("acceptShapeButton")->isEnabled(); }, 5000));
  j.step("border-fixed");

  // A hole of three clicks inside the area, then the area accepted.
  ASSERT_TRUE(j.clickNamed("addHoleButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("addHoleButton") == nullptr; }, 5000));
  QQuickItem* area = annotationArea(j);
  for (const QPointF& corner : {at(area, 0.47, 0.46), at(area, 0.53, 0.46), at(area, 0.50, 0.54)}) {
    ASSERT_TRUE(desktop::testing::clickOn(area, corner));
    QTest::qWait(350);
  }
  ASSERT_TRUE(waitUntil([&] { return j.named("acceptShapeButton")->isEnabled(); }, 5000));
  ASSERT_TRUE(j.clickNamed("acceptShapeButton"));  // the hole
  ASSERT_TRUE(j.waitForNamed("addHoleButton", 5000));
  EXPECT_EQ(j.named("invalidShapeWarning"), nullptr);
  j.step("hole");
  ASSERT_TRUE(j.clickNamed("acceptShapeButton"));
  ASSERT_TRUE(j.waitForNamed("annotationEditPanel", 5000));
  EXPECT_EQ(j.named("shapeTools"), nullptr);
  EXPECT_NE(j.showing(kAgriculture ? QStringLiteral("Edit annotation") : QStringLiteral("Edit marker")),
            nullptr);
}

TEST_F(AnnotateJourney, c4_attachesAPhotoInTheAgricultureEdition) {
  Journey& j = journey();
  ASSERT_TRUE(j.waitForNamed("annotationEditPanel", 5000));
  if (!kAgriculture) {
    EXPECT_EQ(j.named("attachPhotoButton"), nullptr) << "this edition keeps no photos";
    return;
  }
  const auto choose = [&j](const QString& path) { chooseFile(j, "attachPhotoButton", path); };

  // A file that only claims to be a photo: a notice, nothing attached.
  ASSERT_NO_FATAL_FAILURE(choose(notAPhotoFixture()));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 5000)) << "no notice";
  j.step("not-a-photo");
  ASSERT_TRUE(j.clickNamed("notificationButton0"));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  EXPECT_EQ(j.named("photoName_0"), nullptr);

  ASSERT_NO_FATAL_FAILURE(choose(photoFixture()));
  ASSERT_TRUE(j.waitForNamed("photoName_0", 5000)) << "notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_EQ(j.named("photoName_0")->property("text").toString(), "hut");

  ASSERT_TRUE(j.clickNamed("renamePhotoButton"));
  ASSERT_TRUE(j.waitForNamed("attachmentNameField", 5000)) << "no rename dialog";
  ASSERT_TRUE(j.typeInto("attachmentNameField", "  " + kPhotoName + "  "));
  j.step("photo-rename");
  ASSERT_TRUE(j.clickNamed("renameAttachmentOkButton"));
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* name = j.named("photoName_0");
    return name != nullptr && name->property("text").toString() == kPhotoName;
  }, 5000));

  ASSERT_TRUE(j.clickNamed("viewPhotosButton"));
  ASSERT_TRUE(j.waitForNamed("attachmentsViewer", 5000));
  j.step("photo-viewed");
  ASSERT_TRUE(j.clickNamed("closeAttachmentsButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("attachmentsViewer") == nullptr; }, 5000));
}

TEST_F(AnnotateJourney, c5_savesTheAreaAndSeesItsSize) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("annotationColorRed"));
  ASSERT_NO_FATAL_FAILURE(saveNamed(j, kAreaName));
  // The colour filter: yellow leaves the red area out, red keeps it.
  ASSERT_TRUE(j.clickNamed("colorFilterYellow"));
  EXPECT_TRUE(waitUntil([&] { return j.named("annotationEntry_" + kAreaName) == nullptr; }, 3000));
  ASSERT_TRUE(j.clickNamed("colorFilterRed"));
  EXPECT_TRUE(waitUntil([&] { return j.named("annotationEntry_" + kAreaName) != nullptr; }, 3000));
  j.step("colour-filter");
  ASSERT_TRUE(j.clickNamed("colorFilterYellow"));
  ASSERT_TRUE(j.clickNamed("colorFilterRed"));
  QQuickItem* size = j.named("annotationSize");
  ASSERT_NE(size, nullptr);
  EXPECT_GT(metres(size->property("text").toString().replace(QChar(0xb2), "")), 0.0)
      << size->property("text").toString().toStdString();
  if (kAgriculture) {
    EXPECT_NE(j.showing(QStringLiteral("1 photo")), nullptr);
  }
  j.step("area-saved");
  if (!kAgriculture) return;

  // Copied onto the elevation model, where it is listed with its photo.
  ASSERT_TRUE(j.clickNamed("copyAnnotationsButton"));
  ASSERT_TRUE(j.waitForNamed("copyTarget_" + kElevationName, 5000));
  EXPECT_NE(j.showing(QStringLiteral("Copy all annotations to")), nullptr);
  ASSERT_TRUE(j.clickNamed("copyTarget_" + kElevationName));
  j.step("copy-to");
  ASSERT_TRUE(j.clickNamed("copyToLayersButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("copyAnnotationsPanel") == nullptr; }, 5000));
  ASSERT_NO_FATAL_FAILURE(showLayer(j, kElevationName));
  ASSERT_TRUE(j.waitForNamed("annotationEntry_" + kAreaName, 5000)) << "not copied";
  EXPECT_NE(j.showing(QStringLiteral("1 photo")), nullptr);
  j.step("copied");
  ASSERT_NO_FATAL_FAILURE(showLayer(j, kOrthomosaicName));
}

// A line of two clicks and a point of one, each named and saved, listed
// with their kind; the line with its length.
TEST_F(AnnotateJourney, c5c_drawsALineAndAPoint) {
  Journey& j = journey();
  QQuickItem* area = annotationArea(j);
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(j.clickNamed("addLineTool"));
  ASSERT_TRUE(desktop::testing::clickOn(area, at(area, 0.2, 0.2)));
  QTest::qWait(350);
  ASSERT_TRUE(desktop::testing::clickOn(area, at(area, 0.35, 0.25)));
  ASSERT_TRUE(j.waitForNamed("vertexHandle1", 5000));
  ASSERT_TRUE(j.clickNamed("acceptShapeButton"));
  ASSERT_NO_FATAL_FAILURE(saveNamed(j, QStringLiteral("Path")));
  QQuickItem* line = j.named("annotationEntry_Path");
  EXPECT_NE(desktop::testing::findShownText(line, QStringLiteral("Line")), nullptr);
  EXPECT_GT(metres(j.named("annotationSize")->property("text").toString()), 0.0);
  // A line gets no mean or deviation on any layer, and says so.
  ASSERT_NE(j.named("annotationStatistics"), nullptr);
  EXPECT_EQ(j.named("annotationStatistics")->property("text").toString(),
            QStringLiteral("Mean and deviation are given for points and areas on elevation and "
                           "index layers"));

  ASSERT_TRUE(j.clickNamed("addPointTool"));
  QTest::qWait(300);
  const QImage withoutThePoint = desktop::testing::grab(*j.window());
  ASSERT_TRUE(desktop::testing::clickOn(area, at(area, 0.8, 0.2)));
  QTest::qWait(300);
  // The point shows where it was clicked before it is named and saved.
  EXPECT_GT(desktop::testing::changedPixels(withoutThePoint, desktop::testing::grab(*j.window()),
                                            area->mapToScene(at(area, 0.8, 0.2)).toPoint(), 8),
            30);
  ASSERT_NO_FATAL_FAILURE(saveNamed(j, QStringLiteral("Bench")));
  EXPECT_NE(desktop::testing::findShownText(j.named("annotationEntry_Bench"), QStringLiteral("Point")),
            nullptr);
  j.step("line-and-point");
  if (!kAgriculture) {
    // Each marker's row centres the map on it: the point, then the line's middle.
    const QGeoCoordinate bench = coordinateOf(j, area, at(area, 0.8, 0.2));
    const QGeoRectangle path(QList<QGeoCoordinate>{coordinateOf(j, area, at(area, 0.2, 0.2)),
                                                   coordinateOf(j, area, at(area, 0.35, 0.25))});
    ASSERT_GT(mapCentre(j).distanceTo(bench), 10.0);
    ASSERT_NO_FATAL_FAILURE(focusOn(j, QStringLiteral("Bench"), bench));
    j.step("bench-focused");
    ASSERT_NO_FATAL_FAILURE(focusOn(j, QStringLiteral("Path"), path.center()));
  }
  ASSERT_TRUE(j.clickNamed("addAreaTool"));
}

// On the elevation model an area is drawn and measured as on any layer: in
// the agriculture edition each layer has annotations of its own (the one
// copied there is listed), in the emergency-response edition every layer
// shows the orthomosaic's. Either way the areas shown earlier are drawn over
// the elevation model, and a new one gives the model's mean and deviation
// under it and its area, which is the area of the square clicked.
TEST_F(AnnotateJourney, c6_anAreaOnTheElevationModelGivesItsStatistics) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(showLayer(j, kElevationName));
  ASSERT_TRUE(j.waitForNamed("annotateMapOverlay", 5000)) << state().toStdString();
  EXPECT_NE(j.named("annotationEntry_" + kAreaName), nullptr);
  QQuickItem* area = annotationArea(j);
  ASSERT_NE(area, nullptr);
  {
    // The area's left side, in its red, over the elevation raster.
    const QImage shot = desktop::testing::grab(*j.window());
    const QPointF side = area->mapToScene(at(area, 0.38, 0.42));
    int nearest = 1000;
    for (int dx = -4; dx <= 4; ++dx) {
      const QColor pixel = shot.pixelColor(int(side.x()) + dx, int(side.y()));
      nearest = std::min(nearest, std::abs(pixel.red() - 0xff) + std::abs(pixel.green() - 0x52) +
                                      std::abs(pixel.blue() - 0x52));
    }
    EXPECT_LT(nearest, 90) << "the area is not drawn over the elevation model";
  }
  const double half = 0.06;
  std::vector<QGeoCoordinate> corners;
  for (const auto& [fx, fy] : {std::pair{0.5 - half, 0.5 - half}, {0.5 + half, 0.5 - half},
                               {0.5 + half, 0.5 + half}, {0.5 - half, 0.5 + half}}) {
    corners.push_back(coordinateOf(j, area, at(area, fx, fy)));
  }
  ASSERT_NO_FATAL_FAILURE(drawSquare(j, half));
  ASSERT_TRUE(j.clickNamed("acceptShapeButton"));
  ASSERT_NO_FATAL_FAILURE(saveNamed(j, kElevationAreaName));
  QString text;
  const bool shown = waitUntil([&] {
    QQuickItem* statistics = j.named("annotationStatistics");
    text = statistics != nullptr ? statistics->property("text").toString() : QString();
    return text.startsWith("Mean: ");
  }, 20000);
  j.step("statistics");
  ASSERT_TRUE(shown) << text.toStdString();
  EXPECT_TRUE(text.contains("Deviation: ")) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("–"))) << text.toStdString();
  // The area the panel gives is the square's, to the 1 % the clicks'
  // rounding to screen pixels allows; the statistics' area counts the
  // elevation model's 1 m pixels, which the square's sides cut, and is named
  // as theirs: a bare "Area" would give two figures for one area, and
  // "pixels" alone would name a count, not a figure in m².
  EXPECT_FALSE(text.contains(QStringLiteral("\nArea: "))) << text.toStdString();
  const QString size = j.named("annotationSize")->property("text").toString();
  const double expected = projectedArea(orthomosaicFile(), corners);
  ASSERT_TRUE(std::isfinite(expected) && expected > 0);
  const struct {
    QString shown;
    double tolerance;
  } areas[] = {{size, 0.01 * expected},
               {text.section(QStringLiteral("\nArea of pixels measured: "), 1),
                2 * std::sqrt(expected)}};
  std::vector<double> figures;
  for (const auto& shownArea : areas) {
    const QRegularExpressionMatch figure =
        QRegularExpression(QStringLiteral("^([0-9][0-9,]*\\.[0-9]{2}) m²$")).match(shownArea.shown);
    ASSERT_TRUE(figure.hasMatch()) << shownArea.shown.toStdString();
    figures.push_back(QString(figure.captured(1)).remove(',').toDouble());
    EXPECT_NEAR(figures.back(), expected, shownArea.tolerance) << shownArea.shown.toStdString();
  }
  metricAreas() = {figures[0], figures[1]};
  ASSERT_NO_FATAL_FAILURE(showLayer(j, kOrthomosaicName));
}

// An imported area of more than the 1,000 points a shape may be edited
// with: listed, its shape kept and not offered for editing, with a notice.
// "Delete all" asks and keeps everything on No; deleting it asks too.
TEST_F(AnnotateJourney, c6b_anImportedAreaOfTooManyPointsKeepsItsShape) {
  Journey& j = journey();
  QQuickItem* overlay = j.named("annotateMapOverlay");
  ASSERT_NE(overlay, nullptr) << state().toStdString();
  const QString file = circleFile(QStringLiteral("seawall"),
                                  coordinateOf(j, overlay, at(overlay, 0.3, 0.7)), 1200);
  ASSERT_FALSE(file.isEmpty());
  ASSERT_NO_FATAL_FAILURE(chooseFile(j, "importAnnotationsButton", file));
  ASSERT_TRUE(j.waitForNamed("annotationEntry_seawall", 10000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("imported");

  QQuickItem* entry = j.named("annotationEntry_seawall");
  QQuickItem* edit = desktop::testing::findShownNamed(entry, "editAnnotationButton");
  ASSERT_TRUE(desktop::testing::clickOn(edit));
  ASSERT_TRUE(j.waitForNamed("annotationEditPanel", 5000));
  ASSERT_TRUE(j.waitForNamed("shapeTooBigNotice", 5000));
  EXPECT_FALSE(j.named("editShapeButton")->isEnabled());
  j.step("too-many-points");
  ASSERT_TRUE(j.clickNamed("cancelAnnotationButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("annotationEditPanel") == nullptr; }, 5000));

  ASSERT_TRUE(j.clickNamed("deleteAllAnnotationsButton"));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 5000)) << "no question";
  j.step("delete-all-question");
  ASSERT_TRUE(j.clickNamed("notificationButton0"));  // No
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  EXPECT_NE(j.named("annotationEntry_seawall"), nullptr);
  EXPECT_NE(j.named("annotationEntry_" + kAreaName), nullptr);

  entry = j.named("annotationEntry_seawall");
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(entry, "removeAnnotationButton")));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 5000)) << "no question";
  j.step("delete-question");
  ASSERT_TRUE(j.clickNamed("notificationButton1"));  // Yes
  ASSERT_TRUE(waitUntil([&] { return j.named("annotationEntry_seawall") == nullptr; }, 5000));
  EXPECT_NE(j.named("annotationEntry_" + kAreaName), nullptr);
}

// A photo of the flight, which carries its position, becomes a point with
// the photo attached (agriculture edition; the other keeps no photos).
TEST_F(AnnotateJourney, c6c_aGeotaggedPhotoBecomesAPoint) {
  Journey& j = journey();
  if (!kAgriculture) {
    EXPECT_EQ(j.named("importPhotosButton"), nullptr);
    return;
  }
  ASSERT_NO_FATAL_FAILURE(chooseFile(
      j, "importPhotosButton",
      QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images/DJI_0018.JPG")));
  ASSERT_TRUE(j.waitForNamed("annotationEntry_DJI_0018", 10000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  QQuickItem* entry = j.named("annotationEntry_DJI_0018");
  EXPECT_NE(desktop::testing::findShownText(entry, QStringLiteral("1 photo")), nullptr);
  EXPECT_NE(desktop::testing::findShownText(entry, QStringLiteral("Point")), nullptr);
  j.step("photo-point");
}

TEST_F(AnnotateJourney, c7_aMeasuredDistanceMatchesTheOrthomosaicsCoordinates) {
  Journey& j = journey();
  for (int i = 0; i < 3 && state() != "DEFAULT"; ++i) {
    j.press(Qt::Key_Escape);
    waitUntil([] { return state() == "DEFAULT"; }, 3000);
  }
  ASSERT_TRUE(j.clickText(QStringLiteral("Measure")));
  QQuickItem* area = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (area = j.named("measurementArea")) != nullptr; }, 5000));
  const QPointF from = at(area, 0.25, 0.4);
  const QPointF to = at(area, 0.7, 0.6);
  ASSERT_TRUE(desktop::testing::clickOn(area, from));
  QTest::qWait(350);
  ASSERT_TRUE(desktop::testing::clickOn(area, to));
  QString shown;
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* result = j.named("measurementResult");
    shown = result ? result->property("text").toString() : QString();
    return shown.startsWith("Distance: ");
  }, 5000)) << shown.toStdString();
  j.step("measured");

  const QString distance = shown;
  const double measured = metres(distance);
  const double expected = projectedDistance(orthomosaicFile(), coordinateOf(j, area, from),
                                            coordinateOf(j, area, to));
  ASSERT_TRUE(std::isfinite(measured)) << shown.toStdString();
  ASSERT_TRUE(std::isfinite(expected) && expected > 0) << orthomosaicFile().toStdString();
  EXPECT_NEAR(measured, expected, expected * 0.01) << distance.toStdString();

  // An area: the tool, three clicks, the area in the box.
  ASSERT_TRUE(j.clickNamed("measureAreaTool"));
  for (const QPointF& corner : {at(area, 0.3, 0.3), at(area, 0.6, 0.3), at(area, 0.45, 0.6)}) {
    ASSERT_TRUE(desktop::testing::clickOn(area, corner));
    QTest::qWait(350);
  }
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* result = j.named("measurementResult");
    shown = result ? result->property("text").toString() : QString();
    return shown.startsWith("Area: ");
  }, 5000)) << shown.toStdString();
  j.step("measured-area");
}

// The export menu's entry for the annotations saved on the way, and the
// page it opens, are named in the edition's words.
TEST_F(AnnotateJourney, c7a_theirExportIsNamedInTheEditionsWords) {
  Journey& j = journey();
  ASSERT_NO_FATAL_FAILURE(presentation::testing::leaveTheMode(j));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::openTheExportMenu(j));
  ASSERT_TRUE(j.waitForSettled("exportMenuAnnotations"));
  const QString name = kAgriculture ? QStringLiteral("Annotations") : QStringLiteral("Markers");
  EXPECT_EQ(j.named("exportMenuAnnotations")->property("text").toString(), name);
  ASSERT_TRUE(j.clickNamed("exportMenuAnnotations"));
  ASSERT_TRUE(j.waitForSettled("exportAnnotationsOptions"));
  QQuickItem* title = desktop::testing::findShownNamed(j.named("exportAnnotationsOptions"), "exportPageBack");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), QString::fromUtf8("\u2039 ") + name);
  j.step("export-page");
  ASSERT_NO_FATAL_FAILURE(presentation::testing::leaveTheMode(j));
}

// Back on the start page the survey's card counts, in the edition's words,
// the annotations saved on the way: the area, the line, the point and the
// area on the elevation model, which the emergency-response edition's layers
// share; in the agriculture edition also the area copied onto the elevation
// model and the photo's point.
TEST_F(AnnotateJourney, c7b_theSurveysCardCountsItsAnnotations) {
  Journey& j = journey();
  for (int i = 0; i < 3 && state() != "DEFAULT"; ++i) {
    j.press(Qt::Key_Escape);
    waitUntil([] { return state() == "DEFAULT"; }, 3000);
  }
  ASSERT_NO_FATAL_FAILURE(presentation::testing::backToTheStartPage(j));
  ASSERT_TRUE(j.waitForNamed("dashboardPage"));
  QQuickItem* card = j.named("projectCard_" + presentation::testing::surveyId());
  ASSERT_NE(card, nullptr);
  QQuickItem* count = desktop::testing::findShownNamed(card, "annotationCount");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->property("text").toString(),
            kAgriculture ? QStringLiteral("6 annotations") : QStringLiteral("4 markers"));
  j.step("card-count");
}

// Imperial units chosen on the settings page: the elevation model's area,
// opened again, gives the same size and statistics' area in square feet or
// acres, with two decimals.
TEST_F(AnnotateJourney, c7c_imperialUnitsGiveTheSameAreasInTheirUnits) {
  Journey& j = journey();
  ASSERT_TRUE(std::isfinite(metricAreas().size)) << "no metric areas shown before";
  ASSERT_TRUE(j.waitForNamed("dashboardPage"));
  if (j.named("settingsPage") == nullptr) {
    ASSERT_TRUE(j.clickNamed("settingsButton"));
    ASSERT_TRUE(j.waitForNamed("settingsPage", 5000));
  }
  ASSERT_TRUE(j.clickNamed("unitsEntry"));
  ASSERT_TRUE(j.waitForNamed("unitsSettings", 5000));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::choose(j, "unitsBox", QStringLiteral("Imperial")));
  j.step("imperial-chosen");
  ASSERT_TRUE(j.clickNamed("subPageBackButton"));
  ASSERT_TRUE(waitUntil([&] { return j.named("unitsSettings") == nullptr; }, 5000));

  presentation::testing::openSurvey(j);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(showLayer(j, kElevationName));
  ASSERT_TRUE(j.clickNamed("annotateButton"));
  ASSERT_TRUE(j.waitForNamed("annotationEntry_" + kElevationAreaName, 5000))
      << state().toStdString();
  ASSERT_TRUE(j.clickNamed("annotationEntry_" + kElevationAreaName));
  QString statistics;
  const bool computed = waitUntil([&] {
    QQuickItem* label = j.named("annotationStatistics");
    statistics = label != nullptr ? label->property("text").toString() : QString();
    return statistics.startsWith("Mean: ");
  }, 20000);
  j.step("imperial-figures");
  ASSERT_TRUE(computed) << statistics.toStdString();
  const QString size = j.named("annotationSize")->property("text").toString();
  const struct {
    QString shown;
    double metric;
  } areas[] = {{size, metricAreas().size},
               {statistics.section(QStringLiteral("\nArea of pixels measured: "), 1),
                metricAreas().statistics}};
  for (const auto& area : areas) {
    SCOPED_TRACE(area.shown.toStdString());
    const QRegularExpressionMatch figure =
        QRegularExpression(QStringLiteral("^([0-9][0-9,]*\\.[0-9]{2}) (ft²|ac)$")).match(area.shown);
    ASSERT_TRUE(figure.hasMatch());
    // Square metres in one unit shown, and what two decimals of each leave.
    const double unit = figure.captured(2) == QStringLiteral("ac") ? 4046.8564224 : 0.09290304;
    EXPECT_NEAR(QString(figure.captured(1)).remove(',').toDouble() * unit, area.metric,
                0.005 * unit + 0.005 + 1e-6 * area.metric);
  }
}

TEST_F(AnnotateJourney, c8_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "annotate", kAgriculture);
}
