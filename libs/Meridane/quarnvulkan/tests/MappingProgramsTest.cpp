// The mapping programs rendered through the engine on this machine's device, against the
// host evaluation of their rules.

#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/testing/Dom1.h"
#include "Meridane/quarnvulkan/testing/HostReference.h"
#include "Meridane/quarnvulkan/testing/SyntheticCamera.h"
#include "Meridane/quarnvulkan/testing/TileRenderer.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Meridane/quarnvulkan/tests/ComputeProgram.h"
#include "Velmora/sys/testing/SharedData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace quarn::vulkan {
namespace {

using namespace quarn::vulkan::testing;

constexpr int kTile = 128;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Cameras over the ground box [0, span]^2, `height` above `ground`: a grid of near-nadir
// views with some oblique ones; every third searches along its viewing axis.
std::vector<SyntheticCamera> camerasOver(double span, double ground, double height, int count,
                                         double maxTilt, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<SyntheticCamera> cameras;
  for (int i = 0; i < count; ++i) {
    const Eigen::Vector3d center(span * (-0.1 + 1.2 * unit(random)),
                                 span * (-0.1 + 1.2 * unit(random)),
                                 ground + height * (0.8 + 0.4 * unit(random)));
    SyntheticCamera camera = lookingDown(10 + 3 * i, center, maxTilt * unit(random),
                                         6.3 * unit(random), 420.0 + 80.0 * unit(random));
    camera.obliqueSearch = i % 3 == 2;
    cameras.push_back(camera);
  }
  return cameras;
}

std::vector<GpuCamera> gpuOf(std::vector<SyntheticCamera> const& cameras) {
  std::vector<GpuCamera> gpu;
  for (SyntheticCamera const& c : cameras) gpu.push_back(c.gpu());
  return gpu;
}

std::vector<std::size_t> allOf(std::size_t count) {
  std::vector<std::size_t> ids(count);
  for (std::size_t i = 0; i < count; ++i) ids[i] = i;
  return ids;
}

// Compares the GPU's ranks 0 and 1 with the host's. Where the cameras differ the pixel must
// be within 1e-4 ground units of a tie between the two; at most 0.1 % may differ at all.
void expectRanks(TileRenderer& renderer, HostRanks const& host,
                 std::vector<GpuCamera> const& cameras) {
  std::vector<std::size_t> position(1000, 0);
  for (std::size_t c = 0; c < cameras.size(); ++c) position[cameras[c].mapping.cameraIndex] = c;
  const std::size_t pixels = std::size_t(kTile) * kTile;
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("rank " + std::to_string(k));
    const std::vector<std::int32_t> index = renderer.nearestMap(k);
    const std::vector<std::uint16_t> weight = renderer.blendWeight(k);
    std::size_t differing = 0, mapped = 0, looseWeights = 0, badWeights = 0, untied = 0;
    for (std::size_t p = 0; p < pixels; ++p) {
      if (host.index[k][p] >= 0) ++mapped;
      if (index[p] != host.index[k][p]) {
        ++differing;
        const bool bothCameras = index[p] >= 0 && host.index[k][p] >= 0;
        const float gpuDepth =
            bothCameras ? host.cameraDepths[p][position[index[p]]] : std::nanf("");
        const float hostDepth = host.depth[k][p];
        if (!(std::abs(gpuDepth - hostDepth) <= 1e-4f * 1e-4f)) ++untied;
        continue;
      }
      const int weightError = std::abs(int(weight[p]) - int(host.weight[k][p]));
      if (weightError > 1) ++looseWeights;
      if (weightError > 4) ++badWeights;
    }
    EXPECT_GT(mapped, pixels / 3) << "the scene maps many pixels";
    EXPECT_LE(differing, pixels / 1000);
    EXPECT_EQ(untied, 0u) << "cameras differ away from a distance tie";
    // Weights agree within 1. The GPU interpolates the ground position between footprint
    // corners that lie far off for oblique cameras, so a pixel in 10,000 may be off by a
    // few units more.
    EXPECT_LE(looseWeights, pixels / 10000);
    EXPECT_EQ(badWeights, 0u);
  }
}

GpuImplParams fastParams(std::uint64_t pyramidLevels = 8) {
  GpuImplParams p;
  p.tileSize = kTile;
  p.nearestCameraCount = 2;
  p.blendWindow = 12;
  p.occlusionTileWindowSize = 1;
  p.occlusionPyramidLevels = pyramidLevels;
  return p;
}

class MappingProgramsTest : public VulkanTest {};

