// The sampling program rendered through the engine on this machine's device: positions
// against the camera library's projection, colours against a host bilinear interpolation.

#include "Meridane/cameralens/Projection.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/testing/Dom1.h"
#include "Meridane/quarnvulkan/testing/HostReference.h"
#include "Meridane/quarnvulkan/testing/SyntheticCamera.h"
#include "Meridane/quarnvulkan/testing/TileRenderer.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Velmora/sys/testing/SharedData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace quarn::vulkan {
namespace {

using namespace quarn::vulkan::testing;

constexpr int kTile = 96;
constexpr int kWidth = 320, kHeight = 240;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// The camera's pixel of a ground point with the rolling-shutter solution of the sampling
// program, in double precision: the rows read out at both ends of the readout are driven
// to agree, and their mean is taken when they do.
bool rollingShutterPixel(SyntheticCamera const& camera, Eigen::Vector3d const& ground,
                         Eigen::Vector2d& pixel) {
  const Eigen::Vector3d q = camera.toCamera(ground);
  // The motion is rotated into the camera frame, because it is subtracted from a point that is
  // already there.
  const Eigen::Vector3d motion = camera.cameraFromGround * camera.rollingShutterMotion;
  // Lambda runs from -1 at the start of the readout to 1 at its end. Starting from both ends, each
  // step projects the point with the motion at that moment and takes the row it lands on as the
  // next moment.
  double lambdaLow = -1, lambdaHigh = 1;
  Eigen::Vector2d low, high;
  for (int i = 0; i < 10; ++i) {
    cameralens::project(camera.type, camera.lens, q - motion * lambdaLow, low);
    cameralens::project(camera.type, camera.lens, q - motion * lambdaHigh, high);
    // The program's pixel is in texel units, half a pixel off the camera library's.
    lambdaLow = 2 * (low.y() + 0.5) / (camera.height - 1) - 1;
    // For 240 rows, a library row of 119 is 119.5 in texel units and gives 2 * 119.5 / 239 - 1 =
    // 0, the middle of the readout; -0.5 gives -1 and 238.5 gives 1.
    lambdaHigh = 2 * (high.y() + 0.5) / (camera.height - 1) - 1;
    if (std::abs(low.y() - high.y()) < 0.00001) break;
  }
  pixel = (low + high) / 2;
  // A difference of 0.1 in lambda is about 12 of the 240 rows, so the limit is much looser than
  // the one that ends the loop early.
  return std::abs(lambdaHigh - lambdaLow) <= 0.1;
}

// Scene: a dom1 DSM under the tile, seen by distorted perspective cameras, two fisheye
// cameras and one with a rolling shutter.
struct SamplingScene {
  // Read from the shared data when the scene is constructed, so a test has to do its skip check
  // before it creates a scene. It is declared first because the constructor body takes the height
  // range from it.
  std::vector<float> dsm = readDom1Window(100, 500, kTile, kTile);
  std::vector<SyntheticCamera> cameras;
  PushConstants pcs;

  SamplingScene() {
    const float highest = *std::max_element(dsm.begin(), dsm.end());
    const float lowest = *std::min_element(dsm.begin(), dsm.end());
    // The fixed seed gives every scene in this program the same cameras, which lets a test build a
    // second renderer and still find the same owners.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 8; ++i) {
      const Eigen::Vector3d center(96 * unit(random), 96 * unit(random),
                                   highest + 70 + 20 * unit(random));
      // The indices are the odd numbers 1 to 15, so they never equal the position in `cameras`.
      // The tests go back with (index - 1) / 2, for example 11 to 5.
      SyntheticCamera c = lookingDown(2 * i + 1, center, 0.3 * unit(random), 6.28 * unit(random),
                                      300 + 40 * unit(random), kWidth, kHeight);
      // Positions 3 and 7 become fisheye cameras; position 5, the one with the rolling shutter,
      // keeps the perspective model.
      if (i % 4 == 3) {
        c.type = cameralens::CameraType::FISHEYE;
        c.lens.radial << 1, 0, 0.02, 0, -0.01, 0, 0;
      } else {
        c.lens.radial << 1, 0, -0.08, 0, 0.02, 0, -0.003;  // k1, k2, k3
        c.lens.tangential << 3e-4, -2e-4;
      }
      c.lens.principalPoint += Eigen::Vector2d(3.2, -1.7);
      if (i == 5) c.rollingShutterMotion = Eigen::Vector3d(0.6, -0.4, 0.1);
      cameras.push_back(c);
    }
    pcs = tilePushConstants({0, 0}, {96, 96}, kTile, kTile, kTile, 1, lowest, 12.0);
  }

