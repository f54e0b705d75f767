#pragma once

#include <cstdint>

// The free space that processing a set of images needs, estimated from the bytes of the images
// before any work, so that a run the volume cannot hold is refused instead of failing when the
// disk fills. Byte counts in signed 64 bits; no state.
//
// The figures are measured on 8-bit RGB surveys (the Brighton flight's 18 JPEGs and the two
// rendered surveys of the large-survey benchmark, 56 and 100 frames): at the images' own
// resolution the maps' peak on disk is 1.5 to 2.3 times the images' bytes with the overviews
// inside the rasters, and 3.1 to 3.6 times (Brighton) with the application's overview file
// beside them; at a megapixel cap, 1.2 to 1.7 bytes per mosaic pixel. Nothing is written
// elsewhere: the run keeps no temporary tiles, and each raster is staged beside its target.
namespace quarn::diskspace {

// Left free beside the estimate, for the logs, the records and the rest of the system.
constexpr std::int64_t kReserveBytes = 64LL << 20;

// How a program stores its maps.
struct MapStorage {
  double bytesPerImageByte;    // at the images' own resolution
  double bytesPerMosaicPixel;  // when the orthomosaic is held to a megapixel cap
};
// LZW rasters with their overviews inside (map_from_images).
constexpr MapStorage kOverviewsInside{2.5, 2.0};
// LZW rasters and an uncompressed overview file beside each (the application).
constexpr MapStorage kOverviewFileBeside{4.0, 3.0};

// What processing images of `imageBytes` in all writes, stored as `storage` says, with the
// orthomosaic held to `maxMosaicMpx` megapixels (0 or less: no cap): the lesser of the figure
// at the images' resolution and the figure at the cap. Without the reserve.
std::int64_t imageProcessingOutputBytes(std::int64_t imageBytes, double maxMosaicMpx,
                                        const MapStorage& storage);

// The free space to ask for before that run: its output and the reserve.
std::int64_t imageProcessingNeed(std::int64_t imageBytes, double maxMosaicMpx,
                                 const MapStorage& storage);

}  // namespace quarn::diskspace
