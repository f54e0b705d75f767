/*
 * Packs a picture's rows into one LZ4 block and unpacks them into a new QImage of the same size
 * and format. An empty m_size marks a null picture: the constructor sets it when nothing was
 * packed, and toImage tests it first.
 */
#include "UiToolkit/reporting/CompressedImage.h"

#include <lz4.h>


namespace quarn::reporting {

namespace {

// Table cells holding a compressed picture are drawn as the picture.
[[maybe_unused]] const bool kConverterRegistered =
    QMetaType::registerConverter<CompressedImage, QImage>(&CompressedImage::toImage);

}  // namespace

CompressedImage::CompressedImage(const QImage& image)
    : m_size(image.size()),
      m_format(image.format()),
      m_bytesPerLine(image.bytesPerLine()),
      m_colorTable(image.colorTable()),
      m_dotsPerMeterX(image.dotsPerMeterX()),
      m_dotsPerMeterY(image.dotsPerMeterY()) {
  if (image.isNull()) {
    m_size = QSize();
    return;
  }
  const qsizetype bytes = image.sizeInBytes();
  // LZ4 takes int sizes; larger pictures (over 2 GB) are not held at all
  if (bytes > LZ4_MAX_INPUT_SIZE) {
    m_size = QSize();
    return;
  }
  // Room for the worst case, as data that does not compress grows a little; the buffer is cut to
  // the packed size afterwards.
  m_pixels.resize(LZ4_compressBound(static_cast<int>(bytes)));
  const int packed = LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()),
                                          m_pixels.data(), static_cast<int>(bytes),
                                          static_cast<int>(m_pixels.size()));
  m_pixels.resize(packed);
  m_pixels.squeeze();
  if (packed <= 0) m_size = QSize();
}

QImage CompressedImage::toImage() const {
  if (isNull()) return {};
  QImage image(m_size, m_format);
  // The rows were packed with their padding, so the new image must have the same row length or the
  // pixels would shift.
  if (image.isNull() || image.bytesPerLine() != m_bytesPerLine) return {};
  const int unpacked =
      LZ4_decompress_safe(m_pixels.constData(), reinterpret_cast<char*>(image.bits()),
                          m_pixels.size(), static_cast<int>(image.sizeInBytes()));
  if (unpacked != image.sizeInBytes()) return {};
  image.setColorTable(m_colorTable);
  image.setDotsPerMeterX(m_dotsPerMeterX);
  image.setDotsPerMeterY(m_dotsPerMeterY);
  return image;
}

}  // namespace quarn::reporting
