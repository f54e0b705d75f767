#pragma once

#include "Velmora/ioimage/setup/Init.h"

namespace quarn::bench {

// The image library (with GDAL and its drivers), set up once per benchmark program as at
// application start-up: a benchmark file holds one `const ImageLibrary` at namespace scope.
struct ImageLibrary {
  ImageLibrary() { velmora::ioimage::init(); }
  ~ImageLibrary() { velmora::ioimage::finalize(); }
};

}  // namespace quarn::bench
