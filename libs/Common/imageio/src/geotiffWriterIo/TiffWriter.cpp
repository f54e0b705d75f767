/*
 * Writes rasters to TIFF piece by piece through GDAL. The constructor creates the dataset and sets
 * its tags; after that, write() sends pixels through GDAL's block cache, while blocks compressed
 * by a TiffBlockEncoder go straight to libtiff through writeEncodedBlock(). One band order,
 * computed from the bands, ties tags and pixels together. Cached blocks can fail long after the
 * write that filled them, so flush(), flushRows() and the destructor check for errors again. The
 * failure state in Impl is shared by these paths, which keeps repeated write failures out of the
 * log.
 */
#include "Common/imageio/include/imageio/TiffWriter.h"

#include <gdal_utils.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "Common/image/Image.h"
#include "Common/image/RgbaConversion.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/TiffRelatedFiles.h"
#include "Common/imageio/src/geotiffWriterIo/detail/QuietGdalErrors.h"
#include "Common/imageio/src/geotiffWriterIo/detail/TiffWriterImpl.h"
#include "Common/imageio/src/metadataIo/XmpBandMetadata.h"
#include "Common/utils/DateTime.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/ProductInfo.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/ioimage/gdal/Gdal.h"

namespace quarn::imageio {
namespace {

constexpr long kMarkRows = 73;
constexpr long kMarkCols = 64;
constexpr long kMarkOffset = 2;
// The corner that must be fully transparent: the mark and its offset, plus a margin of one.
constexpr long kCornerRows = kMarkRows + kMarkOffset;
constexpr long kCornerCols = kMarkCols + kMarkOffset;

// The mark's outline: a frame with both diagonals, one mask per row, bit c = column c.
constexpr std::array<std::uint64_t, kMarkRows> makeMarkRows() {
  std::array<std::uint64_t, kMarkRows> rows{};
  for (long r = 0; r < kMarkRows; ++r) {
    // Bits 0 and 63 are the left and right edges. The 64 columns fill the mask exactly, so a wider
    // mark would need another row type.
    std::uint64_t mask = (std::uint64_t{1} << 0) | (std::uint64_t{1} << (kMarkCols - 1));
    if (r == 0 || r == kMarkRows - 1) {
      mask = ~std::uint64_t{0};
    }
    // Integer scaling takes row 0 to column 0 and row 72 to column 63. Row 36 gives 36 * 63 / 72 =
    // 31, and its mirror is 63 - 31 = 32, so the diagonals meet in the middle as neighbours.
    const long diagonal = r * (kMarkCols - 1) / (kMarkRows - 1);
    mask |= std::uint64_t{1} << diagonal;
    mask |= std::uint64_t{1} << (kMarkCols - 1 - diagonal);
    rows[static_cast<std::size_t>(r)] = mask;
  }
  return rows;
}
constexpr std::array<std::uint64_t, kMarkRows> kMarkPattern = makeMarkRows();

// About half of the largest value of each integer pixel type. Other types would get 0 and so no
// visible outline, but the caller leaves float images out before this is used.
template <typename T>
constexpr T kMarkValue = T(0);
template <>
constexpr unsigned char kMarkValue<unsigned char> = 127;
template <>
constexpr unsigned short kMarkValue<unsigned short> = 32767;
template <>
constexpr int kMarkValue<int> = 0x3FFFFFFF;

GDALDataType gdalType(image::StorageType type) {
  switch (type) {
    case image::StorageType::UINT8:
      return GDT_Byte;
    case image::StorageType::UINT16:
      return GDT_UInt16;
    case image::StorageType::FLOAT32:
      return GDT_Float32;
    case image::StorageType::INT32:
      return GDT_Int32;
  }
  // Reached only by a value outside the enum.
  return GDT_Byte;
}

GDALColorInterp colorInterpretation(image::BandType type) {
  switch (type) {
    case image::BandType::RED:
    case image::BandType::RED_NARROW:
      return GCI_RedBand;
    case image::BandType::GREEN:
    case image::BandType::GREEN_NARROW:
      return GCI_GreenBand;
    case image::BandType::BLUE:
    case image::BandType::BLUE_NARROW:
      return GCI_BlueBand;
    case image::BandType::GRAY:
    case image::BandType::DSM:
      return GCI_GrayIndex;
    case image::BandType::ALPHA:
      return GCI_AlphaBand;
    // Bands without a matching GDAL colour stay undefined and can be told apart only by their
    // description or the XMP metadata.
    default:
      return GCI_Undefined;
  }
}

// The first failure of a file's writes, with GDAL's reason; `logged` tells and remembers
// whether one was logged already.
void logWriteFailure(const std::string& path, bool& logged, const QuietGdalErrors& errors) {
  if (std::exchange(logged, true)) return;
  QUARN_LOG(log::LogLevel::ERROR) << "Cannot write " << path << ": " << errors.reason()
                                  << " (free disk space: "
                                  << utils::bytesToHuman(filesystem::freeDiskSpaceBytes(path))
                                  << ")";
}

void removeSideFiles(const std::string& path) {
  try {
    // The first exception ends the loop, so the names after it are not tried.
    for (const std::string& name : getTiffRelatedFilenames(path)) {
      filesystem::remove(name);
    }
  } catch (...) {
    // A side file that stays only costs a stale cache; the new raster matters more.
  }
}

// Writes all layers of the image at (top, left), file band i + 1 taking layer order[i]. T must be
// the pixel type of the file's bands, because the buffer is handed over with the band's own data
// type; writeMatching() checks that beforehand. It stops at the first band that fails, so the
// bands before it may already hold the new pixels.
template <typename T>
bool writeBlock(GDALDataset& dataset, const std::string& path, bool& failureLogged,
                const image::Image<T>& image, const std::vector<std::size_t>& order, long top,
                long left) {
  const QuietGdalErrors quiet;
  // Clears older errors, which the check after each RasterIO would otherwise take for a failure of
  // this write.
  CPLErrorReset();
  for (std::size_t i = 0; i < image.numLayers(); ++i) {
    GDALRasterBand* band = dataset.GetRasterBand(static_cast<int>(i) + 1);
    // RasterIO takes a non-const buffer for reading and writing alike; GF_Write only reads from
    // it. The zero spacings at the end of the call mean rows packed without gaps.
    auto* pixels = const_cast<T*>(image.layers[order[i]].data.data());
    const CPLErr result = band->RasterIO(
        GF_Write, static_cast<int>(left), static_cast<int>(top), static_cast<int>(image.cols()),
        static_cast<int>(image.rows()), pixels, static_cast<int>(image.cols()),
        static_cast<int>(image.rows()), band->GetRasterDataType(), 0, 0);
    // RasterIO may only fill the cache, and an error raised while another block is pushed out to
    // make room need not show in its result, so the error number is checked too.
    if (result != CE_None || CPLGetLastErrorNo() != 0) {
      logWriteFailure(path, failureLogged, quiet);
      return false;
    }
  }
  return true;
}

// Draws the outline into a transparent top left corner. The mark lies at offset 2 and covers rows
// 2 to 74 and columns 2 to 65, within the 75 x 66 pixels tested. Images without alpha, smaller
// than that corner or with any non-zero alpha in it are left alone.
template <typename T>
void writeCornerMark(GDALDataset& dataset, const std::string& path, bool& failureLogged,
                     const image::Image<T>& image, const std::vector<std::size_t>& order) {
  const std::size_t alpha = image::layerIndexByBandType(image.bands(), image::BandType::ALPHA);
  if (alpha >= image.numLayers() || image.rows() < kCornerRows || image.cols() < kCornerCols) {
    return;
  }
  if ((image.layers[alpha].data.topLeftCorner(kCornerRows, kCornerCols) != T(0)).any()) {
    return;
  }
  image::Image<T> mark;
  mark.allocate(image.numLayers(), kMarkRows, kMarkCols, true, T(0));
  for (std::size_t layer = 0; layer < mark.numLayers(); ++layer) {
    mark.layers[layer].band = image.layers[layer].band;
    // Alpha stays 0, so the marked pixels remain transparent, and the file's first band stays 0 as
    // well. With a file order of red, green, blue, alpha, only green and blue carry the outline.
    if (layer == alpha || layer == order[0]) {
      continue;
    }
    for (long r = 0; r < kMarkRows; ++r) {
      for (long c = 0; c < kMarkCols; ++c) {
        if ((kMarkPattern[static_cast<std::size_t>(r)] >> c) & 1U) {
          mark.layers[layer].data(r, c) = kMarkValue<T>;
        }
      }
    }
  }
  // The whole 73 x 64 block is replaced, including pixels off the outline. A failure here is
  // logged but does not change the result of the write that led to it.
  writeBlock(dataset, path, failureLogged, mark, order, kMarkOffset, kMarkOffset);
}

// Returns a copy in which pixels without data hold the value that the constructor declared as the
// bands' no-data value. The caller's image is left unchanged.
image::Image<float> maskedFloatCopy(const image::Image<float>& image) {
  image::Image<float> copy = image;
  const std::size_t alpha = image::layerIndexByBandType(image.bands(), image::BandType::ALPHA);
  const float noData = static_cast<float>(kFloatNoDataValue);
  for (std::size_t layer = 0; layer < copy.numLayers(); ++layer) {
    auto& data = copy.layers[layer].data;
    if (layer != alpha && alpha < copy.numLayers()) {
      // Alpha is on a 0 to 255 scale: 127 becomes no data, 128 keeps its pixel. A NaN alpha
      // compares false and so masks its pixel too. The alpha layer itself is not masked.
      data = (image.layers[alpha].data > 127.5f).select(data, noData);
    }
    // Runs for each layer, alpha included, and also when the image has no alpha, so no NaN reaches
    // the file.
    data = data.isNaN().select(noData, data);
  }
  return copy;
}

// A TIFF in memory for TiffBlockEncoder: libtiff compresses a block only on its way into a file.
struct MemoryTiff {
  std::vector<unsigned char> bytes;
  toff_t position = 0;

