#pragma once

#include <cpl_error.h>
#include <gdal.h>

#include "Common/coordinates/Gdal.h"
#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "Velmora/ioimage/setup/Init.h"

// The library set-ups of the fuzz programs, for their makeTarget. Readers report through log
// lines and GDAL messages, which would only slow the children down, so both are silenced; a
// program links the libraries of the set-up it calls.
namespace quarn::fuzz {

// The processing libraries over GDAL and PROJ, as the application sets them up.
inline void setUpGeodata() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  gdal::setProjShareDir(utils::projResourcePath());
  GDALAllRegister();
  CPLSetErrorHandler(CPLQuietErrorHandler);
}

// The image library (the makers' XMP namespaces, its GDAL set-up).
inline void setUpImageLibrary() {
  velmora::ioimage::init();
  CPLSetErrorHandler(CPLQuietErrorHandler);
}

}  // namespace quarn::fuzz
