#include "Common/imageio/include/imageio/ImageIo.h"

#include <gdal_priv.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/image/Metadata.h"
#include "Common/image/RgbaConversion.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/imageio/include/imageio/TiffFiles.h"
#include "Common/imageio/src/geotiffReaderIo/detail/ReadLimits.h"
#include "Common/imageio/src/metadataIo/ImageFileMetadata.h"
#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/gdal/OutsideFiles.h"
#include "Velmora/ioimage/readers/JpegPlanes.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/ImageFileType.h"

namespace quarn::imageio {
namespace {

bool isTiffPath(const std::string& path) {
  const std::string extension = utils::getFileExtension(path);
  return utils::ignoreCaseEqual(extension, "tif") || utils::ignoreCaseEqual(extension, "tiff");
}

template <typename T>
constexpr int kCvDepth = cv::DataType<T>::depth;

// A view, not a copy: OpenCV reads or writes the layer's own buffer.
template <typename T>
cv::Mat layerView(image::Layer<T>& layer) {
  return cv::Mat(static_cast<int>(layer.data.rows()), static_cast<int>(layer.data.cols()),
                 CV_MAKETYPE(kCvDepth<T>, 1), layer.data.data());
}

// OpenCV keeps colour as blue, green, red; the image keeps red first.
void swapRedAndBlue(std::vector<std::size_t>& order) {
  if (order.size() >= 3) std::swap(order[0], order[2]);
}

template <typename T>
std::unique_ptr<image::ImageBase> imageFromMat(const cv::Mat& mat) {
  auto result = std::make_unique<image::Image<T>>();
  const auto channels = static_cast<std::size_t>(mat.channels());
  result->allocate(channels, mat.rows, mat.cols, true, T(0));
  if (channels == 3 || channels == 4) {
    const image::BandType colours[] = {image::BandType::RED, image::BandType::GREEN,
                                       image::BandType::BLUE, image::BandType::ALPHA};
    for (std::size_t i = 0; i < channels; ++i) result->layers[i].band.type = colours[i];
  }
  std::vector<std::size_t> order(channels);
  for (std::size_t i = 0; i < channels; ++i) order[i] = i;
  swapRedAndBlue(order);
  std::vector<cv::Mat> views;
  for (const std::size_t layer : order) views.push_back(layerView(result->layers[layer]));
  // The views already have the channel's size and type, so split fills them in place.
  cv::split(mat, views.data());
  return result;
}

std::unique_ptr<image::ImageBase> imageFromMatOfAnyDepth(const cv::Mat& mat) {
  switch (mat.depth()) {
    case CV_8U:
      return imageFromMat<unsigned char>(mat);
    case CV_16U:
      return imageFromMat<unsigned short>(mat);
    case CV_32F:
      return imageFromMat<float>(mat);
    case CV_32S:
      return imageFromMat<int>(mat);
    default:
      QUARN_LOG(log::LogLevel::WARNING)
          << "Unknown image with Type: " << mat.type() << " Depth: " << mat.depth();
      return nullptr;
  }
}

// A fresh layer of a frame is tens of megabytes that the decoder touches page by page; with
// many loader threads, the faults of 4 KiB pages serialise on the process's memory map and cost
// more than the decoding. Where the system offers transparent huge pages on request, the layer's
// whole 2 MiB pages are asked for them. Advice only: the memory stays the allocator's.
void adviseHugePages(unsigned char* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHugePage = 2u << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
  if (last > first) {
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
#else
  (void)data;
  (void)bytes;
#endif
}

// Colour and grey JPEGs are decoded by the image library straight into the layers, which are
// left uninitialised until then. Empty when the library leaves the file to other decoders.
std::unique_ptr<image::ImageBase> decodeJpeg(const std::string& path, DamagedJpegData damaged) {
  auto result = std::make_unique<image::Image<unsigned char>>();
  const bool decoded = velmora::ioimage::readers::decodeJpegToPlanes(
      path,
      [&result](const velmora::ioimage::ImageProperties& properties) {
        const auto channels = static_cast<std::size_t>(properties.channels);
        result->allocate(channels, static_cast<long>(properties.height),
                         static_cast<long>(properties.width), false);
        std::vector<unsigned char*> planes;
        for (std::size_t i = 0; i < channels; ++i) {
          image::Layer<unsigned char>& layer = result->layers[i];
          layer.data.resize(properties.height, properties.width);
          adviseHugePages(layer.data.data(), static_cast<std::size_t>(layer.data.size()));
          planes.push_back(layer.data.data());
        }
        if (channels == 3) {
          result->layers[0].band.type = image::BandType::RED;
          result->layers[1].band.type = image::BandType::GREEN;
          result->layers[2].band.type = image::BandType::BLUE;
        }
        return planes;
      },
      damaged);
  if (!decoded) return nullptr;
  return result;
}

// The pixels of a file that GDAL does not read, with the default bands of their channel count.
std::unique_ptr<image::ImageBase> decodePixels(const std::string& path, DamagedJpegData damaged) {
  if (velmora::ioimage::isJpeg(path)) {
    try {
      if (std::unique_ptr<image::ImageBase> image = decodeJpeg(path, damaged)) return image;
    } catch (const velmora::ioimage::Exception& error) {
      // Missing, unreadable, claiming more pixels than it holds or with image data refused as
      // damaged: nothing to load, and no other decoder to fill the gaps in.
      QUARN_LOG(log::LogLevel::WARNING) << "Cannot load the image: " << error.what();
      return nullptr;
    }
  }
  const cv::Mat mat = cv::imread(path, cv::IMREAD_UNCHANGED);
  if (mat.empty()) return nullptr;
  return imageFromMatOfAnyDepth(mat);
}

template <typename T>
bool writeWithOpenCv(const image::Image<T>& image, const std::string& path) {
  // The views only feed imwrite and merge, which read them.
  auto& layers = const_cast<std::vector<image::Layer<T>>&>(image.layers);
  if (layers.size() == 1) return cv::imwrite(path, layerView(layers[0]));
  std::vector<std::size_t> order = image::layersOrderRGBA(image.bands(), true);
  swapRedAndBlue(order);
  std::vector<cv::Mat> views;
  for (const std::size_t layer : order) views.push_back(layerView(layers[layer]));
  cv::Mat merged;
  cv::merge(views, merged);
  return cv::imwrite(path, merged);
}

std::pair<GDALDataType, unsigned long> gdalSampleType(image::StorageType type) {
  switch (type) {
    case image::StorageType::UINT8:
      return {GDT_Byte, 1};
    case image::StorageType::UINT16:
      return {GDT_UInt16, 2};
    case image::StorageType::FLOAT32:
      return {GDT_Float32, 4};
    case image::StorageType::INT32:
      return {GDT_Int32, 4};
  }
  return {GDT_Byte, 1};
}

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(GDALDataset::ToHandle(dataset)); }
};

}  // namespace

