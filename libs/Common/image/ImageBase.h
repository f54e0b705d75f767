#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Dimensions.h"
#include "Common/image/StorageType.h"

namespace quarn::image {

// Pixel-type-independent interface of a multi-layer image. Images are owned through
// std::unique_ptr<ImageBase>; to reach the pixels, ask storageType() and open the matching
// Image<T> (imageCast or visitImage in Image.h). No operation locks: an image is used by one
// thread at a time.
class ImageBase {
 public:
  virtual ~ImageBase() = default;

  // A new image of the same pixel type, without layers and of size 0 x 0.
  virtual std::unique_ptr<ImageBase> createEmpty() const = 0;

  virtual std::size_t numLayers() const = 0;
  // Layers whose band type is not ALPHA.
  virtual std::size_t numLayersWithoutAlpha() const = 0;
  virtual long rows() const = 0;
  virtual long cols() const = 0;
  virtual Dimensions dimensions() const = 0;
  // Copies of the layers' bands, in layer order.
  virtual std::vector<Band> bands() const = 0;

  // Sets the layer count and size and resets every band type to UNKNOWN; with allocatePixels,
  // every plane is (re)allocated and zeroed. See Image<T>::allocate.
  virtual void allocate(std::size_t nLayers, long rows, long cols, bool allocatePixels) = 0;

  // Pixel bytes of the nominal size (layers x rows x cols), in whole KiB rounded down.
  virtual std::size_t kBytesInMemory() const = 0;
  virtual StorageType storageType() const = 0;

 protected:
  // Copying is for the concrete images only, so an image cannot be sliced through its base.
  ImageBase() = default;
  ImageBase(const ImageBase&) = default;
  ImageBase(ImageBase&&) = default;
  ImageBase& operator=(const ImageBase&) = default;
  ImageBase& operator=(ImageBase&&) = default;
};

}  // namespace quarn::image
