#pragma once

#include <cstdint>

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/corrector/ExposureSettings.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// At-camera radiance for MicaSense cameras, whose exposure time varies along the rows.
// Throws InvalidData when a row factor is not finite and positive.
class MicaSenseRedEdgeOpticalCamera : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  Eigen::VectorXd m_sensitivity;
  ExposureSettings m_exposure;
  const MicaSense3kModel* m_model = nullptr;
  std::int32_t m_pixelType = 0;
  const velmora::ioimage::LinearTransformation* m_normalization = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
