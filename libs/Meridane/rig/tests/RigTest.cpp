/*
 * Exercises Rig through its life cycle: cameras are added with their bands, one of them serves as
 * the feature camera, and align() turns one rotation and one translation per camera into
 * homographies and a common output size. Nearly every camera comes from addPlainCamera with the
 * same lens recipe, so cases differ in bands and image size, while identities and zeros supply
 * neutral alignments of a chosen length. Order matters: cameras and the feature index have to be
 * set before align(), because an aligned rig refuses both. Table-driven cases stream their `what`
 * text into the failure message.
 */
#include "Meridane/rig/Rig.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <limits>
#include <stdexcept>
#include <string>

#include "Meridane/rig/testing/RigTestSupport.h"

namespace quarn::rig {
namespace {

using image::BandType;
using testing::band;
using testing::brownLens;

constexpr long kRows = 480;
constexpr long kCols = 640;

// Passes on addCamera's verdict, so a test can assert it as a precondition or compare it with an
// expected refusal. Lens and image dimensions get the same rows and cols, rows first.
bool addPlainCamera(Rig& rig, std::vector<image::Band> bands, long rows = kRows,
                    long cols = kCols) {
  return rig.addCamera(cameralens::CameraType::PERSPECTIVE, brownLens(500.0, rows, cols, -0.1),
                       image::Dimensions(rows, cols), std::move(bands));
}

std::vector<Eigen::Matrix3d> identities(std::size_t n) {
  return std::vector<Eigen::Matrix3d>(n, Eigen::Matrix3d::Identity());
}

std::vector<Eigen::Vector3d> zeros(std::size_t n) {
  return std::vector<Eigen::Vector3d>(n, Eigen::Vector3d::Zero());
}

TEST(RigTest, BandIdentityIgnoresNameAndExposure) {
  image::Band a = band(BandType::RED, 668, 10);
  image::Band b = a;
  b.name = "Red";
  b.exposureFactor = 2.0;
  EXPECT_TRUE(sameBand(a, b));
  // Until here the bands differ in name and exposure factor alone, so this step from 10 to 11 is
  // what has to flip the result.
  b.bandwidth = 11;
  EXPECT_FALSE(sameBand(a, b));
}

TEST(RigTest, AddCameraRefusesRepeatedBandsAndKeepsRigUnchanged) {
  Rig rig;
  ASSERT_TRUE(addPlainCamera(rig, {band(BandType::RED, 668, 10), band(BandType::NIR, 840, 40)}));
  struct Case {
    const char* what;
    std::vector<image::Band> bands;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"repeats its own band",
       {band(BandType::GREEN, 560, 20), band(BandType::GREEN, 560, 20)},
       false},
      {"repeats an earlier camera's band", {band(BandType::NIR, 840, 40)}, false},
      {"same type at another wavelength", {band(BandType::NIR, 860, 40)}, true},
      {"no bands", {}, true},
  };
  for (const Case& c : cases) {
    // Each case starts from the same one-camera rig. On a shared rig the NIR 860 camera would
    // stay, and the "no bands" case would end with three cameras instead of two.
    Rig copy = rig;
    // Asked before the add: once the camera is in, its own bands would count as repeats.
    EXPECT_EQ(copy.validBands(c.bands), c.accepted) << c.what;
    EXPECT_EQ(addPlainCamera(copy, c.bands), c.accepted) << c.what;
    EXPECT_EQ(copy.getRigCameras().size(), c.accepted ? 2u : 1u) << c.what;
    EXPECT_EQ(copy.getNumBands(), 2 + (c.accepted ? c.bands.size() : 0)) << c.what;
  }
  EXPECT_TRUE(rig.hasBand(band(BandType::RED, 668, 10)));
  EXPECT_FALSE(rig.hasBand(band(BandType::RED, 650, 10)));
}

TEST(RigTest, DefaultFeatureCameraFollowsBandPriority) {
  struct Case {
    const char* what;
    std::vector<std::vector<image::Band>> cameras;
    std::size_t expected;
  };
  // `expected` is a camera index, not a band index. It is 0 for a rig without cameras too, so 0
  // does not prove that a camera exists.
  const std::vector<Case> cases = {
      {"NIR before Red edge", {{band(BandType::RED_EDGE, 717)}, {band(BandType::NIR, 842)}}, 1},
      {"alpha and unknown only", {{band(BandType::ALPHA)}, {band(BandType::UNKNOWN)}}, 0},
      {"panchromatic wherever it is",
       {{band(BandType::NIR)}, {band(BandType::GREEN)}, {band(BandType::PANCHROMATIC)}},
       2},
      {"green over red and blue",
       {{band(BandType::BLUE_NARROW)},
        {band(BandType::RED_NARROW)},
        {band(BandType::GREEN_NARROW)}},
       2},
      {"type of the first band when none is ranked",
       {{band(BandType::CUSTOM, 1)}, {band(BandType::ALPHA)}, {band(BandType::CUSTOM, 2)}},
       0},
      {"no cameras", {}, 0},
  };
  for (const Case& c : cases) {
    Rig rig;
    for (const auto& bands : c.cameras) ASSERT_TRUE(addPlainCamera(rig, bands)) << c.what;
    EXPECT_EQ(rig.getDefaultFeatureLayerIndex(), c.expected) << c.what;
    // With no explicit choice made, the index in use has to equal the default.
    EXPECT_EQ(rig.getFeatureLayerIndex(), c.expected) << c.what;
  }
}

TEST(RigTest, FeatureLayerIndexIsCheckedAndFrozenByAlignment) {
  Rig rig;
  ASSERT_TRUE(addPlainCamera(rig, {band(BandType::NIR)}));
  ASSERT_TRUE(addPlainCamera(rig, {band(BandType::RED)}));
  rig.setFeatureLayerIndex(1);
  EXPECT_EQ(rig.getFeatureLayerIndex(), 1u);
  // The explicit choice leaves the default alone: it is still the NIR camera at 0.
  EXPECT_EQ(rig.getDefaultFeatureLayerIndex(), 0u);
  try {
    // With two cameras the valid indexes are 0 and 1, so 2 is the first one past the end.
    rig.setFeatureLayerIndex(2);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid feature layer index 2. Number of Layers 2");
  }
  ASSERT_TRUE(rig.align(identities(2), zeros(2)));
  try {
    // Index 0 is in range, so only the alignment can cause this refusal.
    rig.setFeatureLayerIndex(0);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot change feature layer index for aligned rig");
  }
  // GREEN is new to the rig, which rules out a repeated band as the reason for the refusal.
  EXPECT_FALSE(addPlainCamera(rig, {band(BandType::GREEN)}));
}

TEST(RigTest, AlignRefusesCountMismatchesWithoutChanges) {
  Rig rig;
  for (BandType type : {BandType::RED, BandType::GREEN, BandType::BLUE}) {
    ASSERT_TRUE(addPlainCamera(rig, {band(type)}));
  }
  // Three cameras are in the rig. First both lists are short, then only the translations, and last
  // both fit but a single lens is given for three cameras.
  EXPECT_FALSE(rig.align(identities(2), zeros(2)));
  EXPECT_FALSE(rig.align(identities(3), zeros(2)));
  EXPECT_FALSE(rig.align(identities(3), zeros(3), {brownLens(1.0, 1, 1)}));
  EXPECT_FALSE(rig.isAligned());
  EXPECT_TRUE(rig.getRigRelativeRotations().empty());
  EXPECT_TRUE(rig.getRigRelativeHomographies().empty());
  // The refused lens had focal 1.0, so a 500 here shows that it was not stored before the refusal.
  EXPECT_EQ(rig.getRigCameras()[0].lensParameters.focal, 500.0);
  long rows = 0;
  long cols = 0;
  double focal = 0.0;
  EXPECT_FALSE(rig.getRigOutputSize(rows, cols, focal));
}

TEST(RigTest, AlignmentGivesOutputFrameAndHomographies) {
  Rig rig;
  ASSERT_TRUE(addPlainCamera(rig, {band(BandType::NIR)}));
  ASSERT_TRUE(addPlainCamera(rig, {band(BandType::RED)}));
  std::vector<Eigen::Matrix3d> rotations = identities(2);
  // The factor 2 makes this a scaled rotation. Its last diagonal entry is 2·cos(0.01), about
  // 1.9999, yet the homography has to come out with 1 there, while the stored rotation keeps its
  // scale.
  rotations[1] = 2.0 * Eigen::AngleAxisd(0.01, Eigen::Vector3d::UnitY()).toRotationMatrix();
  std::vector<Eigen::Vector3d> translations = {Eigen::Vector3d::Zero(),
                                               Eigen::Vector3d(0.01, 0.0, 0.0)};
  ASSERT_TRUE(rig.align(rotations, translations));
  EXPECT_TRUE(rig.isAligned());
  EXPECT_DOUBLE_EQ(rig.getRigRelativeHomographies()[1](2, 2), 1.0);
  EXPECT_TRUE(rig.getRigRelativeRotations()[1].isApprox(rotations[1]));
  EXPECT_EQ(rig.getRigRelativesTranslations()[1], translations[1]);

  long rows = 0;
  long cols = 0;
  double focal = 0.0;
  ASSERT_TRUE(rig.getRigOutputSize(rows, cols, focal));
  EXPECT_GT(focal, 0.0);
  EXPECT_LE(rows, kRows);
  EXPECT_LE(cols, kCols);
  EXPECT_EQ(rig.getImageExtent(), image::Dimensions(rows, cols));

  Rig::OutputParameters recomputed;
  ASSERT_TRUE(rig.getOutputParameters(recomputed));
  EXPECT_EQ(recomputed.focal, focal);
  EXPECT_EQ(recomputed.dimensions, rig.getImageExtent());
}

TEST(RigTest, RollingShutterMarginAppliesToTheFirstAlignmentOnly) {
  Rig plain;
  ASSERT_TRUE(addPlainCamera(plain, {band(BandType::NIR)}));
  // Copied before either rig is aligned, so the two differ only in the rolling shutter flag.
  Rig rolling = plain;
  rolling.setRollingShutterSupport(true);
  ASSERT_TRUE(plain.align(identities(1), zeros(1)));
  ASSERT_TRUE(rolling.align(identities(1), zeros(1)));

  const Eigen::Vector2d extent = plain.commonExtent(0.0);
  const Eigen::Vector2d shrunk = plain.commonExtent(0.02);
  // A margin of 0.02 scales both axes by 1 - 0.02 = 0.98.
  EXPECT_NEAR(shrunk.x(), 0.98 * extent.x(), 1e-12);
  EXPECT_NEAR(shrunk.y(), 0.98 * extent.y(), 1e-12);
  EXPECT_LT(rolling.getImageExtent().numCols(), plain.getImageExtent().numCols());

  long rows = 0;
  long cols = 0;
  double focal = 0.0;
  ASSERT_TRUE(rolling.getRigOutputSize(rows, cols, focal));
  // Aligning again is allowed. The focal length stays as the first alignment set it, but the size
  // now follows the full extent without the margin.
  ASSERT_TRUE(rolling.align(identities(1), zeros(1)));
  double focalAgain = 0.0;
  ASSERT_TRUE(rolling.getRigOutputSize(rows, cols, focalAgain));
  EXPECT_EQ(focalAgain, focal);
  // The extent is a half size per unit of focal length, hence the factor 2, and the cast
  // truncates. With focal 500 and extent 0.6, for example, the side would be 600 pixels.
  EXPECT_EQ(rows, static_cast<long>(2.0 * focal * extent.y()));
  EXPECT_EQ(cols, static_cast<long>(2.0 * focal * extent.x()));
}

TEST(RigTest, SmallCamerasDoNotLimitTheOutput) {
  Rig single;
  ASSERT_TRUE(addPlainCamera(single, {band(BandType::NIR)}));
  Rig withThermal = single;
  // Exactly 80 % of the feature camera's rows.
  ASSERT_TRUE(addPlainCamera(withThermal, {band(BandType::THERMAL_IR)}, 384, 512));
  const auto [base, area] = single.outputBaseDimensionsAndArea(0.0);
  const auto [baseThermal, areaThermal] = withThermal.outputBaseDimensionsAndArea(0.0);
  EXPECT_EQ(baseThermal, base);
  EXPECT_EQ(areaThermal, area);
  EXPECT_EQ(base, image::Dimensions(kRows, kCols));
  // The base keeps the full 480 x 640 frame, but the usable area stays strictly below its 307200
  // pixels.
  EXPECT_LT(area, static_cast<double>(kRows * kCols));

  Rig withLarger = single;
  // 400 of 480 rows is about 83 %, above the 80 % mark, so this camera does limit the output,
  // although its 500 of 640 columns are only 78 %.
  ASSERT_TRUE(addPlainCamera(withLarger, {band(BandType::RED)}, 400, 500));
  EXPECT_EQ(withLarger.outputBaseDimensionsAndArea(0.0).first, image::Dimensions(400, 500));
}

TEST(RigTest, RigWithoutCamerasCannotAlign) {
  Rig rig;
  // Empty lists match a camera count of zero, so comparing counts alone would let this through.
  EXPECT_FALSE(rig.align({}, {}));
  EXPECT_FALSE(rig.isAligned());
}

TEST(RigTest, CameraEqualityIgnoresAlignmentAndFeatureChoice) {
  Rig a;
  ASSERT_TRUE(addPlainCamera(a, {band(BandType::NIR)}));
  ASSERT_TRUE(addPlainCamera(a, {band(BandType::RED)}));
  a.setInitialRigRelativeRotations(identities(2));
  a.setProcessingMode("optIndepend");
  Rig b = a.clone();
  // clone() does not carry the processing mode over, and the source keeps its own.
  EXPECT_TRUE(b.getProcessingMode().empty());
  EXPECT_EQ(a.getProcessingMode(), "optIndepend");
  // Has to precede align(), which freezes the index.
  b.setFeatureLayerIndex(1);
  std::vector<Eigen::Matrix3d> rotations = identities(2);
  rotations[1] = Eigen::AngleAxisd(0.02, Eigen::Vector3d::UnitX()).toRotationMatrix();
  ASSERT_TRUE(b.align(rotations, zeros(2)));
  EXPECT_TRUE(a.rigCamerasEqual(b));

  Rig otherInitial = a;
  std::vector<Eigen::Matrix3d> initial = identities(2);
  // Initial rotations are compared without tolerance: even 1e-9 in one entry makes the rigs
  // unequal.
  initial[1](0, 1) = 1e-9;
  otherInitial.setInitialRigRelativeRotations(initial);
  EXPECT_FALSE(a.rigCamerasEqual(otherInitial));

  Rig nanInitial = a;
  initial[1](0, 1) = std::numeric_limits<double>::quiet_NaN();
  nanInitial.setInitialRigRelativeRotations(initial);
  // NaN never equals itself, so a rig holding one differs even from itself; a shortcut for
  // identical objects would break this.
  EXPECT_FALSE(nanInitial.rigCamerasEqual(nanInitial));

  Rig rolling = a;
  rolling.setRollingShutterSupport(true);
  EXPECT_FALSE(a.rigCamerasEqual(rolling));

  Rig otherLens;
  ASSERT_TRUE(otherLens.addCamera(cameralens::CameraType::PERSPECTIVE,
                                  brownLens(501.0, kRows, kCols, -0.1),
                                  image::Dimensions(kRows, kCols), {band(BandType::NIR)}));
  ASSERT_TRUE(addPlainCamera(otherLens, {band(BandType::RED)}));
  // Same initial rotations as `a`, leaving the focal length of 501 instead of 500 as the only
  // difference.
  otherLens.setInitialRigRelativeRotations(identities(2));
  EXPECT_FALSE(a.rigCamerasEqual(otherLens));
}

}  // namespace
}  // namespace quarn::rig
