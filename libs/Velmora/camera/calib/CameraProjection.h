#pragma once

#include <Eigen/Core>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "Velmora/camera/calib/CalibCamera.h"
#include "Velmora/camera/model/CameraParameters.h"

namespace velmora::camera {

namespace detail {

// Point representations accepted by project(): each maps to its own pixel type.
template <typename Point>
struct PointTraits;

template <>
struct PointTraits<Eigen::Vector3d> {
  using Pixel = Eigen::Vector2d;
  static Eigen::Vector3d toEigen(const Eigen::Vector3d& p) { return p; }
  static Pixel fromEigen(const Eigen::Vector2d& px) { return px; }
};

template <>
struct PointTraits<WorldPoint> {
  using Pixel = ImagePoint;
  static Eigen::Vector3d toEigen(const WorldPoint& p) { return {p.x, p.y, p.z}; }
  static Pixel fromEigen(const Eigen::Vector2d& px) { return {px.x(), px.y()}; }
};

template <>
struct PointTraits<std::tuple<double, double, double>> {
  using Pixel = std::pair<double, double>;
  static Eigen::Vector3d toEigen(const std::tuple<double, double, double>& p) {
    return {std::get<0>(p), std::get<1>(p), std::get<2>(p)};
  }
  static Pixel fromEigen(const Eigen::Vector2d& px) { return {px.x(), px.y()}; }
};

template <typename Point>
using PixelOf = typename PointTraits<Point>::Pixel;

template <typename Point>
std::optional<PixelOf<Point>> projectOne(const CalibCamera& camera, const Point& X) {
  Eigen::Vector2d px;
  if (!projection::projectCheck(camera, PointTraits<Point>::toEigen(X), px)) return std::nullopt;
  return PointTraits<Point>::fromEigen(px);
}

}  // namespace detail

// Pixel of world point X in the camera the record describes: present only for a point in view
// that images inside the image. Throws only for an invalid record (see CalibCamera).
template <typename Point>
std::optional<detail::PixelOf<Point>> project(const CameraParameters& c, const Point& X) {
  return detail::projectOne(CalibCamera(c), X);
}

// One entry per camera, in order.
template <typename Point>
std::vector<std::optional<detail::PixelOf<Point>>> project(const std::vector<CameraParameters>& cs,
                                                           const Point& X) {
  std::vector<std::optional<detail::PixelOf<Point>>> pixels;
  pixels.reserve(cs.size());
  for (const CameraParameters& c : cs) pixels.push_back(project(c, X));
  return pixels;
}

// One entry per point, in order, through one camera.
template <typename Point>
std::vector<std::optional<detail::PixelOf<Point>>> project(const CameraParameters& c,
                                                           const std::vector<Point>& Xs) {
  const CalibCamera camera(c);
  std::vector<std::optional<detail::PixelOf<Point>>> pixels;
  pixels.reserve(Xs.size());
  for (const Point& X : Xs) pixels.push_back(detail::projectOne(camera, X));
  return pixels;
}

namespace advanced {

// Pixel, depth and whether the pixel lies in the image, for a point in view.
std::optional<projection::ProjectionWithDepth> projectWithDepth(const CameraParameters& c,
                                                                const Eigen::Vector3d& X);
std::vector<std::optional<projection::ProjectionWithDepth>> projectWithDepth(
    const CameraParameters& c, const std::vector<Eigen::Vector3d>& Xs);

}  // namespace advanced
}  // namespace velmora::camera
