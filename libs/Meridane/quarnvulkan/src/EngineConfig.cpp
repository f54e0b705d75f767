#include "Meridane/quarnvulkan/src/EngineConfig.h"

#include "Meridane/quarnvulkan/src/Errors.h"

#include <array>
#include <limits>

namespace quarn::vulkan {

namespace {

using Usage = vk::ImageUsageFlagBits;
using L = vk::ImageLayout;

const vk::ImageUsageFlags kReadBackColor = Usage::eColorAttachment | Usage::eInputAttachment |
                                           Usage::eTransferSrc | Usage::eTransferDst;
const vk::ImageUsageFlags kColor =
    Usage::eColorAttachment | Usage::eInputAttachment | Usage::eTransferDst;
const vk::ImageUsageFlags kDepth =
    Usage::eDepthStencilAttachment | Usage::eInputAttachment | Usage::eTransferDst;

vk::AttachmentDescription description(vk::Format format, vk::AttachmentLoadOp load,
                                      vk::AttachmentStoreOp store, vk::ImageLayout initial,
                                      vk::ImageLayout final) {
  return vk::AttachmentDescription({}, format, vk::SampleCountFlagBits::e1, load, store,
                                   vk::AttachmentLoadOp::eDontCare,
                                   vk::AttachmentStoreOp::eDontCare, initial, final);
}

vk::ClearValue zero() { return vk::ClearValue(vk::ClearColorValue(std::array<float, 4>{})); }

vk::ClearValue farDepth() { return vk::ClearValue(vk::ClearDepthStencilValue(1.0f, 0)); }

AttachmentInfo single(AttachmentType type, vk::ClearValue clear, vk::AttachmentDescription d,
                      vk::ImageUsageFlags usage, vk::ImageAspectFlags aspect,
                      std::uint64_t layers) {
  return AttachmentInfo(type, {clear}, d, usage, aspect, layers);
}

}  // namespace

AttachmentInfo EngineConfig::infoNearestMap(std::uint64_t count, vk::AttachmentStoreOp store) {
  const vk::ClearValue none(vk::ClearColorValue(std::array<std::int32_t, 4>{-1, -1, -1, -1}));
  return AttachmentInfo(AttachmentType::NearestMap, std::vector<vk::ClearValue>(count, none),
                        description(vk::Format::eR32Sint, vk::AttachmentLoadOp::eLoad, store,
                                    L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
                        kReadBackColor, vk::ImageAspectFlagBits::eColor, 1);
}

AttachmentInfo EngineConfig::infoBlendWeight(std::uint64_t count, vk::ClearValue const& first) {
  std::vector<vk::ClearValue> clears(count, zero());
  if (count > 0) clears[0] = first;
  return AttachmentInfo(AttachmentType::BlendWeight, std::move(clears),
                        description(vk::Format::eR16Uint, vk::AttachmentLoadOp::eLoad,
                                    vk::AttachmentStoreOp::eStore, L::eColorAttachmentOptimal,
                                    L::eColorAttachmentOptimal),
                        kReadBackColor, vk::ImageAspectFlagBits::eColor, 1);
}

AttachmentInfo EngineConfig::infoAccumulatedBlendWeight(std::uint64_t layers) {
  return single(AttachmentType::AccumulatedBlendWeight, zero(),
                description(vk::Format::eR32Sfloat, vk::AttachmentLoadOp::eLoad,
                            vk::AttachmentStoreOp::eStore, L::eColorAttachmentOptimal,
                            L::eColorAttachmentOptimal),
                kReadBackColor, vk::ImageAspectFlagBits::eColor, layers);
}

AttachmentInfo EngineConfig::infoMeshAltitude(vk::AttachmentStoreOp store) {
  return single(AttachmentType::MeshAltitude, farDepth(),
                description(vk::Format::eD32Sfloat, vk::AttachmentLoadOp::eLoad, store,
                            L::eDepthStencilAttachmentOptimal, L::eDepthStencilAttachmentOptimal),
                kDepth, vk::ImageAspectFlagBits::eDepth, 1);
}

AttachmentInfo EngineConfig::infoDsmAltitude(vk::AttachmentStoreOp store) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return single(AttachmentType::DsmAltitude,
                vk::ClearValue(vk::ClearColorValue(std::array<float, 4>{nan, nan, nan, nan})),
                description(vk::Format::eR32Sfloat, vk::AttachmentLoadOp::eLoad, store,
                            L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
                kColor, vk::ImageAspectFlagBits::eColor, 1);
}

AttachmentInfo EngineConfig::infoDistanceToCamera(vk::AttachmentStoreOp store) {
  return AttachmentInfo(AttachmentType::DistanceToCamera, {farDepth(), farDepth()},
                        description(vk::Format::eD32Sfloat, vk::AttachmentLoadOp::eClear, store,
                                    L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal),
                        kDepth, vk::ImageAspectFlagBits::eDepth, 1);
}

AttachmentInfo EngineConfig::infoNearestImage(std::uint64_t count, vk::Format format,
                                              std::uint64_t layers, vk::AttachmentLoadOp load,
                                              vk::AttachmentStoreOp store,
                                              vk::ImageLayout initial) {
  return AttachmentInfo(AttachmentType::NearestImage, std::vector<vk::ClearValue>(count, zero()),
                        description(format, load, store, initial, L::eColorAttachmentOptimal),
                        kReadBackColor, vk::ImageAspectFlagBits::eColor, layers);
}

AttachmentInfo EngineConfig::infoOcclusionFlag() {
  return single(AttachmentType::OcclusionFlag, zero(),
                description(vk::Format::eR8Uint, vk::AttachmentLoadOp::eLoad,
                            vk::AttachmentStoreOp::eDontCare, L::eShaderReadOnlyOptimal,
                            L::eShaderReadOnlyOptimal),
                kColor, vk::ImageAspectFlagBits::eColor, 1);
}

AttachmentInfo EngineConfig::infoCompositeImage(vk::Format format, std::uint64_t layers,
                                                vk::AttachmentLoadOp load,
                                                vk::AttachmentStoreOp store,
                                                vk::ImageLayout initial, vk::ImageLayout final) {
  return single(AttachmentType::CompositeImage, zero(),
                description(format, load, store, initial, final),
                Usage::eColorAttachment | Usage::eTransferSrc, vk::ImageAspectFlagBits::eColor,
                layers);
}

vk::SubpassDependency EngineConfig::dependency(DependencyType type, std::uint32_t source,
                                               std::uint32_t destination) {
  using S = vk::PipelineStageFlagBits;
  using A = vk::AccessFlagBits;
  const vk::PipelineStageFlags depthTests = S::eEarlyFragmentTests | S::eLateFragmentTests;
  switch (type) {
    case DependencyType::DepthWriteToInputRead:
      return {source, destination, depthTests, S::eFragmentShader,
              A::eDepthStencilAttachmentWrite, A::eInputAttachmentRead};
    case DependencyType::DepthWriteToDepthReadWrite:
      return {source, destination, depthTests, depthTests, A::eDepthStencilAttachmentWrite,
              A::eDepthStencilAttachmentRead | A::eDepthStencilAttachmentWrite};
    case DependencyType::InputReadToInputRead:
      return {source, destination, S::eFragmentShader, S::eFragmentShader,
              A::eInputAttachmentRead, A::eInputAttachmentRead};
    case DependencyType::ColorWriteToTransferRead:
      return {source, destination, S::eColorAttachmentOutput, S::eTransfer,
              A::eColorAttachmentWrite, A::eTransferRead};
    case DependencyType::ColorWriteToInputRead:
      return {source, destination, S::eColorAttachmentOutput, S::eFragmentShader,
              A::eColorAttachmentWrite, A::eInputAttachmentRead};
  }
  throw GpuError("Invalid DependencyType");
}

}  // namespace quarn::vulkan
