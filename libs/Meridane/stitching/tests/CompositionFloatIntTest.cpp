// The float and int compositions over real captures: brighton's survey copied to Float32 and
// Int32 composes as its 8-bit original on the same poses (its UInt16 and Float32 copies on the
// mesh too), and the MicaSense flight capture corrected to reflectance composes into a Float32
// mosaic of its corrected bands.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/testing/BrightonCopies.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/LevelGroundRun.h"
#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using stitching::testing::LevelGroundRun;
using stitching::testing::Pixels;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = bytesOf(entry.path().string());
  return files;
}

// The names among `files` that start with `prefix`.
std::vector<std::string> namesStartingWith(const std::map<std::string, std::string>& files,
                                           const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files)
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  return names;
}

// One brighton run at 20 cm over a level ground, in tiles of 256, balance on, with the debug
// tiles and the sample images in "<folder>/debug".
struct BrightonRun {
  const velmora::sys::testing::TemporaryFolder folder;
  LevelGroundRun run;
  std::size_t blocks = 0;  // the tiles the pipeline processed

  explicit BrightonRun(stitching::CameraMap cameras)
      : run(std::move(cameras),
            stitching::testing::tilerOver(stitching::testing::brightonCameras(utm()), 0.2, 0.0, 256,
                                          stitching::testing::kBrightonProjection)) {
    std::filesystem::create_directory(debug());
    run.colorBalance.debugTilesPath = debug();
    run.colorBalance.sampleImagePath = debug();
  }
  // The originals for UINT8, else their copies of that type.
  explicit BrightonRun(image::StorageType type)
      : BrightonRun(type == image::StorageType::UINT8
                        ? stitching::testing::brightonCameras(utm())
                        : stitching::testing::brightonCopyCameras(utm(), type)) {}

  static quarn::coordinates::ProjectedCoordinates utm() {
    return quarn::coordinates::ProjectedCoordinates(stitching::testing::kBrightonProjection);
  }
  std::string debug() const { return folder.file("debug"); }
  std::string mosaic() const { return folder.file("mosaic.tif"); }

  // Balance off, and so no sample images; the debug tiles stay.
  void withoutBalance() {
    run.colorBalance.enable = false;
    run.colorBalance.sampleImagePath.clear();
  }

  template <typename T>
  void compose(bool onMesh = false) {
    const quarn::testing::LogCapture log;
    ASSERT_EQ(onMesh ? run.composeOnMesh<T>(folder.path()) : run.compose<T>(folder.path()), 0u);
    blocks = log.count(quarn::log::LogLevel::NOTICE, "Processing block ");
  }

  // Composes as pixels of the captures' type.
  void composeAsCaptured(bool onMesh) {
    switch (run.cameras.begin()->second->storageType()) {
      case image::StorageType::UINT8:
        return compose<unsigned char>(onMesh);
      case image::StorageType::UINT16:
        return compose<unsigned short>(onMesh);
      case image::StorageType::FLOAT32:
        return compose<float>(onMesh);
      case image::StorageType::INT32:
        return compose<int>(onMesh);
    }
  }
};

// Composes brighton's 8-bit originals and their copies, each as pixels of its captures' type
// (on the mesh with `onMesh`): every copy goes through the original's tiles and covers its
// share of the mosaic, more than half of it.
void composeAlike(BrightonRun& eight, const std::vector<BrightonRun*>& copies,
                  bool onMesh = false) {
  eight.composeAsCaptured(onMesh);
  for (BrightonRun* copy : copies) copy->composeAsCaptured(onMesh);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_GT(eight.blocks, 1u);
  EXPECT_GT(eight.run.report.coverage, 0.5);
  for (const BrightonRun* copy : copies) {
    EXPECT_EQ(copy->blocks, eight.blocks);
    EXPECT_EQ(copy->run.report.coverage, eight.run.report.coverage);
  }
}

// The mapping and weights debug tiles of `others` are those of `eight`, file for file and byte
// for byte.
void expectTheSameMappingAndWeights(const BrightonRun& eight,
                                    const std::vector<const BrightonRun*>& others) {
  const auto files8 = filesOf(eight.debug());
  for (const BrightonRun* other : others) {
    const auto files = filesOf(other->debug());
    for (const std::string set : {"mapping_", "weights_"}) {
      SCOPED_TRACE(set);
      const std::vector<std::string> names = namesStartingWith(files8, set);
      EXPECT_GE(names.size(), 2 * eight.blocks);  // two images per pixel, a tile each, and VRTs
      EXPECT_EQ(namesStartingWith(files, set), names);
      for (const std::string& name : names) {
        if (name.size() > 4 && name.substr(name.size() - 4) == ".vrt")
          continue;  // names its folder
        EXPECT_TRUE(files.at(name) == files8.at(name)) << name;
      }
    }
  }
}

