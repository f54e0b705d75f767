#include "Velmora/ioimage/gdal/Gdal.h"

#include <cstdio>

#include <cpl_conv.h>
#include <cpl_multiproc.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include "Velmora/sys/GlobalStateLifetimeManager.h"

namespace velmora::gdal {
namespace {

void setUp() {
  CPLSetConfigOption("GDAL_DISABLE_READDIR_ON_OPEN", "TRUE");
  GDALAllRegister();
}

void tearDown() {
  GDALDumpOpenDatasets(stderr);
  OGRCleanupAll();
  CPLDumpSharedList(nullptr);
  CPLCleanupTLS();
  GDALDestroyDriverManager();
}

// Built on first use: init() may run from another file's static constructor, before this
// file's globals exist.
sys::GlobalStateLifetimeManager& lifetime() {
  static sys::GlobalStateLifetimeManager manager(setUp, tearDown);
  return manager;
}

}  // namespace

void init() { lifetime().init(); }

void finalize() { lifetime().finalize(); }

void setDataDirectory(const std::string& dir) { CPLSetConfigOption("GDAL_DATA", dir.c_str()); }

std::optional<std::string> getDataDirectory() {
  const char* value = CPLGetConfigOption("GDAL_DATA", nullptr);
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string(value);
}

void setProjLibPaths(std::vector<std::string> paths) {
  std::vector<const char*> list;
  list.reserve(paths.size() + 1);
  for (const std::string& path : paths) {
    list.push_back(path.c_str());
  }
  list.push_back(nullptr);
  OSRSetPROJSearchPaths(list.data());
}

}  // namespace velmora::gdal
