// The radiometric metadata read against Exiv2's own read of the same files, and panel-marker
// detection against one zbar scan plus one ArUco pass, in one run.
#include <benchmark/benchmark.h>
#include <zbar.h>
#include <exiv2/exiv2.hpp>

#include <opencv2/aruco.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ImageLibrarySetup.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"
#include "Velmora/radiometry/reflectancetarget/Marker.h"
#include "Velmora/radiometry/testing/MicaSenseSample.h"

namespace {

namespace optical = velmora::radiometry::optical;
namespace sample = velmora::radiometry::optical::testing;

// No function here refers to this object by name: whatever it does happens in its constructor,
// during static initialisation.
const quarn::bench::ImageLibrary kImageLibrary;

// Yields the paths ending in IMG_0000_1.tif to IMG_0000_5.tif. Both metadata benchmarks take their
// list from here before timing starts, so they read the same files in the same order.
std::vector<std::string> sampleFiles() {
  std::vector<std::string> files;
  for (int band = 1; band <= 5; ++band) {
    files.push_back(sample::kMicaSenseFolder + "IMG_0000_" + std::to_string(band) + ".tif");
  }
  return files;
}

void BM_SensorInfoFromExif(benchmark::State& state) {
  const std::vector<std::string> files = sampleFiles();
  // Pixel type, size and channel count are given as constants, so they have to be kept in step
  // with the sample files by hand.
  const velmora::ioimage::ImageProperties properties{velmora::ioimage::PixelType::UInt16, 1280, 960,
                                                     1};
  for (auto _ : state) {
    for (const std::string& file : files) {
      // Constructed inside the timed loop for each file, so its cost counts, just as BM_Exiv2Read
      // opens each file anew.
      const velmora::ioimage::metadata::ExifView exif(file);
      benchmark::DoNotOptimize(optical::sensorInfoFromExif(exif, properties, {}));
    }
  }
  // An item is one file: 10 iterations over 5 files count as 50 items.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_SensorInfoFromExif)->Unit(benchmark::kMillisecond);

void BM_Exiv2Read(benchmark::State& state) {
  const std::vector<std::string> files = sampleFiles();
  for (auto _ : state) {
    for (const std::string& file : files) {
      auto image = Exiv2::ImageFactory::open(file);
      // Opening only recognises the file type; without this call the Exif and XMP containers
      // counted below would be empty.
      image->readMetadata();
      benchmark::DoNotOptimize(image->exifData().count() + image->xmpData().count());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_Exiv2Read)->Unit(benchmark::kMillisecond);

// The panel capture scaled up to 20 megapixels (5472 x 3648), so that the panel's markers
// stay in the picture at a realistic size.
const cv::Mat& largeGrey() {
  // Built on the first call and kept. The benchmarks fetch it before their timed loops, so
  // decoding and scaling stay out of the figures.
  static const cv::Mat grey = [] {
    // Unchanged keeps the stored depth; the default flag would reduce to 8 bits first, and the
    // division by 257 would then leave an almost black picture.
    const cv::Mat raw = cv::imread(sample::kPanelImage, cv::IMREAD_UNCHANGED);
    cv::Mat small, large;
    // 65535 / 257 = 255, so the full 16-bit range lands exactly on the 8-bit one; 32896 becomes
    // 128.
    raw.convertTo(small, CV_8U, 1.0 / 257.0);
    cv::resize(small, large, cv::Size(5472, 3648), 0, 0, cv::INTER_LINEAR);
    return large;
  }();
  return grey;
}

void BM_DetectMarkers(benchmark::State& state) {
  const cv::Mat& grey = largeGrey();
  velmora::reflectancetarget::GreyImage image(grey.rows, grey.cols);
  // One linear copy of 5472 x 3648 = 19,961,856 bytes. It relies on the rows lying without gaps,
  // which holds for the whole matrix that resize allocated but not for a cropped view.
  std::copy(grey.datastart, grey.dataend, image.data());
  std::size_t found = 0;
  for (auto _ : state) {
    found = velmora::reflectancetarget::detectMarkers(image).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["markers"] = static_cast<double>(found);
}
BENCHMARK(BM_DetectMarkers)->Unit(benchmark::kMillisecond);

// One zbar scan over the image's own buffer; `qrOnly` switches every other symbology off.
std::size_t zbarScan(const cv::Mat& grey, bool qrOnly) {
  zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
  if (qrOnly) {
    // ZBAR_NONE addresses all symbologies at once, so this must come before QR is enabled; in the
    // other order QR would be switched off again.
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  }
  zbar::zbar_image_t* zimage = zbar::zbar_image_create();
  zbar::zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
  zbar::zbar_image_set_size(zimage, static_cast<unsigned>(grey.cols),
                            static_cast<unsigned>(grey.rows));
  // The null handler leaves the pixels owned by the matrix, which must outlive the scan. The
  // length is in bytes, and total() counts pixels, so the two agree only for one byte per pixel.
  zbar::zbar_image_set_data(zimage, grey.data, grey.total(), nullptr);
  const auto found = static_cast<std::size_t>(zbar::zbar_scan_image(scanner, zimage));
  // These are plain C handles, released by hand. Scanner and image are made anew in each call, so
  // their setup is part of the timed work.
  zbar::zbar_image_destroy(zimage);
  zbar::zbar_image_scanner_destroy(scanner);
  return found;
}

std::size_t arucoRun(const cv::Mat& grey, const cv::Ptr<cv::aruco::Dictionary>& dictionary,
                     const cv::Ptr<cv::aruco::DetectorParameters>& parameters) {
  std::vector<std::vector<cv::Point2f>> corners;
  std::vector<int> ids;
  cv::aruco::detectMarkers(grey, dictionary, corners, ids, parameters);
  // There is one id per identified marker; candidates that match no dictionary entry are not
  // counted.
  return ids.size();
}

void BM_ZbarAndAruco(benchmark::State& state) {
  const cv::Mat& grey = largeGrey();
  const cv::Ptr<cv::aruco::Dictionary> dictionary =
      cv::aruco::getPredefinedDictionary(cv::aruco::DICT_ARUCO_ORIGINAL);
  const cv::Ptr<cv::aruco::DetectorParameters> parameters = cv::aruco::DetectorParameters::create();
  std::size_t found = 0;
  for (auto _ : state) {
    // The count adds QR codes and ArUco markers of one dictionary. It is assigned, not
    // accumulated, so the counter reports a single iteration.
    found = zbarScan(grey, true) + arucoRun(grey, dictionary, parameters);
    benchmark::DoNotOptimize(found);
  }
  state.counters["markers"] = static_cast<double>(found);
}
BENCHMARK(BM_ZbarAndAruco)->Unit(benchmark::kMillisecond);

// The libraries doing what the marker detection must do on this image, which shows a QR
// panel and no ArUco marker: a zbar scan in zbar's own configuration, and every ArUco run
// (two dictionaries, each at threshold constants 11 and 9) with the detector's parameters.
void BM_ZbarAndArucoAllRuns(benchmark::State& state) {
  const cv::Mat& grey = largeGrey();
  const cv::Ptr<cv::aruco::DetectorParameters> parameters = cv::aruco::DetectorParameters::create();
  // With OpenCV's default window range of 3 to 23, a step of 2 thresholds the image at 11 sizes
  // (3, 5, ... 23) instead of the 3 that the default step of 10 gives.
  parameters->adaptiveThreshWinSizeStep = 2;
  // The rate is relative to the perimeter: for a candidate of 400 pixels around, others closer
  // than 8 pixels count as the same marker.
  parameters->minMarkerDistanceRate = 0.02;
  parameters->cornerRefinementMethod = cv::aruco::CORNER_REFINE_SUBPIX;
  std::size_t found = 0;
  for (auto _ : state) {
    // Plain assignment restarts the count in each iteration; the ArUco runs below add to it.
    found = zbarScan(grey, false);
    for (const auto name : {cv::aruco::DICT_ARUCO_ORIGINAL, cv::aruco::DICT_6X6_250}) {
      const cv::Ptr<cv::aruco::Dictionary> dictionary = cv::aruco::getPredefinedDictionary(name);
      for (const double constant : {11.0, 9.0}) {
        // The parameter object is shared by all runs and changed in place, so the constant has to
        // be set before each one; otherwise the 9 of the last run would carry over into the next
        // dictionary.
        parameters->adaptiveThreshConstant = constant;
        found += arucoRun(grey, dictionary, parameters);
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["markers"] = static_cast<double>(found);
}
BENCHMARK(BM_ZbarAndArucoAllRuns)->Unit(benchmark::kMillisecond);

}  // namespace