  std::vector<GpuCamera> gpu() const {
    std::vector<GpuCamera> list;
    for (SyntheticCamera const& c : cameras) list.push_back(c.gpu());
    return list;
  }

  std::vector<std::size_t> all() const {
    std::vector<std::size_t> ids(cameras.size());
    // These are positions in the list from `gpu()`, not the odd camera indices that the nearest
    // maps hold.
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = i;
    return ids;
  }

  Eigen::Vector3d groundAt(int x, int y) const {
    const Eigen::Vector2f g = groundOfPixel(pcs, kTile, x, y);
    return {g.x(), g.y(), dsm[y * kTile + x]};
  }
};

GpuImplParams samplingParams(vk::Format format = vk::Format::eR32G32B32A32Sfloat) {
  GpuImplParams p;
  p.tileSize = kTile;
  p.blendWindow = 12;
  p.hasFisheye = true;
  p.hasRollingShutter = true;
  p.occlusionTileWindowSize = 1;
  // Six halvings take the side from 96 over 48, 24, 12, 6 and 3 to 1.
  p.occlusionPyramidLevels = 6;
  p.imageFormat = format;
  return p;
}

// Texel (i, j) holds (i, j, 0, 1): the bilinear interpolation of this ramp is the sampled
// position itself, in the camera library's pixel convention.
std::vector<float> rampImage() {
  std::vector<float> image(kWidth * kHeight * 4);
  for (int j = 0; j < kHeight; ++j) {
    for (int i = 0; i < kWidth; ++i) {
      // Bilinear interpolation reproduces a linear ramp, so a sampled first channel of 17.25 means
      // that the GPU read at x = 17.25. Channel 1 does the same for y.
      float* t = &image[(j * kWidth + i) * 4];
      t[0] = float(i);
      t[1] = float(j);
      t[2] = 0;
      t[3] = 1;
    }
  }
  return image;
}

std::vector<float> floatsOf(std::vector<std::uint8_t> const& bytes) {
  std::vector<float> values(bytes.size() / 4);
  // Copied instead of cast, since the byte buffer holds no float objects. Up to three trailing
  // bytes that make no full float are dropped.
  std::memcpy(values.data(), bytes.data(), values.size() * 4);
  return values;
}

class SamplingProgramsTest : public VulkanTest {
 protected:
  // Maps the scene, samples every camera from `image` and returns the rank images.
  std::array<std::vector<float>, 2> sampleAll(TileRenderer& renderer, SamplingScene const& scene,
                                              std::vector<float> const& image) {
    // The order matters: mapping needs the ground, and sampling needs the map to know which pixels
    // belong to the camera.
    renderer.setDsm(scene.dsm);
    renderer.map(scene.pcs, scene.all());
    for (std::size_t c = 0; c < scene.cameras.size(); ++c) {
      renderer.sample(c, 0, image.data(), kWidth, kHeight, scene.pcs);
    }
    return {floatsOf(renderer.nearestImage(0, 0)), floatsOf(renderer.nearestImage(1, 0))};
  }
};

