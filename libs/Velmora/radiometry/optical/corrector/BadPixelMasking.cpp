/*
 * Writes NaN into the pixels that the camera lists as bad, band by band. The list is in full-frame
 * coordinates, so apply shifts each position by the window's offset before testing and writing it.
 */
#include "Velmora/radiometry/optical/corrector/BadPixelMasking.h"

#include <limits>

#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {

void BadPixelMasking::useData(const datasource::Sensor& sensor) {
  m_badPixels = sensor.sensorInfo().camera.badPixels;
}

bool BadPixelMasking::isApplicable() const {
  // Without any per-band list the step is skipped, so the count check in apply is not reached.
  return !m_badPixels.empty() && isCorrectionRequested();
}

void BadPixelMasking::apply(BandImages& images, const Eigen::Vector2i& offset) const {
  verifyConsistentChannelCount(images.size(), m_badPixels.size(), "Masking bad pixels");
  for (std::size_t band = 0; band < images.size(); ++band) {
    BandImage& image = images[band];
    for (const auto& [x, y] : m_badPixels[band]) {
      const std::int32_t column = x - offset.x();
      const std::int32_t row = y - offset.y();
      // A listed pixel at x 105, y 42 with offset (100, 40) lands on column 5, row 2; positions
      // left of or above the window turn negative and are dropped.
      if (column >= 0 && column < image.cols() && row >= 0 && row < image.rows()) {
        image(row, column) = std::numeric_limits<float>::quiet_NaN();
      }
    }
  }
}

}  // namespace velmora::radiometry::optical::corrector
