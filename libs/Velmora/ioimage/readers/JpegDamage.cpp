#include "Velmora/ioimage/readers/JpegDamage.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Velmora/ioimage/readers/detail/LibjpegDecompression.h"

// after jpeglib.h, which the decompression's header brings
#include <jerror.h>

namespace velmora::ioimage::readers {
namespace {

constexpr int kMarker = 0xFF;
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr std::size_t kChunkBytes = 256 * 1024;

const char* const kCutInHeaders = "it is cut off inside its headers";

// Markers without a length: restarts and TEM.
bool standalone(int marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The file's bytes front to back through a buffer; skips seek past what is not needed.
class Reader {
 public:
  Reader(std::FILE* file, std::uint64_t size) : m_file(file), m_size(size) {}

  std::uint64_t position() const { return m_position; }

  // The next byte, or -1 at the end of the file.
  int next() {
    if (m_next == m_buffer.size() && !fill()) return -1;
    ++m_position;
    return m_buffer[m_next++];
  }

  // Moves past the next byte of `value`; false when the file ends first.
  bool skipPast(unsigned char value) {
    for (;;) {
      const auto* begin = m_buffer.data() + m_next;
      const void* found = std::memchr(begin, value, m_buffer.size() - m_next);
      if (found) {
        const auto advance =
            static_cast<std::size_t>(static_cast<const unsigned char*>(found) - begin) + 1;
        m_next += advance;
        m_position += advance;
        return true;
      }
      m_position += m_buffer.size() - m_next;
      if (!fill()) return false;
    }
  }

  // Moves `count` bytes on; false when that passes the end of the file.
  bool skip(std::uint64_t count) {
    if (count > m_size - m_position) return false;
    const std::uint64_t buffered = m_buffer.size() - m_next;
    m_position += count;
    if (count <= buffered) {
      m_next += static_cast<std::size_t>(count);
      return true;
    }
    m_buffer.clear();
    m_next = 0;
    return fseeko(m_file, static_cast<off_t>(m_position), SEEK_SET) == 0;
  }

 private:
  bool fill() {
    m_buffer.resize(kChunkBytes);
    m_buffer.resize(std::fread(m_buffer.data(), 1, kChunkBytes, m_file));
    m_next = 0;
    return !m_buffer.empty();
  }

  std::FILE* m_file;
  std::uint64_t m_size;
  std::uint64_t m_position = 0;
  std::vector<unsigned char> m_buffer;
  std::size_t m_next = 0;
};

// The code after a marker's 0xFF and its fill bytes; -1 at the end of the file.
int markerCode(Reader& reader) {
  int code = 0;
  do {
    code = reader.next();
  } while (code == kMarker);
  return code;
}

// The two bytes of a segment length; -1 at the end of the file.
int segmentLength(Reader& reader) {
  const int high = reader.next();
  const int low = reader.next();
  return low < 0 ? -1 : high * 256 + low;
}

// Walks the segments after the start marker up to the image data; the reader then stands at
// their first byte.
std::optional<std::string> headersDamage(Reader& reader) {
  for (;;) {
    const int first = reader.next();
    if (first < 0) return kCutInHeaders;
    const int code = first == kMarker ? markerCode(reader) : 0;
    if (code < 0) return kCutInHeaders;
    if (code == 0) {
      return "its headers are corrupt at byte " + std::to_string(reader.position() - 1);
    }
    if (code == kEndOfImage) return "it ends before its image data";
    if (standalone(code)) continue;
    const int length = segmentLength(reader);
    if (length < 0) return kCutInHeaders;
    if (length < 2) {
      return "its headers are corrupt at byte " + std::to_string(reader.position() - 2);
    }
    if (!reader.skip(static_cast<std::uint64_t>(length) - 2)) return kCutInHeaders;
    if (code == kStartOfScan) return std::nullopt;
  }
}

// Whether the image data that start at the reader are followed by an end marker: stuffed
// bytes and restart markers belong to the data, the segments between the scans of a
// progressive file are skipped.
bool dataReachEndMarker(Reader& reader) {
  for (;;) {
    if (!reader.skipPast(kMarker)) return false;
    const int code = markerCode(reader);
    if (code < 0) return false;
    if (code == 0 || standalone(code)) continue;
    if (code == kEndOfImage) return true;
    const int length = segmentLength(reader);
    if (length < 2 || !reader.skip(static_cast<std::uint64_t>(length) - 2)) return false;
  }
}

bool endsWithEndMarker(std::FILE* file, std::uint64_t size) {
  unsigned char last[2] = {};
  return size >= 2 && fseeko(file, static_cast<off_t>(size - 2), SEEK_SET) == 0 &&
         std::fread(last, 1, 2, file) == 2 && last[0] == kMarker && last[1] == kEndOfImage;
}

// Decodes the file at an eighth of its size, grey where it is colour, stopping at the first
// damage warning; false when the decoding did not end.
bool decodeSmall(detail::LibjpegDecompression& d, std::FILE* file) {
  if (setjmp(d.errors.jump) != 0) return false;
  jpeg_create_decompress(&d.info);
  jpeg_stdio_src(&d.info, file);
  jpeg_read_header(&d.info, TRUE);
  d.info.scale_num = 1;
  d.info.scale_denom = 8;
  d.info.dct_method = JDCT_IFAST;
  d.info.do_fancy_upsampling = FALSE;
  if (d.info.jpeg_color_space == JCS_YCbCr) d.info.out_color_space = JCS_GRAYSCALE;
  jpeg_start_decompress(&d.info);
  // from libjpeg's pool, released with the decompression: nothing here needs a destructor
  JSAMPARRAY row = (*d.info.mem->alloc_sarray)(
      reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
      d.info.output_width * static_cast<JDIMENSION>(d.info.output_components), 1);
  while (d.info.output_scanline < d.info.output_height) jpeg_read_scanlines(&d.info, row, 1);
  jpeg_finish_decompress(&d.info);
  return true;
}

std::optional<std::string> decodingDamage(std::FILE* file) {
  std::rewind(file);
  detail::LibjpegDecompression d;
  d.errors.stopOnDamage = true;
  const bool decoded = decodeSmall(d, file);
  if (d.errors.damaged) {
    if (d.errors.damageCode == JWRN_HIT_MARKER) return "its image data end before the image does";
    return "its image data are damaged (" + d.errors.damage + ")";
  }
  if (!decoded) return "its image data cannot be decoded (" + d.errors.fatal + ")";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> findJpegDamage(const std::string& path) {
  const detail::JpegFile opened = detail::openJpegFile(path);
  std::FILE* const file = opened.file.get();
  const std::uint64_t size = opened.size;
  const bool endMarkerLast = endsWithEndMarker(file, size);
  std::rewind(file);
  Reader reader(file, size);
  if (reader.next() != kMarker || reader.next() != kStartOfImage) return std::nullopt;
  if (std::optional<std::string> damage = headersDamage(reader)) return damage;
  if (endMarkerLast || dataReachEndMarker(reader)) return std::nullopt;
  return decodingDamage(file);
}

}  // namespace velmora::ioimage::readers
