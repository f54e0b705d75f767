#pragma once

#include <memory>
#include <string>

#include "Common/image/ImageBase.h"
#include "Common/image/Metadata.h"
#include "Common/image/StorageType.h"
#include "Velmora/ioimage/readers/JpegPlanes.h"

namespace quarn::imageio {

using velmora::ioimage::readers::DamagedJpegData;

// Image files of any format. The extension decides the route: "tif" and "tiff" (any case) go
// through GDAL (loadImageTiff and saveImageTiff), "jpg" and "jpeg" are read by the image
// library's JPEG decoder (files it declines, such as CMYK ones, by OpenCV), every other file goes
// through OpenCV's codecs.

// The image with its bands described by the file's EXIF and XMP metadata; an empty pointer when
// the file cannot be read, when the image data of a JPEG file are damaged and `damaged` refuses
// them (they end early or hold corrupt codes, which decoders fill in with grey or garbage: a
// WARNING line names the file and the decoder's words), or when it holds samples of a type that
// no image can store (signed 8 or 16 bits, 64-bit float: a WARNING line). Missing metadata only
// logs a WARNING, the layers then keep the defaults of their channel count (RED GREEN BLUE
// [ALPHA] for three and four channels, UNKNOWN otherwise). Layers of colour files are in red,
// green, blue order.
std::unique_ptr<image::ImageBase> loadImage(const std::string& path,
                                            DamagedJpegData damaged = DamagedJpegData::FILL);

// The same with the bands described by `metadata`, which the caller has loaded from the file
// already (loadMetadata), so that it is not read twice; no warning is logged. TIFF files take
// their bands from the file as above.
std::unique_ptr<image::ImageBase> loadImage(const std::string& path,
                                            const image::Metadata& metadata,
                                            DamagedJpegData damaged = DamagedJpegData::FILL);

// Writes the image in the format that the path's extension names, with its band description
// in the file's XMP. False for images of no layer, of more than four layers or of an unknown
// storage type (no file is written then), when the codec fails, and when the XMP cannot be
// written (the image file then exists already). Throws cv::Exception when OpenCV has no encoder
// for the extension or the format cannot hold the image.
bool saveImage(const image::ImageBase& image, const std::string& path);

// Reads every band of the whole raster through GDAL into `buffer`, converted to `type`, with
// the bands of a pixel one sample apart. The strides count samples of `type`; 0 takes GDAL's
// default (one sample between pixels, a row of pixels between lines). Storage types outside the
// four are read as bytes. Throws FileAccessError when the file cannot be opened,
// InvalidInputError when the read would reach past `bufferBytes` and FormatError when the read
// fails (all ImageIoError).
void loadImageToBuffer(const std::string& path, image::StorageType type, unsigned long pixelStride,
                       unsigned long lineStride, unsigned long bufferBytes, void* buffer);

}  // namespace quarn::imageio
