/*
 * Traces equal-valued raster regions into polygons and works on the result. polygonize copies the
 * raster into an in-memory GDAL dataset, lets GDAL write the regions to a temporary shapefile, and
 * reads them back as two parallel vectors in which one index links a polygon to its value.
 * removeNaNValuedPolygons and clusterPolygonsByValue take such a pair of vectors and refuse
 * differing lengths, since the index is the only link. Clustering yields the ZoneGroup that
 * rescalePolygons then changes in place. PolygonizeTraits holds what depends on the pixel type.
 */
#include "Tillmark/zonation/Polygonize.h"

#include <cmath>
#include <map>
#include <type_traits>

#include <gdal_alg.h>

#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/GdalDataset.h"
#include "Tillmark/zonation/detail/ParameterChecks.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace quarn::zonation {

namespace detail {

// The returned pointer owns the dataset, and a null driver or a null dataset becomes a
// ZonationError, so callers can use the result unchecked.
UniqueGdalDataset createDataset(const char* name, const char* driverName, int xSize, int ySize,
                                int bandCount, GDALDataType dataType) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
  if (driver == nullptr) {
    throw ZonationError(std::string("Could not get GDAL driver ") + driverName);
  }
  UniqueGdalDataset dataset =
      make_uniqueptr_GDALDataset(driver->Create(name, xSize, ySize, bandCount, dataType, nullptr));
  if (!dataset) {
    throw ZonationError(std::string("Could not create GDAL dataset: ") + name);
  }
  return dataset;
}

}  // namespace detail

namespace {

// What differs between the integer and the float variant.
template <typename T>
struct PolygonizeTraits;

// GDALPolygonize compares pixels as integers, so float rasters need the other specialisation, or
// values such as 1.2 and 1.4 would merge. The null mask lets all pixels take part, 0 is the index
// of the field that receives the value, and the null options leave GDAL at 4-connected regions.
template <>
struct PolygonizeTraits<int> {
  static constexpr GDALDataType kRasterType = GDT_Int32;
  static constexpr OGRFieldType kFieldType = OFTInteger;
  static CPLErr polygonize(GDALRasterBand* band, OGRLayer* layer) {
    return GDALPolygonize(band, nullptr, layer, 0, nullptr, nullptr, nullptr);
  }
  static int value(double field) { return static_cast<int>(field); }
};

template <>
struct PolygonizeTraits<float> {
  static constexpr GDALDataType kRasterType = GDT_Float32;
  static constexpr OGRFieldType kFieldType = OFTReal;
  static CPLErr polygonize(GDALRasterBand* band, OGRLayer* layer) {
    return GDALFPolygonize(band, nullptr, layer, 0, nullptr, nullptr, nullptr);
  }
  static float value(double field) { return static_cast<float>(field); }
};

// GDAL's pixel-corner coordinates are whole numbers; adding 0.5 before truncating absorbs
// any rounding of the geotransform.
std::vector<ZonePoint> toRing(const OGRLinearRing& ring) {
  std::vector<OGRRawPoint> points(static_cast<std::size_t>(ring.getNumPoints()));
  ring.getPoints(points.data(), nullptr);
  std::vector<ZonePoint> result;
  result.reserve(points.size());
  for (const OGRRawPoint& point : points) {
    // A coordinate read back as 2.9999998 becomes 3.4999998 and truncates to 3. This rounds
    // correctly only because pixel corners are never negative: truncation goes towards zero.
    result.emplace_back(static_cast<long>(point.x + 0.5), static_cast<long>(point.y + 0.5));
  }
  return result;
}

// A polygon without an exterior ring gives an empty outer ring instead of an error.
ZonePolygon toPolygon(const OGRPolygon& polygon) {
  ZonePolygon result;
  if (const OGRLinearRing* outer = polygon.getExteriorRing()) {
    result.outer = toRing(*outer);
  }
  for (int ring = 0; ring < polygon.getNumInteriorRings(); ++ring) {
    result.inners.push_back(toRing(*polygon.getInteriorRing(ring)));
  }
  return result;
}

// The branch is chosen at compile time, so the int variant is constantly false and never
// instantiates std::isnan for an integer.
template <typename T>
bool isNaNValue(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::isnan(value);
  } else {
    return false;
  }
}

}  // namespace

