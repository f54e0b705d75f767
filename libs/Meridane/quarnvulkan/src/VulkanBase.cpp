/*
 * Brings up a Vulkan instance, picks a physical device and creates a logical device with queues
 * from up to three kinds of queue family. The order of steps in setupVulkan is fixed: the instance
 * is needed to list the devices, and the picked device's families, features and extensions decide
 * how the logical device is created. The granted family indices and queue counts are stored in
 * arrays indexed by the numeric value of QueueType, which the later queue lookups read. A missing
 * device or required feature ends in NoSuitableDeviceError, while failing Vulkan calls surface as
 * vk::SystemError.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace quarn::vulkan {

namespace {

constexpr const char* kPortabilitySubsetExtension = "VK_KHR_portability_subset";
constexpr std::uint32_t kApiVersion = VK_MAKE_VERSION(1, 2, 0);

bool atLeastVulkan12(vk::PhysicalDeviceProperties const& properties) {
  // Packed versions hold major above minor above patch, so plain integer comparison orders them:
  // 1.1.300 packs to 4198700, which is below 4202496 for 1.2.0.
  return properties.apiVersion >= kApiVersion;
}

// Vulkan's enumerations answer VK_INCOMPLETE when the list grew between the count and the
// fill call; the pair is then repeated.
template <typename T, typename Enumerate>
std::vector<T> enumerateAll(Enumerate enumerate, const char* what) {
  std::vector<T> items;
  vk::Result result;
  do {
    // The count is asked for afresh on each pass, because the number from the previous pass has
    // just proved too small.
    std::uint32_t count = 0;
    result = enumerate(&count, nullptr);
    if (result != vk::Result::eSuccess) break;
    items.resize(count);
    result = enumerate(&count, items.data());
    // The fill call sets count to the number of items it wrote, which can be lower than the number
    // announced if the list shrank in between; the surplus default items are cut off.
    items.resize(count);
  } while (result == vk::Result::eIncomplete);
  if (result != vk::Result::eSuccess) {
    throw vk::SystemError(vk::make_error_code(result), what);
  }
  return items;
}

}  // namespace

// Sorts a family by its graphics, compute and transfer bits alone; other bits such as sparse
// binding are masked out first. The match is exact: graphics with compute and transfer is
// Graphics, while graphics with transfer but no compute fits no kind and gives false. On false,
// `kind` is left unwritten, so callers must test the result before reading it.
bool queueFamilyKind(vk::QueueFlags flags, QueueType& kind) {
  const vk::QueueFlags low = flags & (vk::QueueFlagBits::eGraphics | vk::QueueFlagBits::eCompute |
                                      vk::QueueFlagBits::eTransfer);
  if (low ==
      (vk::QueueFlagBits::eGraphics | vk::QueueFlagBits::eCompute | vk::QueueFlagBits::eTransfer)) {
    kind = QueueType::Graphics;
  } else if (low == (vk::QueueFlagBits::eCompute | vk::QueueFlagBits::eTransfer)) {
    kind = QueueType::Compute;
  } else if (low == vk::QueueFlagBits::eTransfer) {
    kind = QueueType::Transfer;
  } else {
    return false;
  }
  return true;
}

// Maps each recognised family to its kind and grants at most what the family has: asking for 4
// queues of a family with 1 grants 1. When several families are of the same kind, the last one
// listed sets both the index and the count.
QueueFamilyGrant grantQueueFamilies(std::vector<vk::QueueFamilyProperties> const& families,
                                    QueuesCount const& requested) {
  // The order here has to match the numeric values of QueueType, because the kind is cast to an
  // index into this array and into the grant.
  const std::array<std::uint32_t, 3> wanted = {requested.graphics, requested.compute,
                                               requested.transfer};
  QueueFamilyGrant grant;
  for (std::uint32_t i = 0; i < families.size(); ++i) {
    QueueType kind;
    if (!queueFamilyKind(families[i].queueFlags, kind)) continue;
    const auto k = static_cast<std::size_t>(kind);
    grant.indices[k] = i;
    grant.counts[k] = std::min(wanted[k], families[i].queueCount);
  }
  return grant;
}

// Vulkan requires VK_KHR_portability_subset to be enabled on a device that offers it, so it is
// requested exactly when it is in the list. Otherwise the result is empty and no device extension
// is enabled.
std::vector<std::string> deviceExtensionsToEnable(
    std::vector<vk::ExtensionProperties> const& offered) {
  for (vk::ExtensionProperties const& extension : offered) {
    if (std::strcmp(extension.extensionName, kPortabilitySubsetExtension) == 0) {
      return {kPortabilitySubsetExtension};
    }
  }
  return {};
}

bool cpuDeviceAllowedByEnvironment() {
  const char* value = std::getenv("QUARN_GPU_ALLOW_CPU_DEVICE");
  // Only the exact text "1" counts; an unset variable, "true" or "01" leaves CPU devices
  // disallowed.
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// Reduces the devices to their types and leaves the decision to select, which needs no Vulkan
// handles. The order is kept, so the index select returns is valid for `devices` too.
std::size_t StandardDeviceSelector::operator()(
    std::vector<vk::PhysicalDevice> const& devices) const {
  std::vector<vk::PhysicalDeviceType> types;
  types.reserve(devices.size());
  for (vk::PhysicalDevice device : devices) {
    types.push_back(device.getProperties().deviceType);
  }
  return select(types);
}

std::size_t StandardDeviceSelector::select(std::vector<vk::PhysicalDeviceType> const& types) const {
  using Kind = vk::PhysicalDeviceType;
  switch (type) {
    case Type::PreferDiscrete:
      return getPhysicalDevice(types, Kind::eDiscreteGpu, Kind::eIntegratedGpu,
                               cpuDeviceAllowedByEnvironment());
    case Type::PreferIntegrated:
      return getPhysicalDevice(types, Kind::eIntegratedGpu, Kind::eDiscreteGpu,
                               cpuDeviceAllowedByEnvironment());
    case Type::PreferDiscreteAllowCpu:
      return getPhysicalDevice(types, Kind::eDiscreteGpu, Kind::eIntegratedGpu, true);
    // This mode has no fallback: an integrated or CPU device is refused even when it is the only
    // one, and the environment variable is not consulted.
    case Type::DiscreteOnly: {
      const auto found = std::find(types.begin(), types.end(), Kind::eDiscreteGpu);
      if (found == types.end()) {
        throw NoSuitableDeviceError("Could not find discrete physical device!");
      }
      return static_cast<std::size_t>(found - types.begin());
    }
  }
  // Reached only when `type` holds a value outside the cases above, since each case returns or
  // throws.
  throw GpuError("Invalid device selector");
}

// Returns the first device of the preferred type as soon as it is met, and otherwise the first
// fallback, then the first CPU device if allowed. With discrete preferred, {CPU, integrated,
// discrete} gives 2, {CPU, integrated} gives 1, and {CPU} gives 0 or throws, depending on
// allowCpu. Other types, such as virtual GPUs, are passed over unless a caller names them.
std::size_t StandardDeviceSelector::getPhysicalDevice(
    std::vector<vk::PhysicalDeviceType> const& types, vk::PhysicalDeviceType preferred,
    vk::PhysicalDeviceType fallback, bool allowCpu) {
  // The largest size_t marks "not found", as 0 is a valid index.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t fallbackIndex = kNone;
  std::size_t cpuIndex = kNone;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i] == preferred) return i;
    if (types[i] == fallback && fallbackIndex == kNone) fallbackIndex = i;
    if (types[i] == vk::PhysicalDeviceType::eCpu && cpuIndex == kNone) cpuIndex = i;
  }
  if (fallbackIndex != kNone) return fallbackIndex;
  if (allowCpu && cpuIndex != kNone) return cpuIndex;
  throw NoSuitableDeviceError("Could not find suitable physical device!");
}

VulkanBase::VulkanBase(LogCallback logCallback) : m_logCallback(std::move(logCallback)) {}

VulkanBase::~VulkanBase() {
  // The handle is empty when setup never ran or failed before the device was created; there is
  // nothing to wait for then.
  if (m_device) {
    // Objects still executing on the device must finish before it goes.
    try {
      m_device->waitIdle();
    } catch (vk::SystemError const& error) {
      // The error is logged and swallowed, because an exception leaving a destructor would
      // terminate the program.
      QUARN_LOG(log::LogLevel::ERROR)
          << "Waiting for the device to be idle failed: " << error.what();
    }
  }
}

void VulkanBase::setupVulkan(QueuesCount const& queues, StandardDeviceSelector::Type type,
                             bool flag) {
  setupVulkan(queues, StandardDeviceSelector{type, flag});
}

void VulkanBase::setupVulkan(QueuesCount const& queues, DeviceSelector const& selector) {
  createInstance();
  pickPhysicalDevice(selector);
  createLogicalDevice(queues);
}

void VulkanBase::createInstance() {
  if (!loadVulkanDll()) {
    QUARN_LOG(log::LogLevel::INFO) << "Could not load vulkan-1.dll";
    throw NoSuitableDeviceError("Vulkan library not found!");
  }
  const vk::ApplicationInfo application("GPU Stitch", VK_MAKE_VERSION(1, 0, 0), "No Engine",
                                        VK_MAKE_VERSION(1, 0, 0), kApiVersion);
  bool enumeratePortability = false;
  const std::vector<const char*> extensions = getRequiredExtensions(&enumeratePortability);
  vk::InstanceCreateInfo info({}, &application, {}, extensions);
  if (enumeratePortability) {
    // A loader with portability enumeration hides non-conformant drivers unless this flag is set.
    // The flag is valid only together with its extension, so both depend on the same answer from
    // getRequiredExtensions.
    info.flags = vk::InstanceCreateFlagBits::eEnumeratePortabilityKHR;
  }
  try {
    // Resetting first means that a failed creation leaves an empty handle and not the previous
    // instance.
    m_instance.reset();
    m_instance = vk::createInstanceUnique(info);
  } catch (vk::SystemError const& error) {
    QUARN_LOG(log::LogLevel::ERROR) << "Failed to create vulkan instance: " << error.what();
    throw;
  }
}

// The vendor is passed along for the driver version because versionToString unpacks it differently
// for one vendor; the API version is formatted without a vendor.
void VulkanBase::logPhysicalDevice(vk::PhysicalDevice device, const char* prefix) const {
  const vk::PhysicalDeviceProperties properties = device.getProperties();
  QUARN_LOG(log::LogLevel::NOTICE) << prefix << properties.deviceName.data() << " driver "
                                   << versionToString(properties.driverVersion, properties.vendorID)
                                   << " api " << versionToString(properties.apiVersion);
}

void VulkanBase::pickPhysicalDevice(DeviceSelector const& selector) {
  vk::Instance instance = *m_instance;
  const std::vector<vk::PhysicalDevice> devices = enumerateAll<vk::PhysicalDevice>(
      [instance](std::uint32_t* count, vk::PhysicalDevice* items) {
        // The cast relies on vk::PhysicalDevice having the same layout as the C handle, which
        // Vulkan-Hpp guarantees for its handle wrappers.
        return static_cast<vk::Result>(vkEnumeratePhysicalDevices(
            instance, count, reinterpret_cast<VkPhysicalDevice*>(items)));
      },
      "vk::Instance::enumeratePhysicalDevices");
  if (devices.empty()) {
    throw NoSuitableDeviceError("No vulkan device found");
  }
  for (vk::PhysicalDevice device : devices) {
    logPhysicalDevice(device, "Found GPU: ");
    // The driver record is a Vulkan 1.2 structure; older devices do not fill it.
    if (atLeastVulkan12(device.getProperties())) {
      const auto chain =
          device
              .getProperties2<vk::PhysicalDeviceProperties2, vk::PhysicalDeviceDriverProperties>();
      const auto& driver = chain.get<vk::PhysicalDeviceDriverProperties>();
      QUARN_LOG(log::LogLevel::NOTICE) << "driver name: " << driver.driverName.data();
      QUARN_LOG(log::LogLevel::NOTICE) << "driver info: " << driver.driverInfo.data();
    }
  }
  const std::size_t chosen = selector(devices);
  // The selector may be supplied by the caller, so its index is checked: at() throws
  // std::out_of_range for one beyond the list.
  m_physicalDevice = devices.at(chosen);
  m_properties = m_physicalDevice.getProperties();
  logPhysicalDevice(m_physicalDevice, "Selected GPU: ");
}

void VulkanBase::createLogicalDevice(QueuesCount const& queues) {
  const QueueFamilyGrant grant =
      grantQueueFamilies(m_physicalDevice.getQueueFamilyProperties(), queues);
  m_queueFamilyIndices = grant.indices;
  m_queueCounts = grant.counts;

  // All queue infos point to this one array, so it must live until the device is created. The
  // largest request is long enough because a grant never exceeds its request: for 1 graphics, 4
  // compute and 2 transfer queues it holds 4 entries, and each info reads as many as its own
  // count.
  const std::vector<float> priorities(std::max({queues.graphics, queues.compute, queues.transfer}),
                                      1.0f);
  std::vector<vk::DeviceQueueCreateInfo> queueInfos;
  for (QueueType kind : {QueueType::Transfer, QueueType::Compute, QueueType::Graphics}) {
    const std::size_t k = typeIndex(kind);
    // Vulkan does not accept a queue info with a count of zero, so kinds that were not requested
    // or not granted are left out.
    if (m_queueCounts[k] == 0) continue;
    queueInfos.emplace_back(vk::DeviceQueueCreateFlags{}, m_queueFamilyIndices[k], m_queueCounts[k],
                            priorities.data());
  }

  // Anisotropic sampling is mandatory here, unlike the 1.2 features below, which are enabled only
  // where offered.
  if (!m_physicalDevice.getFeatures().samplerAnisotropy) {
    throw NoSuitableDeviceError("device feature samplerAnisotropy not supported!");
  }
  vk::PhysicalDeviceFeatures features;
  features.samplerAnisotropy = VK_TRUE;

  // Dynamic indexing of input-attachment arrays is needed only by the deghosting blend; a
  // device without it (lavapipe) still serves every other mode, and asking for an absent
  // feature would make device creation fail.
  vk::PhysicalDeviceVulkan12Features features12;
  // The 1.2 feature structure may be queried and chained only on a device of that version. On an
  // older one features12 keeps its defaults, all off, and dynamic indexing is then recorded as
  // unavailable.
  const bool vulkan12 = atLeastVulkan12(m_properties);
  if (vulkan12) {
    const auto offered =
        m_physicalDevice
            .getFeatures2<vk::PhysicalDeviceFeatures2, vk::PhysicalDeviceVulkan12Features>();
    auto const& available = offered.get<vk::PhysicalDeviceVulkan12Features>();
    features12.shaderInputAttachmentArrayDynamicIndexing =
        available.shaderInputAttachmentArrayDynamicIndexing;
    // The mesh altitude is prepared in the depth-only attachment layout, which needs this.
    features12.separateDepthStencilLayouts = available.separateDepthStencilLayouts;
  }

  vk::PhysicalDevice physical = m_physicalDevice;
  m_deviceExtensions = deviceExtensionsToEnable(enumerateAll<vk::ExtensionProperties>(
      [physical](std::uint32_t* count, vk::ExtensionProperties* items) {
        return static_cast<vk::Result>(vkEnumerateDeviceExtensionProperties(
            physical, nullptr, count, reinterpret_cast<VkExtensionProperties*>(items)));
      },
      "vk::PhysicalDevice::enumerateDeviceExtensionProperties"));
  std::vector<const char*> extensionNames;
  // These pointers refer to the strings inside m_deviceExtensions, which must stay unchanged until
  // the device has been created.
  for (std::string const& name : m_deviceExtensions) extensionNames.push_back(name.c_str());

  vk::DeviceCreateInfo info({}, queueInfos, {}, extensionNames, &features);
  // The core features already travel through the features pointer of the create info. Vulkan
  // forbids chaining PhysicalDeviceFeatures2 as well in that case, so only the 1.2 structure is
  // linked.
  if (vulkan12) info.pNext = &features12;
  try {
    m_device.reset();
    m_device = m_physicalDevice.createDeviceUnique(info);
  } catch (vk::SystemError const& error) {
    QUARN_LOG(log::LogLevel::ERROR) << "Failed to create logical device: " << error.what();
    throw;
  }
  // Recorded after creation has succeeded, so it tells what the device was really created with;
  // supportsGpuDeghosting reads it.
  m_inputAttachmentDynamicIndexing = features12.shaderInputAttachmentArrayDynamicIndexing;
}

// Turns a queue kind into an array index, and a value outside the arrays into an exception instead
// of a stray read.
std::size_t VulkanBase::typeIndex(QueueType type) const {
  const auto index = static_cast<std::size_t>(type);
  if (index >= m_queueCounts.size()) {
    throw std::out_of_range("unknown queue type");
  }
  return index;
}

std::uint32_t VulkanBase::queueFamilyIndex(QueueType type) const {
  return m_queueFamilyIndices[typeIndex(type)];
}

// The number of queues granted, which can be lower than the number asked of setupVulkan and is 0
// for a kind that got none.
std::uint32_t VulkanBase::maximumDesiredQueueCount(QueueType type) const {
  return m_queueCounts[typeIndex(type)];
}

// The index must be below maximumDesiredQueueCount(type), as the device was created with just that
// many queues of the family. The device must exist already.
vk::Queue VulkanBase::getQueue(QueueType type, std::uint32_t index) const {
  return m_device->getQueue(queueFamilyIndex(type), index);
}

// The view points into m_properties, so it is valid only while this object lives and no new device
// is picked.
std::string_view VulkanBase::selectedDeviceName() const {
  return std::string_view(m_properties.deviceName.data());
}

std::uint32_t VulkanBase::inputAttachmentCountSupported() const {
  return m_physicalDevice.getProperties().limits.maxPerStageDescriptorInputAttachments;
}

// Each camera takes two input attachments, so a device limit of 4 admits 2 cameras (4 attachments)
// and refuses 3 (6 attachments), provided kMaxDeghostingRanks permits the number. Zero cameras are
// refused as well.
bool VulkanBase::supportsGpuDeghosting(std::size_t nearestCameraCount) const {
  return m_inputAttachmentDynamicIndexing && nearestCameraCount >= 1 &&
         nearestCameraCount <= kMaxDeghostingRanks &&
         2 * nearestCameraCount <= inputAttachmentCountSupported();
}

}  // namespace quarn::vulkan
