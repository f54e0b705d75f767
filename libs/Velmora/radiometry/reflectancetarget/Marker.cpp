/*
 * Finds printed markers in a grey image and returns each as a Marker with its text and corner
 * pixels. Two independent detectors do the work, zbar for QR codes and OpenCV for ArUco tags, and
 * detectMarkers joins their results. The ArUco side tries one dictionary after the other and stops
 * at the first that yields a marker. Both detectors work directly on the caller's pixels, so the
 * image must stay alive and unchanged during a call. Nothing here keeps state between calls.
 */
#include "Velmora/radiometry/reflectancetarget/Marker.h"

#include <zbar.h>

#include <memory>
#include <opencv2/aruco.hpp>
#include <opencv2/core.hpp>

namespace velmora::reflectancetarget {
namespace {

// OpenCV subtracts this constant from the local mean to get the threshold. With a local mean of
// 100, a pixel counts as dark up to 89 in the first pass and up to 91 in the second, so the second
// accepts weaker contrast.
constexpr double kFirstThresholdConstant = 11.0;
constexpr double kSecondThresholdConstant = 9.0;

// The unique_ptr in detectQR runs this on every way out, also when an exception passes through.
struct ZbarProcessorDeleter {
  void operator()(zbar::zbar_processor_t* processor) const {
    zbar::zbar_processor_destroy(processor);
  }
};
struct ZbarImageDeleter {
  void operator()(zbar::zbar_image_t* image) const { zbar::zbar_image_destroy(image); }
};

// Builds a new object on each call, because dictionaryPass changes the threshold constant in the
// one it receives. The window sizes run 3, 5, 7 up to 23 pixels, which makes eleven thresholded
// images per detection. The perimeter rates are relative to the longer image side: at 4000 pixels,
// contours shorter than 120 pixels are dropped.
cv::Ptr<cv::aruco::DetectorParameters> detectorParameters() {
  cv::Ptr<cv::aruco::DetectorParameters> parameters = cv::aruco::DetectorParameters::create();
  parameters->adaptiveThreshWinSizeMin = 3;
  parameters->adaptiveThreshWinSizeMax = 23;
  parameters->adaptiveThreshWinSizeStep = 2;
  parameters->adaptiveThreshConstant = kFirstThresholdConstant;
  parameters->minMarkerPerimeterRate = 0.03;
  parameters->maxMarkerPerimeterRate = 4.0;
  parameters->minMarkerDistanceRate = 0.02;
  parameters->cornerRefinementMethod = cv::aruco::CORNER_REFINE_SUBPIX;
  return parameters;
}

// Runs one dictionary over the image, and a second time only if the first run found no marker at
// all. The second run refills the same lists, so one result never mixes both thresholds.
std::vector<Marker> dictionaryPass(const cv::Mat& image, cv::aruco::PREDEFINED_DICTIONARY_NAME name,
                                   MarkerKind kind) {
  const cv::Ptr<cv::aruco::Dictionary> dictionary = cv::aruco::getPredefinedDictionary(name);
  cv::Ptr<cv::aruco::DetectorParameters> parameters = detectorParameters();
  std::vector<std::vector<cv::Point2f>> corners;
  std::vector<std::vector<cv::Point2f>> rejected;
  std::vector<int> ids;
  cv::aruco::detectMarkers(image, dictionary, corners, ids, parameters, rejected);
  if (ids.empty()) {
    // a lower constant keeps faint markers that the first threshold loses
    parameters->adaptiveThreshConstant = kSecondThresholdConstant;
    cv::aruco::detectMarkers(image, dictionary, corners, ids, parameters, rejected);
  }
  std::vector<Marker> markers;
  markers.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Marker marker;
    marker.kind = kind;
    marker.text = std::to_string(ids[i]);
    for (const cv::Point2f& corner : corners[i]) marker.corners.emplace_back(corner.x, corner.y);
    markers.push_back(std::move(marker));
  }
  return markers;
}

}  // namespace

std::vector<Marker> detectMarkers(const GreyImage& image) {
  std::vector<Marker> markers = detectQR(image);
  std::vector<Marker> aruco = detectAruco(image);
  markers.insert(markers.end(), std::make_move_iterator(aruco.begin()),
                 std::make_move_iterator(aruco.end()));
  return markers;
}

std::vector<Marker> detectQR(const GreyImage& image) {
  const std::unique_ptr<zbar::zbar_processor_t, ZbarProcessorDeleter> processor(
      zbar::zbar_processor_create(0));
  const std::unique_ptr<zbar::zbar_image_t, ZbarImageDeleter> zimage(zbar::zbar_image_create());
  zbar::zbar_image_set_size(zimage.get(), static_cast<unsigned>(image.cols()),
                            static_cast<unsigned>(image.rows()));
  zbar::zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
  // no clean-up handler: the buffer stays the caller's
  zbar::zbar_image_set_data(zimage.get(), image.data(),
                            static_cast<unsigned long>(image.rows() * image.cols()), nullptr);
  // a failed scan simply leaves no symbols, so the result is not examined
  zbar::zbar_process_image(processor.get(), zimage.get());

  std::vector<Marker> markers;
  for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(zimage.get()); symbol;
       symbol = zbar::zbar_symbol_next(symbol)) {
    if (zbar::zbar_symbol_get_type(symbol) != zbar::ZBAR_QRCODE) continue;
    Marker marker;
    marker.kind = MarkerKind::QrCode;
    marker.text = zbar::zbar_symbol_get_data(symbol);
    // With the usual four points, i = 0, 1, 2, 3 reads points 1, 0, 3, 2. A symbol without points
    // skips the loop, so the modulo never sees n = 0, and the marker keeps its text with no
    // corners.
    const unsigned n = zbar::zbar_symbol_get_loc_size(symbol);
    for (unsigned i = 0; i < n; ++i) {
      // zbar's location order runs the other way round from the panel patterns' corner order
      const unsigned point = (5u - i) % n;
      marker.corners.emplace_back(zbar::zbar_symbol_get_loc_x(symbol, point),
                                  zbar::zbar_symbol_get_loc_y(symbol, point));
    }
    markers.push_back(std::move(marker));
  }
  return markers;
}

std::vector<Marker> detectAruco(const GreyImage& image) {
  // An empty image ends here, before OpenCV is given a matrix without pixels.
  if (image.rows() * image.cols() == 0) return {};
  // OpenCV takes a non-const pointer but only reads through it
  const cv::Mat mat(static_cast<int>(image.rows()), static_cast<int>(image.cols()), CV_8UC1,
                    const_cast<std::uint8_t*>(image.data()),
                    static_cast<std::size_t>(image.cols()));
  std::vector<Marker> markers =
      dictionaryPass(mat, cv::aruco::DICT_ARUCO_ORIGINAL, MarkerKind::ArucoOriginal);
  // The 6x6 dictionary is tried only after the classic one came back empty, so a result holds one
  // ArUco family at most.
  if (!markers.empty()) return markers;
  return dictionaryPass(mat, cv::aruco::DICT_6X6_250, MarkerKind::Aruco6x6);
}

}  // namespace velmora::reflectancetarget
