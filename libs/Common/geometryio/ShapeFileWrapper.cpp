/*
 * Reads vector files into geometry groups and writes groups back as shapefile, GeoJSON or KML,
 * with GDAL doing the format work. Reading opens the dataset, walks the features layer by layer,
 * turns their points into latitude/longitude and copies their attributes, carrying one cached
 * transformation from feature to feature. Writing collects one schema for the whole group, creates
 * layers on first use and stops at the first geometry that fails. The output is complete only once
 * its writer is destroyed, so packing or copying it comes after that.
 */
#include "Common/geometryio/ShapeFileWrapper.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <gdal_priv.h>
#include <ogr_core.h>
#include <ogr_feature.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/geometryio/GeometryIoError.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Common/utils/Zipper.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/gdal/OutsideFiles.h"
#include "Velmora/sys/FileReplacement.h"
#include "Velmora/sys/Path.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace quarn::geometryio {

namespace {

using coordinates::LatLng;
using geometry::AttributeType;
using geometry::AttributeValue;
using geometry::Geometry;
using geometry::GeometryGroup;
using geometry::GeometryType;
using geometry::Polygon;

// Lets a unique_ptr close the dataset, which also flushes what GDAL still holds in memory; layers
// taken from it dangle afterwards.
struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(GDALDataset::ToHandle(dataset)); }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

struct TransformationDestroyer {
  void operator()(OGRCoordinateTransformation* transformation) const {
    OGRCoordinateTransformation::DestroyCT(transformation);
  }
};
using TransformationPtr = std::unique_ptr<OGRCoordinateTransformation, TransformationDestroyer>;

struct FeatureDestroyer {
  void operator()(OGRFeature* feature) const { OGRFeature::DestroyFeature(feature); }
};
using FeaturePtr = std::unique_ptr<OGRFeature, FeatureDestroyer>;

// The message is followed by GDAL's reason for the call that just failed, in the log line and in
// the exception alike.
template <typename Error>
[[noreturn]] void logErrorAndThrow(const std::string& message) {
  // GDAL's last error outlives the call that set it, so clear it ahead of the checked call, or an
  // older reason may be reported here.
  const std::string text = message + velmora::gdal::lastErrorReason();
  QUARN_LOG(log::LogLevel::ERROR) << text;
  throw Error(text);
}

// Single-line WKT 1.
std::string toWkt(const OGRSpatialReference& system) {
  // GDAL allocates the text, so it is copied and then released with CPLFree; a null result becomes
  // an empty string.
  char* wkt = nullptr;
  system.exportToWkt(&wkt);
  std::string result = wkt != nullptr ? wkt : "";
  CPLFree(wkt);
  return result;
}

// ---------------------------------------------------------------------------
// Reading

// One transformation serves every feature of a file whose geometries share a
// reference system, because making one is the costly step of reading.
struct TransformationCache {
  // Stays empty when the caller wants raw coordinates; transformPoint takes an empty one as the
  // sign to pass the numbers through.
  TransformationPtr transformation;
  // Compared by address only: the geometry that owned it may be gone.
  const OGRSpatialReference* servedSystem = nullptr;
  const OGRSpatialReference* layerSystem = nullptr;
};

DatasetPtr openVectorDataset(const std::string& path) {
  const auto open = [](const std::string& name) {
    velmora::gdal::clearLastError();
    return DatasetPtr(velmora::gdal::openOutsideFile(name, GDAL_OF_VECTOR,
                                                     velmora::gdal::OutsideFileKind::Vector));
  };
  const std::string prefix = zipper::fetchArchiveDriver(path);
  DatasetPtr dataset = open(prefix + path);
  // A file may be named like an archive and still hold a plain vector file.
  if (!dataset && !prefix.empty()) dataset = open(path);
  if (!dataset) logErrorAndThrow<FileAccessError>("Cannot open file(s) " + path);
  return dataset;
}

// Calls visit(layer, feature) for every feature of every layer, in order;
// each feature is destroyed as soon as it has been visited.
template <typename Visitor>
void forEachFeature(GDALDataset& dataset, const Visitor& visit) {
  for (int i = 0; i < dataset.GetLayerCount(); ++i) {
    OGRLayer* layer = dataset.GetLayer(i);
    layer->ResetReading();
    while (FeaturePtr feature{layer->GetNextFeature()}) visit(*layer, *feature);
  }
}

