#include "Velmora/sys/File.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <stdlib.h>

#include <boost/filesystem/fstream.hpp>

#include "Velmora/sys/FileReplacement.h"

namespace velmora::sys::file {

namespace fs = std::filesystem;

namespace {

fs::file_status statusNoThrow(const Path& path) {
  std::error_code error;
  return fs::status(path.toStdPath(), error);
}

}  // namespace

bool exists(const Path& path) {
  try {
    const fs::file_status status = statusNoThrow(path);
    return fs::status_known(status) && status.type() != fs::file_type::not_found;
  } catch (...) {
    return false;
  }
}

bool is_regular_file(const Path& path) {
  try {
    return fs::is_regular_file(statusNoThrow(path));
  } catch (...) {
    return false;
  }
}

bool isRegularReadableFile(const Path& path) {
  try {
    const fs::file_status status = statusNoThrow(path);
    return fs::is_regular_file(status) &&
           (status.permissions() & fs::perms::owner_read) != fs::perms::none;
  } catch (...) {
    return false;
  }
}

bool is_directory(const Path& path) {
  try {
    return fs::is_directory(statusNoThrow(path));
  } catch (...) {
    return false;
  }
}

bool is_empty_directory(const Path& path) {
  if (!is_directory(path)) {
    return false;
  }
  try {
    std::error_code error;
    const bool empty = fs::is_empty(path.toStdPath(), error);
    return !error && empty;
  } catch (...) {
    return false;
  }
}

std::uintmax_t file_size(const Path& path) {
  if (!is_regular_file(path)) {
    throw std::runtime_error("Cannot get file size of a directory: " + path.toStdString());
  }
  return fs::file_size(path.toStdPath());
}

namespace {

// Sizes of the files below `folder`, links to folders neither followed nor counted. What cannot
// be read (a dangling or looping link, a socket, a folder without read permission) counts 0.
std::uintmax_t sizeBelow(const fs::path& folder) {
  std::uintmax_t total = 0;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& entry = it->path();
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(entry, ignored))) {
      total += sizeBelow(entry);
    } else if (!fs::is_directory(fs::status(entry, ignored))) {
      std::error_code sizeError;
      const std::uintmax_t size = fs::file_size(entry, sizeError);
      if (!sizeError) total += size;
    }
  }
  return total;
}

}  // namespace

std::uintmax_t recursiveSize(const Path& path) {
  if (!is_directory(path)) {
    try {
      return file_size(path);
    } catch (...) {
      return 0;
    }
  }
  try {
    return sizeBelow(path.toStdPath());
  } catch (...) {
    return 0;  // memory for the paths
  }
}

bool create_directories(const Path& path) { return fs::create_directories(path.toStdPath()); }

std::uintmax_t remove_all(const Path& path) { return fs::remove_all(path.toStdPath()); }

std::uintmax_t remove_all(const std::vector<Path>& paths) {
  std::uintmax_t removed = 0;
  for (const Path& path : paths) {
    removed += remove_all(path);
  }
  return removed;
}

namespace {

[[noreturn]] void throwCopyError(const std::string& what, const fs::path& from, const fs::path& to,
                                 int errorNumber) {
  throw fs::filesystem_error(what, from, to, std::error_code(errorNumber, std::generic_category()));
}

// The regular file `from` copied to `to`, which does not exist, with its permission bits.
void copyRegularFile(const fs::path& from, const fs::path& to) {
  const CopyOutcome outcome = replaceWithCopy(from.string(), to.string(), true);
  if (!outcome.ok) throwCopyError(outcome.error, from, to, outcome.errorNumber);
}

// The entries of `from` that a flat copy takes, with their targets in `to`: every entry that is
// not a folder (links followed); a socket or another kind of file cannot be copied.
std::vector<std::pair<fs::path, fs::path>> flatEntries(const fs::path& from, const fs::path& to) {
  std::vector<std::pair<fs::path, fs::path>> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::file_status status = fs::status(entry.path());
    if (fs::is_directory(status)) continue;
    if (!fs::is_regular_file(status)) {
      throwCopyError("cannot copy", entry.path(), to / entry.path().filename(), ENOTSUP);
    }
    entries.emplace_back(entry.path(), to / entry.path().filename());
  }
  return entries;
}

