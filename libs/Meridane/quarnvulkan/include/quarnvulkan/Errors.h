#pragma once

#include <stdexcept>
#include <string>

namespace quarn::vulkan {

/// Failure of the GPU renderer's own checks (bad sizes, missing attachments, unsupported
/// formats, time-outs). Vulkan calls that fail raise `vk::SystemError` instead, which carries
/// the Vulkan result code; callers that fall back to the CPU catch both.
class GpuError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// No usable Vulkan device: no loader, no device of an accepted type, or a device that lacks
/// a feature the renderer cannot do without. The composition falls back to the CPU.
class NoSuitableDeviceError : public GpuError {
 public:
  using GpuError::GpuError;
};

}  // namespace quarn::vulkan
