/*
 * Writes a composition's diagnostic rasters: per-tile GeoTIFFs, sample-grid images, corrected
 * captures and the VRT mosaics over the tiles. The mapping and weight savers turn raw arrays into
 * single-layer images and hand them to writeDebugTileSet, which opens a writer per image, passes
 * it to writeAndClose and lists the path only on success. These lists grow from tile to tile, and
 * saveDebugVrtFiles reads them, so it has to run after the last tile is written. Corrected
 * captures go through saveImage instead and enter no list.
 */
#include "Meridane/stitching/src/debugOutputs.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Common/image/ChannelToU8.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"

namespace quarn::stitching {

namespace {

// One single-layer image per array, of the arrays' pixel type.
template <typename T, typename Array>
std::vector<image::Image<T>> singleLayerImages(const std::vector<Array>& arrays, long rows,
                                               long cols) {
  std::vector<image::Image<T>> images(arrays.size());
  for (std::size_t i = 0; i < arrays.size(); ++i) {
    // The Map below reads rows * cols elements from a bare pointer and cannot notice a short
    // array, so the size is checked first: a tile of 200 by 300 needs exactly 60000 entries.
    if (arrays[i].size() != static_cast<std::size_t>(rows * cols))
      throw std::logic_error("a debug layer of another size than its tile");
    images[i].allocate(1, rows, cols, false);
    // The assignment copies the values, so the image does not depend on the array afterwards. The
    // flat array is read in the storage order of data_t.
    images[i].layers[0].data =
        Eigen::Map<const typename image::Layer<T>::data_t>(arrays[i].data(), rows, cols);
  }
  return images;
}

// Only letters, digits, '-' and '_' of a capture id enter a file name, so that no id can
// name another folder.
std::string fileNameSafe(const std::string& id) {
  // Each refused byte becomes one '_', so the length stays the same: "a/b.1" gives "a_b_1". Dots
  // and both kinds of slash are replaced too, which rules out "..".
  std::string safe = id;
  for (char& c : safe) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return safe;
}

}  // namespace

std::unique_ptr<imageio::TiffWriter> makeGeoTiffTileWriter(
    const std::string& path, const std::string& wkt, const Eigen::Matrix3d& pxToUnits, long rows,
    long cols, const std::vector<image::Band>& bands, image::StorageType storageType) {
  return std::make_unique<imageio::GeoTiffWriter>(path, wkt, pxToUnits, rows, cols, bands,
                                                  storageType, imageio::TiffWriterOptions());
}

bool writeAndClose(std::unique_ptr<imageio::TiffWriter> writer, const image::ImageBase& image) {
  const bool written = writer->write(image, 0, 0);
  // The mark has to precede the reset, because destroying the writer is what closes the file.
  if (!written) writer->markSuppressOnClose();
  writer.reset();
  return written;
}

void saveMappingDebugTiles(const Tiler& tiler, std::uint64_t tileId,
                           const std::vector<std::vector<std::int32_t>>& layers,
                           const std::string& folder, const std::string& prefix,
                           DebugTileFiles& files) {
  const Tiler::TileInfo tile = tiler.getTileInfo(tileId);
  // The empty matrix list selects the tile's own georeferencing. Every layer must hold height *
  // width entries of this tile, otherwise singleLayerImages throws before any file is opened.
  writeDebugTileSet(tiler, tileId, {image::Band()},
                    singleLayerImages<int>(layers, tile.height, tile.width), folder, prefix, files,
                    {});
}

void saveWeightDebugTiles(const Tiler& tiler, std::uint64_t tileId,
                          const std::vector<WeightMap>& weights, const std::string& folder,
                          const std::string& prefix, DebugTileFiles& files) {
  std::vector<image::Image<unsigned short>> images(weights.size());
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // The size comes from each weight map itself, not from the tile.
    images[i].allocate(1, weights[i].rows(), weights[i].cols(), false);
    images[i].layers[0].data = weights[i];
  }
  writeDebugTileSet(tiler, tileId, {image::Band()}, images, folder, prefix, files, {});
}

