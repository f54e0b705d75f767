/*
 * Exercises RigManager from end to end on real image files: a camera database is built, a rig is
 * registered from a set of files, and processCapture turns such a set into a capture whose
 * geometry, bands, pixels, times and positions are checked. Registration comes first because
 * loading is given the rig's identifier and bands, and the first load against a rig aligns it, so
 * later loads depend on what earlier ones did. Refusals are checked through the null result
 * together with the captured log, a few misuses through exceptions. Small helpers build file
 * lists, flags, user database documents and retagged image copies.
 */
#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/image/ImageOperations.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::geocamera {
namespace {

using image::BandType;
using Flags = RigManager::ProcessCaptureFlags;
using quarn::testing::LogCapture;

// The paths below are concatenated from this string during static initialisation, which runs top
// down within a translation unit, so it has to stay first.
const std::string kData = QUARN_SHARED_DATA_DIR;
const std::string kBrighton = kData + "/brighton-beach-dji/images/";
const std::string kMicaSense = kData + "/micasense-rededge-3/0000SET/000/";
const std::string kThermal = kData + "/dji-thermal-rjpeg/images/";
const std::string kXts = kThermal + "DJI_XTS.jpg";

// Capture 1 gives IMG_0001_1.tif to IMG_0001_5.tif. The zeros are fixed text, so the capture
// number must be a single digit. Passing numBands 4 leaves out the last file, which the tests use
// to get an incomplete rig.
std::vector<std::string> micaSenseCapture(int capture, int numBands = 5) {
  std::vector<std::string> files;
  for (int band = 1; band <= numBands; ++band) {
    files.push_back(kMicaSense + "IMG_000" + std::to_string(capture) + "_" + std::to_string(band) +
                    ".tif");
  }
  return files;
}

// Directory iteration has no defined order, so the list is sorted to make front() and the indices
// name the same file on every run. The iterator throws when the folder is absent, which is why
// tests call this after the shared data check.
std::vector<std::string> brightonFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kBrighton)) {
    files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Sets just these two flags and leaves the others at their defaults. A thumbnail needs images:
// loadImages false with createThumbnail true is refused, so tests that want geometry alone pass
// false for both.
Flags rigFlags(bool loadImages = true, bool createThumbnail = true) {
  Flags flags;
  flags.loadImages = loadImages;
  flags.createThumbnail = createThumbnail;
  return flags;
}

// Leaves loadImages at its default, so a test that wants fusion without images has to switch it
// off itself.
Flags fusedFlags() {
  Flags flags;
  flags.fuseImages = true;
  return flags;
}

// A manager with the rig of `files` registered, and that rig's identifier and bands.
struct Loader {
  // Registration needs a finished manager, so it happens in the body. When it fails, the test is
  // marked as failed but construction goes on, with rigId 0 and no bands.
  explicit Loader(const std::vector<std::string>& files, std::string userXml = {})
      : manager(testing::builtInDatabase(std::move(userXml))) {
    const std::optional<unsigned long> id = testing::registerRig(manager, files);
    EXPECT_TRUE(id.has_value());
    rigId = id.value_or(0);
    // The optional is tested rather than rigId, since value_or(0) can no longer tell a failure
    // from an identifier of 0.
    if (id) bands = manager.getRig(rigId).getBands();
  }
  // Requests exactly the bands the rig was registered with. A test that needs other bands, or
  // another rig, calls processCapture on the manager directly.
  std::unique_ptr<GeolocatedCamera> load(const std::vector<std::string>& files,
                                         image::StorageType type, const Flags& flags) {
    return manager.processCapture(files, bands, type, rigId, flags);
  }

  RigManager manager;
  unsigned long rigId = 0;
  std::vector<image::Band> bands;
};

// One rig, registered from the first file, serves all 18 files, so this also shows that images of
// the same camera share a rig.
TEST(CaptureLoadingTest, BrightonJpegsBecomeSingleCameraCaptures) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = brightonFiles();
  ASSERT_EQ(files.size(), 18u);
  Loader loader({files.front()});
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const auto capture = loader.load({file}, image::StorageType::UINT8, rigFlags());
    ASSERT_NE(capture, nullptr);
    // The identifier of a one-file capture is its path written twice, whereas a five-file capture
    // joins its paths with commas.
    EXPECT_EQ(capture->uuid(), file + file);
    EXPECT_EQ(capture->filenames(), std::vector<std::string>{file});
    EXPECT_EQ(capture->rigId(), loader.rigId);
    EXPECT_EQ(capture->numGeometries(), 1u);
    // The flight was over Brighton Beach, Duluth (Minnesota).
    EXPECT_NEAR(capture->gpsCoordinates().latitude, 46.84, 0.01);
    EXPECT_NEAR(capture->gpsCoordinates().longitude, -91.99, 0.01);
    EXPECT_GT(capture->gpsCoordinates().altitude, 0.0);
    ASSERT_NE(capture->getFeaturesImage(), nullptr);
    EXPECT_EQ(capture->getFeaturesImage()->numLayers(), 3u);
    const GeoCameraThumbnail& thumbnail = capture->getThumbnail();
    ASSERT_NE(thumbnail.image, nullptr);
    // The images are wider than high, so the width gets the full 200 pixels and the height stays
    // within it. The scale is thumbnail width over capture width: a capture 4000 pixels wide would
    // give 0.05.
    EXPECT_EQ(thumbnail.image->cols(), 200);
    EXPECT_LE(thumbnail.image->rows(), 200);
    EXPECT_GT(thumbnail.rows, 0);
    EXPECT_NEAR(thumbnail.scale, 200.0 / static_cast<double>(capture->cols()), 0.01);
    EXPECT_FALSE(capture->hasRtkMetadata());
    EXPECT_FALSE(capture->rtkParameters().has_value());
    EXPECT_FALSE(capture->enabled());
  }
}

