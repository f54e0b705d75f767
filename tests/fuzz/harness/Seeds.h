#pragma once

#include <gdal.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Seeds for the fuzz programs: the team's sample files and small files made for the purpose.
// For use in a program's makeTarget, before any child is forked.
namespace quarn::fuzz {

// Ends the program as skipped (exit code 77) when the sample files are missing.
void requireSampleData();
std::string sampleFile(const std::string& relativePath);

std::string fileBytes(const std::string& path);

// The bytes of a raster that GDAL's `driver` writes: `bands` bands of `type`, pixel (r, c) of
// band b holding (3r + 5c + 7b) modulo 200, with the creation options given as "KEY=VALUE".
// `prepare` may change the dataset (a mask, a no-data value, overviews) before it is closed.
std::string rasterBytes(const std::string& driver, const std::string& extension, int width,
                        int height, int bands, GDALDataType type,
                        const std::vector<std::string>& options,
                        const std::function<void(GDALDatasetH)>& prepare = {});

// `image` (the bytes of a small image file of `extension`) with the EXIF, XMP and IPTC
// metadata of the sample file `samplePath` copied into it: real makers' metadata at the front
// of a file whose scan data is small.
std::string withMetadataOf(const std::string& samplePath, const std::string& image,
                           const std::string& extension);

// A shapefile of one polygon with a hole and two attributes in UTM 32N, written by OGR at
// `path` (".shp", or ".shp.zip" for an archive).
void writeShapefile(const std::string& path);

}  // namespace quarn::fuzz