void writeSampleImageFile(const std::string& folder, const Tiler& tiler,
                          const Eigen::Matrix3d& pxToUnits, const image::ImageBase& image,
                          const std::string& name, const std::vector<image::Band>& bands) {
  writeAndClose(
      makeGeoTiffTileWriter(folder + "/" + name, tiler.getGeoImageTransformUnits().getWkt(),
                            pxToUnits, image.rows(), image.cols(), bands, image.storageType()),
      image);
}

std::string correctedImageName(const std::string& captureId, const std::string& sourceFile,
                               bool grey) {
  // The folders go first, then the extension: id "a/1" with source "cam/x.jpg" gives "a_1_x.tif",
  // or "gr_a_1_x.tif" for the preview.
  const std::string stem = utils::removeFileExtension(utils::getBasename(sourceFile));
  return (grey ? "gr_" : "") + fileNameSafe(captureId) + "_" + stem + ".tif";
}

void saveCorrectedImage(const image::ImageBase& image, const std::string& captureId,
                        const std::string& sourceFile, const RadiometryDebugParameters& parameters,
                        bool grey, float range) {
  const std::string path =
      utils::composePath(parameters.correctedPath, correctedImageName(captureId, sourceFile, grey));
  QUARN_LOG(log::LogLevel::INFO) << "Saving corrected image: " << path;
  const image::Image<float>& corrected = image::imageCast<float>(image);
  if (!grey) {
    // A failed save is logged as a warning and does not stop the run; the grey branch does the
    // same.
    if (!imageio::saveImage(corrected, path))
      QUARN_LOG(log::LogLevel::WARNING) << "Could not save corrected image " << path;
    return;
  }
  image::Image<unsigned char> preview;
  preview.allocate(1, corrected.rows(), corrected.cols(), false);
  preview.layers[0].band.type = image::BandType::GRAY;
  // Checked access: an image without layers throws here instead of being read out of bounds.
  preview.layers[0].data = image::floatChannelToU8InRange(corrected.layers.at(0).data, 0.0f, range);
  if (!imageio::saveImage(preview, path))
    QUARN_LOG(log::LogLevel::WARNING) << "Could not save corrected image " << path;
}

void saveCorrectedImages(const std::vector<std::unique_ptr<image::ImageBase>>& images,
                         const geocamera::GeolocatedCamera& camera,
                         const RadiometryDebugParameters& parameters) {
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Image i belongs to file name i of the camera; more images than names throw at this lookup.
    const std::string& source = camera.filenames().at(i);
    // The range of 1.0 has no effect here, since saveCorrectedImage reads it only for the grey
    // preview.
    saveCorrectedImage(*images[i], camera.uuid(), source, parameters, false, 1.0f);
    if (parameters.correctedMaxValue > 0.0f)
      saveCorrectedImage(*images[i], camera.uuid(), source, parameters, true,
                         parameters.correctedMaxValue);
  }
}

void saveDebugVrtFiles(const DebugTileOutputs& outputs, const DebugTileFolders& folders) {
  if (!folders.tiles.empty()) {
    // The names repeat the prefixes under which the tile sets were written, so each mosaic carries
    // the name of its tiles.
    saveVrtFiles(outputs.nonBalancedNearest, folders.tiles, "non_balanced_nearest");
    saveVrtFiles(outputs.mapping, folders.tiles, "mapping");
    saveVrtFiles(outputs.weights, folders.tiles, "weights");
    saveVrtFiles(outputs.nearest, folders.tiles, "nearest");
    saveVrtFiles(outputs.occlusion, folders.tiles, "occlusion");
  }
  // The two folders are independent: this return comes after the tile sets, so they get their
  // mosaics even when no moving-object tile was listed.
  if (folders.movingObjects.empty() || outputs.movingObjects.empty()) return;
  const std::string path = folders.movingObjects + "/moving_objects_debug.vrt";
  std::error_code ignored;
  // With the error code the call does not throw, and a file that does not exist yet is no error.
  std::filesystem::remove(path, ignored);
  if (!imageio::makeVrtImageFile(path, outputs.movingObjects))
    QUARN_LOG(log::LogLevel::WARNING) << "Could not write the VRT mosaic " << path;
}

}  // namespace quarn::stitching
