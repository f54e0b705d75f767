/*
 * Checks how a Buffer owns its bytes: allocation from a layout, adoption of a caller's block, deep
 * copies, moves that hand the block over, and equality over layout and contents. Comparing data()
 * addresses is what tells a block that was taken over or reused from one that was copied. Most
 * tests start from the same 24-byte layout and build their own buffers, so none depends on
 * another.
 */
#include "Velmora/ioimage/readers/Buffer.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers::detail {
namespace {

// 3 rows of 4 one-byte columns in 2 planes make 24 bytes, the number that the size checks below
// rely on.
BufferLayout smallLayout() {
  return makeBufferLayout(3, 4, 2, BufferMemoryOrder::Planar, 1, 1, {0, 1});
}

// A buffer whose byte i holds first + i.
Buffer countingBuffer(const BufferLayout& layout, unsigned char first) {
  // The constructor without Zeros is enough here, since the next step writes each byte.
  Buffer buffer(layout);
  std::iota(buffer.data(), buffer.data() + buffer.size(), first);
  return buffer;
}

TEST(Buffer, constructorsAllocateTheLayoutSize) {
  const BufferLayout layout = smallLayout();
  // Only the size and layout of this buffer are checked; zero contents are expected just from the
  // Zeros constructor below.
  const Buffer plain(layout);
  EXPECT_EQ(plain.size(), 24u);
  EXPECT_EQ(plain.layout(), layout);

  const Buffer zeros(layout, Zeros{});
  ASSERT_EQ(zeros.size(), 24u);
  EXPECT_TRUE(std::all_of(zeros.data(), zeros.data() + zeros.size(),
                          [](unsigned char byte) { return byte == 0; }));
}

TEST(Buffer, adoptsAnInjectedBlockWithoutCopying) {
  ByteBlock bytes(24);
  bytes.setConstant(7);
  // The address has to be noted before the move, because afterwards `bytes` no longer holds the
  // block.
  const unsigned char* block = bytes.data();
  const Buffer buffer(smallLayout(), std::move(bytes));
  EXPECT_EQ(buffer.data(), block);
  EXPECT_EQ(bytes.size(), 0);
  EXPECT_EQ(buffer.data()[23], 7);
}

TEST(Buffer, injectedBlockOfWrongLengthThrows) {
  // One byte short, one byte over and empty: a longer block is refused just like a shorter one, so
  // the length must be exactly 24.
  for (const long length : {23L, 25L, 0L}) {
    SCOPED_TRACE(length);
    ByteBlock bytes(length);
    try {
      const Buffer buffer(smallLayout(), std::move(bytes));
      FAIL() << "no exception";
    } catch (const InvalidArguments& error) {
      EXPECT_STREQ(error.what(), "Injected buffer length incompatible with memory layout");
    }
  }
}

TEST(Buffer, impossibleSizeThrowsBadAlloc) {
  // 2^40 rows of 2^20 bytes make 2^60 bytes. That still fits a 64-bit long, so the failure comes
  // from the allocation and not from an overflowing size.
  const BufferLayout huge =
      makeBufferLayout(1L << 40, 1L << 20, 1, BufferMemoryOrder::Planar, 1, 1, {0});
  EXPECT_THROW(Buffer{huge}, std::bad_alloc);
}

TEST(Buffer, equalityComparesLayoutAndEveryByte) {
  const BufferLayout layout = smallLayout();
  const Buffer a = countingBuffer(layout, 0);
  Buffer differentByte = countingBuffer(layout, 0);
  // Byte 17 held 17 before, so this is the only difference from `a`.
  differentByte.data()[17] = 99;
  const Buffer otherOrder(makeBufferLayout(3, 4, 2, BufferMemoryOrder::Planar, 1, 1, {1, 0}),
                          Zeros{});
  EXPECT_EQ(a, countingBuffer(layout, 0));
  EXPECT_NE(a, differentByte);
  // Both buffers hold 24 zero bytes; the channel order alone makes them unequal.
  EXPECT_NE(Buffer(layout, Zeros{}), otherOrder);
}

TEST(Buffer, paddingBytesCount) {
  // Rows of 3 bytes are padded to 4, so bytes 3 and 7 belong to no pixel.
  const BufferLayout padded =
      makeBufferLayoutWithRowAlignment(2, 3, 1, BufferMemoryOrder::Planar, 1, 1, {0}, 4);
  Buffer a(padded, Zeros{});
  Buffer b(padded, Zeros{});
  b.data()[3] = 1;  // the padding byte after row 0
  EXPECT_NE(a, b);
}

TEST(Buffer, emptyBuffersAreEqualWhenTheirLayoutsAre) {
  // Both layouts need 0 bytes, so there are no contents to compare and the layouts alone decide.
  const BufferLayout noRows = makeBufferLayout(0, 4, 1, BufferMemoryOrder::Planar, 1, 1, {0});
  const BufferLayout noColumns = makeBufferLayout(3, 0, 1, BufferMemoryOrder::Planar, 1, 1, {0});
  EXPECT_EQ(Buffer(noRows).size(), 0u);
  EXPECT_EQ(Buffer(noRows), Buffer(noRows, Zeros{}));
  EXPECT_NE(Buffer(noRows), Buffer(noColumns));
}

TEST(Buffer, copiesAreDeep) {
  const Buffer original = countingBuffer(smallLayout(), 1);
  Buffer copy(original);
  EXPECT_EQ(copy, original);
  EXPECT_NE(copy.data(), original.data());
  // Writing through the copy must leave the original as it was, which a shared block would not.
  copy.data()[0] = 200;
  EXPECT_NE(copy, original);
}

TEST(Buffer, copyAssignmentReusesABlockOfTheSameSize) {
  const Buffer source = countingBuffer(smallLayout(), 5);
  // 6 rows of 4 columns in 1 plane also make 24 bytes: the shape differs from the source but the
  // size does not, so the block can stay while the layout is replaced.
  const BufferLayout sameSize = makeBufferLayout(6, 4, 1, BufferMemoryOrder::Planar, 1, 1, {0});
  Buffer target(sameSize, Zeros{});
  const unsigned char* block = target.data();
  target = source;
  EXPECT_EQ(target, source);
  EXPECT_EQ(target.data(), block);

  // This target owns a single byte, so the assignment has to find room for 24.
  Buffer smaller(makeBufferLayout(1, 1, 1, BufferMemoryOrder::Planar, 1, 1, {0}), Zeros{});
  smaller = source;
  EXPECT_EQ(smaller, source);
}

TEST(Buffer, movesTakeTheBlock) {
  Buffer b1 = countingBuffer(smallLayout(), 3);
  // A copy is kept for comparison, because b1 is given away below and its contents can no longer
  // be relied on.
  const Buffer expected = b1;
  const unsigned char* block = b1.data();

  Buffer moved(std::move(b1));
  EXPECT_EQ(moved.data(), block);
  EXPECT_EQ(moved, expected);

  // The target starts with a block of its own, 2 bytes long; the move must replace it with the
  // source's block rather than copy bytes across.
  Buffer b2(makeBufferLayout(1, 2, 1, BufferMemoryOrder::Planar, 1, 1, {0}), Zeros{});
  b2 = std::move(moved);
  EXPECT_EQ(b2, expected);
  EXPECT_EQ(b2.data(), block);

  // A moved-from buffer can be assigned to again.
  const Buffer other = countingBuffer(smallLayout(), 9);
  moved = other;
  EXPECT_EQ(moved, other);
}

}  // namespace
}  // namespace velmora::ioimage::readers::detail
