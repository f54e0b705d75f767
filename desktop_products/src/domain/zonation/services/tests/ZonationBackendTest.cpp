/*
 * Runs zone computations end to end on real rasters and compares the zones with what GDAL's
 * command-line tools make of the same data: areas, means under each zone and painted pixels. A
 * test fills the layer list, builds a backend on it and starts a run, mostly through a helper that
 * turns the asynchronous finish signal into a return value. Further tests drive refused input,
 * discarded previews, progress messages, cancels and overlapping runs, and judge them by signals,
 * log lines and the files left behind. Layers are added before the backend is built, because it
 * settles on its selected layer at construction.
 */
#include "domain/zonation/services/ZonationBackend.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::Result;
using quarn::log::LogLevel;
using quarn::testing::runProgram;

// Tests that read this sample skip themselves when it is absent. The cases below take its
// footprint as 1e6 m² and its zone as EPSG:25832.
const char* kSurfaceModel = "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";

// A failing tool is recorded as a test failure but does not end the test, so callers go on and
// must cope with a missing output file.
bool run(const std::vector<std::string>& arguments) {
  const auto result = runProgram(arguments, false);
  EXPECT_EQ(result.exitStatus, 0) << arguments.front();
  return result.exitStatus == 0;
}

// The services a backend is built on are members here, so they outlive the backends, which the
// tests hold as locals.
class ZonationBackendTest : public indexTesting::IndexLayersTest {
 protected:
  void SetUp() override {
    IndexLayersTest::SetUp();
    GDALAllRegister();
    // GDAL also takes its options from the environment. With this one off it writes no .aux.xml
    // files beside the rasters, which would add stray files to the folders under test.
    qputenv("GDAL_PAM_ENABLED", "NO");
    m_work = root() + "/work";
    QDir().mkpath(m_work);
  }

  QString surfaceModel() const { return indexTesting::sample(kSurfaceModel); }

  // A copy of the surface model made by a GDAL tool, in the test's own folder.
  QString derived(const QString& name, std::vector<std::string> tool) {
    // Source and target are appended last, where gdal_translate and gdalwarp expect them. The path
    // comes back even if the tool failed; run() has then recorded the failure.
    const QString path = m_work + "/" + name;
    tool.push_back(surfaceModel().toStdString());
    tool.push_back(path.toStdString());
    run(tool);
    return path;
  }

  // No layer is preselected, so the backend picks one from m_layers, which must be filled by now.
  // The class index is a position in the list "2" to "7": index 2 asks for 4 zones, index 5 for 7.
  std::unique_ptr<ZonationBackend> backend(int classIndex) {
    auto made =
        std::make_unique<ZonationBackend>(m_config, m_manager, m_progress, m_notices, m_usageEvents,
                                          m_layers.get(), nullptr, folders(), nullptr);
    made->setSelectedClassIndex(classIndex);
    return made;
  }

  // Runs a computation to its end; the result it reported.
  static Result compute(ZonationBackend& backend, const QSet<QString>& names = {}) {
    // The spy is set up before the start, so a finish signal sent from within computeZoneMap is
    // caught too.
    QSignalSpy finished(&backend, &ZonationBackend::computingZonationFinished);
    backend.computeZoneMap(names);
    // wait() looks for a further emission, so a signal that has already arrived must be ruled out
    // first or the test would sit out the whole ten minutes.
    if (finished.isEmpty() && !finished.wait(600000)) {
      ADD_FAILURE() << "no end of the computation";
      return Result::INCOMPLETE;
    }
    return finished.takeFirst().at(0).value<Result>();
  }

  QStringList dataFiles() const {
    QStringList files = producedFiles();
    files.removeAll("");
    return files;
  }