// The copies hold the samples that the 8-bit run reads, in their own scale, and the metadata
// that places them.
TEST(CompositionFloatInt, theTypedCopiesHoldTheCapturesSamplesAndPoses) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const std::string original = stitching::testing::brightonImages().front();
  const std::unique_ptr<image::ImageBase> read = quarn::imageio::loadImage(original);
  const auto& eight = image::imageCast<unsigned char>(*read);
  struct Case {
    image::StorageType type;
    const char* gdalType;
    double scale;
    double tolerance;
  };
  for (const Case& c : {Case{image::StorageType::UINT16, "UInt16", 257.0, 0.0},
                        Case{image::StorageType::FLOAT32, "Float32", 1.0 / 255.0, 1e-7},
                        Case{image::StorageType::INT32, "Int32", 1.0, 0.0}}) {
    SCOPED_TRACE(c.gdalType);
    const std::string copy = stitching::testing::brightonCopies(c.type).front();
    EXPECT_EQ(stitching::testing::gdalInfo(copy)["bands"][0]["type"], c.gdalType);
    for (int band = 1; band <= 3; ++band) {
      const Pixels expected =
          eight.layers[std::size_t(band - 1)].data.cast<double>().array() * c.scale;
      EXPECT_LE((stitching::testing::readBand(copy, band) - expected).abs().maxCoeff(),
                c.tolerance);
    }
    const auto poses = stitching::testing::brightonPoses(
        BrightonRun::utm(), stitching::testing::brightonCopies(c.type));
    const auto originals = stitching::testing::brightonPoses(BrightonRun::utm());
    ASSERT_EQ(poses.size(), originals.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
      EXPECT_EQ(poses[i].xy, originals[i].xy);
      EXPECT_EQ(poses[i].relativeAltitude, originals[i].relativeAltitude);
      EXPECT_EQ(poses[i].yaw, originals[i].yaw);
    }
  }
}

