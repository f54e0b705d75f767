#pragma once

#include <memory>

#include "Velmora/ioimage/readers/IImageReaderDriver.h"
#include "Velmora/ioimage/readers/Image.h"
#include "Velmora/ioimage/types/DriverFeatures.h"
#include "Velmora/ioimage/types/ImagePath.h"
#include "Velmora/ioimage/types/Rect.h"

namespace velmora::ioimage::readers {

// Decodes image files through the drivers added to it: every read asks each
// driver for its score, tries the drivers that scored above 0 from the best
// score down (equal scores in the order of add) and returns the first image
// a driver produces.
//
// Fill a reader with add() and then only read from it; read() changes
// nothing, so one reader may serve several threads. Movable, not copyable; a
// moved-from reader may only be destroyed or assigned to.
class ImageReader {
 public:
  ImageReader();
  ImageReader(ImageReader&&) noexcept;
  ImageReader& operator=(ImageReader&&) noexcept;
  ~ImageReader();

  // Takes ownership of `driver` and appends it. Throws std::invalid_argument
  // for a null driver.
  void add(std::unique_ptr<detail::IImageReaderDriver>&& driver);

  // Throws FormatNotSupported ("ImageReader: Could not find suitable reader")
  // when no driver produces an image; the first exception of a driver ends the
  // read and reaches the caller unchanged.
  Image read(const ImagePath& path, DriverFeatures features) const;
  // The same for a region; the drivers see `features` with ReadRegion added.
  Image read(const ImagePath& path, const Rect& region, DriverFeatures features) const;

 private:
  struct Drivers;
  std::unique_ptr<Drivers> m_drivers;
};

}  // namespace velmora::ioimage::readers
