/*
 * Exports a camera graph and its ground mesh as COLMAP text files, runs the solver on them through
 * a shell command and hands the figures in its log to Google Benchmark. reportColmap writes the
 * model once, then every iteration calls runColmap on that folder, which picks its numbers out of
 * the log with reportValue. The folder is what links the steps: the model files and the log lie at
 * its top, the solved model in its out subfolder.
 */
#pragma once

// COLMAP's bundle adjuster (colmap bundle_adjuster, Debian's 3.8, run on 4 processor cores
// through taskset) as the peer of the bundle benchmarks: a text model of one pinhole camera,
// the graph's poses, and each mesh measurement as a two-view point at its ground point.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace quarn::bench {

struct ColmapRun {
  // Needs both a zero exit status and a solver time in the log; residuals and iterations may be
  // NaN while this is true.
  bool ok = false;
  double solverS = 0.0;  // from its report
  double wallS = 0.0;    // the whole process, reading and writing the model included
  double residuals = 0.0;
  double iterations = 0.0;
};

// A number that follows `label` in COLMAP's report, or NaN.
inline double reportValue(const std::string& report, const std::string& label) {
  std::smatch match;
  // The label becomes part of the pattern and the first match wins: with the label Time, the text
  // "Time : 1.25 [s]" gives 1.25.
  if (!std::regex_search(report, match, std::regex(label + " : ([0-9.eE+-]+)"))) return NAN;
  return std::stod(match[1]);
}

// The graph needs at least one node, and each node's id must equal its position in nodes(),
// because ids and edge ends index the same arrays. All images share the first node's intrinsics.
inline void writeColmapModel(const quarn::graph::CameraGraph& graph,
                             const quarn::surface::GroundMesh& mesh, const std::string& folder) {
  const auto& first = graph.nodes().front().payload;
  // The image size is taken as twice the principal point: (2000, 1500) gives 4000 x 3000.
  std::ofstream(folder + "/cameras.txt")
      << "1 SIMPLE_PINHOLE " << 2.0 * first.principalPoint.x() << ' '
      << 2.0 * first.principalPoint.y() << ' ' << first.focalLength << ' '
      << first.principalPoint.x() << ' ' << first.principalPoint.y() << '\n';
  // Observations per image: (x, y, point id).
  std::vector<std::vector<std::tuple<double, double, std::uint64_t>>> observations(
      graph.nodes().size());
  std::ofstream points(folder + "/points3D.txt");
  // The stream's default of six digits would turn 123456.789 into 123457.
  points.precision(10);
  std::uint64_t pointId = 0;
  for (const auto& [faceId, face] : mesh.faces()) {
    for (const auto& measurement : face.payload.measurements) {
      // Skipped before the id advances, so the written ids run 1, 2, 3 without gaps.
      if (!measurement.point.allFinite()) continue;
      const auto& edge = graph.edges()[measurement.edgeId];
      const auto& f1 = graph.nodes()[edge.from].payload.features[measurement.match.first];
      const auto& f2 = graph.nodes()[edge.to].payload.features[measurement.match.second];
      auto& seen1 = observations[edge.from];
      auto& seen2 = observations[edge.to];
      ++pointId;
      // A track entry pairs a one-based image id with a zero-based index into that image's
      // observations. The sizes are read before the appends below: with three observations already
      // held, the new one gets index 3.
      points << pointId << ' ' << measurement.point.x() << ' ' << measurement.point.y() << ' '
             << measurement.point.z() << " 128 128 128 0 " << edge.from + 1 << ' ' << seen1.size()
             << ' ' << edge.to + 1 << ' ' << seen2.size() << '\n';
      seen1.emplace_back(f1.x, f1.y, pointId);
      seen2.emplace_back(f2.x, f2.y, pointId);
    }
  }
  std::ofstream images(folder + "/images.txt");
  images.precision(12);
  for (const auto& node : graph.nodes()) {
    // COLMAP's pose takes world points into the camera.
    const Eigen::Quaterniond cameraFromWorld = node.payload.orientation.inverse();
    // An unrotated camera at (0, 0, 100) gets the translation (0, 0, -100).
    const Eigen::Vector3d t = -(cameraFromWorld * node.payload.position);
    images << node.id + 1 << ' ' << cameraFromWorld.w() << ' ' << cameraFromWorld.x() << ' '
           << cameraFromWorld.y() << ' ' << cameraFromWorld.z() << ' ' << t.x() << ' ' << t.y()
           << ' ' << t.z() << " 1 image" << node.id << ".jpg\n";
    for (const auto& [x, y, id] : observations[node.id])
      images << x << ' ' << y << ' ' << id << ' ';
    // Ends the row even when it is empty: COLMAP reads two lines per image, so without it the next
    // pose would be taken for observations.
    images << '\n';
  }
}

inline ColmapRun runColmap(const std::string& folder) {
  ColmapRun run;
  const std::string log = folder + "/colmap.log";
  // Intrinsics stay fixed, which leaves poses and points to solve. Results go to out, so the input
  // model stays as written and repeated runs start from the same state.
  const std::string command =
      "mkdir -p " + folder +
      "/out && taskset -c 0-3 colmap bundle_adjuster --log_to_stderr 1 "
      "--input_path " +
      folder + " --output_path " + folder +
      "/out "
      "--BundleAdjustment.refine_focal_length 0 --BundleAdjustment.refine_principal_point 0 "
      "--BundleAdjustment.refine_extra_params 0 --BundleAdjustment.function_tolerance 1e-6 "
      "--BundleAdjustment.max_num_iterations 200 > " +
      log + " 2>&1";
  const auto start = std::chrono::steady_clock::now();
  run.ok = std::system(command.c_str()) == 0;
  run.wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::ifstream file(log);
  std::stringstream text;
  text << file.rdbuf();
  const std::string report = text.str();
  run.solverS = reportValue(report, "Time");
  run.residuals = reportValue(report, "Residuals");
  run.iterations = reportValue(report, "Iterations");
  if (std::isnan(run.solverS)) run.ok = false;
  return run;
}

inline void reportColmap(benchmark::State& state, const quarn::graph::CameraGraph& graph,
                         const quarn::surface::GroundMesh& mesh) {
  velmora::sys::file::UniqueTemporaryDir folder;
  writeColmapModel(graph, mesh, folder.path().toStdString());
  for (auto _ : state) {
    const ColmapRun run = runColmap(folder.path().toStdString());
    if (!run.ok) {
      state.SkipWithError("colmap bundle_adjuster failed or gave no report (is colmap installed?)");
      return;
    }
    // Counts only for benchmarks registered with UseManualTime. The counters below are overwritten
    // each time, so they show the last iteration.
    state.SetIterationTime(run.solverS);
    state.counters["process_wall_s"] = run.wallS;
    state.counters["residuals"] = run.residuals;
    state.counters["iterations"] = run.iterations;
  }
}

}  // namespace quarn::bench
