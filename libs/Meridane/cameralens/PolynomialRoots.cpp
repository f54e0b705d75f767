#include "Meridane/cameralens/PolynomialRoots.h"

#include "Velmora/camera/lens/PolynomialRoots.h"

namespace quarn::math {

// The camera library solves the same closed forms, with the same thresholds and root order.
int cubicRoots(double a, double b, double c, double d, std::complex<double>& z1,
               std::complex<double>& z2, std::complex<double>& z3) {
  return velmora::cubicRoots(a, b, c, d, z1, z2, z3);
}

int quarticRoots(double a, double b, double c, double d, double e, std::complex<double>& z1,
                 std::complex<double>& z2, std::complex<double>& z3, std::complex<double>& z4) {
  return velmora::quarticRoots(a, b, c, d, e, z1, z2, z3, z4);
}

}  // namespace quarn::math
