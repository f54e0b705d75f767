/*
 * Builds pixel buffers whose block length is tied to their layout at construction, and compares
 * them byte for byte.
 */
#include "Velmora/ioimage/readers/Buffer.h"

#include <algorithm>
#include <utility>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers::detail {

Buffer::Buffer(const BufferLayout& layout) : m_layout(layout), m_bytes(bufferSizeInBytes(layout)) {}

Buffer::Buffer(const BufferLayout& layout, Zeros) : Buffer(layout) { m_bytes.setZero(); }

Buffer::Buffer(const BufferLayout& layout, ByteBlock&& bytes)
    : m_layout(layout), m_bytes(std::move(bytes)) {
  // Measures the member, since the move has already emptied `bytes`.
  if (m_bytes.size() != bufferSizeInBytes(m_layout)) {
    throw InvalidArguments("Injected buffer length incompatible with memory layout");
  }
}

bool operator==(const Buffer& a, const Buffer& b) {
  // The size test must precede std::equal, which reads as many bytes of b as a holds.
  return a.layout() == b.layout() && a.size() == b.size() &&
         std::equal(a.data(), a.data() + a.size(), b.data());
}

bool operator!=(const Buffer& a, const Buffer& b) { return !(a == b); }

}  // namespace velmora::ioimage::readers::detail