// Brighton's 8-bit originals and their Float32 (/ 255) and Int32 copies, placed from each
// file's own metadata: the same mapping, weights, elevation, coverage and tiles; the balanced
// samples agree to the 8-bit instance's rounding, except where it clamps at 255.
TEST(CompositionFloatInt, theBrightonCopiesComposeAsTheirEightBitOriginals) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  BrightonRun eight(image::StorageType::UINT8);
  BrightonRun real(image::StorageType::FLOAT32);
  BrightonRun integer(image::StorageType::INT32);
  composeAlike(eight, {&real, &integer});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(bytesOf(real.folder.file("dsm.tif")) == bytesOf(eight.folder.file("dsm.tif")));
  EXPECT_TRUE(bytesOf(integer.folder.file("dsm.tif")) == bytesOf(eight.folder.file("dsm.tif")));

  expectTheSameMappingAndWeights(eight, {&real, &integer});

  const nlohmann::json floatInfo = stitching::testing::gdalInfo(real.mosaic());
  ASSERT_EQ(floatInfo["bands"].size(), 4u);
  const nlohmann::json intInfo = stitching::testing::gdalInfo(integer.mosaic());
  ASSERT_EQ(intInfo["bands"].size(), 4u);
  for (int band = 0; band < 4; ++band) {
    EXPECT_EQ(floatInfo["bands"][band]["type"], "Float32");
    EXPECT_EQ(floatInfo["bands"][band]["noDataValue"], -10000.0);
    EXPECT_EQ(intInfo["bands"][band]["type"], "Int32");
    EXPECT_FALSE(intInfo["bands"][band].contains("noDataValue"));
  }
  const Pixels alpha = stitching::testing::readBand(eight.mosaic(), 4);
  const Pixels floatAlpha = stitching::testing::readBand(real.mosaic(), 4);
  const Pixels intAlpha = stitching::testing::readBand(integer.mosaic(), 4);
  const auto covered = alpha > 127;
  ASSERT_GT(covered.count(), 100000);
  ASSERT_LT(covered.count(), alpha.size());
  EXPECT_TRUE((covered == (floatAlpha > 127.5)).all());
  EXPECT_TRUE((covered.select(floatAlpha, 255.0) == 255.0).all());
  EXPECT_TRUE((covered == (intAlpha > 1073741824)).all());
  EXPECT_TRUE(((intAlpha == 0) || (intAlpha == 2147483647)).all());

  // Balanced samples: the 8-bit instance truncates its kernel sums and rounds and clamps each
  // balanced sample at 255 before blending, so the gains amplify its truncation and a blend
  // may hold a clamped sample below 255. The wider instances agree with each other.
  long compared = 0, intWithinOne = 0, floatWithinOneAndAHalf = 0;
  double worstBetweenWide = 0.0;
  for (int band = 1; band <= 3; ++band) {
    SCOPED_TRACE(band);
    const Pixels v8 = stitching::testing::readBand(eight.mosaic(), band);
    const Pixels asFloat = stitching::testing::readBand(real.mosaic(), band);
    const Pixels asInt = stitching::testing::readBand(integer.mosaic(), band);
    // uncovered pixels are no data in the float file
    EXPECT_TRUE((covered || (asFloat == -10000.0)).all());
    const auto unclamped = covered && (v8 < 255.0);
    compared += unclamped.count();
    intWithinOne += (unclamped && (asInt - v8).abs() <= 1.0).count();
    floatWithinOneAndAHalf += (unclamped && (asFloat * 255.0 - v8).abs() <= 1.5).count();
    worstBetweenWide = std::max(worstBetweenWide,
                                unclamped.select((asInt - asFloat * 255.0).abs(), 0.0).maxCoeff());
    // where the 8-bit instance clamps, the wider ones hold at least as much
    EXPECT_TRUE((!covered || v8 < 255.0 || asInt >= 254.0).all());
    EXPECT_TRUE((!covered || v8 < 255.0 || asFloat * 255.0 >= 253.5).all());
  }
  ASSERT_GT(compared, 300000);
  const auto share = [compared](long count) { return double(count) / double(compared); };
  RecordProperty("intShareWithinOneLevel", std::to_string(share(intWithinOne)));
  RecordProperty("floatShareWithinOneAndAHalfLevels",
                 std::to_string(share(floatWithinOneAndAHalf)));
  RecordProperty("worstIntFromFloatLevels", std::to_string(worstBetweenWide));
  EXPECT_GE(share(intWithinOne), 0.9999);
  EXPECT_GE(share(floatWithinOneAndAHalf), 0.99);
  EXPECT_LE(worstBetweenWide, 2.5);  // the int kernel sum truncated, times the gain, rounded

  // the sample images read back: each pixel type's own samples, the same observation counts,
  // -10000 where a cell has no sample
  const auto sample = [](const BrightonRun& run, const std::string& name) {
    return run.debug() + "/" + name;
  };
  for (const auto& [run, type] :
       {std::pair<const BrightonRun*, const char*>{&real, "Float32"}, {&integer, "Int32"}}) {
    SCOPED_TRACE(type);
    for (const char* name : {"sampleAverage.tif", "sampleStdDev.tif", "sampleMin.tif",
                             "sampleMax.tif", "sampleWeight.tif"}) {
      const nlohmann::json info = stitching::testing::gdalInfo(sample(*run, name));
      EXPECT_EQ(info["bands"][0]["type"], type) << name;
    }
    const Pixels count = stitching::testing::readBand(sample(*run, "sampleAverage.tif"), 4);
    const Pixels count8 = stitching::testing::readBand(sample(eight, "sampleAverage.tif"), 4);
    ASSERT_GT(count.size(), 0);
    EXPECT_TRUE((count == count8).all());
    EXPECT_GT((count > 0.0).count(), 0);
    EXPECT_GT((count == 0.0).count(), 0);
    for (int band = 1; band <= 3; ++band) {
      const Pixels average = stitching::testing::readBand(sample(*run, "sampleAverage.tif"), band);
      EXPECT_TRUE(((count > 0.0) || (average == -10000.0)).all());
      const Pixels average8 =
          stitching::testing::readBand(sample(eight, "sampleAverage.tif"), band);
      const double scale = std::string(type) == "Float32" ? 255.0 : 1.0;
      // the 8-bit and int statistics are truncated
      EXPECT_LE((count > 0.0).select((average * scale - average8).abs(), 0.0).maxCoeff(), 1.01);
    }
  }
}

