#include "Common/geometryio/TileTrimmer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geometry/Overlap.h"
#include "Common/geometry/PixelGeometryGroup.h"
#include "Common/geometry/Rasterization.h"
#include "Common/image/Band.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/tiler/Tiler.h"
#include "Common/utils/Log.h"

namespace quarn::geometryio {
namespace {

bool onlyPolygons(const geometry::GeometryGroup<coordinates::LatLng>& group) {
  return std::all_of(group.geometries.begin(), group.geometries.end(), [](const auto& g) {
    return g.type == geometry::GeometryType::Polygon ||
           g.type == geometry::GeometryType::MultiPolygon;
  });
}

std::vector<image::Band> outputBands(const imageio::GeoTiffReader& input) {
  std::vector<image::Band> bands = input.bands();
  const bool singleFloat =
      input.storageType() == image::StorageType::FLOAT32 && input.numLayers() == 1;
  if (!singleFloat && !image::containsBand(bands, image::BandType::ALPHA)) {
    image::Band alpha;
    alpha.type = image::BandType::ALPHA;
    bands.push_back(alpha);
  }
  return bands;
}

// One straight edge of a ring in continuous pixel positions (x = column, y = row, pixel corners
// at integers).
struct Edge {
  Eigen::Vector2d from;
  Eigen::Vector2d to;
};

// The pixels whose centre lies inside a polygon of the group and outside its holes, with every
// vertex at its exact sub-pixel position: GDAL's rule for a cutline, so that a trimmed raster
// keeps what gdalwarp -cutline keeps. A centre on a left or upper edge is inside, one on a right
// or lower edge is not.
image::Mask centreMask(const image::Dimensions& dims,
                       const geometry::GeometryGroup<coordinates::LatLng>& group,
                       const geoimage::GeoImageTransform& transform) {
  const long rows = std::max(dims[0], 0L);
  const long cols = std::max(dims[1], 0L);
  image::Mask mask = image::Mask::Constant(rows, cols, false);
  std::vector<Edge> edges;
  std::vector<double> crossings;
  auto addRing = [&](const std::vector<coordinates::LatLng>& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Eigen::Vector2d from = transform.latLngToFloatingPixel(ring[i]);
      const Eigen::Vector2d to = transform.latLngToFloatingPixel(ring[(i + 1) % ring.size()]);
      // Only edges that cross some row centre of this image count.
      if (std::max(from.y(), to.y()) < 0.5 ||
          std::min(from.y(), to.y()) > static_cast<double>(rows) - 0.5) {
        continue;
      }
      edges.push_back({from, to});
    }
  };
  for (const auto& geometry : group.geometries) {
    for (const auto& polygon : geometry.polygons) {
      // Each polygon on its own, even-odd over its rings, so that parts of a group that overlap
      // are united.
      edges.clear();
      addRing(polygon.outer);
      for (const auto& hole : polygon.inners) addRing(hole);
      for (long row = 0; row < rows && !edges.empty(); ++row) {
        const double y = static_cast<double>(row) + 0.5;
        crossings.clear();
        for (const Edge& edge : edges) {
          if ((edge.from.y() <= y) == (edge.to.y() <= y)) continue;
          crossings.push_back(edge.from.x() + (y - edge.from.y()) * (edge.to.x() - edge.from.x()) /
                                                  (edge.to.y() - edge.from.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
          // Column c is inside when floor(x1 + 0.5) <= c < floor(x2 + 0.5).
          const long first =
              std::clamp(static_cast<long>(std::floor(crossings[k] + 0.5)), 0L, cols);
          const long last =
              std::clamp(static_cast<long>(std::floor(crossings[k + 1] + 0.5)), 0L, cols);
          if (last > first) std::fill_n(mask.data() + row * cols + first, last - first, true);
        }
      }
    }
  }
  return mask;
}

}  // namespace

TileTrimmer::TileTrimmer(const geometry::GeometryGroup<coordinates::LatLng>& geometry,
                         const Eigen::AlignedBox<long, 2>& bounds)
    : m_geometry(geometry), m_bounds(bounds) {}

image::Dimensions TileTrimmer::outputSize() const { return m_bounds.max() - m_bounds.min(); }

image::Dimensions TileTrimmer::readOffset() const { return m_bounds.min(); }

std::unique_ptr<geoimage::GeolocatedImage> TileTrimmer::processTile(imageio::InfoAndImage&& tile) {
  if (!tile.image || !geometry::checkOverlap(*tile.image, m_geometry)) {
    return nullptr;
  }
  m_overlapFound.exchange(true);
  const geoimage::GeoImageTransform transform(tile.image->getGeoImageTransform());
  const image::ImageBase& image = tile.image->getImage();
  const image::Mask mask = centreMask(image.dimensions(), m_geometry, transform);
  tile.image->cropToMask(mask, true);
  return std::move(tile.image);
}

bool trimGeoTiff(const std::string& outputPath, const std::string& inputPath,
                 const geometry::GeometryGroup<coordinates::LatLng>& geometry,
                 const std::function<bool(float)>& progress) {
  const imageio::GeoTiffReader input(inputPath, false, true);
  return trimGeoTiff(outputPath, input, geometry, progress);
}

bool trimGeoTiff(const std::string& outputPath, const imageio::GeoTiffReader& input,
                 const geometry::GeometryGroup<coordinates::LatLng>& geometry,
                 const std::function<bool(float)>& progress) {
  if (!onlyPolygons(geometry)) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Geometry group must contain only polygons or multipolygons!";
    return false;
  }
  const geoimage::GeoImageTransform transform = input.getGeoImageTransform();
  const geometry::PixelBounds pixelBounds =
      geometry::getPixelBounds(geometry::convertGeometryGroup(geometry, transform));
  if (pixelBounds.isEmpty()) {
    QUARN_LOG(log::LogLevel::WARNING) << "Image not trimmed because there is no intersection!";
    return false;
  }
  // Vertices are pixel corners, so a boundary reaching the raster's far edge keeps its last row
  // and column.
  Eigen::AlignedBox<long, 2> window(
      pixelBounds.min().cwiseMax(Eigen::Matrix<long, 2, 1>::Zero()),
      pixelBounds.max().cwiseMin(Eigen::Matrix<long, 2, 1>(input.rows(), input.cols())));
  const image::Dimensions size = window.max() - window.min();
  if (size.numRows() <= 0 || size.numCols() <= 0) {
    QUARN_LOG(log::LogLevel::WARNING) << "Image not trimmed because there is no intersection!";
    return false;
  }

