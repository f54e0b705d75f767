/*
 * Runs the stitching on a Vulkan device. setUp creates the VulkanBase that the capability queries
 * and makeRun later borrow through base(), so it has to be called before them; until then they
 * throw. makeRun chooses between the two makeGpuStitching overloads by whether the ground is a
 * mesh, and hands the run a reference to the device that stays owned here.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "Common/utils/Log.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"

namespace quarn::stitching {

GpuStitching::~GpuStitching() = default;
GpuBackend::~GpuBackend() = default;

namespace {

// One graphics queue on the preferred discrete GPU, else an integrated one; a CPU driver only
// when the run opts in (or the environment does, see cpuDeviceAllowedByEnvironment).
class VulkanGpuBackend final : public GpuBackend {
 public:
  explicit VulkanGpuBackend(bool allowCpuDevice) : m_allowCpuDevice(allowCpuDevice) {}

  void setUp(bool validation) override {
    if (validation)
      // the loader enables layers from its environment; the library never changes it
      QUARN_LOG(log::LogLevel::INFO)
          << "Vulkan validation requested: the layers named by VK_INSTANCE_LAYERS are used";
    // The object exists from here on, before setupVulkan has chosen a device, which is why base()
    // tests device() as well as the pointer.
    m_base = std::make_unique<vulkan::VulkanBase>([](log::LogLevel level, const char* text) {
      QUARN_LOG(level) << text;
    });
    using Selector = vulkan::StandardDeviceSelector::Type;
    m_base->setupVulkan(vulkan::QueuesCount{1, 0, 0},
                        m_allowCpuDevice ? Selector::PreferDiscreteAllowCpu
                                         : Selector::PreferDiscrete,
                        false);
  }
  std::string deviceName() const override {
    // Before setUp this answers with an empty name, where the queries below throw.
    return m_base ? std::string(m_base->selectedDeviceName()) : std::string();
  }
  std::uint32_t inputAttachmentLimit() const override {
    return base().inputAttachmentCountSupported();
  }
  bool indexesInputAttachmentsDynamically() const override {
    return base().inputAttachmentArrayDynamicIndexing();
  }
  std::unique_ptr<GpuStitching> makeRun(const GpuRunInputs& inputs) override {
    // With onMesh set, ground.mesh is dereferenced, so it must not be null. This overload has no
    // parameter for fillOcclusionHoles, and the setting has no effect on a mesh run.
    if (inputs.onMesh)
      return makeGpuStitching(inputs.cameras, inputs.tiler, inputs.tileImages,
                              inputs.cameraCenters, inputs.verticalCenter, inputs.axialFinder,
                              inputs.balance, *inputs.ground.mesh, inputs.gpu, inputs.radiometry,
                              inputs.threads, inputs.blender, inputs.debugTilesPath, base());
    return makeGpuStitching(inputs.cameras, inputs.tiler, inputs.tileImages, inputs.cameraCenters,
                            inputs.verticalCenter, inputs.axialFinder, inputs.balance,
                            inputs.ground, inputs.gpu, inputs.radiometry, inputs.threads,
                            inputs.blender, inputs.fillOcclusionHoles, inputs.debugTilesPath,
                            base());
  }

 private:
  // A call out of order is a programming error and is reported as logic_error, not as bad input.
  vulkan::VulkanBase& base() const {
    if (!m_base || !m_base->device()) throw std::logic_error("GPU backend used before its set-up");
    return *m_base;
  }

  bool m_allowCpuDevice;
  std::unique_ptr<vulkan::VulkanBase> m_base;
};

}  // namespace

std::unique_ptr<GpuBackend> makeDefaultGpuBackend(bool allowCpuDevice) {
  return std::make_unique<VulkanGpuBackend>(allowCpuDevice);
}

std::unique_ptr<GpuBackend> makeGpuBackend(const Settings::Gpu& gpu) {
  // A backend function in the settings takes precedence, and allowCpuDevice is then not looked at
  // here.
  return gpu.backend ? gpu.backend() : makeDefaultGpuBackend(gpu.allowCpuDevice);
}

}  // namespace quarn::stitching