// Makes sure the cache holds a transformation from system to WGS 84, keeping the present one if it
// fits. While the last system served was the layer's own, comparing addresses is enough, because
// that object lives on with its layer. Otherwise an equal address proves nothing, since the memory
// of a freed system can be reused, and the systems are compared by content with IsSame.
void settleTransformation(TransformationCache& cache, const OGRSpatialReference& system) {
  if (cache.transformation) {
    // With 1000 features that share the layer's system, the first one makes the transformation and
    // the other 999 cost one pointer comparison each.
    const bool serves = cache.servedSystem == cache.layerSystem
                            ? &system == cache.layerSystem
                            : system.IsSame(cache.transformation->GetSourceCS());
    if (serves) {
      cache.servedSystem = &system;
      return;
    }
  }
  velmora::gdal::clearLastError();
  TransformationPtr made(
      OGRCreateCoordinateTransformation(&system, OGRSpatialReference::GetWGS84SRS()));
  if (!made) {
    logErrorAndThrow<InvalidInputError>("Cannot create transformation from SRS \n" + toWkt(system) +
                                        "\nto WGS84");
  }
  cache.transformation = std::move(made);
  cache.servedSystem = &system;
}

// Takes x as the longitude and y as the latitude, hence the swapped order in both returns. Without
// a transformation the numbers pass through unchanged, so for a file in a projected system they
// may be metres rather than degrees.
LatLng transformPoint(const TransformationCache& cache, double x, double y) {
  if (!cache.transformation) {
    return LatLng{y, x};
  }
  velmora::gdal::clearLastError();
  if (!cache.transformation->Transform(1, &x, &y, nullptr, nullptr)) {
    std::ostringstream message;
    message.imbue(std::locale::classic());
    message << "Wrong transformation XY " << x << ", " << y << " from "
            << toWkt(*cache.transformation->GetSourceCS()) << velmora::gdal::lastErrorReason();
    throw InvalidInputError(message.str());
  }
  return LatLng{y, x};
}

std::vector<LatLng> readPath(const TransformationCache& cache, const OGRSimpleCurve& curve) {
  std::vector<LatLng> points;
  points.reserve(static_cast<std::size_t>(curve.getNumPoints()));
  for (int i = 0; i < curve.getNumPoints(); ++i) {
    points.push_back(transformPoint(cache, curve.getX(i), curve.getY(i)));
  }
  return points;
}

Polygon<LatLng> readPolygon(const TransformationCache& cache, const OGRPolygon& polygon) {
  Polygon<LatLng> result;
  if (const OGRLinearRing* exterior = polygon.getExteriorRing()) {
    result.outer = readPath(cache, *exterior);
  }
  for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
    result.inners.push_back(readPath(cache, *polygon.getInteriorRing(i)));
  }
  return result;
}

// Lines and polygons share one form in the result: a line string becomes a polygon entry with its
// path as the outer ring and no inner rings, and the multi types add one entry per part. A feature
// without a shape still gives a geometry, so that its attributes are kept.
Geometry<LatLng> readFeatureGeometry(const OGRFeature& feature, bool toWgs84,
                                     TransformationCache& cache) {
  // This only logs: reading goes on with the feature's first geometry field.
  if (feature.GetDefnRef()->GetGeomFieldCount() >= 2) {
    QUARN_LOG(log::LogLevel::ERROR) << "Too many geometries in shape feature!";
  }
  Geometry<LatLng> result;
  const OGRGeometry* shape = feature.GetGeometryRef();
  if (shape == nullptr) return result;

  // The system is taken from the geometry rather than the layer. A missing one matters only when
  // transforming, because raw coordinates need none.
  if (toWgs84) {
    const OGRSpatialReference* system = shape->getSpatialReference();
    if (system == nullptr) {
      throw InvalidInputError("Cannot get Spatial Reference System to make transformation");
    }
    settleTransformation(cache, *system);
  }

  // Flattening maps the Z and M variants of a type to the plain one, so a 3D point is read as a 2D
  // point and its height is dropped.
  switch (OGR_GT_Flatten(shape->getGeometryType())) {
    case wkbPoint: {
      const OGRPoint* point = shape->toPoint();
      result.type = GeometryType::Point;
      result.point = transformPoint(cache, point->getX(), point->getY());
      break;
    }
    case wkbLineString:
      result.type = GeometryType::LineString;
      result.polygons.push_back({readPath(cache, *shape->toLineString()), {}});
      break;
    case wkbPolygon:
      result.type = GeometryType::Polygon;
      result.polygons.push_back(readPolygon(cache, *shape->toPolygon()));
      break;
    case wkbMultiLineString:
      result.type = GeometryType::MultiLineString;
      for (const OGRLineString* line : *shape->toMultiLineString()) {
        result.polygons.push_back({readPath(cache, *line), {}});
      }
      break;
    case wkbMultiPolygon:
      result.type = GeometryType::MultiPolygon;
      for (const OGRPolygon* polygon : *shape->toMultiPolygon()) {
        result.polygons.push_back(readPolygon(cache, *polygon));
      }
      break;
    default:
      QUARN_LOG(log::LogLevel::WARNING)
          << "Geometry " << shape->getGeometryName() << " not supported.";
      break;
  }
  return result;
}

