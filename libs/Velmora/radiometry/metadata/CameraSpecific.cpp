/*
 * Turns maker-specific tags into radiometric values on a shared Camera, and corrects a finished
 * SensorInfo for some makes. A reader whose tags are missing leaves the camera as it was, so the
 * values from the general tags stay in force. The order of calls matters: the Canon reader may
 * replace the f-number that the DJI and MicaSense readers then square, and a later reader
 * overwrites a sensitivity set by an earlier one. applyCameraSpecificFixes needs the vignetting
 * model, the image size and the sky sensor to be stored already.
 */
#include "Velmora/radiometry/metadata/CameraSpecific.h"

#include <cmath>
#include <cstring>
#include <vector>

#include <Eigen/QR>

#include "Velmora/ioimage/metadata/AdobeOpcode.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/radiometry/metadata/SpecificSensor.h"
#include "Velmora/radiometry/metadata/TagReaders.h"
#include "Velmora/sys/String.h"

namespace velmora::radiometry::optical {

using velmora::ioimage::metadata::ExifView;

namespace canon {

void updateApertureFNumberIfAvailable(const ExifView& exif,
                                      const std::function<void(std::string)>& warn,
                                      Camera& camera) {
  const std::optional<int> value = readTag<int>(exif, "Exif.CanonSi.ApertureValue", warn);
  if (!value) return;
  const double magnitude = std::abs(static_cast<double>(*value));
  const double steps = std::fmod(magnitude, 32.0);
  double fraction = steps;
  if (steps == 12.0) fraction = 32.0 / 3.0;
  if (steps == 20.0) fraction = 64.0 / 3.0;
  double exposureSteps = magnitude - steps + fraction;
  if (*value < 0) exposureSteps = -exposureSteps;
  const double exposureValue = exposureSteps * 0.03125;
  // exp(v * ln 2 / 2) equals 2^(v / 2): the f-number grows by the square root of 2 per stop.
  camera.fNumber = static_cast<float>(std::exp(exposureValue * std::log(2.0) * 0.5));
}

}  // namespace canon

namespace dji {

void readCameraInfoIfTagged(const ExifView& exif, const std::function<void(std::string)>& warn,
                            Camera& camera) {
  const std::optional<float> gain = readTag<float>(exif, "Xmp.drone-dji.SensorGain", warn);
  const std::optional<float> adjustment =
      readTag<float>(exif, "Xmp.drone-dji.SensorGainAdjustment", warn);
  if (!gain || !adjustment) return;
  // Needs the final f-number and ISO, and replaces the whole list by one value: f-number 2, gain
  // 1, ISO 100 and adjustment 1 give 4 / 100 * 65535 = 2621.4.
  camera.sensitivity = {camera.fNumber * camera.fNumber * *gain /
                        (static_cast<float>(camera.iso) * *adjustment) * 65535.0f};
}

namespace {

float evaluate(const Eigen::VectorXf& coefficients, float r) {
  // Horner's scheme from the highest power down; an empty vector gives 0.
  float value = 0.0f;
  for (Eigen::Index i = coefficients.size() - 1; i >= 0; --i) value = value * r + coefficients[i];
  return value;
}

}  // namespace

void invertVignettingIfIncorrect(RadialPolynomialVignettingData& data,
                                 const Eigen::Matrix<long, 2, 1>& imageSize) {
  const Eigen::Index n = data.coefficients.size();
  // A lone constant cannot grow towards the corner, so there is nothing to invert.
  if (n < 2) return;
  const long halfWidth = imageSize[0] / 2;
  const long halfHeight = imageSize[1] / 2;
  const float halfDiagonal = std::sqrt(static_cast<float>(halfWidth * halfWidth) +
                                       static_cast<float>(halfHeight * halfHeight));
  const long radius = std::lround(halfDiagonal);
  // Compares the corner with the centre; a 4000 by 3000 image has its corner at radius 2500. A NaN
  // on either side also leaves the polynomial as it is.
  if (!(evaluate(data.coefficients, static_cast<float>(radius)) >
        evaluate(data.coefficients, 0.0f))) {
    return;
  }
  const Eigen::VectorXd coefficients = data.coefficients.cast<double>();
  // One equation per whole pixel of radius with both ends included, so radius 2500 gives 2501
  // rows. The fit has as many coefficients as the original polynomial.
  const Eigen::Index samples = radius + 1;
  Eigen::MatrixXd vandermonde(samples, n);
  Eigen::VectorXd inverse(samples);
  for (Eigen::Index i = 0; i < samples; ++i) {
    const auto x = static_cast<double>(i);
    double value = 0.0;
    for (Eigen::Index j = n - 1; j >= 0; --j) value = value * x + coefficients[j];
    inverse[i] = 1.0 / value;
    double power = 1.0;
    for (Eigen::Index j = 0; j < n; ++j) {
      vandermonde(i, j) = power;
      power *= x;
    }
  }
  // Normalised columns keep the high powers of the radius from ruining the conditioning.
  const Eigen::VectorXd norms = vandermonde.colwise().norm().transpose();
  for (Eigen::Index j = 0; j < n; ++j) vandermonde.col(j) /= norms[j];
  Eigen::VectorXd solution = vandermonde.colPivHouseholderQr().solve(inverse);
  // The solution belongs to the scaled columns, so dividing by the same norms brings it back to
  // plain powers of the radius. The norms are positive because radius 0 cannot pass the growth
  // test above.
  solution = solution.cwiseQuotient(norms);
  data.coefficients = solution.cast<float>();
}

}  // namespace dji

namespace micasense {

namespace {

constexpr std::uint32_t kVignetteOpcodeId = 41327;  // 0xA16F
constexpr std::uint32_t kVignetteParameterBytes = 64;

// Assembles the number by shifts, so the host's byte order has no influence: 3F F0 followed by six
// zero bytes gives 1.0. The caller must ensure that eight bytes exist from the offset on.
double bigEndianDouble(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 8; ++i) bits = (bits << 8) | bytes[offset + i];
  double value = 0.0;
  // Copying the bytes reinterprets the bits without breaking the aliasing rules, as a pointer cast
  // would.
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

}  // namespace

void read3kModelIfTagged(const ExifView& exif, const std::function<void(std::string)>& warn,
                         Camera& camera) {
  const std::optional<std::vector<float>> calibration =
      readTag<std::vector<float>>(exif, "Xmp.MicaSense.RadiometricCalibration", warn);
  if (!calibration || calibration->size() != 3) return;
  // All values are checked before the first write, so a bad one cannot leave the camera half
  // updated.
  for (float value : *calibration) {
    if (!std::isfinite(value)) return;
  }
  const float apertureSquared = camera.fNumber * camera.fNumber;
  // Only the first calibration value enters the sensitivity, together with the f-number, which
  // must be final by now; the other two go into the model unchanged.
  camera.sensitivity = {
      static_cast<float>(static_cast<double>(apertureSquared) /
                         (static_cast<double>((*calibration)[0]) * 314.1592653589793))};
  camera.cameraModel = MicaSense3kModel{(*calibration)[1], (*calibration)[2]};
}

std::optional<RadialPolynomialVignettingData> readVignettingFromOpcodeIfTagged(
    const ExifView& exif, long width, long height, const std::function<void(std::string)>& warn) {
  const std::optional<std::vector<unsigned char>> raw =
      exif.getRawIfTagExists("Exif.Image.OpcodeList3");
  if (!raw) return std::nullopt;
  std::vector<velmora::ioimage::metadata::AdobeOpcode> opcodes;
  try {
    opcodes = velmora::ioimage::metadata::parseAdobeOpcode(*raw);
  } catch (const std::exception& error) {
    // A malformed list is reported and then counts as absent, so the image is still read without
    // this vignetting.
    if (warn) warn(std::string("Error parsing OpCode3: ") + error.what());
    return std::nullopt;
  }
  for (const velmora::ioimage::metadata::AdobeOpcode& opcode : opcodes) {
    if (opcode.id != kVignetteOpcodeId) continue;
    // The declared length and the bytes at hand must both cover the eight doubles read below, the
    // last of which starts at byte 56. The first vignetting opcode decides: one of the wrong size
    // ends the search.
    if (opcode.byteCount != kVignetteParameterBytes ||
        opcode.data.size() < kVignetteParameterBytes) {
      return std::nullopt;
    }
    RadialPolynomialVignettingData data;
    data.coefficients.resize(7);
    // The opcode stores the coefficients from the first power up; the constant term is fixed at 1.
    data.coefficients[0] = 1.0f;
    for (std::size_t i = 0; i < 6; ++i) {
      data.coefficients[static_cast<Eigen::Index>(i) + 1] =
          static_cast<float>(bigEndianDouble(opcode.data, 8 * i));
    }
    // The relative centre becomes pixels: 0.5 on a width of 1280 gives 640.
    data.center = {
        static_cast<float>(static_cast<double>(width) * bigEndianDouble(opcode.data, 48)),
        static_cast<float>(static_cast<double>(height) * bigEndianDouble(opcode.data, 56))};
    return data;
  }
  return std::nullopt;
}

}  // namespace micasense

namespace alderwick {

void readCameraModel(const ExifView& exif, const std::function<void(std::string)>& warn,
                     Camera& camera) {
  const std::optional<velmora::specificsensor::AlderwickVersion> version =
      velmora::specificsensor::getKestraneAlderwickVersion(exif);
  AlderwickCameraModel model;
  model.version = AlderwickUnknown;
  if (version && version->major == 1) model.version = AlderwickVersion1;
  if (version && version->major == 0) model.version = AlderwickVersion0;
  model.hasTemperature = 1;
  try {
    model.temperature = readFirstTag<float>(exif, {"Xmp.Camera.SensorTemperature"}, 0.0f, warn);
  } catch (const velmora::ioimage::Exception&) {
    model.temperature = 0.0f;
    model.hasTemperature = 0;
  }

  std::vector<std::string> values =
      readTag<std::vector<std::string>>(exif, "Xmp.Camera.SensorModel", warn)
          .value_or(std::vector<std::string>{});
  // A text such as "0.1,4800,-20" that arrives in one piece is cut into its three values.
  if (values.size() == 1) values = velmora::sys::string::split(values[0], {','});
  if (values.size() == 3) {
    // All three conversions run before the camera is written, so one that throws leaves its fields
    // unchanged.
    const float sensitivity = std::stof(values[0]);
    const float darkLevel = std::stof(values[1]);
    // A term of -20 becomes 0 below, while -500 and anything lower is kept.
    float additiveTerm = std::stof(values[2]);
    // Small negative terms are calibration noise around zero.
    if (additiveTerm < 0.0f && std::abs(additiveTerm) < 500.0f) additiveTerm = 0.0f;
    camera.sensitivity = {sensitivity};
    camera.darkCurrent = {
        DarkLevelPattern::Constant(1, 1, static_cast<std::int32_t>(std::lround(darkLevel)))};
    model.additiveTerm = additiveTerm;
    camera.cameraModel = model;
  } else if (version) {
    // Without three values a known version still selects this model, and the sensitivity and dark
    // level stay as the general tags set them.
    camera.cameraModel = model;
  }
}

}  // namespace alderwick

void applyCameraSpecificFixes(const ExifView& exif, SensorInfo& info) {
  if (velmora::specificsensor::isDji(exif)) {
    // get_if yields null for the other kinds of vignetting, which are left alone.
    if (auto* radial = std::get_if<RadialPolynomialVignettingData>(&info.camera.vignetting)) {
      dji::invertVignettingIfIncorrect(*radial, {info.camera.width, info.camera.height});
    }
  }
  // These sky sensors report values the irradiance models must not use.
  if (velmora::specificsensor::isDjiP4M(exif) || velmora::specificsensor::isMicaSense(exif)) {
    info.skySensor.exposureTime = 0.0f;
    info.skySensor.sensitivities.clear();
  }
}

}  // namespace velmora::radiometry::optical
