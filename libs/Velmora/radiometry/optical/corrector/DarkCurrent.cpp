#include "Velmora/radiometry/optical/corrector/DarkCurrent.h"

#include <cmath>
#include <limits>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {
constexpr const char* kContext = "Correcting for dark current";
}

void DarkCurrent::useData(const datasource::DarkCurrentModel& model) {
  m_darkMaps = &model.darkCurrentMap();
}

void DarkCurrent::useData(const datasource::ImageNormalization& normalization) {
  m_normalization = &normalization.first();
}

bool DarkCurrent::isApplicable() const {
  if (!isCorrectionRequested()) return false;
  if (m_darkMaps) return true;
  return m_normalization &&
         std::abs(m_normalization->offset) > std::numeric_limits<double>::epsilon();
}

void DarkCurrent::apply(BandImages& images, const Eigen::Vector2i& offset) const {
  if (!m_normalization) throw MissingData("no image normalization");
  if (!m_darkMaps) {
    const auto normalisationOffset = static_cast<float>(m_normalization->offset);
    for (BandImage& image : images) image.array() -= normalisationOffset;
    return;
  }
  verifyConsistentChannelCount(images.size(), m_darkMaps->size(), kContext);
  verifyWindowsInsideMaps(*m_darkMaps, images, offset, kContext);
  for (std::size_t band = 0; band < images.size(); ++band) {
    BandImage& image = images[band];
    image -= normalisedDarkLevelWindow((*m_darkMaps)[band], offset, image.rows(), image.cols(),
                                       *m_normalization, kContext);
  }
}

}  // namespace velmora::radiometry::optical::corrector
