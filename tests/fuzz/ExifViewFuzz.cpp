// The EXIF/XMP view of the image library with writing it back (QUARN_FUZZ_EXIF), and the
// radiometric sensor descriptions read through it (QUARN_FUZZ_RADIOMETRY), on small images that
// carry the metadata of the sample files: DJI, MicaSense and thermal cameras.
#include <gdal.h>

#include <stdexcept>
#include <string>

#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/ImageProperties.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Seeds.h"
#include "tests/fuzz/harness/Setup.h"
#if QUARN_FUZZ_RADIOMETRY
#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"
#include "Velmora/radiometry/metadata/SkySensorReader.h"
#include "Velmora/radiometry/optical/Error.h"
#endif

namespace quarn::fuzz {
namespace {

namespace io = velmora::ioimage;

void readMetadata(const std::string& path) {
  const io::metadata::ExifView view(path);
#if QUARN_FUZZ_RADIOMETRY
  (void)velmora::radiometry::isCorrectionApplicable(view);
  const io::ImageProperties properties{io::PixelType::UInt16, 1280, 960, 1};
  (void)velmora::radiometry::optical::sensorInfoFromExif(view, properties, {});
  (void)velmora::radiometry::optical::readSkySensor(view, {});
#else
  for (const char* key : {"Exif.Image.Make", "Exif.Photo.FocalLength", "Exif.GPSInfo.GPSLatitude",
                          "Xmp.drone-dji.GimbalYawDegree", "Xmp.Camera.BandName",
                          "Xmp.Camera.Irradiance"}) {
    if (view.hasKey(key)) {
      (void)view.getRaw(key);
      (void)view.get<std::string>(key);
      try {
        (void)view.get<double>(key);
      } catch (const io::InvalidExifKeyFormat&) {
        // a text that is no number
      }
    }
  }
  (void)view.getXmpAsXml();
  // Read, change, write back and read again, as the raster writers do.
  io::metadata::ExifView changed(path);
  changed.set<unsigned short>("Exif.Image.Orientation", 6);
  changed.write(path);
  (void)io::metadata::ExifView(path).getXmpAsXml();
#endif
}

}  // namespace

Target makeTarget() {
  setUpImageLibrary();
  requireSampleData();
  const std::string smallJpeg = rasterBytes("JPEG", ".jpg", 16, 12, 3, GDT_Byte, {});
  const std::string smallTiff = rasterBytes("GTiff", ".tif", 16, 12, 1, GDT_UInt16, {});
  Target target;
  for (const char* sample :
       {"brighton-beach-dji/images/DJI_0018.JPG", "dji-mini3pro-chessboard/DJI_0218.JPG",
        "dji-thermal-rjpeg/images/DJI_XTS.jpg", "dji-thermal-rjpeg/images/H20T/DJI_0001_R.JPG"}) {
    target.seeds.push_back({{"main.jpg", withMetadataOf(sampleFile(sample), smallJpeg, ".jpg")}});
  }
  target.seeds.push_back(
      {{"main.tif", withMetadataOf(sampleFile("micasense-rededge-3/0000SET/000/IMG_0000_1.tif"),
                                   smallTiff, ".tif")}});
  target.read = readMetadata;
  // The metadata sits at the front of these files.
  target.focusBytes = 64 * 1024;
  target.isDocumented = [](const std::exception& error, const std::string& path) {
#if QUARN_FUZZ_RADIOMETRY
    if (dynamic_cast<const velmora::radiometry::Error*>(&error) != nullptr) return true;
    // The sensor description lets the standard conversions' errors out for a number text that
    // is none (a dark level, a vignetting exponent or coefficient); its callers name the file.
    if (dynamic_cast<const std::invalid_argument*>(&error) != nullptr ||
        dynamic_cast<const std::out_of_range*>(&error) != nullptr) {
      return true;
    }
#endif
    return dynamic_cast<const io::Exception*>(&error) != nullptr &&
           (namesFile(error, path) || dynamic_cast<const io::ExifError*>(&error) != nullptr);
  };
  return target;
}

}  // namespace quarn::fuzz
