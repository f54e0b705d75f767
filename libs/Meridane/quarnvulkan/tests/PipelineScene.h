/*
 * Builds ready-to-run DSM and mesh pipelines whose results a test can predict. A test adjusts the
 * scene's fields first and then calls one of the make methods, which pass on parameters, settings,
 * bands and loaders and set the vertex data on the new pipeline. The image loader and the default
 * ground loaders capture the scene by pointer, so the scene must stay alive and in place while the
 * pipeline can call them. They look up the empty tiles and failing loads at each call.
 */
#pragma once

// A small stitching run for the pipeline tests: cameras looking down on flat ground at
// altitude 0 over one 32 x 32 m tile of 1 m pixels, each camera's image one flat colour.

#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"
#include "Meridane/quarnvulkan/testing/SyntheticCamera.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace quarn::vulkan::testing {

constexpr int kSceneTile = 32;
constexpr int kSceneImageWidth = 64, kSceneImageHeight = 48;

struct PipelineScene {
  GpuImplParams params;
  StitchingSettings settings;
  std::vector<SyntheticCamera> cameras;
  std::vector<image::Band> bands{3};
  /// Tiles whose DSM (or mesh) loader answers "no data".
  std::set<std::size_t> emptyTiles;
  /// Image loads that fail (counted from 0 over the run).
  std::set<int> failingLoads;
  // Atomic so that loader calls on different sampling threads each draw their own number.
  std::atomic<int> loads{0};
  /// Replace the flat ground when set.
  StitchingPipeline::DsmLoader dsmLoader;
  // A loader set here or above replaces the default one entirely, so `emptyTiles` has no effect on
  // the ground unless the replacement looks at it.
  StitchingPipeline::MeshTileLoader meshLoader;

  explicit PipelineScene(BlendingType blending = BlendingType::Fast,
                         vk::Format format = vk::Format::eR8G8B8A8Unorm) {
    params.blendingType = blending;
    params.nearestCameraCount = blending == BlendingType::Full ? 1 : 2;
    params.tileSize = kSceneTile;
    params.maxImageSize = {kSceneImageWidth, kSceneImageHeight};
    params.occlusionTileWindowSize = 1;
    params.occlusionPyramidLevels = 3;
    params.imageFormat = format;
    if (format != vk::Format::eR8G8B8A8Unorm && format != vk::Format::eR32G32B32A32Sfloat) {
      bands.resize(1);
    }
    settings.samplingThreads = 2;
    settings.samplingSlots = 4;
    settings.frameCount = 1;
    // Two cameras over the tile centre; their 64 x 48 m footprints cover the tile.
    for (int i = 0; i < 2; ++i) {
      // The cameras get the indices 3 and 7, which differ from their positions 0 and 1, so mixing
      // up the two shows. At 1 m per pixel camera 3 covers x from -18 to 46 and y from -8 to 40,
      // more than the tile's 0 to 32.
      cameras.push_back(lookingDown(3 + 4 * i, Eigen::Vector3d(14 + 4 * i, 16, 100), 0, 0, 100,
                                    kSceneImageWidth, kSceneImageHeight));
    }
  }

  /// The colour of camera `index`'s image, per channel.
  static std::array<std::uint8_t, 4> colour(int index) {
    return {static_cast<std::uint8_t>(40 + index), 120, 200, 255};
  }

  std::vector<CameraData> cameraData() const {
    std::vector<CameraData> data;
    for (SyntheticCamera const& c : cameras) {
      GpuCamera gpu = c.gpu();
      data.push_back({gpu.mapping, {gpu.sampling}});
    }
    return data;
  }

  std::vector<VertexInitData> vertexData() const {
    std::vector<VertexInitData> data;
    for (std::size_t k = 0; k < cameras.size(); ++k) {
      VertexInitData v = cameras[k].gpu().vertex;
      v.cameraIndex = cameras[k].index;
      // The position has to follow the order of `cameraData()`; both methods walk `cameras` from
      // the front.
      v.indexToCameraInBuffer = k;
      data.push_back(v);
    }
    return data;
  }

  TileInfo tile(std::uint64_t id) const {
    TileInfo t;
    t.id = id;
    t.bounds = Eigen::AlignedBox2d(Eigen::Vector2d(0, 0), Eigen::Vector2d(kSceneTile, kSceneTile));
    t.width = kSceneTile;
    t.height = kSceneTile;
    for (SyntheticCamera const& c : cameras) t.cameraIds.push_back(std::uint64_t(c.index));
    return t;
  }

  StitchingPipeline::ImageLoader imageLoader() {
    return [this](std::size_t imageId, std::size_t, std::size_t bytes, void* destination) {
      // The number is drawn before the check, so failed loads count too: with {0} in
      // `failingLoads` only the first call fails, and its destination stays untouched.
      if (failingLoads.count(loads++) != 0) return false;
      auto* out = static_cast<std::uint8_t*>(destination);
      const std::size_t pixelBytes = pixelSizeInBytes(params.imageFormat);
      const std::array<std::uint8_t, 4> rgba = colour(static_cast<int>(imageId));
      // Only whole pixels are written; a remainder shorter than one pixel is left as it was.
      for (std::size_t p = 0; p + pixelBytes <= bytes; p += pixelBytes) {
        if (params.imageFormat == vk::Format::eR8G8B8A8Unorm) {
          std::memcpy(out + p, rgba.data(), 4);
        } else {
          const float value = rgba[0] / 255.0f;
          std::memcpy(out + p, &value, sizeof(float));
        }
      }
      return true;
    };
  }

  std::unique_ptr<StitchingPipeline> makeDsmPipeline(VulkanBase& base) {
    StitchingPipeline::DsmLoader flat = [this](std::size_t tileId, Eigen::Vector2i const&,
                                               StitchingPipeline::DsmBlock block) {
      if (emptyTiles.count(tileId) != 0) return false;
      block.setZero();
      return true;
    };
    auto pipeline = std::make_unique<StitchingPipeline>(base, dsmLoader ? dsmLoader : flat,
                                                        imageLoader(), cameraData(), bands,
                                                        params, settings);
    pipeline->setCameraData(vertexData());
    return pipeline;
  }

  std::unique_ptr<StitchingPipeline> makeMeshPipeline(VulkanBase& base) {
    GroundMesh mesh;
    mesh.vertices = {{{-100.f, -100.f, 0.f}}, {{200.f, -100.f, 0.f}}, {{200.f, 200.f, 0.f}},
                     {{-100.f, 200.f, 0.f}}};
    mesh.indices = {0, 1, 2, 2, 3, 0};
    // This changes the scene itself, so a DSM pipeline made from the same scene afterwards gets
    // window size 0 as well.
    params.occlusionTileWindowSize = 0;
    auto pipeline = std::make_unique<StitchingPipeline>(
        base, mesh,
        meshLoader ? meshLoader
                   : [this](TileInfo const& tile, float* minAltitude) {
                       *minAltitude = 0.0f;
                       // The altitude is written before this answer, so it is set for empty tiles
                       // too.
                       return emptyTiles.count(tile.id) == 0;
                     },
        imageLoader(), cameraData(), bands, params, settings);
    pipeline->setCameraData(vertexData());
    return pipeline;
  }
};

}  // namespace quarn::vulkan::testing
