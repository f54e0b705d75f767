#include "Meridane/bundle/src/ceresProblemSetup.h"

#include <algorithm>

#include <omp.h>

#include "Meridane/bundle/include/bundle/qualityAssesment.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/shareOut.h"
#include "Velmora/sys/System.h"

namespace quarn::bundle::detail {

CameraGroups::CameraGroups(const graph::CameraGraph& graph, std::uint64_t nodeCount) {
  const auto& nodes = graph.nodes();
  const std::uint64_t count = std::min<std::uint64_t>(nodeCount, nodes.size());
  for (std::uint64_t i = 0; i < count; ++i) {
    if (nodes[i].payload.enabled) m_ids.push_back(nodes[i].payload.group);
  }
  std::sort(m_ids.begin(), m_ids.end());
  m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
  // Without an enabled camera one problem still takes the faces' priors.
  if (m_ids.empty()) m_ids.push_back(0);
}

std::size_t CameraGroups::indexOf(std::uint64_t group) const {
  const auto found = std::lower_bound(m_ids.begin(), m_ids.end(), group);
  if (found == m_ids.end() || *found != group) return m_ids.size();
  return static_cast<std::size_t>(found - m_ids.begin());
}

namespace {

bool isDegenerate(const surface::GroundMesh::Face& face) {
  const auto& v = face.vertices;
  return v[0] == v[1] || v[1] == v[2] || v[0] == v[2];
}

}  // namespace

namespace {

// Faces whose measurements one hand-out admits, and hand-outs per thread of a batch: the faces
// admitted before they are handed on, few enough that their admissions stay in the caches.
constexpr std::size_t kFacesPerShare = 64;
constexpr std::size_t kSharesPerThread = 4;

// Replaces `admitted` with the measurements of `face` that the set-up admits, in list order,
// with each camera's group index: none for a face that contributes none.
void admit(const graph::CameraGraph& graph, std::uint64_t nodeCount,
           const surface::GroundMesh& mesh, const CameraGroups& groups,
           std::uint64_t minMeasurements, std::uint64_t faceId,
           const surface::GroundMesh::Face& face, std::vector<AdmittedMeasurement>& admitted) {
  admitted.clear();
  const auto& measurements = face.payload.measurements;
  if (measurements.size() < minMeasurements || measurements.empty() || isDegenerate(face)) {
    return;
  }
  const auto& nodes = graph.nodes();
  const auto& vertices = mesh.vertices();
  // The shared vertices' plane, also for a face with heights of its own.
  const surface::Plane plane = trianglePlane({vertices[face.vertices[0]].payload.position,
                                              vertices[face.vertices[1]].payload.position,
                                              vertices[face.vertices[2]].payload.position});
  const Eigen::Vector3d normal = plane.normal();
  for (const surface::FaceMeasurement& measurement : measurements) {
    const auto& edge = graph.edges().at(measurement.edgeId);
    // A camera paired with itself would name one block twice.
    if (edge.from >= nodeCount || edge.to >= nodeCount || edge.from == edge.to) continue;
    const graph::NodePayload& first = nodes.at(edge.from).payload;
    const graph::NodePayload& second = nodes.at(edge.to).payload;
    AdmittedMeasurement candidate{&edge,
                                  featureRay(first, measurement.match.first),
                                  featureRay(second, measurement.match.second),
                                  groups.indexOf(first.group),
                                  groups.indexOf(second.group),
                                  faceId};
    if (candidate.group1 == groups.count() || candidate.group2 == groups.count()) continue;
    Eigen::Vector3d gap;
    if (computePlaneIntersectionError(first.orientation.coeffs().data(), first.position.data(),
                                      second.orientation.coeffs().data(), second.position.data(),
                                      normal.data(), plane.d, candidate.ray1.data(),
                                      candidate.ray2.data(), gap.data())) {
      admitted.push_back(candidate);
    }
  }
}

}  // namespace

SetupCounts distributeMeasurements(
    const graph::CameraGraph& graph, std::uint64_t nodeCount, const surface::GroundMesh& mesh,
    const CameraGroups& groups, std::uint64_t minMeasurements, std::uint64_t numThreads,
    const std::function<void(const AdmittedMeasurement&, const surface::GroundMesh::Face&)>&
        toGroup,
    const std::function<void(const AdmittedMeasurement&, const surface::GroundMesh::Face&)>&
        toBlock,
    const std::function<void(const FaceInGroup&)>& faceRole) {
  std::vector<const std::pair<const std::uint64_t, surface::GroundMesh::Face>*> faces;
  for (const auto& entry : mesh.faces()) {
    if (entry.second.payload.enabled) faces.push_back(&entry);
  }
  const auto& vertices = mesh.vertices();
  SetupCounts counts;
  std::vector<std::size_t> faceGroups;
  const auto handOn = [&](std::uint64_t faceId, const surface::GroundMesh::Face& face,
                          const std::vector<AdmittedMeasurement>& admitted) {
    const auto& measurements = face.payload.measurements;
    counts.total += measurements.size();
    const std::uint64_t vertexGroup = vertices[face.vertices[0]].payload.group;
    const bool sameGroup = vertices[face.vertices[1]].payload.group == vertexGroup &&
                           vertices[face.vertices[2]].payload.group == vertexGroup;
    std::uint64_t added = 0;
    faceGroups.clear();
    for (const AdmittedMeasurement& measurement : admitted) {
      if (measurement.group1 != measurement.group2) {
        toBlock(measurement, face);
        continue;
      }
      toGroup(measurement, face);
      ++added;
      if (std::find(faceGroups.begin(), faceGroups.end(), measurement.group1) == faceGroups.end()) {
        faceGroups.push_back(measurement.group1);
      }
    }
    std::sort(faceGroups.begin(), faceGroups.end());
    for (const std::size_t group : faceGroups) {
      faceRole({faceId, &face, group, added, sameGroup});
    }
    counts.rejected += measurements.size() - added;
    if (faceGroups.empty() && sameGroup && !isDegenerate(face)) {
      const std::size_t group = groups.indexOf(vertexGroup);
      if (group != groups.count()) faceRole({faceId, &face, group, 0, true});
    }
  };
  // Each face's admissions depend on the face alone, so a batch of faces is admitted side by
  // side and handed on in face order; the batch's buffers are used again by the next.
  const std::size_t batch =
      kFacesPerShare * kSharesPerThread *
      std::max<std::size_t>(1, velmora::sys::system::threadsWithin(numThreads));
  std::vector<std::vector<AdmittedMeasurement>> admitted(std::min(faces.size(), batch));
  for (std::size_t first = 0; first < faces.size(); first += batch) {
    const std::size_t count = std::min(batch, faces.size() - first);
    forEachItem(count, kFacesPerShare, numThreads, [&](std::size_t k) {
      const auto& [faceId, face] = *faces[first + k];
      admit(graph, nodeCount, mesh, groups, minMeasurements, faceId, face, admitted[k]);
    });
    for (std::size_t k = 0; k < count; ++k) {
      handOn(faces[first + k]->first, faces[first + k]->second, admitted[k]);
    }
  }
  return counts;
}

// A team asked for a fixed size is cut to the thread's thread count only when the run time
// may choose the size (dynamic teams).
SerialSparseFactorisation::SerialSparseFactorisation()
    : m_dynamic(omp_get_dynamic()), m_threads(omp_get_max_threads()) {
  omp_set_dynamic(1);
  omp_set_num_threads(1);
}

SerialSparseFactorisation::~SerialSparseFactorisation() {
  omp_set_num_threads(m_threads);
  omp_set_dynamic(m_dynamic);
}

int solverThreads(int threads, const ceres::Problem& problem) {
  const int byWork = problem.NumResidualBlocks() / kResidualBlocksPerSolverThread;
  return std::max(1, std::min(threads, byWork));
}

}  // namespace quarn::bundle::detail
