// A project's file side and the measurement of large geometries beside the
// tools that do the same work, in the same run:
//
// - a 1 GiB file copied with progress (copyFileOrFolder) against cp, and
//   against cp followed by sync of the copy, since our copy is on disk when
//   it returns (it is written beside the target, synced and renamed); and a
//   copy cancelled at its first report;
// - a 5,000-feature boundary set written and read back in each format
//   against ogr2ogr rewriting our file in its own format (one read, one
//   write);
// - a GeoJSON file of about 50 MB read against ogrinfo -al -so, with the
//   peak memory of both (ours as the growth of a forked child), and the same file cut in half,
//   which must fail naming the path;
// - a geometry of 100 polygons dragged through 100 positions: the main
//   thread's time per request against one measurement on the main thread,
//   the time until the last size arrives, and the thread that measured.

#include <benchmark/benchmark.h>

#include <gdal.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Alternate.h"
#include "BenchFolder.h"
#include "ChildMemory.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "QuietLog.h"
#include "domain/core/helpers/ObjectsQueueAsyncHandler.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/VectorFiles.h"

namespace {

using application::Result;
using Clock = std::chrono::steady_clock;
using quarn::coordinates::LatLng;

const quarn::bench::QuietLog kQuietLog;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "projectfiles_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

const quarn::bench::BenchFolder& folder() {
  static const quarn::bench::BenchFolder bench("projectfiles_bench");
  return bench;
}

std::string inFolder(const std::string& name) { return folder().path + "/" + name; }

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool run(const std::vector<std::string>& command) {
  return quarn::testing::runProgram(command).succeeded();
}

// --- copies ---------------------------------------------------------------

constexpr std::int64_t kCopyBytes = std::int64_t(1) << 30;

void writeSource(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  std::mt19937_64 random(7);
  std::vector<std::uint64_t> block((8 << 20) / sizeof(std::uint64_t));
  for (std::int64_t written = 0; written < kCopyBytes; written += 8 << 20) {
    for (auto& word : block) word = random();
    out.write(reinterpret_cast<const char*>(block.data()), 8 << 20);
  }
}

void BM_copyOneGiBWithProgress(benchmark::State& state) {
  const std::string source = inFolder("source.bin");
  const QString ours = QString::fromStdString(inFolder("ours.bin"));
  const std::string peer = inFolder("peer.bin");
  const std::string peerSynced = inFolder("peer-synced.bin");
  writeSource(source);
  const QString from = QString::fromStdString(source);
  int reports = 0;
  float last = 0;
  bool copied = true;
  const auto copy = [&](int) {
    reports = 0;
    copied &= fileService::copyFileOrFolder(
                  from, ours, fileService::ExistingFileHandling::OVERWRITE, [&](float done) {
                    ++reports;
                    last = done;
                    return true;
                  }) == Result::SUCCESS;
  };
  quarn::bench::alternate(state, 3, copy, [&](int) { copied &= run({"cp", source, peer}); });
  const double plainPeerUs = state.counters["peer_us"];
  const double oursUs = state.counters["ours_us"];
  double syncedPeerMs = 0;
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    copied &= run({"cp", source, peerSynced}) && run({"sync", peerSynced});
    syncedPeerMs += msSince(start) / 3;
  }
  state.counters["reports"] = reports;
  state.counters["last_report"] = last;
  state.counters["peer_cp_sync_ms"] = syncedPeerMs;
  state.counters["ratio_to_cp_sync"] = oursUs / 1000.0 / syncedPeerMs;
  state.counters["ratio_to_cp"] = oursUs / plainPeerUs;

  // Cancelled at the first report: the old copy stays whole, nothing beside it.
  const auto start = Clock::now();
  const bool cancelled =
      fileService::copyFileOrFolder(from, ours, fileService::ExistingFileHandling::OVERWRITE,
                                    [](float) { return false; }) == Result::CANCELLED;
  state.counters["cancel_ms"] = msSince(start);
  const bool intact = QFile(ours).size() == kCopyBytes &&
                      std::distance(std::filesystem::directory_iterator(folder().path),
                                    std::filesystem::directory_iterator()) == 4;
  state.counters["cancelled_and_intact"] = cancelled && intact;
  if (!copied) state.SkipWithError("a copy failed");
  for (const std::string& file : {source, ours.toStdString(), peer, peerSynced}) {
    std::filesystem::remove(file);
  }
}
BENCHMARK(BM_copyOneGiBWithProgress)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- vector files ----------------------------------------------------------