std::unique_ptr<image::ImageBase> loadImage(const std::string& path, DamagedJpegData damaged) {
  if (isTiffPath(path)) return loadImageTiff(path, true);
  std::unique_ptr<image::ImageBase> result = decodePixels(path, damaged);
  if (!result) return nullptr;
  image::Metadata metadata;
  if (loadMetadata(path, metadata, true)) {
    setBands(*result, metadata);
  } else {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Could not load (exif) metadata from " << path << ". This may produce wrong outputs!";
  }
  return result;
}

std::unique_ptr<image::ImageBase> loadImage(const std::string& path,
                                            const image::Metadata& metadata,
                                            DamagedJpegData damaged) {
  if (isTiffPath(path)) return loadImageTiff(path, true);
  std::unique_ptr<image::ImageBase> result = decodePixels(path, damaged);
  if (result) setBands(*result, metadata);
  return result;
}

bool saveImage(const image::ImageBase& image, const std::string& path) {
  if (isTiffPath(path)) return saveImageTiff(image, path, false);
  if (image.numLayers() == 0 || image.numLayers() > 4) return false;
  const bool written = image::visitImage(
      image, false, [&path](const auto& typed) { return writeWithOpenCv(typed, path); });
  if (!written) return false;
  const std::vector<image::Band> bands = image.bands();
  image::Metadata metadata;
  metadataFromBands(bands, image::layersOrderRGBA(bands, true), metadata,
                    DiscardAllOnUnknownOrGarbage(true));
  return saveBandMetadata(path, metadata);
}

void loadImageToBuffer(const std::string& path, image::StorageType type, unsigned long pixelStride,
                       unsigned long lineStride, unsigned long bufferBytes, void* buffer) {
  velmora::gdal::clearLastError();
  std::unique_ptr<GDALDataset, DatasetCloser> dataset(velmora::gdal::openOutsideFile(
      path, GDAL_OF_RASTER | GDAL_OF_VERBOSE_ERROR, velmora::gdal::OutsideFileKind::Raster));
  if (!dataset) {
    throw FileAccessError("Could not open image at: " + path + velmora::gdal::lastErrorReason());
  }
  const unsigned long width = static_cast<unsigned long>(dataset->GetRasterXSize());
  const unsigned long height = static_cast<unsigned long>(dataset->GetRasterYSize());
  const unsigned long bandCount = static_cast<unsigned long>(dataset->GetRasterCount());
  const auto [dataType, sampleBytes] = gdalSampleType(type);

  // GDAL's default spacings when a stride is 0; the size check has to follow them, since a
  // pixel stride widens the default line as well.
  const unsigned long pixelBytes = pixelStride != 0 ? pixelStride * sampleBytes : sampleBytes;
  const unsigned long lineBytes = lineStride != 0 ? lineStride * sampleBytes : pixelBytes * width;
  unsigned long neededBytes = height * lineBytes;
  if (width > 0 && height > 0 && bandCount > 0) {
    const unsigned long lastByte = (height - 1) * lineBytes + (width - 1) * pixelBytes +
                                   (bandCount - 1) * sampleBytes + sampleBytes;
    neededBytes = std::max(neededBytes, lastByte);
  }
  if (neededBytes > bufferBytes) {
    std::ostringstream message;
    message << "Not enough space in buffer to load image. "
            << static_cast<double>(neededBytes) / 1024.0 << " kB needed but only "
            << static_cast<double>(bufferBytes) / 1024.0 << " kB available";
    throw InvalidInputError(message.str());
  }

  if (const std::optional<std::string> fault = detail::unbackedBlocks(
          *dataset, path, 0, 0, static_cast<long>(width), static_cast<long>(height))) {
    throw FormatError("Cannot read " + path + ": " + *fault);
  }

  const CPLErr error = dataset->RasterIO(
      GF_Read, 0, 0, static_cast<int>(width), static_cast<int>(height), buffer,
      static_cast<int>(width), static_cast<int>(height), dataType, static_cast<int>(bandCount),
      nullptr, static_cast<GSpacing>(pixelStride * sampleBytes),
      static_cast<GSpacing>(lineStride * sampleBytes), static_cast<GSpacing>(sampleBytes), nullptr);
  if (error == CE_Failure) {
    throw FormatError("Error while trying to read image" + velmora::gdal::lastErrorReason());
  }
}

}  // namespace quarn::imageio
