#pragma once

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/corrector/ExposureSettings.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// At-camera radiance for the first Alderwick version, when no usable Alderwick+
// parameters are offered. Throws InvalidData when the factor is not finite and positive.
class KestraneAlderwickV1OpticalCamera : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  // Throws Error unless the sensor has exactly one effective sensitivity.
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  void useData(const datasource::KestraneAlderwickPlusCMOS& cmos) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  double m_sensitivity = 0.0;
  double m_additiveTerm = 0.0;
  ExposureSettings m_exposure;
  const velmora::ioimage::LinearTransformation* m_normalization = nullptr;
  bool m_cmosUsable = false;
};

}  // namespace velmora::radiometry::optical::corrector
