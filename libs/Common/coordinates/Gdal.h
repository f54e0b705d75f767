#pragma once

#include <string>

// Process-wide set-up of GDAL and the projection library. Call setProjShareDir
// and logGdalMessages once at start-up, before any coordinate system is built,
// and osrCleanup at shutdown, after the last one is gone; none may run while
// other threads convert.
namespace quarn::gdal {

// From now on GDAL's messages reach the log (quarn::log) as "GDAL <class>
// <number>: <text>", failures at ERROR, warnings at WARNING, fatal errors at
// CRITICAL and debug output at DEBUG, instead of standard error, which a
// desktop application never shows. GDAL must be set up through
// velmora::gdal::init (or velmora::ioimage::init) for them to arrive.
void logGdalMessages();

// Makes `path` the only folder in which PROJ looks for proj.db and its grids.
void setProjShareDir(const std::string& path);

// Releases the caches that GDAL/OGR and PROJ keep for the whole process.
void osrCleanup();

}  // namespace quarn::gdal
