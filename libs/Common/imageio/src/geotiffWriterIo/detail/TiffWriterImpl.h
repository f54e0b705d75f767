#pragma once

#include <gdal_priv.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Common/imageio/include/imageio/TiffWriter.h"

namespace quarn::imageio {

struct TiffWriter::Impl {
  std::string path;
  bool isFloat = false;
  // The pixels go to the file as given (TiffWriterOptions::storedBands).
  bool verbatim = false;
  std::vector<image::Band> bands;
  std::int64_t rows = 0;
  std::int64_t cols = 0;
  image::StorageType storageType = image::StorageType::UINT8;
  GDALDataset* dataset = nullptr;  // owned; closed by ~TiffWriter
  // The first failed write of the file has been logged; the later ones, as a full disk makes
  // every block fail, are not.
  bool writeFailureLogged = false;
  // The blocks written through GDAL have gone out before the first stored encoded block.
  bool encodedBlocksStarted = false;
};

}  // namespace quarn::imageio
