#pragma once

// One call of the composition's mesh entry over a level mesh at 0 that covers the mosaic, with
// every setting of LevelGroundRun in reach of the test before the call.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/testing/LevelGroundRun.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace quarn::stitching::testing {

struct MeshRun : LevelGroundRun {
  surface::GroundMesh mesh;
  Settings::Oblique oblique = Settings::Oblique::NONE;

  // The mesh reaches a mosaic tile beyond the mosaic on every side.
  MeshRun(CameraMap c, Tiler t) : LevelGroundRun(std::move(c), std::move(t)) {
    const Eigen::Matrix3d& m = tiler.getPxToUnitsMatrix();
    const double margin = 256.0 * std::abs(m(0, 0));
    const Eigen::Vector2d corner(m(0, 2), m(1, 2));
    const Eigen::Vector2d far =
        corner + Eigen::Vector2d(m(0, 0) * static_cast<double>(tiler.cols()),
                                 m(1, 1) * static_cast<double>(tiler.rows()));
    const Eigen::Vector2d low = corner.cwiseMin(far).array() - margin;
    const Eigen::Vector2d high = corner.cwiseMax(far).array() + margin;
    mesh = levelMesh({low, high}, 0.0);
  }

  // Composes every tile as pixels of T on the mesh into `folder`; the run's status.
  template <typename T>
  std::uint32_t composeOnMesh(const std::string& folder) {
    geocamera::RigManager rigs{cameradb::CameraXmlStrings{}};
    image::Image<T> composite = compositeOf<T>();
    TypedCompositionRequest request(composite, rigs, cameras, mesh, tiler);
    return run(request, folder, oblique);
  }
};

}  // namespace quarn::stitching::testing