  static tmsize_t read(thandle_t handle, void* buffer, tmsize_t size) {
    auto& file = *static_cast<MemoryTiff*>(handle);
    // A position at or past the end leaves nothing to read; subtracting without this test would
    // wrap around, as toff_t is unsigned.
    const toff_t available =
        file.position < file.bytes.size() ? file.bytes.size() - file.position : 0;
    const auto count =
        static_cast<tmsize_t>(std::min<toff_t>(available, static_cast<toff_t>(size)));
    if (count > 0)
      std::memcpy(buffer, file.bytes.data() + file.position, static_cast<std::size_t>(count));
    file.position += static_cast<toff_t>(count);
    return count;
  }
  static tmsize_t write(thandle_t handle, void* buffer, tmsize_t size) {
    auto& file = *static_cast<MemoryTiff*>(handle);
    const toff_t end = file.position + static_cast<toff_t>(size);
    // Also covers a write after a seek past the end: resize fills the gap with zeros.
    if (end > file.bytes.size()) file.bytes.resize(static_cast<std::size_t>(end));
    std::memcpy(file.bytes.data() + file.position, buffer, static_cast<std::size_t>(size));
    file.position = end;
    return size;
  }
  static toff_t seek(thandle_t handle, toff_t offset, int whence) {
    auto& file = *static_cast<MemoryTiff*>(handle);
    if (whence == SEEK_CUR) {
      file.position += offset;
    } else if (whence == SEEK_END) {
      file.position = file.bytes.size() + offset;
    } else {
      file.position = offset;
    }
    return file.position;
  }
  // Nothing to close, as the bytes belong to the caller's MemoryTiff.
  static int close(thandle_t) { return 0; }
  static toff_t size(thandle_t handle) { return static_cast<MemoryTiff*>(handle)->bytes.size(); }
  // Returning 0 says that mapping is not available, so libtiff uses the read and seek callbacks.
  static int map(thandle_t, void**, toff_t*) { return 0; }
  static void unmap(thandle_t, void*, toff_t) {}
};

}  // namespace

TiffWriter::TiffWriter(std::string path, long rows, long cols,
                       const std::vector<image::Band>& bands, image::StorageType storageType,
                       const TiffWriterOptions& options)
    : m_impl(std::make_unique<Impl>()) {
  // All checks of the arguments come before the side files are removed and the file is created, so
  // a rejected call leaves an existing file at this path as it was.
  options.check();
  Impl& d = *m_impl;
  d.path = std::move(path);
  d.bands = bands;
  d.rows = rows;
  d.cols = cols;
  d.storageType = storageType;
  d.isFloat = storageType == image::StorageType::FLOAT32;
  if (rows < 1 || cols < 1 || bands.empty()) {
    throw InvalidInputError("Cannot write image with no data at " + d.path);
  }
  d.verbatim = options.storedBands.has_value();
  if (d.verbatim && options.storedBands->size() != bands.size()) {
    throw InvalidInputError("Cannot write image with " + std::to_string(bands.size()) +
                            " bands and the tags of " +
                            std::to_string(options.storedBands->size()) + " at " + d.path);
  }
  removeSideFiles(d.path);

  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  char** optionList = nullptr;
  // CSLSetNameValue may move the list, so its result has to be kept each time. The list is ours to
  // free once Create has returned.
  for (const auto& [key, value] : makeWriterOptions(storageType, bands, options, cols, false)) {
    optionList = CSLSetNameValue(optionList, key.c_str(), value.c_str());
  }
  // Ensures that the reason in the exception below comes from this Create and not from an earlier
  // call.
  velmora::gdal::clearLastError();
  d.dataset =
      driver == nullptr
          ? nullptr
          : driver->Create(d.path.c_str(), static_cast<int>(cols), static_cast<int>(rows),
                           static_cast<int>(bands.size()), gdalType(storageType), optionList);
  CSLDestroy(optionList);
  if (d.dataset == nullptr) {
    throw FileAccessError("Cannot create image at " + d.path + velmora::gdal::lastErrorReason());
  }

  const int bandCount = static_cast<int>(bands.size());
  // Goes with maskedFloatCopy(), which puts this value into the pixels. Verbatim files skip both
  // and take their no-data values from the stored tags.
  if (d.isFloat && !d.verbatim) {
    for (int b = 1; b <= bandCount; ++b) {
      d.dataset->GetRasterBand(b)->SetNoDataValue(kFloatNoDataValue);
    }
  }
  // order[b] is the layer that goes to file band b + 1. writeMatching() computes it again with the
  // same arguments; if the two differed, tags and pixels would land on different bands. With an
  // order of {2, 1, 0}, file band 1 takes its tags and pixels from layer 2.
  const std::vector<std::size_t> order = image::layersOrderRGBA(bands, true);
  image::Metadata metadata;
  metadataFromBands(bands, order, metadata, DiscardAllOnUnknownOrGarbage(true));
  const bool rgba = image::isRGBAU8(storageType, bands);
  for (int b = 0; b < bandCount; ++b) {
    GDALRasterBand* band = d.dataset->GetRasterBand(b + 1);
    const std::size_t layer = order[static_cast<std::size_t>(b)];
    band->SetColorInterpretation(colorInterpretation(bands[layer].type));
    if (d.verbatim) {
      // The stored tags follow the caller's layers, not the file's bands, so they are looked up by
      // layer.
      const StoredBandTags& tags = (*options.storedBands)[layer];
      if (tags.noData) {
        band->SetNoDataValue(*tags.noData);
      }
      if (!tags.description.empty()) {
        band->SetDescription(tags.description.c_str());
      }
      continue;
    }
    const auto index = static_cast<std::size_t>(b);
    // Band names are looked up by file band, as the metadata was built with the order above. An
    // 8-bit RGBA file gets no descriptions from here, and there may be fewer names than bands.
    if (!rgba && index < metadata.bandNames.size() && !metadata.bandNames[index].empty()) {
      band->SetDescription(metadata.bandNames[index].c_str());
    }
  }

  metadata.extraMetadata.radiometricCorrection = options.radiometricCorrection;
  metadata.extraMetadata.acquisitionDateTimeUtc = options.acquisitionDateTimeUtc;
  metadata.extraMetadata.acquisitionDuration = options.acquisitionDuration;
  metadata.extraMetadata.acquisitionDateTimeUnknownZone = options.acquisitionDateTimeUnknownZone;
  std::string xmp;
  if (writeXmlXmpBandMetadata(metadata, xmp) && !xmp.empty()) {
    // GDAL's "xml:" domains take one whole document as a single string in a null-terminated list,
    // not key=value pairs.
    char* domain[] = {xmp.data(), nullptr};
    if (d.dataset->SetMetadata(domain, "xml:XMP") != CE_None) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "Couldn't write XMP in " << d.path
          << " , which can produce bad data when this file is imported";
    }
  }

