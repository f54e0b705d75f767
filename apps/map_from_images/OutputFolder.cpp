/*
 * Makes the output folder of a run and keeps other processes out of it through a record lock on a
 * file inside. The constructor creates what the path lacks, noting those folders in m_made, and
 * then opens, locks and fills the lock file. The destructor goes the other way: it unlinks,
 * closes, and removes the noted folders from the innermost outwards.
 */
#include "map_from_images/OutputFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace quarn::apps {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = ".map_from_images.lock";

std::string reason(int error) { return std::strerror(error); }

// The process holding a record lock on `fd`, 0 when none does (or it cannot be told).
pid_t lockHolder(int fd) {
  struct flock query {};
  query.l_type = F_WRLCK;
  query.l_whence = SEEK_SET;
  // F_GETLK overwrites the query with a lock that stands in its way, or sets l_type to F_UNLCK
  // when there is none.
  if (::fcntl(fd, F_GETLK, &query) != 0 || query.l_type == F_UNLCK) return 0;
  return query.l_pid;
}

// Whether `fd` is still the file that `path` names: a holder removes the lock file before it
// lets go, so a lock taken on a file opened just before that belongs to nobody's folder.
bool stillNamedBy(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    // A signal came before any byte was written, so the same rest is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

OutputFolder::OutputFolder(std::string path)
    : m_path(std::move(path)), m_lockPath((fs::path(m_path) / kLockName).string()) {
  makeFolder();
  try {
    lock();
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the new folders are taken back
    // here. rmdir refuses a folder that is not empty.
    for (auto folder = m_made.rbegin(); folder != m_made.rend(); ++folder) ::rmdir(folder->c_str());
    throw;
  }
}

OutputFolder::~OutputFolder() {
  // Removed while still locked, so that no other run takes over a file about to vanish.
  ::unlink(m_lockPath.c_str());
  ::close(m_lockFd);
  for (auto folder = m_made.rbegin(); folder != m_made.rend(); ++folder) ::rmdir(folder->c_str());
}

void OutputFolder::makeFolder() {
  std::error_code error;
  const fs::file_status status = fs::status(m_path, error);
  if (fs::exists(status)) {
    if (!fs::is_directory(status))
      throw OutputFolderError("output folder " + m_path + " is not a folder");
    return;
  }
  // Walks up to the nearest existing parent: for /data/a/b with only /data present, m_made becomes
  // /data/a, /data/a/b.
  for (fs::path folder = fs::absolute(m_path, error); !folder.empty() && !fs::exists(folder, error);
       folder = folder.parent_path()) {
    m_made.insert(m_made.begin(), folder.string());
  }
  fs::create_directories(m_path, error);
  if (error) {
    for (auto folder = m_made.rbegin(); folder != m_made.rend(); ++folder) ::rmdir(folder->c_str());
    m_made.clear();
    throw OutputFolderError("cannot create the output folder " + m_path + ": " + error.message());
  }
}

void OutputFolder::lock() {
  for (;;) {
    const int fd = ::open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      throw OutputFolderError("cannot write into the output folder " + m_path + ": " +
                              reason(errno));
    }
    // l_start and l_len stay 0, which locks the whole file whatever its length.
    struct flock exclusive {};
    exclusive.l_type = F_WRLCK;
    exclusive.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &exclusive) != 0) {
      // Kept before lockHolder and close, which may change errno.
      const int error = errno;
      const pid_t holder = lockHolder(fd);
      ::close(fd);
      if (error != EACCES && error != EAGAIN) {
        throw OutputFolderError("cannot lock the output folder " + m_path + ": " + reason(error));
      }
      throw OutputFolderError("the output folder " + m_path + " is in use by another run" +
                              (holder > 0 ? " (process " + std::to_string(holder) + ")" : ""));
    }
    if (!stillNamedBy(fd, m_lockPath)) {
      ::close(fd);
      continue;
    }
    // A lock file left by a killed run may hold a longer id: without the truncation, 789 written
    // over 123456 would leave a second line "56".
    if (::ftruncate(fd, 0) != 0 || !writeAll(fd, std::to_string(::getpid()) + "\n") ||
        ::fsync(fd) != 0) {
      const int error = errno;
      ::unlink(m_lockPath.c_str());
      ::close(fd);
      throw OutputFolderError("cannot write into the output folder " + m_path + ": " +
                              reason(error));
    }
    m_lockFd = fd;
    return;
  }
}

}  // namespace quarn::apps
