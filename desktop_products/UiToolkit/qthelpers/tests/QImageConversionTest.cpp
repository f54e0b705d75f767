#include "UiToolkit/qthelpers/QImageConversion.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

#include "Common/image/Image.h"

namespace quarn::qthelpers {
namespace {

using image::BandType;
using image::Image;
using image::RgbConversionType;

template <typename T>
Image<T> makeImage(const std::vector<BandType>& types, long rows, long cols) {
  Image<T> result;
  result.allocate(types.size(), rows, cols, true);
  for (std::size_t i = 0; i < types.size(); ++i) result.layers[i].band.type = types[i];
  return result;
}

TEST(QImageConversion, interleavedLayerIsCopiedByteForByte) {
  auto source = makeImage<int>({BandType::UNKNOWN}, 2, 3);
  const unsigned char pixel[4] = {10, 20, 30, 40};
  std::memcpy(&source.layers[0].data(1, 2), pixel, 4);
  const QImage result = convertToQImage(source, 0, 0, true, RgbConversionType::RGB);
  ASSERT_EQ(result.format(), QImage::Format_RGBA8888);
  ASSERT_EQ(result.size(), QSize(3, 2));
  EXPECT_EQ(result.pixelColor(2, 1), QColor(10, 20, 30, 40));
  EXPECT_EQ(result.pixelColor(0, 0), QColor(0, 0, 0, 0));
}

TEST(QImageConversion, singleIntegerBandIsStretchedToGrey) {
  auto source = makeImage<unsigned short>({BandType::UNKNOWN}, 1, 5);
  source.layers[0].data << 0, 100, 150, 200, 300;
  const QImage result = convertToQImage(source, 100, 200, false, RgbConversionType::RGB);
  ASSERT_EQ(result.format(), QImage::Format_Grayscale8);
  struct Case {
    int col, grey;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {2, 128}, {3, 255}, {4, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(qGray(result.pixel(c.col, 0)), c.grey);
  }
}

TEST(QImageConversion, rgbBytesInAnyOrderKeepTheirAlpha) {
  auto source = makeImage<unsigned char>(
      {BandType::ALPHA, BandType::BLUE, BandType::GREEN, BandType::RED}, 1, 2);
  source.layers[0].data << 255, 0;
  source.layers[1].data << 3, 4;
  source.layers[2].data << 2, 5;
  source.layers[3].data << 1, 6;
  const QImage result = convertToQImage(source, 0, 0, false, RgbConversionType::RGB);
  ASSERT_EQ(result.format(), QImage::Format_RGBA8888);
  EXPECT_EQ(result.pixelColor(0, 0), QColor(1, 2, 3, 255));
  EXPECT_EQ(result.pixelColor(1, 0), QColor(6, 5, 4, 0));

  auto opaque = makeImage<unsigned char>({BandType::RED, BandType::GREEN, BandType::BLUE}, 1, 1);
  EXPECT_EQ(convertToQImage(opaque, 0, 0, false, RgbConversionType::RGB).pixelColor(0, 0).alpha(),
            255);
}

TEST(QImageConversion, singleFloatBandGoesThroughTheRgbaConversion) {
  auto source = makeImage<float>({BandType::UNKNOWN}, 1, 3);
  source.layers[0].data << 0.0f, 10.0f, NAN;
  const QImage result = convertToQImage(source, 0.0f, 10.0f, false, RgbConversionType::RGB);
  ASSERT_EQ(result.format(), QImage::Format_RGBA8888);
  EXPECT_EQ(qRed(result.pixel(0, 0)), 0);
  EXPECT_EQ(qRed(result.pixel(1, 0)), 255);
  EXPECT_EQ(qAlpha(result.pixel(1, 0)), 255);
  EXPECT_EQ(qAlpha(result.pixel(2, 0)), 0);  // NaN is no data
}

TEST(QImageConversion, unhandledImagesGiveANullImage) {
  // NDVI needs red and near-infrared bands: the RGBA conversion declines.
  auto source = makeImage<unsigned short>({BandType::UNKNOWN, BandType::UNKNOWN}, 1, 1);
  EXPECT_TRUE(convertToQImage(source, 0, 0, false, RgbConversionType::NDVI).isNull());
}

}  // namespace
}  // namespace quarn::qthelpers
