/*
 * Reads a camera's calibration file, stored as an image of eight planes, into one model per band.
 * readAlderwickPlusModel loads the planes, checks their count and the serial number, then passes
 * them in pairs to readBand: first the dark map, then a parameter plane. Row 0 of the parameter
 * plane is a header, and the calibration blocks lie below it. A failure in one band throws, so the
 * caller does not receive a map with bands missing.
 */
#include "Velmora/radiometry/metadata/AlderwickPlusModel.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/radiometry/optical/Error.h"

namespace velmora::radiometry::optical {
namespace {

using velmora::ioimage::converters::FloatPlane;

// The order is that of the plane pairs: "Red edge" at index 2 takes planes 4 and 5.
const std::array<std::string, 4> kBandNames = {"Green", "Red", "Red edge", "NIR"};
constexpr std::size_t kPlaneCount = 2 * kBandNames.size();
constexpr float kFormatMarker = 1.42f;
// This is the spacing of floats between 1 and 2, so under the strict comparison in readBand only
// the float nearest 1.42 passes.
constexpr float kFormatMarkerTolerance = 1.1920929e-7f;
constexpr int kHeaderValueCount = 5;

Error formatError(const std::string& path) {
  return Error("Incorrect format of parameter file " + path);
}

std::vector<FloatPlane> readPlanes(const std::string& path) {
  try {
    const velmora::ioimage::readers::Image image =
        velmora::ioimage::readers::defaultImageReader().read(
            {path, 0}, velmora::ioimage::DriverFeatures::None);
    return velmora::ioimage::converters::toNormalized(image, {1.0, 0.0});
  } catch (const velmora::ioimage::Exception& error) {
    // The image library's message does not always name the file.
    throw Error(std::string("Unable to read parameter file: ") + error.what() + " (" + path + ")");
  }
}

std::string readSerialNumber(const std::string& path) {
  try {
    return velmora::ioimage::metadata::ExifView(path).get<std::string>(
        "Exif.Photo.BodySerialNumber");
  } catch (const velmora::ioimage::Exception&) {
    // The empty text stands for a serial number that could not be read; readAlderwickPlusModel
    // turns it into a format error.
    return {};
  }
}

// The header announces its block size; a file whose planes cannot hold it is rejected before any
// block is cut out, so a corrupt header never reads outside the plane.
AlderwickPlusCameraModel readBand(const FloatPlane& darkMap, const FloatPlane& plane,
                                  const std::string& path) {
  const Eigen::Index width = plane.cols();
  // The size tests come first so that the header cells exist when they are read, and the negated
  // comparison rejects a NaN marker too.
  if (plane.rows() < 1 || width < kHeaderValueCount ||
      !(std::abs(kFormatMarker - plane(0, width - 1)) < kFormatMarkerTolerance)) {
    throw formatError(path);
  }
  // The header holds the block size divided by 100: 0.5 and 0.5 mean 50 by 50, which needs at
  // least 100 columns and 51 rows.
  const float blockWidth = std::trunc(plane(0, 3) * 100.0f);
  const float blockHeight = std::trunc(plane(0, 4) * 100.0f);
  // Compared as floats, so that NaN and values beyond the index range are rejected too.
  if (!(blockWidth >= 0.0f && blockHeight >= 0.0f &&
        2.0f * blockWidth <= static_cast<float>(width) &&
        blockHeight + 1.0f <= static_cast<float>(plane.rows()))) {
    throw formatError(path);
  }
  const auto w = static_cast<Eigen::Index>(blockWidth);
  const auto h = static_cast<Eigen::Index>(blockHeight);

  AlderwickPlusCameraModel model;
  model.darkCurrent.offset = static_cast<double>(plane(0, 0)) * 1000.0;
  model.darkCurrent.darkMap = darkMap;
  model.darkCurrent.temperatureCoefficient = static_cast<double>(plane(0, 1));
  // Two blocks of equal size sit side by side from row 1 on: exposure deltas at column 0,
  // vignetting at column w.
  model.cmos.deltaExposure = plane.block(1, 0, h, w) * 0.0001f;
  model.cmos.sensitivity = static_cast<double>(plane(0, 2)) * 100000.0;
  model.vignetting = plane.block(1, w, h, w);
  return model;
}

}  // namespace

std::size_t AlderwickPlusModelKeyHash::operator()(const AlderwickPlusModelKey& key) const {
  // ("a_b", "c") and ("a", "b_c") hash alike; the map's key equality still keeps them apart.
  return std::hash<std::string>()(key.first + "_" + key.second);
}

AlderwickPlusModelMap readAlderwickPlusModel(const std::string& path) {
  const std::vector<FloatPlane> planes = readPlanes(path);
  if (planes.size() != kPlaneCount) throw formatError(path);
  const std::string serial = readSerialNumber(path);
  if (serial.empty()) throw formatError(path);

  AlderwickPlusModelMap models;
  for (std::size_t k = 0; k < kBandNames.size(); ++k) {
    models[{serial, kBandNames[k]}] = readBand(planes[2 * k], planes[2 * k + 1], path);
  }
  return models;
}

}  // namespace velmora::radiometry::optical