// Fusing moves the pixels into the one image returned by getImage and leaves no per-camera
// geometries, so a single camera gives 0 here against 1 when it is loaded unfused.
TEST(CaptureLoadingTest, FusedSingleCameraCaptureHasItsThumbnail) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string file = brightonFiles().front();
  Loader loader({file});
  const auto capture = loader.load({file}, image::StorageType::UINT8, fusedFlags());
  ASSERT_NE(capture, nullptr);
  ASSERT_NE(capture->getImage(), nullptr);
  EXPECT_EQ(capture->getImage()->numLayers(), 3u);
  EXPECT_EQ(capture->numGeometries(), 0u);
  const GeoCameraThumbnail& thumbnail = capture->getThumbnail();
  ASSERT_NE(thumbnail.image, nullptr);
  // Bounds the longer side, whichever it is, so the check doesn't depend on the image's
  // orientation.
  EXPECT_LE(std::max(thumbnail.rows, thumbnail.cols), 200);
  EXPECT_EQ(capture->rows(), capture->getImage()->rows());
}

// The first load of all five files also aligns the rig, so the rig is read after it and the
// capture's size, focal length and homographies are compared with what the alignment stored.
TEST(CaptureLoadingTest, MicaSenseCaptureBecomesAFiveCameraRigCapture) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = micaSenseCapture(1);
  Loader loader(files);
  const auto capture = loader.load(files, image::StorageType::UINT16, rigFlags());
  ASSERT_NE(capture, nullptr);
  ASSERT_EQ(capture->numGeometries(), 5u);
  EXPECT_EQ(capture->uuid(),
            files[0] + ", " + files[1] + ", " + files[2] + ", " + files[3] + ", " + files[4]);
  // 2017:10:19 20:42:10, the EXIF date read as UTC.
  EXPECT_EQ(capture->getTimestamp(), 1508445730);
  // A capture whose time is known in UTC leaves the text for a date of unknown zone empty.
  EXPECT_EQ(capture->getUnknownZoneDateTime(), "");
  // NIR wins the feature band by priority when the database does not choose.
  EXPECT_EQ(capture->getFeaturesImageIndex(), 3u);
  EXPECT_EQ(capture->bands().size(), 5u);
  const rig::Rig& rig = loader.manager.getRig(loader.rigId);
  EXPECT_TRUE(rig.isAligned());
  EXPECT_EQ(rig.getProcessingMode(), "optRotRelWithSubset");
  // getRigOutputSize fills these three. The assertion on its result ends the test on failure, so
  // the zeros are never taken for a real size.
  long rows = 0;
  long cols = 0;
  double focal = 0.0;
  ASSERT_TRUE(rig.getRigOutputSize(rows, cols, focal));
  EXPECT_EQ(capture->rows(), rows);
  EXPECT_EQ(capture->cols(), cols);
  EXPECT_DOUBLE_EQ(capture->focalLength(), focal);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const RigGeometry& geometry = capture->getGeometries()[i];
    // The database gives no band an offset, and every band but the reference (Green) 5 mm
    // and 5 degrees of tolerance.
    const double scale = i == 1 ? 0.0 : 1.0;
    // For four of the bands the expected vector is (0.005, 0.005, 0.005) metres. For index 1 the
    // scale of 0 turns it into the zero vector, because the reference camera has nothing to be
    // tolerant against.
    EXPECT_LT((geometry.translationTolerance - Eigen::Vector3d::Constant(0.005 * scale)).norm(),
              1e-12);
    EXPECT_LT((geometry.rotationTolerance - Eigen::Vector3d::Constant(5.0 * scale)).norm(), 1e-12);
    EXPECT_TRUE(geometry.rigRelativeTranslation.isZero());
    // The capture takes its homographies from the aligned rig, index for index in file order.
    EXPECT_TRUE(geometry.rigRelativeHomography.isApprox(rig.getRigRelativeHomographies()[i]));
    // The flag stays false although a homography is present, so it can't be used to ask whether
    // the rig supplied one.
    EXPECT_FALSE(geometry.homographySet);
  }
  ASSERT_NE(capture->getFeaturesImage(), nullptr);
  // Ties the feature index to the pixels: index 3 in file order has to be the NIR image, not
  // merely a number.
  EXPECT_EQ(capture->getFeaturesImage()->bands().front().type, BandType::NIR);
  const GeoCameraThumbnail& thumbnail = capture->getThumbnail();
  ASSERT_NE(thumbnail.image, nullptr);
  EXPECT_EQ(thumbnail.cols, 200);
  // All five bands share one thumbnail as layers.
  EXPECT_EQ(thumbnail.image->numLayers(), 5u);
}

