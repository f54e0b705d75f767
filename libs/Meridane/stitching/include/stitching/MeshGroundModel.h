#pragma once

// The ground of one mosaic window on the ground mesh: every pixel resolves to the mesh face
// under its centre, and a camera sees the face through one homography per (camera, face), so
// mapping a pixel into an image costs a matrix product instead of a ray cast.

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::stitching {

class MeshFaceIndex;

// (camera id, face id).
using CameraFaceKey = std::pair<std::uint64_t, std::uint64_t>;

// Mixes the camera id, then the face id, into a seed of 0 as boost::hash_combine does on
// 32 bits; each id hashes to itself.
struct CameraFaceKeyHash {
  std::size_t operator()(const CameraFaceKey& key) const {
    std::size_t seed = 0;
    seed ^= key.first + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    seed ^= key.second + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    return seed;
  }
};

// The face's plane: n . X = d with |n| = 1, or n = 0 for a face without area.
surface::Plane facePlane(const surface::GroundMesh& mesh, std::uint64_t faceId);
// The plane's height at map position (x, y); not finite on a vertical or degenerate face.
double planeHeight(const surface::Plane& plane, double x, double y);

// The walk across the mesh from `startFace` (0: the smallest face id) towards the face whose
// map triangle holds `point`, crossing the edge that the point lies beyond. 0 when it leaves
// the mesh or has visited more faces than the mesh has. `visits` counts the faces looked at.
// Throws std::out_of_range for a face id the mesh does not have.
std::uint64_t walkToFace(const surface::GroundMesh& mesh, const Eigen::Vector2d& point,
                         std::uint64_t startFace, std::size_t& visits);

// Refuses, with InvalidInputError, a mesh whose face ids do not fit the signed 32-bit face grid.
void checkMeshFaceIds(const surface::GroundMesh& mesh);

class MeshGroundModel {
 public:
  // What one worker remembers between lookups.
  struct Cache {
    std::uint64_t lastFace = 0;  // where the next walk starts; 0: the smallest face id
    // Mosaic pixel (x, y, 1) to the homogeneous undistorted image pixel, with w > 0 in front
    // of the camera.
    std::unordered_map<CameraFaceKey, Eigen::Matrix3d, CameraFaceKeyHash> faceHomographies;
    // Per rig geometry of the camera, the homography its distortPoint applies.
    std::unordered_map<CameraFaceKey, std::vector<Eigen::Matrix3d>, CameraFaceKeyHash>
        bandHomographies;

    // The plane of the face last asked for: neighbouring pixels mostly share their face.
    std::uint64_t planeFace = 0;
    surface::Plane plane;

    // The map corners of `cornersFace`, the last face a walk ended on: the next pixel mostly
    // lies on it too, which the walk's first test tells without looking the face up.
    std::uint64_t cornersFace = 0;
    std::array<Eigen::Vector2d, 3> corners;

    // Takes the source's last face and the pairs this cache does not have yet.
    void merge(const Cache& source);
  };

  // How a camera sees one face: the face homography (as in Cache) and the band homographies;
  // and whether the whole face lies in front of the camera, beyond one border of its capture by
  // more than a pixel, so that no pixel on it rounds onto the capture.
  struct FaceView {
    Eigen::Matrix3d homography;
    std::vector<Eigen::Matrix3d> bands;
    bool beyondCapture = false;
  };

  // A face under the window's pixels with its plane and, per camera of the camera map (by its
  // position there), its view, computed when first asked for. Shared by the threads that work on
  // the window; addresses stay valid while the model lives.
  class WindowFace {
   public:
    WindowFace(std::uint64_t id, const surface::Plane& plane, std::size_t cameras);
    WindowFace(const WindowFace&) = delete;
    WindowFace& operator=(const WindowFace&) = delete;
    ~WindowFace();

    std::uint64_t id() const { return m_id; }
    const surface::Plane& plane() const { return m_plane; }

   private:
    friend class MeshGroundModel;
    std::uint64_t m_id;
    surface::Plane m_plane;
    std::unique_ptr<std::atomic<const FaceView*>[]> m_views;  // owned, null until computed
    std::size_t m_count = 0;
  };

  // Face-grid values besides face ids.
  static constexpr std::int32_t kNotLookedUp = -1;
  static constexpr std::int32_t kNoFace = 0;

  // Over `window` of the mosaic whose pixels map to units by `pxToUnits`. With `withFaceGrid`
  // every window pixel remembers its face after the first lookup; without, every lookup walks.
  // `faceIndex` (may be null) speeds up the last resort of a failed walk. The mesh, cameras and
  // index must outlive the model.
  MeshGroundModel(const surface::GroundMesh& mesh, const CameraMap& cameras,
                  const Eigen::Matrix3d& pxToUnits, const Tiler::TileInfo& window,
                  bool withFaceGrid, const MeshFaceIndex* faceIndex = nullptr);
  // The tile loader's form: over the input's mesh (none: no face anywhere), with a face grid.
  MeshGroundModel(const DsmGroundModelInputData& input, const CameraMap& cameras,
                  const Eigen::Matrix3d& pxToUnits, const Tiler::TileInfo& window);
  MeshGroundModel(const MeshGroundModel&) = delete;
  MeshGroundModel& operator=(const MeshGroundModel&) = delete;
  ~MeshGroundModel();

  // The pixel's face (0: none), remembered in the face grid. Looks for it by walking from the
  // cache's last face; when that fails, walks again from the smallest face id and then tries
  // every face, so that the answer does not depend on which pixels the cache saw before.
  std::uint64_t faceOf(long row, long col, const Eigen::Vector2d& mapPosition, Cache& cache);

  // The pixel's ground point and its undistorted position in camera `cameraId`; false, with
  // both outputs untouched, when no face lies under the pixel or the face lies behind the
  // camera. Throws std::out_of_range for an unknown camera.
  bool mapPixelToFace(long row, long col, const Eigen::Vector2d& pixelPosition,
                      const Eigen::Vector2d& mapPosition, Eigen::Vector3d& groundPoint,
                      std::uint64_t cameraId, Eigen::Vector2d& imagePoint, Cache& cache);
  // The pixel's undistorted position and its pixel in every band of the camera; false when the
  // face lies behind the camera. The pixel must lie on a face: otherwise throws
  // std::runtime_error "Mapping failed. Could not find face".
  bool mapPixelToBands(long row, long col, std::uint64_t cameraId, Eigen::Vector2d& imagePoint,
                       std::vector<Eigen::Vector2d>& bandPoints, Cache& cache);
  // The band pixels of undistorted image point `imagePoint` of the camera, through the band
  // homographies of (camera, face) in `cache` (std::out_of_range when absent); false when a band
  // projection fails.
  bool bandPointsAt(std::uint64_t cameraId, std::uint64_t faceId, const Eigen::Vector2d& imagePoint,
                    std::vector<Eigen::Vector2d>& bandPoints, const Cache& cache) const;
  // The pair's face homography, computed with its band homographies on first use. Throws
  // std::runtime_error "Mapping failed. Could not find face" for a face the mesh does not have.
  const Eigen::Matrix3d& getFaceHomography(std::uint64_t cameraId, std::uint64_t faceId,
                                           Cache& cache) const;
  // The window's record of face `faceId` (not 0), made on first need; thread-safe. Throws
  // std::runtime_error "Mapping failed. Could not find face" for a face the mesh does not have.
  const WindowFace& windowFace(std::uint64_t faceId) const;
  // The view of the camera at `slot` of the camera map on `face`, computed on first need by
  // whichever thread asks first; the same matrices as getFaceHomography's.
  const FaceView& faceView(const WindowFace& face, std::size_t slot) const;
  // The (face, camera) views computed so far in the window.
  std::size_t viewCount() const;
  // For the sampling, once the tile is mapped: the pixel's band points through the window's face
  // views. False when the pixel has no face or its face lies behind the camera; throws
  // std::out_of_range for a camera the camera map does not hold.
  bool bandPointsFromTileCache(long row, long col, std::uint64_t cameraId,
                               std::vector<Eigen::Vector2d>& bandPoints) const;
  // The same for the pixel's undistorted position in the camera alone.
  bool imagePointFromTileCache(long row, long col, std::uint64_t cameraId,
                               Eigen::Vector2d& imagePoint) const;
  // The mesh height under the window pixel (NaN: no face), walking from `lastFace`, which takes
  // the face found. The face grid is neither read nor written.
  double pixelToGround(long row, long col, std::uint64_t& lastFace) const;
  // The same at a map position.
  double heightAt(const Eigen::Vector2d& mapPosition, std::uint64_t& lastFace) const;

  // Mosaic position (x, y) of the window pixel's centre, and its map position.
  Eigen::Vector2d pixelPosition(long row, long col) const {
    return {static_cast<double>(col + m_window.colOffset) + 0.5,
            static_cast<double>(row + m_window.rowOffset) + 0.5};
  }
  Eigen::Vector2d mapPosition(const Eigen::Vector2d& pixelPosition) const {
    return homographyTimes(m_pxToUnits, pixelPosition.x(), pixelPosition.y()).hnormalized();
  }

  // The position of camera `cameraId` in the camera map; std::out_of_range when it has none.
  std::size_t cameraSlot(std::uint64_t cameraId) const;

  const surface::GroundMesh& mesh() const { return *m_mesh; }
  const CameraMap& cameras() const { return *m_cameras; }
  const Tiler::TileInfo& tile() const { return m_window; }
  const Eigen::Matrix3d& pxToUnits() const { return m_pxToUnits; }
  // Row-major over the window; empty without a face grid.
  const std::vector<std::int32_t>& faceGrid() const { return m_faceGrid; }

 private:
  std::uint64_t locate(const Eigen::Vector2d& mapPosition, std::uint64_t start) const;
  // Whether the face index, once there is one, puts the point off the mesh's box.
  bool outsideIndexBox(const Eigen::Vector2d& mapPosition) const;
  FaceView computeFaceView(std::uint64_t cameraId, std::uint64_t faceId) const;
  const MeshFaceIndex& faceIndex() const;

  const surface::GroundMesh* m_mesh;
  const CameraMap* m_cameras;
  Eigen::Matrix3d m_pxToUnits;
  Tiler::TileInfo m_window;
  std::vector<std::int32_t> m_faceGrid;
  std::vector<std::uint64_t> m_cameraIds;  // the camera map's ids, ascending
  mutable std::unordered_map<std::uint64_t, std::unique_ptr<WindowFace>> m_windowFaces;
  mutable std::mutex m_windowFacesMutex;
  const MeshFaceIndex* m_faceIndex;
  // Built on first need when no index was given; the lookups of several workers may ask.
  mutable std::unique_ptr<MeshFaceIndex> m_ownIndex;
  mutable std::once_flag m_ownIndexBuilt;
  mutable std::atomic<bool> m_ownIndexReady{false};
};

// The band pixels of undistorted image point `imagePoint` of the camera through the view's band
// homographies; false when a band projection fails.
bool distortThroughView(const geocamera::GeolocatedCamera& camera,
                        const MeshGroundModel::FaceView& view, const Eigen::Vector2d& imagePoint,
                        std::vector<Eigen::Vector2d>& bandPoints);

// One camera's views of the faces under a window's pixels, for a thread that reads the window
// pixel by pixel once it is mapped: the faces met are remembered, so that the model is asked
// once per face. Not shared between threads.
class FaceViewCursor {
 public:
  // Throws std::out_of_range for a camera the model's camera map does not hold.
  FaceViewCursor(const MeshGroundModel& model, std::uint64_t cameraId)
      : m_model(&model), m_slot(model.cameraSlot(cameraId)) {}

  // The undistorted image point of window pixel (row, col) in the camera, as the mapping found
  // it; false when the face grid has no face under the pixel or the face lies behind the camera.
  bool imagePoint(long row, long col, Eigen::Vector2d& point) {
    const std::vector<std::int32_t>& grid = m_model->faceGrid();
    if (grid.empty()) return false;
    const std::int32_t face = grid.at(static_cast<std::size_t>(row * m_model->tile().width + col));
    if (face <= 0) return false;
    if (face != m_faceId) {
      const MeshGroundModel::WindowFace*& known = m_faces[face];
      if (!known) known = &m_model->windowFace(static_cast<std::uint64_t>(face));
      m_view = &m_model->faceView(*known, m_slot);
      m_faceId = face;
    }
    const Eigen::Vector2d pixel = m_model->pixelPosition(row, col);
    const Eigen::Vector3d image = homographyTimes(m_view->homography, pixel.x(), pixel.y());
    if (!(image.z() > 0.0)) return false;
    point = image.hnormalized();
    return true;
  }
  // The view of the face of the last pixel that had one.
  const MeshGroundModel::FaceView& view() const { return *m_view; }

 private:
  const MeshGroundModel* m_model;
  std::size_t m_slot;
  std::unordered_map<std::int32_t, const MeshGroundModel::WindowFace*> m_faces;
  std::int32_t m_faceId = 0;
  const MeshGroundModel::FaceView* m_view = nullptr;
};

}  // namespace quarn::stitching
