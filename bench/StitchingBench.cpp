// The stitching core beside its peers, in one run: sizing the brighton mosaic (OpenCV projecting
// the same footprints back), the DSM occlusion test on a 4096 x 4096 tile (a plain level-0
// march and gdal_viewshed), the linear blend (cv::blendLinear), the memory of a tile's blend,
// and the peak memory of the occlusion cache (gdal_viewshed on one tile); the colour-balance
// solver (OpenCV's gain compensation), the robust nadir blend (a per-pixel median and deviation
// test with std::nth_element) and the rasterised DSM of a mesh (gdal_grid); the radiometry
// wrapper of 5,000 captures (the sky model alone), correctImage (correct alone on the same
// bands), far-tile queries (nanoflann on the same points) and composeImage up to the dispatch
// on brighton.
#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchFolder.h"
#include "ChildMemory.h"
#include "Common/utils/testing/NanoflannPoints.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/BlenderNadirsRobust.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/FarTileFinder.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "QuietLog.h"
#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/ioimage/types/ImageProperties.h"
#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"
#include "Velmora/radiometry/optical/Correction.h"
#include "Velmora/radiometry/optical/Inputs.h"
#include "Velmora/radiometry/optical/SkyModels.h"

namespace {

using quarn::stitching::ElevationTile;
using quarn::stitching::OcclusionResult;
using quarn::stitching::SingleTileOcclusionChecker;

const quarn::bench::ImageLibrary kImageLibrary;

const quarn::bench::QuietLog kQuietLog;

std::string sharedFile(const std::string& path) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + path;
}

const quarn::bench::BenchFolder kFolder("stitching_bench");

// --- sizing the brighton mosaic --------------------------------------------------------------

// A 4000 x 2250 frame of the FC300S: its focal length of 3.61 mm over 1.562 um pixels.
quarn::geocamera::GeolocatedCamera::Fields frameFields(const std::string& file) {
  quarn::geocamera::GeolocatedCamera::Fields fields;
  fields.focalLength = 3610.0 / 1.562;
  fields.rows = 2250;
  fields.cols = 4000;
  quarn::geocamera::RigGeometry geometry;
  geometry.lensParameters.focal = fields.focalLength;
  geometry.lensParameters.principalPoint = Eigen::Vector2d(2000.0, 1125.0);
  geometry.dimensions = quarn::image::Dimensions(2250, 4000);
  fields.geometries = {geometry};
  fields.filenames = {file};
  return fields;
}

// Nadir poses of the 18 images from their GPS position (a local plane around the first),
// relative altitude and gimbal heading.
quarn::stitching::CameraMap brightonCameras() {
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(sharedFile("brighton-beach-dji/images"))) {
    files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  quarn::stitching::CameraMap cameras;
  double lat0 = 0.0;
  double lon0 = 0.0;
  for (const std::string& file : files) {
    const velmora::ioimage::metadata::ExifView exif(file);
    const auto degrees = [&exif](const std::string& key) {
      const std::vector<double> dms = exif.get<std::vector<double>>(key);
      return dms.at(0) + dms.at(1) / 60.0 + dms.at(2) / 3600.0;
    };
    const double lat = degrees("Exif.GPSInfo.GPSLatitude");
    const double lon = -degrees("Exif.GPSInfo.GPSLongitude");
    if (cameras.empty()) {
      lat0 = lat;
      lon0 = lon;
    }
    const Eigen::Vector3d position((lon - lon0) * 111320.0 * std::cos(lat0 * M_PI / 180.0),
                                   (lat - lat0) * 110540.0,
                                   exif.get<double>("Xmp.drone-dji.RelativeAltitude"));
    Eigen::Matrix3d nadir;
    nadir << 1, 0, 0, 0, -1, 0, 0, 0, -1;
    const double heading = exif.get<double>("Xmp.drone-dji.GimbalYawDegree") * M_PI / 180.0;
    const Eigen::Quaterniond orientation(
        Eigen::AngleAxisd(-heading, Eigen::Vector3d::UnitZ()).toRotationMatrix() * nadir);
    auto camera = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        frameFields(file), quarn::geocamera::GeoCameraThumbnail{}, 0);
    camera->setAdjustedValues(true, position, orientation);
    cameras[cameras.size()] = std::move(camera);
  }
  return cameras;
}

const quarn::stitching::CameraMap& brighton() {
  static const quarn::stitching::CameraMap cameras = brightonCameras();
  return cameras;
}

quarn::surface::GroundMesh groundUnder(const quarn::stitching::Box& box) {
  quarn::surface::GroundMesh mesh;
  const double margin = 20.0;
  const auto a = mesh.addVertex({Eigen::Vector3d(box[0].x() - margin, box[0].y() - margin, 0), 0});
  const auto b = mesh.addVertex({Eigen::Vector3d(box[1].x() + margin, box[0].y() - margin, 0), 0});
  const auto c = mesh.addVertex({Eigen::Vector3d(box[1].x() + margin, box[1].y() + margin, 0), 0});
  const auto d = mesh.addVertex({Eigen::Vector3d(box[0].x() - margin, box[1].y() + margin, 0), 0});
  mesh.addFace(a, b, c, {});
  mesh.addFace(a, c, d, {});
  return mesh;
}

// The STITCH state's sizing: footprints on the ground plane, per-image GSDs on the mesh, their
// median, the mosaic size within 50 Mpx, the minimum elevation GSD and the tile grid.
void BM_BrightonSizing(benchmark::State& state) {
  const quarn::surface::Plane plane;
  const quarn::stitching::Box box0 =
      quarn::stitching::getCompositeImageBoundingBox(brighton(), plane);
  const quarn::surface::GroundMesh mesh = groundUnder(box0);
  for (auto _ : state) {
    const quarn::stitching::Box box =
        quarn::stitching::getCompositeImageBoundingBox(brighton(), plane);
    const quarn::stitching::GsdMap gsds = quarn::stitching::getImageGsds(brighton(), mesh);
    const double median = quarn::stitching::getMedianGsd(gsds, 0);
    const auto [size, gsd] =
        quarn::stitching::getCompositeImageDimensionsAndGsd(box, median, 50e6, 0.0);
    benchmark::DoNotOptimize(quarn::stitching::calcMinElevationGsd(mesh, 10.0));
    const quarn::stitching::Tiler tiler(size.numRows(), size.numCols(), 4096, 0, "EPSG:32615",
                                        quarn::stitching::getPixelsToUnitsTransform(box, gsd));
    benchmark::DoNotOptimize(tiler.numberTiles());
  }
}
BENCHMARK(BM_BrightonSizing)->Unit(benchmark::kMillisecond);

