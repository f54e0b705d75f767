#pragma once

// The residuals of the mesh bundle adjustment, for Ceres' automatic
// differentiation: each operator() runs on doubles and on dual numbers and
// returns false when the geometry cannot be evaluated, which makes the
// solver reject the trial step.
//
// Parameter blocks: a camera rotation is its `orientation` (x, y, z, w), a
// vertex altitude the z of a mesh vertex, a group translation three metres.
// Functors that hold references read them at every evaluation; the
// referenced positions and orientations must outlive the functor and must
// not move (no graph node or mesh vertex may be added meanwhile). Only the
// x and y of referenced vertices are read where the altitudes are
// parameters. Evaluations change nothing but their residuals, so a solver
// may run them from several threads at once.

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/bundle/include/bundle/planeGeometry.h"
#include "Meridane/bundle/include/bundle/qualityAssesment.h"

namespace quarn::bundle {

namespace detail {

template <typename T>
void toScalars(const Eigen::Vector3d& v, T* out) {
  out[0] = T(v.x());
  out[1] = T(v.y());
  out[2] = T(v.z());
}

template <typename T>
void toScalars(const Eigen::Quaterniond& q, T* out) {
  out[0] = T(q.x());
  out[1] = T(q.y());
  out[2] = T(q.z());
  out[3] = T(q.w());
}

// The face plane through the vertices' x and y at the given altitudes.
template <typename T>
void altitudePlane(const Eigen::Vector3d& vertex0, const Eigen::Vector3d& vertex1,
                   const Eigen::Vector3d& vertex2, const T* z0, const T* z1, const T* z2, T* n,
                   T& d) {
  const T p0[3] = {T(vertex0.x()), T(vertex0.y()), z0[0]};
  const T p1[3] = {T(vertex1.x()), T(vertex1.y()), z1[0]};
  const T p2[3] = {T(vertex2.x()), T(vertex2.y()), z2[0]};
  geometry::trianglePlane(p0, p1, p2, n, d);
}

}  // namespace detail

// Fixed cameras, moving face: the gap, in metres, between the points where
// the two rays of a match meet the face's plane. Camera centres and ray
// directions are frozen at construction. Blocks: the three vertex altitudes
// in face order.
class FixedPosePlaneError {
 public:
  FixedPosePlaneError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                      const Eigen::Quaterniond& orientation1,
                      const Eigen::Quaterniond& orientation2, const Eigen::Vector3d& ray1,
                      const Eigen::Vector3d& ray2, const Eigen::Vector3d& vertex0,
                      const Eigen::Vector3d& vertex1, const Eigen::Vector3d& vertex2)
      : m_location1(location1),
        m_location2(location2),
        m_direction1(orientation1 * ray1),
        m_direction2(orientation2 * ray2),
        m_vertex0(vertex0),
        m_vertex1(vertex1),
        m_vertex2(vertex2) {}

  template <typename T>
  bool operator()(const T* z0, const T* z1, const T* z2, T* residual) const {
    T n[3];
    T d;
    detail::altitudePlane(m_vertex0, m_vertex1, m_vertex2, z0, z1, z2, n, d);
    T c1[3], c2[3], w1[3], w2[3], x1[3], x2[3];
    detail::toScalars(m_location1, c1);
    detail::toScalars(m_location2, c2);
    detail::toScalars(m_direction1, w1);
    detail::toScalars(m_direction2, w2);
    if (!geometry::intersectDirection(c1, n, d, w1, x1)) return false;
    if (!geometry::intersectDirection(c2, n, d, w2, x2)) return false;
    for (int i = 0; i < 3; ++i) residual[i] = x1[i] - x2[i];
    return true;
  }

 private:
  Eigen::Vector3d m_location1;
  Eigen::Vector3d m_location2;
  Eigen::Vector3d m_direction1;
  Eigen::Vector3d m_direction2;
  const Eigen::Vector3d& m_vertex0;
  const Eigen::Vector3d& m_vertex1;
  const Eigen::Vector3d& m_vertex2;
};

