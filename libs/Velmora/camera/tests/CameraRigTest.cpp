/*
 * Checks a rig of cameras in which one reference camera has an absolute pose and the others are
 * stored relative to it. The tests compose poses in both directions, look cameras up by sensor id
 * and change which camera is the reference. Changing the reference rewrites the relative poses and
 * reorders the list, so an index found earlier must be looked up again.
 */
#include "Velmora/camera/rig/CameraRig.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

using camera::transform::Rotation;

RigSecondaryCamera secondary(std::uint64_t id, double omega, double phi, double kappa,
                             const Eigen::Vector3d& t) {
  return RigSecondaryCamera(id, Rotation(omega, phi, kappa), t, Eigen::Vector3d::Constant(0.02),
                            Eigen::Vector3d::Constant(0.01));
}

// The reference has id 7 and is not in the list; ids 8, 9 and 10 have indices 0, 1 and 2.
CameraRig threeBandRig() {
  return CameraRig("bands", 7,
                   {secondary(8, 0.01, -0.02, 0.03, {0.05, 0, 0}),
                    secondary(9, -0.02, 0.01, 0.0, {0, 0.04, 0.001}),
                    secondary(10, 0.0, 0.03, -0.01, {0.05, 0.04, 0})});
}

void expectSamePose(const CameraPose& a, const CameraPose& b) {
  EXPECT_TRUE(a.first.matrix().isApprox(b.first.matrix(), 1e-12));
  // The centres use an absolute tolerance, because isApprox is relative and would fail near a zero
  // vector.
  EXPECT_LT((a.second - b.second).norm(), 1e-12);
}

TEST(CameraRig, posesComposeInBothDirections) {
  const RigSecondaryCamera c = secondary(3, 0.1, -0.2, 0.3, {0.5, -0.2, 0.1});
  const Rotation rp(0.4, 0.5, -1.2);
  const Eigen::Vector3d cp(10, 20, 30);
  const CameraPose s = secondaryPose(c, rp, cp);
  EXPECT_TRUE(s.first.matrix().isApprox(rp.matrix() * c.rotation.matrix()));
  // The offset is given in the axes of the primary camera, so it is rotated before being added.
  // The inverse must therefore recover the primary rotation first and then subtract the rotated
  // offset.
  EXPECT_TRUE(s.second.isApprox(cp + rp.matrix() * c.translation));
  expectSamePose(primaryPose(s.first, s.second, c), {rp, cp});
  const CameraRig rig = threeBandRig();
  expectSamePose(rig.primaryCameraPose(1, rig.secondaryCameraPose(1, rp, cp).first,
                                       rig.secondaryCameraPose(1, rp, cp).second),
                 {rp, cp});
}

TEST(CameraRig, primaryCameraPoseKeepsFurtherEntries) {
  const RigSecondaryCamera c = secondary(0, 0.1, -0.2, 0.3, {0.5, -0.2, 0.1});
  const Rotation rp(0.4, 0.5, -1.2);
  const Eigen::Vector3d cp(10, 20, 30);
  const CameraPose s = secondaryPose(c, rp, cp);
  Eigen::VectorXd ext(9);
  // Layout: three angles, three centre coordinates, then additional values that have to pass
  // through untouched.
  ext << s.first.eulerAngles(), s.second, 1, 2, 3;
  const Eigen::VectorXd primary = primaryCameraPose(ext, {0.1, -0.2, 0.3}, {0.5, -0.2, 0.1});
  EXPECT_TRUE(primary.head<3>().isApprox(rp.eulerAngles(), 1e-12));
  EXPECT_LT((primary.segment<3>(3) - cp).norm(), 1e-12);
  EXPECT_EQ(primary.tail<3>(), Eigen::Vector3d(1, 2, 3));
}

TEST(CameraRig, rotationUserIsTheInverseRotationInDegrees) {
  const RigSecondaryCamera c = secondary(0, 0.1, 0.0, 0.0, {0, 0, 0});
  // 0.1 rad about x becomes about -5.73 degrees.
  EXPECT_TRUE(rotationUser(c).isApprox(Eigen::Vector3d(-0.1 * 180 / 3.141592653589793, 0, 0)));
}

