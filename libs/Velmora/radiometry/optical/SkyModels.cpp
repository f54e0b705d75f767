/*
 * Computes the irradiance that reaches horizontal or tilted surfaces in a spectral band, either
 * from values stored per image or from one fitted constant per band. createSkyModel validates its
 * inputs, picks one of the two models and feeds it the images; the const queries then read what
 * was stored, and throw if nothing was. Both models split light into a direct part, which depends
 * on the angle to the sun, and a scattered part, which does not, and share irradianceOntoSurfaces
 * for tilted surfaces. Angle-corrected images first pass through sunAtImage, where a sun not above
 * the horizon leads to a warning instead of data.
 */
#include "Velmora/radiometry/optical/SkyModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/SunPosition.h"
#include "Velmora/radiometry/optical/models/SunIllumination.h"

namespace velmora::radiometry::optical {
namespace {

using IrradianceMap = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// In radians, and compared with a strict less-than, so it forgives at most the last bit. Doubles
// near 0.8 lie 1.1e-16 apart, so direct neighbours match; near 2.0 they lie 4.4e-16 apart, so only
// identical values do.
constexpr double kLocationTolerance = 2.220446049250313e-16;

bool isAngleCorrected(CorrectionType type) {
  return type == CorrectionType::SkySensorWithAnglePoseFromCamera ||
         type == CorrectionType::SkySensorWithAnglePoseFromIMU ||
         type == CorrectionType::SkySensorWithProvidedIlluminationModel;
}

// False for None and Camera, for which createSkyModel returns an empty result.
bool usesSkySensor(CorrectionType type) {
  return type == CorrectionType::SkySensorWithoutAngle || isAngleCorrected(type);
}

// computeSunAngles reads the capture time as UTC seconds. A time one hour off would turn the sun's
// hour angle by about 15 degrees, so any reference value other than 1 stops the computation.
void verifyUtcCaptureTime(const SensorInfo& sensor) {
  if (sensor.captureTimeReference != 1) {
    throw InvalidData(
        "Cannot compute sun angle correction since capture time zone could not be determined");
  }
}

// The result depends on the order in which values are mixed in, so wavelength and width do not
// cancel or swap. The additions are unsigned and may wrap around.
std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t value) {
  return seed ^ (value + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

struct MeasurementKey {
  std::int64_t captureTime = 0;
  Location location;
  Band band;
};

bool operator==(const MeasurementKey& a, const MeasurementKey& b) {
  return a.captureTime == b.captureTime && a.band == b.band &&
         std::abs(a.location.latitude - b.location.latitude) < kLocationTolerance &&
         std::abs(a.location.longitude - b.location.longitude) < kLocationTolerance;
}

// Keys that compare equal must hash alike, and locations compare with a tolerance that no
// rounding of the coordinates can respect; so the location stays out of the hash.
struct MeasurementKeyHash {
  // Images that share capture time and band but not location land in the same bucket and are told
  // apart by operator==. Any field added here must be one that operator== compares exactly.
  std::size_t operator()(const MeasurementKey& key) const {
    std::uint64_t seed = 0;
    seed = hashCombine(seed, static_cast<std::uint64_t>(key.captureTime));
    seed = hashCombine(seed, static_cast<std::uint32_t>(key.band.centralWavelength));
    seed = hashCombine(seed, static_cast<std::uint32_t>(key.band.fullWidthHalfMaximum));
    return static_cast<std::size_t>(seed);
  }
};

// The two parts refer to different surfaces, so they cannot simply be added: a query first scales
// direct by the cosine of the angle between its surface's normal and the sun.
struct SunMeasurement {
  double direct = 0.0;     // on a surface facing the sun
  double scattered = 0.0;  // on a horizontal surface
  double sunAltitude = 0.0;
  Eigen::Vector3d sunDirection = Eigen::Vector3d::UnitZ();
};

// Irradiance onto each surface from a beam along `sunDirection` and scattered light; a
// surface turned away from the sun gets less than the scattered part.
IrradianceMap irradianceOntoSurfaces(const SurfaceNormalMap& normals,
                                     const Eigen::Vector3d& sunDirection, double direct,
                                     double scattered) {
  IrradianceMap irradiance(normals.rows(), normals.cols());
  for (long row = 0; row < normals.rows(); ++row) {
    for (long col = 0; col < normals.cols(); ++col) {
      const Eigen::Vector3d normal = normals(row, col).cast<double>();
      // Dividing by both lengths makes normals of any non-zero length usable; a zero normal yields
      // NaN for its element. With direct 100, scattered 20 and a normal 60 degrees from the sun,
      // the result is 100 * 0.5 + 20 = 70.
      const double cosIncidence = sunDirection.dot(normal) / (normal.norm() * sunDirection.norm());
      irradiance(row, col) = direct * cosIncidence + scattered;
    }
  }
  return irradiance;
}

// Takes its own copy because nth_element reorders the values.
double median(std::vector<double> values) {
  if (values.empty()) throw std::runtime_error("median of empty list is undefined");
  const std::size_t middle = values.size() / 2;
  const auto middleAt = values.begin() + static_cast<std::ptrdiff_t>(middle);
  std::nth_element(values.begin(), middleAt, values.end());
  if (values.size() % 2 == 1) return values[middle];
  const double upper = values[middle];
  // nth_element leaves nothing larger than upper in front of the middle, so the other central
  // value is the maximum of that front part. For {4, 1, 3, 2} upper is 3, lower is 2 and the
  // median 2.5.
  const double lower = *std::max_element(values.begin(), middleAt);
  return (lower + upper) / 2;
}

struct SunAtImage {
  SunAngle angle;
  Eigen::Vector3d ray;
};

// The sun as an angle-corrected image saw it, or nothing when it stood at or below the
// horizon.
std::optional<SunAtImage> sunAtImage(const SensorInfo& sensor, const Location& location,
                                     const CoordinateSystemInfo& frame) {
  // Checked first, since the sun's position means nothing for a time of unknown reference.
  verifyUtcCaptureTime(sensor);
  const SunAngle sun = computeSunAngles(sensor.captureTime, location);
  if (!(sun.altitude > 0.0)) return std::nullopt;
  return SunAtImage{sun, sunRay(frame.east, frame.north, frame.up, sun)};
}

}  // namespace

struct SkyModelDirectMeasurement::Impl {
  double directSunlightFraction;
  std::unordered_map<MeasurementKey, SunMeasurement, MeasurementKeyHash> measurements;

  // The returned reference points into the map. Adding other keys leaves it valid, but storing the
  // same key again overwrites the value behind it.
  const SunMeasurement& find(long captureTime, const Location& location, const Band& band) const {
    const auto it = measurements.find({captureTime, location, band});
    if (it == measurements.end()) {
      // Locations are kept in radians and converted to degrees for the message only: a latitude of
      // 0.5 is printed as 28.6479°.
      std::ostringstream message;
      message << "Irradiance value could not be found for capture time " << captureTime
              << ", location " << location.latitude / 3.141592653589793 * 180 << "° "
              << location.longitude / 3.141592653589793 * 180 << "°, band with central wavelength "
              << band.centralWavelength << "nm and FWHM " << band.fullWidthHalfMaximum << "nm";
      throw MissingData(message.str());
    }
    return it->second;
  }
};

SkyModelDirectMeasurement::SkyModelDirectMeasurement(double directSunlightFraction)
    : m_impl(std::make_unique<Impl>(Impl{directSunlightFraction, {}})) {
  m_impl->measurements.max_load_factor(1.0f);
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
SkyModelDirectMeasurement::~SkyModelDirectMeasurement() = default;

std::optional<SkyModelWarningEntry::Type> SkyModelDirectMeasurement::addMeasurement(
    CorrectionType type, const SensorInfo& sensor, const PhotogrammetryInfo& photogrammetry,
    const CoordinateSystemInfo& frame) {
  const std::vector<Band>& bands = sensor.camera.bands;
  const auto store = [&](std::size_t b, SunMeasurement measurement) {
    m_impl->measurements.insert_or_assign(
        MeasurementKey{sensor.captureTime, photogrammetry.location, bands[b]}, measurement);
  };
  // Without angle correction the whole metadata irradiance is stored as scattered light with
  // direct 0. Both queries then return that value whatever the altitude or surface normal, and
  // neither the frame nor the time reference is looked at.
  if (!isAngleCorrected(type)) {
    const Eigen::VectorXd irradiance = getSunIrradianceFromMetadata(sensor);
    for (std::size_t b = 0; b < bands.size(); ++b) {
      store(b, {0.0, irradiance[static_cast<long>(b)], 0.0, Eigen::Vector3d::UnitZ()});
    }
    return std::nullopt;
  }
  const std::optional<SunAtImage> sun = sunAtImage(sensor, photogrammetry.location, frame);
  // Leaves before the first store, so a later query for this image throws MissingData unless an
  // equal key was stored earlier.
  if (!sun) return SkyModelWarningEntry::Type::SunBelowHorizon;
  const SunIllumination illumination = getSunIllumination(
      sensor, photogrammetry, frame, sun->angle, sun->ray, m_impl->directSunlightFraction, type);
  for (std::size_t b = 0; b < bands.size(); ++b) {
    const long i = static_cast<long>(b);
    store(b, {illumination.direct[i], illumination.scattered[i], sun->angle.altitude, sun->ray});
  }
  return std::nullopt;
}

double SkyModelDirectMeasurement::horizontalDownwellingIrradiance(long captureTime,
                                                                  const Location& location,
                                                                  const Band& band) const {
  const SunMeasurement& m = m_impl->find(captureTime, location, band);
  // The sine of the altitude is the cosine of the angle between the sun and the vertical. With
  // direct 800, scattered 100 and the sun at 30 degrees, this gives 800 * 0.5 + 100 = 500.
  return m.direct * std::sin(m.sunAltitude) + m.scattered;
}

IrradianceMap SkyModelDirectMeasurement::downwellingIrradianceOntoSurface(
    long captureTime, const Location& location, const Band& band,
    const SurfaceNormalMap& normals) const {
  const SunMeasurement& m = m_impl->find(captureTime, location, band);
  return irradianceOntoSurfaces(normals, m.sunDirection, m.direct, m.scattered);
}

struct SkyModelLinearClearSky::Impl {
  std::unordered_map<Band, double, BandHash> constants;
  double directSunlightFraction = 0.0;
  // Kept from fitModel because the surface query needs the local axes at its own location; empty
  // until then.
  CoordinateSystemFunction coordinateSystemInfo;

  double constant(const Band& band) const {
    const auto it = constants.find(band);
    if (it == constants.end()) {
      std::ostringstream message;
      message << "No model available for band with central wave length " << band.centralWavelength
              << "nm and FWHM " << band.fullWidthHalfMaximum << "nm";
      throw MissingData(message.str());
    }
    return it->second;
  }
};

SkyModelLinearClearSky::SkyModelLinearClearSky() : m_impl(std::make_unique<Impl>()) {
  m_impl->constants.max_load_factor(1.0f);
}

SkyModelLinearClearSky::~SkyModelLinearClearSky() = default;

// Reads photogrammetry[i] without a bounds check, so the lists must be equally long;
// createSkyModel verifies that before calling.
std::vector<SkyModelWarningEntry> SkyModelLinearClearSky::fitModel(
    const std::vector<SensorInfo>& sensors, const std::vector<PhotogrammetryInfo>& photogrammetry,
    const CoordinateSystemFunction& coordinateSystemInfo, double directSunlightFraction,
    CorrectionType type) {
  m_impl->directSunlightFraction = directSunlightFraction;
  m_impl->coordinateSystemInfo = coordinateSystemInfo;
  std::unordered_map<Band, std::vector<double>, BandHash> samples;
  samples.max_load_factor(1.0f);
  std::vector<SkyModelWarningEntry> warnings;
  for (std::size_t i = 0; i < sensors.size(); ++i) {
    const SensorInfo& sensor = sensors[i];
    Eigen::VectorXd values;
    if (isAngleCorrected(type)) {
      const Location& location = photogrammetry[i].location;
      const CoordinateSystemInfo frame = coordinateSystemInfo(location);
      const std::optional<SunAtImage> sun = sunAtImage(sensor, location, frame);
      if (!sun) {
        // The index i counts input images, including skipped ones, so the caller can find the
        // image in its own list.
        warnings.push_back({SkyModelWarningEntry::Type::SunBelowHorizon, i});
        continue;
      }
      const SunIllumination illumination = getSunIllumination(
          sensor, photogrammetry[i], frame, sun->angle, sun->ray, directSunlightFraction, type);
      // The plain sum is the irradiance on a surface facing the sun. The queries rely on this
      // meaning: they split the constant k into k * f direct and k * (1 - f) scattered, which add
      // up to k again at normal incidence.
      values = illumination.direct + illumination.scattered;
    } else {
      values = getSunIrradianceFromMetadata(sensor);
    }
    const std::vector<Band>& bands = sensor.camera.bands;
    for (std::size_t b = 0; b < bands.size(); ++b) {
      samples[bands[b]].push_back(values[static_cast<long>(b)]);
    }
  }
  // Each list received a value when its entry was created, so median never sees an empty one. The
  // median keeps a single odd image from shifting the constant: {100, 102, 300} gives 102.
  for (auto& [band, values] : samples) m_impl->constants[band] = median(std::move(values));
  return warnings;
}

double SkyModelLinearClearSky::horizontalDownwellingIrradiance(long captureTime,
                                                               const Location& location,
                                                               const Band& band) const {
  // The band is looked up before the sun is computed, so an unknown band gives MissingData even at
  // night.
  const double k = m_impl->constant(band);
  const double f = m_impl->directSunlightFraction;
  const SunAngle sun = computeSunAngles(captureTime, location);
  verifySunAboveHorizon(sun.altitude, captureTime, location);
  // With k = 1000, f = 0.8 and the sun at 30 degrees: 400 direct plus 200 scattered, 600 in all.
  return k * f * std::sin(sun.altitude) + (1.0 - f) * k;
}

IrradianceMap SkyModelLinearClearSky::downwellingIrradianceOntoSurface(
    long captureTime, const Location& location, const Band& band,
    const SurfaceNormalMap& normals) const {
  if (!m_impl->coordinateSystemInfo) {
    throw Error("Missing function to compute coordinate system info");
  }
  const double k = m_impl->constant(band);
  const double f = m_impl->directSunlightFraction;
  const SunAngle sun = computeSunAngles(captureTime, location);
  const CoordinateSystemInfo frame = m_impl->coordinateSystemInfo(location);
  return irradianceOntoSurfaces(normals, sunRay(frame.east, frame.north, frame.up, sun), k * f,
                                k * (1.0 - f));
}

SkyModelCreationResult createSkyModel(const std::vector<SensorInfo>& sensors,
                                      const std::vector<PhotogrammetryInfo>& photogrammetry,
                                      const CoordinateSystemFunction& coordinateSystemInfo,
                                      double directSunlightFraction, CorrectionType correctionType,
                                      SkyModelType skyModelType) {
  // Comes before the other checks, so for these types neither the list lengths nor the function
  // matter.
  if (!usesSkySensor(correctionType)) return {};
  const bool angleCorrected = isAngleCorrected(correctionType);
  if (angleCorrected && !coordinateSystemInfo) {
    throw InvalidData("No coordinate system information provided");
  }
  if (sensors.size() != photogrammetry.size()) {
    std::ostringstream message;
    message << "Number of input sensors " << sensors.size()
            << " is different from the number of photogrammetry items " << photogrammetry.size();
    throw InvalidData(message.str());
  }
  switch (skyModelType) {
    case SkyModelType::LinearClearSky: {
      if (!angleCorrected) throw Error("Clear sky model requires sun angle correction");
      auto model = std::make_unique<SkyModelLinearClearSky>();
      std::vector<SkyModelWarningEntry> warnings = model->fitModel(
          sensors, photogrammetry, coordinateSystemInfo, directSunlightFraction, correctionType);
      // When every image was skipped the model holds no constants, and its queries throw
      // MissingData; the warnings tell the caller why.
      return {std::move(model), std::move(warnings)};
    }
    case SkyModelType::DirectMeasurement: {
      auto model = std::make_unique<SkyModelDirectMeasurement>(directSunlightFraction);
      std::vector<SkyModelWarningEntry> warnings;
      for (std::size_t i = 0; i < sensors.size(); ++i) {
        // The function may be empty without angle correction, so it is called only when needed;
        // addMeasurement ignores the default frame in that case.
        const CoordinateSystemInfo frame = angleCorrected
                                               ? coordinateSystemInfo(photogrammetry[i].location)
                                               : CoordinateSystemInfo{};
        if (const auto warning =
                model->addMeasurement(correctionType, sensors[i], photogrammetry[i], frame)) {
          warnings.push_back({*warning, i});
        }
      }
      return {std::move(model), std::move(warnings)};
    }
  }
  // Reached only by a value outside the enumeration, since both cases return or throw.
  throw InvalidData("Invalid sky model type");
}

}  // namespace velmora::radiometry::optical
