// The image library's readers of drone images: libjpeg-turbo for JPEG (QUARN_FUZZ_JPEG) and
// GDAL for the rest, each on its own, whole and by region.
#include <gdal.h>

#include <new>

#include "Velmora/ioimage/readers/ImageReaderGDAL.h"
#include "Velmora/ioimage/readers/ImageReaderJpegTurbo.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Seeds.h"
#include "tests/fuzz/harness/Setup.h"

namespace quarn::fuzz {
namespace {

namespace io = velmora::ioimage;

#if QUARN_FUZZ_JPEG
using Reader = io::readers::ImageReaderJpegTurbo;
#else
using Reader = io::readers::ImageReaderGDAL;
#endif

}  // namespace

Target makeTarget() {
  setUpImageLibrary();
  requireSampleData();
  Target target;
#if QUARN_FUZZ_JPEG
  target.seeds = {
      {{"main.jpg", rasterBytes("JPEG", ".jpg", 48, 32, 3, GDT_Byte, {"QUALITY=90"})}},
      {{"main.jpg", rasterBytes("JPEG", ".jpg", 16, 16, 1, GDT_Byte, {"PROGRESSIVE=ON"})}},
      {{"main.jpg", fileBytes(sampleFile("dji-thermal-rjpeg/images/FLIR.jpg"))}},
  };
#else
  target.seeds = {
      {{"main.tif", fileBytes(sampleFile("geotiff-test-data/files/utm.tif"))}},
      {{"main.tif", fileBytes(sampleFile("rasterio-testdata/tests/data/float_raster_with_nodata.tif"))}},
      {{"main.tif", rasterBytes("GTiff", ".tif", 24, 16, 5, GDT_UInt16,
                                {"COMPRESS=LZW", "TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16"})}},
      {{"main.tif", rasterBytes("GTiff", ".tif", 20, 10, 3, GDT_Byte, {"COMPRESS=JPEG"})}},
      {{"main.png", rasterBytes("PNG", ".png", 12, 9, 4, GDT_Byte, {})}},
  };
#endif
  target.read = [](const std::string& path) {
    const Reader reader;
    const io::ImagePath image{path, 0};
    if (reader.score(image, io::DriverFeatures::None) <= 0) return;
    (void)reader.read(image, io::DriverFeatures::None);
    (void)reader.read(image, io::Rect{1, 1, 8, 6}, io::DriverFeatures::ReadRegion);
  };
  // The readers end in the library's exceptions, and in std::bad_alloc for sizes beyond the
  // machine's memory, which they refuse before allocating.
  target.isDocumented = [](const std::exception& error, const std::string&) {
    return dynamic_cast<const io::Exception*>(&error) != nullptr ||
           dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
  };
  return target;
}

}  // namespace quarn::fuzz