void readFeatureAttributes(OGRLayer& layer, const OGRFeature& feature, Geometry<LatLng>& geometry) {
  const OGRFeatureDefn* definition = layer.GetLayerDefn();
  for (int i = 0; i < definition->GetFieldCount(); ++i) {
    const OGRFieldDefn* field = definition->GetFieldDefn(i);
    AttributeValue value;
    switch (field->GetType()) {
      // Both kinds are stored as doubles. An unset field gives 0 here and an empty string in the
      // default branch, so neither can be told from a stored 0 or a stored empty text.
      case OFTInteger:
      case OFTReal:
        value = AttributeValue(feature.GetFieldAsDouble(i));
        break;
      case OFTStringList: {
        char** list = feature.GetFieldAsStringList(i);
        std::vector<std::string> texts;
        for (int k = 0; k < CSLCount(list); ++k) texts.emplace_back(list[k]);
        value = AttributeValue(std::move(texts));
        break;
      }
      default:
        // Other types, 64-bit integers and dates among them, are kept as the text GDAL makes of
        // them.
        value = AttributeValue(std::string(feature.GetFieldAsString(i)));
        break;
    }
    // Of two fields with one name, the first one's value stays.
    geometry.attributes.emplace(field->GetNameRef(), std::move(value));
  }
}

GeometryGroup<LatLng> readVectorFeatures(GDALDataset& dataset, bool toWgs84) {
  GeometryGroup<LatLng> result;
  TransformationCache cache;
  const OGRLayer* currentLayer = nullptr;
  forEachFeature(dataset, [&](OGRLayer& layer, const OGRFeature& feature) {
    // Layers come one after another, so a changed address marks the first feature of a new layer;
    // a layer without features never gets here.
    if (&layer != currentLayer) {
      currentLayer = &layer;
      cache.layerSystem = layer.GetSpatialRef();
      // The new layer's system may sit where a served geometry's system was
      // freed; the kept transformation must then prove itself by IsSame.
      cache.servedSystem = nullptr;
    }
    Geometry<LatLng> geometry = readFeatureGeometry(feature, toWgs84, cache);
    readFeatureAttributes(layer, feature, geometry);
    result.geometries.push_back(std::move(geometry));
  });
  return result;
}

// Gives one entry per feature in the order readVectorFeatures uses, so entry i describes the same
// feature in both. No coordinates are transformed, so a missing reference system is no obstacle.
GeometryGroup<LatLng> readVectorFeatureAttributes(GDALDataset& dataset) {
  GeometryGroup<LatLng> result;
  forEachFeature(dataset, [&](OGRLayer& layer, const OGRFeature& feature) {
    Geometry<LatLng> geometry;
    readFeatureAttributes(layer, feature, geometry);
    result.geometries.push_back(std::move(geometry));
  });
  return result;
}

// ---------------------------------------------------------------------------
// Writing

enum class VectorFileFormat : std::int32_t { Shapefile = 0, GeoJSON = 1, KML = 2 };

std::string driverName(VectorFileFormat format) {
  switch (format) {
    case VectorFileFormat::Shapefile:
      return "ESRI Shapefile";
    case VectorFileFormat::GeoJSON:
      return "GeoJSON";
    case VectorFileFormat::KML:
      return "KML";
  }
  return {};
}

