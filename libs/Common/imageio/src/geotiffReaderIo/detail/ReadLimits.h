#pragma once

#include <gdal_priv.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

// Limits that keep a raster's header, which is outside input, from making the reader allocate
// or walk more than the file can back.
namespace quarn::imageio::detail {

// The most bands a reader takes. A header can declare 65,535 samples per pixel in a few bytes,
// and every band costs per-band work at opening and in each read.
constexpr int kMaxBands = 1024;

// The product of `factors`, or nothing when it does not fit 64 bits.
std::optional<std::uint64_t> checkedProduct(std::initializer_list<std::uint64_t> factors);

// The bytes a single allocation of the reader may take: the memory the system has available;
// the largest value when that cannot be told.
std::uint64_t allocationLimitBytes();

// Why the file of `dataset` (at `path`) cannot hold the blocks that make up the window of
// `width` x `height` pixels at (`left`, `top`), as the end of an error message that names the
// file ("the file is too short for its pixels: ..."); or nothing when it can. Only GeoTIFFs are
// checked, on the strips or tiles the file really stores (libtiff reads its header again; GDAL
// may present a strip as many blocks of a few rows, or the samples of a colour space as other
// bands). The file must be large enough to list the offsets of all its blocks, and each block of
// the window that is stored must lie inside the file and be large enough for its pixels under
// the file's codec: what decoding it allocates is backed by its bytes. A block that is not stored,
// as in a sparse file, reads as no-data; it may declare at most 256 MiB of pixels. Runs under the
// reader's lock.
std::optional<std::string> unbackedBlocks(GDALDataset& dataset, const std::string& path, long left,
                                          long top, long width, long height);

}  // namespace quarn::imageio::detail
