#pragma once

// Whether an undistorted capture pixel lands in a band image, told for most capture pixels
// without the lens: a grid over the capture holds the band pixels of its nodes, and each cell
// the interpolation error measured inside it. Where the interpolated band pixel lies farther
// from the band image's border than that error (doubled), the answer is certain; near the
// border the caller asks the lens itself. The answers are the lens's own.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Dimensions.h"

namespace quarn::stitching {

class BandImageGrid {
 public:
  enum class Inside { YES, NO, ASK_THE_LENS };

  // Capture pixels apart between nodes: the lenses bend little over a cell of this size.
  static constexpr double kStep = 32.0;

  // Over the capture pixels of a capture of `captureCols` x `captureRows` (those that round onto
  // it, and a pixel beyond), for a band image of `band`; toBand(x, y) is the band pixel of
  // capture pixel (x, y) and must give the same pixel for the same point every time.
  template <typename ToBand>
  BandImageGrid(long captureCols, long captureRows, const image::Dimensions& band,
                const ToBand& toBand)
      : m_cols(static_cast<long>(std::ceil((static_cast<double>(captureCols) + 2.0) / kStep))),
        m_rows(static_cast<long>(std::ceil((static_cast<double>(captureRows) + 2.0) / kStep))),
        m_bandCols(static_cast<double>(band.numCols())),
        m_bandRows(static_cast<double>(band.numRows())) {
    m_nodes.resize(static_cast<std::size_t>((m_cols + 1) * (m_rows + 1)));
    for (long j = 0; j <= m_rows; ++j)
      for (long i = 0; i <= m_cols; ++i)
        m_nodes[node(i, j)] = toBand(kOrigin + kStep * static_cast<double>(i),
                                     kOrigin + kStep * static_cast<double>(j));
    m_margins.resize(static_cast<std::size_t>(m_cols * m_rows));
    // the error of a bilinear interpolation of a smooth map is largest inside the cell: its
    // centre and the middles of its sides, doubled
    constexpr double kProbes[5][2] = {{0.5, 0.5}, {0.5, 0.0}, {0.0, 0.5}, {1.0, 0.5}, {0.5, 1.0}};
    for (long j = 0; j < m_rows; ++j)
      for (long i = 0; i < m_cols; ++i) {
        double error = 0.0;
        for (const auto& probe : kProbes) {
          const Eigen::Vector2d exact =
              toBand(kOrigin + kStep * (static_cast<double>(i) + probe[0]),
                     kOrigin + kStep * (static_cast<double>(j) + probe[1]));
          const Eigen::Vector2d guessed = interpolate(i, j, probe[0], probe[1]);
          error = std::max(error, (exact - guessed).cwiseAbs().maxCoeff());
        }
        // a lens that is not a number anywhere in the cell leaves the cell to the lens
        // (and a millionth of a pixel for the rounding of the band pixels themselves)
        m_margins[static_cast<std::size_t>(j * m_cols + i)] =
            std::isfinite(error) ? 2.0 * error + 1e-6 : kUnknown;
        m_largestError = std::max(m_largestError, std::isfinite(error) ? error : 0.0);
      }
  }

  // For an undistorted capture pixel that rounds onto the capture.
  Inside inside(const Eigen::Vector2d& capturePixel) const {
    const double x = (capturePixel.x() - kOrigin) * kPerStep;
    const double y = (capturePixel.y() - kOrigin) * kPerStep;
    if (!(x >= 0.0 && y >= 0.0 && x < static_cast<double>(m_cols) &&
          y < static_cast<double>(m_rows)))
      return Inside::ASK_THE_LENS;
    const long i = static_cast<long>(x);
    const long j = static_cast<long>(y);
    const double margin = m_margins[static_cast<std::size_t>(j * m_cols + i)];
    if (!(margin < kUnknown)) return Inside::ASK_THE_LENS;
    const Eigen::Vector2d band =
        interpolate(i, j, x - static_cast<double>(i), y - static_cast<double>(j));
    // inside the band image means 0 <= x <= cols and 0 <= y <= rows, its far borders included
    if (band.x() >= margin && band.y() >= margin && band.x() <= m_bandCols - margin &&
        band.y() <= m_bandRows - margin)
      return Inside::YES;
    if (band.x() < -margin || band.y() < -margin || band.x() > m_bandCols + margin ||
        band.y() > m_bandRows + margin)
      return Inside::NO;
    return Inside::ASK_THE_LENS;
  }

  // The largest interpolation error measured, in band pixels.
  double largestError() const { return m_largestError; }

 private:
  static constexpr double kOrigin = -1.0;
  static constexpr double kPerStep = 1.0 / kStep;  // exact: the step is a power of two
  static constexpr double kUnknown = 1e300;

  std::size_t node(long i, long j) const { return static_cast<std::size_t>(j * (m_cols + 1) + i); }
  Eigen::Vector2d interpolate(long i, long j, double fx, double fy) const {
    const Eigen::Vector2d& a = m_nodes[node(i, j)];
    const Eigen::Vector2d& b = m_nodes[node(i + 1, j)];
    const Eigen::Vector2d& c = m_nodes[node(i, j + 1)];
    const Eigen::Vector2d& d = m_nodes[node(i + 1, j + 1)];
    return (1.0 - fy) * ((1.0 - fx) * a + fx * b) + fy * ((1.0 - fx) * c + fx * d);
  }

