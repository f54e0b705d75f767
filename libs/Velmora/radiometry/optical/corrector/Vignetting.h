#pragma once

#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Multiplies every band by the inverse vignetting map. Throws InvalidData when the
// window reaches past the map.
class Vignetting : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::VignettingModel& model) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  const BandImage* m_inverseMap = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
