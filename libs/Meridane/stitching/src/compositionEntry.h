/*
 * Turns a request into a typed one for pixel type T and ground model G, runs it and returns its
 * status with its outputs. The typed request refers into the result object, so the stages write
 * the blender and both reports straight into what is returned. G selects the DSM or the mesh entry
 * at compile time.
 */
#pragma once

// The definitions of the typed compositions of the composition: 8-bit, 16-bit, float and int
// pixels on a DSM and on the ground mesh. Each (pixel type, ground model) is instantiated in a
// source file of its own.

#include <memory>
#include <type_traits>

#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/src/compositionTemplate.h"

namespace quarn::stitching {

// The match is exact: signed char or double gives false.
template <typename T>
constexpr bool kComposes = std::is_same_v<T, unsigned char> || std::is_same_v<T, unsigned short> ||
                           std::is_same_v<T, float> || std::is_same_v<T, int>;

template <typename T, typename G>
TypedCompositionResult composeTypedAs(TypedCompositionRequest& request) {
  if constexpr (kComposes<T>) {
    image::Image<T>& composite = image::imageCast<T>(request.composite);
    DsmGroundModelInputData meshGround;  // the mesh alone: no DSM tiles, nothing occludes
    meshGround.mesh = request.mesh;
    constexpr bool onDsm = std::is_same_v<G, DsmGroundModel>;
    TypedCompositionResult result;
    // A copy, since the window rule may rewrite it: RATIO 0.5 at mean camera distance 20 and GSD
    // 0.1 becomes PIXEL 100.
    result.blender = request.blender;
    // Filled by position: swapping the two paths or the two GSDs would still compile. request.dsm
    // is dereferenced only on a DSM; a mesh run forces hole filling to false, as composeOnMesh
    // requires.
    const CompositionRequest<T> typed{composite,
                                      request.rigManager,
                                      request.cameras,
                                      onDsm ? *request.dsm : meshGround,
                                      request.tiler,
                                      request.tileIds,
                                      result.blender,
                                      result.radiometryReport,
                                      request.radiometryDebug,
                                      request.progress,
                                      request.outputCallback,
                                      request.tileCallback,
                                      request.threads,
                                      onDsm && request.fillOcclusionHoles,
                                      request.orthomosaicPath,
                                      request.dsmPath,
                                      request.deghost,
                                      request.useGpu,
                                      request.gpu,
                                      result.report,
                                      request.gsd,
                                      request.minElevationGsd};
    // Either entry moves request.radiometry out once its checks pass, so a second run of the same
    // request would have no radiometric correction.
    if constexpr (onDsm) {
      result.status = composeOnDsm<T, CpuTileSteps>(typed, request.colorBalance, request.radiometry,
                                                    request.oblique);
    } else {
      result.status = composeOnMesh<T, CpuTileSteps>(typed, request.colorBalance,
                                                     request.radiometry, request.oblique);
    }
    return result;
  } else {
    // No return follows, so this call must leave by throwing.
    refuseComposition<T, G>();
  }
}

// Keeps including files from instantiating these pairs themselves; each needs its definition in
// one source file.
QUARN_STITCHING_DSM_COMPOSITION(extern template, unsigned char)
QUARN_STITCHING_DSM_COMPOSITION(extern template, unsigned short)
QUARN_STITCHING_DSM_COMPOSITION(extern template, float)
QUARN_STITCHING_DSM_COMPOSITION(extern template, int)
QUARN_STITCHING_MESH_COMPOSITION(extern template, unsigned char)
QUARN_STITCHING_MESH_COMPOSITION(extern template, unsigned short)
QUARN_STITCHING_MESH_COMPOSITION(extern template, float)
QUARN_STITCHING_MESH_COMPOSITION(extern template, int)

}  // namespace quarn::stitching
