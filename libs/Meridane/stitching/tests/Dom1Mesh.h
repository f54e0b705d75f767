#pragma once

// Ground meshes of the mesh tests: a regular grid of 1 m cells, two faces each, and the one over
// a 200 x 200 m window of the dom1 surface model.

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <Eigen/Dense>

#include "Meridane/surface/GroundMesh.h"
#include "Meridane/stitching/testing/OcclusionReference.h"
#include "WrittenRasters.h"

namespace quarn::stitching::testing {

// A regular grid mesh of `cells` x `cells` square cells of 1 m, two triangles each, whose
// vertex (i, j) lies at (west + j, north - i) with height heights(i, j). The builder keeps the
// two faces of every cell, which is what the oracle below knows without walking.
struct GridMesh {
  surface::GroundMesh mesh;
  double west = 0.0;
  double north = 0.0;
  long cells = 0;
  std::vector<std::uint64_t> lowerFaces;  // the face holding the cell's south-east corner
  std::vector<std::uint64_t> upperFaces;  // the face holding the cell's north-west corner

  // The face under (x, y) and its barycentric height; face 0 off the mesh; -1 on an edge, where
  // the walk may pick either side.
  std::int64_t faceAt(double x, double y, double* height = nullptr) const {
    const double u = x - west;
    const double v = north - y;
    if (u < 0.0 || v < 0.0 || u >= double(cells) || v >= double(cells)) return 0;
    const long j = long(std::floor(u));
    const long i = long(std::floor(v));
    const double fu = u - double(j);
    const double fv = v - double(i);
    if (fu < 1e-9 || fv < 1e-9 || std::abs(fu + fv - 1.0) < 1e-9) return -1;
    const std::size_t cell = std::size_t(i * cells + j);
    const std::uint64_t face = fu + fv < 1.0 ? upperFaces[cell] : lowerFaces[cell];
    if (height && face != 0) *height = barycentricHeight(face, x, y);
    return std::int64_t(face);
  }

  // The surface height at (x, y), edges included; NaN off the mesh.
  double heightAt(double x, double y) const {
    const double u = x - west;
    const double v = north - y;
    if (!(u >= 0.0 && v >= 0.0 && u < double(cells) && v < double(cells)))
      return std::nan("");
    const long j = long(std::floor(u));
    const long i = long(std::floor(v));
    const std::size_t cell = std::size_t(i * cells + j);
    const bool upper = (u - double(j)) + (v - double(i)) < 1.0;
    return barycentricHeight(upper ? upperFaces[cell] : lowerFaces[cell], x, y);
  }

  double barycentricHeight(std::uint64_t faceId, double x, double y) const {
    const surface::GroundMesh::Face& face = mesh.faces().at(faceId);
    const Eigen::Vector3d& a = mesh.vertices()[face.vertices[0]].payload.position;
    const Eigen::Vector3d& b = mesh.vertices()[face.vertices[1]].payload.position;
    const Eigen::Vector3d& c = mesh.vertices()[face.vertices[2]].payload.position;
    Eigen::Matrix2d m;
    m << b.x() - a.x(), c.x() - a.x(), b.y() - a.y(), c.y() - a.y();
    const Eigen::Vector2d w = m.inverse() * (Eigen::Vector2d(x, y) - a.head<2>());
    return a.z() + w.x() * (b.z() - a.z()) + w.y() * (c.z() - a.z());
  }
};

template <typename Height>
GridMesh gridMesh(double west, double north, long cells, Height&& height) {
  GridMesh grid;
  grid.west = west;
  grid.north = north;
  grid.cells = cells;
  std::vector<std::uint64_t> ids;
  for (long i = 0; i <= cells; ++i)
    for (long j = 0; j <= cells; ++j)
      ids.push_back(grid.mesh.addVertex(
          {Eigen::Vector3d(west + double(j), north - double(i), height(i, j)), 0}));
  const auto at = [&](long i, long j) { return ids[std::size_t(i * (cells + 1) + j)]; };
  for (long i = 0; i < cells; ++i) {
    for (long j = 0; j < cells; ++j) {
      grid.lowerFaces.push_back(
          grid.mesh.addFace(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), {}));
      grid.upperFaces.push_back(grid.mesh.addFace(at(i + 1, j), at(i, j + 1), at(i, j), {}));
    }
  }
  return grid;
}

// 200 x 200 cells over dom1's heights, from its pixel centre (400, 400) on.
inline GridMesh dom1Mesh() {
  const nlohmann::json info = gdalInfo(dom1Path());
  const double originX = info["geoTransform"][0];
  const double originY = info["geoTransform"][3];
  const Pixels dsm =
      readBand(dom1Path(), 1);
  if (dsm.rows() < 601) throw std::runtime_error("cannot read dom1");
  return gridMesh(originX + 400.5, originY - 400.5, 200,
                  [&dsm](long i, long j) { return dsm(400 + i, 400 + j); });
}

}  // namespace quarn::stitching::testing