  const std::string software =
      product_info::getApplicationName() + " " + product_info::getFormattedVersionString();
  d.dataset->SetMetadataItem("TIFFTAG_SOFTWARE", software.c_str());
  std::string dateTime;
  // A known UTC time wins over the text without a zone; if neither is set, the tag is left out.
  if (options.acquisitionDateTimeUtc > 0) {
    dateTime = utils::timeToString(static_cast<long>(options.acquisitionDateTimeUtc), true);
  } else {
    dateTime = options.acquisitionDateTimeUnknownZone;
  }
  if (!dateTime.empty()) {
    d.dataset->SetMetadataItem("TIFFTAG_DATETIME", dateTime.c_str());
  }
}

TiffWriter::~TiffWriter() {
  if (m_impl->dataset == nullptr) {
    return;
  }
  // Writes out what is still cached. A destructor cannot return the failure, so it is logged and
  // the file marked for removal; callers that need to know must call flush() themselves
  // beforehand.
  flush(true, true);
  // A file that failed is deleted at close; what GDAL says about it then adds nothing.
  std::optional<QuietGdalErrors> quiet;
  // Lives until after GDALClose. Without an earlier write failure GDAL's messages stay audible, as
  // closing may then be the first step to fail.
  if (m_impl->writeFailureLogged) quiet.emplace();
  GDALClose(GDALDataset::ToHandle(m_impl->dataset));
}

