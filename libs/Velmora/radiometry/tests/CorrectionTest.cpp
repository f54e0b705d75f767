/*
 * Checks the whole radiometric correction, from the make-up of the corrector chain to the radiance
 * of a real panel. The correct function takes the inputs, the settings, the images and the window
 * offset, and changes the images in place, step by step; pixels that are too dark or saturated
 * come out as NaN. Small synthetic cameras pin down the formula and the errors. The MicaSense
 * tests then run a full capture and compare it with a published value and with the same arithmetic
 * written in OpenCV; they skip without the shared data.
 */
#include "Velmora/radiometry/optical/Correction.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/corrector/BadExposureMasking.h"
#include "Velmora/radiometry/optical/corrector/BadPixelMasking.h"
#include "Velmora/radiometry/optical/corrector/BasicOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/Chain.h"
#include "Velmora/radiometry/optical/corrector/ColorMatrix.h"
#include "Velmora/radiometry/optical/corrector/DarkCurrent.h"
#include "Velmora/radiometry/optical/corrector/GammaRelinearization.h"
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickPlusOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickV1OpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/MicaSenseRedEdgeOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/ReflectanceTarget.h"
#include "Velmora/radiometry/optical/corrector/SkyModel.h"
#include "Velmora/radiometry/optical/corrector/Vignetting.h"
#include "Velmora/radiometry/tests/TestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::radiometry::optical {
namespace {

using testing::filled;

// The order matters because each step works on the output of the one before: masking sees values
// before the dark level is subtracted, and the target step comes last. Only the optical part in
// the middle depends on the camera model.
TEST(CorrectorChain, compositionFollowsTheCameraModel) {
  using namespace corrector;
  const std::vector<std::type_index> head = {typeid(GammaRelinearization), typeid(BadPixelMasking),
                                             typeid(BadExposureMasking),   typeid(DarkCurrent),
                                             typeid(Vignetting),           typeid(ColorMatrix)};
  const std::vector<std::type_index> tail = {typeid(SkyModel), typeid(ReflectanceTarget)};
  struct Case {
    const char* name;
    CameraModel model;
    std::vector<std::type_index> optical;
  };
  const Case cases[] = {
      {"none", {}, {typeid(BasicOpticalCamera)}},
      {"MicaSense", MicaSense3kModel{}, {typeid(MicaSenseRedEdgeOpticalCamera)}},
      {"Alderwick",
       AlderwickCameraModel{},
       {typeid(KestraneAlderwickV1OpticalCamera), typeid(KestraneAlderwickPlusOpticalCamera)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SensorInfo info;
    info.camera.cameraModel = c.model;
    std::vector<std::type_index> expected = head;
    expected.insert(expected.end(), c.optical.begin(), c.optical.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    std::vector<std::type_index> actual;
    // typeid on the dereferenced step gives the dynamic type, so the comparison sees the concrete
    // corrector and not its base.
    for (const auto& step : corrector::create(info)) actual.emplace_back(typeid(*step));
    EXPECT_EQ(actual, expected);
  }
}

TEST(Correct, typeNoneLeavesImagesAlone) {
  Inputs inputs;  // even an empty sensor description
  BandImages images{filled(2, 3, 0.5f), filled(2, 3, 7.0f)};
  const BandImages original = images;
  correct(inputs, {CorrectionType::None}, images, {0, 0});
  EXPECT_EQ(images, original);
}

// -1 and 6 are the nearest values on either side of the valid range 0 to 5.
TEST(UserSettings, correctionTypeOutsideTheEnumerationIsRefused) {
  EXPECT_NO_THROW(UserSettings{CorrectionType::SkySensorWithProvidedIlluminationModel}.check());
  for (const int type : {-1, 6}) {
    SCOPED_TRACE(type);
    const UserSettings settings{static_cast<CorrectionType>(type)};
    try {
      settings.check();
      // Unlike FAIL, this does not return, so the rest of the loop still runs.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()),
                "UserSettings.correctionType must be one of 0 (None) to 5 "
                "(SkySensorWithProvidedIlluminationModel), not " +
                    std::to_string(type));
    }
    BandImages images{filled(2, 3, 0.5f)};
    const BandImages original = images;
    // The settings are refused before any pixel is touched, so the images must come back
    // unchanged.
    EXPECT_THROW(correct(Inputs{}, settings, images, {0, 0}), std::invalid_argument);
    EXPECT_EQ(images, original);
  }
}

TEST(Correct, basicCameraGivesRadiance) {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(1, 2, 2);
  inputs.sensorInfo.camera.fNumber = 2.0f;
  inputs.sensorInfo.camera.exposureTime = 0.01f;
  inputs.sensorInfo.camera.darkCurrent = {DarkLevelPattern::Constant(1, 1, 100)};
  // With a scale of 1 / 1000 the pixel value 0.6 stands for 600 raw counts, the unit in which the
  // dark level of 100 is given.
  inputs.normalization = {1.0 / 1000, 0.0};
  BandImages images{filled(2, 2, 0.6f)};
  correct(inputs, {CorrectionType::Camera}, images, {0, 0});
  // (600 - 100) * 2^2 / (0.01 * 100)
  EXPECT_TRUE(images[0].isApprox(filled(2, 2, 2000.0f), 1e-5f));
}

TEST(Correct, largeWindowsFollowThePixelFormula) {
  // A large window at an offset into a repeated 2 x 2
  // dark-level pattern: every pixel is masked or corrected exactly as it would be alone.
  Inputs inputs;
  Camera& camera = inputs.sensorInfo.camera;
  camera = testing::makeCamera(3, 1000, 1200);
  camera.fNumber = 2.8f;
  camera.exposureTime = 0.002f;
  camera.sensitivity = {1.0f, 2.0f, 4.0f};
  const DarkLevelPattern pattern = (DarkLevelPattern(2, 2) << 1000, 1010, 1020, 1030).finished();
  camera.darkCurrent = {pattern, pattern, pattern};
  const double scale = 1.0 / 65535;
  inputs.normalization = {scale, 0.0};
  // Both offsets are odd, so the window's first pixel falls on pattern entry (1, 1), level 1030.
  // Ignoring the offset would pick 1000, and swapping x and y would go unnoticed in the pattern.
  const Eigen::Vector2i offset(37, 51);
  BandImage band(900, 1100);
  for (Eigen::Index i = 0; i < band.size(); ++i) {
    // 7919 and 70000 share no factor, so the values run through all counts from 0 to 69999. Those
    // from 65535 up, about 6 percent, are saturated, and the lowest ones fall under the dark
    // level.
    band.data()[i] = static_cast<float>((i * 7919 % 70000) * scale);  // some saturated
  }
  const BandImages original(3, band);
  BandImages images = original;
  correct(inputs, {CorrectionType::Camera}, images, offset);

  int corrected = 0;
  for (std::size_t b = 0; b < images.size(); ++b) {
    // fNumber squared over exposure, scaled sensitivity and ISO 100. The sensitivities 1, 2 and 4
    // give each band its own factor, so mixed-up bands would show.
    const double factor = double(camera.fNumber) * camera.fNumber /
                          ((double(camera.exposureTime) * (camera.sensitivity[b] * scale)) * 100);
    for (Eigen::Index row = 0; row < band.rows(); ++row) {
      for (Eigen::Index col = 0; col < band.cols(); ++col) {
        const float value = original[b](row, col);
        const auto level =
            static_cast<float>(pattern((row + offset.y()) % 2, (col + offset.x()) % 2));
        // The dark level is normalised in single precision, like the pixels, because the masking
        // comparison below has to decide the same way for values right at the threshold.
        const float dark = level * static_cast<float>(scale) + 0.0f;
        const float result = images[b](row, col);
        // A value equal to the dark level or to 1.0 is already masked; both limits are inclusive.
        if (value <= dark || value >= 1.0f) {
          ASSERT_TRUE(std::isnan(result)) << b << ":" << row << "," << col;
          continue;
        }
        ASSERT_FLOAT_EQ(result, (value - dark) * static_cast<float>(factor))
            << b << ":" << row << "," << col;
        ++corrected;
      }
    }
  }
  // Three bands are processed, so at least a third of all pixels must have been corrected and not
  // just masked.
  EXPECT_GT(corrected, static_cast<int>(band.size()));
}

// Correction works in place without rollback: an error in a late step leaves the results of
// earlier steps in the images, so a caller must not go on using them as originals.
TEST(Correct, failureLeavesImagesPartlyCorrected) {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(1, 2, 2);
  inputs.normalization = {1.0, 0.25};
  inputs.reflectanceTargetResult.sensitivities = {1.0, 1.0};  // two bands for a 1-band camera
  BandImages images{filled(2, 2, 0.5f)};
  try {
    correct(inputs, {CorrectionType::Camera}, images, {0, 0});
    FAIL();
  } catch (const InvalidData& error) {
    // rfind with position 0 can match only at the start, which makes this a test for the message's
    // prefix.
    EXPECT_EQ(std::string(error.what()).rfind("Correcting for target sensitivity", 0), 0u);
  }
  EXPECT_NE(images[0](0, 0), 0.5f);  // the dark and optical steps ran before the failure
}

// Each case starts from valid inputs for a 3 x 5 camera and breaks one thing, so the error can be
// traced to that change. The lambdas capture nothing, which lets them convert to plain function
// pointers.
TEST(Correct, badInputsGiveTypedErrors) {
  struct Case {
    const char* name;
    void (*change)(Inputs&, BandImages&);
  };
  const Case cases[] = {
      {"no images", [](Inputs&, BandImages& images) { images.clear(); }},
      {"dark list length",
       [](Inputs& inputs, BandImages&) {
         inputs.sensorInfo.camera.darkCurrent = {DarkLevelPattern::Constant(1, 1, 1),
                                                 DarkLevelPattern::Constant(1, 1, 1)};
       }},
      {"window past the dark map",
       [](Inputs& inputs, BandImages&) {
         // A 2 x 2 pattern does not fit a whole number of times into 3 x 5 pixels, while it does
         // fit the 1000 x 1200 sensor of largeWindowsFollowThePixelFormula.
         inputs.sensorInfo.camera.darkCurrent = {(DarkLevelPattern(2, 2) << 1, 2, 3, 4).finished()};
       }},
      {"zero exposure",
       [](Inputs& inputs, BandImages&) { inputs.sensorInfo.camera.exposureTime = 0.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs inputs;
    inputs.sensorInfo.camera = testing::makeCamera(1, 3, 5);
    BandImages images{filled(3, 5, 0.5f)};
    c.change(inputs, images);
    EXPECT_THROW(correct(inputs, {CorrectionType::Camera}, images, {0, 0}), Error);
  }
}

// Initialisation may be nested: a second init before any finalize is accepted, and so is one
// finalize for each init.
TEST(Correct, initAndFinalizeBalance) {
  EXPECT_NO_THROW(init());
  EXPECT_NO_THROW(init());
  EXPECT_NO_THROW(finalize());
  EXPECT_NO_THROW(finalize());
}

// Band 1 (Blue) of the MicaSense RedEdge panel capture, its values written down from
// `exiv2 -pa IMG_0000_1.tif`.
constexpr double kA1 = 0.00014648541280593884;
constexpr float kA2 = 1.1794106515704275e-07f;
constexpr float kA3 = 1.3974330853826152e-06f;
constexpr float kFNumber = 2.8f;
constexpr float kExposureTime = 0.0004725f;
// Coefficients for the powers 1 to 6 of the radius. The constant term 1 is not among them and has
// to be added wherever the polynomial is used.
constexpr double kVignettingTerms[] = {-3.1881909875334841e-05, 1.1380741452056501e-07,
                                       -2.7776829778142425e-09, 9.9811849813010472e-12,
                                       -1.4703936738578638e-14, 7.3340972308102223e-18};
// The centre is in pixels, x along the columns and y along the rows.
constexpr float kVignettingCentreX = 676.70297314975903f;
constexpr float kVignettingCentreY = 480.44509105905604f;
constexpr float kBlackLevel = 4800.0f;

Inputs micaSensePanelInputs() {
  Inputs inputs;
  Camera& c = inputs.sensorInfo.camera;
  c.width = 1280;
  c.height = 960;
  c.channelCount = 1;
  c.pixelType = 2;
  c.bands = {{475, 20}};
  c.exposureTime = kExposureTime;
  c.fNumber = kFNumber;
  c.iso = 100;
  c.darkCurrent = {DarkLevelPattern::Constant(2, 2, static_cast<std::int32_t>(kBlackLevel))};
  // The metadata reader folds a1 into the sensitivity: fNumber^2 / (a1 * 100 pi).
  const double fNumber = kFNumber;
  // This comes to about 170.4. Since the corrector divides fNumber squared by the sensitivity, the
  // fNumber cancels out and a1 * 100 pi remains as a factor.
  c.sensitivity = {static_cast<float>(fNumber * fNumber / (kA1 * 314.1592653589793))};
  c.cameraModel = MicaSense3kModel{kA2, kA3};
  Eigen::VectorXf coefficients(7);
  coefficients(0) = 1.0f;
  // The terms shift up by one place, because index 0 holds the constant.
  for (int k = 0; k < 6; ++k) coefficients(k + 1) = static_cast<float>(kVignettingTerms[k]);
  c.vignetting = RadialPolynomialVignettingData{
      coefficients, Eigen::Vector2f(kVignettingCentreX, kVignettingCentreY)};
  inputs.normalization = {1.0 / 65535, 0.0};
  return inputs;
}

// Returns the raw counts as floats, without scaling, or an empty matrix when the file cannot be
// read; callers must test for that.
cv::Mat readPanelBand() {
  const std::string path =
      std::string(QUARN_SHARED_DATA_DIR) + "/micasense-rededge-3/0000SET/000/IMG_0000_1.tif";
  // Without IMREAD_UNCHANGED OpenCV would reduce the 16-bit values to 8 bits.
  cv::Mat raw = cv::imread(path, cv::IMREAD_UNCHANGED);
  if (raw.empty()) return raw;
  // An ASSERT cannot be used here, since it returns without a value and this function must return
  // one.
  EXPECT_EQ(raw.type(), CV_16UC1);
  cv::Mat values;
  raw.convertTo(values, CV_32F);
  return values;
}

BandImage toBandImage(const cv::Mat& image) {
  BandImage result(image.rows, image.cols);
  // The header only points at the memory of result, so copyTo fills the band image directly. This
  // holds while size and type agree: an input that is not CV_32F would make copyTo allocate a new
  // buffer and leave result unfilled.
  cv::Mat header(image.rows, image.cols, CV_32F, result.data());
  image.copyTo(header);
  return result;
}

cv::Mat panelMask(const cv::Size& size) {
  // The reflective area's published corners.
  const std::vector<cv::Point> corners = {{809, 613}, {648, 615}, {646, 454}, {808, 452}};
  cv::Mat mask = cv::Mat::zeros(size, CV_8U);
  cv::fillConvexPoly(mask, corners, cv::Scalar(255));
  return mask;
}

TEST(CorrectMicaSense, panelRadianceMatchesThePublishedValue) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const cv::Mat raw = readPanelBand();
  if (raw.empty()) GTEST_SKIP() << "panel capture not available";
  const cv::Mat mask = panelMask(raw.size());
  // Checks the input first: a mean of 45406 within 1 percent shows that the right file and area
  // are being read, before the correction is judged.
  const double rawMean = cv::mean(raw, mask)[0];
  RecordProperty("rawPanelMean", std::to_string(rawMean));
  EXPECT_NEAR(rawMean, 45406.0, 45406.0 * 0.01);

  const Inputs inputs = micaSensePanelInputs();
  // Dividing by 65535 matches the normalization scale in the inputs; the two must agree, as the
  // corrector uses that scale to relate pixels to raw counts.
  BandImages images{toBandImage(raw / 65535.0)};
  correct(inputs, {CorrectionType::Camera}, images, {0, 0});

  // The published radiance L (W/m²/sr/nm) comes from L = (raw - black) / V / 65536 * a1 /
  // (gain * t_row); our sensitivity carries 1 / (100 pi) where the maker's has 1 / 100, so
  // the corrected value is pi * L.
  const double expected = M_PI * 0.170284;
  // Wraps the corrected pixels without copying, so images must stay alive and keep its size while
  // this matrix is used.
  const cv::Mat corrected(raw.rows, raw.cols, CV_32F, images[0].data());
  // NaN differs from itself, so the comparison marks exactly the masked pixels. A single one
  // inside the panel would also turn the mean below into NaN.
  EXPECT_EQ(cv::countNonZero((corrected != corrected) & mask), 0);  // nothing masked on the panel
  const double panelMean = cv::mean(corrected, mask)[0];
  RecordProperty("correctedPanelMean", std::to_string(panelMean));
  EXPECT_NEAR(panelMean, expected, expected * 0.02);
  // pi * 0.170284 is about 0.53496; this confirms the constant itself, apart from the image.
  EXPECT_NEAR(expected, 0.5350, 1e-4);
}

TEST(CorrectMicaSense, agreesWithTheArithmeticWrittenWithOpenCv) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const cv::Mat raw = readPanelBand();
  if (raw.empty()) GTEST_SKIP() << "panel capture not available";
  const Inputs inputs = micaSensePanelInputs();
  const Camera& camera = inputs.sensorInfo.camera;

  cv::Mat normalised;
  raw.convertTo(normalised, CV_32F, 1.0 / 65535);
  BandImages images{toBandImage(normalised)};
  correct(inputs, {CorrectionType::Camera}, images, {0, 0});

  cv::Mat reference;
  // The black level is scaled in single precision, so that rounding stays close to that of the
  // corrector.
  cv::subtract(normalised, cv::Scalar(kBlackLevel * static_cast<float>(1.0 / 65535)), reference);
  cv::Mat inverseVignetting(raw.size(), CV_32F);
  for (int row = 0; row < raw.rows; ++row) {
    for (int col = 0; col < raw.cols; ++col) {
      const double r =
          std::hypot(col - double(kVignettingCentreX), row - double(kVignettingCentreY));
      double v = 0.0;
      // Horner's scheme from the highest term down: each pass adds a coefficient and multiplies by
      // r, so the last one ends as the factor of r to the first power. At the centre r is 0, v
      // stays 0 and the pixel is left as it is.
      for (int k = 5; k >= 0; --k) v = (v + kVignettingTerms[k]) * r;
      inverseVignetting.at<float>(row, col) = static_cast<float>(1.0 / (1.0 + v));
    }
  }
  cv::multiply(reference, inverseVignetting, reference);
  const double sensitivity = double(camera.sensitivity[0]) * (1.0 / 65535) * 65536.0;
  for (int row = 0; row < raw.rows; ++row) {
    // Later rows are exposed longer: row 0 gets 0.0004725 s, while row 959 gets about 0.000585 s,
    // which lowers its factor by roughly a fifth.
    const double t = double(kExposureTime) + row * double(kA2) - row * double(kA3) * kExposureTime;
    const double factor = double(kFNumber) * kFNumber / (t * sensitivity * 100.0);
    // row returns a view onto the same memory, so the multiplication below changes reference
    // itself.
    cv::Mat line = reference.row(row);
    cv::multiply(line, cv::Scalar(factor), line);
  }

  const cv::Mat corrected(raw.rows, raw.cols, CV_32F, images[0].data());
  int compared = 0;
  for (int row = 0; row < raw.rows; ++row) {
    for (int col = 0; col < raw.cols; ++col) {
      const float value = raw.at<float>(row, col);
      const float ours = corrected.at<float>(row, col);
      // The limits are tested on the untouched raw counts, and both are inclusive, as in the
      // masking steps. The reference holds ordinary numbers at these pixels, so they must be left
      // out of the comparison.
      if (value <= kBlackLevel || value >= 65535.0f) {
        EXPECT_TRUE(std::isnan(ours)) << row << "," << col;  // badly exposed
        continue;
      }
      const float theirs = reference.at<float>(row, col);
      // The tolerance is relative, 1e-5 of the value, but never below 1e-7. Pixels just above the
      // black level come out near zero, where a purely relative limit would be too strict for
      // single precision.
      ASSERT_NEAR(ours, theirs, 1e-5 * std::max(std::abs(theirs), 1e-2f)) << row << "," << col;
      ++compared;
    }
  }
  // More than half of the 1280 x 960 pixels must have been compared, so the test cannot pass by
  // masking nearly everything.
  EXPECT_GT(compared, raw.rows * raw.cols / 2);
}

}  // namespace
}  // namespace velmora::radiometry::optical
