/*
 * Scales every image row by its own factor, because the exposure time is modelled as a linear
 * function of the row index. The sensor source supplies sensitivities, exposure settings, model
 * coefficients and pixel type, and the normalization source supplies the scale. Pointers into both
 * sources are kept, so the sources must outlive apply.
 */
#include "Velmora/radiometry/optical/corrector/MicaSenseRedEdgeOpticalCamera.h"

#include <vector>

#include "Velmora/ioimage/types/PixelType.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {
constexpr const char* kContext = "Correcting for optical effects";
}

void MicaSenseRedEdgeOpticalCamera::useData(const datasource::Sensor& sensor) {
  const Camera& camera = sensor.sensorInfo().camera;
  m_sensitivity =
      getEffectiveSensitivity(camera.sensitivity, static_cast<long>(camera.channelCount));
  m_exposure = ExposureSettings::fromCamera(camera);
  // Points into the camera held by the sensor source. With another camera model it keeps its
  // default null, and isApplicable returns false.
  if (const auto* model = std::get_if<MicaSense3kModel>(&camera.cameraModel)) m_model = model;
  m_pixelType = camera.pixelType;
}

void MicaSenseRedEdgeOpticalCamera::useData(const datasource::ImageNormalization& normalization) {
  m_normalization = &normalization.first();
}

bool MicaSenseRedEdgeOpticalCamera::isApplicable() const {
  // apply dereferences m_model without testing it, so a true result here is a precondition for
  // calling it.
  return m_sensitivity.size() > 0 && m_model && isCorrectionRequested();
}

void MicaSenseRedEdgeOpticalCamera::apply(BandImages& images, const Eigen::Vector2i&) const {
  if (!m_normalization) throw MissingData("No image normalization");
  verifyConsistentChannelCount(images.size(), static_cast<std::size_t>(m_sensitivity.size()),
                               kContext);
  const float maxValue =
      velmora::ioimage::minMaxForPixelType(static_cast<velmora::ioimage::PixelType>(m_pixelType))
          .max;
  const double t = m_exposure.exposureTime;
  std::vector<float> rowFactors;
  for (std::size_t band = 0; band < images.size(); ++band) {
    // Gathers what is the same for a whole band, so only the exposure varies in the row loop. A
    // pixel type with maximum 65535 contributes 65536.
    const double sensitivity = m_sensitivity(static_cast<Eigen::Index>(band)) *
                               m_normalization->scale * static_cast<double>(maxValue + 1.0f);
    BandImage& image = images[band];
    // All factors first: a refused one throws before this band changes.
    rowFactors.resize(static_cast<std::size_t>(image.rows()));
    // With t = 0.001, a2 = 1e-7 and a3 = 1e-5, row 100 gets 0.00001 + 0.001 - 0.000001 = 0.001009,
    // while row 0 gets t itself.
    for (Eigen::Index row = 0; row < image.rows(); ++row) {
      // The sensor reads its rows one after another, so the exposure drifts along them.
      const double rowExposure = static_cast<double>(static_cast<float>(row) * m_model->a2) + t -
                                 static_cast<double>(row) * (static_cast<double>(m_model->a3) * t);
      rowFactors[static_cast<std::size_t>(row)] = checkedOpticalCorrectionFactor(
          m_exposure.fNumber, rowExposure, m_exposure.iso, sensitivity, kContext);
    }
    detail::forEachRow(image.rows(), [&](Eigen::Index row) {
      image.row(row) *= rowFactors[static_cast<std::size_t>(row)];
    });
  }
}

}  // namespace velmora::radiometry::optical::corrector
