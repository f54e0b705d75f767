// Vector files: GeoJSON, KML, a shapefile with its companions, and a zipped shapefile, read
// with and without the transformation to WGS 84, and for their attributes alone.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "Common/geometryio/ShapeFileWrapper.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Seeds.h"
#include "tests/fuzz/harness/Setup.h"

namespace quarn::fuzz {

namespace fs = std::filesystem;

// The seeds are built up front, as bytes held in memory, and the two lambdas capture nothing, so
// the returned target depends on no file or local left behind here.
Target makeTarget() {
  setUpGeodata();

  Target target;
  // Covers a polygon with a hole, a line with a height on its first point only, a multipoint and a
  // null geometry, with number, array and null properties.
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

  // The process id keeps fuzzers running at once from overwriting or removing each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("quarn_fuzz_vector_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  writeShapefile((folder / "main.shp").string());
  Input shapefile;
  // A shapefile's parts are found by their shared base name, so each keeps "main" and changes only
  // its extension.
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    shapefile.push_back({std::string("main") + extension,
                         fileBytes((folder / (std::string("main") + extension)).string())});
  }
  target.seeds.push_back(shapefile);
  writeShapefile((folder / "zipped.shp.zip").string());
  target.seeds.push_back({{"main.zip", fileBytes((folder / "zipped.shp.zip").string())}});
  // Must follow the last fileBytes call; the seeds hold the contents by then.
  fs::remove_all(folder);

  // An exception from one call skips those after it, so a file that fails in the metadata read
  // never reaches the geometry reads.
  target.read = [](const std::string& path) {
    (void)geometryio::parseVectorFileMetaData(path);
    (void)geometryio::parseVectorFile(path, false);
    (void)geometryio::parseVectorFile(path, true);
  };
  // The vector reader documents std::runtime_error (a file that does not open, a geometry
  // without a transformation to WGS 84).
  target.isDocumented = [](const std::exception& error, const std::string&) {
    // The cast also accepts derived types such as std::system_error, whatever the message, while
    // std::out_of_range, a std::logic_error, or std::bad_alloc counts as undocumented.
    return dynamic_cast<const std::runtime_error*>(&error) != nullptr;
  };
  return target;
}

}  // namespace quarn::fuzz
