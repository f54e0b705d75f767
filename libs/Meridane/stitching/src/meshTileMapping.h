#pragma once

// The mapping step on the ground mesh: a candidate camera sees a pixel through the face
// homography of the face under it, with no occlusion test; the tile's model keeps the views of
// its faces for the sampling.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/src/bandImageGrid.h"
#include "Meridane/stitching/src/tileMapping.h"

namespace quarn::stitching {

template <>
class MappingGround<MeshGroundModel> {
 public:
  // Columns between the columns that tell a camera's runs; 1 tells every column.
  static constexpr long kRunStep = 16;

  MappingGround(MeshGroundModel& model, const CameraSlots& slots, BandImageGrids* grids,
                long runStep = kRunStep)
      : m_model(&model),
        m_slots(&slots),
        m_faceViews(slots.size(), nullptr),
        m_tracksSlots(slots.size() <= kTrackedSlots),
        m_grids(grids, slots.size()),
        m_runs(slots.size()),
        m_runStep(std::max(1L, runStep)) {}

  Eigen::Vector2d mapPosition(long row, long col) const {
    return m_model->mapPosition(m_model->pixelPosition(row, col));
  }
  // The 2-D tree ranks cameras by the ground position alone; the axial finder needs the
  // height, looked up without the face grid.
  template <typename F>
  Eigen::Vector3d finderPoint(long row, long col) {
    m_row = row;
    m_col = col;
    m_pixel = m_model->pixelPosition(row, col);
    m_map = m_model->mapPosition(m_pixel);
    m_face = nullptr;
    m_faceLookedUp = false;
    double height = std::numeric_limits<double>::quiet_NaN();
    if constexpr (std::is_same_v<F, AxialCameraFinder>)
      height = m_model->heightAt(m_map, m_cache.lastFace);
    return {m_map.x(), m_map.y(), height};
  }
  // Through the face under the pixel, looked up once per pixel, as the face grid remembers it.
  // Whether the camera sees the pixel is told by the run of the row's columns that the camera
  // sees alike on that face (seesOnRun); the capture pixel of a camera that sees it is its own.
  bool project(std::size_t slot, GroundProjection& projection) {
    const geocamera::GeolocatedCamera& camera = m_slots->camera(slot);
    projection.camera = &camera;
    projection.slot = slot;
    if (!camera.enabled()) return false;
    if (!m_faceLookedUp) lookUpFace();
    if (!m_face) return false;
    if (m_tracksSlots) m_unaskedSlots &= ~(std::uint64_t{1} << slot);
    const MeshGroundModel::FaceView*& known = m_faceViews[slot];
    if (!known) known = &m_model->faceView(*m_face, slot);
    const MeshGroundModel::FaceView& view = *known;
    if (view.beyondCapture) return false;  // as the capture pixel's rounding would tell
    if (!seesOnRun(slot, view)) return false;
    projection.groundPoint = m_groundPoint;
    Eigen::Vector3d image;
    return toCapture(view, m_pixel, projection, image);
  }
  bool isOccluded(const GroundProjection&) const { return false; }
  // Whether no camera may see the pixel: there is no face under it, or every camera sees the
  // face wholly off its capture or is disabled. Looks the face up.
  bool seenByNoCamera() {
    if (!m_faceLookedUp) lookUpFace();
    return m_tracksSlots && m_unaskedSlots == 0;
  }
  // Whether, the pixel's face being looked up, no camera left unasked may see it.
  bool seenByNoOtherCamera() const {
    return m_faceLookedUp && m_tracksSlots && m_unaskedSlots == 0;
  }
  void finish() {}

 private:
  // The columns of one row that a camera, on one face, sees alike: [start, end), and whether
  // `changes` at end; with the homogeneous capture pixel of the last column, end - 1.
  struct SlotRun {
    const MeshGroundModel::WindowFace* face = nullptr;
    long row = -1;
    long start = 0;
    long end = 0;
    bool sees = false;
    bool changes = false;
    Eigen::Vector3d lastImage = Eigen::Vector3d::Zero();
  };

  // The undistorted capture pixel of mosaic position `pixel` through the view and its rounding;
  // false when the face lies behind the camera or the pixel rounds off the capture.
  static bool toCapture(const MeshGroundModel::FaceView& view, const Eigen::Vector2d& pixel,
                        GroundProjection& projection, Eigen::Vector3d& image) {
    image = homographyTimes(view.homography, pixel.x(), pixel.y());
    if (!(image.z() > 0.0)) return false;  // behind the camera
    projection.capturePixel = image.hnormalized();
    return roundIntoCapture(*projection.camera, projection);
  }

