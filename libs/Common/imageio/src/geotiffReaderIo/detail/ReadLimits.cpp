#include "Common/imageio/src/geotiffReaderIo/detail/ReadLimits.h"

#include <cpl_vsi.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>

#include "Velmora/sys/System.h"

namespace quarn::imageio::detail {
namespace {

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

// Each entry of the strip or tile offset and byte-count lists takes at least two bytes.
constexpr std::uint64_t kListBytesPerBlock = 4;

// What libtiff may allocate for itself while the layout is read: far more than the lists of any
// real file, far less than a header can ask for.
constexpr tmsize_t kLibtiffAllocationBytes = 256 * 1024 * 1024;

// A block whose codec has no known bound on how far it expands (JPEG, LZMA, WebP, LERC and the
// rest) may still hold this many bytes of pixels, or this many times its stored bytes.
constexpr std::uint64_t kFreeBlockBytes = 16 * 1024 * 1024;
constexpr std::uint64_t kAssumedExpansion = 65536;

// A block the file does not store reads as no-data, yet GDAL makes it whole in memory, and the
// window around it is the reader's to allocate: a header alone can declare one strip of two
// billion pixels. Writers that leave blocks out (sparse files) write blocks far smaller.
constexpr std::uint64_t kUnstoredBlockBytes = 256 * 1024 * 1024;

std::uint64_t toUnsigned(long value) { return static_cast<std::uint64_t>(std::max(value, 0L)); }

std::uint64_t saturatedProduct(std::uint64_t a, std::uint64_t b) {
  return checkedProduct({a, b}).value_or(kLargest);
}

// The most bytes of pixels that `stored` bytes of one block of `blockRows` x `blockCols` pixels
// decode to under the file's codec.
std::uint64_t backedBytes(std::uint16_t compression, std::uint64_t stored, std::uint64_t blockRows,
                          std::uint64_t blockCols) {
  switch (compression) {
    case COMPRESSION_NONE:
      return stored;
    case COMPRESSION_PACKBITS:  // a run of two bytes gives 128
      return saturatedProduct(stored, 64);
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
      return saturatedProduct(stored, 1032);
    case COMPRESSION_LZW:  // a code of at least 9 bits gives at most 4,096 bytes
      return saturatedProduct(stored, 4096);
    case COMPRESSION_ZSTD:  // a run block of 4 bytes gives at most 128 KiB
      return saturatedProduct(stored, 32768);
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
      // a row takes at least one bit and decodes to one bit per pixel, whatever samples the
      // header declares
      return saturatedProduct(std::min(saturatedProduct(stored, 8), blockRows),
                              (blockCols + 7) / 8);
    default:
      return std::max(kFreeBlockBytes, saturatedProduct(stored, kAssumedExpansion));
  }
}

// libtiff reads the file through GDAL's file functions, so that memory files ("/vsimem/") are
// checked like files on disk.
struct VsiFile {
  VSILFILE* file = nullptr;
  std::uint64_t size = 0;
};

tmsize_t readFile(thandle_t handle, void* buffer, tmsize_t size) {
  const auto* file = static_cast<VsiFile*>(handle);
  return static_cast<tmsize_t>(VSIFReadL(buffer, 1, static_cast<size_t>(size), file->file));
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t) { return 0; }

toff_t seekFile(thandle_t handle, toff_t offset, int whence) {
  const auto* file = static_cast<VsiFile*>(handle);
  if (VSIFSeekL(file->file, offset, whence) != 0) return static_cast<toff_t>(-1);
  return VSIFTellL(file->file);
}

int closeNothing(thandle_t) { return 0; }

toff_t fileSize(thandle_t handle) { return static_cast<VsiFile*>(handle)->size; }

int mapNothing(thandle_t, void**, toff_t*) { return 0; }

void unmapNothing(thandle_t, void*, toff_t) {}

// libtiff's complaints about the file stay out of the log: GDAL has said what matters when it
// opened the file. The first error is kept for the message of a refusal.
int keepFirstError(TIFF*, void* userData, const char*, const char* format, va_list arguments) {
  auto* error = static_cast<std::string*>(userData);
  if (error->empty()) {
    char text[512];
    std::vsnprintf(text, sizeof(text), format, arguments);
    *error = text;
  }
  return 1;
}

int ignoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// The first image of the TIFF at `path` as libtiff sees it, its strip and tile lists loaded one
// entry at a time; null with `error` set when libtiff cannot read its header.
std::unique_ptr<TIFF, TiffCloser> openLayout(const std::string& path, VsiFile& file,
                                             std::string& error) {
  std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                           &TIFFOpenOptionsFree);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kLibtiffAllocationBytes);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepFirstError, &error);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
  std::unique_ptr<TIFF, TiffCloser> tiff(
      TIFFClientOpenExt(path.c_str(), "rO", &file, readFile, writeNothing, seekFile, closeNothing,
                        fileSize, mapNothing, unmapNothing, options.get()));
  if (!tiff && error.empty()) error = "libtiff cannot read its header";
  return tiff;
}

// The strips or tiles of the file: how they divide the image and what each holds.
struct Layout {
  bool tiled = false;
  std::uint64_t blockCols = 0;  // the image width for strips
  std::uint64_t blockRows = 0;
  std::uint64_t planes = 1;  // one per sample when the samples lie apart
  std::uint64_t blocksAcross = 0;
  std::uint64_t blocksDown = 0;
  std::uint16_t compression = COMPRESSION_NONE;
};

