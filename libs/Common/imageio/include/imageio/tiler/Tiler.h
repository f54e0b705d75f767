#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geometry/Overlap.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/TiffWriter.h"
#include "Common/imageio/include/imageio/tiler/TileInfo.h"
#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/Log.h"
#include "Common/utils/PipelineExecutor.h"
#include "Velmora/sys/System.h"

namespace quarn::imageio {

using ReadTask = std::function<bool(unsigned long, InfoAndImage&)>;

namespace detail {

// A tile without pixels after a read is a failed read (the reader logged why). It fails the
// run: a copy with a hole, or statistics without part of the raster, would be taken for
// complete ones.
inline bool readSucceeded(const InfoAndImage& tile, unsigned long index,
                          const GeoTiffReader& reader) {
  if (tile.image) {
    return true;
  }
  QUARN_LOG(log::LogLevel::ERROR) << "Cannot read tile " << index << " of " << reader.path();
  return false;
}

}  // namespace detail

// Builds the read tasks of the tilers. A task keeps references to the processor, tile size and
// reader, which must outlive it. A task returns false when the read fails, which stops the run;
// a tile travels on without image only when it lies outside the processor's region.
class DefaultReadTaskerGenerator {
 public:
  // Reads tile i of the processor's window, which starts at processor.origin() in the input.
  template <typename Processor>
  ReadTask getReadTasker(const Processor& processor, const image::Dimensions& tileSize,
                         const GeoTiffReader& reader, double scale) const {
    return [&processor, &tileSize, &reader, scale](unsigned long index, InfoAndImage& output) {
      output = readInputTile(processor.origin(),
                             getTileInfo(processor.dimensions(), tileSize, index), reader, scale);
      return detail::readSucceeded(output, index, reader);
    };
  }

  // Reads tile i at scale 1, unless the processor has a region that the tile's footprint does
  // not overlap: then the tile travels on without image, unread.
  template <typename Processor>
  ReadTask getProcessingReadTasker(const Processor& processor, const image::Dimensions& dimensions,
                                   const image::Dimensions& tileSize,
                                   const GeoTiffReader& reader) const;
};

// Whether the tiles of a raster can overlap a region (latitude and longitude; empty means the
// whole raster). The region is taken into the metres of the raster's system once, at
// construction, as building that system and converting the points cost far more than one tile's
// test. After construction it may be used on several threads at once.
class TileOverlapTest {
 public:
  TileOverlapTest(const GeoTiffReader& reader,
                  const geometry::GeometryGroup<coordinates::LatLng>& region) {
    if (region.geometries.empty()) return;
    m_transform.emplace(reader.getGeoImageTransform());
    const coordinates::ProjectedCoordinates& system = m_transform->getLocalCS();
    m_region = geometry::convertGeometryGroup(
        region, [&system](const coordinates::LatLng& point) { return system.toFlat(point); });
  }

  // False only when there is a region and the tile's footprint cannot overlap it.
  bool mayOverlap(const TileInfo& tile) const {
    if (!m_transform) return true;
    const image::Dimensions end = tile.offset + tile.size;
    const std::array<Eigen::Vector2d, 2> corners = {
        m_transform->pixelToMeters(static_cast<double>(tile.offset.numRows()),
                                   static_cast<double>(tile.offset.numCols())),
        m_transform->pixelToMeters(static_cast<double>(end.numRows()),
                                   static_cast<double>(end.numCols()))};
    return geometry::fastCheckOverlap(corners, m_region);
  }

