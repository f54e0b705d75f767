/*
 * Scales a single-band image by one factor built from f-number, exposure time, ISO, sensitivity
 * and an additive term. The useData overloads each fill their own fields, so sources may arrive in
 * any order before isApplicable and apply read them. The normalization is held by pointer, so its
 * data source must outlive apply.
 */
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickV1OpticalCamera.h"

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {
constexpr const char* kContext = "Correcting for optical effects";
}

void KestraneAlderwickV1OpticalCamera::useData(const datasource::Sensor& sensor) {
  const Camera& camera = sensor.sensorInfo().camera;
  const Eigen::VectorXd sensitivity =
      getEffectiveSensitivity(camera.sensitivity, static_cast<long>(camera.channelCount));
  if (sensitivity.size() != 1) {
    throw Error("Sensitivity not defined for single-band Alderwick image");
  }
  m_sensitivity = sensitivity(0);
  // Other camera models leave the term at its default 0, and it then drops out of the denominator
  // in apply.
  if (const auto* model = std::get_if<AlderwickCameraModel>(&camera.cameraModel)) {
    m_additiveTerm = static_cast<double>(model->additiveTerm);
  }
  m_exposure = ExposureSettings::fromCamera(camera);
}

void KestraneAlderwickV1OpticalCamera::useData(
    const datasource::ImageNormalization& normalization) {
  m_normalization = &normalization.first();
}

void KestraneAlderwickV1OpticalCamera::useData(const datasource::KestraneAlderwickPlusCMOS& cmos) {
  const auto& parameters = cmos.parameters();
  // Usable parameters switch this corrector off through isApplicable; the flag is also false when
  // no such source is offered.
  m_cmosUsable = parameters.deltaExposure.rows() > 0 && parameters.deltaExposure.cols() > 0 &&
                 parameters.sensitivity > 0.0;
}

bool KestraneAlderwickV1OpticalCamera::isApplicable() const {
  return m_sensitivity > 0.0 && m_exposure.isPositive() && !m_cmosUsable && isCorrectionRequested();
}

void KestraneAlderwickV1OpticalCamera::apply(BandImages& images, const Eigen::Vector2i&) const {
  if (!m_normalization) throw MissingData("no image normalization");
  verifyConsistentChannelCount(images.size(), 1, kContext);
  // With f-number 2, exposure time 0.01, sensitivity 1, ISO 100 and additive term 1 the
  // denominator is 2, and a scale of 0.5 gives (4 / 2) / 0.5 = 4.
  const double denominator =
      (m_exposure.exposureTime * m_sensitivity) * m_exposure.iso + m_additiveTerm;
  const float factor = verifiedCorrectionFactor(
      (m_exposure.fNumber * m_exposure.fNumber / denominator) / m_normalization->scale, kContext);
  images.front() *= factor;
}

}  // namespace velmora::radiometry::optical::corrector
