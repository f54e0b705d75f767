#pragma once

#include <Eigen/Core>

#include <memory>
#include <string>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/image/ImageBase.h"
#include "Common/imageio/include/imageio/TiffWriterOptions.h"

namespace quarn::imageio {

// Whole files in one call. Standard exceptions of the reader and writer become one ERROR line
// and an empty or false result.

std::unique_ptr<image::ImageBase> loadImageTiff(const std::string& path, bool verbose);
// Coordinate systems the system cannot work in are converted (see GeoTiffReader).
std::unique_ptr<geoimage::GeolocatedImage> loadImageGeoTiff(const std::string& path, bool verbose);

// A failed write leaves no file behind.
bool saveImageTiff(const image::ImageBase& image, const std::string& path, bool bigTiff);
bool saveImageGeoTiff(const image::ImageBase& image, const std::string& path,
                      const std::string& wkt, const Eigen::Matrix3d& pxToWorld, bool bigTiff,
                      TiffCompression compression);
bool saveImageGeoTiff(const geoimage::GeolocatedImage& image, const std::string& path, bool bigTiff,
                      TiffCompression compression);
bool saveImageGeoTiff(const image::ImageBase& image, const std::string& path,
                      const Eigen::Matrix3d& pxToWorld,
                      const coordinates::ProjectedCoordinates& coordinates, bool bigTiff,
                      TiffCompression compression);

// True when the file starts with a BigTIFF header ("II" or "MM", version 43 in either byte
// order); false otherwise, also for a file that cannot be read.
bool isBigTIFF(const std::string& path);

}  // namespace quarn::imageio