// With referenceCameraFromDb the database's reference, Green at index 1, becomes the feature
// camera. Once a panchromatic band is requested as well, the choice falls back to NIR at index 3,
// even though none of the five files holds such a band.
TEST(CaptureLoadingTest, DatabaseChoosesTheGreenFeatureCamera) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = micaSenseCapture(1);
  struct Case {
    std::vector<image::Band> extraBands;
    std::size_t featureIndex;
  };
  image::Band panchromatic;
  panchromatic.type = BandType::PANCHROMATIC;
  const Case cases[] = {{{}, 1u}, {{panchromatic}, 3u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.featureIndex);
    // The chosen feature index is stored on the rig, as the last check of the loop shows, so each
    // case starts with a fresh manager and rig.
    Loader loader(files);
    std::vector<image::Band> requested = loader.bands;
    requested.insert(requested.end(), c.extraBands.begin(), c.extraBands.end());
    Flags flags = rigFlags(false, false);
    // rigFlags doesn't touch this flag, so the other MicaSense loads, which leave it alone, end up
    // with NIR.
    flags.referenceCameraFromDb = true;
    const auto capture = loader.manager.processCapture(files, requested, image::StorageType::UINT16,
                                                       loader.rigId, flags);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->getFeaturesImageIndex(), c.featureIndex);
    EXPECT_EQ(loader.manager.getRig(loader.rigId).getFeatureLayerIndex(), c.featureIndex);
  }
}

TEST(CaptureLoadingTest, FusedMicaSenseCaptureStacksTheFiveBands) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = micaSenseCapture(1);
  Loader loader(files);
  const auto capture = loader.load(files, image::StorageType::UINT16, fusedFlags());
  ASSERT_NE(capture, nullptr);
  const image::ImageBase* fused = capture->getImage();
  ASSERT_NE(fused, nullptr);
  EXPECT_EQ(fused->storageType(), image::StorageType::UINT16);
  // The layers of the fused image follow the order of the files, bands 1 to 5.
  const std::vector<BandType> expected = {BandType::BLUE_NARROW, BandType::GREEN_NARROW,
                                          BandType::RED_NARROW, BandType::NIR, BandType::RED_EDGE};
  const std::vector<image::Band> bands = fused->bands();
  ASSERT_EQ(bands.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(bands[i].type, expected[i]) << i;
  // The date lies 17458 days after the epoch, which is 1508371200 seconds, and 20:42:10 adds
  // 74530. Fusing must keep the same time as the unfused capture.
  EXPECT_EQ(capture->getTimestamp(), 1508445730);
  ASSERT_NE(capture->getThumbnail().image, nullptr);
  EXPECT_LE(std::max(capture->getThumbnail().rows, capture->getThumbnail().cols), 200);
  // The fused pixels are real band values, not an empty frame.
  const auto& nir = image::imageCast<unsigned short>(*fused).layers[3].data;
  // Layer 3 is NIR by the order checked above. The cast comes before the mean because a sum kept
  // in 16 bits would wrap: two pixels of 40000 would already add up to 14464.
  EXPECT_GT(nir.cast<double>().mean(), 100.0);
}

// Thermal cameras that the built-in database lacks, as a user would describe them; `pixelValue`
// is the line of the camera's raw range.
std::string userCamera(const std::string& name, int width, int height, double focalMm,
                       const std::string& pixelValue) {
  // Must agree with the 12 written into pixelSize below. The principal point is placed at the
  // image centre in millimetres: 640 pixels give 640 * 12 / 2000 = 3.84 and 512 give 3.072.
  const double pixelUm = 12.0;
  return "<camera name=\"" + name + "\"><imageWidth>" + std::to_string(width) +
         "</imageWidth><imageHeight>" + std::to_string(height) +
         "</imageHeight><pixelSize>12</pixelSize><principalPointXmm>" +
         std::to_string(width * pixelUm / 2000.0) + "</principalPointXmm><principalPointYmm>" +
         std::to_string(height * pixelUm / 2000.0) +
         "</principalPointYmm><lensType>perspective</lensType><focalLengthmm>" +
         std::to_string(focalMm) + "</focalLengthmm>" + pixelValue +
         "<bandConfig><band name=\"LWIR\" centralWaveLength=\"11000\" width=\"6000\" "
         "weight=\"1\"/></bandConfig></camera>";
}

// Differs from the next string in the attribute name alone, so a difference in outcome can come
// from nothing but the spelling.
const std::string kGoodRange = R"(<pixelValue pixelType="uint16" min="0" max="65535"/>)";
const std::string kMisnamedRange = R"(<pixelValue pixelTyp="uint16" min="0" max="65535"/>)";

// Only the XTS entry takes a range, so a bad one affects a single camera. The name is the key by
// which an image finds its camera and is independent of the focal length: the 0.0 in the second
// name goes with a focal length of 9 mm.
std::string userDocument(const std::string& xtsRange) {
  return "<cameraModelDB><cameras>" + userCamera("H30T_24.0_1280x1024", 1280, 1024, 24.0, "") +
         userCamera("MAVIC2-ENTERPRISE-ADVANCED_0.0_640x512", 640, 512, 9.0, "") +
         userCamera("M3TD_9.1_640x512", 640, 512, 9.1, "") +
         userCamera("M4T_12.0_640x512", 640, 512, 12.0, "") +
         userCamera("XTS_19.0_640x512", 640, 512, 19.0, xtsRange) + "</cameras></cameraModelDB>";
}

