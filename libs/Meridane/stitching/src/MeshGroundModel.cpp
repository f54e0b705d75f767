/*
 * Maps mosaic pixels onto a triangle mesh and on into a camera's image and its bands. A pixel's
 * map position leads to a face, by a walk across neighbouring faces and, if that fails, by the
 * MeshFaceIndex; the face's plane then gives the height and the homographies. Results are kept
 * either in a Cache that the caller passes in or in the model's own table of window faces and
 * their views. Face id 0 stands for no face throughout. The mesh and the cameras are held by
 * address and must outlive the model.
 */
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <Eigen/Geometry>

#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/MeshFaceIndex.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"

namespace quarn::stitching {

namespace {

// Thrown when a view is wanted for an id the mesh does not have, which includes 0, the id for no
// face.
const char* const kNoFaceMessage = "Mapping failed. Could not find face";

double cross(const Eigen::Vector2d& u, const Eigen::Vector2d& v) {
  return u.x() * v.y() - u.y() * v.x();
}

// The model keeps the address of its mesh, so input without one still needs a lasting object to
// point to. Lookups on it find no face.
const surface::GroundMesh& emptyMesh() {
  static const surface::GroundMesh mesh;
  return mesh;
}

// The face homography, turned so that w > 0 exactly for points in front of the camera: the
// library's matrix is normalised to h22 = 1, which flips w for some poses. The sign is read at
// a corner of the face, whose depth is known.
Eigen::Matrix3d frontFacingHomography(const Eigen::Matrix3d& homography,
                                      const geocamera::GeolocatedCamera& camera,
                                      const Eigen::Vector3d& corner,
                                      const Eigen::Matrix3d& pxToUnits) {
  const double depth =
      (camera.adjustedOrientation().conjugate() * (corner - camera.adjustedLocation())).z();
  const Eigen::Vector3d pixel = pxToUnits.inverse() * Eigen::Vector3d(corner.x(), corner.y(), 1.0);
  // The product with pixel.z() undoes the free scale of the homogeneous pixel, so that w has the
  // sign it would have for (x, y, 1).
  const double w = (homography * pixel).z() * pixel.z();
  // Negating the matrix flips w but leaves x/w and y/w as they were. A corner at depth 50 with w =
  // -0.5 gives a negative product, so the matrix is turned; a product of 0 leaves it alone.
  return depth * w < 0.0 ? Eigen::Matrix3d(-homography) : homography;
}

// The walk's tests of a face, in its order: whether the point lies on the left of (or on) each
// of its directed edges, a cross product that is not a number counting as a no.
bool holdsPoint(const std::array<Eigen::Vector2d, 3>& corners, const Eigen::Vector2d& point) {
  const auto& [a, b, c] = corners;
  return cross(b - a, point - a) >= 0.0 && cross(c - b, point - b) >= 0.0 &&
         cross(a - c, point - c) >= 0.0;
}

std::array<Eigen::Vector2d, 3> mapCorners(const surface::GroundMesh& mesh, std::uint64_t faceId) {
  const surface::GroundMesh::Face& face = mesh.faces().at(faceId);
  std::array<Eigen::Vector2d, 3> corners;
  for (std::size_t i = 0; i < 3; ++i)
    corners[i] = mesh.vertices().at(face.vertices[i]).payload.position.head<2>();
  return corners;
}

// Whether the homography puts the whole face (its map corners, through the mosaic's pixel
// positions) in front of the camera and more than a pixel beyond one border of the capture's
// pixels (-0.5 to size - 0.5). In front means w > 0 at the corners, and w being affine, over the
// face too; a face point's image then lies between the corners' images, which a pixel's margin
// keeps true through the rounding of the corners and of points on the face's edges.
bool faceBeyondCapture(const Eigen::Matrix3d& homography,
                       const std::array<Eigen::Vector2d, 3>& corners,
                       const Eigen::Matrix3d& unitsToPixels, double cols, double rows) {
  // For 4000 columns, a face counts as beyond the right border if its leftmost corner lands past
  // 4000.5; at 4000.2 it does not.
  constexpr double kMargin = 1.0;
  // a w this close to 0 beside its terms leaves the image's side to the rounding
  constexpr double kLeastW = 1e-9;
  Eigen::Vector2d low = Eigen::Vector2d::Constant(std::numeric_limits<double>::infinity());
  Eigen::Vector2d high = -low;
  for (const Eigen::Vector2d& corner : corners) {
    const Eigen::Vector2d pixel = (unitsToPixels * corner.homogeneous()).hnormalized();
    const Eigen::Vector3d image = homography * pixel.homogeneous();
    const double scale = std::abs(homography(2, 0) * pixel.x()) +
                         std::abs(homography(2, 1) * pixel.y()) + std::abs(homography(2, 2));
    // False means that the face may be visible, so each doubtful case ends that way. Written as a
    // negation, the test also catches a w that is NaN.
    if (!(image.z() > kLeastW * scale)) return false;
    const Eigen::Vector2d point = image.hnormalized();
    if (!point.allFinite()) return false;
    low = low.cwiseMin(point);
    high = high.cwiseMax(point);
  }
  // All three corners must lie past the same border. A face that passes diagonally by a corner of
  // the image, partly left of it and partly above, is not counted as beyond.
  return high.x() < -0.5 - kMargin || high.y() < -0.5 - kMargin || low.x() > cols - 0.5 + kMargin ||
         low.y() > rows - 0.5 + kMargin;
}

}  // namespace

// The plane is the set of points p with n . p = d, where n is the unit normal. A face without area
// keeps a zero normal instead of being divided by zero, and planeHeight then yields NaN for it.
surface::Plane facePlane(const surface::GroundMesh& mesh, std::uint64_t faceId) {
  const std::array<Eigen::Vector3d, 3> corners = surface::getFaceVertices(mesh, faceId);
  Eigen::Vector3d normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
  if (normal.squaredNorm() > 0.0) normal.normalize();
  return {normal.x(), normal.y(), normal.z(), normal.dot(corners[0])};
}

// Solves nx * x + ny * y + nz * z = d for z, which has an answer only where nz is not 0. The
// normal (0, 0, 1) with d = 12 gives 12 everywhere.
double planeHeight(const surface::Plane& plane, double x, double y) {
  return (plane.d - plane.nx * x - plane.ny * y) / plane.nz;
}

// Crosses the first edge that has the point on its right and repeats from the face behind it.
// Neighbour i lies opposite corner i, so the edge from corner 0 to corner 1 leads to neighbors[2].
// The result is 0 when the walk leaves the mesh or goes on too long; visits tells how many faces
// were entered.
std::uint64_t walkToFace(const surface::GroundMesh& mesh, const Eigen::Vector2d& point,
                         std::uint64_t startFace, std::size_t& visits) {
  visits = 0;
  if (mesh.faces().empty()) return 0;
  // A start of 0 means no hint. Any other start must be a face of the mesh, or at() throws.
  std::uint64_t face = startFace != 0 ? startFace : mesh.faces().begin()->first;
  const std::size_t limit = mesh.faces().size();
  // NaN cross products count as negative: a point that is not a number leaves the mesh.
  const auto outside = [](double value) { return !(value >= 0.0); };
  // A walk can run in a circle on some triangulations. With 2 faces at most 3 visits are made, and
  // by then one face must have come up twice.
  while (face != 0 && visits <= limit) {
    const surface::GroundMesh::Face& current = mesh.faces().at(face);
    ++visits;
    const Eigen::Vector2d a = mesh.vertices().at(current.vertices[0]).payload.position.head<2>();
    const Eigen::Vector2d b = mesh.vertices().at(current.vertices[1]).payload.position.head<2>();
    const Eigen::Vector2d c = mesh.vertices().at(current.vertices[2]).payload.position.head<2>();
    if (outside(cross(b - a, point - a))) {
      face = current.neighbors[2];
    } else if (outside(cross(c - b, point - b))) {
      face = current.neighbors[0];
    } else if (outside(cross(a - c, point - c))) {
      face = current.neighbors[1];
    } else {
      return face;
    }
  }
  return 0;
}

void checkMeshFaceIds(const surface::GroundMesh& mesh) {
  // faceOf stores face ids as 32-bit signed numbers, and a larger id would come back as another
  // face or as not looked up. Ids are in ascending order, so testing the last one is enough.
  if (!mesh.faces().empty() &&
      mesh.faces().rbegin()->first >
          static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
    throw InvalidInputError("Face id " + std::to_string(mesh.faces().rbegin()->first) +
                            " of the ground mesh is beyond the ids a mosaic can map");
}

// An entry present on both sides keeps the value already here, so both caches should come from the
// same model. The kept corners and plane are not taken over; users compare cornersFace and
// planeFace with the wanted face before they rely on them.
void MeshGroundModel::Cache::merge(const Cache& source) {
  lastFace = source.lastFace;
  faceHomographies.insert(source.faceHomographies.begin(), source.faceHomographies.end());
  bandHomographies.insert(source.bandHomographies.begin(), source.bandHomographies.end());
}

MeshGroundModel::MeshGroundModel(const surface::GroundMesh& mesh, const CameraMap& cameras,
                                 const Eigen::Matrix3d& pxToUnits, const Tiler::TileInfo& window,
                                 bool withFaceGrid, const MeshFaceIndex* faceIndex)
    : m_mesh(&mesh),
      m_cameras(&cameras),
      m_pxToUnits(pxToUnits),
      m_window(window),
      m_faceIndex(faceIndex) {
  m_cameraIds.reserve(cameras.size());
  // cameraSlot searches this list by halving, so it depends on the map giving its ids in ascending
  // order. The place of an id here is also its slot in each WindowFace.
  for (const auto& entry : cameras) m_cameraIds.push_back(entry.first);
  // The sizes are tested first because a negative one would turn into a huge count in the casts.
  if (withFaceGrid && window.height > 0 && window.width > 0)
    m_faceGrid.assign(
        static_cast<std::size_t>(window.height) * static_cast<std::size_t>(window.width),
        kNotLookedUp);
}

MeshGroundModel::MeshGroundModel(const DsmGroundModelInputData& input, const CameraMap& cameras,
                                 const Eigen::Matrix3d& pxToUnits, const Tiler::TileInfo& window)
    : MeshGroundModel(input.mesh ? *input.mesh : emptyMesh(), cameras, pxToUnits, window, true) {}

MeshGroundModel::~MeshGroundModel() = default;

const MeshFaceIndex& MeshGroundModel::faceIndex() const {
  if (m_faceIndex) return *m_faceIndex;
  // Built on the first call that needs it and once even if several threads ask together. The ready
  // flag is set after the pointer, because outsideIndexBox goes by the flag and does not pass
  // through call_once.
  std::call_once(m_ownIndexBuilt, [this] {
    m_ownIndex = std::make_unique<MeshFaceIndex>(*m_mesh);
    m_ownIndexReady = true;
  });
  return *m_ownIndex;
}

// Does not build an index. While there is none the answer is false, which here means not known to
// be outside.
bool MeshGroundModel::outsideIndexBox(const Eigen::Vector2d& mapPosition) const {
  const MeshFaceIndex* index = m_faceIndex       ? m_faceIndex
                               : m_ownIndexReady ? m_ownIndex.get()
                                                 : nullptr;
  return index && !index->inBounds(mapPosition);
}

std::uint64_t MeshGroundModel::locate(const Eigen::Vector2d& mapPosition,
                                      std::uint64_t start) const {
  if (m_mesh->faces().empty()) return 0;
  // Off the mesh's box no walk can succeed; once the index exists, that costs no walk.
  if (outsideIndexBox(mapPosition)) return 0;
  std::size_t visits = 0;
  std::uint64_t face = walkToFace(*m_mesh, mapPosition, start, visits);
  if (face != 0) return face;
  // A walk stops at a hole or a concave border that the point may lie beyond; the answer
  // must not depend on where the walk began.
  const std::uint64_t smallest = m_mesh->faces().begin()->first;
  // From 0 or from the smallest id the first walk already began at that face, so a second one
  // would only repeat it.
  if (start != 0 && start != smallest) {
    face = walkToFace(*m_mesh, mapPosition, smallest, visits);
    if (face != 0) return face;
  }
  return faceIndex().findFace(mapPosition);
}

// Tries the cheapest source first: the grid entry of the pixel, then the corners of the last face,
// then a full search through locate. Row and column count from the window's first pixel, so row 2,
// column 5 of a window 100 wide is entry 205.
std::uint64_t MeshGroundModel::faceOf(long row, long col, const Eigen::Vector2d& mapPosition,
                                      Cache& cache) {
  std::int32_t* memo = nullptr;
  if (!m_faceGrid.empty()) {
    memo = &m_faceGrid.at(static_cast<std::size_t>(row * m_window.width + col));
    // A stored 0 is an answer too: the pixel is known to have no face and is not searched for
    // again. This return leaves cache.lastFace as it was.
    if (*memo >= 0) return static_cast<std::uint64_t>(*memo);
  }
  std::uint64_t face = 0;
  // The box test is repeated here because locate makes it before its walk; without it the shortcut
  // could give a different answer.
  if (cache.lastFace != 0 && cache.cornersFace == cache.lastFace &&
      holdsPoint(cache.corners, mapPosition) && !outsideIndexBox(mapPosition)) {
    face = cache.lastFace;  // where the walk from the last face stops at once
  } else {
    face = locate(mapPosition, cache.lastFace);
    if (face != 0 && face != cache.cornersFace) {
      cache.corners = mapCorners(*m_mesh, face);
      cache.cornersFace = face;
    }
  }
  if (memo) *memo = static_cast<std::int32_t>(face);
  // After a miss this is 0, so the next search starts from the mesh's first face, while the
  // corners stay for a later return to their face.
  cache.lastFace = face;
  return face;
}

bool MeshGroundModel::mapPixelToFace(long row, long col, const Eigen::Vector2d& pixelPosition,
                                     const Eigen::Vector2d& mapPosition,
                                     Eigen::Vector3d& groundPoint, std::uint64_t cameraId,
                                     Eigen::Vector2d& imagePoint, Cache& cache) {
  const std::uint64_t face = faceOf(row, col, mapPosition, cache);
  if (face == 0) return false;
  const Eigen::Vector3d image =
      getFaceHomography(cameraId, face, cache) * pixelPosition.homogeneous();
  if (!(image.z() > 0.0)) return false;  // behind the camera
  // The cache keeps one plane, that of the face used last, so a run of pixels on the same face
  // computes it once. Both output points are written after the last test that can fail.
  if (cache.planeFace != face) {
    cache.plane = facePlane(*m_mesh, face);
    cache.planeFace = face;
  }
  groundPoint = {mapPosition.x(), mapPosition.y(),
                 planeHeight(cache.plane, mapPosition.x(), mapPosition.y())};
  imagePoint = image.hnormalized();
  return true;
}

bool MeshGroundModel::mapPixelToBands(long row, long col, std::uint64_t cameraId,
                                      Eigen::Vector2d& imagePoint,
                                      std::vector<Eigen::Vector2d>& bandPoints, Cache& cache) {
  const Eigen::Vector2d pixel = pixelPosition(row, col);
  const std::uint64_t face = faceOf(row, col, mapPosition(pixel), cache);
  // Unlike mapPixelToFace, this has no test for face 0, and a pixel off the mesh ends in the
  // exception from computeFaceView. The call also has to come before bandPointsAt, which reads the
  // band matrices it stores.
  const Eigen::Vector3d image = getFaceHomography(cameraId, face, cache) * pixel.homogeneous();
  if (!(image.z() > 0.0)) return false;
  imagePoint = image.hnormalized();
  return bandPointsAt(cameraId, face, imagePoint, bandPoints, cache);
}

bool distortThroughView(const geocamera::GeolocatedCamera& camera,
                        const MeshGroundModel::FaceView& view, const Eigen::Vector2d& imagePoint,
                        std::vector<Eigen::Vector2d>& bandPoints) {
  bandPoints.resize(view.bands.size());
  bool ok = true;
  for (std::size_t i = 0; i < view.bands.size(); ++i)
    ok = camera.distortPoint(imagePoint, i, view.bands[i], bandPoints[i]) && ok;
  return ok;
}

bool MeshGroundModel::bandPointsAt(std::uint64_t cameraId, std::uint64_t faceId,
                                   const Eigen::Vector2d& imagePoint,
                                   std::vector<Eigen::Vector2d>& bandPoints,
                                   const Cache& cache) const {
  // Throws unless getFaceHomography has already put this camera and face into the same cache.
  const std::vector<Eigen::Matrix3d>& bands = cache.bandHomographies.at({cameraId, faceId});
  const geocamera::GeolocatedCamera& camera = *m_cameras->at(cameraId);
  bandPoints.resize(bands.size());
  bool ok = true;
  for (std::size_t i = 0; i < bands.size(); ++i)
    ok = camera.distortPoint(imagePoint, i, bands[i], bandPoints[i]) && ok;
  return ok;
}

bool MeshGroundModel::imagePointFromTileCache(long row, long col, std::uint64_t cameraId,
                                              Eigen::Vector2d& imagePoint) const {
  FaceViewCursor cursor(*this, cameraId);
  return cursor.imagePoint(row, col, imagePoint);
}

bool MeshGroundModel::bandPointsFromTileCache(long row, long col, std::uint64_t cameraId,
                                              std::vector<Eigen::Vector2d>& bandPoints) const {
  FaceViewCursor cursor(*this, cameraId);
  Eigen::Vector2d image;
  // The view is asked for after imagePoint has succeeded, since without a face there is none to
  // use.
  if (!cursor.imagePoint(row, col, image)) return false;
  return distortThroughView(*m_cameras->at(cameraId), cursor.view(), image, bandPoints);
}

std::size_t MeshGroundModel::cameraSlot(std::uint64_t cameraId) const {
  // For the ids 3, 7 and 9, camera 7 has slot 1 and camera 8 throws.
  const auto found = std::lower_bound(m_cameraIds.begin(), m_cameraIds.end(), cameraId);
  if (found == m_cameraIds.end() || *found != cameraId)
    throw std::out_of_range("map::at:  key not found");
  return static_cast<std::size_t>(found - m_cameraIds.begin());
}

MeshGroundModel::WindowFace::WindowFace(std::uint64_t id, const surface::Plane& plane,
                                        std::size_t cameras)
    : m_id(id), m_plane(plane), m_views(new std::atomic<const FaceView*>[cameras]) {
  // The array from new is not relied on to hold nulls, and faceView takes a null to mean not
  // computed. Relaxed order is enough, as no other thread can know this object yet.
  for (std::size_t i = 0; i < cameras; ++i) m_views[i].store(nullptr, std::memory_order_relaxed);
  m_count = cameras;
}

MeshGroundModel::WindowFace::~WindowFace() {
  // The face owns the views that faceView released into its slots, so references to them end with
  // it.
  for (std::size_t i = 0; i < m_count; ++i) delete m_views[i].load(std::memory_order_relaxed);
}

const MeshGroundModel::WindowFace& MeshGroundModel::windowFace(std::uint64_t faceId) const {
  const std::lock_guard<std::mutex> lock(m_windowFacesMutex);
  // Indexing creates an empty entry, which must go again if the id is unknown, because viewCount
  // dereferences each entry. The returned reference outlasts the lock, since the face has its own
  // allocation behind the unique_ptr.
  std::unique_ptr<WindowFace>& entry = m_windowFaces[faceId];
  if (!entry) {
    if (m_mesh->faces().count(faceId) == 0) {
      m_windowFaces.erase(faceId);
      throw std::runtime_error(kNoFaceMessage);
    }
    entry = std::make_unique<WindowFace>(faceId, facePlane(*m_mesh, faceId), m_cameraIds.size());
  }
  return *entry;
}

const MeshGroundModel::FaceView& MeshGroundModel::faceView(const WindowFace& face,
                                                           std::size_t slot) const {
  // Works without a lock. The acquire load pairs with the exchange that publishes a view, so a
  // thread that sees the pointer also sees the finished contents.
  std::atomic<const FaceView*>& entry = face.m_views[slot];
  if (const FaceView* known = entry.load(std::memory_order_acquire)) return *known;
  auto view = std::make_unique<FaceView>(computeFaceView(m_cameraIds.at(slot), face.id()));
  const FaceView* expected = nullptr;
  // two threads may compute the same view; the first one stored is the one everybody uses
  if (entry.compare_exchange_strong(expected, view.get(), std::memory_order_acq_rel))
    return *view.release();
  // When the exchange fails it has put the stored pointer into expected, and the unique_ptr
  // deletes the view computed here.
  return *expected;
}

std::size_t MeshGroundModel::viewCount() const {
  const std::lock_guard<std::mutex> lock(m_windowFacesMutex);
  std::size_t count = 0;
  for (const auto& [id, face] : m_windowFaces)
    for (std::size_t i = 0; i < face->m_count; ++i)
      count += face->m_views[i].load(std::memory_order_acquire) != nullptr;
  return count;
}

MeshGroundModel::FaceView MeshGroundModel::computeFaceView(std::uint64_t cameraId,
                                                           std::uint64_t faceId) const {
  if (m_mesh->faces().count(faceId) == 0) throw std::runtime_error(kNoFaceMessage);
  const surface::Plane plane = facePlane(*m_mesh, faceId);
  const geocamera::GeolocatedCamera& camera = *m_cameras->at(cameraId);
  FaceView view;
  // Must come before beyondCapture, whose test reads w > 0 as in front of the camera.
  view.homography = frontFacingHomography(
      computeHomographyComposeImage(camera.imageCenter(), camera.focalLength(),
                                    camera.adjustedLocation(), camera.adjustedOrientation(), plane,
                                    m_pxToUnits),
      camera, surface::getFaceVertices(*m_mesh, faceId)[0], m_pxToUnits);
  view.beyondCapture =
      faceBeyondCapture(view.homography, mapCorners(*m_mesh, faceId), m_pxToUnits.inverse(),
                        static_cast<double>(camera.cols()), static_cast<double>(camera.rows()));
  const geocamera::RigGeometry reference = camera.getFeaturesImageGeometry();
  view.bands.reserve(camera.getGeometries().size());
  // Bands keep the order of getGeometries, since the position in the list is the band number later
  // given to distortPoint. A geometry with its own homography uses that for each face; otherwise
  // one is derived from the rig poses and the plane of this face.
  for (const geocamera::RigGeometry& geometry : camera.getGeometries()) {
    view.bands.push_back(
        geometry.homographySet
            ? geometry.rigRelativeHomography
            : computeRigHomography(reference.rigRelativeTranslation, reference.rigRelativeRotation,
                                   geometry.rigRelativeTranslation, geometry.rigRelativeRotation,
                                   camera.adjustedLocation(), camera.adjustedOrientation(), plane));
  }
  return view;
}

const Eigen::Matrix3d& MeshGroundModel::getFaceHomography(std::uint64_t cameraId,
                                                          std::uint64_t faceId,
                                                          Cache& cache) const {
  const CameraFaceKey key{cameraId, faceId};
  const auto cached = cache.faceHomographies.find(key);
  if (cached != cache.faceHomographies.end()) return cached->second;
  FaceView view = computeFaceView(cameraId, faceId);
  // Both maps are filled in the same call, so a face homography found in the cache has its band
  // matrices next to it.
  cache.bandHomographies[key] = std::move(view.bands);
  return cache.faceHomographies.emplace(key, view.homography).first->second;
}

double MeshGroundModel::pixelToGround(long row, long col, std::uint64_t& lastFace) const {
  return heightAt(mapPosition(pixelPosition(row, col)), lastFace);
}

double MeshGroundModel::heightAt(const Eigen::Vector2d& position, std::uint64_t& lastFace) const {
  const std::uint64_t face = locate(position, lastFace);
  // A miss leaves lastFace alone, so after a hole the next search starts from the last face that
  // was found and not from the beginning.
  if (face == 0) return std::numeric_limits<double>::quiet_NaN();
  lastFace = face;
  return planeHeight(facePlane(*m_mesh, face), position.x(), position.y());
}

}  // namespace quarn::stitching
