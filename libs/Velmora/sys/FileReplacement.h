#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::sys::file {

// A new version of a file, written beside it and put in its place in one step: a reader of the
// path sees the old file or the whole new one, never a part of it, and a failed write (a full
// disk, a file-size limit, an I/O error) leaves the old file as it was and nothing behind.
//
// The new file lives in the same folder as the target (a rename never crosses volumes), takes
// the target's permission bits when the target exists, and replaces the file a symbolic link
// points to rather than the link. Not thread-safe; distinct objects are independent.
// Concurrent writers of one path each replace the file whole: the last rename wins.
class FileReplacement {
 public:
  // Creates the new file. ok() tells whether that worked; error() says why not.
  explicit FileReplacement(const std::string& path);
  // Removes the new file unless commit() put it in place.
  ~FileReplacement();

  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool ok() const { return m_fd >= 0; }

  // Appends all `size` bytes, or fails (and so does every later write and the commit).
  bool write(const void* data, std::size_t size);

  // Gives the new file these permission bits (`mode` & 07777) in place of the target's or, for a
  // new target, those the umask leaves. Fails as a write does.
  bool setPermissions(unsigned mode);

  // The new file's own path, for a writer that takes a file name (GDAL's archive writer): what
  // that writer leaves there is what commit() puts in place. write() is then not used.
  const std::string& newFilePath();

  // Writes the new file through to the disk, checks that it holds every byte written, and
  // renames it over the target. False when anything failed: the target is then untouched and
  // the new file removed.
  bool commit();

  // The system's reason for the first failure, with the file it concerns; empty while all went
  // well.
  const std::string& error() const { return m_error; }
  // The error number of that failure; 0 while all went well.
  int errorNumber() const { return m_errorNumber; }

 private:
  void fail(const std::string& what, int errorNumber);
  void discard();

  std::string m_target;
  std::string m_temporary;
  int m_fd = -1;
  std::size_t m_written = 0;
  bool m_writtenByName = false;
  std::string m_error;
  int m_errorNumber = 0;
};

// Removes from `folder` (not its sub-folders) the new files that FileReplacements of processes
// no longer running left behind: a kill or a crash between the creation and the commit leaves
// one, named after its target, the writer's process id and a counter ("img.tif.4242.0.part").
// A file of a running process, this one included, is kept, and so is one whose process id has
// since been given to a running process. Returns the paths removed; a file that cannot be
// removed is left.
std::vector<std::string> removeAbandonedNewFiles(const std::string& folder);

// What replaceWithCopy did: ok, or why not (the message names the file, and the system's error
// number comes with it).
struct CopyOutcome {
  bool ok = false;
  std::string error;
  int errorNumber = 0;
};

// Puts a copy of the bytes of the file `from` in place of `to` through a FileReplacement, so a
// failure leaves `to` as it was and no partial file. The copy takes the permission bits of
// `from` when `withSourcePermissions`, else those of the old `to`. A regular file that changes
// size while it is read gives no faithful copy and fails.
CopyOutcome replaceWithCopy(const std::string& from, const std::string& to,
                            bool withSourcePermissions);

}  // namespace velmora::sys::file
