/*
 * Routes a composition request to the function that carries it out, which can be swapped at run
 * time through one atomic pointer shared by the process. A request is built for either an
 * elevation model or a mesh, and composeImageWithGroundModel hands it to whichever composer is
 * current. compositionUnavailable has a composer's signature but ends in an error chosen by pixel
 * type and ground model.
 */
#include <atomic>
#include <stdexcept>
#include <type_traits>

#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"

namespace quarn::stitching {
namespace {

// Null stands for composeTyped; constant-initialised, so that a replacement made while the
// program starts finds it.
std::atomic<TypedComposer> g_replacement{nullptr};

// The width of one pixel of the tiler's grid, in projected units.
double pixelWidth(const Tiler& tiler) { return tiler.getPxToUnitsMatrix().col(0).head<2>().norm(); }

}  // namespace

// Sets only dsm, by address, so the ground data must outlive the request. The mesh constructor
// does the same with mesh, and compositionUnavailable tells the two kinds apart by dsm being
// non-null.
TypedCompositionRequest::TypedCompositionRequest(image::ImageBase& image,
                                                 geocamera::RigManager& rigs,
                                                 const CameraMap& cameraMap,
                                                 const DsmGroundModelInputData& ground, Tiler& grid)
    : composite(image),
      rigManager(rigs),
      cameras(cameraMap),
      dsm(&ground),
      tiler(grid),
      gsd(pixelWidth(grid)) {}

TypedCompositionRequest::TypedCompositionRequest(image::ImageBase& image,
                                                 geocamera::RigManager& rigs,
                                                 const CameraMap& cameraMap,
                                                 const surface::GroundMesh& ground, Tiler& grid)
    : composite(image),
      rigManager(rigs),
      cameras(cameraMap),
      mesh(&ground),
      tiler(grid),
      gsd(pixelWidth(grid)) {}

TypedCompositionResult composeImageWithGroundModel(TypedCompositionRequest& request) {
  return typedComposer()(request);
}

TypedCompositionResult compositionUnavailable(TypedCompositionRequest& request) {
  // The visit recovers the static pixel type that refuseComposition needs as a template argument.
  // The lambda has no return statement although it promises an int, so refuseComposition must not
  // return.
  image::visitImage(request.composite, 0, [&request](auto& typed) -> int {
    using T = typename std::remove_reference_t<decltype(typed)>::pixel_t;
    if (request.dsm != nullptr) refuseComposition<T, DsmGroundModel>();
    refuseComposition<T, MeshGroundModel>();
  });
  throw std::logic_error("No composition of the composite's pixel type in this build");
}

TypedComposer typedComposer() {
  // Loaded once into a local, so that the pointer tested is the pointer returned even if another
  // thread replaces it in between.
  const TypedComposer replacement = g_replacement.load();
  return replacement != nullptr ? replacement : &composeTyped;
}

// Passing null restores composeTyped. The result is never null, so a caller can keep it and pass
// it back later to undo the replacement.
TypedComposer replaceTypedComposer(TypedComposer composer) {
  const TypedComposer previous = g_replacement.exchange(composer);
  return previous != nullptr ? previous : &composeTyped;
}

}  // namespace quarn::stitching