bool TiffWriter::write(const image::ImageBase& image, long top, long left) {
  Impl& d = *m_impl;
  const long rasterRows = d.dataset->GetRasterYSize();
  const long rasterCols = d.dataset->GetRasterXSize();
  // The image must fit as a whole; nothing is clipped. In a raster 1000 columns wide, 100 columns
  // at left 900 fit and 101 are refused.
  if (top < 0 || left < 0 || left + image.cols() > rasterCols || top + image.rows() > rasterRows) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Wrong write parameters for " << d.path << " top " << top << ", left " << left
        << " image " << image.rows() << "x" << image.cols() << " rows " << rasterRows << " cols "
        << rasterCols;
    return false;
  }
  // Float files accept images of other pixel types, which are cast first. Masking works on a copy,
  // and these files get no corner mark.
  if (d.isFloat && !d.verbatim) {
    const image::Image<float> masked = maskedFloatCopy(image::imageCast<float>(image));
    return writeMatching(masked, top, left, false);
  }
  // Here no cast takes place, so the image's type must equal the file's. Verbatim files receive
  // exactly the given pixels, hence no corner mark.
  return writeMatching(image, top, left, !d.verbatim);
}

bool TiffWriter::writeMatching(const image::ImageBase& image, long top, long left,
                               bool withCornerMark) {
  Impl& d = *m_impl;
  // GDAL would read past the caller's buffers, or reach bands the file does not have.
  if (image.storageType() != d.storageType || image.numLayers() != d.bands.size()) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Image of type " << image::storageTypeToString(image.storageType()) << " with "
        << image.numLayers() << " layers does not match " << d.path << " ("
        << image::storageTypeToString(d.storageType) << ", " << d.bands.size() << " bands)";
    return false;
  }
  const std::vector<std::size_t> order = image::layersOrderRGBA(d.bands, true);
  return image::visitImage(image, false, [&](const auto& typed) {
    using T = typename std::decay_t<decltype(typed)>::pixel_t;
    for (const auto& layer : typed.layers) {
      // writeBlock() reads each layer with the size of the image, so a smaller layer would be read
      // past its end.
      if (layer.data.rows() != typed.rows() || layer.data.cols() != typed.cols()) {
        QUARN_LOG(log::LogLevel::ERROR) << "Image layers of the wrong size for " << d.path;
        return false;
      }
    }
    const bool written =
        writeBlock(*d.dataset, d.path, d.writeFailureLogged, typed, order, top, left);
    if constexpr (!std::is_same_v<T, float>) {
      // Only a write that starts at the origin can hold the whole corner. The mark follows the
      // pixels because they would overwrite it otherwise.
      if (written && withCornerMark && top == 0 && left == 0) {
        writeCornerMark(*d.dataset, d.path, d.writeFailureLogged, typed, order);
      }
    }
    return written;
  });
}

