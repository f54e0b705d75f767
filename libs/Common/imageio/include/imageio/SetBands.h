#pragma once

#include <cstddef>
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

// How the channels of an image file carry the bands its camera is described with.
enum class BandReading {
  PER_CHANNEL,  // one band per channel, or no description: the channel count's defaults
  // A camera of one band, such as a thermal core, that writes three 8-bit components: a grey or
  // palette rendering of its band, read as that band.
  LUMA,
  MISMATCH,  // neither: the file cannot hold the description
};

// `describedBands` counts the bands of the description, GARBAGE ones included; `eightBit`: the
// file's samples are 8-bit.
BandReading bandReading(std::size_t describedBands, std::size_t channels, bool eightBit);

// setBands with the bands of the metadata's band lists, after the three components of an image
// that bandReading reads as LUMA have become its one layer: their luma (11 R + 16 G + 5 B) / 32,
// truncated, as image::convertToGrayscale weighs red, green and blue layers, so that three equal
// components keep their value (layers of other bands give the first).
bool setDescribedBands(image::ImageBase& image, const image::Metadata& metadata);

}  // namespace quarn::imageio
