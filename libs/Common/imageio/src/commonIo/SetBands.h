#pragma once

#include <string>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Metadata.h"

namespace quarn::imageio {

// Describes the image's layers with `bands`. A single band on a multi-layer image only lends
// its exposure factor to every layer (true). Otherwise layer i gets bands[i] when the counts
// match; then every GARBAGE layer is removed. True when the layer count equals the number of
// bands at the end. An image of an unknown storage type is left unchanged.
bool setBands(image::ImageBase& image, const std::vector<image::Band>& bands);

// setBands with the bands of the metadata's band lists.
bool setBands(image::ImageBase& image, const image::Metadata& metadata);

// setBands with the bands of the metadata (EXIF and XMP) of the image file at `path`; false,
// after an ERROR log line and with the image unchanged, when that metadata cannot be loaded.
bool setBands(image::ImageBase& image, const std::string& path);

}  // namespace quarn::imageio