TEST_F(SamplingProgramsTest, positionsFollowTheCameraModelAndColoursTheBilinearInterpolation) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const GpuImplParams params = samplingParams();
  StitchingEngine engine(base(), kTile, GroundModelType::Dsm, params);
  const SamplingScene scene;
  TileRenderer renderer(base(), engine, scene.gpu(), kTile);
  // The first renderer yields positions instead of colours. They are checked against the camera
  // model and then used below to work out the colours that the second renderer should produce.
  const std::array<std::vector<float>, 2> positions = sampleAll(renderer, scene, rampImage());

  // A random image with holes (NaN in the first channel), and gains: the third channel's is
  // negative for one camera, which cuts it to zero.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<float> colours(kWidth * kHeight * 4);
  for (float& v : colours) v = unit(random);
  for (int t = 0; t < kWidth * kHeight; ++t) {
    if (unit(random) < 0.15f) colours[4 * t] = kNan;
  }
  // Only the colour balance differs from `scene`. The geometry is the same, so the owners read
  // from the first renderer hold for the second one too.
  SamplingScene balanced = scene;
  // Coefficients per channel in the order constant, x, y, x squared, y squared, x times y, with x
  // and y measured from the patch centre. Ten metres east of it the first channel's gain is 0.9 +
  // 0.04 + 0.001 = 0.941.
  balanced.cameras[2].colorBalance = {{{0.9f, 0.004f, -0.002f, 1e-5f, -2e-5f, 3e-5f},
                                       {1.1f, 0, 0, 0, 0, 0},
                                       {-0.5f, 0, 0, 0, 0, 0}}};
  balanced.cameras[2].patchCenter = Eigen::Vector2d(40, 50);
  TileRenderer colourRenderer(base(), engine, balanced.gpu(), kTile);
  const std::array<std::vector<float>, 2> sampled = sampleAll(colourRenderer, balanced, colours);

  std::size_t checked = 0, rollingShutter = 0, fisheye = 0;
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("rank " + std::to_string(k));
    const std::vector<std::int32_t> owner = renderer.nearestMap(k);
    for (int y = 0; y < kTile; ++y) {
      for (int x = 0; x < kTile; ++x) {
        const int p = y * kTile + x;
        // A negative entry means that the pixel has no camera at this rank.
        if (owner[p] < 0) continue;
        SyntheticCamera const& camera = scene.cameras[(owner[p] - 1) / 2];
        Eigen::Vector2d expected = camera.pixelOf(scene.groundAt(x, y));
        // `pixelOf` leaves the motion out, so for the moving camera its result is replaced by the
        // iterated one.
        if (!camera.rollingShutterMotion.isZero() &&
            rollingShutterPixel(camera, scene.groundAt(x, y), expected)) {
          ++rollingShutter;
        }
        // Within a pixel of the border the ramp is clamped.
        if (expected.x() < 1 || expected.y() < 1 || expected.x() > kWidth - 2 ||
            expected.y() > kHeight - 2) {
          continue;
        }
        const float* position = &positions[k][4 * p];
        ASSERT_NEAR(position[0], expected.x(), 1e-3) << x << ", " << y;
        ASSERT_NEAR(position[1], expected.y(), 1e-3) << x << ", " << y;
        if (camera.type == cameralens::CameraType::FISHEYE) ++fisheye;

        // The colour at the position the GPU sampled, in texel units. That position is known
        // to a few 1e-5 pixels; where texels without data are left out, the kept weights are
        // scaled up and so is that error.
        float kept = 1;
        // The host starts from the position the GPU really used, so the 1e-3 allowed above doesn't
        // leak into the colour check. Adding 0.5 turns the library's pixel into texel units, 17.25
        // into 17.75.
        const std::vector<float> host = hostBilinear(colours, kWidth, kHeight, 4,
                                                     position[0] + 0.5f, position[1] + 0.5f, &kept);
        // With all weights kept the tolerance is 1e-4, with a twentieth kept 2e-3; the lower bound
        // of 0.01 stops it at 1e-2.
        const float tolerance = 1e-4f / std::max(kept, 0.01f);
        SyntheticCamera const& owned = balanced.cameras[(owner[p] - 1) / 2];
        const Eigen::Vector2d c = scene.groundAt(x, y).head<2>() - owned.patchCenter;
        for (int ch = 0; ch < 3; ++ch) {
          auto const& a = owned.colorBalance[ch];
          const float gain = a[0] + a[1] * c.x() + a[2] * c.y() + a[3] * c.x() * c.x() +
                             a[4] * c.y() * c.y() + a[5] * c.x() * c.y();
          float value = host[ch] * gain;
          // The comparison is false for NaN, so a missing value passes through and reaches the NaN
          // branch below instead of becoming zero.
          if (value < 0) value = 0;
          const float gpu = sampled[k][4 * p + ch];
          if (std::isnan(value)) {
            ASSERT_TRUE(std::isnan(gpu)) << x << ", " << y;
          } else {
            ASSERT_NEAR(gpu, value, tolerance) << x << ", " << y << ", channel " << ch;
          }
        }
        // Alpha is 1 for every owned pixel checked here, including those whose first channel has
        // no data.
        EXPECT_EQ(sampled[k][4 * p + 3], 1.0f);
        ++checked;
      }
    }
  }
  // Two ranks offer at most 2 * 9216 pixels, so more than half must have been compared. Without
  // these counts the test could pass with nothing checked.
  EXPECT_GT(checked, std::size_t(kTile * kTile));
  EXPECT_GT(rollingShutter, 100u) << "the rolling-shutter camera owns pixels";
  EXPECT_GT(fisheye, 100u) << "the fisheye cameras own pixels";
}

