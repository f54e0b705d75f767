/*
 * Builds cameras through their three forms of construction (a rig capture with or without band
 * images, a single image, or a copy of fields plus thumbnail) and checks what they then report.
 * Small helpers supply the input: makeImage and bandImages give 16-bit images, pinholeGeometries
 * gives the band cameras, and rigFields and rigCapture join them with a fixed frame. Later tests
 * follow the images as they are released, held again or replaced, and compare distortPoint with a
 * projection worked out beside it. The last tests cover values changed after construction:
 * geometries, homographies, the adjusted pose and the optional parameters.
 */
#include "Meridane/geocamera/GeolocatedCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Geometry>

#include "Common/image/Image.h"
#include "Common/utils/testing/ExceptionMessage.h"

namespace quarn::geocamera {
namespace {

using image::BandType;

// Frame values differ from those of the band cameras in pinholeGeometries (focal 1000, 960 x
// 1280), so mixing up the two shifts the pixels that the distortPoint tests expect.
constexpr double kFrameFocal = 800.0;
constexpr std::int64_t kFrameRows = 600;
constexpr std::int64_t kFrameCols = 900;

// Sets the type alone and leaves the other band fields at their defaults, which is enough for
// tests that compare types.
image::Band band(BandType type) {
  image::Band b;
  b.type = type;
  return b;
}

// Makes one 16-bit layer per band, filled with `value`. The number of bands thus fixes both the
// layer count and the memory size, at 2 bytes per pixel and layer.
std::unique_ptr<image::ImageBase> makeImage(std::vector<image::Band> bands, long rows, long cols,
                                            unsigned short value = 0) {
  auto img = std::make_unique<image::Image<unsigned short>>();
  img->allocate(bands.size(), rows, cols, true, value);
  // The layers are indexed only after allocate has been given their number. Moving the elements
  // out leaves the length of `bands` as it was, so the loop bound holds.
  for (std::size_t i = 0; i < bands.size(); ++i) img->layers[i].band = std::move(bands[i]);
  return img;
}

// An ideal pinhole band camera centred on its raw image.
RigGeometry pinholeGeometry(double focal, long rows, long cols) {
  RigGeometry geometry;
  geometry.lensType = cameralens::CameraType::PERSPECTIVE;
  geometry.lensParameters.focal = focal;
  // Points are (x, y), so the column half comes first, while Dimensions on the next line takes
  // rows first. For 960 rows and 1280 columns the principal point is (640, 480).
  geometry.lensParameters.principalPoint = Eigen::Vector2d(cols / 2.0, rows / 2.0);
  geometry.dimensions = image::Dimensions(rows, cols);
  return geometry;
}

// File numbers start at one while indices start at zero: names(2) gives IMG_0001_1.tif and
// IMG_0001_2.tif, so index 1 belongs to the name ending in _2.
std::vector<std::string> names(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back("IMG_0001_" + std::to_string(i + 1) + ".tif");
  return out;
}

// Fills the fields that the rig tests read back. Orientation and unknownZoneDateTime are not set
// here, so a test that needs them assigns them afterwards. The counts of geometries, filenames and
// bands are passed on unchecked, which lets tests hand over mismatched ones.
GeolocatedCamera::Fields rigFields(std::vector<RigGeometry> geometries,
                                   std::vector<std::string> filenames,
                                   std::vector<image::Band> bands = {},
                                   std::uint64_t featuresIndex = 0) {
  GeolocatedCamera::Fields fields;
  fields.geometries = std::move(geometries);
  fields.focalLength = kFrameFocal;
  fields.rows = kFrameRows;
  fields.cols = kFrameCols;
  fields.gpsCoordinates = GpsCoordinates{46.5, 6.6, 500.0};
  fields.filenames = std::move(filenames);
  fields.rigId = 7;
  fields.uuid = "uuid-1";
  fields.bands = std::move(bands);
  fields.storageType = image::StorageType::UINT16;
  fields.featuresImageIndex = featuresIndex;
  fields.timestamp = 1600000000;
  return fields;
}

// Passing `{}` for the images gives a rig capture without pixels, which is enough for the geometry
// and pose tests.
GeolocatedCamera rigCapture(std::vector<std::unique_ptr<image::ImageBase>> images,
                            std::vector<RigGeometry> geometries, std::vector<std::string> filenames,
                            std::vector<image::Band> bands = {}, std::uint64_t featuresIndex = 0) {
  return GeolocatedCamera(
      rigFields(std::move(geometries), std::move(filenames), std::move(bands), featuresIndex),
      std::move(images));
}

// The geometries are equal copies, so a test that must tell the bands apart changes one of them
// before building the camera.
std::vector<RigGeometry> pinholeGeometries(std::size_t n) {
  return std::vector<RigGeometry>(n, pinholeGeometry(1000.0, 960, 1280));
}

// The vector is filled by push_back because unique_ptr elements cannot be copied from a prototype
// as the geometries are.
std::vector<std::unique_ptr<image::ImageBase>> bandImages(std::size_t n) {
  std::vector<std::unique_ptr<image::ImageBase>> images;
  for (std::size_t i = 0; i < n; ++i) images.push_back(makeImage({band(BandType::RED)}, 64, 32));
  return images;
}

// The filename count must match the geometry count in all cases. The image count must match it
// too, except that zero images are accepted as a capture without pixels.
TEST(GeolocatedCameraTest, RigCaptureChecksImageAndFilenameCounts) {
  struct Case {
    std::size_t images, geometries, filenames;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {0, 3, 3, ""},
      {3, 3, 3, ""},
      {2, 3, 3, "Invalid number of images for geocamera"},
      {3, 3, 2, "Invalid number of filenames for geocamera"},
      {0, 3, 2, "Invalid number of filenames for geocamera"},
      // the image count is checked first
      {2, 3, 2, "Invalid number of images for geocamera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.images) + " " + std::to_string(c.geometries) + " " +
                 std::to_string(c.filenames));
    // Construction is wrapped in a lambda so that the exception arises inside the assertion that
    // examines it. The helpers run in there as well, giving a fresh set of images for the case.
    auto build = [&] {
      rigCapture(bandImages(c.images), pinholeGeometries(c.geometries), names(c.filenames));
    };
    if (std::string(c.message).empty()) {
      EXPECT_NO_THROW(build());
    } else {
      EXPECT_EQ(testing::messageOf<std::runtime_error>(build), c.message);
    }
  }
}

// Dropping the GARBAGE entry leaves two bands for three geometries, so after cleaning a position
// in bands() need not be the index of a geometry or file. The memory total still counts all three
// images, 3 x 4 = 12 KiB. The centre is half of 900 columns and half of 600 rows, in (x, y) order.
TEST(GeolocatedCameraTest, RigCaptureDropsGarbageBandsAndSumsImageMemory) {
  const GeolocatedCamera camera =
      rigCapture(bandImages(3), pinholeGeometries(3), names(3),
                 {band(BandType::RED), band(BandType::GARBAGE), band(BandType::NIR)});
  ASSERT_EQ(camera.bands().size(), 2u);
  EXPECT_EQ(camera.bands()[0].type, BandType::RED);
  EXPECT_EQ(camera.bands()[1].type, BandType::NIR);
  // 64 x 32 pixels of 2 bytes are 4 KiB per image.
  EXPECT_EQ(camera.imageKBytesInMemory(), 12u);
  EXPECT_EQ(camera.storageType(), image::StorageType::UINT16);
  EXPECT_EQ(camera.getImage(), nullptr);
  EXPECT_EQ(camera.getThumbnail().image, nullptr);
  EXPECT_EQ(camera.imageCenter(), Eigen::Vector2f(450.0f, 300.0f));
  EXPECT_EQ(camera.rigId(), 7u);
  EXPECT_EQ(camera.uuid(), "uuid-1");
  EXPECT_EQ(camera.getTimestamp(), 1600000000);
}

// Capture loading builds rig captures through the positional form.
TEST(GeolocatedCameraTest, PositionalRigCaptureTakesTheSameFields) {
  // A rotation other than the identity, so that an orientation lost on either path would show.
  const Eigen::Quaterniond turned(Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()));
  GeolocatedCamera::Fields fields =
      rigFields(pinholeGeometries(2), names(2), {band(BandType::RED), band(BandType::NIR)}, 1);
  fields.orientation = turned;
  fields.unknownZoneDateTime = "2020:09:13 12:26:40";
  // The arguments are positional and several are plain numbers: after the storage type come rig id
  // 7, the uuid, features index 1 and the timestamp. They must stay in step with the values set in
  // rigFields, or the shared checks below fail for one of the two cameras.
  const GeolocatedCamera positional(bandImages(2), pinholeGeometries(2), kFrameFocal, kFrameRows,
                                    kFrameCols, GpsCoordinates{46.5, 6.6, 500.0}, turned, names(2),
                                    {band(BandType::RED), band(BandType::NIR)},
                                    image::StorageType::UINT16, 7, "uuid-1", 1, 1600000000,
                                    "2020:09:13 12:26:40");
  const GeolocatedCamera fromFields(std::move(fields), bandImages(2));
  for (const GeolocatedCamera* camera : {&positional, &fromFields}) {
    EXPECT_EQ(camera->numGeometries(), 2u);
    EXPECT_EQ(camera->focalLength(), kFrameFocal);
    EXPECT_EQ(camera->rows(), kFrameRows);
    EXPECT_EQ(camera->cols(), kFrameCols);
    EXPECT_EQ(camera->gpsCoordinates().altitude, 500.0);
    EXPECT_TRUE(camera->orientation().isApprox(turned));
    EXPECT_EQ(camera->filenames(), names(2));
    EXPECT_EQ(camera->bands().size(), 2u);
    EXPECT_EQ(camera->storageType(), image::StorageType::UINT16);
    EXPECT_EQ(camera->rigId(), 7u);
    EXPECT_EQ(camera->uuid(), "uuid-1");
    EXPECT_EQ(camera->getFeaturesImageIndex(), 1u);
    EXPECT_EQ(camera->getTimestamp(), 1600000000);
    EXPECT_EQ(camera->getUnknownZoneDateTime(), "2020:09:13 12:26:40");
    EXPECT_EQ(camera->imageKBytesInMemory(), 8u);
  }
}

// With features index 1, the image, the filename and the geometry must all come from the second
// entry. The index counts from zero, so the matching file is IMG_0001_2.tif.
TEST(GeolocatedCameraTest, FeaturesAccessorsFollowTheFeaturesIndex) {
  auto images = bandImages(3);
  // The raw pointer is taken before the vector is moved away. Moving a unique_ptr leaves the image
  // at the same address, so the pointer can identify it later.
  const image::ImageBase* second = images[1].get();
  std::vector<RigGeometry> geometries = pinholeGeometries(3);
  // Gives the second geometry a focal length of its own; otherwise the equal copies could not show
  // which one was returned.
  geometries[1].lensParameters.focal = 1234.0;
  const GeolocatedCamera camera =
      rigCapture(std::move(images), std::move(geometries), names(3), {}, 1);
  EXPECT_EQ(camera.getFeaturesImageIndex(), 1u);
  EXPECT_EQ(camera.getFeaturesImage(), second);
  EXPECT_EQ(camera.getFeaturesImageFilename(), "IMG_0001_2.tif");
  EXPECT_EQ(camera.getFeaturesImageGeometry().lensParameters.focal, 1234.0);
}

// The first release moves the images to the caller and a second one returns an empty vector. The
// memory figure stays at 2 x 4 = 8 KiB afterwards, so it describes the capture's images and not
// what is held at the moment.
TEST(GeolocatedCameraTest, ReleasingDistortedImagesHandsThemOverOnce) {
  auto images = bandImages(2);
  const image::ImageBase* first = images[0].get();
  GeolocatedCamera camera = rigCapture(std::move(images), pinholeGeometries(2), names(2));
  const auto released = camera.releaseDistortedImages();
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[0].get(), first);
  EXPECT_TRUE(camera.releaseDistortedImages().empty());
  EXPECT_EQ(camera.imageKBytesInMemory(), 8u);
}

