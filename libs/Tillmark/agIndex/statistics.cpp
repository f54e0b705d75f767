#include "Tillmark/agIndex/statistics.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geometry/PixelGeometryGroup.h"
#include "Common/geometry/Rasterization.h"
#include "Common/image/Image.h"
#include "Common/image/Kernels.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/utils/Log.h"

namespace quarn::agIndex {
namespace {

using geometry::GeometryType;
using LatLngGroup = geometry::GeometryGroup<coordinates::LatLng>;

// Welford's running mean and sum of squared deviations, in double.
struct RunningStatistics {
  std::uint64_t count = 0;
  double min = std::numeric_limits<double>::max();
  double max = -std::numeric_limits<double>::max();
  double mean = 0.0;
  double sumOfSquaredDeviations = 0.0;

  void add(float value) {
    const double v = value;
    ++count;
    if (v < min) min = v;
    if (v > max) max = v;
    const double d = v - mean;
    mean += d / static_cast<double>(count);
    sumOfSquaredDeviations += (v - mean) * d;
  }

  // Chan's combination of two partial results.
  void merge(const RunningStatistics& other) {
    if (other.count == 0) return;
    const double nA = static_cast<double>(count);
    const double nB = static_cast<double>(other.count);
    const double n = nA + nB;
    const double delta = other.mean - mean;
    sumOfSquaredDeviations += other.sumOfSquaredDeviations + delta * delta * nA * nB / n;
    mean = (nB * other.mean + nA * mean) / n;
    min = std::min(min, other.min);
    max = std::max(max, other.max);
    count += other.count;
  }

  Statistics finish() const {
    Statistics result;
    if (count == 0) return result;
    result.count = count;
    result.min = min;
    result.max = max;
    result.mean = mean;
    result.standardDeviation = std::sqrt(sumOfSquaredDeviations / static_cast<double>(count));
    result.coefficientOfVariation = result.standardDeviation / result.mean;
    return result;
  }
};

bool counts(const ValueConstraints& constraints, float value) {
  return value >= constraints.minValue && value <= constraints.maxValue;
}

// The statistics of one call: tiles accumulate on their own and merge under the lock.
class StatsAccumulator {
 public:
  // `pixelGeometries` are `geometries` in the raster's pixel positions.
  StatsAccumulator(image::Dimensions size, const ValueConstraints& constraints,
                   LatLngGroup geometries, geometry::PixelGeometryGroup pixelGeometries)
      : m_size(size),
        m_constraints(constraints),
        m_geometries(std::move(geometries)),
        m_pixelGeometries(std::move(pixelGeometries)) {}

  image::Dimensions dimensions() const { return m_size; }
  const LatLngGroup& region() const { return m_geometries; }

