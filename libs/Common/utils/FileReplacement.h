#pragma once

#include <cstddef>
#include <string>

namespace quarn::filesystem {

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

  // Writes the new file through to the disk, checks that it holds every byte written, and
  // renames it over the target. False when anything failed: the target is then untouched and
  // the new file removed.
  bool commit();

  // The system's reason for the first failure, with the file it concerns; empty while all went
  // well.
  const std::string& error() const { return m_error; }

 private:
  void fail(const std::string& what, int errorNumber);
  void discard();

  std::string m_target;
  std::string m_temporary;
  int m_fd = -1;
  std::size_t m_written = 0;
  std::string m_error;
};

}  // namespace quarn::filesystem
