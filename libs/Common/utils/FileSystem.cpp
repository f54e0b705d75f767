#include "Common/utils/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <ios>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Common/utils/FileReplacement.h"
#include "Common/utils/Log.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/Path.h"

namespace quarn::filesystem {
namespace {

constexpr std::size_t kCopyBlockBytes = 1 << 20;

struct ReadOnlyFile {
  explicit ReadOnlyFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadOnlyFile() {
    if (fd >= 0) ::close(fd);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  const int fd;
};

}  // namespace

std::fstream fstream(const std::string& path, unsigned int mode) {
  return std::fstream(path, static_cast<std::ios_base::openmode>(mode));
}

bool remove(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return true;
  return std::remove(path.c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool copy(const std::string& from, const std::string& to) {
  const ReadOnlyFile source(from);
  struct stat status {};
  if (source.fd < 0 || ::fstat(source.fd, &status) != 0) return false;

  FileReplacement target(to);
  std::vector<char> block(kCopyBlockBytes);
  long long copied = 0;
  while (target.ok()) {
    const ssize_t n = ::read(source.fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (!target.write(block.data(), static_cast<std::size_t>(n))) return false;
    copied += n;
  }
  // A regular file that shrank or grew while it was read gives no faithful copy.
  if (S_ISREG(status.st_mode) && copied != static_cast<long long>(status.st_size)) return false;
  return target.commit();
}

long long freeDiskSpaceBytes(const std::string& path) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) return -1;
  return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize);
}

long long fileSize(const std::string& path) {
  try {
    std::ifstream file = velmora::sys::file::ifstream(velmora::sys::file::Path(path),
                                                      std::ios_base::binary | std::ios_base::ate);
    return static_cast<long long>(file.tellg());
  } catch (const std::exception&) {
    return -1;
  }
}

std::string readFile(const std::string& path) {
  std::ifstream file =
      velmora::sys::file::ifstream(velmora::sys::file::Path(path), std::ios_base::in);
  if (!file.is_open()) throw std::runtime_error("Cannot open file");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> content(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) {
    QUARN_LOG(quarn::log::LogLevel::INFO) << "Getting content of " << path << " but it is empty";
    return {};
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace quarn::filesystem