  // On several processing threads at once.
  void processTile(imageio::InfoAndImage&& tile) {
    const auto& image = image::imageCast<float>(tile.image->getImage());
    const auto& values = image.layers.at(0).data;
    RunningStatistics local;
    const auto addRun = [&](long row, long first, long last) {
      for (long c = first; c < last; ++c) {
        const float v = values(row, c);
        if (counts(m_constraints, v)) local.add(v);
      }
    };
    if (m_geometries.geometries.empty()) {
      for (long r = 0; r < values.rows(); ++r) addRun(r, 0, values.cols());
    } else {
      // The tile's pixel positions are the raster's moved by the tile's offset, as the tile's
      // own georeference would give them.
      const image::Dimensions offset = tile.info.offset;
      geometry::sweepGeometry(
          image.dimensions(),
          geometry::convertGeometryGroup(
              m_pixelGeometries,
              [&offset](const image::Dimensions& p) -> image::Dimensions { return p - offset; }),
          [&](int, long row, long first, long last) {
            addRun(row, first, last);
            return true;
          });
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_running.merge(local);
  }

  void add(float value) {
    if (counts(m_constraints, value)) m_running.add(value);
  }

  Statistics finish() const { return m_running.finish(); }

 private:
  std::mutex m_mutex;
  RunningStatistics m_running;
  image::Dimensions m_size;
  ValueConstraints m_constraints;
  LatLngGroup m_geometries;
  geometry::PixelGeometryGroup m_pixelGeometries;
};

bool allOfKinds(const std::vector<geometry::Geometry<coordinates::LatLng>>& geometries,
                GeometryType a, GeometryType b) {
  return std::all_of(geometries.begin(), geometries.end(), [&](const auto& geometry) {
    return geometry.type == a || geometry.type == b;
  });
}

imageio::GeoTiffReader openIndexFile(const std::string& path) {
  return imageio::GeoTiffReader(path, false, true, imageio::OpenMode::USER_GEOTIFF);
}

// The pixel (row, column) that contains the position. Rounding would take the nearest pixel
// corner instead, and so the neighbour for a position in the lower or right half of a pixel.
image::Dimensions containingPixel(const geoimage::GeoImageTransform& transform,
                                  const coordinates::LatLng& position) {
  const Eigen::Vector2d pixel = transform.latLngToFloatingPixel(position);
  // Far off the raster in either direction; no long conversion may overflow.
  const double limit = 4.0e18;
  const auto whole = [&](double v) {
    return std::isnan(v) ? -1L : static_cast<long>(std::clamp(std::floor(v), -limit, limit));
  };
  return {whole(pixel.y()), whole(pixel.x())};
}

bool inside(const image::Dimensions& pixel, const image::Dimensions& size) {
  return pixel.numRows() >= 0 && pixel.numCols() >= 0 && pixel.numRows() < size.numRows() &&
         pixel.numCols() < size.numCols();
}

// The tilers' reading, except that a tile which should have been read and was not fails the
// run (passed on without image, it would look like a tile outside the polygons and the
// statistics would quietly leave its pixels out), and that all reading threads share one
// overlap test: every reader reads the same file, and building the test costs more than many
// tiles' tests.
class CheckedReadTaskerGenerator {
 public:
  // Called on the run's thread, once per reader, before the reading threads start.
  template <typename Processor>
  imageio::ReadTask getProcessingReadTasker(const Processor& processor,
                                            const image::Dimensions& dimensions,
                                            const image::Dimensions& tileSize,
                                            const imageio::GeoTiffReader& reader) const {
    if (!m_overlap) {
      m_overlap = std::make_shared<const imageio::TileOverlapTest>(reader, processor.region());
    }
    return [overlap = m_overlap, &dimensions, &tileSize, &reader](unsigned long index,
                                                                  imageio::InfoAndImage& output) {
      imageio::TileInfo tile = imageio::getTileInfo(dimensions, tileSize, index);
      if (!overlap->mayOverlap(tile)) {
        output = imageio::InfoAndImage(std::move(tile), nullptr);
        return true;
      }
      output = imageio::readInputTile(image::Dimensions(0, 0), std::move(tile), reader, 1.0);
      return output.image != nullptr;
    };
  }

 private:
  mutable std::shared_ptr<const imageio::TileOverlapTest> m_overlap;
};

Statistics areaStatistics(const std::string& path, const LatLngGroup& geometries,
                          const ValueConstraints& constraints, image::Dimensions tileSize,
                          const std::function<bool(float)>& callback,
                          const imageio::ThreadCounts& threadCounts) {
  const imageio::GeoTiffReader reader = openIndexFile(path);
  StatsAccumulator accumulator(
      {reader.rows(), reader.cols()}, constraints, geometries,
      geometries.geometries.empty()
          ? geometry::PixelGeometryGroup{}
          : geometry::convertGeometryGroup(geometries, reader.getGeoImageTransform()));
  imageio::ProcessingTiler<StatsAccumulator, CheckedReadTaskerGenerator> tiler(reader, accumulator,
                                                                               tileSize);
  if (!tiler.runMultiThreaded(callback, threadCounts)) {
    return {};
  }
  return accumulator.finish();
}

// Reads the raster in windows ahead along a walk, so that the pixels of a line are not read one
// by one.
class WindowedWalk {
 public:
  WindowedWalk(const imageio::GeoTiffReader& reader, image::Dimensions tileSize)
      : m_reader(reader), m_size(reader.rows(), reader.cols()), m_tileSize(tileSize) {}

