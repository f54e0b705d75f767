#pragma once

// A thermal survey over a known grey field, written as the files of a DJI Zenmuse H20T: each
// capture a byte copy of the camera's sample radiometric JPEG whose visible image, GPS position,
// dates and drone-dji XMP are rewritten, its raw thermal segments and its second (MPF) image kept.
// The visible image holds three equal 8-bit components, as the camera writes its white-hot
// rendering; every frame shares one fixed stretch: a grey level of the field is that level in
// every capture. The captures look straight down with the image top to the north, in rows of
// equal height over a level ground, tagged with the positions they were taken from (no GPS
// error), and are rendered by OpenCV through the camera database's lens of the camera, not by
// the composition. A survey over relief flies as a DJI flight plan does instead: at a height
// over the take-off point, rows east and west in turn with the image top ahead, the frames
// rendered by casting their rays onto rolling ground under the field, the GPS, the attitude and
// the gimbal angles of the tags off by seeded noise.

#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/stitching/testing/GroundSight.h"
#include "Meridane/stitching/testing/ReliefSurvey.h"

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
  double groundAltitudeM = 200.0;  // above sea level; the mean of the relief
  // Hills within groundAltitudeM ± reliefM under the field; when there are any, the flight is
  // heightAboveGroundM over its take-off point, south-west of the first capture, and its
  // tags hold the altitudes and angles the camera writes (RelativeAltitude over the take-off
  // point, the GPS's AbsoluteAltitude, the gimbal's and the aircraft's angles).
  double reliefM = 0.0;
  stitching::testing::FlightNoise noise;  // of the flight over relief
  unsigned seed = 7;
};

struct ThermalSurvey {
  std::string projection;          // of the truth: the UTM zone of the template's position
  std::string truthPath;           // the grey field as a GeoTIFF of three equal 8-bit bands
  std::vector<std::string> files;  // the captures, row by row
  double groundSampleDistanceM = 0.0;
  // Over relief: the true heights as a Float32 GeoTIFF, and the capture's true and GPS
  // positions (projected units and height above sea level), in the order of the files.
  std::string elevationPath;
  std::vector<Eigen::Vector3d> truePositions;
  std::vector<Eigen::Vector3d> gpsPositions;
  // The captures as truly taken through the database's lens, in the order of the files.
  std::vector<stitching::testing::TrueFrame> frames;
  Eigen::AlignedBox2d flownArea;  // the box of the true positions, projected units
};

// The H20T's flight of the survey tests over the team's sample field: ground whose hills rise
// and fall 7 m about its mean, 60 m over the take-off point, rows east and west in turn, GPS off
// by 1.5 m horizontally and 2 m vertically, the altitude wandering by 0.3 m, the camera 0.5
// degrees off its nominal attitude, the gimbal angles in the tags off the true ones by 0.5, 0.5
// and 1 degrees and the aircraft's own roll and pitch within 2 degrees; `seed` draws the noise.
// The folder is left to the caller.
ThermalSurveySetup reliefFlight(unsigned seed);

// Writes the survey into setup.folder; the field spreads over every footprint. Throws
// std::runtime_error when the template or the field cannot be read, when the template is not a
// JPEG of the layout the camera writes, and when a file cannot be written.
ThermalSurvey makeThermalSurvey(const ThermalSurveySetup& setup);

}  // namespace quarn::pipeline::testing
