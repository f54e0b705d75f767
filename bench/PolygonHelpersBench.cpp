// The geometry set operations against GEOS (through OGR) doing the same chain
// of operations in the same run: the union of 500 overlapping 50-vertex
// polygons and a 20,000-vertex polygon less 1,000 holes, with time and peak
// memory of both. And one pick among the outlines of 10,000 parts of an
// edited geometry, against a brute-force search over all of them.

#include "BenchFolder.h"
#include "ChildMemory.h"
#include "Common/utils/testing/RunProgram.h"
#include "QuietLog.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/common/planargeometry/testing/RandomPolygons.h"
#include "domain/core/helpers/PolygonHelpers.h"
#include "domain/core/helpers/polygonsearch/PolygonSearchHelper.h"
#include "domain/core/models/EditableGeometryItem.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace {

using core::helpers::LatLngGeometry;
using quarn::coordinates::LatLng;
using Ring = std::vector<LatLng>;

const quarn::bench::QuietLog kQuiet;
// Shared by the benchmarks that call the peer; runPeer writes its input files under this folder's
// path.
const quarn::bench::BenchFolder kFolder("polygonhelpers_bench");
// Runs of each chain; the long difference chain runs once.
constexpr int kUnionRepeats = 3;
// measure runs the work once more in a child for the memory figure, so even a single repeat
// executes our chain twice.
constexpr int kDifferenceRepeats = 1;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Planar units of 1e-5 degrees around (45, 9), rings open.
Ring placed(const std::vector<std::array<double, 2>>& points) {
  Ring ring;
  // The first coordinate becomes the latitude and the second the longitude, so {150, 0} lands at
  // (45.0015, 9). Areas computed from these rings are therefore in square degrees, on our side and
  // in the peer's input alike.
  for (const auto& p : points) ring.push_back({45.0 + p[0] * 1e-5, 9.0 + p[1] * 1e-5});
  return ring;
}

// Takes both rings by value and moves them in, so a temporary is not copied while a caller passing
// a named ring keeps its own.
LatLngGeometry polygonGeometry(Ring outer, std::vector<Ring> holes = {}) {
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  geometry.polygons.push_back({std::move(outer), std::move(holes)});
  return geometry;
}

// Writes only the first polygon, so the geometry must have one, and each of its rings needs at
// least one point because the closing point is read with front().
std::string wkt(const LatLngGeometry& geometry) {
  std::ostringstream text;
  // Seventeen significant digits bring a double back unchanged, so the peer works on exactly our
  // coordinates.
  text.precision(17);
  text << "POLYGON(";
  const auto& polygon = geometry.polygons.front();
  const auto writeRing = [&](const Ring& ring) {
    text << "(";
    for (const LatLng& p : ring) text << p.lat << " " << p.lng << ",";
    // WKT rings end on their starting point while ours are open, hence the repeated first vertex.
    text << ring.front().lat << " " << ring.front().lng << ")";
  };
  writeRing(polygon.outer);
  for (const Ring& hole : polygon.inners) {
    text << ",";
    writeRing(hole);
  }
  text << ")";
  return text.str();
}

// Sums the outer rings and subtracts the holes. It gives the true area only if the parts do not
// overlap, since a shared region would count once for each part.
double area(const LatLngGeometry& geometry) {
  const auto ringArea = [](const Ring& ring) {
    double sum = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const LatLng& a = ring[i];
      const LatLng& b = ring[(i + 1) % ring.size()];
      // Shoelace formula with ring[0] as the origin: the rings are tiny beside their offset of
      // (45, 9), and products of the raw coordinates would lose digits to cancellation. A unit
      // square gives the terms 0, 1, 1, 0, so a sum of 2 and an area of 1.
      sum += (a.lat - ring[0].lat) * (b.lng - ring[0].lng) -
             (b.lat - ring[0].lat) * (a.lng - ring[0].lng);
    }
    // The sign of the sum depends on the winding, so dropping it lets outer rings and holes run
    // either way round.
    return std::abs(sum) / 2.0;
  };
  double total = 0.0;
  for (const auto& polygon : geometry.polygons) {
    total += ringArea(polygon.outer);
    for (const Ring& hole : polygon.inners) total -= ringArea(hole);
  }
  return total;
}

