// The planar geometry of the map polygons against independent peers: fill
// triangulation against the earcut Python binding, one validation of an
// edited polygon among 5,000 paths against GEOS (through OGR) doing the exact
// tests on the same candidates, and the label tree's queries against GEOS's
// STRtree (python3-shapely); and the steps of the label placement.

#include "BenchFolder.h"
#include "Common/utils/testing/RunProgram.h"
#include "QuietLog.h"
#include "domain/common/planargeometry/AABBTree.h"
#include "domain/common/planargeometry/BBoxesPositionOptimizer.h"
#include "domain/common/planargeometry/Earcut.h"
#include "domain/common/planargeometry/PolygonIntersectionValidator.h"
#include "domain/common/planargeometry/testing/RandomLabels.h"
#include "domain/common/planargeometry/testing/RandomPolygons.h"

#include <benchmark/benchmark.h>

#include <QPolygonF>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using helpers::geometry::EarcutRings;
using planargeometry::testing::randomPolygonWithHoles;
using planargeometry::testing::toPeerLine;

const quarn::bench::QuietLog kQuiet;
const quarn::bench::BenchFolder kFolder("planargeometry_bench");
constexpr int kRepeats = 5;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs a peer script; its first output value is its best time in seconds.
bool runPeer(benchmark::State& state, const std::string& script,
             const std::vector<std::string>& arguments, std::istringstream& output) {
  std::vector<std::string> command{"/usr/bin/python3",
                                   std::string(QUARN_BENCH_PEER_DIR) + "/" + script};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const auto result = quarn::testing::runProgram(command, true);
  if (!result.succeeded()) {
    state.SkipWithError((script + " failed").c_str());
    return false;
  }
  output.str(result.output);
  return true;
}

// Our time as the iteration's, both times and their ratio (ours / peer) as
// counters.
void reportTimes(benchmark::State& state, double oursSeconds, double peerSeconds) {
  state.SetIterationTime(oursSeconds);
  state.counters["ours_ms"] = oursSeconds * 1e3;
  state.counters["peer_ms"] = peerSeconds * 1e3;
  state.counters["ratio"] = oursSeconds / peerSeconds;
}

// Polygons of `points` outer points around a 100-unit radius, every fifth with
// `holes` holes.
std::vector<EarcutRings> polygons(int count, int points, int holes, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<EarcutRings> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(randomPolygonWithHoles(rng, points, i % 5 == 0 ? holes : 0, 1000.0 * (i % 70),
                                         1000.0 * (i / 70)));
  }
  return out;
}

// Ours and the binding on the same polygons, each the best of five passes
// over all of them; ratio is ours / peer.
void BM_triangulation(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int points = static_cast<int>(state.range(1));
  const int holes = static_cast<int>(state.range(2));
  const auto input = polygons(count, points, holes, 17);
  const std::string file = kFolder.path + "/polygons_" + std::to_string(points) + ".txt";
  {
    std::ofstream out(file);
    for (const auto& rings : input) out << toPeerLine(rings) << '\n';
  }
  for (auto _ : state) {
    double best = 1e30;
    std::size_t triangles = 0;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      const auto start = std::chrono::steady_clock::now();
      triangles = 0;
      for (const auto& rings : input) triangles += helpers::geometry::earcut(rings).size() / 3;
      best = std::min(best, secondsSince(start));
    }
    std::istringstream peer;
    if (!runPeer(state, "earcut_timing.py", {file, std::to_string(kRepeats)}, peer)) return;
    double peerSeconds = 0.0;
    std::size_t peerTriangles = 0;
    peer >> peerSeconds >> peerTriangles;
    if (peerTriangles != triangles) {
      state.SkipWithError("the triangle counts differ");
      return;
    }
    reportTimes(state, best, peerSeconds);
    state.counters["triangles"] = static_cast<double>(triangles);
  }
}
BENCHMARK(BM_triangulation)
    ->Args({5000, 50, 2})
    ->Args({100, 5000, 8})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

