// The processing pipeline: the whole standard run on the brighton sample,
// state by state, with its peak memory, beside COLMAP's poses and OpenCV's
// SCANS stitcher on the same images in the same run; a calibration_only run
// against COLMAP's model (captures calibrated, reprojection errors, rotations
// after a similarity fit); and the exports on
// synthetic surveys,
// to show that each is one pass over the result bundle: the time per capture
// stays flat from 1,250 to 5,000 captures (each capture with 200 features,
// about two edges and 20 mesh measurements per edge).

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <Eigen/Geometry>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/stitching.hpp>

#include "BenchFolder.h"
#include "ColmapPoses.h"
#include "Common/coordinates/Gdal.h"
#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/pipeline/states/Exports.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/pipeline/testing/SyntheticCaptures.h"

namespace {

using quarn::pipeline::GraphBuilderReturn;

struct ProjSetup {
  ProjSetup() {
    quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
    quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
  }
};
const ProjSetup kProjSetup;
const quarn::bench::ImageLibrary kImageLibrary;

// --- the whole run ------------------------------------------------------------------------------

constexpr std::uint64_t kThreads = 15;
// The states a standard run times, in run order.
constexpr std::array<const char*, 5> kStates = {"SETUP", "BUILD_GRAPH", "WAIT_FOR_IMAGES",
                                                "BUNDLE_ADJUSTMENT", "STITCH"};

std::vector<std::string> brightonImages() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QUARN_SHARED_DATA_DIR) +
                                                               "/brighton-beach-dji/images")) {
    if (entry.path().extension() == ".JPG") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct WholeRun {
  bool ok = false;
  double scanS = 0.0;  // addImagePaths: the dataset scan
  std::array<double, kStates.size()> stateS{};
  double totalS = 0.0;         // scan and every state
  double peakMb = 0.0;         // of the child that ran it
  double stitchStartMb = 0.0;  // resident when STITCH first reports progress
  double peakBeforeStitchMb = 0.0;
  double mosaicMegapixels = 0.0;  // the size the composition was asked for
};

// A standard run from START to END on the DSM ground model (the mesh
// rasterised per tile), composed on the CPU, in a forked child.
WholeRun runBrighton(const std::string& folder) {
  return quarn::bench::runInChild([&folder] {
           namespace pipeline = quarn::pipeline;
           WholeRun result;
           pipeline::Settings settings;
           settings.stitching.orthomosaicPath = folder + "/ortho.tif";
           settings.stitching.dsmPath = folder + "/dsm.tif";
           settings.stitching.useDsmGroundModel = true;
           quarn::config::Config config;
           config.addFromString("[pipeline]\nmax_threads = " + std::to_string(kThreads) +
                                "\n[stitching]\nuse_gpu = no\n");
           const auto start = std::chrono::steady_clock::now();
           pipeline::Pipeline run(settings, config, "");
           run.setProcessedCallback([](const std::string&, const quarn::image::ImageBase*,
                                       const quarn::GpsCoordinates&) {});
           // STITCH's first progress report comes from the state's own thread,
           // before the composition starts; later ones come from its workers.
           std::atomic<bool> stitchSeen{false};
           run.setProgressCallback([&](float) {
             if (run.state() == pipeline::PipelineState::STITCH && !stitchSeen.exchange(true)) {
               result.stitchStartMb = static_cast<double>(quarn::bench::statusKb("VmRSS")) / 1024.0;
               result.peakBeforeStitchMb =
                   static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;
             }
             return true;
           });
           run.addImagePaths(brightonImages(), {});
           result.scanS =
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
           const pipeline::testing::RunOutcome outcome = pipeline::testing::runPipeline(run);
           result.totalS =
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
           result.ok = outcome.finalState == pipeline::PipelineState::END &&
                       !run.getStitchedImagePath().empty();
           for (const auto& [name, ms] : run.getStateExecutionTimes()) {
             for (std::size_t i = 0; i < kStates.size(); ++i) {
               if (name == kStates[i]) result.stateS[i] = ms / 1000.0;
             }
           }
           const auto& dimensions = run.getProcessReport().stitchingReport.requestedDimensions;
           result.mosaicMegapixels =
               static_cast<double>(dimensions.x()) * static_cast<double>(dimensions.y()) / 1e6;
           result.peakMb = static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;
           return result;
         })
      .value_or(WholeRun{});
}

// Targets on 15 cores: scan 0.2 s, BUILD_GRAPH 1.5 s, BUNDLE_ADJUSTMENT 1.5 s,
// STITCH 4.5 s; the whole run 8 s and 1.5 GB.
void BM_BrightonStandardRun(benchmark::State& state) {
  for (auto _ : state) {
    const quarn::bench::BenchFolder folder("pipeline_bench");
    const WholeRun run = runBrighton(folder.path);
    if (!run.ok) {
      state.SkipWithError("the brighton run did not end with an orthomosaic");
      return;
    }
    state.SetIterationTime(run.totalS);
    state.counters["scan_s"] = run.scanS;
    for (std::size_t i = 0; i < kStates.size(); ++i) {
      state.counters[std::string(kStates[i]) + "_s"] = run.stateS[i];
    }
    state.counters["peak_MB"] = run.peakMb;
    state.counters["stitch_start_MB"] = run.stitchStartMb;
    state.counters["peak_before_stitch_MB"] = run.peakBeforeStitchMb;
    state.counters["mosaic_Mpx"] = run.mosaicMegapixels;
  }
}
BENCHMARK(BM_BrightonStandardRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// --- peers
// ----------------------------------------------------------------------------------------

const std::string kImageFolder = std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images";

// COLMAP 3.8 from the images to poses on 4 threads (with 15 it took 24 GB):
// extraction and exhaustive matching, done once per benchmark run and shared
// with the graph-building benchmark, then its incremental mapper (also once per
// run, its model shared with the comparison below), with its peak memory.
quarn::bench::ColmapMapping colmapPoses() {
  const std::string workspace = std::string(QUARN_BENCH_WORK_DIR) + "/colmap-brighton";
  return quarn::bench::runColmapMapper(quarn::bench::runColmap(kImageFolder, workspace),
                                       kImageFolder, workspace);
}

void BM_ColmapPoses(benchmark::State& state) {
  for (auto _ : state) {
    const quarn::bench::ColmapRun features = quarn::bench::runColmap(
        kImageFolder, std::string(QUARN_BENCH_WORK_DIR) + "/colmap-brighton");
    const quarn::bench::ColmapMapping mapping = colmapPoses();
    if (!mapping.ok) {
      state.SkipWithError("COLMAP's extraction, matching or mapper failed");
      return;
    }
    state.SetIterationTime(features.extractionS + features.matchingS + mapping.mapperS);
    state.counters["extraction_s"] = features.extractionS;
    state.counters["matching_s"] = features.matchingS;
    state.counters["mapper_s"] = mapping.mapperS;
    state.counters["mapper_peak_MB"] = mapping.peakMb;
  }
}
BENCHMARK(BM_ColmapPoses)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// --- calibration beside COLMAP's poses ----------------------------------------------------------

// One enabled capture after a calibration_only run, in EPSG:32615.
struct CalibratedCapture {
  std::array<char, 64> name{};  // file name without folder
  std::array<double, 3> centre{};
  std::array<double, 4> worldFromCamera{};  // x, y, z, w
};

struct Calibration {
  bool ok = false;
  double seconds = 0.0;
  std::size_t nodes = 0;
  std::size_t calibrated = 0;
  // The bundle report's per-capture means in the captures' full-resolution
  // frame, weighted by their inlier counts.
  double meanReprojectionErrorPx = 0.0;
  std::array<CalibratedCapture, 32> captures{};
};

// A calibration_only run on `kThreads` threads in a forked child.
Calibration calibrateBrighton(const std::string& folder) {
  return quarn::bench::runInChild([&folder] {
           namespace pipeline = quarn::pipeline;
           Calibration result;
           pipeline::Settings settings;
           settings.workflow = pipeline::WorkflowType::CALIBRATION_ONLY;
           settings.stitching.orthomosaicPath = folder + "/ortho.tif";
           settings.stitching.dsmPath = folder + "/dsm.tif";
           quarn::config::Config config;
           config.addFromString("[pipeline]\nmax_threads = " + std::to_string(kThreads) + "\n");
           const auto start = std::chrono::steady_clock::now();
           pipeline::Pipeline run(settings, config, "");
           run.addImagePaths(brightonImages(), {});
           const pipeline::testing::RunOutcome outcome = pipeline::testing::runPipeline(run);
           result.seconds =
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
           if (outcome.finalState != pipeline::PipelineState::END) return result;
           result.nodes = run.getGraph().nodes().size();
           const pipeline::AllExternals all = run.getAllExternals();
           result.calibrated = std::min(all.externals.size(), result.captures.size());
           for (std::size_t i = 0; i < result.calibrated; ++i) {
             const pipeline::ImageExternals& externals = all.externals[i];
             const std::string name = std::filesystem::path(externals.filename).filename().string();
             name.copy(result.captures[i].name.data(), result.captures[i].name.size() - 1);
             result.captures[i].centre = externals.position;
             result.captures[i].worldFromCamera = externals.orientation;
           }
           double weighted = 0.0;
           double inliers = 0.0;
           for (const auto& camera : run.getProcessReport().bundleReport.cameras) {
             if (!camera.enabled) continue;
             weighted += camera.meanReprojError * static_cast<double>(camera.inliersCount);
             inliers += static_cast<double>(camera.inliersCount);
           }
           result.meanReprojectionErrorPx = inliers > 0 ? weighted / inliers : 0.0;
           result.ok = true;
           return result;
         })
      .value_or(Calibration{});
}

// How far our rotations are from COLMAP's once its model is carried onto ours
// by the similarity that best maps its camera centres onto ours.
struct PoseAgreement {
  std::size_t common = 0;
  std::size_t within2Degrees = 0;
  double maxRotationDeg = 0.0;
  double centreRmsM = 0.0;  // after the fit
};

PoseAgreement comparePoses(const Calibration& ours, const quarn::bench::ColmapModel& colmap) {
  std::vector<const CalibratedCapture*> mine;
  std::vector<const quarn::bench::ColmapPose*> theirs;
  for (std::size_t i = 0; i < ours.calibrated; ++i) {
    const auto found = colmap.poses.find(ours.captures[i].name.data());
    if (found == colmap.poses.end()) continue;
    mine.push_back(&ours.captures[i]);
    theirs.push_back(&found->second);
  }
  PoseAgreement agreement;
  agreement.common = mine.size();
  if (agreement.common < 3) return agreement;
  Eigen::Matrix3Xd from(3, mine.size());
  Eigen::Matrix3Xd to(3, mine.size());
  for (std::size_t i = 0; i < mine.size(); ++i) {
    from.col(static_cast<Eigen::Index>(i)) = theirs[i]->centre;
    to.col(static_cast<Eigen::Index>(i)) = Eigen::Vector3d(mine[i]->centre.data());
  }
  const Eigen::Matrix4d oursFromColmap = Eigen::umeyama(from, to, true);
  const Eigen::Matrix3d scaledRotation = oursFromColmap.topLeftCorner<3, 3>();
  const double scale = std::cbrt(scaledRotation.determinant());
  const Eigen::Matrix3d rotation = scaledRotation / scale;
  double squares = 0.0;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    const Eigen::Index c = static_cast<Eigen::Index>(i);
    squares += (scaledRotation * from.col(c) + oursFromColmap.topRightCorner<3, 1>() - to.col(c))
                   .squaredNorm();
    const auto& q = mine[i]->worldFromCamera;
    const Eigen::Quaterniond ourWorldFromCamera(q[3], q[0], q[1], q[2]);
    const Eigen::Matrix3d theirWorldFromCamera =
        rotation * theirs[i]->cameraFromWorld.inverse().toRotationMatrix();
    const double degrees =
        Eigen::AngleAxisd(ourWorldFromCamera.toRotationMatrix().transpose() * theirWorldFromCamera)
            .angle() *
        180.0 / M_PI;
    agreement.maxRotationDeg = std::max(agreement.maxRotationDeg, degrees);
    if (degrees <= 2.0) ++agreement.within2Degrees;
  }
  agreement.centreRmsM = std::sqrt(squares / static_cast<double>(mine.size()));
  return agreement;
}

// Calibration only on the 18 captures, 15 threads, against COLMAP's model of
// the same images: captures calibrated, mean reprojection errors in
// full-resolution pixels, and the rotations after a similarity fit of the
// camera centres (COLMAP registers 18/18 at 0.80 px).
void BM_CalibrationBesideColmap(benchmark::State& state) {
  for (auto _ : state) {
    const quarn::bench::ColmapMapping mapping = colmapPoses();
    if (!mapping.ok) {
      state.SkipWithError("COLMAP's model is missing");
      return;
    }
    const quarn::bench::BenchFolder folder("pipeline_bench_calibration");
    const Calibration ours = calibrateBrighton(folder.path);
    if (!ours.ok) {
      state.SkipWithError("the calibration_only run did not end");
      return;
    }
    const quarn::bench::ColmapModel colmap = quarn::bench::readColmapModel(mapping.modelFolder);
    const PoseAgreement agreement = comparePoses(ours, colmap);
    state.SetIterationTime(ours.seconds);
    state.counters["nodes"] = static_cast<double>(ours.nodes);
    state.counters["calibrated"] = static_cast<double>(ours.calibrated);
    state.counters["colmap_registered"] = static_cast<double>(colmap.poses.size());
    state.counters["reproj_px"] = ours.meanReprojectionErrorPx;
    state.counters["colmap_reproj_px"] = colmap.meanReprojectionErrorPx;
    state.counters["compared"] = static_cast<double>(agreement.common);
    state.counters["within_2deg"] = static_cast<double>(agreement.within2Degrees);
    state.counters["max_rotation_deg"] = agreement.maxRotationDeg;
    state.counters["centre_rms_m"] = agreement.centreRmsM;
  }
}
BENCHMARK(BM_CalibrationBesideColmap)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// OpenCV's SCANS stitcher from the same JPEGs to its mosaic (not georeferenced),
// decoding included, on 15 threads in a forked child.
void BM_OpenCvScansStitch(benchmark::State& state) {
  for (auto _ : state) {
    struct Stitched {
      bool ok = false;
      double seconds = 0.0;
      double megapixels = 0.0;
      double peakMb = 0.0;
    };
    const Stitched stitched =
        quarn::bench::runInChild([] {
          Stitched result;
          const auto start = std::chrono::steady_clock::now();
          cv::setNumThreads(static_cast<int>(kThreads));
          std::vector<cv::Mat> images;
          for (const std::string& path : brightonImages()) {
            images.push_back(cv::imread(path, cv::IMREAD_COLOR));
          }
          cv::Mat mosaic;
          const cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::SCANS);
          result.ok = stitcher->stitch(images, mosaic) == cv::Stitcher::OK;
          result.seconds =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          result.megapixels = static_cast<double>(mosaic.total()) / 1e6;
          result.peakMb = static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;
          return result;
        }).value_or(Stitched{});
    if (!stitched.ok) {
      state.SkipWithError("the SCANS stitcher failed");
      return;
    }
    state.SetIterationTime(stitched.seconds);
    state.counters["peak_MB"] = stitched.peakMb;
    state.counters["mosaic_Mpx"] = stitched.megapixels;
  }
}
BENCHMARK(BM_OpenCvScansStitch)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// --- exports ------------------------------------------------------------------------------------

