#pragma once

#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarn::vulkan::testing {

/// Validation messages written since the last call (the validation layer's log of this
/// process), cleared by the call. Empty when nothing was reported.
std::string takeValidationMessages();

/// A context on this machine's device with one graphics queue. The CPU device (lavapipe)
/// is accepted, so the tests run without a GPU.
std::unique_ptr<VulkanBase> makeTestContext();

/// Fixture of every test that talks to Vulkan. Linking the test support enables the
/// validation layer for the whole test program; the fixture fails its test when the layer
/// reported anything during it, the destruction of the shared context included (objects
/// left alive at device destruction are reported then).
class VulkanTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The shared context of this test, made on first use.
  VulkanBase& base();

 private:
  std::unique_ptr<VulkanBase> m_base;
};

}  // namespace quarn::vulkan::testing
