#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarn::image {

// The system's own values, carried from a raster's XMP into the rasters derived from it.
struct ExtraMetadata {
  std::vector<std::string> radiometricCorrection;  // correction steps applied to the pixels
  std::int64_t acquisitionDateTimeUtc = 0;         // s since 1970-01-01 UTC; <= 0: not known
  float acquisitionDuration = 0.0f;
  std::string acquisitionDateTimeUnknownZone;  // date-time text of unknown time zone
};

// What the system knows about one captured image besides its pixels, as the camera wrote it.
// The metadata reader only overwrites the fields whose tags it finds; the others keep these
// defaults (empty texts and lists, zero numbers).
struct Metadata {
  std::string make;  // exactly "DJI" selects the DJI angle convention
  std::string model;
  std::string lensModel;
  std::string serialNumber;
  std::int32_t width = 0;               // px, from the image file itself
  std::int32_t height = 0;              // px
  double focalPlaneXResolution = 0.0;   // px per mm on the sensor
  double focalPlaneYResolution = 0.0;   // px per mm on the sensor
  double focalLength = 0.0;             // mm
  double focalLength35mm = 0.0;         // mm, 35 mm film equivalent
  double perspectiveFocalLength = 0.0;  // in perspectiveFocalLengthUnits
  std::string perspectiveFocalLengthUnits;
  std::string dateTimeOriginal;  // "YYYY:MM:DD HH:MM:SS"
  std::string gpsLatitudeRef;    // "S" makes the latitude negative
  std::string gpsLatitude;       // "d/1 m/1 s/100": degrees, minutes, seconds as rationals
  std::string gpsLongitudeRef;   // "W" makes the longitude negative
  std::string gpsLongitude;      // as gpsLatitude
  std::string gpsAltitudeRef;    // "1": below the reference, the altitude is negative
  double gpsAltitude = 0.0;      // m
  std::string gpsMapDatum;
  std::int64_t gpsTimestamp = 0;  // s since 1970-01-01 UTC; 0 when not known
  double gpsAccuracyX = 0.0;      // m, along the longitude
  double gpsAccuracyY = 0.0;      // m, along the latitude
  double gpsAccuracyZ = 0.0;      // m, altitude
  double exposureTime = 0.0;      // s
  double fNumber = 0.0;
  std::int64_t isoSpeed = 0;
  std::string captureUuid;  // shared by the images (bands) of one multi-camera shot
  std::string flightUuid;
  // Parallel lists, one entry per band of the capture; the number lists may be shorter.
  std::vector<std::string> bandNames;
  std::vector<int> centralWavelengths;  // nm
  std::vector<int> wavelengthFwhms;     // nm, full width at half maximum
  double yaw = 0.0;                     // degrees
  double pitch = 0.0;                   // degrees
  double roll = 0.0;                    // degrees
  std::int32_t accurateDownscale = 0;
  std::string rigName;
  std::int32_t rigCameraIndex = 0;
  std::vector<double> rigRelatives;  // rotation to the rig's reference camera, 3 angles, degrees
  std::vector<double> principalPoint;
  std::string modelType;
  std::vector<double> fisheyeAffineMatrix;
  std::vector<double> fisheyePolynomial;
  std::vector<double> perspectiveDistortion;
  std::string dewarpData;                 // DJI dewarping calibration
  std::string dewarpFlag;                 // DJI
  float calibratedFocalLength = 0.0f;     // DJI
  float calibratedOpticalCenterX = 0.0f;  // DJI
  float calibratedOpticalCenterY = 0.0f;  // DJI
  ExtraMetadata extraMetadata;
};

}  // namespace quarn::image
