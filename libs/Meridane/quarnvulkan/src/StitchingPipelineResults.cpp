// Read-back of rendered tiles: the copies of a frame's attachments into its staging buffers
// and their conversion into host images and arrays.

#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/utils/Log.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace quarn::vulkan {

namespace {

using A = vk::AccessFlagBits;
using S = vk::PipelineStageFlagBits;
using L = vk::ImageLayout;

// Maps `bytes` of `memory` from `offset` for the life of the object.
class MappedRange {
 public:
  // If mapping fails, the constructor throws and the destructor does not run, so memory that was
  // never mapped is not unmapped. Vulkan allows one mapping per memory object at a time, so two of
  // these must not cover the same memory at once.
  MappedRange(VulkanBase& base, vk::DeviceMemory memory, std::uint64_t offset,
              std::uint64_t bytes)
      : m_device(base.device()), m_memory(memory) {
    try {
      m_data = m_device.mapMemory(memory, offset, bytes);
    } catch (vk::SystemError const&) {
      throw GpuError("Could not map buffer memory.");
    }
  }
  ~MappedRange() { m_device.unmapMemory(m_memory); }
  // A copy would unmap the same memory a second time when it is destroyed.
  MappedRange(MappedRange const&) = delete;
  MappedRange& operator=(MappedRange const&) = delete;
  std::uint8_t const* data() const { return static_cast<std::uint8_t const*>(m_data); }

 private:
  vk::Device m_device;
  vk::DeviceMemory m_memory;
  void* m_data = nullptr;
};

// Copies a rows x cols block whose row r starts at element r * rowStride of the memory at
// `offset` (`available` bytes there) into a row-major destination.
template <typename T>
void copyBlock(VulkanBase& base, Image::Buffer const& staging, std::uint64_t offset,
               std::uint64_t available, long rows, long cols, std::uint64_t rowStride,
               T* destination) {
  // Leaves before rows - 1 could wrap to a huge unsigned value, and before a range of zero bytes
  // is mapped, which Vulkan forbids.
  if (rows <= 0 || cols <= 0) return;
  // The last row counts only its own columns, not the full stride. Three rows of 5 floats with a
  // stride of 8 need (2 * 8 + 5) * 4 = 84 bytes.
  const std::uint64_t needed =
      (std::uint64_t(rows - 1) * rowStride + std::uint64_t(cols)) * sizeof(T);
  // Columns beyond the stride would run into the following row, and a block larger than the
  // available bytes would run past the layer.
  if (std::uint64_t(cols) > rowStride || needed > available) {
    throw GpuError("Incompatible layer and buffer sizes.");
  }
  MappedRange mapped(base, *staging.memory, offset, needed);
  for (long r = 0; r < rows; ++r) {
    // Source rows are rowStride elements apart while the destination is packed at cols, so the
    // padding at the end of each row is dropped.
    std::memcpy(destination + r * cols, mapped.data() + std::uint64_t(r) * rowStride * sizeof(T),
                std::size_t(cols) * sizeof(T));
  }
}

// One layer of a tile-sized attachment's staging into a rows x cols array or band.
template <typename T>
void copyLayer(VulkanBase& base, Image::Buffer const& staging, std::uint64_t layer, long rows,
               long cols, T* destination) {
  // The row stride is the width of the staging extent, which lets a tile narrower than the
  // attachment be read correctly.
  copyBlock(base, staging, layer * staging.layerStride, staging.layerSize, rows, cols,
            staging.extent.width, destination);
}

// The data is written row after row through data(), so Array has to be a row-major type with
// elements of the attachment's size.
template <typename Array>
Array singleLayerArray(VulkanBase& base, Image::Buffer const& staging, long rows, long cols) {
  if (staging.buffers.size() != 1) throw GpuError("Incompatible number of image layers.");
  Array array(rows, cols);
  copyLayer(base, staging, 0, rows, cols, array.data());
  return array;
}

// Each staging layer becomes one band of the result, which is why the layer count must match
// exactly.
template <typename T>
std::unique_ptr<image::ImageBase> planarImage(VulkanBase& base, vk::Extent2D const& extent,
                                              Image::Buffer const& staging, std::size_t layers) {
  if (staging.buffers.size() != layers) throw GpuError("Incompatible number of image layers.");
  auto result = std::make_unique<image::Image<T>>();
  const long rows = extent.height, cols = extent.width;
  result->allocate(layers, rows, cols, true, T(0));
  for (std::size_t b = 0; b < layers; ++b) {
    copyLayer(base, staging, b, rows, cols, result->layers[b].data.data());
  }
  return result;
}

// Splits four-channel pixels into separate bands, keeping the first outputBands channels; with 3,
// the fourth channel is dropped. Callers must make sure of at most 4, since a larger number would
// read into the next pixel.
template <typename T>
std::unique_ptr<image::ImageBase> interleavedImage(VulkanBase& base, vk::Extent2D const& extent,
                                                   Image::Buffer const& staging,
                                                   std::size_t outputBands) {
  const long rows = extent.height, cols = extent.width;
  const std::uint64_t stride = staging.extent.width;
  const std::uint64_t needed =
      rows > 0 && cols > 0 ? (std::uint64_t(rows - 1) * stride + std::uint64_t(cols)) * 4 * sizeof(T)
                           : 0;
  // An empty tile needs no bytes and may come without a buffer; it then returns as an empty image
  // below. For 2 rows of 3 one-byte pixels with a stride of 4, needed is (4 + 3) * 4 = 28.
  if (staging.buffers.size() > 1 || std::uint64_t(cols) > stride || needed > staging.layerSize ||
      (needed > 0 && staging.buffers.empty())) {
    throw GpuError("Incompatible vulkan buffer and eigen image sizes");
  }
  auto result = std::make_unique<image::Image<T>>();
  result->allocate(outputBands, rows, cols, true, T(0));
  if (needed == 0) return result;
  MappedRange mapped(base, *staging.memory, 0, needed);
  auto const* pixels = reinterpret_cast<T const*>(mapped.data());
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      // The stride counts pixels, hence the factor 4 for the channels: row 1, column 2 with a
      // stride of 4 starts at element (4 + 2) * 4 = 24.
      T const* pixel = pixels + (std::uint64_t(r) * stride + std::uint64_t(c)) * 4;
      for (std::size_t b = 0; b < outputBands; ++b) result->layers[b].data(r, c) = pixel[b];
    }
  }
  return result;
}

