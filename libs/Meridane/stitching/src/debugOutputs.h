#pragma once

// Diagnostic rasters of a composition, each switched on by a folder setting: per-tile sets of
// the pipeline's intermediate images, the moving-object analysis of a tile, the statistics of
// the colour-balance sample grid and the radiometrically corrected captures. The folders must
// exist; nothing here creates them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Common/image/Image.h"
#include "Common/image/ImageBase.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/BlenderNadirsRobust.h"
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"
#include "Meridane/stitching/src/mappingData.h"

namespace quarn::stitching {

// One list of file paths per image index of a debug tile set: the tiles of one VRT mosaic.
using DebugTileFiles = std::vector<std::vector<std::string>>;

// A GeoTIFF writer with the default options.
std::unique_ptr<imageio::TiffWriter> makeGeoTiffTileWriter(
    const std::string& path, const std::string& wkt, const Eigen::Matrix3d& pxToUnits, long rows,
    long cols, const std::vector<image::Band>& bands, image::StorageType storageType);

// Writes the image through the writer and closes it; a failed write discards the file. True
// when the file was written.
bool writeAndClose(std::unique_ptr<imageio::TiffWriter> writer, const image::ImageBase& image);

// Writes image i of the tile to folder/prefix_i_col_row.tif (1-based tile column and row),
// georeferenced by matrix i, or by the tile's own matrix without matrices, and lists its path
// under index i of `files`, which takes as many indices as there are images. A file that could
// not be written is discarded and not listed, so that no mosaic names it. The bands are the
// images' without alpha. Throws std::invalid_argument for a matrix list that is neither empty
// nor one per image.
template <typename T>
void writeDebugTileSet(const Tiler& tiler, std::uint64_t tileId, std::vector<image::Band> bands,
                       const std::vector<image::Image<T>>& images, const std::string& folder,
                       const std::string& prefix, DebugTileFiles& files,
                       const std::vector<Eigen::Matrix3d>& pxToUnitsMatrices) {
  if (!pxToUnitsMatrices.empty() && pxToUnitsMatrices.size() != images.size()) {
    throw std::invalid_argument("expected either none or as many pxToUnitMatrices (" +
                                std::to_string(pxToUnitsMatrices.size()) + ") as tileImages (" +
                                std::to_string(images.size()) + ")");
  }
  files.resize(images.size());
  bands.erase(
      std::remove_if(bands.begin(), bands.end(),
                     [](const image::Band& band) { return band.type == image::BandType::ALPHA; }),
      bands.end());
  const auto [col, row] = tiler.getTileColRow(tileId);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const std::string path = folder + "/" + prefix + "_" + std::to_string(i) + "_" +
                             std::to_string(col) + "_" + std::to_string(row) + ".tif";
    const Eigen::Matrix3d matrix =
        pxToUnitsMatrices.empty() ? tiler.getPxToUnitsMatrix(tileId, 1.0) : pxToUnitsMatrices[i];
    if (writeAndClose(makeGeoTiffTileWriter(path, tiler.getGeoImageTransformUnits().getWkt(),
                                            matrix, images[i].rows(), images[i].cols(), bands,
                                            image::PixelTraits<T>::kStorageType),
                      images[i]))
      files[i].push_back(path);
  }
}

// The tile's mapping layers (camera ids, -1 for none) as signed 32-bit tiles of one band of
// unknown type.
void saveMappingDebugTiles(const Tiler& tiler, std::uint64_t tileId,
                           const std::vector<std::vector<std::int32_t>>& layers,
                           const std::string& folder, const std::string& prefix,
                           DebugTileFiles& files);

// The blender's weight maps as unsigned 16-bit tiles of one band of unknown type.
void saveWeightDebugTiles(const Tiler& tiler, std::uint64_t tileId,
                          const std::vector<WeightMap>& weights, const std::string& folder,
                          const std::string& prefix, DebugTileFiles& files);

