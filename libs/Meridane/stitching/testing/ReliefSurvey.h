#pragma once

// A survey over relief whose map is known: a textured ground of rolling hills flown in parallel
// lines by a 12 MP DJI camera of the built-in database, rendered with the camera's lens
// distortion into JPEG files that carry the EXIF and XMP tags the camera writes, with GPS
// positions off by a seeded noise. Beside the captures: the true orthomosaic, the true heights
// and the true poses. Everything is computed here, without the processing libraries.

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/stitching/testing/GroundSight.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching::testing {

// The ground: heights and colours as functions of the map position (metres east and north of
// the scene's centre).
class ReliefGround {
 public:
  // Heights within meanHeightM ± reliefM; colour detail down to finestDetailM.
  ReliefGround(double meanHeightM = 0.0, double reliefM = 0.0, double finestDetailM = 1.0);

  double height(const Eigen::Vector2d& p) const;
  Eigen::Vector2d gradient(const Eigen::Vector2d& p) const;
  // R, G, B in 0..255.
  std::array<float, 3> colour(const Eigen::Vector2d& p) const;

 private:
  double m_meanHeight;
  double m_relief;
  std::vector<double> m_wavelengths;  // of the colour detail, coarse to fine
};

// Where the ray from `centre` along `direction` meets the ground (the ground's coordinates);
// NaN when the search, which starts on the plane at `startHeight`, does not settle.
Eigen::Vector3d meetGround(const ReliefGround& ground, const Eigen::Vector3d& centre,
                           const Eigen::Vector3d& direction, double startHeight);

// The ground's heights over `box` (the ground's coordinates, whole multiples of `cellM` wide) as
// a Float32 GeoTIFF in `projection`, the ground's origin at `centre` (projected units). Throws
// std::runtime_error when the file cannot be written.
void writeGroundHeights(const ReliefGround& ground, const std::string& projection,
                        const Eigen::Vector2d& centre, const Eigen::AlignedBox2d& box, double cellM,
                        const std::string& path, std::size_t threads);

// How a flight misses its plan and how its tags miss the flight.
struct FlightNoise {
  double gpsSigmaHorizontalM = 0.0;
  double gpsSigmaVerticalM = 0.0;
  double altitudeSigmaM = 0.0;    // of the true height about the planned one
  double attitudeSigmaDeg = 0.0;  // of the true camera orientation about the nominal one
  // The gimbal angles the tags report: nominal when zero, else the true ones off by a seeded
  // noise of these deviations (roll, pitch, yaw; degrees).
  Eigen::Vector3d gimbalNoiseDeg = Eigen::Vector3d::Zero();
  // The aircraft's own roll and pitch, which the gimbal takes out, spread uniformly within it.
  double flightTiltDeg = 0.0;
};

// One capture as flown and as tagged.
struct FlownCapture {
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  Eigen::Quaterniond orientation = Eigen::Quaterniond::Identity();  // world from camera
  Eigen::Vector3d gpsPosition = Eigen::Vector3d::Zero();
  Eigen::Vector3d gimbalDeg = Eigen::Vector3d::Zero();  // yaw (within ±180), pitch, roll
  double flightPitchDeg = 0.0;
  double flightRollDeg = 0.0;
};

// Seeded draws of the captures of a flight, in flight order. The camera's pose and its GPS
// draw on one stream, the tags' own noise and the altitude's wander on another, so that a
// flight without them draws as it would without them.
class FlightDraws {
 public:
  FlightDraws(const FlightNoise& noise, unsigned seed);
  // The capture planned at `planned`, the camera straight down, its image top to `yawDeg`
  // (clockwise from north).
  FlownCapture next(const Eigen::Vector3d& planned, double yawDeg);

 private:
  FlightNoise m_noise;
  std::mt19937 m_random;
  std::normal_distribution<double> m_normal;
  std::mt19937 m_tagRandom;
  // a distribution of its own: a normal distribution keeps the second value of each pair it makes
  std::normal_distribution<double> m_tagNormal;
  std::uniform_real_distribution<double> m_uniform{-1.0, 1.0};
};

// Brown lens terms on normalised image coordinates, in OpenCV's order.
struct BrownLens {
  double k1 = -0.11;
  double k2 = 0.045;
  double p1 = 3e-4;
  double p2 = -2e-4;
  double k3 = -0.01;
};

// One RGB perspective camera with Brown distortion as a camera database document describes it;
// the database finds it by the name <model>_<nominal focal length to 0.1 mm>_<cols>x<rows>.
struct DocumentCamera {
  std::string model;
  double nominalFocalMm = 0.0;  // the focal length the frames' tags give
  long cols = 0;
  long rows = 0;
  double pixelPitchMm = 0.0;
  double focalPx = 0.0;
  Eigen::Vector2d principalPx = Eigen::Vector2d::Zero();  // the image spans [0, cols] x [0, rows]
  BrownLens lens;
};

// The camera database document of the one camera, in the built-in document's form.
std::string cameraDocument(const DocumentCamera& camera);

struct ReliefSurveySetup {
  std::string folder;  // an existing folder for the captures and the truth files
  // Frame size and focal length against the camera's full frames: 0.2 of the FC220's gives
  // 800 x 600 frames whose whole resolution is what the feature detector sees of full frames.
  double frameScale = 1.0;
  // The camera as built; the tags and the camera document describe it. The built-in database's
  // FC220 has 4.7 mm on a 6.256 mm wide sensor, with frames of 4000 x 3000 (its FC6310: 8.8 mm,
  // 12.833 mm, 5472 x 3648).
  std::string model = "FC220";
  long fullCols = 4000;
  long fullRows = 3000;
  double focalMm = 4.7;
  double sensorWidthMm = 6.256;
  // Whether the frames carry their lens calibration (DJI's DewarpData) and the camera document
  // of reduced frames describes the camera as built; else the processing knows the camera only
  // as the built-in database describes an FC220, without distortion.
  bool calibratedCamera = true;
  std::size_t lines = 4;
  std::size_t imagesPerLine = 14;
  double heightAboveGroundM = 60.0;  // over the mean ground height, or over the take-off point
  // Flying over the take-off point, whose ground lies where the hills put it, instead of over
  // the mean ground; the altitude held within altitudeSigmaM.
  bool overTakeOff = false;
  double altitudeSigmaM = 0.0;
  double reliefM = 10.0;
  double forwardOverlap = 0.75;
  double sideOverlap = 0.65;
  double gpsSigmaHorizontalM = 1.5;
  double gpsSigmaVerticalM = 2.0;
  double attitudeSigmaDeg = 0.5;  // of the true camera orientation about the nominal one
  // The gimbal angles the tags report: nominal when zero, else the true ones off by a seeded
  // noise of these deviations (roll, pitch, yaw; degrees). The aircraft's own roll and pitch,
  // which the gimbal takes out, spread uniformly within flightTiltDeg.
  Eigen::Vector3d gimbalNoiseDeg = Eigen::Vector3d::Zero();
  double flightTiltDeg = 0.0;
  unsigned seed = 7;
  BrownLens lens;
  int jpegQuality = 92;
  std::size_t threads = 4;
};

// A flight as a DJI flight plan flies one: 7 lines of 8 frames at 75 % forward and 70 % side
// overlap, 60 m over the take-off point with the altitude wandering by 0.3 m over ground 7 m up
// and down, a lens whose focal length (4.73 mm on 6.17 mm) and distortion (k1 -0.012, k2 0.008,
// p1 0.0005, p2 -0.0003) differ from the database's, gimbal angles in the tags off the true ones
// by 0.5, 0.5 and 1 degrees and the aircraft's own roll and pitch within 2 degrees.
ReliefSurveySetup djiFlightPlan();

// One capture: its file, where the camera truly was and looked, and what its GPS said.
struct SurveyPose {
  std::string path;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();               // projected x, y and height
  Eigen::Quaterniond orientation = Eigen::Quaterniond::Identity();  // world from camera
  Eigen::Vector3d gpsPosition = Eigen::Vector3d::Zero();
};

struct ReliefSurvey {
  std::string projection;                            // "EPSG:32632"
  Eigen::Vector2d centre = Eigen::Vector2d::Zero();  // projected position of the ground's origin
  double gsdM = 0.0;                                 // of the captures over the mean ground height
  double meanGroundHeightM = 0.0;
  ReliefGround ground;            // in metres from `centre`
  std::vector<SurveyPose> poses;  // in flight order
  std::vector<TrueFrame> frames;  // the poses with the camera as built, projected
  Eigen::AlignedBox2d flownArea;  // the box of the true camera positions, projected
  std::string orthomosaicPath;    // the true colours, RGB GeoTIFF at gsdM
  std::string elevationPath;      // the true heights, Float32 GeoTIFF
  std::string posesPath;          // the poses as CSV
  // The camera document for frames smaller than the camera's own, which the built-in database
  // does not know: the reduced frame with the lens its tags describe. Empty for full frames.
  std::string cameraXml;

  std::vector<std::string> imagePaths() const;
};

// Renders the survey into setup.folder. Throws std::runtime_error when a file cannot be written.
ReliefSurvey makeReliefSurvey(const ReliefSurveySetup& setup);

// The true ground over `box` (projected units) as a mesh of square cells of `cellM`, two
// triangles each, in projected units.
surface::GroundMesh trueGroundMesh(const ReliefSurvey& survey, const Eigen::AlignedBox2d& box,
                                   double cellM);

}  // namespace quarn::stitching::testing
