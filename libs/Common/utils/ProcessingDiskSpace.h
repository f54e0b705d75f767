#pragma once

#include <cstdint>

// The free space that processing a set of images needs, estimated from the bytes of the images
// before any work, so that a run the volume cannot hold is refused instead of failing when the
// disk fills. Byte counts in signed 64 bits; no state.
namespace quarn::diskspace {

// Left free beside the estimate: the system and other programs need room too.
constexpr std::int64_t kReserveBytes = 5368706120;

// The orthomosaic of images of `imageBytes` in all: 2.2 times as much.
std::int64_t estimatedOrthoSizeFromImages(std::int64_t imageBytes);

// Where the maps are written: the orthomosaic, 1.5 times it again for the other rasters and the
// overviews, and the reserve.
std::int64_t imageProcessingDataNeed(std::int64_t imageBytes);

// In the temporary folder: 1.8 times the orthomosaic, and the reserve.
std::int64_t imageProcessingTempNeed(std::int64_t imageBytes);

}  // namespace quarn::diskspace