// Without balance the samples are the kernel averages: the Int32 ones are the 8-bit ones or one
// above (summed in double precision where the 8-bit sum is single), rarely one below, and 255
// times the float ones within 1.5 of them.
TEST(CompositionFloatInt, withoutBalanceTheBrightonCopiesHoldTheEightBitSamples) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  BrightonRun eight(image::StorageType::UINT8);
  BrightonRun real(image::StorageType::FLOAT32);
  BrightonRun integer(image::StorageType::INT32);
  for (BrightonRun* run : {&eight, &real, &integer}) {
    run->withoutBalance();
    run->run.colorBalance.debugTilesPath.clear();
  }
  composeAlike(eight, {&real, &integer});
  ASSERT_FALSE(HasFatalFailure());

  const Pixels alpha = stitching::testing::readBand(eight.mosaic(), 4);
  const auto covered = alpha > 127;
  ASSERT_GT(covered.count(), 100000);
  for (int band = 1; band <= 3; ++band) {
    SCOPED_TRACE(band);
    const Pixels v8 = stitching::testing::readBand(eight.mosaic(), band);
    const Pixels asFloat = stitching::testing::readBand(real.mosaic(), band);
    const Pixels difference = stitching::testing::readBand(integer.mosaic(), band) - v8;
    EXPECT_TRUE((!covered || difference.abs() <= 1.0).all());
    // one below only where a blend of the two samples falls on a rounding edge
    EXPECT_LT(double((covered && difference < 0.0).count()), 1e-4 * double(covered.count()));
    EXPECT_LT(double((covered && difference != 0.0).count()), 0.05 * double(covered.count()));
    EXPECT_LE(covered.select((asFloat * 255.0 - v8).abs(), 0.0).maxCoeff(), 1.5);
    EXPECT_TRUE((covered || asFloat == -10000.0).all());
  }
}

// On the level ground as a mesh, without balance: brighton's 8-bit originals and their UInt16
// (x 257) and Float32 (/ 255) copies on the same poses map and weigh every pixel alike, hold
// the 8-bit samples at their scale within one and a half levels and write the same elevation.
TEST(CompositionFloatInt, onTheMeshTheBrightonCopiesComposeAsTheirEightBitOriginals) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  BrightonRun eight(image::StorageType::UINT8);
  BrightonRun sixteen(image::StorageType::UINT16);
  BrightonRun real(image::StorageType::FLOAT32);
  for (BrightonRun* run : {&eight, &sixteen, &real}) run->withoutBalance();
  composeAlike(eight, {&sixteen, &real}, true);
  ASSERT_FALSE(HasFatalFailure());
  expectTheSameMappingAndWeights(eight, {&sixteen, &real});
  const Pixels heights = stitching::testing::readBand(eight.folder.file("dsm.tif"), 1);
  EXPECT_TRUE((stitching::testing::readBand(sixteen.folder.file("dsm.tif"), 1) == heights).all());
  EXPECT_TRUE((stitching::testing::readBand(real.folder.file("dsm.tif"), 1) == heights).all());
  EXPECT_GT((heights == 0.0).count(), 0);  // the mesh's height under the mosaic

  EXPECT_EQ(stitching::testing::gdalInfo(sixteen.mosaic())["bands"][0]["type"], "UInt16");
  const nlohmann::json floatInfo = stitching::testing::gdalInfo(real.mosaic());
  EXPECT_EQ(floatInfo["bands"][0]["type"], "Float32");
  EXPECT_EQ(floatInfo["bands"][0]["noDataValue"], -10000.0);
  const Pixels alpha = stitching::testing::readBand(eight.mosaic(), 4);
  const auto covered = alpha > 127;
  ASSERT_GT(covered.count(), 100000);
  EXPECT_TRUE((covered == (stitching::testing::readBand(sixteen.mosaic(), 4) > 32767)).all());
  EXPECT_TRUE((covered == (stitching::testing::readBand(real.mosaic(), 4) > 127.5)).all());
  for (int band = 1; band <= 3; ++band) {
    SCOPED_TRACE(band);
    const Pixels v8 = stitching::testing::readBand(eight.mosaic(), band);
    const Pixels v16 = stitching::testing::readBand(sixteen.mosaic(), band);
    const Pixels asFloat = stitching::testing::readBand(real.mosaic(), band);
    EXPECT_LT(covered.select((v16 / 257.0 - v8).abs(), 0.0).maxCoeff(), 1.5);
    EXPECT_LE(covered.select((asFloat * 255.0 - v8).abs(), 0.0).maxCoeff(), 1.5);
    EXPECT_TRUE((covered || asFloat == -10000.0).all());
    EXPECT_TRUE((covered || v16 == 0.0).all());
  }
}

