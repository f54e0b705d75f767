/*
 * Refines the mesh by bisecting the longest sides of chosen faces, either where the measurements
 * disagree with the face or where a measured face is too large. Both passes first collect face ids
 * while the mesh is unchanged, then share one routine that cuts sides in an order that spreads
 * into neighbours with longer sides. Each cut replaces the one or two faces on a side with halves
 * and places their measurements anew. Only the error test runs on several threads; the mesh is
 * changed on the calling thread.
 */
#include "Meridane/bundle/src/meshRefinement/faceSplitting.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Meridane/bundle/src/meshRefinement/faceRuns.h"
#include "Meridane/bundle/src/meshRefinement/measurementErrors.h"

namespace quarn::bundle {

namespace {

using surface::GroundMesh;
using Side = std::pair<std::uint64_t, std::uint64_t>;  // (low vertex, high vertex)

// Multiplying the low vertex first separates sides such as (1, 2) and (4, 7), whose plain
// exclusive or is 3 in both cases.
struct SideHash {
  std::size_t operator()(const Side& side) const {
    return std::hash<std::uint64_t>()(side.first * 0x9E3779B97F4A7C15ull ^ side.second);
  }
};

// A snapshot by value: `face` and `neighbor` are ids that may already be gone when the candidate's
// turn comes, so they are looked up again. A `neighbor` of 0 stands for no face across the side.
struct EdgeSplitCandidate {
  Side side;
  double length = 0.0;
  std::uint64_t face = 0;
  std::uint64_t neighbor = 0;
};

const char* const kRepeatedVertices = "Mesh::splitFaceOnEdge - face has repeated vertices";

// The ends of side k: the vertices after k.
Side sideOf(const GroundMesh::Face& face, int k) {
  const std::uint64_t a = face.vertices[static_cast<std::size_t>((k + 1) % 3)];
  const std::uint64_t b = face.vertices[static_cast<std::size_t>((k + 2) % 3)];
  return std::minmax(a, b);
}

double sideLength(const GroundMesh& mesh, const GroundMesh::Face& face, int k) {
  const Side side = sideOf(face, k);
  return (mesh.vertices()[side.first].payload.position -
          mesh.vertices()[side.second].payload.position)
      .norm();
}

// Neighbour k lies across side k, the side opposite vertex k, so one index selects both.
EdgeSplitCandidate candidateOf(const GroundMesh& mesh, const GroundMesh::Face& face) {
  const int k = longestSide(mesh, face);
  return {sideOf(face, k), sideLength(mesh, face, k), face.id,
          face.neighbors[static_cast<std::size_t>(k)]};
}

bool hasThirdVertex(const GroundMesh::Triple& vertices, std::uint64_t a, std::uint64_t b) {
  return std::any_of(vertices.begin(), vertices.end(),
                     [&](std::uint64_t v) { return v != a && v != b; });
}

bool repeatsVertex(const GroundMesh::Triple& v) {
  return v[0] == v[1] || v[1] == v[2] || v[2] == v[0];
}

// Both limits are strict. Testing the shortest side rather than the longest also stops thin faces
// from being cut further.
bool splitCandidate(const GroundMesh& mesh, const GroundMesh::Face& face,
                    const RefineMeshOnGraphParameters& parameters) {
  if (face.payload.measurements.size() <= parameters.minMeasurementsPerFace) return false;
  const double shortest =
      std::min({sideLength(mesh, face, 0), sideLength(mesh, face, 1), sideLength(mesh, face, 2)});
  return shortest > parameters.minFaceSizeMeters;
}

// Splits the side and hands the removed faces' measurements back to the
// mesh, walking from the new vertex's faces.
void bisect(GroundMesh& mesh, const Side& side) {
  std::uint64_t middle = 0;
  const std::vector<surface::FacePayload> removed =
      splitEdge(mesh, side.first, side.second, middle);
  // Nothing was cut, for instance because an earlier split already replaced this side; `middle` is
  // then not a valid result.
  if (removed.empty()) return;
  std::uint64_t hint = mesh.vertices()[middle].faces.front();
  for (const surface::FacePayload& payload : removed) {
    for (const surface::FaceMeasurement& measurement : payload.measurements) {
      // Measurements of one face lie close together, so each search starts from the last face
      // found; a result of 0 leaves the hint at a usable face.
      const std::uint64_t face = surface::addMeasurementToMesh(measurement, mesh, hint);
      if (face != 0) hint = face;
    }
  }
}

}  // namespace

// Returns the index of the vertex opposite the longest side. On equal lengths the lowest index
// wins, which makes repeated calls for an unchanged face agree.
int longestSide(const GroundMesh& mesh, const GroundMesh::Face& face) {
  int longest = 0;
  double length = sideLength(mesh, face, 0);
  for (int k = 1; k < 3; ++k) {
    const double candidate = sideLength(mesh, face, k);
    if (candidate > length) {
      longest = k;
      length = candidate;
    }
  }
  return longest;
}

// The mean of the gaps that addFaceGaps collects under the cutoff. NaN for no gaps keeps an
// unmeasurable face from being picked, as it fails the comparison with the threshold.
double faceError(const graph::CameraGraph& graph, const GroundMesh& mesh, std::uint64_t faceId) {
  std::vector<double> gaps;
  addFaceGaps(graph, mesh, faceId, kFaceErrorCutoffM, gaps);
  double sum = 0.0;
  for (const double gap : gaps) sum += gap;
  return gaps.empty() ? std::numeric_limits<double>::quiet_NaN()
                      : sum / static_cast<double>(gaps.size());
}

// Returns the payloads of the faces it replaced, whose measurements the caller must place again.
// An empty result means that the mesh and `newVertex` are untouched. Throws std::out_of_range for
// a vertex the mesh lacks.
std::vector<surface::FacePayload> splitEdge(GroundMesh& mesh, std::uint64_t low, std::uint64_t high,
                                            std::uint64_t& newVertex) {
  const std::vector<std::uint64_t>& first = mesh.vertices().at(low).faces;
  const std::vector<std::uint64_t>& second = mesh.vertices().at(high).faces;
  if (first.empty() || second.empty()) return {};
  std::vector<std::uint64_t> common;
  // The intersection relies on both incident lists being in increasing order.
  std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                        std::back_inserter(common));
  // A face over a repeated vertex sits twice in its incident list.
  common.erase(std::unique(common.begin(), common.end()), common.end());
  // A side with no face has nothing to split, and one shared by more than two faces is refused.
  if (common.empty() || common.size() > 2) return {};
  // All faces are checked before the first change, so a throw here leaves the mesh as it was.
  for (const std::uint64_t face : common) {
    if (!hasThirdVertex(mesh.faces().at(face).vertices, low, high)) {
      throw std::runtime_error(kRepeatedVertices);
    }
  }
  surface::VertexPayload middle;
  middle.position =
      0.5 * (mesh.vertices()[low].payload.position + mesh.vertices()[high].payload.position);
  newVertex = mesh.addVertex(middle);
  std::vector<surface::FacePayload> removed;
  // `common` holds copies of the ids, so removing faces, which alters the incident lists, does not
  // disturb this loop.
  for (const std::uint64_t faceId : common) {
    GroundMesh::Face face = mesh.removeFace(faceId);
    splitFaceOnEdge(mesh, face.vertices, low, high, newVertex);
    removed.push_back(std::move(face.payload));
  }
  return removed;
}

