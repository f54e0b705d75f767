#pragma once

// The rig-relative rotation of one camera of a multi-camera rig, refined
// from matches carried through the ground mesh's faces, with its
// translation held: between two captures of that camera (internal) and
// between the reference camera and that camera in one capture (cross).
//
// The inputs: `referenceGraph`, the processing graph (captures with their
// adjusted poses, the reference camera's features); `cameraGraph`, a graph
// of the aligned camera whose nodes carry the captures' poses and that
// camera's features, pinhole model and matches; `crossEdges`, by id, each
// from a capture's node in the reference graph to its node in the camera
// graph; `mesh`, whose face measurements name an edge of the camera graph
// when their id is below its edge count, a cross edge otherwise.
//
// The camera of a capture (location c, orientation qc) under the rig
// relative (rotation q, translation t) has the rotation qc q^-1 and the
// location c - qc t.

#include <cstdint>
#include <map>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/bundle/include/bundle/planeGeometry.h"
#include "Meridane/bundle/include/bundle/qualityAssesment.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle {

namespace detail {

// What both rig residuals hold: the two captures' poses and focal lengths,
// the rig translation, the match's rays and the face's plane (n, d).
struct RigMatch {
  Eigen::Vector3d location1;
  Eigen::Vector3d location2;
  Eigen::Quaterniond orientation1;
  Eigen::Quaterniond orientation2;
  double focal1;
  double focal2;
  Eigen::Vector3d rigTranslation;
  Eigen::Vector3d ray1;
  Eigen::Vector3d ray2;
  Eigen::Vector4d facePlane;

  // The pose of the aligned camera of a capture under the rig rotation.
  template <typename T>
  void alignedPose(const Eigen::Vector3d& location, const Eigen::Quaterniond& orientation,
                   const T* rotation, T* q, T* c) const;

  // The plane transfer error between the cameras (q1, c1) and (q2, c2).
  template <typename T>
  bool transfer(const T* q1, const T* c1, const T* q2, const T* c2, T* residual) const;
};

}  // namespace detail

// A match between two captures of the aligned camera: the plane transfer
// error in pixels of both aligned cameras. Block: the rig rotation (x, y,
// z, w).
class RigError {
 public:
  RigError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
           const Eigen::Quaterniond& orientation1, const Eigen::Quaterniond& orientation2,
           double focal1, double focal2, const Eigen::Vector3d& rigTranslation,
           const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
           const Eigen::Vector4d& facePlane);

  template <typename T>
  bool operator()(const T* rotation, T* residual) const;

 private:
  detail::RigMatch m_match;
};

// A match between the reference camera (first, as its node stands) and the
// aligned camera of the same capture (second), its error times `weight`.
class RigCrossError {
 public:
  RigCrossError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                const Eigen::Quaterniond& orientation1, const Eigen::Quaterniond& orientation2,
                double focal1, double focal2, const Eigen::Vector3d& rigTranslation,
                const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
                const Eigen::Vector4d& facePlane, double weight);

  template <typename T>
  bool operator()(const T* rotation, T* residual) const;

 private:
  detail::RigMatch m_match;
  double m_weight;
};

namespace detail {

template <typename T>
void RigMatch::alignedPose(const Eigen::Vector3d& location, const Eigen::Quaterniond& orientation,
                           const T* rotation, T* q, T* c) const {
  const T capture[4] = {T(orientation.x()), T(orientation.y()), T(orientation.z()),
                        T(orientation.w())};
  T inverse[4];
  geometry::inverse(rotation, inverse);
  geometry::multiply(capture, inverse, q);
  const T t[3] = {T(rigTranslation.x()), T(rigTranslation.y()), T(rigTranslation.z())};
  T turned[3];
  geometry::rotate(capture, t, turned);
  for (int i = 0; i < 3; ++i) c[i] = T(location[i]) - turned[i];
}

template <typename T>
bool RigMatch::transfer(const T* q1, const T* c1, const T* q2, const T* c2, T* residual) const {
  const T n[3] = {T(facePlane[0]), T(facePlane[1]), T(facePlane[2])};
  const T d(facePlane[3]);
  const T r1[3] = {T(ray1.x()), T(ray1.y()), T(ray1.z())};
  const T r2[3] = {T(ray2.x()), T(ray2.y()), T(ray2.z())};
  return computePlaneTransferPixelError(q1, c1, q2, c2, n, d, r1, r2, residual, T(focal1),
                                        T(focal2));
}

}  // namespace detail

template <typename T>
bool RigError::operator()(const T* rotation, T* residual) const {
  T q1[4], c1[3], q2[4], c2[3];
  m_match.alignedPose(m_match.location1, m_match.orientation1, rotation, q1, c1);
  m_match.alignedPose(m_match.location2, m_match.orientation2, rotation, q2, c2);
  return m_match.transfer(q1, c1, q2, c2, residual);
}

template <typename T>
bool RigCrossError::operator()(const T* rotation, T* residual) const {
  const Eigen::Quaterniond& o = m_match.orientation1;
  const T q1[4] = {T(o.x()), T(o.y()), T(o.z()), T(o.w())};
  const Eigen::Vector3d& l = m_match.location1;
  const T c1[3] = {T(l.x()), T(l.y()), T(l.z())};
  T q2[4], c2[3];
  m_match.alignedPose(m_match.location2, m_match.orientation2, rotation, q2, c2);
  if (!m_match.transfer(q1, c1, q2, c2, residual)) return false;
  for (int i = 0; i < 4; ++i) residual[i] *= T(m_weight);
  return true;
}

// Refines `rotation` from the matches whose error at the start is below
// 100 pixels (cross errors weighted by half the ratio of internal to cross
// measurements), under Huber losses of 2 pixels. False, `rotation`
// unchanged, with a NOTICE for fewer than 10 internal measurements or no
// face, with a WARNING for an edge naming a node beyond its graph, and when
// no match passes the gate; false too when the solver gives no usable
// solution. Throws std::runtime_error for a cross measurement without its
// cross edge, std::out_of_range for a feature index beyond a node's
// features.
bool optimizeRigRelative(const graph::CameraGraph& referenceGraph,
                         const graph::CameraGraph& cameraGraph,
                         const std::map<std::uint64_t, graph::CameraGraph::Edge>& crossEdges,
                         const surface::GroundMesh& mesh, Eigen::Quaterniond& rotation,
                         const Eigen::Vector3d& translation);

// The error, pixels, of every measurement under the rig relative, in face
// id and then stored order: 0 where the transfer fails, cross errors not
// weighted. A cross measurement without its cross edge is skipped (INFO);
// an edge naming a node beyond its graph gives an empty list (WARNING).
// Throws std::out_of_range for a feature index beyond a node's features.
std::vector<double> getRigErrors(
    const graph::CameraGraph& referenceGraph, const graph::CameraGraph& cameraGraph,
    const std::map<std::uint64_t, graph::CameraGraph::Edge>& crossEdges,
    const surface::GroundMesh& mesh, const Eigen::Quaterniond& rotation,
    const Eigen::Vector3d& translation);

}  // namespace quarn::bundle
