/*
 * Wraps POSIX, C library and stream calls so that callers get plain values instead of errno or
 * stream states. Each function works from its path arguments alone and keeps nothing open after it
 * returns, except fstream, which hands the open stream to the caller. Copying is left to
 * replaceWithCopy, of whose result only the ok flag is passed on.
 */
#include "Common/utils/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <ios>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Common/utils/Log.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/FileReplacement.h"
#include "Velmora/sys/Path.h"

namespace quarn::filesystem {

std::fstream fstream(const std::string& path, unsigned int mode) {
  return std::fstream(path, static_cast<std::ios_base::openmode>(mode));
}

bool remove(const std::string& path) {
  struct stat status {};
  // A failed stat counts as nothing to remove, so removing a missing file succeeds.
  if (::stat(path.c_str(), &status) != 0) return true;
  return std::remove(path.c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool copy(const std::string& from, const std::string& to) {
  return velmora::sys::file::replaceWithCopy(from, to, false).ok;
}

long long freeDiskSpaceBytes(const std::string& path) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) return -1;
  // f_bavail counts units of f_frsize bytes. Both are widened first, as the product soon passes 32
  // bits: 2,000,000 units of 4096 bytes are 8,192,000,000.
  return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize);
}

bool isOnReadOnlyVolume(const std::string& path) {
  struct statvfs info {};
  return ::statvfs(path.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

long long fileSize(const std::string& path) {
  try {
    std::ifstream file = velmora::sys::file::ifstream(velmora::sys::file::Path(path),
                                                      std::ios_base::binary | std::ios_base::ate);
    // The stream was opened at its end, so the position is the size; on a stream that failed to
    // open tellg gives -1.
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
  // An empty file inserts nothing and sets failbit on `text`, but str() still returns the empty
  // string.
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
    // Skipping these two keeps a caller that descends into the names from looping on the folder
    // itself or climbing to its parent.
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace quarn::filesystem
