#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <ios>
#include <string>
#include <vector>

#include "Velmora/sys/Path.h"

namespace velmora::sys::file {

// Predicates: never throw, any error gives false.
bool exists(const Path& path);
bool is_regular_file(const Path& path);  // links followed
// A regular file whose owner-read bit (0400) is set; no open is tried.
bool isRegularReadableFile(const Path& path);
bool is_directory(const Path& path);
// False unless a folder that can be read and holds nothing.
bool is_empty_directory(const Path& path);

// Size in bytes of a regular file. Throws std::runtime_error
// ("Cannot get file size of a directory: <path>") when the path is not a
// regular file, std::filesystem::filesystem_error from the size query.
std::uintmax_t file_size(const Path& path);

// Size of a file, or the sum of the sizes of all files below a folder (links
// to folders not followed). Entries whose size cannot be read (a dangling or
// looping link, a socket, a folder that cannot be listed) count 0 and the rest
// is still summed; a path that cannot be read at all gives 0. Never throws.
std::uintmax_t recursiveSize(const Path& path);

// Throw std::filesystem::filesystem_error on failure.
bool create_directories(const Path& path);    // true when a folder was created
std::uintmax_t remove_all(const Path& path);  // number of entries removed
// Each in order; the sum of the counts; the first failure throws and stops.
std::uintmax_t remove_all(const std::vector<Path>& paths);
// As std::filesystem::copy with copy_options::none: an existing target file is
// an error; a folder is copied with its files but not its sub-folders. Every
// file is written beside its target and renamed into place once complete, and
// a new folder is filled beside its place, so a failure (a full disk) leaves
// no part of a copy behind. Throws std::filesystem::filesystem_error.
void copy(const Path& from, const Path& to);

// Receives a warning of a folder walk: a line that names the entry skipped
// and why.
using WarningCallback = std::function<void(const std::string&)>;

// Files (not folders) of `dir` whose extension equals `extension` (with its
// dot, case-sensitive: ".tif"), in listing order; with `recursive`, then the
// results of every sub-folder (links to folders followed, but never back into
// a folder on the way down). A missing `dir` gives an empty list; a `dir`
// that cannot be listed throws std::filesystem::filesystem_error. An entry
// whose kind cannot be told (a link that loops) is skipped, and `warning`
// (standard error when empty) receives "WARNING: skipping <path>: <reason>".
std::vector<Path> find(const Path& dir, const std::string& extension, bool recursive,
                       const WarningCallback& warning = {});

// Streams opened on the path with `out` (respectively `in`) added to `mode`
// (std::ios_base::openmode bits). Failure shows only in the stream state.
std::ofstream ofstream(const Path& path, unsigned int mode = std::ios_base::out);
std::ifstream ifstream(const Path& path, unsigned int mode = std::ios_base::in);

}  // namespace velmora::sys::file
