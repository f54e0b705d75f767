/*
 * Merges band properties into an image file's own XMP by reading its metadata into a view,
 * changing that view in memory and writing it back to the same path.
 */
#include "Common/imageio/src/metadataIo/ImageFileMetadata.h"

#include <exception>

#include "Common/imageio/src/metadataIo/XmpBandMetadata.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/metadata/ExifView.h"

namespace quarn::imageio {

bool saveBandMetadata(const std::string& path, const image::Metadata& metadata) {
  try {
    velmora::ioimage::metadata::ExifView view(path);
    setXmpBandMetadata(metadata, view);
    view.write(path);
    return true;
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR) << "[" << e.what() << "]";
    return false;
  }
}

}  // namespace quarn::imageio
