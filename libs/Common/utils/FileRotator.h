#pragma once

// Appends each finished log line to one current file (never truncated, made
// readable by its owner only) and, when that file has
// reached a size limit, shifts it and its predecessors into a numbered series
// of archive files (directory + base + "." + n + extension), deleting the
// oldest. Used only by the log output under the log mutex: no locking of its
// own.

#include <fstream>
#include <string>

class FileRotator {
 public:
  /// Computes the paths; opens nothing and touches no file.
  FileRotator(const std::string& directory, const std::string& fileName, long long maxFileSize,
              int maxFileCount);
  /// Closes the file if open (flushing it).
  ~FileRotator();

  FileRotator(const FileRotator&) = delete;
  FileRotator& operator=(const FileRotator&) = delete;

  /// prepareWrite(), then writes the text unchanged and flushes; the text is
  /// dropped when the file cannot be opened.
  void write(const std::string& text);

  /// Makes sure the stream is open on a file below the size limit.
  void prepareWrite();

  /// Removes the oldest archive, shifts the others up by one and moves the
  /// current file to archive 0.
  void rotateLogFiles();

  /// directory + base name + "." + count + extension.
  std::string archiveFilePathWithCount(int count) const;

  /// Size of the file at the file path (opened anew for reading), -1 when it
  /// cannot be opened.
  long long currentFileSizeInBytes() const;

  /// Size is not -1 and at least the maximum.
  bool maxFileSizeReached() const;

  static bool fileExists(const std::string& path);

  // Accessors of the computed fields (for tests and diagnostics).
  const std::string& directory() const { return m_directory; }
  const std::string& baseName() const { return m_baseName; }
  const std::string& extension() const { return m_extension; }
  const std::string& fileName() const { return m_fileName; }
  const std::string& filePath() const { return m_filePath; }
  long long maxFileSize() const { return m_maxFileSize; }
  int maxFileCount() const { return m_maxFileCount; }
  bool isOpen() const { return m_stream.is_open(); }

 private:
  void open();

  std::string m_directory;
  std::string m_baseName;
  std::string m_extension;
  std::string m_fileName;
  std::string m_filePath;
  long long m_maxFileSize;
  int m_maxFileCount;
  std::ofstream m_stream;
};
