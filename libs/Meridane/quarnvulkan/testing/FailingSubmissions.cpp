/*
 * Defines a vkQueueSubmit that consults one process-wide fault record and either answers with an
 * error or forwards the call to the loader's function. Constructing a FailingSubmissions arms the
 * record for one command buffer, and destroying it disarms it. The record is read and changed only
 * under its mutex, so submitting threads and the test's own thread see a consistent state.
 */
#include "Meridane/quarnvulkan/testing/FailingSubmissions.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace quarn::vulkan::testing {

namespace {

struct Fault {
  std::mutex mutex;
  bool armed = false;
  VkCommandBuffer commandBuffer = VK_NULL_HANDLE;
  std::uint32_t passing = 0;
  std::uint32_t failed = 0;
};

Fault& fault() {
  static Fault state;
  return state;
}

// The loader's entry point, the next definition after this program's own.
PFN_vkQueueSubmit loaderSubmit() {
  static const auto submit = reinterpret_cast<PFN_vkQueueSubmit>(dlsym(RTLD_NEXT, "vkQueueSubmit"));
  if (submit == nullptr) {
    std::fprintf(stderr, "vkQueueSubmit of the Vulkan loader not found: %s\n", dlerror());
    std::abort();
  }
  return submit;
}

bool holds(std::uint32_t count, VkSubmitInfo const* submits, VkCommandBuffer commandBuffer) {
  for (std::uint32_t s = 0; s < count; ++s) {
    for (std::uint32_t c = 0; c < submits[s].commandBufferCount; ++c) {
      if (submits[s].pCommandBuffers[c] == commandBuffer) return true;
    }
  }
  return false;
}

// Whether this submission is to fail.
bool failing(std::uint32_t count, VkSubmitInfo const* submits) {
  Fault& state = fault();
  const std::lock_guard<std::mutex> lock(state.mutex);
  // Submissions without the watched command buffer return before the countdown, so they do not use
  // up the passing ones.
  if (!state.armed || !holds(count, submits, state.commandBuffer)) return false;
  // With passing = 2, the first two matching submissions go through, and the third and later ones
  // fail and are counted.
  if (state.passing > 0) {
    --state.passing;
    return false;
  }
  ++state.failed;
  return true;
}

}  // namespace

FailingSubmissions::FailingSubmissions(vk::CommandBuffer commandBuffer, std::uint32_t passing) {
  Fault& state = fault();
  const std::lock_guard<std::mutex> lock(state.mutex);
  if (state.armed) throw std::logic_error("submissions already fail");
  state.armed = true;
  state.commandBuffer = commandBuffer;
  state.passing = passing;
  // The count restarts here and not in the destructor, so each object counts from zero.
  state.failed = 0;
}

FailingSubmissions::~FailingSubmissions() {
  Fault& state = fault();
  const std::lock_guard<std::mutex> lock(state.mutex);
  state.armed = false;
}

std::uint32_t FailingSubmissions::failed() const {
  Fault& state = fault();
  const std::lock_guard<std::mutex> lock(state.mutex);
  return state.failed;
}

}  // namespace quarn::vulkan::testing

// The decision covers the whole call: if one of its batches holds the watched command buffer, none
// is forwarded and the fence is not submitted either.
extern "C" VKAPI_ATTR VkResult VKAPI_CALL vkQueueSubmit(VkQueue queue, uint32_t submitCount,
                                                        const VkSubmitInfo* pSubmits,
                                                        VkFence fence) {
  if (quarn::vulkan::testing::failing(submitCount, pSubmits)) return VK_ERROR_DEVICE_LOST;
  return quarn::vulkan::testing::loaderSubmit()(queue, submitCount, pSubmits, fence);
}