// No rig is registered, and identifier 0 and an empty band list are passed, so the refusal for the
// missing position has to come before either is needed.
TEST(CaptureLoadingTest, ImagesWithoutAPositionAreRefused) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = {kData + "/dji-mini3pro-chessboard/DJI_0218.JPG",
                                          kThermal + "H20T/DJI_0001_R.JPG",
                                          kThermal + "H30T/DJI_0001_R.JPG",
                                          kThermal + "M2EA/DJI_0001_R.JPG",
                                          kThermal + "M30T/DJI_0001_R.JPG",
                                          kThermal + "M30T/DJI_0003_R.JPG",
                                          kThermal + "M3T/DJI_0001_R.JPG",
                                          kThermal + "M3TD/DJI_0001_R.JPG",
                                          kThermal + "M4T/DJI_0001_R.JPG"};
  // The document describes cameras the built-in database lacks, so that an image is refused for
  // its position and not for an unknown camera.
  RigManager manager(testing::builtInDatabase(userDocument(kGoodRange)));
  for (const bool loadImages : {true, false}) {
    for (const std::string& file : files) {
      SCOPED_TRACE(file);
      // Created anew for each load: a file is tried with and without images, and a shared log
      // would count its message twice.
      LogCapture log;
      const auto capture =
          manager.processCapture({file}, {}, image::StorageType::UINT8, 0, rigFlags(loadImages));
      EXPECT_EQ(capture, nullptr);
      EXPECT_EQ(log.count(log::LogLevel::ERROR, "No GPS data from image at " + file), 1u);
    }
  }
  // Refused images must leave no rig behind in the manager.
  EXPECT_EQ(manager.numRigs(), 0u);
}

TEST(CaptureLoadingTest, MisnamedPixelValueMakesTheCameraUnknown) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    // A reference is enough here, since both strings live at namespace scope and outlast the
    // table.
    const std::string& range;
    bool loads;
  };
  const Case cases[] = {{kGoodRange, true}, {kMisnamedRange, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loads);
    // Opened before the manager exists, so the counts below cover the reading of the database, the
    // registration and both loading attempts.
    LogCapture log;
    RigManager manager(testing::builtInDatabase(userDocument(c.range)));
    // The scan registers no rig for an unknown camera; loading must refuse the camera before
    // it needs one.
    const std::optional<unsigned long> rigId = testing::registerRig(manager, {kXts});
    EXPECT_EQ(rigId.has_value(), c.loads);
    // The second attempt separates two kinds of message: the refusal of the image is logged on
    // every attempt, so twice, while the refusal of the database entry is logged once however
    // often the camera is looked up.
    for (int attempt = 0; attempt < 2; ++attempt) {
      std::unique_ptr<GeolocatedCamera> capture;
      // With the misnamed range there is no rig and 0 is passed instead. The load must then end in
      // a null capture and not in an exception about the rig.
      EXPECT_NO_THROW(capture = manager.processCapture({kXts}, {}, image::StorageType::UINT8,
                                                       rigId.value_or(0), rigFlags(false, false)));
      EXPECT_EQ(capture != nullptr, c.loads);
    }
    const std::string refusal =
        "Could not load camera parameters from image at " + kXts + " id: XTS_19.0_640x512";
    // The good range must give neither message, so a valid user camera loads without these errors.
    EXPECT_EQ(log.count(log::LogLevel::ERROR, refusal), c.loads ? 0u : 2u);
    EXPECT_EQ(log.count(log::LogLevel::ERROR, "Camera [XTS_19.0_640x512] in DB refused"),
              c.loads ? 0u : 1u);
  }
}

// Each row pairs one defect with the error it must log exactly once, alongside a null capture.
TEST(CaptureLoadingTest, RefusalsAreLoggedAndGiveNoCapture) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = micaSenseCapture(1);
  struct Case {
    const char* name;
    std::vector<std::string> files;
    Flags flags;
    std::string message;
  };
  const std::string missing = kMicaSense + "IMG_9999_1.tif";
  const Case cases[] = {
      {"missing file", {missing}, rigFlags(), "Could not load metadata at " + missing},
      {"thumbnail without images", files, rigFlags(false, true),
       "Could not fuse rig images thumbnail."},
      {"fused without images", files,
       [] {
         // fusedFlags has no parameter for this, so a lambda called on the spot adjusts a copy
         // inside the table.
         Flags flags = fusedFlags();
         flags.loadImages = false;
         return flags;
       }(),
       "Could not fuse rig images"},
      {"fused with a band missing", micaSenseCapture(1, 4), fusedFlags(),
       "Could not fuse rig images"},
  };
  Loader loader(files);
  // Aligns the rig with a complete capture first. On an unaligned rig, four files would already
  // fail at the alignment, as FileCountMustMatchTheRig shows, and the row with a missing band
  // would not get as far as the fusion it is about.
  ASSERT_NE(loader.load(files, image::StorageType::UINT16, rigFlags(false, false)), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(loader.load(c.files, image::StorageType::UINT16, c.flags), nullptr);
    EXPECT_EQ(log.count(log::LogLevel::ERROR, c.message), 1u);
  }
}

