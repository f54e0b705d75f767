#pragma once

#include <cstdint>
#include <optional>

#include "Velmora/ioimage/readers/IImageReaderDriver.h"

namespace velmora::ioimage::readers {

// The reader driver for JPEG files: decodes the whole file with libjpeg-turbo
// (accurate DCT) straight into the image's buffer. Colour JPEGs give three
// 8-bit channels in interleaved blue-green-red-alpha cells (channelsOrder
// {2, 1, 0}); grey ones one planar channel. Regions, pages other than 0,
// georeferences and CMYK or YCCK files are left to other drivers (empty
// result), as is every file libjpeg-turbo cannot decode.
//
// Throws FileAccessError when the file cannot be opened or sized (a missing
// file included) and FormatError when the header claims more pixels than
// the file could hold.
class ImageReaderJpegTurbo : public detail::IImageReaderDriver {
 public:
  // 0 with any feature flag or a page other than 0; otherwise 99 for a name
  // with a JPEG extension (any letter case) and 1 for any other name.
  std::int32_t score(const ImagePath& path, DriverFeatures features) const override;
  std::optional<Image> read(const ImagePath& path, DriverFeatures features) const override;
  // Always empty.
  std::optional<Image> read(const ImagePath& path, const Rect& region,
                            DriverFeatures features) const override;
};

}  // namespace velmora::ioimage::readers
