#include "Common/geometryio/TileTrimmer.h"

#include <algorithm>
#include <utility>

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
  const image::Mask mask = geometry::createMask(
      image.dimensions(), geometry::convertGeometryGroup(m_geometry, transform));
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
