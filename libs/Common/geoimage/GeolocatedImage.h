#pragma once

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Mask.h"

#include <memory>

namespace quarn::geoimage {

// A raster together with its georeference. Whenever a raster is held, the
// transform's rows and cols are the raster's. Not copyable: passed around as
// std::unique_ptr<GeolocatedImage>, copied with clone(). Used by one thread at
// a time.
class GeolocatedImage {
 public:
  // No raster; empty WKT, zero matrix, 0 x 0.
  GeolocatedImage();
  // Takes the raster (which may be null). When one is held, the transform's
  // rows and cols become the raster's; WKT and matrix are kept.
  GeolocatedImage(std::unique_ptr<image::ImageBase> image, const GeoImageTransformUnits& transform);
  virtual ~GeolocatedImage() = default;

  GeolocatedImage(const GeolocatedImage&) = delete;
  GeolocatedImage& operator=(const GeolocatedImage&) = delete;

  // A deep copy: the raster is never shared.
  std::unique_ptr<GeolocatedImage> clone() const;

  // Requires a held raster (test getImagePtr() first).
  image::ImageBase& getImage() const { return *m_image; }
  // The held raster or null.
  image::ImageBase* getImagePtr() const { return m_image.get(); }
  const GeoImageTransformUnits& getGeoImageTransform() const { return m_transform; }

  // Hands the raster over; the transform stays.
  std::unique_ptr<image::ImageBase> releaseImage();

  // Masks the raster with `mask` (true keeps): a one-layer float raster gets NaN
  // where the mask is false, any other raster an alpha layer cleared there and
  // its masked pixels set to 0. Unless keepSize, the raster and its transform
  // are then cut to the box of the kept pixels.
  // Returns false with nothing changed when the mask is not of the raster's
  // size (or no raster is held), and false with the raster masked but not cut
  // when the mask keeps no pixel. Throws std::bad_cast when the raster is not
  // the Image<T> its storage type names.
  bool cropToMask(const image::Mask& mask, bool keepSize);

 private:
  std::unique_ptr<image::ImageBase> m_image;
  GeoImageTransformUnits m_transform;
};

}  // namespace quarn::geoimage
