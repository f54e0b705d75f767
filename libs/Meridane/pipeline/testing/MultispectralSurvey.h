#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <Eigen/Geometry>

// A survey of the MicaSense RedEdge rig over level ground of twelve fields whose reflectance is
// known. Every capture's five band files are the sample flight capture's files with their
// position, time and capture id rewritten and their pixels rendered: the raw counts that the
// camera's own radiometric model (dark level, vignetting, gain, exposure, the sky sensor's
// irradiance) turns into each field's reflectance, as the radiometry library corrects them.
// The ground is textured the same in every band, so a field's band ratios, and its NDVI, hold
// on all of it.
namespace quarn::pipeline::testing {

constexpr std::size_t kMultispectralBands = 5;

struct MultispectralField {
  Eigen::AlignedBox2d area;  // projected metres
  // By band file: blue, green, red, NIR, red edge (the files' suffixes 1 to 5).
  std::array<double, kMultispectralBands> reflectance{};
  double ndvi() const {
    return (reflectance[3] - reflectance[2]) / (reflectance[3] + reflectance[2]);
  }
};

struct MultispectralSurveySetup {
  std::string folder;  // an existing folder for the band files
  int columns = 3;     // captures west to east
  int rows = 3;        // captures north to south
  double spacingM = 12.0;
  double heightM = 60.0;  // above the ground
};

struct MultispectralSurvey {
  std::string projection;  // of the fields and the ground ("EPSG:32611")
  double groundHeightM = 0.0;
  std::vector<std::vector<std::string>> captures;  // the five band files of each capture
  std::vector<MultispectralField> fields;

  std::vector<std::string> files() const;
};

// Renders the survey into the folder. Throws std::runtime_error when a sample cannot be read,
// a tool fails or a rendered count leaves the 16-bit range.
MultispectralSurvey makeMultispectralSurvey(const MultispectralSurveySetup& setup);

}  // namespace quarn::pipeline::testing
