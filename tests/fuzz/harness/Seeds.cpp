/*
 * Produces seed inputs by reading sample files or by having GDAL, OGR and Exiv2 write small ones.
 * Rasters and images with transplanted metadata pass through a scratch file that is read back as
 * bytes and then removed, whereas the shapefile stays at the caller's path. GDAL's drivers must be
 * registered before a raster or shapefile is asked for, because they are looked up by name.
 */
#include "tests/fuzz/harness/Seeds.h"

#include <cpl_string.h>
#include <exiv2/exiv2.hpp>
#include <gdal_priv.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace quarn::fuzz {
namespace {

namespace fs = std::filesystem;

// A fresh path for a file made on the way to a seed, removed by the caller.
std::string scratchPath(const std::string& extension) {
  // The process id keeps programs running at the same time apart, the counter the calls within one
  // program. Only a name is made here, not a file.
  static int counter = 0;
  return (fs::temp_directory_path() / ("quarn_fuzz_seed_" + std::to_string(::getpid()) + "_" +
                                       std::to_string(counter++) + extension))
      .string();
}

// The temporary stream closes at the end of the statement, so the bytes are written out before
// another library opens the path.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void requireSampleData() {
  std::error_code ignored;
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  if (!fs::is_directory(QUARN_SHARED_DATA_DIR, ignored)) {
    std::cout << "the sample data folder " QUARN_SHARED_DATA_DIR " is missing (set the CMake "
                 "variable QUARN_SHARED_DATA_DIR)"
              << std::endl;
    std::exit(77);
  }
}

std::string sampleFile(const std::string& relativePath) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relativePath;
}

std::string fileBytes(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read seed " + path);
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::string rasterBytes(const std::string& driver, const std::string& extension, int width,
                        int height, int bands, GDALDataType type,
                        const std::vector<std::string>& options,
                        const std::function<void(GDALDatasetH)>& prepare) {
  // Drivers that cannot create a file directly get a copy of an in-memory raster.
  GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
  GDALDataset* source = memory->Create("", width, height, bands, type, nullptr);
  // The cast makes the product a `std::size_t` multiplication, not an `int` one.
  std::vector<double> pixels(static_cast<std::size_t>(width) * height);
  for (int b = 1; b <= bands; ++b) {
    for (int r = 0; r < height; ++r) {
      // Rows lie one after another: at width 4, pixel (1, 2) of band 1 has index 6 and holds 3 +
      // 10 + 7 = 20. Values stay below 200, so they fit a byte band too.
      for (int c = 0; c < width; ++c) pixels[r * width + c] = (3 * r + 5 * c + 7 * b) % 200;
    }
    // The buffer holds doubles whatever the band type; GDAL converts them as it writes.
    if (source->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, width, height, pixels.data(), width,
                                           height, GDT_Float64, 0, 0, nullptr) != CE_None) {
      throw std::runtime_error("cannot fill a seed raster");
    }
  }
  char** list = nullptr;
  for (const std::string& option : options) list = CSLAddString(list, option.c_str());
  const std::string path = scratchPath(extension);
  // FALSE asks for a copy that need not be strict: the driver may adapt what its format cannot
  // hold exactly.
  GDALDataset* copy = GetGDALDriverManager()->GetDriverByName(driver.c_str())
                          ->CreateCopy(path.c_str(), source, FALSE, list, nullptr, nullptr);
  // The list and the source are released before the check, so a failed copy leaves neither behind.
  CSLDestroy(list);
  GDALClose(source);
  if (copy == nullptr) throw std::runtime_error("cannot write a " + driver + " seed");
  if (prepare) prepare(GDALDataset::ToHandle(copy));
  // Closing flushes the dataset, so the file is complete only after this call and must not be read
  // earlier.
  GDALClose(copy);
  std::string bytes = fileBytes(path);
  // GDAL may put metadata, a mask or overviews into files beside the raster. They are removed too,
  // and what they hold is not part of the returned bytes.
  for (const std::string& side : {path, path + ".aux.xml", path + ".msk", path + ".ovr"}) {
    std::error_code ignored;
    fs::remove(side, ignored);
  }
  return bytes;
}

std::string withMetadataOf(const std::string& samplePath, const std::string& image,
                           const std::string& extension) {
  const std::string path = scratchPath(extension);
  writeBytes(path, image);
  {
    // The block ends the life of both images before the file is read back. Nothing reaches the
    // file until `writeMetadata`.
    auto sample = Exiv2::ImageFactory::open(samplePath);
    sample->readMetadata();
    auto target = Exiv2::ImageFactory::open(path);
    target->readMetadata();
    target->setExifData(sample->exifData());
    target->setXmpData(sample->xmpData());
    target->setIptcData(sample->iptcData());
    target->writeMetadata();
  }
  std::string bytes = fileBytes(path);
  std::error_code ignored;
  fs::remove(path, ignored);
  return bytes;
}

void writeShapefile(const std::string& path) {
  GDALDriverH driver = GDALGetDriverByName("ESRI Shapefile");
  GDALDatasetH dataset = GDALCreate(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (dataset == nullptr) throw std::runtime_error("cannot write a shapefile seed");
  OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr);
  OSRImportFromEPSG(utm, 32632);
  OGRLayerH layer = GDALDatasetCreateLayer(dataset, "main", utm, wkbPolygon, nullptr);
  OGRFieldDefnH name = OGR_Fld_Create("name", OFTString);
  OGR_L_CreateField(layer, name, TRUE);
  // The layer keeps its own copy of the definition, so this one can go at once.
  OGR_Fld_Destroy(name);
  OGRFieldDefnH area = OGR_Fld_Create("areaHa", OFTReal);
  OGR_L_CreateField(layer, area, TRUE);
  OGR_Fld_Destroy(area);
  // Made after both fields exist, because a feature takes its fields from the layer's definition;
  // indexes 0 and 1 below follow the order of creation.
  OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
  OGR_F_SetFieldString(feature, 0, "field A");
  OGR_F_SetFieldDouble(feature, 1, 12.5);
  char wkt[] =
      "POLYGON((500000 5200000,500100 5200000,500100 5200100,500000 5200100,500000 5200000),"
      "(500020 5200020,500020 5200040,500040 5200040,500040 5200020,500020 5200020))";
  // The parser moves the pointer it is given forward through the text, so it gets a separate one.
  char* text = wkt;
  OGRGeometryH polygon = nullptr;
  OGR_G_CreateFromWkt(&text, utm, &polygon);
  // The feature takes ownership of the polygon, which must therefore not be destroyed here.
  OGR_F_SetGeometryDirectly(feature, polygon);
  // The result is checked only after the clean-up, so a failure still frees the handles and closes
  // the dataset. The feature goes before `utm`, to which its polygon refers.
  const OGRErr created = OGR_L_CreateFeature(layer, feature);
  OGR_F_Destroy(feature);
  OSRDestroySpatialReference(utm);
  GDALClose(dataset);
  if (created != OGRERR_NONE) throw std::runtime_error("cannot write a shapefile seed");
}

}  // namespace quarn::fuzz
