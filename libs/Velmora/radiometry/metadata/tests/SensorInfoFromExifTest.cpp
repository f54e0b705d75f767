/*
 * Checks how the tags of an image become one SensorInfo record, using sample images, edited copies
 * of one sample and an empty view. A test opens an ExifView, passes it with the image properties
 * to sensorInfoFromExif and compares the fields, and a Warnings object collects the texts where
 * warnings matter. EditedSample changes tags with the exiv2 command-line tool, which the shell
 * must be able to find, and a copy has to be edited before a view opens it. The last test covers
 * computeReflectanceForBand, which needs no image.
 */
#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/ImageProperties.h"
#include "Velmora/radiometry/metadata/CameraSpecific.h"
#include "Velmora/radiometry/metadata/tests/TestViews.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::radiometry::optical {
namespace {

using testing::sampleFile;
using testing::Warnings;
using velmora::ioimage::ImageProperties;
using velmora::ioimage::PixelType;
using velmora::ioimage::metadata::ExifView;

const char* const kMicaSenseBlue = "micasense-rededge-3/0000SET/000/IMG_0000_1.tif";
const ImageProperties kMicaSenseProperties{PixelType::UInt16, 1280, 960, 1};

// Counts the texts that start with the GPS prefix: rfind with position 0 can match only at the
// start, and the comparison adds 0 or 1. Other warnings are left out, so a test can be strict
// about GPS and lenient about the rest.
std::size_t gpsWarnings(const Warnings& warnings) {
  std::size_t count = 0;
  for (const std::string& text : warnings.texts) count += text.rfind("Error reading GPS: ", 0) == 0;
  return count;
}

double radians(double degrees, double minutes, double seconds) {
  return (degrees + minutes / 60 + seconds / 3600) * M_PI / 180;
}

// A copy of a sample in a temporary folder, edited with the exiv2 tool.
class EditedSample : public ::testing::Test {
 protected:
  // Returns the path of the copy, which keeps the file name of the sample. Commands are put
  // between single quotes for the shell, so a command must not contain one itself.
  std::string editedCopy(const std::string& sample, const std::vector<std::string>& commands) {
    const std::string path =
        m_dir.path().toStdString() + "/" + std::filesystem::path(sample).filename().string();
    // A test may ask for the same sample more than once, as the loop over vignetting exponents
    // does. Without overwriting, the second copy would throw because the name is taken.
    std::filesystem::copy_file(sampleFile(sample), path,
                               std::filesystem::copy_options::overwrite_existing);
    // The tool knows the camera namespace only when told.
    std::string command = "exiv2 -q -M'reg Camera http://pix4d.com/1.0/'";
    // Every command gets its own -M option, after the one that registers the namespace, because
    // commands on Xmp.Camera tags depend on it.
    for (const std::string& c : commands) command += " -M'" + c + "'";
    command += " '" + path + "'";
    // An ASSERT macro returns without a value and so cannot be used in a function that returns a
    // string. A failed edit is recorded here, and the test runs on with the path.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
  }

  // GoogleTest builds a new fixture for each TEST_F, so edits made in one test do not reach
  // another.
  velmora::sys::file::UniqueTemporaryDir m_dir;
};

TEST(SensorInfoFromExif, MicaSenseSample) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView exif(sampleFile(kMicaSenseBlue));
  Warnings warnings;
  const SensorInfo info = sensorInfoFromExif(exif, kMicaSenseProperties, warnings.callback());
  EXPECT_TRUE(warnings.texts.empty());
  EXPECT_EQ(info.make, "MicaSense");
  // This is 2017-10-19 20:40:39 in UTC.
  EXPECT_EQ(info.captureTime, 1508445639);
  EXPECT_EQ(info.captureTimeReference, static_cast<std::int32_t>(TimeReference::Utc));
  ASSERT_TRUE(info.location);
  EXPECT_NEAR(info.location->latitude, radians(36, 34, 34), 1e-6);
  // West longitude is negative, and positions are held in radians.
  EXPECT_NEAR(info.location->longitude, -radians(119, 26, 7), 1e-6);