namespace detail {

// The ray (x, y, 1) that a lens's radial distortion (k1, k2) takes the
// observed ray to: observed (u, v) / w = (x, y) (1 + k1 r^2 + k2 r^4),
// r^2 = x^2 + y^2. Fixed-point steps: the radial factor changes little with
// r over a frame, so that a few steps settle it far below a pixel.
template <typename T>
void lensRay(const Eigen::Vector3d& observed, const T* lens, T* ray) {
  constexpr int kSteps = 8;
  const T u = T(observed.x() / observed.z());
  const T v = T(observed.y() / observed.z());
  T x = u;
  T y = v;
  for (int i = 0; i < kSteps; ++i) {
    const T r2 = x * x + y * y;
    const T factor = T(1.0) + lens[0] * r2 + lens[1] * r2 * r2;
    x = u / factor;
    y = v / factor;
  }
  ray[0] = x;
  ray[1] = y;
  ray[2] = T(1.0);
}

// A match over a face whose altitudes are parameters: the two rays (camera
// frames) and the face's vertices, whose x and y are read through the
// references. What the residuals of moving cameras share.
class FaceMatch {
 public:
  FaceMatch(const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
            const Eigen::Vector3d& vertex0, const Eigen::Vector3d& vertex1,
            const Eigen::Vector3d& vertex2)
      : m_ray1(ray1), m_ray2(ray2), m_vertex0(vertex0), m_vertex1(vertex1), m_vertex2(vertex2) {}

  // The plane gap, metres, of the cameras (q1, c1) and (q2, c2) over the
  // face at the trial altitudes.
  template <typename T>
  bool gap(const T* q1, const T* c1, const T* q2, const T* c2, const T* z0, const T* z1,
           const T* z2, T* residual) const {
    T n[3], d, r1[3], r2[3];
    rays(z0, z1, z2, n, d, r1, r2);
    return computePlaneIntersectionError(q1, c1, q2, c2, n, d, r1, r2, residual);
  }

  // The plane transfer error, pixels: components 0 and 1 in the first image
  // (scaled by f1), 2 and 3 in the second.
  template <typename T>
  bool transfer(const T* q1, const T* c1, const T* q2, const T* c2, const T* z0, const T* z1,
                const T* z2, double f1, double f2, T* residual) const {
    T n[3], d, r1[3], r2[3];
    rays(z0, z1, z2, n, d, r1, r2);
    return computePlaneTransferPixelError(q1, c1, q2, c2, n, d, r1, r2, residual, T(f1), T(f2));
  }

  // The same with the rays of a camera whose lens is calibrated taken
  // through its lens correction (lensRay); a null lens keeps the ray.
  template <typename T>
  bool transferThroughLenses(const T* q1, const T* c1, const T* q2, const T* c2, const T* z0,
                             const T* z1, const T* z2, double f1, double f2, const T* lens1,
                             const T* lens2, T* residual) const {
    T n[3], d, r1[3], r2[3];
    rays(z0, z1, z2, n, d, r1, r2);
    if (lens1 != nullptr) lensRay(m_ray1, lens1, r1);
    if (lens2 != nullptr) lensRay(m_ray2, lens2, r2);
    return computePlaneTransferPixelError(q1, c1, q2, c2, n, d, r1, r2, residual, T(f1), T(f2));
  }

 private:
  template <typename T>
  void rays(const T* z0, const T* z1, const T* z2, T* n, T& d, T* r1, T* r2) const {
    altitudePlane(m_vertex0, m_vertex1, m_vertex2, z0, z1, z2, n, d);
    toScalars(m_ray1, r1);
    toScalars(m_ray2, r2);
  }

