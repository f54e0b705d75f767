/*
 * Checks how correctSensorInfo reduces a SensorInfo to a list of band indices. numberedBands
 * builds a sensor whose values reveal the band they came from, so after the call each test can
 * tell which source band landed in which slot. The tests cover selection, reordering and repeated
 * indices, then empty inputs, then indices that do not fit, where the call must throw and leave
 * the sensor as it was.
 */
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace {

using quarn::stitching::correctSensorInfo;
using velmora::radiometry::optical::SensorInfo;

// Band i carries the value i (or 10 i + j for matrix element (i, j)) in every per-band list.
SensorInfo numberedBands(int n) {
  SensorInfo info;
  auto& camera = info.camera;
  camera.channelCount = n;
  camera.colorMatrix.resize(n, n);
  for (int i = 0; i < n; ++i) {
    camera.bands.push_back({400 + i, i});
    camera.bandNames.push_back("band" + std::to_string(i));
    camera.darkCurrent.push_back(velmora::radiometry::optical::DarkLevelPattern::Constant(1, 1, i));
    camera.sensitivity.push_back(static_cast<float>(i));
    camera.badPixels.push_back({{i, i}});
    camera.gammaTransforms.push_back({static_cast<double>(i), 0.0, 1.0});
    info.skySensor.values.push_back(static_cast<float>(i));
    for (int j = 0; j < n; ++j) camera.colorMatrix(i, j) = static_cast<float>(10 * i + j);
  }
  return info;
}

TEST(CorrectSensorInfo, keepsTheListedBandsInTheirOrderInEveryPerBandList) {
  struct Case {
    int bands;
    std::vector<std::size_t> keep;
  };
  // The lists cover a subset with a gap, a swap, a single last band and a repeated index. {1, 1}
  // on three bands must give two copies of band 1, so the list is neither sorted nor made unique.
  const Case cases[] = {{4, {0, 2}}, {2, {1, 0}}, {3, {2}}, {3, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keep.size());
    SensorInfo info = numberedBands(c.bands);
    correctSensorInfo(c.keep, info);
    const auto& camera = info.camera;
    const auto n = c.keep.size();
    EXPECT_EQ(camera.channelCount, static_cast<std::int64_t>(n));
    ASSERT_EQ(camera.bands.size(), n);
    ASSERT_EQ(camera.darkCurrent.size(), n);
    ASSERT_EQ(camera.sensitivity.size(), n);
    ASSERT_EQ(camera.badPixels.size(), n);
    ASSERT_EQ(camera.gammaTransforms.size(), n);
    ASSERT_EQ(camera.colorMatrix.rows(), static_cast<Eigen::Index>(n));
    ASSERT_EQ(camera.colorMatrix.cols(), static_cast<Eigen::Index>(n));
    for (std::size_t a = 0; a < n; ++a) {
      const int kept = static_cast<int>(c.keep[a]);
      EXPECT_EQ(camera.bands[a].centralWavelength, 400 + kept);
      EXPECT_EQ(camera.darkCurrent[a](0, 0), kept);
      EXPECT_EQ(camera.sensitivity[a], static_cast<float>(kept));
      EXPECT_EQ(camera.badPixels[a].front().first, kept);
      EXPECT_EQ(camera.gammaTransforms[a].scale, static_cast<double>(kept));
      for (std::size_t b = 0; b < n; ++b) {
        // Rows and columns are both picked by the list. With keep {0, 2}, element (1, 0) comes
        // from source element (2, 0) and must be 20.
        EXPECT_EQ(camera.colorMatrix(a, b), static_cast<float>(10 * kept + c.keep[b]));
      }
    }
    // names and the sky sensor keep every entry
    EXPECT_EQ(camera.bandNames.size(), static_cast<std::size_t>(c.bands));
    EXPECT_EQ(info.skySensor.values.size(), static_cast<std::size_t>(c.bands));
  }
}

TEST(CorrectSensorInfo, anEmptyListChangesNothingAndEmptyListsStayEmpty) {
  SensorInfo info = numberedBands(3);
  // An empty list means no selection at all; it does not mean that zero bands are kept.
  correctSensorInfo({}, info);
  EXPECT_EQ(info.camera.channelCount, 3);
  EXPECT_EQ(info.camera.bands.size(), 3u);

  SensorInfo sparse;
  sparse.camera.channelCount = 3;
  sparse.camera.sensitivity = {1.0f, 2.0f, 3.0f};
  // Lists without entries are skipped, not treated as too short, so index 2 is accepted although
  // bands and colorMatrix are empty. The channel count still becomes 1, the length of the list.
  correctSensorInfo({2}, sparse);
  EXPECT_EQ(sparse.camera.sensitivity, std::vector<float>{3.0f});
  EXPECT_TRUE(sparse.camera.bands.empty());
  EXPECT_EQ(sparse.camera.colorMatrix.size(), 0);
  EXPECT_EQ(sparse.camera.channelCount, 1);
}

TEST(CorrectSensorInfo, anIndexOutsideAListThrowsAndChangesNothing) {
  SensorInfo info = numberedBands(3);
  info.camera.gammaTransforms.pop_back();  // two entries only
  // Index 2 fits the other lists but not the shortened one. The bands and the matrix must still
  // have their old size afterwards, so the indices have to be checked before the first list is
  // cut.
  EXPECT_THROW(correctSensorInfo({0, 2}, info), std::out_of_range);
  EXPECT_EQ(info.camera.channelCount, 3);
  EXPECT_EQ(info.camera.bands.size(), 3u);
  EXPECT_EQ(info.camera.colorMatrix.rows(), 3);

  SensorInfo smallMatrix = numberedBands(3);
  smallMatrix.camera.colorMatrix.resize(2, 2);
  // The matrix has its own bound: index 2 fits the three-entry lists but lies outside a 2 x 2
  // matrix.
  EXPECT_THROW(correctSensorInfo({2}, smallMatrix), std::out_of_range);
  EXPECT_EQ(smallMatrix.camera.bands.size(), 3u);
}

}  // namespace
