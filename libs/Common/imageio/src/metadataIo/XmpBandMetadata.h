#pragma once

#include <string>

#include "Common/image/Metadata.h"

namespace velmora::ioimage::metadata {
class ExifView;
}

namespace quarn::imageio {

// Sets the band and acquisition XMP properties of the metadata on the view; properties whose
// source is empty are left as they are.
void setXmpBandMetadata(const image::Metadata& metadata,
                        velmora::ioimage::metadata::ExifView& view);

// `packet` is both the base XMP packet (empty: a fresh one) and the result. False, with the
// packet unchanged and an ERROR log line, when the base does not parse or the properties
// cannot be set.
bool writeXmlXmpBandMetadata(const image::Metadata& metadata, std::string& packet);

}  // namespace quarn::imageio
