/*
 * Times one ray cast against a flat mesh and the filling of a camera graph with edges. The mesh is
 * built before the timed loop, while the graph is built afresh inside it, its 1000 nodes included.
 */
#include <benchmark/benchmark.h>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"

namespace {

// A regular grid of 2 x 100 x 100 = 20,000 faces over 100 m x 100 m.
quarn::surface::GroundMesh gridMesh(int cells) {
  quarn::surface::GroundMesh mesh;
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) mesh.addVertex({{double(x), double(y), 0.0}, 0});
  }
  // Vertices were added row by row, so with 100 cells vertex (x, y) = (2, 1) has the id 1 * 101 +
  // 2 = 103.
  const auto id = [cells](int x, int y) { return std::uint64_t(y * (cells + 1) + x); };
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      mesh.addFace(id(x, y), id(x + 1, y), id(x, y + 1), {});
      mesh.addFace(id(x + 1, y), id(x + 1, y + 1), id(x, y + 1), {});
    }
  }
  return mesh;
}

void BM_RayIntersectsMesh(benchmark::State& state) {
  const quarn::surface::GroundMesh mesh = gridMesh(100);
  // The offsets 0.3 + 0.6 < 1 put the hit strictly inside the first triangle of cell (50, 50), off
  // every shared edge.
  const quarn::surface::Ray ray{{50.3, 50.6, 100.0}, {0.0, 0.0, -1.0}};
  for (auto _ : state) benchmark::DoNotOptimize(quarn::surface::rayIntersectsMesh(ray, mesh));
  state.counters["faces"] = double(mesh.faces().size());
}
BENCHMARK(BM_RayIntersectsMesh)->Unit(benchmark::kMicrosecond);

// Each edge is new, so every call scans all earlier edges.
void BM_AddEdge(benchmark::State& state) {
  const auto edges = std::uint64_t(state.range(0));
  for (auto _ : state) {
    quarn::graph::CameraGraph graph;
    for (int i = 0; i < 1000; ++i) graph.addNode({});
    // Edge e joins e % 1000 to the node e / 1000 + 1 further on: 0 gives 0-1, 1000 gives 0-2. With
    // 50,000 edges the offsets run from 1 to 50, so no pair repeats in either direction.
    for (std::uint64_t e = 0; e < edges; ++e)
      graph.addEdge(e % 1000, (e / 1000 + e + 1) % 1000, {});
    benchmark::DoNotOptimize(graph.edges().size());
  }
}
BENCHMARK(BM_AddEdge)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
