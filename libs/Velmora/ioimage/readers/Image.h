#pragma once

#include <memory>

#include "Velmora/ioimage/readers/Buffer.h"
#include "Velmora/ioimage/types/Metadata.h"

namespace velmora::ioimage::readers {

// A decoded image: its metadata and its pixel buffer, owned together.
// A moved-from image holds nothing and may only be destroyed or assigned to.
class Image {
 public:
  // Throw InvalidArguments when the height, width or channel count of the
  // metadata do not match the buffer's rows, columns, channel count and
  // number of channelsOrder entries (a moved-in buffer is consumed even then).
  Image(const Metadata& metadata, const detail::Buffer& buffer);
  Image(const Metadata& metadata, detail::Buffer&& buffer);

  Image(const Image& other);
  Image(Image&& other) noexcept;
  // Strong guarantee: a failed copy leaves the target unchanged.
  Image& operator=(const Image& other);
  Image& operator=(Image&& other) noexcept;
  ~Image();

  const Metadata& metadata() const;
  const detail::Buffer& buffer() const;
  // Pixels may be changed in place; the layout stays.
  detail::Buffer& buffer();

 private:
  struct Content;
  explicit Image(std::unique_ptr<Content> content);

  std::unique_ptr<Content> m_content;
};

// Equal metadata (the georeference is not compared) and equal buffers.
bool operator==(const Image& a, const Image& b);
bool operator!=(const Image& a, const Image& b);

}  // namespace velmora::ioimage::readers