  Eigen::Vector3d m_ray1;
  Eigen::Vector3d m_ray2;
  const Eigen::Vector3d& m_vertex0;
  const Eigen::Vector3d& m_vertex1;
  const Eigen::Vector3d& m_vertex2;
};

}  // namespace detail

// Fixed camera centres, moving rotations and face: the plane gap of a match
// in metres. Blocks: both camera rotations, then the three vertex altitudes.
class FixedLocationPlaneError {
 public:
  FixedLocationPlaneError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                          const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
                          const Eigen::Vector3d& vertex0, const Eigen::Vector3d& vertex1,
                          const Eigen::Vector3d& vertex2)
      : m_location1(location1),
        m_location2(location2),
        m_match(ray1, ray2, vertex0, vertex1, vertex2) {}

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* z0, const T* z1, const T* z2,
                  T* residual) const {
    T c1[3], c2[3];
    detail::toScalars(m_location1, c1);
    detail::toScalars(m_location2, c2);
    return m_match.gap(rotation1, c1, rotation2, c2, z0, z1, z2, residual);
  }

 private:
  const Eigen::Vector3d& m_location1;
  const Eigen::Vector3d& m_location2;
  detail::FaceMatch m_match;
};

// As FixedLocationPlaneError, with the four-component plane transfer error
// in pixels: components 0 and 1 in the first image (scaled by focal1), 2
// and 3 in the second.
class FixedLocationPixelError {
 public:
  FixedLocationPixelError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                          double focal1, double focal2, const Eigen::Vector3d& ray1,
                          const Eigen::Vector3d& ray2, const Eigen::Vector3d& vertex0,
                          const Eigen::Vector3d& vertex1, const Eigen::Vector3d& vertex2)
      : m_location1(location1),
        m_location2(location2),
        m_focal1(focal1),
        m_focal2(focal2),
        m_match(ray1, ray2, vertex0, vertex1, vertex2) {}

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* z0, const T* z1, const T* z2,
                  T* residual) const {
    T c1[3], c2[3];
    detail::toScalars(m_location1, c1);
    detail::toScalars(m_location2, c2);
    return m_match.transfer(rotation1, c1, rotation2, c2, z0, z1, z2, m_focal1, m_focal2, residual);
  }

 private:
  const Eigen::Vector3d& m_location1;
  const Eigen::Vector3d& m_location2;
  double m_focal1;
  double m_focal2;
  detail::FaceMatch m_match;
};

// Moving rotations, camera centres and vertex altitudes: the plane transfer
// error in pixels. Blocks: both rotations, both centres (x, y, z), then the
// three vertex altitudes in face order.
class PixelError {
 public:
  PixelError(double focal1, double focal2, const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
             const Eigen::Vector3d& vertex0, const Eigen::Vector3d& vertex1,
             const Eigen::Vector3d& vertex2)
      : m_focal1(focal1), m_focal2(focal2), m_match(ray1, ray2, vertex0, vertex1, vertex2) {}

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* location1, const T* location2,
                  const T* z0, const T* z1, const T* z2, T* residual) const {
    return m_match.transfer(rotation1, location1, rotation2, location2, z0, z1, z2, m_focal1,
                            m_focal2, residual);
  }

 private:
  double m_focal1;
  double m_focal2;
  detail::FaceMatch m_match;
};

// As PixelError over a face with heights of its own. Blocks: both
// rotations, both centres, then the face's three altitudes (one block).
class PixelErrorDisconnected {
 public:
  PixelErrorDisconnected(double focal1, double focal2, const Eigen::Vector3d& ray1,
                         const Eigen::Vector3d& ray2, const Eigen::Vector3d& vertex0,
                         const Eigen::Vector3d& vertex1, const Eigen::Vector3d& vertex2)
      : m_pixel(focal1, focal2, ray1, ray2, vertex0, vertex1, vertex2) {}

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* location1, const T* location2,
                  const T* altitudes, T* residual) const {
    return m_pixel(rotation1, rotation2, location1, location2, &altitudes[0], &altitudes[1],
                   &altitudes[2], residual);
  }

 private:
  PixelError m_pixel;
};

