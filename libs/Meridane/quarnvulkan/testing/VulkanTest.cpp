#include "Meridane/quarnvulkan/testing/VulkanTest.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quarn::vulkan::testing {

namespace {

// The loader reads VK_INSTANCE_LAYERS and the layer its settings file when the first
// instance is made, so both are set while the program starts, before any test runs. A
// caller's own choice of either variable is kept.
class ValidationSetup {
 public:
  ValidationSetup() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "quarn-vulkan-validation-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    m_folder = folder;
    m_logPath = m_folder + "/validation.log";
    const std::string settingsPath = m_folder + "/vk_layer_settings.txt";
    std::ofstream settings(settingsPath);
    settings << "khronos_validation.debug_action = VK_DBG_LAYER_ACTION_LOG_MSG\n"
             << "khronos_validation.report_flags = error,warn,perf\n"
             << "khronos_validation.duplicate_message_limit = 1000000\n"
             << "khronos_validation.log_filename = " << m_logPath << "\n";
    settings.close();
    setenv("VK_INSTANCE_LAYERS", "VK_LAYER_KHRONOS_validation", 0);
    setenv("VK_LAYER_SETTINGS_PATH", settingsPath.c_str(), 0);
  }
  ~ValidationSetup() {
    std::remove(m_logPath.c_str());
    std::remove((m_folder + "/vk_layer_settings.txt").c_str());
    rmdir(m_folder.c_str());
  }

  std::string take() {
    std::ifstream log(m_logPath);
    if (!log) return {};
    log.seekg(static_cast<std::streamoff>(m_consumed));
    std::ostringstream text;
    text << log.rdbuf();
    const std::string messages = text.str();
    m_consumed += messages.size();
    return messages;
  }

 private:
  std::string m_folder;
  std::string m_logPath;
  std::size_t m_consumed = 0;
};

ValidationSetup& validation() {
  static ValidationSetup setup;
  return setup;
}

// Constructed during static initialisation, so the variables are set before main.
[[maybe_unused]] ValidationSetup& kValidationAtStart = validation();

}  // namespace

std::string takeValidationMessages() { return validation().take(); }

std::unique_ptr<VulkanBase> makeTestContext() {
  auto base = std::make_unique<VulkanBase>(VulkanBase::LogCallback{});
  base->setupVulkan(QueuesCount{1, 0, 0}, StandardDeviceSelector::Type::PreferDiscreteAllowCpu,
                    false);
  return base;
}

void VulkanTest::SetUp() { takeValidationMessages(); }

void VulkanTest::TearDown() {
  m_base.reset();
  const std::string messages = takeValidationMessages();
  EXPECT_TRUE(messages.empty()) << "validation layer:\n" << messages;
}

VulkanBase& VulkanTest::base() {
  if (!m_base) m_base = makeTestContext();
  return *m_base;
}

}  // namespace quarn::vulkan::testing
