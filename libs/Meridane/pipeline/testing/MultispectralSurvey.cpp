/*
 * Paints a ground of crop fields and soil, renders it through the band cameras of a real flight
 * capture and writes the result as copies of that capture's files with new pixels, positions,
 * times and capture ids. The flight capture is scanned first, and its radiometric correction is
 * reduced to one linear map per pixel and band. Rendered reflectances go through the inverse of
 * that map, so correcting the written counts gives the painted reflectance back, up to noise and
 * rounding. The ground and the maps are finished before the writing tasks start, as the tasks
 * share them and only read them.
 */
#include "Meridane/pipeline/testing/MultispectralSurvey.h"

#include <tiffio.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <random>
#include <stdexcept>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"

namespace quarn::pipeline::testing {

namespace {

using ScanningMetadata = GraphBuilderImpl::ScanningMetadata;
using CaptureItem = GraphBuilderImpl::CaptureItem;
using velmora::radiometry::optical::BandImage;

constexpr const char* kProjection = "EPSG:32611";  // the flight capture's UTM zone
constexpr double kGroundHeightM = 100.0;
constexpr double kTexelM = 0.05;
constexpr double kMarginM = 36.0;  // beyond the outer captures, for their footprints
constexpr int kFieldColumns = 4;
constexpr int kFieldRows = 3;
constexpr double kPathM = 1.5;  // bare soil between the fields
// Two counts whose corrections give the affine map of a pixel.
constexpr float kLowCount = 10000.0f;
constexpr float kHighCount = 30000.0f;
constexpr double kNoiseCounts = 30.0;  // the sensor's read noise

// Blue, green, red, NIR, red edge of crops from dense to sparse, and of bare soil.
std::array<double, kMultispectralBands> cropReflectance(int i) {
  // i runs from 0 to 11, one value per field. Red rises from 0.03 to 0.195 while NIR falls from
  // 0.50 to 0.258, so NIR stays above red even in the sparsest crop.
  const double red = 0.03 + 0.015 * i;
  const double nir = 0.50 - 0.022 * i;
  return {0.6 * red + 0.01, 1.3 * red + 0.02, red, nir, 0.5 * (red + nir)};
}
const std::array<double, kMultispectralBands> kSoil = {0.15, 0.19, 0.22, 0.30, 0.27};

std::string sharedData(const std::string& relative) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relative;
}

// Bands count from 0 here and from 1 in the file names: band 0 is IMG_0001_1.tif.
std::string flightFile(std::size_t band) {
  return sharedData("micasense-rededge-3/0000SET/000/IMG_0001_" + std::to_string(band + 1) +
                    ".tif");
}

// The error message names the last argument, so callers put the file there.
void run(const std::vector<std::string>& arguments) {
  if (!quarn::testing::runProgram(arguments).succeeded()) {
    throw std::runtime_error(arguments.front() + " failed on " + arguments.back());
  }
}

// The flight capture as the scan sees it: its records by band file, its capture event (files in
// rig camera order) and the correction type of each rig camera.
struct FlightCapture {
  std::vector<ScanningMetadata> records;
  CaptureItem item;
  stitching::CorrectionTypes correctionTypes;
};

// Uses the graph builder's own scanning and grouping steps, so the metadata, the rig and the
// correction types are those a run would find for these files.
FlightCapture scanFlight() {
  const cameradb::CameraXmlStrings xml{cameradb::getFullXMLstr(), {}};
  GraphBuilderImpl builder(512 * 1024, 1, features::FeatureExtractionParameters(), 8, xml);
  std::vector<std::string> files;
  for (std::size_t band = 0; band < kMultispectralBands; ++band) files.push_back(flightFile(band));
  const std::deque<ScanningMetadata> records = builder.imagePathsIntoScanningMetadata(files, {});
  // Later code indexes the records by band, so a shorter list has to stop here.
  if (records.size() != kMultispectralBands) {
    throw std::runtime_error("the flight capture's band files cannot be scanned");
  }
  geocamera::RigManager rigs(xml);
  const GraphBuilderImpl::CaptureItemQueues queues =
      GraphBuilderImpl::scanningMetadataIntoCaptureItems(records, 0, {}, rigs);
  if (queues.validCaptures.size() != 1) throw std::runtime_error("the flight capture is no rig");
  FlightCapture flight;
  // The records keep the scan's order, which is used as band order from here on, while the item
  // lists its files in rig camera order. The two may differ, so code that goes from one to the
  // other looks files up by path.
  flight.records.assign(records.begin(), records.end());
  flight.item = queues.validCaptures.front();
  // the weather a run assumes by default
  flight.correctionTypes = GraphBuilderImpl::getCorrectionType(
      queues.validCaptures, stitching::WeatherCondition::UNKNOWN, rigs.rigs());
  return flight;
}

// The reference points into flight.records, so the flight must outlive it and its records must not
// be changed meanwhile.
const ScanningMetadata& recordOf(const FlightCapture& flight, const std::string& path) {
  for (const ScanningMetadata& record : flight.records) {
    if (record.imagePath == path) return record;
  }
  throw std::logic_error("no record of " + path);
}

geocamera::RigGeometry geometryOf(const ScanningMetadata& record) {
  geocamera::RigGeometry geometry;
  geometry.lensType = record.lensType;
  geometry.lensParameters = record.lensParameters;
  geometry.dimensions = image::Dimensions(record.rows, record.cols);
  geometry.rigRelativeRotation = record.rigRelativeRotation;
  return geometry;
}

// A nadir camera at `place` with the band cameras of `records`.
std::unique_ptr<geocamera::GeolocatedCamera> cameraOf(
    const std::vector<const ScanningMetadata*>& records, const CaptureItem& item,
    const Eigen::Vector3d& place) {
  geocamera::GeolocatedCamera::Fields fields;
  for (const ScanningMetadata* record : records) {
    fields.geometries.push_back(geometryOf(*record));
    fields.filenames.push_back(record->imagePath);
  }
  // The camera-wide focal length and size come from the first record, so `records` must not be
  // empty. Each band's own lens and size are in its geometry.
  fields.focalLength = records.front()->lensParameters.focal;
  fields.rows = records.front()->rows;
  fields.cols = records.front()->cols;
  fields.rigId = item.rigId;
  fields.bands = item.bands;
  // Keeps one band entry per geometry. A camera made from a single record is left with the first
  // entry of the item.
  fields.bands.resize(records.size());
  fields.storageType = image::StorageType::UINT16;
  auto camera = std::make_unique<geocamera::GeolocatedCamera>(std::move(fields),
                                                              geocamera::GeoCameraThumbnail{}, 0);
  camera->setAdjustedValues(true, place, stitching::testing::downwardOrientation(0.0));
  return camera;
}

// Per band file, the map reflectance = a * count + b of every pixel, as the radiometry of a run
// corrects the flight capture's images.
struct BandResponse {
  BandImage a;
  BandImage b;
};

// Measures the correction instead of repeating its formula: two constant images per band go
// through RadiometryWrapper, and the line through the two results gives a and b at each pixel.
// This holds only as long as the correction is linear in the count.
std::vector<BandResponse> responsesOf(const FlightCapture& flight,
                                      const coordinates::ProjectedCoordinates& projection,
                                      const Eigen::Vector3d& place) {
  const CaptureItem& item = flight.item;
  std::vector<const ScanningMetadata*> inRigOrder;
  for (const std::string& path : item.imagePaths) inRigOrder.push_back(&recordOf(flight, path));
  stitching::CameraMap cameras;
  cameras[0] = cameraOf(inRigOrder, item, place);
  stitching::LinearTransformations normalisations;
  stitching::RadiometryInfo info;
  info.correctionTypes = flight.correctionTypes;
  for (std::size_t k = 0; k < item.imagePaths.size(); ++k) {
    // Normalisations are keyed by rig and rig camera but sensor infos by path, so both are filled
    // from the same index k to stay paired.
    normalisations[{item.rigId, k}] = item.linearTransformations[k];
    info.sensorInfos[item.imagePaths[k]] = item.sensorInfos[k];
  }
  const stitching::RadiometryWrapper wrapper(
      cameras, normalisations, {true, stitching::WeatherCondition::UNKNOWN}, info, projection);

  std::vector<BandResponse> responses(kMultispectralBands);
  for (std::size_t k = 0; k < item.imagePaths.size(); ++k) {
    const ScanningMetadata& record = *inRigOrder[k];
    const auto rows = static_cast<Eigen::Index>(record.rows);
    const auto cols = static_cast<Eigen::Index>(record.cols);
    velmora::radiometry::optical::BandImages low = {BandImage::Constant(rows, cols, kLowCount)};
    velmora::radiometry::optical::BandImages high = {BandImage::Constant(rows, cols, kHighCount)};
    wrapper.correctImage({item.rigId, k}, item.imagePaths[k], low);
    wrapper.correctImage({item.rigId, k}, item.imagePaths[k], high);
    // k counts in rig order, but the responses are returned in band file order, so the file's
    // position among the records decides the slot.
    const std::size_t band = static_cast<std::size_t>(
        std::find_if(flight.records.begin(), flight.records.end(),
                     [&](const ScanningMetadata& r) { return r.imagePath == item.imagePaths[k]; }) -
        flight.records.begin());
    BandResponse& response = responses[band];
    // A pixel corrected to 0.12 at the low count and 0.32 at the high one gets a = 0.20 / 20000 =
    // 0.00001 and b = 0.12 - 0.10 = 0.02. countsOf then turns a reflectance of 0.22 back into
    // 20000 counts.
    response.a = (high[0] - low[0]) / (kHighCount - kLowCount);
    response.b = low[0] - kLowCount * response.a;
  }
  return responses;
}

// The ground's texture, the same in every band: the sample aerial image's grey, for shapes, times
// seeded fine noise, for features. Near 1 on average.
cv::Mat groundTexture(int rows, int cols) {
  cv::Mat aerial =
      cv::imread(sharedData("rasterio-testdata/tests/data/cogeo.tif"), cv::IMREAD_GRAYSCALE);
  if (aerial.empty()) throw std::runtime_error("the aerial texture cannot be read");
  cv::Mat grey;
  cv::resize(aerial, grey, cv::Size(cols, rows), 0, 0, cv::INTER_LINEAR);
  // Maps grey 0 to 255 onto 0.8 to 1.2, so the picture changes a field's reflectance by a fifth at
  // most.
  grey.convertTo(grey, CV_32F, 0.4 / 255.0, 0.8);
  cv::Mat noise(rows, cols, CV_32F);
  // The fixed seed gives repeated runs the same ground, and with it the same features to match.
  std::mt19937 engine(20240521);
  std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) noise.at<float>(r, c) = uniform(engine);
  }
  // The blur spreads the noise over neighbouring texels, with a sigma of 1.5 texels or 7.5 cm. It
  // also shrinks the noise's range, which is why the range is measured afterwards.
  cv::GaussianBlur(noise, noise, cv::Size(0, 0), 1.5);
  double low = 0.0;
  double high = 0.0;
  cv::minMaxLoc(noise, &low, &high);
  // Stretches the measured range onto 0.85 to 1.15. With low = -0.2 and high = 0.3 the scale is
  // 0.6 and the offset 0.97, giving 0.85 and 1.15 at the ends. The product with the grey then
  // stays between 0.68 and 1.38, so reflectances remain positive.
  noise.convertTo(noise, CV_32F, 0.3 / (high - low),
                  1.0 - 0.3 * (high + low) / (2.0 * (high - low)));
  return grey.mul(noise);
}

