/*
 * Controls GDAL's process-wide state. init() and finalize() go through one lifetime manager, which
 * runs setUp and tearDown; setUp configures GDAL, blocks network access, installs the message hook
 * and registers the drivers. GDAL's messages then pass through forwardMessage to the handler set
 * by the program, or to GDAL's default one if none is set. The remaining functions wrap GDAL's
 * last error and its search paths for data and PROJ files.
 */
#include "Velmora/ioimage/gdal/Gdal.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_http.h>
#include <cpl_multiproc.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include "Velmora/sys/GlobalStateLifetimeManager.h"

namespace velmora::gdal {
namespace {

// Guards gHandler only. gPreviousHandler is written in setUp and read in tearDown, both run by the
// lifetime manager.
std::mutex gHandlerMutex;
MessageHandler gHandler;
CPLErrorHandler gPreviousHandler = nullptr;

MessageClass messageClassOf(CPLErr error) {
  switch (error) {
    case CE_None:
    case CE_Debug:
      return MessageClass::Debug;
    case CE_Warning:
      return MessageClass::Warning;
    case CE_Failure:
      return MessageClass::Failure;
    case CE_Fatal:
      break;
  }
  return MessageClass::Fatal;
}

void CPL_STDCALL forwardMessage(CPLErr error, CPLErrorNum number, const char* text) {
  MessageHandler handler;
  {
    // The handler is copied under the lock and called after its release, so a handler that itself
    // calls setMessageHandler does not deadlock.
    const std::lock_guard<std::mutex> lock(gHandlerMutex);
    handler = gHandler;
  }
  if (!handler) {
    CPLDefaultErrorHandler(error, number, text);
    return;
  }
  handler(messageClassOf(error), number, text != nullptr ? text : "");
}

// The program reads files from this machine only, so GDAL never goes to the network for a file
// or for what a file names. GDAL's network file systems open only a path equal to this option,
// which no path is; its other requests go through the callback, which refuses them.
constexpr const char* kOnlyCurlPath = "CPL_VSIL_CURL_ALLOWED_FILENAME";

CPLHTTPResult* refuseRequest(const char* url, CSLConstList, GDALProgressFunc, void*,
                             CPLHTTPFetchWriteFunc, void*, void*) {
  // Allocated with GDAL's own functions because GDAL frees the result. The nonzero status and the
  // error text mark the request as failed.
  auto* result = static_cast<CPLHTTPResult*>(CPLCalloc(1, sizeof(CPLHTTPResult)));
  result->nStatus = 1;
  result->pszErrBuf = CPLStrdup(CPLSPrintf("no network access for %s", url));
  return result;
}

void setUp() {
  CPLSetConfigOption("GDAL_DISABLE_READDIR_ON_OPEN", "TRUE");
  CPLSetConfigOption(kOnlyCurlPath, "no network access");
  CPLHTTPSetFetchCallback(refuseRequest, nullptr);
  // Installed before the drivers are registered, so that messages from registration already reach
  // the handler.
  gPreviousHandler = CPLSetErrorHandler(forwardMessage);
  GDALAllRegister();
}

void tearDown() {
  CPLHTTPSetFetchCallback(nullptr, nullptr);
  CPLSetConfigOption(kOnlyCurlPath, nullptr);
  GDALDumpOpenDatasets(stderr);
  OGRCleanupAll();
  CPLDumpSharedList(nullptr);
  CPLCleanupTLS();
  GDALDestroyDriverManager();
  // Restored last, so that messages raised during the cleanup above still go through
  // forwardMessage.
  CPLSetErrorHandler(gPreviousHandler);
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

// An empty handler brings back GDAL's default output.
void setMessageHandler(MessageHandler handler) {
  const std::lock_guard<std::mutex> lock(gHandlerMutex);
  gHandler = std::move(handler);
}

std::string toString(MessageClass messageClass) {
  switch (messageClass) {
    case MessageClass::Debug:
      return "debug";
    case MessageClass::Warning:
      return "warning";
    case MessageClass::Failure:
      return "failure";
    case MessageClass::Fatal:
      break;
  }
  return "fatal";
}

void clearLastError() { CPLErrorReset(); }

// The leading ": " lets callers append the result straight to their own message; without an error
// nothing is added.
std::string lastErrorReason() {
  const char* text = CPLGetLastErrorMsg();
  if (CPLGetLastErrorType() == CE_None || text == nullptr || *text == '\0') {
    return {};
  }
  return std::string(": ") + text;
}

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
  // GDAL finds the end of the list by this null. The other entries point into `paths`, which
  // outlives the call.
  list.push_back(nullptr);
  OSRSetPROJSearchPaths(list.data());
}

}  // namespace velmora::gdal
