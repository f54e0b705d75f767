// The bundle adjustments beside COLMAP's bundle adjuster (colmap bundle_adjuster, Debian's
// 3.8, run on 4 processor cores through taskset) on a text model of the same cameras, poses
// and triangulated matches, in the same run:
// - Brighton Beach (18 frames, the graph built by the bundle library's test support from GPS,
//   gimbal angles and the landed features, matching and fitting): BM_relativeRotations,
//   BM_planeFull (after the relative rotations), BM_meshType3 (one type-3 mesh adjustment on a
//   5 m mesh of the adjusted plane, after the plane adjustment), and BM_colmap on the poses
//   the mesh adjustment starts from, each of its measurements a two-view point.
// - A synthetic survey of 400 cameras 100 m over rolling ground, every pair less than 40 m
//   apart matched, about a million measurements on a 10 m mesh: BM_surveyMeshType3 with 1 and
//   16 camera groups (4 x 4 tiles), BM_surveyColmap on the same model, and
//   BM_surveyPeakMemory: in a forked child, the growth of the peak resident size during the
//   adjustment with 1 and 16 groups (counter peak_MB, and per measurement).
// Our adjustments run with every hardware thread. COLMAP's time is its own solver time, from
// its report, and excludes reading and writing the model.
// Without a peer: BM_meshType6 (the disconnected-face type on the Brighton mesh, the mesh
// refinement's second pass), BM_alignLayers on a synthetic 200-capture, 5-band rig with 1 and
// 8 threads (counters: the builders' time and the ray-mesh search's fall-backs), and
// BM_rigRelative (one rig camera of a 12-capture rig).
// The MicaSense flight capture (five undistorted bands, AKAZE matches between every two):
// BM_micaSenseAlignLayers, the four bands against the primary band, beside BM_micaSenseEcc,
// OpenCV's cv::findTransformECC (MOTION_HOMOGRAPHY, three octaves) on the same four band pairs
// (counter corner_px: the largest mean corner distance between the two homographies of a band).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ColmapBundleModel.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/bundle/include/bundle/graphHomographyOptimization.h"
#include "Meridane/bundle/include/bundle/independentRigOptimization.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/include/bundle/planeOptimization.h"
#include "Meridane/bundle/include/bundle/rigOptimization.h"
#include "Meridane/bundle/testing/BrightonSurvey.h"
#include "Meridane/bundle/testing/MicaSenseCapture.h"
#include "Meridane/bundle/testing/SyntheticRig.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace {

namespace bundle = quarn::bundle;
using quarn::bench::reportColmap;
namespace scene = quarn::bundle::scene;
using quarn::graph::CameraGraph;
using quarn::surface::GroundMesh;
using quarn::surface::Plane;
using Clock = std::chrono::steady_clock;

const quarn::bench::ImageLibrary library;

unsigned hardwareThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

double seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::set<std::uint64_t> allNodes(const CameraGraph& graph) {
  std::set<std::uint64_t> ids;
  for (const auto& node : graph.nodes()) ids.insert(node.id);
  return ids;
}

// The survey at each stage of the pipeline's calibration.
struct Brighton {
  CameraGraph initial;
  CameraGraph rotated;  // after the relative rotations
  Eigen::Vector4d plane;
  CameraGraph levelled;  // after the plane adjustment
  GroundMesh mesh;       // a 5 m mesh of the adjusted plane with the graph's measurements
};

const Brighton& brighton() {
  static const std::unique_ptr<Brighton> made = [] {
    auto b = std::make_unique<Brighton>();
    scene::BrightonSurvey survey = scene::buildBrightonSurvey(hardwareThreads());
    b->initial = survey.graph;
    b->rotated = survey.graph;
    bundle::optimizeGraphRelativeRotation(allNodes(b->rotated), b->rotated,
                                          b->rotated.edges().size(),
                                          bundle::RelativeRotationParameters());
    b->plane = {survey.plane.nx, survey.plane.ny, survey.plane.nz, survey.plane.d};
    b->levelled = b->rotated;
    bundle::optimizeGraphOnPlaneFull(b->levelled, b->levelled.nodes().size(),
                                     b->levelled.edges().size(), b->plane, true, {}, {});
    const Plane ground{b->plane.x(), b->plane.y(), b->plane.z(), b->plane.w()};
    b->mesh = scene::planeMesh(b->levelled, ground, 5.0, 50.0);
    bundle::addGraphMatchesToMesh(b->levelled, b->mesh, ground, bundle::MatchesFilterParameters(),
                                  "");
    return b;
  }();
  return *made;
}

