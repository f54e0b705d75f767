#pragma once

// The truth of a rendered survey as the accuracy matrix scores a map against it: the true
// rasters, the frames as truly taken with the positions their GPS tags give, and whether the
// map is scored against the truth as a level GPS layout places it (frames held to look straight
// down) or as the whole layout does. The project's generators' surveys keep it in TRUTH.txt
// beside their images folder; a survey of truthsurvey.py is read from its own files.

#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Meridane/stitching/testing/GroundSight.h"
#include "Meridane/stitching/testing/MapScore.h"

namespace quarn::bench {

struct SurveyTruth {
  std::string imageFolder;
  std::string orthomosaicPath;
  std::string elevationPath;
  std::vector<stitching::testing::TrueFrame> frames;
  std::vector<Eigen::Vector3d> gpsPositions;  // projected units and height, as the frames
  bool levelDatum = false;

  Eigen::AlignedBox2d flownArea() const {
    Eigen::AlignedBox2d box;
    for (const auto& frame : frames) box.extend(frame.centre.head<2>());
    return box;
  }
  std::vector<Eigen::Vector3d> truePositions() const {
    std::vector<Eigen::Vector3d> positions;
    for (const auto& frame : frames) positions.push_back(frame.centre);
    return positions;
  }
  stitching::testing::GpsDatum datum() const {
    return levelDatum ? stitching::testing::levelGpsDatum(truePositions(), gpsPositions)
                      : stitching::testing::gpsDatum(truePositions(), gpsPositions);
  }
  std::vector<double> datumScaleMovesLeavingEachOut() const {
    return stitching::testing::scaleMovesLeavingEachOut(truePositions(), gpsPositions, levelDatum);
  }
};

constexpr const char* kTruthFile = "TRUTH.txt";

// TRUTH.txt in `folder`, the paths relative to it: one line of names, one line per frame.
inline void writeSurveyTruth(const SurveyTruth& truth, const std::string& folder) {
  const auto relative = [&folder](const std::string& path) {
    if (path.rfind(folder + "/", 0) != 0) throw std::runtime_error(path + " is not in " + folder);
    return path.substr(folder.size() + 1);
  };
  std::ofstream out(folder + "/" + kTruthFile);
  out << relative(truth.imageFolder) << ' ' << relative(truth.orthomosaicPath) << ' '
      << relative(truth.elevationPath) << ' ' << (truth.levelDatum ? "level" : "full") << '\n'
      << std::setprecision(17);
  for (std::size_t i = 0; i < truth.frames.size(); ++i) {
    const auto& f = truth.frames[i];
    out << f.centre.transpose() << ' ';
    for (int k = 0; k < 9; ++k) out << f.worldFromCamera(k / 3, k % 3) << ' ';
    out << f.cols << ' ' << f.rows << ' ' << f.focalPx << ' ' << f.principalPx.transpose() << ' '
        << f.brown.transpose() << ' ' << truth.gpsPositions[i].transpose() << '\n';
  }
  if (!out) throw std::runtime_error("cannot write the truth of " + folder);
}

inline SurveyTruth readSurveyTruth(const std::string& folder) {
  std::ifstream in(folder + "/" + kTruthFile);
  SurveyTruth truth;
  std::string images, orthomosaic, elevation, datum;
  if (!(in >> images >> orthomosaic >> elevation >> datum)) {
    throw std::runtime_error("cannot read the truth of " + folder);
  }
  truth.imageFolder = folder + "/" + images;
  truth.orthomosaicPath = folder + "/" + orthomosaic;
  truth.elevationPath = folder + "/" + elevation;
  truth.levelDatum = datum == "level";
  stitching::testing::TrueFrame f;
  Eigen::Vector3d gps;
  while (in >> f.centre.x() >> f.centre.y() >> f.centre.z()) {
    for (int k = 0; k < 9; ++k) in >> f.worldFromCamera(k / 3, k % 3);
    in >> f.cols >> f.rows >> f.focalPx >> f.principalPx.x() >> f.principalPx.y();
    for (int k = 0; k < 5; ++k) in >> f.brown[k];
    in >> gps.x() >> gps.y() >> gps.z();
    if (!in) throw std::runtime_error("a broken frame in the truth of " + folder);
    truth.frames.push_back(f);
    truth.gpsPositions.push_back(gps);
  }
  if (truth.frames.size() < 3) throw std::runtime_error("too few frames in " + folder);
  return truth;
}

// truthsurvey.py's camera, a DJI FC220 (its source's constants), and its rasters' projection.
constexpr long kTruthSurveyCols = 4000;
constexpr long kTruthSurveyRows = 3000;
constexpr double kTruthSurveyFocalMm = 4.73;
constexpr double kTruthSurveySensorWidthMm = 6.17;
constexpr const char* kTruthSurveyProjection = "EPSG:32632";

// truthsurvey.py's camera-to-world rotation from the pose file's angles (degrees): yaw of the
// image top clockwise from north, pitch -90 straight down, roll about the camera's y axis.
inline Eigen::Matrix3d truthSurveyRotation(double yawDeg, double pitchDeg, double rollDeg) {
  const double degree = M_PI / 180.0;
  const Eigen::Matrix3d nadir = Eigen::Vector3d(1.0, -1.0, -1.0).asDiagonal();
  return Eigen::AngleAxisd(-yawDeg * degree, Eigen::Vector3d::UnitZ()).toRotationMatrix() * nadir *
         Eigen::AngleAxisd((pitchDeg + 90.0) * degree, Eigen::Vector3d::UnitX())
             .toRotationMatrix() *
         Eigen::AngleAxisd(rollDeg * degree, Eigen::Vector3d::UnitY()).toRotationMatrix();
}

// A survey that truthsurvey.py wrote into `folder` with the lens `brown` (k1, k2, p1, p2, k3):
// the true poses from truth_poses.csv, the GPS positions from the images' tags. Needs the image
// library and PROJ set up.
inline SurveyTruth readTruthSurvey(const std::string& folder,
                                   const Eigen::Matrix<double, 5, 1>& brown) {
  SurveyTruth truth;
  truth.imageFolder = folder + "/images";
  truth.orthomosaicPath = folder + "/truth_ortho.tif";
  truth.elevationPath = folder + "/truth_dsm.tif";
  const coordinates::ProjectedCoordinates projection(kTruthSurveyProjection);
  std::ifstream poses(folder + "/truth_poses.csv");
  std::string line;
  std::getline(poses, line);  // image,easting,northing,altitude,lat,lon,yaw_deg,pitch_deg,roll_deg
  while (std::getline(poses, line)) {
    std::istringstream fields(line);
    std::string name, value;
    std::vector<double> numbers;
    std::getline(fields, name, ',');
    while (std::getline(fields, value, ',')) numbers.push_back(std::stod(value));
    if (numbers.size() != 8) throw std::runtime_error("a broken line in " + folder + " poses");
    stitching::testing::TrueFrame frame;
    frame.centre = Eigen::Vector3d(numbers[0], numbers[1], numbers[2]);
    frame.worldFromCamera = truthSurveyRotation(numbers[5], numbers[6], numbers[7]);
    frame.cols = kTruthSurveyCols;
    frame.rows = kTruthSurveyRows;
    frame.focalPx = kTruthSurveyFocalMm / kTruthSurveySensorWidthMm * kTruthSurveyCols;
    frame.principalPx = Eigen::Vector2d(kTruthSurveyCols / 2.0, kTruthSurveyRows / 2.0);
    frame.brown = brown;
    image::Metadata metadata;
    const std::string image = truth.imageFolder + "/" + name;
    if (!imageio::loadMetadata(image, metadata, false)) {
      throw std::runtime_error("cannot read the tags of " + image);
    }
    const GpsCoordinates gps = coordinateFromMetadata(metadata);
    const Eigen::Vector2d plan = projection.latLngToMeters({gps.latitude, gps.longitude});
    truth.frames.push_back(frame);
    truth.gpsPositions.emplace_back(plan.x(), plan.y(), gps.altitude);
  }
  if (truth.frames.size() < 3) throw std::runtime_error("too few poses in " + folder);
  return truth;
}

}  // namespace quarn::bench