TEST(GeolocatedCameraTest, HeldImagesAreHandedOverAgainUnlessItHoldsOthers) {
  auto images = bandImages(2);
  const image::ImageBase* first = images[0].get();
  GeolocatedCamera camera = rigCapture(std::move(images), pinholeGeometries(2), names(2));
  // The release is evaluated before holdDistortedImages runs, so the camera is empty when the
  // images come back and takes them in again.
  camera.holdDistortedImages(camera.releaseDistortedImages());
  EXPECT_EQ(camera.getFeaturesImage(), first);

  // This second set is not taken, as the camera already has images. The pointer check below shows
  // that the first set survives, and the memory figure is unchanged.
  camera.holdDistortedImages(bandImages(2));  // it still holds its own
  const auto released = camera.releaseDistortedImages();
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[0].get(), first);
  EXPECT_EQ(camera.imageKBytesInMemory(), 8u);
}

// Without an image there is nothing to copy from: the size stays 0 x 0, the storage type stays
// UINT8, and bands and thumbnail are empty. A single-image capture also has no rig geometries, so
// code that indexes them must check numGeometries first.
TEST(GeolocatedCameraTest, SingleImageCaptureWithoutImageKeepsDefaults) {
  const GeolocatedCamera camera(nullptr, kFrameFocal, GpsCoordinates{},
                                Eigen::Quaterniond::Identity(), names(1), 3, "u", 0,
                                "2020:01:01 10:00:00");
  EXPECT_EQ(camera.rows(), 0);
  EXPECT_EQ(camera.cols(), 0);
  EXPECT_EQ(camera.getThumbnail().image, nullptr);
  EXPECT_TRUE(camera.bands().empty());
  EXPECT_EQ(camera.storageType(), image::StorageType::UINT8);
  EXPECT_EQ(camera.imageKBytesInMemory(), 0u);
  EXPECT_EQ(camera.numGeometries(), 0u);
  EXPECT_EQ(camera.getUnknownZoneDateTime(), "2020:01:01 10:00:00");
}

