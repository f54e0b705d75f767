#pragma once

#include <Eigen/Core>

#include "Common/image/ImageBase.h"

namespace quarn::image {

// Which pixels of an image to keep: rows x cols, row-major like the layers; true keeps
// (valid, covered), false drops.
using Mask = Eigen::Array<bool, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Writes the mask into the image's ALPHA layer: 0 where the mask is false, elsewhere the alpha
// keeps its value (an image without alpha gets a fully opaque one first). With clearMasked,
// every layer, alpha included, is first set to 0 where the mask is false.
// Returns false, changing nothing, when the mask's size differs from the image's or the storage
// type is none of the four. Throws std::bad_cast when the image is not the Image<T> it reports,
// and std::logic_error, changing nothing, when one of its planes is not of the image's size.
bool maskToAlpha(ImageBase& image, const Mask& mask, bool clearMasked);

// Sets the pixels where the mask is false to fill in every layer of a float image except its
// alpha layers. Returns false, changing nothing, for an image of another pixel type, without a
// non-alpha layer, or with a mask of another size. Throws std::bad_cast when the image is not
// the Image<float> it reports, and std::logic_error, changing nothing, when one of the planes to
// change is not of the image's size.
bool applyMask(ImageBase& image, const Mask& mask, float fill);

// An all-true mask of the first layer's size; empty for an image without layers or of a storage
// type outside the four. Throws std::bad_cast when the image is not the Image<T> it reports.
Mask makeMask(const ImageBase& image);

// Default of alphaToMask's threshold: half the alpha scale of the pixel type (127 and 32767 for
// 8 and 16 bits, 127.5 for float alpha on the 8-bit scale, 2^30 for int).
constexpr float kDefaultAlphaThreshold = -1.0f;

// True where the first ALPHA layer is strictly above the threshold (truncated into the pixel
// type for integer images); all true, of the first layer's size, without an alpha layer. Empty
// for an image without layers or of a storage type outside the four. Throws std::bad_cast when
// the image is not the Image<T> it reports.
Mask alphaToMask(const ImageBase& image, float threshold = kDefaultAlphaThreshold);

}  // namespace quarn::image