// Every attribute name of a group with the kind its field gets.
using Schema = std::map<std::string, AttributeType>;

// A layer's fields are created before its first feature is written, so the names of the whole
// group are gathered up front. If "height" is an Int in the first geometry and a Double in the
// last, its field becomes a Double.
Schema collectSchema(const GeometryGroup<LatLng>& group) {
  Schema schema;
  for (const Geometry<LatLng>& geometry : group.geometries) {
    for (const auto& [name, value] : geometry.attributes) {
      const bool known = value.type == AttributeType::Double || value.type == AttributeType::Int ||
                         value.type == AttributeType::StringList;
      // The last geometry in group order decides a name's kind.
      schema[name] = known ? value.type : AttributeType::String;
    }
  }
  return schema;
}

OGRFieldType fieldType(AttributeType type) {
  switch (type) {
    case AttributeType::Double:
      return OFTReal;
    case AttributeType::Int:
      return OFTInteger;
    case AttributeType::StringList:
      return OFTStringList;
    default:
      return OFTString;
  }
}

// One output dataset. Points, lines and polygons each go to a layer of their
// own in a shapefile; GeoJSON and KML hold everything in one layer.
class VectorFileWriter {
 public:
  // Throws std::runtime_error when the driver, the output transformation or
  // the dataset cannot be set up.
  VectorFileWriter(const std::string& path, VectorFileFormat format, const std::string& layerName,
                   const std::string& wkt);
  ~VectorFileWriter();

  VectorFileWriter(const VectorFileWriter&) = delete;
  VectorFileWriter& operator=(const VectorFileWriter&) = delete;

  // True when every geometry was written; stops at the first failure.
  bool writeGeometries(const GeometryGroup<LatLng>& group);

 private:
  // The values index both m_layerNames and m_layers, so all three must keep the same order.
  enum Slot : std::size_t { kPointSlot = 0, kLineSlot = 1, kPolygonSlot = 2 };

  struct Layer {
    OGRLayer* layer = nullptr;  // owned by the dataset
    // The driver may rename a field to fit its limits (ten characters in a
    // shapefile), so values are set by the index each field was created at.
    std::map<std::string, int> fieldIndices;
  };

  const Layer& layerFor(Slot slot, const Schema& schema);
  Layer createLayer(const std::string& name, const Schema& schema);
  bool writeFeature(const Geometry<LatLng>& geometry, const Layer& layer,
                    const OGRGeometry* shape) const;
  void setFeatureFields(const Geometry<LatLng>& geometry, const Layer& layer,
                        OGRFeature& feature) const;
  bool toOgr(const LatLng& point, double& x, double& y) const;
  std::unique_ptr<OGRPoint> makePoint(const LatLng& point) const;
  std::unique_ptr<OGRLinearRing> makeLinearRing(const std::vector<LatLng>& points) const;
  std::unique_ptr<OGRLineString> makeLineString(const std::vector<LatLng>& points) const;
  std::unique_ptr<OGRPolygon> makePolygon(const Polygon<LatLng>& polygon) const;

  VectorFileFormat m_format;
  // Only a shapefile uses these names, and only the last one can be replaced by the caller.
  std::array<std::string, 3> m_layerNames{"points", "lines", "boundaries"};
  std::string m_driverName;
  DatasetPtr m_dataset;
  // In the one-layer formats all three entries hold the same layer pointer.
  std::array<Layer, 3> m_layers;
  TransformationPtr m_transformation;
};

