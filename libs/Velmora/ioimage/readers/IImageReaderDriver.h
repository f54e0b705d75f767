#pragma once

#include <cstdint>
#include <optional>

#include "Velmora/ioimage/readers/Image.h"
#include "Velmora/ioimage/types/DriverFeatures.h"
#include "Velmora/ioimage/types/ImagePath.h"
#include "Velmora/ioimage/types/Rect.h"

namespace velmora::ioimage::readers::detail {

// One way of decoding image files, registered with an ImageReader.
//
// A driver declines a file it cannot decode by an empty result, so that the
// reader tries its next candidate; it reports a broken or unreachable file by
// throwing one of the library's exceptions, which ends the whole read.
// Drivers keep no state between calls; the reader may call them from any
// thread.
class IImageReaderDriver {
 public:
  virtual ~IImageReaderDriver() = default;

  // How well this driver reads `path` with `features`; 0 or below: not at all.
  virtual std::int32_t score(const ImagePath& path, DriverFeatures features) const = 0;

  // The whole image (page `path.page`).
  virtual std::optional<Image> read(const ImagePath& path, DriverFeatures features) const = 0;

  // The pixels of `region`; `features` holds DriverFeatures::ReadRegion.
  virtual std::optional<Image> read(const ImagePath& path, const Rect& region,
                                    DriverFeatures features) const = 0;
};

}  // namespace velmora::ioimage::readers::detail