// The same mistake ends in two ways. While the rig is unaligned, four files for five cameras fail
// the alignment, which is logged and gives null. Once it is aligned, the count itself is checked
// and a std::runtime_error is thrown, so callers must be ready for both.
TEST(CaptureLoadingTest, FileCountMustMatchTheRig) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = micaSenseCapture(1);
  const std::vector<std::string> fourFiles = micaSenseCapture(1, 4);
  {
    // An unaligned rig cannot be aligned from fewer relatives than cameras.
    Loader loader(files);
    LogCapture log;
    EXPECT_EQ(loader.load(fourFiles, image::StorageType::UINT16, rigFlags(false, false)), nullptr);
    EXPECT_EQ(log.count(log::LogLevel::ERROR, "Could not update aligned rigs"), 1u);
    // A failed alignment must not mark the rig as aligned, or a later complete capture would find
    // it half done.
    EXPECT_FALSE(loader.manager.getRig(loader.rigId).isAligned());
  }
  // A new manager, whose rig is aligned by the complete capture in the next statement.
  Loader loader(files);
  ASSERT_NE(loader.load(files, image::StorageType::UINT16, rigFlags(false, false)), nullptr);
  try {
    loader.load(fourFiles, image::StorageType::UINT16, rigFlags(false, false));
    // Reached only when the load returns normally, which would mean that the wrong count was
    // accepted.
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid number of filenames for geocamera");
  }
}

// The manager holds no rigs, so identifier 4 matches nothing. By default that shows up as a failed
// alignment, a log entry and null. With referenceCameraFromDb it throws instead, so the flag
// changes how an unknown rig is reported.
TEST(CaptureLoadingTest, UnknownRigIsRefused) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = micaSenseCapture(1);
  RigManager manager(testing::builtInDatabase());
  {
    LogCapture log;
    EXPECT_EQ(
        manager.processCapture(files, {}, image::StorageType::UINT16, 4, rigFlags(false, false)),
        nullptr);
    EXPECT_EQ(log.count(log::LogLevel::ERROR, "Could not update aligned rigs"), 1u);
  }
  Flags flags = rigFlags(false, false);
  flags.referenceCameraFromDb = true;
  EXPECT_THROW(manager.processCapture(files, {}, image::StorageType::UINT16, 4, flags),
               std::runtime_error);
}

// Covers the light form of a capture, which has geometry and size but no pixels in memory, no
// thumbnail and nothing to release.
TEST(CaptureLoadingTest, WithoutImagesTheCaptureHasGeometriesOnly) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = micaSenseCapture(0);
  Loader loader(files);
  const auto capture = loader.load(files, image::StorageType::UINT16, rigFlags(false, false));
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(capture->numGeometries(), 5u);
  EXPECT_TRUE(capture->releaseDistortedImages().empty());
  EXPECT_EQ(capture->getThumbnail().image, nullptr);
  EXPECT_EQ(capture->imageKBytesInMemory(), 0u);
  // The size is there without any image being loaded, since a rig capture reports the rig's output
  // size.
  EXPECT_GT(capture->rows(), 0);
}

// The user's rig for the RedEdge names its bands in its own spelling; camera i lies i mm along x
// with an x tolerance of i mm, the reference camera (Green) at 0.
TEST(CaptureLoadingTest, RigBandsMatchIgnoringCaseAndWhitespace) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // A template for one camera: every % takes the offset in millimetres and # takes the band name.
  // For "RED" all three numeric attributes become 2.
  const std::string camera =
      R"(<camera translX="%" tolTranslX="%" tolRotX="%"><band name="#"/></camera>)";
  std::string cameras;
  const std::vector<std::pair<std::string, int>> bands = {
      {" blue", 1}, {"RED", 2}, {"n i r", 3}, {"RedEdge", 4}};
  for (const auto& [name, mm] : bands) {
    std::string element = camera;
    // Searches from the start after each replacement and stops at npos. It ends because the
    // inserted digits contain no %.
    for (std::size_t at; (at = element.find('%')) != std::string::npos;) {
      element.replace(at, 1, std::to_string(mm));
    }
    element.replace(element.find('#'), 1, name);
    cameras += element;
  }
  const std::string userXml =
      R"(<cameraModelDB><rigs><rig name="Spelled" exifString="RedEdge"><processing mode="user"/>)"
      R"(<referenceCamera index="1"><band name="GREEN"/></referenceCamera>)" +
      cameras + "</rig></rigs></cameraModelDB>";
  const std::vector<std::string> files = micaSenseCapture(1);
  // Opened before the rig is registered, so a warning about an unmatched band is counted whether
  // it arises then or during the load.
  LogCapture log(log::LogLevel::WARNING);
  Loader loader(files, userXml);
  const auto capture = loader.load(files, image::StorageType::UINT16, rigFlags(false, false));
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(log.count(log::LogLevel::WARNING, "could not be found"), 0u);
  EXPECT_EQ(loader.manager.getRig(loader.rigId).getProcessingMode(), "user");
  // Blue, Green, Red, NIR, Red edge in file order; NIR is the feature camera.
  const double offsetMm[] = {1, 0, 2, 3, 4};
  // The document lists the relatives as blue, red, NIR, red edge and keeps Green apart as the
  // reference, while the geometries come in file order. The table of offsets above is therefore
  // indexed by file.
  ASSERT_EQ(capture->numGeometries(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const RigGeometry& geometry = capture->getGeometries()[i];
    // Translations are converted from millimetres to metres and rotations stay in degrees. Red
    // edge, at 4, has tolerances of 0.004 m and 4 degrees and lies (3 - 4) * 0.001 = -0.001 m from
    // NIR; blue lies at +0.002 m.
    EXPECT_NEAR(geometry.translationTolerance.x(), offsetMm[i] * 1e-3, 1e-12);
    EXPECT_NEAR(geometry.rotationTolerance.x(), offsetMm[i], 1e-12);
    // The negated database offsets, re-based on the NIR camera.
    EXPECT_NEAR(geometry.rigRelativeTranslation.x(), (offsetMm[3] - offsetMm[i]) * 1e-3, 1e-5);
  }
}