// A folder that does not exist yet is filled beside its place and renamed into it; into one that
// exists, each file arrives whole, and a failure takes the files this copy added away again.
void copyFlatFolder(const fs::path& from, const fs::path& to) {
  if (fs::exists(to)) {
    if (!fs::is_directory(to)) throwCopyError("cannot copy", from, to, EEXIST);
    std::vector<fs::path> added;
    try {
      for (const auto& [source, target] : flatEntries(from, to)) {
        if (fs::exists(fs::symlink_status(target)))
          throwCopyError("cannot copy", source, target, EEXIST);
        copyRegularFile(source, target);
        added.push_back(target);
      }
    } catch (...) {
      std::error_code ignored;
      for (const fs::path& path : added) fs::remove(path, ignored);
      throw;
    }
    return;
  }
  std::string staging = to.string() + ".XXXXXX";
  if (::mkdtemp(staging.data()) == nullptr) throwCopyError("cannot copy", from, to, errno);
  try {
    for (const auto& [source, target] : flatEntries(from, staging)) copyRegularFile(source, target);
    fs::permissions(staging, fs::status(from).permissions());
    if (::rename(staging.c_str(), to.c_str()) != 0) throwCopyError("cannot copy", from, to, errno);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    throw;
  }
}

}  // namespace

void copy(const Path& from, const Path& to) {
  const fs::path source = from.toStdPath();
  const fs::path target = to.toStdPath();
  const fs::file_status status = fs::status(source);
  if (!fs::exists(status)) {
    throwCopyError("cannot copy", source, target, ENOENT);
  }
  if (fs::is_directory(status)) {
    copyFlatFolder(source, target);
  } else if (!fs::is_regular_file(status)) {
    throwCopyError("cannot copy", source, target, ENOTSUP);
  } else if (fs::exists(target)) {
    throwCopyError("cannot copy", source, target, EEXIST);
  } else {
    copyRegularFile(source, target);
  }
}

namespace {

void warnToStandardError(const std::string& message) { std::cerr << message << '\n'; }

// The status of a folder entry, links followed. A link that loops (or an entry the system
// cannot describe) is skipped with a warning; a dangling link counts as a file, as the throwing
// status query had it.
std::optional<fs::file_status> entryStatus(const fs::path& entry, const WarningCallback& warning) {
  std::error_code error;
  const fs::file_status status = fs::status(entry, error);
  if (error && status.type() != fs::file_type::not_found) {
    warning("WARNING: skipping " + entry.string() + ": " + error.message());
    return std::nullopt;
  }
  return status;
}

// `searching` holds the canonical folders on the way down to `dir`, so that a
// link leading back to one of them is not entered a second time.
void findInto(const Path& dir, const std::string& extension, bool recursive,
              const WarningCallback& warning, std::vector<fs::path>& searching,
              std::vector<Path>& found) {
  const fs::path wanted(extension);
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.toStdPath())) {
    const fs::path entryExtension = entry.path().extension();
    if (entryExtension.empty() || entryExtension != wanted) {
      continue;
    }
    const std::optional<fs::file_status> status = entryStatus(entry.path(), warning);
    if (status && !fs::is_directory(*status)) {
      found.emplace_back(entry.path());
    }
  }
  if (!recursive) {
    return;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.toStdPath())) {
    const std::optional<fs::file_status> status = entryStatus(entry.path(), warning);
    if (!status || !fs::is_directory(*status)) {
      continue;
    }
    const fs::path canonical = fs::canonical(entry.path());
    if (std::find(searching.begin(), searching.end(), canonical) != searching.end()) {
      continue;
    }
    searching.push_back(canonical);
    findInto(Path(entry.path()), extension, true, warning, searching, found);
    searching.pop_back();
  }
}

}  // namespace

std::vector<Path> find(const Path& dir, const std::string& extension, bool recursive,
                       const WarningCallback& warning) {
  std::vector<Path> found;
  if (!exists(dir)) {
    return found;
  }
  std::vector<fs::path> searching;
  if (recursive) {
    searching.push_back(fs::canonical(dir.toStdPath()));
  }
  findInto(dir, extension, recursive, warning ? warning : WarningCallback(warnToStandardError),
           searching, found);
  return found;
}

std::ofstream ofstream(const Path& path, unsigned int mode) {
  const auto openMode = static_cast<std::ios_base::openmode>(mode) | std::ios_base::out;
  boost::filesystem::ofstream stream(path.toBoostPath(), openMode);
  return std::ofstream(std::move(static_cast<std::ofstream&>(stream)));
}

std::ifstream ifstream(const Path& path, unsigned int mode) {
  const auto openMode = static_cast<std::ios_base::openmode>(mode) | std::ios_base::in;
  boost::filesystem::ifstream stream(path.toBoostPath(), openMode);
  return std::ifstream(std::move(static_cast<std::ifstream&>(stream)));
}

}  // namespace velmora::sys::file
