#include "Velmora/ioimage/metadata/ExifView.h"

#include "Velmora/ioimage/metadata/detail/ExifViewImpl.h"
#include "Velmora/ioimage/setup/XmpToolkitLock.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/Path.h"

namespace velmora::ioimage::metadata {

void ExifView::write(const std::string& path) const {
  const std::string nativePath = sys::file::toNativeSeparators(sys::file::Path(path));
  try {
    auto image = Exiv2::ImageFactory::open(nativePath);
    const auto xmpLock = lockXmpToolkit();
    // What the view does not hold (IPTC data, the JPEG comment, an ICC profile) is written back
    // as the file holds it.
    image->readMetadata();
    image->setExifData(m_impl->exifData);
    image->setXmpData(m_impl->xmpData);
    image->writeMetadata();
  } catch (const Exiv2::AnyError& error) {
    throw ExifWritingException(error.what());
  }
}

}  // namespace velmora::ioimage::metadata