  // Whether the camera sees window column `col` of the current row as if it lay on the
  // current face: on a pixel of the capture and, so that the sampling finds a value wherever
  // the mapping names the camera, in every band image. The grids tell most pixels; the lens
  // those near a band image's border. `image`: the column's homogeneous capture pixel.
  bool seesColumn(std::size_t slot, const MeshGroundModel::FaceView& view, long col,
                  Eigen::Vector3d& image) {
    const geocamera::GeolocatedCamera& camera = m_slots->camera(slot);
    GroundProjection projection;
    projection.camera = &camera;
    if (!toCapture(view, m_model->pixelPosition(m_row, col), projection, image)) return false;
    const std::vector<geocamera::RigGeometry>& geometries = camera.getGeometries();
    const std::vector<const BandImageGrid*>& grids = m_grids.of(
        slot, &view, view.bands.size(),
        [&](std::size_t band) -> const Eigen::Matrix3d& { return view.bands[band]; },
        [&](std::size_t band, const Eigen::Matrix3d& rig) {
          return BandImageGrid(camera.cols(), camera.rows(), geometries[band].dimensions,
                               [&](double x, double y) {
                                 Eigen::Vector2d pixel;
                                 camera.distortPoint({x, y}, band, rig, pixel);
                                 return pixel;
                               });
        });
    for (std::size_t band = 0; band < view.bands.size(); ++band) {
      const BandImageGrid::Inside inside = grids[band]
                                               ? grids[band]->inside(projection.capturePixel)
                                               : BandImageGrid::Inside::ASK_THE_LENS;
      if (inside == BandImageGrid::Inside::NO) return false;
      if (inside == BandImageGrid::Inside::YES) continue;
      Eigen::Vector2d pixel;
      if (!camera.distortPoint(projection.capturePixel, band, view.bands[band], pixel) ||
          !insideBandImage(pixel, geometries[band].dimensions))
        return false;
    }
    return true;
  }

  // Whether every point of the row between two homogeneous capture pixels misses the capture:
  // both behind the camera (the depth is affine along the row), or both in front and beyond the
  // same border by more than a pixel.
  static bool missesBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                            const geocamera::GeolocatedCamera& camera) {
    if (!(a.z() > 0.0) && !(b.z() > 0.0)) return true;
    if (!(a.z() > 0.0 && b.z() > 0.0)) return false;
    const Eigen::Vector2d p = a.hnormalized();
    const Eigen::Vector2d q = b.hnormalized();
    const double right = static_cast<double>(camera.cols()) + 0.5;
    const double bottom = static_cast<double>(camera.rows()) + 0.5;
    return (p.x() < -1.5 && q.x() < -1.5) || (p.y() < -1.5 && q.y() < -1.5) ||
           (p.x() > right && q.x() > right) || (p.y() > bottom && q.y() > bottom);
  }

  // Whether the camera sees the current pixel, from the run of columns it sees alike. A run is
  // told by columns m_runStep apart, and searched column by column between two that differ, or
  // that the camera misses without lying beyond one border of its capture: along a row a face's
  // pixels enter and leave a capture once, so only a band image's border that comes and goes
  // within m_runStep columns of the capture could be missed.
  bool seesOnRun(std::size_t slot, const MeshGroundModel::FaceView& view) {
    SlotRun& run = m_runs[slot];
    if (run.face != m_face || run.row != m_row || m_col < run.start) startRun(slot, view, run);
    while (m_col >= run.end) {
      if (run.changes || m_col >= run.end + m_runStep) {
        startRun(slot, view, run);
        break;
      }
      extendRun(slot, view, run);
    }
    return run.sees;
  }
  void startRun(std::size_t slot, const MeshGroundModel::FaceView& view, SlotRun& run) {
    run.face = m_face;
    run.row = m_row;
    run.start = m_col;
    run.end = m_col + 1;
    run.sees = seesColumn(slot, view, m_col, run.lastImage);
    run.changes = false;
    extendRun(slot, view, run);
  }
  // Past the run's last column by up to m_runStep columns, to the first that is seen otherwise.
  void extendRun(std::size_t slot, const MeshGroundModel::FaceView& view, SlotRun& run) {
    const long last = run.end - 1;
    const long probe = std::min(last + m_runStep, m_model->tile().width - 1);
    if (probe <= last) return;
    Eigen::Vector3d image;
    const bool sees = seesColumn(slot, view, probe, image);
    if (sees == run.sees &&
        (sees || missesBetween(run.lastImage, image, m_slots->camera(slot)))) {
      run.end = probe + 1;
      run.lastImage = image;
      return;
    }
    long change = last + 1;
    Eigen::Vector3d between;
    while (change < probe && seesColumn(slot, view, change, between) == run.sees) ++change;
    if (change == probe && sees == run.sees) {
      run.end = probe + 1;  // alike all the way
      run.lastImage = image;
      return;
    }
    run.end = change;
    run.changes = true;
  }

  // The most cameras whose slots the pixel's search keeps track of, one bit each.
  static constexpr std::size_t kTrackedSlots = 64;

