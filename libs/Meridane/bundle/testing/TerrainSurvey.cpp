/*
 * Turns a window of a GeoTIFF surface model into a grid of heights and evaluates that grid as a
 * terrain. The reader takes one raster sample per grid vertex, south row first, and hands the
 * row-major heights to the constructor, which checks their number. The interpolation then relies
 * on that layout.
 */
#include "Meridane/bundle/testing/TerrainSurvey.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

#include <cpl_conv.h>
#include <gdal.h>

namespace quarn::bundle::scene {

GridTerrain::GridTerrain(const Eigen::Vector2d& origin, double cellM, std::uint64_t columns,
                         std::uint64_t rows, std::vector<double> heights)
    : m_origin(origin),
      m_cell(cellM),
      m_columns(columns),
      m_rows(rows),
      m_heights(std::move(heights)) {
  // The check reads m_heights because `heights` has already been moved from. Two vertices each way
  // are the least that form a cell, and they keep the unsigned `m_columns - 2` and `m_rows - 2` of
  // the interpolation from wrapping.
  if (m_heights.size() != columns * rows || columns < 2 || rows < 2) {
    throw std::invalid_argument("a grid terrain needs columns x rows heights, at least 2 x 2");
  }
}

Eigen::Vector2d GridTerrain::upper() const {
  return m_origin + m_cell * Eigen::Vector2d(static_cast<double>(m_columns - 1),
                                             static_cast<double>(m_rows - 1));
}

double GridTerrain::meanHeight() const {
  return std::accumulate(m_heights.begin(), m_heights.end(), 0.0) /
         static_cast<double>(m_heights.size());
}

double GridTerrain::at(std::uint64_t column, std::uint64_t row) const {
  return m_heights[row * m_columns + column];
}

double GridTerrain::operator()(double x, double y) const {
  // Clamping gives a point outside the grid the height of the nearest border point.
  const double gx =
      std::clamp((x - m_origin.x()) / m_cell, 0.0, static_cast<double>(m_columns - 1));
  const double gy = std::clamp((y - m_origin.y()) / m_cell, 0.0, static_cast<double>(m_rows - 1));
  // On the far border gx is m_columns - 1; taking the last cell with u = 1 keeps c + 1 a valid
  // column.
  const auto c = std::min<std::uint64_t>(static_cast<std::uint64_t>(gx), m_columns - 2);
  const auto r = std::min<std::uint64_t>(static_cast<std::uint64_t>(gy), m_rows - 2);
  const double u = gx - static_cast<double>(c);
  const double v = gy - static_cast<double>(r);
  // gridMesh splits each cell along its diagonal from (c + 1, r) to (c, r + 1).
  if (u + v <= 1.0) {
    return at(c, r) + u * (at(c + 1, r) - at(c, r)) + v * (at(c, r + 1) - at(c, r));
  }
  // Measured back from the corner (c + 1, r + 1). On the diagonal both formulas agree: u = 0.25, v
  // = 0.75 gives a quarter of (c + 1, r) plus three quarters of (c, r + 1).
  return at(c + 1, r + 1) + (1.0 - u) * (at(c, r + 1) - at(c + 1, r + 1)) +
         (1.0 - v) * (at(c + 1, r) - at(c + 1, r + 1));
}

GridTerrain readSurfaceModel(std::uint64_t column0, std::uint64_t row0, std::uint64_t columns,
                             std::uint64_t rows, double cellM, const Eigen::Vector2d& origin) {
  const std::string path = std::string(QUARN_SHARED_DATA_DIR) +
                           "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";
  // The sample folder is read-only: no auxiliary file beside it.
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  GDALAllRegister();
  GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
  if (dataset == nullptr) throw std::runtime_error("cannot open " + path);
  GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
  std::vector<double> heights;
  heights.reserve(columns * rows);
  const int step = static_cast<int>(cellM);
  // With row0 = 100, three rows and a step of 10, r = 0 reads raster row 120 and r = 2 reads row
  // 100.
  for (std::uint64_t r = 0; r < rows; ++r) {
    // Rows of the grid run north, rows of the raster south.
    const int pixelRow = static_cast<int>(row0 + (rows - 1 - r) * step);
    for (std::uint64_t c = 0; c < columns; ++c) {
      float value = 0.0f;
      const int pixelColumn = static_cast<int>(column0 + c * step);
      if (GDALRasterIO(band, GF_Read, pixelColumn, pixelRow, 1, 1, &value, 1, 1, GDT_Float32, 0,
                       0) != CE_None) {
        // The C handle does not close itself, so it is released before the throw.
        GDALClose(dataset);
        throw std::runtime_error("cannot read " + path);
      }
      heights.push_back(value);
    }
  }
  GDALClose(dataset);
  return GridTerrain(origin, cellM, columns, rows, std::move(heights));
}

}  // namespace quarn::bundle::scene