// The peer: OpenCV projecting the same 18 footprints' corners back into their images.
void BM_BrightonFootprintsOpenCv(benchmark::State& state) {
  const quarn::surface::Plane plane;
  struct View {
    std::vector<cv::Point3d> corners;
    cv::Mat rvec, tvec;
  };
  std::vector<View> views;
  for (const auto& [id, camera] : brighton()) {
    std::array<Eigen::Vector3d, 4> corners;
    quarn::stitching::getBoundsFromImage(camera->adjustedLocation(),
                                         camera->adjustedOrientation().toRotationMatrix(),
                                         camera->focalLength(), {2250, 4000}, plane, corners);
    View view;
    for (const auto& c : corners) view.corners.emplace_back(c.x(), c.y(), c.z());
    const Eigen::Matrix3d r = camera->adjustedOrientation().inverse().toRotationMatrix();
    cv::Mat rotation(3, 3, CV_64F);
    for (int i = 0; i < 9; ++i) rotation.at<double>(i / 3, i % 3) = r(i / 3, i % 3);
    cv::Rodrigues(rotation, view.rvec);
    const Eigen::Vector3d t = -r * camera->adjustedLocation();
    view.tvec = (cv::Mat_<double>(3, 1) << t.x(), t.y(), t.z());
    views.push_back(view);
  }
  const double f = brighton().begin()->second->focalLength();
  const cv::Mat k = (cv::Mat_<double>(3, 3) << f, 0, 2000, 0, f, 1125, 0, 0, 1);
  std::vector<cv::Point2d> projected;
  for (auto _ : state) {
    for (const View& view : views) {
      cv::projectPoints(view.corners, view.rvec, view.tvec, k, cv::noArray(), projected);
      benchmark::DoNotOptimize(projected.data());
    }
  }
}
BENCHMARK(BM_BrightonFootprintsOpenCv)->Unit(benchmark::kMillisecond);

// --- DSM occlusion ---------------------------------------------------------------------------

constexpr long kDsmSide = 4096;

// The real 1 m DSM of the samples (1000 x 1000) mirrored out to `side` x `side`.
ElevationTile mirroredDsm(long side) {
  const std::string path = sharedFile("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) throw std::runtime_error("cannot open " + path);
  ElevationTile sample(1000, 1000);
  if (dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, 1000, 1000, sample.data(), 1000, 1000,
                                          GDT_Float32, 0, 0) != CE_None) {
    throw std::runtime_error("cannot read " + path);
  }
  const auto mirror = [](long i) {
    const long m = i % 2000;
    return m < 1000 ? m : 1999 - m;
  };
  ElevationTile dsm(side, side);
  for (long r = 0; r < side; ++r) {
    for (long c = 0; c < side; ++c) dsm(r, c) = sample(mirror(r), mirror(c));
  }
  return dsm;
}

const ElevationTile& bigDsm() {
  static const ElevationTile dsm = mirroredDsm(kDsmSide);
  return dsm;
}

// 1 m pixels, north up.
Eigen::Matrix3d metrePixels() {
  Eigen::Matrix3d m;
  m << 1.0, 0.0, 356000.0, 0.0, -1.0, 5700000.0, 0.0, 0.0, 1.0;
  return m;
}

struct Ray {
  Eigen::Vector3d camera;
  Eigen::Vector3d ground;
};

// Rays in random order: from a camera 150 m over the ground, up to 150 m aside, to the ground
// point of a random cell. Each ray lands on memory of its own, the worst case for the caches.
std::vector<Ray> randomRays(std::size_t count) {
  std::mt19937 random(17);
  std::uniform_int_distribution<long> cell(0, kDsmSide - 1);
  std::uniform_real_distribution<double> aside(-150.0, 150.0);
  const Eigen::Matrix3d m = metrePixels();
  std::vector<Ray> rays(count);
  for (Ray& ray : rays) {
    const long r = cell(random);
    const long c = cell(random);
    const double h = bigDsm()(r, c);
    const Eigen::Vector2d ground = (m * Eigen::Vector3d(c + 0.5, r + 0.5, 1.0)).head<2>();
    ray.ground << ground, h;
    ray.camera << ground + Eigen::Vector2d(aside(random), aside(random)), h + 150.0;
  }
  return rays;
}

// Rays in the order of a composition: the ground points of 256 whole rows of the tile, row by
// row, each seen from the nearest camera of a flight grid of 100 m at 300 m (130 m over the
// highest roof).
std::vector<Ray> mosaicRays() {
  const Eigen::Matrix3d m = metrePixels();
  std::vector<Ray> rays;
  rays.reserve(256 * kDsmSide);
  for (long r = kDsmSide / 2 - 128; r < kDsmSide / 2 + 128; ++r) {
    for (long c = 0; c < kDsmSide; ++c) {
      Ray ray;
      ray.ground << (m * Eigen::Vector3d(c + 0.5, r + 0.5, 1.0)).head<2>(), bigDsm()(r, c);
      const Eigen::Vector3d camera(std::floor(c / 100.0) * 100.0 + 50.0,
                                   std::floor(r / 100.0) * 100.0 + 50.0, 1.0);
      ray.camera << (m * camera).head<2>(), 300.0;
      rays.push_back(ray);
    }
  }
  return rays;
}

// 0: random order, 1: mosaic order.
const std::vector<Ray>& rays(long order) {
  static const std::vector<Ray> random = randomRays(1 << 20);
  static const std::vector<Ray> mosaic = mosaicRays();
  return order == 0 ? random : mosaic;
}

// The checker with its pyramid, or with level 0 alone (a plain march over the cells).
const SingleTileOcclusionChecker& checker(bool pyramid) {
  static const SingleTileOcclusionChecker withPyramid = [] {
    SingleTileOcclusionChecker built(4, bigDsm(), metrePixels(), 0, 0);
    built.buildOverviews(4, 15);
    return built;
  }();
  static const SingleTileOcclusionChecker plain(0, bigDsm(), metrePixels(), 0, 0);
  return pyramid ? withPyramid : plain;
}

// The rays above the surface: those the checker finds visible.
const std::vector<Ray>& visibleRays(long order) {
  const auto visibleOf = [](const std::vector<Ray>& all) {
    std::vector<Ray> result;
    for (const Ray& ray : all) {
      if (checker(true).checkRay(ray.camera, ray.ground) == OcclusionResult::VISIBLE) {
        result.push_back(ray);
      }
    }
    return result;
  };
  static const std::vector<Ray> random = visibleOf(rays(0));
  static const std::vector<Ray> mosaic = visibleOf(rays(1));
  return order == 0 ? random : mosaic;
}

