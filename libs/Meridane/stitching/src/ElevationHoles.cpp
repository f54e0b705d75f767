#include "Meridane/stitching/include/stitching/ElevationHoles.h"

#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_priv.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace quarn::stitching {

namespace {

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

Dataset memoryDataset(Eigen::Index rows, Eigen::Index cols, GDALDataType type) {
  static std::once_flag registered;
  std::call_once(registered, [] {
    if (!GetGDALDriverManager()->GetDriverByName("MEM")) GDALAllRegister();
  });
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("MEM");
  if (!driver) throw std::runtime_error("GDAL has no MEM driver to fill elevation holes");
  Dataset dataset(
      driver->Create("", static_cast<int>(cols), static_cast<int>(rows), 1, type, nullptr));
  if (!dataset) throw std::runtime_error("GDAL cannot hold the elevations to fill their holes");
  return dataset;
}

// 1 for the NaN cells 8-connected through NaN cells to the border of the array.
std::vector<std::uint8_t> outsideCells(const ElevationTile& heights) {
  const Eigen::Index rows = heights.rows();
  const Eigen::Index cols = heights.cols();
  std::vector<std::uint8_t> outside(static_cast<std::size_t>(rows * cols), 0);
  std::vector<Eigen::Index> pending;
  const auto reach = [&](Eigen::Index r, Eigen::Index c) {
    const Eigen::Index i = r * cols + c;
    if (outside[static_cast<std::size_t>(i)] || !std::isnan(heights(r, c))) return;
    outside[static_cast<std::size_t>(i)] = 1;
    pending.push_back(i);
  };
  for (Eigen::Index c = 0; c < cols; ++c) {
    reach(0, c);
    reach(rows - 1, c);
  }
  for (Eigen::Index r = 0; r < rows; ++r) {
    reach(r, 0);
    reach(r, cols - 1);
  }
  while (!pending.empty()) {
    const Eigen::Index i = pending.back();
    pending.pop_back();
    const Eigen::Index r = i / cols;
    const Eigen::Index c = i % cols;
    for (Eigen::Index dr = -1; dr <= 1; ++dr) {
      for (Eigen::Index dc = -1; dc <= 1; ++dc) {
        const Eigen::Index nr = r + dr;
        const Eigen::Index nc = c + dc;
        if (nr >= 0 && nr < rows && nc >= 0 && nc < cols) reach(nr, nc);
      }
    }
  }
  return outside;
}

}  // namespace

std::size_t fillEnclosedNoData(ElevationTile& heights) {
  const Eigen::Index rows = heights.rows();
  const Eigen::Index cols = heights.cols();
  if (rows < 3 || cols < 3 || heights.allFinite()) return 0;
  const std::vector<std::uint8_t> outside = outsideCells(heights);
  std::size_t holes = 0;
  std::vector<std::uint8_t> valid(outside.size());
  for (std::size_t i = 0; i < valid.size(); ++i) {
    const bool finite = std::isfinite(heights.data()[i]);
    valid[i] = finite ? 255 : 0;
    holes += !finite && !outside[i];
  }
  if (holes == 0) return 0;

  const Dataset data = memoryDataset(rows, cols, GDT_Float32);
  const Dataset mask = memoryDataset(rows, cols, GDT_Byte);
  GDALRasterBand* band = data->GetRasterBand(1);
  GDALRasterBand* maskBand = mask->GetRasterBand(1);
  const int width = static_cast<int>(cols);
  const int height = static_cast<int>(rows);
  if (band->RasterIO(GF_Write, 0, 0, width, height, heights.data(), width, height, GDT_Float32, 0,
                     0) != CE_None ||
      maskBand->RasterIO(GF_Write, 0, 0, width, height, valid.data(), width, height, GDT_Byte, 0,
                         0) != CE_None) {
    throw std::runtime_error("GDAL cannot hold the elevations to fill their holes");
  }
  // the search reaches across the whole array: every hole is filled, however wide
  const double searchCells = static_cast<double>(std::max(rows, cols));
  if (GDALFillNodata(band, maskBand, searchCells, 0, 0, nullptr, nullptr, nullptr) != CE_None) {
    throw std::runtime_error("GDAL could not fill the holes of the elevations");
  }
  ElevationTile filled(rows, cols);
  if (band->RasterIO(GF_Read, 0, 0, width, height, filled.data(), width, height, GDT_Float32, 0,
                     0) != CE_None) {
    throw std::runtime_error("GDAL could not return the filled elevations");
  }
  std::size_t count = 0;
  for (std::size_t i = 0; i < valid.size(); ++i) {
    if (valid[i] || outside[i] || !std::isfinite(filled.data()[i])) continue;
    heights.data()[i] = filled.data()[i];
    ++count;
  }
  return count;
}

}  // namespace quarn::stitching
