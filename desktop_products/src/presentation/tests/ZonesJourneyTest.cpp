// The agriculture edition's management-zone journey through its real window,
// in process, on the journey programs' set-up (JourneyApplication.h), with an
// NDVI layer more in the survey, annotated with a red field and a blue
// marker.
//
// The user opens the zonation mode from the toolbar, is refused 1 and 50
// zones with their reasons, makes 4 zones from the NDVI layer, types a rate
// for a zone and applies the zones; on the applied layer's Zones tab, whose
// columns name their units, reaches the second zone's rate with Tab, types it
// and sees the total follow, the layer's data file holding both rates. Then
// exports them as a zipped shapefile from the export menu. The exported zones
// must cover the NDVI layer's valid pixels without gaps or overlaps (read
// back with GDAL/OGR, in the raster's own projection) and carry both rates.
// Last the PDF report of the NDVI and zone layers with the red annotations
// only: every page rendered by pdftoppm carries something between its
// header and footer, and the report names the layers, the red field and the total amount shown but not the blue
// marker, says the zones were made from the NDVI layer and shows the zone
// table's areas as the sidebar does.

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_geometry.h>
#include <ogr_feature.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/storage/SerializerKeys.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::noticeTitle;
using presentation::testing::state;

const QString kIndexName = QStringLiteral("NDVI");
const QString kRedField = QStringLiteral("Weedy corner");
const QString kBlueMarker = QStringLiteral("Gate post");
constexpr int kZonationMs = 60000;
// Per hectare: typed on the preview's first zone, then on the applied
// layer's second zone.
constexpr double kPreviewRate = 120;
constexpr double kLayerRate = 80;

QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

// The folder the zones are exported into, outside the storage folder.
const QTemporaryDir& exportFolder() {
  static QTemporaryDir folder;
  return folder;
}

// The only file of `suffix` below `folder`, empty unless there is exactly one.
QString onlyFile(const QString& folder, const QString& suffix) {
  QStringList found;
  QDirIterator files(folder, {"*." + suffix}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) found << files.next();
  return found.size() == 1 ? found[0] : QString();
}

// The zones' rates per hectare in a zipped shapefile, in ascending order.
std::vector<double> ratesIn(const QString& zip) {
  std::vector<double> rates;
  GDALDatasetUniquePtr vectors(GDALDataset::Open(("/vsizip/" + zip).toUtf8().constData(),
                                                 GDAL_OF_VECTOR));
  if (!vectors || vectors->GetLayerCount() != 1) return rates;
  for (auto& feature : *vectors->GetLayer(0)) {
    const int field = feature->GetFieldIndex("rate_ha");
    if (field >= 0) rates.push_back(feature->GetFieldAsDouble(field));
  }
  std::sort(rates.begin(), rates.end());
  return rates;
}

// The total amount the zone table showed after the layer's rate was typed.
QString& shownTotal() {
  static QString total;
  return total;
}

// The zone table's area column as shown: its header and each zone's figure.
QStringList& shownAreas() {
  static QStringList areas;
  return areas;
}

// The area of the raster's pixels holding a value, in its projection's units.
double validArea(const QString& path, OGRSpatialReference& projection) {
  GDALAllRegister();
  GDALDatasetUniquePtr raster(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER));
  if (!raster) return NAN;
  projection = *raster->GetSpatialRef();
  double transform[6];
  raster->GetGeoTransform(transform);
  GDALRasterBand* band = raster->GetRasterBand(1);
  int hasNoData = 0;
  const double noData = band->GetNoDataValue(&hasNoData);
  const int cols = raster->GetRasterXSize();
  std::vector<float> row(static_cast<std::size_t>(cols));
  long valid = 0;
  for (int y = 0; y < raster->GetRasterYSize(); ++y) {
    if (band->RasterIO(GF_Read, 0, y, cols, 1, row.data(), cols, 1, GDT_Float32, 0, 0, nullptr) !=
        CE_None) {
      return NAN;
    }
    for (const float value : row) {
      if (!std::isnan(value) && !(hasNoData && value == static_cast<float>(noData))) ++valid;
    }
  }
  return static_cast<double>(valid) * std::abs(transform[1] * transform[5]);
}