// Writes folder/moving_objects_debug_col_row.tif: per pixel the number of sampled images that
// contribute, and how many of them the robust blender keeps; lists it in `files` when written.
template <typename T>
void saveMovingObjectsDebugTiles(const Tiler& tiler, std::uint64_t tileId,
                                 const Blender<T>& blender,
                                 const std::vector<image::Image<T>>& sampledImages,
                                 const std::string& folder, std::vector<std::string>& files,
                                 std::size_t threads) {
  const Tiler::TileInfo tile = tiler.getTileInfo(tileId);
  image::Image<T> counts;
  counts.allocate(2, tile.height, tile.width, true, T(0));
  DebugBlenderNadirsRobust<T> debugBlender(static_cast<std::size_t>(tile.height),
                                           static_cast<std::size_t>(tile.width),
                                           sampledImages.size(), threads);
  debugBlender.weights = blender.weights;
  debugBlender.blend(sampledImages, counts);
  const auto [col, row] = tiler.getTileColRow(tileId);
  const std::string path =
      folder + "/moving_objects_debug_" + std::to_string(col) + "_" + std::to_string(row) + ".tif";
  if (writeAndClose(
          makeGeoTiffTileWriter(path, tiler.getGeoImageTransformUnits().getWkt(),
                                tiler.getPxToUnitsMatrix(tileId, 1.0), tile.height, tile.width,
                                std::vector<image::Band>(2), image::PixelTraits<T>::kStorageType),
          counts))
    files.push_back(path);
}

// One sample-grid image, folder/name, georeferenced by the grid's matrix.
void writeSampleImageFile(const std::string& folder, const Tiler& tiler,
                          const Eigen::Matrix3d& pxToUnits, const image::ImageBase& image,
                          const std::string& name, const std::vector<image::Band>& bands);

// Writes the statistics of the colour-balance samples as images of one cell per sampling
// stride over the mosaic: "sampleAverage.tif" (with the observation counts as a last layer),
// "sampleStdDev.tif", "sampleMin.tif", "sampleMax.tif" and "sampleWeight.tif". Values are stored
// by the pixel type's rule; cells without a sample, and bands of no weight, keep its empty value.
// `average` receives the average image without the counts. Nothing is written without samples or
// without a folder.
template <typename T>
void saveSampleImages(const colorbalance::AbsoluteCorrectionData& data, const Tiler& tiler,
                      const std::vector<image::Band>& bands, const std::string& folder,
                      image::Image<T>& average) {
  if (data.samples.empty() || folder.empty() || data.samplingStride == 0) return;
  const utils::StopwatchLogger timer("Saving sample image " + folder, true);
  const auto stride = static_cast<long>(data.samplingStride);
  const long gridRows = tiler.rows() / stride + 1;
  const long gridCols = tiler.cols() / stride + 1;
  const std::size_t n = bands.size();
  using Traits = CompositionPixelTraits<T>;
  average.allocate(n + 1, gridRows, gridCols, true, T(0));
  image::Image<T> deviation, minimum, maximum, weight;
  for (image::Image<T>* image : {&deviation, &minimum, &maximum, &weight})
    image->allocate(n, gridRows, gridCols, true, T(0));
  for (image::Image<T>* image : {&average, &deviation, &minimum, &maximum, &weight})
    for (std::size_t b = 0; b < n; ++b)
      image->layers[b].data.setConstant(Traits::kSampleImageEmpty);
  const auto store = [](double value) { return Traits::storeSampleStatistic(value); };
  for (const auto& [location, sample] : data.samples) {
    const long r = location.row() / stride;
    const long c = location.col() / stride;
    if (r < 0 || c < 0 || r >= gridRows || c >= gridCols) continue;
    for (std::size_t b = 0; b < n && b < sample.weightSum.size(); ++b) {
      if (sample.weightSum[b] == 0.0) continue;
      average.layers[b].data(r, c) = store(sample.mean[b]);
      deviation.layers[b].data(r, c) = store(std::sqrt(sample.m2[b] / sample.weightSum[b]));
      minimum.layers[b].data(r, c) = store(sample.min[b]);
      maximum.layers[b].data(r, c) = store(sample.max[b]);
      weight.layers[b].data(r, c) = store(sample.weightSum[b]);
    }
    average.layers[n].data(r, c) = Traits::storeSampleCount(sample.count);
  }
  Eigen::Matrix3d matrix = tiler.getPxToUnitsMatrix();
  matrix(0, 0) *= static_cast<double>(tiler.cols()) / static_cast<double>(gridCols);
  matrix(1, 1) *= static_cast<double>(tiler.rows()) / static_cast<double>(gridRows);
  std::vector<image::Band> averageBands = bands;
  averageBands.emplace_back();
  writeSampleImageFile(folder, tiler, matrix, average, "sampleAverage.tif", averageBands);
  writeSampleImageFile(folder, tiler, matrix, deviation, "sampleStdDev.tif", bands);
  writeSampleImageFile(folder, tiler, matrix, minimum, "sampleMin.tif", bands);
  writeSampleImageFile(folder, tiler, matrix, maximum, "sampleMax.tif", bands);
  writeSampleImageFile(folder, tiler, matrix, weight, "sampleWeight.tif", bands);
  average.layers.pop_back();
}

