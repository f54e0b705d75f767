#pragma once

// Finished tiles leave the composition here: into the orthomosaic GeoTIFF and its half-size
// ".ovr1" overview, or to the caller's tile callback; and into the small preview that grows
// tile by tile.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <Eigen/Core>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/image/RgbaConversion.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/ElevationWriter.h"
#include "Meridane/stitching/include/stitching/Helper.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/debugOutputs.h"

namespace quarn::stitching {

// Where a finished tile carries data: above half the alpha scale of its pixel type, everywhere
// without an alpha layer; empty for an image without layers.
template <typename T>
image::Mask getValidityMask(const image::Image<T>& tile) {
  return image::alphaToMask(tile);
}

// Writes the tile halved into the overview at (rowOffset / 2, colOffset / 2): each pixel is the
// mean of the valid pixels of its 2 x 2 block (an odd last row or column is dropped), 0 where
// none is valid; alpha is averaged like the other layers.
template <typename T>
bool writeHalfResolutionTile(imageio::TiffWriter& overview, const image::Image<T>& tile,
                             long rowOffset, long colOffset) {
  const long rows = tile.rows() / 2;
  const long cols = tile.cols() / 2;
  image::Image<T> half;
  half.allocate(tile.layers.size(), rows, cols, true, T(0));
  const image::Mask valid = getValidityMask(tile);
  for (std::size_t i = 0; i < tile.layers.size(); ++i) {
    half.layers[i].band = tile.layers[i].band;
    const auto& source = tile.layers[i].data;
    auto& target = half.layers[i].data;
    for (long r = 0; r < rows; ++r) {
      for (long c = 0; c < cols; ++c) {
        float sum = 0.0f;
        int count = 0;
        for (long y = 2 * r; y < 2 * r + 2; ++y)
          for (long x = 2 * c; x < 2 * c + 2; ++x)
            if (valid(y, x)) {
              sum += static_cast<float>(source(y, x));
              ++count;
            }
        if (count == 0) continue;
        const float mean = sum / static_cast<float>(count);
        if constexpr (std::is_integral_v<T>)
          target(r, c) = static_cast<T>(std::round(mean));
        else
          target(r, c) = static_cast<T>(mean);
      }
    }
  }
  return overview.write(half, rowOffset / 2, colOffset / 2);
}

namespace detail {

// The options of both mosaic files: the capture time of the enabled cameras, or its zone-less
// text when no camera has a time.
inline imageio::TiffWriterOptions orthomosaicOptions(const CameraMap& cameras,
                                                     const BlenderParameters& blender,
                                                     const std::vector<std::string>& corrections) {
  imageio::TiffWriterOptions options;
  options.compression = imageio::TiffCompression::DEFLATE;
  options.radiometricCorrection = corrections;
  options.tiled = blender.writeBlockyTiff;
  const auto [time, duration] = getTimestampAndDuration(cameras);
  if (time > 0) {
    options.acquisitionDateTimeUtc = time;
    options.acquisitionDuration = duration;
  } else {
    const auto [text, textDuration] = getUnknownZoneDateTimeAndDuration(cameras);
    options.acquisitionDateTimeUnknownZone = text;
    options.acquisitionDuration = textDuration;
  }
  return options;
}

// Creates the orthomosaic over the whole mosaic with the bands of its first tile, and with
// "precreate_ovr1" an uncompressed half-size overview beside it for an 8-bit RGB tile.
template <typename T>
void openOrthomosaic(const std::string& path, const image::Image<T>& tile, const Tiler& tiler,
                     std::unique_ptr<imageio::TiffWriter>& orthomosaic,
                     std::unique_ptr<imageio::TiffWriter>& overview, const CameraMap& cameras,
                     const BlenderParameters& blender,
                     const std::vector<std::string>& corrections) {
  imageio::TiffWriterOptions options = orthomosaicOptions(cameras, blender, corrections);
  const std::string wkt = tiler.getGeoImageTransformUnits().getWkt();
  const std::vector<image::Band> bands = tile.bands();
  constexpr image::StorageType kStorage = image::PixelTraits<T>::kStorageType;
  QUARN_LOG(log::LogLevel::NOTICE) << "Writing orthomosaic at " << path;
  orthomosaic = std::make_unique<imageio::GeoTiffWriter>(
      path, wkt, tiler.getPxToUnitsMatrix(), tiler.rows(), tiler.cols(), bands, kStorage, options);
  if (!blender.precreateOvr1 || !image::isRGBAU8(tile)) return;
  const std::string overviewPath = path + ".ovr1";
  QUARN_LOG(log::LogLevel::NOTICE) << "Writing orthomosaic ovr1 at " << overviewPath;
  options.compression = imageio::TiffCompression::NONE;
  Eigen::Matrix3d halfPxToUnits = tiler.getPxToUnitsMatrix();
  halfPxToUnits(0, 0) *= 2.0;
  halfPxToUnits(1, 1) *= 2.0;
  overview =
      std::make_unique<imageio::GeoTiffWriter>(overviewPath, wkt, halfPxToUnits, tiler.rows() / 2,
                                               tiler.cols() / 2, bands, kStorage, options);
}

}  // namespace detail

// Hands a finished tile to the tile callback when there is one; otherwise writes it at its place
// in the orthomosaic (opened with the first tile, together with its overview) and, halved, in the
// overview. Returns COMPOSED, or WRITE_FAILED when the orthomosaic cannot be created or the
// tile cannot be written; both files are then discarded when their writers close.
template <typename T>
CompositionStatus writeOrthomosaic(const std::string& path, image::Image<T>& tile,
                                   const Tiler& tiler, std::size_t tileId,
                                   std::unique_ptr<imageio::TiffWriter>& orthomosaic,
                                   std::unique_ptr<imageio::TiffWriter>& overview,
                                   const CameraMap& cameras, const TileCallback& tileCallback,
                                   const BlenderParameters& blender,
                                   const std::vector<std::string>& corrections) {
  const Tiler::TileInfo info = tiler.getTileInfo(tileId);
  if (tileCallback) {
    tileCallback(info.colOffset, info.rowOffset, tile);
    return CompositionStatus::COMPOSED;
  }
  if (!orthomosaic) {
    try {
      detail::openOrthomosaic(path, tile, tiler, orthomosaic, overview, cameras, blender,
                              corrections);
    } catch (const imageio::FileAccessError& error) {
      // an unwritable place is a failed write of the mosaic, not a failed composition step
      QUARN_LOG(log::LogLevel::ERROR) << error.what();
      if (orthomosaic) orthomosaic->markSuppressOnClose();
      return CompositionStatus::WRITE_FAILED;
    }
  }
  if (!orthomosaic->write(tile, info.rowOffset, info.colOffset)) {
    orthomosaic->markSuppressOnClose();
    if (overview) overview->markSuppressOnClose();
    return CompositionStatus::WRITE_FAILED;
  }
  if (overview) writeHalfResolutionTile(*overview, tile, info.rowOffset, info.colOffset);
  return CompositionStatus::COMPOSED;
}

// Grows the preview of the mosaic (about 1024 pixels along the geometric mean of its sides) by
// the blocks of one finished tile, one sample at the top-left corner of each block, and puts a
// georeferenced copy into `result`; an empty tile empties `result` and changes nothing.
template <typename T>
void makeDownsampledComposite(std::unique_ptr<geoimage::GeolocatedImage>& result,
                              const Tiler& tiler, image::Image<T>& preview,
                              const image::Image<T>& tile, Tiler::TileInfo info) {
  const long factor =
      std::max(1L, static_cast<long>(std::ceil(std::sqrt(static_cast<double>(tiler.cols()) *
                                                         static_cast<double>(tiler.rows())) /
                                               1024.0)));
  const long r0 = info.rowOffset / factor;
  const long r1 = std::max(1L, (info.rowOffset + info.height) / factor);
  const long c0 = info.colOffset / factor;
  const long c1 = std::max(1L, (info.colOffset + info.width) / factor);
  if (tile.rows() < 1 || tile.cols() < 1) {
    result.reset();
    return;
  }
  auto grown = std::make_unique<image::Image<T>>();
  grown->allocate(tile.layers.size(), std::max(preview.rows(), r1), std::max(preview.cols(), c1),
                  true, T(0));
  for (std::size_t i = 0; i < tile.layers.size(); ++i) {
    auto& target = grown->layers[i].data;
    if (i < preview.layers.size())
      target.topLeftCorner(preview.rows(), preview.cols()) = preview.layers[i].data;
    const auto& source = tile.layers[i].data;
    for (long r = r0; r < r1; ++r) {
      const long y = std::clamp(r * factor - info.rowOffset, 0L, tile.rows() - 1);
      for (long c = c0; c < c1; ++c)
        target(r, c) = source(y, std::clamp(c * factor - info.colOffset, 0L, tile.cols() - 1));
    }
    grown->layers[i].band = tile.layers[i].band;
  }
  preview = *grown;
  const geoimage::GeoImageTransformUnits transform(
      tiler.getGeoImageTransformUnits().getWkt(),
      tiler.getPxToUnitsMatrix(0, static_cast<double>(factor)), 0, 0);
  result = std::make_unique<geoimage::GeolocatedImage>(std::move(grown), transform);
}

// The files a CPU run fills tile by tile and the pixels it covered; owned by the driver, filled
// by the blend step.
struct TileOutputs {
  ElevationWriter elevation;
  std::unique_ptr<imageio::TiffWriter> orthomosaic;  // opened with the first written tile
  std::unique_ptr<imageio::TiffWriter> overview;
  std::uint64_t countedPixels = 0;
  // of the first elevation tile that could not be written
  CompositionStatus elevationStatus = CompositionStatus::COMPOSED;
  DebugTileOutputs debugTiles;  // kept when the run fails: they show where it went wrong
  // Per tile row not yet on disk (by its first mosaic row), the tiles of the run still to be
  // written there and the row's end.
  struct PendingRow {
    std::size_t tilesLeft = 0;
    long endRow = 0;
  };
  std::map<long, PendingRow> pendingRows;