// Arguments: threads, 1 for the pyramid (0: level 0 alone), 1 for the visible rays alone, the
// order of the rays. Each worker tests one contiguous share of the rays, as the mapping
// workers of a composition take whole rows.
void BM_OcclusionRays(benchmark::State& state) {
  const auto threads = static_cast<std::size_t>(state.range(0));
  const SingleTileOcclusionChecker& test = checker(state.range(1) != 0);
  const std::vector<Ray>& batch =
      state.range(2) != 0 ? visibleRays(state.range(3)) : rays(state.range(3));
  std::size_t occluded = 0;
  for (auto _ : state) {
    std::vector<std::size_t> counts(threads, 0);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        const std::size_t end = batch.size() * (t + 1) / threads;
        std::size_t blocked = 0;
        for (std::size_t i = batch.size() * t / threads; i < end; ++i) {
          blocked += test.checkRay(batch[i].camera, batch[i].ground) == OcclusionResult::OCCLUDED;
        }
        counts[t] = blocked;
      });
    }
    for (std::thread& worker : workers) worker.join();
    occluded = 0;
    for (const std::size_t n : counts) occluded += n;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch.size()));
  state.counters["occludedShare"] = static_cast<double>(occluded) / double(batch.size());
}
BENCHMARK(BM_OcclusionRays)
    ->ArgNames({"threads", "pyramid", "visibleOnly", "mosaicOrder"})
    ->ArgsProduct({{1, 15}, {1, 0}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const std::string& bigDsmFile() {
  static const std::string path = [] {
    const std::string file = kFolder.path + "/dsm4096.tif";
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr dataset(
        driver->Create(file.c_str(), int(kDsmSide), int(kDsmSide), 1, GDT_Float32, nullptr));
    const Eigen::Matrix3d m = metrePixels();
    double transform[6] = {m(0, 2), m(0, 0), m(0, 1), m(1, 2), m(1, 0), m(1, 1)};
    dataset->SetGeoTransform(transform);
    dataset->SetProjection("EPSG:25832");
    ElevationTile copy = bigDsm();
    if (dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, int(kDsmSide), int(kDsmSide),
                                            copy.data(), int(kDsmSide), int(kDsmSide), GDT_Float32,
                                            0, 0) != CE_None) {
      throw std::runtime_error("cannot write " + file);
    }
    return file;
  }();
  return path;
}

// The peer: gdal_viewshed over the whole tile from an observer 150 m up in its middle, one line
// of sight per cell (16.8 M cells).
void BM_GdalViewshed(benchmark::State& state) {
  const std::string& dsm = bigDsmFile();
  const Eigen::Vector3d centre = metrePixels() * Eigen::Vector3d(2048.5, 2048.5, 1.0);
  const std::string out = kFolder.path + "/viewshed.tif";
  for (auto _ : state) {
    const auto result = quarn::testing::runProgram(
        {"gdal_viewshed", "-q", "-ox", std::to_string(centre.x()), "-oy",
         std::to_string(centre.y()), "-oz", "150", "-cc", "0", dsm, out});
    if (!result.succeeded()) {
      state.SkipWithError("gdal_viewshed failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kDsmSide * kDsmSide);
}
BENCHMARK(BM_GdalViewshed)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- blending --------------------------------------------------------------------------------

constexpr long kBlendSide = 2048;

// Two RGBA slots of real texture (brighton image tiles) and seam weights.
struct BlendInput {
  std::vector<quarn::image::Image<unsigned char>> slots;
  std::unique_ptr<quarn::stitching::Blender<unsigned char>> blender;
  cv::Mat first, second, w0, w1;
};

const BlendInput& blendInput() {
  static const BlendInput input = [] {
    BlendInput in;
    quarn::stitching::BlenderParameters parameters;
    parameters.blenderType = quarn::stitching::BlenderType::LINEAR;
    in.blender =
        quarn::stitching::makeBlender<unsigned char>(parameters, kBlendSide, kBlendSide, 1, 0.02);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> value(0, 255);
    in.first.create(kBlendSide, kBlendSide, CV_8UC4);
    in.second.create(kBlendSide, kBlendSide, CV_8UC4);
    in.w0.create(kBlendSide, kBlendSide, CV_32F);
    in.w1.create(kBlendSide, kBlendSide, CV_32F);
    in.slots.resize(2);
    for (auto& slot : in.slots) slot.allocate(4, kBlendSide, kBlendSide, true);
    for (long r = 0; r < kBlendSide; ++r) {
      for (long c = 0; c < kBlendSide; ++c) {
        const double d0 = 1.0 + c;
        const double d1 = 1.0 + (kBlendSide - c) + 0.3 * r;
        in.blender->computeWeights(r, c, {d0 * d0, d1 * d1}, {}, {});
        in.w0.at<float>(r, c) = in.blender->weights[0](r, c) / 65535.0f;
        in.w1.at<float>(r, c) = in.blender->weights[1](r, c) / 65535.0f;
        for (int b = 0; b < 4; ++b) {
          const auto v0 = static_cast<unsigned char>(value(random));
          const auto v1 = static_cast<unsigned char>(value(random));
          in.slots[0].layers[b].data(r, c) = v0;
          in.slots[1].layers[b].data(r, c) = v1;
          in.first.at<cv::Vec4b>(r, c)[b] = v0;
          in.second.at<cv::Vec4b>(r, c)[b] = v1;
        }
      }
    }
    return in;
  }();
  return input;
}

void BM_BlendLinearOurs(benchmark::State& state) {
  const BlendInput& in = blendInput();
  quarn::image::Image<unsigned char> output;
  output.allocate(4, kBlendSide, kBlendSide, true);
  for (auto _ : state) {
    in.blender->blend(in.slots, output);
    benchmark::DoNotOptimize(output.layers[0].data.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlendSide * kBlendSide);
}
BENCHMARK(BM_BlendLinearOurs)->Unit(benchmark::kMillisecond);

// The peer: OpenCV's per-pixel weighted blend of the same two 8-bit RGBA tiles (one thread, as
// the blend runs on the calling thread).
void BM_BlendLinearOpenCv(benchmark::State& state) {
  const BlendInput& in = blendInput();
  const int threads = cv::getNumThreads();
  cv::setNumThreads(0);
  cv::Mat output;
  for (auto _ : state) {
    cv::blendLinear(in.first, in.second, in.w0, in.w1, output);
    benchmark::DoNotOptimize(output.data);
  }
  cv::setNumThreads(threads);
  state.SetItemsProcessed(state.iterations() * kBlendSide * kBlendSide);
}
BENCHMARK(BM_BlendLinearOpenCv)->Unit(benchmark::kMillisecond);

// Peak memory of one tile's blend in a forked child: the blender with its maps, its slot images
// and the output, four layers each, and the blend. Arguments: blender type, pixel type (0 8-bit,
// 1 16-bit, 2 float, 3 int), tile side. The peer is the pixels of the slots and the output.
template <typename T>
quarn::bench::ChildFigures tileBlendMemory(quarn::stitching::BlenderType type, long side) {
  const long before = quarn::bench::resetPeakKb();
  quarn::stitching::BlenderParameters parameters;
  parameters.blenderType = type;
  auto blender = quarn::stitching::makeBlender<T>(parameters, side, side, 1, 0.02);
  std::vector<quarn::image::Image<T>> slots(blender->numberImages());
  for (auto& slot : slots) slot.allocate(4, side, side, true, T(1));
  quarn::image::Image<T> output;
  output.allocate(4, side, side, true);
  blender->blend(slots, output);
  benchmark::DoNotOptimize(output.layers[0].data.data());
  const long pixelsKb = static_cast<long>((slots.size() + 1) * 4 * side * side * sizeof(T) / 1024);
  return {quarn::bench::statusKb("VmHWM") - before, pixelsKb, 0};
}

void BM_TileBlendMemory(benchmark::State& state) {
  const auto type = static_cast<quarn::stitching::BlenderType>(state.range(0));
  const long side = state.range(2);
  quarn::bench::ChildFigures figures{};
  for (auto _ : state) {
    const auto work = [&]() -> quarn::bench::ChildFigures {
      switch (state.range(1)) {
        case 0:
          return tileBlendMemory<unsigned char>(type, side);
        case 1:
          return tileBlendMemory<unsigned short>(type, side);
        case 2:
          return tileBlendMemory<float>(type, side);
        default:
          return tileBlendMemory<int>(type, side);
      }
    };
    if (!quarn::bench::runForked(work, figures)) state.SkipWithError("the child failed");
  }
  state.counters["peakMB"] = figures[0] / 1024.0;
  state.counters["pixelsMB"] = figures[1] / 1024.0;
}
BENCHMARK(BM_TileBlendMemory)
    ->ArgNames({"blender", "pixel", "side"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}, {2048, 4096}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Peak memory of the occlusion cache over a 5 x 5 mosaic of 2048-pixel DSM tiles, each tile of
// the composition asking for its 3 x 3 neighbourhood, in a forked child; the peer is
// gdal_viewshed's peak on one such tile.
void BM_OcclusionCacheMemory(benchmark::State& state) {
  constexpr long kTile = 2048;
  const ElevationTile& dsm = bigDsm();
  quarn::bench::ChildFigures figures{};
  for (auto _ : state) {
    const bool ok = quarn::bench::runForked(
        [&]() -> quarn::bench::ChildFigures {
          const long before = quarn::bench::resetPeakKb();
          const quarn::stitching::MultiTileOcclusionChecker::TileLoader loader =
              [&dsm](long column, long row, ElevationTile& heights) {
                // A tile of the repeated 4096 DSM.
                heights = dsm.block((row % 2) * kTile, (column % 2) * kTile, kTile, kTile);
                return true;
              };
          quarn::stitching::MultiTileOcclusionChecker cache(metrePixels(), kTile, 5 * kTile,
                                                            loader);
          for (long row = 0; row < 5; ++row) {
            for (long column = 0; column < 5; ++column) {
              std::vector<long> ids;
              for (long r = std::max(0L, row - 1); r <= std::min(4L, row + 1); ++r) {
                for (long c = std::max(0L, column - 1); c <= std::min(4L, column + 1); ++c) {
                  ids.push_back(r * 5 + c);
                }
              }
              cache.loadTiles(ids, 4);
            }
          }
          return {quarn::bench::statusKb("VmHWM") - before, 0, 0};
        },
        figures);
    if (!ok) state.SkipWithError("the child failed");
  }
  state.counters["peakMB"] = figures[0] / 1024.0;

  const std::string tile = kFolder.path + "/dsm2048.tif";
  if (!std::filesystem::exists(tile)) {
    quarn::testing::runProgram(
        {"gdal_translate", "-q", "-srcwin", "0", "0", "2048", "2048", bigDsmFile(), tile});
  }
  const Eigen::Vector3d centre = metrePixels() * Eigen::Vector3d(1024.5, 1024.5, 1.0);
  const auto peer = quarn::testing::runProgram(
      {"gdal_viewshed", "-q", "-ox", std::to_string(centre.x()), "-oy", std::to_string(centre.y()),
       "-oz", "150", "-cc", "0", tile, kFolder.path + "/vs2048.tif"});
  state.counters["gdalViewshedPeakMB"] = peer.peakRssKb / 1024.0;
}
BENCHMARK(BM_OcclusionCacheMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- colour balance ------------------------------------------------------------------------

// Cameras 0 .. count - 1, as the solver needs only their number.
quarn::stitching::CameraMap plainCameras(std::size_t count) {
  quarn::stitching::CameraMap cameras;
  for (std::size_t id = 0; id < count; ++id) {
    cameras[id] = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        frameFields("image" + std::to_string(id)), quarn::geocamera::GeoCameraThumbnail{}, 0);
  }
  return cameras;
}

// `locations` sample locations of three bands, each seen by two of `images` images (the
// default of two observations a location) with each image's own gain and corner fall-off,
// moved into the locations as the composition does before solving.
quarn::colorbalance::AbsoluteCorrectionData balanceObservations(std::size_t images,
                                                                std::size_t locations) {
  std::mt19937 random(21);
  std::uniform_real_distribution<double> gain(0.7, 1.3);
  std::uniform_real_distribution<double> position(-0.5, 0.5);
  std::uniform_real_distribution<float> value(20.0f, 230.0f);
  std::uniform_int_distribution<std::size_t> image(0, images - 1);
  std::vector<double> gains(images);
  for (double& g : gains) g = gain(random);
  quarn::colorbalance::AbsoluteCorrectionData data;
  for (std::size_t n = 0; n < locations; ++n) {
    const long row = static_cast<long>(n / 2000);
    const long col = static_cast<long>(n % 2000);
    const std::size_t first = image(random);
    std::size_t second = image(random);
    if (second == first) second = (first + 1) % images;
    const float truth[3] = {value(random), value(random), value(random)};
    for (const std::size_t id : {first, second}) {
      quarn::colorbalance::ObservationPoint point(int(id), row, col);
      point.imageCoordinates = {position(random), position(random)};
      point.weight = 1.0;
      const double loss = 1.0 - 0.15 * point.imageCoordinates.squaredNorm();
      for (const float t : truth) point.values.push_back(float(t * gains[id] * loss));
      data.samples[quarn::colorbalance::GlobalLocation(row, col)].points.push_back(
          quarn::colorbalance::ObservationPoint(int(id), row, col));
      data.observations[id].push_back(point);
    }
  }
  quarn::colorbalance::moveObservationPointsToSamples(data, 3);
  return data;
}

// Arguments: images, locations, threads, and 1 for all images solved together.
void BM_SolveBalance(benchmark::State& state) {
  const auto images = static_cast<std::size_t>(state.range(0));
  const quarn::colorbalance::AbsoluteCorrectionData data =
      balanceObservations(images, static_cast<std::size_t>(state.range(1)));
  const quarn::stitching::CameraMap cameras = plainCameras(images);
  quarn::colorbalance::ColorBalanceParameters params;
  params.globalSolve = state.range(3) != 0;
  for (auto _ : state) {
    const auto functors = quarn::colorbalance::solveBalance(
        data, cameras, 3, params, static_cast<std::uint64_t>(state.range(2)), {});
    benchmark::DoNotOptimize(functors.data());
  }
}
// The brighton run samples 50,000 locations: its automatic stride ceil(2.5 / 0.0173) = 145
// pixels is held at the largest stride, 100, whose 5,000 points of the 50 Mpx mosaic are below
// the smallest count, 50,000, from which the stride is taken again.
BENCHMARK(BM_SolveBalance)
    ->ArgNames({"images", "locations", "threads", "global"})
    ->Args({18, 50000, 1, 0})
    ->Args({18, 50000, 15, 0})
    ->Args({1000, 300000, 1, 0})
    ->Args({1000, 300000, 15, 0})
    ->Args({18, 50000, 1, 1})
    ->Args({18, 50000, 15, 1})
    ->Args({1000, 300000, 1, 1})
    ->Args({1000, 300000, 15, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Peak and retained memory of the solve of 1,000 images and 300,000 locations on 15 threads
// (forked child), beside the resident size of the observations it reads.
void BM_SolveBalanceMemory(benchmark::State& state) {
  quarn::bench::ChildMemory observations{}, solve{};
  for (auto _ : state) {
    std::optional<quarn::colorbalance::AbsoluteCorrectionData> data;
    std::optional<quarn::stitching::CameraMap> cameras;
    const auto build = [&] {
      data.emplace(balanceObservations(1000, 300000));
      cameras.emplace(plainCameras(1000));
      return true;
    };
    const auto solveAll = [&] {
      const auto functors = quarn::colorbalance::solveBalance(
          *data, *cameras, 3, quarn::colorbalance::ColorBalanceParameters{}, 15, {});
      return !functors.empty();
    };
    if (!quarn::bench::measureInChild([] { return true; }, build, observations) ||
        !quarn::bench::measureInChild(build, solveAll, solve)) {
      state.SkipWithError("the child failed");
    }
  }
  state.counters["peakMB"] = solve.peakKb / 1024.0;
  state.counters["retainedMB"] = solve.retainedKb / 1024.0;
  state.counters["observationsMB"] = observations.retainedKb / 1024.0;
}
BENCHMARK(BM_SolveBalanceMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The peer: OpenCV's gain compensation of 18 overlapping 500-pixel windows of a brighton image
// with their own gains (one gain per image, no fall-off model), on its default threads.
void BM_GainCompensator18(benchmark::State& state) {
  const cv::Mat image =
      cv::imread(sharedFile("brighton-beach-dji/images/DJI_0024.JPG"), cv::IMREAD_REDUCED_COLOR_2);
  std::vector<cv::Point> corners;
  std::vector<cv::UMat> windows;
  std::vector<std::pair<cv::UMat, uchar>> masks;
  std::mt19937 random(3);
  std::uniform_real_distribution<double> gain(0.7, 1.3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 6; ++c) {
      const cv::Rect window(c * 250, r * 300, 500, 500);
      cv::Mat scaled;
      image(window).convertTo(scaled, -1, gain(random));
      corners.push_back(window.tl());
      windows.push_back(scaled.getUMat(cv::ACCESS_READ).clone());
      masks.emplace_back(cv::UMat(500, 500, CV_8U, cv::Scalar(255)), 255);
    }
  }
  for (auto _ : state) {
    cv::detail::GainCompensator compensator;
    compensator.feed(corners, windows, masks);
    benchmark::DoNotOptimize(compensator.gains().data());
  }
}
BENCHMARK(BM_GainCompensator18)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- robust nadir blend ----------------------------------------------------------------------

struct RobustInput {
  std::vector<quarn::image::Image<unsigned char>> slots;
  std::vector<quarn::stitching::WeightMap> weights;
};

// `count` noisy slots of a 2048-pixel, four-layer tile with nadir weights.
const RobustInput& robustInput(std::size_t count) {
  static std::map<std::size_t, RobustInput> inputs;
  RobustInput& input = inputs[count];
  if (!input.slots.empty()) return input;
  std::mt19937 random(7);
  std::normal_distribution<float> noise(0.0f, 3.0f);
  std::uniform_real_distribution<double> weight(0.2, 1.0);
  quarn::stitching::BlenderNadirs<unsigned char> nadirs(kBlendSide, kBlendSide, count);
  std::vector<double> cosines(count), borders(count);
  for (long r = 0; r < kBlendSide; ++r) {
    for (long c = 0; c < kBlendSide; ++c) {
      for (std::size_t k = 0; k < count; ++k) {
        cosines[k] = weight(random);
        borders[k] = weight(random);
      }
      nadirs.computeWeights(r, c, {}, cosines, borders);
    }
  }
  input.weights = nadirs.weights;
  input.slots.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    input.slots[k].allocate(4, kBlendSide, kBlendSide, true);
    for (int b = 0; b < 4; ++b) {
      for (long r = 0; r < kBlendSide; ++r) {
        for (long c = 0; c < kBlendSide; ++c) {
          const float v =
              100.0f + 40.0f * std::sin(0.01f * float(r + 2 * c + 30 * b)) + noise(random);
          input.slots[k].layers[b].data(r, c) =
              static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f));
        }
      }
    }
  }
  return input;
}

// Arguments: slots, threads.
void BM_RobustBlendOurs(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const RobustInput& input = robustInput(count);
  quarn::stitching::BlenderNadirsRobust<unsigned char> blender(
      kBlendSide, kBlendSide, count, static_cast<std::size_t>(state.range(1)));
  blender.weights = input.weights;
  quarn::image::Image<unsigned char> output;
  output.allocate(4, kBlendSide, kBlendSide, true);
  for (auto _ : state) {
    blender.blend(input.slots, output);
    benchmark::DoNotOptimize(output.layers[0].data.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlendSide * kBlendSide);
}
BENCHMARK(BM_RobustBlendOurs)
    ->ArgNames({"slots", "threads"})
    ->Args({10, 1})
    ->Args({15, 1})
    ->Args({10, 15})
    ->Args({15, 15})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The peer: the same test written plainly per pixel, median and deviation by std::nth_element
// on each layer's samples, one thread.
void BM_RobustBlendNthElement(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const RobustInput& input = robustInput(count);
  quarn::image::Image<unsigned char> output;
  output.allocate(4, kBlendSide, kBlendSide, true);
  std::vector<float> samples(count), scratch(count), weights(count);
  std::vector<char> keep(count);
  for (auto _ : state) {
    for (long r = 0; r < kBlendSide; ++r) {
      for (long c = 0; c < kBlendSide; ++c) {
        for (std::size_t k = 0; k < count; ++k) {
          weights[k] = input.weights[k](r, c);
          keep[k] = weights[k] > 0.0f;
        }
        for (int b = 0; b < 4; ++b) {
          for (std::size_t k = 0; k < count; ++k) samples[k] = input.slots[k].layers[b].data(r, c);
          scratch = samples;
          std::nth_element(scratch.begin(), scratch.begin() + count / 2, scratch.end());
          const float median = scratch[count / 2];
          for (std::size_t k = 0; k < count; ++k) scratch[k] = std::abs(samples[k] - median);
          std::nth_element(scratch.begin(), scratch.begin() + count / 2, scratch.end());
          const float deviation = scratch[count / 2];
          for (std::size_t k = 0; k < count; ++k) {
            keep[k] = keep[k] && std::abs(samples[k] - median) < 3.0f * deviation;
          }
        }
        float total = 0.0f;
        for (std::size_t k = 0; k < count; ++k) total += keep[k] ? weights[k] : 0.0f;
        for (int b = 0; b < 4; ++b) {
          float sum = 0.0f;
          for (std::size_t k = 0; k < count; ++k) {
            sum += keep[k] ? weights[k] * input.slots[k].layers[b].data(r, c) : 0.0f;
          }
          output.layers[b].data(r, c) =
              static_cast<unsigned char>(total > 0.0f ? std::lround(sum / total) : 0);
        }
      }
    }
    benchmark::DoNotOptimize(output.layers[0].data.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlendSide * kBlendSide);
}
BENCHMARK(BM_RobustBlendNthElement)
    ->ArgNames({"slots"})
    ->Arg(10)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// --- DSM from the ground mesh ------------------------------------------------------------------

constexpr int kMeshSide = 101;  // vertices a side, 40.96 m apart over the 4096 tile

// A mesh over the sample DSM's relief, its vertices 40.96 pixels apart, as (x, y, z) rows.
const std::vector<Eigen::Vector3d>& meshVertices() {
  static const std::vector<Eigen::Vector3d> vertices = [] {
    std::vector<Eigen::Vector3d> points;
    const Eigen::Matrix3d m = metrePixels();
    for (int r = 0; r < kMeshSide; ++r) {
      for (int c = 0; c < kMeshSide; ++c) {
        const double col = c * 40.96;
        const double row = r * 40.96;
        const Eigen::Vector3d units = m * Eigen::Vector3d(col, row, 1.0);
        const long sr = std::min<long>(kDsmSide - 1, long(row));
        const long sc = std::min<long>(kDsmSide - 1, long(col));
        points.emplace_back(units.x(), units.y(), bigDsm()(sr, sc));
      }
    }
    return points;
  }();
  return vertices;
}

quarn::surface::GroundMesh benchMesh() {
  quarn::surface::GroundMesh mesh;
  std::vector<std::uint64_t> ids;
  for (const Eigen::Vector3d& p : meshVertices()) ids.push_back(mesh.addVertex({p, 0}));
  const auto at = [&](int r, int c) { return ids[std::size_t(r * kMeshSide + c)]; };
  for (int r = 0; r + 1 < kMeshSide; ++r) {
    for (int c = 0; c + 1 < kMeshSide; ++c) {
      mesh.addFace(at(r + 1, c), at(r + 1, c + 1), at(r, c + 1), {});
      mesh.addFace(at(r + 1, c), at(r, c + 1), at(r, c), {});
    }
  }
  return mesh;
}

// The DSM of a 4096 x 4096 tile rasterised from the mesh, on one worker per hardware thread.
void BM_BuildDsm(benchmark::State& state) {
  const quarn::surface::GroundMesh mesh = benchMesh();
  quarn::stitching::DsmGroundModelInputData input;
  input.mesh = &mesh;
  const quarn::stitching::CameraMap cameras;
  for (auto _ : state) {
    const quarn::stitching::DsmGroundModel model(input, cameras, metrePixels(),
                                                 {0, 0, kDsmSide, kDsmSide});
    benchmark::DoNotOptimize(model.dsm().data());
  }
  state.SetItemsProcessed(state.iterations() * kDsmSide * kDsmSide);
  state.counters["threads"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_BuildDsm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: gdal_grid's linear interpolation of the same vertices onto the same grid.
void BM_GdalGridLinear(benchmark::State& state) {
  const std::string csv = kFolder.path + "/vertices.csv";
  const std::string vrt = kFolder.path + "/vertices.vrt";
  {
    std::ofstream points(csv);
    points.precision(12);
    points << "x,y,z\n";
    for (const Eigen::Vector3d& p : meshVertices())
      points << p.x() << "," << p.y() << "," << p.z() << "\n";
    std::ofstream(vrt) << "<OGRVRTDataSource><OGRVRTLayer name=\"vertices\"><SrcDataSource>" << csv
                       << "</SrcDataSource><GeometryType>wkbPoint</GeometryType>"
                          "<GeometryField encoding=\"PointFromColumns\" x=\"x\" y=\"y\" "
                          "z=\"z\"/></OGRVRTLayer></OGRVRTDataSource>";
  }
  const Eigen::Matrix3d m = metrePixels();
  const std::string out = kFolder.path + "/grid.tif";
  for (auto _ : state) {
    const auto result = quarn::testing::runProgram(
        {"gdal_grid", "-q", "-a", "linear", "-txe", std::to_string(m(0, 2)),
         std::to_string(m(0, 2) + kDsmSide), "-tye", std::to_string(m(1, 2)),
         std::to_string(m(1, 2) - kDsmSide), "-outsize", std::to_string(kDsmSide),
         std::to_string(kDsmSide), "-ot", "Float32", "-l", "vertices", vrt, out});
    if (!result.succeeded()) {
      state.SkipWithError("gdal_grid failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kDsmSide * kDsmSide);
}
BENCHMARK(BM_GdalGridLinear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// --- radiometric correction -----------------------------------------------------------------

using velmora::radiometry::optical::BandImages;
using velmora::radiometry::optical::CorrectionType;
using velmora::radiometry::optical::SensorInfo;

const quarn::coordinates::ProjectedCoordinates& micaSenseUtm() {
  static const quarn::coordinates::ProjectedCoordinates utm("EPSG:32611");
  return utm;
}

std::string micaSenseFile(int capture, int band) {
  return sharedFile("micasense-rededge-3/0000SET/000/IMG_000" + std::to_string(capture) + "_" +
                    std::to_string(band) + ".tif");
}

SensorInfo micaSenseSensorInfo(const std::string& path) {
  const velmora::ioimage::metadata::ExifView exif(path);
  return velmora::radiometry::optical::sensorInfoFromExif(
      exif, {velmora::ioimage::PixelType::UInt16, 1280, 960, 1}, {});
}

// A nadir capture of `paths` on rig 0 at the place of `info`, a second later per key.
std::unique_ptr<quarn::geocamera::GeolocatedCamera> captureAt(const std::vector<std::string>& paths,
                                                              const SensorInfo& info,
                                                              double eastOffset) {
  quarn::geocamera::GeolocatedCamera::Fields fields;
  fields.focalLength = 1449.4;
  fields.rows = 960;
  fields.cols = 1280;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    quarn::geocamera::RigGeometry geometry;
    geometry.lensParameters.focal = fields.focalLength;
    geometry.lensParameters.principalPoint = Eigen::Vector2d(640.0, 480.0);
    geometry.dimensions = quarn::image::Dimensions(960, 1280);
    fields.geometries.push_back(geometry);
  }
  fields.filenames = paths;
  fields.storageType = quarn::image::StorageType::UINT16;
  auto camera = std::make_unique<quarn::geocamera::GeolocatedCamera>(
      std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
  const Eigen::Vector2d xy = micaSenseUtm().latLngToMeters(
      {info.location->latitude * 180.0 / M_PI, info.location->longitude * 180.0 / M_PI});
  Eigen::Matrix3d nadir;
  nadir << 1, 0, 0, 0, -1, 0, 0, 0, -1;
  camera->setAdjustedValues(true, Eigen::Vector3d(xy.x() + eastOffset, xy.y(), 120.0),
                            Eigen::Quaterniond(nadir));
  return camera;
}

// 5,000 five-band captures of a flight, one second apart, described by the MicaSense flight
// capture's sensor descriptions, corrected with the sky sensor.
struct SyntheticFlight {
  quarn::stitching::CameraMap cameras;
  quarn::stitching::RadiometryInfo info;
  quarn::stitching::LinearTransformations normalizations;
  std::vector<SensorInfo> sensorInfos;
  std::vector<velmora::radiometry::PhotogrammetryInfo> poses;

  explicit SyntheticFlight(std::size_t captures) {
    std::vector<SensorInfo> bands;
    for (int band = 1; band <= 5; ++band)
      bands.push_back(micaSenseSensorInfo(micaSenseFile(1, band)));
    for (std::uint64_t i = 0; i < 5; ++i) {
      info.correctionTypes[{0, i}] = CorrectionType::SkySensorWithoutAngle;
      normalizations[{0, i}] = {1.0 / 65535, 0.0};
    }
    for (std::size_t c = 0; c < captures; ++c) {
      std::vector<std::string> paths;
      for (int band = 0; band < 5; ++band) {
        const std::string path = "/flight/IMG_" + std::to_string(c) + "_" + std::to_string(band);
        SensorInfo described = bands[static_cast<std::size_t>(band)];
        described.captureTime += static_cast<std::int64_t>(c);
        info.sensorInfos[path] = described;
        paths.push_back(path);
      }
      cameras[c] = captureAt(paths, bands.front(), static_cast<double>(c));
      const auto pose = quarn::stitching::toPhotogrammetryInfo(*cameras[c], micaSenseUtm());
      for (const std::string& path : paths) {
        sensorInfos.push_back(info.sensorInfos[path]);
        poses.push_back(pose);
      }
    }
  }
};

const SyntheticFlight& flight() {
  static const SyntheticFlight synthetic(5000);
  return synthetic;
}

const quarn::stitching::RadiometricCorrectionSettings kOvercast{
    true, quarn::stitching::WeatherCondition::OVERCAST};

// The wrapper of 5,000 captures (25,000 band images): poses, discarding checks and the sky
// model of their correction type.
void BM_RadiometryWrapperBuild(benchmark::State& state) {
  const SyntheticFlight& synthetic = flight();
  for (auto _ : state) {
    const quarn::stitching::RadiometryWrapper wrapper(synthetic.cameras, synthetic.normalizations,
                                                      kOvercast, synthetic.info, micaSenseUtm());
    benchmark::DoNotOptimize(wrapper.getRadiometryReport().numberOfDiscardedImages);
  }
  state.counters["captures"] = static_cast<double>(synthetic.cameras.size());
}
BENCHMARK(BM_RadiometryWrapperBuild)->Unit(benchmark::kMillisecond);

// The peer: the radiometry library's sky model alone on the same 25,000 descriptions and poses.
void BM_SkyModelAlone(benchmark::State& state) {
  const SyntheticFlight& synthetic = flight();
  const velmora::radiometry::optical::CoordinateSystemFunction frameAt =
      [](const velmora::radiometry::Location& location) {
        return quarn::stitching::toCoordinateSystemInfo(location, micaSenseUtm());
      };
  for (auto _ : state) {
    auto result = velmora::radiometry::optical::createSkyModel(
        synthetic.sensorInfos, synthetic.poses, frameAt, 0.1, CorrectionType::SkySensorWithoutAngle,
        velmora::radiometry::optical::SkyModelType::DirectMeasurement);
    benchmark::DoNotOptimize(result.skyModel.get());
  }
}
BENCHMARK(BM_SkyModelAlone)->Unit(benchmark::kMillisecond);

// The MicaSense flight capture, its raw bands and the wrapper that corrects them.
struct FlightCorrection {
  quarn::stitching::CameraMap cameras;
  quarn::stitching::RadiometryInfo info;
  quarn::stitching::LinearTransformations normalizations;
  std::unique_ptr<quarn::stitching::RadiometryWrapper> wrapper;
  std::vector<BandImages> raw;

  FlightCorrection() {
    std::vector<std::string> paths;
    for (int band = 1; band <= 5; ++band) {
      const std::string path = micaSenseFile(1, band);
      paths.push_back(path);
      info.sensorInfos[path] = micaSenseSensorInfo(path);
      info.correctionTypes[{0, static_cast<std::uint64_t>(band - 1)}] =
          CorrectionType::SkySensorWithoutAngle;
      normalizations[{0, static_cast<std::uint64_t>(band - 1)}] = {1.0 / 65535, 0.0};
      raw.push_back(velmora::ioimage::converters::toNormalized(
          velmora::ioimage::readers::defaultImageReader().read(
              {path}, velmora::ioimage::DriverFeatures::None),
          velmora::ioimage::LinearTransformation{1.0, 0.0}));
    }
    cameras[0] = captureAt(paths, info.sensorInfos[paths.front()], 0.0);
    wrapper = std::make_unique<quarn::stitching::RadiometryWrapper>(
        cameras, normalizations, kOvercast, info, micaSenseUtm());
  }
};

const FlightCorrection& flightCorrection() {
  static const FlightCorrection correction;
  return correction;
}

// The library's correct alone on the five flight bands, normalised beforehand, with the
// correction inputs built once.
struct CorrectAlone {
  std::vector<velmora::radiometry::optical::Inputs> inputs;
  std::vector<BandImages> normalised;
  std::vector<velmora::radiometry::optical::SkyModelCreationResult> skies;

  explicit CorrectAlone(const FlightCorrection& f) : normalised(f.raw) {
    const std::vector<std::string>& paths = f.cameras.at(0)->filenames();
    inputs.resize(paths.size());
    for (std::size_t band = 0; band < paths.size(); ++band) {
      const std::vector<SensorInfo> one = {f.info.sensorInfos.at(paths[band])};
      const std::vector<velmora::radiometry::PhotogrammetryInfo> pose = {
          quarn::stitching::toPhotogrammetryInfo(*f.cameras.at(0), micaSenseUtm())};
      skies.push_back(velmora::radiometry::optical::createSkyModel(
          one, pose,
          [](const velmora::radiometry::Location& location) {
            return quarn::stitching::toCoordinateSystemInfo(location, micaSenseUtm());
          },
          0.1, CorrectionType::SkySensorWithoutAngle,
          velmora::radiometry::optical::SkyModelType::DirectMeasurement));
      inputs[band].sensorInfo = one.front();
      inputs[band].location = pose.front().location;
      inputs[band].skyModel = skies.back().skyModel.get();
      inputs[band].normalization = {1.0 / 65535, 0.0};
      quarn::stitching::applyNormalization(inputs[band].normalization, normalised[band]);
    }
  }

  void correctAll() const {
    for (std::size_t band = 0; band < inputs.size(); ++band) {
      BandImages layers = normalised[band];
      velmora::radiometry::optical::correct(inputs[band], {CorrectionType::SkySensorWithoutAngle},
                                            layers, {0, 0});
      benchmark::DoNotOptimize(layers.front().data());
    }
  }
};

// correctImage of the five flight bands (normalisation, the correction request and the library's
// correction, on fresh copies of the raw bands) against the peer, correct alone on copies of the
// same bands normalised beforehand. The two alternate within each iteration, which one goes
// first alternating too, so that the load of the shared machine weighs on both alike; the
// reported time is correctImage's, the counters give the peer's and the ratio.
void BM_CorrectImageBesideCorrect(benchmark::State& state) {
  const FlightCorrection& f = flightCorrection();
  const CorrectAlone peer(f);
  const std::vector<std::string>& paths = f.cameras.at(0)->filenames();
  const auto ours = [&] {
    for (std::size_t band = 0; band < paths.size(); ++band) {
      BandImages layers = f.raw[band];
      f.wrapper->correctImage({0, band}, paths[band], layers);
      benchmark::DoNotOptimize(layers.front().data());
    }
  };
  const auto seconds = [](const auto& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double oursTotal = 0.0;
  double peerTotal = 0.0;
  bool oursFirst = true;
  for (auto _ : state) {
    double oursTime = 0.0;
    double peerTime = 0.0;
    if (oursFirst) {
      oursTime = seconds(ours);
      peerTime = seconds([&] { peer.correctAll(); });
    } else {
      peerTime = seconds([&] { peer.correctAll(); });
      oursTime = seconds(ours);
    }
    oursFirst = !oursFirst;
    oursTotal += oursTime;
    peerTotal += peerTime;
    state.SetIterationTime(oursTime);
  }
  state.counters["correctAloneMs"] = 1000.0 * peerTotal / static_cast<double>(state.iterations());
  state.counters["ratio"] = oursTotal / peerTotal;
}
BENCHMARK(BM_CorrectImageBesideCorrect)->UseManualTime()->Unit(benchmark::kMillisecond);

// The share of correctImage that the library does not do: normalising copies of the five raw
// bands.
void BM_NormalizeBands(benchmark::State& state) {
  const FlightCorrection& f = flightCorrection();
  for (auto _ : state) {
    for (const BandImages& raw : f.raw) {
      BandImages layers = raw;
      quarn::stitching::applyNormalization({1.0 / 65535, 0.0}, layers);
      benchmark::DoNotOptimize(layers.front().data());
    }
  }
}
BENCHMARK(BM_NormalizeBands)->Unit(benchmark::kMillisecond);

// --- far tiles -------------------------------------------------------------------------------

constexpr long kFarTileSide = 64;
constexpr std::size_t kFarTileQueries = 1000000;

// The footprints of brighton sampled for 64-pixel tiles at 1 cm, and a million query points over
// the mosaic.
struct FarTiles {
  quarn::stitching::Box box;
  quarn::surface::GroundMesh mesh;
  std::unique_ptr<quarn::stitching::Tiler> tiler;
  std::unique_ptr<quarn::stitching::FarTileFinder> finder;
  quarn::testing::PlanePoints points;
  quarn::testing::PlanePoints queries;

  FarTiles() {
    box = quarn::stitching::getCompositeImageBoundingBox(brighton(), quarn::surface::Plane{});
    mesh = groundUnder(box);
    const double gsd = 0.01;
    const quarn::image::Dimensions size = quarn::stitching::getCompositeImageDimensions(box, gsd);
    tiler = std::make_unique<quarn::stitching::Tiler>(
        size.numRows(), size.numCols(), kFarTileSide, 0, "EPSG:32615",
        quarn::stitching::getPixelsToUnitsTransform(box, gsd));
    finder = std::make_unique<quarn::stitching::FarTileFinder>(brighton(), mesh, *tiler,
                                                               kFarTileSide, kFarTileSide);
    for (const auto& node : finder->tree().nodes()) {
      for (const auto& entry : node.entries) points.points.emplace_back(entry.x, entry.y);
    }
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> column(0.0, static_cast<double>(size.numCols()));
    std::uniform_real_distribution<double> row(0.0, static_cast<double>(size.numRows()));
    queries.points.reserve(kFarTileQueries);
    for (std::size_t i = 0; i < kFarTileQueries; ++i) {
      queries.points.emplace_back(column(generator), row(generator));
    }
  }
};

const FarTiles& farTiles() {
  static const FarTiles tiles;
  return tiles;
}

// A million tile-centre tests of composeImage: the nearest footprint point within 1.1 times the
// squared half diagonal.
void BM_FarTileQueries(benchmark::State& state) {
  const FarTiles& tiles = farTiles();
  quarn::stitching::FarTileFinder::Tree::Query query(tiles.finder->tree());
  const double limit = 1.1 * tiles.finder->halfDiagonalSquared();
  std::size_t near = 0;
  for (auto _ : state) {
    near = 0;
    for (const auto& [x, y] : tiles.queries.points) near += !query.nearest(x, y, 1, limit).empty();
  }
  state.counters["points"] = static_cast<double>(tiles.points.points.size());
  state.counters["nearShare"] = static_cast<double>(near) / kFarTileQueries;
}
BENCHMARK(BM_FarTileQueries)->Unit(benchmark::kMillisecond);

// The peer: nanoflann's nearest point of the same points, compared with the same limit.
void BM_FarTileQueriesNanoflann(benchmark::State& state) {
  const FarTiles& tiles = farTiles();
  quarn::testing::NanoflannTree index(2, tiles.points, {10});
  index.buildIndex();
  const double limit = 1.1 * tiles.finder->halfDiagonalSquared();
  std::size_t near = 0;
  for (auto _ : state) {
    near = 0;
    for (const auto& [x, y] : tiles.queries.points) {
      const double point[2] = {x, y};
      std::uint64_t id = 0;
      double squared = 0.0;
      index.knnSearch(point, 1, &id, &squared);
      near += squared < limit;
    }
  }
  state.counters["nearShare"] = static_cast<double>(near) / kFarTileQueries;
}
BENCHMARK(BM_FarTileQueriesNanoflann)->Unit(benchmark::kMillisecond);

// --- the stitching entry ---------------------------------------------------------------------

// composeImage on brighton's ground mesh at its 1.75 cm GSD up to the typed composition, which
// in this program refuses at once: the checks, the sizing log, the tile grid, the composite
// image and the far-tile filter over the 4096-pixel tiles.
void BM_ComposeImageToDispatch(benchmark::State& state) {
  const quarn::stitching::Box box =
      quarn::stitching::getCompositeImageBoundingBox(brighton(), quarn::surface::Plane{});
  const quarn::surface::GroundMesh mesh = groundUnder(box);
  quarn::stitching::CameraMap cameras;
  for (const auto& [id, camera] : brighton()) {
    quarn::geocamera::GeolocatedCamera::Fields fields;
    fields.focalLength = camera->focalLength();
    fields.rows = camera->rows();
    fields.cols = camera->cols();
    fields.geometries = camera->getGeometries();
    fields.filenames = camera->filenames();
    fields.bands = {quarn::image::Band{quarn::image::BandType::RED, 0, 0, 0.0, {}},
                    quarn::image::Band{quarn::image::BandType::GREEN, 0, 0, 0.0, {}},
                    quarn::image::Band{quarn::image::BandType::BLUE, 0, 0, 0.0, {}}};
    cameras[id] = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
    cameras[id]->setAdjustedValues(true, camera->adjustedLocation(), camera->adjustedOrientation());
  }
  quarn::stitching::Settings settings;
  settings.orthomosaicPath = kFolder.path + "/ortho.tif";
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  quarn::stitching::ImageCompositionRequest request(settings, cameras, mesh, rigs, box, 0.0175,
                                                    "EPSG:32615");
  request.minElevationGsd = 0.1;
  std::size_t refused = 0;
  for (auto _ : state) {
    try {
      quarn::stitching::composeImage(request);
    } catch (const std::logic_error& error) {
      // the typed composition's refusal, not a check of the request
      refused += std::string(error.what()).rfind("No composition of uint8", 0) == 0;
    }
  }
  if (refused != static_cast<std::size_t>(state.iterations()))
    state.SkipWithError("the composition was not reached");
}
BENCHMARK(BM_ComposeImageToDispatch)->Unit(benchmark::kMillisecond);

}  // namespace
