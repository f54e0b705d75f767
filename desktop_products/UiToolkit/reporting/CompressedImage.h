#pragma once

// A picture kept losslessly compressed until it is painted, so that a report
// of many pages does not hold every page's pixels at once.

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QVector>

namespace quarn::reporting {

// The pixel rows compressed with LZ4 (fast to pack and unpack, a few milliseconds for a
// 1000 x 900 picture), with what it takes to
// rebuild the same QImage (format, colour table, resolution). Copies share the
// compressed bytes. A QVariant holding one converts to QImage, so that a table
// cell can hold it in place of the picture. Safe to read from any thread.
class CompressedImage {
 public:
  CompressedImage() = default;
  explicit CompressedImage(const QImage& image);

  // A new QImage equal to the one given; null for a null picture (or when
  // memory runs out).
  QImage toImage() const;
  QSize size() const { return m_size; }
  bool isNull() const { return m_size.isEmpty(); }
  int compressedBytes() const { return m_pixels.size(); }

 private:
  QByteArray m_pixels;
  QSize m_size;
  QImage::Format m_format = QImage::Format_Invalid;
  int m_bytesPerLine = 0;
  QVector<QRgb> m_colorTable;
  int m_dotsPerMeterX = 0;
  int m_dotsPerMeterY = 0;
};

}  // namespace quarn::reporting

Q_DECLARE_METATYPE(quarn::reporting::CompressedImage)
