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

}  // namespace quarn::image