// The zones of a zipped shapefile in `projection`: their count, the sum of
// their areas and the area of their union.
struct Coverage {
  int zones = 0;
  double areaSum = 0;
  double unionArea = 0;
};
Coverage coverageOf(const QString& zip, OGRSpatialReference projection) {
  Coverage coverage;
  GDALDatasetUniquePtr vectors(GDALDataset::Open(("/vsizip/" + zip).toUtf8().constData(),
                                                 GDAL_OF_VECTOR));
  if (!vectors || vectors->GetLayerCount() != 1) return coverage;
  OGRLayer* layer = vectors->GetLayer(0);
  projection.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRGeometry> all;
  for (auto& feature : *layer) {
    std::unique_ptr<OGRGeometry> zone(feature->GetGeometryRef()->clone());
    if (zone->getSpatialReference() == nullptr) return {};
    if (zone->transformTo(&projection) != OGRERR_NONE) return {};
    ++coverage.zones;
    // toSurface() and toGeometryCollection() are unchecked downcasts: test the type first.
    if (const auto* surface = dynamic_cast<const OGRSurface*>(zone.get())) {
      coverage.areaSum += surface->get_Area();
    } else if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(zone.get())) {
      coverage.areaSum += collection->get_Area();
    } else {
      return {};
    }
    all.reset(all ? all->Union(zone.get()) : zone.release());
  }
  if (all) {
    const OGRwkbGeometryType type = wkbFlatten(all->getGeometryType());
    coverage.unionArea = type == wkbPolygon || type == wkbMultiPolygon
                             ? (type == wkbPolygon ? all->toPolygon()->get_Area()
                                                   : all->toMultiPolygon()->get_Area())
                             : 0;
  }
  return coverage;
}

// The NDVI layer's annotations as the application stores them (GeoJSON in
// the Data folder): a red field over the raster's north-west quarter and a
// blue marker at its centre; the file's name.
QString annotateTheIndexLayer(const QString& data, const QString& raster) {
  GDALAllRegister();
  GDALDatasetUniquePtr index(GDALDataset::Open(raster.toUtf8().constData(), GDAL_OF_RASTER));
  if (!index) return {};
  double t[6];
  index->GetGeoTransform(t);
  const double east = t[0] + t[1] * index->GetRasterXSize();
  const double south = t[3] + t[5] * index->GetRasterYSize();
  OGRSpatialReference wgs84;
  wgs84.importFromEPSG(4326);
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRCoordinateTransformation> toWgs84(
      OGRCreateCoordinateTransformation(index->GetSpatialRef(), &wgs84));
  if (!toWgs84) return {};
  const auto point = [&](double x, double y) {
    toWgs84->Transform(1, &x, &y);
    return OGRPoint(x, y);
  };
  const QString name = QStringLiteral("annotations_ndvi.geojson");
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GeoJSON");
  GDALDatasetUniquePtr file(driver->Create((data + name).toUtf8().constData(), 0, 0, 0,
                                           GDT_Unknown, nullptr));
  if (!file) return {};
  OGRLayer* layer = file->CreateLayer("annotations", &wgs84, wkbUnknown, nullptr);
  using helpers::serializers::key;
  using Key = helpers::serializers::Annotation;
  const std::string nameKey = key(Key::NAME).toStdString();
  const std::string colourKey = key(Key::COLOR).toStdString();
  OGRFieldDefn nameField(nameKey.c_str(), OFTString);
  OGRFieldDefn colourField(colourKey.c_str(), OFTString);
  if (layer->CreateField(&nameField) != OGRERR_NONE ||
      layer->CreateField(&colourField) != OGRERR_NONE) {
    return {};
  }
  const auto add = [&](const OGRGeometry& geometry, const QString& label, const char* colour) {
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField(nameKey.c_str(), label.toUtf8().constData());
    feature.SetField(colourKey.c_str(), colour);
    feature.SetGeometry(&geometry);
    return layer->CreateFeature(&feature) == OGRERR_NONE;
  };
  const double midX = (t[0] + east) / 2;
  const double midY = (t[3] + south) / 2;
  OGRLinearRing ring;
  for (const auto& [x, y] : {std::pair{t[0] + 5, t[3] - 5}, {midX, t[3] - 5}, {midX, midY},
                             {t[0] + 5, midY}, {t[0] + 5, t[3] - 5}}) {
    const OGRPoint corner = point(x, y);
    ring.addPoint(&corner);
  }
  OGRPolygon field;
  field.addRing(&ring);
  if (!add(field, kRedField, "#ff5252") || !add(point(midX + 10, midY - 10), kBlueMarker, "#40c4ff")) {
    return {};
  }
  return name;
}

