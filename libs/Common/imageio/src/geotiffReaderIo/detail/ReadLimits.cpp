#include "Common/imageio/src/geotiffReaderIo/detail/ReadLimits.h"

#include <cpl_string.h>
#include <cpl_vsi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "Velmora/sys/System.h"

namespace quarn::imageio::detail {
namespace {

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

// Each entry of the strip or tile offset and byte-count lists takes at least two bytes.
constexpr std::uint64_t kListBytesPerBlock = 4;

// How many bytes of pixels one stored byte can give at most; 0 when there is no useful bound.
// Deflate expands at most 1032-fold and a PackBits run of two bytes gives 128.
std::uint64_t expansionLimit(const char* compression) {
  if (compression == nullptr || EQUAL(compression, "NONE")) return 1;
  if (EQUAL(compression, "PACKBITS")) return 64;
  if (EQUAL(compression, "DEFLATE")) return 1032;
  return 0;
}

std::optional<std::uint64_t> blockItem(GDALRasterBand& band, const char* item, int x, int y) {
  const char* text = band.GetMetadataItem(CPLSPrintf("%s_%d_%d", item, x, y), "TIFF");
  if (text == nullptr) return std::nullopt;
  return std::strtoull(text, nullptr, 10);
}

std::uint64_t toUnsigned(long value) { return static_cast<std::uint64_t>(std::max(value, 0L)); }

}  // namespace

std::optional<std::uint64_t> checkedProduct(std::initializer_list<std::uint64_t> factors) {
  std::uint64_t product = 1;
  for (const std::uint64_t factor : factors) {
    if (factor != 0 && product > kLargest / factor) return std::nullopt;
    product *= factor;
  }
  return product;
}

std::uint64_t allocationLimitBytes() {
  // The query answers 1 when it cannot read the figure.
  const std::uint64_t available = velmora::sys::system::readMemInfo().availableBytes;
  return available > 1 ? available : kLargest;
}

std::optional<std::string> unbackedBlocks(GDALDataset& dataset, GDALRasterBand& band,
                                          const std::string& path, long left, long top, long width,
                                          long height) {
  GDALDriver* driver = dataset.GetDriver();
  VSIStatBufL status;
  if (driver == nullptr || !EQUAL(driver->GetDescription(), "GTiff") ||
      VSIStatL(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  const std::uint64_t fileBytes = static_cast<std::uint64_t>(status.st_size);
  int blockCols = 0;
  int blockRows = 0;
  band.GetBlockSize(&blockCols, &blockRows);
  const long cols = band.GetXSize();
  const long rows = band.GetYSize();
  if (blockCols <= 0 || blockRows <= 0) {
    return std::string("the file declares blocks without pixels");
  }
  const char* interleave = dataset.GetMetadataItem("INTERLEAVE", "IMAGE_STRUCTURE");
  const bool bandsApart = interleave != nullptr && EQUAL(interleave, "BAND");
  const int bandCount = dataset.GetRasterCount();
  const std::uint64_t blocksAcross =
      (toUnsigned(cols) + toUnsigned(blockCols) - 1) / toUnsigned(blockCols);
  const std::uint64_t blocksDown =
      (toUnsigned(rows) + toUnsigned(blockRows) - 1) / toUnsigned(blockRows);
  const std::optional<std::uint64_t> blockCount = checkedProduct(
      {blocksAcross, blocksDown, bandsApart ? static_cast<std::uint64_t>(bandCount) : 1});
  if (!blockCount || (*blockCount > 1 && *blockCount > fileBytes / kListBytesPerBlock)) {
    std::ostringstream message;
    message << "the file declares " << blocksAcross << " x " << blocksDown
            << " blocks, more than its " << fileBytes << " bytes can list";
    return message.str();
  }
  if (width <= 0 || height <= 0) return std::nullopt;

  const char* nbits = band.GetMetadataItem("NBITS", "IMAGE_STRUCTURE");
  const std::uint64_t sampleBits =
      nbits != nullptr
          ? static_cast<std::uint64_t>(std::strtoull(nbits, nullptr, 10))
          : static_cast<std::uint64_t>(GDALGetDataTypeSizeBits(band.GetRasterDataType()));
  const std::uint64_t samples = bandsApart ? 1 : static_cast<std::uint64_t>(bandCount);
  const std::uint64_t rowBits =
      checkedProduct({toUnsigned(blockCols), samples, sampleBits}).value_or(kLargest - 7);
  const std::uint64_t rowBytes = (rowBits + 7) / 8;
  const std::uint64_t expansion =
      expansionLimit(dataset.GetMetadataItem("COMPRESSION", "IMAGE_STRUCTURE"));
  // Strips end at the last row; tiles are stored whole, also where they pass the edge.
  const bool strips = blockCols == cols;

  for (int b = 1; b <= (bandsApart ? bandCount : 1); ++b) {
    GDALRasterBand& blocks = bandsApart ? *dataset.GetRasterBand(b) : band;
    for (long y = top / blockRows; y <= (top + height - 1) / blockRows; ++y) {
      const long blockRowsStored =
          strips ? std::min<long>(blockRows, rows - y * blockRows) : blockRows;
      const std::uint64_t pixelBytes =
          checkedProduct({rowBytes, toUnsigned(blockRowsStored)}).value_or(kLargest);
      for (long x = left / blockCols; x <= (left + width - 1) / blockCols; ++x) {
        const int bx = static_cast<int>(x);
        const int by = static_cast<int>(y);
        const std::optional<std::uint64_t> offset = blockItem(blocks, "BLOCK_OFFSET", bx, by);
        if (!offset || *offset == 0) continue;  // not stored: reads as no-data
        const std::uint64_t size = blockItem(blocks, "BLOCK_SIZE", bx, by).value_or(0);
        std::ostringstream message;
        if (*offset > fileBytes || size > fileBytes - *offset) {
          message << "the file is too short for its pixels: block " << bx << "," << by
                  << " of band " << b << " takes " << size << " bytes from byte " << *offset
                  << " of " << fileBytes;
          return message.str();
        }
        if (expansion != 0 && size < pixelBytes / expansion) {
          message << "the file cannot hold its pixels: block " << bx << "," << by << " of band "
                  << b << " stores " << size << " bytes for " << pixelBytes << " bytes of pixels";
          return message.str();
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace quarn::imageio::detail
