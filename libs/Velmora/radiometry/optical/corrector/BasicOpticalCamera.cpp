/*
 * Scales each band by one constant factor built from the exposure, the band's sensitivity and the
 * normalisation scale. The sensor supplies sensitivity and exposure, which are copied, while the
 * normalisation is kept as a pointer. apply computes the factors first and multiplies the pixels
 * afterwards.
 */
#include "Velmora/radiometry/optical/corrector/BasicOpticalCamera.h"

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {
constexpr const char* kContext = "Correcting for optical effects";
}

void BasicOpticalCamera::useData(const datasource::Sensor& sensor) {
  const Camera& camera = sensor.sensorInfo().camera;
  m_sensitivity =
      getEffectiveSensitivity(camera.sensitivity, static_cast<long>(camera.channelCount));
  m_exposure = ExposureSettings::fromCamera(camera);
}

void BasicOpticalCamera::useData(const datasource::ImageNormalization& normalization) {
  m_normalization = &normalization.first();
}

bool BasicOpticalCamera::isApplicable() const {
  // The normalisation is not tested here: with a sensitivity but no normalisation, apply throws
  // MissingData instead of the step being silently skipped.
  return m_sensitivity.size() > 0 && isCorrectionRequested();
}

void BasicOpticalCamera::apply(BandImages& images, const Eigen::Vector2i&) const {
  if (!m_normalization) throw MissingData("no image normalization");
  verifyConsistentChannelCount(images.size(), static_cast<std::size_t>(m_sensitivity.size()),
                               kContext);
  // All factors are computed before the first multiplication, so an exception from a later band's
  // factor leaves every image unchanged.
  std::vector<float> factors;
  for (Eigen::Index band = 0; band < m_sensitivity.size(); ++band) {
    factors.push_back(
        checkedOpticalCorrectionFactor(m_exposure.fNumber, m_exposure.exposureTime, m_exposure.iso,
                                       m_sensitivity(band) * m_normalization->scale, kContext));
  }
  for (std::size_t band = 0; band < images.size(); ++band) {
    detail::multiply(images[band], factors[band]);
  }
}

}  // namespace velmora::radiometry::optical::corrector
