/*
 * Stores the user's correction type; until it arrives the type stays None and
 * isCorrectionRequested answers false.
 */
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

#include "Velmora/radiometry/optical/datasource/DataSources.h"

namespace velmora::radiometry::optical::corrector {

void CorrectorBase::useData(const datasource::UserSettings& settings) {
  m_correctionType = settings.correctionType();
}

}  // namespace velmora::radiometry::optical::corrector