// Pushes the cached blocks to the file and judges success by GDAL's error number, which is reset
// first. With suppressOnError a failure also dooms the file: it is deleted at close.
bool TiffWriter::flush(bool suppressOnError, bool logError) {
  const QuietGdalErrors quiet;
  CPLErrorReset();
  m_impl->dataset->FlushCache(false);
  if (CPLGetLastErrorNo() == 0) {
    return true;
  }
  if (logError) logWriteFailure(m_impl->path, m_impl->writeFailureLogged, quiet);
  if (suppressOnError) {
    markSuppressOnClose();
  }
  return false;
}

// Writes out the rows of blocks that end at or above endRow, which keeps the cache small during a
// long top-down write. With 1000 rows in blocks of 256, endRow 600 flushes the blocks starting at
// 0 and 256; the one at 512 ends at 768 and waits. The last block counts as ending at row 1000.
// Pixels above endRow should be final, as changing a flushed block means compressing and writing
// it again.
bool TiffWriter::flushRows(long endRow) {
  GDALDataset& dataset = *m_impl->dataset;
  const long rows = dataset.GetRasterYSize();
  int blockWidth = 0;
  int blockHeight = 0;
  dataset.GetRasterBand(1)->GetBlockSize(&blockWidth, &blockHeight);
  // Rounds up to include a partial last block: 1000 columns in blocks of 256 make 4.
  const long blocksAcross = (dataset.GetRasterXSize() + blockWidth - 1) / blockWidth;
  const QuietGdalErrors quiet;
  CPLErrorReset();
  // blocks already written are no longer cached: flushing them again costs a look-up
  for (long top = 0; top < rows && std::min(top + blockHeight, rows) <= endRow;
       top += blockHeight) {
    const int blockRow = static_cast<int>(top / blockHeight);
    // pixel-interleaved blocks of all bands are written together, with the first band's
    for (int band = 1; band <= dataset.GetRasterCount(); ++band)
      for (long column = 0; column < blocksAcross; ++column)
        dataset.GetRasterBand(band)->FlushBlock(static_cast<int>(column), blockRow);
  }
  if (CPLGetLastErrorNo() == 0) return true;
  logWriteFailure(m_impl->path, m_impl->writeFailureLogged, quiet);
  // Unlike in flush(), the caller has no choice here: after a failure the file is given up.
  markSuppressOnClose();
  return false;
}

