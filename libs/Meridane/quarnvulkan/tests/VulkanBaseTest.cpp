/*
 * Checks how a Vulkan context is set up, from choosing a device to granting queues and finding
 * memory. The first tests feed hand-made device types, queue families, extensions and codes to
 * plain functions, so their results don't depend on the machine. The VulkanBaseTest cases then use
 * a real driver, either through the fixture's base() or through a VulkanBase of their own when a
 * test has to control the steps: create the instance, pick a device, create the logical device.
 * Device choice also depends on an environment variable, so tests that rely on it pin it for their
 * scope.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"
#include "Meridane/quarnvulkan/src/DriverManifest.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quarn::vulkan {
namespace {

using Kind = vk::PhysicalDeviceType;
using Rule = StandardDeviceSelector::Type;
using quarn::testing::messageOf;
using testing::VulkanTest;

// Sets an environment variable for one scope and restores what was there before.
class ScopedEnvironment {
 public:
  // The old value is copied into a string because setenv and unsetenv may invalidate the pointer
  // from getenv. The name is kept as a bare pointer, so it must outlive the object, as a string
  // literal does. A null value removes the variable, which differs from setting it to an empty
  // string.
  ScopedEnvironment(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  const char* m_name;
  // Empty means that the variable was not set, so the destructor removes it instead of leaving an
  // empty value behind.
  std::optional<std::string> m_old;
};

TEST(StandardDeviceSelector, choosesByDeviceTypeInEnumerationOrder) {
  struct Case {
    const char* name;
    std::vector<Kind> devices;
    Rule rule;
    bool cpuFromEnvironment;
    std::size_t expected;  // index, or kThrows with `error`
    const char* error;
  };
  // Larger than the length of every device list below, so it can't be mistaken for a real index.
  constexpr std::size_t kThrows = 99;
  const char* suitable = "Could not find suitable physical device!";
  const char* discrete = "Could not find discrete physical device!";
  // The Prefer rules fall back to the other GPU type, while DiscreteOnly never does and ignores
  // the CPU opt-in too. An allowed CPU is the last resort wherever it is listed: {CPU, integrated}
  // yields 1. Virtual and other devices are passed over even then, so {virtual, other, CPU} yields
  // 2.
  const Case cases[] = {
      {"integrated only", {Kind::eIntegratedGpu}, Rule::PreferDiscrete, false, 0, nullptr},
      {"integrated only", {Kind::eIntegratedGpu}, Rule::DiscreteOnly, false, kThrows, discrete},
      {"two discrete",
       {Kind::eDiscreteGpu, Kind::eDiscreteGpu},
       Rule::PreferDiscrete,
       false,
       0,
       nullptr},
      {"two discrete",
       {Kind::eDiscreteGpu, Kind::eDiscreteGpu},
       Rule::DiscreteOnly,
       false,
       0,
       nullptr},
      {"two discrete",
       {Kind::eDiscreteGpu, Kind::eDiscreteGpu},
       Rule::PreferIntegrated,
       false,
       0,
       nullptr},
      {"integrated after discrete",
       {Kind::eDiscreteGpu, Kind::eIntegratedGpu},
       Rule::PreferIntegrated,
       false,
       1,
       nullptr},
      {"discrete after integrated",
       {Kind::eIntegratedGpu, Kind::eDiscreteGpu},
       Rule::PreferDiscrete,
       false,
       1,
       nullptr},
      {"CPU only", {Kind::eCpu}, Rule::PreferDiscrete, false, kThrows, suitable},
      {"CPU only", {Kind::eCpu}, Rule::PreferIntegrated, false, kThrows, suitable},
      {"CPU only", {Kind::eCpu}, Rule::DiscreteOnly, true, kThrows, discrete},
      {"CPU only, opt-in rule", {Kind::eCpu}, Rule::PreferDiscreteAllowCpu, false, 0, nullptr},
      {"CPU only, opt-in variable", {Kind::eCpu}, Rule::PreferDiscrete, true, 0, nullptr},
      {"CPU only, opt-in variable", {Kind::eCpu}, Rule::PreferIntegrated, true, 0, nullptr},
      {"virtual and CPU",
       {Kind::eVirtualGpu, Kind::eOther, Kind::eCpu},
       Rule::PreferDiscreteAllowCpu,
       false,
       2,
       nullptr},
      {"virtual only",
       {Kind::eVirtualGpu, Kind::eOther},
       Rule::PreferDiscreteAllowCpu,
       true,
       kThrows,
       suitable},
      {"a GPU beats the CPU",
       {Kind::eCpu, Kind::eIntegratedGpu},
       Rule::PreferDiscreteAllowCpu,
       false,
       1,
       nullptr},
      {"no devices", {}, Rule::PreferDiscrete, true, kThrows, suitable},
      {"unknown rule",
       {Kind::eDiscreteGpu},
       static_cast<Rule>(7),
       false,
       kThrows,
       "Invalid device selector"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", rule " + std::to_string(static_cast<int>(c.rule)) +
                 (c.cpuFromEnvironment ? ", variable set" : ""));
    // The variable is set to "0" rather than left alone, so that a value inherited from the shell
    // can't change the outcome of a case.
    ScopedEnvironment variable("QUARN_GPU_ALLOW_CPU_DEVICE", c.cpuFromEnvironment ? "1" : "0");
    const StandardDeviceSelector selector{c.rule, false};
    if (c.expected == kThrows) {
      EXPECT_EQ(messageOf<GpuError>([&] { selector.select(c.devices); }), c.error);
    } else {
      EXPECT_EQ(selector.select(c.devices), c.expected);
    }
  }
}

TEST(StandardDeviceSelector, onlyTheValueOneOfTheVariableAllowsTheCpu) {
  // "11" would pass a comparison that looked only at the first character.
  for (const char* value : {"0", "", "true", "yes", "11"}) {
    SCOPED_TRACE(value);
    ScopedEnvironment variable("QUARN_GPU_ALLOW_CPU_DEVICE", value);
    EXPECT_FALSE(cpuDeviceAllowedByEnvironment());
  }
  ScopedEnvironment variable("QUARN_GPU_ALLOW_CPU_DEVICE", "1");
  EXPECT_TRUE(cpuDeviceAllowedByEnvironment());
}

vk::QueueFamilyProperties family(vk::QueueFlags flags, std::uint32_t count) {
  vk::QueueFamilyProperties properties;
  properties.queueFlags = flags;
  properties.queueCount = count;
  return properties;
}

TEST(QueueFamilies, kindsComeFromTheThreeLowBitsAndTheLastFamilyOfAKindWins) {
  using F = vk::QueueFlagBits;
  const vk::QueueFlags all = F::eGraphics | F::eCompute | F::eTransfer;
  const std::vector<vk::QueueFamilyProperties> families = {
      family(F::eGraphics | F::eCompute, 4),  // no kind: transfer is missing
      family(all | F::eSparseBinding, 2),     // graphics, sparse binding ignored
      family(F::eCompute | F::eTransfer, 8),  // compute
      family(all, 16),                        // graphics again: this one wins
      family(F::eTransfer, 1),                // transfer
  };
  // The request is in the order graphics, compute, transfer. Graphics gets 3 because family 3 has
  // 16 queues; had family 1 been kept, its 2 queues would have cut the grant to 2.
  const QueueFamilyGrant grant = grantQueueFamilies(families, QueuesCount{3, 0, 5});
  EXPECT_EQ(grant.indices[0], 3u);
  EXPECT_EQ(grant.counts[0], 3u);
  EXPECT_EQ(grant.indices[1], 2u);
  EXPECT_EQ(grant.counts[1], 0u) << "a request of 0 creates no queue";
  EXPECT_EQ(grant.indices[2], 4u);
  EXPECT_EQ(grant.counts[2], 1u) << "the request is clamped to the family's queue count";

  // A family with graphics alone matches no kind, so all counts are zero. The indices carry no
  // meaning then and are not compared.
  const QueueFamilyGrant none = grantQueueFamilies({family(F::eGraphics, 1)}, {1, 1, 1});
  EXPECT_EQ(none.counts, (std::array<std::uint32_t, 3>{0, 0, 0}));
}

TEST(DeviceExtensions, onlyThePortabilitySubsetIsEnabledAndOnlyWhenOffered) {
  // The name is a fixed-size array that starts out zeroed, so copying the characters without a
  // terminator still leaves a terminated string. Names must be shorter than that array, since the
  // copy has no bounds check.
  auto offered = [](std::vector<std::string> const& names) {
    std::vector<vk::ExtensionProperties> list;
    for (std::string const& name : names) {
      vk::ExtensionProperties properties;
      std::copy(name.begin(), name.end(), properties.extensionName.begin());
      list.push_back(properties);
    }
    return list;
  };
  // Vulkan requires VK_KHR_portability_subset to be enabled on a device that lists it; other
  // offered extensions are left off.
  EXPECT_TRUE(deviceExtensionsToEnable(offered({"VK_KHR_swapchain"})).empty());
  EXPECT_EQ(deviceExtensionsToEnable(
                offered({"VK_KHR_swapchain", "VK_KHR_portability_subset", "VK_KHR_maintenance4"})),
            std::vector<std::string>{"VK_KHR_portability_subset"});
}

TEST(VulkanHelpers, resultNamesAndUnknownCodesInHexadecimal) {
  struct Case {
    std::int32_t code;
    const char* expected;
  };
  // A code without a name is printed as the hexadecimal form of its 32 bits, so -14 becomes 2^32 -
  // 14 = fffffff2, while 7 looks the same in either base.
  const Case cases[] = {
      {0, "Success"},
      {-2, "ErrorOutOfDeviceMemory"},
      {-8, "ErrorFeatureNotPresent"},
      {-1000069000, "ErrorOutOfPoolMemory"},
      {1000297000, "PipelineCompileRequiredEXT"},
      {7, "invalid ( 7 )"},
      {-14, "invalid ( fffffff2 )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The text "call" must not show up in the result, which is built from the error code alone.
    const vk::SystemError error(vk::make_error_code(static_cast<vk::Result>(c.code)), "call");
    EXPECT_EQ(toString(error), c.expected);
  }
}

TEST(VulkanHelpers, asU32NarrowsUpToTheLargest32BitValue) {
  EXPECT_EQ(asU32(4294967295u), 4294967295u);
  // 4294967296 is 2^32, the first value that doesn't fit; a plain cast would silently turn it into
  // 0.
  EXPECT_EQ(messageOf<GpuError>([] { asU32(4294967296u); }),
            "asU32: value out of range: 4294967296");
}

TEST(VulkanHelpers, versionsAreWrittenAsMajorMinorPatch) {
  EXPECT_EQ(versionToString(VK_MAKE_VERSION(1, 3, 230)), "1.3.230");
  // The parts occupy 10, 8, 8 and 6 bits. The second argument of versionToString selects this
  // layout; read with the standard 10, 10 and 12 bits, the same number would be 535.392.67.
  const std::uint32_t fourParts = (535u << 22) | (98u << 14) | (1u << 6) | 3u;
  EXPECT_EQ(versionToString(fourParts, 0x10DE), "535.98.1.3");
}

TEST(DriverManifest, onlyMacOsPointsTheLoaderAtTheBundledDriver) {
#if defined(__APPLE__)
  EXPECT_EQ(bundledDriverManifest("/App/Resources/vulkan"),
            "/App/Resources/vulkan/icd.d/MoltenVK_icd.json");
#else
  EXPECT_TRUE(bundledDriverManifest("/App/Resources/vulkan").empty());
#endif
}

// Adds nothing to the fixture; the derived type only gives these tests a suite name of their own.
class VulkanBaseTest : public VulkanTest {};

TEST_F(VulkanBaseTest, setsUpOnTheCpuDeviceWithOneGraphicsQueue) {
  // The capture and the cleared variable must both be in place before base() is called, because
  // the checks below look at what setup logged and at what it did to the environment.
  quarn::testing::LogCapture log(log::LogLevel::NOTICE);
  ScopedEnvironment icd("VK_ICD_FILENAMES", nullptr);
  VulkanBase& context = base();

  EXPECT_EQ(std::getenv("VK_ICD_FILENAMES"), nullptr) << "setup must not point the loader anywhere";
  EXPECT_EQ(context.maximumDesiredQueueCount(QueueType::Graphics), 1u);
  EXPECT_EQ(context.maximumDesiredQueueCount(QueueType::Compute), 0u);
  EXPECT_EQ(context.maximumDesiredQueueCount(QueueType::Transfer), 0u);
  EXPECT_TRUE(context.getQueue(QueueType::Graphics, 0));
  EXPECT_FALSE(context.selectedDeviceName().empty());
  EXPECT_EQ(log.count(log::LogLevel::NOTICE,
                      "Selected GPU: " + std::string(context.selectedDeviceName())),
            1u);
  EXPECT_GE(log.count(log::LogLevel::NOTICE, "Found GPU: "), 1u);
  EXPECT_GE(log.count(log::LogLevel::NOTICE, "driver name: "), 1u);
  EXPECT_EQ(context.inputAttachmentCountSupported(),
            context.deviceLimits().maxPerStageDescriptorInputAttachments);

  // The exact limits below belong to one driver, so they are compared only when that driver was
  // selected.
  if (context.deviceProperties().deviceType == vk::PhysicalDeviceType::eCpu &&
      context.selectedDeviceName().find("llvmpipe") != std::string_view::npos) {
    // Mesa's CPU device: 8 input attachments, no dynamic indexing of their arrays, so the
    // deghosting blend cannot run on it and device creation must not have asked for it.
    EXPECT_EQ(context.inputAttachmentCountSupported(), 8u);
    EXPECT_FALSE(context.inputAttachmentArrayDynamicIndexing());
    EXPECT_FALSE(context.supportsGpuDeghosting(2));
    EXPECT_TRUE(context.enabledDeviceExtensions().empty());
  }
}

TEST_F(VulkanBaseTest, deghostingNeedsDynamicIndexingAndTwoAttachmentsPerRank) {
  VulkanBase& context = base();
  // Each rank takes two attachments and the division rounds down: a limit of 8 or 9 allows 4
  // ranks, and a fifth would need 10. Vulkan guarantees a limit of at least 4, so limit / 2 can't
  // become the refused value 0.
  const std::uint32_t limit = context.inputAttachmentCountSupported();
  EXPECT_FALSE(context.supportsGpuDeghosting(0));
  EXPECT_FALSE(context.supportsGpuDeghosting(VulkanBase::kMaxDeghostingRanks + 1));
  // The expected value is computed from the device, because it may lack dynamic indexing or have a
  // limit that goes beyond kMaxDeghostingRanks.
  EXPECT_EQ(context.supportsGpuDeghosting(limit / 2),
            context.inputAttachmentArrayDynamicIndexing() &&
                limit / 2 <= VulkanBase::kMaxDeghostingRanks);
  EXPECT_FALSE(context.supportsGpuDeghosting(limit / 2 + 1));
}

TEST_F(VulkanBaseTest, theStandardRulesRefuseACpuOnlyMachine) {
  // Removed so that an opt-in already present in the process can't admit the CPU and hide the
  // refusal.
  ScopedEnvironment variable("QUARN_GPU_ALLOW_CPU_DEVICE", nullptr);
  // A separate context is needed because the test has to stop between creating the instance and
  // picking a device.
  VulkanBase context{VulkanBase::LogCallback{}};
  context.createInstance();
  const std::vector<vk::PhysicalDevice> devices = context.instance().enumeratePhysicalDevices();
  bool cpuOnly = true;
  for (vk::PhysicalDevice device : devices) {
    cpuOnly = cpuOnly && device.getProperties().deviceType == vk::PhysicalDeviceType::eCpu;
  }
  // With a GPU present the first pick would succeed, so the test is skipped rather than failed.
  if (!cpuOnly) GTEST_SKIP() << "this machine has a GPU";
  EXPECT_EQ(messageOf<NoSuitableDeviceError>([&] {
              context.pickPhysicalDevice(StandardDeviceSelector{Rule::PreferDiscrete, false});
            }),
            "Could not find suitable physical device!");
  // A refused pick leaves the context without a device, which lets the same object try again
  // below.
  EXPECT_TRUE(context.selectedDeviceName().empty()) << "no device was picked";

  // This second guard on the same variable is destroyed first and removes it again; the outer one
  // then restores the value from before the test.
  ScopedEnvironment optIn("QUARN_GPU_ALLOW_CPU_DEVICE", "1");
  context.pickPhysicalDevice(StandardDeviceSelector{Rule::PreferDiscrete, false});
  EXPECT_EQ(context.deviceProperties().deviceType, vk::PhysicalDeviceType::eCpu);
}

TEST_F(VulkanBaseTest, aSelectorMayChooseAnyListedDeviceAndNoOther) {
  VulkanBase context{VulkanBase::LogCallback{}};
  context.createInstance();
  // Returning the list size is the smallest index out of range, one past the last device.
  EXPECT_THROW(context.pickPhysicalDevice(
                   [](std::vector<vk::PhysicalDevice> const& devices) { return devices.size(); }),
               std::out_of_range);
  // An empty selector fails when it is called, with the exception of an empty std::function.
  EXPECT_THROW(context.pickPhysicalDevice(DeviceSelector{}), std::bad_function_call);
  // Index 0 is accepted whatever the type of that device, as the standard rules apply only inside
  // StandardDeviceSelector. The two failed picks before it must not have spoiled the context,
  // because the logical device is built on this choice.
  context.pickPhysicalDevice([](std::vector<vk::PhysicalDevice> const&) { return 0; });
  context.createLogicalDevice(QueuesCount{1, 0, 0});
  EXPECT_TRUE(context.device());
}

TEST_F(VulkanBaseTest, findMemoryTypeWithoutTypeBitsFailsAndListsEveryTypeUnmarked) {
  VulkanBase& context = base();
  const std::uint32_t typeCount = context.physicalDevice().getMemoryProperties().memoryTypeCount;
  // Started after base(), so that the list holds only what the failing query logs.
  quarn::testing::LogCapture log(log::LogLevel::ERROR);
  EXPECT_EQ(messageOf<GpuError>([&] {
              // A mask of 0 rules out every memory type, so the query fails on any device,
              // whatever properties its types have.
              findMemoryType(context.physicalDevice(), 0, vk::MemoryPropertyFlagBits::eDeviceLocal);
            }),
            "Could not find compatible memory type!");
  const std::vector<std::string> lines = log.texts(log::LogLevel::ERROR);
  // One header line with the requested properties, then one line for each memory type.
  ASSERT_EQ(lines.size(), 1u + typeCount);
  EXPECT_EQ(lines[0], "ERROR: findMemoryType { DeviceLocal }\n");
  for (std::uint32_t i = 0; i < typeCount; ++i) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The two spaces before the index are part of the expected form of an unmarked type.
    EXPECT_EQ(lines[1 + i].rfind("ERROR:  " + std::to_string(i) + " {", 0), 0u) << lines[1 + i];
  }
  // With the bits the same query succeeds.
  EXPECT_LT(findMemoryType(context.physicalDevice(), ~0u, vk::MemoryPropertyFlagBits::eDeviceLocal),
            typeCount);
}

}  // namespace
}  // namespace quarn::vulkan
