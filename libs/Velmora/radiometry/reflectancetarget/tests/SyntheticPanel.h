#pragma once

#include <Eigen/Geometry>
#include <opencv2/aruco.hpp>
#include <opencv2/core.hpp>
#include <opencv2/core/eigen.hpp>
#include <opencv2/imgproc.hpp>

#include "Velmora/camera/model/SensorParameters.h"
#include "Velmora/radiometry/reflectancetarget/Marker.h"
#include "Velmora/radiometry/reflectancetarget/Pose.h"

namespace velmora::reflectancetarget::testing {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
constexpr double kFocalPx = 1000.0;

inline camera::SensorParameters pinholeSensor() {
  camera::SensorParameters sensor;
  sensor.width = kWidth;
  sensor.height = kHeight;
  camera::PerspectiveParameters lens;
  lens.distortionType = 0;
  lens.focal = kFocalPx;
  lens.cx = kWidth / 2.0;
  lens.cy = kHeight / 2.0;
  sensor.model = lens;
  return sensor;
}

// Looking down at the panel (camera y along panel -y), slightly tilted.
inline Pose downwardPose(const Eigen::Vector3d& position, double tiltRad) {
  Pose pose;
  pose.position = position;
  const Eigen::Matrix3d down = Eigen::Vector3d(1, -1, -1).asDiagonal();
  pose.rotation =
      Eigen::Quaterniond(down) * Eigen::AngleAxisd(tiltRad, Eigen::Vector3d(1, 1, 0).normalized());
  return pose;
}

// A white panel texture in the panel frame, `pxM` metres per pixel, its top-left at (x0, y0).
struct PanelTexture {
  cv::Mat image;
  double x0, y0, pxM;
};

inline PanelTexture blankTexture(double x0, double y0, double x1, double y1, double pxM) {
  PanelTexture texture{cv::Mat(static_cast<int>((y0 - y1) / pxM), static_cast<int>((x1 - x0) / pxM),
                               CV_8UC1, cv::Scalar(255)),
                       x0, y0, pxM};
  return texture;
}

// Pastes `marker` (square) with its top-left at panel point (x, y).
inline void paste(PanelTexture& texture, const cv::Mat& marker, double x, double y) {
  const int col = static_cast<int>(std::lround((x - texture.x0) / texture.pxM));
  const int row = static_cast<int>(std::lround((texture.y0 - y) / texture.pxM));
  marker.copyTo(texture.image(cv::Rect(col, row, marker.cols, marker.rows)));
}

// The image of the texture seen from `pose` by the pinhole camera, on a grey background.
inline GreyImage render(const PanelTexture& texture, const Pose& pose) {
  const Eigen::Matrix3d rt = pose.rotation.toRotationMatrix().transpose();
  Eigen::Matrix3d k;
  k << kFocalPx, 0, kWidth / 2.0, 0, kFocalPx, kHeight / 2.0, 0, 0, 1;
  Eigen::Matrix3d planeToCamera;
  planeToCamera << rt.col(0), rt.col(1), -rt * pose.position;
  Eigen::Matrix3d textureToPlane;
  // texel centres lie half a texel inside the texture's corner
  textureToPlane << texture.pxM, 0, texture.x0 + 0.5 * texture.pxM, 0, -texture.pxM,
      texture.y0 - 0.5 * texture.pxM, 0, 0, 1;
  const Eigen::Matrix3d h = k * planeToCamera * textureToPlane;
  cv::Mat hcv;
  cv::eigen2cv(h, hcv);
  cv::Mat out;
  cv::warpPerspective(texture.image, out, hcv, cv::Size(kWidth, kHeight), cv::INTER_AREA,
                      cv::BORDER_CONSTANT, cv::Scalar(90));
  GreyImage image(kHeight, kWidth);
  for (int r = 0; r < kHeight; ++r) {
    for (int c = 0; c < kWidth; ++c) image(r, c) = out.at<std::uint8_t>(r, c);
  }
  return image;
}

inline cv::Mat arucoMarker(cv::aruco::PREDEFINED_DICTIONARY_NAME dictionary, int id, int sidePx) {
  cv::Mat marker;
  cv::aruco::drawMarker(cv::aruco::getPredefinedDictionary(dictionary), id, sidePx, marker);
  return marker;
}

}  // namespace velmora::reflectancetarget::testing