// Expects the original face to be removed already. Vertices (1, 2, 3) cut on side 1-2 at vertex 9
// become faces (3, 1, 9) and (3, 2, 9), both enabled and without measurements.
void splitFaceOnEdge(GroundMesh& mesh, const GroundMesh::Triple& vertices, std::uint64_t a,
                     std::uint64_t b, std::uint64_t m) {
  const auto third = std::find_if(vertices.begin(), vertices.end(),
                                  [&](std::uint64_t v) { return v != a && v != b; });
  if (third == vertices.end()) throw std::runtime_error(kRepeatedVertices);
  surface::FacePayload fresh;
  fresh.enabled = true;
  mesh.addFace(*third, a, m, fresh);
  mesh.addFace(*third, b, m, fresh);
}

namespace {

// Checked before a pass picks its faces, so that a bad mesh is left as it
// was.
void requireDistinctVertices(const GroundMesh& mesh) {
  for (const auto& [id, face] : mesh.faces()) {
    if (repeatsVertex(face.vertices)) throw std::runtime_error(kRepeatedVertices);
  }
}

// Bisects the longest side of every face in `picked` (ids in increasing
// order, so that the first face to propose a side keeps it), longest sides
// first, cutting a neighbour's own longest side before a side it shares.
void bisectPickedFaces(GroundMesh& mesh, const std::vector<std::uint64_t>& picked) {
  std::unordered_map<Side, EdgeSplitCandidate, SideHash> proposed;
  for (const std::uint64_t id : picked) {
    const EdgeSplitCandidate candidate = candidateOf(mesh, mesh.faces().at(id));
    // The two faces beside a side may both propose it; emplace ignores the second, so the side is
    // queued once.
    proposed.emplace(candidate.side, candidate);
  }
  std::vector<EdgeSplitCandidate> stack;
  stack.reserve(proposed.size());
  for (const auto& [side, candidate] : proposed) stack.push_back(candidate);
  proposed.clear();
  // Increasing length puts the longest side at the back, where the stack is read.
  std::sort(
      stack.begin(), stack.end(),
      [](const EdgeSplitCandidate& a, const EdgeSplitCandidate& b) { return a.length < b.length; });

  // Faces whose candidate waits on the stack for a neighbour: on sides of
  // equal length the propagation could otherwise come back round to them.
  std::unordered_set<std::uint64_t> waiting;
  // Suppose face A's longest side is 10 and the neighbour across it has one of 14. The neighbour's
  // candidate goes on top and is cut first; A's candidate then comes back up, finds that neighbour
  // gone and is cut too. Going to a neighbour never leads to a shorter side, so only ties could
  // circle, and `waiting` ends those.
  while (!stack.empty()) {
    const EdgeSplitCandidate current = stack.back();
    const auto neighbor = mesh.faces().find(current.neighbor);
    if (current.neighbor == 0 || neighbor == mesh.faces().end() ||
        waiting.count(current.neighbor) != 0) {
      bisect(mesh, current.side);
      stack.pop_back();
      waiting.erase(current.face);
      continue;
    }
    const EdgeSplitCandidate next = candidateOf(mesh, neighbor->second);
    // The side is the longest of both faces, so a single cut divides the two together.
    if (next.side == current.side) {
      bisect(mesh, current.side);
      stack.pop_back();
      waiting.erase(current.face);
      continue;
    }
    waiting.insert(current.face);
    stack.push_back(next);
  }
}

}  // namespace

