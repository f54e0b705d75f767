#pragma once

#include <complex>
#include <cstddef>

namespace velmora {

// Closed-form roots of polynomials up to degree four. The roots come in a fixed order, so that a
// caller that once found which root it needs can later ask for that root alone (calcRealRoot).
// Leading coefficients below 1e-6 in magnitude are treated as zero and the degree drops.

// Roots of a*x^3 + b*x^2 + c*x + d; returns how many of z1..z3 hold roots (3, 2, 1 or 0). The
// cubic case returns all three as complex numbers; the caller decides which are real.
int cubicRoots(double a, double b, double c, double d, std::complex<double>& z1,
               std::complex<double>& z2, std::complex<double>& z3);

// Roots of a*x^4 + b*x^3 + c*x^2 + d*x + e; returns 4, or the count of cubicRoots when the
// leading coefficient is negligible (z4 is then not written).
int quarticRoots(double a, double b, double c, double d, double e, std::complex<double>& z1,
                 std::complex<double>& z2, std::complex<double>& z3, std::complex<double>& z4);

// Root number `index` (0-based, in the order of cubicRoots/quarticRoots) of the closed-form
// solution of the given degree of a4*x^4 + ... + a0, using only the coefficients of that degree.
// True when that root is real (imaginary part below 1e-4); the degree-2 case always returns true
// and gives a value that is not a number for a negative discriminant.
bool calcRealRoot(double a4, double a3, double a2, double a1, double a0, std::size_t degree,
                  std::size_t index, double& root);

}  // namespace velmora