// An image object with zero rows and columns still passes on its bands and its storage type. The
// thumbnail is skipped and its scale stays 0.0, since neither a reduction factor nor a size ratio
// exists for an empty frame.
TEST(GeolocatedCameraTest, SingleImageCaptureOfSizelessImageHasNoThumbnail) {
  const GeolocatedCamera camera(makeImage({band(BandType::RED)}, 0, 0), kFrameFocal,
                                GpsCoordinates{}, Eigen::Quaterniond::Identity(), names(1), 0, "u",
                                0, "");
  EXPECT_EQ(camera.rows(), 0);
  EXPECT_EQ(camera.getThumbnail().image, nullptr);
  EXPECT_EQ(camera.getThumbnail().scale, 0.0);
  ASSERT_EQ(camera.bands().size(), 1u);
  EXPECT_EQ(camera.storageType(), image::StorageType::UINT16);
}

TEST(GeolocatedCameraTest, SingleImageCaptureMakesThumbnailAndCopiesProperties) {
  struct Case {
    long rows, cols;
  };
  // The cases cover wide and tall images, one already small enough, and one whose sides do not
  // divide evenly.
  const Case cases[] = {{3000, 4000}, {4000, 3000}, {150, 100}, {1001, 333}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
    GeolocatedCamera camera(makeImage({band(BandType::GREEN), band(BandType::NIR)}, c.rows, c.cols),
                            kFrameFocal, GpsCoordinates{1.0, 2.0, 3.0},
                            Eigen::Quaterniond::Identity(), names(1), 0, "u", 0, "");
    EXPECT_EQ(camera.rows(), c.rows);
    EXPECT_EQ(camera.cols(), c.cols);
    ASSERT_NE(camera.getImage(), nullptr);
    ASSERT_EQ(camera.bands().size(), 2u);
    EXPECT_EQ(camera.bands()[1].type, BandType::NIR);
    EXPECT_EQ(camera.storageType(), image::StorageType::UINT16);
    // Two bands of 2 bytes per pixel, cut down to whole KiB. For 150 x 100 that is 60000 / 1024,
    // which gives 58.
    EXPECT_EQ(camera.imageKBytesInMemory(),
              static_cast<std::uint64_t>(2 * 2 * c.rows * c.cols / 1024));

    const GeoCameraThumbnail& thumbnail = camera.getThumbnail();
    ASSERT_NE(thumbnail.image, nullptr);
    // Rounds the longer side divided by 200 up, so the thumbnail's longer side never exceeds 200.
    // For 3000 x 4000 it is 4199 / 200 = 20, giving 150 x 200. For 1001 x 333 it is 1200 / 200 =
    // 6, giving 166 x 55. For 150 x 100 it is 1 and the size is kept.
    const long factor = (std::max(c.rows, c.cols) + 199) / 200;
    EXPECT_EQ(thumbnail.rows, c.rows / factor);
    EXPECT_EQ(thumbnail.cols, c.cols / factor);
    EXPECT_LE(std::max(thumbnail.rows, thumbnail.cols), 200);
    EXPECT_EQ(thumbnail.image->rows(), thumbnail.rows);
    // Integer division can shorten the two sides by different ratios, so the scale is the mean of
    // both, here of 166 / 1001 and 55 / 333 for the last case.
    EXPECT_DOUBLE_EQ(thumbnail.scale, 0.5 * (double(thumbnail.rows) / double(c.rows) +
                                             double(thumbnail.cols) / double(c.cols)));

    // Deleting the thumbnail drops its pixels but keeps its size, so code that reads the rows must
    // not take them as proof that an image exists.
    camera.deleteThumbnail();
    EXPECT_EQ(camera.getThumbnail().image, nullptr);
    EXPECT_EQ(camera.getThumbnail().rows, c.rows / factor);
  }
}

