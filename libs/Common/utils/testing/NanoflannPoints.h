#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <nanoflann.hpp>

namespace quarn::testing {

// Points in the plane as nanoflann reads them, for comparing 2-D searches with
// its k-d tree. Include only where nanoflann::nanoflann is linked.
struct PlanePoints {
  std::vector<std::pair<double, double>> points;

  std::size_t kdtree_get_point_count() const { return points.size(); }
  double kdtree_get_pt(std::size_t index, std::size_t dimension) const {
    return dimension == 0 ? points[index].first : points[index].second;
  }
  template <class Box>
  bool kdtree_get_bbox(Box&) const {
    return false;
  }
};

using NanoflannTree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, PlanePoints>,
                                        PlanePoints, 2, std::uint64_t>;

// `count` points uniform in the square [0, side)^2, the same for the same seed.
inline PlanePoints randomPlanePoints(std::size_t count, double side, std::uint32_t seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(0.0, side);
  PlanePoints cloud;
  cloud.points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double x = uniform(generator);
    cloud.points.emplace_back(x, uniform(generator));
  }
  return cloud;
}

}  // namespace quarn::testing