  // What one worker keeps of a face it met.
  struct KnownFace {
    const MeshGroundModel::WindowFace* face = nullptr;
    std::uint64_t seeingSlots = 0;  // enabled cameras that do not see it wholly off their capture
  };

  void lookUpFace() {
    m_faceLookedUp = true;
    m_unaskedSlots = 0;
    const std::uint64_t face = m_model->faceOf(m_row, m_col, m_map, m_cache);
    if (face == 0) return;
    // the window's record of the face, asked of the model once per face and worker
    if (!m_lastFace || m_lastFace->face->id() != face) {
      KnownFace& known = m_faces[face];
      std::fill(m_faceViews.begin(), m_faceViews.end(), nullptr);
      if (!known.face) {
        known.face = &m_model->windowFace(face);
        if (m_tracksSlots) known.seeingSlots = seeingSlots(*known.face);
      }
      m_lastFace = &known;
    }
    m_face = m_lastFace->face;
    m_unaskedSlots = m_lastFace->seeingSlots;
    m_groundPoint = {m_map.x(), m_map.y(), planeHeight(m_face->plane(), m_map.x(), m_map.y())};
  }
  // The slots of the enabled cameras whose view of the face is not wholly off their capture;
  // their views become the worker's views of the face.
  std::uint64_t seeingSlots(const MeshGroundModel::WindowFace& face) {
    std::uint64_t slots = 0;
    for (std::size_t slot = 0; slot < m_slots->size(); ++slot) {
      if (!m_slots->camera(slot).enabled()) continue;
      const MeshGroundModel::FaceView& view = m_model->faceView(face, slot);
      m_faceViews[slot] = &view;
      if (!view.beyondCapture) slots |= std::uint64_t{1} << slot;
    }
    return slots;
  }

  MeshGroundModel* m_model;
  const CameraSlots* m_slots;
  MeshGroundModel::Cache m_cache;
  std::unordered_map<std::uint64_t, KnownFace> m_faces;  // addresses stay valid on insertion
  const KnownFace* m_lastFace = nullptr;
  // The views of m_lastFace by slot, once asked of the model: the candidates of a pixel mostly
  // see its face wholly off their capture, and the next pixels ask the same again.
  std::vector<const MeshGroundModel::FaceView*> m_faceViews;
  long m_row = 0;
  long m_col = 0;
  Eigen::Vector2d m_pixel = Eigen::Vector2d::Zero();
  Eigen::Vector2d m_map = Eigen::Vector2d::Zero();
  const MeshGroundModel::WindowFace* m_face = nullptr;  // of the current pixel
  bool m_faceLookedUp = false;
  // The seeing slots of the pixel's face that its candidates have not asked about yet.
  std::uint64_t m_unaskedSlots = 0;
  const bool m_tracksSlots;
  Eigen::Vector3d m_groundPoint = Eigen::Vector3d::Zero();
  WorkerBandGrids m_grids;
  std::vector<SlotRun> m_runs;  // by slot, of the row being mapped
  const long m_runStep;
};

// The mesh loads no occlusion data: nothing to prepare.
template <typename F>
void collectOcclusionTiles(const CameraMap&, const F&, MeshGroundModel&, const Tiler::TileInfo&) {}

inline bool hasGround(const MeshGroundModel& groundModel) {
  return groundModel.tile().height > 0 && groundModel.tile().width > 0;
}
// The mesh has no occlusion test: its debug images show none.
inline OcclusionPyramidData occlusionPyramidOf(const MeshGroundModel&, long) { return {}; }

// Per camera, the GSD of each band image at the mesh point of the tile pixel nearest its image
// centre (the mosaic pixel's corner, at the height under the pixel's centre).
inline GsdMap computeImageGsdsOnGroundModel(const Tiler::TileInfo& tile, const CameraMap& cameras,
                                            const Eigen::Matrix3d& pxToUnits,
                                            const MeshGroundModel& groundModel,
                                            const ImageProjectionDataMap& projectionData) {
  std::map<unsigned long, Eigen::Vector3d> points;
  std::uint64_t lastFace = 0;
  for (const auto& [id, data] : projectionData) {
    const long row = static_cast<long>(data.centerPixel.x());
    const long col = static_cast<long>(data.centerPixel.y());
    if (row < 0 || col < 0) continue;
    const Eigen::Vector2d mapped =
        (pxToUnits * Eigen::Vector3d(static_cast<double>(col), static_cast<double>(row), 1.0))
            .hnormalized();
    points[id] = {mapped.x(), mapped.y(),
                  groundModel.pixelToGround(row - tile.rowOffset, col - tile.colOffset, lastFace)};
  }
  const double pixelWidth = pxToUnits(0, 0);
  return computeImageGsds(cameras, points, Eigen::Vector2d::Constant(0.1 * pixelWidth), pixelWidth);
}

}  // namespace quarn::stitching