// Replacing the fused image refreshes what is derived from it: storage type, bands and memory,
// here 3 x 64 x 128 x 4 bytes = 96 KiB. The thumbnail made from the first image stays at 60
// columns, since 60 is below the limit of 200.
TEST(GeolocatedCameraTest, FusedImageCanBeReplacedAndReleased) {
  GeolocatedCamera camera(makeImage({band(BandType::RED)}, 40, 60), kFrameFocal, GpsCoordinates{},
                          Eigen::Quaterniond::Identity(), names(1), 0, "u", 0, "");
  auto floatImage = std::make_unique<image::Image<float>>();
  floatImage->allocate(3, 64, 128, true, 0.0f);
  floatImage->layers[2].band = band(BandType::BLUE);
  const image::ImageBase* replacement = floatImage.get();
  camera.setFusedImage(std::move(floatImage));
  EXPECT_EQ(camera.getImage(), replacement);
  EXPECT_EQ(camera.storageType(), image::StorageType::FLOAT32);
  ASSERT_EQ(camera.bands().size(), 3u);
  EXPECT_EQ(camera.bands()[2].type, BandType::BLUE);
  EXPECT_EQ(camera.imageKBytesInMemory(), 96u);
  // the frame and thumbnail belong to the capture, not to the image
  EXPECT_EQ(camera.rows(), 40);
  EXPECT_EQ(camera.getThumbnail().cols, 60);

  const auto released = camera.releaseFusedImage();
  EXPECT_EQ(released.get(), replacement);
  EXPECT_EQ(camera.getImage(), nullptr);
}

