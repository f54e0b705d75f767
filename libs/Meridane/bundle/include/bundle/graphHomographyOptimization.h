#pragma once

// Camera orientations refined from the homographies of their image pairs
// alone, ahead of the plane-based adjustment: each edge's homography, read
// as a relative rotation and a translation direction, pulls on the
// orientations of its two cameras, a weak prior keeps each camera looking
// down, and the neighbouring cameras hold still. Two passes, the second
// with a tighter loss. Camera positions are read, never changed. Runs on
// the caller's thread.

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/bundle/include/bundle/planeGeometry.h"
#include "Meridane/graph/Payloads.h"

namespace quarn::bundle {

struct RelativeRotationPassParameters {
  // The loss: "huber", "cauchy" or "tukey"; any other text keeps the loss
  // in force (trivial before the first pass).
  std::string type;
  double loss = 0.0;  // the loss's threshold, radians
  // Both readings of an edge's homography enter while the worse one's
  // residual stays below this many times the better one's.
  double HThreshold = 0.0;
  double prior = 0.0;      // weight of the look-down prior
  double tolerance = 0.0;  // the solver's function tolerance
  std::int32_t maxIter = 0;
  // Turns every given camera to look straight down before the first pass
  // (read for the first pass only).
  bool resetRotations = false;
};

struct RelativeRotationParameters {
  RelativeRotationPassParameters first{"huber", 1.6, 1e6, 1.0, 1e-4, 100, false};
  RelativeRotationPassParameters second{"cauchy", 0.1, 1.0, 0.1, 1e-8, 1000, false};

  // Throws std::invalid_argument naming the first field that is negative or
  // not a number.
  void check() const;
};

// Refines the `orientation` of the cameras of `nodeIds` from the edges
// below edgeCount that touch them; the other cameras of those edges hold
// still. False when the first pass is not usable, else the second pass's
// verdict; true when there is nothing to refine. Throws std::out_of_range
// for an unknown node, std::invalid_argument for bad parameters.
bool optimizeGraphRelativeRotation(const std::set<std::uint64_t>& nodeIds,
                                   graph::CameraGraph& graph, std::uint64_t edgeCount,
                                   const RelativeRotationParameters& parameters);

namespace detail {

// One reading of an edge's homography against the orientations qa (its
// `from` camera) and qb (its `to` camera), three angles in radians: the
// angle between the relative rotation and `rotation` (wrapped to [-pi, pi]),
// and the angles between `translation` and the baseline as each camera sees
// it. All vanish when qb = qa rotation^-1 and `translation` points, in the
// `to` camera's frame, towards the `from` camera.
class RotationTranslationError {
 public:
  // `rotation` takes `from`-camera directions into the `to` camera's frame;
  // `translation` is normalised when its length is positive.
  RotationTranslationError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                           const Eigen::Vector3d& translation, const Eigen::Quaterniond& rotation);

  template <typename T>
  bool operator()(const T* qa, const T* qb, T* residual) const {
    T rotation[4];
    T translation[3];
    for (int i = 0; i < 4; ++i) rotation[i] = T(m_rotation.coeffs()[i]);
    for (int i = 0; i < 3; ++i) translation[i] = T(m_translation[i]);

    T qaInverse[4];
    T relative[4];
    T e[4];
    geometry::inverse(qa, qaInverse);
    geometry::multiply(qaInverse, qb, relative);
    geometry::multiply(rotation, relative, e);
    const T sine2 = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
    // At exactly no difference the angle's derivative has no limit; the
    // residual's value, 0, is all there is.
    residual[0] = T(0.0);
    if (sine2 > T(0.0)) {
      using std::atan2;
      using std::sqrt;
      residual[0] = T(2.0) * atan2(sqrt(sine2), e[3]);
      // q and -q are one rotation: the angle is the shorter way round.
      if (residual[0] > T(M_PI)) residual[0] -= T(2.0 * M_PI);
    }

    T baseline[3] = {T(m_fromToFirst[0]), T(m_fromToFirst[1]), T(m_fromToFirst[2])};
    T seenBySecond[3];
    geometry::rotateInverse(qb, baseline, seenBySecond);
    residual[1] = geometry::clampedAcos(geometry::dot(translation, seenBySecond));

    T rotationInverse[4];
    T throughFirst[4];
    geometry::inverse(rotation, rotationInverse);
    geometry::multiply(qa, rotationInverse, throughFirst);
    const T back[3] = {-translation[0], -translation[1], -translation[2]};
    T inWorld[3];
    geometry::rotate(throughFirst, back, inWorld);
    const T forward[3] = {T(-m_fromToFirst[0]), T(-m_fromToFirst[1]), T(-m_fromToFirst[2])};
    residual[2] = geometry::clampedAcos(geometry::dot(inWorld, forward));
    return true;
  }

 private:
  // From the `to` camera towards the `from` camera, unit length when the
  // cameras are apart.
  Eigen::Vector3d m_fromToFirst;
  Eigen::Vector3d m_translation;
  Eigen::Quaterniond m_rotation;
};

}  // namespace detail

}  // namespace quarn::bundle
