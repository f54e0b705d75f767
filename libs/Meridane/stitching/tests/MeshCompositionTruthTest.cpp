// The 8-bit CPU composition on the ground mesh against a truth made without the stitching
// library: a texture draped on the dom1 surface, seen by views that OpenCV renders (each pixel's
// ray marched down to the surface, the texture remapped there).

#include <gtest/gtest.h>

#include <cpl_conv.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Dom1Mesh.h"
#include "Meridane/stitching/src/meshComposition.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/MeshCpuRun.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;
using stitching::Tiler;

constexpr long kViewRows = 360;
constexpr long kViewCols = 480;
constexpr double kViewFocal = 4000.0;
constexpr double kTexture = 256.0;  // texels across the 200 m of the mesh
constexpr double kGsd = 0.25;

// cogeo.tif reduced to 256 x 256 texels over the mesh, smooth at the scale of the views.
struct DrapedTexture {
  cv::Mat image;  // CV_8UC3, bands in file order
  double west = 0.0;
  double north = 0.0;
  double texel = 200.0 / kTexture;

  cv::Point2f texelAt(double x, double y) const {
    return {float((x - west) / texel - 0.5), float((north - y) / texel - 0.5)};
  }
  // Bilinear texture values at the map positions of `maps` (texel coordinates; outside: 0).
  cv::Mat sample(const cv::Mat& mapX, const cv::Mat& mapY) const {
    cv::Mat out;
    cv::remap(image, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return out;
  }
};

// The first point of the ray from `centre` along `direction` (pointing down) on the surface;
// NaN where the ray meets no face.
Eigen::Vector3d firstHit(const testing::GridMesh& grid, const Eigen::Vector3d& centre,
                         const Eigen::Vector3d& direction, double top, double bottom) {
  const auto at = [&](double z) { return centre + direction * ((z - centre.z()) / direction.z()); };
  const auto below = [&](const Eigen::Vector3d& p) {
    const double h = grid.heightAt(p.x(), p.y());
    return std::isfinite(h) && p.z() <= h;
  };
  constexpr double kStep = 0.25;
  for (double z = top; z > bottom; z -= kStep) {
    if (!below(at(z - kStep))) continue;
    double high = z, low = z - kStep;
    for (int i = 0; i < 40; ++i) {
      const double mid = 0.5 * (high + low);
      (below(at(mid)) ? low : high) = mid;
    }
    return at(high);
  }
  return Eigen::Vector3d::Constant(std::nan(""));
}

// The view of camera `camera` of the draped texture through OpenCV's pose of the camera, as an
// 8-bit RGB TIFF file at `path`.
void renderView(const quarn::geocamera::GeolocatedCamera& camera, const testing::GridMesh& grid,
                const DrapedTexture& texture, double top, double bottom, const std::string& path) {
  const testing::OpenCvView view = testing::openCvView(camera);
  cv::Matx33d toCamera;
  cv::Rodrigues(view.rvec, toCamera);
  const cv::Matx33d toWorld = toCamera.t();
  const cv::Vec3d centre = -(toWorld * view.tvec);
  const cv::Matx33d inverseK = view.cameraMatrix.inv();
  cv::Mat mapX(int(kViewRows), int(kViewCols), CV_32F),
      mapY(int(kViewRows), int(kViewCols), CV_32F);
  for (int r = 0; r < kViewRows; ++r) {
    for (int c = 0; c < kViewCols; ++c) {
      const cv::Vec3d d = toWorld * (inverseK * cv::Vec3d(c, r, 1.0));
      const Eigen::Vector3d hit = firstHit(grid, Eigen::Vector3d(centre[0], centre[1], centre[2]),
                                           Eigen::Vector3d(d[0], d[1], d[2]), top, bottom);
      const cv::Point2f texel =
          std::isfinite(hit.x()) ? texture.texelAt(hit.x(), hit.y()) : cv::Point2f(-10.0f, -10.0f);
      mapX.at<float>(r, c) = texel.x;
      mapY.at<float>(r, c) = texel.y;
    }
  }
  cv::Mat bgr;
  cv::cvtColor(texture.sample(mapX, mapY), bgr, cv::COLOR_RGB2BGR);
  if (!cv::imwrite(path, bgr)) throw std::runtime_error("cannot write " + path);
}

struct MeshCompositionTruth : ::testing::Test {
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");  // no side files beside the samples
  }
};

