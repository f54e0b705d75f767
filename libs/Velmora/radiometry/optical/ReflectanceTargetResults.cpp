/*
 * Measures a calibration panel's reflective area in each band of an image and derives the
 * corrected value per unit of reflectance from it. Both public functions hand their own copy of
 * the images to computeCorrectedTargetStatistics, which works out the irradiance at the panel
 * image, corrects the images in place and averages the pixels under the polygon. The first
 * function throws when the factors or the pixels are unusable. The second also measures the area
 * before the correction and returns a radiometry error as a value. The order matters there,
 * because the uncorrected values are gone once the correction has run.
 */
#include "Velmora/radiometry/optical/ReflectanceTargetResults.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <unordered_map>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>

#include "Velmora/radiometry/optical/Correction.h"
#include "Velmora/radiometry/optical/OrientationAndTime.h"
#include "Velmora/radiometry/optical/SunPosition.h"
#include "Velmora/radiometry/optical/models/SunIllumination.h"

namespace velmora::radiometry::optical {
namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<float>;
using Ring = bg::model::ring<Point, true, true>;

// The limit itself still passes: with 100 covered pixels, 95 finite ones are accepted and 94 are
// rejected.
constexpr double kMinimumValidShare = 0.95;
constexpr std::uint64_t kMinimumValidPixels = 3;

struct ReflectAreaStatistics {
  // Stays NaN when no finite pixel was found, so an area without data cannot be mistaken for one
  // with a mean of zero.
  double mean = std::numeric_limits<double>::quiet_NaN();
  double stdDev = 0.0;
  std::uint64_t pixelCount = 0;
  std::uint64_t validPixelCount = 0;
};

// The sky over the target image alone, from its own sky sensor; time and place are fixed.
class TargetImageSkyModel : public ISkyModel {
 public:
  TargetImageSkyModel() { m_irradiance.max_load_factor(1.0f); }
  void set(const Band& band, double irradiance) { m_irradiance[band] = irradiance; }

  // Time and location are ignored because the stored values belong to one image. A band that was
  // not set before makes at() throw std::out_of_range, so the map must be filled before the
  // correction asks for it.
  double horizontalDownwellingIrradiance(long, const Location&, const Band& band) const override {
    return m_irradiance.at(band);
  }
  Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>
  downwellingIrradianceOntoSurface(long, const Location&, const Band&,
                                   const SurfaceNormalMap&) const override {
    // Only horizontal values are stored, so there is nothing to derive the irradiance on a tilted
    // surface from.
    throw Error("Not implemented");
  }

