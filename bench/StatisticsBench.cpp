// Layer statistics and footprint areas against GDAL's own tools, in the same
// run, call by call in turns (ours_us, peer_us, ratio):
// - the statistics of a 20,000 x 20,000 float layer, ours in a child process
//   held to 8 processors, beside `gdalinfo -stats` (on a copy whose side file
//   is removed before every call, so that GDAL computes anew);
// - the footprint area of a 59 MPx orthomosaic, which ours vectorises on its
//   14.8 MPx overview and measures, beside `gdal_polygonize.py` on the alpha
//   band of that overview taken out beforehand.
// - the main thread's time in each deletion of a statistics object while
//   many compute at once (whole layers, polygons, points and footprints),
//   half of them deleted mid-run (maxDeleteMs, p99DeleteMs; at most 50 ms).
// The rasters are written at run time in a folder removed at the end.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FirstProcessors.h"
#include "Alternate.h"
#include "BenchFolder.h"
#include "Common/coordinates/Coordinates.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "QuietLog.h"
#include "TiledRaster.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/helpers/area/AreaHelpers.h"
#include "domain/core/helpers/statistics/AnnotationAsyncStatistics.h"
#include "domain/core/helpers/statistics/LayerAsyncStatistics.h"
#include "domain/core/helpers/statistics/MeasureFunctions.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/storage/Layer.h"

