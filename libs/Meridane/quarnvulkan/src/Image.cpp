/*
 * Creates Vulkan buffers and layered 2D images with their memory and views, moves their data
 * through host-visible staging memory, and records layout transitions. An upload fills a staging
 * buffer and records copyFromBufferCommand; a read-back records one of the copyToBuffer commands
 * and reads the memory after the GPU has finished. The command functions only record, so image and
 * staging buffer must outlive the execution of the command buffer. The copies change no layout
 * themselves: the caller passes the layout the image will be in, usually set up by
 * recordImageBarrier beforehand.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"

#include "Common/utils/Log.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace quarn::vulkan {

namespace {

// Coherent memory needs no explicit flush after a host write or invalidate before a host read,
// which is why the copy functions below contain neither.
constexpr vk::MemoryPropertyFlags kBufferStaging =
    vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent;

// Counts the halvings of the longer side down to 1, plus the base level. For 256 x 100 the side
// goes 256, 128, ... 2, which is 8 halvings and so 9 levels.
std::uint64_t mipLevelLimit(vk::Extent2D extent) {
  std::uint64_t levels = 1;
  for (std::uint32_t side = std::max(extent.width, extent.height); side > 1; side >>= 1) {
    ++levels;
  }
  return levels;
}

// Maps `count` bytes of a host-visible allocation and unmaps it when done.
class MappedMemory {
 public:
  // Unmapping in the destructor also covers exceptions. Copying is deleted because a second owner
  // would unmap the same memory again, and Vulkan allows a memory object to be mapped only once at
  // a time.
  MappedMemory(vk::Device device, vk::DeviceMemory memory, std::size_t count)
      : m_device(device), m_memory(memory), m_data(device.mapMemory(memory, 0, count)) {}
  ~MappedMemory() { m_device.unmapMemory(m_memory); }
  MappedMemory(MappedMemory const&) = delete;
  MappedMemory& operator=(MappedMemory const&) = delete;
  void* data() const { return m_data; }

 private:
  vk::Device m_device;
  vk::DeviceMemory m_memory;
  void* m_data;
};

}  // namespace

namespace detail {

// Rounds size up to a multiple of alignment: 1000 bytes at alignment 256 give 1255 / 256 = 4
// units, so 1024. An alignment of 0 counts as 1, which avoids a division by zero.
std::uint64_t stagingLayerStride(std::uint64_t size, std::uint64_t alignment) {
  // In integers: a stride rounded in single precision falls below the required size for
  // layers of a few hundred megabytes, and the layers would then overlap.
  const std::uint64_t unit = std::max<std::uint64_t>(alignment, 1);
  return (size + unit - 1) / unit * unit;
}

}  // namespace detail

Buffer::Buffer(VulkanBase& base, std::uint64_t size, vk::BufferUsageFlags usage,
               vk::MemoryPropertyFlags properties)
    : m_size(size) {
  // Vulkan has no empty buffers.
  if (size == 0) throw GpuError("Requested buffer of 0 bytes");
  std::tie(m_buffer, m_memory) =
      createBuffer(base.device(), base.physicalDevice(), size, usage, properties);
}

Buffer Buffer::createStagingBuffer(VulkanBase& base, vk::BufferUsageFlags usage) const {
  return Buffer(base, m_size, usage, kBufferStaging);
}

// A count of 0 means the whole buffer. For a 256-byte buffer, 0 yields 256, 100 yields 100 and 300
// throws. Both buffers must have equal sizes even when only part is copied.
std::size_t Buffer::checkedCount(Buffer const& staging, std::size_t count) const {
  if (staging.m_size != m_size) {
    throw GpuError("Incompatible staging buffer");
  }
  const std::size_t n = count == 0 ? static_cast<std::size_t>(m_size) : count;
  if (n > m_size) {
    throw GpuError("Copy of " + std::to_string(n) + " bytes exceeds the buffer size of " +
                   std::to_string(m_size) + " bytes");
  }
  return n;
}

// Writes only the staging memory, from its start; the transfer to this buffer has to be recorded
// separately. data must supply the full buffer size when count is 0.
void Buffer::copyToStagingBuffer(VulkanBase& base, Buffer& staging, const void* data,
                                 std::size_t count) const {
  const std::size_t n = checkedCount(staging, count);
  MappedMemory mapped(base.device(), staging.memory(), n);
  std::memcpy(mapped.data(), data, n);
}

// Reads what the staging memory holds now, so a GPU copy into it must have completed, for example
// by waiting on a fence.
void Buffer::copyFromStagingBuffer(VulkanBase& base, Buffer& staging, void* data,
                                   std::size_t count) const {
  const std::size_t n = checkedCount(staging, count);
  MappedMemory mapped(base.device(), staging.memory(), n);
  std::memcpy(data, mapped.data(), n);
}

// Depth formats are not listed, so staging buffers and read-backs of a D32_SFLOAT image throw
// here. A new format needs its size per texel, since the staging sizes and buffer offsets are
// computed from it.
std::uint32_t pixelSizeInBytes(vk::Format format) {
  switch (format) {
    case vk::Format::eR8Unorm:
    case vk::Format::eR8Snorm:
    case vk::Format::eR8Uint:
    case vk::Format::eR8Sint:
      return 1;
    case vk::Format::eR16Unorm:
    case vk::Format::eR16Snorm:
    case vk::Format::eR16Uint:
    case vk::Format::eR16Sint:
      return 2;
    case vk::Format::eR8G8B8A8Unorm:
    case vk::Format::eR32Uint:
    case vk::Format::eR32Sint:
    case vk::Format::eR32Sfloat:
      return 4;
    case vk::Format::eR32G32Sfloat:
      return 8;
    case vk::Format::eR32G32B32A32Sfloat:
      return 16;
    default:
      throw GpuError("pixel format not supported " + vk::to_string(format));
  }
}

Image::Image(VulkanBase& base, vk::Format format, vk::Extent2D extent, std::uint64_t layers,
             Properties const& properties)
    : Image(base, format, extent, layers, 1, properties) {}

// Checks the request before any Vulkan object exists, then creates image, memory and views in that
// order. Each image has its own allocation, which counts towards the device's limit on
// simultaneous allocations. The image starts in the undefined layout and needs a transition before
// use.
Image::Image(VulkanBase& base, vk::Format format, vk::Extent2D extent, std::uint64_t layers,
             std::uint64_t mipLevels, Properties const& properties)
    : m_format(format),
      m_extent(extent),
      m_layers(layers),
      m_properties(properties),
      m_mipLevels(mipLevels) {
  const vk::PhysicalDeviceLimits& limits = base.deviceLimits();
  if (extent.width > limits.maxImageDimension2D || extent.height > limits.maxImageDimension2D) {
    std::ostringstream text;
    text << "Requested 2D image size (" << extent.width << ", " << extent.height << ")"
         << " exceeds maximum side-length supported (" << limits.maxImageDimension2D << ")\n";
    throw GpuError(text.str());
  }
  if (layers > limits.maxImageArrayLayers) {
    std::ostringstream text;
    text << "Requested image array layer count (" << layers << ")"
         << " exceeds maximum supported (" << limits.maxImageArrayLayers << ")\n";
    throw GpuError(text.str());
  }
  // Vulkan has no empty images; refusing them here names the cause instead of leaving it
  // to the driver.
  if (extent.width == 0 || extent.height == 0 || layers == 0 || mipLevels == 0) {
    std::ostringstream text;
    text << "Requested image (" << extent.width << ", " << extent.height << ") with " << layers
         << " layers and " << mipLevels << " mip levels is empty";
    throw GpuError(text.str());
  }
  if (mipLevels > mipLevelLimit(extent)) {
    std::ostringstream text;
    text << "Requested mip level count (" << mipLevels << ") exceeds the " << mipLevelLimit(extent)
         << " levels of a " << extent.width << " x " << extent.height << " image";
    throw GpuError(text.str());
  }
  vk::Device device = base.device();
  try {
    m_image = device.createImageUnique(vk::ImageCreateInfo(
        {}, vk::ImageType::e2D, format, extent3D(), asU32(mipLevels), asU32(layers),
        vk::SampleCountFlagBits::e1, properties.tiling, properties.usage,
        vk::SharingMode::eExclusive, {}, vk::ImageLayout::eUndefined));
  } catch (vk::SystemError const& error) {
    QUARN_LOG(log::LogLevel::ERROR) << "Failed to create image: " << error.what();
    throw;
  }
  const vk::MemoryRequirements requirements = device.getImageMemoryRequirements(*m_image);
  std::uint32_t memoryType = 0;
  try {
    // The allowed types depend on the created image, so this cannot be checked before creation.
    // The handler only adds the format to the log and passes the same exception on.
    memoryType = findMemoryType(base.physicalDevice(), requirements.memoryTypeBits,
                                properties.memoryProperties);
  } catch (GpuError const&) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Could not allocate memory for image format " << vk::to_string(format);
    throw;
  }
  m_memory = device.allocateMemoryUnique(vk::MemoryAllocateInfo(requirements.size, memoryType));
  // Memory must be bound before a view of the image can be created, and the binding cannot be
  // changed later.
  device.bindImageMemory(*m_image, *m_memory, 0);

  // Vulkan permits views only for certain usages, so an image used purely for transfers has to
  // turn them off. The view accessors then throw std::out_of_range.
  if (!properties.createViews) return;
  auto makeView = [&](std::uint64_t layer, std::uint64_t baseMip, std::uint64_t levels) {
    return device.createImageViewUnique(vk::ImageViewCreateInfo(
        {}, *m_image, vk::ImageViewType::e2D, format, vk::ComponentMapping(),
        vk::ImageSubresourceRange(properties.aspect, asU32(baseMip), asU32(levels), asU32(layer),
                                  1)));
  };
  for (std::uint64_t layer = 0; layer < layers; ++layer) {
    // The one-level view suits framebuffers, whose attachments may cover only a single mip level;
    // the full view lets a shader sample across the chain. With one level, both cover the same
    // range.
    m_layerViews.push_back(makeView(layer, 0, 1));
    m_fullLayerViews.push_back(makeView(layer, 0, mipLevels));
    // Levels from 1 upwards are stored layer after layer, mipLevels - 1 entries each. viewForLayer
    // relies on this order.
    for (std::uint64_t mip = 1; mip < mipLevels; ++mip) {
      m_mipViews.push_back(makeView(layer, mip, 1));
    }
  }
}

// Level 0 has its own list, so the mip list is indexed without it. With 4 levels, layer 2 and mip
// 3 give 3 * 2 + 2 = 8.
vk::ImageView Image::viewForLayer(std::uint64_t layer, std::uint64_t mip) const {
  if (mip == 0) return *m_layerViews.at(layer);
  // Without this check a mip that is too large would silently select another layer's view: with 4
  // levels, layer 0 and mip 4 give index 3, which is mip 1 of layer 1.
  if (mip >= m_mipLevels) throw std::out_of_range("mip level past the image's levels");
  return *m_mipViews.at((m_mipLevels - 1) * layer + (mip - 1));
}

vk::ImageView Image::viewForFullLayer(std::uint64_t layer) const {
  return *m_fullLayerViews.at(layer);
}

vk::ImageSubresourceRange Image::subresourceRange() const {
  return vk::ImageSubresourceRange(m_properties.aspect, 0, asU32(m_mipLevels), 0, asU32(m_layers));
}

vk::ImageSubresourceRange Image::subresourceRange(std::uint64_t layer) const {
  return vk::ImageSubresourceRange(m_properties.aspect, 0, asU32(m_mipLevels), asU32(layer), 1);
}

vk::ImageSubresourceRange Image::subresourceRange(std::uint64_t layer, std::uint64_t mip) const {
  return vk::ImageSubresourceRange(m_properties.aspect, asU32(mip), 1, asU32(layer), 1);
}

vk::ImageSubresourceLayers Image::subresourceLayers(std::uint64_t layer, std::uint64_t mip) const {
  return vk::ImageSubresourceLayers(m_properties.aspect, asU32(mip), asU32(layer), 1);
}

std::uint32_t Image::pixelSizeInBytes() const { return vulkan::pixelSizeInBytes(m_format); }

void Image::recordImageMemoryBarrier(VulkanBase& base, vk::CommandBuffer cmd,
                                     vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                                     vk::ImageLayout oldLayout, vk::ImageLayout newLayout,
                                     QueueType srcQueue, QueueType dstQueue,
                                     vk::PipelineStageFlags srcStages,
                                     vk::PipelineStageFlags dstStages) const {
  recordBarrier(base, cmd, srcAccess, dstAccess, oldLayout, newLayout, srcQueue, dstQueue,
                subresourceRange(), srcStages, dstStages);
}

void Image::recordImageMemoryBarrier(VulkanBase& base, vk::CommandBuffer cmd,
                                     vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                                     vk::ImageLayout oldLayout, vk::ImageLayout newLayout,
                                     QueueType srcQueue, QueueType dstQueue, std::uint64_t layer,
                                     std::uint64_t mip, vk::PipelineStageFlags srcStages,
                                     vk::PipelineStageFlags dstStages) const {
  recordBarrier(base, cmd, srcAccess, dstAccess, oldLayout, newLayout, srcQueue, dstQueue,
                subresourceRange(layer, mip), srcStages, dstStages);
}

// If both queues map to the same family, this is a plain layout and memory barrier. With different
// families it is an ownership transfer, which Vulkan requires to be recorded twice, as a release
// on the source queue and as an acquire on the destination queue.
void Image::recordBarrier(VulkanBase& base, vk::CommandBuffer cmd, vk::AccessFlags srcAccess,
                          vk::AccessFlags dstAccess, vk::ImageLayout oldLayout,
                          vk::ImageLayout newLayout, QueueType srcQueue, QueueType dstQueue,
                          vk::ImageSubresourceRange const& range, vk::PipelineStageFlags srcStages,
                          vk::PipelineStageFlags dstStages) const {
  const vk::ImageMemoryBarrier barrier(srcAccess, dstAccess, oldLayout, newLayout,
                                       base.queueFamilyIndex(srcQueue),
                                       base.queueFamilyIndex(dstQueue), *m_image, range);
  cmd.pipelineBarrier(srcStages, dstStages, {}, {}, {}, barrier);
}

// Makes one buffer per layer, all bound into a single allocation. A 512 x 512 image with 4 bytes
// per pixel needs 1048576 bytes per layer, or 2097152 with mips, where the chain itself takes
// 1398100. The product is computed in 64 bits from its first factor, so large images do not wrap.
Image::Buffer Image::createStagingBuffer(VulkanBase& base, QueueType queue,
                                         bool withMipMaps) const {
  (void)queue;  // exclusive sharing: the queue that uses the buffers changes nothing in them
  const bool mips = withMipMaps && m_mipLevels >= 2;
  // Twice the level-0 size holds the whole mip chain, which is below four thirds of it.
  const std::uint64_t layerSize =
      std::uint64_t(pixelSizeInBytes()) * (mips ? 2 : 1) * m_extent.width * m_extent.height;
  vk::Device device = base.device();
  Buffer staging;
  staging.extent = m_extent;
  staging.layerSize = layerSize;
  for (std::uint64_t layer = 0; layer < m_layers; ++layer) {
    staging.buffers.push_back(device.createBufferUnique(vk::BufferCreateInfo(
        {}, layerSize,
        vk::BufferUsageFlagBits::eTransferSrc | vk::BufferUsageFlagBits::eTransferDst,
        vk::SharingMode::eExclusive)));
  }
  const vk::MemoryRequirements first = device.getBufferMemoryRequirements(*staging.buffers[0]);
  // One stride and one memory type are derived from the first buffer and used for all, which holds
  // only if every buffer has the same requirements.
  for (vk::UniqueBuffer const& buffer : staging.buffers) {
    const vk::MemoryRequirements requirements = device.getBufferMemoryRequirements(*buffer);
    if (requirements.size != first.size || requirements.alignment != first.alignment ||
        requirements.memoryTypeBits != first.memoryTypeBits) {
      throw GpuError("Failed to allocate memory for buffer. Incompatible requirements.");
    }
  }
  const std::uint64_t stride = detail::stagingLayerStride(first.size, first.alignment);
  // Layer n starts at n * layerStride in the mapped memory. This can exceed layerSize, so host
  // code must step by the stride.
  staging.layerStride = stride;
  // Cached memory is requested as well because the host reads results back from it, and uncached
  // reads are slow.
  staging.memory = device.allocateMemoryUnique(vk::MemoryAllocateInfo(
      std::max(first.size, stride) * m_layers,
      findMemoryType(base.physicalDevice(), first.memoryTypeBits,
                     kBufferStaging | vk::MemoryPropertyFlagBits::eHostCached)));
  for (std::uint64_t layer = 0; layer < m_layers; ++layer) {
    device.bindBufferMemory(*staging.buffers[layer], *staging.memory, layer * stride);
  }
  return staging;
}

// Fills mip level 0 of each layer and leaves the other levels untouched. Rows are tightly packed,
// as the zero row length and image height specify. The layout must be one that Vulkan accepts as a
// copy destination, and each staging buffer must hold a full level 0.
void Image::copyFromBufferCommand(Buffer& staging, vk::CommandBuffer cmd, vk::ImageLayout layout) {
  for (std::uint64_t layer = 0; layer < m_layers; ++layer) {
    const vk::BufferImageCopy region(0, 0, 0, subresourceLayers(layer, 0), vk::Offset3D(0, 0, 0),
                                     extent3D());
    cmd.copyBufferToImage(*staging.buffers.at(layer), *m_image, layout, region);
  }
}

void Image::copyToBufferCommand(Buffer& staging, vk::CommandBuffer cmd, vk::ImageLayout layout,
                                bool withMipMaps) {
  copyCentralTileToBufferCommand(staging, cmd, layout, 1, withMipMaps);
}

void Image::copyToBufferWithMipMapsCommand(Buffer& staging, vk::CommandBuffer cmd,
                                           vk::ImageLayout layout) {
  copyCentralTileToBufferCommand(staging, cmd, layout, 1, true);
}

// Copies one tile of a divisor x divisor grid from each layer, packing the mip levels one after
// another. For 768 x 768 and divisor 3, level 0 copies 256 x 256 from offset (256, 256), and level
// 1 copies 128 x 128 from (128, 128), starting 65536 pixels into the buffer. Divisor 1 copies the
// whole image.
void Image::copyCentralTileToBufferCommand(Buffer& staging, vk::CommandBuffer cmd,
                                           vk::ImageLayout layout, std::uint64_t divisor,
                                           bool withMipMaps) {
  if (divisor == 0) {
    throw std::invalid_argument("copyCentralTileToBufferCommand: divisor must be at least 1");
  }
  const std::uint64_t half = divisor / 2;
  const std::uint64_t levels = withMipMaps ? m_mipLevels : 1;
  const std::uint32_t pixelSize = pixelSizeInBytes();
  for (std::uint64_t layer = 0; layer < m_layers; ++layer) {
    std::vector<vk::BufferImageCopy> regions;
    std::uint64_t pixels = 0;
    for (std::uint64_t mip = 0; mip < levels; ++mip) {
      // The shorter side of an oblong image reaches 0 before the last level, and the clamp to 1
      // matches Vulkan's own mip sizes: a height of 100 gives 100 >> 7 = 0, so 1.
      const std::uint64_t w = std::max<std::uint64_t>(1, (m_extent.width / divisor) >> mip);
      const std::uint64_t h = std::max<std::uint64_t>(1, (m_extent.height / divisor) >> mip);
      regions.emplace_back(
          pixels * pixelSize, 0, 0, subresourceLayers(layer, mip),
          vk::Offset3D(static_cast<std::int32_t>(w * half), static_cast<std::int32_t>(h * half), 0),
          vk::Extent3D(asU32(w), asU32(h), 1));
      pixels += w * h;
    }
    // Catches a mip read-back into a buffer made without mips, such as 1398100 bytes into 1048576.
    // The size is the same for all layers, so the exception comes at layer 0, before any copy is
    // recorded.
    if (pixels * pixelSize > staging.layerSize) {
      throw GpuError("Staging buffer of " + std::to_string(staging.layerSize) +
                     " bytes per layer cannot hold a read-back of " +
                     std::to_string(pixels * pixelSize) + " bytes");
    }
    cmd.copyImageToBuffer(*m_image, layout, *staging.buffers.at(layer), regions);
  }
}

// Turns a named transition into layouts, access masks and pipeline stages, and records it for all
// layers and mip levels. The old layout is fixed by the transition, so the image must really be in
// it, unless it is undefined, which fits any state but may discard the contents.
void recordImageBarrier(VulkanBase& base, vk::CommandBuffer cmd, Image& image,
                        MemoryTransition transition) {
  using A = vk::AccessFlagBits;
  using L = vk::ImageLayout;
  using S = vk::PipelineStageFlagBits;
  struct Barrier {
    L oldLayout, newLayout;
    vk::AccessFlags src, dst;
    vk::PipelineStageFlags srcStages, dstStages;
  };
  // Depth can be tested and written before or after the fragment shader, so a barrier for depth
  // use has to cover both stages.
  const vk::PipelineStageFlags depthTests = S::eEarlyFragmentTests | S::eLateFragmentTests;
  const Barrier toInputAttachment{
      L::eUndefined, L::eShaderReadOnlyOptimal, {}, A::eInputAttachmentRead,
      S::eTopOfPipe, S::eFragmentShader};
  Barrier b;
  switch (transition) {
    // Finishes the colour writes and makes them visible to the copy, so that a read-back does not
    // see a half-drawn image.
    case MemoryTransition::ColorAttachmentToTransferSrc:
      b = {L::eColorAttachmentOptimal, L::eTransferSrcOptimal,    A::eColorAttachmentWrite,
           A::eTransferRead,           S::eColorAttachmentOutput, S::eTransfer};
      break;
    case MemoryTransition::TransferSrcToColorAttachment:
      // Names the transfer layout as the old one, not undefined, so the image keeps its contents
      // for further drawing.
      b = {L::eTransferSrcOptimal, L::eColorAttachmentOptimal,
           A::eTransferRead,       A::eColorAttachmentWrite,
           S::eTransfer,           S::eColorAttachmentOutput};
      break;
    case MemoryTransition::UndefinedToTransferDst:
      // Nothing earlier has to be waited for or made visible, hence the empty source access and
      // the top-of-pipe stage.
      b = {L::eUndefined,     L::eTransferDstOptimal, {},
           A::eTransferWrite, S::eTopOfPipe,          S::eTransfer};
      break;
    case MemoryTransition::UndefinedToColorAttachment:
      b = {L::eUndefined,
           L::eColorAttachmentOptimal,
           {},
           A::eColorAttachmentRead | A::eColorAttachmentWrite,
           S::eTopOfPipe,
           S::eColorAttachmentOutput};
      break;
    case MemoryTransition::UndefinedToInputAttachment:
    case MemoryTransition::UndefinedToShaderReadOnly:
      b = toInputAttachment;
      break;
    case MemoryTransition::UndefinedToDepthAttachment:
      b = {L::eUndefined,
           L::eDepthAttachmentOptimal,
           {},
           A::eDepthStencilAttachmentRead | A::eDepthStencilAttachmentWrite,
           S::eTopOfPipe,
           depthTests};
      break;
    case MemoryTransition::TransferDstToShaderRead:
      b = {L::eTransferDstOptimal, L::eShaderReadOnlyOptimal, A::eTransferWrite, A::eShaderRead,
           S::eTransfer,           S::eFragmentShader};
      break;
    case MemoryTransition::TransferDstToColorAttachment:
      b = {L::eTransferDstOptimal, L::eColorAttachmentOptimal,
           A::eTransferWrite,      A::eColorAttachmentRead,
           S::eTransfer,           S::eColorAttachmentOutput};
      break;
    case MemoryTransition::TransferDstToDepthAttachment:
      b = {L::eTransferDstOptimal, L::eDepthStencilAttachmentOptimal,
           A::eTransferWrite,      A::eDepthStencilAttachmentRead,
           S::eTransfer,           depthTests};
      break;
    case MemoryTransition::TransferDstToInputAttachment:
      b = {L::eTransferDstOptimal, L::eShaderReadOnlyOptimal,
           A::eTransferWrite,      A::eInputAttachmentRead,
           S::eTransfer,           S::eFragmentShader};
      break;
    case MemoryTransition::ComputeWriteToFragmentRead:
      b = {L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal, A::eShaderWrite, A::eShaderRead,
           S::eComputeShader,         S::eFragmentShader};
      break;
    // Any other transition records nothing and reports no error, so a new enumerator needs its own
    // case to take effect.
    default:
      return;
  }
  // Passing the same queue on both sides means no ownership transfer; an image coming from another
  // queue family needs recordImageMemoryBarrier directly.
  image.recordImageMemoryBarrier(base, cmd, b.src, b.dst, b.oldLayout, b.newLayout,
                                 QueueType::Graphics, QueueType::Graphics, b.srcStages,
                                 b.dstStages);
}

}  // namespace quarn::vulkan
