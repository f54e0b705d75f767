/*
 * Forwards each evaluation to the Ceres loss that setLossType() last installed, so a problem
 * holding the outer object's address meets the new loss at its next evaluation.
 */
#include "Meridane/bundle/src/SwitchableLossFunction.h"

namespace quarn::bundle {

SwitchableLossFunction::SwitchableLossFunction()
    : m_heldLoss(std::make_unique<ceres::TrivialLoss>()) {}

SwitchableLossFunction::~SwitchableLossFunction() = default;

void SwitchableLossFunction::setLossType(LossType type, double a) {
  switch (type) {
    case Trivial:
      m_heldLoss = std::make_unique<ceres::TrivialLoss>();
      return;
    case Huber:
      // Evaluate() takes the squared norm while `a` is a plain one: with a = 2 the robust part
      // sets in at s = 4.
      m_heldLoss = std::make_unique<ceres::HuberLoss>(a);
      return;
    case Cauchy:
      m_heldLoss = std::make_unique<ceres::CauchyLoss>(a);
      return;
    case Tukey:
      m_heldLoss = std::make_unique<ceres::TukeyLoss>(a);
      return;
  }
}

void SwitchableLossFunction::Evaluate(double s, double rho[3]) const {
  m_heldLoss->Evaluate(s, rho);
}

void ScaledSwitchableLossFunction::setLossType(SwitchableLossFunction::LossType type, double a,
                                               double scale) {
  m_innerLoss.setLossType(type, a);
  m_lossScale = scale;
}

void ScaledSwitchableLossFunction::Evaluate(double s, double rho[3]) const {
  m_innerLoss.Evaluate(s, rho);
  // A constant factor scales the value and both derivatives alike: the trivial loss at s = 3 with
  // scale 2 gives 6, 2, 0.
  rho[0] *= m_lossScale;
  rho[1] *= m_lossScale;
  rho[2] *= m_lossScale;
}

}  // namespace quarn::bundle