 private:
  std::unordered_map<Band, double, BandHash> m_irradiance;
};

ReflectAreaStatistics computeReflectAreaStatistics(const BandImage& image,
                                                   const Eigen::Vector2i& offset,
                                                   const ReflectanceTarget& target) {
  Ring ring;
  for (const Eigen::Vector2i& vertex : target.reflectArea) {
    ring.push_back(Point(static_cast<float>(vertex.x()), static_cast<float>(vertex.y())));
  }
  // Closes the ring and gives it the orientation its type demands, so the polygon's corners may
  // come in either direction and without the first one repeated.
  bg::correct(ring);
  ReflectAreaStatistics statistics;
  // A closed ring needs three corners and the repeated first one; a ring without area (two
  // distinct corners, or all on one line) bounds no surface, though its edge has points.
  if (ring.size() < 4 || bg::area(ring) == 0.0f) return statistics;
  const bg::strategy::within::winding<Point, Point> winding;
  // Only pixels inside the ring's bounding box can be covered, so the scan stays on the panel
  // instead of testing every pixel of the band.
  bg::model::box<Point> bounds;
  bg::envelope(ring, bounds);
  // The polygon is in full-image pixels while rows and columns count within the window, hence the
  // subtraction. With offset y = 50 and a smallest polygon y of 60 the scan starts at row 10. An
  // area wholly outside the window leaves first above last, so the loops do not run and both
  // counts stay zero.
  const long firstRow =
      std::max(0L, static_cast<long>(std::floor(bounds.min_corner().y())) - offset.y());
  const long lastRow = std::min(image.rows() - 1,
                                static_cast<long>(std::ceil(bounds.max_corner().y())) - offset.y());
  const long firstCol =
      std::max(0L, static_cast<long>(std::floor(bounds.min_corner().x())) - offset.x());
  const long lastCol = std::min(image.cols() - 1,
                                static_cast<long>(std::ceil(bounds.max_corner().x())) - offset.x());
  double mean = 0.0;
  double sumOfSquares = 0.0;
  for (long row = firstRow; row <= lastRow; ++row) {
    for (long col = firstCol; col <= lastCol; ++col) {
      const Point point(static_cast<float>(offset.x() + col), static_cast<float>(offset.y() + row));
      // Points on the border count as covered. A square with corners (10, 20) and (12, 22)
      // therefore holds 9 pixels, not 4.
      if (!bg::covered_by(point, ring, winding)) continue;
      ++statistics.pixelCount;
      const double value = image(row, col);
      // The pixel is already counted as covered but not as valid, which is what the valid share is
      // later computed from. Letting one NaN into the running mean would turn the whole result
      // into NaN.
      if (!std::isfinite(value)) continue;
      const double n = static_cast<double>(++statistics.validPixelCount);
      // Running mean and sum of squared deviations in one pass, without keeping the values. For 2,
      // 4, 6 the mean goes 2, 3, 4 and the sum 0, 2, 8. The sum needs the mean from both before
      // and after the update, so mean is assigned last.
      const double nextMean = mean + (value - mean) / n;
      sumOfSquares += (value - nextMean) * (value - mean);
      mean = nextMean;
    }
  }
  const std::uint64_t n = statistics.validPixelCount;
  if (n == 0) return statistics;
  statistics.mean = mean;
  // Sample deviation with n - 1: the sum 8 from three values gives sqrt(8 / 2) = 2. A single value
  // divides by 1 instead of 0 and yields 0.
  statistics.stdDev = std::sqrt(sumOfSquares / static_cast<double>(n > 1 ? n - 1 : 1));
  return statistics;
}

// The horizontal irradiance per band at the target image, from its own sky sensor.
Eigen::VectorXd targetImageIrradiance(const ReflectanceTarget& target, const SensorInfo& sensor,
                                      const CoordinateSystemInfo& frame,
                                      double directSunlightFraction, CorrectionType type) {
  // The sensor reading is taken as it is, so this type needs neither a UTC time nor a location.
  // The types below need both for the sun's position.
  if (type == CorrectionType::SkySensorWithoutAngle) return getSunIrradianceFromMetadata(sensor);
  if (sensor.captureTimeReference != 1) {
    throw InvalidData(
        "Cannot compute sun angle correction since capture time zone could not be determined");
  }
  if (!sensor.location) {
    throw MissingData("Sun angle correction for reflectance target image requires GPS.");
  }
  const SunAngle sun = computeSunAngles(sensor.captureTime, *sensor.location);
  verifySunAboveHorizon(sun.altitude, sensor.captureTime, *sensor.location);
  const double sinAltitude = std::sin(sun.altitude);
  if (type == CorrectionType::SkySensorWithProvidedIlluminationModel) {
    const SunIllumination illumination = getSunIlluminationFromSkySensorProvidedModel(sensor);
    // Only the vertical component of the direct light reaches a horizontal surface. With direct
    // 1.0, scattered 0.2 and the sun at 30 degrees the result is 1.0 * 0.5 + 0.2 = 0.7.
    return illumination.direct * sinAltitude + illumination.scattered;
  }
  // Without an orientation from the panel the camera is taken to look straight down.
  const PhotogrammetryInfo photogrammetry{target.cameraOrientation
                                              ? getRotationInCS(*target.cameraOrientation, frame)
                                              : cameraNadirOrientation(),
                                          *sensor.location};
  const Eigen::Vector3d normal =
      getSunIrradianceSensorPoseVector(type, photogrammetry, frame, sensor.skySensor);
  const Eigen::Vector3d ray = sunRay(frame.east, frame.north, frame.up, sun);
  // Dividing by both lengths makes these the cosines of the angles from the sensor normal to the
  // sun and to the vertical, whatever the lengths of the vectors.
  const SunInfo sunInfo{sun, normal.dot(ray) / (normal.norm() * ray.norm()),
                        normal.dot(frame.up) / (normal.norm() * frame.up.norm())};
  const double f = directSunlightFraction;
  const double correction = sunAngleCorrectionForTotalIrradiance(sunInfo, f);
  // The last factor weighs the direct share by the sun's height and leaves the scattered share
  // whole. For f = 0.8 and a sine of 0.5 it is 0.2 + 0.4 = 0.6.
  return getSunIrradianceFromMetadata(sensor) * correction * ((1.0 - f) + f * sinAltitude);
}

std::vector<ReflectAreaStatistics> computeCorrectedTargetStatistics(
    const ReflectanceTarget& target, const Inputs& inputs, const CoordinateSystemInfo& frame,
    double directSunlightFraction, const UserSettings& settings, BandImages& images,
    const Eigen::Vector2i& offset) {
  // Only these three inputs are carried over. The other members keep their defaults, so the
  // flight's sky model does not reach the correction.
  Inputs targetInputs;
  targetInputs.sensorInfo = inputs.sensorInfo;
  targetInputs.alderwickPlusModel = inputs.alderwickPlusModel;
  targetInputs.normalization = inputs.normalization;

  TargetImageSkyModel skyModel;
  const CorrectionType type = settings.correctionType;
  // The remaining types use sky-sensor data; None and Camera run without a sky model and need no
  // irradiance.
  if (type != CorrectionType::None && type != CorrectionType::Camera) {
    const Eigen::VectorXd irradiance =
        targetImageIrradiance(target, inputs.sensorInfo, frame, directSunlightFraction, type);
    for (long i = 0; i < irradiance.size(); ++i) {
      // Element i of the irradiance belongs to band i, so the band list must be at least as long
      // as the vector.
      skyModel.set(inputs.sensorInfo.camera.bands[static_cast<std::size_t>(i)], irradiance[i]);
    }
    // Points to a local object, which is enough because the correction runs before this function
    // returns.
    targetInputs.skyModel = &skyModel;
  }
  correct(targetInputs, settings, images, Eigen::Vector2i::Zero());

  std::vector<ReflectAreaStatistics> statistics;
  statistics.reserve(images.size());
  for (const BandImage& image : images) {
    statistics.push_back(computeReflectAreaStatistics(image, offset, target));
  }
  return statistics;
}

}  // namespace

