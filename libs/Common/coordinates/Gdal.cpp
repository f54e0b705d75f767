/*
 * Routes GDAL's messages into the application log at a level chosen from their class, and wraps
 * the process-wide calls that set PROJ's search folder and release cached state.
 */
#include "Common/coordinates/Gdal.h"

#include <ogr_srs_api.h>

#include "Common/utils/Log.h"
#include "Velmora/ioimage/gdal/Gdal.h"

namespace quarn::gdal {
namespace {

log::LogLevel levelOf(velmora::gdal::MessageClass messageClass) {
  switch (messageClass) {
    case velmora::gdal::MessageClass::Debug:
      return log::LogLevel::DEBUG;
    case velmora::gdal::MessageClass::Warning:
      return log::LogLevel::WARNING;
    case velmora::gdal::MessageClass::Failure:
      return log::LogLevel::ERROR;
    case velmora::gdal::MessageClass::Fatal:
      // Shares the CRITICAL return below, which also covers a value outside the named classes.
      break;
  }
  return log::LogLevel::CRITICAL;
}

}  // namespace

void logGdalMessages() {
  velmora::gdal::setMessageHandler(
      [](velmora::gdal::MessageClass messageClass, int errorNumber, const std::string& text) {
        QUARN_LOG(levelOf(messageClass)) << "GDAL " << velmora::gdal::toString(messageClass) << " "
                                         << errorNumber << ": " << text;
      });
}

void setProjShareDir(const std::string& path) {
  // The list has no separate length; the null pointer marks its end after the one folder.
  const char* const paths[] = {path.c_str(), nullptr};
  OSRSetPROJSearchPaths(paths);
}

void osrCleanup() { OSRCleanup(); }

}  // namespace quarn::gdal
