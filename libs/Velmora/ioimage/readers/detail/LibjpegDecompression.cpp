/*
 * Turns libjpeg's error callbacks into state that C++ callers can query, and opens JPEG files
 * together with their size. Fatal errors store their text and jump to errors.jump; damage warnings
 * store the first code and text and jump only with stopOnDamage. Callers must therefore have an
 * active setjmp on errors.jump before any libjpeg call that can fail.
 */
#include "Velmora/ioimage/readers/detail/LibjpegDecompression.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <jerror.h>

#include "Velmora/ioimage/readers/detail/Messages.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers::detail {
namespace {

constexpr int kEndOfImageMarker = 0xD9;

// The cast relies on the manager, whose address the constructor puts into info.err, being the
// first member of LibjpegErrors.
LibjpegErrors& errorsOf(j_common_ptr info) { return *reinterpret_cast<LibjpegErrors*>(info->err); }

std::string messageOf(j_common_ptr info) {
  char text[JMSG_LENGTH_MAX] = {};
  (*info->err->format_message)(info, text);
  return text;
}

// libjpeg requires that error_exit does not return. The text is stored before the jump, while info
// still describes the error.
[[noreturn]] void jumpBack(j_common_ptr info) {
  LibjpegErrors& errors = errorsOf(info);
  errors.fatal = messageOf(info);
  std::longjmp(errors.jump, 1);
}

// Level -1 is a warning; the others are traces.
void keepDamage(j_common_ptr info, int level) {
  if (level != -1 || !isDamageWarning(*info)) return;
  LibjpegErrors& errors = errorsOf(info);
  // The first warning is kept; later ones leave its code and text unchanged.
  if (!errors.damaged) {
    errors.damaged = true;
    errors.damageCode = info->err->msg_code;
    errors.damage = messageOf(info);
  }
  if (errors.stopOnDamage) std::longjmp(errors.jump, 1);
}

void dropMessage(j_common_ptr) {}

}  // namespace

LibjpegDecompression::LibjpegDecompression() {
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jumpBack;
  errors.manager.emit_message = keepDamage;
  errors.manager.output_message = dropMessage;
}

LibjpegDecompression::~LibjpegDecompression() { jpeg_destroy_decompress(&info); }

JpegFile openJpegFile(const std::string& path) {
  JpegFile opened;
  opened.file.reset(std::fopen(path.c_str(), "rb"));
  if (!opened.file) {
    throw FileAccessError("Cannot access file " + quoted(path) + ": " + std::strerror(errno));
  }
  // Sizing the open handle instead of the path keeps size and contents from the same file, even if
  // the path is replaced meanwhile.
  struct stat status {};
  if (fstat(fileno(opened.file.get()), &status) != 0) {
    throw FileAccessError("Cannot get file size of " + quoted(path));
  }
  opened.size = static_cast<std::uint64_t>(status.st_size);
  return opened;
}

bool isDamageWarning(const jpeg_common_struct& info) {
  switch (info.err->msg_code) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
      return true;
    case JWRN_EXTRANEOUS_DATA:
      // padding after the last data of a complete image
      return info.err->msg_parm.i[1] != kEndOfImageMarker;
    default:
      return false;
  }
}

}  // namespace velmora::ioimage::readers::detail
