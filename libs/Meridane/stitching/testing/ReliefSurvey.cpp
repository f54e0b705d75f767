/*
 * Builds a synthetic drone survey over a ground given by formulas, together with the truth to
 * compare results against. makeReliefSurvey derives a camera from the setup, draws every noisy
 * pose in flight order, then ray-traces and tags the JPEGs in parallel and finally writes the true
 * orthomosaic, elevation raster and pose table. Images, rasters and mesh all sample the same
 * ReliefGround, so they agree with one another by construction. Work runs in local metres around
 * survey.centre; poses are moved to projected coordinates only in the last step, so code that
 * queries the ground must subtract the centre after that.
 */
#include "Meridane/stitching/testing/ReliefSurvey.h"

#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <exiv2/exiv2.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <limits>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "Meridane/stitching/testing/ValueNoise.h"
#include "Velmora/ioimage/setup/XmpToolkitLock.h"

namespace quarn::stitching::testing {

namespace {

// The lens calibration's principal point, from the frame centre, in full-frame pixels.
const Eigen::Vector2d kFullPrincipalOffset(14.2, -9.6);

// The site: on the central meridian of UTM zone 32N, ground about 420 m above sea level.
constexpr double kLatitude = 46.8;
constexpr double kLongitude = 9.0;
constexpr const char* kProjection = "EPSG:32632";
constexpr double kMeanGroundHeightM = 420.0;

constexpr double kElevationCellM = 0.5;
// Added on all sides of the ground the frames see, before the truth box is widened to whole
// metres.
constexpr double kTruthMarginM = 2.0;

// Field colours: soil, stubble, grass, crops.
constexpr std::array<std::array<float, 3>, 6> kFieldColours = {{{150.f, 112.f, 80.f},
                                                                {196.f, 170.f, 116.f},
                                                                {96.f, 138.f, 70.f},
                                                                {128.f, 160.f, 84.f},
                                                                {170.f, 140.f, 100.f},
                                                                {80.f, 110.f, 64.f}}};
constexpr double kFieldCellM = 28.0;
constexpr double kDotCellM = 1.5;

// The field under p: the nearest of one jittered seed per cell of the field grid.
std::array<float, 3> fieldColour(const Eigen::Vector2d& p) {
  // Floor, not a plain cast, keeps cells equally wide across zero: x = -3 falls in cell -1, while
  // truncation would merge -28 to 28 into cell 0.
  const auto ci = static_cast<std::int64_t>(std::floor(p.x() / kFieldCellM));
  const auto cj = static_cast<std::int64_t>(std::floor(p.y() / kFieldCellM));
  double best = std::numeric_limits<double>::max();
  std::uint64_t owner = 0;
  // A neighbouring cell's seed can lie nearer to p than the seed of p's own cell, so the ring of
  // eight cells around it is searched too.
  for (std::int64_t i = ci - 1; i <= ci + 1; ++i) {
    for (std::int64_t j = cj - 1; j <= cj + 1; ++j) {
      const Eigen::Vector2d seed((double(i) + lattice(i, j, 11)) * kFieldCellM,
                                 (double(j) + lattice(i, j, 12)) * kFieldCellM);
      const double distance = (seed - p).squaredNorm();
      // The strict comparison keeps the first seed on a tie, so the choice depends on p alone.
      if (distance < best) {
        best = distance;
        // The colour is drawn from the owning cell's indices, so all points of one field agree on
        // it. Negative indices wrap as unsigned numbers, which is well defined.
        owner = mixBits(static_cast<std::uint64_t>(i) * 31 + static_cast<std::uint64_t>(j));
      }
    }
  }
  return kFieldColours[owner % kFieldColours.size()];
}

// Stones and bushes: in some cells of a 1.5 m grid one dark or light disc of 0.12 to 0.35 m.
double dotFactor(const Eigen::Vector2d& p) {
  const auto i = static_cast<std::int64_t>(std::floor(p.x() / kDotCellM));
  const auto j = static_cast<std::int64_t>(std::floor(p.y() / kDotCellM));
  // Cells whose draw is above 0.35 hold no disc and leave the brightness unchanged.
  if (lattice(i, j, 21) > 0.35) return 1.0;
  const double radius = 0.12 + 0.23 * lattice(i, j, 22);
  // For lattice values from 0 to 1 the centre stays at least one radius away from the cell's
  // edges: with radius 0.3 it lies 0.3 to 1.2 m into the 1.5 m cell. A disc thus never crosses
  // into another cell, and looking at p's own cell is enough.
  const Eigen::Vector2d centre(
      (double(i) * kDotCellM) + radius + (kDotCellM - 2.0 * radius) * lattice(i, j, 23),
      (double(j) * kDotCellM) + radius + (kDotCellM - 2.0 * radius) * lattice(i, j, 24));
  if ((p - centre).squaredNorm() > radius * radius) return 1.0;
  // Factors on the brightness in ReliefGround::colour: 0.35 for a dark disc, 1.45 for a light one.
  return lattice(i, j, 25) < 0.5 ? 0.35 : 1.45;
}

// Hills: two crossed waves and one diagonal wave, their sum within ±1.
constexpr double kHillA = 0.55;
// The two amplitudes add up to 1, so heights stay within the relief of the mean: 7 m of relief
// around 420 m gives at most 413 to 427 m. Changing one amplitude means changing the other.
constexpr double kHillB = 0.45;
// Radians per metre: the first crossed wave repeats every 170 m along x.
const double kKx = 2.0 * M_PI / 170.0;
const double kKy = 2.0 * M_PI / 130.0;
// (0.8, 0.6) has length 1, so the diagonal wave really repeats every 95 m along its direction.
const Eigen::Vector2d kKd = 2.0 * M_PI / 95.0 * Eigen::Vector2d(0.8, 0.6);

// A perspective camera with Brown distortion in the pixel convention of the processing
// libraries: the image spans [0, cols] x [0, rows], pixel (c, r) has its centre at
// (c + 0.5, r + 0.5).
struct SurveyCamera {
  long cols = 0;
  long rows = 0;
  double focal = 0.0;
  // Measured from the image corner in pixels, not as an offset from the frame centre; dewarpData
  // subtracts the centre again.
  Eigen::Vector2d principal = Eigen::Vector2d::Zero();
  BrownLens lens;

