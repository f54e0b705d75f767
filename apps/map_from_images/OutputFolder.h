#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::apps {

// The output folder cannot be used: not a folder, not writable, or held by another run.
class OutputFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The output folder of one run, held for the object's lifetime. Construction makes the folder
// (with its missing parents) and proves that files can be created and written in it by
// writing its lock file, ".map_from_images.lock", which then holds this process's id under an
// exclusive record lock: another process that tries to hold the same folder is refused, naming
// this one. Locks are per process. Destruction removes the lock file and the folders that
// construction made, as far as they are empty. Not copyable.
class OutputFolder {
 public:
  // Throws OutputFolderError saying why the folder cannot be used.
  explicit OutputFolder(std::string path);
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  const std::string& path() const { return m_path; }

 private:
  void makeFolder();
  void lock();

  std::string m_path;
  std::vector<std::string> m_made;  // folders made here, outermost first
  std::string m_lockPath;
  int m_lockFd = -1;
};

}  // namespace quarn::apps