void TiffWriter::markSuppressOnClose() { m_impl->dataset->MarkSuppressOnClose(); }

const std::string& TiffWriter::getPath() const { return m_impl->path; }

std::size_t TiffWriter::numLayers() const { return m_impl->bands.size(); }

long TiffWriter::rows() const { return static_cast<long>(m_impl->rows); }

long TiffWriter::cols() const { return static_cast<long>(m_impl->cols); }

// Width comes first, the reverse of the rows-then-columns order of most parameters here.
std::pair<long, long> TiffWriter::blockSize() const {
  int width = 0;
  int height = 0;
  m_impl->dataset->GetRasterBand(1)->GetBlockSize(&width, &height);
  return {width, height};
}

// A strip is as wide as the raster, so a different block width means tiles. A tiled file with
// tiles exactly as wide as the raster counts as not blocky.
bool TiffWriter::isBlocky() const { return blockSize().first != cols(); }

image::StorageType TiffWriter::storageType() const { return m_impl->storageType; }

const std::vector<image::Band>& TiffWriter::bands() const { return m_impl->bands; }

// Compresses one full tile to the bytes that the file would store, by writing it as the only tile
// of a TIFF in memory and cutting its data out again. It uses only its own fields and locals, not
// the writer's dataset. An empty result means failure, and writeEncodedBlock() refuses it.
std::vector<unsigned char> TiffBlockEncoder::encode(const std::vector<unsigned char>& block) const {
  const std::size_t blockBytes =
      static_cast<std::size_t>(m_blockRows) * static_cast<std::size_t>(m_blockCols) * m_samples;
  // Tiles at the raster's edge must be padded to full size too: 256 x 256 with 4 samples takes
  // 262144 bytes.
  if (block.size() != blockBytes || blockBytes == 0) return {};
  if (m_compression == COMPRESSION_NONE) return block;
  MemoryTiff file;
  // Header, the compressed block (LZW may grow a little) and the directory, without regrowing.
  file.bytes.reserve(blockBytes + blockBytes / 8 + 4096);
  TIFF* tiff =
      TIFFClientOpen("block", "w", &file, MemoryTiff::read, MemoryTiff::write, MemoryTiff::seek,
                     MemoryTiff::close, MemoryTiff::size, MemoryTiff::map, MemoryTiff::unmap);
  if (tiff == nullptr) return {};
  // The fields that decide the compressed bytes, as the file has them.
  const auto cols = static_cast<std::uint32_t>(m_blockCols);
  const auto rows = static_cast<std::uint32_t>(m_blockRows);
  // The image is exactly one tile large, so the data is tile 0.
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, cols);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, rows);
  TIFFSetField(tiff, TIFFTAG_TILEWIDTH, cols);
  TIFFSetField(tiff, TIFFTAG_TILELENGTH, rows);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(m_samples));
  TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, m_photometric);
  if (!m_extraSamples.empty()) {
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, static_cast<std::uint16_t>(m_extraSamples.size()),
                 m_extraSamples.data());
  }
  // The predictor tag belongs to the codec, so the compression has to be set before it.
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, m_compression);
  if (m_compression == COMPRESSION_LZW && m_predictor != PREDICTOR_NONE) {
    TIFFSetField(tiff, TIFFTAG_PREDICTOR, m_predictor);
  }
  // libtiff may encode in place.
  std::vector<unsigned char> pixels = block;
  std::vector<unsigned char> encoded;
  toff_t* offsets = nullptr;
  toff_t* counts = nullptr;
  // The offset and byte count of tile 0 locate the compressed data behind the header; they are
  // checked against the buffer before the copy.
  if (TIFFWriteEncodedTile(tiff, 0, pixels.data(), static_cast<tmsize_t>(pixels.size())) >= 0 &&
      TIFFGetField(tiff, TIFFTAG_TILEOFFSETS, &offsets) && offsets != nullptr &&
      TIFFGetField(tiff, TIFFTAG_TILEBYTECOUNTS, &counts) && counts != nullptr && counts[0] > 0 &&
      offsets[0] + counts[0] <= file.bytes.size()) {
    const auto begin = file.bytes.begin() + static_cast<std::ptrdiff_t>(offsets[0]);
    encoded.assign(begin, begin + static_cast<std::ptrdiff_t>(counts[0]));
  }
  // Cleanup can still write the directory into the memory file, so that must outlive it. The
  // encoded bytes are a copy and are not affected.
  TIFFCleanup(tiff);
  return encoded;
}

