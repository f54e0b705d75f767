// Trimming a 20,000 x 20,000 RGBA orthomosaic of 5 cm pixels to a boundary with a hole, in the
// same run as gdalwarp -cutline -crop_to_cutline writing the same compression (LZW, horizontal
// predictor, tiled, all cores) with all cores: the time of each, their ratio, and the sizes of
// both results. The rasters are written at run time in a folder removed at the end.

#include <benchmark/benchmark.h>

#include <gdal_priv.h>

#include <QFile>
#include <QString>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BenchFolder.h"
#include "Common/geoimage/GeoImageTransform.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/utils/testing/RunProgram.h"
#include "QuietLog.h"
#include "TiledRaster.h"
#include "domain/core/services/trim/TrimmedLayerFile.h"

namespace {

using Clock = std::chrono::steady_clock;
using quarn::coordinates::LatLng;

const quarn::bench::QuietLog kQuietLog;

// The side serves both the writer of the raster and boundaryOver, which turns fractions into
// pixels with it, so the two must keep using the same value. With four bytes a pixel, the
// uncompressed source holds 1.6 GB.
constexpr int kSide = 20000;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The raster is filled strip by strip, so it is never whole in memory: 39 strips of 512 rows reach
// row 19968, and the last holds the remaining 32. No compression is asked for here, so source_MB
// is the size of uncompressed pixels.
bool writeOrthomosaic(const std::string& path) {
  return quarn::bench::writeTiledRaster(
      path, {kSide, 4, GDT_Byte, 25832, 0.05},
      [](unsigned char* data, int top, int rows, int cols) {
        for (int r = 0; r < rows; ++r) {
          for (int c = 0; c < cols; ++c) {
            unsigned char* pixel = data + (std::size_t(r) * cols + c) * 4;
            // The row counts from the top of the raster, not of the strip, so that the pattern
            // runs on across strips instead of starting again every 512 rows.
            const int y = top + r;
            // Each colour wraps at 256. At column 300 and row 200 the pixel is 100 + 200 = 300,
            // kept as 44, then 300 ^ 200 = 484, kept as 228, then 300 + 40 = 340, kept as 84.
            pixel[0] = static_cast<unsigned char>((c / 3 + y) & 255);
            pixel[1] = static_cast<unsigned char>((c ^ y) & 255);
            pixel[2] = static_cast<unsigned char>((c + y / 5) & 255);
            pixel[3] = 255;
          }
        }
      });
}

using Ring = std::vector<std::pair<double, double>>;  // (row, column) as fractions of the side

// A slanted field covering most of the raster, with a square hole in the middle, off the grid.
const Ring kOuter{{0.1, 0.08}, {0.12, 0.9}, {0.88, 0.94}, {0.92, 0.12}};
// At 20,000 pixels a side the hole spans rows and columns 8000 to 12000, that is 200 m by 200 m at
// 5 cm a pixel.
const Ring kHole{{0.4, 0.4}, {0.4, 0.6}, {0.6, 0.6}, {0.6, 0.4}};

// Takes the placing from the written file, so the raster must be complete before this is called.
quarn::geometry::GeometryGroup<LatLng> boundaryOver(const std::string& raster) {
  const quarn::imageio::GeoTiffReader reader(raster, false, true);
  const auto transform = reader.getGeoImageTransform();
  auto ring = [&](const Ring& fractions) {
    std::vector<LatLng> points;
    for (const auto& [row, col] : fractions) {
      // The first outer corner, (0.1, 0.08), becomes row 2000.37 and column 1600.21. The added
      // fractions keep the corners off whole pixels.
      points.push_back(transform.pixelToLatLng(row * kSide + 0.37, col * kSide + 0.21));
    }
    // GeoJSON wants a ring's last position to equal its first, so four corners give five points.
    points.push_back(points.front());
    return points;
  };
  quarn::geometry::Geometry<LatLng> polygon;
  polygon.type = quarn::geometry::GeometryType::Polygon;
  polygon.polygons.push_back({ring(kOuter), {ring(kHole)}});
  quarn::geometry::GeometryGroup<LatLng> group;
  group.geometries.push_back(polygon);
  return group;
}

// The same boundary as GeoJSON (longitude, latitude) for gdalwarp.
bool writeGeoJson(const quarn::geometry::GeometryGroup<LatLng>& group, const std::string& path) {
  // Only the first polygon of the first geometry is written, which is all that boundaryOver makes.
  const auto& part = group.geometries.front().polygons.front();
  auto ringText = [](const std::vector<LatLng>& ring) {
    QStringList points;
    for (const LatLng& p : ring) {
      // Seventeen significant digits bring a double back exactly, so gdalwarp cuts along the same
      // corners as our trim.
      points << QString("[%1,%2]").arg(p.lng, 0, 'g', 17).arg(p.lat, 0, 'g', 17);
    }
    return "[" + points.join(',') + "]";
  };
  QStringList rings{ringText(part.outer)};
  for (const auto& inner : part.inners) rings << ringText(inner);
  QFile file(QString::fromStdString(path));
  // The file is closed when `file` goes out of scope on return, so its text is on disk before
  // gdalwarp is started.
  return file.open(QIODevice::WriteOnly) &&
         file.write(
             QString(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                     R"("properties":{},"geometry":{"type":"Polygon","coordinates":[%1]}}]})")
                 .arg(rings.join(','))
                 .toUtf8()) > 0;
}

// A file that cannot be measured counts as 0 MB.
double fileMb(const std::string& path) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(path, error);
  return error ? 0.0 : double(bytes) / (1024.0 * 1024.0);
}