// `count` fields of 40 vertices around a circle, every tenth with a hole,
// each named and titled.
fileService::LatLngGroup boundaries(int count, int vertices = 40) {
  fileService::LatLngGroup group;
  for (int i = 0; i < count; ++i) {
    const double lat = 47.0 + 0.01 * (i / 100);
    const double lng = 8.0 + 0.01 * (i % 100);
    auto& geometry = group.geometries.emplace_back();
    geometry.type = quarn::geometry::GeometryType::Polygon;
    quarn::geometry::Polygon<LatLng> polygon;
    const auto ring = [&](double radius, bool clockwise) {
      std::vector<LatLng> points;
      for (int v = 0; v <= vertices; ++v) {
        const double angle = (clockwise ? -2 : 2) * M_PI * (v % vertices) / vertices;
        points.push_back({lat + radius * std::sin(angle), lng + radius * std::cos(angle)});
      }
      return points;
    };
    polygon.outer = ring(0.004, true);
    if (i % 10 == 0) polygon.inners.push_back(ring(0.001, false));
    geometry.polygons.push_back(polygon);
    geometry.setAttribute("name", "Field " + std::to_string(i));
    geometry.setAttribute("description", std::string("winter wheat, drained in 2019"));
  }
  return group;
}

struct Format {
  const char* name;
  const char* file;
  const char* driver;
  const char* peerFile;
  std::string peerSource;  // how ogr2ogr opens our file
};

