#pragma once

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>

#include "Tillmark/zonation/Raster.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"

// Independent checks of simplified zone polygons against the polygons they came from and
// the raster those were traced from: Boost.Geometry's validity of every ring, the pixels
// that the polygons cover, and the zone areas.
namespace quarn::zonation::testing {

using BoostPoint = boost::geometry::model::d2::point_xy<long>;
using ClockwiseRing = boost::geometry::model::ring<BoostPoint, true, true>;
using CounterClockwiseRing = boost::geometry::model::ring<BoostPoint, false, true>;

template <typename BoostRing>
bool isValidAs(const std::vector<ZonePoint>& ring, std::string& reason) {
  BoostRing boostRing;
  for (const ZonePoint& point : ring) boostRing.push_back(BoostPoint(point[0], point[1]));
  return boost::geometry::is_valid(boostRing, reason);
}

// Boost.Geometry's verdict on a ring, whose orientation must be that of the ring it was
// simplified from (in Boost's y-up convention a positive shoelace sum is counter-clockwise).
inline bool isValidRing(const std::vector<ZonePoint>& ring, const std::vector<ZonePoint>& original,
                        std::string& reason) {
  return doubleSignedArea(original) > 0 ? isValidAs<CounterClockwiseRing>(ring, reason)
                                        : isValidAs<ClockwiseRing>(ring, reason);
}

inline void expectValidRings(const std::vector<ZonePolygon>& simplified,
                             const std::vector<ZonePolygon>& original) {
  ASSERT_EQ(simplified.size(), original.size());
  for (std::size_t p = 0; p < simplified.size(); ++p) {
    ASSERT_EQ(simplified[p].inners.size(), original[p].inners.size());
    std::string reason;
    EXPECT_TRUE(isValidRing(simplified[p].outer, original[p].outer, reason)) << p << ": " << reason;
    for (std::size_t r = 0; r < simplified[p].inners.size(); ++r) {
      EXPECT_TRUE(isValidRing(simplified[p].inners[r], original[p].inners[r], reason))
          << p << ", hole " << r << ": " << reason;
    }
  }
}

// Every pixel farther than 2 pixels from a change of value (NaN and the raster's edge
// included) lies in exactly one polygon when it is valid, and in none when it is NaN.
inline void expectCoverWithinTwoPixelsOfBorders(const std::vector<ZonePolygon>& polygons,
                                                const Raster& raster) {
  const Eigen::ArrayXXi count = coverCount(polygons, raster.rows(), raster.cols());
  long checked = 0;
  long wrong = 0;
  for (long r = 0; r < raster.rows(); ++r) {
    for (long c = 0; c < raster.cols(); ++c) {
      bool nearBorder = false;
      for (long dr = -2; dr <= 2 && !nearBorder; ++dr) {
        for (long dc = -2; dc <= 2 && !nearBorder; ++dc) {
          const long rr = r + dr;
          const long cc = c + dc;
          // The raster's edge is a zone border too.
          if (rr < 0 || cc < 0 || rr >= raster.rows() || cc >= raster.cols()) {
            nearBorder = true;
            continue;
          }
          const float a = raster(r, c);
          const float b = raster(rr, cc);
          nearBorder = std::isnan(a) != std::isnan(b) || (!std::isnan(a) && a != b);
        }
      }
      if (nearBorder) continue;
      ++checked;
      const int expected = std::isnan(raster(r, c)) ? 0 : 1;
      if (count(r, c) != expected) ++wrong;
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_EQ(wrong, 0) << "of " << checked << " pixels away from borders";
}

// The relative area change of each polygon.
inline std::vector<double> areaChanges(const std::vector<ZonePolygon>& simplified,
                                       const std::vector<ZonePolygon>& original) {
  std::vector<double> changes;
  for (std::size_t p = 0; p < simplified.size(); ++p) {
    const double before = polygonArea(original[p]);
    changes.push_back(std::abs(polygonArea(simplified[p]) - before) / before);
  }
  return changes;
}

// Each polygon's area changes by less than maxShare.
inline void expectAreasKept(const std::vector<ZonePolygon>& simplified,
                            const std::vector<ZonePolygon>& original, double maxShare) {
  const std::vector<double> changes = areaChanges(simplified, original);
  for (std::size_t p = 0; p < changes.size(); ++p) {
    EXPECT_LT(changes[p], maxShare)
        << p << ": " << polygonArea(original[p]) << " -> " << polygonArea(simplified[p]);
  }
}

}  // namespace quarn::zonation::testing
