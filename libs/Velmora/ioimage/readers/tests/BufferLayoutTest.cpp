/*
 * Pins the arithmetic behind buffer layouts: row strides with and without alignment, cell and
 * total sizes, equality and the printed form. Layouts are plain values, so the tests share no
 * state beyond two aliases and can run in any order. Four of the five tests walk a table of cases,
 * and a failure names its case through SCOPED_TRACE or shows the differing text.
 */
#include "Velmora/ioimage/readers/BufferLayout.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {
namespace {

constexpr auto kPlanar = BufferMemoryOrder::Planar;
constexpr auto kInterleaved = BufferMemoryOrder::Interleaved;

TEST(BufferLayout, derivedSizes) {
  struct Case {
    const char* name;
    BufferLayout layout;
    long rowStride, cellSize, bufferSize;
  };
  // The arguments run rows, columns, channels, order, pixel size, band stride. Interleaved: 5
  // columns of 4-byte cells give a stride of 20, and 4 rows give 80 bytes; aligned to 8, the
  // stride grows to 24 and the size to 96. Planar: 4 columns of 2 bytes give 8, times 10 rows and
  // 3 planes gives 240.
  const Case cases[] = {
      {"interleaved BGRA cells", makeBufferLayout(4, 5, 3, kInterleaved, 1, 4, {2, 1, 0}), 20, 4,
       80},
      {"interleaved, rows aligned to 8",
       makeBufferLayoutWithRowAlignment(4, 5, 3, kInterleaved, 1, 4, {2, 1, 0}, 8), 24, 4, 96},
      {"planar 16-bit", makeBufferLayout(10, 4, 3, kPlanar, 2, 1, {0, 1, 2}), 8, 2, 240},
      {"planar, 30-byte rows aligned to 8",
       makeBufferLayoutWithRowAlignment(2, 15, 1, kPlanar, 2, 1, {0}, 8), 32, 2, 64},
      {"planar, 32-byte rows aligned to 8",
       makeBufferLayoutWithRowAlignment(2, 16, 1, kPlanar, 2, 1, {0}, 8), 32, 2, 64},
      {"alignment below 1 pads nothing",
       makeBufferLayoutWithRowAlignment(2, 15, 1, kPlanar, 2, 1, {0}, 0), 30, 2, 60},
      {"no rows", makeBufferLayout(0, 5, 3, kInterleaved, 1, 4, {2, 1, 0}), 20, 4, 0},
      {"no columns", makeBufferLayout(4, 0, 1, kPlanar, 1, 1, {0}), 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.layout.rowStride, c.rowStride);
    EXPECT_EQ(cellSize(c.layout), c.cellSize);
    EXPECT_EQ(bufferSizeInBytes(c.layout), c.bufferSize);
  }
}

TEST(BufferLayout, formsFromImageProperties) {
  struct Case {
    const char* name;
    BufferLayout made;
    BufferLayout expected;
  };
  // ImageProperties puts width before height, while BufferLayout starts with the rows: width 5 and
  // height 4 must come out as 4 rows and 5 columns.
  const ImageProperties rgb16{PixelType::UInt16, 5, 4, 3};
  const ImageProperties grey12{PixelType::UInt12, 7, 2, 1};
  // A given stride of 7 is kept although five 2-byte samples alone need 10 bytes. UInt12 samples
  // take two bytes each, so 7 columns make 14 bytes, which alignment to 16 pads to 16.
  const Case cases[] = {
      {"unpadded", makeBufferLayout(rgb16, kPlanar, 1, {0, 1, 2}),
       BufferLayout{4, 5, 3, kPlanar, 2, 1, {0, 1, 2}, 10}},
      {"row stride taken as given, even below a row",
       makeBufferLayoutWithRowStride(rgb16, kInterleaved, 6, {2, 1, 0}, 7),
       BufferLayout{4, 5, 3, kInterleaved, 2, 6, {2, 1, 0}, 7}},
      {"aligned", makeBufferLayoutWithRowAlignment(grey12, kPlanar, 1, {0}, 16),
       BufferLayout{2, 7, 1, kPlanar, 2, 1, {0}, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.made, c.expected);
  }
}

TEST(BufferLayout, unknownPixelTypeThrows) {
  // The cast yields a value that the factories do not know, so the pixel size cannot be derived.
  // The variant with an explicit row stride must throw as well, because it still has that field to
  // fill.
  const ImageProperties properties{static_cast<PixelType>(4), 5, 4, 1};
  EXPECT_THROW(makeBufferLayout(properties, kPlanar, 1, {0}), UnknownPixelType);
  EXPECT_THROW(makeBufferLayoutWithRowStride(properties, kPlanar, 1, {0}, 5), UnknownPixelType);
  EXPECT_THROW(makeBufferLayoutWithRowAlignment(properties, kPlanar, 1, {0}, 4), UnknownPixelType);
}

TEST(BufferLayout, equalityComparesEveryField) {
  const BufferLayout base = makeBufferLayout(4, 5, 3, kInterleaved, 1, 4, {2, 1, 0});
  struct Case {
    const char* name;
    BufferLayout other;
    bool equal;
  };
  // Each unequal case departs from the base in one field only. The band stride case therefore
  // fixes the row stride at 20, and the memory order case spells out the whole layout, so that no
  // derived stride changes along with the field under test.
  const Case cases[] = {
      {"same", makeBufferLayout(4, 5, 3, kInterleaved, 1, 4, {2, 1, 0}), true},
      {"band stride",
       makeBufferLayoutWithRowStride({PixelType::UInt8, 5, 4, 3}, kInterleaved, 3, {2, 1, 0}, 20),
       false},
      {"channel order", makeBufferLayout(4, 5, 3, kInterleaved, 1, 4, {0, 1, 2}), false},
      {"channel list length", makeBufferLayout(4, 5, 3, kInterleaved, 1, 4, {2, 1, 0, 3}), false},
      {"row stride", makeBufferLayoutWithRowAlignment(4, 5, 3, kInterleaved, 1, 4, {2, 1, 0}, 8),
       false},
      {"memory order", BufferLayout{4, 5, 3, kPlanar, 1, 4, {2, 1, 0}, 20}, false},
      {"rows", makeBufferLayout(3, 5, 3, kInterleaved, 1, 4, {2, 1, 0}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(base == c.other, c.equal);
    // Both operators are checked, so that they cannot drift apart.
    EXPECT_EQ(base != c.other, !c.equal);
  }
}

TEST(BufferLayout, textForm) {
  struct Case {
    BufferLayout layout;
    const char* text;
  };
  const Case cases[] = {
      {makeBufferLayout(4, 5, 3, kInterleaved, 1, 4, {2, 1, 0}),
       "rowCount = 4\ncolumnCount = 5\nchannelCount = 3\nmemoryOrder = 1\npixelSize = 1\n"
       "bandStride = 4\nchannelsOrder = { 2 1 0 }\nrowStride = 20\n"},
      {makeBufferLayout(0, 0, 0, kPlanar, 2, 1, {}),
       "rowCount = 0\ncolumnCount = 0\nchannelCount = 0\nmemoryOrder = 0\npixelSize = 2\n"
       "bandStride = 1\nchannelsOrder = { }\nrowStride = 0\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream text;
    // With std::hex in force a stride of 20 would print as 14; the expected text is decimal, so
    // the output must not follow the stream's number base.
    text << std::hex << c.layout;
    EXPECT_EQ(text.str(), c.text);
  }
}

}  // namespace
}  // namespace velmora::ioimage::readers