std::size_t measurementCount(const GroundMesh& mesh) {
  std::size_t count = 0;
  for (const auto& [id, face] : mesh.faces()) count += face.payload.measurements.size();
  return count;
}

bundle::OptimizeOnMeshParameters meshType(std::uint32_t type, std::uint64_t threads) {
  bundle::OptimizeOnMeshParameters parameters;
  parameters.type = static_cast<bundle::MeshAdjustmentType>(type);
  parameters.numThreads = threads;
  return parameters;
}

bundle::OptimizeOnMeshParameters type3(std::uint64_t threads) { return meshType(3, threads); }

// --- The synthetic survey

double rollingGround(double x, double y) {
  return 5.0 * std::sin(x / 40.0) * std::cos(y / 35.0) + 2.0 * std::sin(y / 13.0);
}

constexpr int kSide = 20;
constexpr double kSpacingM = 15.0;
constexpr double kPairDistanceM = 40.0;

// The cameras, their matches and the measurements on the mesh, the rotations turned off by a
// degree; camera and vertex groups in tiles of a quarter of the survey's side when `tiled`.
struct Survey {
  CameraGraph graph;
  GroundMesh mesh;
};

Survey makeSurvey(bool tiled) {
  Survey s;
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      s.graph.addNode(scene::makeCamera({kSpacingM * c, kSpacingM * r, 100.0}));
    }
  }
  scene::SceneOptions options;
  options.pointsPerEdge = 280;
  options.pixelNoise = 0.5;
  const auto& nodes = s.graph.nodes();
  for (std::uint64_t a = 0; a < nodes.size(); ++a) {
    for (std::uint64_t b = a + 1; b < nodes.size(); ++b) {
      if ((nodes[a].payload.position - nodes[b].payload.position).norm() > kPairDistanceM) continue;
      scene::addMatchedEdge(s.graph, a, b, rollingGround, options);
    }
  }
  const double extent = kSpacingM * (kSide - 1);
  s.mesh = scene::gridMesh({-60.0, -60.0}, {extent + 60.0, extent + 60.0}, 10.0, rollingGround);
  for (const auto& edge : s.graph.edges()) {
    bundle::addMatchesToMesh(nodes[edge.from].payload, nodes[edge.to].payload, edge, s.mesh);
  }
  const double tile = extent / 4.0 + 1e-6;
  const auto group = [tile, tiled](const Eigen::Vector3d& p) -> std::uint64_t {
    if (!tiled) return 0;
    const auto column = static_cast<std::uint64_t>(std::clamp(p.x() / tile, 0.0, 3.0));
    const auto row = static_cast<std::uint64_t>(std::clamp(p.y() / tile, 0.0, 3.0));
    return row * 4 + column;
  };
  for (auto& node : s.graph.nodes()) {
    node.payload.group = group(node.payload.position);
    node.payload.orientation =
        scene::tilted(node.payload.orientation,
                      {0.017 * std::sin(0.7 * static_cast<double>(node.id)), 0.012, 0.0});
  }
  for (auto& vertex : s.mesh.vertices()) vertex.payload.group = group(vertex.payload.position);
  return s;
}

const Survey& survey(bool tiled) {
  static std::unique_ptr<Survey> surveys[2];
  auto& made = surveys[tiled ? 1 : 0];
  if (!made) made = std::make_unique<Survey>(makeSurvey(tiled));
  return *made;
}

// Registered first: a forked child must start before any solve of this process has started
// the linear solver's OpenMP threads, which a child cannot use.
struct Memory {
  bool ok = false;
  double growthMb = 0.0;
  double measurements = 0.0;
};

