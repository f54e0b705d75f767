// The agriculture edition's trim journey through its real window, in process,
// on the journey programs' set-up (JourneyApplication.h): the Brighton survey
// in the signed-in user's record store.
//
// The user signs in, opens the survey and, on the boundaries page, imports a
// GeoJSON boundary over the middle of the orthomosaic, sees a file without
// areas refused, draws another boundary on the map, names it, reshapes it,
// cuts a hole in it, renames and deletes it, reuses the imported one as a
// new boundary and deletes that too; exports the imported boundary to a
// GeoJSON file; trims the orthomosaic with it on the trimming page and shows
// the trimmed layer, working only the controls shown. The trimmed raster
// must cover what GDAL's own cut gives (gdalwarp -cutline -crop_to_cutline
// on a copy of the orthomosaic, with the same polygon) within one pixel on
// every side.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "domain/core/ApplicationPaths.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::kOrthomosaicName;
using presentation::testing::noticeTitle;
using presentation::testing::state;
using presentation::testing::window;

constexpr int kTrimMs = 120000;
const QString kBoundaryName = QStringLiteral("BrightonField");
const QString kTrimmedName = kOrthomosaicName + QStringLiteral(" - ") + kBoundaryName;

QTemporaryDir& workFolder() {
  static QTemporaryDir folder;
  return folder;
}

QString dataFolder() { return presentation::testing::applicationFolders().dataFolder(); }

QSet<QString> rastersInData() {
  const QStringList names = QDir(dataFolder()).entryList({QStringLiteral("*.tif")}, QDir::Files);
  return QSet<QString>(names.begin(), names.end());
}

// The survey's rasters before anything was trimmed.
QSet<QString>& rastersBefore() {
  static QSet<QString> rasters;
  return rasters;
}

// Runs a GDAL tool; false, with a failure added, when it fails. Its standard
// output goes to `output`.
bool runTool(const QString& tool, const QStringList& arguments, QByteArray* output = nullptr) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return false;
  }
  if (output) *output = process.readAllStandardOutput();
  return true;
}

QJsonObject rasterInfo(const QString& path) {
  QByteArray json;
  runTool(QStringLiteral("gdalinfo"), {"-json", path}, &json);
  return QJsonDocument::fromJson(json).object();
}

// The copy of the orthomosaic that GDAL reads, away from the storage folder.
QString orthomosaicCopy() { return workFolder().filePath(QStringLiteral("orthomosaic.tif")); }
QString boundaryFile() { return workFolder().filePath(kBoundaryName + QStringLiteral(".geojson")); }

// A pentagon over the middle of the raster's footprint (WGS 84), written as
// a GeoJSON file without a name, so that the import names it after the file.
bool writeBoundaryOver(const QJsonObject& info) {
  const QJsonArray ring =
      info.value("wgs84Extent").toObject().value("coordinates").toArray().at(0).toArray();
  if (ring.isEmpty()) return false;
  double west = 180, east = -180, south = 90, north = -90;
  for (const QJsonValue& point : ring) {
    west = std::min(west, point[0].toDouble());
    east = std::max(east, point[0].toDouble());
    south = std::min(south, point[1].toDouble());
    north = std::max(north, point[1].toDouble());
  }
  const auto at = [&](double x, double y) {
    return QJsonArray{west + x * (east - west), south + y * (north - south)};
  };
  const QJsonArray pentagon{at(0.3, 0.25), at(0.7, 0.3),   at(0.75, 0.6),
                            at(0.5, 0.75), at(0.25, 0.55), at(0.3, 0.25)};
  const QJsonObject feature{
      {"type", "Feature"},
      {"properties", QJsonObject()},
      {"geometry", QJsonObject{{"type", "Polygon"}, {"coordinates", QJsonArray{pentagon}}}}};
  const QJsonObject collection{{"type", "FeatureCollection"}, {"features", QJsonArray{feature}}};
  QFile file(boundaryFile());
  return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(collection).toJson()) > 0;
}

// Left, top, right, bottom in the raster's own coordinates, and the pixel
// size.
struct Extent {
  double left = 0, top = 0, right = 0, bottom = 0, pixelX = 0, pixelY = 0;
};
Extent extentOf(const QJsonObject& info) {
  const QJsonArray transform = info.value("geoTransform").toArray();
  const QJsonArray size = info.value("size").toArray();
  Extent e;
  e.pixelX = transform.at(1).toDouble();
  e.pixelY = std::abs(transform.at(5).toDouble());
  e.left = transform.at(0).toDouble();
  e.top = transform.at(3).toDouble();
  e.right = e.left + size.at(0).toDouble() * e.pixelX;
  e.bottom = e.top - size.at(1).toDouble() * e.pixelY;
  return e;
}

