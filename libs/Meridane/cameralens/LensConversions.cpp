/*
 * Translates lens descriptions between CameraParameters and the camera library's record variant,
 * in both directions. Outbound, a switch on the lens type picks a builder; inbound, std::visit
 * picks a reader by the alternative held and pairs the result with its lens type. A spherical
 * record is written without parameters and refused on reading. Perspective coefficients move
 * between the even slots of the radial polynomial and rd1 to rd3, while fisheye coefficients shift
 * by one place to make room for the leading p0.
 */
#include "Meridane/cameralens/LensConversions.h"

#include "Common/utils/Log.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quarn::cameralens {

namespace {

using velmora::camera::FisheyeParameters;
using velmora::camera::PerspectiveParameters;
using velmora::camera::SphericalParameters;

constexpr std::uint64_t kFullPerspectiveDistortion = 5;
// The fisheye models hold polynomials of degree 3 or 4; shorter ones are padded to degree 3.
constexpr std::size_t kMinFisheyeCoefficients = 4;
// p0 followed by c0 ... c5; c6 has no place in a record.
constexpr std::size_t kMaxFisheyeCoefficients = 7;
constexpr double kMinFisheyeFocal = 1e-9;

PerspectiveParameters toPerspective(CameraParameters<double> const& params) {
  PerspectiveParameters record;
  record.distortionType = kFullPerspectiveDistortion;
  record.focal = params.focal;
  record.cx = params.principalPoint.x();
  record.cy = params.principalPoint.y();
  // The quotients bring the polynomial to the form 1 + rd1 r^2 + ..., which fromPerspective reads
  // back with a constant term of 1: c0 = 2 and c2 = 0.2 give rd1 = 0.1. c0 must not be zero.
  record.rd1 = params.radial[2] / params.radial[0];
  record.rd2 = params.radial[4] / params.radial[0];
  record.rd3 = params.radial[6] / params.radial[0];
  record.td1 = params.tangential[0];
  record.td2 = params.tangential[1];
  return record;
}

FisheyeParameters toFisheye(CameraParameters<double> const& params) {
  FisheyeParameters record;
  record.p0zero = true;
  record.polynomial.assign(1, 0.0);
  record.polynomial.insert(record.polynomial.end(), params.radial.begin(), params.radial.end());
  // Zeros are dropped from the back until a non-zero entry or the minimum length is met: an ideal
  // lens ends as 0, 1, 0, 0, and a non-zero c3 keeps at least five entries.
  while (record.polynomial.size() > kMinFisheyeCoefficients && record.polynomial.back() == 0.0) {
    record.polynomial.pop_back();
  }
  // Holds only when skew and aspect ratio are exactly neutral, since fromFisheye skips d, e and f
  // for a symmetric record.
  record.symmetric = params.aspectRatio == 1.0 && params.skew.x() == 0.0 && params.skew.y() == 0.0;
  record.affine = {params.focal,
                   params.skew.x(),
                   params.skew.y(),
                   params.focal * params.aspectRatio,
                   params.principalPoint.x(),
                   params.principalPoint.y()};
  return record;
}

CameraParameters<double> fromPerspective(PerspectiveParameters const& record) {
  CameraParameters<double> params;
  params.principalPoint = {record.cx, record.cy};
  params.radial << 1.0, 0.0, record.rd1, 0.0, record.rd2, 0.0, record.rd3;
  params.tangential << record.td1, record.td2;
  params.focal = record.focal;
  return params;
}

CameraParameters<double> fromFisheye(FisheyeParameters const& record) {
  const auto& [c, d, e, f, cx, cy] = record.affine;
  CameraParameters<double> params;
  params.principalPoint = {cx, cy};
  const std::vector<double>& polynomial = record.polynomial;
  if (polynomial.size() > kMaxFisheyeCoefficients) {
    throw std::runtime_error("Fisheye polynomial not supported");
  }
  if (!record.p0zero && !polynomial.empty() && !(polynomial[0] == 0.0)) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Ignoring non-zero p0 coefficient " << polynomial[0] << " in fisheye camera";
  }
  // Slots beyond the record's length keep their defaults, so an empty polynomial, or one holding
  // p0 alone, yields the ideal c0 = 1.
  for (std::size_t i = 1; i < polynomial.size(); ++i) {
    params.radial[static_cast<Eigen::Index>(i - 1)] = polynomial[i];
  }
  // Also refuses a focal length that is not a number, which would make every pixel NaN.
  if (!(c >= kMinFisheyeFocal)) {
    std::ostringstream message;
    message << "Fisheye camera with invalid focal length: " << c;
    throw std::runtime_error(message.str());
  }
  params.focal = c;
  if (!record.symmetric) {
    params.skew = {d, e};
    params.aspectRatio = f / c;
  }
  return params;
}

}  // namespace

ModelSpecificParameters convertToModelSpecific(CameraType type,
                                               CameraParameters<double> const& params) {
  switch (type) {
    case CameraType::PERSPECTIVE:
      return toPerspective(params);
    case CameraType::FISHEYE:
      return toFisheye(params);
    case CameraType::SPHERICAL:
      return SphericalParameters{};
  }
  throw std::runtime_error("Unknown camera model");
}

std::pair<CameraType, CameraParameters<double>> convertFromModelSpecific(
    ModelSpecificParameters const& model) {
  struct FromRecord {
    std::pair<CameraType, CameraParameters<double>> operator()(
        PerspectiveParameters const& record) const {
      return {CameraType::PERSPECTIVE, fromPerspective(record)};
    }
    std::pair<CameraType, CameraParameters<double>> operator()(
        FisheyeParameters const& record) const {
      return {CameraType::FISHEYE, fromFisheye(record)};
    }
    std::pair<CameraType, CameraParameters<double>> operator()(SphericalParameters const&) const {
      throw std::runtime_error("Only Perspective or Fisheye Parameters implemented for now");
    }
  };
  // Every alternative needs an overload in FromRecord that accepts it, so extending the variant
  // can stop the build here until the new lens is handled.
  return std::visit(FromRecord{}, model);
}

}  // namespace quarn::cameralens
