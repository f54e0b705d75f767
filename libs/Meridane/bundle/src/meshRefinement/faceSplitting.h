#pragma once

// Longest-edge bisection of the ground mesh's faces whose matches say they
// are not flat: a face is cut at the midpoint of its longest side, and a
// neighbour whose own longest side is another one is cut first, so that no
// vertex ends inside another face's side. The measurements of the removed
// faces go to the new faces under them.

#include <cstdint>
#include <vector>

#include "Meridane/bundle/include/bundle/meshRefinement/refinementParameters.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle {

// Metres: gaps this long or longer say nothing about a face's flatness.
constexpr double kFaceErrorCutoffM = 40.0;

// Side k of a face is the side opposite its vertex k; the longest one by 3-D
// length, the lower number on a tie.
int longestSide(const surface::GroundMesh& mesh, const surface::GroundMesh::Face& face);

// The mean length of the gaps, shorter than kFaceErrorCutoffM, between the
// two rays' points on the face's plane over its measurements; NaN when none
// qualifies. Throws std::out_of_range for an unknown face or a measurement
// naming an unknown edge or feature.
double faceError(const graph::CameraGraph& graph, const surface::GroundMesh& mesh,
                 std::uint64_t faceId);

// Splits the faces on the side (low, high) into two each at its midpoint
// (the new vertex, group 0, goes to `newVertex`) and returns the removed
// faces' payloads in increasing face-id order. Returns nothing and changes
// nothing when the side lies on no face or on more than two. Throws
// std::runtime_error, changing nothing, when a face on the side has no
// third vertex.
std::vector<surface::FacePayload> splitEdge(surface::GroundMesh& mesh, std::uint64_t low,
                                            std::uint64_t high, std::uint64_t& newVertex);

// Adds the halves (c, a, m) and (c, b, m) of the removed face `vertices`,
// c being its first vertex that is neither a nor b, each enabled and without
// measurements. Throws std::runtime_error when there is no such vertex.
void splitFaceOnEdge(surface::GroundMesh& mesh, const surface::GroundMesh::Triple& vertices,
                     std::uint64_t a, std::uint64_t b, std::uint64_t m);

// One refinement pass: every face with enough measurements and size whose
// faceError exceeds the threshold proposes its longest side, and the sides
// are bisected longest first. The face errors are taken on up to
// `numThreads` threads; the mesh comes out the same on any number.
// Measurements that fall outside the mesh are dropped. Throws
// std::runtime_error, before changing anything, when a face repeats a
// vertex.
void refineMeshPass(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                    const RefineMeshOnGraphParameters& parameters, std::uint64_t numThreads = 1);

// The median longest side of the faces with more than `minMeasurements`
// measurements, the size the refinement gives well measured ground; NaN
// when no face has that many.
double measuredFaceSide(const surface::GroundMesh& mesh, std::uint64_t minMeasurements);

// One pass over the faces too sparsely measured for refineMeshPass: every
// face with a measurement whose longest side is longer than `longestSideM`
// proposes it, and the sides are bisected as there.
void splitSparseFacesPass(surface::GroundMesh& mesh, double longestSideM);

}  // namespace quarn::bundle
