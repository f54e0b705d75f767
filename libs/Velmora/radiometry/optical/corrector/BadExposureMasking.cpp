#include "Velmora/radiometry/optical/corrector/BadExposureMasking.h"

#include <algorithm>
#include <limits>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {

constexpr const char* kContext = "Masking pixels with bad exposure";

struct ExposureLimits {
  float low = 0.0f;
  float high = 1.0f;
};

ExposureLimits limitsOf(const Camera& camera, std::size_t band,
                        const velmora::ioimage::LinearTransformation& normalisation) {
  if (!isGammaTransformationApplied(camera)) return {};
  const GammaTransform& gamma = camera.gammaTransforms[band];
  const auto black = static_cast<float>(transform(gamma, 0.0));
  const auto white = static_cast<float>(transform(gamma, 1.0));
  const auto low = static_cast<float>(black * normalisation.scale + normalisation.offset);
  const auto high = static_cast<float>(white * normalisation.scale + normalisation.offset);
  return {std::max(low, 0.0f), std::min(high, 1.0f)};
}

}  // namespace

void BadExposureMasking::useData(const datasource::Sensor& sensor) {
  m_camera = &sensor.sensorInfo().camera;
}

void BadExposureMasking::useData(const datasource::DarkCurrentModel& model) {
  m_darkMaps = &model.darkCurrentMap();
}

void BadExposureMasking::useData(const datasource::ImageNormalization& normalization) {
  m_normalization = &normalization.first();
}

bool BadExposureMasking::isApplicable() const {
  return m_camera && m_normalization && isCorrectionRequested();
}

void BadExposureMasking::apply(BandImages& images, const Eigen::Vector2i& offset) const {
  if (!m_camera) throw MissingData("No sensor information");
  if (!m_normalization) throw MissingData("No image normalization");
  if (isGammaTransformationApplied(*m_camera)) {
    verifyConsistentChannelCount(images.size(), m_camera->gammaTransforms.size(), kContext);
  }
  const bool useDarkMaps = m_darkMaps && !m_darkMaps->empty();
  if (useDarkMaps) {
    verifyConsistentChannelCount(images.size(), m_darkMaps->size(), kContext);
    verifyWindowsInsideMaps(*m_darkMaps, images, offset, kContext);
  }
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (std::size_t band = 0; band < images.size(); ++band) {
    BandImage& image = images[band];
    const ExposureLimits limits = limitsOf(*m_camera, band, *m_normalization);
    if (!useDarkMaps) {
      image = (image.array() <= limits.low || image.array() >= limits.high)
                  .select(kNaN, image.array())
                  .matrix();
      continue;
    }
    const BandImage dark = normalisedDarkLevelWindow((*m_darkMaps)[band], offset, image.rows(),
                                                     image.cols(), *m_normalization, kContext);
    image = (image.array() <= dark.array() + limits.low || image.array() >= limits.high)
                .select(kNaN, image.array())
                .matrix();
  }
}

}  // namespace velmora::radiometry::optical::corrector