// The driver and the reference system are checked before Create touches the target path, so a bad
// system leaves the target alone. If a later step throws, the destructor does not run, but
// m_dataset, as a finished member, still closes the dataset.
VectorFileWriter::VectorFileWriter(const std::string& path, VectorFileFormat format,
                                   const std::string& layerName, const std::string& wkt)
    : m_format(format), m_driverName(driverName(format)) {
  // The names "points" and "lines", in any letter case, are refused for the polygon layer, which
  // then stays "boundaries"; otherwise two layers would claim the same files. A name such as
  // "north/area" becomes "north_area".
  if (!layerName.empty() && !utils::ignoreCaseEqual(layerName, m_layerNames[kPointSlot]) &&
      !utils::ignoreCaseEqual(layerName, m_layerNames[kLineSlot])) {
    // The shapefile driver names a layer's files after it: a separator in
    // the name would place them outside the target folder.
    std::string fileName = layerName;
    std::replace(fileName.begin(), fileName.end(), '/', '_');
    std::replace(fileName.begin(), fileName.end(), '\\', '_');
    m_layerNames[kPolygonSlot] = fileName;
  }

  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(m_driverName.c_str());
  if (driver == nullptr) logErrorAndThrow<FileAccessError>("Cannot load driver " + m_driverName);

  if (!wkt.empty()) {
    OGRSpatialReference system;
    velmora::gdal::clearLastError();
    if (system.importFromWkt(wkt.c_str()) != OGRERR_NONE) {
      throw InvalidInputError("Cannot make Spatial Reference System to make transformation" +
                              velmora::gdal::lastErrorReason());
    }
    // Keeps x as the longitude or easting and y as the latitude or northing, even where the system
    // itself defines latitude first; toOgr relies on this order.
    system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    m_transformation.reset(
        OGRCreateCoordinateTransformation(OGRSpatialReference::GetWGS84SRS(), &system));
    if (!m_transformation) {
      throw InvalidInputError("Cannot create Spatial Reference System transformation" +
                              velmora::gdal::lastErrorReason());
    }
  }

  velmora::gdal::clearLastError();
  // Zero size, zero bands and an unknown data type ask the driver for a vector dataset.
  m_dataset.reset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  if (!m_dataset) {
    const std::string reason = velmora::gdal::lastErrorReason();
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot create file(s) " << path << " for driver " << m_driverName << reason;
    throw FileAccessError("Cannot create file(s) " + path + reason);
  }

  // A target folder may already hold shapefiles, which would otherwise be
  // mixed with the new ones. A refused deletion would leave them there, so it
  // stops the set-up instead of being retried.
  if (m_format == VectorFileFormat::Shapefile) {
    while (m_dataset->GetLayerCount() > 0) {
      // Deleting from the end leaves the indices of the remaining layers alone. The name is copied
      // before the deletion, because the original belongs to the layer.
      const int last = m_dataset->GetLayerCount() - 1;
      const std::string name = m_dataset->GetLayer(last)->GetName();
      velmora::gdal::clearLastError();
      if (m_dataset->DeleteLayer(last) != OGRERR_NONE) {
        logErrorAndThrow<FileAccessError>("Cannot delete layer " + name + " in " + path);
      }
    }
  }
}

VectorFileWriter::~VectorFileWriter() {
  // Closing completes the output on disk; the transformation goes after it.
  m_dataset.reset();
}

// Each layer is created from the same schema, so it also gets fields that only geometries of
// another kind fill. The make functions return null when a point cannot be transformed, and
// writeFeature turns that into false, which ends the loop.
bool VectorFileWriter::writeGeometries(const GeometryGroup<LatLng>& group) {
  const Schema schema = collectSchema(group);
  bool result = true;
  for (const Geometry<LatLng>& geometry : group.geometries) {
    if (!result) break;
    switch (geometry.type) {
      case GeometryType::Point: {
        const Layer& layer = layerFor(kPointSlot, schema);
        result = writeFeature(geometry, layer, makePoint(geometry.point).get());
        break;
      }
      case GeometryType::LineString: {
        const Layer& layer = layerFor(kLineSlot, schema);
        // A line without a path is skipped and does not count as a failure, though its layer has
        // been created by now.
        if (geometry.polygons.empty()) break;
        result = writeFeature(geometry, layer, makeLineString(geometry.polygons[0].outer).get());
        break;
      }
      case GeometryType::MultiLineString: {
        const Layer& layer = layerFor(kLineSlot, schema);
        auto lines = std::make_unique<OGRMultiLineString>();
        for (const Polygon<LatLng>& polygon : geometry.polygons) {
          std::unique_ptr<OGRLineString> line = makeLineString(polygon.outer);
          if (!line) {
            // One bad part drops the whole geometry: the null pointer reaches writeFeature, which
            // returns false. This break leaves only the loop over the parts.
            lines.reset();
            break;
          }
          lines->addGeometryDirectly(line.release());
        }
        result = writeFeature(geometry, layer, lines.get());
        break;
      }
      case GeometryType::Polygon: {
        const Layer& layer = layerFor(kPolygonSlot, schema);
        if (geometry.polygons.empty()) break;
        result = writeFeature(geometry, layer, makePolygon(geometry.polygons[0]).get());
        break;
      }
      case GeometryType::MultiPolygon: {
        const Layer& layer = layerFor(kPolygonSlot, schema);
        auto polygons = std::make_unique<OGRMultiPolygon>();
        for (const Polygon<LatLng>& polygon : geometry.polygons) {
          std::unique_ptr<OGRPolygon> part = makePolygon(polygon);
          if (!part) {
            polygons.reset();
            break;
          }
          // The collection takes ownership of the part, so it must be released here and not freed
          // a second time.
          polygons->addGeometryDirectly(part.release());
        }
        result = writeFeature(geometry, layer, polygons.get());
        break;
      }
      default:
        break;
    }
  }
  return result;
}

