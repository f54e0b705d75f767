/*
 * Checks the two correctors that mark unusable pixels by writing NaN into band images: one from a
 * list of pixel positions, the other from exposure limits. A corrector is built with a list of
 * data sources through testing::Prepared, asked whether it is applicable, then run on an image
 * window whose offset places it in the full frame. The sources offered decide the result: sensor
 * data, normalization and dark maps together set the limits, and a missing one shows up as "not
 * applicable" or as an exception.
 */
#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/corrector/BadExposureMasking.h"
#include "Velmora/radiometry/optical/corrector/BadPixelMasking.h"
#include "Velmora/radiometry/tests/TestSupport.h"

namespace velmora::radiometry::optical {
namespace {

using testing::filled;

// Tests that leave this source out run without dark maps, even if the camera itself holds dark
// levels. The model is built from the same camera that goes into sensorSource, so that map size
// and frame size belong together.
std::shared_ptr<const datasource::IDataSource> darkSource(const Camera& camera) {
  return std::make_shared<datasource::DarkCurrentModel>(BasicDarkCurrentModel(camera));
}

TEST(BadPixelMasking, masksListedPixelsInsideTheWindow) {
  Camera camera = testing::makeCamera(1, 10, 10);
  const Eigen::Vector2i offset(2, 3);
  // Positions are (x, y) in the full frame, while images are indexed (row, column) from the
  // window's corner. The window covers x 2 to 5 and y 3 to 5, so (4, 3) becomes row 0, column 2.
  camera.badPixels = {{{2, 3}, {4, 3}, {6, 3}, {1, 4}, {3, 6}}};  // window is 3 x 4 at (2, 3)
  testing::Prepared<corrector::BadPixelMasking> masking(
      {testing::sensorSource(camera), testing::settingsSource(CorrectionType::Camera)});
  ASSERT_TRUE(masking.isApplicable());
  BandImages images{filled(3, 4, 0.5f)};
  masking.apply(images, offset);
  EXPECT_TRUE(std::isnan(images[0](0, 0)));
  EXPECT_TRUE(std::isnan(images[0](0, 2)));
  EXPECT_EQ(images[0].array().isNaN().count(), 2);  // (6, 3), (1, 4) and (3, 6) are outside

  // The camera lists bad pixels for one band, so a second band image has no entry to go with it
  // and the call is refused.
  BandImages two{filled(1, 1, 0.5f), filled(1, 1, 0.5f)};
  EXPECT_THROW(masking.apply(two, offset), InvalidData);
}

TEST(BadPixelMasking, emptyBandEntriesAreApplicableAndChangeNothing) {
  Camera camera = testing::makeCamera(2);
  // An entry that is present but empty still counts as bad pixel data: the corrector applies and
  // masks nothing. The camera further down has no entries assigned at all, which makes it not
  // applicable.
  camera.badPixels = {{}, {}};
  testing::Prepared<corrector::BadPixelMasking> masking(
      {testing::sensorSource(camera), testing::settingsSource(CorrectionType::Camera)});
  EXPECT_TRUE(masking.isApplicable());
  BandImages images{filled(2, 2, 0.5f), filled(2, 2, 0.5f)};
  masking.apply(images, {0, 0});
  EXPECT_EQ(images[0], filled(2, 2, 0.5f));

  testing::Prepared<corrector::BadPixelMasking> none(
      {testing::sensorSource(testing::makeCamera(2)),
       testing::settingsSource(CorrectionType::Camera)});
  EXPECT_FALSE(none.isApplicable());
}

struct ExposureCase {
  const char* name;
  float value;
  bool masked;
};

// A one-pixel image isolates a single value, and NaN is the mark of a masked pixel. The case name
// goes into the trace because a failure inside this helper would otherwise not tell which value
// caused it.
void expectMasking(const corrector::BadExposureMasking& masking, const ExposureCase& c,
                   const Eigen::Vector2i& offset = {0, 0}) {
  SCOPED_TRACE(c.name);
  BandImages images{filled(1, 1, c.value)};
  masking.apply(images, offset);
  EXPECT_EQ(std::isnan(images[0](0, 0)), c.masked);
}

TEST(BadExposureMasking, withoutGammaOrDarkMapsMasksOutsideTheOpenUnitRange) {
  testing::Prepared<corrector::BadExposureMasking> masking(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(testing::makeCamera(1)),
       testing::settingsSource(CorrectionType::Camera)});
  ASSERT_TRUE(masking.isApplicable());
  const ExposureCase cases[] = {
      {"zero", 0.0f, true}, {"one", 1.0f, true}, {"half", 0.5f, false}, {"negative", -0.1f, true}};
  for (const ExposureCase& c : cases) expectMasking(masking, c);
}

TEST(BadExposureMasking, darkLevelPlusLowIsMasked) {
  Camera camera = testing::makeCamera(1, 4, 4);
  // The level 100 times the normalization scale 0.001 gives a lower limit of 0.1. The limit itself
  // is masked, while the next float above it is kept, so the comparison leaves no margin for
  // rounding.
  camera.darkCurrent = {DarkLevelPattern::Constant(1, 1, 100)};
  testing::Prepared<corrector::BadExposureMasking> masking(
      {testing::normalizationSource(0.001, 0.0), testing::sensorSource(camera), darkSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  const ExposureCase cases[] = {{"at dark level", 0.1f, true},
                                {"just above", std::nextafter(0.1f, 1.0f), false},
                                {"saturated", 1.0f, true}};
  // Offset (3, 3) is the last pixel of the 4 x 4 frame, so the one-element pattern has to cover
  // the whole frame.
  for (const ExposureCase& c : cases) expectMasking(masking, c, {3, 3});
}

TEST(BadExposureMasking, windowPastTheDarkMapIsRefused) {
  // A 2 x 2 pattern on a 5 x 3 frame gives a 2 x 4 map.
  Camera camera = testing::makeCamera(1, 3, 5);
  camera.darkCurrent = {(DarkLevelPattern(2, 2) << 1, 2, 3, 4).finished()};
  testing::Prepared<corrector::BadExposureMasking> masking(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(camera), darkSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  BandImages full{filled(3, 5, 0.5f)};
  EXPECT_THROW(masking.apply(full, {0, 0}), InvalidData);
  // The window is checked before any pixel is written, so a refused image keeps its values. The 2
  // x 4 image below fits the map exactly and is accepted.
  EXPECT_EQ(full[0], filled(3, 5, 0.5f));
  BandImages inside{filled(2, 4, 0.5f)};
  EXPECT_NO_THROW(masking.apply(inside, {0, 0}));
}

TEST(BadExposureMasking, gammaEndsAreClampedToTheUnitRange) {
  Camera camera = testing::makeCamera(1);
  // Black is the offset and white is scale plus offset, here 1.5 - 0.2 = 1.3. Without clamping to
  // 0 and 1, the values 0.0 and 1.0 would lie between them and stay unmasked.
  camera.gammaTransforms = {GammaTransform{1.5, -0.2, 1.0}};  // black -0.2, white 1.3
  testing::Prepared<corrector::BadExposureMasking> masking(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  const ExposureCase cases[] = {{"zero", 0.0f, true}, {"small", 0.01f, false}, {"one", 1.0f, true}};
  for (const ExposureCase& c : cases) expectMasking(masking, c);

  // Both ends now lie inside the unit range, 0.1 and 0.5 + 0.1 = 0.6, so clamping changes nothing
  // and the ends themselves are masked.
  camera.gammaTransforms = {GammaTransform{0.5, 0.1, 1.0}};  // black 0.1, white 0.6
  testing::Prepared<corrector::BadExposureMasking> narrow(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  const ExposureCase narrowCases[] = {
      {"black", 0.1f, true}, {"mid", 0.3f, false}, {"white", 0.6f, true}};
  for (const ExposureCase& c : narrowCases) expectMasking(narrow, c);

  // One gamma transform cannot serve two bands.
  BandImages two{filled(1, 1, 0.5f), filled(1, 1, 0.5f)};
  EXPECT_THROW(narrow.apply(two, {0, 0}), InvalidData);
}

TEST(BadExposureMasking, missingInputs) {
  testing::Prepared<corrector::BadExposureMasking> masking(
      {testing::settingsSource(CorrectionType::Camera)});
  EXPECT_FALSE(masking.isApplicable());
  BandImages images{filled(1, 1, 0.5f)};
  try {
    // Calling apply without sensor data throws instead of leaving the image unmasked. The message
    // is compared as well, because the second call below throws the same type for another missing
    // input.
    masking.apply(images, {0, 0});
    FAIL();
  } catch (const MissingData& error) {
    EXPECT_STREQ(error.what(), "No sensor information");
  }
  // Sensor data alone is not enough: the normalization is still absent, so the call goes on
  // throwing.
  masking.offerMore({testing::sensorSource(testing::makeCamera(1))});
  EXPECT_THROW(masking.apply(images, {0, 0}), MissingData);
}

}  // namespace
}  // namespace velmora::radiometry::optical