  // Raster values under each zone's polygons, per zone value: the zones
  // burnt into the raster's own grid by gdal_rasterize.
  std::map<double, std::pair<double, long>> zonalMeans(const QString& zoneFile,
                                                       const QString& raster) {
    // Returns mean and pixel count by zone value. The raster's own grid is read first, because the
    // zones are burnt into exactly that grid and the two buffers are then compared index by index.
    GDALDatasetUniquePtr source(
        GDALDataset::Open(raster.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    double transform[6];
    source->GetGeoTransform(transform);
    const int cols = source->GetRasterXSize();
    const int rows = source->GetRasterYSize();
    const QString burnt = m_work + "/burnt.tif";
    const QString utm = m_work + "/burn_utm.shp";
    // Earlier cases use the same names, and ogr2ogr does not replace an existing shapefile unless
    // told to.
    QFile::remove(burnt);
    QFile::remove(utm);
    // The /vsizip/ prefix lets GDAL read the shapefile inside the zipped zone file without
    // unpacking it. The target zone is fixed, so this helper suits rasters in EPSG:25832.
    run({"ogr2ogr", "-t_srs", "EPSG:25832", utm.toStdString(),
         "/vsizip/" + zoneFile.toStdString()});
    // Each pixel gets the avgValue of the zone over it, or -9999 where there is none; Float64
    // keeps the value usable as a map key. The extent is given as left, bottom, right, top. The
    // pixel height is negative in a north-up raster, so the bottom is top plus rows times height:
    // 1000 + 600 * -1 = 400.
    run({"gdal_rasterize",
         "-q",
         "-a",
         "avgValue",
         "-a_nodata",
         "-9999",
         "-init",
         "-9999",
         "-ot",
         "Float64",
         "-te",
         std::to_string(transform[0]),
         std::to_string(transform[3] + rows * transform[5]),
         std::to_string(transform[0] + cols * transform[1]),
         std::to_string(transform[3]),
         "-ts",
         std::to_string(cols),
         std::to_string(rows),
         utm.toStdString(),
         burnt.toStdString()});
    GDALDatasetUniquePtr zones(
        GDALDataset::Open(burnt.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    // The cast comes before the product, so the pixel count of a large raster is not computed in
    // int.
    std::vector<double> values(std::size_t(cols) * rows), zoneValues(values.size());
    EXPECT_EQ(source->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, cols, rows, values.data(), cols,
                                                 rows, GDT_Float64, 0, 0, nullptr),
              CE_None);
    EXPECT_EQ(zones->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, cols, rows, zoneValues.data(), cols,
                                                rows, GDT_Float64, 0, 0, nullptr),
              CE_None);
    std::map<double, std::pair<double, long>> sums;
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Pixels outside the zones and pixels without a value take no part in the means.
      if (zoneValues[i] == -9999 || std::isnan(values[i])) continue;
      auto& [sum, count] = sums[zoneValues[i]];
      sum += values[i];
      ++count;
    }
    // Turns the sum into the mean. An entry comes into being together with its first counted
    // pixel, so the count is at least 1.
    for (auto& [zone, entry] : sums) entry.first /= double(entry.second);
    return sums;
  }

  // The planar areas of the zone file in the raster's UTM zone, by zone value.
  std::map<double, double> utmAreas(const QString& zoneFile, int epsg) {
    const QString utm = m_work + "/zones_utm.shp";
    QFile::remove(utm);
    run({"ogr2ogr", "-t_srs", "EPSG:" + std::to_string(epsg), utm.toStdString(),
         "/vsizip/" + zoneFile.toStdString()});
    GDALDatasetUniquePtr dataset(
        GDALDataset::Open(utm.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    std::map<double, double> areas;
    // An empty map makes the caller's lookup fail for its first zone, so an unreadable file is not
    // mistaken for agreement.
    if (!dataset) return areas;
    OGRLayer* layer = dataset->GetLayer(0);
    for (const auto& feature : *layer) {
      const OGRGeometry* geometry = feature->GetGeometryRef();
      // A zone may be stored as a single polygon or as a multipolygon, which are unrelated classes
      // for this purpose, so both casts are tried. A null or other geometry adds 0. Features with
      // the same value are added up.
      const auto* surface = dynamic_cast<const OGRSurface*>(geometry);
      const auto* multi = dynamic_cast<const OGRMultiSurface*>(geometry);
      areas[feature->GetFieldAsDouble("avgValue")] += surface ? surface->get_Area()
                                                      : multi ? multi->get_Area()
                                                              : 0.0;
    }
    return areas;
  }

  // Our zone raster against gdal_rasterize of the zone file on the same grid, each zone in its
  // colour, over a window of the middle: the share of the pixels away from the outlines whose
  // colour (or transparency outside every zone) agrees.
  double agreementWithGdalRasterize(const ZonationLayerItem& item) {
    const QString ours = data() + item.imageFileName();
    GDALDatasetUniquePtr rendered(
        GDALDataset::Open(ours.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    // Zero agreement fails the caller's threshold, so a raster that cannot be opened counts as a
    // failure and not as a pass.
    if (!rendered) return 0.0;
    double transform[6];
    rendered->GetGeoTransform(transform);
    const int cols = rendered->GetRasterXSize();
    const int rows = rendered->GetRasterYSize();
    const QString mercator = m_work + "/zones_3857.shp";
    const QString burnt = m_work + "/burnt_3857.tif";
    QFile::remove(mercator);
    QFile::remove(burnt);
    // The zones go to the projection of the rendered raster, so that gdal_rasterize can burn them
    // into its very grid.
    run({"ogr2ogr", "-t_srs", "EPSG:3857", mercator.toStdString(),
         "/vsizip/" + (data() + item.fileName()).toStdString()});
    run({"gdal_rasterize",
         "-q",
         "-a",
         "avgValue",
         "-a_nodata",
         "-9999",
         "-init",
         "-9999",
         "-ot",
         "Float64",
         "-te",
         std::to_string(transform[0]),
         std::to_string(transform[3] + rows * transform[5]),
         std::to_string(transform[0] + cols * transform[1]),
         std::to_string(transform[3]),
         "-ts",
         std::to_string(cols),
         std::to_string(rows),
         mercator.toStdString(),
         burnt.toStdString()});
    GDALDatasetUniquePtr reference(
        GDALDataset::Open(burnt.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    if (!reference) return 0.0;
    // A centred square of at most 1500 pixels bounds the memory and time. For a raster of 1600 by
    // 1700 the side is 1500, left is 50 and top is 100.
    const int side = std::min({1500, cols, rows});
    const int left = (cols - side) / 2;
    const int top = (rows - side) / 2;
    std::vector<double> values(std::size_t(side) * side);
    std::vector<unsigned char> rgba(values.size() * 4);
    EXPECT_EQ(reference->GetRasterBand(1)->RasterIO(GF_Read, left, top, side, side, values.data(),
                                                    side, side, GDT_Float64, 0, 0, nullptr),
              CE_None);
    int bands[] = {1, 2, 3, 4};
    // Pixel step 4, line step 4 * side and band step 1 interleave the bands as red, green, blue,
    // alpha. With a side of 1500, the pixel at x = 2, y = 1 starts at byte (1500 + 2) * 4 = 6008.
    EXPECT_EQ(rendered->RasterIO(GF_Read, left, top, side, side, rgba.data(), side, side, GDT_Byte,
                                 4, bands, 4, 4 * side, 1, nullptr),
              CE_None);
    std::map<double, QColor> colours;
    // The burnt raster holds zone values and the rendered one holds colours; this map links the
    // two.
    for (const MapZone* zone : item.mapZones()) colours[zone->avgValue()] = zone->color();
    long compared = 0;
    long agreeing = 0;
    // The outermost pixels of the window are left out, so the 3 by 3 neighbourhood below stays
    // inside the buffer.
    for (int y = 1; y + 1 < side; ++y) {
      for (int x = 1; x + 1 < side; ++x) {
        const double value = values[std::size_t(y) * side + x];
        // A pixel counts when its eight neighbours have the same value. Along an outline two
        // rasterizers may assign a pixel differently without either being wrong.
        bool interior = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            interior &= values[std::size_t(y + dy) * side + x + dx] == value;
          }
        }
        if (!interior) continue;
        ++compared;
        const unsigned char* pixel = &rgba[(std::size_t(y) * side + x) * 4];
        // Outside the zones just the alpha is compared, since the colour of a fully transparent
        // pixel cannot be seen.
        if (value == -9999) {
          agreeing += pixel[3] == 0;
        } else {
          const QColor colour = colours[value];
          agreeing += pixel[0] == colour.red() && pixel[1] == colour.green() &&
                      pixel[2] == colour.blue() && pixel[3] == 255;
        }
      }
    }
    // With no interior pixel to compare the result is 0, so an empty comparison cannot pass.
    return compared > 0 ? double(agreeing) / double(compared) : 0.0;
  }

  quarn::config::Config m_config;
  QString m_work;
  ProgressService m_progress;
  NotificationService m_notices;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
};

// The surface model and a crop with unequal sides (which would show swapped
// rows and columns) zoned into 4 and 7 classes, checked against GDAL's tools.
TEST_F(ZonationBackendTest, zonesOfTheSurfaceModelMatchTheRasterUnderThem) {
  if (!QFile::exists(surfaceModel())) GTEST_SKIP() << "no sample data";
  struct Case {
    const char* name;
    QString raster;
    int classIndex;
    std::size_t zones;
    // The area the zones must add up to, within footprintTolerance as a share of it: 1 % of 1e6 m²
    // allows 10000 m².
    double footprintM2;
    bool means;  // the zonal means of a raster finer than 1 m are not read back
    double footprintTolerance = 0.01;
    int utmEpsg = 25832;  // the raster's zone
  };
  // Cuts 1000 columns by 600 rows from the top left corner, which at 1 m pixels gives the 0.6e6 m²
  // expected in the table.
  const QString crop =
      derived("crop.tif", {"gdal_translate", "-q", "-srcwin", "0", "0", "1000", "600"});
  // Read at 1 m, so the zones come out as for the original.
  const QString fine = derived("fine.tif", {"gdalwarp", "-q", "-tr", "0.25", "0.25"});
  // 102.4 m by 76.8 m at 0.08 m, read as 102 by 77 whole metres: the zones
  // must still cover the whole raster, no more and no less.
  const QString uneven = QString::fromStdString(core::testing::ndviLayer(m_work.toStdString()));
  // The uneven raster needs the tighter tolerance. It covers 102.4 * 76.8 = 7864.32 m², while 102
  // by 77 whole metres make 7854 m², a difference of 0.13 %. The default 1 % would let zones cut
  // to the metre grid pass; 0.1 % does not.
  const Case cases[] = {{"4 classes", surfaceModel(), 2, 4, 1e6, true},
                        {"7 classes", surfaceModel(), 5, 7, 1e6, true},
                        {"crop, 4 classes", crop, 2, 4, 0.6e6, true},
                        {"0.25 m copy, 4 classes", fine, 2, 4, 1e6, false},
                        {"uneven NDVI, 4 classes", uneven, 2, 4, 102.4 * 76.8, false, 0.001,
                         32611}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list per case leaves this case's source as the one layer the backend can select.
    m_layers = std::make_unique<LayersListModel>(capabilities(), nullptr);
    m_items.clear();
    ImageLayerItem* source = addSourceLayer(c.raster, "Surface");
    ASSERT_NE(source, nullptr);
    auto zonation = backend(c.classIndex);
    ASSERT_EQ(zonation->getSelectedLayer(), source);
    QSignalSpy preview(zonation.get(), &ZonationBackend::generatedZonationLayerItemChanged);
    // "Zonation" is passed as a name already in use, so the new item must get a different one that
    // still begins with it.
    ASSERT_EQ(compute(*zonation, {"Zonation"}), Result::SUCCESS);
    EXPECT_EQ(preview.count(), 1);

    // Ownership passes to the test, after which the backend holds no preview. The item's files are
    // therefore removed by hand at the end of the case.
    std::unique_ptr<ZonationLayerItem> item = zonation->takeGeneratedZonationLayerItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(zonation->generatedZonationLayerItem(), nullptr);
    EXPECT_NE(item->displayName(), "Zonation");
    EXPECT_TRUE(item->displayName().startsWith("Zonation"));
    EXPECT_EQ(item->layerType(), application::LayerType::ZONATION);
    EXPECT_EQ(item->sourceLayerId(), source->id());
    EXPECT_TRUE(item->mapImageData()->coordinate().isValid());
    EXPECT_TRUE(m_manager->hasGeoTiffImage(application::Uuid(item->id())));
    EXPECT_TRUE(QFile::exists(data() + item->imageFileName()));
    ASSERT_EQ(std::size_t(item->mapZones().size()), c.zones);

    // Colours by rising zone value, the lowest being red. Four zones use the first four entries
    // and so end at yellow; seven zones reach green.
    const char* palette[] = {"#ff0000", "#ff6600", "#ffbb00", "#ffff00",
                             "#bbff00", "#66ff00", "#00ff00"};
    double total = 0.0;
    for (int i = 0; i < item->mapZones().size(); ++i) {
      const MapZone* zone = item->mapZones()[i];
      // The averages must rise strictly. No two zones then share a value, which the lookups by
      // value below depend on.
      if (i > 0) {
        EXPECT_LT(item->mapZones()[i - 1]->avgValue(), zone->avgValue());
      }
      EXPECT_EQ(zone->color().name().toStdString(), palette[i]);
      total += zone->area();
    }
    EXPECT_NEAR(total, c.footprintM2, c.footprintTolerance * c.footprintM2);

    // The external tools read the zones from disk, so the item has to be saved first, and its file
    // name is read after that.
    ASSERT_TRUE(item->saveWithCurrentFileName());
    const QString zoneFile = data() + item->fileName();
    const auto info =
        runProgram({"ogrinfo", "-so", "-al", "/vsizip/" + zoneFile.toStdString()}, true);
    EXPECT_NE(info.output.find("Layer name: zonation"), std::string::npos);
    EXPECT_NE(info.output.find("Feature Count: " + std::to_string(c.zones)), std::string::npos);
    for (const char* field : {"avgValue: Real", "amount: Real", "area_ha: Real", "rate_ha: Real"}) {
      EXPECT_NE(info.output.find(field), std::string::npos) << field;
    }

    // The pixel comparison runs for the surface model and its crop with 4 classes.
    if (c.classIndex == 2 && c.means) {
      EXPECT_GE(agreementWithGdalRasterize(*item), 0.99);
    }

    const auto areas = utmAreas(zoneFile, c.utmEpsg);
    // The file keeps 15 decimals of a zone's value.
    for (const MapZone* zone : item->mapZones()) {
      // The value has been through the file's decimal form, so it is matched within a tolerance:
      // 1e-12 up to a value of 1, and relative above it, such as 2.5e-10 for 250.
      const auto same = std::find_if(areas.begin(), areas.end(), [zone](const auto& area) {
        return std::abs(area.first - zone->avgValue()) <= 1e-12 * std::max(1.0, zone->avgValue());
      });
      ASSERT_NE(same, areas.end()) << zone->avgValue();
      EXPECT_NEAR(zone->area(), same->second, 0.001 * zone->area());
    }

    // Cases without means get an empty map here and an empty zone list in the loop below, so
    // nothing is checked for them.
    const auto means =
        c.means ? zonalMeans(zoneFile, c.raster) : std::map<double, std::pair<double, long>>{};
    for (const MapZone* zone : c.means ? item->mapZones() : QVector<MapZone*>{}) {
      SCOPED_TRACE(zone->avgValue());
      ASSERT_EQ(means.count(zone->avgValue()), 1u);
      const double mean = means.at(zone->avgValue()).first;
      EXPECT_NEAR(mean, zone->avgValue(), 1.0);
      for (const MapZone* other : item->mapZones()) {
        if (other == zone) continue;
        // The measured mean must lie nearer to its own zone's value than to another zone's, which
        // exposes zones attached to the wrong place even when their values are close together.
        EXPECT_LT(std::abs(mean - zone->avgValue()), std::abs(mean - other->avgValue()));
      }
    }
    zonationBackendInternal::deleteZonationFiles(data(), item->fileName());
    QFile::remove(zoneFile);
  }
  QFile::remove(fine);
  QFile::remove(uneven);
}

// Bad input ends in one of two ways. A raster rejected during the run reports FAILED through the
// finish signal and stops the progress bar; a missing selection is refused at the start with a log
// line and no finish signal.
TEST_F(ZonationBackendTest, badInputEndsWithItsLogLineAndLeavesNothing) {
  if (!QFile::exists(surfaceModel())) GTEST_SKIP() << "no sample data";
  const QString coarse = derived("coarse.tif", {"gdalwarp", "-q", "-tr", "25", "25"});
  struct Case {
    const char* name;
    QString raster;  // empty: no layer at all
    bool removeFile;
    const char* log;
    bool finishes;
  };
  const Case cases[] = {
      {"too coarse", coarse, false, "Computing Zonation failed because of: Image GSD", true},
      {"missing file", surfaceModel(), true, "No layer selected to compute zone map", false},
      {"no layer", {}, false, "No layer selected to compute zone map", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_layers = std::make_unique<LayersListModel>(capabilities(), nullptr);
    m_items.clear();
    if (!c.raster.isEmpty()) {
      ImageLayerItem* source = addSourceLayer(c.raster, "Input");
      ASSERT_NE(source, nullptr);
      if (c.removeFile) {
        auto zonation = backend(2);  // offered while its file was there
        // The file goes after the backend has been built, so the layer was selected properly and
        // its absence has to be noticed when the computation starts.
        QFile::remove(data() + source->fileName());
        quarn::testing::LogCapture log;
        QSignalSpy finished(zonation.get(), &ZonationBackend::computingZonationFinished);
        zonation->computeZoneMap({});
        // Delivers queued signals, so that a finish signal posted late would still be counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(log.count(LogLevel::ERROR, c.log), 1u);
        continue;
      }
    }
    auto zonation = backend(2);
    QSignalSpy stopped(&m_progress, &ProgressService::requestStopProgress);
    quarn::testing::LogCapture log;
    if (c.finishes) {
      EXPECT_EQ(compute(*zonation), Result::FAILED);
      QCoreApplication::processEvents();
      // At least one stop request is demanded; repeated ones are accepted.
      EXPECT_GE(stopped.count(), 1);
    } else {
      QSignalSpy finished(zonation.get(), &ZonationBackend::computingZonationFinished);
      zonation->computeZoneMap({});
      QCoreApplication::processEvents();
      EXPECT_EQ(finished.count(), 0);
    }
    EXPECT_EQ(log.count(LogLevel::ERROR, c.log), 1u);
    EXPECT_EQ(zonation->generatedZonationLayerItem(), nullptr);
    EXPECT_TRUE(dataFiles().filter("zon_").isEmpty()) << dataFiles().join(",").toStdString();
  }
}

TEST_F(ZonationBackendTest, layersOnOfferAndSelectionsThatDiscardThePreview) {
  // A three-band colour image is not offered for zoning, while the single-band rasters are. This
  // layer therefore has to be absent from the names below.
  indexTesting::writeBandsRaster(
      m_work + "/rgb.tif",
      {quarn::image::BandType::RED, quarn::image::BandType::GREEN, quarn::image::BandType::BLUE});
  indexTesting::writeBandsRaster(m_work + "/index.tif", {quarn::image::BandType::UNKNOWN});
  addSourceLayer(m_work + "/rgb.tif", "Ortho");
  ImageLayerItem* index = addSourceLayer(m_work + "/index.tif", "Index");
  ImageLayerItem* missing = addSourceLayer(m_work + "/index.tif", "Missing");
  ImageLayerItem* other = addSourceLayer(m_work + "/index.tif", "Other");
  // Removed before a backend is built, so this layer exists in the list but is not on offer.
  QFile::remove(data() + missing->fileName());

  const ZonationBackend preselected(m_config, m_manager, m_progress, m_notices, m_usageEvents,
                                    m_layers.get(), other, folders(), nullptr);
  EXPECT_EQ(preselected.availableLayerNames(), (QStringList{"Index", "Other"}));
  // The index counts the layers on offer, not those in the list: "Other" was added fourth but is
  // second of the two names.
  EXPECT_EQ(preselected.selectedLayerIndex(), 1);
  EXPECT_EQ(preselected.availableClasses(), (QStringList{"2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(preselected.detailOptions(), (QStringList{"Normal", "High"}));
  const ZonationBackend notEligible(m_config, m_manager, m_progress, m_notices, m_usageEvents,
                                    m_layers.get(), missing, folders(), nullptr);
  // A preselected layer that is not on offer gives way to the first one that is.
  EXPECT_EQ(notEligible.selectedLayerIndex(), 0);
  const ZonationBackend noModel(m_config, m_manager, m_progress, m_notices, m_usageEvents, nullptr,
                                nullptr, folders(), nullptr);
  EXPECT_EQ(noModel.selectedLayerIndex(), -1);
  EXPECT_TRUE(noModel.availableLayerNames().isEmpty());
  EXPECT_EQ(noModel.getSelectedLayer(), nullptr);

  ZonationBackend zonation(m_config, m_manager, m_progress, m_notices, m_usageEvents,
                           m_layers.get(), index, folders(), nullptr);
  ASSERT_EQ(compute(zonation), Result::SUCCESS);
  ZonationLayerItem* item = zonation.generatedZonationLayerItem();
  ASSERT_NE(item, nullptr);
  // Path and id are copied now, because the item is gone once the preview is discarded and both
  // are needed to check that its raster went with it.
  const QString rendering = data() + item->imageFileName();
  const QUuid id = item->id();
  ASSERT_TRUE(QFile::exists(rendering));

  QSignalSpy classChanged(&zonation, &ZonationBackend::selectedClassIndexChanged);
  zonation.setSelectedClassIndex(0);  // the same value
  EXPECT_EQ(classChanged.count(), 0);
  EXPECT_NE(zonation.generatedZonationLayerItem(), nullptr);
  // A real change of class discards the preview: the item, its raster on disk and its image in the
  // manager.
  zonation.setSelectedClassIndex(1);
  EXPECT_EQ(classChanged.count(), 1);
  EXPECT_EQ(zonation.generatedZonationLayerItem(), nullptr);
  EXPECT_FALSE(QFile::exists(rendering));
  EXPECT_FALSE(m_manager->hasGeoTiffImage(application::Uuid(id)));

  // A class index outside the list refuses to start.
  zonation.setSelectedClassIndex(9);
  quarn::testing::LogCapture log;
  QSignalSpy finished(&zonation, &ZonationBackend::computingZonationFinished);
  zonation.computeZoneMap({});
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.count(), 0);
  EXPECT_EQ(log.count(LogLevel::ERROR, "No number of zones selected"), 1u);
}

// The bar opens on the first step, is renamed by each later one in turn
// and completes with the preview.
TEST_F(ZonationBackendTest, theBarNamesTheStepsInTurnAndCompletes) {
  indexTesting::writeBandsRaster(m_work + "/index.tif", {quarn::image::BandType::UNKNOWN});
  ImageLayerItem* index = addSourceLayer(m_work + "/index.tif", "Index");
  ZonationBackend zonation(m_config, m_manager, m_progress, m_notices, m_usageEvents,
                           m_layers.get(), index, folders(), nullptr);
  QStringList shown;
  int completedAfterTheSteps = 0;
  // Ties the connections to this scope. It is declared after the variables the lambdas capture, so
  // it is destroyed before them and no late signal reaches a dead variable.
  QObject receiver;
  QObject::connect(&m_progress, &ProgressService::requestSetProgressMessage, &receiver,
                   [&shown](const QString& message) { shown << message; });
  // A completion counts when the first step has been shown before it, which leaves out those of
  // earlier work on the same progress service.
  QObject::connect(&m_progress, &ProgressService::requestCompleteProgress, &receiver,
                   [&] { completedAfterTheSteps += shown.contains("Reading image…") ? 1 : 0; });
  QSignalSpy stopped(&m_progress, &ProgressService::requestStopProgress);
  ASSERT_EQ(compute(zonation), Result::SUCCESS);
  // The completion may arrive after the finish signal, so the event loop is run until it does.
  ASSERT_TRUE(QTest::qWaitFor([&] { return completedAfterTheSteps == 1; }, 10000));

  // Queued renamings may merge into the later one, never the other way.
  const QStringList steps{"Reading image…", "Computing Zonation…", "Rendering Zonation…"};
  const QStringList ours = shown.mid(shown.indexOf(steps.first()));
  ASSERT_FALSE(ours.isEmpty());
  EXPECT_EQ(ours.last(), steps.last());
  // Positions must rise strictly. A step may be missing, but one shown twice or out of turn fails,
  // and so does an unknown message, whose position is -1.
  for (int i = 1; i < ours.size(); ++i) {
    EXPECT_LT(steps.indexOf(ours[i - 1]), steps.indexOf(ours[i])) << ours.join(", ").toStdString();
  }
  EXPECT_EQ(stopped.count(), 0);
}

// A cancel while the library runs, a second computation while one runs,
// and destroying the backend meanwhile: nothing is orphaned.
TEST_F(ZonationBackendTest, cancelsAndOverlappingComputationsLeaveNoFiles) {
  if (!QFile::exists(surfaceModel())) GTEST_SKIP() << "no sample data";
  ImageLayerItem* source = addSourceLayer(surfaceModel(), "Surface");
  ASSERT_NE(source, nullptr);
  const QString sourceFile = source->fileName();
  // Lists the zone files in the Data folder, leaving out the source layer's own file.
  const auto onlySource = [&] {
    QStringList files = QDir(data()).entryList(QDir::Files);
    files.removeAll(sourceFile);
    return files.filter("zon_");
  };
  {
    auto zonation = backend(2);
    QObject receiver;
    QString step;
    QObject::connect(&m_progress, &ProgressService::requestSetProgressMessage, &receiver,
                     [&step](const QString& message) { step = message; });
    // While the library runs: the overviews built before it show on the bar too.
    QObject::connect(&m_progress, &ProgressService::requestSetProgress, &receiver,
                     [this, &step](float value) {
                       // Sent from within a progress signal, the cancel meets a computation in
                       // full swing. It may go out several times, yet the log must hold a single
                       // cancel line.
                       if (step != "Creating overviews…" && value > 0.06F)
                         emit m_progress.progressCancelled();
                     });
    quarn::testing::LogCapture log;
    EXPECT_EQ(compute(*zonation), Result::CANCELLED);
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Zonation computation cancelled"), 1u);
    EXPECT_TRUE(onlySource().isEmpty()) << onlySource().join(",").toStdString();
  }
  {
    auto zonation = backend(0);
    QSignalSpy finished(zonation.get(), &ZonationBackend::computingZonationFinished);
    zonation->computeZoneMap({});
    // The computation may begin some time after computeZoneMap returns, so the test waits until it
    // is under way; otherwise the second call would not overlap it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return zonation->isComputing(); }, 60000));
    zonation->computeZoneMap({});  // stops the first and waits for it
    ASSERT_TRUE(QTest::qWaitFor([&] { return zonation->generatedZonationLayerItem(); }, 600000));
    // Gives anything still queued by the stopped run time to arrive before the files are counted.
    // The one zone file left must be the second run's raster.
    QTest::qWait(50);
    ZonationLayerItem* item = zonation->generatedZonationLayerItem();
    EXPECT_EQ(onlySource(), (QStringList{item->imageFileName()}));
  }
  // The preview was not taken, so destroying the backend at the end of the block above must also
  // have removed its raster.
  EXPECT_TRUE(onlySource().isEmpty());
  {
    auto zonation = backend(0);
    zonation->computeZoneMap({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return zonation->isComputing(); }, 60000));
    QSignalSpy finished(zonation.get(), &ZonationBackend::computingZonationFinished);
    // Destroys the backend in the middle of a run. No finish signal may follow, and no partly
    // written raster may stay behind.
    zonation.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(onlySource().isEmpty());
  }
}

}  // namespace
