/*
 * Checks how the engine configurations turn into Vulkan subpass descriptions: which attachment
 * number and layout each input, colour and depth slot gets, what is cleared, and which wrong
 * arguments are refused. The tests of references, clears and the factory build subpasses straight
 * from a render pass configuration, and no device takes part. Only the descriptor test at the end
 * uses the Vulkan fixture, because it needs an engine and real frames. Expected attachment numbers
 * follow from the rank count, as each rank adds its own map and weight, so changing the count
 * shifts the numbers behind them.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/RenderSubpass.h"

#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/EngineConfig.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"

#include <gtest/gtest.h>

namespace quarn::vulkan {
namespace {

using quarn::testing::messageOf;
using testing::VulkanTest;
using L = vk::ImageLayout;
using Ref = vk::AttachmentReference;

// An unused colour slot keeps its place in the list, so the slots of the shader outputs stay the
// same for subpasses that lack an attachment.
const Ref kUnused{VK_ATTACHMENT_UNUSED, L::eUndefined};

GpuImplParams withRanks(BlendingType type, std::uint64_t n) {
  GpuImplParams p;
  p.blendingType = type;
  p.nearestCameraCount = n;
  return p;
}

// The subpasses of a pass with their references set.
std::vector<std::unique_ptr<RenderSubpass>> referenced(RenderPassConfig const& pass) {
  std::vector<std::unique_ptr<RenderSubpass>> subpasses = createSubpasses(pass.subpasses);
  // The attachment numbers come from the pass's own list, so the same kind of subpass can get
  // other numbers in another pass.
  for (auto& subpass : subpasses) subpass->setAttachmentReferences(pass.attachments);
  return subpasses;
}

std::vector<Ref> inputs(RenderSubpass const& subpass) {
  // The description only holds pointers and counts. Copying the references into a vector lets the
  // tests compare them by value, and a count of 0 gives an empty vector.
  const vk::SubpassDescription d = subpass.subpassDescription();
  return std::vector<Ref>(d.pInputAttachments, d.pInputAttachments + d.inputAttachmentCount);
}

std::vector<Ref> colors(RenderSubpass const& subpass) {
  const vk::SubpassDescription d = subpass.subpassDescription();
  return std::vector<Ref>(d.pColorAttachments, d.pColorAttachments + d.colorAttachmentCount);
}

TEST(RenderSubpassReferences, dsmMappingAlternatesTheDistanceImages) {
  // Numbering: 0-3 nearest maps, 4-7 weights, 8 DSM altitude, 9-10 distances, 11 flag.
  const RenderPassConfig pass = DsmFastEngineConfig().mappingPass(withRanks(BlendingType::Fast, 4));
  const auto subpasses = referenced(pass);
  // Four ranks with three subpasses each: first search, occlusion query, second search. Rank r
  // starts at 3 * r, so index 9 below is rank 3.
  ASSERT_EQ(subpasses.size(), 12u);
  // Rank 0: writes the altitude. Its program holds reads of the previous distance and of the
  // flag that rank 0 never makes, so both are referenced: the distance as the rank's own
  // depth attachment in the general layout.
  EXPECT_EQ(colors(*subpasses[0]), (std::vector<Ref>{{0, L::eColorAttachmentOptimal},
                                                     {4, L::eColorAttachmentOptimal},
                                                     {8, L::eColorAttachmentOptimal}}));
  EXPECT_EQ(inputs(*subpasses[0]),
            (std::vector<Ref>{{9, L::eGeneral}, {11, L::eShaderReadOnlyOptimal}}));
  // The same image is depth attachment and input of this subpass, so both references must name one
  // layout that allows both uses; the general layout does.
  EXPECT_EQ(*subpasses[0]->subpassDescription().pDepthStencilAttachment, Ref(9, L::eGeneral));
  // Rank 0's occlusion query: the flag as colour, the rank's map as input, depth in general.
  EXPECT_EQ(colors(*subpasses[1]), (std::vector<Ref>{{11, L::eColorAttachmentOptimal}}));
  EXPECT_EQ(inputs(*subpasses[1]), (std::vector<Ref>{{0, L::eShaderReadOnlyOptimal}}));
  EXPECT_EQ(*subpasses[1]->subpassDescription().pDepthStencilAttachment, Ref(9, L::eGeneral));
  // Rank 0's second search reads the flag.
  EXPECT_EQ(inputs(*subpasses[2]),
            (std::vector<Ref>{{9, L::eGeneral}, {11, L::eShaderReadOnlyOptimal}}));
  // Rank 3 renders into distance 1 and reads distance 0; no altitude.
  EXPECT_EQ(colors(*subpasses[9]),
            (std::vector<Ref>{
                {3, L::eColorAttachmentOptimal}, {7, L::eColorAttachmentOptimal}, kUnused}));
  // Two distance images are enough for four ranks, because a rank only needs the one before it.
  // Rank 3 reads image 9 without writing it, so here the read-only layout fits and its own depth,
  // 10, can use the optimal one.
  EXPECT_EQ(inputs(*subpasses[9]),
            (std::vector<Ref>{{9, L::eShaderReadOnlyOptimal}, {11, L::eShaderReadOnlyOptimal}}));
  EXPECT_EQ(*subpasses[9]->subpassDescription().pDepthStencilAttachment,
            Ref(10, L::eDepthStencilAttachmentOptimal));
}

TEST(RenderSubpassReferences, meshMappingReadsTheMeshAltitudeAndSamplingItsGroundsAltitude) {
  const GpuImplParams p = withRanks(BlendingType::Fast, 2);
  const auto mapping = referenced(MeshFastEngineConfig().mappingPass(p));
  // Numbering: 0-1 maps, 2-3 weights, 4 mesh altitude, 5-6 distances.
  EXPECT_TRUE(colors(*mapping[0]).empty());
  // Subpass 0 draws the mesh for its depth alone, which the ranks after it read as input 4.
  EXPECT_EQ(*mapping[0]->subpassDescription().pDepthStencilAttachment,
            Ref(4, L::eDepthStencilAttachmentOptimal));
  // Rank 0 again names its own distance image as input, hence the general layout; rank 1 reads
  // that image after it is finished, hence the read-only one.
  EXPECT_EQ(inputs(*mapping[1]),
            (std::vector<Ref>{{4, L::eShaderReadOnlyOptimal}, {5, L::eGeneral}}));
  EXPECT_EQ(inputs(*mapping[2]),
            (std::vector<Ref>{{4, L::eShaderReadOnlyOptimal}, {5, L::eShaderReadOnlyOptimal}}));

  for (GroundModelType ground : {GroundModelType::Mesh, GroundModelType::Dsm}) {
    const RenderPassConfig pass = createEngineConfig(ground, BlendingType::Fast)->samplingPass(p);
    const auto sampling = referenced(pass);
    const AttachmentType altitude = ground == GroundModelType::Mesh ? AttachmentType::MeshAltitude
                                                                    : AttachmentType::DsmAltitude;
    // The number is looked up in the pass, since the two grounds use different altitude
    // attachments.
    EXPECT_EQ(inputs(*sampling[1])[1].attachment, pass.attachments.binding(altitude, 0));
    EXPECT_EQ(colors(*sampling[1]), (std::vector<Ref>{{6, L::eColorAttachmentOptimal}, kUnused}));
    EXPECT_EQ(sampling[1]->subpassDescription().pDepthStencilAttachment, nullptr);
  }
}

TEST(RenderSubpassReferences, deghostingReadsItsWeightsAfterTheLargestColourRun) {
  const RenderPassConfig pass =
      DsmDeghostingConfig().blendingPass(withRanks(BlendingType::Deghost, 2));
  const auto blending = referenced(pass);
  // Numbering: 0-1 weights, 2-3 nearest images, 4 composite.
  std::vector<Ref> expected(17, kUnused);
  expected[0] = {2, L::eShaderReadOnlyOptimal};
  expected[1] = {3, L::eShaderReadOnlyOptimal};
  // The input slots 0 to 14 are kept for the colours of up to 15 ranks, so the weight of rank k
  // sits at 15 + k however many ranks are in use. With two ranks the slots 2 to 14 stay unused.
  expected[15] = {0, L::eShaderReadOnlyOptimal};
  expected[16] = {1, L::eShaderReadOnlyOptimal};
  EXPECT_EQ(inputs(*blending[0]), expected);
  EXPECT_EQ(colors(*blending[0]), (std::vector<Ref>{{4, L::eColorAttachmentOptimal}}));
  EXPECT_EQ(blending[0]->subpassDescription().pDepthStencilAttachment, nullptr);
}

TEST(RenderSubpassReferences, clearsCoverTheUsedColourAttachmentsAndTheDepth) {
  const RenderPassConfig pass = DsmFastEngineConfig().mappingPass(withRanks(BlendingType::Fast, 2));
  const auto subpasses = referenced(pass);
  const std::vector<vk::ClearValue> values = pass.attachments.clearValues();
  // Rank 0 does have a depth attachment, yet asking for the depth aspect alone yields no clears;
  // depth appears only in the request for both aspects below.
  EXPECT_TRUE(subpasses[0]->clearAttachments(values, vk::ImageAspectFlagBits::eDepth).empty());
  const vk::ImageAspectFlags both =
      vk::ImageAspectFlagBits::eColor | vk::ImageAspectFlagBits::eDepth;
  const std::vector<vk::ClearAttachment> rank0 = subpasses[0]->clearAttachments(values, both);
  ASSERT_EQ(rank0.size(), 4u) << "map, weight, altitude and depth";
  // Vulkan counts this index within the subpass's colour slots, not within the pass: the altitude
  // is slot 2 here but attachment 4 of the pass.
  EXPECT_EQ(rank0[2].colorAttachment, 2u);
  EXPECT_EQ(rank0[3].aspectMask, vk::ImageAspectFlagBits::eDepth);
  EXPECT_EQ(rank0[3].clearValue.depthStencil.depth, 1.0f);
  // Index 3 is the first subpass of rank 1. Its third colour slot is unused and gets no clear,
  // which leaves map, weight and depth.
  EXPECT_EQ(subpasses[3]->clearAttachments(values, both).size(), 3u)
      << "rank 1 has no altitude attachment";
}

TEST(RenderSubpassFactory, refusesDeghostingWithoutRanksOrWithMoreThanTheProgramHolds) {
  EXPECT_EQ(messageOf<std::invalid_argument>([] {
              createSubpasses({BlendingConfig{BlendingType::Deghost, 0}});
            }),
            "DeghostBlendRenderSubpass: nearest camera count must not be 0");
  EXPECT_THROW(createSubpasses({BlendingConfig{BlendingType::Deghost, 16}}), std::invalid_argument);
  // 15 is the largest accepted count, matching the 15 colour slots in front of the weights.
  EXPECT_EQ(createSubpasses({BlendingConfig{BlendingType::Deghost, 15}}).size(), 1u);
  DescriptorInfoData data;
  data.infos.resize(1);
  // One descriptor meets an empty binding list. The last argument is null, so the count check has
  // to come before any use of it.
  EXPECT_EQ(messageOf<GpuError>([&] { RenderSubpass::writeDescriptor({}, data, nullptr); }),
            "RenderSubpass::writeDescriptor: binding count must match descriptor count");
}

class RenderSubpassTest : public VulkanTest {};

TEST_F(RenderSubpassTest, descriptorResourcesAreCheckedAgainstTheFrame) {
  GpuImplParams p = withRanks(BlendingType::Fast, 2);
  p.tileSize = 4;
  StitchingEngine engine(base(), 4, GroundModelType::Dsm, p);
  Frame frame = engine.createFrame(base());
  RenderSubpass& dsmMap = *engine.mapping().subpasses[0];
  // The texture list is empty while the step takes one texture; the message carries the step's
  // name, so the two subpasses can be told apart.
  EXPECT_EQ(
      messageOf<GpuError>([&] { dsmMap.descriptorInfo(frame, 0, Buffer(), nullptr, {}, nullptr); }),
      "Wrong texture for step DsmMap. Expected 1 was 0");
  EXPECT_EQ(messageOf<GpuError>([&] {
              engine.sampling().subpasses[0]->descriptorInfo(frame, 0, Buffer(), nullptr, {},
                                                             nullptr);
            }),
            "Wrong texture for step Sample. Expected 1 was 0");
  // The lookup takes a descriptor type and a position among the descriptors of that type: the
  // second input attachment is at binding 3. A type the step doesn't have throws.
  EXPECT_EQ(dsmMap.binding(vk::DescriptorType::eInputAttachment, 1), 3u);
  EXPECT_EQ(messageOf<GpuError>([&] { dsmMap.binding(vk::DescriptorType::eUniformBuffer, 0); }),
            "Could not find binding for descriptor");

  // A frame without either altitude attachment cannot be sampled.
  const AttachmentInfoList maps({EngineConfig::infoNearestMap(2, vk::AttachmentStoreOp::eStore),
                                 EngineConfig::infoBlendWeight(2, vk::ClearValue())});
  // A subpass without references is valid in Vulkan, and it is enough here because nothing is
  // rendered with this pass.
  const vk::SubpassDescription nothing({}, vk::PipelineBindPoint::eGraphics);
  const std::vector<vk::AttachmentDescription> descriptions = maps.descriptions();
  // Declared before the frame, so the pass is destroyed after it.
  vk::UniqueRenderPass pass =
      base().device().createRenderPassUnique(vk::RenderPassCreateInfo({}, descriptions, nothing));
  Frame bare(base(), maps, maps, maps, *pass, *pass, *pass, 4, 1);
  // One texture is supplied so that the count check passes and the altitude check is reached;
  // which view it is plays no part.
  const vk::ImageView texture = frame.nearestMap(0).viewForLayer(0, 0);
  EXPECT_EQ(messageOf<GpuError>([&] {
              engine.sampling().subpasses[0]->descriptorInfo(bare, 0, Buffer(), nullptr, {texture},
                                                             nullptr);
            }),
            "Wrong depth attachments configuration");
}

}  // namespace
}  // namespace quarn::vulkan