namespace {

const quarn::bench::QuietLog kQuietLog;
const quarn::bench::ImageLibrary kImageLibrary;
const quarn::bench::BenchFolder kFolder("statistics_bench");

constexpr int kLayerSide = 20000;
constexpr int kOrthoSide = 7700;  // its first overview: 3850 x 3850, 14.8 MPx
// Bounds only the forked statistics run; the GDAL tools and the footprint measurement are started
// without it.
constexpr int kThreads = 8;

std::string benchFile(const std::string& name) { return kFolder.path + "/" + name; }

// Reports a failed tool only through its result, so a caller that drops the result goes on with
// missing or stale files.
bool runTool(const std::vector<std::string>& command) {
  return quarn::testing::runProgram(command).succeeded();
}

// A tiled raster in UTM 32N of 5 cm pixels in 512-pixel blocks; throws when
// it cannot be written.
template <typename Fill>
void writeRaster(const std::string& path, int side, int bands, GDALDataType type, Fill fill) {
  if (!quarn::bench::writeTiledRaster(path, {side, bands, type, 32632, 0.05, 512}, fill))
    throw std::runtime_error("cannot write " + path);
}

// Terrain of 60 to 180 m with a fine texture and a few holes without value.
const std::string& floatLayer() {
  // The raster is written once, on the first call, and later calls get the same path. If
  // writeRaster throws, the static stays unset and the next call tries again.
  static const std::string path = [] {
    const std::string file = benchFile("layer.tif");
    writeRaster(file, kLayerSide, 1, GDT_Float32,
                [](unsigned char* data, int top, int rows, int side) {
                  auto* values = reinterpret_cast<float*>(data);
                  for (int r = 0; r < rows; ++r) {
                    // The raster is filled in strips: r counts rows within the strip, y within the
                    // whole raster. Building the pattern on y keeps it continuous from one strip
                    // to the next.
                    const int y = top + r;
                    for (int c = 0; c < side; ++c) {
                      // Holes are whole 1000 x 1000 blocks whose column and row numbers add up to
                      // 3, 20 or 37, which makes 25 of the 400 blocks. Column 2500, row 1200 gives
                      // 2 + 1 = 3 and so NaN. Elsewhere the waves give 70 to 170 and the texture
                      // adds 0 to 9.6.
                      values[std::size_t(r) * side + c] =
                          (c / 1000 + y / 1000) % 17 == 3
                              ? std::nanf("")
                              : float(120.0 + 50.0 * std::sin(c / 700.0) * std::cos(y / 500.0) +
                                      ((c * 7 + y * 13) % 97) * 0.1);
                    }
                  }
                });
    return file;
  }();
  return path;
}

// An orthomosaic whose opaque part is a wavy disc with round holes, and its
// overviews; the peer's input is the alpha of the first overview.
struct Orthomosaic {
  std::string path;
  // A single-band raster, so the alpha that was band 4 of the orthomosaic is band 1 here.
  std::string overviewAlpha;
};
// Made on the first call and shared by the footprint and deletion benchmarks. Both call it before
// their measured loops, so that making the files is not counted.
const Orthomosaic& orthomosaic() {
  static const Orthomosaic files = [] {
    Orthomosaic made{benchFile("ortho.tif"), benchFile("ortho_overview_alpha.tif")};
    writeRaster(made.path, kOrthoSide, 4, GDT_Byte,
                [](unsigned char* data, int top, int rows, int side) {
                  const double centre = side / 2.0;
                  for (int r = 0; r < rows; ++r) {
                    const double dy = top + r - centre;
                    for (int c = 0; c < side; ++c) {
                      const double dx = c - centre;
                      const double radius = std::hypot(dx, dy);
                      // The radius swings nine times round the circle between 0.38 and 0.46 of the
                      // side, here 2926 to 3542 pixels. That stays below the half side of 3850, so
                      // the disc never touches the raster's border.
                      const double edge = side * (0.42 + 0.04 * std::sin(std::atan2(dy, dx) * 9));
                      // Holes of 60 pixels radius repeat every 900 pixels on both axes, with
                      // centres 450, 1350, 2250 and so on from the middle. The absolute values
                      // mirror the pattern, so no hole is cut at the centre lines.
                      const bool hole = std::hypot(std::fmod(std::abs(dx), 900.0) - 450.0,
                                                   std::fmod(std::abs(dy), 900.0) - 450.0) < 60;
                      unsigned char* pixel = data + (std::size_t(r) * side + c) * 4;
                      pixel[0] = pixel[1] = pixel[2] = static_cast<unsigned char>((r + c) & 255);
                      pixel[3] = radius < edge && !hole ? 255 : 0;
                    }
                  }
                });
    // The order matters: -ovr 0 reads the half-size overview that gdaladdo has just added. Nearest
    // resampling keeps alpha at 0 or 255; averaging would put other values along the edges, and
    // gdal_polygonize would make separate polygons of them.
    if (!runTool({"gdaladdo", "-q", "-r", "nearest", made.path, "2", "4"}) ||
        !runTool({"gdal_translate", "-q", "-ovr", "0", "-b", "4", made.path, made.overviewAlpha}))
      throw std::runtime_error("cannot make the orthomosaic's overviews");
    return made;
  }();
  return files;
}

void BM_layerStatisticsVsGdalinfo(benchmark::State& state) {
  const std::string& layer = floatLayer();
  // gdalinfo leaves its statistics in a side file next to its input. With a copy for the peer,
  // that file never lies beside the layer our side reads.
  const std::string copy = benchFile("layer_gdalinfo.tif");
  std::filesystem::copy_file(layer, copy, std::filesystem::copy_options::overwrite_existing);
  bool failed = false;
  quarn::bench::alternate(
      state, 3,
      [&](int) {
        // The child works on its own copy of the memory, so nothing it assigns reaches this
        // process; the validity of the mean comes back as the first figure. A child that fails and
        // a mean that is not valid both count as failures.
        quarn::bench::ChildFigures figures{};
        failed |= !quarn::bench::runForked(
            [&] {
              // Set inside the child, so that the limit ends with it and does not slow the later
              // benchmarks.
              restrictToFirstProcessors(kThreads);
              const application::Measurement m = application::layer::measure(
                  {layer, application::ImageLayerType::DSM}, [](float) { return true; });
              return quarn::bench::ChildFigures{m.meanValid ? 1L : 0L, 0L, 0L};
            },
            figures);
        failed |= figures[0] != 1;
      },
      [&](int) {
        // On the first round there is no side file yet; remove() then just returns false.
        std::filesystem::remove(copy + ".aux.xml");
        failed |= !runTool({"gdalinfo", "-stats", copy});
      });
  if (failed) state.SkipWithError("a statistics run failed");
  // Only the copy is removed: floatLayer() keeps handing out its path and would not write the
  // layer again.
  std::filesystem::remove(copy);
  std::filesystem::remove(copy + ".aux.xml");
  state.counters["megapixels"] = double(kLayerSide) * kLayerSide / 1e6;
}
BENCHMARK(BM_layerStatisticsVsGdalinfo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_footprintVsGdalPolygonize(benchmark::State& state) {
  const Orthomosaic& ortho = orthomosaic();
  const std::string vectors = benchFile("footprint.gpkg");
  bool failed = false;
  double areaM2 = 0.0;
  quarn::bench::alternate(
      state, 3,
      [&](int) {
        // Keeps the last area measured, as a check on the result: the drawn disc, holes aside,
        // covers about 82,500 square metres at 5 cm pixels.
        const std::optional<double> area = helpers::area::measureOrthomosaicArea(ortho.path, 15.0);
        failed |= !area;
        if (area) areaM2 = *area;
      },
      [&](int) {
        // Without the last round's output, each call creates the file anew and does the same work.
        std::filesystem::remove(vectors);
        failed |= !runTool({"gdal_polygonize.py", "-q", "-b", "1", "-f", "GPKG",
                            ortho.overviewAlpha, vectors, "footprint", "DN"});
      });
  if (failed) state.SkipWithError("a footprint run failed");
  state.counters["areaM2"] = areaM2;
}
BENCHMARK(BM_footprintVsGdalPolygonize)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- deletions while computing ----------------------------------------------

constexpr int kDeletionSide = 6000;

// Qt keeps references to argc and argv for the life of the application object, so they are static
// as well. The function may share its name with the namespace because lookup before :: ignores
// functions.
QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "statistics_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// The layer of the data file at `path`, its data folder the file's folder.
std::unique_ptr<ImageLayerItem> layerItem(const std::string& path, application::ImageLayerType type,
                                          const std::shared_ptr<ImageManager>& manager) {
  data::storage::Layer record;
  record.setId(QUuid::createUuid());
  record.setName("Layer");
  // The record holds the bare file name; the folder is set separately below and ends in a slash.
  record.setFileName(QFileInfo(QString::fromStdString(path)).fileName());
  record.setType(application::LayerType::IMAGE);
  auto item =
      std::make_unique<ImageLayerItem>(record, type, manager, edition::noEdition(), nullptr);
  item->setDataFolder(QFileInfo(QString::fromStdString(path)).absolutePath() + '/');
  // The deletion benchmark's float layer holds whole values from 100 to 159, so this range leaves
  // out 9 of its 60 values.
  item->colorMapData()->setUserSetMinValue(100.0);
  item->colorMapData()->setUserSetMaxValue(150.0);
  return item;
}

// Turns UTM 32N metres into a geometry in degrees. A point takes the first entry, so the list must
// not be empty; any other type becomes one polygon without holes. The ring is taken as given, so
// the caller repeats the first corner to close it.
quarn::geometry::Geometry<quarn::coordinates::LatLng> utmGeometry(
    quarn::geometry::GeometryType type, const std::vector<Eigen::Vector2d>& pointsM) {
  static const quarn::coordinates::Coordinates utm("EPSG:32632");
  quarn::geometry::Geometry<quarn::coordinates::LatLng> geometry;
  geometry.type = type;
  if (type == quarn::geometry::GeometryType::Point) {
    geometry.point = utm.unitsToLatLng(pointsM.front());
  } else {
    auto& ring = geometry.polygons.emplace_back().outer;
    for (const Eigen::Vector2d& point : pointsM) ring.push_back(utm.unitsToLatLng(point));
  }
  return geometry;
}

void BM_deletionWhileComputing(benchmark::State& state) {
  // Comes first, because the event processing below needs an application object.
  application();
  application::testing::installTestEdition();
  const std::string data = benchFile("Data");
  std::filesystem::create_directories(data);
  const std::string layerPath = data + "/layer.tif";
  writeRaster(layerPath, kDeletionSide, 1, GDT_Float32,
              [](unsigned char* bytes, int top, int rows, int side) {
                auto* values = reinterpret_cast<float*>(bytes);
                for (int r = 0; r < rows; ++r)
                  for (int c = 0; c < side; ++c)
                    values[std::size_t(r) * side + c] = float(100 + (c + top + r) % 60);
              });
  const std::string orthoPath = data + "/ortho.tif";
  std::filesystem::copy_file(orthomosaic().path, orthoPath,  // overviews inside
                             std::filesystem::copy_options::overwrite_existing);

  const auto manager = std::make_shared<ImageManager>();
  const auto layer = layerItem(layerPath, application::ImageLayerType::DSM, manager);
  const auto ortho = layerItem(orthoPath, application::ImageLayerType::ORTHOMOSAIC, manager);
  using quarn::geometry::GeometryType;
  const double sideM = kDeletionSide * 0.05;
  // A triangle with corners 30 to 270 m from the origin on each axis of a 300 m square. It covers
  // 27,000 of 90,000 square metres, about 10.8 million pixels.
  std::unique_ptr<AnnotationItem> polygon(AnnotationItem::create(
      utmGeometry(GeometryType::Polygon, {{356000.0 + 0.1 * sideM, 5700000.0 - 0.1 * sideM},
                                          {356000.0 + 0.9 * sideM, 5700000.0 - 0.2 * sideM},
                                          {356000.0 + 0.5 * sideM, 5700000.0 - 0.9 * sideM},
                                          {356000.0 + 0.1 * sideM, 5700000.0 - 0.1 * sideM}}),
      layer.get(), edition::noEdition(), nullptr));
  std::unique_ptr<AnnotationItem> point(AnnotationItem::create(
      utmGeometry(GeometryType::Point, {{356000.0 + 0.3 * sideM, 5700000.0 - 0.3 * sideM}}),
      layer.get(), edition::noEdition(), nullptr));

  using Mode = AbstractAsyncStatistics::PixelMode;
  std::vector<double> deleteMs;
  for (auto _ : state) {
    // Declared inside the loop and after the items, so the statistics objects go before the layers
    // and annotations they were built from. Each iteration makes 6 x 2 x 4 = 48 of them.
    std::vector<std::unique_ptr<AbstractAsyncStatistics>> all;
    for (int round = 0; round < 6; ++round) {
      for (const Mode mode : {Mode::ALL_PIXELS, Mode::VISIBLE_PIXELS}) {
        all.push_back(std::make_unique<LayerAsyncStatistics>(*layer, nullptr, mode));
        all.push_back(std::make_unique<LayerAsyncStatistics>(*ortho, nullptr, mode));
        all.push_back(std::make_unique<AnnotationAsyncStatistics>(*polygon, *layer, nullptr, mode));
        all.push_back(std::make_unique<AnnotationAsyncStatistics>(*point, *layer, nullptr, mode));
      }
    }
    for (auto& statistics : all) statistics->requestStatistics();
    // Events are handled for 200 ms so that computations are under way when the deletions begin.
    QElapsedTimer sinceStart;
    sinceStart.start();
    while (sinceStart.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Objects were added in fours, so a step of two deletes the float-layer and polygon ones,
    // while the orthomosaic and point ones compute on. Reordering the push_back calls changes what
    // is measured.
    for (std::size_t i = 0; i < all.size(); i += 2) {
      const auto start = std::chrono::steady_clock::now();
      // Only the destructor is timed. The slot stays in the vector as null, so the indexes hold
      // and the wait below skips it.
      all[i].reset();
      deleteMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    while (!std::all_of(all.begin(), all.end(), [](const auto& s) { return !s || s->ready(); }))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Work begun for a deleted object may still be in the pool; waiting keeps it out of the next
    // iteration's timings.
    QThreadPool::globalInstance()->waitForDone();
  }
  std::sort(deleteMs.begin(), deleteMs.end());
  state.counters["deletions"] = double(deleteMs.size());
  state.counters["maxDeleteMs"] = deleteMs.back();
  // Three iterations give 72 deletions, and 0.99 x 72 truncates to index 71, the last one. The
  // figure therefore equals the maximum until there are more than 100 samples.
  state.counters["p99DeleteMs"] =
      deleteMs[std::min(deleteMs.size() - 1, std::size_t(0.99 * double(deleteMs.size())))];
  // Must be changed together with the rounds, modes or kinds above.
  state.counters["objects"] = 48;
}
BENCHMARK(BM_deletionWhileComputing)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
