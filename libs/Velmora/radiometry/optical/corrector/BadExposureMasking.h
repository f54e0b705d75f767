#pragma once

#include <vector>

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Sets pixels at or below the dark level and saturated pixels to NaN; both limits
// are inclusive. Throws InvalidData when the window reaches past a dark-level map.
class BadExposureMasking : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::DarkCurrentModel& model) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  const Camera* m_camera = nullptr;
  const std::vector<BandImage>* m_darkMaps = nullptr;
  const velmora::ioimage::LinearTransformation* m_normalization = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
