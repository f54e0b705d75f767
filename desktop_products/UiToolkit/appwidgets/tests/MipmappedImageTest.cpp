// The mip levels of the mipmapped image: their sizes down to a pixel, and
// each the premultiplied average of the one before.

#include "UiToolkit/appwidgets/MipmappedImage.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

#include "testing/QtPrinters.h"

namespace {

TEST(MipmappedImageLevels, halveDownToOnePixel) {
  // Each side is halved rounding down, but never below one. So 5x3 goes to 2x1, and 1x6 goes to
  // 1x3 and then 1x1, where the chain ends.
  const struct {
    QSize size;
    std::vector<QSize> levels;
  } cases[] = {
      {{4, 4}, {{4, 4}, {2, 2}, {1, 1}}},
      {{5, 3}, {{5, 3}, {2, 1}, {1, 1}}},
      {{1, 6}, {{1, 6}, {1, 3}, {1, 1}}},
      {{1, 1}, {{1, 1}}},
      {{200, 112}, {{200, 112}, {100, 56}, {50, 28}, {25, 14}, {12, 7}, {6, 3}, {3, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.size));
    QImage image(c.size, QImage::Format_RGB888);
    image.fill(Qt::gray);
    std::vector<QSize> sizes;
    for (const QImage& level : MipmappedImage::mipLevels(image)) {
      // The RGB888 input has no alpha, yet its levels come out as premultiplied RGBA, the
      // full-size one included.
      EXPECT_EQ(level.format(), QImage::Format_RGBA8888_Premultiplied);
      sizes.push_back(level.size());
    }
    EXPECT_EQ(sizes, c.levels);
  }
  // A null image gives no levels at all, not one empty level.
  EXPECT_TRUE(MipmappedImage::mipLevels(QImage()).empty());
}

TEST(MipmappedImageLevels, aLevelIsThePremultipliedMeanOfTheOneBefore) {
  QImage image(2, 2, QImage::Format_ARGB32);
  image.setPixelColor(0, 0, QColor(255, 0, 0, 0));  // a transparent pixel's colour weighs nothing
  image.setPixelColor(1, 0, QColor(0, 0, 255));
  image.setPixelColor(0, 1, QColor(0, 0, 255));
  image.setPixelColor(1, 1, QColor(0, 255, 255));
  const std::vector<QImage> levels = MipmappedImage::mipLevels(image);
  ASSERT_EQ(levels.size(), 2U);
  EXPECT_EQ(levels[0].pixelColor(1, 1), QColor(0, 255, 255));
  // Alpha is the plain mean, 3 * 255 / 4 = 191. Green is 255 / 4 = 64 premultiplied, and
  // pixelColor divides the alpha out again: 64 / 191 * 255 is about 85. An unweighted mean would
  // leave red at 64.
  const QColor mean = levels[1].pixelColor(0, 0);
  EXPECT_NEAR(mean.alpha(), 191, 1);
  EXPECT_EQ(mean.red(), 0);
  EXPECT_NEAR(mean.green(), 85, 1);
  EXPECT_NEAR(mean.blue(), 255, 1);
}

}  // namespace
