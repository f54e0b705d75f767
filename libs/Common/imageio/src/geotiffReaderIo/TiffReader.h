#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Metadata.h"
#include "Common/image/StorageType.h"

namespace quarn::imageio {

// A new empty image of the storage type's pixel type; null for a value outside the four.
std::unique_ptr<image::ImageBase> makeImageOfStorageType(image::StorageType storageType);

// One open TIFF (or any raster GDAL reads) with its bands and image metadata.
//
// The file is opened read-only once, at construction, and closed at destruction; the
// histograms a reader computed are written to the ".aux.json" side file before that. Only
// band 1 decides the pixel type: Byte, UInt16, Int32 and Float32 are supported.
//
// After construction one reader may be shared between threads: the queries only ask GDAL
// accessors of the open dataset.
class TiffReader {
 public:
  // Throws std::runtime_error ending with the path when the file cannot be opened, has no
  // band, no pixels, or a pixel type that is not supported. `verbose` only matters to
  // GeoTiffReader.
  TiffReader(std::string path, bool verbose);
  virtual ~TiffReader();

  TiffReader(const TiffReader&) = delete;
  TiffReader& operator=(const TiffReader&) = delete;

  long rows() const;
  long cols() const;
  // The file's bands, plus one when an alpha layer is derived from the no-data value.
  std::uint64_t numLayers() const;
  image::StorageType storageType() const;
  // (block width in columns, block height in rows) of band 1.
  std::pair<long, long> blockSize() const;
  // True for a tiled file, false for one in strips of full width.
  bool isBlocky() const;
  // KiB needed to hold the whole raster (one extra layer for float, for the validity mask).
  std::uint64_t kBytesInMemory() const;
  // The bands of the file, followed by ALPHA when an alpha layer is derived from no-data.
  std::vector<image::Band> bands() const;
  std::vector<image::Band> bandsOriginal() const;
  const std::string& path() const;
  // The file's XMP packet ("" without one).
  std::string xmlXmp() const;
  image::Metadata metadata() const;
  image::ExtraMetadata extraMetadata() const;

 protected:
  struct Impl;
  Impl& impl() const { return *m_impl; }

 private:
  bool hasNoDataAlpha() const;

  std::unique_ptr<Impl> m_impl;
};

}  // namespace quarn::imageio