// This form takes the memory figure from its last argument, 55, instead of measuring images. The
// thumbnail keeps its rows, columns and scale but not its pixels, so the source keeps its image
// and can be used again below.
TEST(GeolocatedCameraTest, CaptureWithoutImagesCopiesThumbnailSizeOnly) {
  GeoCameraThumbnail thumbnail;
  thumbnail.image = makeImage({band(BandType::RED)}, 20, 30);
  thumbnail.rows = 20;
  thumbnail.cols = 30;
  thumbnail.scale = 0.1;
  GeolocatedCamera::Fields fields =
      rigFields(pinholeGeometries(2), names(2), {band(BandType::RED), band(BandType::GARBAGE)}, 1);
  fields.rows = 200;
  fields.cols = 300;
  fields.storageType = image::StorageType::INT32;
  const GeolocatedCamera camera(fields, thumbnail, 55);
  EXPECT_EQ(camera.getThumbnail().image, nullptr);
  EXPECT_EQ(camera.getThumbnail().rows, 20);
  EXPECT_EQ(camera.getThumbnail().cols, 30);
  EXPECT_EQ(camera.getThumbnail().scale, 0.1);
  EXPECT_EQ(camera.imageKBytesInMemory(), 55u);
  // Checked and cleaned as a capture with band images is.
  EXPECT_EQ(camera.bands().size(), 1u);
  EXPECT_EQ(camera.getFeaturesImageIndex(), 1u);
  EXPECT_EQ(camera.imageCenter(), Eigen::Vector2f(150.0f, 100.0f));
  // Leaves one filename for two geometries. The fields were passed as an lvalue above and remain
  // usable, so the same call can be repeated with just this difference.
  fields.filenames.pop_back();
  EXPECT_EQ(
      testing::messageOf<std::runtime_error>([&] { GeolocatedCamera(fields, thumbnail, 55); }),
      "Invalid number of filenames for geocamera");
}