// As FixedLocationPixelError with the lens of one camera or both being
// calibrated: their rays, as the lens described sees them, go through the
// radial distortion (k1, k2) of their lens block. Blocks: both rotations,
// the three vertex altitudes, then one lens block (for the cameras that
// `lensOfFirst` and `lensOfSecond` name, both when they share the lens) or
// two (the first's, the second's).
class LensFixedLocationPixelError {
 public:
  LensFixedLocationPixelError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                              double focal1, double focal2, const Eigen::Vector3d& ray1,
                              const Eigen::Vector3d& ray2, const Eigen::Vector3d& vertex0,
                              const Eigen::Vector3d& vertex1, const Eigen::Vector3d& vertex2,
                              bool lensOfFirst, bool lensOfSecond)
      : m_location1(location1),
        m_location2(location2),
        m_focal1(focal1),
        m_focal2(focal2),
        m_match(ray1, ray2, vertex0, vertex1, vertex2),
        m_lensOfFirst(lensOfFirst),
        m_lensOfSecond(lensOfSecond) {}

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* z0, const T* z1, const T* z2,
                  const T* lens, T* residual) const {
    return transfer(rotation1, rotation2, z0, z1, z2, m_lensOfFirst ? lens : nullptr,
                    m_lensOfSecond ? lens : nullptr, residual);
  }

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* z0, const T* z1, const T* z2,
                  const T* lens1, const T* lens2, T* residual) const {
    return transfer(rotation1, rotation2, z0, z1, z2, lens1, lens2, residual);
  }

 private:
  template <typename T>
  bool transfer(const T* rotation1, const T* rotation2, const T* z0, const T* z1, const T* z2,
                const T* lens1, const T* lens2, T* residual) const {
    T c1[3], c2[3];
    detail::toScalars(m_location1, c1);
    detail::toScalars(m_location2, c2);
    return m_match.transferThroughLenses(rotation1, c1, rotation2, c2, z0, z1, z2, m_focal1,
                                         m_focal2, lens1, lens2, residual);
  }

  const Eigen::Vector3d& m_location1;
  const Eigen::Vector3d& m_location2;
  double m_focal1;
  double m_focal2;
  detail::FaceMatch m_match;
  bool m_lensOfFirst;
  bool m_lensOfSecond;
};

// As PixelError with the lens of one camera or both being calibrated, as
// LensFixedLocationPixelError takes them. Blocks: both rotations, both
// centres, the three vertex altitudes, then one lens block or two.
class LensPixelError {
 public:
  LensPixelError(double focal1, double focal2, const Eigen::Vector3d& ray1,
                 const Eigen::Vector3d& ray2, const Eigen::Vector3d& vertex0,
                 const Eigen::Vector3d& vertex1, const Eigen::Vector3d& vertex2, bool lensOfFirst,
                 bool lensOfSecond)
      : m_focal1(focal1),
        m_focal2(focal2),
        m_match(ray1, ray2, vertex0, vertex1, vertex2),
        m_lensOfFirst(lensOfFirst),
        m_lensOfSecond(lensOfSecond) {}

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* location1, const T* location2,
                  const T* z0, const T* z1, const T* z2, const T* lens, T* residual) const {
    return m_match.transferThroughLenses(rotation1, location1, rotation2, location2, z0, z1, z2,
                                         m_focal1, m_focal2, m_lensOfFirst ? lens : nullptr,
                                         m_lensOfSecond ? lens : nullptr, residual);
  }

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* location1, const T* location2,
                  const T* z0, const T* z1, const T* z2, const T* lens1, const T* lens2,
                  T* residual) const {
    return m_match.transferThroughLenses(rotation1, location1, rotation2, location2, z0, z1, z2,
                                         m_focal1, m_focal2, lens1, lens2, residual);
  }

 private:
  double m_focal1;
  double m_focal2;
  detail::FaceMatch m_match;
  bool m_lensOfFirst;
  bool m_lensOfSecond;
};

