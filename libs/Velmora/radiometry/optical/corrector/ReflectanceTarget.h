/*
 * Declares a corrector that takes its per-band factors from a data source through useData and uses
 * them in apply.
 */
#pragma once

#include <vector>
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Multiplies each band by its target-derived inverse sensitivity.
class ReflectanceTarget : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::ReflectanceTarget& target) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  // Not owned: it points into the data source, and is null until one is offered.
  const std::vector<float>* m_inverseSensitivities = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