// The mapping has four steps: subtract the frame centre, divide by the frame's focal length, apply
// the band's homography, and project through the band's lens. For point (0, 0) and band 0 the ray
// is (-0.5625, -0.375, 1), which lands at (640 - 562.5, 480 - 375) = (77.5, 105).
TEST(GeolocatedCameraTest, DistortPointProjectsThroughHomographyAndLens) {
  std::vector<RigGeometry> geometries = pinholeGeometries(2);
  // A band camera turned by 5 degrees about its y axis.
  const Eigen::Matrix3d turned =
      Eigen::AngleAxisd(5.0 * M_PI / 180.0, Eigen::Vector3d::UnitY()).toRotationMatrix();
  geometries[1].rigRelativeHomography = turned;
  const GeolocatedCamera camera = rigCapture({}, std::move(geometries), names(2));

  struct Case {
    Eigen::Vector2d point;
  };
  const Case cases[] = {{{450.0, 300.0}}, {{0.0, 0.0}}, {{900.0, 600.0}}, {{123.5, 456.25}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.transpose());
    // Pinhole by hand: frame point to a ray, ray to the band camera's pixel.
    const Eigen::Vector3d frameRay((c.point.x() - 450.0) / kFrameFocal,
                                   (c.point.y() - 300.0) / kFrameFocal, 1.0);
    for (std::size_t index = 0; index < 2; ++index) {
      // Band 0 keeps its default homography, the identity, so it also covers the case where the
      // frame ray passes through unturned.
      const Eigen::Vector3d ray = (index == 0 ? Eigen::Matrix3d::Identity() : turned) * frameRay;
      const Eigen::Vector2d expected(640.0 + 1000.0 * ray.x() / ray.z(),
                                     480.0 + 1000.0 * ray.y() / ray.z());
      Eigen::Vector2d out;
      ASSERT_TRUE(camera.distortPoint(c.point, index, out));
      EXPECT_NEAR((out - expected).norm(), 0.0, 1e-9);
    }
    // The overload that reads the stored homography and the one that takes it as an argument must
    // agree exactly, so this comparison has no tolerance.
    Eigen::Vector2d stored, given;
    ASSERT_TRUE(camera.distortPoint(c.point, 0, stored));
    ASSERT_TRUE(camera.distortPoint(c.point, 0, Eigen::Matrix3d::Identity(), given));
    EXPECT_EQ(stored, given);
  }
}