  const Camera& camera = info.camera;
  EXPECT_EQ(camera.width, 1280);
  EXPECT_EQ(camera.pixelType, static_cast<std::int32_t>(PixelType::UInt16));
  EXPECT_EQ(camera.serialNumber, "1777777");
  ASSERT_EQ(camera.bands.size(), 1u);
  EXPECT_EQ(camera.bands[0], (Band{475, 20}));
  EXPECT_EQ(camera.bandNames, std::vector<std::string>{"Blue"});
  EXPECT_FLOAT_EQ(camera.fNumber, 2.8f);
  EXPECT_EQ(camera.iso, 100);
  ASSERT_EQ(camera.darkCurrent.size(), 1u);
  EXPECT_EQ(camera.darkCurrent[0], DarkLevelPattern::Constant(1, 1, 4800));
  ASSERT_EQ(camera.sensitivity.size(), 1u);
  EXPECT_NEAR(camera.sensitivity[0], 170.36, 0.01);
  EXPECT_EQ(camera.cameraModel.index(), 1u);

  const auto& radial = std::get<RadialPolynomialVignettingData>(camera.vignetting);
  ASSERT_EQ(radial.coefficients.size(), 7);
  EXPECT_EQ(radial.coefficients[0], 1.0f);
  EXPECT_NEAR(radial.coefficients[1], -3.1881909875334841e-05, 1e-11);
  EXPECT_NEAR(radial.center[0], 676.70, 0.01);
  EXPECT_NEAR(radial.center[1], 480.45, 0.01);

  // The opcode list carries the same model, its centre relative to the image size.
  const auto opcode = micasense::readVignettingFromOpcodeIfTagged(exif, 1280, 960, {});
  // The result is optional, so the test must stop here before the lines below dereference it.
  ASSERT_TRUE(opcode);
  EXPECT_TRUE(opcode->coefficients.isApprox(radial.coefficients, 1e-5f));
  EXPECT_NEAR(opcode->center[0], 676.70, 0.01);
  EXPECT_NEAR(opcode->center[1], 480.45, 0.01);

  EXPECT_EQ(info.skySensor.values.size(), 1u);
  EXPECT_NEAR(info.skySensor.values[0], 1.0848, 1e-4);
  EXPECT_TRUE(info.skySensor.sensitivities.empty());
  EXPECT_EQ(info.skySensor.exposureTime, 0.0f);
  EXPECT_TRUE(info.skySensor.orientation);
}

TEST(SensorInfoFromExif, SampleWithoutIrradiance) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView exif(sampleFile("micasense-rededge-3/0001SET/000/IMG_0003_1.tif"));
  EXPECT_TRUE(sensorInfoFromExif(exif, kMicaSenseProperties, {}).skySensor.values.empty());
}

TEST(SensorInfoFromExif, EverySampleGivesARecord) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(QUARN_SHARED_DATA_DIR))) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".tif" && extension != ".JPG" && extension != ".jpg") continue;
    SCOPED_TRACE(entry.path().string());
    // The view is built inside the try block but used after it. The optional lets it outlive the
    // block, so that only a failure to open the file is excused and an exception from
    // sensorInfoFromExif still fails the test.
    std::optional<ExifView> exif;
    try {
      exif.emplace(entry.path().string());
    } catch (const velmora::ioimage::Exception&) {
      continue;  // not an image the metadata library reads
    }
    Warnings warnings;
    SensorInfo info;
    EXPECT_NO_THROW(info = sensorInfoFromExif(*exif, {}, warnings.callback()));
    // Location and GPS warning exclude each other: a record with a position has no such warning,
    // and one without has exactly one. Other warnings are allowed here, as the samples come from
    // different cameras.
    EXPECT_EQ(gpsWarnings(warnings), info.location ? 0u : 1u);
  }
}

TEST(SensorInfoFromExif, VoidGpsFixIsNoPosition) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView exif(sampleFile("dji-mini3pro-chessboard/DJI_0218.JPG"));
  Warnings warnings;
  const SensorInfo info = sensorInfoFromExif(exif, {}, warnings.callback());
  EXPECT_FALSE(info.location);
  // A void fix is treated like missing GPS tags: the position stays empty and a single warning
  // tells why, instead of a made-up position being returned.
  EXPECT_EQ(gpsWarnings(warnings), 1u);
}

