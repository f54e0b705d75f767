/*
 * Exercises the gamma, vignetting, sky and reflectance target correctors on images small enough to
 * check by hand, plus one large image for the gamma table. Helpers build a corrector already
 * loaded with its data sources, and each test then calls apply() with a window offset. Gamma looks
 * levels up in a table, vignetting and target multiply by stored inverses, and sky divides by
 * irradiance. Unusable shapes, counts or scales raise InvalidData, while data that was not
 * supplied raises MissingData.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/corrector/GammaRelinearization.h"
#include "Velmora/radiometry/optical/corrector/ReflectanceTarget.h"
#include "Velmora/radiometry/optical/corrector/SkyModel.h"
#include "Velmora/radiometry/optical/corrector/Vignetting.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"
#include "Velmora/radiometry/tests/TestSupport.h"

namespace velmora::radiometry::optical {
namespace {

using testing::filled;

// Gives every channel the same transform, with channels setting both the band count and the number
// of transforms. loadingScale is the scale the corrector inverts to get from a pixel back to a
// level: with the default, 0.5 becomes level 32767.5.
testing::Prepared<corrector::GammaRelinearization> makeGamma(double exponent,
                                                             double loadingScale = 1.0 / 65535,
                                                             std::int32_t pixelType = 2,
                                                             long channels = 1) {
  Camera camera = testing::makeCamera(channels);
  camera.pixelType = pixelType;
  camera.gammaTransforms.assign(channels, GammaTransform{65535.0, 0.0, exponent});
  testing::Prepared<corrector::GammaRelinearization> gamma(
      {std::make_shared<datasource::ImageNormalization>(
           velmora::ioimage::LinearTransformation{1.0 / 65535, 0.0},
           velmora::ioimage::LinearTransformation{loadingScale, 0.0}),
       testing::sensorSource(camera), testing::settingsSource(CorrectionType::Camera)});
  return gamma;
}

TEST(GammaRelinearization, valuesBecomeTheirLinearLevel) {
  struct Case {
    double exponent;
    float in, out;
  };
  // Level 32767.5 is cut to entry 32767, which is why exponent 1 gives 32767 / 65535 and not
  // exactly 0.5. Exponent 2 squares that ratio, giving about 0.24999.
  const Case cases[] = {{1.0, 0.5f, 32767.0f / 65535}, {2.0, 0.5f, 0.24999f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exponent);
    const auto gamma = makeGamma(c.exponent);
    ASSERT_TRUE(gamma.isApplicable());
    BandImages images{filled(1, 1, c.in)};
    gamma.apply(images, {0, 0});
    EXPECT_NEAR(images[0](0, 0), c.out, 1e-5);
  }
}

TEST(GammaRelinearization, levelsOutsideTheTableStayInside) {
  const auto gamma = makeGamma(1.0);
  // Converting NaN or an out-of-range float to an integer index is undefined in C++, so the
  // corrector must deal with these first. NaN stays NaN, values below the range take the first
  // entry, and those above take the last: 2.0 would be level 131070 and is held at 65535.
  BandImages images{(BandImage(1, 5) << NAN, -0.5f, 2.0f, INFINITY, -INFINITY).finished()};
  gamma.apply(images, {0, 0});
  EXPECT_TRUE(std::isnan(images[0](0, 0)));
  EXPECT_EQ(images[0](0, 1), 0.0f);
  EXPECT_FLOAT_EQ(images[0](0, 2), 1.0f);
  EXPECT_FLOAT_EQ(images[0](0, 3), 1.0f);
  EXPECT_EQ(images[0](0, 4), 0.0f);

  // The float type has no level table of its own; the look-up still stays inside it.
  const auto floatGamma = makeGamma(1.0, 1.0, 3);
  // With a loading scale of 1 the pixels are levels themselves, so all three lie far outside any
  // table range used here.
  BandImages floats{(BandImage(1, 3) << 1e30f, -1e30f, 70000.0f).finished()};
  floatGamma.apply(floats, {0, 0});
  EXPECT_TRUE(floats[0].allFinite());
}

TEST(GammaRelinearization, largeImagesFollowTheTableAtEveryPixel) {
  // A full frame: every pixel must get its own entry.
  const auto gamma = makeGamma(2.2);
  // Indices run from 0 up to and including 65535, so the table needs at least 65536 entries.
  const std::vector<float> table = makeGammaLut(GammaTransform{65535.0, 0.0, 2.2}, 65535.0f);
  BandImage image(1000, 1200);
  const float specials[] = {NAN, -0.25f, 1.5f, INFINITY, -INFINITY};
  for (Eigen::Index i = 0; i < image.size(); ++i) {
    // Every 101st pixel takes the next special value. Elsewhere the odd factor 7919 shares no
    // divisor with 65536, so the levels are scattered and each one is reached. Adding 1e-7 lifts a
    // level by about 0.0066, enough to keep float rounding from cutting level k down to k - 1. The
    // product goes past 32 bits on this image, so it relies on a 64-bit Eigen::Index.
    image.data()[i] = i % 101 == 0 ? specials[(i / 101) % 5]
                                   : static_cast<float>((i * 7919 % 65536) / 65535.0 + 1e-7);
  }
  BandImages images{image};
  gamma.apply(images, {0, 0});
  for (Eigen::Index i = 0; i < image.size(); ++i) {
    const float value = image.data()[i];
    const float result = images[0].data()[i];
    if (std::isnan(value)) {
      ASSERT_TRUE(std::isnan(result)) << i;
      continue;
    }
    // The comparison is exact, so this must round as the corrector does: multiply in double,
    // narrow to float, clamp, cut to an index, then divide in double. A value of 1.5 gives 98302.5
    // and ends at entry 65535.
    const auto level = static_cast<float>(static_cast<double>(value) * 65535.0);
    const float clamped = level > 0.0f ? (level < 65535.0f ? level : 65535.0f) : 0.0f;
    const auto expected =
        static_cast<float>(static_cast<double>(table[static_cast<std::size_t>(clamped)]) / 65535);
    ASSERT_EQ(result, expected) << i;
  }
}

TEST(GammaRelinearization, nullScaleAndCountMismatch) {
  BandImages images{filled(1, 1, 0.5f)};
  try {
    // A loading scale of 1e-8 already counts as null, so it has no inverse.
    makeGamma(1.0, 1e-8).apply(images, {0, 0});
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(), "Inverse of LinearTransformation not defined for null scale value.");
  }
  BandImages empty{BandImage()};
  // An image without pixels passes even with the null scale that was refused above.
  EXPECT_NO_THROW(makeGamma(1.0, 1e-8).apply(empty, {0, 0}));
  BandImages three{filled(1, 1, 0.5f), filled(1, 1, 0.5f), filled(1, 1, 0.5f)};
  try {
    // The scale is usable here, so only the count of three images against two transforms can fail.
    makeGamma(1.0, 1.0 / 65535, 2, 2).apply(three, {0, 0});
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(),
                 "Correcting for gamma transformation: invalid number of channels, found 3 but "
                 "expected 2 from image metadata");
  }
}

TEST(Vignetting, multipliesByTheWindowOfTheInverseMap) {
  Camera camera = testing::makeCamera(1, 10, 10);
  // A single constant coefficient makes the vignetting 0.5 everywhere, so the inverse map is 2 at
  // each pixel whatever the window.
  camera.vignetting =
      RadialPolynomialVignettingData{Eigen::VectorXf::Constant(1, 0.5f), Eigen::Vector2f::Zero()};
  testing::Prepared<corrector::Vignetting> vignetting(
      {std::make_shared<datasource::VignettingModel>(*createVignettingModel(camera, nullptr)),
       testing::settingsSource(CorrectionType::Camera)});
  ASSERT_TRUE(vignetting.isApplicable());
  // Two images share the one map; unlike dark current, vignetting is not tied to the number of
  // bands.
  BandImages images{filled(4, 4, 1.5f), filled(4, 4, 0.25f)};
  vignetting.apply(images, {3, 5});
  EXPECT_EQ(images[0], filled(4, 4, 3.0f));
  EXPECT_EQ(images[1], filled(4, 4, 0.5f));

  BandImages past{filled(4, 4, 1.0f)};
  // The window would end at 7 + 4 = 11 on a map of size 10. It is refused before any pixel is
  // multiplied.
  EXPECT_THROW(vignetting.apply(past, {7, 5}), InvalidData);
  EXPECT_EQ(past[0], filled(4, 4, 1.0f));

  corrector::Vignetting withoutMap;
  try {
    withoutMap.apply(images, {0, 0});
    FAIL();
  } catch (const MissingData& error) {
    EXPECT_STREQ(error.what(), "Missing inverse vignetting map");
  }
}

// Irradiance 0.5 on the horizontal and, onto surfaces, the z component of each normal.
class TestSky : public ISkyModel {
 public:
  double horizontalDownwellingIrradiance(long, const Location&, const Band& band) const override {
    // A band with wavelength 0 makes the sky fail on demand, so a test can follow the error
    // through the corrector.
    if (band.centralWavelength == 0) throw MissingData("no constant for band");
    return 0.5;
  }
  Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>
  downwellingIrradianceOntoSurface(long, const Location&, const Band&,
                                   const SurfaceNormalMap& normals) const override {
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> result(normals.rows(),
                                                                                  normals.cols());
    // The flat index pairs each normal with its own result only while both matrices share the same
    // storage order.
    for (Eigen::Index i = 0; i < normals.size(); ++i) result.data()[i] = normals.data()[i].z();
    return result;
  }
};

// Without normals no SurfaceNormals source is added, and the corrector falls back to horizontal
// irradiance. The sky comes in by reference, so callers keep it alive longer than the corrector.
testing::Prepared<corrector::SkyModel> makeSkyCorrector(const ISkyModel& sky, CorrectionType type,
                                                        const SurfaceNormalMap* normals,
                                                        std::vector<Band> bands) {
  // The size has to be read before the next statement moves bands away.
  Camera camera = testing::makeCamera(static_cast<long>(bands.size()));
  camera.bands = std::move(bands);
  datasource::DataSources sources{std::make_shared<datasource::SkyModel>(sky),
                                  testing::sensorSource(camera), testing::settingsSource(type)};
  if (normals) sources.push_back(std::make_shared<datasource::SurfaceNormals>(*normals));
  testing::Prepared<corrector::SkyModel> corrector(sources);
  return corrector;
}

TEST(SkyModelCorrector, applicableOnlyForSkySensorTypes) {
  const TestSky sky;
  struct Case {
    CorrectionType type;
    bool applicable;
  };
  const Case cases[] = {{CorrectionType::None, false},
                        {CorrectionType::Camera, false},
                        {CorrectionType::SkySensorWithoutAngle, true},
                        {CorrectionType::SkySensorWithAnglePoseFromCamera, true},
                        {CorrectionType::SkySensorWithAnglePoseFromIMU, true},
                        {CorrectionType::SkySensorWithProvidedIlluminationModel, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.type));
    EXPECT_EQ(makeSkyCorrector(sky, c.type, nullptr, {{475, 20}}).isApplicable(), c.applicable);
  }
  // A sky sensor setting is not enough by itself; the sky source must be present too.
  testing::Prepared<corrector::SkyModel> withoutSky(
      {testing::settingsSource(CorrectionType::SkySensorWithoutAngle)});
  EXPECT_FALSE(withoutSky.isApplicable());
}

TEST(SkyModelCorrector, dividesByHorizontalOrSurfaceIrradiance) {
  const TestSky sky;
  const auto horizontal =
      makeSkyCorrector(sky, CorrectionType::SkySensorWithoutAngle, nullptr, {{475, 20}, {560, 20}});
  // Dividing by the horizontal 0.5 doubles both bands: 0.25 becomes 0.5 and 1.0 becomes 2.0.
  BandImages images{filled(2, 2, 0.25f), filled(2, 2, 1.0f)};
  horizontal.apply(images, {0, 0});
  EXPECT_EQ(images[0], filled(2, 2, 0.5f));
  EXPECT_EQ(images[1], filled(2, 2, 2.0f));

  SurfaceNormalMap normals(1, 2);
  // TestSky returns z as the irradiance, so pixels of 1.0 become 1 / 0.25 = 4 and 1 / 2 = 0.5.
  normals(0, 0) = Eigen::Vector3f(0, 0, 0.25f);
  normals(0, 1) = Eigen::Vector3f(0, 0, 2.0f);
  const auto onto = makeSkyCorrector(sky, CorrectionType::SkySensorWithAnglePoseFromCamera,
                                     &normals, {{475, 20}});
  BandImages surface{filled(1, 2, 1.0f)};
  onto.apply(surface, {0, 0});
  EXPECT_EQ(surface[0](0, 0), 4.0f);
  EXPECT_EQ(surface[0](0, 1), 0.5f);
  // Surface irradiance exists per normal, so a 2 x 2 image does not fit the 1 x 2 normals.
  BandImages wrongSize{filled(2, 2, 1.0f)};
  EXPECT_THROW(onto.apply(wrongSize, {0, 0}), InvalidData);
}

TEST(SkyModelCorrector, skyErrorsAndCountMismatchPass) {
  const TestSky sky;
  BandImages images{filled(1, 1, 1.0f)};
  // Wavelength 0 makes TestSky throw MissingData, which must leave apply() as that type and not as
  // InvalidData.
  EXPECT_THROW(makeSkyCorrector(sky, CorrectionType::SkySensorWithoutAngle, nullptr, {{0, 0}})
                   .apply(images, {0, 0}),
               MissingData);
  BandImages two{filled(1, 1, 1.0f), filled(1, 1, 1.0f)};
  EXPECT_THROW(makeSkyCorrector(sky, CorrectionType::SkySensorWithoutAngle, nullptr, {{475, 20}})
                   .apply(two, {0, 0}),
               InvalidData);
}

TEST(ReflectanceTargetCorrector, multipliesByInverseSensitivities) {
  // The sensitivities 0.5 and 2.0 are applied as factors 2 and 0.5, one per image, so the single
  // image further down is refused.
  testing::Prepared<corrector::ReflectanceTarget> target(
      {std::make_shared<datasource::ReflectanceTarget>(ReflectanceTargetResult{{0.5, 2.0}}),
       testing::settingsSource(CorrectionType::Camera)});
  ASSERT_TRUE(target.isApplicable());
  BandImages images{filled(2, 2, 1.0f), filled(2, 2, 1.0f)};
  target.apply(images, {0, 0});
  EXPECT_EQ(images[0], filled(2, 2, 2.0f));
  EXPECT_EQ(images[1], filled(2, 2, 0.5f));
  BandImages one{filled(1, 1, 1.0f)};
  EXPECT_THROW(target.apply(one, {0, 0}), InvalidData);

  testing::Prepared<corrector::ReflectanceTarget> none(
      {testing::settingsSource(CorrectionType::Camera)});
  EXPECT_FALSE(none.isApplicable());
  // Without a target the same image raises MissingData, not the InvalidData of a wrong count.
  EXPECT_THROW(none.apply(one, {0, 0}), MissingData);
}

}  // namespace
}  // namespace velmora::radiometry::optical