  // The undistorted normalised coordinates of image point (u, v).
  Eigen::Vector2d undistort(double u, double v) const {
    const double xd = (u - principal.x()) / focal;
    const double yd = (v - principal.y()) / focal;
    double x = xd;
    double y = yd;
    // Inverts the lens model by fixed-point iteration: the distortion is evaluated at the current
    // estimate and taken off the distorted point. With only k1 = -0.012 and xd = 0.5, yd = 0, the
    // estimate goes from 0.5 to 0.501505 and then 0.501514. If 30 rounds do not settle it, the
    // last estimate is returned without any signal.
    for (int i = 0; i < 30; ++i) {
      const double r2 = x * x + y * y;
      const double radial = 1.0 + r2 * (lens.k1 + r2 * (lens.k2 + r2 * lens.k3));
      const double dx = 2.0 * lens.p1 * x * y + lens.p2 * (r2 + 2.0 * x * x);
      const double dy = lens.p1 * (r2 + 2.0 * y * y) + 2.0 * lens.p2 * x * y;
      const double nx = (xd - dx) / radial;
      const double ny = (yd - dy) / radial;
      const bool settled = std::abs(nx - x) < 1e-13 && std::abs(ny - y) < 1e-13;
      x = nx;
      y = ny;
      if (settled) break;
    }
    return {x, y};
  }
};

// Millimetres per pixel of the full frame; a reduced frame's pixels are larger by 1 / frameScale.
double pixelPitchMm(const ReliefSurveySetup& setup) { return setup.sensorWidthMm / setup.fullCols; }

// Pixel counts, focal length and principal point offset shrink by the same factor, so the field of
// view is kept up to the rounding of the frame size. The lens coefficients act on normalised
// coordinates and therefore need no scaling.
SurveyCamera surveyCamera(const ReliefSurveySetup& setup) {
  SurveyCamera camera;
  camera.cols = std::lround(setup.fullCols * setup.frameScale);
  camera.rows = std::lround(setup.fullRows * setup.frameScale);
  camera.focal = setup.focalMm / pixelPitchMm(setup) * setup.frameScale;
  camera.principal = Eigen::Vector2d(camera.cols * 0.5, camera.rows * 0.5) +
                     kFullPrincipalOffset * setup.frameScale;
  camera.lens = setup.lens;
  return camera;
}

// Runs work(i) for i in [0, count) on `threads` threads.
template <class Work>
void parallelFor(std::size_t count, std::size_t threads, const Work& work) {
  // The workers take indices from this shared counter, so each index is handed out once and slow
  // items do not hold up the others.
  std::atomic<std::size_t> next{0};
  std::mutex failureMutex;
  std::exception_ptr failure;
  std::vector<std::thread> workers;
  // A thread count of zero still starts one worker, so the work is done in any case.
  for (std::size_t w = 0; w < std::max<std::size_t>(1, threads); ++w) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) {
        // An exception leaving a thread's function would end the program. The first one is kept
        // for the caller and later ones are dropped; the remaining indices are still worked
        // through.
        try {
          work(i);
        } catch (...) {
          const std::lock_guard<std::mutex> lock(failureMutex);
          if (!failure) failure = std::current_exception();
        }
      }
    });
  }
  // All workers must be joined before the rethrow, because they hold references to this function's
  // locals.
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
}

// The capture of `pose`: each pixel the mean colour of the ground seen by four rays through it.
cv::Mat renderCapture(const ReliefGround& ground, const SurveyCamera& camera,
                      const Eigen::Vector3d& centre, const Eigen::Matrix3d& worldFromCamera,
                      double meanHeight) {
  cv::Mat bgr(static_cast<int>(camera.rows), static_cast<int>(camera.cols), CV_8UC3);
  for (int r = 0; r < bgr.rows; ++r) {
    auto* row = bgr.ptr<cv::Vec3b>(r);
    for (int c = 0; c < bgr.cols; ++c) {
      std::array<float, 3> sum{};
      for (int k = 0; k < 4; ++k) {
        // k = 0 to 3 gives the offsets (0.25, 0.25), (0.75, 0.25), (0.25, 0.75) and (0.75, 0.75),
        // whose mean is the pixel centre at +0.5. The true orthomosaic uses the same pattern on
        // the ground.
        const double u = c + 0.25 + 0.5 * (k % 2);
        const double v = r + 0.25 + 0.5 * (k / 2);
        const Eigen::Vector2d xy = camera.undistort(u, v);
        // The direction is not of unit length, which is fine: meetGround solves for a multiple of
        // it.
        const Eigen::Vector3d direction = worldFromCamera * Eigen::Vector3d(xy.x(), xy.y(), 1.0);
        const Eigen::Vector3d hit = meetGround(ground, centre, direction, meanHeight);
        // A ray without a hit adds nothing, yet the sum is still divided by four, so such a pixel
        // darkens and turns black when all four rays miss.
        if (!hit.allFinite()) continue;
        const std::array<float, 3> colour = ground.colour(hit.head<2>());
        for (int b = 0; b < 3; ++b) sum[b] += colour[b];
      }
      for (int b = 0; b < 3; ++b) {
        // Colours are held as red, green, blue, while OpenCV stores blue first: b = 0 goes to
        // channel 2.
        row[c][2 - b] = cv::saturate_cast<unsigned char>(std::lround(sum[b] / 4.0f));
      }
    }
  }
  return bgr;
}