// Copies the settings of the open file into an encoder, so that its output fits the file's tiles.
// It gives none unless the file has 8-bit samples, pixel-interleaved tiles and LZW, PackBits or no
// compression; for other files the pixels have to go through write().
std::optional<TiffBlockEncoder> TiffWriter::blockEncoder() const {
  const Impl& d = *m_impl;
  if (d.storageType != image::StorageType::UINT8) return std::nullopt;
  auto* tiff = static_cast<TIFF*>(d.dataset->GetInternalHandle(nullptr));
  if (tiff == nullptr || !TIFFIsTiled(tiff)) return std::nullopt;
  std::uint16_t planar = 0;
  std::uint16_t bits = 0;
  std::uint16_t samples = 0;
  std::uint32_t tileCols = 0;
  std::uint32_t tileRows = 0;
  TiffBlockEncoder encoder;
  // Fields that a file may omit are read with their TIFF defaults; the tile size has none, so its
  // absence ends the attempt.
  if (!TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar) ||
      !TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) ||
      !TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) ||
      !TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileCols) ||
      !TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileRows) ||
      !TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &encoder.m_compression) ||
      !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &encoder.m_photometric)) {
    return std::nullopt;
  }
  if (planar != PLANARCONFIG_CONTIG || bits != 8 || samples != d.bands.size() ||
      (encoder.m_compression != COMPRESSION_LZW && encoder.m_compression != COMPRESSION_PACKBITS &&
       encoder.m_compression != COMPRESSION_NONE)) {
    return std::nullopt;
  }
  // Only LZW of these has a predictor; asking the others for it is an error.
  if (encoder.m_compression == COMPRESSION_LZW &&
      !TIFFGetFieldDefaulted(tiff, TIFFTAG_PREDICTOR, &encoder.m_predictor)) {
    return std::nullopt;
  }
  std::uint16_t extraCount = 0;
  std::uint16_t* extra = nullptr;
  if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) && extra != nullptr) {
    // The array belongs to libtiff, so its values are copied.
    encoder.m_extraSamples.assign(extra, extra + extraCount);
  }
  encoder.m_blockRows = static_cast<long>(tileRows);
  encoder.m_blockCols = static_cast<long>(tileCols);
  encoder.m_samples = samples;
  return encoder;
}

