/*
 * Decodes a JPEG through libjpeg into separate planes that the caller supplies. decodeJpegToPlanes
 * reads the header, checks channels and claimed size, asks for the planes and then decodes strips
 * of a few rows, each spread over the planes before the next overwrites it. One Decompression
 * carries libjpeg's state and the error record through all steps, so readHeader must succeed
 * before decodeRows runs. libjpeg errors return by longjmp to the setjmp of the helper then
 * running, so objects with destructors and code that throws stay in decodeJpegToPlanes, outside
 * both helpers.
 */
#include "Velmora/ioimage/readers/JpegPlanes.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
// Marks compilers that offer the per-function target attribute and __builtin_cpu_supports, both
// needed to pick the SSSE3 path at run time.
#define JPEG_PLANES_X86 1
#endif

#include "Velmora/ioimage/readers/detail/JpegLimits.h"
#include "Velmora/ioimage/readers/detail/LibjpegDecompression.h"
#include "Velmora/ioimage/readers/detail/Messages.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {
namespace {

using detail::quoted;

// Rows decoded interleaved before they are spread over the planes: small enough to stay in the
// cache, large enough that libjpeg-turbo is called rarely.
constexpr JDIMENSION kStripRows = 8;
// The stream buffer: the decoder asks for 4 KiB at a time, which would otherwise be one read
// call each.
constexpr std::size_t kFileBufferBytes = 256 * 1024;

using Decompression = detail::LibjpegDecompression;

// The setjmp comes first because creating the decompressor can already raise an error. decodeRows
// arms its own, since jumping into a function that has returned is undefined. With TRUE, a stream
// that holds only tables is an error too.
bool readHeader(Decompression& d, std::FILE* file) {
  if (setjmp(d.errors.jump) != 0) return false;
  jpeg_create_decompress(&d.info);
  jpeg_stdio_src(&d.info, file);
  return jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
}

// The JPEG reader driver decodes these colour spaces and leaves the others to other drivers.
int outputChannels(J_COLOR_SPACE colorSpace) {
  switch (colorSpace) {
    case JCS_RGB:
    case JCS_YCbCr:
      return 3;
    case JCS_GRAYSCALE:
      return 1;
    default:
      return 0;
  }
}

void spreadRgbScalar(const unsigned char* rgb, std::size_t count, unsigned char* red,
                     unsigned char* green, unsigned char* blue) {
  for (std::size_t i = 0; i < count; ++i) {
    red[i] = rgb[3 * i];
    green[i] = rgb[3 * i + 1];
    blue[i] = rgb[3 * i + 2];
  }
}

#if JPEG_PLANES_X86
// The bytes of one plane from three loads: each shuffled by its mask (-1 gives 0), then combined.
__attribute__((target("ssse3"))) inline __m128i gather(__m128i a, __m128i b, __m128i c,
                                                       __m128i fromA, __m128i fromB,
                                                       __m128i fromC) {
  // OR can merge the three parts because the masks overlap nowhere: each output byte comes from
  // one load and is 0 in the other two.
  return _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, fromA), _mm_shuffle_epi8(b, fromB)),
                      _mm_shuffle_epi8(c, fromC));
}

