/*
 * Subtracts the dark level from normalised pixels in place. With dark maps, each pixel loses its
 * own map value converted by the normalisation's scale and offset; without them, each pixel loses
 * the offset alone, as if the map were zero. The maps cover the full frame, so the window's offset
 * matters only when they are present.
 */
#include "Velmora/radiometry/optical/corrector/DarkCurrent.h"

#include <cmath>
#include <limits>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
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
  // Without maps only the offset would be subtracted, so an offset of practically zero makes the
  // step pointless. With maps the normalisation is not tested here, and apply throws MissingData
  // if it is absent.
  return m_normalization &&
         std::abs(m_normalization->offset) > std::numeric_limits<double>::epsilon();
}

void DarkCurrent::apply(BandImages& images, const Eigen::Vector2i& offset) const {
  if (!m_normalization) throw MissingData("no image normalization");
  if (!m_darkMaps) {
    const auto normalisationOffset = static_cast<float>(m_normalization->offset);
    for (BandImage& image : images) {
      detail::forEachRow(image.rows(),
                         [&](Eigen::Index row) { image.row(row).array() -= normalisationOffset; });
    }
    return;
  }
  verifyConsistentChannelCount(images.size(), m_darkMaps->size(), kContext);
  // The row and segment reads below start at the window's offset, so the window must be known to
  // fit first.
  verifyWindowsInsideMaps(*m_darkMaps, images, offset, kContext);
  const auto scale = static_cast<float>(m_normalization->scale);
  const auto darkOffset = static_cast<float>(m_normalization->offset);
  for (std::size_t band = 0; band < images.size(); ++band) {
    BandImage& image = images[band];
    const BandImage& map = (*m_darkMaps)[band];
    // The dark level is converted to normalised units where it is read, so no window of the
    // map is copied.
    detail::forEachRow(image.rows(), [&](Eigen::Index row) {
      // The whole sum is subtracted: a dark value of 64 with scale 0.001 and offset 0.01 takes
      // 0.074 off the pixel.
      image.row(row).array() -=
          map.row(offset.y() + row).segment(offset.x(), image.cols()).array() * scale + darkOffset;
    });
  }
}

}  // namespace velmora::radiometry::optical::corrector
