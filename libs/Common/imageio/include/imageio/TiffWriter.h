#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/ImageBase.h"
#include "Common/image/StorageType.h"
#include "Common/imageio/include/imageio/TiffWriterOptions.h"

namespace quarn::imageio {

// Float rasters mark missing pixels with this value on disk.
constexpr double kFloatNoDataValue = -10000.0;

// Compresses whole blocks of one writer's file as the file's own compression does, for
// TiffWriter::writeEncodedBlock: several threads may compress blocks while one writes them, so
// the writer's thread only stores bytes. A plain value that touches no file; safe on any thread.
class TiffBlockEncoder {
 public:
  long blockRows() const { return m_blockRows; }
  long blockCols() const { return m_blockCols; }
  // Bytes of one pixel: one byte per band, the bands interleaved in the file's order.
  std::size_t pixelBytes() const { return m_samples; }

  // `block` holds blockRows() x blockCols() pixels row after row; pixels beyond the raster's
  // right or bottom edge are padding. Empty when the block has another size or compressing fails.
  std::vector<unsigned char> encode(const std::vector<unsigned char>& block) const;

 private:
  friend class TiffWriter;
  long m_blockRows = 0;
  long m_blockCols = 0;
  std::size_t m_samples = 0;
  std::uint16_t m_compression = 0;
  std::uint16_t m_predictor = 0;
  std::uint16_t m_photometric = 0;
  std::vector<std::uint16_t> m_extraSamples;
};

// Creates one TIFF through GDAL's "GTiff" driver and receives its pixels piece by piece.
//
// The side files of an older raster at the path are removed first. Float files declare the
// no-data value kFloatNoDataValue, and masked-out or NaN pixels are written as that value;
// an exact copy (TiffWriterOptions::storedBands) declares its source's tags and writes the
// pixels as given instead.
// Destruction flushes and closes the file; when that last flush fails the file is deleted, so
// no half-written raster is left behind. No lock: calls on one writer must not overlap.
class TiffWriter {
 public:
  // Throws ending with the path: InvalidInputError when the size or band list is empty,
  // FileAccessError when the file cannot be created; and what options.check() throws, before
  // any file is touched.
  TiffWriter(std::string path, long rows, long cols, const std::vector<image::Band>& bands,
             image::StorageType storageType, const TiffWriterOptions& options);
  virtual ~TiffWriter();

  TiffWriter(const TiffWriter&) = delete;
  TiffWriter& operator=(const TiffWriter&) = delete;

  // Writes every layer of `image` with its top-left pixel at (top, left); the layers are the
  // writer's bands in the same order and of the writer's pixel type. False (after an ERROR log
  // line) when the window leaves the raster, the image does not match the writer, or GDAL
  // fails. Throws std::bad_cast when a float writer is given another pixel type.
  bool write(const image::ImageBase& image, long top, long left);
  // False when GDAL reports an error; then logged when logError, and the file is deleted at
  // close when suppressOnError.
  bool flush(bool suppressOnError, bool logError);
  // Writes out the blocks that lie wholly within the first endRow rows (the raster's last rows
  // included) and drops them from GDAL's cache, so that a raster written band of rows by band of
  // rows from the top keeps few blocks in memory; the pixels, and the file's layout, are those of
  // a flush at the end. False, with the error logged and the file marked for deletion, when GDAL
  // cannot write them.
  bool flushRows(long endRow);
  // Makes GDAL delete the file when it is closed.
  void markSuppressOnClose();

  // Present when the file is tiled with 8-bit bands interleaved per pixel and compressed with
  // LZW, PACKBITS or not at all: its blocks may then be compressed apart and stored through
  // writeEncodedBlock.
  std::optional<TiffBlockEncoder> blockEncoder() const;
  // Stores block (blockRow, blockCol) as bytes from blockEncoder().encode; before the first, the
  // blocks written through write() and the file's tags go out. Each block is stored once, by
  // write() or here. False, with the error logged and the file marked for deletion, when the
  // block lies outside the raster, the bytes are empty, or the file or the bytes cannot be written.
  bool writeEncodedBlock(long blockRow, long blockCol, const std::vector<unsigned char>& encoded);

  const std::string& getPath() const;
  std::size_t numLayers() const;
  long rows() const;
  long cols() const;
  // (block width, block height) of band 1.
  std::pair<long, long> blockSize() const;
  bool isBlocky() const;
  image::StorageType storageType() const;
  const std::vector<image::Band>& bands() const;

 protected:
  struct Impl;
  Impl& impl() const { return *m_impl; }

 private:
  // The block write after the window check; the corner mark is stamped only when asked (never
  // on float pixels).
  bool writeMatching(const image::ImageBase& image, long top, long left, bool withCornerMark);

  std::unique_ptr<Impl> m_impl;
};

// Builds a GDAL virtual mosaic (".vrt") over the files with GDAL's default options; true when
// GDAL produced it.
bool makeVrtImageFile(const std::string& vrtPath, const std::vector<std::string>& files);

}  // namespace quarn::imageio
