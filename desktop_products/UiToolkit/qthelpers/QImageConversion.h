#pragma once

// Turning the image model's rasters into QImages for display.

#include <QImage>

#include "Common/image/Image.h"
#include "Common/image/RgbaConversion.h"

namespace quarn::qthelpers {

// A QImage of the image's width and height:
// - interleaved and one int layer (four 8-bit channels per pixel, in address order): the bytes
//   copied row by row into Format_RGBA8888;
// - one layer of any type but float: Format_Grayscale8, minimum..maximum stretched onto
//   0..255 (clamped; a range with maximum <= minimum gives 0 below minimum and 255 otherwise);
// - 8-bit red, green and blue layers (alpha optional, any order): Format_RGBA8888 directly;
// - anything else (several layers, one float layer): through
//   quarn::image::convertToRGBAU8(image, 0.1, minimum, maximum, conversionType).
// A null QImage when the pixel type or the conversion is not handled. Throws std::bad_cast when
// the image is not the Image<T> it reports, and std::bad_alloc. Safe on any thread.
QImage convertToQImage(const image::ImageBase& image, float minimum, float maximum,
                       bool interleaved, image::RgbConversionType conversionType);

// The image's pixels as four 8-bit layers of its size (bands RED, GREEN, BLUE, ALPHA), whatever
// its format: it is converted to Format_RGBA8888 first, so that a 32-bit ARGB image, whose bytes
// run B, G, R, A on little-endian machines, keeps its colours. Colours are not premultiplied.
// An empty image for a null QImage. Throws std::bad_alloc. Safe on any thread.
image::Image<unsigned char> convertRGBAToQuarnImage(const QImage& image);

}  // namespace quarn::qthelpers