void checkOutputBands(std::size_t outputBands) {
  if (outputBands > 4) {
    throw std::logic_error("Expected output band count <= 4 but was " +
                           std::to_string(outputBands));
  }
}

// NaN in every band where the rank has no camera (float images only).
void maskUnmapped(image::ImageBase& image, MappingArray const& nearest) {
  // When the sizes differ, the image is left unmasked and no error is raised.
  if (nearest.rows() != image.rows() || nearest.cols() != image.cols()) return;
  const image::Mask mapped = nearest != -1;
  image::applyMask(image, mapped, std::numeric_limits<float>::quiet_NaN());
}

}  // namespace

void TileResults::clear() {
  nearestMaps.clear();
  blendWeights.clear();
  nearestImages.clear();
  accumulatedBlendWeight.reset();
  compositeImage.reset();
}

// The format decides the memory layout. Four-channel formats hold one interleaved layer, from
// which outputBands channels are taken; single-channel formats hold one band per layer, so there
// the layers argument sets the band count and outputBands has no effect.
std::unique_ptr<image::ImageBase> imageFromStagingBuffer(VulkanBase& base,
                                                         vk::Extent2D const& extent,
                                                         Image::Buffer const& staging,
                                                         vk::Format format, std::size_t layers,
                                                         std::size_t outputBands) {
  switch (format) {
    case vk::Format::eR8G8B8A8Unorm:
      if (layers > 1) throw GpuError("Multilayer eR8G8B8A8Unorm not supported");
      checkOutputBands(outputBands);
      return interleavedImage<std::uint8_t>(base, extent, staging, outputBands);
    case vk::Format::eR32G32B32A32Sfloat:
      if (layers > 1) throw GpuError("Multilayer eR32G32B32A32Sfloat not supported");
      checkOutputBands(outputBands);
      return interleavedImage<float>(base, extent, staging, outputBands);
    case vk::Format::eR16Unorm:
      return planarImage<std::uint16_t>(base, extent, staging, layers);
    case vk::Format::eR32Sfloat:
      return planarImage<float>(base, extent, staging, layers);
    default:
      throw GpuError("Invalid format for conversion " + vk::to_string(format));
  }
}

