#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Dimensions.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Layer.h"
#include "Common/image/StorageType.h"

namespace quarn::image {

// A multi-layer image of pixel type T: unsigned char, unsigned short, float or int.
//
// Producers keep every plane at rows() x cols(); the image itself does not enforce it (see
// allocate and getOrAddLayer), so readers of planes rely on their producer. Copies are deep;
// moves transfer the pixel buffers. A reference to a layer stays valid until layers are added
// or removed.
template <typename T>
class Image : public ImageBase {
 public:
  using pixel_t = T;

  // Growing the layer list must move planes, not copy their pixels.
  static_assert(std::is_nothrow_move_constructible_v<Layer<T>>);

  Image() = default;

  std::unique_ptr<ImageBase> createEmpty() const override;
  std::size_t numLayers() const override { return layers.size(); }
  std::size_t numLayersWithoutAlpha() const override;
  long rows() const override { return rows_; }
  long cols() const override { return cols_; }
  Dimensions dimensions() const override { return {rows_, cols_}; }
  std::vector<Band> bands() const override;
  void allocate(std::size_t nLayers, long rows, long cols, bool allocatePixels) override;
  std::size_t kBytesInMemory() const override;
  StorageType storageType() const override { return PixelTraits<T>::kStorageType; }

  // Grows or shrinks the layer list to nLayers (new layers get a default band and an empty
  // plane, surplus layers are dropped from the end) and sets the nominal size. With
  // allocatePixels, every plane is resized to rows x cols (keeping its buffer when the element
  // count is unchanged) and filled with fillValue; without it, no plane is touched. Either way
  // every band type becomes UNKNOWN; the other band fields are kept.
  // Throws std::invalid_argument for a negative size and std::bad_alloc when a plane cannot be
  // allocated (including an element count beyond the 64-bit range); the layers already in
  // place are kept then.
  void allocate(std::size_t nLayers, long rows, long cols, bool allocatePixels, T fillValue);

  // The first layer of that band type. When there is none, a rows() x cols() layer is appended,
  // filled with 0, or with PixelTraits<T>::kOpaqueAlpha for ALPHA. An existing layer is returned
  // whatever its size.
  Layer<T>& getOrAddLayer(BandType type);

  std::vector<Layer<T>> layers;

 private:
  long rows_ = 0;
  long cols_ = 0;
};

extern template class Image<unsigned char>;
extern template class Image<unsigned short>;
extern template class Image<float>;
extern template class Image<int>;

// Opens image as the Image<T> it is; throws std::bad_cast when it is of another pixel type.
template <typename T>
Image<T>& imageCast(ImageBase& image) {
  return dynamic_cast<Image<T>&>(image);
}

template <typename T>
const Image<T>& imageCast(const ImageBase& image) {
  return dynamic_cast<const Image<T>&>(image);
}

// Calls f with image opened as the Image<T> that its storageType() names and returns f's
// result. A storage type outside the four returns `unknown` without calling f. Throws
// std::bad_cast when the object is not the Image<T> that it reports. Base may be const, and f
// then receives a const Image<T>&.
template <typename Result, typename Base, typename F>
Result visitImage(Base& image, Result unknown, F&& f) {
  static_assert(std::is_base_of_v<ImageBase, std::remove_const_t<Base>>,
                "visitImage takes an image");
  switch (image.storageType()) {
    case StorageType::UINT8:
      return f(imageCast<unsigned char>(image));
    case StorageType::UINT16:
      return f(imageCast<unsigned short>(image));
    case StorageType::FLOAT32:
      return f(imageCast<float>(image));
    case StorageType::INT32:
      return f(imageCast<int>(image));
  }
  return unknown;
}

// A deep copy (bands and pixels) with the source's pixel type. For a storage type outside the
// four, the source's createEmpty() is returned as it is. Throws std::bad_cast when the source,
// or the empty image it creates, is not the Image<T> that the source reports.
std::unique_ptr<ImageBase> cloneImage(const ImageBase& image);

}  // namespace quarn::image
