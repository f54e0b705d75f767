/*
 * Turns sky sensor readings into direct and scattered irradiance per band, and estimates the
 * direct share of sunlight from time and place. getSunIllumination picks the route by correction
 * type: the sensor's own split, a tilt-corrected split, or the plain reading counted as scattered.
 * The tilt route normalises the readings, finds the sensor's normal from its pose, and compares
 * that normal with the sun and up directions. The clear-sky estimate is separate: it computes the
 * sun's altitude, insists that it is positive, and feeds the zenith angle to ClearSkyModelBird.
 * Data that is absent or does not fit raises an exception instead of a default.
 */
#include "Velmora/radiometry/optical/models/SunIllumination.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/OrientationAndTime.h"

namespace velmora::radiometry::optical {
namespace {

// Dividing by both lengths lets callers pass vectors that are not normalised. A zero vector gives
// NaN.
double cosAngle(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
  return a.dot(b) / (a.norm() * b.norm());
}

bool isFinite(const CoordinateSystemInfo& frame) {
  return frame.east.allFinite() && frame.north.allFinite() && frame.up.allFinite();
}

// 1 for a level sensor, 0.5 for a vertical one, 0 for one facing down.
double diffuseTerm(double cosTilt) {
  // Squaring loses the sign of cosTilt, so k carries it: a cosine of 0.5 gives 0.625 and -0.5
  // gives 0.375.
  const double k = cosTilt >= 0.0 ? 0.5 : -0.5;
  return 0.5 + k * cosTilt * cosTilt;
}

double tiltCorrection(double cosIncidence, double cosTilt, double directSunlightFraction) {
  const double f = directSunlightFraction;
  // Clamping the incidence keeps a sun behind the sensor from counting as negative light. For a
  // level sensor with cosIncidence 0.5 and f = 0.6 the factor is 1 / (0.4 + 0.3), about 1.43.
  return 1.0 / ((1.0 - f) * diffuseTerm(cosTilt) + f * std::max(cosIncidence, 0.0));
}

Eigen::VectorXd toDouble(const std::vector<float>& values) {
  // The map is only a view of the floats; the cast fills the returned vector, which therefore owns
  // its data.
  return Eigen::Map<const Eigen::VectorXf>(values.data(), static_cast<long>(values.size()))
      .cast<double>();
}

}  // namespace

ClearSkyModelBird::ClearSkyModelBird(double zenith, double pressure, double aod500, double aod380,
                                     double forwardScattering, double absorptance)
    : m_zenith(zenith),
      m_pressure(pressure),
      m_aod500(aod500),
      m_aod380(aod380),
      m_forwardScattering(forwardScattering),
      m_absorptance(absorptance) {}

double ClearSkyModelBird::epsilon() const {
  const double zenithDeg = m_zenith * 180.0 / M_PI;
  // The cosine takes radians but the inner power takes degrees. The extra term keeps the air mass
  // finite, about 1 overhead and about 36 at 90 degrees. Beyond 93.885 degrees the power has a
  // negative base and yields NaN.
  const double airMass = 1.0 / (std::cos(m_zenith) + 0.15 * std::pow(93.885 - zenithDeg, -1.25));
  const double pressureAirMass = m_pressure * airMass / 1013.0;
  const double rayleigh = std::exp(-0.0903 * std::pow(pressureAirMass, 0.84) *
                                   (1.0 + pressureAirMass - std::pow(pressureAirMass, 1.01)));
  const double aerosolDepth = 0.35 * m_aod500 + 0.2758 * m_aod380;
  // With both optical depths at zero this is exp(0) = 1, which also makes aerosolAbsorption 1 and
  // removes the forward scattering term below.
  const double aerosol =
      std::exp(-std::pow(aerosolDepth, 0.873) *
               (1.0 + aerosolDepth - std::pow(aerosolDepth, 0.7088)) * std::pow(airMass, 0.9108));
  const double aerosolAbsorption =
      1.0 - m_absorptance * (1.0 - airMass + std::pow(airMass, 1.06)) * (1.0 - aerosol);
  const double direct = 0.9662 * rayleigh * aerosol;
  const double scattered =
      0.79 * aerosolAbsorption *
      (0.5 * (1.0 - rayleigh) + m_forwardScattering * (1.0 - aerosol / aerosolAbsorption)) /
      (1.0 - airMass + std::pow(airMass, 1.02));
  // Factors common to both terms would cancel here, so neither has to be an absolute irradiance.
  // With the sun overhead, pressure 1013 and no aerosols the result is about 0.96.
  return direct / (direct + scattered);
}

Eigen::VectorXd getSunIrradianceFromMetadata(const SensorInfo& sensor) {
  const SkySensor& sky = sensor.skySensor;
  const std::size_t count = sky.values.size();
  if (count != sensor.camera.bands.size()) {
    std::ostringstream message;
    message << "Number of sky sensor values (" << count
            << ") does not match the number of camera bands (" << sensor.camera.bands.size()
            << ") ";
    throw MissingData(message.str());
  }
  Eigen::VectorXd irradiance = toDouble(sky.values);
  // An exposure time of zero or less leaves the values undivided. A value of 20 with exposure 0.5
  // becomes 40, and a sensitivity of 4 then makes it 10.
  if (sky.exposureTime > 0.0f) irradiance /= sky.exposureTime;
  if (!sky.sensitivities.empty()) {
    // The element-wise division below needs vectors of equal length, so a mismatch has to stop
    // here.
    if (sky.sensitivities.size() != count) {
      std::ostringstream message;
      message << "Number of sky sensor values (" << count
              << ") does not match the number of sky sensor sensitivity values ("
              << sky.sensitivities.size() << ") ";
      throw InvalidData(message.str());
    }
    irradiance = irradiance.cwiseQuotient(toDouble(sky.sensitivities));
  }
  return irradiance;
}

SunIllumination getSunIlluminationFromSkySensorProvidedModel(const SensorInfo& sensor) {
  const SkySensor& sky = sensor.skySensor;
  if (sky.directIrradiance.size() != sensor.camera.bands.size()) {
    throw InvalidData("Inconsistent channel count in direct sun irradiance");
  }
  // The direct count already equals the band count at this point, so this test ties the scattered
  // values to the bands as well.
  if (sky.scatteredIrradiance.size() != sky.directIrradiance.size()) {
    throw InvalidData("Inconsistent channel count in scattered sun irradiance");
  }
  return {toDouble(sky.directIrradiance), toDouble(sky.scatteredIrradiance)};
}

Eigen::Vector3d getSunIrradianceSensorPoseVector(CorrectionType type,
                                                 const PhotogrammetryInfo& photogrammetry,
                                                 const CoordinateSystemInfo& frame,
                                                 const SkySensor& skySensor) {
  switch (type) {
    case CorrectionType::SkySensorWithAnglePoseFromIMU: {
      if (!skySensor.orientation) {
        throw MissingData(
            "Missing sky sensor orientation for sun irradiance correction with pose from IMU");
      }
      const std::array<float, 3>& yawPitchRoll = *skySensor.orientation;
      // The sensor stores yaw, pitch, roll, while the conversion takes roll first, hence the
      // reversed indices.
      const Eigen::Vector3d rollPitchYaw(yawPitchRoll[2], yawPitchRoll[1], yawPitchRoll[0]);
      const Eigen::Quaterniond pose =
          rollPitchYawToQuaternion(rollPitchYaw, frame.north, frame.east, frame.up);
      // The normal is the negative z axis of this pose, whereas the camera branch uses the
      // positive one; the two signs belong to their own pose conventions.
      return pose * Eigen::Vector3d(0.0, 0.0, -1.0);
    }
    case CorrectionType::SkySensorWithAnglePoseFromCamera: {
      if (!skySensor.relativeRotation) {
        throw MissingData(
            "Missing relative rotation for sun irradiance correction with camera pose");
      }
      const std::array<float, 3>& degrees = *skySensor.relativeRotation;
      const Eigen::Vector3d radians(static_cast<double>(degrees[0]) / 180.0 * M_PI,
                                    static_cast<double>(degrees[1]) / 180.0 * M_PI,
                                    static_cast<double>(degrees[2]) / 180.0 * M_PI);
      // The product applies the relative rotation to the vector first and the photogrammetric
      // orientation second; swapping the factors would give another direction.
      const Eigen::Quaterniond pose =
          photogrammetry.orientation * eulerAnglesZyxToQuaternion(radians);
      return pose * Eigen::Vector3d(0.0, 0.0, 1.0);
    }
    default:
      throw MissingData("Correction type does not specify how to compute the sky sensor pose");
  }
}

SunIllumination getSunIlluminationByAngleCorrection(
    const SensorInfo& sensor, const PhotogrammetryInfo& photogrammetry,
    const CoordinateSystemInfo& frame, const SunAngle& /*sunAngle*/,
    const Eigen::Vector3d& sunDirection, double directSunlightFraction, CorrectionType type) {
  const Eigen::VectorXd irradiance = getSunIrradianceFromMetadata(sensor);
  // A non-finite axis would otherwise pass through the cosines and turn all bands into NaN without
  // an error.
  if (!isFinite(frame)) throw InvalidData("Infinite ENU axes");
  const Eigen::Vector3d normal =
      getSunIrradianceSensorPoseVector(type, photogrammetry, frame, sensor.skySensor);
  const double correction = tiltCorrection(cosAngle(normal, sunDirection),
                                           cosAngle(normal, frame.up), directSunlightFraction);
  // The two parts add up to the corrected irradiance: a reading of 100 with correction 1.25 and
  // fraction 0.6 splits into 75 and 50.
  return {irradiance * correction * directSunlightFraction,
          irradiance * correction * (1.0 - directSunlightFraction)};
}

SunIllumination getSunIllumination(const SensorInfo& sensor,
                                   const PhotogrammetryInfo& photogrammetry,
                                   const CoordinateSystemInfo& frame, const SunAngle& sunAngle,
                                   const Eigen::Vector3d& sunDirection,
                                   double directSunlightFraction, CorrectionType type) {
  switch (type) {
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
      return getSunIlluminationFromSkySensorProvidedModel(sensor);
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
    case CorrectionType::SkySensorWithAnglePoseFromIMU:
      return getSunIlluminationByAngleCorrection(sensor, photogrammetry, frame, sunAngle,
                                                 sunDirection, directSunlightFraction, type);
    default: {
      Eigen::VectorXd scattered = getSunIrradianceFromMetadata(sensor);
      // Sized from scattered before that vector is moved away, so both results have one entry per
      // band.
      Eigen::VectorXd direct = Eigen::VectorXd::Zero(scattered.size());
      return {std::move(direct), std::move(scattered)};
    }
  }
}

double sunAngleCorrectionForTotalIrradiance(const SunInfo& sunInfo, double directSunlightFraction) {
  return tiltCorrection(sunInfo.cosIncidence, sunInfo.cosTilt, directSunlightFraction);
}

void verifySunAboveHorizon(double altitude, long time, const Location& location) {
  // An altitude of exactly zero is refused. The NaN test is only for clarity of intent, as NaN > 0
  // is false and would otherwise lead to the throw.
  if (altitude > 0.0 || std::isnan(altitude)) return;
  std::ostringstream message;
  message << "The sun is below the horizon. Sun altitude " << altitude << std::fixed
          << " time (UTC) " << time << " latitude " << location.latitude << " longitude "
          << location.longitude;
  throw InvalidData(message.str());
}

double computeDirectSunlightFractionClearSkyPhysicalModel(long time, const Location& location) {
  const double altitude = computeSunAngles(time, location).altitude;
  verifySunAboveHorizon(altitude, time, location);
  // The model wants the zenith angle, so the altitude in radians is subtracted from a right angle.
  // The check above keeps that angle below 90 degrees, inside the range where the air mass formula
  // is defined.
  return ClearSkyModelBird(M_PI / 2 - altitude, 1013.0, 0.0, 0.0, 0.84, 0.1).epsilon();
}

}  // namespace velmora::radiometry::optical
