/*
 * Checks what lens classes share through their common base: default size, names, choice of
 * parameters, equality, resizing and shared ownership. Small perspective and spherical cameras act
 * as concrete examples, and most values are compared exactly because they should be copied, not
 * computed.
 */
#include "Velmora/camera/model/AbstractCamera.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "Velmora/camera/lens/PerspectiveCamera.h"
#include "Velmora/camera/lens/SphericalCamera.h"

namespace velmora {
namespace {

TEST(AbstractCamera, defaultSizeIsFullFrameSensor) {
  const PerspectiveCamera0 camera(-1, -1);
  EXPECT_EQ(camera.width(), 8000);
  EXPECT_EQ(camera.height(), 6000);
  EXPECT_DOUBLE_EQ(camera.pixelSize(), 4.5);
  EXPECT_EQ(camera.sensorModel(), SensorModel::PERSPECTIVE);
  std::ostringstream os;
  os << camera;
  // The sensor size follows from the pixel size: 8000 * 4.5 micrometres is 36 mm and 6000 * 4.5 is
  // 27 mm. The text is cut before the focal length, which is not part of this check.
  EXPECT_EQ(os.str().substr(0, os.str().find(" focal")),
            "PerspectiveCamera0 CAMERA nrCols*nrRows 8000*6000 sx*sy [mm]: 36*27 ");
}

TEST(AbstractCamera, invalidSizesThrowNamingTheStoredSize) {
  struct Case {
    int width, height;
    const char* message;
  };
  // Each -1 is replaced on its own before the size is checked, so (-1, 0) is reported as 8000 x 0.
  // Another negative value such as -5 is reported as given.
  const Case cases[] = {
      {-1, 0, "Trying to construct an AbstractCamera of invalid image dimensions 8000 x 0"},
      {0, -1, "Trying to construct an AbstractCamera of invalid image dimensions 0 x 6000"},
      {-5, 10, "Trying to construct an AbstractCamera of invalid image dimensions -5 x 10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      SphericalCamera camera(c.width, c.height);
      FAIL() << "no exception";
    } catch (const std::domain_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(AbstractCamera, namesAndUniqueName) {
  PerspectiveCamera0 camera(100, 80);
  EXPECT_EQ(camera.cameraName(), "undefined");
  // The number in brackets is the sensor id plus one. The unset id is the largest 64-bit value and
  // wraps to 0; id 4 shows as 5.
  EXPECT_EQ(camera.cameraUniqueName(), "undefined(0)");
  camera.setSensorID(4);
  EXPECT_EQ(camera.cameraUniqueName(), "undefined(5)");
  // An empty base makes the camera name serve as the base too.
  camera.setCameraName("Alpha", "");
  EXPECT_EQ(camera.cameraName(), "Alpha");
  EXPECT_EQ(camera.uniqueNameBase(), "Alpha");
  camera.setCameraName("Alpha", "Base");
  EXPECT_EQ(camera.cameraUniqueName(), "Base(5)");
}

TEST(AbstractCamera, setParametersCopiesTheSelection) {
  PerspectiveCamera3 camera(1000.0, 500.0, 400.0, 0.1, 0.2, 0.3, 1000, 800);
  // The parameter order is focal, rd1, rd2, cx, cy, rd3. LEADING takes the first three, so the 9.0
  // entries must not appear until ALL_PRIOR copies all six.
  const double leading[] = {1200.0, -0.1, -0.2, 9.0, 9.0, 9.0};
  camera.setParameters(leading, OptimIntType::LEADING, false);
  EXPECT_EQ(camera.params(), (std::vector<double>{1200.0, -0.1, -0.2, 500.0, 400.0, 0.3}));
  camera.setParameters(leading, OptimIntType::NONE, false);
  EXPECT_EQ(camera.params()[3], 500.0);
  camera.setParameters(leading, OptimIntType::ALL_PRIOR, false);
  EXPECT_EQ(camera.params(), (std::vector<double>(leading, leading + 6)));

  PerspectiveCamera0 single(1000.0, 500.0, 400.0, 1000, 800);
  // Without distortion LEADING covers the focal length alone, so one value is enough here.
  const double focal[] = {900.0};
  single.setParameters(focal, OptimIntType::LEADING, false);
  EXPECT_EQ(single.params(), (std::vector<double>{900.0, 500.0, 400.0}));
}

TEST(AbstractCamera, equalityIsExact) {
  PerspectiveCamera0 a(1000.0, 500.0, 400.0, 1000, 800);
  a.setPixelSize(3.0);
  PerspectiveCamera0 b = a;
  EXPECT_EQ(a, b);
  // Neighbouring doubles near 3 are about 4.4e-16 apart, so adding 1e-15 does give a different
  // number, which a tolerant comparison would miss.
  b.setPixelSize(3.0 + 1e-15);
  EXPECT_NE(a, b);
  EXPECT_EQ(SphericalCamera(100, 50), SphericalCamera(100, 50));
  EXPECT_NE(SphericalCamera(100, 50), SphericalCamera(101, 50));
  b = a;
  b.setSensorID(3);
  EXPECT_NE(a, b);
  EXPECT_NE(a, PerspectiveCamera3(1000.0, 500.0, 400.0, 0, 0, 0, 1000, 800));
}

TEST(AbstractCamera, setImageSizeKeepsPixelSize) {
  SphericalCamera camera(100, 50);
  const double pixelSize = camera.pixelSize();
  camera.setImageSize(200, 100);
  EXPECT_EQ(camera.width(), 200);
  EXPECT_EQ(camera.pixelSize(), pixelSize);
  EXPECT_THROW(camera.setImageSize(0, 100), std::domain_error);
}

TEST(AbstractCamera, constReferencesShareOwnership) {
  const std::vector<std::shared_ptr<AbstractCamera>> cameras = {
      std::make_shared<SphericalCamera>(10, 5), std::make_shared<PerspectiveCamera0>(10, 5)};
  const auto refs = makeAbstractCameraCRefs(cameras);
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[0].get(), cameras[0].get());
  EXPECT_EQ(refs[1].get(), cameras[1].get());
  // One owner is the vector and the other is the reference made from it.
  EXPECT_EQ(cameras[0].use_count(), 2);
}

TEST(AbstractCamera, defaultErrorScaleIsFocalLength) {
  // The argument 17.0 has no influence on the result, which is the focal length.
  EXPECT_EQ(PerspectiveCamera0(1234.0, 1, 1, 10, 10).getErrorMeasureScalingFactor(17.0), 1234.0);
}

}  // namespace
}  // namespace velmora
