/*
 * Tests how lens parameters are read from image metadata alone, with a Cameradb whose documents
 * are default-constructed. extractDJI works from the dewarp flag and either the calibrated values
 * or the dewarp string, while extractSpecialized works from the perspective or fisheye
 * description. Both return whether they succeeded and write the lens and its type to output
 * arguments. The expected numbers are in pixels, so they show which inputs are converted.
 */
#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"

namespace quarn::cameradb {
namespace {

using cameralens::CameraParameters;
using cameralens::CameraType;
using log::LogLevel;

class MetadataLens : public ::testing::Test {
 protected:
  const Cameradb m_db{CameraXmlStrings{}};
  CameraParameters<double> m_p;
  // Starts as a type that neither extraction produces here, so a type that was not written shows
  // up.
  CameraType m_type = CameraType::SPHERICAL;
};

TEST_F(MetadataLens, djiDewarpedImage) {
  image::Metadata m;
  // With flag 1 the calibrated focal length and centre are taken as they are, and the distortion
  // is zero.
  m.dewarpFlag = "1";
  m.calibratedFocalLength = 3666.67f;
  m.calibratedOpticalCenterX = 2736;
  m.calibratedOpticalCenterY = 1824;
  ASSERT_TRUE(m_db.extractDJI(m, m_p, m_type));
  EXPECT_EQ(m_type, CameraType::PERSPECTIVE);
  EXPECT_FLOAT_EQ(m_p.focal, 3666.67f);
  EXPECT_EQ(m_p.principalPoint, Eigen::Vector2d(2736, 1824));
  EXPECT_EQ(m_p.radial[2], 0.0);
}

TEST_F(MetadataLens, djiDewarpData) {
  image::Metadata m;
  m.width = 5472;
  m.height = 3648;
  m.dewarpFlag = "0";
  // The order is fx, fy, cx, cy, k1, k2, p1, p2 and an optional k3. The centre is an offset from
  // the image middle: 5472 / 2 + 10.97 = 2746.97 and 3648 / 2 - 22.08 = 1801.92.
  const std::string values =
      "3678.87,3678.87,10.97,-22.08,-0.26677,0.11499,0.000140932,-0.000349451";
  m.dewarpData = "2020-01-01;" + values + ",-0.0345675";
  ASSERT_TRUE(m_db.extractDJI(m, m_p, m_type));
  EXPECT_DOUBLE_EQ(m_p.focal, 3678.87);
  EXPECT_NEAR(m_p.principalPoint.x(), 2746.97, 1e-9);
  EXPECT_NEAR(m_p.principalPoint.y(), 1801.92, 1e-9);
  EXPECT_DOUBLE_EQ(m_p.radial[6], -0.0345675);
  EXPECT_DOUBLE_EQ(m_p.tangential[1], -0.000349451);
  // m_p still holds the k3 of the call before, so the zero expected below shows that a missing k3
  // is reset.
  m.dewarpData = "2020-01-01;" + values;
  ASSERT_TRUE(m_db.extractDJI(m, m_p, m_type));
  EXPECT_EQ(m_p.radial[6], 0.0);
}

TEST_F(MetadataLens, djiRejections) {
  struct Case {
    const char* flag;
    const char* data;
    const char* warning;  // nullptr: silent
  };
  // An empty flag or empty data is silent. Data must be two parts split by one semicolon, with at
  // least eight numbers in the second. The two format messages differ by a space before the colon:
  // the first is for the parts, the second for the number count.
  const Case cases[] = {
      {"", "d;1,2,3,4,5,6,7,8", nullptr},
      {"0", "", nullptr},
      {"2", "", "Unexpected dji DewarpFlag 2 . Please change"},
      {"true", "", "Unexpected dji DewarpFlag true"},
      {"0", "1,2,3,4,5,6,7,8", "Ignoring incorrectly formatted DewarpFlag value: "},
      {"0", "d;1,2,3,4,5,6,7,8;", "Ignoring incorrectly formatted DewarpFlag value: "},
      {"0", "d;1,2,3,4,5,6,7", "Ignoring incorrectly formatted DewarpFlag value : "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + " " + c.data);
    testing::LogCapture log(LogLevel::WARNING);
    image::Metadata m;
    m.dewarpFlag = c.flag;
    m.dewarpData = c.data;
    EXPECT_FALSE(m_db.extractDJI(m, m_p, m_type));
    EXPECT_EQ(log.count(LogLevel::WARNING), c.warning ? 1u : 0u);
    if (c.warning) {
      EXPECT_EQ(log.count(LogLevel::WARNING, c.warning), 1u);
    }
  }
}

// The camera XMP of micasense-rededge-3/0000SET/000/IMG_0001_1.tif as exiv2 -pa reports it.
image::Metadata redEdgeBlue() {
  image::Metadata m;
  m.model = "RedEdge";
  m.width = 1280;
  m.height = 960;
  // The resolution is about 266.67 pixels per millimetre and the principal point is in
  // millimetres, so 2.35363 * 266.67 gives about 627.6 pixels.
  m.focalPlaneXResolution = 266666667 / 1e6;
  m.focalPlaneYResolution = 266666667 / 1e6;
  m.modelType = "perspective";
  m.principalPoint = {2.35363, 1.79947};
  m.perspectiveFocalLength = 1449.3582467018371;
  m.perspectiveDistortion = {-0.09679655532374383, 0.14041893470790068, -0.022980842634993275,
                             0.00027583837742166351, 0.00066007295364609389};
  return m;
}

TEST_F(MetadataLens, redEdgeSampleTakesItsFocalLengthAsPixels) {
  ASSERT_TRUE(m_db.extractSpecialized(redEdgeBlue(), m_p, m_type));
  EXPECT_EQ(m_type, CameraType::PERSPECTIVE);
  EXPECT_NEAR(m_p.focal, 1449.36, 0.005);
  EXPECT_NEAR(m_p.principalPoint.x(), 627.6, 0.05);
  EXPECT_NEAR(m_p.principalPoint.y(), 479.9, 0.05);
  EXPECT_DOUBLE_EQ(m_p.radial[4], 0.14041893470790068);
  EXPECT_DOUBLE_EQ(m_p.tangential[0], 0.00027583837742166351);
}

TEST_F(MetadataLens, perspectiveFocalLengthRules) {
  struct Case {
    const char* model;
    const char* units;
    double focal35;
    int downscale;
    double expected;  // 0: rejected
  };
  const double res = 266666667 / 1e6;
  const double f = 1449.3582467018371;
  // Without units, the first model's focal length counts as pixels and the second's as
  // millimetres. An unknown unit falls back to the 35 mm equivalent, 24 * 1280 / 36 = 853.33, or
  // is rejected if there is none. A downscale of 1 halves the result, while 0 and 2 leave it
  // unchanged.
  const Case cases[] = {
      {"RedEdge-M", "", 0, 0, f},
      {"Altum", "", 0, 0, f * res},
      {"RedEdge", "mm", 0, 0, f * res},
      {"RedEdge", "px", 0, 0, 0},
      {"RedEdge", "px", 24, 0, 24 * 1280 / 36.0},
      {"RedEdge", "", 0, 1, f / 2},
      {"RedEdge", "", 0, 2, f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + "/" + c.units);
    testing::LogCapture log(LogLevel::ERROR);
    image::Metadata m = redEdgeBlue();
    m.model = c.model;
    m.perspectiveFocalLengthUnits = c.units;
    m.focalLength35mm = c.focal35;
    m.accurateDownscale = c.downscale;
    EXPECT_EQ(m_db.extractSpecialized(m, m_p, m_type), c.expected != 0);
    if (c.expected != 0) {
      EXPECT_DOUBLE_EQ(m_p.focal, c.expected);
    } else {
      EXPECT_EQ(
          log.count(LogLevel::ERROR, "Invalid XMP.Camera.perspectiveFocalLengthUnits value: px"),
          1u);
    }
  }
}

TEST_F(MetadataLens, fisheyeDescription) {
  image::Metadata m;
  m.modelType = "fisheye";
  m.focalPlaneXResolution = 100;
  m.focalPlaneYResolution = 200;
  m.principalPoint = {2, 3};
  m.fisheyePolynomial = {0, 1, 0.01, -0.1};
  m.fisheyeAffineMatrix = {1000, 0.5, 0.25, 1010};
  m.accurateDownscale = 1;
  ASSERT_TRUE(m_db.extractSpecialized(m, m_p, m_type));
  EXPECT_EQ(m_type, CameraType::FISHEYE);
  // Millimetres times resolution, halved by the downscale of 1: 2 * 100 / 2 = 100 and 3 * 200 / 2
  // = 300. The focal length is the first matrix value halved, and the aspect ratio is 1010 / 1000.
  EXPECT_EQ(m_p.principalPoint, Eigen::Vector2d(100, 300));
  EXPECT_EQ(m_p.focal, 500);
  EXPECT_DOUBLE_EQ(m_p.aspectRatio, 1.01);
  EXPECT_EQ(m_p.skew, Eigen::Vector2d(0.5, 0.25));
  // The leading polynomial coefficient is not stored, so radial[0] holds the second one and
  // radial[2] the fourth.
  EXPECT_EQ(m_p.radial[0], 1);
  EXPECT_EQ(m_p.radial[2], -0.1);

  // Three coefficients are too few, but the type is written before that is noticed: a false result
  // does not mean untouched outputs.
  m.fisheyePolynomial.pop_back();
  m_type = CameraType::SPHERICAL;
  EXPECT_FALSE(m_db.extractSpecialized(m, m_p, m_type));
  EXPECT_EQ(m_type, CameraType::FISHEYE);
  m.modelType = "";
  EXPECT_FALSE(m_db.extractSpecialized(m, m_p, m_type));
}

}  // namespace
}  // namespace quarn::cameradb
