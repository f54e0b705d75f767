#pragma once

#include <memory>

#include "Common/image/Image.h"

// Images derived from an image of any pixel type. Each function opens the image as the Image<T>
// its storageType() names and throws std::bad_cast when the object is not of that type; a storage
// type outside the four gives the empty result. No state: safe on any thread.

namespace quarn::image {

// An 8-bit GRAY layer of the image's size: the weighted mean (11 R + 16 G + 5 B) / 32 of a
// colour image (RED GREEN BLUE bands, with or without ALPHA), else its first layer (the grey of
// grey + ALPHA), rescaled to 8 bits (16 and 32 bits by a power of two from their maximum, float
// stretched over its non-NaN range). An ALPHA layer follows when the source has one, rescaled
// from the pixel type's alpha scale (float alpha is on the 8-bit scale).
// An image without layers gives an image without layers of size 0 x 0.
// Throws std::logic_error when a colour plane is not of the image's size.
Image<unsigned char> convertToGrayscale(const ImageBase& image);

// A float copy with the same bands, size and values (32-bit integers to the nearest float).
std::unique_ptr<Image<float>> toFloat(const ImageBase& image);

// A copy of the same pixel type reduced by the integer factor f = ceil(largest side / maxSide):
// each output pixel is the mean of an f x f block (truncated for integer types; NaN when the
// block holds one), and the rows and columns that do not fill a block are dropped. f is 1 (a
// copy) when maxSide is not below the largest side; a maxSide of 0 reduces by the largest side.
// Null for a storage type outside the four. Throws std::logic_error when a plane is not of the
// image's size.
std::unique_ptr<ImageBase> downsampleAA(const ImageBase& image, unsigned long maxSide);

}  // namespace quarn::image
