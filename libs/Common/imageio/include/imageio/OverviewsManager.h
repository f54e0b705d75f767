#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/Progress.h"

class GDALDataset;

namespace quarn::imageio {

// Overview sizes per raster band (band 1 first); per band the levels in GDAL's order (largest
// first), each as (width, height) in pixels.
using OverviewPyramidDimensions = std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>>;

// The decimation factors of a pyramid for a band of width x height pixels: 2, 4, ... down to a
// smallest level of about one megapixel or less (always at least the factor 2).
std::vector<int> overviewDecimationFactors(long width, long height);

// The first level (largest first) of at most maxMPx megapixels, else the smallest level. Empty
// when a band has no levels or the bands' pyramids differ, as no level then serves every band.
std::optional<std::int64_t> overviewIndexFromMaxMPx(const OverviewPyramidDimensions& pyramid,
                                                    double maxMPx);

// Builds, tests, measures and deletes the overview pyramid of one open GDAL dataset, in the
// external file path + ".ovr" or inside the raster.
//
// Builders are kept apart by the lock file path + ".ovr.lock": it holds the build's start time
// (seconds since the epoch) and exists from the start of a build until it succeeded; while it
// exists the raster counts as having no overviews, and readers that open it meanwhile are not
// shown the ".ovr" (velmora/ioimage/gdal/OutsideFiles.h). Another process may overwrite it at any
// time; a build that reads back a different stamp at its end gives up and deletes what it
// built. Within a process, the manager's mutex serialises its locked operations and one
// process-wide mutex lets one pyramid be built at a time. The ...NotThreadSafe forms take no
// lock, for callers that already hold the manager's mutex.
//
// The dataset is not owned; destroying the manager touches neither the dataset nor any file.
class OverviewsManager {
 public:
  OverviewsManager() = default;
  OverviewsManager(const OverviewsManager&) = delete;
  OverviewsManager& operator=(const OverviewsManager&) = delete;

  void setDataset(const std::string& path, GDALDataset* dataset);

  std::string overviewsFileName() const;
  std::string overviewsLockFileName() const;

  // False while a lock file exists; otherwise true when every band has overviews.
  bool hasOverviews() const;
  bool hasOverviewsNotThreadSafe() const;

  // Builds the pyramid (resampling empty: "AVERAGE"). Without `force`, existing overviews are
  // kept: the callback then gets 1.0 once and the result is true. So is a ".ovr" that a build
  // through another reader of the file completed after this dataset was opened, which the
  // dataset shows only once the file is opened again (GDAL looks for overviews once). A
  // ready-made first level in path + ".ovr1" is taken over as the ".ovr" file. False, after an
  // ERROR log line, when the lock file cannot be created, GDAL fails (a full disk included), the
  // callback cancels or the lock was taken over by another builder; the pyramid is then deleted
  // and the lock file left in place. The callback runs with the mutexes held and must not call
  // back into this manager.
  bool createOverviews(const utils::Progress& progress, bool force, std::string resampling) const;

  void deleteOverviews() const;
  void deleteOverviewsNotThreadSafe() const;

  // Ignores the lock file: reports what the dataset holds.
  OverviewPyramidDimensions getOverviewPyramidDimensions() const;
  OverviewPyramidDimensions getOverviewPyramidDimensionsNotThreadSafe() const;

 private:
  // Whether a complete ".ovr" lies beside the raster, which this read-only dataset does not show.
  bool builtByAnotherReaderNotThreadSafe() const;

  std::string m_path;
  GDALDataset* m_dataset = nullptr;
  mutable std::mutex m_mutex;
};

}  // namespace quarn::imageio