void BM_surveyPeakMemory(benchmark::State& state) {
  const bool tiled = state.range(0) > 1;
  for (auto _ : state) {
    const auto memory = quarn::bench::runInChild([tiled] {
      Memory m;
      Survey s = makeSurvey(tiled);
      m.measurements = static_cast<double>(measurementCount(s.mesh));
      const long before = quarn::bench::resetPeakKb();
      m.ok = bundle::optimizeGraphOnMesh(s.graph, s.graph.nodes().size(), s.mesh, Plane{}, {}, {},
                                         {}, type3(hardwareThreads()))
                 .solutionUsable;
      m.growthMb = static_cast<double>(quarn::bench::statusKb("VmHWM") - before) / 1024.0;
      return m;
    });
    if (!memory || !memory->ok) {
      state.SkipWithError("the forked run failed");
      return;
    }
    state.counters["peak_MB"] = memory->growthMb;
    state.counters["bytes_per_measurement"] = memory->growthMb * 1048576.0 / memory->measurements;
    state.SetIterationTime(1.0);
  }
}
BENCHMARK(BM_surveyPeakMemory)->ArgName("groups")->Arg(1)->Arg(16)->UseManualTime()->Iterations(1);

// --- Brighton

void BM_relativeRotations(benchmark::State& state) {
  const Brighton& b = brighton();
  for (auto _ : state) {
    CameraGraph graph = b.initial;
    const auto start = Clock::now();
    const bool ok = bundle::optimizeGraphRelativeRotation(
        allNodes(graph), graph, graph.edges().size(), bundle::RelativeRotationParameters());
    state.SetIterationTime(seconds(start));
    if (!ok) state.SkipWithError("not usable");
  }
}
BENCHMARK(BM_relativeRotations)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_planeFull(benchmark::State& state) {
  const Brighton& b = brighton();
  for (auto _ : state) {
    CameraGraph graph = b.rotated;
    Eigen::Vector4d plane = {0.0, 0.0, 1.0, b.plane.w()};
    const auto start = Clock::now();
    const bool ok = bundle::optimizeGraphOnPlaneFull(graph, graph.nodes().size(),
                                                     graph.edges().size(), plane, true, {}, {})
                        .solutionUsable;
    state.SetIterationTime(seconds(start));
    if (!ok) state.SkipWithError("not usable");
  }
}
BENCHMARK(BM_planeFull)->UseManualTime()->Unit(benchmark::kMillisecond);

// One mesh adjustment of copies of the graph and the mesh per iteration, timed alone.
void timeMeshType3(benchmark::State& state, const CameraGraph& graph, const GroundMesh& mesh,
                   const Plane& ground, std::uint32_t type = 3) {
  for (auto _ : state) {
    CameraGraph adjusted = graph;
    GroundMesh adjustedMesh = mesh;
    const auto start = Clock::now();
    const bool ok =
        bundle::optimizeGraphOnMesh(adjusted, adjusted.nodes().size(), adjustedMesh, ground, {}, {},
                                    {}, meshType(type, hardwareThreads()))
            .solutionUsable;
    state.SetIterationTime(seconds(start));
    if (!ok) state.SkipWithError("not usable");
  }
  state.counters["measurements"] = static_cast<double>(measurementCount(mesh));
}