  long m_cols;  // cells
  long m_rows;
  double m_bandCols;
  double m_bandRows;
  std::vector<Eigen::Vector2d> m_nodes;
  std::vector<double> m_margins;  // per cell
  double m_largestError = 0.0;
};

// The grids of a run, made on first need and kept for every tile: per camera (by its place in the
// camera map) and band image, one per band homography met (up to a few; beyond, the lens
// decides). Thread-safe.
class BandImageGrids {
 public:
  static constexpr std::size_t kHomographiesPerBand = 4;

  explicit BandImageGrids(std::size_t cameras) : m_perCamera(cameras) {}
  BandImageGrids(const BandImageGrids&) = delete;
  BandImageGrids& operator=(const BandImageGrids&) = delete;

  // The grid of band `band` of camera `slot` for `homography`, made with `make` (returning a
  // BandImageGrid) when it is new; null once the band has its share of grids.
  template <typename Make>
  const BandImageGrid* find(std::size_t slot, std::size_t band, const Eigen::Matrix3d& homography,
                            const Make& make) {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (const Entry* known = entry(slot, band, homography)) return known->grid.get();
      if (m_perCamera[slot][band].size() >= kHomographiesPerBand) return nullptr;
    }
    // made without the lock, which the other workers need meanwhile; should two make the same
    // grid, the first one kept serves
    auto made = std::make_unique<BandImageGrid>(make());
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (const Entry* known = entry(slot, band, homography)) return known->grid.get();
    std::vector<Entry>& entries = m_perCamera[slot][band];
    if (entries.size() >= kHomographiesPerBand) return nullptr;
    m_largestError = std::max(m_largestError, made->largestError());
    entries.push_back({homography, std::move(made)});
    return entries.back().grid.get();
  }

  // The largest interpolation error of the grids made so far, in band pixels.
  double largestError() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_largestError;
  }

 private:
  struct Entry {
    Eigen::Matrix3d homography;
    std::unique_ptr<BandImageGrid> grid;
  };

  // Under the lock.
  const Entry* entry(std::size_t slot, std::size_t band, const Eigen::Matrix3d& homography) {
    std::vector<std::vector<Entry>>& bands = m_perCamera.at(slot);
    if (bands.size() <= band) bands.resize(band + 1);
    for (const Entry& known : bands[band])
      if (known.homography == homography) return &known;
    return nullptr;
  }

  mutable std::mutex m_mutex;
  std::vector<std::vector<std::vector<Entry>>> m_perCamera;
  double m_largestError = 0.0;
};

// One worker's view of the run's grids: per camera the grids of the band homographies it was
// last asked for, and those it met before, so that the shared grids are asked once per camera,
// band and homography. Not shared between threads.
class WorkerBandGrids {
 public:
  // No grids at all without `grids`.
  WorkerBandGrids(BandImageGrids* grids, std::size_t cameras)
      : m_grids(grids), m_perCamera(cameras) {}

  // Per band of camera `slot` (of `bands`), its grid for homographyOf(band) (null: the lens
  // decides); `key` names the homographies, the same key standing for the same ones.
  // make(band, homography) makes a missing grid.
  template <typename HomographyOf, typename Make>
  const std::vector<const BandImageGrid*>& of(std::size_t slot, const void* key, std::size_t bands,
                                              const HomographyOf& homographyOf, const Make& make) {
    Camera& camera = m_perCamera[slot];
    if (camera.asked && camera.key == key) return camera.current;
    camera.asked = true;
    camera.key = key;
    camera.current.assign(bands, nullptr);
    if (!m_grids) return camera.current;
    if (camera.met.size() < bands) {
      camera.met.resize(bands);
      camera.lensOnly.resize(bands, false);
    }
    for (std::size_t band = 0; band < bands; ++band) {
      // a band whose homography changes from face to face has used up its grids
      if (camera.lensOnly[band]) continue;
      const Eigen::Matrix3d& homography = homographyOf(band);
      auto& met = camera.met[band];
      const auto known = std::find_if(met.begin(), met.end(),
                                      [&](const auto& entry) { return entry.first == homography; });
      if (known != met.end()) {
        camera.current[band] = known->second;
        continue;
      }
      const BandImageGrid* grid =
          m_grids->find(slot, band, homography, [&] { return make(band, homography); });
      if (!grid) {
        camera.lensOnly[band] = true;
        continue;
      }
      met.emplace_back(homography, grid);
      camera.current[band] = grid;
    }
    return camera.current;
  }

 private:
  struct Camera {
    bool asked = false;
    const void* key = nullptr;
    std::vector<const BandImageGrid*> current;
    std::vector<std::vector<std::pair<Eigen::Matrix3d, const BandImageGrid*>>> met;
    std::vector<bool> lensOnly;
  };

  BandImageGrids* m_grids;
  std::vector<Camera> m_perCamera;
};

}  // namespace quarn::stitching
