#pragma once

#include "Meridane/cameralens/CameraParameters.h"

#include <Eigen/Core>

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>

namespace quarn::cameralens {

/// Maps a camera-frame point (any non-zero length) to a pixel (column, row) of the distorted
/// image. Never fails: a perspective point with z = 0 or a spherical zero vector gives
/// non-finite coordinates, and an unknown lens type gives the principal point. Allocates
/// nothing; safe to call from any number of threads.
void project(CameraType type, CameraParameters<double> const& params, Eigen::Vector3d const& point,
             Eigen::Vector2d& pixel);

/// `project` for one lens, with the terms that its parameters zero left out where leaving them
/// out cannot change a bit of the pixel: the zero coefficients of the radial polynomial (when c0
/// is not zero), the tangential and skew terms when they are zero (with a principal point off
/// both axes), and the division by a depth of exactly 1. Points where that could matter (a huge
/// radius, a non-finite pixel) take `project` itself.
class LensProjection {
 public:
  LensProjection(CameraType type, CameraParameters<double> const& params);

  void project(Eigen::Vector3d const& point, Eigen::Vector2d& pixel) const;

 private:
  CameraType m_type;
  CameraParameters<double> m_params;
  // The radial polynomial as Horner steps from its highest non-zero coefficient m_top: each
  // multiplies by the radius m_powers[i] times, then adds m_coefficients[i]; none when c0 = 0.
  double m_top = 0.0;
  std::array<double, 7> m_coefficients{};
  std::array<int, 7> m_powers{};
  int m_steps = -1;      // -1: the full polynomial
  bool m_plain = false;  // no tangential and skew terms to add
  double m_focalY = 0.0;
};

/// Real roots of a polynomial in the order the solver returned them; only the first `count`
/// entries of `values` are used.
struct RootList {
  std::array<double, 4> values{};
  std::uint32_t count = 0;
};

/// The first `count` roots that are real (imaginary part below 2^-46 in magnitude) and lie
/// strictly between 0 and pi, the range of a usable normalised radius.
RootList getValidRoots(std::array<std::complex<double>, 4> const& roots, std::size_t count);

/// Valid roots r of c3 r^4 + c2 r^3 + c1 r^2 + c0 r - rd = 0, with c = (c0, c1, c2, c3).
RootList getRealRoots(Eigen::Vector4d const& c, double rd);

/// Factor that takes a distorted point of radius rd back to its undistorted radius, for the
/// radial polynomial P(r) = c0 + c1 r + c2 r^2 + c3 r^3 (the smallest valid root wins). False,
/// with `scale` unchanged, when no valid root exists.
bool invertRadialDistortionQuartic(Eigen::Vector4d const& c, double rd, double& scale);

/// Levenberg-Marquardt inversion of the distortion step. `undistorted` is the start point on
/// entry and the solution on return (written in every case). Stops once the residual norm,
/// in normalised units, is below `tolerance`; false only when the iteration limit is reached.
bool solveRadialTangentialLM(Eigen::Array<double, 7, 1> const& radial,
                             Eigen::Array<double, 2, 1> const& tangential, double tolerance,
                             Eigen::Vector2d const& distorted, Eigen::Vector2d& undistorted);

/// Inverse of the distortion step: closed form when the distortion is a radial polynomial of
/// degree at most three with a valid root, numerical solve from the distorted point otherwise.
bool applyInverseDistortion(Eigen::Array<double, 7, 1> const& radial,
                            Eigen::Array<double, 2, 1> const& tangential, double tolerance,
                            Eigen::Vector2d const& distorted, Eigen::Vector2d& undistorted);

/// Unit camera-frame ray of an undistorted normalised point. An unknown lens type gives the
/// optical axis, where `project` puts every point of such a type.
Eigen::Vector3d invertLensTypeProjection(Eigen::Vector2d const& normalised, CameraType type);

/// Unit camera-frame ray that `project` maps onto `pixel`. False, with `ray` unchanged, when
/// the numerical inversion does not converge to a hundredth of a pixel or the lens type is
/// unknown. Allocates nothing; safe to call from any number of threads.
bool inverseProject(CameraType type, CameraParameters<double> const& params,
                    Eigen::Vector2d const& pixel, Eigen::Vector3d& ray);

}  // namespace quarn::cameralens