// Creates the layer on first use, so a shapefile folder gets files only for the kinds that occur.
// The schema matters only at that moment; later calls return the stored entry.
const VectorFileWriter::Layer& VectorFileWriter::layerFor(Slot slot, const Schema& schema) {
  if (m_layers[slot].layer != nullptr) return m_layers[slot];
  if (m_format == VectorFileFormat::Shapefile) {
    m_layers[slot] = createLayer(m_layerNames[slot], schema);
  } else {
    // One creation fills all three slots, so points, lines and polygons end up in the same layer.
    m_layers.fill(createLayer("layer", schema));
  }
  return m_layers[slot];
}

// A null layer in the result reports failure. writeFeature refuses such an entry, so no feature
// goes into a layer that lacks some of its fields after an error.
VectorFileWriter::Layer VectorFileWriter::createLayer(const std::string& name,
                                                      const Schema& schema) {
  OGRSpatialReference* system =
      m_transformation ? m_transformation->GetTargetCS() : OGRSpatialReference::GetWGS84SRS();
  char** options = nullptr;
  if (m_format == VectorFileFormat::Shapefile) {
    // CSLSetNameValue may move the list, so its result replaces the pointer; the list stays ours
    // and is freed once the layer has been made.
    options = CSLSetNameValue(options, "ENCODING", "UTF-8");
  }
  Layer result;
  velmora::gdal::clearLastError();
  // wkbUnknown leaves the geometry type open. The shapefile driver settles it by the first feature
  // written, which is why points, lines and polygons need separate layers there.
  result.layer = m_dataset->CreateLayer(name.c_str(), system, wkbUnknown, options);
  CSLDestroy(options);
  if (result.layer == nullptr) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot create layer " << name << velmora::gdal::lastErrorReason();
    return {};
  }

  for (const auto& [fieldName, type] : schema) {
    // A skipped name gets no index, and setFeatureFields then passes over its values, so the
    // geometry itself is still written.
    if (type == AttributeType::StringList && m_format == VectorFileFormat::Shapefile) {
      QUARN_LOG(log::LogLevel::WARNING) << "StringList not valid on shapefile";
      continue;
    }
    OGRFieldDefn definition(fieldName.c_str(), fieldType(type));
    velmora::gdal::clearLastError();
    if (result.layer->CreateField(&definition, TRUE) != OGRERR_NONE) {
      QUARN_LOG(log::LogLevel::ERROR)
          << "Cannot create field [" << fieldName << "]" << velmora::gdal::lastErrorReason();
      return {};
    }
    // A new field is appended, so it is the last one. Looking it up by name would miss a field
    // that the driver renamed.
    result.fieldIndices[fieldName] = result.layer->GetLayerDefn()->GetFieldCount() - 1;
  }
  return result;
}

bool VectorFileWriter::writeFeature(const Geometry<LatLng>& geometry, const Layer& layer,
                                    const OGRGeometry* shape) const {
  if (layer.layer == nullptr || shape == nullptr) return false;
  FeaturePtr feature(OGRFeature::CreateFeature(layer.layer->GetLayerDefn()));
  setFeatureFields(geometry, layer, *feature);
  // SetGeometry copies the shape, so the caller keeps and frees its own.
  feature->SetGeometry(shape);
  velmora::gdal::clearLastError();
  if (layer.layer->CreateFeature(feature.get()) != OGRERR_NONE) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot create " << shape->getGeometryName() << " for driver " << m_driverName
        << velmora::gdal::lastErrorReason();
    return false;
  }
  return true;
}

