#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Velmora/radiometry/optical/CoordinateSystem.h"
#include "Velmora/radiometry/optical/ISkyModel.h"
#include "Velmora/radiometry/optical/SensorInfo.h"

namespace velmora::radiometry::optical {

enum class SkyModelType : std::int32_t { DirectMeasurement = 0, LinearClearSky = 1 };

struct SkyModelCreationResult {
  std::unique_ptr<ISkyModel> skyModel;  // empty when no sky model applies
  std::vector<SkyModelWarningEntry> warnings;
};

using CoordinateSystemFunction = std::function<CoordinateSystemInfo(Location)>;

// One stored measurement per image and band. It answers only for the capture time, band and
// location (within rounding) under which the measurement was added.
class SkyModelDirectMeasurement : public ISkyModel {
 public:
  explicit SkyModelDirectMeasurement(double directSunlightFraction);
  ~SkyModelDirectMeasurement() override;

  // Stores the image's measurements under its capture time, the photogrammetry location and
  // each band, replacing equal keys. Returns SunBelowHorizon, storing nothing, for an
  // angle-corrected image taken with the sun at or below the horizon.
  std::optional<SkyModelWarningEntry::Type> addMeasurement(CorrectionType type,
                                                           const SensorInfo& sensor,
                                                           const PhotogrammetryInfo& photogrammetry,
                                                           const CoordinateSystemInfo& frame);

  // MissingData when nothing was stored for the time, location and band.
  double horizontalDownwellingIrradiance(long captureTime, const Location& location,
                                         const Band& band) const override;
  Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>
  downwellingIrradianceOntoSurface(long captureTime, const Location& location, const Band& band,
                                   const SurfaceNormalMap& normals) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// One constant per band for a flight under a clear sky: the median of the tilt-corrected
// total irradiances; the irradiance at any moment follows from the sun's altitude.
class SkyModelLinearClearSky : public ISkyModel {
 public:
  SkyModelLinearClearSky();
  ~SkyModelLinearClearSky() override;

  // Element i of both lists describes the same image. Returns one SunBelowHorizon warning per
  // image skipped because of the sun's altitude.
  std::vector<SkyModelWarningEntry> fitModel(const std::vector<SensorInfo>& sensors,
                                             const std::vector<PhotogrammetryInfo>& photogrammetry,
                                             const CoordinateSystemFunction& coordinateSystemInfo,
                                             double directSunlightFraction, CorrectionType type);

  // MissingData for a band without constant; InvalidData when the sun is not above the horizon.
  double horizontalDownwellingIrradiance(long captureTime, const Location& location,
                                         const Band& band) const override;
  // Error when fitModel never stored a coordinate-system function; no horizon check.
  Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>
  downwellingIrradianceOntoSurface(long captureTime, const Location& location, const Band& band,
                                   const SurfaceNormalMap& normals) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The sky model of the images of one correction type; empty for types without sky sensor.
// Element i of both lists describes the same image. Fails with the radiometry errors for a
// missing coordinate-system function, lists of different lengths, a clear-sky model without
// angle correction or an unknown model type.
SkyModelCreationResult createSkyModel(const std::vector<SensorInfo>& sensors,
                                      const std::vector<PhotogrammetryInfo>& photogrammetry,
                                      const CoordinateSystemFunction& coordinateSystemInfo,
                                      double directSunlightFraction, CorrectionType correctionType,
                                      SkyModelType skyModelType);

}  // namespace velmora::radiometry::optical