// Twelve views, 800 m above the surface on a 4 x 3 grid, turned by multiples of 90 degrees and
// tilted by one: the mosaic over the mesh (and 10 m past it) is the draped texture.
TEST_F(MeshCompositionTruth, theMosaicOfTheRenderedViewsIsTheDrapedTexture) {
  const velmora::sys::testing::TemporaryFolder folder;
  const testing::GridMesh grid = testing::dom1Mesh();
  DrapedTexture texture;
  texture.west = grid.west;
  texture.north = grid.north;
  const testing::ColourRaster cogeo =
      testing::readColourRaster(testing::sharedData("rasterio-testdata/tests/data/cogeo.tif"));
  cv::resize(cogeo.colour, texture.image, cv::Size(int(kTexture), int(kTexture)), 0, 0,
             cv::INTER_AREA);
  double top = -1e9, bottom = 1e9;
  for (const auto& vertex : grid.mesh.vertices()) {
    top = std::max(top, vertex.payload.position.z() + 1.0);
    bottom = std::min(bottom, vertex.payload.position.z() - 1.0);
  }

  std::vector<testing::CameraSetup> setups;
  for (int m = 0; m < 3; ++m) {
    for (int k = 0; k < 4; ++k) {
      testing::CameraSetup setup;
      setup.position = Eigen::Vector3d(grid.west + 25.0 + 50.0 * k + 0.37 * m,
                                       grid.north - 33.0 - 67.0 * m + 0.21 * k, 925.0 + k);
      setup.orientation = testing::downwardOrientation(90.0 * ((k + m) % 4), 1.0);
      setup.focal = kViewFocal;
      setup.rows = kViewRows;
      setup.cols = kViewCols;
      setups.push_back(setup);
    }
  }
  // the views are rendered on several threads, each of its own camera, into its capture's file
  stitching::CameraMap captures;
  for (std::size_t i = 0; i < setups.size(); ++i)
    captures[i] = testing::makeCamera(setups[i], folder.file("view" + std::to_string(i)));
  std::vector<std::thread> renderers;
  for (const auto& [id, camera] : captures)
    renderers.emplace_back([&, capture = camera.get()] {
      renderView(*capture, grid, texture, top, bottom, capture->filenames().front());
    });
  for (std::thread& renderer : renderers) renderer.join();

  // the mosaic reaches 10 m past the mesh on every side
  Eigen::Matrix3d pxToUnits;
  pxToUnits << kGsd, 0, grid.west - 10.0, 0, -kGsd, grid.north + 10.0, 0, 0, 1;
  const long side = long(std::lround(220.0 / kGsd));
  const Tiler tiler(side, side, 256, 256, "EPSG:25832", pxToUnits);
  testing::MeshCpuRun run(captures, tiler, grid.mesh);
  run.blender.blenderType = stitching::BlenderType::LINEAR;
  run.blender.numImages = 2;
  ASSERT_EQ(run.compose<unsigned char>(folder.file("parallel")), 0);
  const double parallelCoverage = run.coverage;
  run.sequential = true;
  ASSERT_EQ(run.compose<unsigned char>(folder.file("deghost")), 0);
  const double sequentialCoverage = run.coverage;

  // the parallel pipeline hands the tiles over in the order of the list, whatever that order
  run.sequential = false;
  std::shuffle(run.tiles.begin(), run.tiles.end(), std::mt19937(30));
  std::vector<std::vector<long>> expected, handed;
  for (unsigned long id : run.tiles) {
    const Tiler::TileInfo info = tiler.getTileInfo(id);
    expected.push_back({info.colOffset, info.rowOffset, info.height, info.width});
  }
  run.tileCallback = [&](long column, long row, quarn::image::ImageBase& tile) {
    handed.push_back({column, row, tile.rows(), tile.cols()});
  };
  ASSERT_EQ(run.compose<unsigned char>(folder.file("callback")), 0);
  EXPECT_EQ(handed, expected);
  EXPECT_FALSE(std::filesystem::exists(folder.file("callback/mosaic.tif")));

  const testing::ColourRaster ours = testing::readColourRaster(folder.file("parallel/mosaic.tif"));
  const testing::ColourRaster deghost =
      testing::readColourRaster(folder.file("deghost/mosaic.tif"));
  ASSERT_EQ(ours.colour.rows, side);
  EXPECT_EQ(cv::norm(ours.colour, deghost.colour, cv::NORM_INF), 0.0);
  EXPECT_EQ(cv::norm(ours.alpha, deghost.alpha, cv::NORM_INF), 0.0);

  // the covered share that the run reports is what GDAL reads in the alpha band
  const double share = double(cv::countNonZero(ours.alpha)) / double(side * side);
  EXPECT_NEAR(parallelCoverage, share, 1e-9);
  EXPECT_NEAR(sequentialCoverage, share, 1e-9);
  // nothing off the mesh is covered; the views leave small gaps between their footprints
  long offMesh = 0;
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const Eigen::Vector3d p = pxToUnits * Eigen::Vector3d(c + 0.5, r + 0.5, 1.0);
      const bool onMesh = std::isfinite(grid.heightAt(p.x(), p.y()));
      offMesh += !onMesh && ours.alpha.at<std::uint8_t>(r, c) > 0 ? 1 : 0;
    }
  EXPECT_EQ(offMesh, 0);
  EXPECT_GT(share, 0.75);

  // the texture at every mosaic pixel centre, against the mosaic where it has pixels
  const int size = static_cast<int>(side);
  cv::Mat mapX(size, size, CV_32F), mapY(size, size, CV_32F);
  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) {
      const Eigen::Vector3d p = pxToUnits * Eigen::Vector3d(c + 0.5, r + 0.5, 1.0);
      const cv::Point2f texel = texture.texelAt(p.x(), p.y());
      mapX.at<float>(r, c) = texel.x;
      mapY.at<float>(r, c) = texel.y;
    }
  }
  const cv::Mat truth = texture.sample(mapX, mapY);
  cv::Mat difference;
  cv::absdiff(ours.colour, truth, difference);
  difference.convertTo(difference, CV_64FC3);
  const cv::Mat squared = difference.mul(difference);
  cv::Scalar sum = cv::Scalar::all(0.0);
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c)
      if (ours.alpha.at<std::uint8_t>(r, c) > 0) sum += cv::Scalar(squared.at<cv::Vec3d>(r, c));
  const double mse = (sum[0] + sum[1] + sum[2]) / (3.0 * double(cv::countNonZero(ours.alpha)));
  const double psnr = 10.0 * std::log10(255.0 * 255.0 / mse);
  RecordProperty("psnrDb", std::to_string(psnr));
  std::cout << "mesh composition against the draped texture: PSNR " << psnr << " dB over "
            << cv::countNonZero(ours.alpha) << " covered pixels\n";
  EXPECT_GE(psnr, 30.0);
}

}  // namespace
