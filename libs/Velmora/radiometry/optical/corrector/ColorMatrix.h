#pragma once

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Mixes the bands of each pixel through the camera's colour matrix, one row at a time.
// Integer-type cameras get negative mixes clamped to 0 unless the pixel's darkest band is
// already below the sensor's zero. A NaN band makes the whole pixel NaN.
class ColorMatrix : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  Eigen::MatrixXd m_matrix;
  bool m_clamp = false;
  const velmora::ioimage::LinearTransformation* m_normalization = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
