/*
 * Checks that an Image accepts only metadata that agree with its buffer, and how it compares,
 * copies and moves. Small zero-filled RGB images from the helpers serve as equal starting values,
 * which a test then changes, copies or moves. Equality and the address of the pixel block tell a
 * deep copy from a move.
 */
#include "Velmora/ioimage/readers/Image.h"

#include <utility>

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {
namespace {

Metadata metadataOf(const ImageProperties& properties) {
  return Metadata{properties, Point{0, 0}, std::nullopt};
}

// Takes rows before columns, whereas ImageProperties lists width before height. Zero filling makes
// two buffers of the same size compare equal.
detail::Buffer rgbBuffer(long rows, long cols) {
  return detail::Buffer(
      makeBufferLayout(rows, cols, 3, BufferMemoryOrder::Interleaved, 1, 4, {2, 1, 0}),
      detail::Zeros{});
}

// Width 5 and height 4 in the properties correspond to 4 rows and 5 columns in the buffer.
Image rgbImage() { return Image(metadataOf({PixelType::UInt8, 5, 4, 3}), rgbBuffer(4, 5)); }

TEST(Image, holdsMetadataAndBuffer) {
  const detail::Buffer buffer = rgbBuffer(4, 5);
  const Metadata metadata{{PixelType::UInt8, 5, 4, 3}, Point{10, 20}, std::nullopt};
  const Image image(metadata, buffer);
  EXPECT_EQ(image.metadata(), metadata);
  EXPECT_EQ(image.metadata().topLeft, (Point{10, 20}));
  EXPECT_EQ(image.buffer(), buffer);
}

// Each case departs from a valid pair in one respect. In the last one the sizes agree, but the
// channel list has four entries for three channels.
TEST(Image, metadataMustMatchTheBuffer) {
  struct Case {
    const char* name;
    ImageProperties properties;
    BufferLayout layout;
  };
  const Case cases[] = {
      {"height",
       {PixelType::UInt8, 5, 3, 3},
       makeBufferLayout(4, 5, 3, BufferMemoryOrder::Interleaved, 1, 4, {2, 1, 0})},
      {"width",
       {PixelType::UInt8, 6, 4, 3},
       makeBufferLayout(4, 5, 3, BufferMemoryOrder::Interleaved, 1, 4, {2, 1, 0})},
      {"channel count",
       {PixelType::UInt8, 5, 4, 1},
       makeBufferLayout(4, 5, 3, BufferMemoryOrder::Interleaved, 1, 4, {2, 1, 0})},
      {"channel list longer than the channel count",
       {PixelType::UInt8, 5, 4, 3},
       makeBufferLayout(4, 5, 3, BufferMemoryOrder::Interleaved, 1, 4, {2, 1, 0, 3})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      detail::Buffer buffer(c.layout, detail::Zeros{});
      const Image image(metadataOf(c.properties), std::move(buffer));
      FAIL() << "no exception";
    } catch (const InvalidArguments& error) {
      EXPECT_STREQ(error.what(), "Image Metadata and Buffer are incompatible");
    }
    // The same mismatch has to be refused for a temporary buffer built without Zeros.
    EXPECT_THROW(Image(metadataOf(c.properties), detail::Buffer(c.layout)), InvalidArguments);
  }
}

// Because equality ignores the georeference, it can't reveal a copy that lost it; the copy's field
// is therefore checked directly.
TEST(Image, georeferenceDoesNotTakePartInEquality) {
  Metadata georeferenced = metadataOf({PixelType::UInt8, 5, 4, 3});
  georeferenced.georeference = Georeference{"LOCAL_CS[\"x\"]", GeoTransform::Identity()};
  const Image a(georeferenced, rgbBuffer(4, 5));
  EXPECT_EQ(a, rgbImage());
  Image copy(a);
  ASSERT_TRUE(copy.metadata().georeference.has_value());
  EXPECT_EQ(copy.metadata().georeference->wkt, "LOCAL_CS[\"x\"]");
}

TEST(Image, copiesAreDeep) {
  const Image original = rgbImage();
  Image copy(original);
  EXPECT_EQ(copy, original);
  // Byte 6 is the first byte of the third pixel in row 0, at 3 bytes per pixel. If the two images
  // shared storage, this write would change both and they would still be equal.
  copy.buffer().data()[6] = 1;
  EXPECT_NE(copy, original);

  // Starts with another pixel type and size, so the assignment has to replace the layout as well
  // as the samples.
  Image assigned(metadataOf({PixelType::UInt16, 1, 1, 1}),
                 detail::Buffer(makeBufferLayout(1, 1, 1, BufferMemoryOrder::Planar, 2, 1, {0})));
  assigned = copy;
  EXPECT_EQ(assigned, copy);
  assigned = assigned;  // self-assignment keeps the content
  EXPECT_EQ(assigned, copy);
}

TEST(Image, movesTakeTheContent) {
  Image source = rgbImage();
  // Equal content would also result from a copy; only the unchanged address shows that the block
  // itself was handed over.
  const unsigned char* block = source.buffer().data();
  Image moved(std::move(source));
  EXPECT_EQ(moved.buffer().data(), block);
  Image target(metadataOf({PixelType::UInt8, 1, 1, 1}),
               detail::Buffer(makeBufferLayout(1, 1, 1, BufferMemoryOrder::Planar, 1, 1, {0})));
  target = std::move(moved);
  EXPECT_EQ(target.buffer().data(), block);
  EXPECT_EQ(target, rgbImage());
  moved = target;  // a moved-from image can be assigned to
  EXPECT_EQ(moved, target);
}

}  // namespace
}  // namespace velmora::ioimage::readers
