#include "Common/geometry/Overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/geometry/Rasterization.h"
#include "Common/image/Image.h"
#include "Common/utils/Log.h"
#include "PointInGeometry.h"

namespace quarn::geometry {
namespace {

using Vec2 = Eigen::Vector2d;

double cross(const Vec2& u, const Vec2& w) { return u[0] * w[1] - u[1] * w[0]; }

// P lies on the line of S0 -> S1 (|d| below the tolerance, in squared frame units) and on the
// segment past S0, up to and including S1.
bool touches(double d, const Vec2& p, const Vec2& s0, const Vec2& s1) {
  if (std::abs(d) >= 1e-8) return false;
  const double along = (s1 - s0).dot(p - s0);
  return along > 0.0 && along <= (s1 - s0).squaredNorm();
}

// Exact zeros count with the negative side.
bool crossesOrTouches(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
  const double dA = cross(a - c, d - c);
  const double dB = cross(b - c, d - c);
  const double dC = cross(c - a, b - a);
  const double dD = cross(d - a, b - a);
  if ((dA > 0) != (dB > 0) && (dC > 0) != (dD > 0)) return true;
  return touches(dA, a, c, d) || touches(dB, b, c, d) || touches(dC, c, a, b) ||
         touches(dD, d, a, b);
}

// An alpha value above this, half the range of the pixel type, marks a pixel that carries data.
template <typename T>
constexpr T kValidAlphaAbove = 0;
template <>
constexpr unsigned char kValidAlphaAbove<unsigned char> = 127;
template <>
constexpr unsigned short kValidAlphaAbove<unsigned short> = 32767;
template <>
constexpr float kValidAlphaAbove<float> = 127.5f;
template <>
constexpr int kValidAlphaAbove<int> = 1073741824;

// Pixels that carry data: decided by the first alpha layer alone where there is one (a NaN
// alpha compares false); otherwise every pixel of an integer raster, and the float pixels where
// a layer is not NaN. A raster without layers has none.
template <typename T>
image::Mask validPixels(const image::Image<T>& raster) {
  const long rows = raster.rows();
  const long cols = raster.cols();
  const auto plane = [&](const image::Layer<T>& layer) -> const typename image::Layer<T>::data_t& {
    if (layer.data.rows() != rows || layer.data.cols() != cols) {
      throw std::logic_error("checkOverlap: an image plane is not of the image's size");
    }
    return layer.data;
  };
  if (raster.layers.empty()) return image::Mask::Constant(rows, cols, false);
  for (const image::Layer<T>& layer : raster.layers) {
    if (layer.band.type == image::BandType::ALPHA) return plane(layer) > kValidAlphaAbove<T>;
  }
  if constexpr (std::is_floating_point_v<T>) {
    image::Mask valid = image::Mask::Constant(rows, cols, false);
    for (const image::Layer<T>& layer : raster.layers) valid = valid || !plane(layer).isNaN();
    return valid;
  } else {
    return image::Mask::Constant(rows, cols, true);
  }
}

image::Mask validPixels(const image::ImageBase& raster) {
  return image::visitImage(raster,
                           image::Mask(image::Mask::Constant(raster.rows(), raster.cols(), false)),
                           [](const auto& typed) { return validPixels(typed); });
}

// The rings of a pixel group with the edges that cross one row, so that each pixel of the row
// is tested against those edges only. Rings without such an edge have a winding number of 0
// about every pixel of the row.
class RowRings {
 public:
  explicit RowRings(const PixelGeometryGroup& group) {
    for (const Geometry<PixelPosition>& geometry : group.geometries) {
      for (const Polygon<PixelPosition>& polygon : geometry.polygons) {
        for (const std::vector<PixelPosition>& ring : polygon.inners) {
          m_rings.push_back({&ring, -1});
        }
        m_rings.push_back({&polygon.outer, +1});
      }
    }
  }

  void selectRow(long row) {
    m_rowEdges.clear();
    m_rowRings.clear();
    for (const Ring& ring : m_rings) {
      const std::size_t first = m_rowEdges.size();
      const std::vector<PixelPosition>& points = *ring.points;
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (std::min(points[i][0], points[i + 1][0]) <= row &&
            row < std::max(points[i][0], points[i + 1][0])) {
          m_rowEdges.emplace_back(points[i], points[i + 1]);
        }
      }
      if (m_rowEdges.size() > first) m_rowRings.push_back({first, m_rowEdges.size(), ring.count});
    }
  }

  bool anyRing() const { return !m_rowRings.empty(); }