// The pages of the PDF at `pdf` rendered by pdftoppm into `folder`, in order.
QStringList renderedPages(const QString& pdf, const QString& folder) {
  QDir().mkpath(folder);
  QProcess::execute("pdftoppm", {"-r", "40", "-png", pdf, folder + "/page"});
  QStringList pages;
  for (const QString& name : QDir(folder).entryList({"page*.png"}, QDir::Files, QDir::Name)) {
    pages << folder + "/" + name;
  }
  return pages;
}

// The share of the pixels between a page's header and footer (the top 15 %
// and the bottom 10 %, which every page carries) that are not white.
double bodyInkOf(const QString& page) {
  const QImage image(page);
  if (image.isNull()) return 0;
  const int top = image.height() * 15 / 100;
  const int bottom = image.height() * 90 / 100;
  long ink = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 240) ++ink;
    }
  }
  return static_cast<double>(ink) / (image.width() * image.height());
}

// Types `text` into the number-of-classes field and confirms it.
void typeClassCount(Journey& j, const QString& text) {
  QQuickItem* classes = j.named("zonationClasses");
  ASSERT_NE(classes, nullptr);
  QQuickItem* field = classes->property("contentItem").value<QQuickItem*>();
  ASSERT_TRUE(desktop::testing::typeInto(field, text));
  j.press(Qt::Key_Return);
}

class ZonesJourney : public presentation::testing::JourneyTest {};

TEST_F(ZonesJourney, c1_signsIn) { presentation::testing::signIn(journey()); }

TEST_F(ZonesJourney, c2_opensTheSurvey) { presentation::testing::openSurvey(journey()); }

TEST_F(ZonesJourney, c3_refusesOneAndFiftyZonesWithTheirReasons) {
  Journey& j = journey();
  // The NDVI layer shown first: the map follows it, the zonation page
  // preselects it.
  ASSERT_TRUE(j.clickNamed("layersButton"));
  ASSERT_TRUE(j.waitForText(kIndexName));
  ASSERT_TRUE(j.clickText(kIndexName));
  QTest::qWait(500);
  if (j.named("layerList")) j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  ASSERT_TRUE(j.clickNamed("zonesButton"));
  ASSERT_TRUE(j.waitForNamed("zonationSidebar")) << state().toStdString();
  EXPECT_EQ(state(), "ZONATE");
  j.step("zonation-page");

  const struct {
    QString typed;
    QString reason;
  } refused[] = {{"1", "At least 2 zones are needed."}, {"50", "At most 7 zones can be made."}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed.toStdString());
    ASSERT_NO_FATAL_FAILURE(typeClassCount(j, c.typed));
    ASSERT_TRUE(waitUntil([&] { return textOf(j.named("zonationClassProblem")) == c.reason; },
                          3000))
        << textOf(j.named("zonationClassProblem")).toStdString() << " typed \""
        << j.named("zonationClasses")->property("editText").toString().toStdString() << "\"";
    EXPECT_FALSE(j.named("zonationGenerate")->isEnabled());
    j.step("refused-" + c.typed);
  }
  // Still answering: the other choices open.
  ASSERT_TRUE(j.clickNamed("zonationQuality"));
  ASSERT_TRUE(j.waitForText(QStringLiteral("High"), 3000));
  j.press(Qt::Key_Escape);
}