 private:
  std::optional<geoimage::GeoImageTransform> m_transform;
  geometry::GeometryGroup<Eigen::Vector2d> m_region;
};

template <typename Processor>
ReadTask DefaultReadTaskerGenerator::getProcessingReadTasker(const Processor& processor,
                                                             const image::Dimensions& dimensions,
                                                             const image::Dimensions& tileSize,
                                                             const GeoTiffReader& reader) const {
  auto overlap = std::make_shared<const TileOverlapTest>(reader, processor.region());
  return [overlap, &dimensions, &tileSize, &reader](unsigned long index, InfoAndImage& output) {
    TileInfo tile = getTileInfo(dimensions, tileSize, index);
    if (!overlap->mayOverlap(tile)) {
      output = InfoAndImage(std::move(tile), nullptr);
      return true;
    }
    output = readInputTile(image::Dimensions(0, 0), std::move(tile), reader, 1.0);
    return detail::readSucceeded(output, index, reader);
  };
}

// The thread choice of ProcessingTiler.
struct ThreadCounts {
  std::uint64_t readers = 0;     // 0 means 1
  std::uint64_t processors = 0;  // 0 leaves the hardware threads the readers do not take
};

namespace detail {

// One reader instance per reading thread, so that tiles are read in parallel. They open the
// given reader's path in its mode, so that a user's file stays held to GeoTIFF when it is
// opened again.
inline std::vector<std::unique_ptr<GeoTiffReader>> openReaders(const GeoTiffReader& reader,
                                                               std::size_t count) {
  std::vector<std::unique_ptr<GeoTiffReader>> readers;
  for (std::size_t i = 0; i < count; ++i) {
    readers.push_back(
        std::make_unique<GeoTiffReader>(reader.path(), false, true, reader.openMode()));
  }
  return readers;
}

// Complete and closed before the workers start, so that readers never wait for indices.
inline void fillIndices(utils::ConcurrentQueue<unsigned long>& indices, unsigned long count) {
  for (unsigned long i = 0; i < count; ++i) {
    indices.push(static_cast<unsigned long>(i));
  }
  indices.close(false);
}

// R = readers or 1; P = processors, or the hardware threads left by the readers when at least
// two are left (else 1), then at most one per tile but never none, since a step without task
// cannot run.
inline ThreadCounts resolveThreadCounts(const ThreadCounts& requested, unsigned long tiles,
                                        unsigned hardwareThreads) {
  ThreadCounts counts;
  counts.readers = requested.readers == 0 ? 1 : requested.readers;
  counts.processors = requested.processors;
  if (counts.processors == 0) {
    counts.processors =
        hardwareThreads >= counts.readers + 2 ? hardwareThreads - counts.readers : 1;
  }
  counts.processors = std::max<std::uint64_t>(1, std::min<std::uint64_t>(counts.processors, tiles));
  return counts;
}

inline image::Dimensions chosenTileSize(const image::Dimensions& tileSize,
                                        const std::pair<long, long>& blockSize, long cols) {
  return tileSize.prod() != 0 ? tileSize : computeTileSize(blockSize, cols, 1);
}

}  // namespace detail

// Walks the window of `processor` tile by tile: two threads read the tiles (each through its
// own reader of the input's path), one thread turns each into the image to write, one thread
// writes it at the tile's offset. At most six tiles are in flight, whatever the raster size.
// A tile that cannot be read fails the run.
//
// The processor provides dimensions() and origin() (the window in output pixels) and
// processTile(InfoAndImage&&) returning the std::unique_ptr<GeolocatedImage> to write (null
// writes nothing). It runs on one thread, so it needs no lock. Processor may be const.
template <typename Processor, typename ReadTaskerGenerator = DefaultReadTaskerGenerator>
class Tiler {
 public:
  // A tileSize of (0, 0) follows the writer's block layout (the reader's when the writer has
  // none). Throws InvalidInputError when scale is not a power of two of at least 1.
  Tiler(const GeoTiffReader& reader, Processor& processor, TiffWriter& writer,
        image::Dimensions tileSize, double scale)
      : m_reader(reader), m_processor(processor), m_writer(writer), m_scale(scale) {
    m_tileSize = detail::chosenTileSize(tileSize, writer.blockSize(), writer.cols());
    if (m_tileSize.prod() == 0) {
      m_tileSize = computeTileSize(reader.blockSize(), reader.cols(), 1);
    }
    const bool inRange = scale >= 1.0 && scale <= 1073741824.0;
    const auto integral = inRange ? static_cast<std::int32_t>(scale) : 0;
    if (!inRange || static_cast<double>(integral) != scale || (integral & (integral - 1)) != 0) {
      throw InvalidInputError("scale factor to process an image must be a power of 2.");
    }
  }