  // The tiles the run will write.
  void expectTiles(const Tiler& tiler, const std::vector<unsigned long>& tileIds) {
    for (const unsigned long id : tileIds) {
      const Tiler::TileInfo info = tiler.getTileInfo(id);
      PendingRow& row = pendingRows[info.rowOffset];
      ++row.tilesLeft;
      row.endRow = std::max(row.endRow, info.rowOffset + info.height);
    }
  }
  // After `tile` was written into the files: once the tile rows from the top down to it are
  // complete, their blocks go to disk, so that GDAL's cache holds the rows still being written,
  // not the whole mosaic, and the last tile is followed by little more than its own write. Rows go
  // in order, as a flush at the end would write them: the files are the same. WRITE_FAILED when
  // they cannot be written.
  CompositionStatus tileWritten(const Tiler::TileInfo& tile) {
    const auto row = pendingRows.find(tile.rowOffset);
    if (row == pendingRows.end() || row->second.tilesLeft == 0 || --row->second.tilesLeft > 0)
      return CompositionStatus::COMPOSED;
    long complete = -1;
    while (!pendingRows.empty() && pendingRows.begin()->second.tilesLeft == 0) {
      complete = pendingRows.begin()->second.endRow;
      pendingRows.erase(pendingRows.begin());
    }
    if (complete < 0) return CompositionStatus::COMPOSED;
    if (orthomosaic && !orthomosaic->flushRows(complete)) return CompositionStatus::WRITE_FAILED;
    if (overview && !overview->flushRows(complete / 2)) return CompositionStatus::WRITE_FAILED;
    return CompositionStatus::COMPOSED;
  }

  // Marks every file to be deleted when its writer closes.
  void discard() {
    for (imageio::TiffWriter* writer : {orthomosaic.get(), overview.get(), elevation.writer.get()})
      if (writer) writer->markSuppressOnClose();
  }
  // Flushes the orthomosaic and the elevation raster: COMPOSED, or WRITE_FAILED when either
  // could not be completed on disk.
  CompositionStatus finish() {
    for (imageio::TiffWriter* writer : {orthomosaic.get(), elevation.writer.get()})
      if (writer && !writer->flush(true, true)) return CompositionStatus::WRITE_FAILED;
    return CompositionStatus::COMPOSED;
  }
};

}  // namespace quarn::stitching