TEST_F(ZonesJourney, c4_makesFourZonesFromTheIndexLayerWithARate) {
  Journey& j = journey();
  ASSERT_TRUE(waitUntil(
      [&] { return j.named("zonationSourceLayer")->property("currentText") == kIndexName; }, 3000));
  ASSERT_NO_FATAL_FAILURE(typeClassCount(j, "4"));
  ASSERT_TRUE(waitUntil([&] { return j.named("zonationClassProblem") == nullptr; }, 3000));
  ASSERT_EQ(j.named("zonationClasses")->property("currentText").toString(), "4");
  j.step("four-chosen");

  ASSERT_TRUE(j.clickNamed("zonationGenerate"));
  ASSERT_TRUE(waitUntil(
      [&] {
        QQuickItem* apply = j.named("zonationApply");
        return (apply && apply->isEnabled()) || j.named("zonationOutcome") != nullptr;
      },
      kZonationMs))
      << "the zonation did not end";
  ASSERT_EQ(j.named("zonationOutcome"), nullptr) << textOf(j.named("zonationOutcome")).toStdString();
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  ASSERT_TRUE(waitUntil([&] { return j.named("mapZones") != nullptr; }, 10000))
      << "no preview on the map";
  for (int zone = 0; zone < 4; ++zone) {
    EXPECT_NE(j.named(QStringLiteral("zoneRate%1").arg(zone)), nullptr) << zone;
  }
  EXPECT_EQ(j.named("zoneRate4"), nullptr);
  j.step("zones-previewed");

  ASSERT_TRUE(j.typeInto("zoneRate0", QString::number(kPreviewRate)));
  j.press(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return textOf(j.named("zoneAmount0")).toDouble() > 0; }, 3000))
      << textOf(j.named("zoneAmount0")).toStdString();
  EXPECT_EQ(textOf(j.named("zoneAmount1")).toDouble(), 0.0);
  j.step("rate-typed");

  ASSERT_TRUE(j.clickNamed("zonationApply"));
  ASSERT_TRUE(waitUntil([] { return state() == "DEFAULT"; }, 5000)) << state().toStdString();
  Project* project = facade()->currentProject();
  ASSERT_TRUE(waitUntil([&] {
    return project->selectedLayer() != nullptr &&
           project->selectedLayer()->layerType() == application::LayerType::ZONATION;
  }, 5000));
  ASSERT_TRUE(waitUntil([&] { return j.named("mapZones") != nullptr; }, 10000))
      << "the zone layer is not drawn";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  j.step("zones-applied");
}

TEST_F(ZonesJourney, c5_aRateTypedOnTheAppliedLayerIsTotalledAndStored) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("layerSettingsButton"));
  ASSERT_TRUE(j.waitForNamed("layerZoneTable", 5000)) << "no zones tab for the zone layer";
  ASSERT_TRUE(j.waitForNamed("zoneRate1", 5000));
  const QLocale locale;
  EXPECT_EQ(locale.toDouble(textOf(j.named("zoneRate0"))), kPreviewRate);
  const QString totalBefore = textOf(j.named("zonesTotalAmount"));
  j.step("zones-tab");

  // Each column names its unit: the area one for all its zones, the rate per
  // hectare, the amount in units; areas have the three decimals of the rates
  // and amounts.
  const QString areaHeader = textOf(j.named("zoneAreaHeader"));
  EXPECT_TRUE(areaHeader == QStringLiteral("Area [ha]") ||
              areaHeader == QStringLiteral("Area [m²]"))
      << areaHeader.toStdString();
  EXPECT_EQ(textOf(j.named("zoneRateHeader")), QStringLiteral("Rate [units/ha]"));
  shownAreas() = QStringList{areaHeader};
  for (int zone = 0; zone < 4; ++zone) {
    const QString area = textOf(j.named(QStringLiteral("zoneArea%1").arg(zone)));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9,]+\\.[0-9]{3}$")).match(area).hasMatch())
        << area.toStdString();
    shownAreas() << area;
  }

  // The second rate reached with Tab from the first, as a user moves along
  // the table, and typed over what it showed.
  ASSERT_TRUE(j.typeInto("zoneRate0", locale.toString(kPreviewRate, 'f', 3)));
  j.press(Qt::Key_Tab);
  ASSERT_TRUE(waitUntil([&] { return j.named("zoneRate1")->hasActiveFocus(); }, 3000));
  for (const QChar c : QString::number(kLayerRate)) QTest::keyClick(j.window(), c.toLatin1());
  j.press(Qt::Key_Tab);
  ASSERT_TRUE(waitUntil([&] { return locale.toDouble(textOf(j.named("zoneAmount1"))) > 0; }, 3000))
      << textOf(j.named("zoneAmount1")).toStdString();
  EXPECT_EQ(j.named("zoneRateProblem"), nullptr) << textOf(j.named("zoneRateProblem")).toStdString();
  shownTotal() = textOf(j.named("zonesTotalAmount"));
  EXPECT_NE(shownTotal(), totalBefore);
  // The total is the zones' amounts added up (each shown to 3 decimals).
  double amounts = 0;
  for (int zone = 0; zone < 4; ++zone) {
    amounts += locale.toDouble(textOf(j.named(QStringLiteral("zoneAmount%1").arg(zone))));
  }
  const QString prefix = QStringLiteral("Total amount: ");
  const QString suffix = QStringLiteral(" units");
  ASSERT_TRUE(shownTotal().startsWith(prefix) && shownTotal().endsWith(suffix))
      << shownTotal().toStdString();
  shownTotal() = shownTotal().mid(prefix.size()).chopped(suffix.size());
  EXPECT_NEAR(locale.toDouble(shownTotal()), amounts, 0.005) << shownTotal().toStdString();
  j.step("rate-edited");

  // Stored with the project: the layer's data file holds both rates.
  const QString stored = onlyFile(presentation::testing::applicationFolders().dataFolder(), "zip");
  ASSERT_FALSE(stored.isEmpty()) << "one zone file in the Data folder";
  EXPECT_EQ(ratesIn(stored), (std::vector<double>{0, 0, kLayerRate, kPreviewRate}));
  ASSERT_TRUE(j.clickNamed("layerSettingsButton"));
}

