// The mesh refinement beside COLMAP's bundle adjuster (ColmapBundleModel.h) in the same run:
// - BM_refineBrighton: refineMeshOnGraph on Brighton Beach (18 frames) where the pipeline
//   starts it, after the relative rotations and the plane adjustment, on a 5 m mesh of the
//   plane, with the pipeline's options and 15 threads; counters: the summary's graph, mesh
//   and total times. BM_colmapBrighton: COLMAP on the same poses and measurements.
// - BM_refinementPeakMemory: in a forked child, the growth of the peak resident size during
//   the Brighton refinement (counter peak_MB).
// - BM_splitPass: one splitting pass over a level mesh of about 100,000 faces, half of which
//   carry measurements that disagree with a flat face, on 1 and 15 threads.
// - BM_fixedPoseMesh: the heights of that mesh adjusted under its fixed cameras, as the
//   refinement's cycles adjust them, on 1 and 15 threads.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/bundle/include/bundle/meshRefinement/meshRefinement.h"
#include "Meridane/bundle/src/meshRefinement/faceSplitting.h"
#include "Meridane/bundle/testing/BrightonSurvey.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "bench/ColmapBundleModel.h"
#include "bench/ForkedRun.h"
#include "bench/ImageLibrarySetup.h"

namespace {

namespace bundle = quarn::bundle;
namespace scene = quarn::bundle::scene;
using Clock = std::chrono::steady_clock;

const quarn::bench::ImageLibrary library;
constexpr unsigned kThreads = 15;

double seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bundle::OptimizeOnMeshParameters pipelineOptions() {
  bundle::OptimizeOnMeshParameters options;
  options.type = bundle::MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  options.numThreads = kThreads;
  return options;
}

bool refine(scene::LevelledBrighton& b) {
  return bundle::refineMeshOnGraph(
             b.survey.graph, b.mesh, b.plane, {}, {}, pipelineOptions(),
             bundle::MatchesFilterParameters(), bundle::RefineMeshOnGraphParameters(), "",
             std::numeric_limits<double>::max()) == quarn::utils::WorkOutcome::FINISHED;
}

// A time row of the summary, seconds; NaN when it is missing.
double summarySeconds(const std::string& summary, const std::string& label) {
  std::smatch match;
  if (!std::regex_search(summary, match, std::regex(label + " +([0-9.e+-]+) s"))) return NAN;
  return std::stod(match[1]);
}

// Registered first: the child must start before this process has started OpenCV's or the
// solver's thread pools.
struct Memory {
  bool ok = false;
  double growthMb = 0.0;
};

void BM_refinementPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const auto memory = quarn::bench::runInChild([] {
      Memory m;
      scene::LevelledBrighton b = scene::levelledBrighton(kThreads);
      const long before = quarn::bench::resetPeakKb();
      m.ok = refine(b);
      m.growthMb = static_cast<double>(quarn::bench::statusKb("VmHWM") - before) / 1024.0;
      return m;
    });
    if (!memory || !memory->ok) {
      state.SkipWithError("the forked run failed");
      return;
    }
    state.counters["peak_MB"] = memory->growthMb;
    state.SetIterationTime(1.0);
  }
}
BENCHMARK(BM_refinementPeakMemory)->UseManualTime()->Iterations(1);

const scene::LevelledBrighton& brighton() {
  static const auto made =
      std::make_unique<scene::LevelledBrighton>(scene::levelledBrighton(kThreads));
  return *made;
}

