#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::gdal {

// Reference-counted set-up of GDAL: the first init() registers the drivers
// (GDAL does not list a file's folder when opening it), turns GDAL's network
// access off (its network file systems and HTTP requests fail) and routes GDAL's
// messages to the message handler below, the finalize() that
// matches the last init() lists datasets still open on standard error and
// releases GDAL's process-wide state. Not thread-safe; a finalize() without
// a matching init() does nothing.
void init();
void finalize();

// GDAL's message classes (CE_Debug, CE_Warning, CE_Failure, CE_Fatal).
enum class MessageClass { Debug, Warning, Failure, Fatal };

// Receives GDAL's messages on the thread that raised them, possibly on several
// threads at once; it must not throw.
using MessageHandler =
    std::function<void(MessageClass messageClass, int errorNumber, const std::string& text)>;

// Where GDAL's messages go while GDAL is set up. An empty handler, the
// default, writes them to standard error as GDAL itself does; a handler that
// GDAL pushed for one thread (CPLPushErrorHandler) still takes precedence on
// that thread. Any thread may call it.
void setMessageHandler(MessageHandler handler);

// "debug", "warning", "failure", "fatal".
std::string toString(MessageClass messageClass);

// Forgets GDAL's last error on the calling thread, so that lastErrorReason()
// after the next GDAL call speaks of that call only.
void clearLastError();

// GDAL's own words on the last error of the calling thread as ": " followed by
// its text, or empty text when GDAL recorded none: appended to our messages,
// it tells a missing file from one GDAL cannot read.
std::string lastErrorReason();

// The GDAL configuration option GDAL_DATA.
void setDataDirectory(const std::string& dir);
std::optional<std::string> getDataDirectory();

// The folders in which PROJ looks for its database, in order.
void setProjLibPaths(std::vector<std::string> paths);

}  // namespace velmora::gdal