// Positive values get an explicit plus sign: 421.5 with two decimals becomes "+421.50".
std::string signedText(double value, int decimals) {
  std::ostringstream text;
  text << std::showpos << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// Captures are three seconds apart: index 25 is 75 seconds in and gives 10:01:15. The hour is
// fixed and the minutes wrap, so from index 1200 on the times repeat.
std::string dateTime(std::size_t index) {
  const std::size_t seconds = 3 * index;
  char text[32];
  std::snprintf(text, sizeof text, "2021:05:14 10:%02zu:%02zu", (seconds / 60) % 60, seconds % 60);
  return text;
}

// Splits an angle into the three rationals EXIF expects: 46.51 becomes 46 degrees, 30 minutes and
// 36 seconds. The sign is dropped here, so the caller must write it as the N/S or E/W reference.
Exiv2::URationalValue degreesMinutesSeconds(double degrees) {
  degrees = std::abs(degrees);
  const auto whole = static_cast<std::uint32_t>(std::floor(degrees));
  const double minutes = (degrees - whole) * 60.0;
  const auto wholeMinutes = static_cast<std::uint32_t>(std::floor(minutes));
  const double seconds = (minutes - wholeMinutes) * 60.0;
  Exiv2::URationalValue value;
  value.value_.emplace_back(whole, 1);
  value.value_.emplace_back(wholeMinutes, 1);
  // A millionth of an arc second is about 0.03 mm on the ground, so rounding here does not blur
  // the simulated GPS error.
  value.value_.emplace_back(static_cast<std::uint32_t>(std::lround(seconds * 1e6)), 1000000);
  return value;
}

// Rounds to the nearest 1 / denominator: 498.217 with 1000 becomes 498217/1000. The value must not
// be negative, as the numerator is unsigned.
Exiv2::URationalValue rational(double value, std::uint32_t denominator) {
  Exiv2::URationalValue result;
  result.value_.emplace_back(static_cast<std::uint32_t>(std::lround(value * denominator)),
                             denominator);
  return result;
}

// The tags a DJI camera of this kind writes: make, model, lens, exposure, GPS, and in XMP the
// altitudes, the gimbal and flight angles and the lens calibration of the raw frame.
struct CaptureTags {
  std::size_t index = 0;
  std::string model;
  long cols = 0;
  long rows = 0;
  double focalMm = 0.0;
  std::uint16_t focal35mm = 0;  // the focal length of the same view on a 36 x 24 mm frame
  coordinates::LatLng place;
  double altitudeM = 0.0;
  double relativeAltitudeM = 0.0;
  Eigen::Vector3d gimbalDeg = Eigen::Vector3d::Zero();  // yaw, pitch, roll
  double flightYawDeg = 0.0;
  double flightPitchDeg = 0.0;
  double flightRollDeg = 0.0;
  // Left empty when the capture should carry no calibration; writeTags then omits both dewarp
  // tags.
  std::string dewarpData;
};

void writeTags(const std::string& path, const CaptureTags& tags) {
  // makeReliefSurvey calls this from several threads, while the XMP toolkit behind Exiv2 keeps
  // global state. The lock is held until the function returns, so tagging runs one file at a time.
  const auto xmpLock = velmora::ioimage::lockXmpToolkit();
  // Done once per process and before any key with this prefix is built, since Exiv2 looks the
  // prefix up in its registered namespaces.
  static const bool registered = [] {
    Exiv2::XmpProperties::registerNs("http://www.dji.com/drone-dji/1.0/", "drone-dji");
    return true;
  }();
  (void)registered;
  // Opens the existing file and changes its metadata in place, so the JPEG must have been written
  // before.
  auto image = Exiv2::ImageFactory::open(path);
  image->readMetadata();
  Exiv2::ExifData& exif = image->exifData();
  exif["Exif.Image.Make"] = "DJI";
  exif["Exif.Image.Model"] = tags.model;
  // The integer type on the right selects the EXIF type that Exiv2 stores, so these casts are part
  // of the format: 16 bits give a SHORT.
  exif["Exif.Image.Orientation"] = std::uint16_t(1);
  exif["Exif.Image.Software"] = "v01.04.0300";
  exif["Exif.Image.DateTime"] = dateTime(tags.index);
  exif["Exif.Photo.DateTimeOriginal"] = dateTime(tags.index);
  exif["Exif.Photo.DateTimeDigitized"] = dateTime(tags.index);
  exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 640);
  exif["Exif.Photo.FNumber"] = Exiv2::URational(22, 10);
  exif["Exif.Photo.ISOSpeedRatings"] = std::uint16_t(100);
  exif["Exif.Photo.FocalLength"] =
      Exiv2::URational(static_cast<std::int32_t>(std::lround(tags.focalMm * 100.0)), 100);
  exif["Exif.Photo.FocalLengthIn35mmFilm"] = tags.focal35mm;
  exif["Exif.Photo.PixelXDimension"] = static_cast<std::uint32_t>(tags.cols);
  exif["Exif.Photo.PixelYDimension"] = static_cast<std::uint32_t>(tags.rows);
  exif["Exif.GPSInfo.GPSVersionID"] = "2 2 0 0";
  exif["Exif.GPSInfo.GPSLatitudeRef"] = tags.place.lat < 0.0 ? "S" : "N";
  exif["Exif.GPSInfo.GPSLatitude"] = degreesMinutesSeconds(tags.place.lat);
  exif["Exif.GPSInfo.GPSLongitudeRef"] = tags.place.lng < 0.0 ? "W" : "E";
  exif["Exif.GPSInfo.GPSLongitude"] = degreesMinutesSeconds(tags.place.lng);
  // Zero means above sea level. The altitude itself is unsigned, so this holds only for sites with
  // positive heights, such as this one.
  exif["Exif.GPSInfo.GPSAltitudeRef"] = std::uint8_t(0);
  exif["Exif.GPSInfo.GPSAltitude"] = rational(tags.altitudeM, 1000);
  Exiv2::XmpData& xmp = image->xmpData();
  xmp["Xmp.tiff.Make"] = "DJI";
  xmp["Xmp.tiff.Model"] = tags.model;
  xmp["Xmp.drone-dji.AbsoluteAltitude"] = signedText(tags.altitudeM, 2);
  xmp["Xmp.drone-dji.RelativeAltitude"] = signedText(tags.relativeAltitudeM, 2);
  // gimbalDeg is ordered yaw, pitch, roll, hence z for the roll.
  xmp["Xmp.drone-dji.GimbalRollDegree"] = signedText(tags.gimbalDeg.z(), 2);
  xmp["Xmp.drone-dji.GimbalYawDegree"] = signedText(tags.gimbalDeg.x(), 2);
  xmp["Xmp.drone-dji.GimbalPitchDegree"] = signedText(tags.gimbalDeg.y(), 2);
  xmp["Xmp.drone-dji.FlightRollDegree"] = signedText(tags.flightRollDeg, 2);
  xmp["Xmp.drone-dji.FlightYawDegree"] = signedText(tags.flightYawDeg, 2);
  xmp["Xmp.drone-dji.FlightPitchDegree"] = signedText(tags.flightPitchDeg, 2);
  // The pixels still contain the lens distortion, as renderCapture sends its rays through
  // undistort; these tags describe how to remove it.
  if (!tags.dewarpData.empty()) {
    xmp["Xmp.drone-dji.DewarpData"] = tags.dewarpData;
    xmp["Xmp.drone-dji.DewarpFlag"] = "0";
  }
  image->writeMetadata();
}