QRectF boundingBox(const std::vector<QPointF>& ring) {
  return QPolygonF(QVector<QPointF>(ring.begin(), ring.end())).boundingRect();
}

// 4,000 polygons of 50 points and radius 100 on the dark squares of a
// checkerboard of 150-unit squares, a quarter with a hole: 5,000 paths. Boxes
// of diagonal neighbours overlap, their polygons do not. A polygon in the
// middle has one outer vertex dragged a little.
struct Scene {
  std::vector<data::geometry::Polygon> polygons;
  unsigned long edited = 0;
};

Scene scene() {
  std::mt19937 rng(23);
  Scene s;
  for (int i = 0; i < 4000; ++i) {
    const auto rings = planargeometry::testing::toQPointRings(randomPolygonWithHoles(
        rng, 50, i % 4 == 0 ? 1 : 0, 150.0 * (2 * (i % 45) + (i / 45) % 2), 150.0 * (i / 45)));
    data::geometry::Polygon polygon(static_cast<int>(rings.size()) - 1);
    for (const auto& ring : rings) polygon.push_back(ring, boundingBox(ring));
    s.polygons.push_back(std::move(polygon));
  }
  s.edited = 44 * 45 + 22;
  auto& outer = s.polygons[s.edited].path(-1);
  outer[7] += QPointF(3.0, -2.0);
  s.polygons[s.edited].boundingBox(-1) = boundingBox(outer);
  return s;
}

// One drag's validation as the polygon container runs it: the polygons handed
// in, the tree built, the edited outer boundary checked. The peer runs GEOS
// IsValid on the edited polygon and Intersects with each path whose box
// overlaps its outer box, the candidates of our tree query.
void BM_validationAmong5000Paths(benchmark::State& state) {
  const Scene s = scene();
  data::geometry::PolygonChangeStates moved;
  moved.set(data::geometry::PolygonChangeStates::OuterPathMoved, true);
  const std::string file = kFolder.path + "/edit.txt";
  std::size_t candidates = 0;
  {
    std::ofstream out(file);
    out << toPeerLine(s.polygons[s.edited].toStdVector()) << '\n';
    const QRectF box = s.polygons[s.edited].boundingBox(-1);
    for (std::size_t p = 0; p < s.polygons.size(); ++p) {
      for (int ring = -1; ring < s.polygons[p].holesCount(); ++ring) {
        if ((p == s.edited && ring == -1) || !s.polygons[p].boundingBox(ring).intersects(box)) {
          continue;
        }
        out << toPeerLine(std::vector<std::vector<QPointF>>{s.polygons[p].path(ring)}) << '\n';
        ++candidates;
      }
    }
  }
  helpers::geometry::PolygonIntersectionValidator validator;
  for (auto _ : state) {
    double best = 1e30;
    bool invalid = true;
    for (int repeat = 0; repeat < 20; ++repeat) {
      const auto start = std::chrono::steady_clock::now();
      validator.setIndexToCheck(s.edited);
      validator.setPolygon(s.polygons);
      validator.setPolygonChangeStates(moved);
      invalid = validator.checkForIntersections();
      best = std::min(best, secondsSince(start));
    }
    std::istringstream peer;
    if (!runPeer(state, "validation_timing.py", {file, "20"}, peer)) return;
    double peerSeconds = 0.0;
    int hits = 0;
    int valid = 0;
    peer >> peerSeconds >> hits >> valid;
    if (invalid || valid != 1) {
      state.SkipWithError("the edited polygon should be valid");
      return;
    }
    reportTimes(state, best, peerSeconds);
    state.counters["candidates"] = static_cast<double>(candidates);
  }
}
BENCHMARK(BM_validationAmong5000Paths)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The box tree over 5,000 paths: inserts, then the bulk rebuild.
void BM_boxTreeBuild(benchmark::State& state) {
  const Scene s = scene();
  std::vector<QRectF> boxes;
  for (const auto& polygon : s.polygons) {
    for (int ring = -1; ring < polygon.holesCount(); ++ring)
      boxes.push_back(polygon.boundingBox(ring));
  }
  for (auto _ : state) {
    helpers::trees::AABBTree tree(0.0, static_cast<unsigned int>(s.polygons.size()));
    for (unsigned int i = 0; i < boxes.size(); ++i) tree.insertObject(i, boxes[i]);
    tree.rebuild();
    benchmark::DoNotOptimize(tree.getHeight());
  }
  state.counters["paths"] = static_cast<double>(boxes.size());
}
BENCHMARK(BM_boxTreeBuild)->Unit(benchmark::kMillisecond);

