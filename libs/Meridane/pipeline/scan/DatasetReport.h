#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/image/Band.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/pipeline/scan/BandsClassifier.h"

namespace quarn::pipeline {

// How the search for reflectance targets over the rig cameras of the main band
// configuration came out.
enum class ReflectanceTargetDetection : std::int32_t {
  NOT_FOUND = 0,
  ALL_CAMERAS = 1,  // found for every camera, and usable
  SOME_BUT_NOT_ALL_CAMERAS = 2,
  ALL_CAMERAS_BUT_MISSING_REFLECTANCE = 3,  // the reflectance is not known for every band
  ALL_CAMERAS_BUT_SOME_INCOMPATIBLE = 4,    // some target images lack what the correction needs
  ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE = 5,
};

// What the graph builder found in the image files of a dataset, before or
// after processing. A value type; every list owns its texts. Texts that come
// from image metadata are kept free of control characters.
struct DatasetReport {
  // A camera as the report shows it.
  struct CameraDescription {
    std::string name;  // the camera database's id of the camera, such as "FC300S_3.6_4000x2250"
    std::string model;
    std::string lensModel;     // may be empty
    std::string focalLength;   // mm with one decimal, such as "8.8"
    std::string imageSize;     // width "x" height
    std::string serialNumber;  // may be empty
    std::string lensType;      // "fisheye", "perspective", "spherical", or empty
  };

  struct CaptureCamera {
    bool supported = false;  // the camera database knows the camera
    CameraDescription description;
  };

  struct CaptureEvent {
    double latitude = 0.0;  // degrees; NaN without a position
    double longitude = 0.0;
    double altitude = 0.0;  // m
    std::string dateTime;   // as the camera wrote it
    std::vector<std::string> filePaths;
    std::vector<CaptureCamera> cameras;  // one per file
    std::vector<image::Band> bands;
    bool supported = false;  // the capture can be processed
  };

  struct Camera {
    bool supported = false;
    CameraDescription description;
    std::string parameterSource;                // where its lens parameters come from
    std::vector<std::uint64_t> captureIndices;  // into `captures`, ascending
  };

  // Rig cameras that share a correction type and the use of targets.
  struct CorrectionTypeGroup {
    std::string correctionTypeName;
    bool usesReflectanceTarget = false;  // every camera of the group's rigs has a target
    std::vector<geocamera::RigCameraId> rigCameras;
  };

  struct Radiometry {
    bool correctionPossible = false;  // some rig camera can be corrected
    // Empty when all rig cameras end in one output quantity.
    std::vector<CorrectionTypeGroup> inconsistentCorrectionTypes;
    ReflectanceTargetDetection reflectanceTargetDetection = ReflectanceTargetDetection::NOT_FOUND;
    std::vector<std::string> reflectanceTargetTypes;  // each once, in order of detection
    bool sunAngleCorrectionUsed = false;
    // Whether the user should be asked for the weather during the flight;
    // meaningful only when correctionPossible. Nothing in the scan sets it yet.
    bool askForWeatherCondition = false;
    // Cameras that need a thermal calibration file that is not beside the images.
    std::vector<std::string> missingThermalFileSerials;
  };

  // Band sets of the captures with a position, with the indices of their
  // captures, the most frequent first: the first is the one processed.
  BandsClassifier::BandsReport bandConfigurations;
  std::vector<Camera> cameras;                    // by parameter source, then name
  std::vector<std::uint64_t> capturesWithoutGps;  // indices into `captures`
  std::vector<CaptureEvent> captures;             // the supported ones first
  bool multiFileCaptures = false;
  bool cameraRig = false;        // some camera is mounted rotated relative to its rig
  bool djiUndistortion = false;  // lens parameters of DJI's own calibration apply
  bool rigRelativesCorrection = false;
  bool gpuAllowed = false;
  Radiometry radiometry;
  bool panSharpeningPossible = false;  // the main band configuration has a panchromatic band
  bool independentRigAlignmentNeeded = false;
  std::uint64_t processedFiles = 0;  // files of all captures
};

// Whether radiometric correction applies to the dataset: some rig camera's
// images can be turned into reflectance, through a multispectral camera's own
// calibration, a sky sensor or a reflectance panel. A run corrects, and writes
// a Float32 reflectance orthomosaic, when its settings enable the correction
// (RadiometricCorrectionSettings::enabled), which callers set from this.
bool radiometricCorrectionApplies(const DatasetReport& report);

// The report as the log shows it, one fact a line; `verbose` adds a line per
// capture.
std::string datasetReportToStr(const DatasetReport& report, bool verbose);

// A point per capture, with the texts "datetime" and "filenames" (joined with
// ", "), then a line through all of them in capture order (one without
// points for a report without captures).
geometry::GeometryGroup<coordinates::LatLng> datasetReportToGeometry(const DatasetReport& report);

}  // namespace quarn::pipeline
