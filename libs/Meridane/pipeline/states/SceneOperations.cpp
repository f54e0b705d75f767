#include "Meridane/pipeline/states/SceneOperations.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quarn::pipeline {

namespace {

constexpr double kCellsAlongLongerSide = 10.0;
// Widens the box for the cell count, so that a side that is an exact multiple
// of the cell size still gets its last cell.
constexpr double kSizeMargin = 0.001;

double heightOnPlane(const surface::Plane& plane, double x, double y) {
  return (plane.d - plane.nx * x - plane.ny * y) / plane.nz;
}

std::uint64_t addVertexOnPlane(surface::GroundMesh& mesh, const surface::Plane& plane, double x,
                               double y) {
  surface::VertexPayload vertex;
  vertex.position = {x, y, heightOnPlane(plane, x, y)};
  return mesh.addVertex(vertex);
}

Eigen::Vector3d shifted(const Eigen::Vector3d& point, const Eigen::Vector3d& shift, double factor) {
  return (point + shift) / factor;
}

}  // namespace

void initializeGroundMesh(const surface::Box2d& box, const surface::Plane& plane,
                          surface::GroundMesh& mesh) {
  if (!(plane.nz != 0.0)) {
    throw std::invalid_argument(
        "initializeGroundMesh: the plane is vertical, no vertex can be lifted onto it");
  }
  const Eigen::Vector2d& low = box.first;
  const Eigen::Vector2d extent = box.second - box.first;
  long cellsX = 10;
  long cellsY = 10;
  double cellSize = 1.0;
  if (extent.x() > 0.0 && extent.y() > 0.0) {
    const double w = extent.x() + 2.0 * kSizeMargin;
    const double h = extent.y() + 2.0 * kSizeMargin;
    const double longer = std::max(w, h);
    const auto shorterCells =
        static_cast<long>(std::ceil(kCellsAlongLongerSide * std::min(w, h) / longer));
    cellsX = w >= h ? 10 : shorterCells;
    cellsY = w >= h ? shorterCells : 10;
    cellSize = longer / kCellsAlongLongerSide;
  }

  std::vector<std::uint64_t> corners;
  corners.reserve(static_cast<std::size_t>((cellsX + 1) * (cellsY + 1)));
  for (long i = 0; i <= cellsY; ++i) {
    for (long j = 0; j <= cellsX; ++j) {
      corners.push_back(addVertexOnPlane(mesh, plane, low.x() + static_cast<double>(j) * cellSize,
                                         low.y() + static_cast<double>(i) * cellSize));
    }
  }
  const auto corner = [&](long i, long j) {
    return corners[static_cast<std::size_t>(i * (cellsX + 1) + j)];
  };

  surface::FacePayload face;
  face.enabled = true;
  for (long i = 0; i < cellsY; ++i) {
    for (long j = 0; j < cellsX; ++j) {
      const std::uint64_t centre =
          addVertexOnPlane(mesh, plane, (static_cast<double>(j) + 0.5) * cellSize + low.x(),
                           (static_cast<double>(i) + 0.5) * cellSize + low.y());
      mesh.addFace(corner(i, j), corner(i + 1, j), centre, face);
      mesh.addFace(corner(i + 1, j), corner(i + 1, j + 1), centre, face);
      mesh.addFace(corner(i + 1, j + 1), corner(i, j + 1), centre, face);
      mesh.addFace(corner(i, j + 1), corner(i, j), centre, face);
    }
  }
}

void shiftAndScaleScene(const Eigen::Vector3d& shift, graph::CameraGraph& graph,
                        surface::GroundMesh& mesh, surface::Plane& plane, double factor) {
  if (!(std::isfinite(factor) && factor > 0.0)) {
    throw std::invalid_argument("shiftAndScaleScene: the factor must be a positive number (got " +
                                std::to_string(factor) + ")");
  }
  for (auto& node : graph.nodes()) {
    node.payload.position = shifted(node.payload.position, shift, factor);
  }
  for (auto& vertex : mesh.vertices()) {
    vertex.payload.position = shifted(vertex.payload.position, shift, factor);
  }
  for (auto& [id, face] : mesh.faces()) {
    for (surface::FaceMeasurement& measurement : face.payload.measurements) {
      measurement.point = shifted(measurement.point, shift, factor);
    }
  }
  const double distance = (plane.d + plane.normal().dot(shift)) / factor;
  plane = normalizedPlane({plane.nx, plane.ny, plane.nz, distance});
}

surface::Plane normalizedPlane(const Eigen::Vector4d& plane) {
  Eigen::Vector3d normal = plane.head<3>();
  const double length = normal.norm();
  if (length > 0.0) normal /= length;
  return {normal.x(), normal.y(), normal.z(), plane.w()};
}

}  // namespace quarn::pipeline
