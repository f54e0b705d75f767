/*
 * Builds a StitchingEngine for each pair of ground model and blending type and checks the shape
 * that results: subpasses, pipelines, samplers, descriptor sets and pool sizes. A further test
 * gives the constructor parameters that do not fit together and compares the exception type and,
 * in most cases, its text. The tests start from twoRanks and change single fields, so a refusal
 * can be traced to the field that was changed. No tile is rendered here.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"

#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"

#include <gtest/gtest.h>

namespace quarn::vulkan {
namespace {

using quarn::testing::messageOf;
using testing::VulkanTest;

// Full blending gets one nearest camera and the other types two, while the layer count stays 2 for
// all of them.
GpuImplParams twoRanks(BlendingType type, std::uint64_t tileSize = 16) {
  GpuImplParams p;
  p.blendingType = type;
  p.nearestCameraCount = type == BlendingType::Full ? 1 : 2;
  p.tileSize = tileSize;
  p.layerCount = 2;
  return p;
}

class StitchingEngineTest : public VulkanTest {};

// The subpass counts depend on both choices: fast blending takes six mapping subpasses on a DSM
// but three on a mesh, and full blending needs a single sampling subpass on either.
TEST_F(StitchingEngineTest, buildsAllSixEnginesWithTheirPassesFramesAndSets) {
  struct Case {
    GroundModelType ground;
    BlendingType blending;
    std::size_t mappingSubpasses, samplingSubpasses;
  };
  const Case cases[] = {{GroundModelType::Dsm, BlendingType::Fast, 6, 2},
                        {GroundModelType::Dsm, BlendingType::Full, 1, 1},
                        {GroundModelType::Dsm, BlendingType::Deghost, 6, 2},
                        {GroundModelType::Mesh, BlendingType::Fast, 3, 2},
                        {GroundModelType::Mesh, BlendingType::Full, 2, 1},
                        {GroundModelType::Mesh, BlendingType::Deghost, 3, 2}};
  for (Case const& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.ground)) + ", blending " +
                 std::to_string(static_cast<int>(c.blending)));
    const GpuImplParams p = twoRanks(c.blending);
    StitchingEngine engine(base(), p.tileSize, c.ground, p);
    EXPECT_EQ(engine.mapping().subpasses.size(), c.mappingSubpasses);
    EXPECT_EQ(engine.sampling().subpasses.size(), c.samplingSubpasses);
    ASSERT_EQ(engine.blending().subpasses.size(), 1u);
    const bool deghosting = c.blending == BlendingType::Deghost;
    // Deghosting falls back from the GPU when the device does not support it for two ranks, so the
    // expected value depends on the device running the test.
    EXPECT_EQ(engine.blendsOnGpu(), !deghosting || base().supportsGpuDeghosting(2));
    for (auto const* pass : {&engine.mapping(), &engine.sampling()}) {
      for (auto const& subpass : pass->subpasses) EXPECT_TRUE(subpass->hasPipeline());
      EXPECT_TRUE(pass->sampler);
    }
    // Only the mapping and sampling passes carry a sampler.
    EXPECT_FALSE(engine.blending().sampler);

    // The counts stand for occlusion, mapping, sampling and blending sets, in that order. They
    // match the numbers requested below, so the pool is sized for exactly these allocations.
    const StitchingEngine::DescriptorSetCounts counts{2, 2, 3, 2};
    vk::UniqueDescriptorPool pool = engine.createDescriptorPool(base(), counts);
    Frame frame = engine.createFrame(base());
    EXPECT_EQ(engine.createDescriptorSetsOcclusion(base(), *pool, 2).size(),
              c.ground == GroundModelType::Dsm ? 2u : 0u);
    const auto mapping = engine.createDescriptorSetsMapping(base(), *pool, 2);
    ASSERT_EQ(mapping.size(), 2u);
    // Each mapping entry holds one set per subpass, so a DSM engine with fast blending gives two
    // entries of six sets.
    EXPECT_EQ(mapping[1].size(), c.mappingSubpasses);
    EXPECT_EQ(engine.createDescriptorSetsSampling(base(), *pool, 3).size(), 3u);
    const auto blending = engine.createDescriptorSetsBlending(base(), *pool, 2);
    ASSERT_EQ(blending.size(), 2u);
    // Without GPU blending there are still two entries, but each is empty, so callers can index by
    // frame in both cases.
    EXPECT_EQ(blending[0].size(), engine.blendsOnGpu() ? 1u : 0u);
  }
}

TEST_F(StitchingEngineTest, poolsHoldOneSetPerSubpassAndPyramidBinding) {
  const GpuImplParams p = twoRanks(BlendingType::Deghost);
  StitchingEngine engine(base(), p.tileSize, GroundModelType::Dsm, p);
  // Two pyramid bindings times 8 levels, six mapping, two sampling and one blending subpass.
  EXPECT_EQ(engine.poolSizes({1, 1, 1, 1}).maxSets, 2u * 8u + 6u + 2u + 1u);
  // Asking for no occlusion sets removes the 16 pyramid sets and leaves 9 of the 25.
  EXPECT_EQ(engine.poolSizes({0, 1, 1, 1}).maxSets, 6u + 2u + 1u);
  const StitchingEngine::PoolSizes fast =
      StitchingEngine(base(), 16, GroundModelType::Dsm, twoRanks(BlendingType::Fast))
          .poolSizes({1, 1, 1, 1});
  // Per mapping subpass one storage buffer; per map subpass a sampler and two inputs, per
  // query one sampler and one input; per sampling subpass a uniform buffer, three inputs and
  // a sampler; the fast blend six inputs; the pyramid a sampler and a storage image per level.
  std::map<vk::DescriptorType, std::uint32_t> expected = {
      {vk::DescriptorType::eCombinedImageSampler, 6 + 2 + 8},
      {vk::DescriptorType::eStorageImage, 8},
      {vk::DescriptorType::eUniformBuffer, 2},
      {vk::DescriptorType::eStorageBuffer, 6},
      {vk::DescriptorType::eInputAttachment, 4 * 2 + 2 * 1 + 2 * 3 + 6}};
  std::map<vk::DescriptorType, std::uint32_t> actual;
  // The starting value is not compared, because the check below begins with the second entry.
  vk::DescriptorType previous = vk::DescriptorType::eSampler;
  for (std::size_t i = 0; i < fast.sizes.size(); ++i) {
    // A type listed twice would overwrite its first count here, but the strictly ascending order
    // checked below excludes that.
    actual[fast.sizes[i].type] = fast.sizes[i].descriptorCount;
    if (i > 0) {
      EXPECT_LT(previous, fast.sizes[i].type) << "ascending type order";
    }
    previous = fast.sizes[i].type;
  }
  // With the sums worked out, this asks for 16 samplers, 8 storage images, 2 uniform buffers, 6
  // storage buffers and 22 input attachments.
  EXPECT_EQ(actual, expected);
}

TEST_F(StitchingEngineTest, badConfigurationsAreRefusedWithTheirOwnMessages) {
  GpuImplParams p = twoRanks(BlendingType::Fast);
  p.blendingType = static_cast<BlendingType>(5);
  // The template argument names the expected exception type: an unsupported blending type is an
  // std::invalid_argument, while a shortage of attachments further down is a GpuError.
  EXPECT_EQ(messageOf<std::invalid_argument>(
                [&] { StitchingEngine(base(), 16, GroundModelType::Mesh, p); }),
            "blending type not supported");
  // Starting again from twoRanks keeps the previous bad value from causing the next refusal.
  p = twoRanks(BlendingType::Fast);
  p.nearestCameraCount = 1;
  EXPECT_EQ(messageOf<GpuError>([&] { StitchingEngine(base(), 16, GroundModelType::Dsm, p); }),
            "Insufficient number of attachments");
  p = twoRanks(BlendingType::Deghost);
  p.nearestCameraCount = 0;
  // The deghosting check applies to both ground models, so the text is the same for each.
  for (GroundModelType ground : {GroundModelType::Dsm, GroundModelType::Mesh}) {
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { StitchingEngine(base(), 16, ground, p); }),
              "DeghostBlendRenderSubpass: nearest camera count must not be 0");
  }
  // Fast blending reads two ranks, so there is no fast engine without ranks either.
  p = twoRanks(BlendingType::Fast);
  p.nearestCameraCount = 0;
  EXPECT_EQ(messageOf<GpuError>([&] { StitchingEngine(base(), 16, GroundModelType::Dsm, p); }),
            "Insufficient number of attachments");
  p = twoRanks(BlendingType::Fast);
  p.layerCount = 0;
  // Zero layers are checked by exception type alone, which leaves the wording free to change.
  EXPECT_THROW(StitchingEngine(base(), 16, GroundModelType::Dsm, p), std::invalid_argument);
}

}  // namespace
}  // namespace quarn::vulkan
