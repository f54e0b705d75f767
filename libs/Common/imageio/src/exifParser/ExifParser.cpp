/*
 * Fills an image::Metadata from the EXIF and XMP tags of an image, converting units, apertures and
 * times on the way. The path overload of loadMetadata opens the view, reads the image properties
 * and hands both to the view overload, which runs the EXIF step, the XMP step on request, and
 * takes the image size last. readXmlXmpMetadata runs the same XMP step on a bare packet. The steps
 * share nothing but the parser and the metadata object, and the entry points turn a std::exception
 * into a false result.
 */
#include "Common/imageio/include/imageio/ExifParser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "Common/utils/DateTime.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/ioimage/readers/ImageReaderGDAL.h"

namespace quarn::imageio {

// An explicit specialisation has to be declared before the first use that would instantiate it, so
// this stays above parseExifData, which reads the ISO speed through it.
template <>
void ExifParser::getFirstMatchingValue<long>(long& target, const std::vector<std::string>& keys,
                                             const std::function<bool(const long&)>& accept) const {
  for (const std::string& key : keys) {
    // The tag is read as an int and then widened to long, a conversion that cannot lose a value.
    std::optional<long> value = read<int, long>(key, [](int read) { return long{read}; });
    if (value && accept(*value)) target = *value;
  }
}

namespace {

using velmora::ioimage::metadata::ExifView;

// EXIF FocalPlaneResolutionUnit codes.
enum class FocalPlaneResolutionUnit {
  NONE = 1,
  INCH = 2,
  CENTIMETRE = 3,
  MILLIMETRE = 4,
  MICROMETRE = 5
};

// The divisor that turns a resolution per unit into one per millimetre. The cast is well defined
// for any int because the enum's underlying type is int; a code outside the list, such as 0 or 9,
// matches no case and gets 1.0, as if it meant millimetres. The result is never zero, so callers
// may divide by it.
double millimetresPerUnit(int unitCode) {
  switch (static_cast<FocalPlaneResolutionUnit>(unitCode)) {
    case FocalPlaneResolutionUnit::NONE:  // cameras that write no unit mean inches
    case FocalPlaneResolutionUnit::INCH:
      return 25.4;
    case FocalPlaneResolutionUnit::CENTIMETRE:
      return 10.0;
    case FocalPlaneResolutionUnit::MILLIMETRE:
      return 1.0;
    case FocalPlaneResolutionUnit::MICROMETRE:
      return 0.001;
  }
  return 1.0;
}

// Lens texts such as "----" or "0" are placeholders of cameras without a lens name. A lens
// name must hold an ASCII letter and no line break; tested by hand rather than with a regular
// expression because std::regex recurses per character and a long crafted tag would overflow
// the stack.
bool isLensModel(const std::string& text) {
  // Plain range tests give the same answer in any locale and accept negative char values, for
  // which std::isalpha is undefined.
  const auto isAsciiLetter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  const auto isLineBreak = [](char c) { return c == '\n' || c == '\r'; };
  // "EF 50mm" passes; "50 1.8" fails for want of a letter, and so does an empty text, since any_of
  // over nothing is false.
  return std::any_of(text.begin(), text.end(), isAsciiLetter) &&
         std::none_of(text.begin(), text.end(), isLineBreak);
}

std::string joinWithBlanks(std::vector<std::string> components) {
  return utils::join(components, " ");
}

// An APEX aperture value A stands for the f-number 2^(A/2), computed here as exp(A * ln 2 / 2): 4
// gives f/4, and 5 gives about f/5.66.
double fNumberFromApex(float apexValue) { return std::exp(apexValue * std::log(2.0) * 0.5); }

// Seconds since 1970 UTC of the GPS date and a time of hours, minutes and seconds; 0 for a time
// of another shape, -1 when the date does not parse.
std::int64_t gpsSecondsSinceEpoch(const std::string& dateStamp, const std::vector<float>& time) {
  if (time.size() != 3) return 0;
  int fields[3] = {};
  // The range test is written in negated form so that NaN, which compares false with everything,
  // is rejected along with infinities and huge values.
  for (std::size_t i = 0; i < 3; ++i) {
    // A crafted time outside any clock value cannot be truncated to int safely; it names no
    // moment, like a date that does not parse.
    if (!(std::abs(time[i]) < 1e6f)) return -1;
    // Truncation drops fractions of a second: 59.7 becomes 59.
    fields[i] = static_cast<int>(time[i]);
  }
  return utils::parseUtcDateTime(dateStamp, fields[0], fields[1], fields[2]);
}

// Expects text such as "2021:06:15 10:30:00", with colons in the date as EXIF writes it.
std::int64_t acquisitionSecondsSinceEpoch(std::string text) {
  return utils::parseDateTime(text, "%Y:%m:%d %T", true);
}

void parseGpsData(const ExifParser& parser, image::Metadata& metadata) {
  // Receivers without a fix write a void status and zeros; those zeros would put the camera
  // at latitude 0, longitude 0.
  std::string status;
  parser.getValue(status, "Exif.GPSInfo.GPSStatus");
  // A missing status leaves the string empty, so the position is still read; only an explicit "V"
  // skips it. Altitude, datum and time below are read whatever the status says.
  if (status != "V") {
    parser.getValue(metadata.gpsLatitudeRef, "Exif.GPSInfo.GPSLatitudeRef");
    parser.getConvertedValue<std::vector<std::string>, std::string>(
        metadata.gpsLatitude, "Exif.GPSInfo.GPSLatitude", joinWithBlanks);
    parser.getValue(metadata.gpsLongitudeRef, "Exif.GPSInfo.GPSLongitudeRef");
    parser.getConvertedValue<std::vector<std::string>, std::string>(
        metadata.gpsLongitude, "Exif.GPSInfo.GPSLongitude", joinWithBlanks);
  }
  parser.getConvertedValue<std::vector<std::string>, std::string>(
      metadata.gpsAltitudeRef, "Exif.GPSInfo.GPSAltitudeRef", joinWithBlanks);
  parser.getValue(metadata.gpsAltitude, "Exif.GPSInfo.GPSAltitude");
  parser.getValue(metadata.gpsMapDatum, "Exif.GPSInfo.GPSMapDatum");

  std::string dateStamp;
  parser.getValue(dateStamp, "Exif.GPSInfo.GPSDateStamp");
  // The time tag holds only a time of day, which names no moment without its date, so it is
  // ignored when the date is absent.
  if (!dateStamp.empty()) {
    parser.getConvertedValue<std::vector<float>, std::int64_t>(
        metadata.gpsTimestamp, "Exif.GPSInfo.GPSTimeStamp",
        [&dateStamp](std::vector<float> time) { return gpsSecondsSinceEpoch(dateStamp, time); });
  }
}

void parseExifData(const ExifParser& parser, image::Metadata& metadata) {
  parser.getValue(metadata.make, "Exif.Image.Make");
  parser.getValue(metadata.model, "Exif.Image.Model");
  parser.getFirstNonEmptyValue(metadata.serialNumber,
                               {"Exif.Photo.BodySerialNumber", "Exif.Image.CameraSerialNumber"});

  // The unit has to be known before either resolution is converted. Starting from NONE makes a
  // file without the unit tag count as inches.
  int unitCode = static_cast<int>(FocalPlaneResolutionUnit::NONE);
  parser.getValue(unitCode, "Exif.Photo.FocalPlaneResolutionUnit");
  const double mmPerUnit = millimetresPerUnit(unitCode);
  // Pixels per unit divided by millimetres per unit gives pixels per millimetre: 5080 per inch
  // becomes 5080 / 25.4 = 200.
  const std::function<double(float)> toPixelsPerMm = [mmPerUnit](float resolution) {
    return resolution / mmPerUnit;
  };
  parser.getConvertedValue(metadata.focalPlaneXResolution, "Exif.Photo.FocalPlaneXResolution",
                           toPixelsPerMm);
  parser.getConvertedValue(metadata.focalPlaneYResolution, "Exif.Photo.FocalPlaneYResolution",
                           toPixelsPerMm);

  parser.getValue(metadata.focalLength, "Exif.Photo.FocalLength");
  parser.getValue(metadata.focalLength35mm, "Exif.Photo.FocalLengthIn35mmFilm");
  parser.getFirstNonEmptyValue(
      metadata.dateTimeOriginal,
      {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"});
  parseGpsData(parser, metadata);
  parser.getValue(metadata.exposureTime, "Exif.Photo.ExposureTime");

  // The APEX aperture is only a fallback: FNumber is the value the camera actually used.
  parser.getFirstConvertedValue<float, double>(
      metadata.fNumber, {"Exif.Photo.MaxApertureValue", "Exif.Photo.ApertureValue"},
      fNumberFromApex);
  // Must stay after the APEX read, so that a recorded FNumber replaces the derived value instead
  // of being overwritten by it.
  parser.getValue(metadata.fNumber, "Exif.Photo.FNumber");

  // Goes through a local long to match the specialised reader. It starts from the present value,
  // so a file with neither tag writes the same number back.
  long isoSpeed = metadata.isoSpeed;
  parser.getFirstMatchingValue<long>(isoSpeed,
                                     {"Exif.Photo.ISOSpeed", "Exif.Photo.ISOSpeedRatings"},
                                     [](const long&) { return true; });
  metadata.isoSpeed = isoSpeed;

  parser.getFirstMatchingValue<std::string>(
      metadata.lensModel,
      {"Exif.Photo.LensModel", "Exif.Canon.LensModel", "Exif.OlympusEq.LensModel"}, isLensModel);
}

void parseXmpData(const ExifParser& parser, image::Metadata& metadata) {
  parser.getFirstNonEmptyValue(
      metadata.captureUuid,
      {"Xmp.Camera.CaptureUUID", "Xmp.MicaSense.CaptureId", "Xmp.drone-dji.CaptureUUID"});
  parser.getValue(metadata.flightUuid, "Xmp.Camera.FlightUUID");
  parser.getValue(metadata.bandNames, "Xmp.Camera.BandName");
  parser.getValue(metadata.centralWavelengths, "Xmp.Camera.CentralWavelength");
  parser.getValue(metadata.wavelengthFwhms, "Xmp.Camera.WavelengthFWHM");
  parser.getValue(metadata.accurateDownscale, "Xmp.Camera.AccurateDownscale");

  // The irradiance sensor's attitude, when present, is the one the radiometry works with.
  parser.getFirstMatchingValue(metadata.yaw, {"Xmp.Camera.IrradianceYaw", "Xmp.Camera.Yaw",
                                              "Xmp.drone-dji.GimbalYawDegree"});
  // Each angle has its own lookup, so yaw, pitch and roll can come from different tag families
  // when a file carries only some of them.
  parser.getFirstMatchingValue(metadata.pitch, {"Xmp.Camera.IrradiancePitch", "Xmp.Camera.Pitch",
                                                "Xmp.drone-dji.GimbalPitchDegree"});
  parser.getFirstMatchingValue(metadata.roll, {"Xmp.Camera.IrradianceRoll", "Xmp.Camera.Roll",
                                               "Xmp.drone-dji.GimbalRollDegree"});

  parser.getValue(metadata.rigName, "Xmp.Camera.RigName");
  parser.getValue(metadata.rigCameraIndex, "Xmp.Camera.RigCameraIndex");
  parser.getValue(metadata.rigRelatives, "Xmp.Camera.RigRelatives");
  parser.getValue(metadata.principalPoint, "Xmp.Camera.PrincipalPoint");
  parser.getValue(metadata.perspectiveFocalLength, "Xmp.Camera.PerspectiveFocalLength");
  parser.getValue(metadata.perspectiveFocalLengthUnits, "Xmp.Camera.PerspectiveFocalLengthUnits");
  parser.getValue(metadata.modelType, "Xmp.Camera.ModelType");
  parser.getValue(metadata.fisheyeAffineMatrix, "Xmp.Camera.FisheyeAffineMatrix");
  parser.getValue(metadata.fisheyePolynomial, "Xmp.Camera.FisheyePolynomial");
  parser.getValue(metadata.perspectiveDistortion, "Xmp.Camera.PerspectiveDistortion");

  parser.getValue(metadata.dewarpData, "Xmp.drone-dji.DewarpData");
  // Has to be read before the calibration values, because the test below decides from it. The flag
  // is compared as text, so only exactly "1" enables them.
  parser.getValue(metadata.dewarpFlag, "Xmp.drone-dji.DewarpFlag");
  // DJI writes calibration values that describe the lens only when dewarping was applied.
  if (metadata.dewarpFlag == "1") {
    parser.getValue(metadata.calibratedFocalLength, "Xmp.drone-dji.CalibratedFocalLength");
    parser.getValue(metadata.calibratedOpticalCenterX, "Xmp.drone-dji.CalibratedOpticalCenterX");
    parser.getValue(metadata.calibratedOpticalCenterY, "Xmp.drone-dji.CalibratedOpticalCenterY");
  }

  image::ExtraMetadata& extra = metadata.extraMetadata;
  parser.getValue(extra.radiometricCorrection, "Xmp.velmora.RadiometricCorrection");
  parser.getConvertedValue<std::string, std::int64_t>(extra.acquisitionDateTimeUtc,
                                                      "Xmp.velmora.AcquisitionDateTimeUTC",
                                                      acquisitionSecondsSinceEpoch);
  parser.getValue(extra.acquisitionDuration, "Xmp.Camera.AcquisitionDuration");
  parser.getValue(extra.acquisitionDateTimeUnknownZone,
                  "Xmp.velmora.AcquisitionDateTimeUnknownZone");

  // X is the east-west direction and so pairs with the longitude deviation, while Y pairs with the
  // latitude one. The XY tags hold one horizontal figure that serves both axes.
  parser.getFirstMatchingValue(
      metadata.gpsAccuracyX,
      {"Xmp.Camera.GPSXYAccuracy", "Xmp.drone-dji.RtkStdLon", "Xmp.sensefly.GPSXYAccuracy"});
  parser.getFirstMatchingValue(
      metadata.gpsAccuracyY,
      {"Xmp.Camera.GPSXYAccuracy", "Xmp.drone-dji.RtkStdLat", "Xmp.sensefly.GPSXYAccuracy"});
  parser.getFirstMatchingValue(
      metadata.gpsAccuracyZ,
      {"Xmp.Camera.GPSZAccuracy", "Xmp.drone-dji.RtkStdHgt", "Xmp.sensefly.GPSZAccuracy"});
}

void logFailure(const std::exception& error) {
  QUARN_LOG(log::LogLevel::ERROR) << "[" << error.what() << "]";
}

}  // namespace

// withXmp also decides about logging: without it a failure is reported by the return value alone.
// The EXIF and XMP steps write separate fields, so neither overrides the other.
bool loadMetadata(const ExifView& view,
                  const std::vector<velmora::ioimage::ImageProperties>& properties,
                  image::Metadata& metadata, bool withXmp) {
  try {
    const ExifParser parser(view);
    parseExifData(parser, metadata);
    if (withXmp) parseXmpData(parser, metadata);
    // This check follows the parsing, so a false result can leave metadata already filled with tag
    // values. Callers should drop the object on failure, as setBands does with its local one.
    if (properties.empty()) throw std::runtime_error("The file holds no image to take the size of");
    // The size comes from the first image in the file; further entries are ignored.
    metadata.width = static_cast<std::int32_t>(properties.front().width);
    metadata.height = static_cast<std::int32_t>(properties.front().height);
    return true;
  } catch (const std::exception& error) {
    if (withXmp) logFailure(error);
    return false;
  }
}

bool loadMetadata(const std::string& path, image::Metadata& metadata, bool withXmp) {
  try {
    const ExifView view(path);
    // The inner overload catches and logs its own failures, so the handler below sees only those
    // from opening the view or reading the properties, and no failure is logged twice.
    return loadMetadata(view, velmora::ioimage::readers::readImageProperties(path), metadata,
                        withXmp);
  } catch (const std::exception& error) {
    if (withXmp) logFailure(error);
    return false;
  }
}

// Touches only the fields of the XMP step, leaving size and EXIF values as they were. Failures are
// logged in every case here, and fields set before an exception keep their new values.
bool readXmlXmpMetadata(const std::string& xmpPacket, image::Metadata& metadata) {
  try {
    ExifView view;
    view.resetXmpFromXml(xmpPacket);
    parseXmpData(ExifParser(view), metadata);
    return true;
  } catch (const std::exception& error) {
    logFailure(error);
    return false;
  }
}

}  // namespace quarn::imageio
