#include "Meridane/quarnvulkan/include/quarnvulkan/OcclusionPyramid.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/testing/Dom1.h"
#include "Meridane/quarnvulkan/testing/HostReference.h"
#include "Meridane/quarnvulkan/testing/TileRenderer.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Velmora/sys/testing/SharedData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace quarn::vulkan {
namespace {

using testing::TileRenderer;
using testing::VulkanTest;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

bool bitEqual(std::vector<float> const& a, std::vector<float> const& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

GpuImplParams dsmParams(std::uint64_t tileSize, std::uint64_t levels) {
  GpuImplParams p;
  p.tileSize = tileSize;
  p.occlusionPyramidLevels = levels;
  p.occlusionTileWindowSize = 1;
  return p;
}

class OcclusionPyramidTest : public VulkanTest {
 protected:
  // Builds the pyramid of a square window on the GPU and checks every level against the
  // host reduction, bit for bit.
  void expectPyramid(StitchingEngine& engine, std::vector<float> const& window, std::uint32_t side,
                     std::uint64_t levels) {
    TileRenderer renderer(base(), engine, {testing::GpuCamera{}}, side, levels);
    renderer.setDsm(window);
    renderer.buildPyramid();
    const std::vector<std::vector<float>> expected = testing::hostPyramid(window, side, levels);
    for (std::uint64_t level = 0; level <= levels; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      const std::vector<float> actual = renderer.dsmLevel(level);
      EXPECT_TRUE(bitEqual(actual, expected[level]));
      if (level > 0) {
        for (float v : actual) EXPECT_FALSE(std::isnan(v));
      }
    }
  }
};

TEST_F(OcclusionPyramidTest, dom1WindowsWithHolesReduceToTheHostMaximum) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const GpuImplParams p = dsmParams(300, 8);
  StitchingEngine engine(base(), p.tileSize, GroundModelType::Dsm, p);
  std::mt19937 random(3);
  // 300 gives odd sides on the way up (150, 75, 37, 18, 9, 4, 2, 1).
  for (auto [x0, y0] : {std::pair{0, 0}, std::pair{350, 600}, std::pair{700, 700}}) {
    SCOPED_TRACE("window at " + std::to_string(x0) + ", " + std::to_string(y0));
    std::vector<float> window = testing::readDom1Window(x0, y0, 300, 300);
    // A block without data, scattered holes, and a last row and column without data.
    for (int y = 40; y < 120; ++y) {
      for (int x = 10; x < 90; ++x) window[y * 300 + x] = kNan;
    }
    std::uniform_int_distribution<int> pixel(0, 300 * 300 - 1);
    for (int i = 0; i < 2000; ++i) window[pixel(random)] = kNan;
    for (int i = 0; i < 300; ++i) window[299 * 300 + i] = window[i * 300 + 299] = kNan;
    expectPyramid(engine, window, 300, 8);
  }
}

TEST_F(OcclusionPyramidTest, smallAndEmptyLevels) {
  const GpuImplParams p = dsmParams(8, 3);
  StitchingEngine engine(base(), p.tileSize, GroundModelType::Dsm, p);
  // 3 x 3: one texel, the highest of the top-left 2 x 2; the third row and column are lost.
  expectPyramid(engine, {1, 2, 90, 4, 3, 90, 90, 90, 90}, 3, 1);
  // 4 x 4 to 2 x 2 to 1 x 1, with a NaN texel.
  expectPyramid(engine, {1, 2, 3, 4, 5, kNan, 7, 8, 9, 10, 11, 12, 13, 14, 15, -16}, 4, 2);
  // No data at all: the lowest float everywhere above level 0.
  expectPyramid(engine, std::vector<float>(64, kNan), 8, 3);
}

}  // namespace
}  // namespace quarn::vulkan
