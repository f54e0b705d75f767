/*
 * Answers geometric questions on a triangle mesh and keeps the measurements and heights stored in
 * its faces up to date. Point location and the pruning of unsupported faces share one walk from
 * face to face, in which id 0 stands for "no face". Rays and the text export take their corners
 * from one helper, which prefers a face's own altitudes over its vertices' z when altitudesSet is
 * true. That flag links the two altitude functions: one fills altitudes where it is unset, the
 * other averages flagged altitudes back into the vertices and clears it.
 */
#include "Meridane/surface/GroundMesh.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <Eigen/Geometry>

#include "Velmora/sys/File.h"

namespace quarn::surface {

namespace {

constexpr double kParallelDeterminant = 1.4210854715202004e-14;  // 2^-46
// How far beyond each side of the box disableEmptyFaces places its outer probes, in mesh units.
constexpr double kProbeOffset = 100.0;

// The standard library's own text varies between implementations; callers
// match this one.
const GroundMesh::Face& faceAt(const GroundMesh& mesh, std::uint64_t faceId) {
  const auto found = mesh.faces().find(faceId);
  if (found == mesh.faces().end()) throw std::out_of_range("map::at:  key not found");
  return found->second;
}

// Positive when v points to the left of u, negative to the right, zero when they are parallel: (1,
// 0) and (0, 1) give 1.
double cross2(const Eigen::Vector2d& u, const Eigen::Vector2d& v) {
  return u.x() * v.y() - u.y() * v.x();
}

// Walks from `start` towards `point`, asking `stopAt` before the location
// test at every visited face; returns the face where the walk stopped or
// found the point, 0 when it left the mesh or ran out of steps.
template <typename StopAt>
std::uint64_t walk(const GroundMesh& mesh, std::uint64_t start, const Eigen::Vector2d& point,
                   StopAt&& stopAt) {
  std::uint64_t current = start;
  // Visits at most one face more than the mesh holds, so a walk that runs in circles still ends.
  for (std::size_t step = 0; step <= mesh.faces().size(); ++step) {
    const GroundMesh::Face& face = faceAt(mesh, current);
    if (stopAt(face)) return current;
    const auto& vertices = mesh.vertices();
    const Eigen::Vector2d a = vertices[face.vertices[0]].payload.position.head<2>();
    const Eigen::Vector2d b = vertices[face.vertices[1]].payload.position.head<2>();
    const Eigen::Vector2d c = vertices[face.vertices[2]].payload.position.head<2>();
    std::uint64_t next = 0;
    // Corners must run counter-clockwise: a negative product then puts the point strictly beyond
    // that side, and neighbors[i] is the face across the side opposite corner i. With a = (0, 0),
    // b = (1, 0) and point (0.5, -1) the product is -1, so the walk crosses to neighbors[2]. Point
    // (0.5, 0) gives 0 and stays. A point beyond two sides takes the first one tested.
    if (cross2(b - a, point - a) < 0.0) {
      next = face.neighbors[2];
    } else if (cross2(c - b, point - b) < 0.0) {
      next = face.neighbors[0];
    } else if (cross2(a - c, point - c) < 0.0) {
      next = face.neighbors[1];
    } else {
      return current;
    }
    // No neighbour on that side: the point lies across the mesh's border.
    if (next == 0) return 0;
    current = next;
  }
  return 0;
}

// Only z can come from the face; x and y are always the vertices'. Two faces sharing a vertex may
// therefore place it at different heights.
std::array<Eigen::Vector3d, 3> cornersOf(const GroundMesh& mesh, const GroundMesh::Face& face) {
  std::array<Eigen::Vector3d, 3> corners;
  for (std::size_t i = 0; i < 3; ++i) {
    corners[i] = mesh.vertices()[face.vertices[i]].payload.position;
    if (face.payload.altitudesSet) corners[i].z() = face.payload.altitudes[i];
  }
  return corners;
}

// Inverted on purpose, so the first extend sets both corners. If nothing extends it, the minimum
// stays above the maximum, and the box functions below return it that way.
Box2d emptyBox() {
  return {Eigen::Vector2d::Constant(DBL_MAX), Eigen::Vector2d::Constant(-DBL_MAX)};
}

void extend(Box2d& box, const Eigen::Vector3d& position) {
  box.first = box.first.cwiseMin(position.head<2>());
  box.second = box.second.cwiseMax(position.head<2>());
}

Box2d widen(Box2d box, double margin) {
  box.first.array() -= margin;
  box.second.array() += margin;
  return box;
}

}  // namespace

void FacePayload::merge(const FacePayload& other) {
  measurements.insert(measurements.end(), other.measurements.begin(), other.measurements.end());
  enabled = enabled || other.enabled;
}

std::uint64_t locateFace(const GroundMesh& mesh, const Eigen::Vector2d& point,
                         std::uint64_t startFace) {
  // Must precede begin(), which has no element to read in an empty mesh. It also means that an
  // unknown startFace yields 0 here instead of throwing.
  if (mesh.faces().empty()) return 0;
  const std::uint64_t start = startFace == 0 ? mesh.faces().begin()->first : startFace;
  return walk(mesh, start, point, [](const GroundMesh::Face&) { return false; });
}

std::uint64_t addMeasurementToMesh(const FaceMeasurement& measurement, GroundMesh& mesh,
                                   std::uint64_t startFace) {
  const std::uint64_t found = locateFace(mesh, measurement.point.head<2>(), startFace);
  if (found == 0) return 0;
  FacePayload& payload = mesh.faces().at(found).payload;
  // Appended without a search for duplicates, so adding the same measurement twice stores it
  // twice.
  payload.measurements.push_back(measurement);
  payload.enabled = true;
  return found;
}

std::array<Eigen::Vector3d, 3> getFaceVertices(const GroundMesh& mesh, std::uint64_t faceId) {
  return cornersOf(mesh, faceAt(mesh, faceId));
}

// Removes the measurements only; the enabled flags and altitudes stay as they were.
void clearMeshMeasurements(GroundMesh& mesh) {
  for (auto& [id, face] : mesh.faces()) face.payload.measurements.clear();
}

// Leaves altitudesSet false, so getFaceVertices goes on reading the vertices' z until a caller
// sets the flag. Faces already flagged keep their own altitudes.
void setFaceAltitudesFromVertices(GroundMesh& mesh) {
  for (auto& [id, face] : mesh.faces()) {
    if (face.payload.altitudesSet) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      face.payload.altitudes[i] = mesh.vertices()[face.vertices[i]].payload.position.z();
    }
  }
}

