#pragma once

// The Vulkan context of the GPU renderer: instance, chosen physical device, logical device
// and the queue families granted per queue kind. Every GPU object of the renderer is made
// against one set-up VulkanBase, which must outlive them.

#include "Common/utils/Log.h"

#include <vulkan/vulkan.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::vulkan {

/// Queue kind; also the index into the per-kind arrays of VulkanBase.
enum class QueueType : std::int32_t {
  Graphics = 0,  ///< a family with graphics, compute and transfer
  Compute = 1,   ///< compute and transfer without graphics
  Transfer = 2,  ///< transfer only
};

/// Requested number of queues per kind.
struct QueuesCount {
  std::uint32_t graphics = 0;
  std::uint32_t compute = 0;
  std::uint32_t transfer = 0;
};

/// The queue kind of a family from its graphics, compute and transfer bits (other bits are
/// ignored); false for a family of no kind, such as graphics and compute without transfer.
bool queueFamilyKind(vk::QueueFlags flags, QueueType& kind);

/// Family index and granted count per queue kind: the last family of each kind wins, and
/// the count is the request clamped to that family's queue count. Kinds without a family
/// keep index and count 0.
struct QueueFamilyGrant {
  std::array<std::uint32_t, 3> indices{};
  std::array<std::uint32_t, 3> counts{};
};
QueueFamilyGrant grantQueueFamilies(std::vector<vk::QueueFamilyProperties> const& families,
                                    QueuesCount const& requested);

/// Device extensions to enable among those a device offers: "VK_KHR_portability_subset"
/// when offered (a portability driver requires it to be enabled), otherwise none.
std::vector<std::string> deviceExtensionsToEnable(
    std::vector<vk::ExtensionProperties> const& offered);

/// True when the environment variable QUARN_GPU_ALLOW_CPU_DEVICE is "1": the standard
/// preferences then also accept a CPU device (such as Mesa's lavapipe) when no GPU exists.
bool cpuDeviceAllowedByEnvironment();

/// Picks a physical device from the loader's list by device type. Callable as a selector.
struct StandardDeviceSelector {
  enum class Type : std::int32_t {
    PreferDiscrete = 0,    ///< first discrete GPU, else first integrated GPU
    DiscreteOnly = 1,      ///< first discrete GPU, else fail
    PreferIntegrated = 2,  ///< first integrated GPU, else first discrete GPU
    /// As PreferDiscrete, then the first CPU device whatever the environment says; for
    /// tests and tools that run on a CPU Vulkan driver.
    PreferDiscreteAllowCpu = 3,
  };

  Type type = Type::PreferDiscrete;
  /// Handed through from setupVulkan; no rule reads it.
  bool flag = false;

  /// The index of the chosen device in `devices`. Throws NoSuitableDeviceError "Could not
  /// find discrete physical device!" or "Could not find suitable physical device!" when no
  /// device fits, GpuError "Invalid device selector" for an unknown type. CPU devices are
  /// taken only by PreferDiscreteAllowCpu or, for the two preferences, when
  /// cpuDeviceAllowedByEnvironment(); virtual and other devices never.
  std::size_t operator()(std::vector<vk::PhysicalDevice> const& devices) const;

  /// The same rule over the device types in enumeration order.
  std::size_t select(std::vector<vk::PhysicalDeviceType> const& types) const;

  /// The first device of `preferred`, else the first of `fallback`, else (with `allowCpu`)
  /// the first CPU device; NoSuitableDeviceError "Could not find suitable physical
  /// device!" when none is there.
  static std::size_t getPhysicalDevice(std::vector<vk::PhysicalDeviceType> const& types,
                                       vk::PhysicalDeviceType preferred,
                                       vk::PhysicalDeviceType fallback, bool allowCpu);
};

/// Chooses one device from the loader's list and returns its index.
using DeviceSelector = std::function<std::size_t(std::vector<vk::PhysicalDevice> const&)>;

class VulkanBase {
 public:
  using LogCallback = std::function<void(log::LogLevel, const char*)>;

