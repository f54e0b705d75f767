#pragma once

// A libjpeg decompression for the image library's own decoders: fatal errors jump back to the
// setjmp of the function that made the call, nothing is printed, and warnings that the
// compressed data are damaged are kept with libjpeg's text.

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <jpeglib.h>

namespace velmora::ioimage::readers::detail {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps to `jump`.
// The functions that set it hold only trivially destructible objects, so the jump skips no
// destructor. With `stopOnDamage` the first damage warning jumps there too.
struct LibjpegErrors {
  jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to the whole
  std::jmp_buf jump;
  bool stopOnDamage = false;
  bool damaged = false;
  int damageCode = 0;  // libjpeg's message code of the first damage warning
  std::string damage;  // and its text
  std::string fatal;   // libjpeg's text of the fatal error, once one has jumped
};

class LibjpegDecompression {
 public:
  LibjpegDecompression();
  // Safe also when creation failed: libjpeg then has no memory manager to release.
  ~LibjpegDecompression();
  LibjpegDecompression(const LibjpegDecompression&) = delete;
  LibjpegDecompression& operator=(const LibjpegDecompression&) = delete;

  jpeg_decompress_struct info{};
  LibjpegErrors errors{};
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A JPEG file opened for reading, and its size.
struct JpegFile {
  std::unique_ptr<std::FILE, FileCloser> file;
  std::uint64_t size = 0;
};

// Throws FileAccessError when the file cannot be opened or sized.
JpegFile openJpegFile(const std::string& path);

// Whether a libjpeg warning says that image data are missing or corrupt: data that end early,
// bad codes, lost synchronisation, an impossible scan order, or bytes that do not belong to
// the data before a marker other than the end marker. A missing end marker after complete
// data, unknown header versions and colour transforms are no damage.
bool isDamageWarning(const jpeg_common_struct& info);

}  // namespace velmora::ioimage::readers::detail