// Whether the check box of the trimming page's layer `name` is ticked.
bool ticked(Journey& j, const QString& name) {
  QQuickItem* box = j.named("trimLayer_" + name);
  return box != nullptr && box->property("checked").toBool();
}

// The form of the boundary's name has just replaced the drawing hint: the
// page settles before its button is pressed.
bool saveTheBoundary(Journey& j) {
  QTest::qWait(300);
  return j.clickNamed("boundarySaveButton");
}

class TrimJourney : public presentation::testing::JourneyTest {};

TEST_F(TrimJourney, b1_signsIn) { presentation::testing::signIn(journey()); }

TEST_F(TrimJourney, b2_opensTheSurvey) {
  presentation::testing::openSurvey(journey());
  rastersBefore() = rastersInData();
  ASSERT_FALSE(rastersBefore().isEmpty());
}

TEST_F(TrimJourney, b3_importsABoundaryFromAGeoJsonFile) {
  Journey& j = journey();
  ASSERT_TRUE(workFolder().isValid());
  // The survey's orthomosaic is the raster that is not the elevation model.
  QString orthomosaic;
  for (const QString& name : rastersBefore()) {
    if (name != QStringLiteral("brighton_dsm.tif")) orthomosaic = name;
  }
  ASSERT_FALSE(orthomosaic.isEmpty());
  ASSERT_TRUE(QFile::copy(dataFolder() + orthomosaic, orthomosaicCopy()));
  ASSERT_TRUE(writeBoundaryOver(rasterInfo(orthomosaicCopy())));

  ASSERT_TRUE(j.clickNamed("boundariesButton"));
  ASSERT_TRUE(j.waitForNamed("boundariesPage")) << state().toStdString();
  EXPECT_EQ(state(), "BOUNDARY");
  j.step("boundaries");
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("importBoundaryButton"), boundaryFile()));
  ASSERT_TRUE(j.waitForNamed("boundary_" + kBoundaryName, 10000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_EQ(noticeTitle(), QString());
  j.step("boundary-imported");
}

TEST_F(TrimJourney, b3a_aFileWithoutAreasIsRefusedWithANotice) {
  Journey& j = journey();
  const QString lines = workFolder().filePath(QStringLiteral("paths.geojson"));
  QFile file(lines);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},
      "geometry":{"type":"LineString","coordinates":[[-0.14,50.82],[-0.13,50.83]]}}]})");
  file.close();
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("importBoundaryButton"), lines));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 5000)) << "no notice";
  j.step("no-areas-notice");
  ASSERT_TRUE(j.clickNamed("notificationButton0"));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));
  EXPECT_NE(j.named("boundary_" + kBoundaryName), nullptr) << "the stored boundary stays";
  EXPECT_EQ(j.named("boundary_paths"), nullptr);
}