// DJI's lens calibration text: a date, then fx, fy, the principal point's offset from the
// frame centre, k1, k2, p1, p2, k3.
std::string dewarpData(const SurveyCamera& camera) {
  // The text wants the offset from the centre, in pixels of the reduced frame: at a scale of 0.25
  // the offset (14.2, -9.6) becomes (3.55, -2.4). Note that k3 comes last, after p1 and p2.
  const Eigen::Vector2d offset =
      camera.principal - Eigen::Vector2d(camera.cols * 0.5, camera.rows * 0.5);
  std::ostringstream text;
  text << std::setprecision(10) << "2021-04-30;" << camera.focal << "," << camera.focal << ","
       << offset.x() << "," << offset.y() << "," << camera.lens.k1 << "," << camera.lens.k2 << ","
       << camera.lens.p1 << "," << camera.lens.p2 << "," << camera.lens.k3;
  return text.str();
}

// A camera database document of the one reduced frame.
std::string reducedFrameDocument(const SurveyCamera& camera, const ReliefSurveySetup& setup) {
  DocumentCamera described;
  described.model = setup.model;
  described.nominalFocalMm = setup.focalMm;
  described.cols = camera.cols;
  described.rows = camera.rows;
  // A pixel of the reduced frame covers more of the sensor: at a scale of 0.25 its pitch is four
  // times larger. Pitch times focal length in pixels then gives the lens's focal length in
  // millimetres again.
  described.pixelPitchMm = pixelPitchMm(setup) / setup.frameScale;
  described.focalPx = camera.focal;
  described.principalPx = camera.principal;
  described.lens = camera.lens;
  return cameraDocument(described);
}

// A north-up raster of `bands` bands of `type` over the box with square cells, filled row
// block by row block by fill(firstRow, rowCount, buffer): band-interleaved by pixel.
template <class Fill>
void writeRaster(const std::string& path, const std::string& projection,
                 const Eigen::AlignedBox2d& box, double cell, int bands, GDALDataType type,
                 double noData, std::size_t threads, const Fill& fill) {
  // The drivers must be registered before the GTiff driver is looked up below.
  registerGdalDrivers();
  // Rounded up so that the cells cover the whole box. The grid is anchored at the north-west
  // corner, so any excess lies east and south: 10.2 m at 0.5 m cells gives 21 columns, or 10.5 m.
  const int cols = static_cast<int>(std::ceil(box.sizes().x() / cell));
  const int rows = static_cast<int>(std::ceil(box.sizes().y() / cell));
  char** options = nullptr;
  options = CSLSetNameValue(options, "TILED", "YES");
  options = CSLSetNameValue(options, "BIGTIFF", "IF_SAFER");
  if (bands > 1) options = CSLSetNameValue(options, "INTERLEAVE", "PIXEL");
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), cols, rows, bands, type, options));
  CSLDestroy(options);
  if (!dataset) throw std::runtime_error("cannot write " + path);
  // The origin is the top left corner and the row step is negative, so row 0 is the northernmost;
  // the fill functions count y down from the box's maximum to match.
  double transform[6] = {box.min().x(), cell, 0.0, box.max().y(), 0.0, -cell};
  dataset->SetGeoTransform(transform);
  dataset->SetProjection(wktOf(projection).c_str());
  // A NaN here means that the raster declares no no-data value.
  if (!std::isnan(noData)) {
    for (int b = 1; b <= bands; ++b) dataset->GetRasterBand(b)->SetNoDataValue(noData);
  }
  constexpr int kBlockRows = 256;
  const int pixelBytes = GDALGetDataTypeSizeBytes(type) * bands;
  std::vector<unsigned char> buffer;
  // Working in blocks of 256 rows bounds the memory however large the raster is. Only the filling
  // is parallel; the dataset is written by the calling thread once a block is complete.
  for (int top = 0; top < rows; top += kBlockRows) {
    const int count = std::min(kBlockRows, rows - top);
    // Widening count first makes the whole product size_t, so a wide raster does not overflow int.
    // The last block may have fewer rows.
    buffer.assign(static_cast<std::size_t>(count) * cols * pixelBytes, 0);
    parallelFor(static_cast<std::size_t>(count), threads, [&](std::size_t r) {
      // fill is called once per row with the raster's row number, the column count and the start
      // of that row. Rows do not overlap in the buffer, so no lock is needed.
      fill(top + static_cast<int>(r), cols,
           buffer.data() + r * static_cast<std::size_t>(cols) * pixelBytes);
    });
    // The spacings describe pixel-interleaved samples: for three byte bands, 3 bytes to the next
    // pixel, 3 * cols to the next row and 1 to the next band. They must match the layout that fill
    // writes.
    if (dataset->RasterIO(GF_Write, 0, top, cols, count, buffer.data(), cols, count, type, bands,
                          nullptr, pixelBytes, static_cast<GSpacing>(cols) * pixelBytes,
                          GDALGetDataTypeSizeBytes(type), nullptr) != CE_None) {
      throw std::runtime_error("cannot write " + path);
    }
  }
}

}  // namespace