// The capture's counts of one band file, rendered through its band camera, with the sensor's
// noise drawn from `seed`.
std::vector<std::uint16_t> countsOf(const geocamera::GeolocatedCamera& camera,
                                    const stitching::testing::PlaneTexture& reflectance,
                                    const BandResponse& response, const std::string& name,
                                    std::uint32_t seed) {
  const cv::Mat rendered = stitching::testing::renderCapture(camera, reflectance);
  std::vector<std::uint16_t> counts(static_cast<std::size_t>(rendered.total()));
  std::mt19937 engine(seed);
  std::normal_distribution<double> noise(0.0, kNoiseCounts);
  for (int r = 0; r < rendered.rows; ++r) {
    for (int c = 0; c < rendered.cols; ++c) {
      const float rho = rendered.at<float>(r, c);
      // Inverts reflectance = a * count + b. The noise is added in counts, before rounding, as a
      // sensor would have it.
      const double count = std::round((rho - response.b(r, c)) / response.a(r, c) + noise(engine));
      // The comparisons are negated so that NaN fails them too. Values out of range throw instead
      // of being clamped, since a clamped count would no longer correct to the painted
      // reflectance.
      if (!(rho > 0.0f) || !(count >= 0.0) || !(count <= 65535.0)) {
        throw std::runtime_error("the reflectance " + std::to_string(rho) + " of " + name +
                                 " at (" + std::to_string(c) + ", " + std::to_string(r) +
                                 ") has no 16-bit count");
      }
      counts[static_cast<std::size_t>(r) * static_cast<std::size_t>(rendered.cols) +
             static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(count);
    }
  }
  return counts;
}

// Overwrites the strips of an uncompressed 16-bit single-band TIFF in place, tags untouched.
void writeCounts(const std::string& path, const std::vector<std::uint16_t>& counts) {
  // Mode "r+" opens the existing file for update, so its directory and tags stay; `counts` must
  // match the image's size in pixels.
  TIFF* tiff = TIFFOpen(path.c_str(), "r+");
  if (!tiff) throw std::runtime_error("cannot open " + path);
  const tmsize_t stripBytes = TIFFStripSize(tiff);
  const auto total = static_cast<tmsize_t>(counts.size() * sizeof(std::uint16_t));
  const auto* bytes = reinterpret_cast<const unsigned char*>(counts.data());
  bool written = true;
  for (tstrip_t strip = 0; strip < TIFFNumberOfStrips(tiff) && written; ++strip) {
    const tmsize_t offset = static_cast<tmsize_t>(strip) * stripBytes;
    // The last strip may be shorter: 2500 bytes in strips of 1000 are written as 1000, 1000 and
    // 500.
    const tmsize_t size = std::min(stripBytes, total - offset);
    written = TIFFWriteEncodedStrip(tiff, strip, const_cast<unsigned char*>(bytes + offset),
                                    size) == size;
  }
  // Closed before the error is thrown, so that a failed write does not leak the handle.
  TIFFClose(tiff);
  if (!written) throw std::runtime_error("cannot write the pixels of " + path);
}

// EXIF's degrees, minutes and seconds of an angle's magnitude.
std::string dms(double degrees) {
  // The sign is dropped here, and writePlace puts the hemisphere into the reference tags. 34.5125
  // degrees becomes 34, 30 and 45 seconds, written as "34/1 30/1 450000/10000". A step of 1/10000
  // second is about 3 mm of latitude.
  degrees = std::abs(degrees);
  const int whole = static_cast<int>(degrees);
  const double minutes = (degrees - whole) * 60.0;
  const int wholeMinutes = static_cast<int>(minutes);
  const auto tenThousandths = std::lround((minutes - wholeMinutes) * 60.0 * 10000.0);
  return std::to_string(whole) + "/1 " + std::to_string(wholeMinutes) + "/1 " +
         std::to_string(tenThousandths) + "/10000";
}

void writePlace(const std::string& path, const coordinates::LatLng& place, double altitudeM,
                int capture) {
  char time[32];
  // Captures are two seconds apart, with full minutes carried over: capture 31 is 62 seconds in
  // and gets 20:44:02.
  std::snprintf(time, sizeof time, "2017:10:19 20:%02d:%02d", 43 + 2 * capture / 60,
                (2 * capture) % 60);
  char id[32];
  // The bands of a capture get the same id and time, and different captures get different ones, so
  // the files can be grouped again.
  std::snprintf(id, sizeof id, "SYNTHETIC%011d", capture);
  // The XMP prefix has to be registered before the last command sets a tag under it.
  run({"exiv2", "-q", "-M", "reg MicaSense http://micasense.com/MicaSense/1.0/", "-M",
       "set Exif.GPSInfo.GPSLatitude " + dms(place.lat), "-M",
       std::string("set Exif.GPSInfo.GPSLatitudeRef ") + (place.lat < 0 ? "S" : "N"), "-M",
       "set Exif.GPSInfo.GPSLongitude " + dms(place.lng), "-M",
       std::string("set Exif.GPSInfo.GPSLongitudeRef ") + (place.lng < 0 ? "W" : "E"), "-M",
       "set Exif.GPSInfo.GPSAltitude " + std::to_string(std::lround(altitudeM * 100)) + "/100",
       "-M", std::string("set Exif.Photo.DateTimeOriginal ") + time, "-M",
       std::string("set Xmp.MicaSense.CaptureId ") + id, path});
}

}  // namespace