std::optional<Layout> readLayout(TIFF* tiff, std::uint64_t cols, std::uint64_t rows) {
  Layout layout;
  layout.tiled = TIFFIsTiled(tiff) != 0;
  std::uint16_t planarConfig = PLANARCONFIG_CONTIG;
  std::uint16_t samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planarConfig);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &layout.compression);
  layout.planes = planarConfig == PLANARCONFIG_SEPARATE ? samples : 1;
  if (layout.tiled) {
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &length);
    layout.blockCols = width;
    layout.blockRows = length;
  } else {
    std::uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    layout.blockCols = cols;
    layout.blockRows = std::min<std::uint64_t>(rowsPerStrip, rows);
  }
  if (layout.blockCols == 0 || layout.blockRows == 0) return std::nullopt;
  layout.blocksAcross = (cols + layout.blockCols - 1) / layout.blockCols;
  layout.blocksDown = (rows + layout.blockRows - 1) / layout.blockRows;
  return layout;
}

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

std::optional<std::string> unbackedBlocks(GDALDataset& dataset, const std::string& path, long left,
                                          long top, long width, long height) {
  GDALDriver* driver = dataset.GetDriver();
  VsiFile file;
  VSIStatBufL status;
  if (driver == nullptr || !EQUAL(driver->GetDescription(), "GTiff") ||
      VSIStatL(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  file.size = static_cast<std::uint64_t>(status.st_size);
  file.file = VSIFOpenL(path.c_str(), "rb");
  if (file.file == nullptr) return std::string("the file cannot be read again");
  const std::unique_ptr<VSILFILE, decltype(&VSIFCloseL)> closer(file.file, &VSIFCloseL);

  std::string libtiffError;
  const std::unique_ptr<TIFF, TiffCloser> tiff = openLayout(path, file, libtiffError);
  if (!tiff) return "its header cannot be read: " + libtiffError;
  const std::uint64_t cols = toUnsigned(dataset.GetRasterXSize());
  const std::uint64_t rows = toUnsigned(dataset.GetRasterYSize());
  const std::optional<Layout> layout = readLayout(tiff.get(), cols, rows);
  if (!layout) return std::string("the file declares blocks without pixels");

  const std::optional<std::uint64_t> blockCount =
      checkedProduct({layout->blocksAcross, layout->blocksDown, layout->planes});
  if (!blockCount || *blockCount > std::numeric_limits<std::uint32_t>::max() ||
      (*blockCount > 1 && *blockCount > file.size / kListBytesPerBlock)) {
    std::ostringstream message;
    message << "the file declares " << layout->blocksAcross << " x " << layout->blocksDown
            << (layout->planes > 1 ? " x " + std::to_string(layout->planes) : std::string())
            << (layout->tiled ? " tiles" : " strips") << ", more than its " << file.size
            << " bytes can list";
    return message.str();
  }
  if (width <= 0 || height <= 0) return std::nullopt;

  const std::uint64_t firstAcross = toUnsigned(left) / layout->blockCols;
  const std::uint64_t lastAcross = (toUnsigned(left) + toUnsigned(width) - 1) / layout->blockCols;
  const std::uint64_t firstDown = toUnsigned(top) / layout->blockRows;
  const std::uint64_t lastDown = (toUnsigned(top) + toUnsigned(height) - 1) / layout->blockRows;
  for (std::uint64_t plane = 0; plane < layout->planes; ++plane) {
    for (std::uint64_t y = firstDown; y <= lastDown; ++y) {
      // Strips end at the last row; tiles are stored whole, also where they pass the edge.
      const std::uint64_t blockRows =
          layout->tiled ? layout->blockRows
                        : std::min(layout->blockRows, rows - y * layout->blockRows);
      const std::uint64_t pixelBytes =
          layout->tiled ? TIFFTileSize64(tiff.get())
                        : TIFFVStripSize64(tiff.get(), static_cast<std::uint32_t>(blockRows));
      for (std::uint64_t x = firstAcross; x <= lastAcross; ++x) {
        const auto block =
            static_cast<std::uint32_t>((plane * layout->blocksDown + y) * layout->blocksAcross + x);
        int failed = 0;
        const std::uint64_t offset = TIFFGetStrileOffsetWithErr(tiff.get(), block, &failed);
        const std::uint64_t size =
            failed != 0 ? 0 : TIFFGetStrileByteCountWithErr(tiff.get(), block, &failed);
        if (failed != 0) {
          return "the file does not list block " + std::to_string(block) + ": " + libtiffError;
        }
        std::ostringstream message;
        if (offset == 0 || size == 0) {
          if (pixelBytes <= kUnstoredBlockBytes) continue;  // not stored: reads as no-data
          message << "the file does not store block " << x << "," << y << " of plane " << plane + 1
                  << ", yet declares " << pixelBytes << " bytes of pixels for it";
          return message.str();
        }
        if (offset > file.size || size > file.size - offset) {
          message << "the file is too short for its pixels: block " << x << "," << y << " of plane "
                  << plane + 1 << " takes " << size << " bytes from byte " << offset << " of "
                  << file.size;
          return message.str();
        }
        if (pixelBytes > backedBytes(layout->compression, size, blockRows, layout->blockCols)) {
          message << "the file cannot hold its pixels: block " << x << "," << y << " of plane "
                  << plane + 1 << " stores " << size << " bytes for " << pixelBytes
                  << " bytes of pixels";
          return message.str();
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace quarn::imageio::detail