// As PixelError with the cameras' x and y held: only their altitudes move.
// Blocks: both rotations, both camera altitudes, then the three vertex
// altitudes. The locations' x and y are read through the references.
class FixedXYLocationPixelError {
 public:
  FixedXYLocationPixelError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                            double focal1, double focal2, const Eigen::Vector3d& ray1,
                            const Eigen::Vector3d& ray2, const Eigen::Vector3d& vertex0,
                            const Eigen::Vector3d& vertex1, const Eigen::Vector3d& vertex2)
      : m_location1(location1),
        m_location2(location2),
        m_pixel(focal1, focal2, ray1, ray2, vertex0, vertex1, vertex2) {}

  template <typename T>
  bool operator()(const T* rotation1, const T* rotation2, const T* altitude1, const T* altitude2,
                  const T* z0, const T* z1, const T* z2, T* residual) const {
    const T c1[3] = {T(m_location1.x()), T(m_location1.y()), altitude1[0]};
    const T c2[3] = {T(m_location2.x()), T(m_location2.y()), altitude2[0]};
    return m_pixel(rotation1, rotation2, c1, c2, z0, z1, z2, residual);
  }

 private:
  const Eigen::Vector3d& m_location1;
  const Eigen::Vector3d& m_location2;
  PixelError m_pixel;
};

// The block problem's residual of a match between two camera groups: the
// plane transfer error in pixels with each camera shifted by its group's
// translation. Poses and the face are read, all three coordinates of the
// vertices included. Blocks: the first camera's group translation, then the
// second's.
class RigidTransformPixelError {
 public:
  RigidTransformPixelError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                           const Eigen::Quaterniond& orientation1,
                           const Eigen::Quaterniond& orientation2, double focal1, double focal2,
                           const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
                           const Eigen::Vector3d& vertex0, const Eigen::Vector3d& vertex1,
                           const Eigen::Vector3d& vertex2)
      : m_location1(location1),
        m_location2(location2),
        m_orientation1(orientation1),
        m_orientation2(orientation2),
        m_focal1(focal1),
        m_focal2(focal2),
        m_ray1(ray1),
        m_ray2(ray2),
        m_vertex0(vertex0),
        m_vertex1(vertex1),
        m_vertex2(vertex2) {}

  template <typename T>
  bool operator()(const T* translation1, const T* translation2, T* residual) const {
    T n[3];
    T d;
    T z[3] = {T(m_vertex0.z()), T(m_vertex1.z()), T(m_vertex2.z())};
    detail::altitudePlane(m_vertex0, m_vertex1, m_vertex2, &z[0], &z[1], &z[2], n, d);
    T c1[3], c2[3], q1[4], q2[4], r1[3], r2[3];
    detail::toScalars(m_location1, c1);
    detail::toScalars(m_location2, c2);
    for (int i = 0; i < 3; ++i) {
      c1[i] += translation1[i];
      c2[i] += translation2[i];
    }
    detail::toScalars(m_orientation1, q1);
    detail::toScalars(m_orientation2, q2);
    detail::toScalars(m_ray1, r1);
    detail::toScalars(m_ray2, r2);
    return computePlaneTransferPixelError(q1, c1, q2, c2, n, d, r1, r2, residual, T(m_focal1),
                                          T(m_focal2));
  }

 private:
  const Eigen::Vector3d& m_location1;
  const Eigen::Vector3d& m_location2;
  const Eigen::Quaterniond& m_orientation1;
  const Eigen::Quaterniond& m_orientation2;
  double m_focal1;
  double m_focal2;
  Eigen::Vector3d m_ray1;
  Eigen::Vector3d m_ray2;
  const Eigen::Vector3d& m_vertex0;
  const Eigen::Vector3d& m_vertex1;
  const Eigen::Vector3d& m_vertex2;
};