// Unpacks the DSM pyramid of the central tile, whose levels lie one behind the other in a single
// buffer. With an extent of 3072 and a window of 3, the blocks are 1024, 512 and 256 pixels wide
// and start at pixels 0, 1048576 and 1310720.
std::vector<OcclusionLevel> occlusionDataFromStagingBuffer(VulkanBase& base,
                                                           Image::Buffer const& staging,
                                                           std::size_t pixelSize, long rows,
                                                           long cols, std::uint32_t windowSize,
                                                           std::uint64_t levels) {
  if (pixelSize != sizeof(float)) throw GpuError("Incompatible layer and buffer sizes.");
  if (windowSize == 0 || staging.buffers.size() != 1) {
    throw GpuError("Incompatible number of image layers.");
  }
  std::vector<OcclusionLevel> result;
  std::uint64_t offsetPixels = 0;
  for (std::uint64_t l = 0; l <= levels; ++l) {
    // A block never shrinks below one pixel, as with Vulkan mip levels: a width of 4 at level 3
    // would be 0 and becomes 1. The array for such a level can still have zero rows or columns, in
    // which case copyBlock() copies nothing.
    const std::uint64_t blockW = std::max<std::uint64_t>(1, (staging.extent.width / windowSize) >> l);
    const std::uint64_t blockH = std::max<std::uint64_t>(1, (staging.extent.height / windowSize) >> l);
    OcclusionLevel level(rows >> l, cols >> l);
    const std::uint64_t offset = offsetPixels * pixelSize;
    // Has to come before the subtraction in the next call, which would wrap around if the offset
    // were past the end.
    if (offset > staging.layerSize) throw GpuError("Incompatible layer and buffer sizes.");
    // copyBlock() checks the width and the total bytes but knows nothing of the block height, so
    // surplus rows would silently read the next level.
    if (level.rows() > long(blockH)) throw GpuError("Incompatible layer and buffer sizes.");
    copyBlock(base, staging, offset, staging.layerSize - offset, level.rows(), level.cols(),
              blockW, level.data());
    // Cells holding the lowest float become NaN, so that they cannot be mistaken for heights.
    level = (level == std::numeric_limits<float>::lowest())
                .select(std::numeric_limits<float>::quiet_NaN(), level);
    result.push_back(std::move(level));
    // Advances by the full block, even when the tile filled only part of it, because the next
    // level starts after the whole block.
    offsetPixels += blockW * blockH;
  }
  return result;
}

// The number of staging buffers decides how many attachments are copied, so an empty list records
// nothing. Each image must arrive in the color attachment layout and is returned to it, ready for
// the next rendering.
void copyAttachmentsToStaging(VulkanBase& base, vk::CommandBuffer cmd, FrameData& frame,
                              AttachmentType type, std::vector<Image::Buffer>& buffers) {
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    Image& image = frame.frame.attachment(type, i);
    recordImageBarrier(base, cmd, image, MemoryTransition::ColorAttachmentToTransferSrc);
    image.copyToBufferCommand(buffers[i], cmd, L::eTransferSrcOptimal, false);
    recordImageBarrier(base, cmd, image, MemoryTransition::TransferSrcToColorAttachment);
  }
}

// Records the copies of the intermediate attachments, submits them and waits. The frame must have
// been created with keepTemporaryTiles set, because the DSM and accumulated weight buffers used
// here exist only then. When it returns false, the staging contents must not be converted.
bool StitchingPipeline::copyTemporaryTiles(vk::CommandBuffer cmd, FrameData& frame) {
  cmd.begin(vk::CommandBufferBeginInfo(vk::CommandBufferUsageFlagBits::eOneTimeSubmit));
  copyAttachmentsToStaging(m_base, cmd, frame, AttachmentType::NearestMap, frame.nearestMapStaging);
  copyAttachmentsToStaging(m_base, cmd, frame, AttachmentType::NearestImage,
                           frame.nearestImageStaging);
  copyAttachmentsToStaging(m_base, cmd, frame, AttachmentType::BlendWeight,
                           frame.blendWeightStaging);
  if (m_groundModelType == GroundModelType::Dsm) {
    Image& dsm = frame.dsmImage;
    // The DSM image is moved out of its shader-read layout for the copy and restored by the second
    // barrier, so that later shader passes find it in the layout they expect.
    dsm.recordImageMemoryBarrier(m_base, cmd, A::eShaderRead, A::eTransferRead,
                                 L::eShaderReadOnlyOptimal, L::eTransferSrcOptimal,
                                 QueueType::Graphics, QueueType::Graphics, S::eComputeShader,
                                 S::eTransfer);
    // Only the middle tile of the occlusion window is copied, which is why the reader divides the
    // image extent by the window size.
    dsm.copyCentralTileToBufferCommand(frame.dsmStaging, cmd, L::eTransferSrcOptimal,
                                       m_occlusionTileWindowSize, true);
    dsm.recordImageMemoryBarrier(m_base, cmd, A::eTransferRead, A::eShaderRead,
                                 L::eTransferSrcOptimal, L::eShaderReadOnlyOptimal,
                                 QueueType::Graphics, QueueType::Graphics, S::eTransfer,
                                 S::eComputeShader);
  }
  if (m_params.blendingType == BlendingType::Full) {
    Image& weight = frame.frame.attachment(AttachmentType::AccumulatedBlendWeight, 0);
    recordImageBarrier(m_base, cmd, weight, MemoryTransition::ColorAttachmentToTransferSrc);
    weight.copyToBufferCommand(frame.accumulatedWeightStaging, cmd, L::eTransferSrcOptimal, false);
    recordImageBarrier(m_base, cmd, weight, MemoryTransition::TransferSrcToColorAttachment);
  }
  cmd.end();
  // the staging buffers would still hold an earlier tile's pixels
  const bool copied = submitAndWait(cmd, *frame.fence);
  // Only a rejected submission gets here; a timeout leaves submitAndWait() as an exception.
  if (!copied) {
    const std::string text = "Failed to copy temporary nearest maps and blend weights";
    setErrorString(text);
    QUARN_LOG(log::LogLevel::ERROR) << text;
  }
  cmd.reset();
  return copied;
}

