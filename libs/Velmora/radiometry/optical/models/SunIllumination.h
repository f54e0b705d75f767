#pragma once

#include <Eigen/Core>

#include "Velmora/radiometry/optical/CoordinateSystem.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/SunPosition.h"

namespace velmora::radiometry::optical {

// Where the sun stands relative to a sky sensor.
struct SunInfo {
  SunAngle sunAngle;
  double cosIncidence = 0.0;  // between the sensor's normal and the direction to the sun
  double cosTilt = 0.0;       // between the sensor's normal and the local up direction
};

// Per band, in the sky sensor's irradiance units: the beam on a surface facing the sun and
// the scattered light on a horizontal surface.
struct SunIllumination {
  Eigen::VectorXd direct;
  Eigen::VectorXd scattered;
};

// The Bird and Hulstrom clear-sky model, reduced to its direct and scattered terms.
class ClearSkyModelBird {
 public:
  ClearSkyModelBird(double zenith, double pressure, double aod500, double aod380,
                    double forwardScattering, double absorptance);
  // The direct share of the total horizontal irradiance.
  double epsilon() const;

 private:
  double m_zenith;             // radians
  double m_pressure;           // hPa
  double m_aod500;             // aerosol optical depth at 500 nm
  double m_aod380;             // aerosol optical depth at 380 nm
  double m_forwardScattering;  // Ba
  double m_absorptance;        // K1
};

// Sky values per band divided by the exposure time (when positive) and the sensitivities
// (when given). Throws MissingData when the values do not match the camera's bands,
// InvalidData when the sensitivities do not match the values.
Eigen::VectorXd getSunIrradianceFromMetadata(const SensorInfo& sensor);

// The split the sky sensor computed itself; InvalidData when its counts disagree.
SunIllumination getSunIlluminationFromSkySensorProvidedModel(const SensorInfo& sensor);

// The sky sensor's normal in working coordinates, not normalised. MissingData when the
// correction type has no pose or the pose it needs is absent.
Eigen::Vector3d getSunIrradianceSensorPoseVector(CorrectionType type,
                                                 const PhotogrammetryInfo& photogrammetry,
                                                 const CoordinateSystemInfo& frame,
                                                 const SkySensor& skySensor);

// The measured irradiance corrected for the sensor's tilt and split by the direct
// fraction (0 to 1). sunAngle is not consulted; sunDirection is.
SunIllumination getSunIlluminationByAngleCorrection(
    const SensorInfo& sensor, const PhotogrammetryInfo& photogrammetry,
    const CoordinateSystemInfo& frame, const SunAngle& sunAngle,
    const Eigen::Vector3d& sunDirection, double directSunlightFraction, CorrectionType type);

// Dispatch by correction type; without angle correction all light counts as scattered.
SunIllumination getSunIllumination(const SensorInfo& sensor,
                                   const PhotogrammetryInfo& photogrammetry,
                                   const CoordinateSystemInfo& frame, const SunAngle& sunAngle,
                                   const Eigen::Vector3d& sunDirection,
                                   double directSunlightFraction, CorrectionType type);

// The tilt correction factor alone; infinite or NaN for a sensor that sees no light.
double sunAngleCorrectionForTotalIrradiance(const SunInfo& sunInfo, double directSunlightFraction);

// Throws InvalidData unless altitude > 0 (a NaN altitude passes).
void verifySunAboveHorizon(double altitude, long time, const Location& location);

// The clear-sky direct fraction at a UTC time and place, without aerosols. Throws
// InvalidData when the sun is not above the horizon.
double computeDirectSunlightFractionClearSkyPhysicalModel(long time, const Location& location);

}  // namespace velmora::radiometry::optical