// The value's own type picks the SetField overload, and GDAL converts to the type of the field: an
// Int value in a field that the schema made Double is stored as a real number. Fields whose names
// the geometry lacks stay unset.
void VectorFileWriter::setFeatureFields(const Geometry<LatLng>& geometry, const Layer& layer,
                                        OGRFeature& feature) const {
  for (const auto& [name, value] : geometry.attributes) {
    const auto field = layer.fieldIndices.find(name);
    if (field == layer.fieldIndices.end()) continue;
    const int index = field->second;
    switch (value.type) {
      case AttributeType::String:
        feature.SetField(index, value.stringValue.c_str());
        break;
      case AttributeType::Double:
        feature.SetField(index, value.doubleValue);
        break;
      case AttributeType::Int:
        feature.SetField(index, static_cast<int>(value.intValue));
        break;
      case AttributeType::StringList: {
        char** list = nullptr;
        for (const std::string& text : value.stringListValue) {
          list = CSLAddString(list, text.c_str());
        }
        feature.SetField(index, list);
        CSLDestroy(list);
        break;
      }
    }
  }
}

// x is the longitude and y the latitude, in the output system. False, with an
// ERROR line, when the point has no place in that system: the feature is
// then not written rather than written with meaningless coordinates.
bool VectorFileWriter::toOgr(const LatLng& point, double& x, double& y) const {
  x = point.lng;
  y = point.lat;
  if (!m_transformation) {
    return true;
  }
  velmora::gdal::clearLastError();
  if (!m_transformation->Transform(1, &x, &y, nullptr, nullptr)) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot transform point " << point.lat << ", " << point.lng << " for driver "
        << m_driverName << velmora::gdal::lastErrorReason();
    return false;
  }
  return true;
}

std::unique_ptr<OGRPoint> VectorFileWriter::makePoint(const LatLng& point) const {
  double x = 0.0;
  double y = 0.0;
  if (!toOgr(point, x, y)) return nullptr;
  return std::make_unique<OGRPoint>(x, y);
}

// Also serves makeLineString, so it does not close the ring. One point that cannot be transformed
// makes the whole result null, while an empty path gives an empty ring and not null.
std::unique_ptr<OGRLinearRing> VectorFileWriter::makeLinearRing(
    const std::vector<LatLng>& points) const {
  auto ring = std::make_unique<OGRLinearRing>();
  ring->setNumPoints(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    double x = 0.0;
    double y = 0.0;
    if (!toOgr(points[i], x, y)) return nullptr;
    ring->setPoint(static_cast<int>(i), x, y);
  }
  return ring;
}

std::unique_ptr<OGRLineString> VectorFileWriter::makeLineString(
    const std::vector<LatLng>& points) const {
  std::unique_ptr<OGRLinearRing> ring = makeLinearRing(points);
  if (!ring) return nullptr;
  // The copy is a plain line string: a linear ring is only a building part of polygons and not a
  // geometry for a feature to hold.
  return std::make_unique<OGRLineString>(*ring);
}

std::unique_ptr<OGRPolygon> VectorFileWriter::makePolygon(const Polygon<LatLng>& polygon) const {
  // Each ring is closed before it joins the polygon, which GDAL would otherwise warn about.
  auto result = std::make_unique<OGRPolygon>();
  std::unique_ptr<OGRLinearRing> outer = makeLinearRing(polygon.outer);
  if (!outer) return nullptr;
  // Adds the first point again if the last one differs, so a square given as 4 points becomes 5; a
  // closed ring stays as it is.
  outer->closeRings();
  // The first ring added becomes the exterior and the later ones holes. The polygon takes
  // ownership, hence the release.
  result->addRingDirectly(outer.release());
  for (const std::vector<LatLng>& inner : polygon.inners) {
    std::unique_ptr<OGRLinearRing> ring = makeLinearRing(inner);
    if (!ring) return nullptr;
    ring->closeRings();
    result->addRingDirectly(ring.release());
  }
  return result;
}

bool writeVectorFile(const std::string& path, VectorFileFormat format,
                     const GeometryGroup<LatLng>& group, const std::string& layerName,
                     const std::string& wkt) {
  // The writer is destroyed on return, which closes the dataset, so callers can use the output
  // files as soon as this function is done.
  VectorFileWriter writer(path, format, layerName, wkt);
  return writer.writeGeometries(group);
}

