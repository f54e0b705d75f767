/*
 * Derives resource folders from the location of the running executable; the named folders share
 * one helper that joins a name to the base.
 */
#include "Common/utils/ResourcePaths.h"

#include <boost/dll/runtime_symbol_info.hpp>
#include <boost/system/system_error.hpp>

#include "Velmora/sys/Path.h"

namespace quarn::utils {

namespace file = velmora::sys::file;

namespace {

std::string resourcePath(const char* name) {
  return file::join(file::Path(resourceBasePath()), file::Path(name)).toStdString();
}

}  // namespace

std::string resourceBasePath() {
  boost::system::error_code error;
  const boost::dll::fs::path executable = boost::dll::program_location(error);
  // The error_code overload does not throw by itself, so the failure is raised here with the name
  // of the call in its message.
  if (error) throw boost::system::system_error(error, "boost::dll::program_location() failed");
  const file::Path folder(executable.parent_path().string());
  // An executable /opt/app/bin/tool gives /opt/app/Resources.
  return file::join(file::join(folder, file::Path("..")), file::Path("Resources")).toStdString();
}

std::string projResourcePath() { return resourcePath("proj"); }

std::string gdalResourcePath() { return resourcePath("gdal"); }

std::string vulkanResourcePath() { return resourcePath("vulkan"); }

}  // namespace quarn::utils
