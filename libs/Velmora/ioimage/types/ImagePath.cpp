/*
 * Compares two image references by path and then by page, so two pages of one file stay distinct.
 */
#include "Velmora/ioimage/types/ImagePath.h"

#include "Velmora/sys/Path.h"

namespace velmora::ioimage {

bool operator==(const ImagePath& a, const ImagePath& b) {
  return sys::file::isSamePath(sys::file::Path(a.path), sys::file::Path(b.path)) &&
         a.page == b.page;
}

}  // namespace velmora::ioimage