// Sixteen pixels per step: the 48 bytes of three loads are gathered into each plane.
__attribute__((target("ssse3"))) void spreadRgbSsse3(const unsigned char* rgb, std::size_t count,
                                                     unsigned char* red, unsigned char* green,
                                                     unsigned char* blue) {
  // Red of pixel p is byte 3p of the 48. Pixels 0 to 5 lie in the first load; pixel 6 is byte 18,
  // index 2 of the second; pixel 11 is byte 33, index 1 of the third. Green and blue are shifted
  // by one and two bytes.
  const __m128i red0 = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i red1 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
  const __m128i red2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
  const __m128i green0 = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i green1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1);
  const __m128i green2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14);
  const __m128i blue0 = _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i blue1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1);
  const __m128i blue2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15);
  std::size_t i = 0;
  // A step reads exactly 48 bytes and writes 16 per plane, so nothing past the last pixel is
  // touched. Of 35 pixels, the loop takes 32 and the scalar version the last 3.
  for (; i + 16 <= count; i += 16) {
    const auto* in = reinterpret_cast<const __m128i*>(rgb + 3 * i);
    // Unaligned loads and stores, because a plane's write position depends on the image width and
    // the caller's pointer.
    const __m128i a = _mm_loadu_si128(in);
    const __m128i b = _mm_loadu_si128(in + 1);
    const __m128i c = _mm_loadu_si128(in + 2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(red + i), gather(a, b, c, red0, red1, red2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(green + i),
                     gather(a, b, c, green0, green1, green2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(blue + i), gather(a, b, c, blue0, blue1, blue2));
  }
  spreadRgbScalar(rgb + 3 * i, count - i, red + i, green + i, blue + i);
}
#endif

// Handles the rows as one run of pixels, which works only because neither the strip nor the planes
// have padding between rows. In an image 100 pixels wide, row 16 starts at plane offset 1600.
void spreadRows(const unsigned char* strip, JDIMENSION rowCount, JDIMENSION width, int channels,
                unsigned char* const* planes, std::size_t firstRow) {
  const std::size_t offset = firstRow * width;
  const std::size_t count = static_cast<std::size_t>(rowCount) * width;
  if (channels == 1) {
    std::memcpy(planes[0] + offset, strip, count);
    return;
  }
#if JPEG_PLANES_X86
  // Spreading costs a tenth of the decoding when done byte by byte.
  if (__builtin_cpu_supports("ssse3")) {
    spreadRgbSsse3(strip, count, planes[0] + offset, planes[1] + offset, planes[2] + offset);
    return;
  }
#endif
  spreadRgbScalar(strip, count, planes[0] + offset, planes[1] + offset, planes[2] + offset);
}

// Continues from the header that readHeader left in d. The strip must hold kStripRows interleaved
// rows and belongs to the caller, since a longjmp out of here would run no destructors. False
// stands for a fatal error as well as for a stop on damage; d.errors.damaged helps the caller tell
// them apart.
bool decodeRows(Decompression& d, int channels, unsigned char* const* planes,
                unsigned char* strip) {
  if (setjmp(d.errors.jump) != 0) return false;
  // These settings must stand between reading the header, which resets them to defaults, and
  // jpeg_start_decompress, which acts on them.
  d.info.out_color_space = channels == 3 ? JCS_RGB : JCS_GRAYSCALE;
  d.info.dct_method = JDCT_ISLOW;
  d.info.do_fancy_upsampling = TRUE;
  jpeg_start_decompress(&d.info);
  const JDIMENSION width = d.info.output_width;
  JSAMPROW rows[kStripRows];
  for (JDIMENSION i = 0; i < kStripRows; ++i) {
    rows[i] = strip + static_cast<std::size_t>(i) * width * static_cast<std::size_t>(channels);
  }
  while (d.info.output_scanline < d.info.output_height) {
    // Taken before the call, which advances output_scanline. A call may give fewer rows than asked
    // for, so the returned count decides how many are spread.
    const JDIMENSION first = d.info.output_scanline;
    const JDIMENSION decoded = jpeg_read_scanlines(&d.info, rows, kStripRows);
    spreadRows(strip, decoded, width, channels, planes, first);
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

}  // namespace

bool decodeJpegToPlanes(const std::string& path, const JpegPlaneAllocator& planesFor,
                        DamagedJpegData damaged) {
  const detail::JpegFile opened = detail::openJpegFile(path);
  const auto& file = opened.file;
  // setvbuf has to precede the first read of the stream; openJpegFile only opens and sizes the
  // file.
  std::setvbuf(file.get(), nullptr, _IOFBF, kFileBufferBytes);

  Decompression d;
  // Set before the header is read, so that the choice already holds for warnings raised there.
  d.errors.stopOnDamage = damaged == DamagedJpegData::REFUSE;
  if (!readHeader(d, file.get())) return false;
  const int channels = outputChannels(d.info.jpeg_color_space);
  if (channels == 0) return false;
  const std::int64_t width = d.info.image_width;
  const std::int64_t height = d.info.image_height;
  // Checked before planesFor runs, so the caller is not asked to allocate for an impossible size.
  detail::checkJpegPixelCount(path, width, height, opened.size);

  // Runs while no libjpeg call is active, so an exception from the caller unwinds normally and
  // releases the decompression and the file.
  const std::vector<unsigned char*> planes =
      planesFor(ImageProperties{PixelType::UInt8, width, height, channels});
  // spreadRows indexes the planes by channel without a check of its own.
  if (planes.size() != static_cast<std::size_t>(channels)) {
    throw InvalidArguments("JPEG decoding of " + quoted(path) + " needs " +
                           std::to_string(channels) + " planes, not " +
                           std::to_string(planes.size()));
  }
  std::vector<unsigned char> strip(static_cast<std::size_t>(kStripRows) *
                                   static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(channels));
  if (decodeRows(d, channels, planes.data(), strip.data())) return true;
  // Both flags are needed: with FILL, a warning may have been recorded before an unrelated fatal
  // error, and that case returns false.
  if (d.errors.stopOnDamage && d.errors.damaged) {
    throw FormatError("The image data of " + quoted(path) + " are damaged: " + d.errors.damage);
  }
  return false;
}

}  // namespace velmora::ioimage::readers