TEST(SensorInfoFromExif, EmptyViewGivesDefaults) {
  Warnings warnings;
  const SensorInfo info =
      sensorInfoFromExif(ExifView(), {PixelType::UInt8, 4, 3, 2}, warnings.callback());
  EXPECT_EQ(gpsWarnings(warnings), 1u);
  // Together with the line above, this shows that the GPS warning is the only one. Other missing
  // tags are silent and leave defaults.
  EXPECT_EQ(warnings.texts.size(), 1u);
  EXPECT_TRUE(info.make.empty());
  EXPECT_EQ(info.captureTime, 0);
  EXPECT_EQ(info.captureTimeReference, 0);
  EXPECT_EQ(info.camera.channelCount, 2);
  // F-number and ISO default to 1, not 0, so they stay neutral when used as a factor or divisor.
  EXPECT_EQ(info.camera.fNumber, 1.0f);
  EXPECT_EQ(info.camera.iso, 1);
  EXPECT_EQ(info.camera.colorMatrix.size(), 0);
  EXPECT_EQ(info.camera.vignetting.index(), 0u);
  EXPECT_EQ(info.correctionApplicability, 0);
  EXPECT_EQ(info.calibrationPicture, 0);
}

TEST_F(EditedSample, GpsTimeStampAndMissingGps) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // The make is changed so that UTC can come only from the GPS stamp; with this make the camera
  // clock alone gives Unknown, as the next test shows. Removing the latitude also shows that the
  // time is read even when the position cannot be.
  const ExifView exif(editedCopy(
      kMicaSenseBlue, {"set Exif.GPSInfo.GPSDateStamp Ascii 2020:06:01",
                       "set Exif.GPSInfo.GPSTimeStamp Rational 10/1 5/1 3050/100",
                       "set Exif.Image.Make Ascii Other", "del Exif.GPSInfo.GPSLatitude"}));
  Warnings warnings;
  const SensorInfo info = sensorInfoFromExif(exif, kMicaSenseProperties, warnings.callback());
  // The stamp is 10:05:30.5 on 2020-06-01, as 3050/100 is 30.5 seconds. The half second rounds up,
  // which gives 10:05:31.
  EXPECT_EQ(info.captureTime, 1591005931);
  EXPECT_EQ(info.captureTimeReference, static_cast<std::int32_t>(TimeReference::Utc));
  EXPECT_FALSE(info.location);
  EXPECT_EQ(gpsWarnings(warnings), 1u);
}

TEST_F(EditedSample, ClockTimeOfOtherCamerasIsNotUtc) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView exif(editedCopy(kMicaSenseBlue, {"set Exif.Image.Make Ascii Other"}));
  const SensorInfo info = sensorInfoFromExif(exif, kMicaSenseProperties, {});
  // The number is the same as for the unedited sample. Only the reference changes, because the
  // clock of an unknown make may run on local time.
  EXPECT_EQ(info.captureTime, 1508445639);
  EXPECT_EQ(info.captureTimeReference, static_cast<std::int32_t>(TimeReference::Unknown));
}

TEST_F(EditedSample, BlackLevelPatternsPerBand) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Eight levels over two bands make four for each band, stored one band after the other.
  const ExifView exif(
      editedCopy(kMicaSenseBlue, {"set Exif.Image.BlackLevel Short 64 64 64 64 60 61 62 63"}));
  const SensorInfo info = sensorInfoFromExif(exif, {PixelType::UInt16, 1280, 960, 2}, {});
  ASSERT_EQ(info.camera.darkCurrent.size(), 2u);
  // Four equal levels shrink to a 1 by 1 pattern, while the second band keeps its 2 by 2 pattern,
  // filled row by row.
  EXPECT_EQ(info.camera.darkCurrent[0], DarkLevelPattern::Constant(1, 1, 64));
  DarkLevelPattern second(2, 2);
  second << 60, 61, 62, 63;
  EXPECT_EQ(info.camera.darkCurrent[1], second);
}

TEST_F(EditedSample, RepeatSizeThatWrapsIn32BitsIsIgnored) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView exif(editedCopy(
      kMicaSenseBlue,
      {"set Exif.Image.BlackLevelRepeatDim Long 65536 65536", "set Xmp.Camera.BlackCurrent 4000"}));
  const SensorInfo info = sensorInfoFromExif(exif, kMicaSenseProperties, {});
  ASSERT_EQ(info.camera.darkCurrent.size(), 1u);
  EXPECT_EQ(info.camera.darkCurrent[0], DarkLevelPattern::Constant(1, 1, 4000));
}

