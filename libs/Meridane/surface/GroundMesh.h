#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/surface/Mesh.h"

namespace quarn::surface {

// A triangulated ground point of one camera-graph edge's match.
struct FaceMeasurement {
  std::uint64_t edgeId = 0;
  std::pair<std::uint64_t, std::uint64_t> match{0, 0};  // in the edge's node order
  Eigen::Vector3d point = Eigen::Vector3d::Zero();      // only x and y locate it
};

struct VertexPayload {
  Eigen::Vector3d position = Eigen::Vector3d::Zero();  // z is the altitude
  std::uint64_t group = 0;
};

struct FacePayload {
  std::vector<FaceMeasurement> measurements;
  std::array<double, 3> altitudes{};
  bool enabled = false;
  bool altitudesSet = false;  // the face's own altitudes replace its vertices' z

  // Appends the other's measurements; this face's altitudes stay.
  void merge(const FacePayload& other);
};

struct Ray {
  Eigen::Vector3d origin = Eigen::Vector3d::Zero();
  Eigen::Vector3d direction = Eigen::Vector3d::UnitZ();  // any length
};

using GroundMesh = Mesh<VertexPayload, FacePayload>;

// A horizontal box: minimum corner, maximum corner.
using Box2d = std::pair<Eigen::Vector2d, Eigen::Vector2d>;

enum class RayHit : int { PARALLEL = 0, MISS = 1, HIT = 2, BACK_FACE = 3 };

// The face whose x-y triangle holds `point`, found by walking from
// `startFace` (0: the first face) across the side the point lies beyond; a
// point on a side belongs to the face. 0 when the mesh has no face, the walk
// leaves the mesh or takes more steps than there are faces. Throws
// std::out_of_range for an unknown face.
std::uint64_t locateFace(const GroundMesh& mesh, const Eigen::Vector2d& point,
                         std::uint64_t startFace);

// Locates the measurement by walking from `startFace` (0: the first face) and
// appends it to the face that contains it; returns that face, or 0 when the
// walk leaves the mesh. Throws std::out_of_range for an unknown face.
std::uint64_t addMeasurementToMesh(const FaceMeasurement& measurement, GroundMesh& mesh,
                                   std::uint64_t startFace);

// Corner positions with the face's own altitudes when it has them.
std::array<Eigen::Vector3d, 3> getFaceVertices(const GroundMesh& mesh, std::uint64_t faceId);

void clearMeshMeasurements(GroundMesh& mesh);
void setFaceAltitudesFromVertices(GroundMesh& mesh);
void setVerticesFromFaceAltitudes(GroundMesh& mesh);

// Moller-Trumbore; `distance` (in direction lengths, negative behind the
// origin) is written for HIT only.
RayHit rayIntersectsTriangle(const Ray& ray, const Eigen::Vector3d& p0, const Eigen::Vector3d& p1,
                             const Eigen::Vector3d& p2, bool cullBackFaces, double& distance);
RayHit rayIntersectsTriangle(const Ray& ray, const Eigen::Vector3d& p0, const Eigen::Vector3d& p1,
                             const Eigen::Vector3d& p2, bool cullBackFaces);

// The nearest front face in front of the ray's origin: (face id, distance).
std::optional<std::pair<std::uint64_t, double>> rayIntersectsMesh(const Ray& ray,
                                                                  const GroundMesh& mesh);

Box2d getMeshBoundingBox(const GroundMesh& mesh, double margin);
Box2d getMeshMeasurementsBoundingBox(const GroundMesh& mesh, std::size_t minMeasurements,
                                     double margin);

// Keeps a face enabled when a short walk from it reaches a face with at least
// `minMeasurements` measurements.
void disableEmptyFaces(GroundMesh& mesh, const Box2d& box, std::size_t minMeasurements,
                       std::size_t maxSteps);

// Wavefront OBJ style text, one triangle per face with its own corners. A
// path that cannot be opened is ignored: the file is a debugging aid only.
void saveGroundMeshTo3dFile(const GroundMesh& mesh, const std::string& path);

}  // namespace quarn::surface