TEST_F(MappingProgramsTest, flatMeshRanksTheTwoNearestCamerasAndLeavesPixelsOffTheMeshUnmapped) {
  const GpuImplParams params = fastParams();
  StitchingEngine engine(base(), kTile, GroundModelType::Mesh, params);
  const std::vector<SyntheticCamera> scene = camerasOver(64, 100, 70, 9, 0.3, 1);
  const std::vector<GpuCamera> cameras = gpuOf(scene);
  TileRenderer renderer(base(), engine, cameras);
  // The mesh covers x up to 48 of the 64 m tile.
  renderer.setMesh({{{0, -8, 100}}, {{48, -8, 100}}, {{48, 72, 100}}, {{0, 72, 100}}},
                   {0, 1, 2, 2, 3, 0});
  const PushConstants pcs =
      tilePushConstants({0, 0}, {64, 64}, kTile, kTile, kTile, 1, 100.0f, params.blendWindow);
  renderer.map(pcs, allOf(cameras.size()));
  const HostRanks host = hostMapping(cameras, pcs, kTile, [&](int x, int y) {
    return groundOfPixel(pcs, kTile, x, y).x() < 48.0f ? 100.0f : kNan;
  });
  expectRanks(renderer, host, cameras);
  const std::vector<std::int32_t> rank0 = renderer.nearestMap(0);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 96; x < kTile; ++x) ASSERT_EQ(rank0[y * kTile + x], -1) << x << ", " << y;
  }
}

// A regular mesh over a dom1 window: vertices every metre, two triangles per cell, ground y
// growing northwards while dom1 rows run southwards.
struct Dom1Mesh {
  std::vector<GroundMeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<float> heights;  // (span + 1)^2, row 0 at y = span
  int span;

  explicit Dom1Mesh(int span) : span(span) {
    heights = readDom1Window(300, 420, span + 1, span + 1);
    for (int row = 0; row <= span; ++row) {
      for (int col = 0; col <= span; ++col) {
        vertices.push_back({{float(col), float(span - row), heights[row * (span + 1) + col]}});
      }
    }
    for (int row = 0; row < span; ++row) {
      for (int col = 0; col < span; ++col) {
        const std::uint32_t v00 = row * (span + 1) + col, v10 = v00 + 1, v01 = v00 + span + 1,
                            v11 = v01 + 1;
        indices.insert(indices.end(), {v00, v10, v11, v00, v11, v01});
      }
    }
  }

  // The altitude of the triangle under a ground point, as the rasteriser interpolates it.
  float altitude(float gx, float gy) const {
    const float fy = span - gy;
    const int col = std::clamp(int(std::floor(gx)), 0, span - 1);
    const int row = std::clamp(int(std::floor(fy)), 0, span - 1);
    const float u = gx - col, v = fy - row;
    auto h = [&](int r, int c) { return heights[r * (span + 1) + c]; };
    if (u >= v)
      return h(row, col) + u * (h(row, col + 1) - h(row, col)) +
             v * (h(row + 1, col + 1) - h(row, col + 1));
    return h(row, col) + v * (h(row + 1, col) - h(row, col)) +
           u * (h(row + 1, col + 1) - h(row + 1, col));
  }

  float lowest() const { return *std::min_element(heights.begin(), heights.end()); }
};

TEST_F(MappingProgramsTest, dom1MeshRanksAgreeWithTheHostOnTheInterpolatedSurface) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const GpuImplParams params = fastParams();
  StitchingEngine engine(base(), kTile, GroundModelType::Mesh, params);
  const Dom1Mesh mesh(64);
  const std::vector<SyntheticCamera> scene = camerasOver(64, 170, 60, 14, 0.5, 2);
  const std::vector<GpuCamera> cameras = gpuOf(scene);
  TileRenderer renderer(base(), engine, cameras);
  renderer.setMesh(mesh.vertices, mesh.indices);
  const PushConstants pcs = tilePushConstants({0, 0}, {64, 64}, kTile, kTile, kTile, 1,
                                              mesh.lowest(), params.blendWindow);
  renderer.map(pcs, allOf(cameras.size()));
  const HostRanks host = hostMapping(cameras, pcs, kTile, [&](int x, int y) {
    const Eigen::Vector2f g = groundOfPixel(pcs, kTile, x, y);
    return mesh.altitude(g.x(), g.y());
  });
  expectRanks(renderer, host, cameras);
}

TEST_F(MappingProgramsTest, dsmRanksSkipCamerasTheTerrainHides) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // dom1 itself as the DSM: 128 x 128 one-metre texels under a 128-pixel tile. The DSM
  // image of 128 has 7 levels above it.
  const GpuImplParams params = fastParams(7);
  StitchingEngine engine(base(), kTile, GroundModelType::Dsm, params);
  const std::vector<float> dsm = readDom1Window(600, 200, kTile, kTile);
  const float lowest = *std::min_element(dsm.begin(), dsm.end());
  const float highest = *std::max_element(dsm.begin(), dsm.end());
  // Low oblique views, so that buildings hide the street behind them.
  const std::vector<SyntheticCamera> scene = camerasOver(128, highest, 45, 18, 0.8, 3);
  const std::vector<GpuCamera> cameras = gpuOf(scene);
  TileRenderer renderer(base(), engine, cameras, kTile);
  renderer.setDsm(dsm);
  const PushConstants pcs =
      tilePushConstants({0, 0}, {128, 128}, kTile, kTile, kTile, 1, lowest, params.blendWindow);
  renderer.map(pcs, allOf(cameras.size()));
  const std::vector<std::vector<float>> pyramid = hostPyramid(dsm, kTile, 7);
  const HostRanks host = hostMapping(
      cameras, pcs, kTile, [&](int x, int y) { return dsm[y * kTile + x]; }, &pyramid, kTile);
  const std::size_t occluded = std::count(host.occluded.begin(), host.occluded.end(), true);
  EXPECT_GT(occluded, std::size_t(kTile) * kTile / 50) << "the scene has hidden ground";
  expectRanks(renderer, host, cameras);
}