TEST_F(EditedSample, Polynomial2dVignetting) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView exif(
      editedCopy(kMicaSenseBlue, {"set Xmp.Camera.VignettingPolynomial2D 0.5,0.25",
                                  "set Xmp.Camera.VignettingPolynomial2DName 0,0,2,1"}));
  const SensorInfo info = sensorInfoFromExif(exif, kMicaSenseProperties, {});
  // The first exponent is the row and the second the column. The largest exponent, 2, sets both
  // sides, so the matrix is 3 by 3 although no column exponent exceeds 1.
  Eigen::MatrixXd expected = Eigen::MatrixXd::Zero(3, 3);
  expected(0, 0) = 0.5;
  expected(2, 1) = 0.25;
  EXPECT_EQ(std::get<Polynomial2dVignettingData>(info.camera.vignetting).coefficients, expected);
}

TEST_F(EditedSample, CraftedVignettingExponentsWarnAndFallBack) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // The first pair would ask for a matrix with 2000000001 columns, the second for a column before
  // the first. The loop variable is a std::string, not a char pointer, so that it can be joined to
  // the literal below.
  for (const std::string exponents : {"0,2000000000", "0,-1"}) {
    SCOPED_TRACE(exponents);
    const ExifView exif(
        editedCopy(kMicaSenseBlue, {"set Xmp.Camera.VignettingPolynomial2D 0.5",
                                    "set Xmp.Camera.VignettingPolynomial2DName " + exponents}));
    Warnings warnings;
    const SensorInfo info = sensorInfoFromExif(exif, kMicaSenseProperties, warnings.callback());
    // Index 0 is what an image without vignetting gives, so 1 shows that the bad tag did not end
    // the search and another model was still found.
    EXPECT_EQ(info.camera.vignetting.index(), 1u);
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(warnings.texts[0].find("out of range"), std::string::npos);
  }
}

TEST_F(EditedSample, MissingVignettingColourAndGamma) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView plain(editedCopy(
      kMicaSenseBlue, {"del Xmp.Camera.VignettingPolynomial", "del Exif.Image.OpcodeList3",
                       "set Xmp.Camera.ColorTransform 2", "set Xmp.Camera.TransformAlpha 1",
                       "set Xmp.Camera.TransformBeta 0", "set Xmp.Camera.TransformGamma 2.2",
                       "set Xmp.Camera.CalibrationPicture 2", "set Xmp.Camera.IsNormalized 1"}));
  const SensorInfo info = sensorInfoFromExif(plain, kMicaSenseProperties, {});
  EXPECT_EQ(info.camera.vignetting.index(), 0u);
  EXPECT_EQ(info.camera.colorMatrix, Eigen::MatrixXf::Constant(1, 1, 2.0f));
  ASSERT_EQ(info.camera.gammaTransforms.size(), 1u);
  EXPECT_NEAR(info.camera.gammaTransforms[0].exponent, 2.2, 1e-6);
  EXPECT_EQ(info.calibrationPicture, static_cast<std::int32_t>(CalibrationPictureKind::YesType2));
  // IsNormalized 1 marks an image whose values are already corrected, so correction must not be
  // applied again.
  EXPECT_EQ(info.correctionApplicability, static_cast<std::int32_t>(CorrectionApplicability::No));
}

TEST(ComputeReflectanceForBand, TableAndFunction) {
  const ReflectanceTable table{{Band{550, 40}, 0.5f}};
  EXPECT_EQ(computeReflectanceForBand(table, Band{550, 40}), 0.5f);
  // A table entry matches only if both numbers of the band agree; the same centre with another
  // width finds nothing.
  EXPECT_FALSE(computeReflectanceForBand(table, Band{550, 30}));
  ReflectanceFunction function{Eigen::Vector3f(0.1f, 0.001f, 0.0f), 400.0f, 900.0f};
  // The polynomial at 400 is 0.1 + 0.001 * 400 = 0.5, and at 900 it is 1.0. Both ends of the range
  // are included, and past them, as at 901, there is no result.
  EXPECT_NEAR(*computeReflectanceForBand(function, Band{400, 10}), 0.5f, 1e-6f);
  EXPECT_NEAR(*computeReflectanceForBand(function, Band{900, 10}), 1.0f, 1e-6f);
  EXPECT_FALSE(computeReflectanceForBand(function, Band{901, 10}));
}

}  // namespace
}  // namespace velmora::radiometry::optical
