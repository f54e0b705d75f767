#include "Common/utils/ProcessingDiskSpace.h"

#include <cmath>

namespace quarn::diskspace {

std::int64_t estimatedOrthoSizeFromImages(std::int64_t imageBytes) {
  return static_cast<std::int64_t>(std::ceil(static_cast<double>(imageBytes) * 2.2));
}

std::int64_t imageProcessingDataNeed(std::int64_t imageBytes) {
  const std::int64_t ortho = estimatedOrthoSizeFromImages(imageBytes);
  // in single precision, as the estimate was first made
  const auto more = static_cast<std::int64_t>(std::ceil(static_cast<float>(ortho) * 1.5f));
  return ortho + more + kReserveBytes;
}

std::int64_t imageProcessingTempNeed(std::int64_t imageBytes) {
  return static_cast<std::int64_t>(
             std::ceil(static_cast<double>(estimatedOrthoSizeFromImages(imageBytes)) * 1.8)) +
         kReserveBytes;
}

}  // namespace quarn::diskspace
