#pragma once

#include <cstddef>

#include <Eigen/Core>

#include "Velmora/ioimage/readers/BufferLayout.h"

namespace velmora::ioimage::readers::detail {

// The byte block of a pixel buffer (C allocator; allocation failure throws
// std::bad_alloc).
using ByteBlock = Eigen::Matrix<unsigned char, Eigen::Dynamic, 1>;

// Selects the zero-filling constructor of Buffer.
struct Zeros {};

// One block of samples together with the layout that describes it. The block
// always holds exactly bufferSizeInBytes(layout()) bytes. A moved-from buffer
// may only be destroyed or assigned to.
class Buffer {
 public:
  // Leaves the bytes uninitialised.
  explicit Buffer(const BufferLayout& layout);
  Buffer(const BufferLayout& layout, Zeros);
  // Adopts `bytes` without copying them; `bytes` is left empty. Throws
  // InvalidArguments when its length is not the layout's buffer size.
  Buffer(const BufferLayout& layout, ByteBlock&& bytes);

  // Copy assignment reuses the block when the sizes match; moves never copy
  // bytes (move assignment exchanges the blocks).
  Buffer(const Buffer&) = default;
  Buffer(Buffer&&) noexcept = default;
  Buffer& operator=(const Buffer&) = default;
  Buffer& operator=(Buffer&&) noexcept = default;
  ~Buffer() = default;

  const BufferLayout& layout() const { return m_layout; }

  // The block, for decoders and views; the layout's address rule applies.
  unsigned char* data() { return m_bytes.data(); }
  const unsigned char* data() const { return m_bytes.data(); }
  std::size_t size() const { return static_cast<std::size_t>(m_bytes.size()); }

 private:
  BufferLayout m_layout;
  ByteBlock m_bytes;
};

// Equal layouts and equal bytes, padding included.
bool operator==(const Buffer& a, const Buffer& b);
bool operator!=(const Buffer& a, const Buffer& b);

}  // namespace velmora::ioimage::readers::detail