TEST_F(ZonesJourney, c6_exportsTheZonesCoveringTheIndexLayer) {
  Journey& j = journey();
  ASSERT_TRUE(exportFolder().isValid());
  ASSERT_TRUE(j.clickText(QStringLiteral("Export")));
  ASSERT_TRUE(j.clickNamed("exportMenuZones"));
  ASSERT_TRUE(j.waitForNamed("exportZonationOptions"));
  ASSERT_TRUE(j.waitForNamed("zoneLayerCheck0"));
  EXPECT_TRUE(j.named("zoneLayerCheck0")->property("checked").toBool()) << "the selected layer";
  j.step("zones-export-page");
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("zonesExport"), exportFolder().path()));
  QString zip;
  ASSERT_TRUE(waitUntil([&] {
    zip = onlyFile(exportFolder().path(), "zip");
    return (!zip.isEmpty() && !facade()->progressBackend()->isVisible()) ||
           !noticeTitle().isEmpty();
  }, 30000));
  ASSERT_NO_FATAL_FAILURE(
      presentation::testing::closeTheExportFinishedNotice(j, exportFolder().path()));
  j.step("zones-exported");

  OGRSpatialReference projection;
  const double valid =
      validArea(presentation::testing::applicationFolders().dataFolder() + "ndvi.tif", projection);
  ASSERT_GT(valid, 0);
  const Coverage zones = coverageOf(zip, projection);
  EXPECT_EQ(zones.zones, 4);
  // No gaps: the zones' areas add up to the valid area; no overlaps: their
  // union is as large as their sum.
  EXPECT_NEAR(zones.areaSum, valid, 0.001 * valid);
  EXPECT_NEAR(zones.unionArea, zones.areaSum, 0.001 * valid);
  EXPECT_EQ(ratesIn(zip), (std::vector<double>{0, 0, kLayerRate, kPreviewRate}));
  std::cout << "Zones " << zones.areaSum << " m², union " << zones.unionArea
            << " m², valid pixels " << valid << " m²" << std::endl;
}

