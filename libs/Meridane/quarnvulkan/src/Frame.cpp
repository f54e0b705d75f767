/*
 * Builds the images and framebuffers that the mapping, sampling and blending passes of a tile
 * render into. One AttachmentInfoList per pass fixes the attachment order, and references,
 * descriptions, clear values and framebuffer views all follow it, so they agree as long as they
 * come from the same list. Frame merges the three lists, allocates one shared set of images from
 * the result and then makes framebuffers per pass. The images start in the undefined layout, and
 * recordFirstMappingTransitions records the barriers that take those it covers out of it.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/Frame.h"

#include "Common/utils/Log.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <stdexcept>
#include <utility>

namespace quarn::vulkan {

std::string toString(AttachmentType type) {
  switch (type) {
    case AttachmentType::NearestMap:
      return "NearestMap";
    case AttachmentType::BlendWeight:
      return "BlendWeight";
    case AttachmentType::AccumulatedBlendWeight:
      return "AccumulatedBlendWeight";
    case AttachmentType::MeshAltitude:
      return "MeshAltitude";
    case AttachmentType::DsmAltitude:
      return "DsmAltitude";
    case AttachmentType::DistanceToCamera:
      return "DistanceToCamera";
    case AttachmentType::NearestImage:
      return "NearestImage";
    case AttachmentType::CompositeImage:
      return "CompositeImage";
    case AttachmentType::OcclusionFlag:
      return "OcclusionFlag";
  }
  // Reached only for a value outside the enumerators above, such as one cast from an integer.
  // Without a default label, compilers can warn when a new enumerator is not handled.
  throw GpuError("Unhandled AttachmentType");
}

// The attachment count is the number of clear values, so each attachment needs one even if its
// load op does not clear. Members initialise in declaration order, so count has to be declared
// before clearValues, which moves the vector away.
AttachmentInfo::AttachmentInfo(AttachmentType attachmentType, std::vector<vk::ClearValue> values,
                               vk::AttachmentDescription attachmentDescription,
                               vk::ImageUsageFlags imageUsage, vk::ImageAspectFlags imageAspect,
                               std::uint64_t layerCount)
    : type(attachmentType),
      count(values.size()),
      clearValues(std::move(values)),
      description(attachmentDescription),
      usage(imageUsage),
      aspect(imageAspect),
      layers(layerCount) {}

AttachmentInfoList::AttachmentInfoList(std::vector<AttachmentInfo> const& infos) : m_infos(infos) {}

// The receiver's entry wins: a type already present keeps its own format, usage, layers and count,
// and other's entry for it is dropped whole. An entry with count 0 is treated as absent.
void AttachmentInfoList::addMissing(AttachmentInfoList const& other) {
  for (AttachmentInfo const& info : other.m_infos) {
    if (countFor(info.type) == 0) m_infos.push_back(info);
  }
}

std::uint64_t AttachmentInfoList::countFor(AttachmentType type) const {
  for (AttachmentInfo const& info : m_infos) {
    if (info.type == type) return info.count;
  }
  return 0;
}

// The reference points into m_infos and can dangle once addMissing grows the list.
AttachmentInfo const& AttachmentInfoList::get(AttachmentType type) const {
  for (AttachmentInfo const& info : m_infos) {
    if (info.type == type) return info;
  }
  throw GpuError("Attachment not found");
}

// Entries occupy consecutive slots in list order. With 4 NearestMap followed by 4 BlendWeight,
// BlendWeight 2 gets 4 + 2 = 6. Reordering the list therefore renumbers the attachments of the
// render pass built from it.
std::uint64_t AttachmentInfoList::binding(AttachmentType type, std::uint64_t index) const {
  std::uint64_t before = 0;
  for (AttachmentInfo const& info : m_infos) {
    if (info.type == type) {
      if (index >= info.count) throw GpuError("Insufficient number of attachments");
      return before + index;
    }
    before += info.count;
  }
  throw GpuError("Attachment not found");
}

std::uint64_t AttachmentInfoList::count() const {
  std::uint64_t total = 0;
  for (AttachmentInfo const& info : m_infos) total += info.count;
  return total;
}

std::vector<vk::AttachmentDescription> AttachmentInfoList::descriptions() const {
  std::vector<vk::AttachmentDescription> result;
  for (AttachmentInfo const& info : m_infos)
    result.insert(result.end(), info.count, info.description);
  return result;
}

// Vulkan looks clear values up by attachment number, so these must stay in the order that
// binding() counts.
std::vector<vk::ClearValue> AttachmentInfoList::clearValues() const {
  std::vector<vk::ClearValue> result;
  for (AttachmentInfo const& info : m_infos) {
    result.insert(result.end(), info.clearValues.begin(), info.clearValues.end());
  }
  return result;
}

vk::AttachmentReference AttachmentInfoList::getReference(AttachmentType type, std::uint64_t index,
                                                         vk::ImageLayout layout) const {
  return vk::AttachmentReference(asU32(binding(type, index)), layout);
}

std::vector<vk::AttachmentReference> AttachmentInfoList::getReferences(
    std::vector<std::tuple<AttachmentType, std::uint64_t, vk::ImageLayout>> const& references)
    const {
  std::vector<vk::AttachmentReference> result;
  for (auto const& [type, index, layout] : references) {
    result.push_back(getReference(type, index, layout));
  }
  return result;
}

// For a type listed by several passes, the images take the format, usage and layers of the first
// list that has it, in the order mapping, sampling, blending. That entry's usage flags must
// therefore cover the later passes too, and a larger count in a later list makes attachment()
// throw while its framebuffer is built.
Frame::Frame(VulkanBase& base, AttachmentInfoList const& mapping,
             AttachmentInfoList const& sampling, AttachmentInfoList const& blending,
             vk::RenderPass mappingPass, vk::RenderPass samplingPass, vk::RenderPass blendingPass,
             std::uint64_t tileSize, std::uint64_t layerCount)
    : m_layerCount(layerCount), m_attachmentInfos(mapping) {
  m_attachmentInfos.addMissing(sampling);
  m_attachmentInfos.addMissing(blending);
  const vk::Extent2D extent{asU32(tileSize), asU32(tileSize)};
  for (AttachmentInfo const& info : m_attachmentInfos.infos()) {
    std::vector<Image>& images = m_images[info.type];
    images.resize(info.count);
    for (Image& image : images) {
      image = Image(base, info.description.format, extent, info.layers,
                    Image::Properties{info.usage, vk::MemoryPropertyFlagBits::eDeviceLocal,
                                      info.aspect, vk::ImageTiling::eOptimal, true});
    }
  }
  vk::Device device = base.device();
  auto framebuffer = [&](vk::RenderPass pass, AttachmentInfoList const& list, std::uint64_t layer) {
    const std::vector<vk::ImageView> views = makeImageViews(list, layer);
    return device.createFramebufferUnique(
        vk::FramebufferCreateInfo({}, pass, views, extent.width, extent.height, 1));
  };
  // Mapping gets a single framebuffer on layer 0, while sampling and blending get one for each
  // layer, so that a pass writes one image layer at a time.
  m_mappingFramebuffer = framebuffer(mappingPass, mapping, 0);
  for (std::uint64_t layer = 0; layer < layerCount; ++layer) {
    m_samplingFramebuffers.push_back(framebuffer(samplingPass, sampling, layer));
    m_blendingFramebuffers.push_back(framebuffer(blendingPass, blending, layer));
  }
  logImageHandlesForDebugging();
}

// An unknown type and an index past the type's count both end in std::out_of_range.
Image& Frame::attachment(AttachmentType type, std::uint64_t index) {
  const auto found = m_images.find(type);
  if (found == m_images.end()) {
    throw std::out_of_range("unordered_map::at: key not found");
  }
  return found->second.at(index);
}

vk::Format Frame::formatFor(AttachmentType type) const {
  return m_attachmentInfos.get(type).description.format;
}

vk::Framebuffer Frame::frameBufferSampling(std::uint64_t layer) const {
  return *m_samplingFramebuffers.at(layer);
}

vk::Framebuffer Frame::frameBufferBlending(std::uint64_t layer) const {
  return *m_blendingFramebuffers.at(layer);
}

std::vector<vk::ImageView> Frame::makeImageViews(AttachmentInfoList const& list,
                                                 std::uint64_t layer) {
  std::vector<vk::ImageView> views(list.count());
  for (AttachmentInfo const& info : list.infos()) {
    for (std::uint64_t k = 0; k < info.count; ++k) {
      Image& image = attachment(info.type, k);
      // Views are placed by the pass's own binding, not by the merged list. A single-layer image
      // is shared by the framebuffers of all layers through its layer 0, while an image with more
      // layers supplies the requested one.
      views[list.binding(info.type, k)] = image.viewForLayer(image.numLayers() >= 2 ? layer : 0, 0);
    }
  }
  return views;
}

void Frame::logImageHandlesForDebugging() const {
  if (log::getLogLevel() < log::LogLevel::DEBUG) return;
  for (AttachmentInfo const& info : m_attachmentInfos.infos()) {
    std::vector<Image> const& images = m_images.at(info.type);
    for (std::uint64_t k = 0; k < images.size(); ++k) {
      QUARN_LOG(log::LogLevel::DEBUG)
          << toString(info.type) << "[" << k
          << "], index in attachment list: " << m_attachmentInfos.binding(info.type, k)
          << ", handle: 0X" << std::hex
          << reinterpret_cast<std::uintptr_t>(static_cast<VkImage>(images[k].image()));
    }
  }
}

// The old layout is undefined in each of these transitions, so earlier contents may be discarded.
// Types that the frame does not hold have a count of 0 and are skipped by the loop. The two
// distance images are handled apart from the table because each has its own transition.
void recordFirstMappingTransitions(VulkanBase& base, vk::CommandBuffer cmd, Frame& frame) {
  const std::pair<AttachmentType, MemoryTransition> transitions[] = {
      {AttachmentType::NearestMap, MemoryTransition::UndefinedToColorAttachment},
      {AttachmentType::BlendWeight, MemoryTransition::UndefinedToColorAttachment},
      {AttachmentType::OcclusionFlag, MemoryTransition::UndefinedToInputAttachment},
      {AttachmentType::DsmAltitude, MemoryTransition::UndefinedToColorAttachment},
      {AttachmentType::MeshAltitude, MemoryTransition::UndefinedToDepthAttachment}};
  for (auto const& [type, transition] : transitions) {
    for (std::uint64_t i = 0; i < frame.countFor(type); ++i) {
      recordImageBarrier(base, cmd, frame.attachment(type, i), transition);
    }
  }
  recordImageBarrier(base, cmd, frame.distanceToCamera(0),
                     MemoryTransition::UndefinedToShaderReadOnly);
  recordImageBarrier(base, cmd, frame.distanceToCamera(1),
                     MemoryTransition::UndefinedToInputAttachment);
}

}  // namespace quarn::vulkan
