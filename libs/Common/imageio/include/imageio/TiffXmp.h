#pragma once

#include <string>
#include <vector>

#include "Common/image/Band.h"

namespace quarn::imageio {

// Replaces the band description in the XMP packet of an existing TIFF: one band per band of
// the file (a derived no-data alpha does not count), the acquisition data of the file kept. The
// file is closed, with the change written, before the call returns. False after the WARNING
// "Wrong number of bands to modify", the file untouched, when the counts differ, and after a
// WARNING when the file cannot be updated. Throws what TiffReader's constructor throws when the
// file cannot be opened as a raster.
bool overwriteXmpInTiff(const std::string& path, const std::vector<image::Band>& bands);

}  // namespace quarn::imageio
