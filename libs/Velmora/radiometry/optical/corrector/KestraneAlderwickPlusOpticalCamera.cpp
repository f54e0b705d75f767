/*
 * Multiplies a single-band image by a factor map that varies across the frame, because each block
 * of the sensor has its own exposure time offset. opticalCorrection computes one factor per block,
 * apply checks these, enlarges them to the full frame and uses the part under the window. Exposure
 * and frame size come from the sensor, the block offsets and sensitivity from the CMOS parameters.
 */
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickPlusOpticalCamera.h"

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"
#include "Velmora/radiometry/optical/models/VignettingModel.h"

namespace velmora::radiometry::optical::alderwick {

DoubleMatrix opticalCorrection(double iso, double fNumber, double exposureTime,
                               const CMOSParameters& parameters,
                               const velmora::ioimage::LinearTransformation& normalisation) {
  const double sensitivity = normalisation.scale * parameters.sensitivity;
  // The block's offset is added to the exposure time before dividing. With fNumber 2, iso 100,
  // exposure time 0.01 and a sensitivity of 0.5 after scaling, an offset of 0 gives 4 / 0.5 = 8,
  // and an offset of 0.01 gives 4.
  return (fNumber * fNumber /
          (((parameters.deltaExposure.cast<double>().array() + exposureTime) * iso) * sensitivity))
      .matrix();
}

}  // namespace velmora::radiometry::optical::alderwick

namespace velmora::radiometry::optical::corrector {
namespace {
constexpr const char* kContext = "Correcting for optical effects";
}

void KestraneAlderwickPlusOpticalCamera::useData(const datasource::Sensor& sensor) {
  const Camera& camera = sensor.sensorInfo().camera;
  m_exposure = ExposureSettings::fromCamera(camera);
  m_width = static_cast<long>(camera.width);
  m_height = static_cast<long>(camera.height);
}

void KestraneAlderwickPlusOpticalCamera::useData(
    const datasource::ImageNormalization& normalization) {
  m_normalization = &normalization.first();
}

void KestraneAlderwickPlusOpticalCamera::useData(
    const datasource::KestraneAlderwickPlusCMOS& cmos) {
  m_cmos = &cmos.parameters();
}

bool KestraneAlderwickPlusOpticalCamera::isApplicable() const {
  // The exposure settings default to 1.0, so isPositive also holds before a sensor is offered; the
  // zero width and height are what rule that case out.
  return m_exposure.isPositive() && m_width >= 1 && m_height > 0 && m_cmos &&
         isCorrectionRequested();
}

void KestraneAlderwickPlusOpticalCamera::apply(BandImages& images,
                                               const Eigen::Vector2i& offset) const {
  if (!m_normalization) throw MissingData("no image normalization");
  if (!m_cmos) throw MissingData("no Alderwick model");
  verifyConsistentChannelCount(images.size(), 1, kContext);
  BandImage& image = images.front();
  verifyWindowInsideMap(m_height, m_width, offset, image.rows(), image.cols(), kContext);
  const DoubleMatrix blockFactors = alderwick::opticalCorrection(
      m_exposure.iso, m_exposure.fNumber, m_exposure.exposureTime, *m_cmos, *m_normalization);
  // Refuses zero exposure, ISO, sensitivity or scale before any pixel changes.
  for (Eigen::Index i = 0; i < blockFactors.size(); ++i) {
    // Called for its check alone; the factor itself is read from blockFactors later.
    verifiedCorrectionFactor(blockFactors.data()[i], kContext);
  }
  // The map is built for the whole frame rather than the window, so a pixel gets the same factor
  // whichever window it is processed in.
  const BandImage factors =
      zoomEvenOddRows(blockFactors, m_width, m_height, "Alderwick delta exposure model");
  // block takes the row first, hence y before x; verifyWindowInsideMap above keeps it within the
  // map.
  image.array() *= factors.block(offset.y(), offset.x(), image.rows(), image.cols()).array();
}

}  // namespace velmora::radiometry::optical::corrector