template <typename T>
std::tuple<std::vector<ZonePolygon>, std::vector<T>> polygonize(
    const typename image::Layer<T>::data_t& raster) {
  using Traits = PolygonizeTraits<T>;
  const int cols = static_cast<int>(raster.cols());
  const int rows = static_cast<int>(raster.rows());
  const detail::UniqueGdalDataset memory =
      detail::createDataset("", "MEM", cols, rows, 1, Traits::kRasterType);
  // Georeferenced coordinates are pixel corners: x = column, y = row.
  double geoTransform[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  // With unit steps, no rotation and y growing downwards, the top-left corner of the pixel in row
  // 3, column 5 comes out as (5, 3), which is what toRing expects.
  memory->SetGeoTransform(geoTransform);
  GDALRasterBand* band = memory->GetRasterBand(1);
  // Writing to the band only reads the buffer, so the const_cast leaves the raster unchanged. The
  // zero spacings declare the values packed row after row, so the layer's storage must be
  // row-major without gaps.
  if (band->RasterIO(GF_Write, 0, 0, cols, rows, const_cast<T*>(raster.data()), cols, rows,
                     Traits::kRasterType, 0, 0, nullptr) != CE_None) {
    throw ZonationError("Could not create raster band");
  }

  // Declared after the memory dataset, so that the shapefile closes first, then the folder
  // goes with its files, then the memory dataset closes, on success and on every failure.
  const velmora::sys::file::UniqueTemporaryDir folder;
  const std::string folderPath = folder.path().toStdString();
  const detail::UniqueGdalDataset shapefile =
      detail::createDataset(folderPath.c_str(), "ESRI Shapefile", 0, 0, 0, GDT_Byte);
  if (shapefile->CreateLayer("dummyLayer", nullptr, wkbUnknown, nullptr) == nullptr) {
    throw ZonationError("Could not create the layer of the zone polygons");
  }
  // The dataset owns the layer; this pointer is good only while shapefile lives.
  OGRLayer* layer = shapefile->GetLayer(0);
  OGRFieldDefn field("zone_id", Traits::kFieldType);
  // The field has to exist before the regions are traced. As the first one it has index 0, on
  // which both the traits and the reading loop rely.
  if (layer->CreateField(&field, TRUE) != OGRERR_NONE) {
    throw ZonationError("Could not create the field of the zone values");
  }
  if (Traits::polygonize(band, layer) != CE_None) {
    throw ZonationError("Error polygonizing raster map");
  }
  const GIntBig featureCount = layer->GetFeatureCount(TRUE);
  if (featureCount == 0) {
    throw ZonationError("Expected at least one feature in input layer");
  }

  std::vector<ZonePolygon> polygons;
  std::vector<T> values;
  layer->ResetReading();
  for (GIntBig index = 0; index < featureCount; ++index) {
    // The caller owns the feature that GetNextFeature returns, while the geometry is only borrowed
    // from it, so the feature must outlive the conversion below.
    const detail::UniqueOgrFeature feature =
        detail::make_uniqueptr_OGRFeature(layer->GetNextFeature());
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    // Flattening drops the Z and M variants of a type. A missing feature or geometry counts as
    // unknown and so ends in the same error as a wrong type.
    const OGRwkbGeometryType type = geometry ? wkbFlatten(geometry->getGeometryType()) : wkbUnknown;
    if (type != wkbPolygon && type != wkbMultiPolygon) {
      throw ZonationError("GDAL returned a geometry that is not a polygon or multi polygon");
    }
    const T value = Traits::value(feature->GetFieldAsDouble(0));
    if (type == wkbPolygon) {
      polygons.push_back(toPolygon(*geometry->toPolygon()));
      values.push_back(value);
    } else {
      // The parts become separate polygons that repeat the value, which keeps both vectors equally
      // long: two parts with value 7 add two polygons and two sevens.
      for (const OGRPolygon* part : *geometry->toMultiPolygon()) {
        polygons.push_back(toPolygon(*part));
        values.push_back(value);
      }
    }
  }
  return {std::move(polygons), std::move(values)};
}

std::tuple<std::vector<ZonePolygon>, std::vector<float>> removeNaNValuedPolygons(
    const std::vector<ZonePolygon>& polygons, const std::vector<float>& polygonValues) {
  if (polygons.size() != polygonValues.size()) {
    throw ZonationError("polygons and polygonValues are not of the same size");
  }
  std::vector<ZonePolygon> keptPolygons;
  std::vector<float> keptValues;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    // Skipping both halves of a pair keeps the indices aligned: values 1, NaN, 2 leave the first
    // and third polygon with 1 and 2.
    if (std::isnan(polygonValues[i])) continue;
    keptPolygons.push_back(polygons[i]);
    keptValues.push_back(polygonValues[i]);
  }
  return {std::move(keptPolygons), std::move(keptValues)};
}