// The identity homography and the lens are taken the short way; the pixels must be those of
// the homography's product and the lens's projection, to the bit.
TEST(GeolocatedCameraTest, DistortPointGivesTheBitsOfTheProductAndTheLens) {
  std::vector<RigGeometry> geometries = pinholeGeometries(2);
  geometries[0].lensParameters.radial << 1.0, 0.0, -0.11, 0.0, 0.006, 0.0, 0.0;
  geometries[1].lensParameters.radial << 1.0, 0.0, 0.05, 0.0, 0.0, 0.0, -0.001;
  geometries[1].lensParameters.tangential << 1e-3, -2e-4;
  const GeolocatedCamera camera = rigCapture({}, geometries, names(2));
  // Since -0.0 == 0.0, this matrix compares equal to the identity although its bits differ. A
  // short path chosen by comparing values takes it too, and must still give the bits of the full
  // product.
  const Eigen::Matrix3d identityWithNegativeZero =
      (Eigen::Matrix3d() << 1.0, -0.0, -0.0, 0.0, 1.0, -0.0, -0.0, 0.0, 1.0).finished();
  const Eigen::Matrix3d turned =
      Eigen::AngleAxisd(0.1, Eigen::Vector3d::UnitX()).toRotationMatrix();
  const double inf = std::numeric_limits<double>::infinity();
  // The centre gives a zero vector and the corners give ordinary values. With the turned
  // homography, (450, -1e9) falls behind the camera, at negative depth. The infinite x makes the
  // full product compute 0 x infinity, which is NaN, so a short path has to reproduce that as
  // well.
  const Eigen::Vector2d points[] = {{450.0, 300.0},  {0.0, 0.0},    {900.0, 600.0},
                                    {123.5, 456.25}, {450.0, -1e9}, {inf, 300.0}};
  // The explicit Matrix3d around Identity() gives the three list elements one type; Identity()
  // alone is an Eigen expression and the list would not deduce.
  for (const Eigen::Matrix3d& homography :
       {Eigen::Matrix3d(Eigen::Matrix3d::Identity()), identityWithNegativeZero, turned}) {
    for (const Eigen::Vector2d& point : points) {
      for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(::testing::Message() << point.transpose() << " band " << index);
        const RigGeometry& geometry = geometries[index];
        // Multiplying by the reciprocal of the focal length can round differently from dividing by
        // it, so a comparison of bits depends on this exact form.
        const Eigen::Vector2d normalised =
            (point - Eigen::Vector2d(450.0, 300.0)) / camera.focalLength();
        Eigen::Vector2d expected;
        cameralens::project(geometry.lensType, geometry.lensParameters,
                            homography * normalised.homogeneous(), expected);
        Eigen::Vector2d out;
        ASSERT_TRUE(camera.distortPoint(point, index, homography, out));
        // NaN never equals itself and may carry different bits, so a pair of NaNs is accepted
        // first. For other values memcmp is stricter than ==, as it also tells 0.0 from -0.0.
        for (int i = 0; i < 2; ++i)
          EXPECT_TRUE((std::isnan(out[i]) && std::isnan(expected[i])) ||
                      std::memcmp(&out[i], &expected[i], sizeof(double)) == 0)
              << out[i] << " vs " << expected[i];
      }
    }
  }
}

// Index 2 is the first one past two geometries. Both overloads report false and leave the output
// as it was, so a caller must test the result before using the point.
TEST(GeolocatedCameraTest, DistortPointRefusesIndexBeyondGeometries) {
  const GeolocatedCamera camera = rigCapture({}, pinholeGeometries(2), names(2));
  const Eigen::Vector2d untouched(-7.0, 9.0);
  Eigen::Vector2d out = untouched;
  EXPECT_FALSE(camera.distortPoint({1.0, 1.0}, 2, out));
  EXPECT_FALSE(camera.distortPoint({1.0, 1.0}, 2, Eigen::Matrix3d::Identity(), out));
  EXPECT_EQ(out, untouched);
}

TEST(GeolocatedCameraTest, SettingRigGeometryReplacesFrame) {
  GeolocatedCamera camera = rigCapture({}, pinholeGeometries(2), names(2));
  std::vector<RigGeometry> replacement = pinholeGeometries(2);
  replacement[1].rigRelativeTranslation = Eigen::Vector3d(0.01, 0.0, 0.0);
  // Geometries and frame size are replaced together, and the centre follows the new size: 500 / 2
  // = 250 across and 400 / 2 = 200 down.
  camera.setRigGeometries(replacement, 400, 500);
  EXPECT_EQ(camera.rows(), 400);
  EXPECT_EQ(camera.cols(), 500);
  EXPECT_EQ(camera.getGeometries()[1].rigRelativeTranslation, Eigen::Vector3d(0.01, 0.0, 0.0));
  // the new centre maps onto the band camera's principal point
  Eigen::Vector2d out;
  ASSERT_TRUE(camera.distortPoint({250.0, 200.0}, 0, out));
  EXPECT_NEAR((out - Eigen::Vector2d(640.0, 480.0)).norm(), 0.0, 1e-12);

  // Stored as a Matrix3d because asDiagonal refers to the temporary vector, which is gone after
  // this statement.
  const Eigen::Matrix3d h = Eigen::Vector3d(1.0, 2.0, 1.0).asDiagonal();
  // One homography for two geometries is allowed: the first is set and flagged, while the second
  // keeps its identity and a false homographySet. The frame size changes all the same, moving the
  // centre to (260, 210).
  camera.setRigRelativeHomographies({h}, 420, 520);
  EXPECT_EQ(camera.getGeometries()[0].rigRelativeHomography, h);
  EXPECT_TRUE(camera.getGeometries()[0].homographySet);
  EXPECT_FALSE(camera.getGeometries()[1].homographySet);
  EXPECT_EQ(camera.getGeometries()[1].rigRelativeHomography, Eigen::Matrix3d::Identity());
  EXPECT_EQ(camera.imageCenter(), Eigen::Vector2f(260.0f, 210.0f));
}