TEST_F(TrimJourney, b3b_drawsAndReusesBoundariesThenDeletesThem) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("drawBoundaryButton"));
  ASSERT_TRUE(j.waitForNamed("boundaryDrawingArea", 5000)) << "the map takes no corners";
  QQuickItem* area = j.named("boundaryDrawingArea");
  const qreal w = area->width(), h = area->height();
  for (const QPointF& corner :
       {QPointF(0.35 * w, 0.3 * h), QPointF(0.65 * w, 0.35 * h), QPointF(0.5 * w, 0.7 * h)}) {
    ASSERT_TRUE(desktop::testing::clickOn(area, corner));
    QTest::qWait(100);
  }
  ASSERT_TRUE(j.waitForNamed("boundaryCorner2", 5000)) << "three corners drawn";
  j.step("boundary-drawn");
  QQuickItem* done = j.named("boundaryGeometryDoneButton");
  ASSERT_NE(done, nullptr);
  ASSERT_TRUE(waitUntil([done] { return done->isEnabled(); }, 3000)) << "the triangle is valid";
  ASSERT_TRUE(j.clickNamed("boundaryGeometryDoneButton"));
  ASSERT_TRUE(j.waitForNamed("boundaryNameField", 5000));
  ASSERT_TRUE(j.typeInto("boundaryNameField", QStringLiteral("Dune")));
  ASSERT_TRUE(saveTheBoundary(j));
  ASSERT_TRUE(j.waitForNamed("boundary_Dune", 5000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  j.step("boundary-saved");
  // A tap on the imported boundary's outline, away from the new one (on the
  // middle of its lower left side as the map shows it now), selects it.
  ASSERT_TRUE(desktop::testing::clickOn(area, QPointF(0.3207 * w, 0.589 * h)));
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* imported = j.named("boundary_" + kBoundaryName);
        return imported && imported->property("highlighted").toBool();
      },
      3000))
      << "the tapped boundary is not selected";
  EXPECT_FALSE(j.named("boundary_Dune")->property("highlighted").toBool());
  j.step("boundary-tapped");

  // Reshaped: a corner dragged, then renamed and saved.
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(
      j.named("boundary_Dune"), QStringLiteral("editBoundaryButton"))));
  ASSERT_TRUE(j.waitForNamed("boundaryShapeButton", 5000));
  ASSERT_TRUE(j.clickNamed("boundaryShapeButton"));
  ASSERT_TRUE(j.waitForNamed("boundaryCorner2", 5000)) << "no corner handles";
  QQuickItem* corner = j.named("boundaryCorner2");
  const QPoint from =
      corner->mapToScene(QPointF(corner->width() / 2, corner->height() / 2)).toPoint();
  const QPoint to = from + QPoint(0, 60);
  QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from);
  for (int step = 1; step <= 6; ++step) {
    QTest::mouseMove(window(), from + (to - from) * step / 6);
    QTest::qWait(20);
  }
  QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, to);
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* moved = j.named("boundaryCorner2");
        return moved &&
               (moved->mapToScene(QPointF(moved->width() / 2, moved->height() / 2)).toPoint() - to)
                       .manhattanLength() <= 4;
      },
      3000))
      << "the corner did not follow the drag";
  j.step("boundary-reshaped");
  // A hole in the middle, corner by corner; accepting it keeps it selected.
  ASSERT_TRUE(j.clickNamed("addBoundaryHoleButton"));
  for (const QPointF& c :
       {QPointF(0.47 * w, 0.44 * h), QPointF(0.53 * w, 0.44 * h), QPointF(0.5 * w, 0.52 * h)}) {
    ASSERT_TRUE(desktop::testing::clickOn(area, c));
    QTest::qWait(100);
  }
  ASSERT_TRUE(waitUntil([done] { return done->isEnabled(); }, 3000)) << "the hole is valid";
  ASSERT_TRUE(j.clickNamed("boundaryGeometryDoneButton"));
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* remove = j.named("removeBoundaryPartButton");
        return remove && remove->property("text").toString() == QStringLiteral("Remove hole");
      },
      3000))
      << "the hole is not selected";
  j.step("boundary-hole");
  ASSERT_TRUE(j.clickNamed("boundaryGeometryDoneButton"));
  ASSERT_TRUE(j.waitForNamed("boundaryNameField", 5000));
  ASSERT_TRUE(j.typeInto("boundaryNameField", QStringLiteral("Dune east")));
  ASSERT_TRUE(saveTheBoundary(j));
  ASSERT_TRUE(j.waitForNamed("boundary_Dune east", 5000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  EXPECT_EQ(j.named("boundary_Dune"), nullptr);
  j.step("boundary-renamed");

  QQuickItem* entry = j.named("boundary_Dune east");
  ASSERT_TRUE(desktop::testing::clickOn(
      desktop::testing::findShownNamed(entry, QStringLiteral("deleteBoundaryButton"))));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 5000)) << "no question asked";
  j.step("delete-question");
  ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  ASSERT_TRUE(waitUntil([&] { return j.named("boundary_Dune east") == nullptr; }, 5000));
  EXPECT_NE(j.named("boundary_" + kBoundaryName), nullptr);
  j.step("boundary-deleted");

  // The imported boundary reused as a new one, under a name of its own.
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(
      j.named("boundary_" + kBoundaryName), QStringLiteral("reuseBoundaryButton"))));
  ASSERT_TRUE(waitUntil([done] { return done->isVisible() && done->isEnabled(); }, 5000));
  ASSERT_TRUE(j.clickNamed("boundaryGeometryDoneButton"));
  ASSERT_TRUE(j.waitForNamed("boundaryNameField", 5000));
  const QString copyName = j.named("boundaryNameField")->property("text").toString();
  EXPECT_FALSE(copyName.isEmpty());
  EXPECT_NE(copyName, kBoundaryName);
  ASSERT_TRUE(saveTheBoundary(j));
  ASSERT_TRUE(j.waitForNamed("boundary_" + copyName, 5000));
  j.step("boundary-reused");
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::findShownNamed(
      j.named("boundary_" + copyName), QStringLiteral("deleteBoundaryButton"))));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 5000));
  ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  ASSERT_TRUE(waitUntil([&] { return j.named("boundary_" + copyName) == nullptr; }, 5000));
}

