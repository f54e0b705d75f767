#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Dimensions.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/TiffWriterOptions.h"
#include "Common/imageio/include/imageio/TiledCopy.h"
#include "Common/imageio/include/imageio/tiler/Tiler.h"
#include "Common/utils/Log.h"
#include "Tillmark/agIndex/detail/StagedOutput.h"

// What the built-in and the custom index files share: one float GRAY band on the input's grid,
// the writer options, and the tiled run into a staged file.

namespace quarn::agIndex::detail {

// The radiometric corrections of an index file: a list of at most one entry (which then stands
// for every band) as it is; otherwise the distinct entries of the layers the index reads, in
// byte order. A layer past the end of the list ends the selection.
std::vector<std::string> selectRadiometricCorrections(const std::vector<std::string>& corrections,
                                                      const std::vector<std::size_t>& layers);

// LZW, the input's block layout (tiled or striped), its acquisition data and the radiometric
// corrections of `usedLayers`.
imageio::TiffWriterOptions indexFileOptions(const imageio::GeoTiffReader& reader,
                                            const std::vector<std::size_t>& usedLayers);

// The one band of an index file: GRAY, nothing else set.
std::vector<image::Band> indexFileBands();

// The window of the tile processors of index files: the whole input, from its first pixel.
struct InputGrid {
  long rows;
  long cols;

  image::Dimensions dimensions() const { return {rows, cols}; }
  image::Dimensions origin() const { return {0, 0}; }
};

// " at row R, column C" of a tile, for messages.
std::string tilePlace(const imageio::TileInfo& tile);

// The image of a tile that reached a tile step. Throws std::runtime_error when its read failed:
// the run must fail, not leave the tile's window of the file empty.
const geoimage::GeolocatedImage& requireTileImage(const imageio::InfoAndImage& tile);

// The range of the values of an index file as a full scan of it finds them: its finite pixels
// other than the no-data value that NaN pixels are written as. (largest double, its negative)
// while there is none.
struct WrittenValueRange {
  std::pair<double, double> range{std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max()};

  void add(const image::ImageBase& tile);
};

// The tiles of `Processor`, their values added to a range on their way to the writer. The tiler
// runs processTile on one thread, so the range needs no lock.
template <typename Processor>
struct RangeRecordingProcessor {
  const Processor& processor;
  WrittenValueRange* written;

  image::Dimensions dimensions() const { return processor.dimensions(); }
  image::Dimensions origin() const { return processor.origin(); }
  std::unique_ptr<geoimage::GeolocatedImage> processTile(imageio::InfoAndImage&& tile) const {
    std::unique_ptr<geoimage::GeolocatedImage> made = processor.processTile(std::move(tile));
    if (made) written->add(made->getImage());
    return made;
  }
};

// Writes the tiles of `processor` (see imageio::Tiler; its processTile runs on one thread) over
// the whole input into a float index file at outputPath through a StagedOutput, with
// indexFileOptions. False when outputPath is the input (ERROR line, nothing made) or when the
// run fails or is cancelled (INFO `failureMessage`; nothing made, an older file kept). Throws
// what StagedOutput, the writer and the tiler throw; nothing is left behind then either.
// `writtenRange`, when given, gets the range of the values written (WrittenValueRange) once
// the file is in place; it is left as it was otherwise.
template <typename Processor>
bool writeIndexFile(const std::string& outputPath, const imageio::GeoTiffReader& reader,
                    const Processor& processor, const std::vector<std::size_t>& usedLayers,
                    const std::function<bool(float)>& progress, const char* failureMessage,
                    std::pair<double, double>* writtenRange = nullptr) {
  if (imageio::tiledcopy::isInputPath(outputPath, reader.path())) {
    return false;
  }
  StagedOutput staged(outputPath);
  WrittenValueRange written;
  bool ok = false;
  {
    imageio::GeoTiffWriter writer(staged.path(), reader.getGeoImageTransformUnits(),
                                  indexFileBands(), image::StorageType::FLOAT32,
                                  indexFileOptions(reader, usedLayers));
    // A zero tile size follows the output's blocks with about 2^20 pixels per tile.
    if (writtenRange != nullptr) {
      const RangeRecordingProcessor<Processor> recording{processor, &written};
      imageio::Tiler<const RangeRecordingProcessor<Processor>> tiler(
          reader, recording, writer, image::Dimensions(0, 0), 1.0);
      ok = tiler.runMultiThreaded(progress);
    } else {
      imageio::Tiler<const Processor> tiler(reader, processor, writer, image::Dimensions(0, 0),
                                            1.0);
      ok = tiler.runMultiThreaded(progress);
    }
  }
  if (!ok) {
    QUARN_LOG(log::LogLevel::INFO) << failureMessage;
    return false;
  }
  staged.commit();
  if (writtenRange != nullptr) *writtenRange = written.range;
  return true;
}

}  // namespace quarn::agIndex::detail