  // The value of pixel (r, c) of a walk heading (sr, sc); false when its window cannot be read.
  bool value(long r, long c, long sr, long sc, float& out) {
    if (!m_window || r < m_top || r >= m_top + m_rows || c < m_left || c >= m_left + m_cols) {
      if (!read(r, c, sr, sc)) return false;
    }
    out = image::imageCast<float>(m_window->getImage()).layers.at(0).data(r - m_top, c - m_left);
    return true;
  }

 private:
  // From the pixel on, toward the walk's end, up to a tile's extent and the raster's edge.
  bool read(long r, long c, long sr, long sc) {
    const auto span = [](long at, long step, long extent, long length, long& first, long& count) {
      if (step > 0) {
        first = at;
        count = std::min(length, extent - at);
      } else {
        first = std::max(0L, at - length + 1);
        count = at - first + 1;
      }
    };
    span(r, sr, m_size.numRows(), m_tileSize.numRows(), m_top, m_rows);
    span(c, sc, m_size.numCols(), m_tileSize.numCols(), m_left, m_cols);
    m_window = m_reader.read(m_top, m_left, m_rows, m_cols, 1.0);
    return m_window != nullptr;
  }

  const imageio::GeoTiffReader& m_reader;
  image::Dimensions m_size;
  image::Dimensions m_tileSize;
  std::unique_ptr<geoimage::GeolocatedImage> m_window;
  long m_top = 0;
  long m_left = 0;
  long m_rows = 0;
  long m_cols = 0;
};

Statistics lineStatistics(const std::string& path, const LatLngGroup& geometries,
                          const ValueConstraints& constraints, image::Dimensions tileSize,
                          const std::function<bool(float)>& callback) {
  const imageio::GeoTiffReader reader = openIndexFile(path);
  const image::Dimensions size(reader.rows(), reader.cols());
  const geoimage::GeoImageTransform transform = reader.getGeoImageTransform();
  // A tile of no rows or columns would read windows of no pixels.
  if (tileSize.numRows() <= 0 || tileSize.numCols() <= 0) {
    tileSize = imageio::computeTileSize(reader.blockSize(), reader.cols(), 1);
  }
  StatsAccumulator accumulator(size, constraints, {}, {});
  WindowedWalk walk(reader, tileSize);

  std::size_t total = 0;
  for (const auto& geometry : geometries.geometries) {
    for (const auto& line : geometry.polygons) {
      if (line.outer.size() >= 2) total += line.outer.size() - 1;
    }
  }
  std::size_t done = 0;
  float lastReported = -1.0f;
  for (const auto& geometry : geometries.geometries) {
    for (const auto& line : geometry.polygons) {
      for (std::size_t i = 1; i < line.outer.size(); ++i) {
        ++done;
        const float fraction = static_cast<float>(done) / static_cast<float>(total);
        if (callback && fraction > lastReported + 0.001f) {
          lastReported = fraction;
          if (!callback(fraction)) return {};
        }
        const image::Dimensions from = containingPixel(transform, line.outer[i - 1]);
        const image::Dimensions to = containingPixel(transform, line.outer[i]);
        if (!inside(from, size) || !inside(to, size)) {
          throw std::invalid_argument("line does not fully lie within the image");
        }
        // Bresenham's walk; the first pixel of a later segment is the last of the one before.
        long r = from.numRows();
        long c = from.numCols();
        const long r1 = to.numRows();
        const long c1 = to.numCols();
        const long dr = std::abs(r1 - r);
        const long dc = std::abs(c1 - c);
        const long sr = r1 > r ? 1 : -1;
        const long sc = c1 > c ? 1 : -1;
        long err = dr - dc;
        bool visit = i == 1;
        for (;;) {
          if (visit) {
            float value = 0.0f;
            // as in the area path: the pixels left unread would quietly leave the statistics
            if (!walk.value(r, c, sr, sc, value)) {
              QUARN_LOG(log::LogLevel::ERROR)
                  << "index statistics: cannot read the pixels around row " << r << ", column "
                  << c;
              return {};
            }
            accumulator.add(value);
          }
          visit = true;
          if (r == r1 && c == c1) break;
          const long e2 = 2 * err;
          if (e2 > -dc) {
            err -= dc;
            r += sr;
          }
          if (e2 < dr) {
            err += dr;
            c += sc;
          }
        }
      }
    }
  }
  return accumulator.finish();
}

}  // namespace

void ValueConstraints::check() const {
  if (std::isnan(minValue))
    throw std::invalid_argument("ValueConstraints::minValue must be a number, not nan");
  if (std::isnan(maxValue))
    throw std::invalid_argument("ValueConstraints::maxValue must be a number, not nan");
}

std::optional<float> indexValue(const std::string& path, const coordinates::LatLng& position,
                                double radius) {
  return indexValue(openIndexFile(path), position, radius);
}

std::optional<float> indexValue(const imageio::GeoTiffReader& reader,
                                const coordinates::LatLng& position, double radius) {
  const geoimage::GeoImageTransform transform = reader.getGeoImageTransform();
  const image::Dimensions size(reader.rows(), reader.cols());
  const image::Dimensions pixel = containingPixel(transform, position);
  if (!inside(pixel, size)) {
    return std::nullopt;
  }
  // At least one pixel; a radius beyond the raster reads no more than the raster.
  const float inPixels = static_cast<float>(radius / transform.gsdMeters());
  const float largest = static_cast<float>(std::max(size.numRows(), size.numCols()));
  const float r =
      std::isnan(inPixels) ? 1.0f : std::max(1.0f, std::round(std::min(inPixels, largest)));
  const Eigen::Vector2f centre(static_cast<float>(pixel.numCols()) + 0.5f,
                               static_cast<float>(pixel.numRows()) + 0.5f);
  const image::KernelBox box = image::getKernelBox(size, centre, r);
  const auto window = reader.read(box.min().y(), box.min().x(), box.max().y() - box.min().y(),
                                  box.max().x() - box.min().x(), 1.0);
  if (!window) {
    return std::nullopt;
  }
  if (window->getImage().storageType() != image::StorageType::FLOAT32) {
    throw std::runtime_error("image must be of storage type floating point");
  }
  std::vector<float> weights;
  const image::Kernel kernel = image::getKernel(weights, box, centre, r);
  const float value =
      image::getAverageValue(&image::imageCast<float>(window->getImage()), 0, kernel);
  if (std::isnan(value)) {
    return std::nullopt;
  }
  return value;
}

bool areAllGeometriesPolygons(
    const std::vector<geometry::Geometry<coordinates::LatLng>>& geometries) {
  return allOfKinds(geometries, GeometryType::Polygon, GeometryType::MultiPolygon);
}

bool areAllGeometriesLines(const std::vector<geometry::Geometry<coordinates::LatLng>>& geometries) {
  return allOfKinds(geometries, GeometryType::LineString, GeometryType::MultiLineString);
}

Statistics indexStatistics(const std::string& path,
                           const geometry::GeometryGroup<coordinates::LatLng>& geometries,
                           const ValueConstraints& constraints, image::Dimensions tileSize,
                           const std::function<bool(float)>& callback,
                           const imageio::ThreadCounts& threadCounts) {
  constraints.check();
  if (areAllGeometriesPolygons(geometries.geometries)) {
    return areaStatistics(path, geometries, constraints, tileSize, callback, threadCounts);
  }
  if (areAllGeometriesLines(geometries.geometries)) {
    return lineStatistics(path, geometries, constraints, tileSize, callback);
  }
  QUARN_LOG(log::LogLevel::WARNING) << "index statistics: geometry type not supported";
  return {};
}

}  // namespace quarn::agIndex