// The last band camera's time prevails; only MicaSense's EXIF date counts as UTC, and a date of
// unknown zone never stays beside a known time.
TEST(CaptureLoadingTest, AcquisitionTimeComesFromTheLastBandCamera) {
  // The first two cases hold the same two files in opposite order, so only the order can explain
  // the different times. Where the zone is unknown the timestamp is 0 and the date is kept as
  // text.
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string brighton = brightonFiles().front();
  const std::string micaSense = micaSenseCapture(1).front();
  struct Case {
    std::vector<std::string> files;
    std::int64_t timestamp;
    std::string unknownZone;
  };
  const Case cases[] = {{{brighton, micaSense}, 1508445730, ""},
                        {{micaSense, brighton}, 0, "2016:06:23 16:31:59"},
                        {{kThermal + "DJI_XT2.jpg"}, 0, "2018:07:27 14:51:54"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    Loader loader(c.files);
    const auto capture = loader.load(c.files, image::StorageType::UINT16, rigFlags(false, false));
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->getTimestamp(), c.timestamp);
    EXPECT_EQ(capture->getUnknownZoneDateTime(), c.unknownZone);
  }
}

// A copy of a small positioned thermal image (a known camera) with the tags replaced; keys of
// "Exif." go to its EXIF, the others to its XMP.
std::string taggedCopy(const std::string& folder,
                       const std::vector<std::pair<std::string, std::string>>& tags) {
  // The name is fixed, so a second call in the same folder overwrites the first copy. Callers
  // finish loading one copy before they ask for the next.
  const std::string copy = folder + "/tagged.jpg";
  std::filesystem::copy_file(kThermal + "DJI_XT2.jpg", copy,
                             std::filesystem::copy_options::overwrite_existing);
  auto image = Exiv2::ImageFactory::open(copy);
  // Exiv2 writes back what it holds in memory, so the existing tags have to be read first. Without
  // this the copy would lose the camera model and the position that make it loadable.
  image->readMetadata();
  for (const auto& [key, value] : tags) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (key.rfind("Exif.", 0) == 0) {
      image->exifData()[key] = value;
    } else {
      image->xmpData()[key] = value;
    }
  }
  // The edits above exist only in memory until this call puts them into the file.
  image->writeMetadata();
  return copy;
}

// The vector's order is longitude, latitude, height. The values pass through text with six
// decimals, so 0.02 is written as 0.020000 and anything finer than a millionth would be lost.
std::string withRtkAccuracy(const std::string& folder, const Eigen::Vector3d& accuracy) {
  return taggedCopy(folder, {{"Xmp.drone-dji.RtkStdLon", std::to_string(accuracy.x())},
                             {"Xmp.drone-dji.RtkStdLat", std::to_string(accuracy.y())},
                             {"Xmp.drone-dji.RtkStdHgt", std::to_string(accuracy.z())}});
}

// A single camera is a rig of its own: loading its captures says nothing of
// rig information it has no use for.
TEST(CaptureLoadingTest, aSingleCameraMissesNoRigInformation) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string file = kThermal + "DJI_XT2.jpg";
  Loader loader({file});
  // Opened after the registration, so only messages from the loads count. Three loads cover both
  // the one that aligns the rig and those that find it aligned.
  const LogCapture log(log::LogLevel::DEBUG);
  for (int capture = 0; capture < 3; ++capture) {
    ASSERT_NE(loader.load({file}, image::StorageType::UINT8, rigFlags()), nullptr);
  }
  EXPECT_EQ(log.count(log::LogLevel::WARNING, "No rig information"), 0u);
}

// The first longitude is 18 minutes west, so -0.3 degrees, and with a latitude of 0.5 it counts as
// no position. The second is 7 + 12/60 = 7.2 degrees east and loads, so a latitude near zero is no
// reason for refusal by itself.
TEST(CaptureLoadingTest, PositionsNearZeroAreRefused) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    const char* longitude;  // degrees minutes seconds
    const char* reference;
    bool loads;
  };
  // The latitude is 0.5 degrees north in both.
  const Case cases[] = {{"0/1 18/1 0/1", "W", false}, {"7/1 12/1 0/1", "E", true}};
  const velmora::sys::file::UniqueTemporaryDir folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude);
    const std::string file =
        taggedCopy(folder.path().toStdString(), {{"Exif.GPSInfo.GPSLatitude", "0/1 30/1 0/1"},
                                                 {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                                                 {"Exif.GPSInfo.GPSLongitude", c.longitude},
                                                 {"Exif.GPSInfo.GPSLongitudeRef", c.reference}});
    LogCapture log;
    // The camera is known in both cases, so registering the rig succeeds even for the refused
    // position; the refusal belongs to processCapture.
    Loader loader({file});
    const auto capture = loader.load({file}, image::StorageType::UINT8, rigFlags(false, false));
    EXPECT_EQ(capture != nullptr, c.loads);
    EXPECT_EQ(log.count(log::LogLevel::ERROR, "No GPS data from image at " + file),
              c.loads ? 0u : 1u);
    if (capture) {
      EXPECT_NEAR(capture->gpsCoordinates().latitude, 0.5, 1e-9);
      EXPECT_NEAR(capture->gpsCoordinates().longitude, 7.2, 1e-9);
    }
  }
}

