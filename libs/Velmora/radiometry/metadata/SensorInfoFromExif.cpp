/*
 * Builds a SensorInfo from an image's metadata and properties. sensorInfoFromExif wraps
 * buildSensorInfo, which runs one reader after another over the same object: general tags first,
 * then the maker-specific readers that may overwrite them, then the sky sensor and the final
 * fixes. Image size and channel count must be stored before the readers run, because several of
 * them check list lengths against the channel count. Optional data that is absent or inconsistent
 * is mostly skipped, leaving defaults. Two helpers stand apart: one tells whether correction
 * applies to an image, the other looks up a reflectance for a band.
 */
#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/ImageProperties.h"
#include "Velmora/radiometry/metadata/CameraSpecific.h"
#include "Velmora/radiometry/metadata/SkySensorReader.h"
#include "Velmora/radiometry/metadata/SpecificSensor.h"
#include "Velmora/radiometry/metadata/TagReaders.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/OrientationAndTime.h"
#include "Velmora/sys/String.h"

namespace velmora::radiometry {

using velmora::ioimage::metadata::ExifView;

// An image marked as normalised answers No, since its values are corrected already. A missing or
// unreadable mark gives Unknown, which keeps it apart from an explicit 0, which gives Yes.
CorrectionApplicability isCorrectionApplicable(const ExifView& exif) {
  try {
    const std::string key = "Xmp.Camera.IsNormalized";
    if (!exif.hasKey(key)) return CorrectionApplicability::Unknown;
    return exif.get<int>(key) != 0 ? CorrectionApplicability::No : CorrectionApplicability::Yes;
  } catch (const std::exception&) {
    return CorrectionApplicability::Unknown;
  }
}

namespace optical {
namespace {

using Warn = std::function<void(std::string)>;
using Texts = std::vector<std::string>;

// Far beyond any real vignetting model; keeps a crafted exponent from sizing a matrix
// that exhausts memory.
constexpr int kMaxPolynomial2dExponent = 64;

void warnIf(const Warn& warn, const std::string& text) {
  // The callback may be empty, and calling an empty std::function throws.
  if (warn) warn(text);
}

// Prefers the GPS stamp, whose time is UTC, and falls back to the camera clock when a part is
// missing or the conversion fails. If that fails too, the capture time keeps its default.
void readCaptureTime(const ExifView& exif, const Warn& warn, SensorInfo& info) {
  const std::optional<std::string> date =
      readTag<std::string>(exif, "Exif.GPSInfo.GPSDateStamp", warn);
  const std::optional<Texts> time = readTag<Texts>(exif, "Exif.GPSInfo.GPSTimeStamp", warn);
  if (date && time && time->size() == 3) {
    if (const std::optional<std::time_t> t = gpsDateTimeToTimeT(*date, *time)) {
      info.captureTime = *t;
      info.captureTimeReference = static_cast<std::int32_t>(TimeReference::Utc);
      return;
    }
  }
  const std::optional<std::string> text = readFirstTag<std::string>(
      exif, {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"},
      warn);
  if (!text) return;
  const std::optional<std::time_t> t = dateTimeToTimeT(*text);
  if (!t) return;
  info.captureTime = *t;
  // These cameras keep their clocks in UTC.
  const bool isUtc =
      velmora::specificsensor::isMicaSense(exif) || velmora::specificsensor::isMultispec4C(exif);
  // The clock text is read without a time zone, so for other cameras the reference stays Unknown.
  info.captureTimeReference =
      static_cast<std::int32_t>(isUtc ? TimeReference::Utc : TimeReference::Unknown);
}

// Adds up degrees, minutes and seconds, of which the last two may be missing, and applies the sign
// of the hemisphere. {47, 30, 0} with "N" gives 47.5 degrees or about 0.829 radians; with "S" it
// gives -0.829.
float toRadians(const std::vector<float>& values, const std::string& reference) {
  if (values.empty()) throw velmora::ioimage::Exception("Empty GPS latitude/longitude");
  float degrees = values[0];
  if (values.size() > 1) degrees += values[1] / 60.0f;
  if (values.size() > 2) degrees += values[2] / 3600.0f;
  // Zero marks a reference that is none of the four letters, which is rejected below instead of
  // being taken as north or east.
  float sign = 0.0f;
  if (reference == "N" || reference == "E") sign = 1.0f;
  if (reference == "S" || reference == "W") sign = -1.0f;
  if (sign == 0.0f) throw velmora::ioimage::Exception("Invalid GPS reference position");
  constexpr float kPi = 3.1415927f;
  return degrees * sign / 180.0f * kPi;
}

void readLocation(const ExifView& exif, const Warn& warn, SensorInfo& info) {
  // The location is assigned only after both coordinates have been converted, so a failure in
  // either leaves it unset and becomes a warning, not the end of the whole read.
  try {
    // A receiver without a fix writes zeros that would otherwise read as a real position.
    const std::string statusKey = "Exif.GPSInfo.GPSStatus";
    if (exif.hasKey(statusKey) && exif.get<std::string>(statusKey) == "V") {
      // Caught by the handler below, so a void fix is reported in the same way as an unreadable
      // tag.
      throw velmora::ioimage::Exception("GPS measurement is void");
    }
    const float latitude = toRadians(exif.get<std::vector<float>>("Exif.GPSInfo.GPSLatitude"),
                                     exif.get<std::string>("Exif.GPSInfo.GPSLatitudeRef"));
    const float longitude = toRadians(exif.get<std::vector<float>>("Exif.GPSInfo.GPSLongitude"),
                                      exif.get<std::string>("Exif.GPSInfo.GPSLongitudeRef"));
    info.location = Location{static_cast<double>(latitude), static_cast<double>(longitude)};
  } catch (const velmora::ioimage::Exception& error) {
    warnIf(warn, std::string("Error reading GPS: ") + error.what());
  }
}

void readBands(const ExifView& exif, const Warn& warn, Camera& camera) {
  const std::vector<int> central =
      readFirstTag<std::vector<int>>(exif, {"Xmp.Camera.CentralWavelength"}, {}, warn);
  const std::vector<int> widths =
      readFirstTag<std::vector<int>>(exif, {"Xmp.Camera.WavelengthFWHM"}, {}, warn);
  // Wavelengths and widths are paired by index; lists of different length cannot be paired, so no
  // band is stored at all.
  if (central.empty() || central.size() != widths.size()) return;
  for (std::size_t i = 0; i < central.size(); ++i) camera.bands.push_back({central[i], widths[i]});
}

// The level patterns are per-band blocks, row by row; a band whose pattern is flat keeps
// a single level.
void readDarkCurrent(const ExifView& exif, const Warn& warn, Camera& camera) {
  // The repeat dimensions are rows, then columns. A 2 by 2 pattern for 4 channels needs 16 levels,
  // and row 1, column 0 of band 1 is level 1 * 4 + 1 * 2 + 0 = 6. Surplus levels are ignored; with
  // too few, the function goes on to the text tag further down.
  const std::optional<std::vector<int>> repeat =
      readTag<std::vector<int>>(exif, "Exif.Image.BlackLevelRepeatDim", warn);
  const std::optional<std::vector<int>> levels =
      readTag<std::vector<int>>(exif, "Exif.Image.BlackLevel", warn);
  if (repeat && repeat->size() == 2 && (*repeat)[0] > 0 && (*repeat)[1] > 0 && levels &&
      camera.channelCount > 0) {
    const auto rows = static_cast<std::uint64_t>((*repeat)[0]);
    const auto columns = static_cast<std::uint64_t>((*repeat)[1]);
    const auto channels = static_cast<std::uint64_t>(camera.channelCount);
    // Division instead of a product: the dimensions come from the file and may be huge.
    const std::uint64_t available = levels->size();
    // The tests build on each other from left to right: once the first two hold, rows * columns is
    // at most the number of levels, so the product in the third can neither overflow nor be zero.
    if (rows <= available && columns <= available / rows &&
        channels <= available / (rows * columns)) {
      const std::uint64_t patternSize = rows * columns;
      for (std::uint64_t band = 0; band < channels; ++band) {
        DarkLevelPattern pattern(static_cast<Eigen::Index>(rows),
                                 static_cast<Eigen::Index>(columns));
        for (std::uint64_t i = 0; i < rows; ++i) {
          for (std::uint64_t j = 0; j < columns; ++j) {
            pattern(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) =
                (*levels)[band * patternSize + i * columns + j];
          }
        }
        // Flat patterns shrink to 1 by 1, so the entries of darkCurrent can differ in size from
        // band to band.
        if ((pattern.array() == pattern(0, 0)).all()) {
          camera.darkCurrent.push_back(DarkLevelPattern::Constant(1, 1, pattern(0, 0)));
        } else {
          camera.darkCurrent.push_back(pattern);
        }
      }
      // Returning here keeps the text tag from adding a second set of levels to the same list.
      return;
    }
  }
  // The fallback holds one level per channel, and its count must match exactly, since entries are
  // matched to channels by position.
  const std::optional<Texts> blackCurrent = readTag<Texts>(exif, "Xmp.Camera.BlackCurrent", warn);
  if (!blackCurrent || static_cast<std::int64_t>(blackCurrent->size()) != camera.channelCount) {
    return;
  }
  for (const std::string& text : *blackCurrent) {
    camera.darkCurrent.push_back(DarkLevelPattern::Constant(1, 1, std::stoi(text, nullptr, 10)));
  }
}

void readGammaTransforms(const ExifView& exif, const Warn& warn, Camera& camera) {
  const auto alpha = readTag<std::vector<float>>(exif, "Xmp.Camera.TransformAlpha", warn);
  const auto beta = readTag<std::vector<float>>(exif, "Xmp.Camera.TransformBeta", warn);
  const auto gamma = readTag<std::vector<float>>(exif, "Xmp.Camera.TransformGamma", warn);
  const auto hasChannelCount = [&camera](const std::optional<std::vector<float>>& values) {
    return values && static_cast<std::int64_t>(values->size()) == camera.channelCount;
  };
  // A transform needs all three parameters, so the lists are used together or not at all;
  // gammaTransforms then holds either nothing or one entry per channel.
  if (!hasChannelCount(alpha) || !hasChannelCount(beta) || !hasChannelCount(gamma)) return;
  for (std::size_t i = 0; i < alpha->size(); ++i) {
    camera.gammaTransforms.push_back({static_cast<double>((*alpha)[i]),
                                      static_cast<double>((*beta)[i]),
                                      static_cast<double>((*gamma)[i])});
  }
}

void readColorMatrix(const ExifView& exif, const Warn& warn, Camera& camera) {
  const auto values = readTag<std::vector<float>>(exif, "Xmp.Camera.ColorTransform", warn);
  // The list must hold exactly n * n values, which is tested by quotient and remainder so that no
  // product can overflow. For n = 3, nine values pass; ten also give the quotient 3 but leave a
  // remainder of 1.
  const std::int64_t n = camera.channelCount;
  if (!values || n <= 0 ||
      static_cast<std::uint64_t>(values->size()) / static_cast<std::uint64_t>(n) !=
          static_cast<std::uint64_t>(n) ||
      values->size() % static_cast<std::size_t>(n) != 0) {
    return;
  }
  camera.colorMatrix.resize(n, n);
  for (std::int64_t i = 0; i < n; ++i) {
    for (std::int64_t j = 0; j < n; ++j) {
      // The tag lists the matrix row by row: with n = 3, row 1 and column 2 come from value 5.
      camera.colorMatrix(i, j) = (*values)[static_cast<std::size_t>(i * n + j)];
    }
  }
}

// The view may already cut a comma-separated text into its parts; a single text is cut
// here.
Texts splitSingleText(Texts texts) {
  if (texts.size() == 1) return velmora::sys::string::split(texts[0], {','});
  return texts;
}

// Reads a polynomial in two variables from a list of coefficients and a list of exponent pairs.
// Coefficients "0.5,2" with names "0,0,1,0" put 0.5 at (0, 0) and 2 at (1, 0) of a 2 by 2 matrix.
std::optional<Polynomial2dVignettingData> readPolynomial2d(const ExifView& exif, const Warn& warn) {
  const std::optional<Texts> poly = readTag<Texts>(exif, "Xmp.Camera.VignettingPolynomial2D", warn);
  const std::optional<Texts> names =
      readTag<Texts>(exif, "Xmp.Camera.VignettingPolynomial2DName", warn);
  if (!poly || !names || poly->empty() || names->empty()) return std::nullopt;
  const Texts coefficients = splitSingleText(*poly);
  std::vector<int> exponents;
  for (const std::string& text : splitSingleText(*names)) {
    exponents.push_back(std::stoi(text, nullptr, 10));
  }
  // Each coefficient needs two exponents; the loop that fills the matrix relies on this when it
  // indexes 2 * k + 1.
  if (exponents.size() != 2 * coefficients.size()) return std::nullopt;
  const auto [lowest, highest] = std::minmax_element(exponents.begin(), exponents.end());
  // The exponents become matrix indices below, so a negative one must not get past this point.
  if (*lowest < 0 || *highest > kMaxPolynomial2dExponent) {
    warnIf(warn, "Ignoring Xmp.Camera.VignettingPolynomial2D: exponent " +
                     std::to_string(*lowest < 0 ? *lowest : *highest) + " is out of range");
    return std::nullopt;
  }
  // The largest exponent has to be a valid index, hence one more; at the limit of 64 the matrix is
  // 65 by 65. Pairs that are not named stay zero.
  const int size = *highest + 1;
  Polynomial2dVignettingData data;
  data.coefficients = Eigen::MatrixXd::Zero(size, size);
  // If an exponent pair occurs twice, the later coefficient replaces the earlier one. A
  // coefficient that does not parse counts as 0.
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    data.coefficients(exponents[2 * k], exponents[2 * k + 1]) =
        velmora::sys::string::toDouble(coefficients[k]).value_or(0.0);
  }
  return data;
}

// Reads the vignetting polynomial in the radius. The tag leaves out the constant term, which is
// set to 1, so six coefficients in the file give a vector of seven, with file entry i at power i +
// 1.
std::optional<RadialPolynomialVignettingData> readRadialPolynomial(const ExifView& exif,
                                                                   const Warn& warn) {
  const std::optional<Texts> poly = readTag<Texts>(exif, "Xmp.Camera.VignettingPolynomial", warn);
  const std::optional<Texts> centre = readTag<Texts>(exif, "Xmp.Camera.VignettingCenter", warn);
  if (!poly || !centre) return std::nullopt;
  const Texts coefficients = splitSingleText(*poly);
  const Texts centreTexts = splitSingleText(*centre);
  if (centreTexts.size() != 2 || coefficients.size() < 2) return std::nullopt;
  RadialPolynomialVignettingData data;
  // Taken as it stands in the tag, unlike the centre from the opcode reader, which is scaled by
  // the image size.
  data.center = {std::stof(centreTexts[0]), std::stof(centreTexts[1])};
  data.coefficients.resize(static_cast<Eigen::Index>(coefficients.size()) + 1);
  data.coefficients[0] = 1.0f;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    data.coefficients[static_cast<Eigen::Index>(i) + 1] = std::stof(coefficients[i]);
  }
  return data;
}

// The first source that yields a model wins, and the later ones are then not read. The opcode
// reader needs the width and height already stored in the camera. If no source yields a model, the
// vignetting keeps its default.
void readVignetting(const ExifView& exif, const Warn& warn, Camera& camera) {
  if (auto polynomial = readPolynomial2d(exif, warn)) {
    camera.vignetting = std::move(*polynomial);
  } else if (auto radial = readRadialPolynomial(exif, warn)) {
    camera.vignetting = std::move(*radial);
  } else if (auto opcode = micasense::readVignettingFromOpcodeIfTagged(exif, camera.width,
                                                                       camera.height, warn)) {
    camera.vignetting = std::move(*opcode);
  }
}

CalibrationPictureKind readCalibrationPicture(const ExifView& exif) {
  try {
    const std::string key = "Xmp.Camera.CalibrationPicture";
    if (!exif.hasKey(key)) return CalibrationPictureKind::Unknown;
    const int value = exif.get<int>(key);
    if (value == 0) return CalibrationPictureKind::No;
    if (value == 2) return CalibrationPictureKind::YesType2;
    // Any value other than 0 and 2 counts as a plain Yes, negative ones included.
    return CalibrationPictureKind::Yes;
  } catch (const std::exception&) {
    return CalibrationPictureKind::Unknown;
  }
}

// Fills the object in a fixed order. Each reader takes the camera as its predecessors left it, so
// moving a call can change the result even though every call still succeeds.
SensorInfo buildSensorInfo(const ExifView& exif,
                           const velmora::ioimage::ImageProperties& properties, const Warn& warn) {
  SensorInfo info;
  info.make = readFirstTag<std::string>(exif, {"Exif.Image.Make"}, {}, warn);
  info.model = readFirstTag<std::string>(exif, {"Exif.Image.Model"}, {}, warn);
  readCaptureTime(exif, warn, info);
  readLocation(exif, warn, info);

  Camera& camera = info.camera;
  // Stored before the readers below, which compare the channel count with the lengths of their
  // lists and use the size to place the vignetting centre.
  camera.width = properties.width;
  camera.height = properties.height;
  camera.channelCount = properties.channels;
  camera.pixelType = static_cast<std::int32_t>(properties.pixelType);
  camera.serialNumber =
      readTag<std::string>(exif, "Exif.Photo.BodySerialNumber", warn).value_or(std::string{});
  readBands(exif, warn, camera);
  camera.bandNames = readTag<Texts>(exif, "Xmp.Camera.BandName", warn).value_or(Texts{});
  camera.exposureTime = readTag<float>(exif, "Exif.Photo.ExposureTime", warn).value_or(0.0f);
  // The fallback of 1 for the f-number, like that for the ISO value, is neutral in the products
  // and quotients of the maker-specific readers.
  camera.fNumber = readTag<float>(exif, "Exif.Photo.FNumber", warn).value_or(1.0f);
  camera.iso =
      readFirstTag<int>(exif, {"Exif.Photo.ISOSpeedRatings", "Exif.Photo.ISOSpeed"}, 1, warn);
  readDarkCurrent(exif, warn, camera);
  camera.sensitivity = readTag<std::vector<float>>(exif, "Xmp.Camera.BandSensitivity", warn)
                           .value_or(std::vector<float>{});
  readGammaTransforms(exif, warn, camera);
  readColorMatrix(exif, warn, camera);
  readVignetting(exif, warn, camera);

  // These four may overwrite what the general tags gave, and the Canon one must come first because
  // the next two use the f-number.
  canon::updateApertureFNumberIfAvailable(exif, warn, camera);
  dji::readCameraInfoIfTagged(exif, warn, camera);
  micasense::read3kModelIfTagged(exif, warn, camera);
  alderwick::readCameraModel(exif, warn, camera);

  info.skySensor = readSkySensor(exif, warn);
  // Runs after the vignetting and the sky sensor have been read, because it rewrites parts of
  // both.
  applyCameraSpecificFixes(exif, info);
  info.correctionApplicability = static_cast<std::int32_t>(isCorrectionApplicable(exif));
  info.calibrationPicture = static_cast<std::int32_t>(readCalibrationPicture(exif));
  return info;
}

}  // namespace

// A table answers only for a band equal to one of its keys, without interpolation. A function
// answers for wavelengths within its limits, both ends included. An empty result means that the
// reflectance is not known for this band.
std::optional<float> computeReflectanceForBand(const Reflectances& reflectances, const Band& band) {
  if (const auto* table = std::get_if<ReflectanceTable>(&reflectances)) {
    const auto it = table->find(band);
    if (it == table->end()) return std::nullopt;
    return it->second;
  }
  const ReflectanceFunction& function = std::get<ReflectanceFunction>(reflectances);
  const auto wavelength = static_cast<float>(band.centralWavelength);
  if (wavelength < function.minWavelengthNm || wavelength > function.maxWavelengthNm) {
    return std::nullopt;
  }
  // Fewer than three coefficients stand for a lower-degree polynomial.
  const auto coefficient = [&function](Eigen::Index i) {
    return i < function.coefficients.size() ? function.coefficients[i] : 0.0f;
  };
  // Horner form of c2 * w^2 + c1 * w + c0; coefficients beyond the third are not used. With {0.5,
  // 0.0001} at 600 nm, c2 reads as 0 and the result is 0.56.
  return (coefficient(2) * wavelength + coefficient(1)) * wavelength + coefficient(0);
}

// Translates the image library's exceptions into this module's Error, keeping the message.
// Exceptions of other types, such as those std::stoi and std::stof throw for a text that is no
// number, pass through unchanged, so a caller has to expect both.
SensorInfo sensorInfoFromExif(const ExifView& exif,
                              const velmora::ioimage::ImageProperties& properties,
                              const std::function<void(std::string)>& warn) {
  try {
    return buildSensorInfo(exif, properties, warn);
  } catch (const velmora::ioimage::Exception& error) {
    throw Error(error.what());
  }
}

}  // namespace optical
}  // namespace velmora::radiometry
