#pragma once

#include "Velmora/ioimage/readers/ImageReader.h"

namespace velmora::ioimage::readers {

// A new reader holding the JPEG driver (ImageReaderJpegTurbo) and then the
// GDAL driver (ImageReaderGDAL): JPEG names go to libjpeg-turbo first and to
// GDAL when it declines; everything else, every page but the first and every
// read with feature flags goes to GDAL.
ImageReader defaultImageReader();

}  // namespace velmora::ioimage::readers
