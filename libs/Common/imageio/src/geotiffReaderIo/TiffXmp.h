#pragma once

#include <string>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Metadata.h"
#include "Common/imageio/include/imageio/TiffXmp.h"

namespace quarn::imageio {

// Rewrites of the XMP packet of an existing TIFF (GDAL's "xml:XMP" domain). The packet is
// replaced whole, so XMP properties other than the band and acquisition ones are not kept.
// The file is closed, with the change written, before a call returns.

// False after a WARNING when the file cannot be opened for update as a TIFF ("Couldn't open
// file ") or GDAL refuses or fails to store the packet ("Couldn't write XMP in ").
bool overwriteXmpInTiff(const std::string& path, const std::string& packet);

// A fresh packet holding the band and acquisition properties of `metadata`.
bool overwriteXmpInTiff(const std::string& path, const image::Metadata& metadata);

// overwriteXmpInTiff(path, bands) is public: Common/imageio/include/imageio/TiffXmp.h.

}  // namespace quarn::imageio