// A GDAL memory file of its own, removed with this object.
class MemoryFile {
 public:
  MemoryFile() {
    // The counter is atomic and shared by the whole process, so two threads writing at once get
    // different names; the first one ends in 1.
    static std::atomic<std::uint64_t> count{0};
    m_path = "/vsimem/quarn_vector_file_" + std::to_string(++count);
  }
  ~MemoryFile() { VSIUnlink(m_path.c_str()); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

// GDAL's GeoJSON and KML writers report neither a failed write nor a failed close, and leave a
// cut file on a full disk. The dataset is therefore made in memory, and its bytes reach the disk
// through a file written beside the target, every write and the close checked, that then
// replaces the target in one step: a failure leaves the old file as it was.
bool writeSingleVectorFile(const std::string& path, VectorFileFormat format,
                           const GeometryGroup<LatLng>& group, const std::string& wkt) {
  // Opening the replacement first reports an unusable target before any geometry is converted.
  velmora::sys::file::FileReplacement file(path);
  if (!file.ok()) {
    const std::string reason = ": " + file.error();
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot create file(s) " << path << " for driver " << driverName(format) << reason;
    throw FileAccessError("Cannot create file(s) " + path + reason);
  }
  const MemoryFile memory;
  // The writer must be gone (its dataset closed) before its bytes are complete.
  const bool written = writeVectorFile(memory.path(), format, group, {}, wkt);
  VSIStatBufL status;
  if (VSIStatL(memory.path().c_str(), &status) != 0) {
    QUARN_LOG(log::LogLevel::ERROR) << "Cannot write file " << path << " for driver "
                                    << driverName(format) << ": the driver made no file";
    return false;
  }
  vsi_l_offset length = 0;
  // An empty memory file has no buffer.
  const GByte* bytes = VSIGetMemFileBuffer(memory.path().c_str(), &length, FALSE);
  // The FALSE above leaves the buffer with the memory file, so memory must live until the write is
  // done. The short circuit keeps commit from running after a failed write; with length 0 the
  // write is skipped and an empty file is committed.
  if ((length > 0 && !file.write(bytes, static_cast<std::size_t>(length))) || !file.commit()) {
    QUARN_LOG(log::LogLevel::ERROR) << "Cannot write file " << path << " for driver "
                                    << driverName(format) << ": " << file.error();
    return false;
  }
  return written;
}

}  // namespace

GeometryGroup<LatLng> parseVectorFile(const std::string& path, bool toWgs84) {
  DatasetPtr dataset = openVectorDataset(path);
  return readVectorFeatures(*dataset, toWgs84);
}

GeometryGroup<LatLng> parseVectorFileMetaData(const std::string& path) {
  DatasetPtr dataset = openVectorDataset(path);
  return readVectorFeatureAttributes(*dataset);
}

bool writeShapefile(const std::string& path, const GeometryGroup<LatLng>& group,
                    const std::string& layerName) {
  if (!zipper::isArchive(path)) {
    return writeVectorFile(path, VectorFileFormat::Shapefile, group, layerName, {});
  }
  const velmora::sys::file::UniqueTemporaryDir folder(
      velmora::sys::file::UniqueTemporaryDir::writeToStandardError);
  const std::string folderPath = folder.path().toStdString();
  // The writer must be gone (its dataset closed) before the folder is packed.
  if (!writeVectorFile(folderPath, VectorFileFormat::Shapefile, group, layerName, {})) {
    return false;
  }
  return zipper::compressFolder(folderPath, path);
}

// An empty wkt keeps the coordinates in WGS 84. Otherwise they are transformed to the system it
// describes, and text that GDAL cannot import throws before the target is replaced.
bool writeGeoJSON(const std::string& path, const GeometryGroup<LatLng>& group, std::string wkt) {
  return writeSingleVectorFile(path, VectorFileFormat::GeoJSON, group, wkt);
}

// KML coordinates are WGS 84 by definition, so the caller has no system to choose and the
// transformation is skipped.
bool writeKML(const std::string& path, const GeometryGroup<LatLng>& group) {
  return writeSingleVectorFile(path, VectorFileFormat::KML, group, {});
}

}  // namespace quarn::geometryio
