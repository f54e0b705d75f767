/*
 * Checks how attachment lists number, expand and complete their entries, what the EngineConfig
 * factories put into them, and how a Frame turns three lists into images, views and framebuffers.
 * An entry made by a factory stands for a number of equal attachments; a list strings entries
 * together, and the resulting positions serve as binding numbers, description indices and clear
 * value indices alike. The list and factory tests need no device. The last test does: it builds a
 * render pass per list first, since the Frame constructor takes both, and then compares the views
 * and framebuffers for each layer.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/Frame.h"

#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/EngineConfig.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quarn::vulkan {
namespace {

using quarn::testing::messageOf;
using testing::VulkanTest;
using T = AttachmentType;
using L = vk::ImageLayout;
using Store = vk::AttachmentStoreOp;
using Load = vk::AttachmentLoadOp;

// Fills the four components alike, so a test can look at component 0 alone and still know what was
// passed in.
vk::ClearValue weightOf(std::uint32_t value) {
  return vk::ClearValue(
      vk::ClearColorValue(std::array<std::uint32_t, 4>{value, value, value, value}));
}

// Copies the raw 16 bytes of the union rather than reading one of its members, so it works whether
// the value was written as integers or floats. Comparing bits also allows a check for NaN, which
// never compares equal to itself as a float.
std::array<std::uint32_t, 4> bitsOf(vk::ClearValue const& value) {
  std::array<std::uint32_t, 4> bits;
  std::memcpy(bits.data(), &value, sizeof bits);
  return bits;
}

// Gives 3 + 3 + 2 attachments: the distance factory takes no count and yields two by itself. The
// tests below rely on this order, which puts nearest maps at 0 to 2, blend weights at 3 to 5 and
// distances at 6 and 7.
AttachmentInfoList threeRanks() {
  return AttachmentInfoList({EngineConfig::infoNearestMap(3, Store::eStore),
                             EngineConfig::infoBlendWeight(3, weightOf(65535)),
                             EngineConfig::infoDistanceToCamera(Store::eStore)});
}

TEST(AttachmentInfoList, numbersAttachmentsInListOrder) {
  const AttachmentInfoList list = threeRanks();
  EXPECT_EQ(list.count(), 8u);
  // A binding is the sum of the counts of the entries before it plus the index within its own
  // kind, so the second distance attachment is 3 + 3 + 1 = 7.
  EXPECT_EQ(list.binding(T::NearestMap, 2), 2u);
  EXPECT_EQ(list.binding(T::BlendWeight, 0), 3u);
  EXPECT_EQ(list.binding(T::DistanceToCamera, 1), 7u);
  EXPECT_EQ(list.getReference(T::BlendWeight, 1, L::eGeneral),
            vk::AttachmentReference(4, L::eGeneral));
  // Index 2 is the first one past the two distance attachments. A kind that is present but too
  // short gets a different message from a kind that is absent, which is checked further down.
  EXPECT_EQ(messageOf<GpuError>([&] { list.binding(T::DistanceToCamera, 2); }),
            "Insufficient number of attachments");
  EXPECT_EQ(
      messageOf<GpuError>([&] {
        // The first request is valid and the second is one past the end, so a single bad index
        // makes the whole call throw instead of returning a shortened list.
        list.getReferences({{T::NearestMap, 0, L::eGeneral}, {T::NearestMap, 3, L::eGeneral}});
      }),
      "Insufficient number of attachments");
  EXPECT_EQ(messageOf<GpuError>([&] { list.binding(T::CompositeImage, 0); }),
            "Attachment not found");
  EXPECT_EQ(messageOf<GpuError>([&] { list.get(T::OcclusionFlag); }), "Attachment not found");
  // Asking for the count of an absent kind gives zero, whereas binding and get throw, so countFor
  // is the one to use for probing.
  EXPECT_EQ(list.countFor(T::OcclusionFlag), 0u);

  // Both vectors are expanded to one element per attachment, not per entry. Vulkan pairs clear
  // values with attachments by index, so the two must have equal length and order.
  const std::vector<vk::AttachmentDescription> descriptions = list.descriptions();
  const std::vector<vk::ClearValue> clears = list.clearValues();
  ASSERT_EQ(descriptions.size(), 8u);
  ASSERT_EQ(clears.size(), 8u);
  const vk::Format formats[] = {vk::Format::eR32Sint,   vk::Format::eR32Sint,  vk::Format::eR32Sint,
                                vk::Format::eR16Uint,   vk::Format::eR16Uint,  vk::Format::eR16Uint,
                                vk::Format::eD32Sfloat, vk::Format::eD32Sfloat};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(descriptions[i].format, formats[i]) << i;
  // These bits are -1 in the signed format of the nearest map, the index that marks a pixel
  // without a camera.
  EXPECT_EQ(bitsOf(clears[0])[0], 0xFFFFFFFFu);
  EXPECT_EQ(bitsOf(clears[3])[0], 65535u) << "the rank-0 weight starts at the given value";
  EXPECT_EQ(bitsOf(clears[4])[0], 0u) << "the other ranks start at zero";
  // Depth 1.0 is the far end of the usual depth range, so with a less-than test whatever is drawn
  // first wins over the cleared value.
  EXPECT_EQ(clears[6].depthStencil.depth, 1.0f);
}

TEST(AttachmentInfoList, addMissingAppendsOnlyKindsThatAreAbsentOrEmpty) {
  // The list starts with one filled kind and one kind that has an entry but zero attachments, so
  // both meanings of missing are covered once the occlusion flag, which has no entry, is added.
  AttachmentInfoList list({EngineConfig::infoNearestMap(2, Store::eStore),
                           EngineConfig::infoBlendWeight(0, weightOf(1))});
  list.addMissing(AttachmentInfoList({EngineConfig::infoNearestMap(5, Store::eDontCare),
                                      EngineConfig::infoBlendWeight(2, weightOf(7)),
                                      EngineConfig::infoOcclusionFlag()}));
  // The empty blend weight entry stays where it is and the filled one is appended behind it, which
  // makes four entries rather than three. Since the empty entry counts zero, it shifts no binding.
  ASSERT_EQ(list.infos().size(), 4u);
  EXPECT_EQ(list.countFor(T::NearestMap), 2u) << "the first list decides";
  // The existing entry is kept whole: neither the count of 5 nor the store operation of the second
  // list leaks into it.
  EXPECT_EQ(list.get(T::NearestMap).description.storeOp, Store::eStore);
  EXPECT_EQ(list.infos()[2].type, T::BlendWeight);
  EXPECT_EQ(list.infos()[3].type, T::OcclusionFlag);
  EXPECT_EQ(list.count(), 2u + 0u + 2u + 1u);
}

TEST(EngineConfigFactories, describeEveryKindOfAttachment) {
  struct Case {
    AttachmentInfo info;
    T type;
    std::uint64_t count;
    vk::Format format;
    Load load;
    Store store;
    L initial, final;
    // Holds the raw usage bits, so that a missing or an extra flag fails alike. For example, 0x93
    // is input attachment (0x80), colour attachment (0x10), transfer destination (0x02) and
    // transfer source (0x01); the depth kinds have 0x20 in place of 0x10.
    std::uint32_t usage;
    vk::ImageAspectFlags aspect;
    std::uint64_t layers;
  };
  const vk::ImageAspectFlags color = vk::ImageAspectFlagBits::eColor;
  const vk::ImageAspectFlags depth = vk::ImageAspectFlagBits::eDepth;
  // Count and layers are easily confused: the 3 given for the accumulated weight becomes layers of
  // a single attachment, while the nearest image takes both, here 4 attachments of 2 layers.
  const Case cases[] = {
      {EngineConfig::infoNearestMap(2, Store::eDontCare), T::NearestMap, 2, vk::Format::eR32Sint,
       Load::eLoad, Store::eDontCare, L::eColorAttachmentOptimal, L::eColorAttachmentOptimal, 0x93,
       color, 1},
      {EngineConfig::infoBlendWeight(1, weightOf(9)), T::BlendWeight, 1, vk::Format::eR16Uint,
       Load::eLoad, Store::eStore, L::eColorAttachmentOptimal, L::eColorAttachmentOptimal, 0x93,
       color, 1},
      {EngineConfig::infoAccumulatedBlendWeight(3), T::AccumulatedBlendWeight, 1,
       vk::Format::eR32Sfloat, Load::eLoad, Store::eStore, L::eColorAttachmentOptimal,
       L::eColorAttachmentOptimal, 0x93, color, 3},
      {EngineConfig::infoMeshAltitude(Store::eStore), T::MeshAltitude, 1, vk::Format::eD32Sfloat,
       Load::eLoad, Store::eStore, L::eDepthStencilAttachmentOptimal,
       L::eDepthStencilAttachmentOptimal, 0xA2, depth, 1},
      {EngineConfig::infoDsmAltitude(Store::eStore), T::DsmAltitude, 1, vk::Format::eR32Sfloat,
       Load::eLoad, Store::eStore, L::eColorAttachmentOptimal, L::eColorAttachmentOptimal, 0x92,
       color, 1},
      {EngineConfig::infoDistanceToCamera(Store::eDontCare), T::DistanceToCamera, 2,
       vk::Format::eD32Sfloat, Load::eClear, Store::eDontCare, L::eShaderReadOnlyOptimal,
       L::eShaderReadOnlyOptimal, 0xA2, depth, 1},
      {EngineConfig::infoNearestImage(4, vk::Format::eR16Unorm, 2, Load::eLoad, Store::eStore,
                                      L::eUndefined),
       T::NearestImage, 4, vk::Format::eR16Unorm, Load::eLoad, Store::eStore, L::eUndefined,
       L::eColorAttachmentOptimal, 0x93, color, 2},
      {EngineConfig::infoOcclusionFlag(), T::OcclusionFlag, 1, vk::Format::eR8Uint, Load::eLoad,
       Store::eDontCare, L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal, 0x92, color, 1},
      {EngineConfig::infoCompositeImage(vk::Format::eR8G8B8A8Unorm, 5, Load::eClear, Store::eStore,
                                        L::eUndefined, L::eTransferSrcOptimal),
       T::CompositeImage, 1, vk::Format::eR8G8B8A8Unorm, Load::eClear, Store::eStore, L::eUndefined,
       L::eTransferSrcOptimal, 0x11, color, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.type));
    const AttachmentInfo& i = c.info;
    EXPECT_EQ(i.type, c.type);
    EXPECT_EQ(i.count, c.count);
    // One clear value per attachment keeps the expanded clear values in step with the expanded
    // descriptions.
    EXPECT_EQ(i.clearValues.size(), c.count);
    EXPECT_EQ(i.description.format, c.format);
    EXPECT_EQ(i.description.samples, vk::SampleCountFlagBits::e1);
    EXPECT_EQ(i.description.loadOp, c.load);
    EXPECT_EQ(i.description.storeOp, c.store);
    EXPECT_EQ(i.description.stencilLoadOp, Load::eDontCare);
    EXPECT_EQ(i.description.stencilStoreOp, Store::eDontCare);
    EXPECT_EQ(i.description.initialLayout, c.initial);
    EXPECT_EQ(i.description.finalLayout, c.final);
    EXPECT_EQ(static_cast<std::uint32_t>(i.usage), c.usage);
    EXPECT_EQ(i.aspect, c.aspect);
    EXPECT_EQ(i.layers, c.layers);
  }
  const AttachmentInfo dsm = EngineConfig::infoDsmAltitude(Store::eStore);
  // 0x7FC00000 is the bit pattern of a quiet float NaN, hence the comparison by bits.
  EXPECT_EQ(bitsOf(dsm.clearValues[0]),
            (std::array<std::uint32_t, 4>{0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000}));
  EXPECT_EQ(EngineConfig::infoBlendWeight(0, weightOf(9)).count, 0u);
  EXPECT_EQ(messageOf<GpuError>([] { toString(static_cast<T>(9)); }), "Unhandled AttachmentType");
}

TEST(EngineConfigDependencies, orderStagesAndAccesses) {
  using D = EngineConfig::DependencyType;
  using S = vk::PipelineStageFlagBits;
  using A = vk::AccessFlagBits;
  // Depth may be written before or after the fragment shader runs, so a dependency on depth writes
  // has to name both test stages.
  const vk::PipelineStageFlags tests = S::eEarlyFragmentTests | S::eLateFragmentTests;
  struct Case {
    D type;
    vk::PipelineStageFlags src, dst;
    vk::AccessFlags srcAccess, dstAccess;
  };
  const Case cases[] = {
      {D::DepthWriteToInputRead, tests, S::eFragmentShader, A::eDepthStencilAttachmentWrite,
       A::eInputAttachmentRead},
      {D::DepthWriteToDepthReadWrite, tests, tests, A::eDepthStencilAttachmentWrite,
       A::eDepthStencilAttachmentRead | A::eDepthStencilAttachmentWrite},
      {D::InputReadToInputRead, S::eFragmentShader, S::eFragmentShader, A::eInputAttachmentRead,
       A::eInputAttachmentRead},
      {D::ColorWriteToTransferRead, S::eColorAttachmentOutput, S::eTransfer,
       A::eColorAttachmentWrite, A::eTransferRead},
      {D::ColorWriteToInputRead, S::eColorAttachmentOutput, S::eFragmentShader,
       A::eColorAttachmentWrite, A::eInputAttachmentRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The two subpass numbers differ, so swapping source and destination would show.
    EXPECT_EQ(
        EngineConfig::dependency(c.type, 2, VK_SUBPASS_EXTERNAL),
        vk::SubpassDependency(2, VK_SUBPASS_EXTERNAL, c.src, c.dst, c.srcAccess, c.dstAccess, {}));
  }
  EXPECT_EQ(messageOf<GpuError>([] { EngineConfig::dependency(static_cast<D>(5), 0, 1); }),
            "Invalid DependencyType");
}

// A render pass over all attachments of a list whose only subpass uses none of them:
// enough to build framebuffers against.
vk::UniqueRenderPass passOver(VulkanBase& base, AttachmentInfoList const& list) {
  // The create info only points at the descriptions and the subpass, so both are named locals that
  // live until the render pass has been created.
  const std::vector<vk::AttachmentDescription> descriptions = list.descriptions();
  const vk::SubpassDescription subpass({}, vk::PipelineBindPoint::eGraphics);
  return base.device().createRenderPassUnique(vk::RenderPassCreateInfo({}, descriptions, subpass));
}

class FrameTest : public VulkanTest {};

TEST_F(FrameTest, holdsEveryAttachmentOnceAndAttachesLayersPerFramebuffer) {
  const vk::Format rgba = vk::Format::eR8G8B8A8Unorm;
  // The three lists overlap on purpose: nearest maps occur in two of them and nearest images in
  // two, with different store operations. The frame must hold 3 and 2 of them, not 6 and 4.
  const AttachmentInfoList mapping({EngineConfig::infoNearestMap(3, Store::eStore),
                                    EngineConfig::infoDistanceToCamera(Store::eStore)});
  const AttachmentInfoList sampling(
      {EngineConfig::infoNearestImage(2, rgba, 4, Load::eLoad, Store::eStore,
                                      L::eColorAttachmentOptimal),
       EngineConfig::infoNearestMap(3, Store::eDontCare)});
  const AttachmentInfoList blending({EngineConfig::infoNearestImage(
      2, rgba, 4, Load::eLoad, Store::eDontCare, L::eColorAttachmentOptimal)});
  vk::UniqueRenderPass p0 = passOver(base(), mapping);
  vk::UniqueRenderPass p1 = passOver(base(), sampling);
  vk::UniqueRenderPass p2 = passOver(base(), blending);
  Frame frame(base(), mapping, sampling, blending, *p0, *p1, *p2, 8, 4);

  EXPECT_EQ(frame.countFor(T::NearestMap), 3u);
  EXPECT_EQ(frame.countFor(T::NearestImage), 2u);
  EXPECT_EQ(frame.nearestImage(1).numLayers(), 4u);
  EXPECT_EQ(frame.nearestMap(2).extent2D(), (vk::Extent2D{8, 8}));
  EXPECT_THROW(frame.nearestMap(3), std::out_of_range);
  EXPECT_FALSE(frame.contains(T::CompositeImage));
  EXPECT_EQ(messageOf<std::out_of_range>([&] { frame.compositeImage(); }),
            "unordered_map::at: key not found");
  EXPECT_EQ(frame.formatFor(T::NearestImage), rgba);
  // An unknown kind is reported as GpuError here but as std::out_of_range by the image accessors
  // above, so a caller has to catch the right type.
  EXPECT_THROW(frame.formatFor(T::BlendWeight), GpuError);

  // The sampling pass numbers its nearest maps after its two nearest images.
  for (std::uint64_t layer = 0; layer < 4; ++layer) {
    SCOPED_TRACE(layer);
    // The views follow the order of the list passed in, which must match the attachment order of
    // the render pass the framebuffer is made for.
    const std::vector<vk::ImageView> views = frame.makeImageViews(sampling, layer);
    ASSERT_EQ(views.size(), 5u);
    EXPECT_EQ(views[0], frame.nearestImage(0).viewForLayer(layer, 0));
    EXPECT_EQ(views[1], frame.nearestImage(1).viewForLayer(layer, 0));
    for (std::uint64_t k = 0; k < 3; ++k) {
      // Nearest maps have a single layer, so the same view 0 is attached whichever layer of the
      // nearest images is being rendered.
      EXPECT_EQ(views[2 + k], frame.nearestMap(k).viewForLayer(0, 0));
    }
    EXPECT_TRUE(frame.frameBufferSampling(layer));
    EXPECT_TRUE(frame.frameBufferBlending(layer));
  }
  EXPECT_TRUE(frame.frameBufferMapping());
  // Layers run from 0 to 3, so 4 is the first invalid one.
  EXPECT_THROW(frame.frameBufferSampling(4), std::out_of_range);
  EXPECT_THROW(frame.frameBufferBlending(4), std::out_of_range);
}

}  // namespace
}  // namespace quarn::vulkan
