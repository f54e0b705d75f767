#include "UiToolkit/reporting/CompressedImage.h"

#include <cstring>

namespace quarn::reporting {

namespace {

// Table cells holding a compressed picture are drawn as the picture.
[[maybe_unused]] const bool kConverterRegistered =
    QMetaType::registerConverter<CompressedImage, QImage>(&CompressedImage::toImage);

constexpr int kFastestLevel = 1;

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
  m_pixels = qCompress(image.constBits(), static_cast<int>(image.sizeInBytes()), kFastestLevel);
}

QImage CompressedImage::toImage() const {
  if (isNull()) return {};
  const QByteArray pixels = qUncompress(m_pixels);
  QImage image(m_size, m_format);
  if (image.isNull() || image.bytesPerLine() != m_bytesPerLine ||
      pixels.size() != image.sizeInBytes()) {
    return {};
  }
  std::memcpy(image.bits(), pixels.constData(), static_cast<size_t>(pixels.size()));
  image.setColorTable(m_colorTable);
  image.setDotsPerMeterX(m_dotsPerMeterX);
  image.setDotsPerMeterY(m_dotsPerMeterY);
  return image;
}

}  // namespace quarn::reporting
