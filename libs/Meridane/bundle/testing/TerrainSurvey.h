#pragma once

// A survey over real terrain: the heights of a window of the shared 1 m
// surface model (read through GDAL), taken every 10 m as the ground truth
// mesh, with cameras over it.

#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle::scene {

// Heights on a regular grid, interpolated over the same triangles as
// gridMesh builds, so that the grid's mesh is the terrain exactly.
class GridTerrain {
 public:
  GridTerrain(const Eigen::Vector2d& origin, double cellM, std::uint64_t columns,
              std::uint64_t rows, std::vector<double> heights);

  double operator()(double x, double y) const;

  Eigen::Vector2d lower() const { return m_origin; }
  Eigen::Vector2d upper() const;
  double cell() const { return m_cell; }
  double meanHeight() const;

 private:
  double at(std::uint64_t column, std::uint64_t row) const;

  Eigen::Vector2d m_origin;
  double m_cell;
  std::uint64_t m_columns;  // vertices per row
  std::uint64_t m_rows;
  std::vector<double> m_heights;  // row by row, rows along y
};

// The heights of the shared surface model's window of `columns` x `rows`
// vertices `cellM` apart from pixel (column0, row0), with x east and y
// north, the grid's origin at `origin`. Never writes beside the file.
GridTerrain readSurfaceModel(std::uint64_t column0, std::uint64_t row0, std::uint64_t columns,
                             std::uint64_t rows, double cellM, const Eigen::Vector2d& origin);

}  // namespace quarn::bundle::scene
