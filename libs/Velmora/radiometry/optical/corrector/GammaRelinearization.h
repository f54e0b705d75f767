#pragma once

#include <cstdint>
#include <vector>

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Turns gamma-encoded values back into linear ones through a table per band. NaN
// pixels stay NaN; levels outside the table use its nearest end.
class GammaRelinearization : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  const std::vector<GammaTransform>* m_gammaTransforms = nullptr;
  std::int32_t m_pixelType = 0;
  const velmora::ioimage::LinearTransformation* m_imageTransformation = nullptr;
  const velmora::ioimage::LinearTransformation* m_loadingTransformation = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