ReflectanceTargetResult computeReflectanceTargetResults(
    const ReflectanceTarget& target, const Inputs& inputs, const CoordinateSystemInfo& frame,
    double directSunlightFraction, const UserSettings& settings, BandImages images,
    const Eigen::Vector2i& offset) {
  if (settings.correctionType == CorrectionType::None) {
    throw InvalidData(
        "Obtaining target derived sensitivity doesn't make sense without radiometric correction");
  }
  const std::vector<float>& factors = target.reflectanceFactors;
  // Factors and bands are paired by index further down, so their counts must agree before anything
  // is computed.
  if (factors.size() != images.size()) {
    std::ostringstream message;
    message << "The channel count of the reflectance factors of the target does not match"
            << "the channel count of the image: " << factors.size() << " vs. " << images.size();
    throw InvalidData(message.str());
  }
  for (const float factor : factors) {
    // Catches factors at or near zero, which would blow up the division below. A factor of -0.5 or
    // NaN gets past this comparison and is left to the next check.
    if (std::abs(static_cast<double>(factor)) < 0.0001) {
      throw InvalidData("Some reflectance factors of the reflectance target are undefined.");
    }
  }
  if (!isFinitePositive(factors)) throw InvalidData("Some reflectance factors are invalid");

  const std::vector<ReflectAreaStatistics> statistics = computeCorrectedTargetStatistics(
      target, inputs, frame, directSunlightFraction, settings, images, offset);
  ReflectanceTargetResult result;
  for (std::size_t i = 0; i < statistics.size(); ++i) {
    const ReflectAreaStatistics& band = statistics[i];
    // Comes before the share, so an area without covered pixels ends here and the division below
    // never sees a pixelCount of zero.
    if (band.validPixelCount < kMinimumValidPixels) {
      std::ostringstream message;
      message << "Not enough valid pixels within reflect area in channel " << i;
      throw InvalidData(message.str());
    }
    const double validShare =
        static_cast<double>(band.validPixelCount) / static_cast<double>(band.pixelCount);
    if (validShare < kMinimumValidShare) {
      std::ostringstream message;
      message << "Too many invalid pixels (" << (1.0 - validShare) * 100
              << "% >= " << (1.0 - kMinimumValidShare) * 100 << "%) in channel " << i;
      throw InvalidData(message.str());
    }
    // A corrected mean of 0.24 on a panel with factor 0.5 gives 0.48.
    result.sensitivities.push_back(band.mean / static_cast<double>(factors[i]));
  }
  return result;
}

std::variant<std::vector<TargetChannelStatistics>, Error> computeReflectanceTargetStats(
    const ReflectanceTarget& target, const Inputs& inputs, const CoordinateSystemInfo& frame,
    double directSunlightFraction, const UserSettings& settings, BandImages images,
    const Eigen::Vector2i& offset) {
  std::vector<TargetChannelStatistics> channels;
  channels.reserve(images.size());
  for (const BandImage& image : images) {
    // Taken before the correction overwrites the images. Nothing is rejected here: a band without
    // finite pixels reports a NaN mean, and the caller can judge it by the counts.
    const ReflectAreaStatistics before = computeReflectAreaStatistics(image, offset, target);
    TargetChannelStatistics channel;
    channel.meanBeforeCorrection = static_cast<float>(before.mean);
    channel.stdDevBeforeCorrection = static_cast<float>(before.stdDev);
    channels.push_back(channel);
  }
  std::vector<ReflectAreaStatistics> after;
  try {
    after = computeCorrectedTargetStatistics(target, inputs, frame, directSunlightFraction,
                                             settings, images, offset);
  } catch (const Error& error) {
    // Only exceptions of type Error become a return value; others reach the caller as exceptions.
    // The statistics gathered so far are dropped.
    return Error(error);
  }
  for (std::size_t i = 0; i < channels.size(); ++i) {
    channels[i].meanAfterCorrection = static_cast<float>(after[i].mean);
    channels[i].stdDevAfterCorrection = static_cast<float>(after[i].stdDev);
    channels[i].pixelCount = after[i].pixelCount;
    channels[i].validPixelCount = after[i].validPixelCount;
  }
  return channels;
}

}  // namespace velmora::radiometry::optical
