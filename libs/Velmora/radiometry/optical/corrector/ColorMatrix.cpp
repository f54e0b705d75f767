/*
 * Multiplies the band vector of each pixel by the camera's colour matrix. useData accepts the
 * matrix only if it is square with one row per channel, and decides whether negative results are
 * clamped. apply gathers one row of all bands into a buffer, notes which pixels are NaN or below
 * zero, mixes, and writes the row back. Every band must therefore have the same size.
 */
#include "Velmora/radiometry/optical/corrector/ColorMatrix.h"

#include <limits>
#include <sstream>

#include "Velmora/ioimage/types/PixelType.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {

void ColorMatrix::useData(const datasource::Sensor& sensor) {
  const Camera& camera = sensor.sensorInfo().camera;
  if (camera.colorMatrix.rows() == camera.channelCount &&
      camera.colorMatrix.cols() == camera.channelCount) {
    m_matrix = camera.colorMatrix.cast<double>();
    m_clamp = camera.pixelType != static_cast<std::int32_t>(velmora::ioimage::PixelType::Float32);
  } else {
    // An empty matrix makes isApplicable false, and resetting it here also discards the matrix of
    // a sensor offered earlier.
    m_matrix.resize(0, 0);
    m_clamp = false;
  }
}

void ColorMatrix::useData(const datasource::ImageNormalization& normalization) {
  m_normalization = &normalization.first();
}

bool ColorMatrix::isApplicable() const { return m_matrix.size() > 0 && isCorrectionRequested(); }

void ColorMatrix::apply(BandImages& images, const Eigen::Vector2i&) const {
  if (!m_normalization) throw MissingData("no image normalization");
  verifyConsistentChannelCount(images.size(), static_cast<std::size_t>(m_matrix.rows()),
                               "Correcting for color matrix");
  if (images.empty() || images.front().rows() == 0) return;
  // Sizes are compared before any row is written, so a mismatch leaves the images untouched.
  for (const BandImage& image : images) {
    if (image.rows() != images.front().rows() || image.cols() != images.front().cols()) {
      std::ostringstream message;
      message << "Correcting for color matrix: band of (" << image.rows() << "," << image.cols()
              << ") differs from the first band's (" << images.front().rows() << ","
              << images.front().cols() << ")";
      throw InvalidData(message.str());
    }
  }
  const auto bands = static_cast<Eigen::Index>(images.size());
  const Eigen::Index width = images.front().cols();
  Eigen::MatrixXd values(bands, width);
  Eigen::Array<bool, 1, Eigen::Dynamic> isNaN(width);
  Eigen::Array<bool, 1, Eigen::Dynamic> isBelowZero(width);

  for (Eigen::Index row = 0; row < images.front().rows(); ++row) {
    // Each column of values is one pixel and each row one band. The NaN flags accumulate over the
    // bands, because the clamping below need not preserve NaN.
    isNaN.setConstant(false);
    for (Eigen::Index band = 0; band < bands; ++band) {
      const auto pixels = images[static_cast<std::size_t>(band)].row(row);
      isNaN = isNaN || pixels.array().isNaN();
      values.row(band) = pixels.cast<double>();
    }
    if (m_clamp && width > 0) {
      const double inverseScale =
          inverseOfScale(m_normalization->scale, std::numeric_limits<double>::epsilon());
      // Must be taken from the unmixed values, which the product overwrites. With offset 0.1 and
      // scale 0.001, a darkest band of 0.05 gives about -50, so that pixel keeps its negative
      // mixes.
      isBelowZero =
          ((values.colwise().minCoeff().array() - m_normalization->offset) * inverseScale < 0.0);
    }
    // Eigen evaluates a matrix product into a temporary by default, so values may stand on both
    // sides; noalias() would break this.
    values = m_matrix * values;
    if (m_clamp) {
      for (Eigen::Index band = 0; band < bands; ++band) {
        values.row(band) =
            isBelowZero.select(values.row(band).array(), values.row(band).array().max(0.0));
      }
    }
    for (Eigen::Index band = 0; band < bands; ++band) {
      images[static_cast<std::size_t>(band)].row(row) =
          isNaN.select(std::numeric_limits<float>::quiet_NaN(), values.row(band).cast<float>())
              .matrix();
    }
  }
}

}  // namespace velmora::radiometry::optical::corrector