  // isPointInGeometryGroup for a pixel of the selected row.
  bool contains(const PixelPosition& point) const {
    int count = 0;
    for (const RowRing& ring : m_rowRings) {
      int winding = 0;
      for (std::size_t i = ring.begin; i < ring.end; ++i) {
        winding += detail::edgeWinding(point, m_rowEdges[i].first, m_rowEdges[i].second);
      }
      if (winding != 0) count += ring.count;
    }
    return count != 0;
  }

 private:
  struct Ring {
    const std::vector<PixelPosition>* points;
    int count;  // +1 for an outer ring, -1 for a hole
  };
  struct RowRing {
    std::size_t begin, end;  // its edges in m_rowEdges
    int count;
  };
  std::vector<Ring> m_rings;
  std::vector<std::pair<PixelPosition, PixelPosition>> m_rowEdges;
  std::vector<RowRing> m_rowRings;
};

}  // namespace

bool fastCheckOverlap(const std::array<Eigen::Vector2d, 2>& corners,
                      const GeometryGroup<Eigen::Vector2d>& group) {
  const Vec2& c0 = corners[0];
  const Vec2& c1 = corners[1];
  const std::vector<Vec2> footprint = {c0, Vec2(c0[0], c1[1]), c1, Vec2(c1[0], c0[1]), c0};

  for (const Vec2& corner : footprint) {
    if (detail::isPointInGeometryGroup(corner, group)) return true;
  }
  for (const Geometry<Vec2>& geometry : group.geometries) {
    for (const Polygon<Vec2>& polygon : geometry.polygons) {
      const std::vector<Vec2>& ring = polygon.outer;
      for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
          if (crossesOrTouches(ring[i], ring[i + 1], footprint[k], footprint[k + 1])) return true;
        }
        if (detail::windingNumber(ring[i], footprint) != 0) return true;
      }
    }
  }
  return false;
}

bool fastCheckOverlap(const std::array<Eigen::Vector2d, 2>& corners,
                      const coordinates::ProjectedCoordinates& coordinates,
                      const GeometryGroup<coordinates::LatLng>& group) {
  return fastCheckOverlap(
      corners, convertGeometryGroup(group, [&coordinates](const coordinates::LatLng& point) {
        return coordinates.toFlat(point);
      }));
}

bool checkOverlap(const geoimage::GeolocatedImage& image, const PixelGeometryGroup& group) {
  const image::ImageBase* raster = image.getImagePtr();
  if (raster == nullptr || group.geometries.empty()) return false;

  long topRow = std::numeric_limits<long>::max();
  for (const Geometry<PixelPosition>& geometry : group.geometries) {
    for (const Polygon<PixelPosition>& polygon : geometry.polygons) {
      for (const PixelPosition& point : polygon.outer) topRow = std::min(topRow, point[0]);
    }
  }

  const image::Mask valid = validPixels(*raster);
  RowRings rings(group);
  const long rows = valid.rows();
  // Boundaries that reach the top of the raster are found soonest from the top, the others
  // from the bottom; the answer is the same either way.
  for (long i = 0; i < rows; ++i) {
    const long row = topRow <= 0 ? i : rows - 1 - i;
    if (!valid.row(row).any()) continue;
    rings.selectRow(row);
    if (!rings.anyRing()) continue;
    for (long col = 0; col < valid.cols(); ++col) {
      if (valid(row, col) && rings.contains(PixelPosition(row, col))) return true;
    }
  }
  return false;
}

bool checkOverlap(const geoimage::GeolocatedImage& image,
                  const GeometryGroup<coordinates::LatLng>& group) {
  const geoimage::GeoImageTransform transform(image.getGeoImageTransform());
  return checkOverlap(image, convertGeometryGroup(group, transform));
}

std::unique_ptr<geoimage::GeolocatedImage> trimGeolocatedImage(
    const geoimage::GeolocatedImage& image, const GeometryGroup<coordinates::LatLng>& group) {
  const bool onlyPolygons =
      std::all_of(group.geometries.begin(), group.geometries.end(), [](const auto& geometry) {
        return geometry.type == GeometryType::Polygon ||
               geometry.type == GeometryType::MultiPolygon;
      });
  if (!onlyPolygons) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Geometry group must contain only polygons or multipolygons!";
    return nullptr;
  }
  const geoimage::GeoImageTransform transform(image.getGeoImageTransform());
  PixelGeometryGroup pixels = convertGeometryGroup(group, transform);
  if (!checkOverlap(image, pixels)) {
    QUARN_LOG(log::LogLevel::WARNING) << "Geometry does not intersect image!";
    return nullptr;
  }
  std::unique_ptr<geoimage::GeolocatedImage> trimmed = image.clone();
  const image::ImageBase& raster = trimmed->getImage();
  const image::Mask mask = createMask({raster.rows(), raster.cols()}, std::move(pixels));
  trimmed->cropToMask(mask, false);
  return trimmed;
}

}  // namespace quarn::geometry
