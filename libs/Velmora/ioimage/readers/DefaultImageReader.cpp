/*
 * Assembles a reader from two drivers; their order here decides which is tried first when both
 * give the same score.
 */
#include "Velmora/ioimage/readers/DefaultImageReader.h"

#include <memory>

#include "Velmora/ioimage/readers/ImageReaderGDAL.h"
#include "Velmora/ioimage/readers/ImageReaderJpegTurbo.h"

namespace velmora::ioimage::readers {

ImageReader defaultImageReader() {
  ImageReader reader;
  reader.add(std::make_unique<ImageReaderJpegTurbo>());
  reader.add(std::make_unique<ImageReaderGDAL>());
  return reader;
}

}  // namespace velmora::ioimage::readers
