#pragma once

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/corrector/ExposureSettings.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"
#include "Velmora/radiometry/optical/models/AlderwickPlusCameraModel.h"
#include "Velmora/radiometry/optical/models/MatrixFunctions.h"

namespace velmora::radiometry::optical::alderwick {
// One factor per block of the delta-exposure matrix.
DoubleMatrix opticalCorrection(double iso, double fNumber, double exposureTime,
                               const CMOSParameters& parameters,
                               const velmora::ioimage::LinearTransformation& normalisation);
}  // namespace velmora::radiometry::optical::alderwick

namespace velmora::radiometry::optical::corrector {

// At-camera radiance for the Alderwick+ camera: per-block exposure offsets interpolated
// to a full-frame factor map. Throws InvalidData when the frame is not a whole multiple of
// the blocks, when the window reaches past the frame, or when a factor is not finite.
class KestraneAlderwickPlusOpticalCamera : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::ImageNormalization& normalization) override;
  void useData(const datasource::KestraneAlderwickPlusCMOS& cmos) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  ExposureSettings m_exposure;
  long m_width = 0;
  long m_height = 0;
  const alderwick::CMOSParameters* m_cmos = nullptr;
  const velmora::ioimage::LinearTransformation* m_normalization = nullptr;
};

}  // namespace velmora::radiometry::optical::corrector