// Writes lengths on the sensor in millimetres, converted from pixels with the pitch, except the
// pixel size, which is in micrometres. The principal point is written as it is given, without
// subtracting the frame centre.
std::string cameraDocument(const DocumentCamera& camera) {
  const double pitchMm = camera.pixelPitchMm;
  std::ostringstream text;
  // One fixed decimal is wanted only for the focal length in the name, where 4.73 reads "4.7". The
  // format is switched back right after it, as a coefficient of 0.0005 would otherwise print as
  // 0.0.
  text << std::setprecision(12) << "<cameraModelDB>\n<version>1</version>\n<cameras>\n"
       << "<camera name=\"" << camera.model << "_" << std::fixed << std::setprecision(1)
       << camera.nominalFocalMm << std::defaultfloat << std::setprecision(12) << "_" << camera.cols
       << "x" << camera.rows << "\">\n"
       << "<imageWidth>" << camera.cols << "</imageWidth>\n"
       << "<imageHeight>" << camera.rows << "</imageHeight>\n"
       << "<pixelSize>" << pitchMm * 1000.0 << "</pixelSize>\n"
       << "<principalPointXmm>" << camera.principalPx.x() * pitchMm << "</principalPointXmm>\n"
       << "<principalPointYmm>" << camera.principalPx.y() * pitchMm << "</principalPointYmm>\n"
       << "<lensType>perspective</lensType>\n"
       << "<focalLengthmm>" << camera.focalPx * pitchMm << "</focalLengthmm>\n"
       << "<distortion>5</distortion>\n"
       << "<radialK1>" << camera.lens.k1 << "</radialK1>\n"
       << "<radialK2>" << camera.lens.k2 << "</radialK2>\n"
       << "<radialK3>" << camera.lens.k3 << "</radialK3>\n"
       << "<tangentialT1>" << camera.lens.p1 << "</tangentialT1>\n"
       << "<tangentialT2>" << camera.lens.p2 << "</tangentialT2>\n"
       << "<cameraModelSource>internalDB</cameraModelSource>\n<bandConfig>\n"
       << "<band name=\"Red\" centralWaveLength=\"660\" width=\"0\" weight=\"0.2126\"/>\n"
       << "<band name=\"Green\" centralWaveLength=\"550\" width=\"0\" weight=\"0.7152\"/>\n"
       << "<band name=\"Blue\" centralWaveLength=\"470\" width=\"0\" weight=\"0.0722\"/>\n"
       << "</bandConfig>\n</camera>\n</cameras>\n</cameraModelDB>\n";
  return text.str();
}

// Where the ray from `centre` along `direction` meets the ground (the ground's coordinates);
// NaN when the search does not settle.
Eigen::Vector3d meetGround(const ReliefGround& ground, const Eigen::Vector3d& centre,
                           const Eigen::Vector3d& direction, double startHeight) {
  // Newton's method starts where the ray crosses the level plane at startHeight: from 500 m down
  // to 420 m with a z component of -1, t is 80. A horizontal ray makes t non-finite, never passes
  // the test below and ends as NaN.
  double t = (startHeight - centre.z()) / direction.z();
  for (int i = 0; i < 20; ++i) {
    const Eigen::Vector3d point = centre + t * direction;
    const Eigen::Vector2d xy = point.head<2>();
    const double gap = point.z() - ground.height(xy);
    // The rate at which the gap above the ground changes with t: the ray's own fall less the rise
    // of the terrain along its path. It relies on gradient being the exact derivative of height.
    const double slope = direction.z() - ground.gradient(xy).dot(direction.head<2>());
    const double step = gap / slope;
    t -= step;
    if (std::abs(step) < 1e-9) return centre + t * direction;
  }
  // Callers test the result with allFinite before using it.
  return Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
}

void writeGroundHeights(const ReliefGround& ground, const std::string& projection,
                        const Eigen::Vector2d& centre, const Eigen::AlignedBox2d& box, double cellM,
                        const std::string& path, std::size_t threads) {
  // The box arrives in the ground's local coordinates. Only the georeferencing is shifted by the
  // centre; the heights below are asked for at local points.
  const Eigen::AlignedBox2d projected(box.min() + centre, box.max() + centre);
  writeRaster(path, projection, projected, cellM, 1, GDT_Float32, -10000.0, threads,
              [&](int row, int cols, unsigned char* out) {
                auto* heights = reinterpret_cast<float*>(out);
                for (int c = 0; c < cols; ++c) {
                  // Heights are taken at cell centres: with a box starting at x = -100 and 0.5 m
                  // cells, column 0 is sampled at -99.75.
                  const Eigen::Vector2d p(box.min().x() + (c + 0.5) * cellM,
                                          box.max().y() - (row + 0.5) * cellM);
                  heights[c] = static_cast<float>(ground.height(p));
                }
              });
}

// Attitude and GPS errors come from one generator; altitude and tag noise come from a second one.
// Switching gimbal or flight angle noise on therefore leaves the attitude and GPS draws of a seed
// as they were.
FlightDraws::FlightDraws(const FlightNoise& noise, unsigned seed)
    : m_noise(noise), m_random(seed), m_tagRandom(seed + 1) {}

// Each call advances the generators, so a capture's noise depends on how many calls came before
// it. Call it in flight order and from one thread.
FlownCapture FlightDraws::next(const Eigen::Vector3d& planned, double yawDeg) {
  FlownCapture capture;
  capture.position =
      planned + Eigen::Vector3d(0.0, 0.0, m_noise.altitudeSigmaM * m_tagNormal(m_tagRandom));
  // Three normal draws, once normalised, give an axis with no preferred direction.
  const Eigen::Vector3d axis(m_normal(m_random), m_normal(m_random), m_normal(m_random));
  const double tilt = m_noise.attitudeSigmaDeg * M_PI / 180.0 * m_normal(m_random);
  // The tilt multiplies from the left, so it turns the downward-looking camera about an axis given
  // in world coordinates.
  capture.orientation =
      Eigen::AngleAxisd(tilt, axis.normalized()) * gimbalOrientation(yawDeg, -90.0, 0.0);
  // Without gimbal noise the tag states the planned angles, not the slightly tilted true ones.
  capture.gimbalDeg = Eigen::Vector3d(yawDeg, -90.0, 0.0);
  // With noise the tag starts from the true orientation instead, so it differs from the truth by
  // the noise alone.
  if (!m_noise.gimbalNoiseDeg.isZero()) {
    const Eigen::Vector3d angles = gimbalAngles(capture.orientation);
    // The noise is stored in the opposite order to the angles: its z component applies to the yaw,
    // its x component to the roll.
    capture.gimbalDeg =
        angles + Eigen::Vector3d(m_noise.gimbalNoiseDeg.z() * m_tagNormal(m_tagRandom),
                                 m_noise.gimbalNoiseDeg.y() * m_tagNormal(m_tagRandom),
                                 m_noise.gimbalNoiseDeg.x() * m_tagNormal(m_tagRandom));
    // DJI writes yaw within [-180, 180]
    capture.gimbalDeg.x() = std::remainder(capture.gimbalDeg.x(), 360.0);
  }
  // The GPS error is added to the position actually flown, altitude deviation included, not to the
  // planned one.
  capture.gpsPosition =
      capture.position + Eigen::Vector3d(m_noise.gpsSigmaHorizontalM * m_normal(m_random),
                                         m_noise.gpsSigmaHorizontalM * m_normal(m_random),
                                         m_noise.gpsSigmaVerticalM * m_normal(m_random));
  if (m_noise.flightTiltDeg > 0.0) {
    capture.flightPitchDeg = m_noise.flightTiltDeg * m_uniform(m_tagRandom);
    capture.flightRollDeg = m_noise.flightTiltDeg * m_uniform(m_tagRandom);
  }
  return capture;
}

