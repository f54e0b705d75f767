#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Velmora/ioimage/types/ImageProperties.h"

namespace velmora::ioimage::readers {

// Where decodeJpegToPlanes writes one image: one pointer per channel, each to a plane of
// height x width bytes with its rows back to back. Called once the header is read, on the
// decoding thread; it may throw, and its exception ends the decoding unchanged.
using JpegPlaneAllocator = std::function<std::vector<unsigned char*>(const ImageProperties&)>;

// What decoding does with compressed data that libjpeg warns are damaged: data that end early
// (a file cut short, or a camera's file that lacks its last blocks), corrupt codes, lost
// synchronisation.
enum class DamagedJpegData {
  FILL,    // keep what libjpeg makes of them, grey or garbage where data are missing, as djpeg does
  REFUSE,  // stop at the first such warning: no half picture passes for the picture
};

// Decodes the whole JPEG file at `path` straight into planes that `planesFor` hands out: red,
// green and blue for colour files, one plane for grey ones. The pixels equal those of the JPEG
// reader driver and of djpeg's defaults (accurate integer DCT, smooth chroma upsampling); only a
// few rows at a time are held interleaved, so decoding needs no second image-sized buffer.
//
// False, without calling `planesFor`, for the files that the reader driver leaves to other
// drivers (CMYK and YCCK files, headers libjpeg-turbo cannot read). False after `planesFor`
// when the compressed data turns out to be undecodable; the planes then hold no image. Throws
// FileAccessError when the file cannot be opened or sized, FormatError when the header claims
// more pixels than the file could hold or, with DamagedJpegData::REFUSE, when libjpeg warns that
// the compressed data are damaged (its text follows the path; the planes then hold part of an
// image), and InvalidArguments when `planesFor` hands out fewer or more planes than channels. A
// file that lacks only its end marker after complete data is not damaged. Keeps no state: may
// run on many threads at once.
bool decodeJpegToPlanes(const std::string& path, const JpegPlaneAllocator& planesFor,
                        DamagedJpegData damaged = DamagedJpegData::FILL);

}  // namespace velmora::ioimage::readers