void BM_boundarySetWrittenAndRead(benchmark::State& state, const Format& format) {
  GDALAllRegister();
  const fileService::LatLngGroup group = boundaries(5000);
  const QString ours = QString::fromStdString(inFolder(format.file));
  const std::string peer = inFolder(format.peerFile);
  bool ok = true;
  std::size_t read = 0;
  quarn::bench::alternate(
      state, 3,
      [&](int) {
        const QString path = ours;
        application::ResultWrapper written;
        if (std::string(format.driver) == "GeoJSON") {
          written = fileService::writeGeoJson(path, group, {});
        } else if (std::string(format.driver) == "KML") {
          written = fileService::writeKML(path, group);
        } else {
          written = fileService::writeShapefile(path, group, fileService::WriteMode::DEFAULT, {});
        }
        fileService::LatLngGroup back;
        ok &= written == Result::SUCCESS &&
              fileService::parseVectorFile(path, back, true) == Result::SUCCESS;
        read = back.geometries.size();
      },
      [&](int) {
        std::filesystem::remove(peer);
        ok &= run({"ogr2ogr", "-f", format.driver, peer, format.peerSource + ours.toStdString()});
      });
  state.counters["features_read"] = static_cast<double>(read);
  if (!ok) state.SkipWithError("a write or read failed");
  std::filesystem::remove(ours.toStdString());
  std::filesystem::remove(peer);
}
BENCHMARK_CAPTURE(BM_boundarySetWrittenAndRead, geojson,
                  Format{"GeoJSON", "b.geojson", "GeoJSON", "p.geojson", ""})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_boundarySetWrittenAndRead, kml, Format{"KML", "b.kml", "KML", "p.kml", ""})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_boundarySetWrittenAndRead, zipped_shapefile,
                  Format{"shapefile", "b.zip", "ESRI Shapefile", "p.shp.zip", "/vsizip/"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_fiftyMegabyteGeoJson(benchmark::State& state) {
  GDALAllRegister();
  const QString path = QString::fromStdString(inFolder("big.geojson"));
  // 60 vertices a field: about 2 kB of text each.
  if (fileService::writeGeoJson(path, boundaries(18000, 60), {}) != Result::SUCCESS) {
    state.SkipWithError("the file could not be written");
    return;
  }
  const double megabytes = static_cast<double>(QFile(path).size()) / 1e6;
  std::size_t features = 0;
  long peerPeakKb = 0;
  bool ok = true;
  quarn::bench::alternate(
      state, 2,
      [&](int) {
        fileService::LatLngGroup group;
        ok &= fileService::parseVectorFile(path, group, true) == Result::SUCCESS;
        features = group.geometries.size();
      },
      [&](int) {
        const auto info =
            quarn::testing::runProgram({"ogrinfo", "-ro", "-al", "-so", path.toStdString()});
        ok &= info.succeeded();
        peerPeakKb = info.peakRssKb;
      });
  // Our memory in a child of its own, where nothing read before counts.
  quarn::bench::ChildMemory memory;
  ok &= quarn::bench::measureInChild([] { return true; },
                                     [&] {
                                       fileService::LatLngGroup group;
                                       return fileService::parseVectorFile(path, group, true) ==
                                              Result::SUCCESS;
                                     },
                                     memory);
  state.counters["file_mb"] = megabytes;
  state.counters["features"] = static_cast<double>(features);
  state.counters["ours_peak_growth_mb"] = static_cast<double>(memory.peakKb) / 1024.0;
  state.counters["peer_peak_mb"] = static_cast<double>(peerPeakKb) / 1024.0;

  // Cut in half: FAILED naming the path, and the caller's group unchanged.
  const QString cut = QString::fromStdString(inFolder("cut.geojson"));
  QFile::copy(path, cut);
  QFile(cut).resize(QFile(cut).size() / 2);
  fileService::LatLngGroup group = boundaries(1);
  const fileService::LatLngGroup before = group;
  const auto start = Clock::now();
  const application::ResultWrapper result = fileService::parseVectorFile(cut, group, true);
  state.counters["cut_ms"] = msSince(start);
  state.counters["cut_failed_naming_path"] =
      result == Result::FAILED && result.message.contains(cut) && group == before;
  if (!ok) state.SkipWithError("a read failed");
  QFile::remove(path);
  QFile::remove(cut);
}
BENCHMARK(BM_fiftyMegabyteGeoJson)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- measurement off the main thread --------------------------------------

// A geometry whose polygons the benchmark sets, and which notes the thread
// of its last measurement.
class DraggedGeometry : public GeometryItem {
 public:
  DraggedGeometry() : GeometryItem(application::GeometryType::MULTIPOLYGON, nullptr) {
    connect(
        m_asyncMeasureHelper.get(), &core::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated,
        m_asyncMeasureHelper.get(), [this] { measuredOn = QThread::currentThread(); },
        Qt::DirectConnection);
  }
  void setPolygons(const QVector<QGeoPolygon>& polygons) { m_polygons = polygons; }
  std::atomic<QThread*> measuredOn{nullptr};
};

QVector<QGeoPolygon> fields(double offsetDeg) {
  QVector<QGeoPolygon> polygons;
  for (const auto& geometry : boundaries(100, 50).geometries) {
    QList<QGeoCoordinate> path;
    const auto& outer = geometry.polygons.front().outer;
    for (std::size_t i = 0; i + 1 < outer.size(); ++i) {
      path.append({outer[i].lat + offsetDeg, outer[i].lng});
    }
    polygons.append(QGeoPolygon(path));
  }
  return polygons;
}

void BM_hundredPolygonsDragged(benchmark::State& state) {
  application();
  std::vector<QVector<QGeoPolygon>> positions;
  for (int move = 0; move < 100; ++move) positions.push_back(fields(0.0001 * move));
  for (auto _ : state) {
    DraggedGeometry geometry;
    double mainThreadMs = 0;
    const auto dragStart = Clock::now();
    for (const QVector<QGeoPolygon>& position : positions) {
      geometry.setPolygons(position);
      const auto start = Clock::now();
      geometry.updateSizeInMetric();
      mainThreadMs += msSince(start);
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const double lastSizeMs = msSince(dragStart);
    const auto start = Clock::now();
    const double synchronous = GeometryItem::calculateArea(positions.back());
    const double synchronousMs = msSince(start);
    state.counters["main_thread_us_per_request"] = mainThreadMs * 1000.0 / positions.size();
    state.counters["peer_main_thread_us_one_measurement"] = synchronousMs * 1000.0;
    state.counters["last_size_after_drag_ms"] = lastSizeMs;
    state.counters["measured_off_main_thread"] =
        geometry.measuredOn != nullptr && geometry.measuredOn != QThread::currentThread();
    state.counters["last_size_right"] = std::abs(geometry.sizeInMetric() - synchronous) < 1e-6;
  }
}
BENCHMARK(BM_hundredPolygonsDragged)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