// Texture wavelengths halve from 12 m down to the finest detail: for 0.1 m they are 12, 6, 3, 1.5,
// 0.75, 0.375 and 0.1875. The finest detail must be above zero, or the loop would not end; above
// 12 m there is no texture.
ReliefGround::ReliefGround(double meanHeightM, double reliefM, double finestDetailM)
    : m_meanHeight(meanHeightM), m_relief(reliefM) {
  for (double wavelength = 12.0; wavelength >= finestDetailM; wavelength /= 2.0) {
    m_wavelengths.push_back(wavelength);
  }
}

double ReliefGround::height(const Eigen::Vector2d& p) const {
  return m_meanHeight +
         m_relief * (kHillA * std::sin(kKx * p.x() + 0.7) * std::cos(kKy * p.y() - 0.4) +
                     kHillB * std::sin(kKd.dot(p) + 1.9));
}

// The derivative of height, term by term. Amplitudes, wave numbers and phases must stay the same
// in both, since meetGround's steps depend on it.
Eigen::Vector2d ReliefGround::gradient(const Eigen::Vector2d& p) const {
  const double a = kKx * p.x() + 0.7;
  const double b = kKy * p.y() - 0.4;
  const double diagonal = kHillB * std::cos(kKd.dot(p) + 1.9);
  return m_relief * Eigen::Vector2d(kHillA * kKx * std::cos(a) * std::cos(b) + diagonal * kKd.x(),
                                    -kHillA * kKy * std::sin(a) * std::sin(b) + diagonal * kKd.y());
}

std::array<float, 3> ReliefGround::colour(const Eigen::Vector2d& p) const {
  double detail = 0.0;
  double weights = 0.0;
  double weight = 1.0;
  for (std::size_t o = 0; o < m_wavelengths.size(); ++o) {
    // Subtracting 0.5 centres the noise so that it brightens and darkens alike; the last argument
    // differs for each wavelength, which keeps the layers from repeating one pattern.
    detail +=
        weight * (valueNoise(p.x() / m_wavelengths[o], p.y() / m_wavelengths[o], o + 1) - 0.5);
    weights += weight;
    weight *= 0.72;
  }
  // Dividing by the sum of weights keeps the contrast independent of the number of wavelengths. A
  // weighted mean of 0.2 gives 0.84, which turns a red of 150 into 126. With no wavelengths the
  // lower bound avoids 0 / 0 and leaves 0.62.
  const double luminance = (0.62 + 1.1 * detail / std::max(weights, 1e-12)) * dotFactor(p);
  const std::array<float, 3> field = fieldColour(p);
  std::array<float, 3> colour;
  for (int b = 0; b < 3; ++b) {
    colour[b] = std::clamp(static_cast<float>(field[b] * luminance), 0.0f, 255.0f);
  }
  return colour;
}

std::vector<std::string> ReliefSurvey::imagePaths() const {
  std::vector<std::string> paths;
  for (const SurveyPose& pose : poses) paths.push_back(pose.path);
  return paths;
}

// Fields that are not set here, the output folder among them, keep their defaults.
ReliefSurveySetup djiFlightPlan() {
  ReliefSurveySetup setup;
  setup.lines = 7;
  setup.imagesPerLine = 8;
  setup.sideOverlap = 0.70;
  setup.reliefM = 7.0;
  setup.overTakeOff = true;
  setup.altitudeSigmaM = 0.3;
  setup.focalMm = 4.73;
  setup.sensorWidthMm = 6.17;
  setup.lens = BrownLens{-0.012, 0.008, 0.0005, -0.0003, 0.0};
  setup.gimbalNoiseDeg = Eigen::Vector3d(0.5, 0.5, 1.0);
  setup.flightTiltDeg = 2.0;
  return setup;
}