TEST_F(SamplingProgramsTest, withoutTheFlagsFisheyeAndRollingShutterCamerasProjectAsPinholes) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GpuImplParams params = samplingParams();
  params.hasFisheye = false;
  params.hasRollingShutter = false;
  StitchingEngine engine(base(), kTile, GroundModelType::Dsm, params);
  const SamplingScene scene;
  TileRenderer renderer(base(), engine, scene.gpu(), kTile);
  const std::vector<float> positions = sampleAll(renderer, scene, rampImage())[0];
  const std::vector<std::int32_t> owner = renderer.nearestMap(0);
  std::size_t checked = 0;
  for (int p = 0; p < kTile * kTile; ++p) {
    if (owner[p] < 0) continue;
    // A copy, because the scene is const. Only the type changes: the lens coefficients stay, so
    // the expected pixel is still computed with them.
    SyntheticCamera camera = scene.cameras[(owner[p] - 1) / 2];
    camera.type = cameralens::CameraType::PERSPECTIVE;
    const Eigen::Vector2d expected = camera.pixelOf(scene.groundAt(p % kTile, p / kTile));
    if (expected.x() < 1 || expected.y() < 1 || expected.x() > kWidth - 2 ||
        expected.y() > kHeight - 2) {
      continue;
    }
    ASSERT_NEAR(positions[4 * p], expected.x(), 1e-3);
    ASSERT_NEAR(positions[4 * p + 1], expected.y(), 1e-3);
    ++checked;
  }
  EXPECT_GT(checked, std::size_t(kTile * kTile / 2));
}

std::array<float, 3> rgb(float const* v) { return {v[0], v[1], v[2]}; }

