#include <stdexcept>

#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"

namespace quarn::stitching {

GpuStitching::~GpuStitching() = default;
GpuBackend::~GpuBackend() = default;

namespace {

// No device is reached in this build; the engine factory still checks the run's inputs.
class UnavailableGpuBackend final : public GpuBackend {
 public:
  void setUp(bool) override { throw std::runtime_error("GPU stitching is not available"); }
  std::string deviceName() const override { return {}; }
  std::uint32_t inputAttachmentLimit() const override { return 0; }
  bool indexesInputAttachmentsDynamically() const override { return false; }
  std::unique_ptr<GpuStitching> makeRun(const GpuRunInputs& inputs) override {
    gpuImageFormat(inputs.cameras, inputs.radiometry != nullptr);
    const ImageIdTable imageIds(inputs.tileImages.begin(), inputs.tileImages.end());
    if (inputs.onMesh)
      return makeGpuStitching(inputs.cameras, inputs.tiler, imageIds, inputs.cameraCenters,
                              inputs.verticalCenter, inputs.axialFinder, inputs.balance,
                              *inputs.ground.mesh, inputs.gpu, inputs.blender);
    return makeGpuStitching(inputs.cameras, inputs.tiler, imageIds, inputs.cameraCenters,
                            inputs.verticalCenter, inputs.axialFinder, inputs.balance,
                            inputs.ground, inputs.gpu, inputs.blender);
  }
};

}  // namespace

std::unique_ptr<GpuBackend> makeDefaultGpuBackend() {
  return std::make_unique<UnavailableGpuBackend>();
}

std::unique_ptr<GpuBackend> makeGpuBackend(const Settings::Gpu& gpu) {
  return gpu.backend ? gpu.backend() : makeDefaultGpuBackend();
}

}  // namespace quarn::stitching