// The raw sample values of an image file as float layers.
velmora::radiometry::optical::BandImages readRaw(const std::string& path) {
  return velmora::ioimage::converters::toNormalized(
      velmora::ioimage::readers::defaultImageReader().read({path},
                                                           velmora::ioimage::DriverFeatures::None),
      velmora::ioimage::LinearTransformation{1.0, 0.0});
}

// The flight capture alone, 175 m over a level ground (a DSM, or a mesh when `onMesh`),
// corrected with the panel capture's panel and the sky sensor: a Float32 five-band mosaic whose
// band means are those of the capture's corrected bands over the same ground.
void expectTheCorrectedMicaSenseCaptureComposesIntoItsReflectances(bool onMesh) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kMicaSenseProjection);
  const stitching::RadiometricCorrectionSettings overcast{true,
                                                          stitching::WeatherCondition::OVERCAST};
  const auto wrapper = [&] {
    stitching::CameraMap all = stitching::testing::micaSenseCameras(utm);
    return std::make_unique<stitching::RadiometryWrapper>(
        all, stitching::testing::micaSenseNormalizations(), overcast,
        stitching::testing::micaSenseRadiometryInfo(), utm);
  };

  // the reference: each band file corrected alone, outside the composition
  const std::unique_ptr<stitching::RadiometryWrapper> reference = wrapper();
  std::vector<double> expected;
  for (int band = 1; band <= stitching::testing::kMicaSenseBands; ++band) {
    velmora::radiometry::optical::BandImages corrected =
        readRaw(stitching::testing::micaSenseFile(1, band));
    reference->correctImage({0, std::uint64_t(band - 1)},
                            stitching::testing::micaSenseFile(1, band), corrected);
    // the mosaic spans 100 m, 828 capture pixels of 12 cm, around the capture's middle
    const Eigen::ArrayXXf middle = corrected.front().block(66, 226, 828, 828).array();
    const auto finite = middle.isFinite();
    expected.push_back(finite.select(middle, 0.0f).cast<double>().sum() /
                       static_cast<double>(finite.count()));
  }

  stitching::CameraMap cameras;
  cameras[0] =
      stitching::testing::micaSenseCamera(stitching::testing::micaSenseCapture(1), 0, utm, 175.0);
  stitching::Tiler tiler = stitching::testing::tilerOver(cameras, 0.25, 50.0, 256,
                                                         stitching::testing::kMicaSenseProjection);
  LevelGroundRun run(std::move(cameras), std::move(tiler));
  run.colorBalance.enable = false;
  run.radiometry = wrapper();
  const velmora::sys::testing::TemporaryFolder folder;
  ASSERT_EQ(onMesh ? run.composeOnMesh<float>(folder.path()) : run.compose<float>(folder.path()),
            0u);

  const std::string mosaic = folder.file("mosaic.tif");
  const nlohmann::json info = stitching::testing::gdalInfo(mosaic);
  ASSERT_EQ(info["bands"].size(), 6u);
  EXPECT_EQ(info["bands"][5]["colorInterpretation"], "Alpha");
  const Pixels alpha = stitching::testing::readBand(mosaic, 6);
  EXPECT_EQ((alpha == 255.0).count(), alpha.size());  // the mosaic lies inside the footprint
  for (int band = 1; band <= stitching::testing::kMicaSenseBands; ++band) {
    SCOPED_TRACE(band);
    EXPECT_EQ(info["bands"][band - 1]["type"], "Float32");
    EXPECT_EQ(info["bands"][band - 1]["noDataValue"], -10000.0);
    const Pixels layer = stitching::testing::readBand(mosaic, band);
    const auto valued = layer != -10000.0;
    EXPECT_GT(static_cast<double>(valued.count()), 0.99 * static_cast<double>(layer.size()));
    const double mean = valued.select(layer, 0.0).sum() / static_cast<double>(valued.count());
    ::testing::Test::RecordProperty("band" + std::to_string(band) + "Mean", std::to_string(mean));
    EXPECT_GT(mean, 0.0);
    EXPECT_LT(mean, 1.0);  // reflectances, not raw counts
    EXPECT_NEAR(mean, expected[std::size_t(band - 1)], 0.02 * expected[std::size_t(band - 1)]);
  }
}

TEST(CompositionFloatInt, theCorrectedMicaSenseFlightCaptureComposesIntoItsReflectances) {
  expectTheCorrectedMicaSenseCaptureComposesIntoItsReflectances(false);
}

TEST(CompositionFloatInt, onTheMeshTheCorrectedMicaSenseFlightCaptureComposesIntoItsReflectances) {
  expectTheCorrectedMicaSenseCaptureComposesIntoItsReflectances(true);
}

}  // namespace
