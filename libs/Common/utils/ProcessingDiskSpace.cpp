/*
 * Pure arithmetic that turns a total of image bytes into an estimate of disk use, with a fixed
 * reserve on top.
 */
#include "Common/utils/ProcessingDiskSpace.h"

#include <algorithm>
#include <cmath>

namespace quarn::diskspace {

std::int64_t imageProcessingOutputBytes(std::int64_t imageBytes, double maxMosaicMpx,
                                        const MapStorage& storage) {
  double bytes = static_cast<double>(std::max<std::int64_t>(imageBytes, 0)) *
                 storage.bytesPerImageByte;
  // With kOverviewsInside, 100 MB of images gives 250 MB uncapped, while a 50 Mpx cap gives 50 *
  // 1e6 * 2.0 = 100 MB and wins.
  if (maxMosaicMpx > 0.0) bytes = std::min(bytes, maxMosaicMpx * 1e6 * storage.bytesPerMosaicPixel);
  return static_cast<std::int64_t>(std::ceil(bytes));
}

std::int64_t imageProcessingNeed(std::int64_t imageBytes, double maxMosaicMpx,
                                 const MapStorage& storage) {
  return imageProcessingOutputBytes(imageBytes, maxMosaicMpx, storage) + kReserveBytes;
}

}  // namespace quarn::diskspace