// Built once per size: filling the graph is not what is measured.
const GraphBuilderReturn& survey(std::int64_t captures) {
  static std::map<std::int64_t, std::unique_ptr<GraphBuilderReturn>> surveys;
  std::unique_ptr<GraphBuilderReturn>& made = surveys[captures];
  if (!made) {
    made = std::make_unique<GraphBuilderReturn>();
    quarn::pipeline::testing::fillSyntheticSurvey(*made, static_cast<std::size_t>(captures), 200,
                                                  20);
  }
  return *made;
}

template <typename Export>
void runExport(benchmark::State& state, const Export& exportOf) {
  const GraphBuilderReturn& results = survey(state.range(0));
  for (auto _ : state) {
    auto exported = exportOf(results);
    benchmark::DoNotOptimize(exported);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_AllMatches(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllMatches(r); });
}

void BM_AllExternals(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllExternals(r); });
}

void BM_AllInternals(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllInternals(r); });
}

void BM_TriangleMesh(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getTriangleMesh(r); });
}

void BM_BundleReportGeometry(benchmark::State& state) {
  quarn::pipeline::BundleReport report;
  report.cameras.resize(static_cast<std::size_t>(state.range(0)));
  runExport(state, [&report](const GraphBuilderReturn& r) {
    return quarn::pipeline::getBundleReportGeometry(r, report);
  });
}

void BM_GraphGeometry(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) {
    quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> group;
    quarn::pipeline::graphToGeometry(r.graph, r.graphCentre, *r.projectedCoordinates, group);
    return group;
  });
}

#define PIPELINE_EXPORT_BENCHMARK(name) \
  BENCHMARK(name)                       \
      ->RangeMultiplier(2)              \
      ->Range(1250, 5000)               \
      ->Unit(benchmark::kMillisecond)   \
      ->Complexity(benchmark::oN)

PIPELINE_EXPORT_BENCHMARK(BM_AllMatches);
PIPELINE_EXPORT_BENCHMARK(BM_AllExternals);
PIPELINE_EXPORT_BENCHMARK(BM_AllInternals);
PIPELINE_EXPORT_BENCHMARK(BM_TriangleMesh);
PIPELINE_EXPORT_BENCHMARK(BM_BundleReportGeometry);
PIPELINE_EXPORT_BENCHMARK(BM_GraphGeometry);

}  // namespace
