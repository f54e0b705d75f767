/*
 * Exercises the table of rigs that RigManager keeps, from adding and sharing rigs to aligning them
 * and passing their homographies on to captures. Rigs are built from a few fixed camera sets, and
 * the database tests use a small XML document written by rigElement and probeRigs. The order of
 * calls matters: a rig is added first, its reference camera may be set while it is unaligned, and
 * alignment then fixes its relative rotations, after which updateRigRelativeHomographies can
 * rebase a capture. LogCapture is used where a refusal or a skipped step shows in the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Geometry>
#include <Eigen/LU>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/cameralens/RotationConventions.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/rig/testing/RigTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::geocamera {
namespace {

using image::BandType;
using quarn::rig::testing::band;
using quarn::rig::testing::brownLens;
using quarn::testing::LogCapture;

const cameradb::CameraXmlStrings kNoDocuments;
constexpr long kRows = 120;
constexpr long kCols = 160;

rig::RigCamera camera(std::vector<image::Band> bands) {
  return {cameralens::CameraType::PERSPECTIVE, brownLens(150.0, kRows, kCols, -0.02),
          image::Dimensions(kRows, kCols), std::move(bands)};
}

// In these sets no band occurs twice within a rig, which addRig requires, and the sets differ from
// each other, so adding them creates separate rigs.
const std::vector<rig::RigCamera> kGreenNir = {camera({band(BandType::GREEN, 560, 20)}),
                                               camera({band(BandType::NIR, 840, 40)})};
const std::vector<rig::RigCamera> kRedBlue = {camera({band(BandType::RED, 668, 10)}),
                                              camera({band(BandType::BLUE, 475, 20)})};
const std::vector<rig::RigCamera> kGray = {camera({band(BandType::GRAY)})};

std::vector<Eigen::Matrix3d> identities(std::size_t n) {
  return std::vector<Eigen::Matrix3d>(n, Eigen::Matrix3d::Identity());
}

// AngleAxisd needs a unit axis, so the axis is normalised here and callers can write plain
// directions such as {1, 2, 3}.
Eigen::Matrix3d rotation(double angle, const Eigen::Vector3d& axis) {
  return Eigen::AngleAxisd(angle, axis.normalized()).toRotationMatrix();
}

// A rig of `numCameras` cameras named R<numCameras> for the model "Probe", whose reference is
// rig camera `reference`; the reference camera lies 0 mm and camera i at i mm along x.
std::string rigElement(int numCameras, int reference) {
  std::string xml = "<rig name=\"R" + std::to_string(numCameras) +
                    "\" exifString=\"Probe\"><processing mode=\"mode" + std::to_string(numCameras) +
                    "\"/><referenceCamera index=\"" + std::to_string(reference) +
                    "\"><band name=\"B0\"/></referenceCamera>";
  // Starts at 1 because the reference camera already stands for the first one: five cameras are
  // one referenceCamera element plus four camera elements, with bands B0 to B4.
  for (int i = 1; i < numCameras; ++i) {
    xml += "<camera translX=\"" + std::to_string(i) + "\"><band name=\"B" + std::to_string(i) +
           "\"/></camera>";
  }
  return xml + "</rig>";
}

// Holds a five-camera and a six-camera rig for the same model, so that the number of images has to
// decide between them. Both rigs name the same reference index.
cameradb::CameraXmlStrings probeRigs(int reference = 2) {
  return {"", "<cameraModelDB><rigs>" + rigElement(5, reference) + rigElement(6, reference) +
                  "</rigs></cameraModelDB>"};
}

// The model has to match the exifString written by rigElement, or no rig is found for the record.
// The index tells which camera of the rig took the image.
image::Metadata probeMetadata(int rigCameraIndex = 0) {
  image::Metadata metadata;
  metadata.model = "Probe";
  metadata.rigCameraIndex = rigCameraIndex;
  return metadata;
}

// A new rig gets the largest identifier in the table plus one, and a rig equal to a stored one
// gets that rig's identifier back.
TEST(RigManagerTest, IdentifiersGrowFromTheLargestAndEqualRigsAreShared) {
  RigManager manager(kNoDocuments);
  EXPECT_EQ(manager.addRig(kGreenNir, identities(2), false), 0u);
  EXPECT_EQ(manager.addRig(kRedBlue, identities(2), false), 1u);
  EXPECT_EQ(manager.addRig(kGreenNir, identities(2), false), 0u);
  EXPECT_EQ(manager.numRigs(), 2u);

  // Once rig 1 is gone the largest identifier is 0, so the next rig is given 1 again. When rig 1
  // alone remains, the next is 2 and the free 0 is not filled. Identifiers can therefore be reused
  // after a removal, and an old one must not be kept across it.
  manager.removeUnusedRigs({0});
  EXPECT_EQ(manager.addRig(kGray, identities(1), false), 1u);
  manager.removeUnusedRigs({1});
  EXPECT_EQ(manager.addRig(kGreenNir, identities(2), false), 2u);
  EXPECT_EQ(manager.numRigs(), 2u);
  EXPECT_THROW(manager.getRig(0), std::runtime_error);
}

// Two cameras with the same band cannot form a rig. Both calls return an empty optional, and the
// table stays empty, so a caller has to test the result before using it as an identifier.
TEST(RigManagerTest, RefusedCameraAddsNoRig) {
  RigManager manager(kNoDocuments);
  const std::vector<rig::RigCamera> twice = {camera({band(BandType::NIR, 840, 40)}),
                                             camera({band(BandType::NIR, 840, 40)})};
  EXPECT_FALSE(manager.createRig(twice, identities(2), false).has_value());
  EXPECT_FALSE(manager.addRig(twice, identities(2), false).has_value());
  EXPECT_EQ(manager.numRigs(), 0u);
}

TEST(RigManagerTest, UnknownRigThrowsWithItsIdentifier) {
  RigManager manager(kNoDocuments);
  const RigManager& constManager = manager;
  // std::function gives the three lambdas one common type, so the const and non-const getters and
  // the database call can share a loop. The last one passes no metadata and must still report the
  // unknown rig.
  for (const auto& get :
       {std::function<void()>([&] { manager.getRig(7); }),
        std::function<void()>([&] { constManager.getRig(7); }),
        std::function<void()>([&] { manager.setReferenceCameraFromDb(7, {}); })}) {
    try {
      get();
      // Without this line a call that returned normally would pass the test unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Rig cannot be retrieved with the rig ID 7");
    }
  }
}

TEST(RigManagerTest, RemoveUnusedRigsKeepsTheUsedOnes) {
  RigManager manager(kNoDocuments);
  // An empty rotation list is accepted when a rig is added; it matters later, when the rig is to
  // be aligned.
  for (const auto& cameras : {kGreenNir, kRedBlue, kGray}) manager.addRig(cameras, {}, false);
  manager.addRig({camera({band(BandType::RED_EDGE, 717, 10)})}, {}, false);
  ASSERT_EQ(manager.numRigs(), 4u);
  // The argument lists the rigs to keep, not those to remove: of identifiers 0 to 3, rigs 1 and 3
  // go.
  manager.removeUnusedRigs({0, 2});
  std::vector<unsigned long> left;
  for (const auto& entry : manager.rigs()) left.push_back(entry.first);
  EXPECT_EQ(left, (std::vector<unsigned long>{0, 2}));
}

TEST(RigManagerTest, CopyRigsFromReplacesTheTable) {
  RigManager source(kNoDocuments);
  source.addRig(kGreenNir, identities(2), false);
  source.addRig(kRedBlue, identities(2), false);
  RigManager target(kNoDocuments);
  target.addRig(kGray, identities(1), false);
  // The target's own rig had identifier 0, which the source also uses. The copy replaces the whole
  // table, so two rigs remain, not three, and they keep the source's identifiers.
  target.copyRigsFrom(source);
  ASSERT_EQ(target.numRigs(), 2u);
  EXPECT_TRUE(target.getRig(1).rigCamerasEqual(source.getRig(1)));
  // Copying a manager onto itself must keep the rigs; clearing the target before reading the
  // source would empty both.
  target.copyRigsFrom(target);
  EXPECT_EQ(target.numRigs(), 2u);
}

// With reference r, rotation i becomes R_i * R_r^-1 and translation i becomes t_i - R_i * R_r^-1 *
// t_r, both written in place. The reference itself ends at the identity and zero. The old values
// of the reference are needed for all cameras, so they must not be overwritten before the others
// are done.
TEST(RigManagerTest, ChangeReferenceCameraExpressesCamerasRelativeToIt) {
  const Eigen::Matrix3d a = rotation(0.3, {1, 2, 3});
  const Eigen::Matrix3d b = rotation(-0.2, {0, 1, 1});
  const Eigen::Vector3d ta(0.1, -0.2, 0.3);
  const Eigen::Vector3d tb(-0.05, 0.02, 0.01);
  std::vector<Eigen::Matrix3d> rotations = {a, b};
  std::vector<Eigen::Vector3d> translations = {ta, tb};
  changeReferenceCamera(1, rotations, translations);
  EXPECT_TRUE(rotations[0].isApprox(a * b.inverse()));
  EXPECT_TRUE(rotations[1].isApprox(Eigen::Matrix3d::Identity()));
  EXPECT_TRUE(translations[0].isApprox(ta - a * b.inverse() * tb));
  // isApprox is relative to the size of the vectors and is of no use against zero, so the length
  // is bounded instead.
  EXPECT_LT(translations[1].norm(), 1e-15);

  // With no rotations there is nothing to rebase, and the translations are left as they are, even
  // though one is present.
  std::vector<Eigen::Matrix3d> none;
  std::vector<Eigen::Vector3d> untouched = {ta};
  changeReferenceCamera(0, none, untouched);
  EXPECT_EQ(untouched.front(), ta);
}

TEST(RigManagerTest, AlignRigWithRelativesAlignsOnceOnTheFeatureCamera) {
  LogCapture log(log::LogLevel::INFO);
  RigManager manager(kNoDocuments);
  // The tilt turns about x, the axis along which both translations lie, so it does not change them
  // and the expected result is simply 0.01 - 0.03 = -0.02.
  const Eigen::Matrix3d tilt = rotation(0.02, {1, 0, 0});
  const unsigned long rigId =
      *manager.addRig(kGreenNir, {tilt, Eigen::Matrix3d::Identity()}, false);
  // NIR (camera 1) is the default feature camera, so camera 1 becomes the reference.
  ASSERT_EQ(manager.getRig(rigId).getFeatureLayerIndex(), 1u);
  std::vector<Eigen::Vector3d> translations = {Eigen::Vector3d(0.01, 0, 0),
                                               Eigen::Vector3d(0.03, 0, 0)};
  // Besides aligning the rig, the call rewrites the translations relative to the feature camera,
  // so the caller's vector changes its meaning here.
  ASSERT_TRUE(manager.alignRigWithRelatives(rigId, translations));
  EXPECT_TRUE(translations[0].isApprox(Eigen::Vector3d(-0.02, 0, 0)));
  EXPECT_LT(translations[1].norm(), 1e-15);
  const rig::Rig& rig = manager.getRig(rigId);
  EXPECT_TRUE(rig.isAligned());
  EXPECT_TRUE(rig.getRigRelativeRotations()[0].isApprox(math::normalizeRotationMatrix(tilt)));
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Total number of rigs: 1"), 1u);
  EXPECT_EQ(manager.getNumAlignedRigs(), 1u);

  // A second call reports success but returns early: the translations keep their values and no
  // further total is logged. A true result therefore does not prove that the vector was rebased.
  // An unknown rig, 3, gives false rather than an exception.
  std::vector<Eigen::Vector3d> again = {Eigen::Vector3d(5, 5, 5), Eigen::Vector3d(6, 6, 6)};
  EXPECT_TRUE(manager.alignRigWithRelatives(rigId, again));
  EXPECT_EQ(again[0], Eigen::Vector3d(5, 5, 5));
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Total number of rigs"), 1u);
  EXPECT_FALSE(manager.alignRigWithRelatives(3, again));
}

// Alignment needs one rotation and one translation per camera. On a mismatch it logs one error,
// leaves the rig unaligned and does not touch the translations, so a caller can go on using them.
TEST(RigManagerTest, AlignRigWithRelativesRefusesMismatchedCounts) {
  struct Case {
    const char* name;
    std::vector<Eigen::Matrix3d> rotations;
    std::size_t numTranslations;
  };
  const Case cases[] = {{"one translation", identities(2), 1},
                        {"three translations", identities(2), 3},
                        {"no initial rotations", {}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    RigManager manager(kNoDocuments);
    const unsigned long rigId = *manager.addRig(kGreenNir, c.rotations, false);
    std::vector<Eigen::Vector3d> translations(c.numTranslations, Eigen::Vector3d::Ones());
    EXPECT_FALSE(manager.alignRigWithRelatives(rigId, translations));
    EXPECT_EQ(log.count(log::LogLevel::ERROR, "Could not align rig images"), 1u);
    EXPECT_FALSE(manager.getRig(rigId).isAligned());
    EXPECT_EQ(translations,
              std::vector<Eigen::Vector3d>(c.numTranslations, Eigen::Vector3d::Ones()));
  }
}

TEST(RigManagerTest, SelectRigInfoPrefersExactThenLargerRigs) {
  cameradb::Cameradb database(probeRigs());
  struct Case {
    std::size_t numImages;
    std::optional<std::size_t> cameras;
  };
  // An exact count wins, so 6 and 5 find their own rigs. With 4 images or 1, some of the rig's
  // images are taken as absent and the five-camera rig is chosen. Seven images fit no rig, as a
  // rig with fewer cameras than images is not accepted.
  const Case cases[] = {{6, 6}, {5, 5}, {4, 5}, {1, 5}, {7, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numImages);
    const std::optional<cameradb::RigInfo> info =
        selectRigInfo(database, probeMetadata(), c.numImages);
    // Asserted first, since the dereference of c.cameras below needs both optionals to agree.
    ASSERT_EQ(info.has_value(), c.cameras.has_value());
    if (info) {
      EXPECT_EQ(info->cameras.size(), *c.cameras);
    }
  }
  image::Metadata other = probeMetadata();
  other.model = "Other";
  EXPECT_FALSE(selectRigInfo(database, other, 5).has_value());
}

std::vector<rig::RigCamera> fiveCameras() {
  std::vector<rig::RigCamera> cameras;
  // The second band argument runs from 500 to 540 in steps of 10, so the five CUSTOM bands differ;
  // equal ones would make addRig refuse the rig.
  for (int i = 0; i < 5; ++i) cameras.push_back(camera({band(BandType::CUSTOM, 500 + 10 * i, 5)}));
  return cameras;
}

// The reference index from the database is looked up among the records' rigCameraIndex values, and
// the position of the matching record becomes the feature index. If no record matches, the feature
// index stays at 0 and one warning is logged.
TEST(RigManagerTest, SetReferenceCameraFromDbFindsTheReferenceRecord) {
  std::vector<image::Metadata> metadata;
  for (const int index : {4, 0, 2, 1, 3}) metadata.push_back(probeMetadata(index));
  struct Case {
    int reference;
    std::size_t featureIndex;
    std::size_t warnings;
  };
  // Reference 2 is the third record; reference 9 is no record's.
  const Case cases[] = {{2, 2, 0}, {9, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    LogCapture log;
    // The database documents are handed over at construction, so a different reference needs a new
    // manager.
    RigManager manager(probeRigs(c.reference));
    const unsigned long rigId = *manager.addRig(fiveCameras(), identities(5), false);
    manager.setReferenceCameraFromDb(rigId, metadata);
    EXPECT_EQ(manager.getRig(rigId).getFeatureLayerIndex(), c.featureIndex);
    EXPECT_EQ(log.count(log::LogLevel::WARNING,
                        "Unable to set reference camera from DB: RigCameraIndex " +
                            std::to_string(c.reference) + " not found."),
              c.warnings);
  }
}

// An aligned rig has its rotations expressed relative to its feature camera, so moving that camera
// afterwards would make them inconsistent. The database names camera 2, yet the index stays 0 and
// no exception is thrown.
TEST(RigManagerTest, SetReferenceCameraFromDbLeavesAlignedRigs) {
  RigManager manager(probeRigs(2));
  const unsigned long rigId = *manager.addRig(fiveCameras(), identities(5), false);
  std::vector<Eigen::Vector3d> translations(5, Eigen::Vector3d::Zero());
  ASSERT_TRUE(manager.alignRigWithRelatives(rigId, translations));
  std::vector<image::Metadata> metadata;
  for (const int index : {4, 0, 2, 1, 3}) metadata.push_back(probeMetadata(index));
  EXPECT_NO_THROW(manager.setReferenceCameraFromDb(rigId, metadata));
  EXPECT_EQ(manager.getRig(rigId).getFeatureLayerIndex(), 0u);
}

std::vector<RigGeometry> geometriesOf(const rig::Rig& rig) {
  std::vector<RigGeometry> geometries;
  for (std::size_t i = 0; i < rig.getRigCameras().size(); ++i) {
    RigGeometry geometry;
    // Assigns just the RigCamera base part of the geometry. The homography is copied separately
    // below, and homographySet keeps its default of false.
    static_cast<rig::RigCamera&>(geometry) = rig.getRigCameras()[i];
    geometry.rigRelativeHomography = rig.getRigRelativeHomographies()[i];
    geometries.push_back(geometry);
  }
  return geometries;
}

// With feature camera f, homography i of the capture becomes h_i * h_f^-1 * g, where h are the
// rig's homographies and g is what the capture held for f. For i = f this reduces to g, so the
// feature camera keeps its own homography and the others follow it.
TEST(RigManagerTest, UpdateRigRelativeHomographiesRebasesOnTheFeatureCamera) {
  RigManager manager(kNoDocuments);
  const Eigen::Matrix3d tilt = rotation(0.05, {0, 1, 0});
  const unsigned long rigId =
      *manager.addRig(kGreenNir, {tilt, Eigen::Matrix3d::Identity()}, false);
  std::vector<Eigen::Vector3d> translations(2, Eigen::Vector3d::Zero());
  ASSERT_TRUE(manager.alignRigWithRelatives(rigId, translations));
  const rig::Rig& rig = manager.getRig(rigId);
  std::vector<RigGeometry> geometries = geometriesOf(rig);
  const Eigen::Matrix3d g = rotation(0.01, {0, 0, 1});
  geometries[1].rigRelativeHomography = g;
  // The frame starts at 10 x 20, unlike the rig's image extent, so the size checks at the end can
  // show that it was replaced. The features index 1 must name the rig's feature camera.
  auto capture = std::make_unique<GeolocatedCamera>(
      std::vector<std::unique_ptr<image::ImageBase>>(), geometries, 100.0, 10, 20, GpsCoordinates{},
      Eigen::Quaterniond::Identity(), std::vector<std::string>{"a", "b"}, rig.getBands(),
      image::StorageType::UINT16, rigId, "ab", 1, 0, "");
  manager.updateRigRelativeHomographies(capture);
  const std::vector<Eigen::Matrix3d> h = rig.getRigRelativeHomographies();
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(
        capture->getGeometries()[i].rigRelativeHomography.isApprox(h[i] * h[1].inverse() * g));
    EXPECT_TRUE(capture->getGeometries()[i].homographySet);
  }
  EXPECT_EQ(capture->rows(), rig.getImageExtent().numRows());
  EXPECT_EQ(capture->cols(), rig.getImageExtent().numCols());
}

TEST(RigManagerTest, UpdateRigRelativeHomographiesLeavesCapturesItCannotRebase) {
  RigManager manager(kNoDocuments);
  const unsigned long rigId = *manager.addRig(kGreenNir, identities(2), false);
  std::vector<Eigen::Vector3d> translations(2, Eigen::Vector3d::Zero());
  ASSERT_TRUE(manager.alignRigWithRelatives(rigId, translations));
  struct Case {
    const char* name;
    std::unique_ptr<GeolocatedCamera> capture;
  };
  // A rig that is not in the table and a capture without geometries end the same way, with one
  // error logged and the frame size still 0. For the null pointer the test asks no more than that
  // the call returns.
  Case cases[] = {
      {"unknown rig", std::make_unique<GeolocatedCamera>(
                          nullptr, 1.0, GpsCoordinates{}, Eigen::Quaterniond::Identity(),
                          std::vector<std::string>{"a"}, 9, "aa", 0, "")},
      {"fused capture without geometries",
       std::make_unique<GeolocatedCamera>(nullptr, 1.0, GpsCoordinates{},
                                          Eigen::Quaterniond::Identity(),
                                          std::vector<std::string>{"a"}, rigId, "aa", 0, "")},
      {"no capture", nullptr}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    manager.updateRigRelativeHomographies(c.capture);
    if (c.capture) {
      EXPECT_EQ(log.count(log::LogLevel::ERROR, "Could not find matching rig."), 1u);
      EXPECT_EQ(c.capture->rows(), 0);
    }
  }
}

// A file that cannot be read is logged and left out, so the result may be shorter than the list
// and positions shift: images[1] comes from the third name here. Code that pairs images with
// filenames by index has to compare the sizes first.
TEST(RigManagerTest, LoadOriginalDistortedImagesSkipsUnreadableFiles) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string folder =
      std::string(QUARN_SHARED_DATA_DIR) + "/micasense-rededge-3/0000SET/000/";
  const std::string missing = folder + "IMG_9999_2.tif";
  LogCapture log;
  RigManager manager({cameradb::getFullXMLstr(), ""});
  const auto images = manager.loadOriginalDistortedImages(
      {folder + "IMG_0001_1.tif", missing, folder + "IMG_0001_3.tif"});
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Reloading sequence failed for image at " + missing),
            1u);
  EXPECT_EQ(images[0]->bands().front().type, BandType::BLUE_NARROW);
  EXPECT_EQ(images[1]->bands().front().type, BandType::RED_NARROW);
  EXPECT_EQ(images[0]->rows(), 960);
}

}  // namespace
}  // namespace quarn::geocamera
