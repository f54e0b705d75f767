#pragma once

// Device memory of the GPU renderer: linear buffers with host-visible staging twins, and 2D
// array images with optional mip levels, every view the render passes need, and staging
// memory that the copy commands fill or read.

#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <vulkan/vulkan.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarn::vulkan {

/// A device buffer with its own memory. Movable, not copyable. A default-built buffer holds
/// nothing (size 0, null handles).
class Buffer {
 public:
  Buffer() = default;
  /// GpuError for a size of 0.
  Buffer(VulkanBase& base, std::uint64_t size, vk::BufferUsageFlags usage,
         vk::MemoryPropertyFlags properties);

  /// A buffer of the same size, `usage`, memory host-visible and host-coherent.
  Buffer createStagingBuffer(VulkanBase& base, vk::BufferUsageFlags usage) const;
  /// Copies `count` bytes (all memorySize() bytes when 0) between host memory and `staging`,
  /// which must have this buffer's size (GpuError "Incompatible staging buffer"); a count
  /// above that size is refused with GpuError. The device copy is the caller's to record.
  void copyToStagingBuffer(VulkanBase& base, Buffer& staging, const void* data,
                           std::size_t count = 0) const;
  void copyFromStagingBuffer(VulkanBase& base, Buffer& staging, void* data,
                             std::size_t count = 0) const;

  /// The size asked for at construction (the allocation may be larger).
  std::uint64_t memorySize() const { return m_size; }
  vk::DeviceMemory memory() const { return *m_memory; }
  vk::Buffer buffer() const { return *m_buffer; }

 private:
  std::size_t checkedCount(Buffer const& staging, std::size_t count) const;

  vk::UniqueBuffer m_buffer;
  vk::UniqueDeviceMemory m_memory;
  std::uint64_t m_size = 0;
};

/// The fixed set of layout transitions of the renderer; recordImageBarrier writes the
/// barrier of each (whole image, no queue family transfer).
enum class MemoryTransition : std::int32_t {
  ColorAttachmentToTransferSrc = 0,
  TransferSrcToColorAttachment = 1,
  UndefinedToTransferDst = 2,
  UndefinedToColorAttachment = 3,
  UndefinedToInputAttachment = 4,
  UndefinedToDepthAttachment = 5,
  UndefinedToShaderReadOnly = 6,  ///< the same barrier as UndefinedToInputAttachment
  TransferDstToShaderRead = 7,
  TransferDstToColorAttachment = 8,
  TransferDstToDepthAttachment = 9,
  TransferDstToInputAttachment = 10,
  ComputeWriteToFragmentRead = 11,
};

/// A 2D array image with its memory and views. Movable, not copyable.
class Image {
 public:
  struct Properties {
    vk::ImageUsageFlags usage;
    vk::MemoryPropertyFlags memoryProperties = vk::MemoryPropertyFlagBits::eDeviceLocal;
    vk::ImageAspectFlags aspect = vk::ImageAspectFlagBits::eColor;
    vk::ImageTiling tiling = vk::ImageTiling::eOptimal;
    bool createViews = true;
  };

  /// Host-visible staging memory of an image: one buffer per layer, all bound into one
  /// allocation at multiples of `layerStride`. Inside a layer's buffer the rows are packed
  /// without gaps; with mips level 0 comes first and each level follows the previous one.
  struct Buffer {
    vk::UniqueDeviceMemory memory;
    std::vector<vk::UniqueBuffer> buffers;
    std::uint64_t layerStride = 0;
    /// Bytes of one layer's buffer.
    std::uint64_t layerSize = 0;
    vk::Extent2D extent;
  };

  /// A default-built image has no layers and no handle.
  Image() = default;
  /// Throws GpuError when a side is 0 or above maxImageDimension2D, the layer count above
  /// maxImageArrayLayers, the mip count above what the size allows or the format has no
  /// pixel size; vk::SystemError when Vulkan fails.
  Image(VulkanBase& base, vk::Format format, vk::Extent2D extent, std::uint64_t layers,
        Properties const& properties);
  Image(VulkanBase& base, vk::Format format, vk::Extent2D extent, std::uint64_t layers,
        std::uint64_t mipLevels, Properties const& properties);

  vk::Image image() const { return *m_image; }
  vk::Format format() const { return m_format; }
  vk::Extent2D extent2D() const { return m_extent; }
  vk::Extent3D extent3D() const { return {m_extent.width, m_extent.height, 1}; }
  std::uint64_t numLayers() const { return m_layers; }
  std::uint64_t mipLevels() const { return m_mipLevels; }
  bool isNull() const { return !m_image; }

