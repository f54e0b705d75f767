/*
 * Cuts the mesh's face list into runs of similar measurement count, hands them to threads and
 * builds a reproducible mean on top. The list, the run starts and the calls must all refer to the
 * same unchanged mesh, as runs are plain index ranges into a list of pointers.
 */
#include "Meridane/bundle/src/meshRefinement/faceRuns.h"

#include <limits>

#include "Meridane/bundle/src/shareOut.h"

namespace quarn::bundle {

FaceList facesInOrder(const surface::GroundMesh& mesh) {
  FaceList faces;
  faces.reserve(mesh.faces().size());
  for (const auto& [id, face] : mesh.faces()) faces.push_back(&face);
  return faces;
}

std::vector<std::size_t> faceRunStarts(const FaceList& faces) {
  std::vector<std::size_t> starts;
  // Starts full so that the first face opens a run. Faces with 1500, 600 and 100 measurements give
  // starts 0 and 2: the second face brings the run to 2100, and the third begins a new one.
  std::size_t measurements = kRunMeasurements;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (measurements >= kRunMeasurements) {
      starts.push_back(i);
      measurements = 0;
    }
    measurements += faces[i]->payload.measurements.size();
  }
  return starts;
}

void forEachFaceRun(const FaceList& faces, const std::vector<std::size_t>& starts,
                    std::uint64_t numThreads,
                    const std::function<void(std::size_t, std::size_t, std::size_t)>& each) {
  shareOut(starts.size(), starts.size() < kThreadedRuns ? 1 : numThreads, {}, [&](std::size_t run) {
    const std::size_t last = run + 1 < starts.size() ? starts[run + 1] : faces.size();
    each(run, starts[run], last);
  });
}

double meanOfFaceTerms(
    const surface::GroundMesh& mesh, std::uint64_t numThreads, std::uint64_t countPerTerm,
    const std::function<void(const surface::GroundMesh::Face&, std::vector<double>&)>& addTerms) {
  const FaceList faces = facesInOrder(mesh);
  const std::vector<std::size_t> starts = faceRunStarts(faces);
  // One vector per run lets threads append without locking.
  std::vector<std::vector<double>> terms(starts.size());
  forEachFaceRun(faces, starts, numThreads,
                 [&](std::size_t run, std::size_t first, std::size_t last) {
                   for (std::size_t i = first; i < last; ++i) addTerms(*faces[i], terms[run]);
                 });
  double sum = 0.0;
  std::uint64_t count = 0;
  // Summed on the calling thread in run order, because floating-point addition depends on its
  // order.
  for (const std::vector<double>& runTerms : terms) {
    for (const double term : runTerms) sum += term;
    count += countPerTerm * runTerms.size();
  }
  return count == 0 ? std::numeric_limits<double>::quiet_NaN() : sum / static_cast<double>(count);
}

}  // namespace quarn::bundle