// The threads only read the mesh, and the face pointers are not used once cutting starts, since it
// removes faces. The flags are gathered in face order, which gives bisectPickedFaces its
// increasing ids.
void refineMeshPass(const graph::CameraGraph& graph, GroundMesh& mesh,
                    const RefineMeshOnGraphParameters& parameters, std::uint64_t numThreads) {
  requireDistinctVertices(mesh);
  const FaceList faces = facesInOrder(mesh);
  // One flag a face, each written by its own run.
  std::vector<char> split(faces.size(), 0);
  forEachFaceRun(faces, faceRunStarts(faces), numThreads,
                 [&](std::size_t, std::size_t first, std::size_t last) {
                   for (std::size_t i = first; i < last; ++i) {
                     // The cheap count and size tests come first, so faceError runs only for faces
                     // that pass them.
                     const GroundMesh::Face& face = *faces[i];
                     // NaN never exceeds the threshold.
                     split[i] = splitCandidate(mesh, face, parameters) &&
                                faceError(graph, mesh, face.id) > parameters.faceErrorThreshold;
                   }
                 });
  std::vector<std::uint64_t> picked;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (split[i] != 0) picked.push_back(faces[i]->id);
  }
  bisectPickedFaces(mesh, picked);
}

// Gives the median longest side of the faces with more than `minMeasurements` measurements, or NaN
// if there are none. For an even number it is the upper middle value: 4, 6, 8, 10 gives 8.
double measuredFaceSide(const GroundMesh& mesh, std::uint64_t minMeasurements) {
  std::vector<double> sides;
  for (const auto& [id, face] : mesh.faces()) {
    if (face.payload.measurements.size() <= minMeasurements) continue;
    sides.push_back(sideLength(mesh, face, longestSide(mesh, face)));
  }
  if (sides.empty()) return std::numeric_limits<double>::quiet_NaN();
  const auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
  std::nth_element(sides.begin(), middle, sides.end());
  return *middle;
}

// Halves made here are not examined again in the same pass: with a limit of 10, a side of 50
// leaves two of 25 for later passes. A NaN limit picks no face.
void splitSparseFacesPass(GroundMesh& mesh, double longestSideM) {
  requireDistinctVertices(mesh);
  std::vector<std::uint64_t> picked;
  for (const auto& [id, face] : mesh.faces()) {
    if (!face.payload.measurements.empty() &&
        sideLength(mesh, face, longestSide(mesh, face)) > longestSideM) {
      picked.push_back(id);
    }
  }
  bisectPickedFaces(mesh, picked);
}

}  // namespace quarn::bundle
