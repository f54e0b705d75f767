#pragma once

#include <string>

#include "Common/image/Metadata.h"

namespace quarn::imageio {

// Metadata writes into existing image files of any format the image library's metadata view
// handles. Neither lets an exception escape; both need velmora::ioimage::init() to have run.

// Sets the band and acquisition XMP properties of `metadata` in the file's own XMP (other
// properties are kept) and writes it back. False after an ERROR line when the file's metadata
// cannot be read, set or written; the file keeps its former metadata when the failure comes
// before the write.
bool saveBandMetadata(const std::string& path, const image::Metadata& metadata);

// Writes "Exif.Image.Orientation". Only the EXIF orientations 1 to 8 are written; any other
// value is refused with a WARNING before the file is opened. False after an INFO line when
// the file's metadata cannot be read or written.
bool setImageOrientation(const std::string& path, int orientation);

}  // namespace quarn::imageio