// The file name of a corrected capture image: the capture's id (so that captures whose files
// share a name, as in numbered camera folders, do not overwrite each other) and the source
// file's stem; "gr_" in front for the grey preview.
std::string correctedImageName(const std::string& captureId, const std::string& sourceFile,
                               bool grey);

// Saves one corrected float image into parameters.correctedPath: as it is, or with `grey` its
// first layer as 8-bit grey over 0 to `range`.
void saveCorrectedImage(const image::ImageBase& image, const std::string& captureId,
                        const std::string& sourceFile, const RadiometryDebugParameters& parameters,
                        bool grey, float range);

// Saves every corrected image of the capture, one per band camera, and with a positive
// correctedMaxValue its grey preview. Throws std::bad_cast for an image that is not float.
void saveCorrectedImages(const std::vector<std::unique_ptr<image::ImageBase>>& images,
                         const geocamera::GeolocatedCamera& camera,
                         const RadiometryDebugParameters& parameters);

// The debug tiles a CPU run wrote, by set, for the mosaics written after the run.
struct DebugTileOutputs {
  DebugTileFiles nonBalancedNearest;
  DebugTileFiles mapping;
  DebugTileFiles weights;
  DebugTileFiles nearest;
  DebugTileFiles occlusion;
  std::vector<std::string> movingObjects;
};

// Where a run writes its debug tiles; an empty folder writes none of its sets.
struct DebugTileFolders {
  std::string tiles;          // the five per-tile sets
  std::string movingObjects;  // the moving-object tiles
};

// One VRT mosaic per set and image index in folders.tiles (non_balanced_nearest_i.vrt, ...),
// and moving_objects_debug.vrt in folders.movingObjects; a file of the same name is replaced.
void saveDebugVrtFiles(const DebugTileOutputs& outputs, const DebugTileFolders& folders);

// The sampled images of a tile as they were before balancing, in the non_balanced_nearest set.
template <typename T>
void writeUnbalancedDebugTiles(const Tiler& tiler, std::uint64_t tileId,
                               const std::vector<image::Image<T>>& sampledImages,
                               const std::string& folder, DebugTileOutputs& outputs) {
  if (folder.empty() || sampledImages.empty()) return;
  writeDebugTileSet(tiler, tileId, sampledImages.front().bands(), sampledImages, folder,
                    "non_balanced_nearest", outputs.nonBalancedNearest, {});
}

// What a blended tile leaves for its debug tiles.
template <typename T>
struct BlendedDebugTile {
  std::uint64_t tileId = 0;
  const MappingData& mapping;
  const Blender<T>& blender;
  const std::vector<image::Image<T>>& sampledImages;  // as the balance left them
  OcclusionPyramidData occlusion;                     // of the tile's DSM
};

// After blending: the mapping, weights, nearest and occlusion sets of the tile when
// folders.tiles is set, then its moving-object tile when folders.movingObjects is set.
template <typename T>
void writeBlendedDebugTiles(const Tiler& tiler, const BlendedDebugTile<T>& tile,
                            const DebugTileFolders& folders, std::size_t threads,
                            DebugTileOutputs& outputs) {
  if (!folders.tiles.empty()) {
    saveMappingDebugTiles(tiler, tile.tileId, tile.mapping.layers, folders.tiles, "mapping",
                          outputs.mapping);
    saveWeightDebugTiles(tiler, tile.tileId, tile.blender.weights, folders.tiles, "weights",
                         outputs.weights);
    if (!tile.sampledImages.empty())
      writeDebugTileSet(tiler, tile.tileId, tile.sampledImages.front().bands(), tile.sampledImages,
                        folders.tiles, "nearest", outputs.nearest, {});
    writeDebugTileSet(tiler, tile.tileId, {image::Band()}, tile.occlusion.levels, folders.tiles,
                      "occlusion", outputs.occlusion, tile.occlusion.pxToUnits);
  }
  if (!folders.movingObjects.empty())
    saveMovingObjectsDebugTiles(tiler, tile.tileId, tile.blender, tile.sampledImages,
                                folders.movingObjects, outputs.movingObjects, threads);
}

}  // namespace quarn::stitching
