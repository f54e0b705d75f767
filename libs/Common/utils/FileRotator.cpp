#include "Common/utils/FileRotator.h"

#include <fcntl.h>
#include <unistd.h>

#include "Common/utils/FileSystem.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/Path.h"

FileRotator::FileRotator(const std::string& directory, const std::string& fileName,
                         long long maxFileSize, int maxFileCount)
    : m_directory(directory), m_maxFileSize(maxFileSize), m_maxFileCount(maxFileCount) {
  if (!m_directory.empty() && m_directory.back() != '/') {
    m_directory += '/';
  }
  const std::string::size_type dot = fileName.rfind('.');
  if (dot == std::string::npos) {
    m_baseName = fileName;
    m_extension = ".log";
  } else {
    m_baseName = fileName.substr(0, dot);
    m_extension = fileName.substr(dot);
  }
  m_fileName = m_baseName + m_extension;
  m_filePath = m_directory + m_fileName;
}

FileRotator::~FileRotator() {
  if (m_stream.is_open()) {
    m_stream.close();
  }
}

void FileRotator::write(const std::string& text) {
  prepareWrite();
  if (!m_stream.is_open()) {
    return;  // dropped silently; the next write tries again
  }
  m_stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  m_stream.flush();
  if (!m_stream) {
    // Write error (disk full, ...): close, so that the next message
    // reopens the file with a fresh stream state instead of being lost
    // for the rest of the run.
    m_stream.close();
  }
}

void FileRotator::prepareWrite() {
  if (m_stream.is_open()) {
    const long long size = currentFileSizeInBytes();
    if (size == -1 || size < m_maxFileSize) {
      return;
    }
    m_stream.close();
    rotateLogFiles();
    open();
    return;
  }
  if (maxFileSizeReached()) rotateLogFiles();
  open();
}

// Always appends: another process writing the same file (a second instance
// of the application) may have made it since it was looked at, and its lines
// stay. Made owner-only, as the lines tell what the user worked on.
void FileRotator::open() {
  const int fd = ::open(m_filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  m_stream = velmora::sys::file::ofstream(
      velmora::sys::file::Path(m_filePath),
      static_cast<unsigned int>(std::ios_base::out | std::ios_base::app));
}

void FileRotator::rotateLogFiles() {
  const int n = m_maxFileCount;
  const std::string oldest = archiveFilePathWithCount(n - 1);
  if (fileExists(oldest)) {
    (void)quarn::filesystem::remove(oldest);
  }
  for (int k = n - 1; k >= 1; --k) {
    const std::string from = archiveFilePathWithCount(k - 1);
    if (fileExists(from)) {
      (void)quarn::filesystem::rename(from, archiveFilePathWithCount(k));
    }
  }
  (void)quarn::filesystem::rename(m_filePath, archiveFilePathWithCount(0));
}

std::string FileRotator::archiveFilePathWithCount(int count) const {
  return m_directory + m_baseName + "." + std::to_string(count) + m_extension;
}

long long FileRotator::currentFileSizeInBytes() const {
  std::ifstream in = velmora::sys::file::ifstream(velmora::sys::file::Path(m_filePath),
                                                  static_cast<unsigned int>(std::ios_base::binary));
  if (!in.is_open()) {
    return -1;
  }
  const std::streampos begin = in.tellg();
  in.seekg(0, std::ios_base::end);
  const std::streampos end = in.tellg();
  if (begin == std::streampos(-1) || end == std::streampos(-1)) {
    return -1;
  }
  return static_cast<long long>(end - begin);
}

bool FileRotator::maxFileSizeReached() const {
  const long long size = currentFileSizeInBytes();
  return size != -1 && size >= m_maxFileSize;
}

bool FileRotator::fileExists(const std::string& path) {
  return velmora::sys::file::exists(velmora::sys::file::Path(path));
}