  /// Stores the callback (which may be empty); creates nothing.
  explicit VulkanBase(LogCallback logCallback);
  /// Waits until the device is idle, then destroys the device and the instance.
  ~VulkanBase();
  VulkanBase(VulkanBase const&) = delete;
  VulkanBase& operator=(VulkanBase const&) = delete;

  /// createInstance, pickPhysicalDevice with StandardDeviceSelector{type, flag},
  /// createLogicalDevice. An exception of any step passes on; the steps done stay done.
  void setupVulkan(QueuesCount const& queues, StandardDeviceSelector::Type type, bool flag);
  void setupVulkan(QueuesCount const& queues, DeviceSelector const& selector);

  /// "GPU Stitch" instance for Vulkan 1.2 with the extensions of getRequiredExtensions().
  /// Never sets or reads VK_ICD_FILENAMES: the loader's own driver search applies.
  void createInstance();
  /// Logs every device, then keeps the one `selector` chooses. NoSuitableDeviceError "No
  /// vulkan device found" without devices; std::out_of_range for an index past the list.
  void pickPhysicalDevice(DeviceSelector const& selector);
  /// Queues per grantQueueFamilies, sampler anisotropy (required: NoSuitableDeviceError
  /// "device feature samplerAnisotropy not supported!" otherwise), dynamic indexing of
  /// input-attachment arrays and separate depth layouts when the device offers them, the
  /// portability subset when offered.
  void createLogicalDevice(QueuesCount const& queues);

  vk::Instance instance() const { return *m_instance; }
  vk::PhysicalDevice physicalDevice() const { return m_physicalDevice; }
  vk::Device device() const { return *m_device; }
  vk::PhysicalDeviceProperties const& deviceProperties() const { return m_properties; }
  vk::PhysicalDeviceLimits const& deviceLimits() const { return m_properties.limits; }

  std::uint32_t queueFamilyIndex(QueueType type) const;
  /// Granted queues of that kind (0 when none was requested or no family has that kind).
  std::uint32_t maximumDesiredQueueCount(QueueType type) const;
  /// Queue `index` of that kind's family; `index` is below the granted count.
  vk::Queue getQueue(QueueType type, std::uint32_t index) const;

  /// The chosen device's name, a view into the stored properties (empty before a device
  /// is picked); valid while the context lives.
  std::string_view selectedDeviceName() const;
  /// maxPerStageDescriptorInputAttachments of the chosen device, queried again.
  std::uint32_t inputAttachmentCountSupported() const;
  /// Whether the device was created with shaderInputAttachmentArrayDynamicIndexing.
  bool inputAttachmentArrayDynamicIndexing() const { return m_inputAttachmentDynamicIndexing; }
  /// Whether the deghosting blend of `nearestCameraCount` ranks can run on this device: it
  /// indexes input-attachment arrays dynamically and reads 2 N input attachments, and the
  /// program holds at most kMaxDeghostingRanks ranks.
  bool supportsGpuDeghosting(std::size_t nearestCameraCount) const;
  /// The device extensions enabled at device creation.
  std::vector<std::string> const& enabledDeviceExtensions() const { return m_deviceExtensions; }

  /// Ranks the deghosting program can hold.
  static constexpr std::size_t kMaxDeghostingRanks = 15;

 private:
  void logPhysicalDevice(vk::PhysicalDevice device, const char* prefix) const;
  std::size_t typeIndex(QueueType type) const;

  LogCallback m_logCallback;
  vk::UniqueInstance m_instance;
  vk::PhysicalDevice m_physicalDevice;
  vk::PhysicalDeviceProperties m_properties;
  std::array<std::uint32_t, 3> m_queueFamilyIndices{};
  std::array<std::uint32_t, 3> m_queueCounts{};
  bool m_inputAttachmentDynamicIndexing = false;
  std::vector<std::string> m_deviceExtensions;
  vk::UniqueDevice m_device;
};

}  // namespace quarn::vulkan
