#pragma once

#include <vector>

#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Sets the pixels that the camera lists as bad to NaN; listed pixels outside the window
// are ignored.
class BadPixelMasking : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::Sensor& sensor) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  std::vector<std::vector<PixelPosition>> m_badPixels;
};

}  // namespace velmora::radiometry::optical::corrector