std::vector<std::string> MultispectralSurvey::files() const {
  std::vector<std::string> all;
  for (const auto& capture : captures) all.insert(all.end(), capture.begin(), capture.end());
  return all;
}

MultispectralSurvey makeMultispectralSurvey(const MultispectralSurveySetup& setup) {
  MultispectralSurvey survey;
  survey.projection = kProjection;
  survey.groundHeightM = kGroundHeightM;
  const coordinates::ProjectedCoordinates projection(survey.projection);
  const FlightCapture flight = scanFlight();
  const GpsCoordinates& gps = flight.item.gps;
  const Eigen::Vector2d centre = projection.latLngToMeters({gps.latitude, gps.longitude});
  const double cameraZ = kGroundHeightM + setup.heightM;
  // The responses are worked out once, for a camera over the survey's centre, and serve all the
  // captures.
  const std::vector<BandResponse> responses =
      responsesOf(flight, projection, Eigen::Vector3d(centre.x(), centre.y(), cameraZ));

  // captures west to east, rows north to south
  std::vector<Eigen::Vector2d> places;
  for (int row = 0; row < setup.rows; ++row) {
    for (int column = 0; column < setup.columns; ++column) {
      // The grid is centred on the flight capture's position: three columns 10 m apart lie at -10,
      // 0 and 10 m, and a single one at 0.
      places.emplace_back(centre.x() + (column - 0.5 * (setup.columns - 1)) * setup.spacingM,
                          centre.y() - (row - 0.5 * (setup.rows - 1)) * setup.spacingM);
    }
  }
  const Eigen::Vector2d halfSpan(0.5 * (setup.columns - 1) * setup.spacingM,
                                 0.5 * (setup.rows - 1) * setup.spacingM);
  // the fields cover what the captures see, in a grid of kFieldColumns x kFieldRows
  const Eigen::Vector2d fieldsLow = centre - halfSpan - Eigen::Vector2d(26.0, 20.0);
  const Eigen::Vector2d fieldsHigh = centre + halfSpan + Eigen::Vector2d(26.0, 20.0);
  const Eigen::Vector2d fieldSize =
      (fieldsHigh - fieldsLow).cwiseQuotient(Eigen::Vector2d(kFieldColumns, kFieldRows));
  for (int row = 0; row < kFieldRows; ++row) {
    for (int column = 0; column < kFieldColumns; ++column) {
      // Field rows count from the south, unlike the capture rows, so the densest crop is in the
      // south-west corner.
      const Eigen::Vector2d low = fieldsLow + fieldSize.cwiseProduct(Eigen::Vector2d(column, row));
      MultispectralField field;
      // Each field gives up half a path on every side, so neighbours are a full 1.5 m apart and
      // cannot overlap.
      field.area = Eigen::AlignedBox2d(low + Eigen::Vector2d::Constant(0.5 * kPathM),
                                       low + fieldSize - Eigen::Vector2d::Constant(0.5 * kPathM));
      field.reflectance = cropReflectance(row * kFieldColumns + column);
      survey.fields.push_back(field);
    }
  }

  // the ground: texel (column, row) covers the square west-north corner origin + texel (c, -r)
  const Eigen::Vector2d low = centre - halfSpan - Eigen::Vector2d::Constant(kMarginM);
  const Eigen::Vector2d high = centre + halfSpan + Eigen::Vector2d::Constant(kMarginM);
  const int cols = static_cast<int>(std::ceil((high.x() - low.x()) / kTexelM));
  const int rows = static_cast<int>(std::ceil((high.y() - low.y()) / kTexelM));
  const cv::Mat texture = groundTexture(rows, cols);
  std::vector<stitching::testing::PlaneTexture> bands(kMultispectralBands);
  for (std::size_t band = 0; band < kMultispectralBands; ++band) {
    bands[band].image = cv::Mat(rows, cols, CV_32F);
    bands[band].origin = Eigen::Vector2d(low.x(), high.y());
    bands[band].texel = kTexelM;
    bands[band].height = kGroundHeightM;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // The half texel takes the point at the texel's centre; y falls as r grows because the
      // origin is the north-west corner.
      const Eigen::Vector2d at(low.x() + (c + 0.5) * kTexelM, high.y() - (r + 0.5) * kTexelM);
      const MultispectralField* field = nullptr;
      for (const MultispectralField& f : survey.fields) {
        if (f.area.contains(at)) field = &f;
      }
      for (std::size_t band = 0; band < kMultispectralBands; ++band) {
        // A texel outside the fields has no field and is painted as soil. The shared texture
        // scales each band alike, so the ratios between bands stay those of the crop.
        const double base = field ? field->reflectance[band] : kSoil[band];
        bands[band].image.at<float>(r, c) = static_cast<float>(base * texture.at<float>(r, c));
      }
    }
  }

  std::vector<std::future<std::vector<std::string>>> writing;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // `i` is captured by value because the loop moves on while the task runs; the rest is shared
    // by reference and must outlive the tasks.
    writing.push_back(std::async(std::launch::async, [&, i] {
      const Eigen::Vector3d place(places[i].x(), places[i].y(), cameraZ);
      const coordinates::LatLng latLng = projection.metersToLatLng(places[i]);
      std::vector<std::string> capture;
      for (std::size_t band = 0; band < kMultispectralBands; ++band) {
        const ScanningMetadata& record = flight.records[band];
        char name[64];
        std::snprintf(name, sizeof name, "/IMG_%04zu_%zu.tif", i, band + 1);
        const std::string path = setup.folder + name;
        // Throws when the target already exists, so the folder must not hold files from an earlier
        // survey.
        std::filesystem::copy_file(record.imagePath, path);
        // The copy can inherit read-only permissions from the shared data, and both writers below
        // need to change it.
        std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        const auto camera = cameraOf({&record}, flight.item, place);
        // A seed per capture and band keeps the noise different between files and independent of
        // the order in which the tasks run.
        const auto seed = static_cast<std::uint32_t>(i * kMultispectralBands + band);
        writeCounts(path, countsOf(*camera, bands[band], responses[band], path, seed));
        writePlace(path, latLng, cameraZ, static_cast<int>(i));
        capture.push_back(path);
      }
      return capture;
    }));
  }
  // every task is waited for before an error leaves, as they hold references
  std::exception_ptr failure;
  for (auto& task : writing) {
    try {
      // Results are collected in the order of `places`, whichever task finishes first, so
      // captures[i] belongs to places[i].
      survey.captures.push_back(task.get());
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return survey;
}

}  // namespace quarn::pipeline::testing
