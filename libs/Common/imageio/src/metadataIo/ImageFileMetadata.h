#pragma once

#include <string>

#include "Common/image/Metadata.h"

namespace quarn::imageio {

// Metadata writes into existing image files of any format the image library's metadata view
// handles. No exception escapes; velmora::ioimage::init() must have run.

// Sets the band and acquisition XMP properties of `metadata` in the file's own XMP (other
// properties are kept) and writes it back. False after an ERROR line when the file's metadata
// cannot be read, set or written; the file keeps its former metadata when the failure comes
// before the write.
bool saveBandMetadata(const std::string& path, const image::Metadata& metadata);

}  // namespace quarn::imageio
