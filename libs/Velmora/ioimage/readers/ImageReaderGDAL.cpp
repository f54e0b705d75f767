/*
 * Decodes images through GDAL and lists the properties of their pages. A read opens the dataset of
 * the wanted page, checks the region if one was given, and passes both to decode, which fills one
 * planar block and wraps it with its metadata. A file that exists but that GDAL cannot open yields
 * an empty result, while an unreachable file, a missing page or a failed read throws. The property
 * listing opens the datasets itself and decodes no pixels.
 */
#include "Velmora/ioimage/readers/ImageReaderGDAL.h"

#include <numeric>
#include <string>
#include <utility>

#include <gdal_priv.h>

#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/gdal/detail/Dataset.h"
#include "Velmora/ioimage/readers/detail/DecodedBlock.h"
#include "Velmora/ioimage/readers/detail/Messages.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/File.h"

namespace velmora::ioimage::readers {
namespace {

using detail::quoted;

// The same for any path and features, so a driver that scores higher goes first and this one
// remains as the fallback.
constexpr std::int32_t kScore = 50;

// The dataset of the page `path` names; empty when GDAL does not open a file
// that exists and is readable, so that another driver may try it.
std::optional<gdal::DatasetHandle> openPage(const ImagePath& path) {
  gdal::DatasetHandle file = gdal::open(path.path, gdal::FileOpenType::ReadOnly);
  if (!file) {
    // Separates an unknown format, which another driver may read, from a file that nobody can
    // read.
    if (sys::file::isRegularReadableFile(sys::file::Path(path.path))) {
      return std::nullopt;
    }
    throw FileAccessError("Cannot access file " + quoted(path.path) + gdal::lastErrorReason());
  }
  // Page 0 is the file as opened, so the page list is not needed for it.
  if (path.page == 0) {
    return file;
  }
  const std::vector<std::string> pages = gdal::multipageDatasetPaths(*file);
  // Pages count from 0. A file without a page list ends here for any page above 0.
  if (path.page >= pages.size()) {
    throw FileAccessError("Image " + quoted(path.path) + " does not have a page " +
                          std::to_string(path.page));
  }
  gdal::DatasetHandle page = gdal::open(pages[path.page], gdal::FileOpenType::ReadOnly);
  if (!page) {
    throw FileAccessError("Cannot access page " + std::to_string(path.page) + " of file " +
                          quoted(path.path) + gdal::lastErrorReason());
  }
  return page;
}

// `band` counts from 1, as GDAL does. The null test turns a missing band into an exception before
// anything dereferences it.
GDALRasterBand& rasterBand(GDALDataset& dataset, int band) {
  GDALRasterBand* rasterBand = dataset.GetRasterBand(band);
  if (rasterBand == nullptr) {
    throw FormatError("FormatError: Error reading image raster channel");
  }
  return *rasterBand;
}

// Region checks in 64 bits, so that corners near the 32-bit limit cannot
// wrap around into the image.
void checkRegion(GDALDataset& dataset, const Rect& region) {
  const std::int64_t width = dataset.GetRasterXSize();
  const std::int64_t height = dataset.GetRasterYSize();
  if (region.width > width || region.height > height) {
    throw InvalidArguments("ImageReaderGDAL: Reading region is larger than the image size");
  }
  // GDAL refuses a read of no pixels with a message of its own; ours names the region.
  if (region.width < 1 || region.height < 1) {
    throw InvalidArguments("ImageReaderGDAL: Reading region is empty");
  }
  // Last column and row inside the region. In an image 100 wide, x = 90 with width 10 gives 99 and
  // fits; x = 91 gives 100 and is refused.
  const std::int64_t right = std::int64_t{region.x} + region.width - 1;
  const std::int64_t bottom = std::int64_t{region.y} + region.height - 1;
  if (region.x < 0 || region.y < 0 || region.x >= width || region.y >= height || right >= width ||
      bottom >= height) {
    throw InvalidArguments("ImageReaderGDAL: Reading region corners are outside the image");
  }
}

// One block holds every band of the region, plane after plane, each read in
// its stored sample type straight into its plane.
Image decode(GDALDataset& dataset, const Rect& region, DriverFeatures features) {
  const int bandCount = dataset.GetRasterCount();
  if (bandCount <= 0) {
    throw FormatError("Error reading image without channels");
  }
  // The first band sets the sample type for the whole block. Plane offsets and layout assume one
  // sample size, so a band of another type has to be refused before the allocation.
  const PixelType pixelType = gdal::getPixelType(&rasterBand(dataset, 1));
  for (int band = 2; band <= bandCount; ++band) {
    if (gdal::getPixelType(&rasterBand(dataset, band)) != pixelType) {
      throw FormatError("Error reading image with different pixel types per channel");
    }
  }

  const std::uint64_t sampleSize = sizeInBytes(pixelType);
  // With 2-byte samples and a region of 100 by 50 a plane takes 10000 bytes, so band 3 starts at
  // byte 20000.
  const std::uint64_t planeSize = sampleSize * static_cast<std::uint64_t>(region.width) *
                                  static_cast<std::uint64_t>(region.height);
  detail::ByteBlock block = detail::allocateDecodedBlock(
      {sampleSize, static_cast<std::uint64_t>(region.width),
       static_cast<std::uint64_t>(region.height), static_cast<std::uint64_t>(bandCount)});
  for (int band = 1; band <= bandCount; ++band) {
    GDALRasterBand& rasterBandToRead = rasterBand(dataset, band);
    // Without this, the reason added to the exception below could stem from an earlier GDAL call.
    gdal::clearLastError();
    // The target size equals the region size, so GDAL does not resample. The two zeros after the
    // type ask for tightly packed samples and rows, which is what the unpadded layout below
    // describes.
    const CPLErr result = rasterBandToRead.RasterIO(
        GF_Read, region.x, region.y, region.width, region.height,
        block.data() + planeSize * static_cast<std::uint64_t>(band - 1), region.width,
        region.height, rasterBandToRead.GetRasterDataType(), 0, 0, nullptr);
    if (result != CE_None) {
      throw FormatError("Error reading image contents" + gdal::lastErrorReason());
    }
  }

  std::vector<int> channelsOrder(static_cast<std::size_t>(bandCount));
  // Logical channel i is plane i, which holds band i + 1.
  std::iota(channelsOrder.begin(), channelsOrder.end(), 0);
  const ImageProperties properties{pixelType, region.width, region.height, bandCount};
  // The 1 is the bandStride, which planar layouts do not use. The resulting size must equal that
  // of the block, or the Buffer constructor throws.
  const BufferLayout layout =
      makeBufferLayout(properties, BufferMemoryOrder::Planar, 1, channelsOrder);
  // The region's corner is stored with the metadata, so a partial read still tells where in the
  // image it came from.
  Metadata metadata{properties, Point{region.x, region.y}, std::nullopt};
  // Looked up only on request, and from the dataset as a whole: the region is not passed on.
  if (hasFeatures(features, DriverFeatures::ReadGeoreference)) {
    metadata.georeference = gdal::getGeoreference(dataset);
  }
  return Image(metadata, detail::Buffer(layout, std::move(block)));
}

// Takes the pixel type from the first band alone; bands of differing types are refused in decode,
// not here.
ImageProperties datasetProperties(GDALDataset& dataset) {
  const int bandCount = dataset.GetRasterCount();
  if (bandCount <= 0) {
    throw FormatError("Trying to read image with no channels");
  }
  const auto [width, height] = gdal::imageDimensions(dataset);
  return ImageProperties{gdal::getPixelType(&rasterBand(dataset, 1)), width, height, bandCount};
}

}  // namespace

std::int32_t ImageReaderGDAL::score(const ImagePath&, DriverFeatures) const { return kScore; }

std::optional<Image> ImageReaderGDAL::read(const ImagePath& path, DriverFeatures features) const {
  std::optional<gdal::DatasetHandle> dataset = openPage(path);
  if (!dataset) {
    return std::nullopt;
  }
  // Built from the dataset's own size, so it does not go through checkRegion.
  const Rect whole{0, 0, (*dataset)->GetRasterXSize(), (*dataset)->GetRasterYSize()};
  return decode(**dataset, whole, features);
}

std::optional<Image> ImageReaderGDAL::read(const ImagePath& path, const Rect& region,
                                           DriverFeatures features) const {
  std::optional<gdal::DatasetHandle> dataset = openPage(path);
  if (!dataset) {
    return std::nullopt;
  }
  // Must come before decode, which uses the region unchecked for its sizes and offsets.
  checkRegion(**dataset, region);
  return decode(**dataset, region, features);
}

// Returns one entry per page, in page order. There is no other driver to fall back on here, so a
// file that does not open throws whatever the cause.
std::vector<ImageProperties> readImagePropertiesGDAL(const std::string& path) {
  const gdal::DatasetHandle file = gdal::open(path, gdal::FileOpenType::ReadOnly);
  if (!file) {
    throw FileAccessError("Unable to open image '" + path + "'" + gdal::lastErrorReason());
  }
  const std::vector<std::string> pages = gdal::multipageDatasetPaths(*file);
  // A file without a page list counts as a single image, described by the dataset already open.
  if (pages.empty()) {
    return {datasetProperties(*file)};
  }
  std::vector<ImageProperties> properties;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // One page that fails to open ends the whole listing; no partial result is returned.
    const gdal::DatasetHandle dataset = gdal::open(pages[page], gdal::FileOpenType::ReadOnly);
    if (!dataset) {
      throw FileAccessError("Unable to open page " + std::to_string(page) + " of image '" + path +
                            "'" + gdal::lastErrorReason());
    }
    properties.push_back(datasetProperties(*dataset));
  }
  return properties;
}

std::vector<ImageProperties> readImageProperties(const std::string& path) {
  return readImagePropertiesGDAL(path);
}

}  // namespace velmora::ioimage::readers
