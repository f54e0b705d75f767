/*
 * Computes on the CPU the camera ranking, occlusion, sampling and blending that tests can hold
 * against GPU output. hostPyramid builds maximum levels over a surface model, hostIsOccluded
 * marches a ray through them, and hostMapping uses that march to pick up to two cameras for each
 * pixel, with depths and weights. hostBilinear and hostFastBlend work on their own inputs. The
 * push constants tie ground coordinates to both the tile's device coordinates and the surface
 * model's texture coordinates.
 */
#include "Meridane/quarnvulkan/testing/HostReference.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn::vulkan::testing {

namespace {

constexpr float kLowest = -3.402823466e+38f;
constexpr float kLargest = 3.402823466e+38f;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
// Turns ground distances into depth values: a distance of 1000 becomes 0.1, and distances below
// 10000 stay under the background depth of 1.
constexpr float kDistanceScale = 0.0001f;
// Just below the background depth of 1, so a pixel whose candidate cameras are all occluded can be
// told from one that no camera reaches.
constexpr float kInvalidatedDepth = 0.9999997f;

// Reads the nearest texel of a level; coordinates outside 0 to 1 read the edge. The shifted size
// has to agree with the repeated halving in hostPyramid: a side of 1000 gives 125 at level 3,
// where coordinate 0.5 falls on texel 62.
float lookup(std::vector<std::vector<float>> const& pyramid, std::size_t side, int level,
             Eigen::Vector2f const& coords) {
  const int size = std::max(1, static_cast<int>(side) >> level);
  const int x = std::clamp(static_cast<int>(std::floor(coords.x() * size)), 0, size - 1);
  const int y = std::clamp(static_cast<int>(std::floor(coords.y() * size)), 0, size - 1);
  return pyramid[level][static_cast<std::size_t>(y) * size + x];
}

Eigen::Vector2f toDsm(PushConstants const& pcs, Eigen::Vector2f const& g) {
  return {g.x() * pcs.dsmTexScale[0] + pcs.dsmTexOffset[0],
          g.y() * pcs.dsmTexScale[1] + pcs.dsmTexOffset[1]};
}

// The inverse of toDsm, which needs both scales to be non-zero.
Eigen::Vector2f fromDsm(PushConstants const& pcs, Eigen::Vector2f const& t) {
  return {(t.x() - pcs.dsmTexOffset[0]) / pcs.dsmTexScale[0],
          (t.y() - pcs.dsmTexOffset[1]) / pcs.dsmTexScale[1]};
}

// One camera as the mapping fragment program sees it.
struct Candidate {
  Eigen::Vector3f center;
  Eigen::Vector2f bounds;
  Eigen::Matrix<float, 3, 4> proj;
  Eigen::Vector3f search;
  float focal;
  std::int32_t index;
  std::array<Eigen::Vector2f, 4> corners;  // footprint corners in device coordinates
};

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the line from a
// to b the point lies, and zero means on it.
float edge(Eigen::Vector2f const& a, Eigen::Vector2f const& b, Eigen::Vector2f const& p) {
  return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

bool inTriangle(Eigen::Vector2f const& a, Eigen::Vector2f const& b, Eigen::Vector2f const& c,
                Eigen::Vector2f const& p) {
  const float e0 = edge(a, b, p), e1 = edge(b, c, p), e2 = edge(c, a, p);
  // Both signs are accepted, so the winding of the corners does not matter, and points on an edge
  // count as inside.
  return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
}

// With a non-zero z, `search` is a direction, and the cross product gives the distance from the
// ground point to the line through the centre, provided the direction has unit length. For centre
// (0, 0, 100), ground (3, 4, 0) and direction (0, 0, -1) that is 5, scaled to 0.0005. Otherwise
// `search` is a position, and only the horizontal distance counts.
float distanceOf(Candidate const& c, Eigen::Vector3f const& ground) {
  if (std::abs(c.search.z()) > 0.000001f) {
    return (c.center - ground).cross(c.search).norm() * kDistanceScale;
  }
  return (ground.head<2>() - c.search.head<2>()).norm() * kDistanceScale;
}

// Writes the image position in every case, but it is meaningful only when the result is true. A
// point behind the camera has a negative z and is refused even if the division lands it within the
// bounds.
bool project(Candidate const& c, Eigen::Vector3f const& ground, Eigen::Vector2f& projected) {
  const Eigen::Vector3f p = c.proj * ground.homogeneous();
  projected = p.head<2>() / p.z();
  return p.z() >= 0 && projected.x() <= c.bounds.x() && projected.y() <= c.bounds.y() &&
         projected.x() >= -c.bounds.x() && projected.y() >= -c.bounds.y();
}

// The first rank fades with the distance to the nearest image border, reaching full weight one
// blend window inside. A later rank fades with how much farther it is than the previous one. For
// distances 10 and 12 and a window of 4, u is 9 and the weight 1 - 3 / 4 = 0.25; equal distances
// give 0.5, and a gap wider than the window gives 0.
std::uint16_t weightOf(Candidate const& c, Eigen::Vector2f const& projected, float dist,
                       float previous, bool laterRank, float blendWindow, float pixelSize) {
  float weight;
  if (laterRank) {
    const float d0 = previous / kDistanceScale;
    const float d1 = dist / kDistanceScale;
    const float u = (d0 + d1 - blendWindow) / 2.0f;
    weight = d0 < u ? 0.0f : 1.0f - (d1 - u) / blendWindow;
  } else {
    const float border = std::min(std::min(std::abs(c.bounds.x() - projected.x()),
                                           std::abs(c.bounds.y() - projected.y())),
                                  std::min(std::abs(-c.bounds.x() - projected.x()),
                                           std::abs(-c.bounds.y() - projected.y()))) *
                         c.focal * pixelSize;
    weight = border <= blendWindow ? border / blendWindow : 1.0f;
  }
  return static_cast<std::uint16_t>(65535.0f * weight);
}

}  // namespace

// Returns levels + 1 images, the first being the unchanged input. Each further texel is the
// maximum of a 2 x 2 block, so a ray above it is above all four. NaN is skipped, and a block of
// nothing but NaN becomes the lowest float, so NaN occurs only in the base level.
std::vector<std::vector<float>> hostPyramid(std::vector<float> const& dsm, std::size_t side,
                                            std::size_t levels) {
  std::vector<std::vector<float>> pyramid{dsm};
  std::size_t w = side;
  for (std::size_t level = 0; level < levels; ++level) {
    const std::size_t ow = std::max<std::size_t>(1, w / 2);
    std::vector<float> next(ow * ow);
    // This refers into the pyramid itself, so the new level may be appended only after the last
    // read, as growing the vector can move its elements.
    std::vector<float> const& below = pyramid.back();
    for (std::size_t y = 0; y < ow; ++y) {
      for (std::size_t x = 0; x < ow; ++x) {
        // The clamp takes effect once the level below is one texel wide, where 2 * x + 1 would lie
        // outside.
        const std::size_t x1 = std::min(2 * x + 1, w - 1), y1 = std::min(2 * y + 1, w - 1);
        float result = kLowest;
        for (std::size_t yy : {2 * y, y1}) {
          for (std::size_t xx : {2 * x, x1}) {
            const float v = below[yy * w + xx];
            if (!std::isnan(v)) result = std::max(result, v);
          }
        }
        next[y * ow + x] = result;
      }
    }
    pyramid.push_back(std::move(next));
    w = ow;
  }
  return pyramid;
}

// Walks from start to end, beginning at the coarsest level. Where the ray clears a cell's maximum
// the whole cell is skipped; where it does not, the walk drops one level, and only a hit at level
// 0 counts as occlusion. The level never rises again.
bool hostIsOccluded(std::vector<std::vector<float>> const& pyramid, std::size_t side,
                    PushConstants const& pcs, Eigen::Vector3f const& start,
                    Eigen::Vector3f const& end) {
  // A squared length, because it is compared with squaredNorm; the walk ends within one pixel size
  // of the end.
  const float minDistance = pcs.pixelSize * pcs.pixelSize;
  const float epsilon = 0.01f * pcs.pixelSize;
  Eigen::Vector3f ray = end - start;
  const float horizontal = ray.head<2>().norm();
  // A practically vertical ray crosses no cells and could not be normalised by its horizontal
  // length.
  if (horizontal < 0.00001f) return false;
  // After this a step is a horizontal ground distance, and ray.z() is the height change per unit
  // of it.
  ray /= horizontal;
  Eigen::Vector3f current = start;
  int level = static_cast<int>(pyramid.size()) - 1;
  float height = lookup(pyramid, side, level, toDsm(pcs, start.head<2>()));
  if (std::isnan(height)) return false;
  for (int i = 0; i < 2048; ++i) {
    const Eigen::Vector2f remaining = end.head<2>() - current.head<2>();
    if (remaining.dot(ray.head<2>()) <= 0.0f || remaining.squaredNorm() <= minDistance) {
      return false;
    }
    const Eigen::Vector2f coords = toDsm(pcs, current.head<2>());
    const float value = lookup(pyramid, side, level, coords);
    // Over a gap in the data the last valid height stays in force.
    if (!std::isnan(value)) height = value;
    const float size = static_cast<float>(std::max(1, static_cast<int>(side) >> level));
    const Eigen::Vector2f texel(std::floor(coords.x() * size), std::floor(coords.y() * size));
    const Eigen::Vector2f low = fromDsm(pcs, texel / size);
    const Eigen::Vector2f high = fromDsm(pcs, (texel + Eigen::Vector2f(1, 1)) / size);
    // Distances along the ray to the four sides of the current cell. For x = 2.5 in a cell from 2
    // to 3 and a ray along +x, the x sides give -0.5 and 0.5, so `previous` is -0.5 and `next`
    // 0.5. The y sides then divide by zero and give infinities, which never beat a finite step.
    const float steps[4] = {(low.x() - current.x()) / ray.x(), (low.y() - current.y()) / ray.y(),
                            (high.x() - current.x()) / ray.x(), (high.y() - current.y()) / ray.y()};
    float next = kLargest;
    float previous = kLowest;
    for (float step : steps) {
      if (step >= 0.0f) next = std::min(next, step);
      if (step <= 0.0f) previous = std::max(previous, step);
    }
    const Eigen::Vector3f border = current + next * ray;
    // A descending ray is lowest in a cell where it leaves it, so the height is tested there, but
    // no closer than one pixel size to the end; otherwise the surface around the target would hide
    // the target itself.
    const float tested = std::min(next, remaining.dot(ray.head<2>()) - pcs.pixelSize);
    if (height < current.z() + tested * ray.z()) {
      // The small extra step carries the point across the border, so the next lookup finds the
      // neighbouring cell.
      current = border + epsilon * ray;
    } else if (level == 0) {
      return true;
    } else {
      // Goes back to where the ray entered the coarse cell, so that the finer cells before the
      // current point are tested too.
      current = current + previous * ray + epsilon * ray;
      level -= 1;
    }
  }
  // A walk that uses up its steps counts as unobstructed.
  return false;
}

// Takes the pixel's centre to device coordinates and undoes the viewport transform. For a tile of
// 256, pixel 0 lies at 0.5 * 2 / 256 - 1 = -0.99609375.
Eigen::Vector2f groundOfPixel(PushConstants const& pcs, std::size_t tileSize, int x, int y) {
  const float side = static_cast<float>(tileSize);
  const float nx = (x + 0.5f) * 2.0f / side - 1.0f;
  const float ny = (y + 0.5f) * 2.0f / side - 1.0f;
  return {(nx - pcs.viewportOffset[0]) / pcs.viewportScale[0],
          (ny - pcs.viewportOffset[1]) / pcs.viewportScale[1]};
}

// First projects each camera's footprint into the tile, then for each pixel collects the depths of
// the cameras that see it and fills two ranks, nearest first. Pixels with NaN altitude keep the
// initial values. A null pyramid turns the occlusion tests off.
HostRanks hostMapping(std::vector<GpuCamera> const& cameras, PushConstants const& pcs,
                      std::size_t tileSize, AltitudeOfPixel const& altitude,
                      std::vector<std::vector<float>> const* pyramid, std::size_t dsmSide) {
  std::vector<Candidate> candidates;
  std::vector<CameraVertex> vertices(4);
  for (GpuCamera const& camera : cameras) {
    CameraMappingData const& m = camera.mapping;
    Candidate c;
    c.center = Eigen::Vector3f(m.center[0], m.center[1], m.center[2]);
    c.bounds = Eigen::Vector2f(m.bounds[0], m.bounds[1]);
    for (int col = 0; col < 4; ++col) {
      // The matrix is stored by columns with four floats each, of which the fourth is skipped.
      for (int row = 0; row < 3; ++row) c.proj(row, col) = m.proj[4 * col + row];
    }
    c.search = Eigen::Vector3f(m.searchPosOrRay[0], m.searchPosOrRay[1], m.searchPosOrRay[2]);
    c.focal = m.focalLength;
    c.index = m.cameraIndex;
    VertexInitData const& v = camera.vertex;
    setVerticesForCamera(vertices.begin(), c.index, 0, v.center, v.orientation, v.focalLength,
                         v.imageSize);
    for (int j = 0; j < 4; ++j) {
      const Eigen::Vector3f center(vertices[j].center.data());
      const Eigen::Vector3f ray(vertices[j].ray.data());
      // Meets the corner ray with the plane at minHeight: a centre at height 500, a ray with z =
      // -1 and minHeight 100 give alpha = 400. A ray with z = 0 would never meet it.
      const float alpha = (pcs.minHeight - center.z()) / ray.z();
      const Eigen::Vector2f g = center.head<2>() + alpha * ray.head<2>();
      c.corners[j] = Eigen::Vector2f(pcs.viewportScale[0] * g.x() + pcs.viewportOffset[0],
                                     pcs.viewportScale[1] * g.y() + pcs.viewportOffset[1]);
    }
    candidates.push_back(c);
  }

  const std::size_t pixels = tileSize * tileSize;
  HostRanks ranks;
  for (int k = 0; k < 2; ++k) {
    // These values stand for "no camera": index -1, background depth, and a full first weight with
    // a zero second one.
    ranks.index[k].assign(pixels, -1);
    ranks.weight[k].assign(pixels, k == 0 ? 65535 : 0);
    ranks.depth[k].assign(pixels, 1.0f);
  }
  ranks.occluded.assign(pixels, false);
  ranks.cameraDepths.assign(pixels, std::vector<float>(candidates.size(), kNan));

  const float side = static_cast<float>(tileSize);
  for (int y = 0; y < static_cast<int>(tileSize); ++y) {
    for (int x = 0; x < static_cast<int>(tileSize); ++x) {
      const std::size_t p = static_cast<std::size_t>(y) * tileSize + x;
      const float alt = altitude(x, y);
      if (std::isnan(alt)) continue;
      const Eigen::Vector2f ndc((x + 0.5f) * 2.0f / side - 1.0f, (y + 0.5f) * 2.0f / side - 1.0f);
      const Eigen::Vector3f ground(groundOfPixel(pcs, tileSize, x, y).x(),
                                   groundOfPixel(pcs, tileSize, x, y).y(), alt);
      std::vector<Eigen::Vector2f> projected(candidates.size());
      std::vector<float>& depths = ranks.cameraDepths[p];
      for (std::size_t c = 0; c < candidates.size(); ++c) {
        Candidate const& cand = candidates[c];
        const bool covered = inTriangle(cand.corners[0], cand.corners[1], cand.corners[2], ndc) ||
                             inTriangle(cand.corners[2], cand.corners[3], cand.corners[0], ndc);
        // A depth is set only after project has filled projected[c], so a camera with a non-NaN
        // depth has a usable image position for weightOf.
        if (covered && project(cand, ground, projected[c])) depths[c] = distanceOf(cand, ground);
      }
      auto occluded = [&](std::size_t c) {
        return pyramid != nullptr &&
               hostIsOccluded(*pyramid, dsmSide, pcs, candidates[c].center, ground);
      };
      // The nearest camera farther than `previous`, the first drawn on a tie; with
      // `visibleOnly` among the visible ones.
      auto nearest = [&](float previous, bool laterRank, bool visibleOnly) -> std::ptrdiff_t {
        std::ptrdiff_t best = -1;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
          const float d = depths[c];
          if (std::isnan(d) || (laterRank && d <= previous)) continue;
          // The costly occlusion walk comes after this test, so it runs only for cameras that
          // would improve on the best so far.
          if (best >= 0 && !(d < depths[best])) continue;
          if (visibleOnly && occluded(c)) continue;
          best = static_cast<std::ptrdiff_t>(c);
        }
        return best;
      };
      float previous = 0.0f;
      for (int k = 0; k < 2; ++k) {
        const bool laterRank = k > 0;
        // Visibility is ignored at first so that a hidden nearest camera can be recorded in
        // ranks.occluded. With depths 0.01 (hidden), 0.02 and 0.03, rank 0 takes 0.02 and sets the
        // flag, and rank 1 takes 0.03.
        std::ptrdiff_t chosen = nearest(previous, laterRank, false);
        if (chosen < 0) break;
        float depth = depths[chosen];
        if (pyramid != nullptr && occluded(static_cast<std::size_t>(chosen))) {
          if (k == 0) ranks.occluded[p] = true;
          chosen = nearest(previous, laterRank, true);
          if (chosen < 0) {
            // The index stays -1, and leaving the loop keeps the initial values of a following
            // rank.
            ranks.depth[k][p] = kInvalidatedDepth;
            ranks.weight[k][p] = 0;
            break;
          }
          depth = depths[chosen];
        }
        ranks.index[k][p] = candidates[chosen].index;
        ranks.depth[k][p] = depth;
        ranks.weight[k][p] = weightOf(candidates[chosen], projected[chosen], depth, previous,
                                      laterRank, pcs.blendWindow, pcs.pixelSize);
        previous = depth;
      }
    }
  }
  return ranks;
}

