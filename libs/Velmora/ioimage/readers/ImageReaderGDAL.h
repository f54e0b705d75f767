#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Velmora/ioimage/readers/IImageReaderDriver.h"
#include "Velmora/ioimage/types/ImageProperties.h"

namespace velmora::ioimage::readers {

// The general-purpose reader driver: TIFF (multi-page TIFF among them), PNG and
// JPEG files through GDAL, whole images or regions, any page, with the
// georeference on request (DriverFeatures::ReadGeoreference). Its images are
// planar, channel b - 1 holding band b, in the bands' own sample type.
// GDAL must be set up (velmora::ioimage::init) first.
//
// A readable file that GDAL does not open with those drivers (another format,
// or one that names other files, as a VRT does) is declined (empty result), and
// nothing is read over the network (gdal/OutsideFiles.h). Throws
// FileAccessError for a file or page that cannot be reached, InvalidArguments
// for a region that is empty or outside the image, FormatError for unreadable
// bands and FormatNotSupported for sample types outside PixelType; GDAL's
// reason, when it gave one, follows the messages of failed opens and reads.
class ImageReaderGDAL : public detail::IImageReaderDriver {
 public:
  // 50 for every path, page and feature set.
  std::int32_t score(const ImagePath& path, DriverFeatures features) const override;
  std::optional<Image> read(const ImagePath& path, DriverFeatures features) const override;
  std::optional<Image> read(const ImagePath& path, const Rect& region,
                            DriverFeatures features) const override;
};

// Pixel type, size and channel count of every page of the file, page 0 first,
// without decoding pixels. Throws FileAccessError when the file or a page
// cannot be opened, FormatError for a page without bands and
// FormatNotSupported for a sample type outside PixelType.
std::vector<ImageProperties> readImagePropertiesGDAL(const std::string& path);

// What readImagePropertiesGDAL gives.
std::vector<ImageProperties> readImageProperties(const std::string& path);

}  // namespace velmora::ioimage::readers
