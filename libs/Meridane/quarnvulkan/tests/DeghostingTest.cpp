// The deghosting blend needs dynamic indexing of input-attachment arrays, which this
// machine's CPU device lacks; its median runs here through a test compute program, and the
// engines show that they leave the blend to the CPU.

#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Meridane/quarnvulkan/tests/ComputeProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quarn::vulkan {
namespace {

using testing::VulkanTest;

// Gives these tests their own suite name while keeping the fixture's shared context and its check
// for validation messages.
class DeghostingTest : public VulkanTest {};

TEST_F(DeghostingTest, theMedianIsTheUpperMedianOfThreeToFifteenValues) {
  struct Case {
    std::int32_t count;
    float values[15];
  };
  // The count takes 4 bytes and the fifteen floats 60, so the struct has no padding and can be
  // copied to the shader byte for byte.
  static_assert(sizeof(Case) == 64, "the program reads 64-byte cases");
  std::mt19937 random(13);
  std::uniform_int_distribution<int> small(-3, 3);  // many equal values
  std::uniform_real_distribution<float> wide(-1000.0f, 1000.0f);
  std::vector<Case> cases;
  // Thirteen counts with 40 repeats each make 520 cases.
  for (int n = 3; n <= 15; ++n) {
    for (int repeat = 0; repeat < 40; ++repeat) {
      Case c{n, {}};
      // All fifteen slots are filled whatever n is, so a program that read past the count would
      // pick up stray values and give a wrong median.
      for (int i = 0; i < 15; ++i) {
        c.values[i] = repeat % 2 == 0 ? float(small(random)) : wide(random);
      }
      // Repeat 2 is even and so sorts small integers with many ties, while repeat 3 sorts wide
      // values in descending order.
      if (repeat == 2) std::sort(c.values, c.values + n);  // ascending
      if (repeat == 3) std::sort(c.values, c.values + n, std::greater<float>());
      cases.push_back(c);
    }
  }
  std::vector<std::uint8_t> in = testing::bytesOf(cases);
  std::vector<std::uint8_t> out(cases.size() * sizeof(float));
  testing::runCompute(base(), "median.comp.spv", static_cast<std::uint32_t>(cases.size()),
                      {&in, &out});
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int n = cases[i].count;
    std::vector<float> values(cases[i].values, cases[i].values + n);
    // For n = 4 this places the third smallest value at index 2, the upper of the two middle ones.
    // Nothing is averaged, so the result is one of the inputs and can be compared exactly.
    std::nth_element(values.begin(), values.begin() + n / 2, values.end());
    float gpu;
    std::memcpy(&gpu, &out[4 * i], 4);
    ASSERT_EQ(gpu, values[n / 2]) << "case " << i << " of " << n << " values";
  }
}

TEST_F(DeghostingTest, withoutTheDeviceFeatureTheEnginesLeaveTheBlendToTheCpu) {
  if (base().supportsGpuDeghosting(2)) GTEST_SKIP() << "this device deghosts on the GPU";
  GpuImplParams params;
  params.tileSize = 8;
  params.blendingType = BlendingType::Deghost;
  params.nearestCameraCount = 2;
  for (GroundModelType ground : {GroundModelType::Dsm, GroundModelType::Mesh}) {
    StitchingEngine engine(base(), 8, ground, params);
    EXPECT_FALSE(engine.blendsOnGpu());
    EXPECT_FALSE(engine.blending().subpasses[0]->hasPipeline());
    vk::UniqueDescriptorPool pool = engine.createDescriptorPool(base(), {1, 1, 1, 1});
    Frame frame = engine.createFrame(base());
    std::vector<vk::DescriptorSet> none;
    // Called outside any expectation, so an exception here fails the test: updating with no sets
    // has to be accepted even when the engine does not blend.
    engine.updateDescriptorSetBlending(base(), frame, 0, none);
    vk::UniqueCommandPool commands = base().device().createCommandPoolUnique(
        vk::CommandPoolCreateInfo({}, base().queueFamilyIndex(QueueType::Graphics)));
    const std::vector<vk::UniqueCommandBuffer> buffers =
        base().device().allocateCommandBuffersUnique(
            vk::CommandBufferAllocateInfo(*commands, vk::CommandBufferLevel::ePrimary, 1));
    // Recording is where the engine must refuse. The command buffer was never begun, so a command
    // recorded before the throw would be invalid use.
    EXPECT_THROW(engine.blendingCommand(*buffers[0], frame, 0, none), std::logic_error);
  }
}

}  // namespace
}  // namespace quarn::vulkan
