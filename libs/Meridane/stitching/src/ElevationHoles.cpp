/*
 * Fills runs of NaN heights that are fully surrounded within an array, and leaves those that reach
 * its border. fillEnclosedNoData first labels every cell and collects the enclosed runs with their
 * boxes. It then interpolates run by run in small in-memory GDAL datasets and copies back only the
 * cells of the run at hand. Labels and heights share one row-by-row cell index, which ties the
 * steps together.
 */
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

// Closes the dataset on every way out, including the exceptions thrown while a run is filled.
struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

Dataset memoryDataset(Eigen::Index rows, Eigen::Index cols, GDALDataType type) {
  // Registration happens at most once, even with concurrent callers, and only if the program has
  // not already registered the MEM driver.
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

constexpr std::int32_t kFinite = 0;
constexpr std::int32_t kOutside = -1;
constexpr std::int32_t kUnlabelled = -2;

// A run of NaN cells, 8-connected, with its bounding box (inclusive).
struct Run {
  Eigen::Index top, left, bottom, right;
};

// Labels every cell: kFinite, kOutside for the NaN cells 8-connected through NaN cells to the
// border of the array, else the number (from 1) of its enclosed run in `runs`.
std::vector<std::int32_t> labelRuns(const ElevationTile& heights, std::vector<Run>& runs) {
  const Eigen::Index rows = heights.rows();
  const Eigen::Index cols = heights.cols();
  std::vector<std::int32_t> labels(static_cast<std::size_t>(rows * cols), kFinite);
  for (Eigen::Index i = 0; i < heights.size(); ++i) {
    // Only NaN makes a hole. An infinite height keeps the label kFinite and is never overwritten,
    // though fillRun does not interpolate from it either.
    if (std::isnan(heights.data()[i])) labels[static_cast<std::size_t>(i)] = kUnlabelled;
  }
  std::vector<Eigen::Index> pending;
  Run* run = nullptr;
  std::int32_t label = kOutside;
  // Labelling a cell as it is pushed, not as it is popped, puts it on the stack at most once. The
  // index r * cols + c agrees with data()[i] above only for row-by-row storage.
  const auto reach = [&](Eigen::Index r, Eigen::Index c) {
    std::int32_t& cell = labels[static_cast<std::size_t>(r * cols + c)];
    if (cell != kUnlabelled) return;
    cell = label;
    pending.push_back(r * cols + c);
    if (run) {
      run->top = std::min(run->top, r);
      run->bottom = std::max(run->bottom, r);
      run->left = std::min(run->left, c);
      run->right = std::max(run->right, c);
    }
  };
  // An explicit stack replaces recursion, whose depth would grow with the size of the hole.
  const auto spread = [&] {
    while (!pending.empty()) {
      const Eigen::Index i = pending.back();
      pending.pop_back();
      const Eigen::Index r = i / cols;
      const Eigen::Index c = i % cols;
      for (Eigen::Index nr = std::max<Eigen::Index>(0, r - 1); nr <= std::min(rows - 1, r + 1);
           ++nr) {
        for (Eigen::Index nc = std::max<Eigen::Index>(0, c - 1); nc <= std::min(cols - 1, c + 1);
             ++nc) {
          reach(nr, nc);
        }
      }
    }
  };
  // The border is flooded first, while run is still null and label is kOutside. Whatever NaN cell
  // remains unlabelled afterwards must be enclosed.
  for (Eigen::Index c = 0; c < cols; ++c) {
    reach(0, c);
    reach(rows - 1, c);
  }
  for (Eigen::Index r = 0; r < rows; ++r) {
    reach(r, 0);
    reach(r, cols - 1);
  }
  spread();
  for (Eigen::Index r = 1; r + 1 < rows; ++r) {
    for (Eigen::Index c = 1; c + 1 < cols; ++c) {
      if (labels[static_cast<std::size_t>(r * cols + c)] != kUnlabelled) continue;
      runs.push_back({r, c, r, c});
      // The vector may move its elements when it grows, so the pointer is taken anew after each
      // push_back. Nothing is pushed to runs while spread uses it.
      run = &runs.back();
      label = static_cast<std::int32_t>(runs.size());
      reach(r, c);
      spread();
    }
  }
  return labels;
}

// Fills the cells of run `label` from the finite cells of its box and a rim of two cells.
std::size_t fillRun(ElevationTile& heights, const std::vector<std::int32_t>& labels,
                    std::int32_t label, const Run& run) {
  // The box is clamped to the array: a run in columns 5 to 6 reads columns 3 to 8, and fewer near
  // the border. An enclosed run never touches the border, so at least one cell remains around it.
  const Eigen::Index top = std::max<Eigen::Index>(0, run.top - 2);
  const Eigen::Index left = std::max<Eigen::Index>(0, run.left - 2);
  const Eigen::Index bottom = std::min(heights.rows() - 1, run.bottom + 2);
  const Eigen::Index right = std::min(heights.cols() - 1, run.right + 2);
  const int height = static_cast<int>(bottom - top + 1);
  const int width = static_cast<int>(right - left + 1);
  // This copy is taken after earlier runs were filled, so their new heights can serve as sources
  // here.
  ElevationTile values = heights.block(top, left, height, width);
  std::vector<std::uint8_t> valid(static_cast<std::size_t>(values.size()));
  for (std::size_t i = 0; i < valid.size(); ++i) {
    // GDALFillNodata interpolates the cells whose mask is 0 and takes the others as given.
    valid[i] = std::isfinite(values.data()[i]) ? 255 : 0;
  }
  const Dataset data = memoryDataset(height, width, GDT_Float32);
  const Dataset mask = memoryDataset(height, width, GDT_Byte);
  GDALRasterBand* band = data->GetRasterBand(1);
  GDALRasterBand* maskBand = mask->GetRasterBand(1);
  if (band->RasterIO(GF_Write, 0, 0, width, height, values.data(), width, height, GDT_Float32, 0,
                     0) != CE_None ||
      maskBand->RasterIO(GF_Write, 0, 0, width, height, valid.data(), width, height, GDT_Byte, 0,
                         0) != CE_None) {
    throw std::runtime_error("GDAL cannot hold the elevations to fill their holes");
  }
  // the search spans the box: the run is filled however wide it is
  const double searchCells = static_cast<double>(std::max(width, height));
  if (GDALFillNodata(band, maskBand, searchCells, 0, 0, nullptr, nullptr, nullptr) != CE_None) {
    throw std::runtime_error("GDAL could not fill the holes of the elevations");
  }
  if (band->RasterIO(GF_Read, 0, 0, width, height, values.data(), width, height, GDT_Float32, 0,
                     0) != CE_None) {
    throw std::runtime_error("GDAL could not return the filled elevations");
  }
  std::size_t count = 0;
  for (Eigen::Index r = 0; r < height; ++r) {
    for (Eigen::Index c = 0; c < width; ++c) {
      const auto i = static_cast<std::size_t>((top + r) * heights.cols() + left + c);
      // The interpolation also fills cells of other runs, or of open no-data, that fall inside the
      // box. The label check discards those, so each run gets its heights from its own box.
      if (labels[i] != label || !std::isfinite(values(r, c))) continue;
      heights(top + r, left + c) = values(r, c);
      ++count;
    }
  }
  return count;
}

}  // namespace

// Returns the number of cells filled. Below three rows or columns every cell lies on the border,
// so no run can be enclosed.
std::size_t fillEnclosedNoData(ElevationTile& heights) {
  if (heights.rows() < 3 || heights.cols() < 3 || heights.allFinite()) return 0;
  std::vector<Run> runs;
  const std::vector<std::int32_t> labels = labelRuns(heights, runs);
  std::size_t count = 0;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    // Run labels count from 1 because 0 is taken by kFinite.
    count += fillRun(heights, labels, static_cast<std::int32_t>(k + 1), runs[k]);
  }
  return count;
}

}  // namespace quarn::stitching
