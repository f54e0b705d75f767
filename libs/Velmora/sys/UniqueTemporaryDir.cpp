/*
 * Ties a temporary folder to an object's lifetime: the constructor has mkdtemp make it and keeps
 * the resulting name, which the destructor uses to delete the tree. A failed creation is thrown,
 * while a failed removal becomes a message for the callback or standard error.
 */
#include "Velmora/sys/UniqueTemporaryDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velmora::sys::file {

void UniqueTemporaryDir::writeToStandardError(const std::string& message) { std::cerr << message; }

UniqueTemporaryDir::UniqueTemporaryDir(ErrorCallback errorCallback)
    : m_errorCallback(std::move(errorCallback)) {
  const std::string pathTemplate =
      Path(std::filesystem::temp_directory_path() / "velmora.XXXXXX").toStdString();

  // mkdtemp replaces the X in place and creates the folder in the same step.
  std::vector<char> buffer(pathTemplate.begin(), pathTemplate.end());
  // The iterator range leaves out the string's terminator, which mkdtemp needs to find the end of
  // the template.
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {
    // Saved first, because building the message allocates and may overwrite errno.
    const int error = errno;
    throw std::runtime_error("UniqueTemporaryDir failed to create directory with template: " +
                             pathTemplate + ", reason: " + std::strerror(error));
  }
  m_path = Path(std::string(buffer.data()));
}

UniqueTemporaryDir::~UniqueTemporaryDir() {
  // Stays empty on success, which also covers a folder that is already gone: remove_all does not
  // treat that as an error.
  std::string message;
  try {
    std::filesystem::remove_all(m_path.toStdPath());
  } catch (const std::filesystem::filesystem_error& error) {
    message = std::string("failed to remove temporary directory. \n") + error.what() + "\n";
  } catch (...) {
    message = "failed to remove temporary directory: " + m_path.toStdString() + "\n";
  }
  if (message.empty()) {
    return;
  }
  try {
    if (m_errorCallback) {
      m_errorCallback(message);
    } else {
      writeToStandardError(message);
    }
  } catch (...) {
    // A throwing callback must not turn the destructor into std::terminate.
  }
}

}  // namespace velmora::sys::file
