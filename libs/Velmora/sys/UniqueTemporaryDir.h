#pragma once

#include <functional>
#include <string>

#include "Velmora/sys/Path.h"

namespace velmora::sys::file {

// A freshly created folder below the system's temporary folder
// ("velmora.XXXXXX", owner-only permissions), removed with everything in it
// when the object goes. The object is the only owner of its folder, so it is
// neither copied nor moved; hold it as a local or through a std::unique_ptr.
class UniqueTemporaryDir {
 public:
  using ErrorCallback = std::function<void(const std::string&)>;

  // Writes the message unchanged to standard error.
  static void writeToStandardError(const std::string& message);

  // Creates the folder. Throws std::filesystem::filesystem_error when the
  // system cannot name its temporary folder, std::runtime_error when the
  // folder cannot be created. `errorCallback` receives the message when the
  // folder cannot be removed; an empty callback falls back to standard error.
  explicit UniqueTemporaryDir(ErrorCallback errorCallback = writeToStandardError);

  UniqueTemporaryDir(const UniqueTemporaryDir&) = delete;
  UniqueTemporaryDir& operator=(const UniqueTemporaryDir&) = delete;
  UniqueTemporaryDir(UniqueTemporaryDir&&) = delete;
  UniqueTemporaryDir& operator=(UniqueTemporaryDir&&) = delete;

  // Removes the folder and its content; a failure goes to the callback.
  // Never throws.
  ~UniqueTemporaryDir();

  Path path() const { return m_path; }

 private:
  Path m_path;
  ErrorCallback m_errorCallback;
};

}  // namespace velmora::sys::file
