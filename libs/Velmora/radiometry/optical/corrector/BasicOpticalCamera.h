#pragma once

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/corrector/ExposureSettings.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// At-camera radiance for cameras without a radiometric model of their own:
// value * fNumber^2 / (exposureTime * iso * sensitivity * scale). Throws InvalidData
// when that factor is not finite and positive.
class BasicOpticalCamera : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  Eigen::VectorXd m_sensitivity;
  ExposureSettings m_exposure;
  const velmora::ioimage::LinearTransformation* m_normalization = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
