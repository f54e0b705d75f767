#pragma once

// What flows through the CPU tile pipeline (load, map, sample, blend) and what its steps share:
// the per-tile record, the read-only run context and settings, and the progress shared by the
// steps and their workers.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/include/stitching/UnreadableCaptureError.h"
#include "Meridane/stitching/src/mappingData.h"
#include "Meridane/stitching/src/tileAdmission.h"

namespace quarn::stitching {

// Progress of a run of `tiles` tiles through `steps` steps; every report goes through one mutex,
// so the step callback is never called concurrently.
class ThreadSafeProgressHelper {
 public:
  ThreadSafeProgressHelper(std::function<bool(float)> stepCallback, unsigned long tiles,
                           unsigned long steps)
      : m_stepCallback(std::move(stepCallback)),
        m_increment(1.0f / static_cast<float>(tiles * steps)),
        m_callback([this](float) { return ask(); }) {}
  ThreadSafeProgressHelper(const ThreadSafeProgressHelper&) = delete;
  ThreadSafeProgressHelper& operator=(const ThreadSafeProgressHelper&) = delete;

  // One step done on one tile; the callback's answer, false to stop.
  bool advance() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_progress = std::min(m_progress + m_increment, 1.0f);
    return m_stepCallback(m_progress);
  }
  // For the steps' inner workers: whether to go on, without advancing.
  const std::function<bool(float)>& callback() const { return m_callback; }
  float progress() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_progress;
  }

 private:
  bool ask() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_stepCallback(m_progress);
  }

  std::function<bool(float)> m_stepCallback;
  float m_increment;
  float m_progress = 0.0f;
  mutable std::mutex m_mutex;
  std::function<bool(float)> m_callback;
};

// The first capture that a step of the run could not read, kept for the run's caller: the
// executor only logs a step's error. Any thread may keep one.
class FirstUnreadableCapture {
 public:
  void keep(const UnreadableCaptureError& error) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_error) m_error = error;
  }
  std::optional<UnreadableCaptureError> error() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
  }

 private:
  mutable std::mutex m_mutex;
  std::optional<UnreadableCaptureError> m_error;
};

// Read by every step, never written during the run but for `unreadable`.
struct TileContext {
  const CameraMap& cameras;
  const Tiler& tiler;
  Eigen::Matrix3d pxToUnits;
  ThreadSafeProgressHelper* progress;
  FirstUnreadableCapture* unreadable = nullptr;  // none: the step's error is only logged
};

struct TileTaskSettings {
  double gsd = 0.0;
  double elevationGsd = 0.0;
  std::uint64_t threads = 1;
  bool fillOcclusionHoles = false;
  std::string orthomosaicPath;
  std::string elevationPath;
  colorbalance::ColorBalanceParameters colorBalance;
  BlenderParameters blender;
  RadiometryDebugParameters radiometryDebug;
  std::uint64_t captureCacheBytes = 0;  // of the captures the sampling keeps for later tiles
  // per capture, the position in the run of the last tile that may sample it (none: unknown)
  std::map<unsigned long, std::size_t> captureLastTiles;
  std::map<std::uint64_t, std::size_t> tilePositions;  // tile id: its position in the run
};

// Whether the tile has a ground to map onto: on the DSM, heights were loaded for it.
inline bool hasGround(const DsmGroundModel& groundModel) {
  return groundModel.dsm().rows() > 0 && groundModel.dsm().cols() > 0;
}
// The occlusion data behind the tile's debug images.
inline OcclusionPyramidData occlusionPyramidOf(const DsmGroundModel& groundModel, long tileId) {
  return groundModel.getOcclusionPyramid(tileId);
}

// One tile in flight; moved from step to step, so one step owns it at a time.
template <typename T, typename G>
struct TileData {
  std::uint64_t tileId = 0;
  Tiler::TileInfo tileInfo;
  std::unique_ptr<G> groundModel;
  std::unique_ptr<Blender<T>> blender;
  MappingData mapping;
  std::vector<image::Image<T>> sampledImages;
  image::Image<T> composite;
  ImageProjectionDataMap projectionData;
  std::map<unsigned long, std::vector<double>> imageGsds;
  CompositionStatus status = CompositionStatus::COMPOSED;  // CANCELLED, or WRITE_FAILED
  std::unique_ptr<TileAdmission::Slot> admission;  // held from loading to blending, when bounded
};

// The elevation raster's GSD: never finer than the mosaic, never coarser than the bound nor than
// a thousandth of the mosaic's shorter side (unless the mosaic itself is).
inline double elevationGsdOf(const Tiler& tiler, double gsd, double elevationGsdBound) {
  const double shorterSide = static_cast<double>(std::min(tiler.cols(), tiler.rows()));
  return std::max(gsd, std::min(shorterSide * gsd / 1000.0, elevationGsdBound));
}

// Appends each key of `timer`, in its key order, with its total in minutes.
inline void collectStepDurations(const utils::MultiStopwatchLogger& timer,
                                 std::vector<std::pair<std::string, double>>& durations) {
  for (const auto& [key, milliseconds] : timer.getDurationForAllKeys())
    durations.emplace_back(key, milliseconds / 60000.0);
}

// First step: the tile's window and a ground model of its own.
template <typename G>
class LoadTileTask {
 public:
  // With `admission`, each tile waits there before it is loaded.
  LoadTileTask(const TileContext& context, const DsmGroundModelInputData& groundInput,
               TileAdmission* admission = nullptr)
      : m_context(&context),
        m_groundInput(groundInput),
        m_admission(admission),
        m_timer("", false) {}

  template <typename T>
  bool operator()(std::uint64_t tileId, TileData<T, G>& out) {
    if (m_admission) out.admission = m_admission->admit();
    const auto step = m_timer.newStep("loadTile");
    out.tileId = tileId;
    out.tileInfo = m_context->tiler.getTileInfo(tileId);
    if (log::getLogLevel() >= log::LogLevel::NOTICE)
      QUARN_LOG(log::LogLevel::NOTICE) << "Processing block " << tileId << " at "
                                       << out.tileInfo.colOffset << ", " << out.tileInfo.rowOffset;
    out.groundModel =
        std::make_unique<G>(m_groundInput, m_context->cameras, m_context->pxToUnits, out.tileInfo);
    const bool goOn = m_context->progress->advance();
    out.status = goOn ? CompositionStatus::COMPOSED : CompositionStatus::CANCELLED;
    return goOn;
  }

  const utils::MultiStopwatchLogger& timer() const { return m_timer; }

 private:
  const TileContext* m_context;
  const DsmGroundModelInputData& m_groundInput;
  TileAdmission* m_admission;
  utils::MultiStopwatchLogger m_timer;
};

}  // namespace quarn::stitching