void BM_refineBrighton(benchmark::State& state) {
  const scene::LevelledBrighton& start = brighton();
  for (auto _ : state) {
    scene::LevelledBrighton b = start;
    quarn::testing::LogCapture capture(quarn::log::LogLevel::NOTICE);
    const auto begin = Clock::now();
    const bool ok = refine(b);
    state.SetIterationTime(seconds(begin));
    if (!ok) {
      state.SkipWithError("the refinement failed");
      return;
    }
    for (const std::string& text : capture.texts(quarn::log::LogLevel::NOTICE)) {
      if (text.find("Bundle adjustment results summary") == std::string::npos) continue;
      state.counters["graph_s"] = summarySeconds(text, "Graph time");
      state.counters["mesh_s"] = summarySeconds(text, "Mesh time");
      state.counters["total_s"] = summarySeconds(text, "Total time");
    }
    state.counters["faces"] = static_cast<double>(b.mesh.faces().size());
  }
}
BENCHMARK(BM_refineBrighton)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_colmapBrighton(benchmark::State& state) {
  quarn::bench::reportColmap(state, brighton().survey.graph, brighton().mesh);
}
BENCHMARK(BM_colmapBrighton)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Two cameras 300 m over a level 317 x 158 m mesh of 1 m cells (100,172 faces); every
// second face carries 12 measurements whose rays meet the level face 0.5 m apart.
struct SplitScene {
  quarn::graph::CameraGraph graph;
  quarn::surface::GroundMesh mesh;
};

const SplitScene& splitScene() {
  static const std::unique_ptr<SplitScene> made = [] {
    auto s = std::make_unique<SplitScene>();
    s->graph.addNode(scene::makeCamera({150.0, 80.0, 300.0}));
    s->graph.addNode(scene::makeCamera({170.0, 80.0, 300.0}));
    s->graph.addEdge(0, 1, quarn::graph::EdgePayload());
    s->mesh = scene::gridMesh({0.0, 0.0}, {317.0, 158.0}, 1.0, [](double, double) { return 0.0; });
    auto& first = s->graph.nodes()[0].payload;
    auto& second = s->graph.nodes()[1].payload;
    for (auto& [id, face] : s->mesh.faces()) {
      if (id % 2 != 0) continue;
      Eigen::Vector3d centre = Eigen::Vector3d::Zero();
      for (const auto v : face.vertices) centre += s->mesh.vertices()[v].payload.position / 3.0;
      for (int k = 0; k < 12; ++k) {
        const Eigen::Vector3d ground = centre + Eigen::Vector3d(0.02 * (k % 4), 0.02 * (k / 4), 0);
        quarn::surface::FaceMeasurement m;
        m.match = {scene::addFeature(first, *scene::project(first, ground)),
                   scene::addFeature(
                       second, *scene::project(second, ground + Eigen::Vector3d(0.5, 0.0, 0.0)))};
        m.point = ground;
        face.payload.measurements.push_back(m);
      }
    }
    return s;
  }();
  return *made;
}

// Arg: the threads.
void BM_splitPass(benchmark::State& state) {
  const SplitScene& s = splitScene();
  const auto threads = static_cast<std::uint64_t>(state.range(0));
  bundle::RefineMeshOnGraphParameters parameters;
  parameters.minMeasurementsPerFace = 10;
  for (auto _ : state) {
    quarn::surface::GroundMesh mesh = s.mesh;
    const auto begin = Clock::now();
    bundle::refineMeshPass(s.graph, mesh, parameters, threads);
    state.SetIterationTime(seconds(begin));
    state.counters["faces_before"] = static_cast<double>(s.mesh.faces().size());
    state.counters["faces_after"] = static_cast<double>(mesh.faces().size());
  }
}
BENCHMARK(BM_splitPass)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(kThreads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Arg: the threads.
void BM_fixedPoseMesh(benchmark::State& state) {
  const SplitScene& s = splitScene();
  bundle::OptimizeOnMeshParameters options;
  options.numThreads = static_cast<std::uint64_t>(state.range(0));
  const quarn::surface::Plane level{0.0, 0.0, 1.0, 0.0};
  for (auto _ : state) {
    quarn::graph::CameraGraph graph = s.graph;
    quarn::surface::GroundMesh mesh = s.mesh;
    const auto begin = Clock::now();
    const bundle::OptimizeOnMeshResults results =
        bundle::optimizeMesh(graph, mesh, level, {}, {}, options);
    state.SetIterationTime(seconds(begin));
    if (!results.solutionUsable) state.SkipWithError("the adjustment failed");
  }
}
BENCHMARK(BM_fixedPoseMesh)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(kThreads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
