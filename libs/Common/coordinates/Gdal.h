#pragma once

#include <string>

// Process-wide set-up of the projection library. Call setProjShareDir once at
// start-up, before any coordinate system is built, and osrCleanup at shutdown,
// after the last one is gone; neither may run while other threads convert.
namespace quarn::gdal {

// Makes `path` the only folder in which PROJ looks for proj.db and its grids.
void setProjShareDir(const std::string& path);

// Releases the caches that GDAL/OGR and PROJ keep for the whole process.
void osrCleanup();

}  // namespace quarn::gdal