// The adjusted pose can be set through a const camera, so a const reference does not promise that
// these values stay fixed. Disabling clears the flag and keeps the location, which means callers
// must ask enabled() and not judge by the pose.
TEST(GeolocatedCameraTest, AdjustedPoseIsWrittenThroughConstReference) {
  GeolocatedCamera camera = rigCapture({}, pinholeGeometries(1), names(1));
  EXPECT_FALSE(camera.enabled());
  EXPECT_EQ(camera.adjustedLocation(), Eigen::Vector3d::Zero());
  // Comparing coefficients is stricter than comparing rotations, because q and -q describe the
  // same rotation with opposite signs.
  EXPECT_TRUE(
      camera.adjustedOrientation().coeffs().isApprox(Eigen::Quaterniond::Identity().coeffs()));

  const Eigen::Vector3d p(10.0, -20.0, 30.0);
  const Eigen::Quaterniond q(Eigen::AngleAxisd(0.3, Eigen::Vector3d(1, 2, 3).normalized()));
  const GeolocatedCamera& view = camera;
  view.setAdjustedValues(true, p, q);
  EXPECT_TRUE(camera.enabled());
  EXPECT_EQ(camera.adjustedLocation(), p);
  EXPECT_EQ(camera.adjustedOrientation().coeffs(), q.coeffs());
  camera.setDisabled();
  EXPECT_FALSE(camera.enabled());
  EXPECT_EQ(camera.adjustedLocation(), p);
}

// Until they are set, the two vectors are empty optionals, which differ from a vector of zeros. A
// second set replaces the first value and does not add to it.
TEST(GeolocatedCameraTest, OptionalParametersHoldTheLastValue) {
  GeolocatedCamera camera = rigCapture({}, pinholeGeometries(1), names(1));
  EXPECT_FALSE(camera.rtkParameters().has_value());
  EXPECT_FALSE(camera.rollingShutterParameters().has_value());
  EXPECT_FALSE(camera.hasRtkMetadata());
  camera.setRtkParameters({0.1, 0.2, 0.3});
  camera.setRtkParameters({0.01, 0.02, 0.03});
  camera.setRollingShutterMotion({1.0, 2.0, 3.0});
  camera.setHasRtkMetadata(true);
  EXPECT_EQ(camera.rtkParameters(), Eigen::Vector3d(0.01, 0.02, 0.03));
  EXPECT_EQ(camera.rollingShutterParameters(), Eigen::Vector3d(1.0, 2.0, 3.0));
  EXPECT_TRUE(camera.hasRtkMetadata());
}

// The pose read from metadata is returned unchanged even without an image, so the quaternion is
// compared coefficient by coefficient with no tolerance.
TEST(GeolocatedCameraTest, MetadataPoseIsKept) {
  const Eigen::Quaterniond q(Eigen::AngleAxisd(1.0, Eigen::Vector3d::UnitZ()));
  const GeolocatedCamera camera(nullptr, kFrameFocal, GpsCoordinates{46.5, 6.6, 512.0}, q, names(1),
                                0, "u", 0, "");
  EXPECT_EQ(camera.gpsCoordinates().latitude, 46.5);
  EXPECT_EQ(camera.gpsCoordinates().longitude, 6.6);
  EXPECT_EQ(camera.gpsCoordinates().altitude, 512.0);
  EXPECT_EQ(camera.orientation().coeffs(), q.coeffs());
  EXPECT_EQ(camera.focalLength(), kFrameFocal);
  EXPECT_EQ(camera.filenames(), names(1));
}

}  // namespace
}  // namespace quarn::geocamera
