/*
 * Applies one gain per band, using reciprocals that the data source computed when it was built.
 * useData only stores a pointer to them, so that source must stay alive until the last apply.
 */
#include "Velmora/radiometry/optical/corrector/ReflectanceTarget.h"

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {

void ReflectanceTarget::useData(const datasource::ReflectanceTarget& target) {
  m_inverseSensitivities = &target.inverseSensitivities();
}

bool ReflectanceTarget::isApplicable() const {
  // An empty list counts as no target: the corrector reports itself not applicable.
  return m_inverseSensitivities && !m_inverseSensitivities->empty() && isCorrectionRequested();
}

void ReflectanceTarget::apply(BandImages& images, const Eigen::Vector2i&) const {
  if (!m_inverseSensitivities) throw MissingData("No target-derived sensitivity");
  verifyConsistentChannelCount(images.size(), m_inverseSensitivities->size(),
                               "Correcting for target sensitivity");
  for (std::size_t band = 0; band < images.size(); ++band) {
    detail::multiply(images[band], (*m_inverseSensitivities)[band]);
  }
}

}  // namespace velmora::radiometry::optical::corrector