// Each vertex gets the mean over the flagged faces that touch it: altitudes 10 and 14 give 12.
// Unflagged faces do not contribute, and a vertex without a flagged face keeps its z.
void setVerticesFromFaceAltitudes(GroundMesh& mesh) {
  std::vector<double> sums(mesh.vertices().size(), 0.0);
  std::vector<std::size_t> counts(mesh.vertices().size(), 0);
  for (auto& [id, face] : mesh.faces()) {
    if (!face.payload.altitudesSet) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      sums[face.vertices[i]] += face.payload.altitudes[i];
      ++counts[face.vertices[i]];
    }
    // Once the heights are in the vertices, the flag must go, or the corners would still show the
    // face's old altitudes instead of the averages.
    face.payload.altitudesSet = false;
  }
  for (std::size_t v = 0; v < sums.size(); ++v) {
    if (counts[v] > 0) {
      mesh.vertices()[v].payload.position.z() = sums[v] / static_cast<double>(counts[v]);
    }
  }
}

RayHit rayIntersectsTriangle(const Ray& ray, const Eigen::Vector3d& p0, const Eigen::Vector3d& p1,
                             const Eigen::Vector3d& p2, bool cullBackFaces, double& distance) {
  const Eigen::Vector3d e1 = p1 - p0;
  const Eigen::Vector3d e2 = p2 - p0;
  const Eigen::Vector3d p = ray.direction.cross(e2);
  // For a ray straight down from (0.25, 0.25, 10) onto the triangle (0, 0, 0), (1, 0, 0), (0, 1,
  // 0), det is 1, u and v are 0.25 and the distance is 10. Positive means a front face, here one
  // whose corners run counter-clockwise seen from above. The value grows with the direction's
  // length and the triangle's area, while the parallel bound is fixed. That test must come before
  // the divisions by det.
  const double det = e1.dot(p);
  if (std::abs(det) < kParallelDeterminant) return RayHit::PARALLEL;
  if (cullBackFaces && det < 0.0) return RayHit::BACK_FACE;
  const Eigen::Vector3d s = ray.origin - p0;
  const double u = s.dot(p) / det;
  // u and v are the weights of p1 and p2, and their bounds include the triangle's sides. Dividing
  // by det also corrects the sign for back faces when they are not culled.
  if (u < 0.0 || u > 1.0) return RayHit::MISS;
  const Eigen::Vector3d q = s.cross(e1);
  const double v = ray.direction.dot(q) / det;
  if (v < 0.0 || u + v > 1.0) return RayHit::MISS;
  distance = e2.dot(q) / det;
  return RayHit::HIT;
}

// Drops the distance, so a HIT here may also lie behind the ray's origin.
RayHit rayIntersectsTriangle(const Ray& ray, const Eigen::Vector3d& p0, const Eigen::Vector3d& p1,
                             const Eigen::Vector3d& p2, bool cullBackFaces) {
  double distance = 0.0;
  return rayIntersectsTriangle(ray, p0, p1, p2, cullBackFaces, distance);
}

