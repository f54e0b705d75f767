#pragma once

#include <string>
#include <vector>

namespace quarn::vulkan::testing {

/// The sample surface model "dom1" (1000 x 1000 float metres, 1 m pixels) of the team's
/// read-only data.
std::string dom1Path();

/// A window of dom1, rows packed; GpuError when the file cannot be read.
std::vector<float> readDom1Window(int x0, int y0, int width, int height);

}  // namespace quarn::vulkan::testing
