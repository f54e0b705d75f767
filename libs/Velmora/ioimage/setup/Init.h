#pragma once

namespace velmora::ioimage {

// Reference-counted set-up of the process-wide state the image library needs:
// the camera makers' XMP namespaces and the XMP parser lock, GDAL (through
// velmora::gdal::init) and the private TIFF tags. The first init() does the
// work, the finalize() that matches the last init() undoes it.
//
// Not thread-safe: call both from one thread (start-up and shut-down). A
// finalize() without a matching init() does nothing.
void init();
void finalize();

}  // namespace velmora::ioimage
