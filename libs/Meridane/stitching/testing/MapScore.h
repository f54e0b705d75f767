#pragma once

// A map scored against its truth as photogrammetry scores one: the map is cut into tiles and
// each tile's shift against the true orthomosaic is found by phase correlation; one global
// offset (what a georeference from GPS alone cannot know) is removed, and what remains says how
// well the map holds together. An affine fit of the shifts gives its scale and rotation, and
// the heights are compared where both rasters hold one. Tiles and heights are grouped by how
// far they lie outside the box of the camera positions.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/stitching/testing/GroundSight.h"

namespace quarn::stitching::testing {

// Where a georeference from the cameras' GPS positions puts the truth: the similarity that
// carries the true camera positions onto their GPS positions (least squares, in 3-D: a GPS
// layout a little too wide also puts the ground a little too deep). A map can hold the truth no
// better than this; the identity when the GPS is exact.
struct GpsDatum {
  Eigen::Vector3d origin = Eigen::Vector3d::Zero();       // projected units and height
  Eigen::Matrix3d linear = Eigen::Matrix3d::Identity();   // scale and rotation about the origin
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();  // of the origin

  Eigen::Vector3d toMap(const Eigen::Vector3d& p) const {
    return origin + translation + linear * (p - origin);
  }
  double scaleError() const { return std::cbrt(linear.determinant()) - 1.0; }
  double rotationDeg() const;  // about the vertical, anticlockwise
};

// Throws std::invalid_argument for fewer than three cameras or lists of unequal length.
GpsDatum gpsDatum(const std::vector<Eigen::Vector3d>& truePositions,
                  const std::vector<Eigen::Vector3d>& gpsPositions);

// The same with the vertical kept: scale, a turn about the vertical and a shift, for maps whose
// cameras are held to look straight down, so that their level is gravity's and not the tilt
// that the GPS heights' noise gives the layout. Throws as gpsDatum does.
GpsDatum levelGpsDatum(const std::vector<Eigen::Vector3d>& truePositions,
                       const std::vector<Eigen::Vector3d>& gpsPositions);

// How far the datum's scale moves, as a fraction of it, with each camera in turn left out, in
// the cameras' order (`level` for levelGpsDatum's). A map whose shape is exact and whose scale
// comes from its GPS alone moves as much when that image is left out of its run, so this is as
// steady as such a map's scale can be. Throws as gpsDatum does, and for fewer than four cameras.
std::vector<double> scaleMovesLeavingEachOut(const std::vector<Eigen::Vector3d>& truePositions,
                                             const std::vector<Eigen::Vector3d>& gpsPositions,
                                             bool level);

struct MapScoreSetup {
  std::string orthomosaicPath;  // RGB or one grey band, with an alpha band or a mask
  std::string elevationPath;    // heights with a no-data value; empty for none
  std::string truthOrthomosaicPath;
  std::string truthElevationPath;
  Eigen::AlignedBox2d flownArea;  // the box of the camera positions, projected units
  long tilePx = 128;              // the side of a tile in map pixels
  // A tile whose correlation peak, before the truth is moved by the shift found, is less than
  // this many times the strongest one outside its neighbourhood (TileCorrelation::peakRatio)
  // is ambiguous and left out; 0 keeps every tile.
  double minPeakRatio = 0.0;
  // The outer edges of the bands of distance outside the flown area, metres; the first band is
  // the flown area itself.
  std::vector<double> bandEdgesM = {10.0, 20.0, 30.0, 40.0};
  // The shifts and heights are scored against the truth as this datum places it.
  GpsDatum datum;
  // The frames as truly taken; when given, the heights are also scored by how many of them see
  // the ground.
  std::vector<TrueFrame> frames;
};

// The shift of one tile: where the map shows the content that the truth shows at the tile's
// centre, less that centre, in map pixels (x east, y north).
struct TileShift {
  Eigen::Vector2d centre = Eigen::Vector2d::Zero();  // projected units
  Eigen::Vector2d shiftPx = Eigen::Vector2d::Zero();
  double outsideM = 0.0;  // distance outside the flown area, 0 inside
};

// Scores of the tiles and heights of one band of distance.
struct BandScore {
  double fromM = 0.0;  // outside the flown area: (fromM, toM]; [0, 0] for the flown area
  double toM = 0.0;
  std::size_t tiles = 0;
  double rmsPx = 0.0;  // of the shifts less the global offset
  double p90Px = 0.0;
  double maxPx = 0.0;
  std::size_t heights = 0;
  double heightMedianAbsErrorM = 0.0;  // after removing the flown area's bias
};

// The heights where a number of the true frames see the ground, sampled on the truth's grid.
struct SightScore {
  std::size_t points = 0;                 // true ground points seen so
  std::size_t measured = 0;               // of them, where the map holds a height
  double biasM = std::nan("");            // median of map less truth
  double medianAbsErrorM = std::nan("");  // after removing that bias
};

// Shifts and heights are measured against the truth as the setup's datum places it.
struct MapScores {
  double gsdM = 0.0;  // of the map
  std::vector<TileShift> tiles;
  std::size_t tilesTried = 0;
  std::size_t tilesAmbiguous = 0;  // of those tried, left out by the setup's minPeakRatio
  Eigen::Vector2d offsetPx = Eigen::Vector2d::Zero();  // the mean shift inside the flown area
  // Inside the flown area, from an affine fit of the shifts: the map's scale against the truth
  // less 1 along x, y and their mean, and its rotation (degrees, anticlockwise).
  double scaleErrorX = 0.0;
  double scaleErrorY = 0.0;
  double scaleError = 0.0;
  double rotationDeg = 0.0;
  double heightBiasM = 0.0;      // median of map less truth inside the flown area
  std::vector<BandScore> bands;  // the flown area first
  // With the setup's frames: where two or more of them see the ground, and where one alone.
  SightScore seenByTwoOrMore;
  SightScore seenByOne;
  const BandScore& flown() const { return bands.front(); }
};

// Throws std::runtime_error when a raster cannot be read, or when no tile of the flown area
// could be measured.
MapScores scoreMap(const MapScoreSetup& setup);

}  // namespace quarn::stitching::testing
