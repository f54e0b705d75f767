/*
 * Checks where channelView places a channel and what it refuses, on small images built in memory.
 * The builders write samples by the layout's address rule, and the views are compared with
 * addresses, strides and values worked out by hand. The refusals cover a channel index, a sample
 * width and a layout that do not fit.
 */
#include "Velmora/ioimage/converters/detail/ChannelView.h"

#include <string>

#include <gtest/gtest.h>

#include "Velmora/ioimage/converters/tests/ImageBuilders.h"

namespace velmora::ioimage::converters::detail {
namespace {

using builders::makeImage;
using readers::BufferMemoryOrder;
using readers::makeBufferLayout;

TEST(ChannelView, planesFollowOneAnother) {
  // 10 rows, 4 columns, 3 channels of 16 bits: plane 2 begins at byte 160.
  std::vector<builders::Plane<std::uint16_t>> channels(3);
  for (std::uint16_t channel = 0; channel < 3; ++channel) {
    // A sample is 1000 * channel + index, so its value tells where it was read from: row 9, column
    // 3 of plane 2 is 2000 + 9 * 4 + 3 = 2039.
    for (std::uint16_t i = 0; i < 40; ++i) {
      channels[channel].push_back(static_cast<std::uint16_t>(1000 * channel + i));
    }
  }
  const readers::Image image = builders::planarImage(PixelType::UInt16, 10, 4, channels);
  const ChannelView<std::uint16_t> view = channelView<std::uint16_t>(image.buffer(), 2);
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(view.first), image.buffer().data() + 160);
  EXPECT_EQ(view.rows, 10);
  EXPECT_EQ(view.cols, 4);
  EXPECT_EQ(view.outerStride, 4);
  EXPECT_EQ(view.innerStride, 1);
  EXPECT_EQ(view(9, 3), 2039);
}

TEST(ChannelView, interleavedSlotsAreStrided) {
  const readers::Image image = builders::bgraImage(
      2, 3, {{1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}});
  struct Case {
    long physical;
    std::uint8_t atRow1Column2;
  };
  // Slot 0 holds blue (logical 2), slot 2 red (logical 0).
  const Case cases[] = {{0, 26}, {1, 16}, {2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.physical);
    const ChannelView<std::uint8_t> view = channelView<std::uint8_t>(image.buffer(), c.physical);
    EXPECT_EQ(view.first, image.buffer().data() + c.physical);
    EXPECT_EQ(view.outerStride, 12);
    EXPECT_EQ(view.innerStride, 4);
    EXPECT_EQ(view(1, 2), c.atRow1Column2);
  }
  // One word covers a whole 4-byte cell, so the row stride of 12 bytes becomes 3 elements.
  const ChannelView<std::uint32_t> words = channelView<std::uint32_t>(image.buffer(), 0);
  EXPECT_EQ(words.outerStride, 3);
  EXPECT_EQ(words.innerStride, 1);
  // The first cell holds the bytes 21, 11, 1, 255 (0x15, 0x0B, 0x01, 0xFF), which a little-endian
  // machine reads as this word.
  EXPECT_EQ(words(0, 0), 0xFF010B15u);
}

TEST(ChannelView, refusesChannelsOutsideTheBuffer) {
  const readers::Image image =
      builders::planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{1, 2}});
  // The image has one channel, so 1 is the first index past the end and -1 tests the lower bound.
  for (const long channel : {1L, 5L, -1L}) {
    SCOPED_TRACE(channel);
    try {
      channelView<std::uint8_t>(image.buffer(), channel);
      FAIL() << "no exception";
    } catch (const InvalidChannel& error) {
      EXPECT_STREQ(error.what(), "Channel out of range");
    }
  }
}

TEST(ChannelView, refusesATypeNarrowerThanTheSamples) {
  const readers::Image wide =
      builders::planarImage<std::uint16_t>(PixelType::UInt16, 1, 2, {{1, 2}});
  try {
    channelView<std::uint8_t>(wide.buffer(), 0);
    FAIL() << "no exception";
  } catch (const InvalidCast& error) {
    EXPECT_STREQ(error.what(), "Cannot view with a type smaller than the pixel size");
  }
  // Only a narrower type is refused: a 4-byte float over 2-byte samples passes the size check.
  EXPECT_NO_THROW(channelView<float>(wide.buffer(), 0));
}

TEST(ChannelView, refusesALayoutThatReachesPastTheBlock) {
  // Rows of 4 samples with a row stride of 2 bytes: the last row runs past
  // the 4 bytes the layout allocates.
  const readers::BufferLayout layout = readers::makeBufferLayoutWithRowStride(
      {PixelType::UInt8, 4, 2, 1}, BufferMemoryOrder::Planar, 1, {0}, 2);
  // The view would need (2 - 1) * 2 + (4 - 1) * 1 + 1 = 6 bytes. Making the buffer succeeds; the
  // refusal comes from channelView.
  const readers::detail::Buffer buffer(layout, readers::detail::Zeros{});
  EXPECT_THROW(channelView<std::uint8_t>(buffer, 0), InvalidArguments);
}

}  // namespace
}  // namespace velmora::ioimage::converters::detail
