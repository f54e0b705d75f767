/*
 * Divides each band by the irradiance that a sky model predicts for the capture time, location and
 * band. The sky model and the surface normals are held by pointer and must outlive apply, while
 * time, bands and location are copied. Normals are optional: with them the division is per pixel,
 * without them one horizontal value serves the whole band.
 */
#include "Velmora/radiometry/optical/corrector/SkyModel.h"

#include <sstream>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {
constexpr const char* kContext = "Sky illumination correction";
}

void SkyModel::useData(const datasource::SkyModel& model) { m_skyModel = &model.skyModel(); }

void SkyModel::useData(const datasource::SurfaceNormals& normals) {
  m_normals = &normals.normals();
}

void SkyModel::useData(const datasource::Sensor& sensor) {
  m_captureTime = sensor.sensorInfo().captureTime;
  m_bands = sensor.sensorInfo().camera.bands;
}

void SkyModel::useData(const datasource::Location& location) { m_location = location.location(); }

bool SkyModel::isApplicable() const {
  // The choice rests on the correction type as well as the model: under a type not listed here, an
  // offered sky model goes unused.
  switch (correctionType()) {
    case CorrectionType::SkySensorWithoutAngle:
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
    case CorrectionType::SkySensorWithAnglePoseFromIMU:
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
      return m_skyModel != nullptr;
    default:
      return false;
  }
}

void SkyModel::apply(BandImages& images, const Eigen::Vector2i&) const {
  if (!m_skyModel) throw MissingData("No sky model");
  // Images and m_bands are paired by index below, so their counts have to agree first.
  verifyConsistentChannelCount(images.size(), m_bands.size(), kContext);
  const long captureTime = static_cast<long>(m_captureTime);
  // All images are checked before the first division, so a size mismatch throws while every band
  // is still unchanged.
  if (m_normals) {
    for (const BandImage& image : images) {
      if (image.rows() != m_normals->rows() || image.cols() != m_normals->cols()) {
        std::ostringstream message;
        message << kContext << ": surface normals of (" << m_normals->rows() << ","
                << m_normals->cols() << ") for an image of (" << image.rows() << "," << image.cols()
                << ")";
        throw InvalidData(message.str());
      }
    }
  }
  for (std::size_t band = 0; band < images.size(); ++band) {
    BandImage& image = images[band];
    if (m_normals) {
      image.array() /=
          m_skyModel
              ->downwellingIrradianceOntoSurface(captureTime, m_location, m_bands[band], *m_normals)
              .cast<float>()
              .array();
    } else {
      // The reciprocal is taken once in double and then applied as a float factor: an irradiance
      // of 0.8 gives 1.25.
      detail::multiply(image,
                       static_cast<float>(1.0 / m_skyModel->horizontalDownwellingIrradiance(
                                                    captureTime, m_location, m_bands[band])));
    }
  }
}

}  // namespace velmora::radiometry::optical::corrector
