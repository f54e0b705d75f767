/*
 * Loads a JPEG file into memory, has TurboJPEG parse its header and decodes it into one block that
 * the returned image takes over. Each step feeds the next: the colour space picks pixel format and
 * layout, the layout gives the block's size, and the decoder then writes in exactly that
 * arrangement. Decoder failures end in an empty result, while files that cannot be opened or sized
 * and headers that claim too many pixels throw. score and read apply the same test to features and
 * page, so a request scored 0 is also declined when read is called directly.
 */
#include "Velmora/ioimage/readers/ImageReaderJpegTurbo.h"

#include <ios>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <turbojpeg.h>

#include "Velmora/ioimage/readers/detail/DecodedBlock.h"
#include "Velmora/ioimage/readers/detail/JpegLimits.h"
#include "Velmora/ioimage/readers/detail/Messages.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/ImageFileType.h"
#include "Velmora/sys/File.h"

namespace velmora::ioimage::readers {
namespace {

using detail::quoted;

// Above the 50 that ImageReaderGDAL gives every file, while kOtherNameScore lies below it.
constexpr std::int32_t kJpegNameScore = 99;
constexpr std::int32_t kOtherNameScore = 1;

// The accurate DCT corresponds to JDCT_ISLOW in decodeJpegToPlanes, whose pixels are promised to
// equal this driver's; changing it on one side alone breaks that promise.
constexpr int kDecodeFlags = TJFLAG_ACCURATEDCT | TJFLAG_NOREALLOC | TJFLAG_FORCESSE3;

struct DecompressorDestroyer {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, DecompressorDestroyer>;

// What the decoder writes for one JPEG colour space.
struct OutputFormat {
  int pixelFormat;
  std::int64_t channels;
  BufferMemoryOrder memoryOrder;
  long bandStride;
  std::vector<int> channelsOrder;
};

std::optional<OutputFormat> outputFormatFor(int colorSpace) {
  switch (colorSpace) {
    case TJCS_RGB:
    case TJCS_YCbCr:
      // A pixel takes four bytes with blue first, so red is at byte 2, green at 1 and blue at 0.
      // The fourth byte counts in the stride but not in the channels: a 10 x 2 image has three
      // channels, yet the decoder writes 10 x 4 x 2 = 80 bytes.
      return OutputFormat{TJPF_BGRA, 3, BufferMemoryOrder::Interleaved, 4, {2, 1, 0}};
    case TJCS_GRAY:
      return OutputFormat{TJPF_GRAY, 1, BufferMemoryOrder::Planar, 1, {0}};
    default:
      return std::nullopt;
  }
}

// The whole file in one block; empty when fewer bytes arrive than its size.
std::optional<detail::ByteBlock> readFile(const std::string& path) {
  std::ifstream stream;
  try {
    stream = sys::file::ifstream(sys::file::Path(path), std::ios_base::in | std::ios_base::binary);
  } catch (const std::runtime_error& error) {
    throw FileAccessError("Cannot access file " + quoted(path) + ": " + error.what());
  }
  std::uintmax_t size = 0;
  try {
    size = sys::file::file_size(sys::file::Path(path));
  } catch (const std::exception&) {
    throw FileAccessError("Cannot get file size of " + quoted(path));
  }
  detail::ByteBlock bytes(static_cast<Eigen::Index>(size));
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // A file that shrinks between being sized and being read ends here, and is declined without
  // decoding a part of it.
  if (static_cast<std::uintmax_t>(stream.gcount()) != size) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::int32_t ImageReaderJpegTurbo::score(const ImagePath& path, DriverFeatures features) const {
  if (features != DriverFeatures::None || path.page != 0) {
    return 0;
  }
  return isJpeg(path.path) ? kJpegNameScore : kOtherNameScore;
}

std::optional<Image> ImageReaderJpegTurbo::read(const ImagePath& path,
                                                DriverFeatures features) const {
  if (features != DriverFeatures::None || path.page != 0) {
    return std::nullopt;
  }
  const std::optional<detail::ByteBlock> file = readFile(path.path);
  if (!file) {
    return std::nullopt;
  }
  const Decompressor decompressor(tjInitDecompress());
  if (!decompressor) {
    return std::nullopt;
  }
  const auto fileSize = static_cast<unsigned long>(file->size());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorSpace = 0;
  if (tjDecompressHeader3(decompressor.get(), file->data(), fileSize, &width, &height, &subsampling,
                          &colorSpace) != 0) {
    return std::nullopt;
  }
  const std::optional<OutputFormat> format = outputFormatFor(colorSpace);
  if (!format) {
    return std::nullopt;
  }
  // Comes before the allocation, so a tiny file with a huge claimed size reserves no block: 10
  // bytes pass for at most 10240 pixels.
  detail::checkJpegPixelCount(path.path, width, height, fileSize);

  const ImageProperties properties{PixelType::UInt8, width, height, format->channels};
  const BufferLayout layout =
      makeBufferLayout(properties, format->memoryOrder, format->bandStride, format->channelsOrder);
  detail::ByteBlock block =
      detail::allocateDecodedBlock({static_cast<std::uint64_t>(bufferSizeInBytes(layout))});
  // The pitch of 0 means rows without padding, which the layout relies on too.
  if (tjDecompress2(decompressor.get(), file->data(), fileSize, block.data(), width, 0, height,
                    format->pixelFormat, kDecodeFlags) != 0) {
    return std::nullopt;
  }
  const Metadata metadata{properties, Point{0, 0}, std::nullopt};
  return Image(metadata, detail::Buffer(layout, std::move(block)));
}

std::optional<Image> ImageReaderJpegTurbo::read(const ImagePath&, const Rect&,
                                                DriverFeatures) const {
  return std::nullopt;
}

}  // namespace velmora::ioimage::readers
