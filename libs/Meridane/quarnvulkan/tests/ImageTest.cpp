/*
 * Sends known bytes to device images and buffers and back, and checks that they return unchanged,
 * along with the views, staging sizes and limit checks around them. The image tests write staging
 * memory, record the copies in one submission and read a second staging buffer afterwards. Within
 * that submission the order is fixed: move the image to the transfer destination layout, copy in,
 * pass the barrier to the source layout, copy out. Mip levels lie packed one after another within
 * each layer's staging buffer, and the expected offsets and sizes are derived from that.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/Image.h"

#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/testing/Commands.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace quarn::vulkan {
namespace {

using quarn::testing::messageOf;
using testing::readLayer;
using testing::submitOnce;
using testing::VulkanTest;
using testing::writeLayer;

constexpr vk::ImageUsageFlags kTransfer =
    vk::ImageUsageFlagBits::eTransferSrc | vk::ImageUsageFlagBits::eTransferDst;
// Views need a usage that views serve; images only copied to and fro are made without.
const Image::Properties kCopiesOnly{kTransfer, vk::MemoryPropertyFlagBits::eDeviceLocal,
                                    vk::ImageAspectFlagBits::eColor, vk::ImageTiling::eOptimal,
                                    false};
// Only the usage is given, and the other members keep their defaults, with which the image gets
// the views that the layered mip test asks for.
const Image::Properties kSampled{kTransfer | vk::ImageUsageFlagBits::eSampled};

// The distribution is over int because the standard does not define it for 8-bit types. The same
// seed gives the same bytes, so a failure can be repeated.
std::vector<std::uint8_t> randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(byte(random));
  return bytes;
}

// From the layout the upload left to the one the read-back copies from.
void uploadedToReadBack(VulkanBase& base, vk::CommandBuffer cmd, Image const& image) {
  // Makes the uploaded bytes visible to the copy that reads them and changes the layout in one
  // step. Source and destination queue are the same, so no ownership transfer takes place.
  image.recordImageMemoryBarrier(
      base, cmd, vk::AccessFlagBits::eTransferWrite, vk::AccessFlagBits::eTransferRead,
      vk::ImageLayout::eTransferDstOptimal, vk::ImageLayout::eTransferSrcOptimal,
      QueueType::Graphics, QueueType::Graphics, vk::PipelineStageFlagBits::eTransfer,
      vk::PipelineStageFlagBits::eTransfer);
}

// Bytes of a packed mip chain of `levels` levels.
std::size_t chainBytes(Image const& image, std::uint64_t levels) {
  std::size_t bytes = 0;
  for (std::uint64_t m = 0; m < levels; ++m) {
    // A side stops shrinking at one pixel instead of reaching zero. For 7 x 5 pixels of one byte,
    // three levels take 35 + 6 + 1 = 42 bytes. Called with a level's number, the sum is also the
    // offset at which that level starts.
    bytes += std::size_t(image.pixelSizeInBytes()) * std::max(1u, image.extent2D().width >> m) *
             std::max(1u, image.extent2D().height >> m);
  }
  return bytes;
}

// Uploads one packed mip chain per layer through staging memory into the image (level 0 by
// the image's own upload, the levels above by copies at the packed offsets) and reads every
// level back through a second staging buffer.
std::vector<std::vector<std::uint8_t>> roundTrip(VulkanBase& base, Image& image,
                                                 std::vector<std::vector<std::uint8_t>> const& in) {
  const bool mips = image.mipLevels() > 1;
  Image::Buffer upload = image.createStagingBuffer(base, QueueType::Graphics, mips);
  // The read-back has a buffer of its own, so bytes left over from the upload cannot pass for a
  // successful copy.
  Image::Buffer download = image.createStagingBuffer(base, QueueType::Graphics, mips);
  for (std::uint64_t layer = 0; layer < image.numLayers(); ++layer) {
    writeLayer(base, upload, layer, in[layer].data(), in[layer].size());
  }
  submitOnce(base, [&](vk::CommandBuffer cmd) {
    // This transition starts from the undefined layout, which lets the old contents be dropped, so
    // it has to come before the first copy into the image.
    recordImageBarrier(base, cmd, image, MemoryTransition::UndefinedToTransferDst);
    image.copyFromBufferCommand(upload, cmd, vk::ImageLayout::eTransferDstOptimal);
    for (std::uint64_t layer = 0; layer < image.numLayers(); ++layer) {
      // Starts at 1 because the image's own upload has already filled level 0; with a single level
      // the loop does nothing.
      for (std::uint64_t mip = 1; mip < image.mipLevels(); ++mip) {
        const vk::Extent3D extent(std::max(1u, image.extent2D().width >> mip),
                                  std::max(1u, image.extent2D().height >> mip), 1);
        // The offset is the size of the levels below: 35 for level 1 and 41 for level 2 of a
        // one-byte 7 x 5 image. The two zeros after it tell Vulkan that rows and slices are
        // tightly packed.
        cmd.copyBufferToImage(
            *upload.buffers[layer], image.image(), vk::ImageLayout::eTransferDstOptimal,
            vk::BufferImageCopy(chainBytes(image, mip), 0, 0, image.subresourceLayers(layer, mip),
                                {0, 0, 0}, extent));
      }
    }
    uploadedToReadBack(base, cmd, image);
    image.copyToBufferCommand(download, cmd, vk::ImageLayout::eTransferSrcOptimal, mips);
  });
  std::vector<std::vector<std::uint8_t>> out;
  for (std::uint64_t layer = 0; layer < image.numLayers(); ++layer) {
    // Reads only as many bytes as were uploaded, since a staging layer with mips is larger than
    // the chain, 70 against 42 bytes in the example above, and the rest holds nothing to compare.
    out.push_back(readLayer(base, download, layer, in[layer].size()));
  }
  return out;
}

class ImageTest : public VulkanTest {};

TEST_F(ImageTest, everyFormatGoesToTheDeviceAndBackBitExactly) {
  // Bytes are compared, not pixel values, so float patterns that are NaN and the two signed
  // normalised codes for -1 must also survive unchanged.
  struct Case {
    vk::Format format;
    std::uint32_t bytes;
  };
  const Case cases[] = {
      {vk::Format::eR8Unorm, 1},       {vk::Format::eR8Snorm, 1},
      {vk::Format::eR8Uint, 1},        {vk::Format::eR8Sint, 1},
      {vk::Format::eR16Unorm, 2},      {vk::Format::eR16Snorm, 2},
      {vk::Format::eR16Uint, 2},       {vk::Format::eR16Sint, 2},
      {vk::Format::eR8G8B8A8Unorm, 4}, {vk::Format::eR32Uint, 4},
      {vk::Format::eR32Sint, 4},       {vk::Format::eR32Sfloat, 4},
      {vk::Format::eR32G32Sfloat, 8},  {vk::Format::eR32G32B32A32Sfloat, 16},
  };
  const vk::Extent2D extent{7, 5};  // odd sides, rows not a multiple of any alignment
  unsigned seed = 1;
  for (const Case& c : cases) {
    for (std::uint64_t layers : {1u, 3u}) {
      for (std::uint64_t levels : {1u, 3u}) {  // 7 x 5, 3 x 2, 1 x 1
        SCOPED_TRACE(vk::to_string(c.format) + ", layers " + std::to_string(layers) + ", levels " +
                     std::to_string(levels));
        Image image(base(), c.format, extent, layers, levels, kCopiesOnly);
        EXPECT_EQ(image.pixelSizeInBytes(), c.bytes);
        std::vector<std::vector<std::uint8_t>> in;
        for (std::uint64_t layer = 0; layer < layers; ++layer) {
          // The seed moves on with each layer, so swapped layers would not compare equal.
          in.push_back(randomBytes(chainBytes(image, levels), seed++));
        }
        EXPECT_EQ(roundTrip(base(), image, in), in);
      }
    }
  }
}

TEST_F(ImageTest, layeredMipImagesHaveAViewPerLayerAndLevel) {
  // 3 layers of 12 x 5 with 4 levels: 12x5, 6x2, 3x1, 1x1.
  Image image(base(), vk::Format::eR32Sfloat, {12, 5}, 3, 4, kSampled);
  // Takes 3 x (1 + 4) = 15 handles and drops duplicates, so a size of 15 proves that no view is
  // handed out for two purposes.
  std::set<VkImageView> views;
  for (std::uint64_t layer = 0; layer < 3; ++layer) {
    views.insert(image.viewForFullLayer(layer));
    for (std::uint64_t mip = 0; mip < 4; ++mip) views.insert(image.viewForLayer(layer, mip));
  }
  EXPECT_EQ(views.size(), 3u + 3u + 9u) << "layer, full-layer and mip views are all distinct";
  // Level 4 and layer 3 are each the first index past the end, tried one at a time so that both
  // are known to be checked.
  EXPECT_THROW(image.viewForLayer(0, 4), std::out_of_range);
  EXPECT_THROW(image.viewForLayer(3, 0), std::out_of_range);
  // Level 0 takes 240 bytes, so the staging layer has 480, while the chain needs 240 + 48 + 12 + 4
  // = 304. Twice is enough even for an image one pixel high, where each level has at most half the
  // pixels of the one before.
  EXPECT_EQ(image.createStagingBuffer(base(), QueueType::Graphics, true).layerSize,
            2u * 4u * 12u * 5u)
      << "twice level 0 holds the chain";
  std::vector<std::vector<std::uint8_t>> chains;
  for (unsigned layer = 0; layer < 3; ++layer) {
    chains.push_back(randomBytes(chainBytes(image, 4), 10 + layer));
  }
  EXPECT_EQ(roundTrip(base(), image, chains), chains);
}

TEST_F(ImageTest, theCentralTileComesBackWithoutItsMargins) {
  // 30 x 30 with 2 levels, divisor 3: level 0 from (10, 10), 10 x 10; level 1 from (5, 5),
  // 5 x 5, right after the 100 pixels of level 0.
  const std::uint32_t side = 30;
  Image image(base(), vk::Format::eR32Uint, {side, side}, 2, 2, kCopiesOnly);
  // Layer, level, row and column each get a byte of their own, which sides of 30 fit easily. A
  // wrong pixel thus tells where it came from: 0x01010705 is layer 1, level 1, y 7, x 5.
  auto value = [](std::uint32_t layer, std::uint32_t mip, std::uint32_t x, std::uint32_t y) {
    return (layer << 24) | (mip << 16) | (y << 8) | x;
  };
  Image::Buffer upload = image.createStagingBuffer(base(), QueueType::Graphics, true);
  Image::Buffer tile = image.createStagingBuffer(base(), QueueType::Graphics, true);
  for (std::uint32_t layer = 0; layer < 2; ++layer) {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t mip = 0; mip < 2; ++mip) {
      for (std::uint32_t y = 0; y < side >> mip; ++y) {
        for (std::uint32_t x = 0; x < side >> mip; ++x) chain.push_back(value(layer, mip, x, y));
      }
    }
    // Each chain has 900 + 225 = 1125 pixels, and the size is passed in bytes, hence the factor 4.
    writeLayer(base(), upload, layer, chain.data(), chain.size() * 4);
  }
  submitOnce(base(), [&](vk::CommandBuffer cmd) {
    recordImageBarrier(base(), cmd, image, MemoryTransition::UndefinedToTransferDst);
    for (std::uint64_t layer = 0; layer < 2; ++layer) {
      cmd.copyBufferToImage(
          *upload.buffers[layer], image.image(), vk::ImageLayout::eTransferDstOptimal,
          {vk::BufferImageCopy(0, 0, 0, image.subresourceLayers(layer, 0), {0, 0, 0},
                               {side, side, 1}),
           vk::BufferImageCopy(4 * side * side, 0, 0, image.subresourceLayers(layer, 1), {0, 0, 0},
                               {side / 2, side / 2, 1})});
    }
    uploadedToReadBack(base(), cmd, image);
    image.copyCentralTileToBufferCommand(tile, cmd, vk::ImageLayout::eTransferSrcOptimal, 3, true);
  });
  for (std::uint32_t layer = 0; layer < 2; ++layer) {
    // Builds the tile in the order it is packed, level 0 before level 1 and row by row, 100 + 25 =
    // 125 pixels per layer.
    std::vector<std::uint32_t> expected;
    for (std::uint32_t y = 10; y < 20; ++y) {
      for (std::uint32_t x = 10; x < 20; ++x) expected.push_back(value(layer, 0, x, y));
    }
    for (std::uint32_t y = 5; y < 10; ++y) {
      for (std::uint32_t x = 5; x < 10; ++x) expected.push_back(value(layer, 1, x, y));
    }
    EXPECT_EQ(testing::readLayerAs<std::uint32_t>(base(), tile, layer, expected.size()), expected)
        << "layer " << layer;
  }
  // A divisor of zero has no tile size and is refused while recording; the exception leaves the
  // lambda and passes out through submitOnce.
  EXPECT_THROW(submitOnce(base(),
                          [&](vk::CommandBuffer cmd) {
                            image.copyCentralTileToBufferCommand(
                                tile, cmd, vk::ImageLayout::eTransferSrcOptimal, 0, false);
                          }),
               std::invalid_argument);
}

TEST_F(ImageTest, stagingWithoutMipsOnASingleLevelImageHoldsLevelZeroOnly) {
  Image image(base(), vk::Format::eR16Uint, {9, 4}, 2, kCopiesOnly);
  // Mips are requested, yet the image has just one level, so the layer stays at 72 bytes instead
  // of being doubled.
  const Image::Buffer staging = image.createStagingBuffer(base(), QueueType::Graphics, true);
  EXPECT_EQ(staging.layerSize, 2u * 9u * 4u);
  EXPECT_EQ(staging.buffers.size(), 2u);
  // The stride may exceed the size because it is rounded up to an alignment that depends on the
  // device.
  EXPECT_GE(staging.layerStride, staging.layerSize);
  EXPECT_EQ(staging.extent, (vk::Extent2D{9, 4}));
}

TEST(StagingStride, roundsUpInIntegersEvenForLayersOfHundredsOfMegabytes) {
  struct Case {
    std::uint64_t size, alignment, expected;
  };
  // 4097 x 4097 pixels of 16 bytes: the quotient by 16 (16785409) is not a single-precision
  // number, and rounding it there gives 268566528, below the layer.
  const Case cases[] = {{100, 64, 128},
                        {128, 64, 128},
                        {1, 1, 1},
                        {5, 0, 5},
                        {268566544, 16, 268566544},
                        {268566545, 16, 268566560},
                        {(1ull << 40) + 1, 256, (1ull << 40) + 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(detail::stagingLayerStride(c.size, c.alignment), c.expected);
  }
}

TEST_F(ImageTest, sizesAreCheckedAgainstTheDeviceLimits) {
  const vk::PhysicalDeviceLimits& limits = base().deviceLimits();
  const std::uint32_t side = limits.maxImageDimension2D;
  // The longest side is paired with a side of 1, which reaches the limit with little memory.
  EXPECT_NO_THROW(Image(base(), vk::Format::eR8Uint, {side, 1}, 1, kCopiesOnly));
  EXPECT_EQ(messageOf<GpuError>([&] {
              // Only the height is too large here, which shows that the second side is checked as
              // well as the first.
              Image(base(), vk::Format::eR8Uint, {1, side + 1}, 1, kCopiesOnly);
            }),
            "Requested 2D image size (1, " + std::to_string(side + 1) +
                ") exceeds maximum side-length supported (" + std::to_string(side) + ")\n");
  // The 64-bit literal keeps the sum from wrapping even if the device reports the largest 32-bit
  // limit.
  const std::uint64_t layers = limits.maxImageArrayLayers + 1ull;
  EXPECT_EQ(messageOf<GpuError>([&] {
              Image(base(), vk::Format::eR8Uint, {4, 4}, layers, kCopiesOnly);
            }),
            "Requested image array layer count (" + std::to_string(layers) +
                ") exceeds maximum supported (" + std::to_string(limits.maxImageArrayLayers) +
                ")\n");
  EXPECT_THROW(Image(base(), vk::Format::eR8Uint, {0, 4}, 1, kCopiesOnly), GpuError);
  EXPECT_THROW(Image(base(), vk::Format::eR8Uint, {8, 8}, 1, 5, kCopiesOnly), GpuError)
      << "an 8 x 8 image has 4 levels";
  EXPECT_EQ(messageOf<GpuError>([] { pixelSizeInBytes(vk::Format::eUndefined); }),
            "pixel format not supported Undefined");
}

TEST_F(ImageTest, buffersGoThroughTheirStagingTwinsWholeOrInPart) {
  const std::vector<std::uint8_t> data = randomBytes(1000, 7);
  const vk::BufferUsageFlags usage =
      vk::BufferUsageFlagBits::eTransferSrc | vk::BufferUsageFlagBits::eTransferDst;
  Buffer device(base(), data.size(), usage, vk::MemoryPropertyFlagBits::eDeviceLocal);
  // A staging twin takes its size from the device buffer, which is what the copies to and from it
  // require.
  Buffer up = device.createStagingBuffer(base(), usage);
  Buffer down = device.createStagingBuffer(base(), usage);
  device.copyToStagingBuffer(base(), up, data.data());
  submitOnce(base(), [&](vk::CommandBuffer cmd) {
    cmd.copyBuffer(up.buffer(), device.buffer(), vk::BufferCopy(0, 0, data.size()));
    // Both copies are in one command buffer, but recording order alone does not make the first
    // one's writes visible to the second, so the barrier is needed between them.
    const vk::MemoryBarrier barrier(vk::AccessFlagBits::eTransferWrite,
                                    vk::AccessFlagBits::eTransferRead);
    cmd.pipelineBarrier(vk::PipelineStageFlagBits::eTransfer, vk::PipelineStageFlagBits::eTransfer,
                        {}, barrier, {}, {});
    cmd.copyBuffer(device.buffer(), down.buffer(), vk::BufferCopy(0, 0, data.size()));
  });
  std::vector<std::uint8_t> whole(data.size());
  device.copyFromStagingBuffer(base(), down, whole.data());
  EXPECT_EQ(whole, data);
  std::vector<std::uint8_t> part(10, 0);
  // With a size given, only that many bytes from the start are copied; without one, the whole
  // buffer is, so the target must be as large as the buffer.
  device.copyFromStagingBuffer(base(), down, part.data(), part.size());
  EXPECT_TRUE(std::equal(part.begin(), part.end(), data.begin()));

  // Host visible and coherent like a staging buffer should be, but one byte larger, so the size is
  // what sets it apart.
  Buffer other(
      base(), data.size() + 1, usage,
      vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent);
  EXPECT_EQ(messageOf<GpuError>([&] { device.copyToStagingBuffer(base(), other, data.data()); }),
            "Incompatible staging buffer");
  // Asking for one byte more than the buffer holds must throw before copying, since the source
  // vector ends there too.
  EXPECT_THROW(device.copyToStagingBuffer(base(), up, data.data(), data.size() + 1), GpuError);
  EXPECT_THROW(Buffer(base(), 0, usage, vk::MemoryPropertyFlagBits::eDeviceLocal), GpuError);
}

}  // namespace
}  // namespace quarn::vulkan
