/*
 * Opens one raster through GDAL, refuses at construction what later calls could not handle, and
 * then answers queries and window reads from that open dataset. The constructor builds the
 * metadata in steps: colour interpretations, then the XMP packet, then the file's tags. The pixel
 * reads end in readWindow, which checks its arguments and memory, reads under readMutex and, for
 * validated reads, marks invalid pixels: alpha in integer images, NaN in float ones.
 * hasDerivedAlpha uses the same range test, so numLayers and bands announce that alpha. A failed
 * open throws; a failed read logs and returns null.
 */
#include "Common/imageio/include/imageio/TiffReader.h"

#include <cpl_vsi.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/imageio/src/geotiffReaderIo/detail/GdalStorageType.h"
#include "Common/imageio/src/geotiffReaderIo/detail/ReadLimits.h"
#include "Common/imageio/src/geotiffReaderIo/detail/TiffReaderImpl.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/gdal/OutsideFiles.h"

namespace quarn::imageio {
namespace {

image::BandType bandTypeFromColorInterpretation(GDALColorInterp interpretation) {
  switch (interpretation) {
    case GCI_GrayIndex:
      return image::BandType::GRAY;
    case GCI_RedBand:
      return image::BandType::RED;
    case GCI_GreenBand:
      return image::BandType::GREEN;
    case GCI_BlueBand:
      return image::BandType::BLUE;
    case GCI_AlphaBand:
      return image::BandType::ALPHA;
    default:
      return image::BandType::UNKNOWN;
  }
}

// The values a no-data value may take to occur in pixels of this type: -9999 can mark nothing in a
// UINT8 image, while 0 can.
std::pair<double, double> storageTypeRange(image::StorageType type) {
  switch (type) {
    case image::StorageType::UINT8:
      return {0.0, 255.0};
    case image::StorageType::UINT16:
      return {0.0, 65535.0};
    case image::StorageType::INT32:
      return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    case image::StorageType::FLOAT32:
      break;
  }
  // An inverted range, which no number lies in. hasDerivedAlpha recognises float images by low
  // being greater than high.
  return {1.0, 0.0};
}

long roundedDivision(long size, double scale) {
  return static_cast<long>(std::round(static_cast<double>(size) / scale));
}

// The file's own mask band (an internal mask, or a .msk file beside it), as opposed to the
// masks GDAL derives from a no-data value or an alpha band; null without one.
GDALRasterBand* fileMaskBand(GDALRasterBand& band) {
  // Compared for equality, not as a bit test: a mask made from an alpha band carries
  // GMF_PER_DATASET together with GMF_ALPHA and must not match here.
  return band.GetMaskFlags() == GMF_PER_DATASET ? band.GetMaskBand() : nullptr;
}

// The mask band's samples of a read; a pixel is valid where its mask is at least half of full
// scale, as with an alpha band.
using MaskSamples = Eigen::Array<unsigned char, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
constexpr unsigned char kMaskValid = 128;

// A pixel stays valid only where the mask band (when read) says so and no band holds its
// no-data value there; the mask is made only once one of them applies.
template <typename T>
void invalidToAlpha(image::Image<T>& image, GDALDataset& dataset, const MaskSamples& maskBand) {
  const auto [low, high] = storageTypeRange(image::PixelTraits<T>::kStorageType);
  image::Mask mask;
  if (maskBand.size() != 0) {
    mask = maskBand >= kMaskValid;
  }
  // Layer i is paired with GDAL band i + 1, so this must run while the image still holds just the
  // file's bands. One band's no-data value makes the pixel invalid for the whole image, unlike in
  // invalidToNan, where each layer is judged by its own band.
  for (std::size_t i = 0; i < image.layers.size(); ++i) {
    int hasNoData = FALSE;
    const double noData =
        dataset.GetRasterBand(static_cast<int>(i) + 1)->GetNoDataValue(&hasNoData);
    // The range test also protects the cast to T below, as converting an out-of-range double to an
    // integer is undefined. It is written as a negation so that a NaN no-data value is skipped
    // too.
    if (hasNoData == FALSE || !(noData >= low && noData <= high)) {
      continue;
    }
    // Without a mask band the mask is still empty here, so it starts as all valid before the first
    // no-data value narrows it.
    if (mask.size() == 0) {
      mask.setConstant(image.rows(), image.cols(), true);
    }
    mask = mask && (image.layers[i].data != static_cast<T>(noData));
  }
  if (mask.size() != 0) {
    image::maskToAlpha(image, mask, false);
  }
}

// Float images need no alpha layer, since NaN in the pixel itself marks it invalid. The mask band
// clears the pixel in every layer, a no-data value only in the layer whose band declares it.
void invalidToNan(image::Image<float>& image, GDALDataset& dataset, const MaskSamples& maskBand) {
  const double kFloatMax = std::numeric_limits<float>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (std::size_t i = 0; i < image.layers.size(); ++i) {
    auto& data = image.layers[i].data;
    if (maskBand.size() != 0) {
      data = (maskBand >= kMaskValid).select(data, nan);
    }
    int hasNoData = FALSE;
    const double noData =
        dataset.GetRasterBand(static_cast<int>(i) + 1)->GetNoDataValue(&hasNoData);
    // A NaN no-data value fails this test and is skipped, which loses nothing because such pixels
    // are NaN already. Infinite values are skipped as well.
    if (hasNoData == FALSE || !(noData >= -kFloatMax && noData <= kFloatMax)) {
      continue;
    }
    // The no-data value is narrowed to float before comparing: 0.1 as a double differs from the
    // 0.1 a float pixel holds, so comparing in double would never match it.
    data = (data == static_cast<float>(noData)).select(nan, data);
  }
}

// Picks the marking by pixel type. The image must have one layer for each band of the dataset, in
// the same order, which is why readWindow does not call this for packed RGBA.
void applyValidity(image::ImageBase& image, GDALDataset& dataset, const MaskSamples& maskBand) {
  switch (image.storageType()) {
    case image::StorageType::UINT8:
      invalidToAlpha(image::imageCast<unsigned char>(image), dataset, maskBand);
      break;
    case image::StorageType::UINT16:
      invalidToAlpha(image::imageCast<unsigned short>(image), dataset, maskBand);
      break;
    case image::StorageType::INT32:
      invalidToAlpha(image::imageCast<int>(image), dataset, maskBand);
      break;
    case image::StorageType::FLOAT32:
      invalidToNan(image::imageCast<float>(image), dataset, maskBand);
      break;
  }
}

// GDAL answers "cannot open" alike for a file it cannot read and for one it cannot decode.
bool isReadableFile(const std::string& path) {
  // Used only after an open has failed, to decide between FileAccessError and FormatError.
  VSIStatBufL status;
  if (VSIStatL(path.c_str(), &status) != 0) return false;
  // access() knows nothing of GDAL's virtual paths, so for those a successful stat has to be
  // enough.
  return path.rfind("/vsi", 0) == 0 || ::access(path.c_str(), R_OK) == 0;
}

std::size_t sampleBytes(image::StorageType type) {
  return type == image::StorageType::UINT8 ? 1 : (type == image::StorageType::UINT16 ? 2 : 4);
}

// Returns a dataset the caller must close, or null when the open failed or the path is refused.
// Mode RASTER_FILE asks for the general raster kind; any other mode takes the GeoTIFF kind and may
// open the file twice.
GDALDataset* openReadOnly(const std::string& path, OpenMode mode) {
  constexpr unsigned kFlags = GDAL_OF_RASTER | GDAL_OF_VERBOSE_ERROR;
  if (mode == OpenMode::RASTER_FILE) {
    return velmora::gdal::openOutsideFile(path, kFlags, velmora::gdal::OutsideFileKind::Raster);
  }
  // GDAL's virtual file systems reach archives and memory files too.
  if (EQUALN(path.c_str(), "/vsi", 4)) {
    // No GDAL call has been made at this point, so the constructor reports the refusal without a
    // reason from GDAL. EQUALN ignores case, so /VSI is refused too.
    return nullptr;
  }
  const auto open = [&](const char* const* options) {
    return velmora::gdal::openOutsideFile(path, kFlags, velmora::gdal::OutsideFileKind::GeoTiff,
                                          options);
  };
  GDALDataset* dataset = open(nullptr);
  // The driver is known, so its own option can be given: a window read that spans several
  // compressed blocks then decodes them on all processors. Blocks stored as they are only pay
  // for the threads, so those files stay as they were opened.
  const char* compression =
      dataset != nullptr ? dataset->GetMetadataItem("COMPRESSION", "IMAGE_STRUCTURE") : nullptr;
  // A failed open also leaves compression null, so this return hands back the null dataset in that
  // case.
  if (compression == nullptr || EQUAL(compression, "NONE")) {
    return dataset;
  }
  // The compression string belongs to this dataset and must not be used after the close. The
  // second open can still fail; its null reaches the constructor like that of the first.
  GDALClose(GDALDataset::ToHandle(dataset));
  const char* const threadedDecoding[] = {"NUM_THREADS=ALL_CPUS", nullptr};
  return open(threadedDecoding);
}

// The start of layer i's pixel plane, for GDAL to read straight into.
void* layerData(image::ImageBase& image, std::size_t i) {
  // The layers must be allocated beforehand, and the pointer is good only until a layer's storage
  // is replaced. The reads pass no line spacing, so GDAL fills the plane row after row without
  // gaps.
  return image::visitImage(image, static_cast<void*>(nullptr),
                           [i](auto& typed) -> void* { return typed.layers[i].data.data(); });
}

}  // namespace

// An unsupported type is logged and returned as UINT8, so only ok tells it from a real Byte band.
// Passing null for ok is for callers that know the type is supported.
image::StorageType gdalTypeToStorageType(GDALDataType type, bool* ok) {
  bool supported = true;
  image::StorageType storageType = image::StorageType::UINT8;
  switch (type) {
    case GDT_Byte:
      break;
    case GDT_UInt16:
      storageType = image::StorageType::UINT16;
      break;
    case GDT_Int32:
      storageType = image::StorageType::INT32;
      break;
    case GDT_Float32:
      storageType = image::StorageType::FLOAT32;
      break;
    default:
      supported = false;
      QUARN_LOG(log::LogLevel::ERROR)
          << "Image type not supported [" << GDALGetDataTypeName(type) << "]";
      break;
  }
  if (ok != nullptr) {
    *ok = supported;
  }
  return storageType;
}

std::unique_ptr<image::ImageBase> makeImageOfStorageType(image::StorageType storageType) {
  switch (storageType) {
    case image::StorageType::UINT8:
      return std::make_unique<image::Image<unsigned char>>();
    case image::StorageType::UINT16:
      return std::make_unique<image::Image<unsigned short>>();
    case image::StorageType::FLOAT32:
      return std::make_unique<image::Image<float>>();
    case image::StorageType::INT32:
      return std::make_unique<image::Image<int>>();
  }
  return nullptr;
}

// The checks run in the order they depend on each other: band1 may be asked for its type and size
// only once the dataset is open and has a band. A throw from here releases what m_impl holds,
// because the destructor of a half-built reader does not run but those of its members do.
TiffReader::TiffReader(std::string path, bool verbose, OpenMode mode)
    : m_impl(std::make_unique<Impl>()) {
  Impl& d = *m_impl;
  d.path = std::move(path);
  d.verbose = verbose;
  // Cleared first, so that the reason put into the message below comes from this open and not from
  // an earlier GDAL call.
  velmora::gdal::clearLastError();
  d.openMode = mode;
  d.dataset.reset(openReadOnly(d.path, mode));
  if (!d.dataset) {
    const std::string message = "Cannot open image at " + d.path + velmora::gdal::lastErrorReason();
    if (!isReadableFile(d.path)) throw FileAccessError(message);
    throw FormatError(message);
  }
  // The manager gets a plain pointer; d.dataset goes on holding the dataset.
  d.overviewsManager.setDataset(d.path, d.dataset.get());
  const int bandCount = d.dataset->GetRasterCount();
  if (bandCount < 1) {
    throw FormatError("Image at " + d.path + " has 0 layers");
  }
  if (bandCount > detail::kMaxBands) {
    throw FormatError("Image at " + d.path + " has " + std::to_string(bandCount) +
                      " layers, more than the " + std::to_string(detail::kMaxBands) +
                      " a reader takes");
  }
  // Only band 1 is checked. readWindow later asks GDAL to convert the other bands to this type.
  const GDALDataType type = d.band1().GetRasterDataType();
  bool supported = false;
  gdalTypeToStorageType(type, &supported);
  if (!supported) {
    throw FormatError(std::string("Invalid data type [") + GDALGetDataTypeName(type) + "] at " +
                      d.path);
  }
  if (d.band1().GetYSize() <= 0 || d.band1().GetXSize() <= 0) {
    throw FormatError("Wrong number of cols or rows at " + d.path);
  }

  std::vector<image::Band> fileBands;
  // GDAL counts bands from 1, so band b ends up at index b - 1 in fileBands.
  for (int b = 1; b <= bandCount; ++b) {
    image::Band band;
    band.type =
        bandTypeFromColorInterpretation(d.dataset->GetRasterBand(b)->GetColorInterpretation());
    fileBands.push_back(band);
  }
  metadataFromBands(fileBands, {}, d.metadata, DiscardAllOnUnknownOrGarbage(false));
  // The file's own XMP (band names and wavelengths written by us or the camera) is more precise
  // than GDAL's colour interpretations, so it overrides them.
  const std::string packet = xmlXmp();
  if (!packet.empty()) {
    readXmlXmpMetadata(packet, d.metadata);
  }
  // A file without readable tags keeps what the bands and the packet gave.
  loadMetadata(d.path, d.metadata, false);
}

TiffReader::~TiffReader() = default;

long TiffReader::rows() const { return m_impl->band1().GetYSize(); }

long TiffReader::cols() const { return m_impl->band1().GetXSize(); }

std::uint64_t TiffReader::numLayers() const {
  return static_cast<std::uint64_t>(m_impl->dataset->GetRasterCount()) +
         (hasDerivedAlpha() ? 1 : 0);
}

// Null is passed for ok because the constructor has already refused files whose band 1 has another
// type.
image::StorageType TiffReader::storageType() const {
  return gdalTypeToStorageType(m_impl->band1().GetRasterDataType(), nullptr);
}

std::pair<long, long> TiffReader::blockSize() const {
  int width = 0;
  int height = 0;
  m_impl->band1().GetBlockSize(&width, &height);
  return {width, height};
}

// Strips are as wide as the image: in a raster of 1000 columns a block width of 1000 gives false
// and 256 gives true.
bool TiffReader::isBlocky() const { return blockSize().first != cols(); }

// The factors are widened to 64 bits before multiplying, and the shift by 10 divides by 1024,
// rounding down. A float raster of one band and 1000x1000 pixels counts two layers: 4 * 2 *
// 1000000 = 8000000 bytes, or 7812 KiB.
std::uint64_t TiffReader::kBytesInMemory() const {
  std::uint64_t layers = numLayers();
  std::uint64_t bytes = 1;
  switch (storageType()) {
    case image::StorageType::UINT8:
      break;
    case image::StorageType::UINT16:
      bytes = 2;
      break;
    case image::StorageType::INT32:
      bytes = 4;
      break;
    case image::StorageType::FLOAT32:
      bytes = 4;
      ++layers;
      break;
  }
  return (bytes * layers * static_cast<std::uint64_t>(rows()) *
          static_cast<std::uint64_t>(cols())) >>
         10;
}

// Relies on the same hasDerivedAlpha as numLayers, so both agree on whether the extra layer
// exists.
std::vector<image::Band> TiffReader::bands() const {
  std::vector<image::Band> result = bandsOriginal();
  if (hasDerivedAlpha()) {
    image::Band alpha;
    alpha.type = image::BandType::ALPHA;
    result.push_back(alpha);
  }
  return result;
}

std::vector<image::Band> TiffReader::bandsOriginal() const {
  return bandsFromMetadata(m_impl->metadata, false);
}

const std::string& TiffReader::path() const { return m_impl->path; }

OpenMode TiffReader::openMode() const { return m_impl->openMode; }

// GDAL keeps an XML domain as a string list whose first entry is the whole document. That list
// belongs to the dataset, so the text is copied out.
std::string TiffReader::xmlXmp() const {
  char** domain = m_impl->dataset->GetMetadata("xml:XMP");
  return domain != nullptr && domain[0] != nullptr ? std::string(domain[0]) : std::string();
}

// Entry i belongs to band i + 1, and a band without a no-data value gets nullopt. The values are
// given as declared, even when the pixel type cannot hold them.
std::vector<std::optional<double>> TiffReader::noDataValues() const {
  std::vector<std::optional<double>> values;
  for (int b = 1; b <= m_impl->dataset->GetRasterCount(); ++b) {
    int hasNoData = FALSE;
    const double noData = m_impl->dataset->GetRasterBand(b)->GetNoDataValue(&hasNoData);
    values.push_back(hasNoData != FALSE ? std::optional<double>(noData) : std::nullopt);
  }
  return values;
}

std::vector<std::string> TiffReader::bandDescriptions() const {
  std::vector<std::string> descriptions;
  for (int b = 1; b <= m_impl->dataset->GetRasterCount(); ++b) {
    descriptions.emplace_back(m_impl->dataset->GetRasterBand(b)->GetDescription());
  }
  return descriptions;
}

image::Metadata TiffReader::metadata() const { return m_impl->metadata; }

image::ExtraMetadata TiffReader::extraMetadata() const { return m_impl->metadata.extraMetadata; }

// The scale is the number of source pixels for one output pixel, so values below 1 enlarge. 1000
// rows and 750 columns at scale 4 give 250 and 188, since 187.5 rounds up; a single row at scale 4
// gives 0.
std::pair<long, long> TiffReader::finalImageRowsCols(long rows, long cols, double scale) {
  return {roundedDivision(rows, scale), roundedDivision(cols, scale)};
}

std::unique_ptr<image::ImageBase> TiffReader::readFull() const {
  return read(0, 0, rows(), cols(), 1.0);
}

std::unique_ptr<image::ImageBase> TiffReader::read(long top, long left, long height, long width,
                                                   double scale) const {
  return readWindow(top, left, height, width, scale, WindowValues::VALIDATED);
}

// Skips the validity step: no-data values stay in the pixels and the mask band is not read.
std::unique_ptr<image::ImageBase> TiffReader::readStored(long top, long left, long height,
                                                         long width, double scale) const {
  return readWindow(top, left, height, width, scale, WindowValues::STORED);
}

std::unique_ptr<image::ImageBase> TiffReader::readInterleavedRgbaStoredInInt32(long top, long left,
                                                                               long height,
                                                                               long width,
                                                                               double scale) const {
  return readWindow(top, left, height, width, scale, WindowValues::PACKED_RGBA);
}

// Shared by the public reads. Everything that can be refused is refused before the output is
// allocated, and each refusal or GDAL failure logs and returns null. An empty window inside the
// raster is no failure: it gives an image without pixels. The dataset is read under readMutex
// because GDAL does not allow two threads to use one dataset at the same time.
std::unique_ptr<image::ImageBase> TiffReader::readWindow(long top, long left, long height,
                                                         long width, double scale,
                                                         WindowValues values) const {
  Impl& d = *m_impl;
  const bool packedRgba = values == WindowValues::PACKED_RGBA;
  // Written to also refuse NaN, which would give meaningless sizes.
  if (!(scale >= 0.01)) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "ReadImage scale factor " << std::to_string(scale) << " must be greater than 0.01";
    return nullptr;
  }
  const auto [outRows, outCols] = finalImageRowsCols(height, width, scale);
  const GDALDataType bufferType = d.band1().GetRasterDataType();
  const int bandCount = d.dataset->GetRasterCount();
  // The packed layout puts one byte of each of four bands into an int, so no other type or band
  // count fits.
  if (packedRgba && (bufferType != GDT_Byte || bandCount != 4)) {
    QUARN_LOG(log::LogLevel::ERROR) << "Reading as interleavedRgbaStoredInInt32 an invalid image.";
    return nullptr;
  }
  // Written so that no sum can overflow; a negative size is no window either.
  if (top < 0 || left < 0 || height < 0 || width < 0 || width > cols() - left ||
      height > rows() - top) {
    // By the time left and top enter a subtraction they are known not to be negative. With 1000
    // columns, left 900 and width 200 are refused because only 100 columns remain.
    QUARN_LOG(log::LogLevel::ERROR)
        << "Wrong read parameters for " << d.path << " top " << top << ", left " << left
        << ", height " << height << ", width " << width << " image " << outRows << "x" << outCols
        << " rows " << rows() << " cols " << cols();
    return nullptr;
  }
  // The output, a validity mask and the mask band's samples: sizes from the file's header (or an
  // enlarging scale) that the memory cannot hold are refused before anything is allocated.
  const std::uint64_t bytesPerPixel =
      packedRgba ? 4 : (static_cast<std::uint64_t>(bandCount) + 1) * sampleBytes(storageType()) + 2;
  // The extra layer in bytesPerPixel is room for a derived alpha, and the 2 is one byte each for
  // the validity mask and the mask band. Three UINT16 bands take (3 + 1) * 2 + 2 = 10 bytes a
  // pixel, so 1000x1000 pixels need 10000000 bytes.
  const std::optional<std::uint64_t> bytes = detail::checkedProduct(
      {static_cast<std::uint64_t>(outRows), static_cast<std::uint64_t>(outCols), bytesPerPixel});
  const std::uint64_t limit = detail::allocationLimitBytes();
  // RasterIO takes its buffer sizes as int, hence the INT_MAX limits. A product without a value
  // counts as too large.
  if (outRows > INT_MAX || outCols > INT_MAX || !bytes || *bytes > limit) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot read " << d.path << ": an image of " << outRows << "x" << outCols << " with "
        << bandCount << " layers needs more than the " << limit << " bytes of memory available";
    return nullptr;
  }
  // Missing overviews only earn a warning, as GDAL can still scale from the full raster, at the
  // cost of reading more of it.
  if ((outCols != width || outRows != height) && !d.overviewsManager.hasOverviews()) {
    QUARN_LOG(log::LogLevel::WARNING) << "No overviews on scaled read of " << d.path;
  }
  {
    // The lock covers the check alone and is taken again for the read, so other threads are not
    // held up while the output is allocated. std::mutex is not recursive: the two scopes must stay
    // apart.
    const std::lock_guard<std::mutex> lock(d.readMutex);
    // This call takes x before y, the reverse of the order of readWindow's own parameters.
    if (const std::optional<std::string> fault =
            detail::unbackedBlocks(*d.dataset, d.path, left, top, width, height)) {
      QUARN_LOG(log::LogLevel::ERROR) << "Cannot read " << d.path << ": " << *fault;
      return nullptr;
    }
  }

  std::unique_ptr<image::ImageBase> result;
  if (packedRgba) {
    // One int layer holds all four bands, one byte of each int per band.
    result = std::make_unique<image::Image<int>>();
    result->allocate(1, outRows, outCols, true);
  } else {
    result = makeImageOfStorageType(storageType());
    result->allocate(static_cast<std::size_t>(bandCount), outRows, outCols, true);
  }
  // GDAL refuses empty windows and buffers; an empty output has nothing to read.
  const bool empty = outRows == 0 || outCols == 0 || height == 0 || width == 0;
  // Null for stored and packed reads. maskSamples then stays empty, which the validity functions
  // take to mean that there is no mask band.
  GDALRasterBand* maskBand =
      values == WindowValues::VALIDATED ? fileMaskBand(d.band1()) : nullptr;
  MaskSamples maskSamples;
  if (!empty) {
    const std::lock_guard<std::mutex> lock(d.readMutex);
    velmora::gdal::clearLastError();
    // Bands and mask go through the same window and output size, so their samples line up pixel by
    // pixel. Without extra arguments GDAL resamples by nearest neighbour, so this step does not
    // blend no-data values into their neighbours and they can still be matched exactly.
    const auto read = [&](GDALRasterBand& band, void* data, GDALDataType type) {
      return band.RasterIO(GF_Read, static_cast<int>(left), static_cast<int>(top),
                           static_cast<int>(width), static_cast<int>(height), data,
                           static_cast<int>(outCols), static_cast<int>(outRows), type, 0, 0,
                           nullptr) != CE_Failure;
    };
    if (packedRgba) {
      // A pixel spacing of 4 and a band spacing of 1 interleave the bands: values 1, 2, 3, 4 of
      // one pixel become the bytes 01 02 03 04, which a little-endian machine reads as the int
      // 0x04030201. The null band list selects bands 1 to 4.
      if (d.dataset->RasterIO(
              GF_Read, static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
              static_cast<int>(height), layerData(*result, 0), static_cast<int>(outCols),
              static_cast<int>(outRows), bufferType, 4, nullptr, 4, 0, 1, nullptr) == CE_Failure) {
        QUARN_LOG(log::LogLevel::ERROR)
            << "Error while trying to read on whole dataset" << velmora::gdal::lastErrorReason();
        return nullptr;
      }
    } else {
      for (int b = 1; b <= bandCount; ++b) {
        // The buffer type is band 1's for every band, matching the pixel type the result was
        // allocated with.
        if (!read(*d.dataset->GetRasterBand(b), layerData(*result, static_cast<std::size_t>(b) - 1),
                  bufferType)) {
          QUARN_LOG(log::LogLevel::ERROR)
              << "Error while trying to read layer " << b - 1 << velmora::gdal::lastErrorReason();
          return nullptr;
        }
      }
      if (maskBand != nullptr) {
        maskSamples.resize(outRows, outCols);
        if (!read(*maskBand, maskSamples.data(), GDT_Byte)) {
          QUARN_LOG(log::LogLevel::ERROR) << "Error while trying to read the mask of " << d.path;
          return nullptr;
        }
      }
    }
  }
  // Comes before the validity step, because bandsOriginal lists only the file's own bands and not
  // a derived alpha.
  setBands(*result, bandsOriginal());
  if (values == WindowValues::VALIDATED && !empty) {
    applyValidity(*result, *d.dataset, maskSamples);
  }
  return result;
}