// Two passes: the first creates one geometry per distinct value, the second hands the polygons
// out. For values 5, 2, 5 the map holds 5 at index 0 and 2 at index 1, so the first and third
// polygon join geometry 0.
template <typename T>
ZoneGroup clusterPolygonsByValue(const std::vector<ZonePolygon>& polygons,
                                 const std::vector<T>& polygonValues,
                                 const std::string& valueAttributeKey) {
  if (polygons.size() != polygonValues.size()) {
    throw ZonationError("polygons and polygonValues must contain same number of elements");
  }
  // Ordered by operator<, so 0 and -0 share a geometry.
  std::map<T, std::size_t> geometryOfValue;
  ZoneGroup group;
  for (const T value : polygonValues) {
    // NaN must not reach the map: it is neither less nor greater than any key, which breaks the
    // ordering the map needs.
    if (isNaNValue(value)) continue;
    // The size before the append is the index the new geometry will get. A value already present
    // inserts nothing and keeps its index.
    if (geometryOfValue.emplace(value, group.geometries.size()).second) {
      geometry::Geometry<ZonePoint>& geometry = group.geometries.emplace_back();
      geometry.type = geometry::GeometryType::MultiPolygon;
      geometry.setAttribute(valueAttributeKey, static_cast<double>(value));
    }
  }
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (isNaNValue(polygonValues[i])) continue;
    // The lookup always succeeds, because the first pass saw the same values and skipped the same
    // NaNs.
    group.geometries[geometryOfValue.at(polygonValues[i])].polygons.push_back(polygons[i]);
  }
  return group;
}

// Both GSDs are checked before the first point changes, so a rejected call leaves the group
// untouched.
void rescalePolygons(ZoneGroup& group, float polygonGsd, float targetGsd) {
  detail::throwIf(detail::gsdProblem(polygonGsd));
  detail::throwIf(detail::gsdProblem(targetGsd));
  const float factor = polygonGsd / targetGsd;
  const auto scaleRing = [factor](std::vector<ZonePoint>& ring) {
    for (ZonePoint& point : ring) {
      for (int axis = 0; axis < 2; ++axis) {
        // From 10 to 4 metres per pixel the factor is 2.5, and coordinate 3 becomes 7.5, then 8.
        // The result depends on the coordinate alone, so corners shared by neighbouring polygons
        // still coincide. With a factor below 1 distinct corners can fall together, and the
        // repeated points stay in the ring.
        point[axis] = static_cast<long>(std::round(static_cast<float>(point[axis]) * factor));
      }
    }
  };
  for (geometry::Geometry<ZonePoint>& geometry : group.geometries) {
    // Lines keep their paths in polygon entries too, and stay as they are.
    if (geometry.type != geometry::GeometryType::Polygon &&
        geometry.type != geometry::GeometryType::MultiPolygon) {
      continue;
    }
    for (ZonePolygon& polygon : geometry.polygons) {
      scaleRing(polygon.outer);
      for (std::vector<ZonePoint>& ring : polygon.inners) scaleRing(ring);
    }
  }
}

// The template bodies are in this source file, so other sources can link only against the types
// instantiated here; a further type needs its own line, and for polygonize its own traits.
template std::tuple<std::vector<ZonePolygon>, std::vector<int>> polygonize<int>(
    const image::Layer<int>::data_t& raster);
template std::tuple<std::vector<ZonePolygon>, std::vector<float>> polygonize<float>(
    const image::Layer<float>::data_t& raster);
template ZoneGroup clusterPolygonsByValue<float>(const std::vector<ZonePolygon>&,
                                                 const std::vector<float>&, const std::string&);
template ZoneGroup clusterPolygonsByValue<int>(const std::vector<ZonePolygon>&,
                                               const std::vector<int>&, const std::string&);

}  // namespace quarn::zonation