  imageio::TiffWriterOptions options;
  options.tiled = input.isBlocky();
  imageio::copyExtraMetadataInTiffWriterOptions(input.extraMetadata(), options, true);
  const geoimage::GeoImageTransformUnits& units = input.getGeoImageTransformUnits();
  const Eigen::Matrix3d pxToUnits = geoimage::transformPxToUnitsMatrix(
      units.getPxToUnitsMatrix(),
      Eigen::Vector2d(static_cast<double>(window.min()[1]), static_cast<double>(window.min()[0])),
      1.0);
  auto writer = std::make_unique<imageio::GeoTiffWriter>(
      outputPath, units.getWkt(), pxToUnits, size.numRows(), size.numCols(), outputBands(input),
      input.storageType(), options);

  TileTrimmer trimmer(geometry, window);
  imageio::Tiler<TileTrimmer> tiler(input, trimmer, *writer, image::Dimensions(0, 0), 1.0);
  bool finished = false;
  try {
    finished = tiler.runMultiThreaded(progress);
  } catch (...) {
    // Opening the run's readers failed: no half-written raster is left behind.
    writer->markSuppressOnClose();
    throw;
  }
  writer.reset();
  if (!finished) {
    QUARN_LOG(log::LogLevel::INFO) << "Trimming not finished";
    return false;
  }
  if (!trimmer.overlapFound()) {
    QUARN_LOG(log::LogLevel::INFO) << "No overlap with geometry";
    return false;
  }
  return true;
}

}  // namespace quarn::geometryio