void BM_trimOrthomosaicBesideGdalwarp(benchmark::State& state) {
  GDALAllRegister();
  // Keeps GDAL in this process from leaving .aux.xml files beside the rasters.
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  const quarn::bench::BenchFolder folder("trimming_bench");
  const std::string source = folder.path + "/orthomosaic.tif";
  if (!writeOrthomosaic(source)) {
    state.SkipWithError("cannot write the orthomosaic");
    return;
  }
  const auto boundary = boundaryOver(source);
  const std::string cutline = folder.path + "/boundary.geojson";
  const std::string ours = folder.path + "/ours.tif";
  const std::string peer = folder.path + "/gdalwarp.tif";
  if (!writeGeoJson(boundary, cutline)) {
    state.SkipWithError("cannot write the cutline");
    return;
  }
  // NUM_THREADS is given twice because -wo sets the threads of the warping and -co those of the
  // compression. The 2048 after -wm is the warp memory in megabytes.
  const std::vector<std::string> gdalwarp{"gdalwarp",
                                          "-q",
                                          "-overwrite",
                                          "-multi",
                                          "-wo",
                                          "NUM_THREADS=ALL_CPUS",
                                          "-wm",
                                          "2048",
                                          "-cutline",
                                          cutline,
                                          "-crop_to_cutline",
                                          "-co",
                                          "COMPRESS=LZW",
                                          "-co",
                                          "PREDICTOR=2",
                                          "-co",
                                          "TILED=YES",
                                          "-co",
                                          "NUM_THREADS=ALL_CPUS",
                                          "-co",
                                          "BIGTIFF=IF_SAFER",
                                          source,
                                          peer};
  double oursMs = 0.0, peerMs = 0.0;
  for (auto _ : state) {
    // Done before the clock starts, so the deletion is not timed; a missing file is no error here.
    std::filesystem::remove(ours);
    auto start = Clock::now();
    if (!trimmedLayerFile::writeTrimmedRaster(QString::fromStdString(source), boundary,
                                              QString::fromStdString(ours), {})) {
      state.SkipWithError("our trim failed");
      return;
    }
    oursMs = msSince(start);
    start = Clock::now();
    // The time of gdalwarp includes starting its process.
    if (!quarn::testing::runProgram(gdalwarp).succeeded()) {
      state.SkipWithError("gdalwarp failed");
      return;
    }
    peerMs = msSince(start);
    // Manual time is in seconds and covers both runs: 12,000 ms and 18,000 ms would be reported as
    // 30 s. The separate times are in the counters.
    state.SetIterationTime((oursMs + peerMs) / 1000.0);
  }
  state.counters["ours_ms"] = oursMs;
  state.counters["gdalwarp_ms"] = peerMs;
  // Below 1 our trim was the faster: 12,000 ms against 18,000 ms gives 0.67.
  state.counters["ratio"] = peerMs > 0.0 ? oursMs / peerMs : 0.0;
  state.counters["ours_MB"] = fileMb(ours);
  state.counters["gdalwarp_MB"] = fileMb(peer);
  state.counters["source_MB"] = fileMb(source);
}
BENCHMARK(BM_trimOrthomosaicBesideGdalwarp)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