// The folder must already exist, since no step creates it. All random draws are made before the
// threads start, so the thread count does not affect the flight. Throws when a file cannot be
// written.
ReliefSurvey makeReliefSurvey(const ReliefSurveySetup& setup) {
  ReliefSurvey survey;
  survey.projection = kProjection;
  const coordinates::ProjectedCoordinates projection(survey.projection);
  survey.centre = projection.latLngToMeters({kLatitude, kLongitude});
  survey.meanGroundHeightM = kMeanGroundHeightM;
  const SurveyCamera camera = surveyCamera(setup);
  // Ground metres per pixel at the nominal height: 100 m with a focal length of 4000 pixels gives
  // 0.025 m.
  survey.gsdM = setup.heightAboveGroundM / camera.focal;
  // A camera document is made only for a reduced frame size; at full size cameraXml stays empty.
  if (camera.cols != setup.fullCols || camera.rows != setup.fullRows) {
    if (setup.calibratedCamera) {
      survey.cameraXml = reducedFrameDocument(camera, setup);
    } else {
      // The document deliberately differs from the camera that renders the images: default focal
      // length and sensor width, no distortion and a centred principal point. The true lens must
      // then be found from the images.
      ReliefSurveySetup nominal;
      nominal.frameScale = setup.frameScale;
      nominal.model = setup.model;
      nominal.fullCols = setup.fullCols;
      nominal.fullRows = setup.fullRows;
      nominal.lens = BrownLens{0.0, 0.0, 0.0, 0.0, 0.0};
      SurveyCamera believed = surveyCamera(nominal);
      believed.principal = Eigen::Vector2d(believed.cols * 0.5, believed.rows * 0.5);
      survey.cameraXml = reducedFrameDocument(believed, nominal);
    }
  }
  // The finest texture is tied to the pixel size, so the ground holds no noise wavelength shorter
  // than 2.5 pixels.
  survey.ground = ReliefGround(kMeanGroundHeightM, setup.reliefM, 2.5 * survey.gsdM);
  const ReliefGround& ground = survey.ground;

  // Lines run north and south, the frame's long side across them.
  const double along = (1.0 - setup.forwardOverlap) * camera.rows * survey.gsdM;
  const double across = (1.0 - setup.sideOverlap) * camera.cols * survey.gsdM;
  FlightNoise noise;
  noise.gpsSigmaHorizontalM = setup.gpsSigmaHorizontalM;
  noise.gpsSigmaVerticalM = setup.gpsSigmaVerticalM;
  noise.altitudeSigmaM = setup.altitudeSigmaM;
  noise.attitudeSigmaDeg = setup.attitudeSigmaDeg;
  noise.gimbalNoiseDeg = setup.gimbalNoiseDeg;
  noise.flightTiltDeg = setup.flightTiltDeg;
  FlightDraws draws(noise, setup.seed);
  // Ten metres outside the south-west corner of the flight grid, on both axes.
  const Eigen::Vector2d takeOff(-0.5 * (setup.lines - 1.0) * across - 10.0,
                                -0.5 * (setup.imagesPerLine - 1.0) * along - 10.0);
  // One planned altitude for the whole flight. Counted from the take-off point, the height above
  // the mean ground shifts by the relief there.
  const double altitude =
      (setup.overTakeOff ? ground.height(takeOff) : kMeanGroundHeightM) + setup.heightAboveGroundM;
  const double relativeOffset = altitude - ground.height(takeOff);
  std::vector<CaptureTags> tags;
  for (std::size_t line = 0; line < setup.lines; ++line) {
    const bool north = line % 2 == 0;
    for (std::size_t k = 0; k < setup.imagesPerLine; ++k) {
      // j counts from south to north whatever the flight direction: with 8 images per line, the
      // first capture of a southbound line has j = 7.
      const std::size_t j = north ? k : setup.imagesPerLine - 1 - k;
      SurveyPose pose;
      // Centres the grid on the origin: of 7 lines the first lies at -3 spacings and the last at
      // +3.
      const Eigen::Vector2d local((double(line) - 0.5 * (setup.lines - 1.0)) * across,
                                  (double(j) - 0.5 * (setup.imagesPerLine - 1.0)) * along);
      const double yaw = north ? 0.0 : 180.0;
      const FlownCapture flown = draws.next(Eigen::Vector3d(local.x(), local.y(), altitude), yaw);
      pose.position = flown.position;
      pose.orientation = flown.orientation;
      pose.gpsPosition = flown.gpsPosition;
      char name[32];
      std::snprintf(name, sizeof name, "DJI_%04zu.JPG", survey.poses.size() + 1);
      pose.path = setup.folder + "/" + name;
      CaptureTags capture;
      capture.index = survey.poses.size();
      capture.cols = camera.cols;
      capture.rows = camera.rows;
      capture.model = setup.model;
      capture.focalMm = setup.focalMm;
      const double sensorHeightMm = setup.sensorWidthMm * setup.fullRows / setup.fullCols;
      // Equivalent by the ratio of the frame diagonals: 4.73 mm on a 6.17 mm wide 4:3 sensor gives
      // 26.5, stored as 27.
      capture.focal35mm =
          static_cast<std::uint16_t>(std::lround(setup.focalMm * std::hypot(36.0, 24.0) /
                                                 std::hypot(setup.sensorWidthMm, sensorHeightMm)));
      capture.place = projection.metersToLatLng(survey.centre + pose.gpsPosition.head<2>());
      capture.altitudeM = pose.gpsPosition.z();
      capture.relativeAltitudeM = pose.gpsPosition.z() - relativeOffset;
      capture.gimbalDeg = flown.gimbalDeg;
      capture.flightYawDeg = std::remainder(yaw, 360.0);
      capture.flightPitchDeg = flown.flightPitchDeg;
      capture.flightRollDeg = flown.flightRollDeg;
      if (setup.calibratedCamera) capture.dewarpData = dewarpData(camera);
      // tags and poses grow together, and the rendering below relies on sharing one index between
      // them.
      tags.push_back(capture);
      survey.poses.push_back(pose);
    }
  }

  // Each item reads shared data and writes only its own file. The image has to be written first,
  // because writeTags opens it again.
  parallelFor(survey.poses.size(), setup.threads, [&](std::size_t i) {
    const SurveyPose& pose = survey.poses[i];
    const cv::Mat bgr = renderCapture(ground, camera, pose.position,
                                      pose.orientation.toRotationMatrix(), kMeanGroundHeightM);
    if (!cv::imwrite(pose.path, bgr, {cv::IMWRITE_JPEG_QUALITY, setup.jpegQuality})) {
      throw std::runtime_error("cannot write " + pose.path);
    }
    writeTags(pose.path, tags[i]);
  });

  // The true rasters cover every ground point that a frame's border sees.
  Eigen::AlignedBox2d covered;
  for (const SurveyPose& pose : survey.poses) {
    survey.flownArea.extend(pose.position.head<2>() + survey.centre);
    const Eigen::Matrix3d rotation = pose.orientation.toRotationMatrix();
    // Relief and lens distortion bend a frame's outline on the ground, so 41 points along every
    // side are projected rather than just the corners.
    for (int k = 0; k <= 40; ++k) {
      const double s = k / 40.0;
      for (const Eigen::Vector2d& corner :
           {Eigen::Vector2d(s * camera.cols, 0.0), Eigen::Vector2d(s * camera.cols, camera.rows),
            Eigen::Vector2d(0.0, s * camera.rows), Eigen::Vector2d(camera.cols, s * camera.rows)}) {
        const Eigen::Vector2d xy = camera.undistort(corner.x(), corner.y());
        const Eigen::Vector3d hit =
            meetGround(ground, pose.position, rotation * Eigen::Vector3d(xy.x(), xy.y(), 1.0),
                       kMeanGroundHeightM);
        if (hit.allFinite()) covered.extend(hit.head<2>());
      }
    }
  }
  // Rounds down to a multiple of the cell; negating argument and result rounds up instead. A
  // maximum of 12.3 plus the margin is 14.3 and becomes 15, a minimum of -14.3 becomes -15.
  const auto snap = [](double value, double cell) { return std::floor(value / cell) * cell; };
  const Eigen::Vector2d low(snap(covered.min().x() - kTruthMarginM, 1.0),
                            snap(covered.min().y() - kTruthMarginM, 1.0));
  const Eigen::Vector2d high(-snap(-(covered.max().x() + kTruthMarginM), 1.0),
                             -snap(-(covered.max().y() + kTruthMarginM), 1.0));
  const Eigen::AlignedBox2d truthBox(low + survey.centre, high + survey.centre);

  survey.orthomosaicPath = setup.folder + "/truth_orthomosaic.tif";
  const double gsd = survey.gsdM;
  writeRaster(survey.orthomosaicPath, survey.projection, truthBox, gsd, 3, GDT_Byte,
              std::numeric_limits<double>::quiet_NaN(), setup.threads,
              [&](int row, int cols, unsigned char* out) {
                for (int c = 0; c < cols; ++c) {
                  std::array<float, 3> sum{};
                  for (int k = 0; k < 4; ++k) {
                    // low and high are the local counterparts of truthBox, so the ground is
                    // queried in its own coordinates while the file is georeferenced in projected
                    // ones.
                    const Eigen::Vector2d p(low.x() + (c + 0.25 + 0.5 * (k % 2)) * gsd,
                                            high.y() - (row + 0.25 + 0.5 * (k / 2)) * gsd);
                    const std::array<float, 3> colour = ground.colour(p);
                    for (int b = 0; b < 3; ++b) sum[b] += colour[b];
                  }
                  for (int b = 0; b < 3; ++b) {
                    // Red first here, as the raster's bands are in that order, unlike the images.
                    out[3 * c + b] = cv::saturate_cast<unsigned char>(std::lround(sum[b] / 4.0f));
                  }
                }
              });
  survey.elevationPath = setup.folder + "/truth_elevation.tif";
  writeGroundHeights(ground, survey.projection, survey.centre, Eigen::AlignedBox2d(low, high),
                     kElevationCellM, survey.elevationPath, setup.threads);

  survey.posesPath = setup.folder + "/truth_poses.csv";
  std::ofstream poses(survey.posesPath);
  poses << "file,x,y,z,qx,qy,qz,qw,gps_x,gps_y,gps_z\n" << std::setprecision(12);
  for (const SurveyPose& pose : survey.poses) {
    // Poses are still local at this point, so the centre is added for the table; heights are
    // absolute already.
    const Eigen::Vector3d position =
        pose.position + Eigen::Vector3d(survey.centre.x(), survey.centre.y(), 0.0);
    const Eigen::Vector3d gps =
        pose.gpsPosition + Eigen::Vector3d(survey.centre.x(), survey.centre.y(), 0.0);
    // Only the file name is written, without the folder. The quaternion has its scalar part last,
    // as in the header.
    poses << pose.path.substr(pose.path.rfind('/') + 1) << "," << position.x() << ","
          << position.y() << "," << position.z() << "," << pose.orientation.x() << ","
          << pose.orientation.y() << "," << pose.orientation.z() << "," << pose.orientation.w()
          << "," << gps.x() << "," << gps.y() << "," << gps.z() << "\n";
  }
  if (!poses) throw std::runtime_error("cannot write " + survey.posesPath);
  // Poses are handed out in projected coordinates, as the map is.
  for (SurveyPose& pose : survey.poses) {
    pose.position.head<2>() += survey.centre;
    pose.gpsPosition.head<2>() += survey.centre;
    TrueFrame frame;
    frame.centre = pose.position;
    frame.worldFromCamera = pose.orientation.toRotationMatrix();
    frame.cols = camera.cols;
    frame.rows = camera.rows;
    frame.focalPx = camera.focal;
    frame.principalPx = camera.principal;
    // The tangential terms come before k3, the coefficient order OpenCV uses too.
    frame.brown << camera.lens.k1, camera.lens.k2, camera.lens.p1, camera.lens.p2, camera.lens.k3;
    survey.frames.push_back(frame);
  }
  return survey;
}