TEST_F(MappingProgramsTest, occlusionMarchOnTheGpuAgreesWithItsHostPort) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const GpuImplParams params = fastParams(7);
  StitchingEngine engine(base(), kTile, GroundModelType::Dsm, params);
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (bool flat : {true, false}) {
    SCOPED_TRACE(flat ? "flat" : "dom1");
    const std::vector<float> dsm =
        flat ? std::vector<float>(kTile * kTile, 100.0f) : readDom1Window(600, 200, kTile, kTile);
    TileRenderer renderer(base(), engine, {GpuCamera{}}, kTile);
    renderer.setDsm(dsm);
    renderer.buildPyramid();
    const PushConstants pcs =
        tilePushConstants({0, 0}, {128, 128}, kTile, kTile, kTile, 1, 0.0f, params.blendWindow);
    std::vector<float> rays;
    const int count = 4000;
    for (int i = 0; i < count; ++i) {
      const int x = int(unit(random) * kTile) % kTile, y = int(unit(random) * kTile) % kTile;
      const Eigen::Vector2f g = groundOfPixel(pcs, kTile, x, y);
      const Eigen::Vector3f end(g.x(), g.y(), dsm[y * kTile + x]);
      const Eigen::Vector3f start(160.0f * unit(random) - 16.0f, 160.0f * unit(random) - 16.0f,
                                  end.z() + 10.0f + 80.0f * unit(random));
      rays.insert(rays.end(), {start.x(), start.y(), start.z(), 0, end.x(), end.y(), end.z(), 0});
    }
    const auto pyramid = hostPyramid(dsm, kTile, 7);
    std::vector<std::uint8_t> in = bytesOf(rays);
    std::vector<std::uint8_t> out(count * 4, 0xFF);
    std::vector<std::uint8_t> push(sizeof pcs);
    std::memcpy(push.data(), &pcs, sizeof pcs);
    runCompute(base(), "occlusion.comp.spv", count, {&in, &out},
               ComputeTexture{renderer.dsm().viewForFullLayer(0), *engine.mapping().sampler}, push);
    int differing = 0, hidden = 0;
    for (int i = 0; i < count; ++i) {
      const float* r = &rays[8 * i];
      const bool host = hostIsOccluded(pyramid, kTile, pcs, {r[0], r[1], r[2]}, {r[4], r[5], r[6]});
      std::uint32_t gpu;
      std::memcpy(&gpu, &out[4 * i], 4);
      differing += (gpu != 0) != host;
      hidden += host;
    }
    EXPECT_LE(differing, count / 1000);
    if (flat) {
      EXPECT_EQ(hidden, 0) << "nothing hides a plane";
    } else {
      EXPECT_GT(hidden, count / 20) << "buildings hide some of the ground";
    }
  }
}

TEST(HostOcclusion, aCameraStraightAboveIsNeverOccludedAndAWallHides) {
  // A 4 x 4 DSM, one metre per texel, with a wall along the third column.
  const std::vector<float> dsm = {0, 0, 50, 0, 0, 0, 50, 0, 0, 0, 50, 0, 0, 0, 50, 0};
  PushConstants pcs = tilePushConstants({0, 0}, {4, 4}, 4, 4, 4, 1, 0.0f, 1.0);
  const auto pyramid = hostPyramid(dsm, 4, 2);
  EXPECT_FALSE(hostIsOccluded(pyramid, 4, pcs, {0.5f, 2.5f, 100.0f}, {0.5f, 2.5f, 0.0f}));
  EXPECT_TRUE(hostIsOccluded(pyramid, 4, pcs, {3.5f, 2.5f, 20.0f}, {0.5f, 2.5f, 0.0f}));
  EXPECT_FALSE(hostIsOccluded(pyramid, 4, pcs, {3.5f, 2.5f, 400.0f}, {0.5f, 2.5f, 0.0f}));
  EXPECT_FALSE(hostIsOccluded(pyramid, 4, pcs, {1.5f, 2.5f, 20.0f}, {0.5f, 2.5f, 0.0f}));
  // Ground rising 0.6 per texel towards a camera whose ray falls 1 per texel: the point is in
  // plain view, since the texel next to it is judged one texel short of the point.
  std::vector<float> ramp;
  for (int row = 0; row < 4; ++row) ramp.insert(ramp.end(), {0.0f, 0.6f, 1.2f, 1.8f});
  EXPECT_FALSE(
      hostIsOccluded(hostPyramid(ramp, 4, 2), 4, pcs, {3.5f, 2.5f, 3.0f}, {0.5f, 2.5f, 0.0f}));
}

}  // namespace
}  // namespace quarn::vulkan
