#pragma once

#include <fstream>
#include <string>
#include <vector>

// File-system helpers on plain string paths. They answer with false, -1 or an
// empty result instead of throwing; only readFile throws. No shared state: any
// thread may call them.
namespace quarn::filesystem {

// A file stream opened on `path` with exactly `mode` (std::ios_base::openmode
// bits; nothing is added). Failure shows in the stream state.
std::fstream fstream(const std::string& path, unsigned int mode);

// Removes the file (or empty folder) with the C library. True when nothing
// exists at the path or the removal succeeded; false when it failed.
bool remove(const std::string& path);

// The C library's rename; true on success.
bool rename(const std::string& from, const std::string& to);

// Byte copy of a file (an empty one included). The copy is written beside the
// target and renamed over it once complete (see velmora::sys::file::FileReplacement), so a reader
// never sees a partial target. False when the source cannot be read, changes
// size while it is read, or any write fails (a full disk, a size limit): the
// target is then as it was before, and no partial file is left.
bool copy(const std::string& from, const std::string& to);

// Bytes available to an unprivileged user on the volume that holds `path`;
// -1 when the volume cannot be queried (for example a missing path).
long long freeDiskSpaceBytes(const std::string& path);

// Whether the volume that holds `path` is mounted read-only; false when it
// cannot be queried.
bool isOnReadOnlyVolume(const std::string& path);

// Size of the file in bytes; -1 when it cannot be opened.
long long fileSize(const std::string& path);

// The whole file as text. Throws std::runtime_error("Cannot open file") when
// the file cannot be opened.
std::string readFile(const std::string& path);

// Names (not paths) of the entries of a folder, "." and ".." left out, in the
// order the system lists them, not recursive. Empty (and an INFO log record)
// when the folder cannot be opened.
std::vector<std::string> content(const std::string& path);

}  // namespace quarn::filesystem
