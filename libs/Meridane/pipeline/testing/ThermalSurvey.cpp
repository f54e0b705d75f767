/*
 * Renders a made-up flight over a textured field and puts each frame into a copy of a template
 * camera JPEG, so the files keep the camera's segment layout and trailing data while pixels,
 * position, time and angles are new. makeThermalSurvey takes lens and place from the template and
 * writes the truth raster, then flies a flat grid itself or, when relief is asked for, hands over
 * to flyOverRelief. The order for a capture is fixed: copy the template, tag the copy on disk,
 * read it back, swap its visible image and write it again.
 */
#include "Meridane/pipeline/testing/ThermalSurvey.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "Velmora/ioimage/metadata/ExifView.h"

namespace quarn::pipeline::testing {

namespace {

using Bytes = std::vector<unsigned char>;
using velmora::ioimage::metadata::ExifView;
using velmora::ioimage::metadata::Rational;

constexpr const char* kProjection = "EPSG:32617";  // UTM 17N, where the sample was taken
constexpr int kJpegQuality = 95;
constexpr double kTextureMargin = 1.2;  // the field reaches beyond every footprint
constexpr double kElevationCellM = 0.5;

Bytes readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // One check after the write covers a failed open as well, since writing to an unopened stream
  // sets its fail state.
  if (!out) throw std::runtime_error("cannot write " + path);
}

// ---- the JPEG layout: SOI, APPn and COM segments, tables and frame, scan, EOI ----

constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kApp2 = 0xE2;

// 0xE0 to 0xEF are APP0 to APP15 and 0xFE is COM. visibleImage leaves the leading ones out of the
// image, so the metadata stays with the file when the image is swapped.
bool isAppOrComment(unsigned char marker) {
  return (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

// The bytes of the segment whose marker is at `at`, marker included.
std::size_t segmentSize(const Bytes& bytes, std::size_t at) {
  // Four bytes have to be there before the size can be read: 0xFF, the marker and the two length
  // bytes.
  if (at + 4 > bytes.size() || bytes[at] != 0xFF) throw std::runtime_error("a broken JPEG segment");
  // The big-endian length counts its own two bytes but not the marker, hence the 2 added: FF E1 00
  // 10 makes a segment of 2 + 16 = 18 bytes.
  const std::size_t size = 2 + (std::size_t(bytes[at + 2]) << 8 | bytes[at + 3]);
  if (at + size > bytes.size()) throw std::runtime_error("a JPEG segment beyond the file");
  return size;
}

// The visible image of a JPEG file: from its first segment that is neither APPn nor COM (the
// tables) to the end of its EOI; a second image of the file follows it.
struct VisibleImage {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Jumps from segment to segment by their lengths up to and including the SOS header, then searches
// byte by byte, because the entropy-coded data behind it carries no length.
VisibleImage visibleImage(const Bytes& bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != kStartOfImage) {
    throw std::runtime_error("not a JPEG file");
  }
  std::optional<std::size_t> begin;
  std::size_t at = 2;
  for (;;) {
    const std::size_t size = segmentSize(bytes, at);
    const unsigned char marker = bytes[at + 1];
    // Only the first such segment sets the start; an APPn or COM segment after it counts as part
    // of the image.
    if (!begin && !isAppOrComment(marker)) begin = at;
    at += size;
    // SOS is itself neither APPn nor COM, so begin has a value by now and may be dereferenced
    // below. at already points behind the SOS header.
    if (marker == kStartOfScan) break;
  }
  // In the entropy-coded data a 0xFF is followed by a stuffed 0 or a restart marker, until EOI.
  for (; at + 1 < bytes.size(); ++at) {
    if (bytes[at] == 0xFF && bytes[at + 1] == kEndOfImage) return {*begin, at + 2};
  }
  throw std::runtime_error("a JPEG without the end of its image");
}

// Numbers of the MPF header in its own byte order.
struct TiffBytes {
  // Writes go straight into the caller's vector, which has to outlive this object.
  Bytes& bytes;
  std::size_t header;  // of the TIFF header: offsets count from here
  std::size_t end;     // of the segment
  bool littleEndian;

  // Turns an offset from the TIFF header into an index into bytes and throws unless the whole
  // value ends within the segment. With the header at 28, offset 4 becomes index 32.
  std::size_t at(std::size_t offset, std::size_t size) const {
    if (header + offset + size > end) throw std::runtime_error("an MPF value beyond its segment");
    return header + offset;
  }
  // Shifts bytes in from the most significant down, so little-endian values are walked backwards:
  // 10 00 of size 2 gives 16. The result has 32 bits, so size may be at most 4.
  std::uint32_t read(std::size_t offset, std::size_t size) const {
    const std::size_t first = at(offset, size);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const std::size_t byte = littleEndian ? first + size - 1 - i : first + i;
      value = value << 8 | bytes[byte];
    }
    return value;
  }
  // The inverse of read: it goes from the least significant byte up, which in big-endian order
  // means from the last byte to the first.
  void write32(std::size_t offset, std::uint32_t value) {
    const std::size_t first = at(offset, 4);
    for (std::size_t i = 0; i < 4; ++i) {
      const std::size_t byte = littleEndian ? first + i : first + 3 - i;
      bytes[byte] = static_cast<unsigned char>(value >> (8 * i));
    }
  }
};

constexpr std::uint16_t kMpEntryTag = 0xB002;
constexpr std::size_t kMpEntrySize = 16;

// The first image of the file grew by `delta` bytes: its size in the MP entries grows with it,
// and the later images, which follow it, move by as much. A file without MPF is left alone.
void shiftMpfImages(Bytes& bytes, std::int64_t delta) {
  // The new image must already be in bytes when this runs, because every moved offset is checked
  // to land on an SOI. Fields are overwritten at their own width, so the patching itself moves
  // nothing.
  static const unsigned char kMpf[] = {'M', 'P', 'F', 0};
  for (std::size_t at = 2;; at += segmentSize(bytes, at)) {
    const std::size_t size = segmentSize(bytes, at);
    if (bytes[at + 1] == kStartOfScan) return;
    // 16 bytes are the least that hold marker, length, the four signature bytes and the 8-byte
    // TIFF header. The continue still runs the loop's step to the next segment.
    if (bytes[at + 1] != kApp2 || size < 16 || !std::equal(kMpf, kMpf + 4, bytes.begin() + at + 4))
      continue;
    TiffBytes tiff{bytes, at + 8, at + size, bytes[at + 8] == 'I'};
    // Bytes 4 to 7 of the header hold the offset of the directory, which opens with a 2-byte count
    // of its fields.
    const std::uint32_t directory = tiff.read(4, 4);
    const std::uint32_t count = tiff.read(directory, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
      // A field takes 12 bytes: tag 2, type 2, count 4, value or offset 4. In a directory at 8,
      // field 1 starts at 8 + 2 + 12 = 22.
      const std::size_t field = directory + 2 + 12 * i;
      if (tiff.read(field, 2) != kMpEntryTag) continue;
      const std::uint32_t entries = tiff.read(field + 8, 4);
      // The field's count is in bytes, so 48 stands for three images of 16 bytes each.
      for (std::uint32_t k = 0; k < tiff.read(field + 4, 4) / kMpEntrySize; ++k) {
        const std::size_t entry = entries + k * kMpEntrySize;
        if (k == 0) {
          // The first image still starts where the file does, so only its size changes. The sum is
          // signed and 64 bits wide, so a negative delta from a smaller image works too.
          tiff.write32(entry + 4, static_cast<std::uint32_t>(tiff.read(entry + 4, 4) + delta));
          continue;
        }
        const std::uint32_t offset = tiff.read(entry + 8, 4);
        if (offset == 0) continue;
        // The header lies before the replaced bytes and stays put, so the offset alone takes up
        // the change: header 28, offset 5000 and delta -200 lead to byte 4828.
        const std::size_t image = tiff.header + offset + delta;
        if (image + 1 >= bytes.size() || bytes[image] != 0xFF || bytes[image + 1] != kStartOfImage)
          throw std::runtime_error("an MPF entry that points to no image");
        tiff.write32(entry + 8, static_cast<std::uint32_t>(offset + delta));
      }
    }
    // Only the first MPF segment is patched.
    return;
  }
}

// The file's visible image replaced by that of `jpeg`, a JPEG file of its own.
void replaceVisibleImage(Bytes& file, const Bytes& jpeg) {
  const VisibleImage old = visibleImage(file);
  const VisibleImage replacement = visibleImage(jpeg);
  // Joins the head of the file, the replacement from its tables to its EOI, and whatever followed
  // the old EOI. The head supplies SOI and metadata, so those of jpeg are left out.
  Bytes result(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(old.begin));
  result.insert(result.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(replacement.begin),
                jpeg.begin() + static_cast<std::ptrdiff_t>(replacement.end));
  result.insert(result.end(), file.begin() + static_cast<std::ptrdiff_t>(old.end), file.end());
  // Positive when the file grows: 52000 bytes in place of 40000 give 12000.
  const std::int64_t delta = static_cast<std::int64_t>(replacement.end - replacement.begin) -
                             static_cast<std::int64_t>(old.end - old.begin);
  shiftMpfImages(result, delta);
  // Assigned last, so that an exception from the parsing or the MPF check leaves file as it was.
  file = std::move(result);
}

// ---- the tags the camera writes ----

std::string signedDecimal(double value, int decimals) {
  char text[48];
  // The plus flag writes a sign for positive values too: 41.5 with 2 decimals becomes +41.50.
  std::snprintf(text, sizeof text, "%+.*f", decimals, value);
  return text;
}

// Degrees, minutes and seconds to 1e-4 s (3 mm), as the camera writes them.
std::vector<Rational> gpsDegrees(double degrees) {
  constexpr std::int64_t kPerSecond = 10000;
  // Rounding once, in the smallest unit, before splitting lets the carry run through: 9.9999999999
  // degrees become 10, 0, 0 and not 9, 59, 60. The sign is dropped here; tagCapture puts it into
  // the N/S and E/W references.
  const std::int64_t total = std::llround(std::abs(degrees) * 3600.0 * kPerSecond);
  const std::int64_t perDegree = 3600 * kPerSecond;
  const std::int64_t perMinute = 60 * kPerSecond;
  return {{static_cast<std::int32_t>(total / perDegree), 1},
          {static_cast<std::int32_t>(total % perDegree / perMinute), 1},
          {static_cast<std::int32_t>(total % perMinute), static_cast<std::int32_t>(kPerSecond)}};
}

// The camera's and the aircraft's angles as the tags hold them, degrees.
struct CaptureAngles {
  // A pitch of -90 looks straight down, so the defaults describe a nadir view from a level
  // aircraft heading north.
  Eigen::Vector3d gimbalDeg = Eigen::Vector3d(0.0, -90.0, 0.0);  // yaw, pitch, roll
  double flightYawDeg = 0.0;
  double flightPitchDeg = 0.0;
  double flightRollDeg = 0.0;
};

// Needs a copy of the template at path already. Position goes into both the Exif GPS tags and the
// drone-dji XMP tags, so that the two sets agree. second counts from 10:00:00 and has to stay
// below 3600 to give a valid minute: 125 becomes 10:02:05.
void tagCapture(const std::string& path, const coordinates::LatLng& position, double altitudeM,
                double heightM, int second, const CaptureAngles& tagged) {
  ExifView view(path);
  view.set<std::string>("Exif.GPSInfo.GPSLatitudeRef", position.lat < 0.0 ? "S" : "N");
  view.set<std::vector<Rational>>("Exif.GPSInfo.GPSLatitude", gpsDegrees(position.lat));
  view.set<std::string>("Exif.GPSInfo.GPSLongitudeRef", position.lng < 0.0 ? "W" : "E");
  view.set<std::vector<Rational>>("Exif.GPSInfo.GPSLongitude", gpsDegrees(position.lng));
  // one unsigned rational, as the camera writes it
  view.set<std::vector<Rational>>(
      "Exif.GPSInfo.GPSAltitude",
      {{static_cast<std::int32_t>(std::lround(altitudeM * 1000.0)), 1000}});
  char exifTime[32];
  std::snprintf(exifTime, sizeof exifTime, "2021:05:28 10:%02d:%02d", second / 60, second % 60);
  char xmpTime[32];
  // XMP dates use dashes where Exif uses colons, so the same moment is formatted twice.
  std::snprintf(xmpTime, sizeof xmpTime, "2021-05-28 10:%02d:%02d", second / 60, second % 60);
  for (const char* key :
       {"Exif.Image.DateTime", "Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"}) {
    view.set<std::string>(key, exifTime);
  }
  view.set<std::string>("Xmp.xmp.CreateDate", xmpTime);
  view.set<std::string>("Xmp.xmp.ModifyDate", xmpTime);
  view.set<std::string>("Xmp.drone-dji.GpsLatitude", signedDecimal(position.lat, 7));
  view.set<std::string>("Xmp.drone-dji.GpsLongitude", signedDecimal(position.lng, 7));
  view.set<std::string>("Xmp.drone-dji.AbsoluteAltitude", signedDecimal(altitudeM, 3));
  view.set<std::string>("Xmp.drone-dji.RelativeAltitude", signedDecimal(heightM, 3));
  const std::pair<const char*, double> angles[] = {
      {"Xmp.drone-dji.GimbalRollDegree", tagged.gimbalDeg.z()},
      {"Xmp.drone-dji.GimbalYawDegree", tagged.gimbalDeg.x()},
      {"Xmp.drone-dji.GimbalPitchDegree", tagged.gimbalDeg.y()},
      {"Xmp.drone-dji.FlightRollDegree", tagged.flightRollDeg},
      {"Xmp.drone-dji.FlightYawDegree", tagged.flightYawDeg},
      {"Xmp.drone-dji.FlightPitchDegree", tagged.flightPitchDeg}};
  for (const auto& [key, degrees] : angles) view.set<std::string>(key, signedDecimal(degrees, 2));
  view.write(path);
}

// ---- the scene ----

// The band camera of the template's camera as the built-in database describes it, and the
// template's metadata.
geocamera::RigGeometry databaseGeometry(const std::string& templatePath,
                                        image::Metadata& metadata) {
  // metadata is filled for the caller too, which takes the place of the survey from it. The lens
  // lookup depends on it, so it has to be loaded first.
  if (!imageio::loadMetadata(templatePath, metadata, true)) {
    throw std::runtime_error("cannot read the metadata of " + templatePath);
  }
  const cameradb::Cameradb database({cameradb::getFullXMLstr(), {}});
  cameradb::DbCameraParameters lens;
  if (database.getCameraParameters(metadata, lens) ==
      cameradb::CameraParameterSource::NOT_AVAILABLE) {
    throw std::runtime_error("the camera database does not know the camera of " + templatePath);
  }
  geocamera::RigGeometry geometry;
  geometry.lensType = lens.type;
  geometry.lensParameters = lens.parameters;
  geometry.dimensions = image::Dimensions(metadata.height, metadata.width);
  return geometry;
}

// The capture taken from `position` (projected) with `orientation` through the lens of
// `geometry`.
stitching::testing::TrueFrame trueFrame(const geocamera::RigGeometry& geometry,
                                        const Eigen::Vector3d& position,
                                        const Eigen::Quaterniond& orientation) {
  const cameralens::CameraParameters<double>& lens = geometry.lensParameters;
  stitching::testing::TrueFrame frame;
  frame.centre = position;
  frame.worldFromCamera = orientation.toRotationMatrix();
  frame.cols = static_cast<long>(geometry.dimensions.numCols());
  frame.rows = static_cast<long>(geometry.dimensions.numRows());
  frame.focalPx = lens.focal;
  frame.principalPx = lens.principalPoint;
  // The third radial term goes behind the two tangential ones, as in OpenCV's order k1, k2, p1,
  // p2, k3.
  frame.brown << lens.radial[2], lens.radial[4], lens.tangential[0], lens.tangential[1],
      lens.radial[6];
  return frame;
}

// The grey of the raster at `path`, three equal components, spread over the square of side
// `sideM` around `centre`.
stitching::testing::PlaneTexture greyField(const std::string& path, const Eigen::Vector2d& centre,
                                           double sideM, double heightM) {
  const cv::Mat colour = stitching::testing::readColourRaster(path).colour;
  cv::Mat grey;
  cv::cvtColor(colour, grey, cv::COLOR_RGB2GRAY);
  stitching::testing::PlaneTexture texture;
  cv::cvtColor(grey, texture.image, cv::COLOR_GRAY2RGB);
  // The texel size comes from the columns and serves the rows as well, so the raster has to be
  // square to cover the square. A side of 200 m over 1000 columns gives 0.2 m.
  texture.texel = sideM / texture.image.cols;
  // The origin is the north-west corner: half a side west and half a side north of the centre.
  texture.origin = Eigen::Vector2d(centre.x() - sideM / 2.0, centre.y() + sideM / 2.0);
  texture.height = heightM;
  return texture;
}

Bytes encodeJpeg(const cv::Mat& rgb) {
  cv::Mat bgr;
  // imencode takes three-channel images as BGR.
  cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
  std::vector<unsigned char> jpeg;
  if (!cv::imencode(".jpg", bgr, jpeg, {cv::IMWRITE_JPEG_QUALITY, kJpegQuality})) {
    throw std::runtime_error("cannot encode a capture");
  }
  return jpeg;
}

// The captures of a flight over relief, in local coordinates (metres from `centre`), written as
// the camera writes them beside its truth.
void flyOverRelief(const ThermalSurveySetup& setup, const geocamera::RigGeometry& geometry,
                   const coordinates::ProjectedCoordinates& projection,
                   const Eigen::Vector2d& centre, const Eigen::Vector2d& extent,
                   stitching::testing::PlaneTexture texture, const Bytes& sampleBytes,
                   ThermalSurvey& survey) {
  const stitching::testing::ReliefGround ground(setup.groundAltitudeM, setup.reliefM);
  // texture is a copy, so moving it to local coordinates leaves the caller's in place. Ground,
  // poses and texture have to share this frame for the rendering; the centre is added back for the
  // tags and the survey's lists.
  texture.origin -= centre;
  // The true heights under the field, on whole cells.
  const double side = texture.texel * texture.image.cols;
  const double cell = kElevationCellM;
  // The origin is the upper left corner, so the lower bound lies one side south of it. Both bounds
  // are counted in cells.
  const Eigen::Vector2d low = (texture.origin - Eigen::Vector2d(0.0, side)) / cell;
  const Eigen::Vector2d high = (texture.origin + Eigen::Vector2d(side, 0.0)) / cell;
  survey.elevationPath = setup.folder + "/truth_elevation.tif";
  // Rounding the lower bound up and the upper one down keeps the box inside the field: edges at
  // -60.3 m and 60.3 m are -120.6 and 120.6 cells and become -60 m and 60 m.
  stitching::testing::writeGroundHeights(
      ground, survey.projection, centre,
      Eigen::AlignedBox2d(Eigen::Vector2d(std::ceil(low.x()), std::ceil(low.y())) * cell,
                          Eigen::Vector2d(std::floor(high.x()), std::floor(high.y())) * cell),
      cell, survey.elevationPath, 4);

  // The take-off point lies 10 m west and 10 m south of the first planned capture.
  const Eigen::Vector2d takeOff = -extent / 2.0 - Eigen::Vector2d(10.0, 10.0);
  const double takeOffGround = ground.height(takeOff);
  // The planned altitude is constant and counts from the take-off ground, so the height over the
  // terrain varies: from ground at 103 m with 50 m asked for, the flight is at 153 m and only 45 m
  // above a spot at 108 m.
  const double altitude = takeOffGround + setup.heightAboveGroundM;
  stitching::testing::FlightDraws draws(setup.noise, setup.seed);
  for (int row = 0; row < setup.rows; ++row) {
    const bool east = row % 2 == 0;
    const double yaw = east ? 90.0 : -90.0;
    for (int k = 0; k < setup.columns; ++k) {
      // Rows are flown back and forth: with 4 columns an odd row visits 3, 2, 1, 0, heading west.
      // Names and times follow this flying order, as index counts the files written so far.
      const int column = east ? k : setup.columns - 1 - k;
      const std::size_t index = survey.files.size();
      const Eigen::Vector2d planned =
          -extent / 2.0 + Eigen::Vector2d(column * setup.spacingEastM, row * setup.spacingNorthM);
      const stitching::testing::FlownCapture flown =
          draws.next(Eigen::Vector3d(planned.x(), planned.y(), altitude), yaw);
      // The frame is rendered from the true pose, while the tags below get the GPS position and
      // the gimbal angles that were drawn with it. Mixing the two up would remove the errors the
      // survey is meant to carry.
      stitching::testing::CameraSetup camera;
      camera.geometries = {geometry};
      camera.position = flown.position;
      camera.orientation = flown.orientation;
      const cv::Mat frame = stitching::testing::renderCapture(
          *stitching::testing::makeCamera(camera, "capture"), texture, ground);

      char name[32];
      std::snprintf(name, sizeof name, "DJI_%04zu_T.JPG", index + 1);
      const std::string path = setup.folder + "/" + name;
      writeBytes(path, sampleBytes);
      CaptureAngles angles;
      angles.gimbalDeg = flown.gimbalDeg;
      angles.flightYawDeg = yaw;
      angles.flightPitchDeg = flown.flightPitchDeg;
      angles.flightRollDeg = flown.flightRollDeg;
      // The relative altitude counts from the take-off ground, not from the ground beneath the
      // capture. Captures are 2 s apart.
      tagCapture(path, projection.metersToLatLng(centre + flown.gpsPosition.head<2>()),
                 flown.gpsPosition.z(), flown.gpsPosition.z() - takeOffGround,
                 2 * static_cast<int>(index), angles);
      // Read back from disk because tagging has changed the file; swapping the image in
      // sampleBytes would lose the new tags.
      Bytes file = readBytes(path);
      replaceVisibleImage(file, encodeJpeg(frame));
      writeBytes(path, file);
      survey.files.push_back(path);
      // Heights are already absolute, so the shift back to projected coordinates is in plan only.
      const Eigen::Vector3d offset(centre.x(), centre.y(), 0.0);
      survey.truePositions.push_back(flown.position + offset);
      survey.gpsPositions.push_back(flown.gpsPosition + offset);
      survey.frames.push_back(trueFrame(geometry, survey.truePositions.back(), flown.orientation));
      survey.flownArea.extend(survey.truePositions.back().head<2>());
    }
  }
}

}  // namespace

// The seed is the only thing that differs between calls. A reliefM above 0 is what selects
// flyOverRelief, where the noise settings are used. folder is not set here, and makeThermalSurvey
// writes its files under it.
ThermalSurveySetup reliefFlight(unsigned seed) {
  ThermalSurveySetup setup;
  setup.templatePath =
      std::string(QUARN_SHARED_DATA_DIR) + "/dji-thermal-rjpeg/images/DJI_H20T.jpg";
  setup.fieldPath = std::string(QUARN_SHARED_DATA_DIR) + "/rasterio-testdata/tests/data/cogeo.tif";
  setup.seed = seed;
  setup.reliefM = 7.0;
  setup.noise.gpsSigmaHorizontalM = 1.5;
  setup.noise.gpsSigmaVerticalM = 2.0;
  setup.noise.altitudeSigmaM = 0.3;
  setup.noise.attitudeSigmaDeg = 0.5;
  setup.noise.gimbalNoiseDeg = Eigen::Vector3d(0.5, 0.5, 1.0);
  setup.noise.flightTiltDeg = 2.0;
  return setup;
}

ThermalSurvey makeThermalSurvey(const ThermalSurveySetup& setup) {
  ThermalSurvey survey;
  survey.projection = kProjection;
  const coordinates::ProjectedCoordinates projection(survey.projection);
  image::Metadata sample;
  const geocamera::RigGeometry geometry = databaseGeometry(setup.templatePath, sample);
  const GpsCoordinates place = coordinateFromMetadata(sample);
  // The template's own GPS position becomes the centre of the field.
  const Eigen::Vector2d centre = projection.latLngToMeters({place.latitude, place.longitude});
  const double focal = geometry.lensParameters.focal;
  // Metres on the ground per pixel straight below: 60 m at a focal length of 1200 px give 0.05 m.
  survey.groundSampleDistanceM = setup.heightAboveGroundM / focal;

  const Eigen::Vector2d footprint = Eigen::Vector2d(double(geometry.dimensions.numCols()),
                                                    double(geometry.dimensions.numRows())) *
                                    survey.groundSampleDistanceM;
  // n captures in a line have n - 1 gaps: 5 columns 20 m apart span 80 m.
  const Eigen::Vector2d extent(setup.spacingEastM * (setup.columns - 1),
                               setup.spacingNorthM * (setup.rows - 1));
  // Half a footprint sticks out on either side of the outermost captures, so one whole footprint
  // is added. The longer direction sets the square: an extent of 80 x 60 m and a footprint of 32 x
  // 26 m give 112 * 1.2 = 134.4 m.
  const stitching::testing::PlaneTexture texture =
      greyField(setup.fieldPath, centre, (extent + footprint).maxCoeff() * kTextureMargin,
                setup.groundAltitudeM);
  survey.truthPath = setup.folder + "/truth.tif";
  stitching::testing::writeTexture(texture, survey.projection, survey.truthPath);

  const Bytes sampleBytes = readBytes(setup.templatePath);
  // Only the relief flight fills the elevation path, the lists of true and GPS positions and the
  // flown area; a flat survey leaves them as constructed.
  if (setup.reliefM > 0.0) {
    flyOverRelief(setup, geometry, projection, centre, extent, texture, sampleBytes, survey);
    return survey;
  }
  const double altitude = setup.groundAltitudeM + setup.heightAboveGroundM;

  for (int row = 0; row < setup.rows; ++row) {
    for (int column = 0; column < setup.columns; ++column) {
      // Every row runs from west to east here: with 5 columns, row 2 and column 1 give index 11,
      // the file DJI_0012_T.JPG and a time of 22 s.
      const int index = row * setup.columns + column;
      const Eigen::Vector2d metres =
          centre - extent / 2.0 +
          Eigen::Vector2d(column * setup.spacingEastM, row * setup.spacingNorthM);
      stitching::testing::CameraSetup camera;
      camera.geometries = {geometry};
      camera.position = Eigen::Vector3d(metres.x(), metres.y(), altitude);
      camera.orientation = stitching::testing::gimbalOrientation(0.0, -90.0, 0.0);
      // Without a ground argument, unlike in the relief flight, the scene is the texture's plane
      // at groundAltitudeM.
      const cv::Mat frame = stitching::testing::renderCapture(
          *stitching::testing::makeCamera(camera, "capture"), texture);

      char name[32];
      std::snprintf(name, sizeof name, "DJI_%04d_T.JPG", index + 1);
      const std::string path = setup.folder + "/" + name;
      writeBytes(path, sampleBytes);
      // straight down, the image top to the north; the aircraft level, heading north
      tagCapture(path, projection.metersToLatLng(metres), altitude, setup.heightAboveGroundM,
                 2 * index, CaptureAngles{});
      Bytes file = readBytes(path);
      replaceVisibleImage(file, encodeJpeg(frame));
      writeBytes(path, file);
      survey.files.push_back(path);
      // No noise is drawn on this path, so the true pose and the tagged one differ only by the
      // rounding of the tags.
      survey.frames.push_back(trueFrame(geometry, camera.position, camera.orientation));
    }
  }
  return survey;
}

}  // namespace quarn::pipeline::testing
