#pragma once

// The attachments of the three render passes of a tile (mapping, sampling, blending) and
// the frame that owns their images and framebuffers.

#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace quarn::vulkan {

/// Kinds of attachment, as the GPU programs use them.
enum class AttachmentType : std::int32_t {
  NearestMap = 0,              ///< camera index per pixel, one attachment per nearest rank
  BlendWeight = 1,             ///< 16-bit blend weight per pixel, one per nearest rank
  AccumulatedBlendWeight = 2,  ///< sum of weights, one layer per capture layer
  MeshAltitude = 3,            ///< encoded ground-mesh altitude, as depth
  DsmAltitude = 4,             ///< encoded DSM altitude
  DistanceToCamera = 5,        ///< distance to the ranked camera, as depth; two attachments
  NearestImage = 6,            ///< sampled colour per rank, one layer per capture layer
  CompositeImage = 7,          ///< the blended tile, one layer per capture layer
  OcclusionFlag = 8,           ///< set where the ranked camera is hidden by the terrain
};

/// The name of the type ("NearestMap"); GpuError "Unhandled AttachmentType" otherwise.
std::string toString(AttachmentType type);

/// One kind of attachment in one render pass: how many, their description (shared by all
/// of them), clear values, image usage, aspect and layer count.
struct AttachmentInfo {
  /// The count is the number of clear values.
  AttachmentInfo(AttachmentType type, std::vector<vk::ClearValue> clearValues,
                 vk::AttachmentDescription description, vk::ImageUsageFlags usage,
                 vk::ImageAspectFlags aspect, std::uint64_t layers);

  AttachmentType type;
  std::uint64_t count;
  std::vector<vk::ClearValue> clearValues;
  vk::AttachmentDescription description;
  vk::ImageUsageFlags usage;
  vk::ImageAspectFlags aspect;
  std::uint64_t layers;
};

/// The ordered attachment list of one render pass. The attachments of the first info are
/// numbered 0 to count - 1, those of the next follow; a type is looked up by its first info.
class AttachmentInfoList {
 public:
  AttachmentInfoList() = default;
  explicit AttachmentInfoList(std::vector<AttachmentInfo> const& infos);

  /// Appends each info of `other` whose type this list lacks or holds with count 0.
  void addMissing(AttachmentInfoList const& other);

  /// Count of the type's first info; 0 without one.
  std::uint64_t countFor(AttachmentType type) const;
  std::vector<AttachmentInfo> const& infos() const { return m_infos; }
  /// The type's first info; GpuError "Attachment not found" without one.
  AttachmentInfo const& get(AttachmentType type) const;
  /// The attachment number of attachment `index` of the type. GpuError "Attachment not
  /// found" for an absent type, "Insufficient number of attachments" for an index not
  /// below the count.
  std::uint64_t binding(AttachmentType type, std::uint64_t index) const;
  /// Number of attachments.
  std::uint64_t count() const;
  /// Descriptions and clear values of all attachments, in numbering order.
  std::vector<vk::AttachmentDescription> descriptions() const;
  std::vector<vk::ClearValue> clearValues() const;
  vk::AttachmentReference getReference(AttachmentType type, std::uint64_t index,
                                       vk::ImageLayout layout) const;
  std::vector<vk::AttachmentReference> getReferences(
      std::vector<std::tuple<AttachmentType, std::uint64_t, vk::ImageLayout>> const& references)
      const;

 private:
  std::vector<AttachmentInfo> m_infos;
};

/// Every attachment image of one tile being rendered and the framebuffers of the three
/// passes. Movable, never copied; built and then owned by one stage at a time.
class Frame {
 public:
  /// An empty frame with no images, as a pool slot before the real frame is moved in.
  Frame() = default;
  /// Merges the three lists (a kind named by several passes takes count, format and
  /// layers from the first), makes one tileSize x tileSize image per attachment, the
  /// mapping framebuffer and one sampling and one blending framebuffer per layer index.
  Frame(VulkanBase& base, AttachmentInfoList const& mapping, AttachmentInfoList const& sampling,
        AttachmentInfoList const& blending, vk::RenderPass mappingPass, vk::RenderPass samplingPass,
        vk::RenderPass blendingPass, std::uint64_t tileSize, std::uint64_t layerCount);

  /// std::out_of_range for a type without images or an index past them.
  Image& attachment(AttachmentType type, std::uint64_t index);
  Image& nearestMap(std::uint64_t index) { return attachment(AttachmentType::NearestMap, index); }
  Image& blendWeight(std::uint64_t index) { return attachment(AttachmentType::BlendWeight, index); }
  Image& distanceToCamera(std::uint64_t index) {
    return attachment(AttachmentType::DistanceToCamera, index);
  }
  Image& nearestImage(std::uint64_t index) {
    return attachment(AttachmentType::NearestImage, index);
  }
  Image& compositeImage() { return attachment(AttachmentType::CompositeImage, 0); }
  Image& occlusionFlag() { return attachment(AttachmentType::OcclusionFlag, 0); }

  std::uint64_t countFor(AttachmentType type) const { return m_attachmentInfos.countFor(type); }
  bool contains(AttachmentType type) const { return countFor(type) != 0; }
  vk::Format formatFor(AttachmentType type) const;
  std::uint64_t layerCount() const { return m_layerCount; }

  vk::Framebuffer frameBufferMapping() const { return *m_mappingFramebuffer; }
  /// std::out_of_range past the layer count.
  vk::Framebuffer frameBufferSampling(std::uint64_t layer) const;
  vk::Framebuffer frameBufferBlending(std::uint64_t layer) const;

  /// The framebuffer views of a pass for layer index `layer`, in the pass's numbering: a
  /// layered attachment gives its layer `layer`, a single-layer one its only layer.
  std::vector<vk::ImageView> makeImageViews(AttachmentInfoList const& list, std::uint64_t layer);

  /// One DEBUG line per attachment image: type, index, number and handle.
  void logImageHandlesForDebugging() const;

 private:
  std::uint64_t m_layerCount = 0;
  AttachmentInfoList m_attachmentInfos;
  std::unordered_map<AttachmentType, std::vector<Image>> m_images;
  vk::UniqueFramebuffer m_mappingFramebuffer;
  std::vector<vk::UniqueFramebuffer> m_samplingFramebuffers;
  std::vector<vk::UniqueFramebuffer> m_blendingFramebuffers;
};

/// Records the layout transitions that a frame's attachments need before its first mapping
/// pass: from undefined to the layout each pass first uses them in.
void recordFirstMappingTransitions(VulkanBase& base, vk::CommandBuffer cmd, Frame& frame);

}  // namespace quarn::vulkan
