#pragma once

// A scene whose orthomosaic is known: a textured level plane photographed by distorted cameras
// at the poses of the brighton survey. Captures are rendered by OpenCV (projection, undistortion
// and remap), not by the stitching library, so that the composition can be checked against
// them.

#include <cstddef>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <opencv2/core.hpp>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/Bounds.h"

namespace quarn::stitching::testing {

class ReliefGround;

// Brown lens terms in OpenCV's order of distortion coefficients.
struct LensDistortion {
  double k1 = 0.0;
  double k2 = 0.0;
  double p1 = 0.0;
  double p2 = 0.0;
};

// A perspective band camera of a frame's focal length and size, centred, with `lens`.
geocamera::RigGeometry distortedGeometry(double focal, long rows, long cols,
                                         const LensDistortion& lens);

// The orientation of a camera on a gimbal: yaw clockwise from north, pitch -90 straight down
// (above it the view tilts towards the image top), roll positive to the right of the image;
// all in degrees.
Eigen::Quaterniond gimbalOrientation(double yawDeg, double pitchDeg, double rollDeg);
// The yaw, pitch and roll (degrees) that gimbalOrientation turns into `orientation`, for views
// less than 90 degrees from nadir.
Eigen::Vector3d gimbalAngles(const Eigen::Quaterniond& orientation);

// A band camera of a capture as cv::projectPoints takes it.
struct OpenCvView {
  cv::Matx33d cameraMatrix;
  std::vector<double> distortion;  // k1, k2, p1, p2, k3
  cv::Vec3d rvec;                  // world to camera
  cv::Vec3d tvec;
};
// Band camera `band` (the first by default) at its place in the rig: turned by its rig rotation
// from the capture's orientation, moved by its rig offset. Throws std::invalid_argument for a
// camera without that band camera or with lens terms that OpenCV's Brown model cannot express.
OpenCvView openCvView(const geocamera::GeolocatedCamera& camera, std::size_t band = 0);

// Where the ray of image point `pixel` of `view`, from `centre`, meets the plane z = height;
// NaN when it does not.
Eigen::Vector3d pixelOnPlane(const OpenCvView& view, const Eigen::Vector3d& centre,
                             const Eigen::Vector2d& pixel, double height);

// An 8-bit RGB texture on the plane z = height: pixel (column, row) covers the square of side
// `texel` whose north-west corner is `origin` + texel (column, -row).
struct PlaneTexture {
  cv::Mat image;  // CV_8UC3, R, G, B
  Eigen::Vector2d origin = Eigen::Vector2d::Zero();
  double texel = 1.0;
  double height = 0.0;
};

// The texture as a GeoTIFF of its three 8-bit bands in `projection` (a code or WKT that GDAL
// takes). Throws std::runtime_error when the file cannot be written.
// The WKT of a projection given as GDAL takes user input ("EPSG:32633", WKT, PROJ text).
// Throws std::runtime_error for one GDAL does not know.
std::string wktOf(const std::string& projection);

void writeTexture(const PlaneTexture& texture, const std::string& projection,
                  const std::string& path);

// The camera's first band image of the plane, rows x cols of the band camera: each pixel the
// bilinear texture value where its ray meets the plane, 0 where it meets no texture.
cv::Mat renderCapture(const geocamera::GeolocatedCamera& camera, const PlaneTexture& texture);
// The same over `ground`, in the texture's coordinates: each ray meets the relief, the search
// starting on the texture's plane, and takes the texture's value straight above or below.
cv::Mat renderCapture(const geocamera::GeolocatedCamera& camera, const PlaneTexture& texture,
                      const ReliefGround& ground);

struct SyntheticTruthSetup {
  std::string folder;   // an existing folder for the captures, the texture and the DSM
  double scale = 0.25;  // frame size and focal length against brighton's 4000 x 2250 frames
  LensDistortion lens{-0.08, 0.02, 4e-4, -3e-4};
};

struct SyntheticTruth {
  std::string projection;  // of the cameras, the texture and the DSM
  double planeHeight = 0.0;
  PlaneTexture texture;     // cogeo.tif of the samples spread over every footprint
  std::string texturePath;  // the texture as a GeoTIFF
  std::string dsmPath;      // the plane as a Float32 GeoTIFF over the texture
  CameraMap cameras;        // keyed 0 to 17 in brighton's file order, files in the folder
  std::vector<std::string> capturePaths;
};

// The 18 brighton captures rendered over the plane at the survey's ground height (GPS altitude
// less relative altitude): at their GPS positions and altitudes, with their gimbal angles, as
// 8-bit RGB TIFF files. Throws std::runtime_error when a file cannot be read or written.
SyntheticTruth makeSyntheticTruth(const SyntheticTruthSetup& setup);

}  // namespace quarn::stitching::testing
