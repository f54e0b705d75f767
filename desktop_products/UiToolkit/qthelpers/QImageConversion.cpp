/*
 * Moves pixels between the image model's layers and QImage, in both directions. convertToQImage
 * picks a path from the layer count and storage type: packed ints are copied, other single
 * non-float layers are stretched to grey, and 8-bit colour layers are interleaved. Whatever is
 * left is converted to 8-bit RGBA first and then takes the same interleaving step. The helpers
 * return a null QImage when one of the wanted size cannot be made. convertRGBAToQuarnImage goes
 * the other way, splitting RGBA bytes into four layers.
 */
#include "UiToolkit/qthelpers/QImageConversion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "Common/image/Image.h"

namespace quarn::qthelpers {
namespace {

using image::Image;
using image::StorageType;

// Reads only the first layer and relies on its values lying row after row without gaps, since each
// row is found at row * cols.
QImage copyInterleaved(const Image<int>& source) {
  const auto& plane = source.layers.front().data;
  QImage result(int(source.cols()), int(source.rows()), QImage::Format_RGBA8888);
  if (result.isNull()) return result;
  const std::size_t rowBytes = std::size_t(source.cols()) * sizeof(int);
  for (long row = 0; row < source.rows(); ++row)
    std::memcpy(result.scanLine(int(row)), plane.data() + row * source.cols(), rowBytes);
  return result;
}

template <typename T>
QImage stretchToGrey(const Image<T>& source, float minimum, float maximum) {
  const auto& plane = source.layers.front().data;
  QImage result(int(source.cols()), int(source.rows()), QImage::Format_Grayscale8);
  if (result.isNull()) return result;
  // Taken in double, which holds every 32-bit integer exactly, so large pixel values are not
  // rounded before they are scaled.
  const double span = double(maximum) - double(minimum);
  for (long row = 0; row < source.rows(); ++row) {
    uchar* out = result.scanLine(int(row));
    for (long col = 0; col < source.cols(); ++col) {
      const double value = double(plane(row, col));
      if (span <= 0.0) {
        // A range without width would divide by zero below, so minimum acts as a threshold
        // instead.
        out[col] = value < minimum ? 0 : 255;
      } else {
        // With a range of 10 to 20, a value of 15 gives 5 * 255 / 10 = 127.5, rounded to 128; 25
        // gives 382.5, which the clamp brings to 255 before the cast could go out of range.
        const double grey = std::round((value - minimum) * 255.0 / span);
        out[col] = uchar(std::clamp(grey, 0.0, 255.0));
      }
    }
  }
  return result;
}

// Red, green, blue and (when present) alpha layers of an 8-bit image into RGBA bytes.
QImage copyRgba(const Image<unsigned char>& source) {
  const auto order = image::layersOrderRGBA(source.bands(), false);
  // The loop indexes three colour layers through order, so a shorter order has to stop here.
  if (order.size() < 3) return QImage();
  QImage result(int(source.cols()), int(source.rows()), QImage::Format_RGBA8888);
  if (result.isNull()) return result;
  const bool hasAlpha = order.size() == 4;
  for (long row = 0; row < source.rows(); ++row) {
    uchar* out = result.scanLine(int(row));
    for (long col = 0; col < source.cols(); ++col) {
      for (std::size_t channel = 0; channel < 3; ++channel)
        out[4 * col + channel] = source.layers[order[channel]].data(row, col);
      out[4 * col + 3] = hasAlpha ? source.layers[order[3]].data(row, col) : 255;
    }
  }
  return result;
}

}  // namespace

QImage convertToQImage(const image::ImageBase& source, float minimum, float maximum,
                       bool interleaved, image::RgbConversionType conversionType) {
  const StorageType type = source.storageType();
  // Must come before the grey case: a packed colour pixel is also a single INT32 layer and would
  // otherwise be stretched as one number.
  if (interleaved && source.numLayers() == 1 && type == StorageType::INT32)
    return copyInterleaved(image::imageCast<int>(source));
  if (source.numLayers() == 1 && type != StorageType::FLOAT32) {
    return image::visitImage(source, QImage(), [&](const auto& typed) {
      return stretchToGrey(typed, minimum, maximum);
    });
  }
  if (image::isRGBAU8(source)) return copyRgba(image::imageCast<unsigned char>(source));
  const auto rgba = image::convertToRGBAU8(source, 0.1f, minimum, maximum, conversionType);
  if (!rgba) return QImage();
  return copyRgba(*rgba);
}

image::Image<unsigned char> convertRGBAToQuarnImage(const QImage& source) {
  image::Image<unsigned char> result;
  if (source.isNull()) return result;
  const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
  result.allocate(4, rgba.height(), rgba.width(), true);
  const image::BandType types[4] = {image::BandType::RED, image::BandType::GREEN,
                                    image::BandType::BLUE, image::BandType::ALPHA};
  // Indexes four layers, so it has to follow allocate.
  for (int channel = 0; channel < 4; ++channel) result.layers[channel].band.type = types[channel];
  // Rows of the layers through plain pointers: this runs for every pixel of
  // every zone raster tile.
  const int width = rgba.width();
  for (int row = 0; row < rgba.height(); ++row) {
    const uchar* in = rgba.constScanLine(row);
    // Widened before multiplying: 50000 rows of 50000 pixels would overflow an int.
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(row) * width;
    unsigned char* red = result.layers[0].data.data() + offset;
    unsigned char* green = result.layers[1].data.data() + offset;
    unsigned char* blue = result.layers[2].data.data() + offset;
    unsigned char* alpha = result.layers[3].data.data() + offset;
    for (int col = 0; col < width; ++col) {
      red[col] = in[4 * col];
      green[col] = in[4 * col + 1];
      blue[col] = in[4 * col + 2];
      alpha[col] = in[4 * col + 3];
    }
  }
  return result;
}

}  // namespace quarn::qthelpers