// Both orders hold the same files. A later file without a position does no harm, and a later file
// with one can't make up for its absence in the first.
TEST(CaptureLoadingTest, PositionComesFromTheFirstFileOnly) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string positioned = brightonFiles().front();
  const std::string unpositioned = kThermal + "H20T/DJI_0001_R.JPG";
  struct Case {
    std::vector<std::string> files;
    bool loads;
  };
  const Case cases[] = {{{positioned, unpositioned}, true}, {{unpositioned, positioned}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    LogCapture log;
    Loader loader(c.files);
    const auto capture = loader.load(c.files, image::StorageType::UINT8, rigFlags(false, false));
    ASSERT_EQ(capture != nullptr, c.loads);
    if (capture) {
      EXPECT_NEAR(capture->gpsCoordinates().latitude, 46.84, 0.01);
    } else {
      EXPECT_EQ(log.count(log::LogLevel::ERROR, "No GPS data from image at " + unpositioned), 1u);
    }
  }
}

// A height accuracy of 0 counts as missing and takes the whole RTK record with it. With three
// values, the metadata is reported whether or not its use was requested, but the parameters are
// handed out only when useRtkParameters is set.
TEST(CaptureLoadingTest, RtkAccuracyNeedsAllThreeValues) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    Eigen::Vector3d accuracy;
    bool useRtkParameters;
    bool hasRtk;
    bool parameters;
  };
  const Case cases[] = {{{0.02, 0.02, 0.0}, true, false, false},
                        {{0.02, 0.02, 0.05}, true, true, true},
                        {{0.02, 0.02, 0.05}, false, true, false}};
  const velmora::sys::file::UniqueTemporaryDir folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accuracy.z());
    const std::string file = withRtkAccuracy(folder.path().toStdString(), c.accuracy);
    Loader loader({file});
    Flags flags = rigFlags(false, false);
    flags.useRtkParameters = c.useRtkParameters;
    const auto capture = loader.load({file}, image::StorageType::UINT8, flags);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->hasRtkMetadata(), c.hasRtk);
    // Stops the test on a mismatch, since the optional is dereferenced next.
    ASSERT_EQ(capture->rtkParameters().has_value(), c.parameters);
    if (c.parameters) {
      EXPECT_TRUE(capture->rtkParameters()->isApprox(c.accuracy));
    }
  }
}

// Loader threads share one manager: each rig is aligned by exactly one of them, and every
// capture of a rig carries the same geometry.
TEST(CaptureLoadingTest, ConcurrentLoadersAlignEachRigOnce) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  constexpr int kThreads = 16;
  const std::vector<std::string> brighton = brightonFiles();
  RigManager manager(testing::builtInDatabase());
  // Both rigs are registered and their bands read before any thread starts, so what the threads
  // contend for is the alignment and the loading.
  const std::optional<unsigned long> micaSenseRig =
      testing::registerRig(manager, micaSenseCapture(1));
  const std::optional<unsigned long> brightonRig = testing::registerRig(manager, {brighton[0]});
  ASSERT_TRUE(micaSenseRig && brightonRig);
  const std::vector<image::Band> micaSenseBands = manager.getRig(*micaSenseRig).getBands();
  const std::vector<image::Band> brightonBands = manager.getRig(*brightonRig).getBands();

  struct Result {
    std::vector<RigGeometry> micaSense;
    std::vector<RigGeometry> brighton;
    long micaSenseRows = 0;
    bool loaded = false;
  };
  // Sized before the threads start and never resized after. Each thread writes its own element
  // only, so no lock is needed.
  std::vector<Result> results(kThreads);
  LogCapture log(log::LogLevel::INFO);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The loop variable changes while threads are running, so t is copied. Everything else is
    // taken by reference and stays valid because the threads are joined before the end of the
    // scope.
    threads.emplace_back([&, t] {
      Flags flags = rigFlags(true, true);
      flags.referenceCameraFromDb = true;
      // Even threads load capture 0 and odd ones capture 1, so different images compete to align
      // the same rig.
      const auto micaSense =
          manager.processCapture(micaSenseCapture(t % 2), micaSenseBands,
                                 image::StorageType::UINT16, *micaSenseRig, flags);
      const auto single = manager.processCapture({brighton[t % brighton.size()]}, brightonBands,
                                                 image::StorageType::UINT8, *brightonRig, flags);
      // The thread leaves its result marked as not loaded, and the main thread turns that into a
      // test failure after the join.
      if (!micaSense || !single) return;
      results[t] = {micaSense->getGeometries(), single->getGeometries(), micaSense->rows(), true};
    });
  }
  // The results and the log may be read only once every thread has finished.
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(manager.getNumAlignedRigs(), 2u);
  // Two messages for 32 loads: one for each rig's alignment, so no thread repeated the work of
  // another.
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Total number of rigs: "), 2u);
  EXPECT_EQ(log.count(log::LogLevel::ERROR), 0u);
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    ASSERT_TRUE(results[t].loaded);
    ASSERT_EQ(results[t].micaSense.size(), 5u);
    EXPECT_EQ(results[t].micaSenseRows, results[0].micaSenseRows);
    // Compared exactly and not within a tolerance, because all captures must carry values from a
    // single alignment. Even a repeated alignment with tiny numerical differences would show up
    // here.
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(results[t].micaSense[i].rigRelativeHomography,
                results[0].micaSense[i].rigRelativeHomography);
      EXPECT_EQ(results[t].micaSense[i].rigRelativeRotation,
                results[0].micaSense[i].rigRelativeRotation);
    }
    ASSERT_EQ(results[t].brighton.size(), 1u);
    EXPECT_EQ(results[t].brighton[0].rigRelativeHomography,
              results[0].brighton[0].rigRelativeHomography);
  }
}

