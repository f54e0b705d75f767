/*
 * Replaces underexposed and saturated pixels with NaN by comparing normalised values with a lower
 * and an upper limit. The useData overloads store pointers to the camera, the dark maps and the
 * normalisation; apply then derives the limits of each band and hands the rows to maskRow. Dark
 * maps are optional and make the lower limit vary from pixel to pixel. The masking has to run
 * before the dark level is subtracted, because the lower limit still contains that level.
 */
#include "Velmora/radiometry/optical/corrector/BadExposureMasking.h"

#include <algorithm>
#include <limits>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {

constexpr const char* kContext = "Masking pixels with bad exposure";

struct ExposureLimits {
  float low = 0.0f;
  float high = 1.0f;
};

// With a gamma transform, the encoded ends 0 and 1 go through the band's transform and then the
// normalisation, so the limits are in the units of relinearised pixels. They can only narrow the
// range 0 to 1: black 0.02 and white 1.1 at scale 1 and offset 0 give 0.02 and 1.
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

// A plain loop rather than an Eigen select, which does not vectorise; lowerLimit(col) gives
// the limit of each pixel, so the dark level is converted where it is read and no window
// of the map is ever copied. The limits are captured by value, so that the stores into the
// row cannot alias them.
template <typename LowerLimit>
void maskRow(float* values, Eigen::Index cols, const LowerLimit& lowerLimit, float high) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
#pragma omp simd
  for (Eigen::Index col = 0; col < cols; ++col) {
    const float value = values[col];
    // The bitwise | evaluates both comparisons without a branch, which suits the SIMD loop. A
    // pixel that is already NaN fails both and stays NaN.
    values[col] = ((value <= lowerLimit(col)) | (value >= high)) ? kNaN : value;
  }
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
    // limitsOf indexes gammaTransforms by band, so the counts are compared before the loop.
    verifyConsistentChannelCount(images.size(), m_camera->gammaTransforms.size(), kContext);
  }
  const bool useDarkMaps = m_darkMaps && !m_darkMaps->empty();
  if (useDarkMaps) {
    verifyConsistentChannelCount(images.size(), m_darkMaps->size(), kContext);
    verifyWindowsInsideMaps(*m_darkMaps, images, offset, kContext);
  }
  for (std::size_t band = 0; band < images.size(); ++band) {
    BandImage& image = images[band];
    const ExposureLimits limits = limitsOf(*m_camera, band, *m_normalization);
    const Eigen::Index cols = image.cols();
    if (!useDarkMaps) {
      detail::forEachRow(image.rows(), [&](Eigen::Index row) {
        maskRow(
            image.row(row).data(), cols, [=](Eigen::Index) { return limits.low; }, limits.high);
      });
      continue;
    }
    const BandImage& map = (*m_darkMaps)[band];
    const auto scale = static_cast<float>(m_normalization->scale);
    const auto darkOffset = static_cast<float>(m_normalization->offset);
    detail::forEachRow(image.rows(), [&](Eigen::Index row) {
      // Raw pointer to the window's first column in the full-frame map; nothing checks bounds
      // here, so verifyWindowsInsideMaps must come first. A dark value of 64 with scale 0.001,
      // offset 0 and low 0 masks pixels up to about 0.064.
      const float* dark = map.row(offset.y() + row).data() + offset.x();
      maskRow(
          image.row(row).data(), cols,
          [=](Eigen::Index col) { return (dark[col] * scale + darkOffset) + limits.low; },
          limits.high);
    });
  }
}

}  // namespace velmora::radiometry::optical::corrector
