// The stitching core beside its peers, in one run: sizing the brighton mosaic (OpenCV projecting
// the same footprints back), the DSM occlusion test on a 4096 x 4096 tile (a plain level-0
// march and gdal_viewshed), the linear blend (cv::blendLinear), the memory of a tile's blend,
// and the peak memory of the occlusion cache (gdal_viewshed on one tile).
#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Velmora/ioimage/metadata/ExifView.h"

namespace {

using quarn::stitching::ElevationTile;
using quarn::stitching::OcclusionResult;
using quarn::stitching::SingleTileOcclusionChecker;

const quarn::bench::ImageLibrary kImageLibrary;

struct QuietLog {
  QuietLog() { quarn::log::setLogLevel(quarn::log::LogLevel::ERROR); }
};
const QuietLog kQuietLog;

std::string sharedFile(const std::string& path) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + path;
}

// A folder of the benchmark's own files, removed at exit.
struct BenchFolder {
  std::string path =
      (std::filesystem::temp_directory_path() / ("stitching_bench_" + std::to_string(::getpid())))
          .string();
  BenchFolder() { std::filesystem::create_directories(path); }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
const BenchFolder kFolder;

// --- sizing the brighton mosaic --------------------------------------------------------------

// Nadir poses of the 18 images from their GPS position (a local plane around the first),
// relative altitude and gimbal heading; the FC300S focal length of 3.61 mm over 1.562 um pixels.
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
    auto camera = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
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

}  // namespace
