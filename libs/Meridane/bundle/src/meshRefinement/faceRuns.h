#pragma once

// Work over the mesh's faces shared between threads in runs of consecutive
// faces (face-id order). A run's extent depends on the mesh alone, never on
// the thread count, and every run writes only its own results, so that what
// the runs compute is the same on any number of threads.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle {

// Measurements a run takes: enough to outweigh handing it to a thread.
constexpr std::size_t kRunMeasurements = 2000;

// Meshes of fewer runs, a few milliseconds of work, stay on the calling
// thread.
constexpr std::size_t kThreadedRuns = 8;

using FaceList = std::vector<const surface::GroundMesh::Face*>;

// The mesh's faces in face-id order; the pointers live as long as the faces.
FaceList facesInOrder(const surface::GroundMesh& mesh);

// The index in `faces` of each run's first face: a run ends with the face
// that brings its measurements to kRunMeasurements or more. Empty for no
// faces.
std::vector<std::size_t> faceRunStarts(const FaceList& faces);

// Calls `each(run, first, last)` for every run, `first` and `last` (one
// past the end) being indices in `faces`, on up to `numThreads` threads:
// on the calling thread for fewer than kThreadedRuns runs. A run's
// exception is rethrown here once all have ended.
void forEachFaceRun(const FaceList& faces, const std::vector<std::size_t>& starts,
                    std::uint64_t numThreads,
                    const std::function<void(std::size_t, std::size_t, std::size_t)>& each);

// The sum of the terms that `addTerms(face, terms)` appends for each face,
// divided by `countPerTerm` times their number; NaN when there is none. The terms
// are added in face order, each face's in the order it gives them, so that
// the mean is the same bits on any number of threads.
double meanOfFaceTerms(
    const surface::GroundMesh& mesh, std::uint64_t numThreads, std::uint64_t countPerTerm,
    const std::function<void(const surface::GroundMesh::Face&, std::vector<double>&)>& addTerms);

}  // namespace quarn::bundle