TEST(CameraRig, indexForSensorId) {
  const CameraRig rig = threeBandRig();
  // Returns -1 for the reference and -2 for an unknown id, so a result must be checked for being
  // negative before it is used as an index.
  EXPECT_EQ(rig.indexForSensorId(7), -1);
  EXPECT_EQ(rig.indexForSensorId(9), 1);
  EXPECT_EQ(rig.indexForSensorId(42), -2);
  const CameraRig single("mono", 5, {});
  EXPECT_EQ(single.indexForSensorId(5), -1);
  EXPECT_EQ(single.indexForSensorId(6), -2);
}

TEST(CameraRig, changingTheReferenceAndBackRestoresTheRig) {
  const CameraRig original = threeBandRig();
  CameraRig rig = original;
  rig.changeReferenceCamera(9);
  EXPECT_EQ(rig.referenceSensorId(), 9u);
  ASSERT_EQ(rig.secondaries().size(), 3u);
  // The old reference goes to the front, 9 leaves the list, and the rest keep their order: 8, 9,
  // 10 becomes 7, 8, 10.
  EXPECT_EQ(rig.secondaries()[0].sensorId, 7u);
  EXPECT_EQ(rig.secondaries()[1].sensorId, 8u);
  EXPECT_EQ(rig.secondaries()[2].sensorId, 10u);
  // Every camera keeps its absolute pose.
  const Rotation rp(0.2, -0.1, 0.7);
  const Eigen::Vector3d cp(1, 2, 3);
  // Index 1 in the original rig is camera 9, so this is the absolute pose from which the changed
  // rig has to reproduce the others.
  const CameraPose newReference = original.secondaryCameraPose(1, rp, cp);
  expectSamePose(rig.secondaryCameraPose(0, newReference.first, newReference.second), {rp, cp});
  expectSamePose(rig.secondaryCameraPose(2, newReference.first, newReference.second),
                 original.secondaryCameraPose(2, rp, cp));

  rig.changeReferenceCamera(7);
  EXPECT_EQ(rig.referenceSensorId(), 7u);
  EXPECT_EQ(rig.secondaries()[0].sensorId, 9u);
  // Going back restores the poses but not the order, which is now 9, 8, 10. The cameras are
  // therefore matched by id: camera 9 has index 1 in one rig and 0 in the other.
  for (std::uint64_t id : {8u, 9u, 10u}) {
    const int a = original.indexForSensorId(id), b = rig.indexForSensorId(id);
    expectSamePose(rig.secondaryCameraPose(b, rp, cp), original.secondaryCameraPose(a, rp, cp));
  }
}

TEST(CameraRig, changingToAnUnknownIdChangesNothing) {
  CameraRig rig = threeBandRig();
  rig.changeReferenceCamera(42);
  EXPECT_EQ(rig, threeBandRig());
  // Naming the current reference also leaves the rig as it is.
  rig.changeReferenceCamera(7);
  EXPECT_EQ(rig.referenceSensorId(), 7u);
  EXPECT_EQ(rig.secondaries()[0].sensorId, 8u);
}

TEST(CameraRig, equalityIgnoresCarriedValues) {
  CameraRig a = threeBandRig();
  std::vector<RigSecondaryCamera> changed = a.secondaries();
  changed[0].auxA = {9, 9, 9};
  EXPECT_EQ(a, CameraRig("bands", 7, changed));
  // The auxA change is still in place, so the inequality comes from the translation alone. A
  // difference of 1e-9 is enough, as no tolerance is applied.
  changed[0].translation.x() += 1e-9;
  EXPECT_NE(a, CameraRig("bands", 7, changed));
  EXPECT_NE(a, CameraRig("other", 7, a.secondaries()));
  EXPECT_NE(a, CameraRig("bands", 8, a.secondaries()));
  EXPECT_NE(secondary(1, 0, 0, 0, {0, 0, 0}), secondary(2, 0, 0, 0, {0, 0, 0}));
}

TEST(CameraRig, printsNameReferenceAndCameras) {
  std::ostringstream os;
  os << CameraRig("r", 4, {secondary(5, 0, 0, 0, {1, 2, 3})});
  // Eigen prints a column vector with one component per line, hence the breaks inside the rotation
  // and the translation.
  EXPECT_EQ(os.str(), "Rig <r>, ref cam ID 4\n cam 0 ID 5 R [°] 0\n0\n0 t 1\n2\n3");
}

}  // namespace
}  // namespace velmora