  // True when every tile was read and handed to the writer without error or cancellation and
  // the final flush succeeded; otherwise the output file is marked for deletion at close. The
  // progress callback (may be empty) runs on the writing thread; returning false cancels.
  bool runMultiThreaded(std::function<bool(float)> progress) {
    const unsigned long count = tilesCount(m_processor.dimensions(), m_tileSize);
    utils::ConcurrentQueue<unsigned long> indices(count);
    utils::ConcurrentQueue<InfoAndImage> readToProcess(1);
    utils::ConcurrentQueue<InfoAndImage> processToWrite(1);
    utils::ConcurrentQueue<bool> results(count);
    detail::fillIndices(indices, count);

    const auto readers = detail::openReaders(m_reader, 2);
    std::vector<ReadTask> readTasks;
    for (const auto& reader : readers) {
      readTasks.push_back(m_generator.getReadTasker(m_processor, m_tileSize, *reader, m_scale));
    }
    std::vector<std::function<bool(InfoAndImage&&, InfoAndImage&)>> processTasks = {
        [this](InfoAndImage&& input, InfoAndImage& output) {
          output.info = input.info;
          output.image = m_processor.processTile(std::move(input));
          return true;
        }};
    unsigned long written = 0;
    float lastReported = -1.0f;
    std::vector<std::function<bool(InfoAndImage&&, bool&)>> writeTasks = {
        [&](InfoAndImage&& tile, bool& done) {
          done = false;
          if (!tile.image) {
            QUARN_LOG(log::LogLevel::DEBUG) << "TileProcessor: Processed image tile was empty.";
          } else if (!m_writer.write(tile.image->getImage(), tile.info.offset.numRows(),
                                     tile.info.offset.numCols())) {
            return false;
          }
          ++written;
          const float fraction = static_cast<float>(written) / static_cast<float>(count);
          if (progress && fraction > lastReported + 0.001f) {
            lastReported = fraction;
            if (!progress(fraction)) {
              return false;
            }
          }
          done = true;
          return true;
        }};
    const bool ok = utils::runPipeline(indices, readTasks, readToProcess, processTasks,
                                       processToWrite, writeTasks, results);
    const bool flushed = m_writer.flush(true, true);
    if (!(ok && flushed)) {
      m_writer.markSuppressOnClose();
    }
    return ok && flushed;
  }

  const image::Dimensions& tileSize() const { return m_tileSize; }

 private:
  const GeoTiffReader& m_reader;
  Processor& m_processor;
  image::Dimensions m_tileSize;
  ReadTaskerGenerator m_generator;
  TiffWriter& m_writer;
  double m_scale;
};

// Lets the processor consume the tiles of its window on several threads, without writing:
// for statistics over a raster or over a region of it. The processor provides dimensions(),
// region() (a GeometryGroup<LatLng>; empty means the whole window; tiles outside it are skipped
// unread) and processTile(InfoAndImage&&), which runs on several threads at once and so guards
// its own state. A tile that cannot be read fails the run.
template <typename Processor, typename ReadTaskerGenerator = DefaultReadTaskerGenerator>
class ProcessingTiler {
 public:
  // A tileSize of (0, 0) follows the reader's block layout.
  ProcessingTiler(const GeoTiffReader& reader, Processor& processor, image::Dimensions tileSize)
      : m_reader(reader),
        m_processor(processor),
        m_tileSize(detail::chosenTileSize(tileSize, reader.blockSize(), reader.cols())) {}

  // True when every tile was read (or skipped as outside the region) and processed without
  // error or cancellation.
  // The progress callback (may be empty) runs on a processing thread, never concurrently;
  // returning false cancels.
  bool runMultiThreaded(const std::function<bool(float)>& progress,
                        const ThreadCounts& threadCounts) {
    const image::Dimensions dimensions = m_processor.dimensions();
    const unsigned long count = tilesCount(dimensions, m_tileSize);
    utils::ConcurrentQueue<unsigned long> indices(count);
    utils::ConcurrentQueue<InfoAndImage> readToProcess(1);
    utils::ConcurrentQueue<bool> results(count);
    detail::fillIndices(indices, count);

    const ThreadCounts counts = detail::resolveThreadCounts(
        threadCounts, count, static_cast<unsigned>(velmora::sys::system::usableProcessors()));
    const auto readers = detail::openReaders(m_reader, counts.readers);
    std::vector<ReadTask> readTasks;
    for (const auto& reader : readers) {
      readTasks.push_back(
          m_generator.getProcessingReadTasker(m_processor, dimensions, m_tileSize, *reader));
    }
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    unsigned long processed = 0;
    float lastReported = 0.0f;
    const std::function<bool(InfoAndImage&&, bool&)> processTask = [&](InfoAndImage&& tile,
                                                                       bool& done) {
      if (cancelled) {
        return false;
      }
      if (tile.image) {
        m_processor.processTile(std::move(tile));
      }
      const std::lock_guard<std::mutex> lock(mutex);
      ++processed;
      const float fraction = static_cast<float>(processed) / static_cast<float>(count);
      if (progress && fraction > lastReported + 0.001f) {
        lastReported = fraction;
        cancelled = !progress(fraction);
        if (cancelled) {
          return false;
        }
      }
      done = true;
      return true;
    };
    std::vector<std::function<bool(InfoAndImage&&, bool&)>> processTasks(counts.processors,
                                                                         processTask);
    return utils::runPipeline(indices, readTasks, readToProcess, processTasks, results);
  }

  const image::Dimensions& tileSize() const { return m_tileSize; }

 private:
  const GeoTiffReader& m_reader;
  Processor& m_processor;
  image::Dimensions m_tileSize;
  ReadTaskerGenerator m_generator;
};

}  // namespace quarn::imageio
