#pragma once

// A thermal survey over a known grey field, written as the files of a DJI Zenmuse H20T: each
// capture a byte copy of the camera's sample radiometric JPEG whose visible image, GPS position,
// dates and drone-dji XMP are rewritten, its raw thermal segments and its second (MPF) image kept.
// The visible image holds three equal 8-bit components, as the camera writes its white-hot
// rendering; every frame shares one fixed stretch: a grey level of the field is that level in
// every capture. The captures look straight down with the image top to the north, in rows of
// equal height over a level ground, tagged with the positions they were taken from (no GPS
// error), and are rendered by OpenCV through the camera database's lens of the camera, not by
// the composition.

#include <string>
#include <vector>

namespace quarn::pipeline::testing {

struct ThermalSurveySetup {
  std::string templatePath;  // the camera's sample file; only read
  std::string fieldPath;     // an 8-bit colour raster whose grey is the field; only read
  std::string folder;        // an existing folder for the captures and the truth
  int columns = 6;           // captures per row, west to east
  int rows = 5;              // rows, south to north
  double spacingEastM = 10.0;
  double spacingNorthM = 8.0;
  double heightAboveGroundM = 60.0;
  double groundAltitudeM = 200.0;  // above sea level
};

struct ThermalSurvey {
  std::string projection;          // of the truth: the UTM zone of the template's position
  std::string truthPath;           // the grey field as a GeoTIFF of three equal 8-bit bands
  std::vector<std::string> files;  // the captures, row by row
  double groundSampleDistanceM = 0.0;
};

// Writes the survey into setup.folder; the field spreads over every footprint. Throws
// std::runtime_error when the template or the field cannot be read, when the template is not a
// JPEG of the layout the camera writes, and when a file cannot be written.
ThermalSurvey makeThermalSurvey(const ThermalSurveySetup& setup);

}  // namespace quarn::pipeline::testing