TEST_F(SamplingProgramsTest, fastBlendingWeighsTheTwoNearestCamerasAsTheHostDoes) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  for (vk::Format format : {vk::Format::eR32G32B32A32Sfloat, vk::Format::eR8G8B8A8Unorm}) {
    const bool bytes = format == vk::Format::eR8G8B8A8Unorm;
    SCOPED_TRACE(vk::to_string(format));
    StitchingEngine engine(base(), kTile, GroundModelType::Dsm, samplingParams(format));
    SamplingScene scene;
    // A corner without DSM data stays without cameras.
    for (int y = 0; y < 12; ++y) {
      // The hole is cut after the scene is built, because its constructor searches the heights for
      // minimum and maximum, and NaN has no place in that ordering. The 144 pixels return in the
      // count at the end.
      for (int x = 0; x < 12; ++x) scene.dsm[y * kTile + x] = kNan;
    }
    TileRenderer renderer(base(), engine, scene.gpu(), kTile);
    std::mt19937 random(9);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<float> colours(kWidth * kHeight * 4);
    for (float& v : colours) v = unit(random);
    std::vector<std::uint8_t> colourBytes(colours.size());
    // The conversion cuts off the fraction, so 0.5 becomes 127. This doesn't affect the check,
    // which starts from the rank images read back from the GPU.
    for (std::size_t i = 0; i < colours.size(); ++i)
      colourBytes[i] = std::uint8_t(255 * colours[i]);
    // Bytes cannot hold NaN, so holes are only tested with the float format.
    if (!bytes) {
      for (int t = 0; t < kWidth * kHeight; t += 7) colours[4 * t] = kNan;
    }
    renderer.setDsm(scene.dsm);
    renderer.map(scene.pcs, scene.all());
    for (std::size_t c = 0; c < scene.cameras.size(); ++c) {
      renderer.sample(c, 0, bytes ? static_cast<void const*>(colourBytes.data()) : colours.data(),
                      kWidth, kHeight, scene.pcs);
    }
    const std::vector<std::uint8_t> composite = renderer.blend(0);
    std::vector<float> images[2], blended;
    for (int k = 0; k < 2; ++k) {
      const std::vector<std::uint8_t> raw = renderer.nearestImage(k, 0);
      images[k] = bytes ? std::vector<float>(raw.begin(), raw.end()) : floatsOf(raw);
      if (bytes) {
        // The rank images are scaled to 0 to 1 for the host blend, while the composite below stays
        // at 0 to 255; the expected value is scaled up to meet it.
        for (float& v : images[k]) v /= 255.0f;
      }
    }
    blended = bytes ? std::vector<float>(composite.begin(), composite.end()) : floatsOf(composite);
    const std::vector<std::int32_t> i0 = renderer.nearestMap(0), i1 = renderer.nearestMap(1);
    const std::vector<std::uint16_t> w0 = renderer.blendWeight(0), w1 = renderer.blendWeight(1);
    std::size_t none = 0, single = 0, both = 0;
    for (int p = 0; p < kTile * kTile; ++p) {
      // The host works on the GPU's own rank images, weights and maps, so a difference here comes
      // from the blending step and not from mapping or sampling.
      std::array<float, 4> expected =
          hostFastBlend(rgb(&images[0][4 * p]), rgb(&images[1][4 * p]), w0[p], w1[p], i0[p], i1[p]);
      // Each comparison adds 0 or 1. A pixel without a first camera, with only one, or with two
      // takes a different path through the blend, and the checks at the end require all three to
      // occur.
      none += i0[p] < 0;
      single += i0[p] >= 0 && i1[p] < 0;
      both += i1[p] >= 0;
      for (int ch = 0; ch < 4; ++ch) {
        const float gpu = blended[4 * p + ch];
        if (bytes) {
          ASSERT_NEAR(gpu, std::round(255.0f * expected[ch]), 1.0f) << p << ", channel " << ch;
        } else if (std::isnan(expected[ch])) {
          ASSERT_TRUE(std::isnan(gpu)) << p << ", channel " << ch;
        } else {
          ASSERT_NEAR(gpu, expected[ch], 1e-5f) << p << ", channel " << ch;
        }
      }
    }
    EXPECT_GE(none, 144u) << "the corner without data is transparent";
    EXPECT_GT(single, 50u);
    EXPECT_GT(both, std::size_t(kTile * kTile / 2));
  }
}