// Stores a compressed tile as it is, past GDAL's cache, through the libtiff handle of the dataset.
// Each failure marks the file for deletion at close.
bool TiffWriter::writeEncodedBlock(long blockRow, long blockCol,
                                   const std::vector<unsigned char>& encoded) {
  Impl& d = *m_impl;
  const auto [blockCols, blockRows] = blockSize();
  const long blocksDown = (rows() + blockRows - 1) / blockRows;
  const long blocksAcross = (cols() + blockCols - 1) / blockCols;
  auto* tiff = static_cast<TIFF*>(d.dataset->GetInternalHandle(nullptr));
  const QuietGdalErrors quiet;
  CPLErrorReset();
  if (blockRow < 0 || blockCol < 0 || blockRow >= blocksDown || blockCol >= blocksAcross ||
      encoded.empty() || tiff == nullptr) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot store block " << blockRow << "," << blockCol << " of " << d.path;
    markSuppressOnClose();
    return false;
  }
  if (!d.encodedBlocksStarted) {
    // GDAL's own blocks and the file's tags go out first: from here on the blocks are appended
    // to the file GDAL has set up.
    d.dataset->FlushCache(false);
    // A directory offset of 0 means that the tags have not reached the file yet.
    if (CPLGetLastErrorNo() != 0 || TIFFCurrentDirOffset(tiff) == 0) {
      QUARN_LOG(log::LogLevel::ERROR) << "Cannot store encoded blocks in " << d.path
                                      << ", whose tags are not written: " << quiet.reason();
      markSuppressOnClose();
      return false;
    }
    d.encodedBlocksStarted = true;
  }
  // Tiles are numbered row by row. A raster 1000 columns wide with 256-wide tiles has 4 across, so
  // row 2, column 1 is tile 2 * 4 + 1 = 9.
  const auto tile = static_cast<std::uint32_t>(blockRow * blocksAcross + blockCol);
  auto* bytes = const_cast<unsigned char*>(encoded.data());
  const auto size = static_cast<tmsize_t>(encoded.size());
  if (TIFFWriteRawTile(tiff, tile, bytes, size) != size || CPLGetLastErrorNo() != 0) {
    logWriteFailure(d.path, d.writeFailureLogged, quiet);
    markSuppressOnClose();
    return false;
  }
  return true;
}

// Builds a virtual raster that refers to the given files instead of copying their pixels. The name
// pointers are borrowed from the files argument and needed only during the build.
bool makeVrtImageFile(const std::string& vrtPath, const std::vector<std::string>& files) {
  std::vector<const char*> names;
  for (const std::string& file : files) {
    names.push_back(file.c_str());
  }
  GDALDatasetH vrt = GDALBuildVRT(vrtPath.c_str(), static_cast<int>(names.size()), nullptr,
                                  names.data(), nullptr, nullptr);
  if (vrt == nullptr) {
    return false;
  }
  // Closing is what writes the VRT to disk.
  GDALClose(vrt);
  return true;
}

}  // namespace quarn::imageio
