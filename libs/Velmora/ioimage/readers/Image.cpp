/*
 * Holds metadata and pixel buffer in one heap block, so that moving an image hands over a pointer.
 * Both public constructors fill the block and delegate to the private one, which checks that the
 * two parts agree. Copies duplicate the block without repeating the check.
 */
#include "Velmora/ioimage/readers/Image.h"

#include <utility>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {

struct Image::Content {
  Metadata metadata;
  detail::Buffer buffer;
};

namespace {

void checkCompatible(const Metadata& metadata, const detail::Buffer& buffer) {
  const ImageProperties& properties = metadata.properties;
  const BufferLayout& layout = buffer.layout();
  // The length of channelsOrder is compared as well, because a layout can state a channelCount
  // that its order list does not match.
  if (properties.height != layout.rowCount || properties.width != layout.columnCount ||
      properties.channels != layout.channelCount ||
      properties.channels != static_cast<std::int64_t>(layout.channelsOrder.size())) {
    throw InvalidArguments("Image Metadata and Buffer are incompatible");
  }
}

}  // namespace

Image::Image(std::unique_ptr<Content> content) : m_content(std::move(content)) {
  checkCompatible(m_content->metadata, m_content->buffer);
}

Image::Image(const Metadata& metadata, const detail::Buffer& buffer)
    : Image(std::make_unique<Content>(Content{metadata, buffer})) {}

Image::Image(const Metadata& metadata, detail::Buffer&& buffer)
    : Image(std::make_unique<Content>(Content{metadata, std::move(buffer)})) {}

Image::Image(const Image& other) : m_content(std::make_unique<Content>(*other.m_content)) {}

// The defaulted members stand here because unique_ptr can delete a Content only where that type is
// complete.
Image::Image(Image&& other) noexcept = default;

Image& Image::operator=(const Image& other) {
  // The copy is finished before the old content is released, which also makes self-assignment
  // work.
  m_content = std::make_unique<Content>(*other.m_content);
  return *this;
}

Image& Image::operator=(Image&& other) noexcept = default;

Image::~Image() = default;

const Metadata& Image::metadata() const { return m_content->metadata; }

const detail::Buffer& Image::buffer() const { return m_content->buffer; }

detail::Buffer& Image::buffer() { return m_content->buffer; }

bool operator==(const Image& a, const Image& b) {
  return a.metadata() == b.metadata() && a.buffer() == b.buffer();
}

bool operator!=(const Image& a, const Image& b) { return !(a == b); }

}  // namespace velmora::ioimage::readers