namespace detail {

// Keeps a face's three heights close to one another: weight (z0 - z1,
// z1 - z2, z2 - z0), zero for any level face.
struct HorizontalPrior {
  double weight;

  template <typename T>
  bool operator()(const T* z0, const T* z1, const T* z2, T* residual) const {
    residual[0] = T(weight) * (z0[0] - z1[0]);
    residual[1] = T(weight) * (z1[0] - z2[0]);
    residual[2] = T(weight) * (z2[0] - z0[0]);
    return true;
  }
};

// Ties a face to its neighbour across one edge: the neighbour's far vertex
// should lie in the face's plane. With b the far vertex's barycentric
// coordinates in the face (x and y, fixed), weight (z3 - b0 z0 - b1 z1 -
// b2 z2): zero for any plane, level or not.
struct BendingPrior {
  double weight;
  std::array<double, 3> barycentric;

  template <typename T>
  bool operator()(const T* z0, const T* z1, const T* z2, const T* z3, T* residual) const {
    residual[0] = T(weight) * (z3[0] - T(barycentric[0]) * z0[0] - T(barycentric[1]) * z1[0] -
                               T(barycentric[2]) * z2[0]);
    return true;
  }
};

// The weighted angle, radians, between a camera's viewing axis and the
// wanted world direction. The clamp keeps a camera already on the direction
// at weight * 1.4e-5 rather than at the arc cosine's singular point.
struct CenterRayPrior {
  Eigen::Vector3d direction;
  double weight;

  template <typename T>
  bool operator()(const T* rotation, T* residual) const {
    const T axis[3] = {T(0.0), T(0.0), T(1.0)};
    T world[3];
    geometry::rotate(rotation, axis, world);
    T wanted[3];
    toScalars(direction, wanted);
    residual[0] = T(weight) * geometry::clampedAcos(geometry::dot(world, wanted));
    return true;
  }
};

// Keeps a face's own three heights close to one another, as
// HorizontalPrior does for shared vertices.
struct HorizontalPriorDisconnected {
  double weight;

  template <typename T>
  bool operator()(const T* altitudes, T* residual) const {
    return HorizontalPrior{weight}(&altitudes[0], &altitudes[1], &altitudes[2], residual);
  }
};

// Pulls the coordinates of a camera location from index kFrom on towards
// those of its reference position: weight (prior - location).
template <int kFrom>
struct LocationPriorFrom {
  static constexpr int kSize = 3 - kFrom;
  Eigen::Matrix<double, kSize, 1> priorLocation;
  double weight;

  template <typename T>
  bool operator()(const T* location, T* residual) const {
    for (int i = 0; i < kSize; ++i) residual[i] = T(weight) * (T(priorLocation[i]) - location[i]);
    return true;
  }
};

// Keeps a lens's radial distortion (k1, k2) near the none of its
// description, within radialSigma.
struct LensPrior {
  double radialSigma;

  template <typename T>
  bool operator()(const T* lens, T* residual) const {
    residual[0] = lens[0] / T(radialSigma);
    residual[1] = lens[1] / T(radialSigma);
    return true;
  }
};

using LocationPrior = LocationPriorFrom<0>;   // x, y and z
using ZLocationPrior = LocationPriorFrom<2>;  // the altitude alone

// Pulls a camera group's translation towards the offset between a camera's
// reference position and its adjusted position.
struct RigidTransformLocationPrior {
  const Eigen::Vector3d& priorLocation;
  const Eigen::Vector3d& location;
  double weight;

  template <typename T>
  bool operator()(const T* translation, T* residual) const {
    for (int i = 0; i < 3; ++i) {
      residual[i] = T(weight) * (T(priorLocation[i]) - (T(location[i]) + translation[i]));
    }
    return true;
  }
};

}  // namespace detail

}  // namespace quarn::bundle
