/*
 * Writes the new contents of a file to a temporary beside the target and renames it over the
 * target at the end. The constructor creates the temporary, write() or an outside writer given
 * newFilePath() fills it, and commit() syncs, checks, closes and renames it. m_fd doubles as the
 * state: -1 means failed or finished. A failed step records its reason through fail() and removes
 * the temporary, so later writes and the commit just return false. replaceWithCopy() runs this
 * sequence for a whole file, while removeAbandonedNewFiles() finds leftovers by the writer's
 * process id in their names.
 */
#include "Velmora/sys/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include "Velmora/sys/System.h"

namespace velmora::sys::file {
namespace {

constexpr std::size_t kCopyBlockBytes = 1 << 20;
constexpr const char* kNewFileSuffix = ".part";

// The name of a new file for `target` written by process `pid`: the target, the process id and
// a counter, dot-separated, and the suffix.
std::string newFilePrefix(const std::string& target, pid_t pid) {
  return target + "." + std::to_string(pid) + ".";
}

bool allDigits(const std::string& text) {
  // Empty text is no number, so a name such as "img..0.part" is not taken for a new file.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The process id in the name of a new file ("target.pid.counter.part"); 0 for any other name.
pid_t writerOf(const std::string& name) {
  const std::size_t suffixLength = std::char_traits<char>::length(kNewFileSuffix);
  if (name.size() <= suffixLength ||
      name.compare(name.size() - suffixLength, suffixLength, kNewFileSuffix) != 0) {
    return 0;
  }
  // For "img.tif.4242.0.part" the stem is "img.tif.4242.0"; searching dots from the end finds the
  // counter "0", then the process id "4242", however many dots the target name has.
  const std::string stem = name.substr(0, name.size() - suffixLength);
  const std::size_t counterDot = stem.rfind('.');
  if (counterDot == std::string::npos || !allDigits(stem.substr(counterDot + 1))) return 0;
  // With counterDot at 0, counterDot - 1 would wrap to the largest size_t and the search would
  // start again from the end.
  const std::size_t pidDot = counterDot == 0 ? std::string::npos : stem.rfind('.', counterDot - 1);
  if (pidDot == std::string::npos || pidDot == 0) return 0;  // a target name comes first
  const std::string pid = stem.substr(pidDot + 1, counterDot - pidDot - 1);
  if (!allDigits(pid) || pid.size() > 10) return 0;  // no process id has more digits
  // At most ten digits reach this point, so std::stoll cannot overflow; the range test below then
  // turns a value too large for pid_t into 0.
  const long long value = std::stoll(pid);
  return value > 0 && value <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(value) : 0;
}

// Closes the descriptor on every way out of replaceWithCopy(). Copying is deleted because two
// owners would close the same descriptor twice.
struct ReadOnlyFile {
  explicit ReadOnlyFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadOnlyFile() {
    if (fd >= 0) ::close(fd);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  const int fd;
};

CopyOutcome failedCopy(const std::string& what, int errorNumber) {
  return {false, what + ": " + std::generic_category().message(errorNumber), errorNumber};
}

// The file a symbolic link leads to; the path itself otherwise (a dangling link included, which
// the rename then replaces).
std::string resolvedTarget(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  // Given a null buffer, realpath allocates the result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
  return resolved ? std::string(resolved.get()) : path;
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : m_target(resolvedTarget(path)) {
  // The process id keeps writers in different processes apart, the counter writers in this one.
  static std::atomic<unsigned long> counter{0};
  const std::string prefix = newFilePrefix(m_target, ::getpid());
  for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
    m_temporary = prefix + std::to_string(counter++) + kNewFileSuffix;
    // 0666 lets the umask decide, as for any file the program creates.
    m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // EEXIST means the name is taken, so the next counter value is tried; another error, such as a
    // missing folder, ends the loop at once.
    if (m_fd < 0 && errno != EEXIST) break;
  }
  if (m_fd < 0) {
    fail("cannot create " + m_temporary, errno);
    // Nothing was created here, and the name may belong to another writer's file, which discard()
    // would otherwise unlink.
    m_temporary.clear();
    return;
  }
  struct stat existing {};
  // Unlike the mode given to open, fchmod is not filtered by the umask, so the old file's bits
  // arrive unchanged. When stat fails, as for a new target, the umask's result stays.
  if (::stat(m_target.c_str(), &existing) == 0 && ::fchmod(m_fd, existing.st_mode & 07777) != 0) {
    fail("cannot set the permissions of " + m_temporary, errno);
    discard();
  }
}

FileReplacement::~FileReplacement() { discard(); }

bool FileReplacement::write(const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  // The system may accept fewer bytes than asked, so the loop goes on with the rest. An object
  // that has already failed skips it and returns false.
  while (m_fd >= 0 && size > 0) {
    const ssize_t n = ::write(m_fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("cannot write " + m_temporary, errno);
      discard();
      break;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
    m_written += static_cast<std::size_t>(n);
  }
  return m_fd >= 0;
}

bool FileReplacement::setPermissions(unsigned mode) {
  if (m_fd >= 0 && ::fchmod(m_fd, static_cast<mode_t>(mode & 07777)) != 0) {
    fail("cannot set the permissions of " + m_temporary, errno);
    discard();
  }
  return m_fd >= 0;
}

const std::string& FileReplacement::newFilePath() {
  m_writtenByName = true;
  return m_temporary;
}

bool FileReplacement::commit() {
  if (m_fd < 0) return false;
  // A writer that took the name may have put another file there.
  const int written = m_writtenByName ? ::open(m_temporary.c_str(), O_RDONLY | O_CLOEXEC) : m_fd;
  const bool synced = written >= 0 && ::fsync(written) == 0;
  // Saved at once, because the fstat and close below may overwrite errno before the failure is
  // reported.
  const int syncError = errno;
  struct stat status {};
  // m_written counts just the bytes passed to write(), so the size can't be compared when another
  // writer filled the file by name.
  const bool whole = synced && ::fstat(written, &status) == 0 &&
                     (m_writtenByName || static_cast<std::size_t>(status.st_size) == m_written);
  if (m_writtenByName && written >= 0) ::close(written);
  if (!synced) {
    fail("cannot write " + m_temporary + " through to the disk", syncError);
    discard();
    return false;
  }
  if (!whole) {
    fail("the file " + m_temporary + " does not hold every byte written", EIO);
    discard();
    return false;
  }
  const int fd = m_fd;
  // Cleared before the close because Linux releases the descriptor even when close reports an
  // error; a second close in discard() could hit a descriptor opened meanwhile by another thread.
  m_fd = -1;
  if (::close(fd) != 0) {
    fail("cannot close " + m_temporary, errno);
    discard();
    return false;
  }
  if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
    fail("cannot replace " + m_target, errno);
    discard();
    return false;
  }
  // The temporary's name no longer belongs to this object, so the destructor must find nothing to
  // unlink.
  m_temporary.clear();
  return true;
}

void FileReplacement::fail(const std::string& what, int errorNumber) {
  // Keeps the first failure, the cause, when later ones follow from it.
  if (m_error.empty()) {
    m_error = what + ": " + std::generic_category().message(errorNumber);
    m_errorNumber = errorNumber;
  }
}

// May run repeatedly: the descriptor and the name are reset once handled, so the destructor can
// call it after a failure or a commit.
void FileReplacement::discard() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (!m_temporary.empty()) {
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
  }
}

std::vector<std::string> removeAbandonedNewFiles(const std::string& folder) {
  std::vector<std::string> removed;
  struct CloseListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
  };
  const std::unique_ptr<DIR, CloseListing> listing(::opendir(folder.c_str()));
  if (!listing) return removed;
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    const pid_t writer = writerOf(name);
    // This process's own files are skipped because live FileReplacement objects may still be
    // writing them.
    if (writer == 0 || writer == ::getpid() || system::processRuns(writer)) continue;
    const std::string path = base + name;
    struct stat status {};
    // Only what a FileReplacement makes: a regular file, never a link or a folder.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) removed.push_back(path);
  }
  return removed;
}

CopyOutcome replaceWithCopy(const std::string& from, const std::string& to,
                            bool withSourcePermissions) {
  // Opened before the target, so an unreadable source leads to no temporary at all.
  const ReadOnlyFile source(from);
  struct stat status {};
  if (source.fd < 0 || ::fstat(source.fd, &status) != 0) {
    return failedCopy("cannot read " + from, errno);
  }
  FileReplacement target(to);
  if (withSourcePermissions) target.setPermissions(static_cast<unsigned>(status.st_mode));
  std::vector<char> block(kCopyBlockBytes);
  long long copied = 0;
  while (target.ok()) {
    const ssize_t n = ::read(source.fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    // Returning without commit() lets the destructor of `target` remove the partial copy.
    if (n < 0) return failedCopy("cannot read " + from, errno);
    if (n == 0) break;
    target.write(block.data(), static_cast<std::size_t>(n));
    copied += n;
  }
  // The size from before the reading is compared with the bytes read; a pipe or device has no
  // meaningful st_size, so the test covers regular files only.
  if (target.ok() && S_ISREG(status.st_mode) && copied != static_cast<long long>(status.st_size)) {
    return failedCopy(from + " changed while it was copied", EIO);
  }
  if (!target.commit()) return {false, target.error(), target.errorNumber()};
  return {true, {}, 0};
}

}  // namespace velmora::sys::file