TEST_F(TrimJourney, b3c_exportsTheBoundaryToAGeoJsonFile) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("exportButton"));
  ASSERT_TRUE(j.clickNamed("exportMenuBoundaries"));
  ASSERT_TRUE(j.waitForNamed("exportBoundariesOptions"));
  ASSERT_TRUE(j.clickNamed("exportBoundariesCheck0"));
  ASSERT_TRUE(j.clickNamed("boundariesFormat"));
  ASSERT_TRUE(j.waitForText(QStringLiteral("GeoJSON"), 5000));
  ASSERT_TRUE(j.clickText(QStringLiteral("GeoJSON")));
  j.step("boundary-export");
  const QString exported = workFolder().filePath(QStringLiteral("exported"));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("boundariesExport"), exported));
  ASSERT_NO_FATAL_FAILURE(
      presentation::testing::closeTheExportFinishedNotice(j, workFolder().path()));
  ASSERT_TRUE(waitUntil([] { return state() == "DEFAULT"; }, 10000)) << state().toStdString();
  QFile file(exported + QStringLiteral(".geojson"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing written";
  const QJsonArray features =
      QJsonDocument::fromJson(file.readAll()).object()["features"].toArray();
  ASSERT_EQ(features.size(), 1);
  EXPECT_EQ(features[0].toObject()["properties"].toObject()["name"].toString(), kBoundaryName);
  EXPECT_EQ(features[0].toObject()["geometry"].toObject()["type"].toString(), "Polygon");
}

TEST_F(TrimJourney, b4_trimsTheOrthomosaicAndShowsTheTrimmedLayer) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("boundariesButton"));
  ASSERT_TRUE(j.waitForNamed("boundariesPage")) << state().toStdString();
  ASSERT_TRUE(j.clickNamed("trimLayersButton"));
  ASSERT_TRUE(j.waitForNamed("trimLayersPage")) << state().toStdString();
  EXPECT_EQ(state(), "TRIM");
  QQuickItem* choice = j.named("trimBoundaryChoice");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->property("displayText").toString(), kBoundaryName);
  // The orthomosaic alone.
  ASSERT_TRUE(j.waitForNamed("trimLayer_" + kOrthomosaicName)) << "the boundary covers it";
  if (!ticked(j, kOrthomosaicName)) {
    ASSERT_TRUE(j.clickNamed("trimLayer_" + kOrthomosaicName));
  }
  const QString elevation = presentation::testing::kElevationName;
  if (ticked(j, elevation)) {
    ASSERT_TRUE(j.clickNamed("trimLayer_" + elevation));
  }
  ASSERT_TRUE(ticked(j, kOrthomosaicName));
  j.step("trim-page");

  ASSERT_TRUE(j.clickNamed("trimButton"));
  ASSERT_TRUE(waitUntil([] { return state() == "BOUNDARY" || !noticeTitle().isEmpty(); }, kTrimMs))
      << "the trim did not end";
  ASSERT_EQ(noticeTitle(), QString()) << "the trim failed";
  ASSERT_TRUE(j.waitForNamed("boundariesPage"));
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }, 10000));

  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForText(kTrimmedName, 10000)) << "the trimmed layer is not listed";
  j.step("trimmed-layer-listed");
  ASSERT_TRUE(j.clickText(kTrimmedName));
  QTest::qWait(500);
  if (j.named("layerList")) j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  QTest::qWait(500);
  j.step("trimmed-layer-shown");
}

TEST_F(TrimJourney, b5_theTrimmedRasterIsGdalsCutWithinOnePixel) {
  const QSet<QString> made = rastersInData() - rastersBefore();
  ASSERT_EQ(made.size(), 1) << "one raster trimmed";
  const Extent trimmed = extentOf(rasterInfo(dataFolder() + *made.begin()));

  // At the source's resolution, which gdalwarp would otherwise choose anew.
  const Extent source = extentOf(rasterInfo(orthomosaicCopy()));
  const QString warped = workFolder().filePath(QStringLiteral("warped.tif"));
  ASSERT_TRUE(runTool(QStringLiteral("gdalwarp"),
                      {"-q", "-cutline", boundaryFile(), "-crop_to_cutline", "-tr",
                       QString::number(source.pixelX, 'g', 17),
                       QString::number(source.pixelY, 'g', 17), orthomosaicCopy(), warped}));
  const Extent expected = extentOf(rasterInfo(warped));
  ASSERT_GT(expected.pixelX, 0);
  EXPECT_NEAR(trimmed.pixelX, expected.pixelX, expected.pixelX * 1e-6);
  EXPECT_NEAR(trimmed.left, expected.left, expected.pixelX);
  EXPECT_NEAR(trimmed.right, expected.right, expected.pixelX);
  EXPECT_NEAR(trimmed.top, expected.top, expected.pixelY);
  EXPECT_NEAR(trimmed.bottom, expected.bottom, expected.pixelY);
}

TEST_F(TrimJourney, b6_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "trim", true);
}