// Turns the frame's staging buffers into host arrays cut to the tile's own width and height. The
// buffers must already hold this tile's data, so the GPU copy has to have finished.
void StitchingPipeline::convertTemporaryTiles(FrameData const& frame, TileResults& results) {
  const long w = frame.tile.width, h = frame.tile.height;
  results.nearestMaps.resize(frame.nearestMapStaging.size());
  results.blendWeights.resize(frame.blendWeightStaging.size());
  results.nearestImages.resize(frame.nearestImageStaging.size());
  for (std::size_t i = 0; i < frame.nearestMapStaging.size(); ++i) {
    results.nearestMaps[i] = singleLayerArray<MappingArray>(m_base, frame.nearestMapStaging[i], h, w);
  }
  for (std::size_t i = 0; i < frame.blendWeightStaging.size(); ++i) {
    results.blendWeights[i] =
        singleLayerArray<BlendWeightArray>(m_base, frame.blendWeightStaging[i], h, w);
  }
  const vk::Extent2D extent(asU32(std::uint64_t(std::max(0L, w))), asU32(std::uint64_t(std::max(0L, h))));
  // Blending on the GPU adds one band to the nearest images: 3 bands give 4 there and 3 when
  // blending on the CPU. The four-channel formats accept no more than 4 in total.
  const std::size_t outputBands = m_bands.size() + (m_params.blendOnCpu ? 0 : 1);
  for (std::size_t i = 0; i < frame.nearestImageStaging.size(); ++i) {
    results.nearestImages[i] =
        imageFromStagingBuffer(m_base, extent, frame.nearestImageStaging[i],
                               frame.frame.formatFor(AttachmentType::NearestImage),
                               m_params.layerCount, outputBands);
    // Each rank is masked with its own map, since a pixel may have a first camera but no second
    // one.
    if (i < results.nearestMaps.size()) maskUnmapped(*results.nearestImages[i], results.nearestMaps[i]);
  }
  // The buffers read below are created only when temporary tiles are kept.
  if (!m_settings.keepTemporaryTiles) return;
  if (m_params.blendingType == BlendingType::Full) {
    results.accumulatedBlendWeight = imageFromStagingBuffer(
        m_base, extent, frame.accumulatedWeightStaging,
        frame.frame.formatFor(AttachmentType::AccumulatedBlendWeight), m_params.layerCount,
        m_bands.size());
    // The accumulated weight spans the ranks, so it is masked with the first map: a pixel without
    // a nearest camera there has no contribution at all.
    if (!results.nearestMaps.empty()) {
      maskUnmapped(*results.accumulatedBlendWeight, results.nearestMaps[0]);
    }
  }
  if (m_groundModelType == GroundModelType::Dsm) {
    results.occlusionLevels =
        occlusionDataFromStagingBuffer(m_base, frame.dsmStaging, sizeof(float), h, w,
                                       m_occlusionTileWindowSize, m_params.occlusionPyramidLevels);
  }
}

}  // namespace quarn::vulkan
