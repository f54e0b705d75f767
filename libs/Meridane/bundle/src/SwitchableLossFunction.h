#pragma once

// Robust losses whose kind and threshold change between solver runs of one
// problem, without adding its residual blocks again. The caller owns the
// objects and hands their addresses to the problems, which must not take
// ownership of loss functions.
//
// Evaluate() only reads, so solver threads may call it at once; switching
// must not overlap a solve that evaluates through the same object.

#include <memory>

#include <ceres/loss_function.h>

namespace quarn::bundle {

class SwitchableLossFunction : public ceres::LossFunction {
 public:
  enum LossType : int { Trivial = 0, Huber = 1, Cauchy = 2, Tukey = 3 };

  // Starts as the trivial loss.
  SwitchableLossFunction();
  ~SwitchableLossFunction() override;

  // `a` is the residual norm at which the robust part sets in, as Ceres'
  // losses take it (ignored for Trivial). A type above Tukey leaves the loss
  // as it was.
  void setLossType(LossType type, double a);

  // Exactly the values of the Ceres loss held.
  void Evaluate(double s, double rho[3]) const override;

 private:
  std::unique_ptr<ceres::LossFunction> m_heldLoss;
};

// A switchable loss times a constant factor: the values of ceres::ScaledLoss
// over the held loss.
class ScaledSwitchableLossFunction : public ceres::LossFunction {
 public:
  ScaledSwitchableLossFunction() = default;
  ~ScaledSwitchableLossFunction() override = default;

  // Takes the scale also when the type is out of range.
  void setLossType(SwitchableLossFunction::LossType type, double a, double scale);

  void Evaluate(double s, double rho[3]) const override;

 private:
  SwitchableLossFunction m_innerLoss;
  double m_lossScale = 1.0;
};

}  // namespace quarn::bundle
