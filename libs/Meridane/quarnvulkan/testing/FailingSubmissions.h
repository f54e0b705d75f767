#pragma once

// Queue submissions that fail on purpose. Linking this file puts the test program's own
// vkQueueSubmit in front of the loader's: it passes every submission on, except while a
// FailingSubmissions lives, when the submissions of its command buffer beyond the first
// `passing` ones are answered VK_ERROR_DEVICE_LOST without reaching the driver (so the
// validation layer never sees them). Any thread may submit meanwhile.

#include <vulkan/vulkan.hpp>

#include <cstdint>

namespace quarn::vulkan::testing {

class FailingSubmissions {
 public:
  /// One at a time; std::logic_error when another lives.
  FailingSubmissions(vk::CommandBuffer commandBuffer, std::uint32_t passing);
  ~FailingSubmissions();
  FailingSubmissions(FailingSubmissions const&) = delete;
  FailingSubmissions& operator=(FailingSubmissions const&) = delete;

  /// The submissions of the command buffer answered with the failure so far.
  std::uint32_t failed() const;
};

}  // namespace quarn::vulkan::testing
