#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/models/AlderwickPlusCameraModel.h"
#include "Velmora/radiometry/optical/models/MatrixFunctions.h"

namespace velmora::radiometry::optical {

// The relative sensitivity of each pixel of the full frame, the same for every band.
class IVignettingModel {
 public:
  virtual ~IVignettingModel() = default;
  // Computed afresh on every call.
  virtual BandImage map() const = 0;
  virtual void print(std::ostream& os) const = 0;
};

// Coefficient (i, k) multiplies x^i y^k with x = column / width and y = row / height.
class Polynomial2dVignettingModel : public IVignettingModel {
 public:
  Polynomial2dVignettingModel(const Eigen::MatrixXd& coefficients, long width, long height);
  ~Polynomial2dVignettingModel() override;
  BandImage map() const override;
  void print(std::ostream& os) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// Coefficient k multiplies r^k, r the distance to the centre in pixels.
class RadialPolynomialVignettingModel : public IVignettingModel {
 public:
  RadialPolynomialVignettingModel(const Eigen::VectorXd& coefficients, long width, long height,
                                  const Eigen::Vector2d& centre);
  ~RadialPolynomialVignettingModel() override;
  BandImage map() const override;
  void print(std::ostream& os) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// Keeps a reference to `vignetting`, which must outlive the model.
class KestraneAlderwickPlusVignettingModel : public IVignettingModel {
 public:
  KestraneAlderwickPlusVignettingModel(const BandImage& vignetting, long width, long height);
  ~KestraneAlderwickPlusVignettingModel() override;
  // Throws InvalidData when the coarse matrix does not divide the frame evenly,
  // std::runtime_error when it is too small to interpolate.
  BandImage map() const override;
  void print(std::ostream& os) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// Null when the camera has no vignetting description and there is no Alderwick+ model.
std::unique_ptr<IVignettingModel> createVignettingModel(const Camera& camera,
                                                        const AlderwickPlusCameraModel* model);

// Even rows from the even rows of `coarse`, odd rows from its odd rows, each half
// enlarged bicubically by the frame's multiple of the coarse size.
// Throws InvalidData naming `context` when the coarse size does not divide the frame.
BandImage zoomEvenOddRows(const BandImage& coarse, long width, long height,
                          const std::string& context);
BandImage zoomEvenOddRows(const DoubleMatrix& coarse, long width, long height,
                          const std::string& context);

}  // namespace velmora::radiometry::optical
