#include "Velmora/radiometry/optical/corrector/GammaRelinearization.h"

#include <cmath>

#include "Velmora/ioimage/types/PixelType.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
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
    const std::vector<float> table = makeGammaLut((*m_gammaTransforms)[band], maxValue);
    BandImage& image = images[band];
    if (image.size() == 0) continue;
    const double inverseLoadingScale =
        inverseOfScale(m_loadingTransformation->scale, kSmallestScale);
    const auto lastLevel = static_cast<float>(table.size() - 1);
    for (Eigen::Index i = 0; i < image.size(); ++i) {
      float& value = image.data()[i];
      if (std::isnan(value)) continue;
      const auto level =
          static_cast<float>((static_cast<double>(value) - loadingOffset) * inverseLoadingScale);
      // Levels outside the stored range (and infinities) use the nearest end of the table.
      const float clamped = level > 0.0f ? (level < lastLevel ? level : lastLevel) : 0.0f;
      const auto index = static_cast<std::size_t>(clamped);
      value = static_cast<float>(static_cast<double>(table[index]) * imageScale + imageOffset);
    }
  }
}

}  // namespace velmora::radiometry::optical::corrector
