#pragma once

#include <vector>

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Subtracts the dark level, or the normalisation offset when there are no dark-level maps.
// Throws InvalidData when the window reaches past a dark-level map.
class DarkCurrent : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::DarkCurrentModel& model) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  const std::vector<BandImage>* m_darkMaps = nullptr;
  const velmora::ioimage::LinearTransformation* m_normalization = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