TEST_F(ZonesJourney, c7_exportsTheReportWithTheRedAnnotations) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickText(QStringLiteral("Export")));
  ASSERT_TRUE(j.clickNamed("exportMenuPdf"));
  ASSERT_TRUE(j.waitForNamed("exportPdfOptions"));
  ASSERT_TRUE(j.waitForText(kIndexName));
  ASSERT_TRUE(j.clickText(kIndexName));
  // Red and blue are on offer; red alone is ticked.
  ASSERT_TRUE(j.waitForText(QStringLiteral("Blue"), 5000));
  ASSERT_TRUE(j.waitForText(QStringLiteral("Red"), 5000));
  EXPECT_EQ(j.showing(QStringLiteral("Purple")), nullptr);
  ASSERT_TRUE(j.clickText(QStringLiteral("Red")));
  j.step("report-options");
  const QString pdf = exportFolder().path() + "/report.pdf";
  ASSERT_NO_FATAL_FAILURE(
      presentation::testing::chooseInTheFileChooser(j, QStringLiteral("pdfExport"), pdf));
  ASSERT_TRUE(presentation::testing::waitForTheExport(pdf, 90000)) << "the report did not end";
  ASSERT_NO_FATAL_FAILURE(
      presentation::testing::closeTheExportFinishedNotice(j, exportFolder().path()));
  j.step("report-exported");

  const QStringList pages = renderedPages(pdf, j.folder() + "/report");
  ASSERT_GE(pages.size(), 4) << "summary, index, zone and annotation pages";
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    EXPECT_GT(bodyInkOf(page), 0.005) << "nothing between the header and the footer";
  }
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString report = QString::fromUtf8(text.readAllStandardOutput());
  ASSERT_FALSE(shownTotal().isEmpty());
  for (const QString& shown : {kIndexName, QStringLiteral("Zonation"), kRedField, shownTotal()}) {
    EXPECT_TRUE(report.contains(shown)) << shown.toStdString();
  }
  // The zones were made from the NDVI layer, and the prescription table's
  // area column is the sidebar's: its unit in the header, its figures.
  EXPECT_TRUE(report.contains(QStringLiteral("Created from ") + kIndexName))
      << report.toStdString();
  ASSERT_EQ(shownAreas().size(), 5);
  for (const QString& shown : shownAreas()) {
    EXPECT_TRUE(report.contains(shown)) << shown.toStdString();
  }
  EXPECT_FALSE(report.contains(kBlueMarker)) << "blue was not ticked";
}

// A field boundary drawn on the zone layer shows over its zones, where the user draws and
// reads it.
TEST_F(ZonesJourney, c8_aBoundaryDrawnOnTheZoneLayerShowsOverItsZones) {
  Journey& j = journey();
  Project* project = facade()->currentProject();
  ASSERT_NE(project, nullptr);
  ASSERT_NE(project->selectedLayer(), nullptr);
  ASSERT_EQ(project->selectedLayer()->layerType(), application::LayerType::ZONATION);
  ASSERT_TRUE(j.clickNamed("boundariesButton"));
  ASSERT_TRUE(j.clickNamed("drawBoundaryButton"));
  ASSERT_TRUE(j.waitForNamed("boundaryDrawingArea", 5000)) << "the map takes no corners";
  QQuickItem* area = j.named("boundaryDrawingArea");
  const qreal w = area->width(), h = area->height();
  const QPointF corners[] = {{0.4 * w, 0.4 * h}, {0.6 * w, 0.4 * h}, {0.5 * w, 0.6 * h}};
  const QPoint inside = area->mapToScene(QPointF(0.5 * w, 0.47 * h)).toPoint();
  QTest::qWait(300);
  const QImage zonesAlone = desktop::testing::grab(*j.window());
  for (const QPointF& corner : corners) {
    ASSERT_TRUE(desktop::testing::clickOn(area, corner));
    QTest::qWait(100);
  }
  ASSERT_TRUE(j.waitForNamed("boundaryCorner2", 5000)) << "three corners drawn";
  QQuickItem* done = j.named("boundaryGeometryDoneButton");
  ASSERT_NE(done, nullptr);
  ASSERT_TRUE(waitUntil([done] { return done->isEnabled(); }, 3000)) << "the triangle is valid";
  ASSERT_TRUE(j.clickNamed("boundaryGeometryDoneButton"));
  ASSERT_TRUE(j.waitForNamed("boundaryNameField", 5000));
  ASSERT_TRUE(j.typeInto("boundaryNameField", QStringLiteral("Headland")));
  QTest::qWait(300);
  ASSERT_TRUE(j.clickNamed("boundarySaveButton"));
  ASSERT_TRUE(j.waitForNamed("boundary_Headland", 5000));
  QTest::qWait(300);
  j.step("boundary-on-zones");
  // The boundary's fill tints the zones inside it.
  EXPECT_GT(
      desktop::testing::changedPixels(zonesAlone, desktop::testing::grab(*j.window()), inside, 20),
      300);
}

TEST_F(ZonesJourney, c9_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  presentation::testing::addSurveyLayer(
      {kIndexName, application::ImageLayerType::INDEX,
       [](const QString& data) {
         GDALAllRegister();  // made before the application sets up its libraries
         return QString::fromStdString(core::testing::ndviLayer(data.toStdString()));
       },
       &annotateTheIndexLayer, QDateTime()});
  return presentation::testing::runJourneyProgram(argc, argv, "zones", true);
}
