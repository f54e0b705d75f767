/*
 * Turns the opaque pixels of a raster into latitude and longitude polygons. It opens the file,
 * finds the alpha band, picks a resolution level, reduces that level to a 0/1 mask in memory and
 * vectorises the mask into an in-memory layer. Small pieces are filtered out while coordinates are
 * still pixels, and only the kept rings are converted. Bands and layers belong to their datasets,
 * so the dataset pointers must outlive them.
 */
#include "domain/core/helpers/area/detail/AlphaFootprint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <Eigen/Core>

#include "Common/coordinates/Coordinates.h"
#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Metadata.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/utils/Log.h"

namespace helpers::area::detail {
namespace {

using quarn::coordinates::LatLng;
using quarn::log::LogLevel;
using DatasetPtr = std::unique_ptr<GDALDataset, std::function<void(GDALDataset*)>>;

constexpr const char* kPrefix = "AreaHelpers: ";

// Makes the pointer close its dataset through GDALClose rather than delete; a null dataset is
// accepted and gives a pointer that tests false.
DatasetPtr createDatasetUniquePtr(GDALDataset* dataset) {
  return DatasetPtr(dataset, [](GDALDataset* owned) {
    if (owned) GDALClose(owned);
  });
}

void registerDrivers() {
  // Registration has to precede opening files and looking up drivers, and the flag makes
  // concurrent callers wait for a single run.
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

double megapixels(double width, double height) { return width * height / 1e6; }

// min() is the smallest positive normal double, so the tolerance is practically zero and this
// amounts to value <= limit.
bool notAbove(double value, double limit) {
  return value < limit || std::abs(value - limit) <= std::numeric_limits<double>::min();
}

// Prefers the colour interpretation and reads the XMP names only when no band is marked as alpha;
// the first match wins in both searches. Null when neither finds one.
GDALRasterBand* findAlphaBand(GDALDataset& dataset) {
  const int count = dataset.GetRasterCount();
  for (int k = 1; k <= count; ++k) {
    if (dataset.GetRasterBand(k)->GetColorInterpretation() == GCI_AlphaBand) {
      QUARN_LOG(LogLevel::NOTICE) << kPrefix << " alpha band found by using color interpretation.";
      return dataset.GetRasterBand(k);
    }
  }
  char** xmp = dataset.GetMetadata("xml:XMP");
  if (!xmp || !xmp[0]) return nullptr;
  quarn::image::Metadata metadata;
  quarn::imageio::readXmlXmpMetadata(xmp[0], metadata);
  // The name list may be shorter or longer than the band count, so the smaller bounds the loop.
  // Bands count from 1 and names from 0: band 4 goes with bandNames[3].
  const int n = std::min<int>(count, static_cast<int>(metadata.bandNames.size()));
  for (int k = 1; k <= n; ++k) {
    if (metadata.bandNames[k - 1] == "Alpha") {
      QUARN_LOG(LogLevel::NOTICE) << kPrefix << " alpha band index found from xml metadata.";
      return dataset.GetRasterBand(k);
    }
  }
  return nullptr;
}

// The band itself when the raster is small enough, else its largest overview
// within the limit (the first of equal sizes); null when none fits.
GDALRasterBand* chooseLevel(GDALDataset& dataset, GDALRasterBand& alpha, double maxMegapixels) {
  if (notAbove(megapixels(dataset.GetRasterXSize(), dataset.GetRasterYSize()), maxMegapixels))
    return &alpha;
  GDALRasterBand* chosen = nullptr;
  double chosenMegapixels = -1.0;
  for (int i = 0; i < alpha.GetOverviewCount(); ++i) {
    GDALRasterBand* overview = alpha.GetOverview(i);
    if (!overview) continue;
    const double size = megapixels(overview->GetXSize(), overview->GetYSize());
    // A 20000 x 10000 raster has 200 megapixels; with a limit of 60 and overviews of 50 and 12.5,
    // the 50 is chosen. The start value -1 lets the first fitting overview win, and a later one of
    // equal size does not replace it.
    if (notAbove(size, maxMegapixels) && size > chosenMegapixels &&
        std::abs(size - chosenMegapixels) > std::numeric_limits<double>::min()) {
      chosen = overview;
      chosenMegapixels = size;
    }
  }
  return chosen;
}

// A one-band byte raster in memory: 1 where the alpha is above zero, else 0.
// The polygonizer makes one polygon of each connected run of equal values,
// so the alpha values themselves would split the footprint.
DatasetPtr makeOpaqueMask(GDALRasterBand& alpha) {
  const int width = alpha.GetXSize();
  const int height = alpha.GetYSize();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("MEM");
  if (!driver) return createDatasetUniquePtr(nullptr);
  DatasetPtr mask = createDatasetUniquePtr(driver->Create("", width, height, 1, GDT_Byte, nullptr));
  if (!mask) return mask;
  GDALRasterBand* target = mask->GetRasterBand(1);
  // Reading in strips bounds the buffers to 256 rows: a height of 600 takes 256, 256 and 88.
  constexpr int kRowsPerRead = 256;
  std::vector<float> values;
  std::vector<GByte> opaque;
  for (int row = 0; row < height; row += kRowsPerRead) {
    const int rows = std::min(kRowsPerRead, height - row);
    // Widened before multiplying, so the product is not computed in int.
    const std::size_t count = static_cast<std::size_t>(width) * rows;
    values.resize(count);
    opaque.resize(count);
    if (alpha.RasterIO(GF_Read, 0, row, width, rows, values.data(), width, rows, GDT_Float32, 0, 0,
                       nullptr) != CE_None)
      return createDatasetUniquePtr(nullptr);
    // Any positive alpha counts as opaque, however faint; NaN compares false and becomes 0.
    std::transform(values.begin(), values.end(), opaque.begin(),
                   [](float value) { return value > 0.0f ? GByte{1} : GByte{0}; });
    if (target->RasterIO(GF_Write, 0, row, width, rows, opaque.data(), width, rows, GDT_Byte, 0, 0,
                         nullptr) != CE_None)
      return createDatasetUniquePtr(nullptr);
  }
  return mask;
}

// One hundredth of the largest polygon of the layer (0 for an empty layer).
double minimumPolygonArea(OGRLayer& layer) {
  // Areas are in pixels of the chosen level with holes subtracted, so the result may only be
  // compared with unconverted polygons. A largest piece of 50000 gives 500.
  double largest = 0.0;
  layer.ResetReading();
  while (OGRFeature* feature = layer.GetNextFeature()) {
    const OGRGeometry* geometry = feature->GetGeometryRef();
    if (geometry && wkbFlatten(geometry->getGeometryType()) == wkbPolygon)
      largest = std::max(largest, geometry->toPolygon()->get_Area());
    // The layer hands over each feature, and the geometry belongs to it, so the area is taken
    // before this.
    OGRFeature::DestroyFeature(feature);
  }
  return largest * 0.01;
}

// From the pixel grid of `band` (column, row, as the polygonizer writes them
// for a raster without georeference) to the units of the main dataset's
// system. An overview covers the raster with fewer, larger pixels: each
// term of the geotransform grows by the ratio along its pixel axis.
std::function<void(Eigen::Vector2d&)> generatePixelToUnitTransformer(GDALDataset& dataset,
                                                                     GDALRasterBand& band) {
  double gt[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  dataset.GetGeoTransform(gt);
  // Full width 20000 over an overview width of 10000 gives 2: a pixel size of 0.05 becomes 0.1,
  // and overview column 100 lands 10 units from the origin, as full column 200 does. At full
  // resolution both ratios are 1.
  const double sx = static_cast<double>(dataset.GetRasterXSize()) / band.GetXSize();
  const double sy = static_cast<double>(dataset.GetRasterYSize()) / band.GetYSize();
  Eigen::Matrix3d unitsFromPixel;
  // The matrix multiplies (column, row, 1). The origin terms gt[0] and gt[3] stay unscaled, as all
  // levels share one corner.
  unitsFromPixel << gt[1] * sx, gt[2] * sy, gt[0],  //
      gt[4] * sx, gt[5] * sy, gt[3],                //
      0.0, 0.0, 1.0;
  const quarn::geoimage::GeoImageTransformUnits transform(dataset.GetProjectionRef(),
                                                          unitsFromPixel);
  // The row goes in before the column. The transform is captured by value because the function
  // object outlives this call.
  return
      [transform](Eigen::Vector2d& point) { point = transform.pixelToUnits(point.y(), point.x()); };
}

std::function<LatLng(Eigen::Vector2d&)> generateUnitToLatLngConverter(GDALDataset& dataset) {
  const quarn::coordinates::Coordinates system(dataset.GetProjectionRef());
  return [system](Eigen::Vector2d& point) {
    // The swap changes the caller's point, so each point may pass through here only once.
    if (system.isLeftHanded()) std::swap(point.x(), point.y());
    return system.unitsToLatLng(point);
  };
}

std::vector<LatLng> convertRing(const OGRLinearRing& ring,
                                const std::function<void(Eigen::Vector2d&)>& toUnits,
                                const std::function<LatLng(Eigen::Vector2d&)>& toLatLng) {
  std::vector<LatLng> points;
  points.reserve(ring.getNumPoints());
  for (int i = 0; i < ring.getNumPoints(); ++i) {
    // A fresh point per vertex, since both steps may work in place: pixels to units, then units to
    // degrees.
    Eigen::Vector2d point(ring.getX(i), ring.getY(i));
    toUnits(point);
    points.push_back(toLatLng(point));
  }
  return points;
}

}  // namespace

std::optional<Footprint> polygonizeAlphaBand(const std::string& path, double maxMegapixels) {
  registerDrivers();
  DatasetPtr raster = createDatasetUniquePtr(static_cast<GDALDataset*>(
      GDALOpenEx(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr)));
  if (!raster) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "could not open dataset " << path;
    return std::nullopt;
  }
  // An alpha band must accompany at least one other band, so a single-band file is turned away
  // before the search.
  if (raster->GetRasterCount() < 2) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "no raster bands found!";
    return std::nullopt;
  }
  GDALRasterBand* alpha = findAlphaBand(*raster);
  if (!alpha) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "could not find alpha band for tiff " << path;
    return std::nullopt;
  }
  GDALRasterBand* band = chooseLevel(*raster, *alpha, maxMegapixels);
  if (!band) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "could not find overview with max " << maxMegapixels
                                 << " mpx for tiff " << path;
    return std::nullopt;
  }

  DatasetPtr mask = makeOpaqueMask(*band);
  if (!mask) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "could not read alpha band of " << path;
    return std::nullopt;
  }
  GDALDriver* vectorDriver = GetGDALDriverManager()->GetDriverByName("Memory");
  DatasetPtr vectors = createDatasetUniquePtr(
      vectorDriver ? vectorDriver->Create("", 0, 0, 0, GDT_Unknown, nullptr) : nullptr);
  if (!vectors) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "could not generate dataset in memory";
    return std::nullopt;
  }
  OGRLayer* layer = vectors->CreateLayer("footprint", nullptr, wkbUnknown, nullptr);
  if (!layer) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "could not create layer!";
    return std::nullopt;
  }

  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "going to run polygonize " << band->GetXSize() << " "
                              << band->GetYSize();
  GDALRasterBand* opaque = mask->GetRasterBand(1);
  // The raster serves as its own validity mask, so zero pixels yield no polygon and enclosed ones
  // become holes. Index -1 stores no pixel value. By default pixels join through edges only, so
  // areas touching at a corner become separate pieces.
  if (GDALPolygonize(opaque, opaque, layer, -1, nullptr, nullptr, nullptr) != CE_None) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "polygonize operation failed!";
    return std::nullopt;
  }
  const GIntBig count = layer->GetFeatureCount(true);
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "feature count after polygonize: " << count;

  const double threshold = minimumPolygonArea(*layer);
  const auto toUnits = generatePixelToUnitTransformer(*raster, *band);
  const auto toLatLng = generateUnitToLatLngConverter(*raster);
  Footprint pieces;
  // The threshold pass left the reader at the end; without this rewind no feature would come.
  layer->ResetReading();
  while (OGRFeature* feature = layer->GetNextFeature()) {
    const OGRGeometry* geometry = feature->GetGeometryRef();
    if (geometry && wkbFlatten(geometry->getGeometryType()) == wkbPolygon &&
        geometry->toPolygon()->get_Area() >= threshold) {
      const OGRPolygon& polygon = *geometry->toPolygon();
      quarn::geometry::Geometry<LatLng> piece;
      piece.type = quarn::geometry::GeometryType::Polygon;
      quarn::geometry::Polygon<LatLng>& converted = piece.polygons.emplace_back();
      converted.outer = convertRing(*polygon.getExteriorRing(), toUnits, toLatLng);
      for (int i = 0; i < polygon.getNumInteriorRings(); ++i)
        converted.inners.push_back(convertRing(*polygon.getInteriorRing(i), toUnits, toLatLng));
      // `converted` refers into `piece`, so the move has to wait until all rings are filled.
      pieces.emplace_back().geometries.push_back(std::move(piece));
    }
    OGRFeature::DestroyFeature(feature);
  }
  return pieces;
}

}  // namespace helpers::area::detail
