/*
 * Draws ArUco markers and a QR code onto white canvases, converts them to GreyImage and checks
 * what detectMarkers and detectAruco report. The QR code comes from the external qrencode program,
 * so that test needs it installed. The expectations fix QR results ahead of ArUco ones, ids as
 * decimal text, and classic markers suppressing 6x6 ones.
 */
#include "Velmora/radiometry/reflectancetarget/Marker.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <opencv2/aruco.hpp>
#include <opencv2/imgcodecs.hpp>

namespace velmora::reflectancetarget {
namespace {

GreyImage toGrey(const cv::Mat& mat) {
  // Expects an 8-bit single-channel matrix, because at<std::uint8_t> reinterprets the samples and
  // does not convert them.
  GreyImage image(mat.rows, mat.cols);
  for (int r = 0; r < mat.rows; ++r) {
    for (int c = 0; c < mat.cols; ++c) image(r, c) = mat.at<std::uint8_t>(r, c);
  }
  return image;
}

void pasteAruco(cv::Mat& canvas, cv::aruco::PREDEFINED_DICTIONARY_NAME dictionary, int id, int x,
                int y) {
  cv::Mat marker;
  cv::aruco::drawMarker(cv::aruco::getPredefinedDictionary(dictionary), id, 140, marker);
  // The sub-matrix is a view, so copyTo draws straight into canvas; the square must lie inside the
  // canvas.
  marker.copyTo(canvas(cv::Rect(x, y, marker.cols, marker.rows)));
}

// A QR code written by the qrencode tool, 8 px per module.
cv::Mat qrCode(const std::string& text) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("qr.png");
  const std::string command = "qrencode -s 8 -m 2 -o '" + path + "' '" + text + "'";
  // A non-void function cannot use ASSERT, so a failed command only records an error; imread then
  // returns an empty image, which the caller checks.
  EXPECT_EQ(std::system(command.c_str()), 0);
  return cv::imread(path, cv::IMREAD_GRAYSCALE);
}

TEST(Marker, emptinessIgnoresTheKind) {
  EXPECT_TRUE((Marker{MarkerKind::QrCode, "", {}}).isEmpty());
  EXPECT_FALSE((Marker{MarkerKind::None, "7", {}}).isEmpty());
  EXPECT_FALSE((Marker{MarkerKind::None, "", {{0, 0}}}).isEmpty());
}

TEST(DetectMarkers, qrMarkersComeFirstThenArucoWithDecimalIds) {
  cv::Mat canvas(700, 900, CV_8UC1, cv::Scalar(255));
  pasteAruco(canvas, cv::aruco::DICT_ARUCO_ORIGINAL, 7, 500, 50);
  pasteAruco(canvas, cv::aruco::DICT_ARUCO_ORIGINAL, 23, 500, 400);
  const cv::Mat qr = qrCode("RP02-1603036-SC");
  ASSERT_FALSE(qr.empty());
  qr.copyTo(canvas(cv::Rect(50, 50, qr.cols, qr.rows)));

  const std::vector<Marker> markers = detectMarkers(toGrey(canvas));
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0].kind, MarkerKind::QrCode);
  EXPECT_EQ(markers[0].text, "RP02-1603036-SC");
  ASSERT_EQ(markers[0].corners.size(), 4u);
  // the QR corners lie on the code's outline, 2 modules inside the written image
  for (const Eigen::Vector2d& c : markers[0].corners) {
    // 50 is the paste offset and 16 the margin of 2 modules at 8 px, with 2 px tolerance: the
    // lower bound is 64.
    EXPECT_GE(c.x(), 50 + 16 - 2);
    EXPECT_LE(c.x(), 50 + qr.cols - 16 + 2);
  }
  std::vector<std::string> texts;
  for (std::size_t i = 1; i < markers.size(); ++i) {
    EXPECT_EQ(markers[i].kind, MarkerKind::ArucoOriginal);
    EXPECT_EQ(markers[i].corners.size(), 4u);
    texts.push_back(markers[i].text);
  }
  // The order among ArUco markers is left open, hence the sort; as text, "23" comes before "7".
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"23", "7"}));
}

TEST(DetectAruco, classicMarkersHide6x6Markers) {
  cv::Mat canvas(400, 500, CV_8UC1, cv::Scalar(255));
  pasteAruco(canvas, cv::aruco::DICT_6X6_250, 63, 300, 100);
  const std::vector<Marker> only6x6 = detectAruco(toGrey(canvas));
  ASSERT_EQ(only6x6.size(), 1u);
  EXPECT_EQ(only6x6[0].kind, MarkerKind::Aruco6x6);
  EXPECT_EQ(only6x6[0].text, "63");

  // The 6x6 marker stays on the canvas, so its absence from the second result is due to the added
  // classic marker.
  pasteAruco(canvas, cv::aruco::DICT_ARUCO_ORIGINAL, 255, 50, 100);
  const std::vector<Marker> both = detectAruco(toGrey(canvas));
  ASSERT_FALSE(both.empty());
  for (const Marker& m : both) EXPECT_EQ(m.kind, MarkerKind::ArucoOriginal);
}

TEST(DetectMarkers, emptyAndBlankImagesGiveNothing) {
  EXPECT_TRUE(detectAruco(GreyImage(0, 10)).empty());
  EXPECT_TRUE(detectMarkers(GreyImage(0, 0)).empty());
  EXPECT_TRUE(detectMarkers(GreyImage::Constant(100, 120, 200)).empty());
}

}  // namespace
}  // namespace velmora::reflectancetarget
