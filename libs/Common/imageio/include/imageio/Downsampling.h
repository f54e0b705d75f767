#pragma once

// One pixel of a half-resolution copy of a layer (the first overview level written during
// composition).

#include <Eigen/Core>

#include "Common/image/Layer.h"

namespace quarn::imageio {

using ValidityMask = Eigen::Array<bool, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// dst(row, col) from the 2 x 2 block of `src` at rows 2 row, 2 row + 1 and columns 2 col,
// 2 col + 1 (as far as `src` reaches). For floats: the mean of the block's samples that are
// finite and set in `mask` (of src's size), NaN when there is none.
template <typename T>
void writeDownsampledPixel(const typename image::Layer<T>::data_t& src,
                           typename image::Layer<T>::data_t& dst, const ValidityMask& mask,
                           Eigen::Index row, Eigen::Index col);

template <>
void writeDownsampledPixel<float>(const image::Layer<float>::data_t& src,
                                  image::Layer<float>::data_t& dst, const ValidityMask& mask,
                                  Eigen::Index row, Eigen::Index col);

}  // namespace quarn::imageio
