#pragma once

#include <complex>

namespace quarn::math {

/// Roots of a x^3 + b x^2 + c x + d in closed form. Returns how many of z1..z3 hold roots:
/// 3 (complex values; the caller decides which are real) when |a| >= 1e-6; otherwise the
/// equation is solved as a quadratic (2, or 0 when its roots are not real) or, when |b| is
/// below 1e-6 as well, as a linear one (1 with the root in z1, or 0 when |c| < 1e-6). The
/// order of the roots is fixed, so a caller may rely on which position holds which root.
int cubicRoots(double a, double b, double c, double d, std::complex<double>& z1,
               std::complex<double>& z2, std::complex<double>& z3);

/// Roots of a x^4 + b x^3 + c x^2 + d x + e in closed form (Ferrari, or the biquadratic
/// formula when the depressed quartic has no odd term). Returns 4, or the count of
/// `cubicRoots(b, c, d, e, ...)` when |a| < 1e-6, in which case z4 is not written.
int quarticRoots(double a, double b, double c, double d, double e, std::complex<double>& z1,
                 std::complex<double>& z2, std::complex<double>& z3, std::complex<double>& z4);

}  // namespace quarn::math
