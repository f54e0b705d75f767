/*
 * Builds synthetic captures from a table and checks that gpuImageFormat returns the expected pixel
 * format or throws with the expected message. Each row lists captures by storage type, lens count
 * and band count. setupOf turns them into camera setups, makeCameras turns those into a camera
 * map, and the row's `refusal` decides which of the two outcomes is tested.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using image::BandType;
using image::StorageType;
using stitching::GpuImageFormat;

// The refusal texts are compared whole, so a change of wording in the checked function has to be
// repeated here.
const std::string kCorrectedEightBitText =
    "GPU stitching with radiometry does not support Uint8 single-lens cameras with more than 3 "
    "bands";
const std::string kUncorrectedEightBitText =
    "GPU stitching without radiometry only supports Uint8 datasets with single-lens cameras and "
    "3 band images";
const std::string kMultilensText =
    "GPU stitching with multilens cameras only supports single-band images.";
const std::string kInvalidText = "Invalid image format for GPU stitching";

// `bands` counts the bands of the whole capture, not of one lens: {UINT16, 5, 5} is a rig with one
// band per lens, while {UINT16, 2, 4} has two bands per lens and is refused.
struct Capture {
  StorageType type;
  std::size_t lenses;
  std::size_t bands;
};

stitching::testing::CameraSetup setupOf(const Capture& capture) {
  stitching::testing::CameraSetup setup;
  setup.storageType = capture.type;
  setup.geometries.assign(capture.lenses,
                          stitching::testing::pinholeGeometry(setup.focal, setup.rows, setup.cols));
  // The list bounds the table: a row asking for more than five bands makes `types.at` throw.
  const std::vector<BandType> types = {BandType::RED, BandType::GREEN, BandType::BLUE,
                                       BandType::NIR, BandType::RED_EDGE};
  setup.bands.clear();
  for (std::size_t b = 0; b < capture.bands; ++b)
    setup.bands.push_back(stitching::testing::band(types.at(b)));
  return setup;
}

// The first capture decides the format; the others are checked only for a multilens rig.
struct Case {
  std::string name;
  std::vector<Capture> captures;
  bool corrected;
  // Rows with a refusal leave it value-initialised as {}; the test does not read it for them.
  GpuImageFormat format;  // when `refusal` is empty
  std::string refusal;
};

TEST(GpuImageFormat, choosesTheFormatOfTheFirstCaptureOrRefusesIt) {
  // Neighbouring rows often differ in one property only, so a failure points at the rule that
  // moved. One 8-bit lens with three bands gives RGBA8 uncorrected and RGBA32F corrected; a fourth
  // band turns both into refusals, each with its own text.
  const Case cases[] = {
      {"rgb", {{StorageType::UINT8, 1, 3}}, false, GpuImageFormat::RGBA8, ""},
      {"rgb corrected", {{StorageType::UINT8, 1, 3}}, true, GpuImageFormat::RGBA32F, ""},
      {"two bands corrected", {{StorageType::UINT8, 1, 2}}, true, GpuImageFormat::RGBA32F, ""},
      {"one band corrected", {{StorageType::UINT8, 1, 1}}, true, GpuImageFormat::R32F, ""},
      {"four bands corrected", {{StorageType::UINT8, 1, 4}}, true, {}, kCorrectedEightBitText},
      {"four bands", {{StorageType::UINT8, 1, 4}}, false, {}, kUncorrectedEightBitText},
      {"one band", {{StorageType::UINT8, 1, 1}}, false, {}, kUncorrectedEightBitText},
      {"8-bit band lenses", {{StorageType::UINT8, 2, 2}}, false, {}, kUncorrectedEightBitText},
      {"8-bit band lenses corrected", {{StorageType::UINT8, 2, 2}}, true, GpuImageFormat::R32F, ""},
      {"16-bit band lenses", {{StorageType::UINT16, 5, 5}}, false, GpuImageFormat::R16, ""},
      {"16-bit rgb", {{StorageType::UINT16, 1, 3}}, false, GpuImageFormat::R16, ""},
      {"16-bit corrected", {{StorageType::UINT16, 5, 5}}, true, GpuImageFormat::R32F, ""},
      {"float", {{StorageType::FLOAT32, 1, 3}}, false, {}, kInvalidText},
      {"int32", {{StorageType::INT32, 1, 3}}, false, {}, kInvalidText},
      {"float corrected", {{StorageType::FLOAT32, 1, 3}}, true, GpuImageFormat::R32F, ""},
      {"multilens with two-band lenses", {{StorageType::UINT16, 2, 4}}, false, {}, kMultilensText},
      {"a later multilens capture with more bands",
       {{StorageType::UINT16, 2, 2}, {StorageType::UINT16, 2, 3}},
       true,
       {},
       kMultilensText},
      {"a later single-lens capture beside a rig",
       {{StorageType::UINT16, 2, 2}, {StorageType::UINT16, 1, 3}},
       false,
       {},
       kMultilensText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<stitching::testing::CameraSetup> setups;
    // The row's order must be kept, because the first capture decides the format.
    for (const Capture& capture : c.captures) setups.push_back(setupOf(capture));
    const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
    if (c.refusal.empty()) {
      EXPECT_EQ(stitching::gpuImageFormat(cameras, c.corrected), c.format);
    } else {
      EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>(
                    [&] { stitching::gpuImageFormat(cameras, c.corrected); }),
                c.refusal);
    }
  }
}

}  // namespace