// Tests every face, disabled ones included, so the cost grows with the size of the mesh. Back
// faces are culled: a ray from below passes through faces that run counter-clockwise seen from
// above.
std::optional<std::pair<std::uint64_t, double>> rayIntersectsMesh(const Ray& ray,
                                                                  const GroundMesh& mesh) {
  std::optional<std::pair<std::uint64_t, double>> nearest;
  for (const auto& [id, face] : mesh.faces()) {
    // the face in hand: looking it up again by id took most of the scan
    const std::array<Eigen::Vector3d, 3> corners = cornersOf(mesh, face);
    double distance = 0.0;
    if (rayIntersectsTriangle(ray, corners[0], corners[1], corners[2], true, distance) !=
        RayHit::HIT) {
      continue;
    }
    // A face behind the origin is not what the ray sees.
    if (distance < 0.0) continue;
    // The strict comparison keeps the face visited first when two are equally far, as on a shared
    // side.
    if (!nearest || distance < nearest->second) nearest = std::make_pair(id, distance);
  }
  return nearest;
}

Box2d getMeshBoundingBox(const GroundMesh& mesh, double margin) {
  Box2d box = emptyBox();
  for (const auto& vertex : mesh.vertices()) extend(box, vertex.payload.position);
  return widen(box, margin);
}

// Spans the whole triangles of the qualifying faces, not just their measured points. A minimum of
// 0 takes in all faces.
Box2d getMeshMeasurementsBoundingBox(const GroundMesh& mesh, std::size_t minMeasurements,
                                     double margin) {
  Box2d box = emptyBox();
  for (const auto& [id, face] : mesh.faces()) {
    if (face.payload.measurements.size() < minMeasurements) continue;
    for (const std::uint64_t v : face.vertices) extend(box, mesh.vertices()[v].payload.position);
  }
  return widen(box, margin);
}

void disableEmptyFaces(GroundMesh& mesh, const Box2d& box, std::size_t minMeasurements,
                       std::size_t maxSteps) {
  const Eigen::Vector2d centre = (box.first + box.second) / 2.0;
  // The walks head for the box's centre and for one point beyond each side. A box from (0, 0) to
  // (200, 100) gives (100, 50), (-100, 50), (300, 50), (100, -100) and (100, 200).
  const std::array<Eigen::Vector2d, 5> probes = {
      centre, Eigen::Vector2d(box.first.x() - kProbeOffset, centre.y()),
      Eigen::Vector2d(box.second.x() + kProbeOffset, centre.y()),
      Eigen::Vector2d(centre.x(), box.first.y() - kProbeOffset),
      Eigen::Vector2d(centre.x(), box.second.y() + kProbeOffset)};
  for (auto& [id, face] : mesh.faces()) {
    bool supported = false;
    for (const Eigen::Vector2d& probe : probes) {
      // Counts the visited faces with too few measurements, starting anew for each probe. With
      // maxSteps 2, a face with enough of them still counts after two poor ones, but not after
      // three; with 0 only the starting face itself can qualify.
      std::size_t steps = 0;
      const auto stopAt = [&](const GroundMesh::Face& visited) {
        if (steps > maxSteps) return true;
        if (visited.payload.measurements.size() >= minMeasurements) return true;
        ++steps;
        return false;
      };
      // stopAt returns true both on success and when the steps are used up, so the count has to
      // tell the two apart.
      if (walk(mesh, id, probe, stopAt) != 0 && steps <= maxSteps) {
        supported = true;
        break;
      }
    }
    // Overwrites the old flag either way, so a disabled face can be enabled again. The walks read
    // measurements and never this flag, so the order of the faces does not affect the outcome.
    face.payload.enabled = supported;
  }
}

void saveGroundMeshTo3dFile(const GroundMesh& mesh, const std::string& path) {
  std::ofstream out = velmora::sys::file::ofstream(path);
  if (!out) return;
  // The usual six digits would print a northing such as 4000000.25 as 4e+06.
  const Eigen::IOFormat fullPrecision(15);
  out << "# " << mesh.faces().size() << " faces\n";
  std::uint64_t written = 0;
  for (const auto& [id, face] : mesh.faces()) {
    for (const Eigen::Vector3d& corner : getFaceVertices(mesh, id)) {
      out << "v " << corner.transpose().format(fullPrecision) << '\n';
    }
    // OBJ indices start at 1 and run through the whole file. No corner is shared, so the second
    // face refers to 4, 5 and 6, and neighbours with different altitudes stay apart.
    out << "f " << written + 1 << ' ' << written + 2 << ' ' << written + 3 << '\n';
    written += 3;
  }
}

}  // namespace quarn::surface
