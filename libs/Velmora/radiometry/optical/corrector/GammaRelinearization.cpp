#include "Velmora/radiometry/optical/corrector/GammaRelinearization.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Velmora/ioimage/types/PixelType.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {

void GammaRelinearization::useData(const datasource::Sensor& sensor) {
  const Camera& camera = sensor.sensorInfo().camera;
  if (isGammaTransformationApplied(camera)) m_gammaTransforms = &camera.gammaTransforms;
  m_pixelType = camera.pixelType;
}

void GammaRelinearization::useData(const datasource::ImageNormalization& normalization) {
  m_imageTransformation = &normalization.first();
  m_loadingTransformation = &normalization.second();
}

bool GammaRelinearization::isApplicable() const {
  return m_gammaTransforms && isCorrectionRequested();
}

void GammaRelinearization::apply(BandImages& images, const Eigen::Vector2i&) const {
  if (!m_gammaTransforms) throw MissingData("No gamma transformation");
  if (!m_imageTransformation) throw MissingData("No image transformation");
  if (!m_loadingTransformation) throw MissingData("No loading image transformation");
  verifyConsistentChannelCount(images.size(), m_gammaTransforms->size(),
                               "Correcting for gamma transformation");
  const float maxValue =
      velmora::ioimage::minMaxForPixelType(static_cast<velmora::ioimage::PixelType>(m_pixelType))
          .max;
  constexpr double kSmallestScale = 1.1920928955078125e-07;
  const double imageScale = m_imageTransformation->scale;
  const double imageOffset = m_imageTransformation->offset;
  const double loadingOffset = m_loadingTransformation->offset;
  for (std::size_t band = 0; band < images.size(); ++band) {
    std::vector<float> table = makeGammaLut((*m_gammaTransforms)[band], maxValue);
    BandImage& image = images[band];
    if (image.size() == 0) continue;
    const double inverseLoadingScale =
        inverseOfScale(m_loadingTransformation->scale, kSmallestScale);
    // The image transformation goes into the table, entry by entry as it would go into each
    // pixel, so that a pixel costs one look-up.
    for (float& entry : table) {
      entry = static_cast<float>(static_cast<double>(entry) * imageScale + imageOffset);
    }
    const auto lastLevel = static_cast<float>(table.size() - 1);
    const float* linear = table.data();
    const Eigen::Index cols = image.cols();
    // The scalars are captured by value, so that the stores into the row cannot alias them.
    detail::forEachRow(image.rows(), [=, &image](Eigen::Index row) {
      float* values = image.row(row).data();
      // Vectorised but for the look-up itself; a 32-bit index converts in one instruction.
#pragma omp simd
      for (Eigen::Index col = 0; col < cols; ++col) {
        const float value = values[col];
        const auto level =
            static_cast<float>((static_cast<double>(value) - loadingOffset) * inverseLoadingScale);
        // Levels outside the stored range (and infinities) use the nearest end of the table.
        // The operand order matters: max(0, NaN) is 0, so NaN lands on entry 0 and is then kept.
        const float clamped = std::min(std::max(0.0f, level), lastLevel);
        const float mapped = linear[static_cast<std::int32_t>(clamped)];
        values[col] = std::isnan(value) ? value : mapped;
      }
    });
  }
}

}  // namespace velmora::radiometry::optical::corrector
