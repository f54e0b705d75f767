#include "Common/utils/Zipper.h"

#include <cpl_conv.h>

#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/sys/File.h"

namespace quarn::zipper {

std::string fetchArchiveDriver(const std::string& path) {
  const std::string extension = quarn::utils::getFileExtension(path);
  if (quarn::utils::ignoreCaseEqual(extension, "zip")) return "/vsizip/";
  if (quarn::utils::ignoreCaseEqual(extension, "gz")) return "/vsigzip/";
  if (quarn::utils::ignoreCaseEqual(extension, "tar") ||
      quarn::utils::ignoreCaseEqual(extension, "tgz")) {
    return "/vsitar/";
  }
  return {};
}

bool isArchive(const std::string& path) { return !fetchArchiveDriver(path).empty(); }

bool compressFolder(const std::string& folder, const std::string& archivePath) {
  if (!velmora::sys::file::exists(velmora::sys::file::Path(folder))) return false;
  const std::string prefix = fetchArchiveDriver(archivePath);
  if (prefix.empty()) return false;

  if (!quarn::filesystem::remove(archivePath)) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "Error zipping: Cannot remove " << archivePath;
    return false;
  }

  // GDAL creates the archive with the first entry and adds each further one;
  // the braces delimit the archive's own path inside the virtual path.
  for (const std::string& name : quarn::filesystem::content(folder)) {
    const std::string source = folder + "/" + name;
    const std::string target = prefix + "{" + archivePath + "}/" + name;
    if (CPLCopyFile(target.c_str(), source.c_str()) != 0) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Error zipping into file " << target << " with " << source;
      return false;
    }
  }
  return true;
}

}  // namespace quarn::zipper