// What the peer script reports for one mode. cascadedSeconds is filled for "union" only and stays
// 0 otherwise.
struct PeerFigures {
  double seconds = 0.0;
  long peakKb = -1;
  double area = 0.0;
  double cascadedSeconds = 0.0;
};

// Hands the geometries to the peer script, one WKT polygon per line in the order given, and parses
// the figures it prints. On false the benchmark is already marked as skipped and the caller has
// only to return.
bool runPeer(benchmark::State& state, const std::string& mode, int repeats,
             const std::vector<LatLngGeometry>& geometries, PeerFigures& figures) {
  const std::string path = kFolder.path + "/" + mode + ".wkt";
  {
    // The enclosing block closes the file, and so flushes it, before the script starts reading.
    std::ofstream file(path);
    for (const LatLngGeometry& geometry : geometries) file << wkt(geometry) << "\n";
  }
  const auto result = quarn::testing::runProgram(
      {"/usr/bin/python3", std::string(QUARN_BENCH_PEER_DIR) + "/set_operations_timing.py", mode,
       path, std::to_string(repeats)},
      true);
  if (!result.succeeded()) {
    state.SkipWithError("set_operations_timing.py failed");
    return false;
  }
  std::istringstream output(result.output);
  // The order of extraction has to match the order in which the script prints its figures.
  output >> figures.seconds >> figures.peakKb >> figures.area;
  if (mode == "union") output >> figures.cascadedSeconds;
  return true;
}

// Best of `repeats` runs of `work`, and its peak memory in a forked child.
template <typename Work>
bool measure(benchmark::State& state, int repeats, Work work, double& bestSeconds, long& peakKb) {
  // Larger than any real timing, so the first run replaces it; taking the minimum then discards
  // runs slowed by other load.
  bestSeconds = 1e300;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    bestSeconds = std::min(bestSeconds, secondsSince(start));
  }
  // Memory is taken apart from the timing. What the work writes in the forked child stays there,
  // so the results the caller reads afterwards come from the last timed run.
  quarn::bench::ChildMemory memory;
  if (!quarn::bench::measureInChild([] { return true; },
                                    [&] {
                                      work();
                                      return true;
                                    },
                                    memory)) {
    state.SkipWithError("the memory run failed");
    return false;
  }
  peakKb = memory.peakKb;
  return true;
}

void report(benchmark::State& state, double oursSeconds, long oursPeakKb, double oursArea,
            const PeerFigures& peer) {
  // The benchmarks are registered with UseManualTime, so this value becomes the reported time; the
  // peer's figures appear only as counters.
  state.SetIterationTime(oursSeconds);
  state.counters["ours_ms"] = oursSeconds * 1e3;
  state.counters["geos_ms"] = peer.seconds * 1e3;
  // Below 1 means ours is faster: 0.2 s against 0.4 s gives 0.5.
  state.counters["ratio"] = oursSeconds / peer.seconds;
  state.counters["ours_peak_MiB"] = oursPeakKb / 1024.0;
  state.counters["geos_peak_MiB"] = peer.peakKb / 1024.0;
  state.counters["area_rel_diff"] = std::abs(oursArea - peer.area) / peer.area;
}

