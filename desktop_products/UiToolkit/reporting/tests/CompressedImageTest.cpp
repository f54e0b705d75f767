/*
 * Checks that CompressedImage returns a picture unchanged in pixels, format and resolution, that
 * flat pictures shrink, that null stays null, and that a QVariant holding one converts to QImage.
 */
#include "UiToolkit/reporting/CompressedImage.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace quarn::reporting {
namespace {

// Draws a varied picture in the given format. Formats with a colour table store an index, so pixel
// (5, 2) with three colours gets (35 + 2) % 3 = 1; the others get a colour with varying alpha. The
// odd width of 37 leaves padding at the end of the 8-bit and 1-bit rows.
QImage pattern(QImage::Format format) {
  QImage image(37, 23, format);
  if (format == QImage::Format_Indexed8) {
    image.setColorTable({qRgb(0, 0, 0), qRgb(200, 10, 10), qRgb(10, 200, 10)});
  } else if (format == QImage::Format_Mono) {
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.colorCount() > 0) {
        image.setPixel(x, y, static_cast<uint>((x * 7 + y) % image.colorCount()));
      } else {
        image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 11) % 256, (x * y) % 256, 128 + x));
      }
    }
  }
  // The two densities differ, so that swapping them would show.
  image.setDotsPerMeterX(11811);
  image.setDotsPerMeterY(5000);
  return image;
}

TEST(CompressedImage, givesBackTheSamePictureInEveryFormat) {
  const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                    QImage::Format_RGBA8888, QImage::Format_Grayscale16,
                                    QImage::Format_Indexed8, QImage::Format_Mono};
  for (QImage::Format format : formats) {
    SCOPED_TRACE(format);
    const QImage original = pattern(format);
    const QImage restored = CompressedImage(original).toImage();
    EXPECT_EQ(restored, original);
    EXPECT_EQ(restored.format(), original.format());
    // Comparing QImages ignores the resolution, so it is checked separately.
    EXPECT_EQ(restored.dotsPerMeterX(), 11811);
    EXPECT_EQ(restored.dotsPerMeterY(), 5000);
  }
}

TEST(CompressedImage, aFlatPictureShrinksAndANullOneStaysNull) {
  QImage flat(1000, 900, QImage::Format_RGB32);
  flat.fill(Qt::darkGreen);
  const CompressedImage compressed(flat);
  EXPECT_EQ(compressed.size(), QSize(1000, 900));
  // The raw picture takes 1000 x 900 x 4 = 3,600,000 bytes, so the limit is 72,000.
  EXPECT_LT(compressed.compressedBytes(), flat.sizeInBytes() / 50);

  // Braces, because parentheses would declare a function here.
  const CompressedImage none{QImage()};
  EXPECT_TRUE(none.isNull());
  EXPECT_TRUE(none.toImage().isNull());
}

TEST(CompressedImage, aVariantHoldingOneConvertsToTheImage) {
  const QImage original = pattern(QImage::Format_RGB32);
  const QVariant cell = QVariant::fromValue(CompressedImage(original));
  ASSERT_TRUE(cell.canConvert<QImage>());
  EXPECT_EQ(cell.value<QImage>(), original);
  EXPECT_FALSE(cell.canConvert<QColor>());
}

}  // namespace
}  // namespace quarn::reporting
