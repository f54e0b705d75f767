#include "Common/imageio/src/geotiffReaderIo/TiffReader.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "Common/image/Image.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/src/geotiffReaderIo/detail/GdalStorageType.h"
#include "Common/imageio/src/geotiffReaderIo/detail/TiffReaderImpl.h"
#include "Common/utils/Log.h"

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
  return {1.0, 0.0};
}

}  // namespace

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

TiffReader::TiffReader(std::string path, bool verbose) : m_impl(std::make_unique<Impl>()) {
  Impl& d = *m_impl;
  d.path = std::move(path);
  d.verbose = verbose;
  d.dataset.reset(GDALDataset::FromHandle(GDALOpen(d.path.c_str(), GA_ReadOnly)));
  if (!d.dataset) {
    throw std::runtime_error("Cannot open image at " + d.path);
  }
  d.overviewsManager.setDataset(d.path, d.dataset.get());
  if (d.dataset->GetRasterCount() < 1) {
    throw std::runtime_error("Image at " + d.path + " has 0 layers");
  }
  const GDALDataType type = d.band1().GetRasterDataType();
  bool supported = false;
  gdalTypeToStorageType(type, &supported);
  if (!supported) {
    throw std::runtime_error(std::string("Invalid data type [") + GDALGetDataTypeName(type) +
                             "] at " + d.path);
  }
  if (d.band1().GetYSize() <= 0 || d.band1().GetXSize() <= 0) {
    throw std::runtime_error("Wrong number of cols or rows at " + d.path);
  }

  std::vector<image::Band> fileBands;
  for (int b = 1; b <= d.dataset->GetRasterCount(); ++b) {
    image::Band band;
    band.type =
        bandTypeFromColorInterpretation(d.dataset->GetRasterBand(b)->GetColorInterpretation());
    fileBands.push_back(band);
  }
  metadataFromBands(fileBands, {}, d.metadata, DiscardAllOnUnknownOrGarbage(false));
}

TiffReader::~TiffReader() = default;

long TiffReader::rows() const { return m_impl->band1().GetYSize(); }

long TiffReader::cols() const { return m_impl->band1().GetXSize(); }

std::uint64_t TiffReader::numLayers() const {
  return static_cast<std::uint64_t>(m_impl->dataset->GetRasterCount()) + (hasNoDataAlpha() ? 1 : 0);
}

image::StorageType TiffReader::storageType() const {
  return gdalTypeToStorageType(m_impl->band1().GetRasterDataType(), nullptr);
}

std::pair<long, long> TiffReader::blockSize() const {
  int width = 0;
  int height = 0;
  m_impl->band1().GetBlockSize(&width, &height);
  return {width, height};
}

bool TiffReader::isBlocky() const { return blockSize().first != cols(); }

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

std::vector<image::Band> TiffReader::bands() const {
  std::vector<image::Band> result = bandsOriginal();
  if (hasNoDataAlpha()) {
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

std::string TiffReader::xmlXmp() const {
  char** domain = m_impl->dataset->GetMetadata("xml:XMP");
  return domain != nullptr && domain[0] != nullptr ? std::string(domain[0]) : std::string();
}

image::Metadata TiffReader::metadata() const { return m_impl->metadata; }

image::ExtraMetadata TiffReader::extraMetadata() const { return m_impl->metadata.extraMetadata; }

bool TiffReader::hasNoDataAlpha() const {
  const auto [low, high] = storageTypeRange(storageType());
  if (low > high) {
    return false;
  }
  bool found = false;
  for (int b = 1; b <= m_impl->dataset->GetRasterCount() && !found; ++b) {
    int hasNoData = FALSE;
    const double noData = m_impl->dataset->GetRasterBand(b)->GetNoDataValue(&hasNoData);
    found = hasNoData != FALSE && noData >= low && noData <= high;
  }
  return found && !image::containsBand(bandsOriginal(), image::BandType::ALPHA);
}

}  // namespace quarn::imageio