// Pixel centres lie at .5, so px = 2.25 becomes 1.75 and mixes texel 1 with weight 0.25 and texel
// 2 with 0.75. Coordinates are in pixels, not normalised.
std::vector<float> hostBilinear(std::vector<float> const& image, int width, int height,
                                int channels, float px, float py, float* keptWeight) {
  const float sx = px - 0.5f, sy = py - 0.5f;
  const float ix = std::trunc(sx), iy = std::trunc(sy);
  const float fx = sx - ix, fy = sy - iy;
  std::vector<float> sum(channels, 0.0f);
  float weightSum = 0.0f;
  const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  const int offsets[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int n = 0; n < 4; ++n) {
    // Texel centres in texel units, clamped to the edge as the sampler does.
    const int x = std::clamp(static_cast<int>(std::floor(ix + 0.5f + offsets[n][0])), 0, width - 1);
    const int y =
        std::clamp(static_cast<int>(std::floor(iy + 0.5f + offsets[n][1])), 0, height - 1);
    const float* texel = &image[(static_cast<std::size_t>(y) * width + x) * channels];
    // Only the first channel decides whether a texel is dropped, so missing data has to be marked
    // there.
    if (std::isnan(weights[n] * texel[0])) continue;
    for (int c = 0; c < channels; ++c) sum[c] += weights[n] * texel[c];
    weightSum += weights[n];
  }
  // Dividing by the weight actually used makes up for dropped texels; if all four were dropped, 0
  // / 0 yields NaN.
  for (float& v : sum) v /= weightSum;
  if (keptWeight != nullptr) *keptWeight = weightSum;
  return sum;
}