// 500 star-shaped 50-vertex polygons on a 25 x 20 grid whose spacing is less
// than their diameter, so that each overlaps its neighbours.
void BM_unionOf500OverlappingPolygons(benchmark::State& state) {
  std::mt19937 rng(500);
  std::vector<LatLngGeometry> polygons;
  for (int i = 0; i < 500; ++i) {
    // Polygon i sits in column i % 25 and row i / 25, so number 26 is centred at (150, 150) and
    // the last one at (3600, 2850). No holes are asked for, and element 0 is the outer ring.
    polygons.push_back(polygonGeometry(placed(planargeometry::testing::randomPolygonWithHoles(
        rng, 50, 0, 150.0 * (i % 25), 150.0 * (i / 25), 100.0)[0])));
  }
  const std::vector<LatLngGeometry> others(polygons.begin() + 1, polygons.end());
  for (auto _ : state) {
    PeerFigures peer;
    if (!runPeer(state, "union", kUnionRepeats, polygons, peer)) return;
    LatLngGeometry united;
    double seconds = 0.0;
    long peakKb = -1;
    const auto work = [&] {
      // unionGeometry accumulates into its first argument, so each run must start again from the
      // first polygon; otherwise later runs would be timed on an already united shape.
      united = polygons.front();
      core::helpers::unionGeometry(united, others);
    };
    if (!measure(state, kUnionRepeats, work, seconds, peakKb)) return;
    report(state, seconds, peakKb, area(united), peer);
    state.counters["geos_cascaded_ms"] = peer.cascadedSeconds * 1e3;
  }
}

// A star-shaped polygon of 20,000 vertices less 1,000 small 8-vertex polygons
// strictly inside it, on a grid.
void BM_differenceOf1000HolesFrom20000Vertices(benchmark::State& state) {
  std::mt19937 rng(20000);
  std::uniform_real_distribution<double> radius(0.95, 1.0);
  Ring outer;
  for (int i = 0; i < 20000; ++i) {
    const double angle = -2.0 * M_PI * i / 20000;
    // Every vertex lies between 9,500 and 10,000 units from the centre, which leaves room for the
    // grid of holes.
    const double r = 10000.0 * radius(rng);
    outer.push_back({45.0 + r * std::cos(angle) * 1e-5, 9.0 + r * std::sin(angle) * 1e-5});
  }
  std::vector<LatLngGeometry> geometries{polygonGeometry(outer)};
  for (int i = 0; i < 1000; ++i) {
    // Centres run from -6000 to 6400 in steps of 400, the farthest about 8,773 units out. Even
    // with 150 added that stays inside 9,500, and 400 exceeds twice 150, so the holes stay apart
    // from each other.
    const double cx = -6000.0 + 400.0 * (i % 32);
    const double cy = -6000.0 + 400.0 * (i / 32);
    geometries.push_back(polygonGeometry(
        placed(planargeometry::testing::randomPolygonWithHoles(rng, 8, 0, cx, cy, 150.0)[0])));
  }
  const std::vector<LatLngGeometry> subtracting(geometries.begin() + 1, geometries.end());
  for (auto _ : state) {
    PeerFigures peer;
    if (!runPeer(state, "difference", kDifferenceRepeats, geometries, peer)) return;
    LatLngGeometry less;
    double seconds = 0.0;
    long peakKb = -1;
    const auto work = [&] { less = core::helpers::difference(geometries.front(), subtracting); };
    if (!measure(state, kDifferenceRepeats, work, seconds, peakKb)) return;
    report(state, seconds, peakKb, area(less), peer);
    // Reads 1000 when every subtracted polygon survives as a separate inner ring of the first
    // result polygon; an empty result gives 0.
    state.counters["holes"] = less.polygons.empty() ? 0 : less.polygons.front().inners.size();
  }
}

// QCoreApplication keeps references to argc and argv, which must live as long as it does, so they
// are static too. The instance is created on the first call and shared by later ones.
QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "polygonhelpers_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication instance(argc, argv);
  return instance;
}

