#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Velmora/sys/Path.h"

namespace velmora::ioimage::testing {

// A file of the read-only shared sample data, by its path below the data
// folder.
std::string sampleFile(const std::string& relativePath);

// Copies `source` into `dir` under `name` and returns the copy's path.
std::string copyInto(const std::string& source, const sys::file::Path& dir,
                     const std::string& name);

// Throws std::runtime_error when the file cannot be read.
std::vector<std::uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A small grey JPEG made by GDAL, without metadata.
void writeJpeg(const std::string& path, int width = 16, int height = 12);

// An 8-bit TIFF with one 4x3 image per entry of `makes`, whose Make tag
// holds that entry.
void writeMultipageTiff(const std::string& path, const std::vector<std::string>& makes);

}  // namespace velmora::ioimage::testing