std::array<float, 4> hostFastBlend(std::array<float, 3> const& c0, std::array<float, 3> const& c1,
                                   std::uint16_t w0, std::uint16_t w1, std::int32_t i0,
                                   std::int32_t i1) {
  auto hasNan = [](std::array<float, 3> const& c) {
    return std::isnan(c[0]) || std::isnan(c[1]) || std::isnan(c[2]);
  };
  if (i0 < 0) return {0, 0, 0, 0};
  // A missing or NaN second colour leaves the first one unblended. This test comes first, so two
  // NaN colours return c0 with its NaN and alpha 1.
  if (i1 < 0 || hasNan(c1)) return {c0[0], c0[1], c0[2], 1};
  if (hasNan(c0)) return {c1[0], c1[1], c1[2], 1};
  float a = w0, b = w1;
  // One weight is derived from the other, so a + b is 65535 and never zero. A full first weight
  // lets the second decide: 65535 and 16383 give 49152 and 16383. Otherwise the first decides and
  // w1 is ignored: a first weight of 16383 leaves 49152 for the second colour.
  if (a == 65535.0f) {
    a = 65535.0f - b;
  } else {
    b = 65535.0f - a;
  }
  std::array<float, 4> out{};
  for (int c = 0; c < 3; ++c) out[c] = (c0[c] * a + c1[c] * b) / (a + b);
  out[3] = 1;
  return out;
}

}  // namespace quarn::vulkan::testing