// 10,000 random parts (with holes) over about 4 km; clicks within 10 pixels
// of random vertices at zoom 18. Our time is the mean pick.
void BM_pickAmong10000Parts(benchmark::State& state) {
  application();
  std::mt19937 rng(10000);
  std::uniform_real_distribution<double> place(0.0, 4000.0);
  std::uniform_int_distribution<int> points(6, 16);
  std::uniform_int_distribution<int> holes(0, 2);
  LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::MultiPolygon;
  for (int i = 0; i < 10000; ++i) {
    const auto rings = planargeometry::testing::randomPolygonWithHoles(
        rng, points(rng), holes(rng), place(rng), place(rng), 20.0);
    quarn::geometry::Polygon<LatLng> part{placed(rings[0]), {}};
    for (std::size_t h = 1; h < rings.size(); ++h) part.inners.push_back(placed(rings[h]));
    geometry.polygons.push_back(std::move(part));
  }
  // Declared before the item and the helper, which receive pointers to what precedes them, so
  // destruction in reverse order keeps those pointers valid.
  const std::unique_ptr<GeometryItem> source(GeometryItem::create(geometry, nullptr));
  EditableGeometryItem item(source.get(), nullptr);
  core::helpers::PolygonSearchHelper helper(QGeoRectangle(), &item);
  // The build time runs from init() until the helper says it is up to date. Polling sleeps a
  // millisecond at a time, so build_ms is only that fine.
  const auto buildStart = std::chrono::steady_clock::now();
  helper.init();
  while (!helper.isUpToDate()) QThread::msleep(1);
  const double buildSeconds = secondsSince(buildStart);

  // Outer rings and holes in one flat list, so a click may be aimed at either and the brute-force
  // search covers both.
  std::vector<QList<QGeoCoordinate>> outlines;
  for (const QGeoPolygon& polygon : item.geoPolygons()) {
    outlines.push_back(polygon.path());
    for (int h = 0; h < polygon.holesCount(); ++h) outlines.push_back(polygon.holePath(h));
  }
  std::uniform_int_distribution<std::size_t> anyOutline(0, outlines.size() - 1);
  // At zoom 18 with 256-pixel tiles, 4e-5 degrees is about 7.5 pixels of longitude, so clicks fall
  // at varied distances from their vertex and some may hit nothing.
  std::uniform_real_distribution<double> jitter(-4e-5, 4e-5);
  std::vector<QGeoCoordinate> clicks;
  for (int i = 0; i < 1000; ++i) {
    const QList<QGeoCoordinate>& outline = outlines[anyOutline(rng)];
    const QGeoCoordinate& vertex = outline[static_cast<int>(rng() % outline.size())];
    clicks.emplace_back(vertex.latitude() + jitter(rng), vertex.longitude() + jitter(rng));
  }
  constexpr int kZoom = 18;
  for (auto _ : state) {
    int found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const QGeoCoordinate& click : clicks)
      found += helper.findSelected(click, kZoom).first >= 0;
    const double oursSeconds = secondsSince(start) / clicks.size();

    int bruteFound = 0;
    const auto bruteStart = std::chrono::steady_clock::now();
    for (const QGeoCoordinate& click : clicks) {
      for (const auto& outline : outlines) {
        // The limit is on the squared distance: 36 means closer than 6.
        if (::helpers::coordinates::calculateClosestSquaredDistanceFromPointToPath(
                click, outline, kZoom, true) < 36.0) {
          ++bruteFound;
          // One outline in range is enough, so a click counts at most once, as in the helper's
          // count. A click that misses costs a pass over all the outlines.
          break;
        }
      }
    }
    const double bruteSeconds = secondsSince(bruteStart) / clicks.size();
    state.SetIterationTime(oursSeconds);
    state.counters["pick_us"] = oursSeconds * 1e6;
    state.counters["brute_us"] = bruteSeconds * 1e6;
    state.counters["ratio"] = oursSeconds / bruteSeconds;
    // To be read beside brute_hits: the two searches agree on how many clicks hit something when
    // these counts are equal.
    state.counters["hits"] = found;
    state.counters["brute_hits"] = bruteFound;
    state.counters["build_ms"] = buildSeconds * 1e3;
  }
}

}  // namespace

// A single iteration suffices because the body repeats the work itself, and manual time keeps the
// peer's run and the memory child out of the reported figure.
BENCHMARK(BM_unionOf500OverlappingPolygons)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_differenceOf1000HolesFrom20000Vertices)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_pickAmong10000Parts)->Iterations(1)->Unit(benchmark::kMicrosecond)->UseManualTime();