TEST_F(SamplingProgramsTest, fullBlendingIsTheWeightedMeanOverEveryCamera) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GpuImplParams params = samplingParams();
  params.blendingType = BlendingType::Full;
  params.nearestCameraCount = 1;
  params.fillOcclusionHoles = true;  // occluded cameras stay, with a negligible weight
  StitchingEngine engine(base(), kTile, GroundModelType::Dsm, params);
  const SamplingScene scene;
  TileRenderer renderer(base(), engine, scene.gpu(), kTile);
  renderer.setDsm(scene.dsm);
  // Camera c's image is one colour; camera 4's has no data at all and adds nothing.
  auto colourOf = [](std::size_t c) {
    return std::array<float, 4>{0.1f * float(c + 1), 1.0f - 0.1f * float(c), 0.05f * float(c),
                                1.0f};
  };
  std::vector<double> sum(kTile * kTile * 3, 0.0), weights(kTile * kTile, 0.0);
  std::size_t occludedFallbacks = 0;
  for (std::size_t c = 0; c < scene.cameras.size(); ++c) {
    // Each camera is mapped alone, so the single rank holds this camera or none. The map and
    // weight must be read in the same round, before the next camera replaces them.
    renderer.map(scene.pcs, {c}, c == 0);
    const std::vector<std::int32_t> owner = renderer.nearestMap(0);
    const std::vector<std::uint16_t> weight = renderer.blendWeight(0);
    std::vector<float> image(kWidth * kHeight * 4);
    for (int t = 0; t < kWidth * kHeight; ++t) {
      std::array<float, 4> colour = colourOf(c);
      if (c == 4) colour[0] = kNan;
      std::copy(colour.begin(), colour.end(), &image[4 * t]);
    }
    renderer.sample(c, 0, image.data(), kWidth, kHeight, scene.pcs);
    // The skip comes after the sampling, so the GPU does get the image without data and has to
    // leave it out by itself.
    if (c == 4) continue;
    for (int p = 0; p < kTile * kTile; ++p) {
      // The map holds the camera's odd index, not its position c.
      if (owner[p] != scene.cameras[c].index) continue;
      occludedFallbacks += weight[p] == 65535;
      // 65535 marks an occluded camera and counts as 2^-32 instead of full weight. Next to a
      // visible camera, whose smallest nonzero weight is 1, it vanishes; where it stands alone the
      // division by the weight sum brings its colour back in full.
      const double w = (weight[p] == 65535 ? std::ldexp(1.0, -32) : double(weight[p])) / 65535.0;
      for (int ch = 0; ch < 3; ++ch) sum[3 * p + ch] += colourOf(c)[ch] * w;
      weights[p] += w;
    }
  }
  const std::vector<float> composite = floatsOf(renderer.blend(0));
  std::size_t covered = 0;
  for (int p = 0; p < kTile * kTile; ++p) {
    // The sum stays exactly zero when no camera with data added weight to the pixel, so the exact
    // comparison works. The composite then has to be NaN with alpha 0.
    if (weights[p] == 0) {
      EXPECT_TRUE(std::isnan(composite[4 * p])) << p;
      EXPECT_EQ(composite[4 * p + 3], 0.0f) << p;
      continue;
    }
    ++covered;
    for (int ch = 0; ch < 3; ++ch) {
      // Both sums are divided only here, after the last camera, in line with the single blend call
      // above.
      ASSERT_NEAR(composite[4 * p + ch], sum[3 * p + ch] / weights[p], 1e-5) << p;
    }
    ASSERT_EQ(composite[4 * p + 3], 1.0f) << p;
  }
  EXPECT_GT(covered, std::size_t(kTile * kTile * 9 / 10));
  EXPECT_GT(occludedFallbacks, 0u) << "some pixels are seen by occluded cameras only";
}

}  // namespace
}  // namespace quarn::vulkan
