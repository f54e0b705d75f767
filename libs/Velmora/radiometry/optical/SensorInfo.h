#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/Types.h"

namespace velmora::radiometry::optical {

// A stored level scaled to [0, 1], x, stands for the linear value scale * x^exponent + offset.
struct GammaTransform {
  double scale = 1.0;
  double offset = 0.0;
  double exponent = 1.0;
};

// Coefficients in powers of the distance to the centre, in pixels.
struct RadialPolynomialVignettingData {
  Eigen::VectorXf coefficients;
  Eigen::Vector2f center = Eigen::Vector2f::Zero();
};

// Coefficient (i, k) multiplies x^i y^k, x and y the image position normalised by its size.
struct Polynomial2dVignettingData {
  Eigen::MatrixXd coefficients;
};

// The second and third coefficients of the calibration tag; the first is folded
// into the camera's sensitivity.
struct MicaSense3kModel {
  float a2 = 0.0f;
  float a3 = 0.0f;
};

struct AlderwickCameraModel {
  std::int32_t version = 0;  // 0 unknown, 1 first version, 2 Plus
  float temperature = 0.0f;
  std::uint8_t hasTemperature = 0;
  float additiveTerm = 0.0f;  // added to the first-version denominator
};

using DarkLevelPattern = Eigen::Matrix<std::int32_t, Eigen::Dynamic, Eigen::Dynamic>;
using PixelPosition = std::pair<std::int32_t, std::int32_t>;  // (x = column, y = row)
using VignettingData =
    std::variant<std::monostate, RadialPolynomialVignettingData, Polynomial2dVignettingData>;
using CameraModel = std::variant<std::monostate, MicaSense3kModel, AlderwickCameraModel>;

// Every per-band list has channelCount entries or is empty.
struct Camera {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t channelCount = 0;
  std::int32_t pixelType = 0;  // velmora::ioimage::PixelType
  std::string serialNumber;
  std::vector<Band> bands;
  std::vector<std::string> bandNames;
  float exposureTime = 0.0f;  // seconds
  float fNumber = 1.0f;
  std::int32_t iso = 1;
  std::vector<DarkLevelPattern> darkCurrent;  // 1 x 1 for a constant level
  std::vector<float> sensitivity;
  std::vector<std::vector<PixelPosition>> badPixels;  // full-frame positions
  std::vector<GammaTransform> gammaTransforms;
  Eigen::MatrixXf colorMatrix;  // channelCount x channelCount, or empty
  VignettingData vignetting;
  CameraModel cameraModel;
};

struct SkySensor {
  std::vector<float> values;
  std::vector<float> sensitivities;
  float exposureTime = 0.0f;                             // seconds
  std::optional<std::array<float, 3>> orientation;       // yaw, pitch, roll; radians
  std::optional<std::array<float, 3>> relativeRotation;  // degrees, relative to the camera
  std::vector<float> directIrradiance;
  std::vector<float> scatteredIrradiance;
};

// One band image of one camera.
struct SensorInfo {
  std::string make;
  std::string model;
  std::int64_t captureTime = 0;           // seconds since the Unix epoch; 0 when unknown
  std::int32_t captureTimeReference = 0;  // 1 when captureTime is UTC
  std::optional<Location> location;
  Camera camera;
  SkySensor skySensor;
  std::int32_t correctionApplicability = 0;  // 0 unknown, 1 already normalised, 2 applies
  std::int32_t calibrationPicture = 0;
};

// What a correction type lacks in a SensorInfo; a mask of the bits below.
enum MissingInformation : std::int32_t {
  SkySensorValue = 1,
  SkySensorPose = 2,
  SkySensorModelOutput = 4,
  TimeInUtc = 8,
};

struct SensorInfoConsistency {
  enum ErrorKind : std::int32_t {
    ChannelMismatch = 1,
    InvalidValue = 2,
    MissingValue = 4,
    UnsupportedImage = 8,
  };
  enum Field : std::int32_t {
    CameraBands = 0x1,
    CameraExposureTime = 0x2,
    CameraFNumber = 0x4,
    CameraIso = 0x8,
    CameraDarkCurrent = 0x10,
    CameraSensitivity = 0x20,
    CameraBadPixels = 0x40,
    CameraColorMatrix = 0x80,
    SkySensorValues = 0x100,
    SkySensorSensitivities = 0x200,
    SkySensorExposureTime = 0x400,
    SkySensorRelativeRotation = 0x800,
    SkySensorIrradiance = 0x1000,
    MicaSenseCameraModel = 0x2000,
    AlderwickCameraModelField = 0x4000,
    CameraTemperature = 0x8000,
  };
  std::int32_t errorKinds = 0;  // zero when consistent
  std::int32_t fields = 0;
};

}  // namespace velmora::radiometry::optical