// Each file's metadata is read once now; the band images must still carry what reading it again
// for the image gave: the file's own bands, then the database's completion over them.
TEST(CaptureLoadingTest, BandImagesCarryTheFileBandsCompletedByTheDatabase) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    std::vector<std::string> files;
    image::StorageType type;
    std::string userXml;
  };
  const Case cases[] = {
      {{brightonFiles().front()}, image::StorageType::UINT8, ""},
      {micaSenseCapture(1), image::StorageType::UINT16, ""},
      {{kXts}, image::StorageType::UINT8, userDocument(kGoodRange)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    Loader loader(c.files, c.userXml);
    const auto capture = loader.load(c.files, c.type, rigFlags());
    ASSERT_NE(capture, nullptr);
    // Takes the images out of the capture, so it comes after everything else the test wants from
    // it.
    const std::vector<std::unique_ptr<image::ImageBase>> images = capture->releaseDistortedImages();
    ASSERT_EQ(images.size(), c.files.size());
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      // Builds the expected image step by step without processCapture. The database has to
      // complete the metadata record before the bands are set from it, or the image would get the
      // file's own description alone.
      std::unique_ptr<image::ImageBase> expected = imageio::loadImage(c.files[i]);
      ASSERT_NE(expected, nullptr);
      image::Metadata record;
      ASSERT_TRUE(imageio::loadMetadata(c.files[i], record, true));
      loader.manager.getCameraDatabase().updateMetadataWithBands(record);
      imageio::setDescribedBands(*expected, record);
      EXPECT_EQ(images[i]->bands(), expected->bands());
      // The stored pixel type is known only at run time. The visitor receives the typed image, and
      // the expected one is cast to the same type so that the layers can be compared value by
      // value.
      EXPECT_TRUE(image::visitImage(*images[i], false, [&](const auto& typed) {
        using T = typename std::decay_t<decltype(typed)>::pixel_t;
        const auto& other = image::imageCast<T>(*expected);
        // Checked before the loop, which indexes both layer lists with the same counter.
        if (typed.layers.size() != other.layers.size()) return false;
        for (std::size_t k = 0; k < typed.layers.size(); ++k) {
          if (!(typed.layers[k].data == other.layers[k].data).all()) return false;
        }
        return true;
      }));
    }
  }
}

// Thermal cameras write their band as a grey or palette rendering in three components: the
// features, the thumbnail and the images reloaded for the composition all hold it as the camera's
// one band, the luma of the components.
TEST(CaptureLoadingTest, ThermalRenderingsLoadAsTheOneBandOfTheirCamera) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string files[] = {kThermal + "DJI_H20T.jpg", kThermal + "DJI_XT2.jpg", kXts};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    Loader loader({file}, userDocument(kGoodRange));
    // The rig has one thermal band although the file decodes to three components, as asserted
    // further down. The camera's description decides the number of bands, not the file.
    ASSERT_EQ(loader.bands.size(), 1u);
    EXPECT_EQ(loader.bands[0].type, BandType::THERMAL_IR);
    const auto capture = loader.load({file}, image::StorageType::UINT8, rigFlags());
    ASSERT_NE(capture, nullptr);
    const std::unique_ptr<image::ImageBase> components = imageio::loadImage(file);
    ASSERT_NE(components, nullptr);
    ASSERT_EQ(components->numLayers(), 3u);
    // The reference is computed from the components as they are read from the file, independently
    // of the manager.
    const image::Image<unsigned char> luma = image::convertToGrayscale(*components);
    // The layer count and the band type are tested first, so the pixels are compared only for an
    // image that really has the one thermal band. The match must be exact.
    const auto holdsTheLuma = [&](const image::ImageBase& image) {
      if (image.numLayers() != 1 || image.bands()[0].type != BandType::THERMAL_IR) return false;
      return (image::imageCast<unsigned char>(image).layers[0].data == luma.layers[0].data).all();
    };
    EXPECT_TRUE(holdsTheLuma(*capture->getFeaturesImage()));
    ASSERT_NE(capture->getThumbnail().image, nullptr);
    // The thumbnail is a reduced image, so it can't be compared with the full-size luma; its layer
    // count and band type are checked instead.
    EXPECT_EQ(capture->getThumbnail().image->numLayers(), 1u);
    EXPECT_EQ(capture->getThumbnail().image->bands()[0].type, BandType::THERMAL_IR);
    // This path starts from the file name alone, without a capture, and has to arrive at the same
    // single band as the normal load.
    const std::vector<std::unique_ptr<image::ImageBase>> reloaded =
        loader.manager.loadOriginalDistortedImages({file});
    ASSERT_EQ(reloaded.size(), 1u);
    EXPECT_TRUE(holdsTheLuma(*reloaded[0]));
  }
}

}  // namespace
}  // namespace quarn::geocamera
