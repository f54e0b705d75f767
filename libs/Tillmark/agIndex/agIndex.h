#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Image.h"
#include "Common/image/ImageBase.h"

// The built-in vegetation indices, the thermal layer and the raw-band layers of a multispectral
// or RGB raster: which of them a band list allows, their per-pixel formulas, and index GeoTIFFs
// made from an orthomosaic tile by tile. No function keeps state: all may run on any thread.

namespace quarn::agIndex {

// The values are stored and exchanged as numbers. 0 to 8 are vegetation indices, 9 the thermal
// band's values, 10 to 14 the values of one band each.
enum class BuiltinIndex : int {
  NDVI = 0,          // (N - R) / max(N + R, eps)
  NDRE = 1,          // (N - E) / max(N + E, eps)
  VARI = 2,          // (G - R) / (G + R - B), the denominator kept away from 0, clamped to [-1, 1]
  TGI = 3,           // (G - 0.39 R - 0.61 B) / M
  SIPI2 = 4,         // (N - G) / (N - R), clamped
  LCI = 5,           // (N - E) / (N + R), clamped
  BNDVI = 6,         // (N - B) / max(N + B, eps)
  GNDVI = 7,         // (N - G) / max(N + G, eps)
  MCARI = 8,         // 1.2 (2.5 (N - R) - 1.3 (N - G)) / M
  Thermal = 9,       // T
  NirBand = 10,      // N
  RedEdgeBand = 11,  // E
  RedBand = 12,      // R
  GreenBand = 13,    // G
  BlueBand = 14,     // B
};

// Passed as the normalising maximum M of TGI and MCARI, it makes calculateIndex derive M from
// the raster's own pixels.
constexpr float kDeriveMaxValue = std::numeric_limits<float>::lowest();

// The layers that can be computed from a raster with these bands (one per layer, in layer order),
// from BlueBand down to NDVI. Without includeBandIndices the raw-band layers 10 to 14 are left
// out. A layer is available when each of its operands has a band of one of its types anywhere in
// the list.
std::vector<BuiltinIndex> availableIndices(const std::vector<image::Band>& bands,
                                           bool includeBandIndices);

// True for the raw-band layers, 10 to 14.
bool isIndexFromBand(BuiltinIndex index);

// The layer positions the index reads, ascending and without repetition; empty when an operand
// has no band. Each operand takes the lowest layer of its most preferred type present: RED_NARROW
// before RED, GREEN_NARROW before GREEN, BLUE_NARROW before BLUE, wherever they stand. Throws
// std::out_of_range "unordered_map::at: key not found" for a value outside 0 to 14.
std::vector<std::size_t> bandsUsedForIndex(const std::vector<image::Band>& bands,
                                           BuiltinIndex index);

// The index of every pixel of the image, in single precision, as one layer of the image's size
// (band type UNKNOWN); NaN where the pixel has no value. Integer pixels are converted by value,
// never rescaled. Pixels whose alpha (the first ALPHA layer) is not above half scale (127, 32767,
// 127.5 for float, 2^30 for int) are NaN, as are, for a float image, pixels where an operand is
// NaN. `maxValue` is M of TGI and MCARI (ignored by the others); kDeriveMaxValue derives it from
// the operands' largest opaque pixel, rounded up to a power of two for integer images.
// An index the bands do not allow, or an unknown storage type, gives all zeros. Throws
// std::bad_cast when the image is not the Image<T> its storage type names.
std::unique_ptr<image::Image<float>> calculateIndex(const image::ImageBase& image,
                                                    BuiltinIndex index, float maxValue);

// Writes the index of the GeoTIFF at inputPath into a new single-band float GeoTIFF at
// outputPath (band type GRAY, LZW, the input's size, georeference and block layout, no-data
// -10000 declared, NaN where there is no value), tile by tile on two reading threads, one
// computing and one writing thread. M of TGI and MCARI is one value for the whole file, from the
// input's sampled band maxima. The input is opened as a user GeoTIFF (imageio::OpenMode).
//
// The file is written under a temporary name beside outputPath and moved there only when it is
// complete, so that an older file at outputPath is replaced only by a finished one.
// `progress` gets the fraction of tiles done on the writing thread (may be empty; false cancels).
//
// False, with no file made and an older one left as it was, when the input's bands do not allow
// the index, when outputPath is the input itself (ERROR line), or when the run is cancelled or a
// tile cannot be read, computed or written (INFO "Index computation finished"). Throws what
// imageio::GeoTiffReader throws for an input that cannot be opened ("Cannot open image at ..."),
// and std::runtime_error "Cannot create image at " + outputPath when the output cannot be made.
bool calculateIndex(const std::string& outputPath, const std::string& inputPath, BuiltinIndex index,
                    const std::function<bool(float)>& progress);

// As above; on success `writtenRange` also gets the range of the file's values as a full scan
// of it finds them (imageio::TiffReader::getPreciseMinMax: finite pixels other than the
// no-data value; the largest double and its negative when there is none), gathered while the
// tiles were made, so that the caller need not read the file back for it. Left as it was on
// failure. The file is the same as without it.
bool calculateIndex(const std::string& outputPath, const std::string& inputPath, BuiltinIndex index,
                    const std::function<bool(float)>& progress,
                    std::pair<double, double>& writtenRange);

}  // namespace quarn::agIndex
