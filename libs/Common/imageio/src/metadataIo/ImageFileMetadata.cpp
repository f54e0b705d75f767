#include "Common/imageio/src/metadataIo/ImageFileMetadata.h"

#include <exception>

#include "Common/imageio/src/metadataIo/XmpBandMetadata.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/metadata/ExifView.h"

namespace quarn::imageio {
namespace {

constexpr int kFirstOrientation = 1;
constexpr int kLastOrientation = 8;

}  // namespace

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

bool setImageOrientation(const std::string& path, int orientation) {
  if (orientation < kFirstOrientation || orientation > kLastOrientation) {
    QUARN_LOG(log::LogLevel::WARNING) << "Invalid orientation value: " << orientation;
    return false;
  }
  try {
    velmora::ioimage::metadata::ExifView view(path);
    view.set<unsigned short>("Exif.Image.Orientation", static_cast<unsigned short>(orientation));
    view.write(path);
    return true;
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::INFO) << "Cannot write orientation: " << e.what();
    return false;
  }
}

}  // namespace quarn::imageio
