// Vector files: GeoJSON, KML, a shapefile with its companions, and a zipped shapefile, read
// with and without the transformation to WGS 84, and for their attributes alone.
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "Common/geometryio/ShapeFileWrapper.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Seeds.h"
#include "tests/fuzz/harness/Setup.h"

namespace quarn::fuzz {
namespace {

namespace fs = std::filesystem;

// A shapefile of one polygon with a hole and two attributes in UTM 32N, written by OGR at
// `path` (".shp", or ".shp.zip" for an archive).
void writeShapefile(const std::string& path) {
  GDALDriverH driver = GDALGetDriverByName("ESRI Shapefile");
  GDALDatasetH dataset = GDALCreate(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (dataset == nullptr) throw std::runtime_error("cannot write a shapefile seed");
  OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr);
  OSRImportFromEPSG(utm, 32632);
  OGRLayerH layer = GDALDatasetCreateLayer(dataset, "main", utm, wkbPolygon, nullptr);
  OGRFieldDefnH name = OGR_Fld_Create("name", OFTString);
  OGR_L_CreateField(layer, name, TRUE);
  OGR_Fld_Destroy(name);
  OGRFieldDefnH area = OGR_Fld_Create("areaHa", OFTReal);
  OGR_L_CreateField(layer, area, TRUE);
  OGR_Fld_Destroy(area);
  OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
  OGR_F_SetFieldString(feature, 0, "field A");
  OGR_F_SetFieldDouble(feature, 1, 12.5);
  char wkt[] =
      "POLYGON((500000 5200000,500100 5200000,500100 5200100,500000 5200100,500000 5200000),"
      "(500020 5200020,500020 5200040,500040 5200040,500040 5200020,500020 5200020))";
  char* text = wkt;
  OGRGeometryH polygon = nullptr;
  OGR_G_CreateFromWkt(&text, utm, &polygon);
  OGR_F_SetGeometryDirectly(feature, polygon);
  const OGRErr created = OGR_L_CreateFeature(layer, feature);
  OGR_F_Destroy(feature);
  OSRDestroySpatialReference(utm);
  GDALClose(dataset);
  if (created != OGRERR_NONE) throw std::runtime_error("cannot write a shapefile seed");
}

}  // namespace

Target makeTarget() {
  setUpGeodata();

  Target target;
  target.seeds.push_back({{"main.geojson", R"({"type": "FeatureCollection", "features": [
{"type": "Feature", "properties": {"name": "field A", "areaHa": 12.5, "count": 7, "tags": ["a", "b"]},
 "geometry": {"type": "Polygon", "coordinates": [[[8.0, 47.0], [8.01, 47.0], [8.01, 47.01], [8.0, 47.0]],
   [[8.002, 47.002], [8.004, 47.002], [8.004, 47.004], [8.002, 47.002]]]}},
{"type": "Feature", "properties": {"name": "path"},
 "geometry": {"type": "LineString", "coordinates": [[8.0, 47.0, 410.5], [8.01, 47.005], [8.02, 47.0]]}},
{"type": "Feature", "properties": {}, "geometry": {"type": "MultiPoint", "coordinates": [[8.1, 47.1], [8.2, 47.2]]}},
{"type": "Feature", "properties": {"empty": null}, "geometry": null}]})"}});
  target.seeds.push_back({{"main.kml", R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document><Folder><name>layer</name>
<Placemark><name>field A</name><ExtendedData><SchemaData>
<SimpleData name="areaHa">12.5</SimpleData></SchemaData></ExtendedData>
<Polygon><outerBoundaryIs><LinearRing><coordinates>8.0,47.0 8.01,47.0 8.01,47.01 8.0,47.0</coordinates></LinearRing></outerBoundaryIs>
<innerBoundaryIs><LinearRing><coordinates>8.002,47.002 8.004,47.002 8.004,47.004 8.002,47.002</coordinates></LinearRing></innerBoundaryIs></Polygon></Placemark>
<Placemark><name>path</name><LineString><coordinates>8.0,47.0,410 8.01,47.005 8.02,47.0</coordinates></LineString></Placemark>
</Folder></Document></kml>)"}});

  const fs::path folder = fs::temp_directory_path() / ("quarn_fuzz_vector_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  writeShapefile((folder / "main.shp").string());
  Input shapefile;
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    shapefile.push_back({std::string("main") + extension,
                         fileBytes((folder / (std::string("main") + extension)).string())});
  }
  target.seeds.push_back(shapefile);
  writeShapefile((folder / "zipped.shp.zip").string());
  target.seeds.push_back({{"main.zip", fileBytes((folder / "zipped.shp.zip").string())}});
  fs::remove_all(folder);

  target.read = [](const std::string& path) {
    (void)geometryio::parseVectorFileMetaData(path);
    (void)geometryio::parseVectorFile(path, false);
    (void)geometryio::parseVectorFile(path, true);
  };
  // The vector reader documents std::runtime_error (a file that does not open, a geometry
  // without a transformation to WGS 84).
  target.isDocumented = [](const std::exception& error, const std::string&) {
    return dynamic_cast<const std::runtime_error*>(&error) != nullptr;
  };
  return target;
}

}  // namespace quarn::fuzz