  /// Mip 0 of one layer, or mip level `mip` of it. std::out_of_range past the views.
  vk::ImageView viewForLayer(std::uint64_t layer, std::uint64_t mip) const;
  /// Every mip level of one layer.
  vk::ImageView viewForFullLayer(std::uint64_t layer) const;

  vk::ImageSubresourceRange subresourceRange() const;
  vk::ImageSubresourceRange subresourceRange(std::uint64_t layer) const;
  vk::ImageSubresourceRange subresourceRange(std::uint64_t layer, std::uint64_t mip) const;
  vk::ImageSubresourceLayers subresourceLayers(std::uint64_t layer, std::uint64_t mip) const;

  /// Bytes per pixel of the image's format.
  std::uint32_t pixelSizeInBytes() const;

  /// One barrier over every layer and mip level; the queue family indices are those of the
  /// two queue kinds.
  void recordImageMemoryBarrier(VulkanBase& base, vk::CommandBuffer cmd, vk::AccessFlags srcAccess,
                                vk::AccessFlags dstAccess, vk::ImageLayout oldLayout,
                                vk::ImageLayout newLayout, QueueType srcQueue, QueueType dstQueue,
                                vk::PipelineStageFlags srcStages,
                                vk::PipelineStageFlags dstStages) const;
  /// The same over one mip level of one layer.
  void recordImageMemoryBarrier(VulkanBase& base, vk::CommandBuffer cmd, vk::AccessFlags srcAccess,
                                vk::AccessFlags dstAccess, vk::ImageLayout oldLayout,
                                vk::ImageLayout newLayout, QueueType srcQueue, QueueType dstQueue,
                                std::uint64_t layer, std::uint64_t mip,
                                vk::PipelineStageFlags srcStages,
                                vk::PipelineStageFlags dstStages) const;

  /// Staging memory for this image, with room for the mip chain when `withMipMaps` is set
  /// and the image has mips. Host-visible, host-coherent and host-cached.
  Buffer createStagingBuffer(VulkanBase& base, QueueType queue, bool withMipMaps) const;

  /// Records the upload of mip level 0 of every layer from `staging`; `layout` is the
  /// image's layout during the copy (the caller transitions it before and after).
  void copyFromBufferCommand(Buffer& staging, vk::CommandBuffer cmd, vk::ImageLayout layout);
  /// Records the read-back of the whole image (with its mip chain when asked).
  void copyToBufferCommand(Buffer& staging, vk::CommandBuffer cmd, vk::ImageLayout layout,
                           bool withMipMaps);
  void copyToBufferWithMipMapsCommand(Buffer& staging, vk::CommandBuffer cmd,
                                      vk::ImageLayout layout);
  /// Records the read-back of the central cell of a `divisor` x `divisor` grid of every
  /// layer (each mip level's cell packed after the previous one). std::invalid_argument for
  /// a divisor of 0; GpuError when `staging` has too little room.
  void copyCentralTileToBufferCommand(Buffer& staging, vk::CommandBuffer cmd,
                                      vk::ImageLayout layout, std::uint64_t divisor,
                                      bool withMipMaps);

 private:
  void recordBarrier(VulkanBase& base, vk::CommandBuffer cmd, vk::AccessFlags srcAccess,
                     vk::AccessFlags dstAccess, vk::ImageLayout oldLayout,
                     vk::ImageLayout newLayout, QueueType srcQueue, QueueType dstQueue,
                     vk::ImageSubresourceRange const& range, vk::PipelineStageFlags srcStages,
                     vk::PipelineStageFlags dstStages) const;

  vk::Format m_format = vk::Format::eUndefined;
  vk::Extent2D m_extent;
  std::uint64_t m_layers = 0;
  Properties m_properties;
  vk::UniqueDeviceMemory m_memory;
  vk::UniqueImage m_image;
  std::vector<vk::UniqueImageView> m_layerViews;
  std::vector<vk::UniqueImageView> m_fullLayerViews;
  std::vector<vk::UniqueImageView> m_mipViews;
  std::uint64_t m_mipLevels = 1;
};

/// Bytes per pixel of the formats the renderer uses; GpuError "pixel format not supported
/// <name>" for any other.
std::uint32_t pixelSizeInBytes(vk::Format format);

namespace detail {
/// Distance between the layers of an image's staging memory: `size` rounded up to a
/// multiple of `alignment`.
std::uint64_t stagingLayerStride(std::uint64_t size, std::uint64_t alignment);
}  // namespace detail

/// Records the barrier of `transition` over the whole image; a value outside the
/// enumeration records nothing.
void recordImageBarrier(VulkanBase& base, vk::CommandBuffer cmd, Image& image,
                        MemoryTransition transition);

}  // namespace quarn::vulkan
