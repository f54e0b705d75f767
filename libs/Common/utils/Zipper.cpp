#include "Common/utils/Zipper.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cpl_conv.h>
#include <cpl_string.h>
#include <cpl_vsi.h>

#include <vector>

#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/FileReplacement.h"

namespace quarn::zipper {
namespace {

bool listsAll(const std::string& archive, const std::vector<std::string>& names) {
  char** listed = VSIReadDir(archive.c_str());
  const int count = CSLCount(listed);
  bool all = true;
  for (const std::string& name : names) all = all && CSLFindString(listed, name.c_str()) >= 0;
  CSLDestroy(listed);
  return all && count == static_cast<int>(names.size());
}

// GDAL keeps the listing of an archive it read until the file's modification time (in whole
// seconds) or size changes. An archive that replaces one of the same size within the second
// would be read with the old listing, so it is dated a second after the one it replaces.
void laterThan(const std::string& path, time_t replacedSeconds) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || status.st_mtime > replacedSeconds) return;
  const timespec times[2] = {{0, UTIME_OMIT}, {replacedSeconds + 1, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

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

  struct stat replaced {};
  const bool replacing = ::stat(archivePath.c_str(), &replaced) == 0;
  if (!quarn::filesystem::remove(archivePath)) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "Error zipping: Cannot remove " << archivePath;
    return false;
  }

  const std::vector<std::string> names = quarn::filesystem::content(folder);
  if (names.empty()) return true;
  velmora::sys::file::FileReplacement archive(archivePath);
  // GDAL creates the archive with the first entry and adds each further one;
  // the braces delimit the archive's own path inside the virtual path.
  const std::string staged = prefix + "{" + archive.newFilePath() + "}";
  for (const std::string& name : names) {
    const std::string source = folder + "/" + name;
    if (!archive.ok() || CPLCopyFile((staged + "/" + name).c_str(), source.c_str()) != 0) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Error zipping into file " << prefix << "{" << archivePath << "}/" << name << " with "
          << source << (archive.ok() ? "" : ": " + archive.error());
      return false;
    }
  }
  // GDAL completes the archive as each entry closes; one that lists fewer entries was cut short.
  const bool whole = listsAll(staged, names);
  if (whole && replacing) laterThan(archive.newFilePath(), replaced.st_mtime);
  if (!whole || !archive.commit()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "Error zipping into file " << archivePath << ": "
        << (archive.error().empty() ? "the archive does not hold every entry" : archive.error());
    return false;
  }
  return true;
}

}  // namespace quarn::zipper
