/*
 * Feeds the DarkCurrent and BasicOpticalCamera correctors with hand-made data sources and applies
 * them to tiny float images whose results can be worked out by hand. The sources carry
 * normalisation, sensor, settings and, for dark current, a map built from the camera.
 * isApplicable() tells whether the correction would run; apply() changes the images in place and
 * throws InvalidData on input it cannot use.
 */
#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/corrector/BasicOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/DarkCurrent.h"
#include "Velmora/radiometry/tests/TestSupport.h"

namespace velmora::radiometry::optical {
namespace {

using testing::filled;

TEST(DarkCurrentCorrector, withoutMapsRemovesTheNormalisationOffset) {
  struct Case {
    double offset;
    bool applicable;
  };
  // The corrector starts to apply somewhere between offsets of 1e-17 and 1e-15. At 1e-15 it runs,
  // but a float near 0.5 cannot show so small a difference, so only the 0.25 case visibly changes
  // the pixels, from 0.5 to 0.25.
  const Case cases[] = {{0.0, false}, {1e-17, false}, {1e-15, true}, {0.25, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    testing::Prepared<corrector::DarkCurrent> dark(
        {testing::normalizationSource(1.0, c.offset),
         testing::settingsSource(CorrectionType::Camera)});
    EXPECT_EQ(dark.isApplicable(), c.applicable);
    if (!c.applicable) continue;
    BandImages images{filled(2, 2, 0.5f)};
    dark.apply(images, {0, 0});
    EXPECT_EQ(images[0], filled(2, 2, 0.5f - static_cast<float>(c.offset)));
  }
}

TEST(DarkCurrentCorrector, subtractsTheNormalisedWindowOfTheMap) {
  Camera camera = testing::makeCamera(1, 3, 5);
  camera.darkCurrent = {(DarkLevelPattern(2, 2) << 10, 20, 30, 40).finished()};
  const auto map = std::make_shared<datasource::DarkCurrentModel>(BasicDarkCurrentModel(camera));
  // Map levels are brought into image units as level * scale + offset before the subtraction: 40
  // becomes 0.9, and a pixel of 1.0 drops to about 0.1.
  testing::Prepared<corrector::DarkCurrent> dark({testing::normalizationSource(0.01, 0.5), map,
                                                  testing::settingsSource(CorrectionType::Camera)});
  BandImages images{filled(1, 2, 1.0f)};
  dark.apply(images, {1, 1});  // map row 1: 30 40 30 40
  EXPECT_FLOAT_EQ(images[0](0, 0), 1.0f - (40 * 0.01f + 0.5f));
  EXPECT_FLOAT_EQ(images[0](0, 1), 1.0f - (30 * 0.01f + 0.5f));

  // The 2 x 4 map does not cover the 3 x 5 frame.
  BandImages full{filled(3, 5, 1.0f)};
  EXPECT_THROW(dark.apply(full, {0, 0}), InvalidData);
  // Coverage has to be checked before the first subtraction, or a refused image would be left
  // partly corrected.
  EXPECT_EQ(full[0], filled(3, 5, 1.0f));
  BandImages shifted{filled(1, 1, 1.0f)};
  // Index 4 is past the end of the 2 x 4 map along either axis, so even one pixel is refused.
  EXPECT_THROW(dark.apply(shifted, {4, 0}), InvalidData);
  BandImages two{filled(1, 1, 1.0f), filled(1, 1, 1.0f)};
  EXPECT_THROW(dark.apply(two, {0, 0}), InvalidData);
}

TEST(DarkCurrentCorrector, darkAboveValueStaysNegativeThroughOpticalCorrection) {
  Camera camera = testing::makeCamera(1);
  // The dark level exceeds the pixel, so the subtraction gives 100 - 200 = -100. The optical step
  // must keep that sign; clamping to zero in either corrector would fail the final check.
  camera.darkCurrent = {DarkLevelPattern::Constant(1, 1, 200)};
  const auto map = std::make_shared<datasource::DarkCurrentModel>(BasicDarkCurrentModel(camera));
  const datasource::DataSources sources{testing::normalizationSource(1.0, 0.0), map,
                                        testing::sensorSource(camera),
                                        testing::settingsSource(CorrectionType::Camera)};
  corrector::DarkCurrent dark;
  corrector::BasicOpticalCamera optical;
  testing::offer(dark, sources);
  testing::offer(optical, sources);
  BandImages images{filled(1, 1, 100.0f)};
  dark.apply(images, {0, 0});
  optical.apply(images, {0, 0});
  EXPECT_LT(images[0](0, 0), 0.0f);
}

TEST(BasicOpticalCamera, factorIsFNumberSquaredOverExposure) {
  Camera camera = testing::makeCamera(1);
  camera.fNumber = 2.8f;
  camera.exposureTime = 0.001f;
  testing::Prepared<corrector::BasicOpticalCamera> optical(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  ASSERT_TRUE(optical.isApplicable());
  BandImages images{filled(1, 1, 1.0f)};
  optical.apply(images, {0, 0});
  // 2.8 squared over 0.001 is 7840; the expected 78.4 holds a further division by 100 that comes
  // from values makeCamera() sets.
  EXPECT_FLOAT_EQ(images[0](0, 0), 78.399994f);
}

TEST(BasicOpticalCamera, unusableSensitivitiesCountAsOne) {
  // For two bands, the first two lists have the wrong length and the others hold one unusable
  // entry. That entry voids the whole list: the 2.0 for band 0 is ignored too, and both pixels
  // keep 3.0.
  const std::vector<std::vector<float>> lists = {
      {}, {2.0f}, {2.0f, 0.0f}, {2.0f, -1.0f}, {2.0f, INFINITY}, {2.0f, NAN}};
  for (const auto& sensitivity : lists) {
    Camera camera = testing::makeCamera(2);
    camera.exposureTime = 1.0f;
    camera.iso = 1;
    camera.sensitivity = sensitivity;
    testing::Prepared<corrector::BasicOpticalCamera> optical(
        {testing::normalizationSource(1.0, 0.0), testing::sensorSource(camera),
         testing::settingsSource(CorrectionType::Camera)});
    BandImages images{filled(1, 1, 3.0f), filled(1, 1, 3.0f)};
    optical.apply(images, {0, 0});
    EXPECT_EQ(images[0](0, 0), 3.0f);
    EXPECT_EQ(images[1](0, 0), 3.0f);
  }
}

TEST(BasicOpticalCamera, zeroExposureIsoOrScaleIsRefused) {
  struct Case {
    const char* name;
    float exposure;
    std::int32_t iso;
    double scale;
  };
  const Case cases[] = {
      {"exposure", 0.0f, 100, 1.0}, {"iso", 0.01f, 0, 1.0}, {"scale", 0.01f, 100, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera camera = testing::makeCamera(1);
    camera.exposureTime = c.exposure;
    camera.iso = c.iso;
    testing::Prepared<corrector::BasicOpticalCamera> optical(
        {testing::normalizationSource(c.scale, 0.0), testing::sensorSource(camera),
         testing::settingsSource(CorrectionType::Camera)});
    BandImages images{filled(1, 1, 3.0f)};
    // Preparing the corrector with a zero succeeds; the refusal comes from apply(), before any
    // pixel changes.
    EXPECT_THROW(optical.apply(images, {0, 0}), InvalidData);
    EXPECT_EQ(images[0](0, 0), 3.0f);
  }
}

TEST(BasicOpticalCamera, needsSensorAndRequestedCorrection) {
  testing::Prepared<corrector::BasicOpticalCamera> optical(
      {testing::normalizationSource(1.0, 0.0), testing::settingsSource(CorrectionType::Camera)});
  EXPECT_FALSE(optical.isApplicable());
  // This supplies the sensor but also replaces the requested correction with None, so the
  // corrector stays inapplicable for another reason.
  optical.offerMore({testing::sensorSource(testing::makeCamera(1)),
                     testing::settingsSource(CorrectionType::None)});
  EXPECT_FALSE(optical.isApplicable());
  BandImages two{filled(1, 1, 1.0f), filled(1, 1, 1.0f)};
  try {
    // apply() does not depend on isApplicable(): it still compares two images with the sensor's
    // one band. Skipping inapplicable correctors is left to the caller.
    optical.apply(two, {0, 0});
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(),
                 "Correcting for optical effects: invalid number of channels, found 2 but "
                 "expected 1 from image metadata");
  }
}

}  // namespace
}  // namespace velmora::radiometry::optical
