/*
 * Splits, trims and joins path strings: the extension and join helpers go through
 * velmora::sys::file::Path, while the two separator helpers search the raw text.
 */
#include "Common/utils/PathUtils.h"

#include "Velmora/sys/Path.h"

namespace quarn::utils {

namespace file = velmora::sys::file;

std::string getFileExtension(const std::string& s) {
  const std::string extension = file::extension(file::Path(s));
  // The extension arrives with its dot, which substr(1) drops; on an empty string substr(1) would
  // throw std::out_of_range, hence the test.
  return extension.empty() ? std::string() : extension.substr(1);
}

std::string removeFileExtension(const std::string& s) {
  return file::basepath(file::Path(s)).toStdString();
}

std::string getDirname(const std::string& s, char separator) {
  const std::size_t position = s.rfind(separator);
  return position == std::string::npos ? std::string() : s.substr(0, position);
}

std::string getBasename(const std::string& s, char separator) {
  const std::size_t position = s.rfind(separator);
  return position == std::string::npos ? s : s.substr(position + 1);
}

std::string composePath(const std::string& a, const std::string& b) {
  return file::toNativeSeparators(file::join(file::Path(a), file::Path(b)));
}

}  // namespace quarn::utils