// The neighbour queries of the label placement: 100,000 queries of label
// rectangles in the tree of 2,000 labels' parts (8,000 boxes), ours against
// STRtree queries on the same enlarged boxes, each the best of five passes;
// ratio is ours / peer.
void BM_labelTreeQueries(benchmark::State& state) {
  constexpr int kLabels = 2000;
  constexpr int kQueries = 100000;
  std::mt19937 rng(67);
  std::vector<data::optimizer::BoundingBox> labels =
      planargeometry::testing::randomLabels(rng, kLabels, QRectF(0, 0, 2000, 1500));
  const auto list = planargeometry::testing::references(labels);
  const helpers::optimizer::BBoxesPositionOptimizer optimizer(list);
  const std::string boxes = kFolder.path + "/label_boxes.txt";
  const std::string rectangles = kFolder.path + "/label_rectangles.txt";
  planargeometry::testing::writeTreeBoxes(optimizer, kLabels, boxes, rectangles);
  for (auto _ : state) {
    double ours = 1e300;
    std::size_t found = 0;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      const auto start = std::chrono::steady_clock::now();
      found = 0;
      for (int i = 0; i < kQueries; ++i) found += optimizer.neighbours(i % kLabels).size();
      ours = std::min(ours, secondsSince(start));
    }
    std::istringstream peer;
    if (!runPeer(state, "strtree_timing.py",
                 {boxes, rectangles, std::to_string(kQueries), std::to_string(kRepeats)}, peer))
      return;
    double peerSeconds = 0.0;
    std::size_t peerFound = 0;
    peer >> peerSeconds >> peerFound;
    if (peerFound != found) {
      state.SkipWithError("STRtree found other neighbours");
      return;
    }
    reportTimes(state, ours, peerSeconds);
    state.counters["neighbours"] = static_cast<double>(found);
  }
}
BENCHMARK(BM_labelTreeQueries)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Steps of the label placement on 2,000 labels, as the map export runs it
// (epsilon 0.15, at most 5,000 steps): the mean and the slowest step, which
// one it was, and how many took more than 5 ms.
void BM_labelPlacementSteps(benchmark::State& state) {
  const int steps = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::mt19937 rng(18);
    const QRectF area(0, 0, 4000, 3000);
    std::vector<data::optimizer::BoundingBox> labels =
        planargeometry::testing::randomLabels(rng, 2000, area);
    const auto list = planargeometry::testing::references(labels);
    helpers::optimizer::BBoxesPositionOptimizer optimizer(list);
    optimizer.setAllowedArea(area);
    optimizer.setEpsilon(0.15);
    optimizer.setMaxIterations(5000);
    double total = 0.0;
    double slowest = 0.0;
    int slowestStep = 0;
    int over5ms = 0;
    int done = 0;
    while (done < steps && !optimizer.isFinishedWithAdaptivTresh()) {
      const auto start = std::chrono::steady_clock::now();
      optimizer.updatePosition();
      const double seconds = secondsSince(start);
      total += seconds;
      if (seconds > slowest) {
        slowest = seconds;
        slowestStep = done + 1;
      }
      over5ms += seconds > 5e-3 ? 1 : 0;
      ++done;
    }
    state.SetIterationTime(total);
    state.counters["steps"] = done;
    state.counters["mean_step_ms"] = total / done * 1e3;
    state.counters["slowest_step_ms"] = slowest * 1e3;
    state.counters["slowest_step"] = slowestStep;
    state.counters["steps_over_5ms"] = over5ms;
  }
}
BENCHMARK(BM_labelPlacementSteps)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