bool TiffReader::hasOverviews() const { return m_impl->overviewsManager.hasOverviews(); }

bool TiffReader::createOverviews(const std::function<bool(float)>& progress, bool force) const {
  return m_impl->overviewsManager.createOverviews(progress, force, "");
}

void TiffReader::deleteOverviews() const { m_impl->overviewsManager.deleteOverviews(); }

OverviewPyramidDimensions TiffReader::getOverviewPyramidDimensions() const {
  return m_impl->overviewsManager.getOverviewPyramidDimensions();
}

std::optional<std::int64_t> TiffReader::getOverviewIndexFromMaxMPx(double maxMPx) const {
  return overviewIndexFromMaxMPx(getOverviewPyramidDimensions(), maxMPx);
}

// True when an integer image has a mask band or a no-data value its pixels can hold, and no ALPHA
// band of its own. A UINT8 file with no-data 0 qualifies; with no-data -9999 and no mask band it
// does not. Float images never do, as they mark invalid pixels with NaN.
bool TiffReader::hasDerivedAlpha() const {
  const auto [low, high] = storageTypeRange(storageType());
  if (low > high) {
    return false;
  }
  bool found = fileMaskBand(m_impl->band1()) != nullptr;
  for (int b = 1; b <= m_impl->dataset->GetRasterCount() && !found; ++b) {
    int hasNoData = FALSE;
    const double noData = m_impl->dataset->GetRasterBand(b)->GetNoDataValue(&hasNoData);
    found = hasNoData != FALSE && noData >= low && noData <= high;
  }
  return found && !image::containsBand(bandsOriginal(), image::BandType::ALPHA);
}

}  // namespace quarn::imageio