// Samples the ground on a regular grid and splits each cell into two triangles. The box is in
// projected coordinates, hence the subtraction of the centre before each height query; the
// vertices stay projected.
surface::GroundMesh trueGroundMesh(const ReliefSurvey& survey, const Eigen::AlignedBox2d& box,
                                   double cellM) {
  const auto cols = static_cast<std::uint64_t>(std::ceil(box.sizes().x() / cellM));
  const auto rows = static_cast<std::uint64_t>(std::ceil(box.sizes().y() / cellM));
  surface::GroundMesh mesh;
  // Both loops include the upper end, as a grid has one more vertex than cells each way: 2 by 3
  // cells need 12 vertices.
  for (std::uint64_t i = 0; i <= rows; ++i) {
    for (std::uint64_t j = 0; j <= cols; ++j) {
      const Eigen::Vector2d p = box.min() + cellM * Eigen::Vector2d(double(j), double(i));
      mesh.addVertex({Eigen::Vector3d(p.x(), p.y(), survey.ground.height(p - survey.centre)), 0});
    }
  }
  // Relies on the vertices having been added row by row from index 0: with 3 columns of cells,
  // vertex (1, 2) is 1 * 4 + 2 = 6.
  const auto vertex = [cols](std::uint64_t i, std::uint64_t j) { return i * (cols + 1) + j; };
  for (std::uint64_t i = 0; i < rows; ++i) {
    for (std::uint64_t j = 0; j < cols; ++j) {
      // anticlockwise seen from above
      mesh.addFace(vertex(i, j), vertex(i, j + 1), vertex(i + 1, j + 1), {});
      // Shares the diagonal from (i, j) to (i + 1, j + 1) with the first triangle, so the two fill
      // the cell without a gap and face the same way.
      mesh.addFace(vertex(i, j), vertex(i + 1, j + 1), vertex(i + 1, j), {});
    }
  }
  return mesh;
}

}  // namespace quarn::stitching::testing