void BM_meshType3(benchmark::State& state) {
  const Brighton& b = brighton();
  timeMeshType3(state, b.levelled, b.mesh, {b.plane.x(), b.plane.y(), b.plane.z(), b.plane.w()});
}
BENCHMARK(BM_meshType3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The mesh refinement's second pass: faces with heights of their own.
void BM_meshType6(benchmark::State& state) {
  const Brighton& b = brighton();
  GroundMesh mesh = b.mesh;
  quarn::surface::setFaceAltitudesFromVertices(mesh);
  timeMeshType3(state, b.levelled, mesh, {b.plane.x(), b.plane.y(), b.plane.z(), b.plane.w()}, 6);
}
BENCHMARK(BM_meshType6)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_colmap(benchmark::State& state) {
  reportColmap(state, brighton().levelled, brighton().mesh);
}
BENCHMARK(BM_colmap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_surveyMeshType3(benchmark::State& state) {
  const Survey& s = survey(state.range(0) > 1);
  timeMeshType3(state, s.graph, s.mesh, Plane{});
  state.counters["edges"] = static_cast<double>(s.graph.edges().size());
}
BENCHMARK(BM_surveyMeshType3)
    ->ArgName("groups")
    ->Arg(1)
    ->Arg(16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_surveyColmap(benchmark::State& state) {
  reportColmap(state, survey(false).graph, survey(false).mesh);
}
BENCHMARK(BM_surveyColmap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// --- Rig bands: a synthetic rig of 200 captures (10 x 20, 30 m apart) and 5 bands.

const scene::SyntheticRig& bandRig() {
  static const std::unique_ptr<scene::SyntheticRig> made = [] {
    scene::SyntheticRigOptions options;
    options.rows = 10;
    options.columns = 20;
    options.bands = 5;
    return std::make_unique<scene::SyntheticRig>(scene::makeSyntheticRig(options));
  }();
  return *made;
}

// alignLayers of bands 1 to 4 against band 0 on copies of their poses, with 1 and 8 threads;
// the builders' share is the time to the first solve's start, as the progress calls show.
void BM_alignLayers(benchmark::State& state) {
  const scene::SyntheticRig& rig = bandRig();
  const std::vector<std::uint64_t> targets = {1, 2, 3, 4};
  std::vector<std::vector<quarn::graph::NodePayload>> start;
  for (const std::uint64_t band : targets) {
    std::vector<quarn::graph::NodePayload> nodes;
    for (const auto& node : rig.layers->layerGraph(band).nodes()) nodes.push_back(node.payload);
    start.push_back(nodes);
  }
  const std::uint64_t fallbacksBefore = bundle::rayMeshFallbackCount();
  double buildS = 0.0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      auto& nodes = rig.layers->layerGraph(targets[i]).nodes();
      for (std::size_t k = 0; k < nodes.size(); ++k) nodes[k].payload = start[i][k];
    }
    const auto begin = Clock::now();
    Clock::time_point lastBuild = begin;
    Clock::time_point crossStart = begin;
    Clock::time_point crossEnd = begin;
    bool ok = bundle::alignLayers(
        bundle::IndependentRigOptimizationConfig(), Plane{0.0, 0.0, 1.0, 0.0}, rig.mesh,
        *rig.layers, {0}, targets,
        [&](float p) {
          const auto now = Clock::now();
          if (p < 0.02f) lastBuild = now;
          if (p >= 0.10f && p < 0.15f) {
            if (crossStart == begin) crossStart = now;
            crossEnd = now;
          }
          return true;
        },
        static_cast<std::uint64_t>(state.range(0)));
    state.SetIterationTime(seconds(begin));
    buildS = std::chrono::duration<double>(lastBuild - begin).count() +
             std::chrono::duration<double>(crossEnd - crossStart).count();
    if (!ok) state.counters["not_converged"] = 1;
  }
  state.counters["builders_s"] = buildS;
  state.counters["fallbacks"] =
      static_cast<double>(bundle::rayMeshFallbackCount() - fallbacksBefore) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_alignLayers)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// --- The MicaSense flight capture, loaded once; each run starts the bands at the capture's pose.

scene::MicaSenseCapture& micaSense() {
  static scene::MicaSenseCapture capture = scene::loadMicaSenseCapture();
  return capture;
}

std::vector<Eigen::Matrix3d>& micaSenseHomographies() {
  static std::vector<Eigen::Matrix3d> homographies;
  return homographies;
}

void BM_micaSenseAlignLayers(benchmark::State& state) {
  scene::MicaSenseCapture& capture = micaSense();
  const std::vector<std::uint64_t> targets = capture.otherBands();
  const quarn::graph::NodePayload& primary = capture.graph->nodes()[0].payload;
  for (auto _ : state) {
    for (const std::uint64_t band : targets) {
      quarn::graph::NodePayload& camera = capture.layers->layerGraph(band).nodes()[0].payload;
      camera.position = primary.position;
      camera.orientation = primary.orientation;
    }
    const auto begin = Clock::now();
    const bool ok =
        bundle::alignLayers(bundle::IndependentRigOptimizationConfig(), capture.plane, capture.mesh,
                            *capture.layers, {capture.primary}, targets, {}, hardwareThreads());
    state.SetIterationTime(seconds(begin));
    if (!ok) state.counters["not_converged"] = 1;
  }
  micaSenseHomographies().clear();
  for (const std::uint64_t band : targets) {
    micaSenseHomographies().push_back(scene::planeHomography(
        capture.layers->layerGraph(band).nodes()[0].payload, primary, capture.plane));
  }
}
BENCHMARK(BM_micaSenseAlignLayers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_micaSenseEcc(benchmark::State& state) {
  scene::MicaSenseCapture& capture = micaSense();
  const std::vector<std::uint64_t> targets = capture.otherBands();
  std::vector<scene::EccWarp> warps(targets.size());
  for (auto _ : state) {
    const auto begin = Clock::now();
    for (std::size_t i = 0; i < targets.size(); ++i) {
      warps[i] = scene::eccHomography(capture.bands[targets[i]], capture.bands[capture.primary]);
    }
    state.SetIterationTime(seconds(begin));
  }
  const std::vector<Eigen::Matrix3d>& ours = micaSenseHomographies();
  double worst = 0.0;
  for (std::size_t i = 0; i < targets.size() && i < ours.size(); ++i) {
    worst = std::max(worst, scene::meanCornerDistancePx(ours[i], warps[i].homography,
                                                        capture.bands[targets[i]].size()));
  }
  state.counters["corner_px"] = worst;
}
BENCHMARK(BM_micaSenseEcc)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// optimizeRigRelative of band 1 of a 12-capture rig: its own matches and ten cross matches per
// capture with band 0, on the mesh of the rig.
void BM_rigRelative(benchmark::State& state) {
  scene::SyntheticRigOptions options;
  options.matchesPerBandPair = 10;
  const scene::SyntheticRig rig = scene::makeSyntheticRig(options);
  const CameraGraph& reference = *rig.graph;
  CameraGraph camera = rig.layers->layerGraph(1);
  GroundMesh mesh = rig.mesh;
  for (const auto& edge : camera.edges()) {
    bundle::addMatchesToMesh(camera.nodes()[edge.from].payload, camera.nodes()[edge.to].payload,
                             edge, mesh);
  }
  std::map<std::uint64_t, CameraGraph::Edge> cross;
  std::uint64_t id = reference.edges().size() + camera.edges().size();
  for (const auto& capture : rig.layers->captures()) {
    if (capture.empty()) continue;
    CameraGraph::Edge edge;
    edge.id = id++;
    edge.from = capture.captureIndex();
    edge.to = capture.captureIndex();
    for (const auto& [inBand, inReference] : capture.getMatches(1, 0)) {
      edge.payload.matches.emplace_back(inReference, inBand);
      const auto& f = reference.nodes()[edge.from].payload.features[inReference];
      const auto point = scene::dropOnTerrain(reference.nodes()[edge.from].payload, {f.x, f.y},
                                              scene::syntheticRigGround);
      if (point) {
        quarn::surface::addMeasurementToMesh({edge.id, edge.payload.matches.back(), *point}, mesh,
                                             0);
      }
    }
    cross.emplace(edge.id, edge);
  }
  for (auto& node : camera.nodes()) {
    node.payload.position = reference.nodes()[node.id].payload.position;
    node.payload.orientation = reference.nodes()[node.id].payload.orientation;
  }
  for (auto _ : state) {
    Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
    const auto start = Clock::now();
    const bool ok = bundle::optimizeRigRelative(reference, camera, cross, mesh, rotation,
                                                Eigen::Vector3d::Zero());
    state.SetIterationTime(seconds(start));
    if (!ok) state.SkipWithError("not usable");
    state.counters["error_deg"] = rotation.angularDistance(rig.truth[1]) * 180.0 / M_PI;
  }
}
BENCHMARK(BM_rigRelative)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
