#pragma once

// One call of the composition's DSM or mesh entry over a level ground at 0, as the end-to-end
// tests and the cross-type comparisons make it: every setting in reach of the test before the
// call, the outputs written into a folder of the test's choice.

#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace quarn::stitching::testing {

struct LevelGroundRun {
  CameraMap cameras;
  Tiler tiler;
  DsmGroundModelInputData ground;
  BlenderParameters blender;
  colorbalance::ColorBalanceParameters colorBalance;
  std::unique_ptr<RadiometryWrapper> radiometry;  // passes to the next run
  std::function<bool(float)> progress = [](float) { return true; };
  Settings::GpuUse useGpu = Settings::GpuUse::NO;
  Settings::Gpu gpu;
  unsigned long threads = 8;
  bool deghost = false;
  std::string mosaicName = "mosaic.tif";
  std::string elevationName = "dsm.tif";
  double elevationGsdBound = 1.0;
  StitchingReport report;  // of the last run

  // Balance on with vertical centres, the ".ovr1" overview asked for.
  LevelGroundRun(CameraMap c, Tiler t) : cameras(std::move(c)), tiler(std::move(t)) {
    ground.dsmTileFunction = levelDsmTile;
    colorBalance.verticalCenter = true;
    blender.precreateOvr1 = true;
  }

  // Composes every tile as pixels of T into `folder`; the run's status.
  template <typename T>
  std::uint32_t compose(const std::string& folder) {
    geocamera::RigManager rigs{cameradb::CameraXmlStrings{}};
    image::Image<T> composite = compositeOf<T>();
    TypedCompositionRequest request(composite, rigs, cameras, ground, tiler);
    return run(request, folder, Settings::Oblique::NONE);
  }

  // The same on the level ground at 0 as a mesh of two faces reaching 20 m beyond the mosaic;
  // the radiometry wrapper passes to the run.
  template <typename T>
  std::uint32_t composeOnMesh(const std::string& folder) {
    geocamera::RigManager rigs{cameradb::CameraXmlStrings{}};
    image::Image<T> composite = compositeOf<T>();
    const Eigen::Matrix3d pxToUnits = tiler.getPxToUnitsMatrix();
    const Eigen::Vector2d corner = (pxToUnits * Eigen::Vector3d(0.0, 0.0, 1.0)).hnormalized();
    const Eigen::Vector2d opposite =
        (pxToUnits * Eigen::Vector3d(double(tiler.cols()), double(tiler.rows()), 1.0))
            .hnormalized();
    const Eigen::Vector2d margin(20.0, 20.0);
    const surface::GroundMesh mesh =
        levelMesh({corner.cwiseMin(opposite) - margin, corner.cwiseMax(opposite) + margin}, 0.0);
    TypedCompositionRequest request(composite, rigs, cameras, mesh, tiler);
    return run(request, folder, Settings::Oblique::NONE);
  }

 protected:
  // Composes every tile of `request`, on its ground, with the run's settings into `folder`;
  // keeps the report and the blender as the run left them, and gives its status.
  std::uint32_t run(TypedCompositionRequest& request, const std::string& folder,
                    Settings::Oblique oblique) {
    request.tileIds = allTiles();
    request.colorBalance = colorBalance;
    request.blender = blender;
    request.radiometry = std::move(radiometry);
    request.deghost = deghost;
    request.useGpu = useGpu;
    request.gpu = gpu;
    request.oblique = oblique;
    request.threads = threads;
    request.gsd = tiler.getPxToUnitsMatrix()(0, 0);
    request.minElevationGsd = elevationGsdBound;
    request.orthomosaicPath = folder + "/" + mosaicName;
    request.dsmPath = folder + "/" + elevationName;
    request.progress = progress;
    TypedCompositionResult result = composeImageWithGroundModel(request);
    // a DSM run may leave the wrapper in its slot; a mesh run owns it
    if (request.dsm != nullptr) radiometry = std::move(request.radiometry);
    report = std::move(result.report);
    blender = result.blender;
    return toNumber(result.status);
  }

  // The composite's description: the cameras' bands, no pixels.
  template <typename T>
  image::Image<T> compositeOf() const {
    image::Image<T> composite;
    const std::vector<image::Band> bands = cameras.begin()->second->bands();
    composite.allocate(bands.size(), 0, 0, false);
    for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
    return composite;
  }

  std::vector<unsigned long> allTiles() const {
    std::vector<unsigned long> ids(tiler.numberTiles());
    std::iota(ids.begin(), ids.end(), 0UL);
    return ids;
  }
};

}  // namespace quarn::stitching::testing
