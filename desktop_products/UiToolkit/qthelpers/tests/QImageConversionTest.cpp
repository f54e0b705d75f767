/*
 * Checks the conversions between layered images and QImage in both directions on tiny images with
 * hand-written pixels. convertToQImage is expected to choose its path by storage type, number of
 * bands and the flag for interleaved pixels, giving grey for a single integer band and RGBA for
 * the other handled cases. convertRGBAToQuarnImage has to return red, green, blue and alpha layers
 * whatever the byte order of the QImage. Layers are addressed by row and column, QImage pixels by
 * column and row, so the same pixel appears as (1, 2) and (2, 1).
 */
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

// Builds one layer for each entry of types, in that order; the tests then write only the samples
// they care about.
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
  // The untouched pixel is expected to be four zero bytes, which holds only if allocate, called
  // with true, clears the layer.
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
  // 150 lies halfway between 100 and 200: 0.5 * 255 = 127.5, rounded to 128. The values 0 and 300
  // outside the range are clamped to 0 and 255 instead of wrapping around.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 128}, {3, 255}, {4, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(qGray(result.pixel(c.col, 0)), c.grey);
  }
}

TEST(QImageConversion, rgbBytesInAnyOrderKeepTheirAlpha) {
  // The layers are stored in the reverse of the output order, so a conversion that goes by
  // position instead of band type would swap the channels.
  auto source = makeImage<unsigned char>(
      {BandType::ALPHA, BandType::BLUE, BandType::GREEN, BandType::RED}, 1, 2);
  source.layers[0].data << 255, 0;
  source.layers[1].data << 3, 4;
  source.layers[2].data << 2, 5;
  source.layers[3].data << 1, 6;
  const QImage result = convertToQImage(source, 0, 0, false, RgbConversionType::RGB);
  ASSERT_EQ(result.format(), QImage::Format_RGBA8888);
  EXPECT_EQ(result.pixelColor(0, 0), QColor(1, 2, 3, 255));
  // RGBA8888 is not premultiplied, so the colour 6, 5, 4 can still be read although the pixel is
  // fully transparent.
  EXPECT_EQ(result.pixelColor(1, 0), QColor(6, 5, 4, 0));

  // Without an alpha band the pixels must come out opaque.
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

// Each format's own byte order must come out as red, green, blue and alpha layers; a 32-bit ARGB
// image stores its bytes B, G, R, A on this machine.
TEST(QImageConversion, rgbaLayersKeepTheirChannelsInEveryFormat) {
  const QColor colour(10, 20, 30, 255);
  const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32,
                                    QImage::Format_RGBA8888, QImage::Format_RGB888};
  for (const QImage::Format format : formats) {
    SCOPED_TRACE(format);
    // A row of three RGB888 pixels has 9 bytes, but QImage pads each row to a multiple of four,
    // here 12. Checking a pixel in the second row catches a conversion that ignores this padding.
    QImage source(3, 2, format);
    source.fill(Qt::transparent);
    source.setPixelColor(2, 1, colour);
    const Image<unsigned char> result = convertRGBAToQuarnImage(source);
    ASSERT_EQ(result.numLayers(), 4u);
    ASSERT_EQ(result.rows(), 2);
    ASSERT_EQ(result.cols(), 3);
    const BandType types[] = {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA};
    // The colour is opaque, so an alpha of 255 is right also for RGB32 and RGB888, which store
    // none.
    const int expected[] = {10, 20, 30, 255};
    for (int channel = 0; channel < 4; ++channel) {
      EXPECT_EQ(result.layers[channel].band.type, types[channel]);
      EXPECT_EQ(result.layers[channel].data(1, 2), expected[channel]) << channel;
    }
  }
}

TEST(QImageConversion, translucentArgbIsNotPremultiplied) {
  QImage source(1, 1, QImage::Format_ARGB32);
  source.setPixelColor(0, 0, QColor(200, 100, 50, 128));
  const Image<unsigned char> result = convertRGBAToQuarnImage(source);
  ASSERT_EQ(result.numLayers(), 4u);
  // Premultiplied by the alpha, 200 would have become 200 * 128 / 255 = 100 and 50 would have
  // become 25.
  EXPECT_EQ(result.layers[0].data(0, 0), 200);
  EXPECT_EQ(result.layers[2].data(0, 0), 50);
  EXPECT_EQ(result.layers[3].data(0, 0), 128);
}

// A null QImage has no pixels to read, and the result is an image without layers.
TEST(QImageConversion, nullQImageGivesAnEmptyImage) {
  EXPECT_EQ(convertRGBAToQuarnImage(QImage()).numLayers(), 0u);
}

}  // namespace
}  // namespace quarn::qthelpers
