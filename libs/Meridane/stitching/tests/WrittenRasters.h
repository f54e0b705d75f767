#pragma once

// What the composition wrote, read back through GDAL and its gdalinfo tool.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <nlohmann/json.hpp>

#include "Common/image/Mask.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::stitching::testing {

// gdalinfo -json of the file; null (with a failure) when the tool fails.
inline nlohmann::json gdalInfo(const std::string& path) {
  const quarn::testing::ProgramResult result =
      quarn::testing::runProgram({"gdalinfo", "-json", path}, true);
  if (!result.succeeded()) {
    ADD_FAILURE() << "gdalinfo failed on " << path;
    return nullptr;
  }
  return nlohmann::json::parse(result.output);
}

// Band `band` (from 1) of a raster as doubles, row-major; empty when GDAL cannot read it.
using Pixels = Eigen::Array<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
inline Pixels readBand(const std::string& path, int band) {
  GDALAllRegister();
  GDALDataset* dataset = GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY);
  if (dataset == nullptr) return {};
  Pixels pixels(dataset->GetRasterYSize(), dataset->GetRasterXSize());
  const CPLErr error = dataset->GetRasterBand(band)->RasterIO(
      GF_Read, 0, 0, static_cast<int>(pixels.cols()), static_cast<int>(pixels.rows()),
      pixels.data(), static_cast<int>(pixels.cols()), static_cast<int>(pixels.rows()), GDT_Float64,
      0, 0);
  GDALClose(dataset);
  return error == CE_None ? pixels : Pixels();
}

// A mosaic of rows x cols pixels of `gsd` metres in UTM zone 15 N, cut into square tiles.
inline Tiler utmTiler(long rows, long cols, long side, double gsd = 0.5) {
  Eigen::Matrix3d pxToUnits;
  pxToUnits << gsd, 0, 500000, 0, -gsd, 4000000, 0, 0, 1;
  return Tiler(rows, cols, side, side, "EPSG:32615", pxToUnits);
}

// A mask's entries, row by row, as 0 and 1.
inline std::vector<int> flat(const image::Mask& mask) {
  std::vector<int> entries;
  for (Eigen::Index r = 0; r < mask.rows(); ++r)
    for (Eigen::Index c = 0; c < mask.cols(); ++c) entries.push_back(mask(r, c) ? 1 : 0);
  return entries;
}

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace quarn::stitching::testing
