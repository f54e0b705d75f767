// The layer alignment on real bands: the five bands of the shared MicaSense
// flight capture (testing/MicaSenseCapture.h) aligned to the primary band,
// against OpenCV's ECC on the same undistorted bands.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <thread>

#include "Meridane/bundle/include/bundle/independentRigOptimization.h"
#include "Meridane/bundle/testing/MicaSenseCapture.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::bundle {
namespace {

// Below this the gradients of a band and the primary's hardly correlate, and
// ECC's warp of the pair is not a reference to a pixel.
constexpr double kReliableEccCorrelation = 0.5;
// The green band's gradients resemble both the other visible bands' and the
// near infrared's: it bridges the pairs whose own ECC is not reliable.
constexpr std::uint64_t kGreenBand = 1;

TEST(MicaSenseLayerAlignment, bandHomographiesAgreeWithEcc) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  scene::MicaSenseCapture capture = scene::loadMicaSenseCapture();
  ASSERT_EQ(capture.bands.size(), 5u);
  const std::vector<std::uint64_t> targets = capture.otherBands();
  const graph::CaptureGraph& bands = capture.layers->captures()[0];
  for (const std::uint64_t band : targets) {
    EXPECT_GE(bands.numMatches(band, capture.primary), 50u) << band;
  }

  const unsigned threads = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
  ASSERT_TRUE(alignLayers(IndependentRigOptimizationConfig(), capture.plane, capture.mesh,
                          *capture.layers, {capture.primary}, targets, {}, threads));

  const cv::Mat& reference = capture.bands[capture.primary];
  std::vector<scene::EccWarp> direct(capture.bands.size());
  for (const std::uint64_t band : targets) {
    direct[band] = scene::eccHomography(capture.bands[band], reference);
  }
  const std::uint64_t bridge = kGreenBand;
  ASSERT_GT(direct[bridge].correlation, kReliableEccCorrelation);

  const graph::NodePayload& primary = capture.graph->nodes()[0].payload;
  for (const std::uint64_t band : targets) {
    SCOPED_TRACE(band);
    const cv::Size size = capture.bands[band].size();
    const graph::NodePayload& camera = capture.layers->layerGraph(band).nodes()[0].payload;
    const Eigen::Matrix3d ours = scene::planeHomography(camera, primary, capture.plane);
    const double directPx = scene::meanCornerDistancePx(ours, direct[band].homography, size);
    // The start, every band at the capture's pose, is pixels off.
    const double startPx =
        scene::meanCornerDistancePx(Eigen::Matrix3d::Identity(), direct[band].homography, size);
    std::cout << "band " << band << ": " << directPx << " px from ECC at the corners, " << startPx
              << " px at the start, ECC correlation " << direct[band].correlation << "\n";
    RecordProperty("band" + std::to_string(band) + "EccCornerPx", std::to_string(directPx));
    EXPECT_LT(directPx, startPx);
    if (direct[band].correlation > kReliableEccCorrelation) {
      EXPECT_LT(directPx, 1.0);
      continue;
    }
    // ECC through the bridge: this band against the bridge band, then the
    // bridge against the primary.
    const scene::EccWarp toBridge =
        scene::eccHomography(capture.bands[band], capture.bands[bridge]);
    ASSERT_GT(toBridge.correlation, kReliableEccCorrelation);
    const double bridgedPx =
        scene::meanCornerDistancePx(ours, direct[bridge].homography * toBridge.homography, size);
    std::cout << "band " << band << ": " << bridgedPx << " px from ECC through band " << bridge
              << "\n";
    RecordProperty("band" + std::to_string(band) + "BridgedEccCornerPx", std::to_string(bridgedPx));
    EXPECT_LT(bridgedPx, 1.0);
  }
}

}  // namespace
}  // namespace quarn::bundle
