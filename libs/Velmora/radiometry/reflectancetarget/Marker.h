#pragma once

#include <Eigen/Core>
#include <Eigen/StdVector>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::reflectancetarget {

// One grey value (0 to 255) per pixel, rows = image height, each row contiguous.
using GreyImage = Eigen::Array<std::uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Which detector and code family produced a marker; the panel database uses the same values.
enum class MarkerKind : std::uint32_t {
  None = 0,           // a value-initialised marker
  QrCode = 1,         // a QR code
  ArucoOriginal = 2,  // classic ArUco dictionary
  Aruco6x6 = 3,       // 6x6 ArUco dictionary of 250 markers
};

struct Marker {
  MarkerKind kind = MarkerKind::None;
  // QR code: the payload up to its first zero byte. ArUco: the dictionary index in decimal.
  std::string text;
  // Pixels, x = column and y = row.
  std::vector<Eigen::Vector2d, Eigen::aligned_allocator<Eigen::Vector2d>> corners;

  // The kind does not count: an unmatched marker is recognised by its missing text and corners.
  bool isEmpty() const { return text.empty() && corners.empty(); }
};

// The detectors read the caller's buffer in place and never modify it. No function here
// throws on its own; exceptions of OpenCV and of memory allocation pass through.

// All QR markers, then all ArUco markers, in the detectors' order.
std::vector<Marker> detectMarkers(const GreyImage& image);
// QR codes only; other barcodes are ignored.
std::vector<Marker> detectQR(const GreyImage& image);
// Classic ArUco markers, or, when there are none, 6x6 markers.
std::vector<Marker> detectAruco(const GreyImage& image);

}  // namespace velmora::reflectancetarget
