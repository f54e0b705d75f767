// The dataset scan: image intake of the sample files against `exiv2 -pa` on the
// same files, the intake and the dataset report with thousands of pending
// records, and the 2-D tree of capture positions against nanoflann, in one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/TwoDTree.h"
#include "Common/utils/testing/NanoflannPoints.h"
#include "ImageLibrarySetup.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "QuietLog.h"

// Times image intake, reports and nearest-neighbour searches, giving both sides of a comparison
// the same files or points and the same item count, so that their items-per-second figures can be
// set side by side. File lists and point sets sit in function-local statics, built on first use
// and shared by the benchmarks. Intake benchmarks make a new builder in each iteration, since an
// intake adds to the builder; the report and query benchmarks fill theirs once, before the loop.
// Synthetic records are altered copies of one record scanned from a real file.
extern char** environ;

namespace {

using quarn::pipeline::GraphBuilderImpl;

// Built before main, and so before a benchmark runs; kept until the program exits.
const quarn::bench::ImageLibrary kImageLibrary;

const quarn::bench::QuietLog kQuietLog;

// Searches subfolders too. The extension is compared exactly, with its dot and its case, so ".JPG"
// does not find "a.jpg". A missing folder throws from the iterator.
std::vector<std::string> filesOf(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::string(QUARN_SHARED_DATA_DIR) + "/" + folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path().string());
  }
  // Directory iteration has no specified order; sorting gives each run the same order and makes
  // front() the same file each time.
  std::sort(files.begin(), files.end());
  return files;
}

const std::vector<std::string>& brighton() {
  static const std::vector<std::string> files = filesOf("brighton-beach-dji/images", ".JPG");
  return files;
}

const std::vector<std::string>& micaSense() {
  static const std::vector<std::string> files = filesOf("micasense-rededge-3", ".tif");
  return files;
}

// Without the panel search, the builder's target detector is replaced by one that returns at once
// and leaves the candidate groups untouched. With it, the builder keeps the detector it was
// constructed with.
std::unique_ptr<GraphBuilderImpl> makeBuilder(bool panelSearch) {
  auto builder = std::make_unique<GraphBuilderImpl>(
      512 * 1024, 2, quarn::features::FeatureExtractionParameters(), 8,
      quarn::cameradb::CameraXmlStrings{quarn::cameradb::getFullXMLstr(), {}});
  if (!panelSearch) {
    builder->setTargetDetector([](GraphBuilderImpl::CandidateGroups&,
                                  const std::function<void(float)>&,
                                  const std::function<bool()>&) {});
  }
  return builder;
}

// A fresh builder takes all files in one intake; the panel search is measured
// on its own (its candidates are the first and last captures of a dataset).
void BM_AddImagePaths(benchmark::State& state, const std::vector<std::string>& (*files)(),
                      bool panelSearch) {
  for (auto _ : state) {
    // Constructing the builder, camera XML included, stays outside the measured time.
    state.PauseTiming();
    auto builder = makeBuilder(panelSearch);
    state.ResumeTiming();
    builder->addImagePaths(files(), {});
    benchmark::DoNotOptimize(builder->hasSomethingToProcess());
  }
  // One item is one file, as in BM_Exiv2PrintAll, so the two rates compare directly.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files().size()));
}
BENCHMARK_CAPTURE(BM_AddImagePaths, brighton, brighton, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddImagePaths, micaSense, micaSense, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddImagePaths, micaSenseWithPanelSearch, micaSense, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The peer: the exiv2 program printing every tag of the same files.
void BM_Exiv2PrintAll(benchmark::State& state, const std::vector<std::string>& (*files)()) {
  std::vector<std::string> arguments = {"exiv2", "-q", "-pa"};
  arguments.insert(arguments.end(), files().begin(), files().end());
  // argv holds pointers into the strings of `arguments`, which must therefore stay unchanged and
  // alive until the last spawn. The closing nullptr marks the end of the list for the started
  // program.
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The redirections take effect in the child only; the benchmark's own output stays as it is. One
  // set of actions serves all iterations and is destroyed after the loop, also when the loop is
  // left early.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawnp(&child, "exiv2", &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("exiv2 cannot be started");
      break;
    }
    int status = 0;
    // Waiting here makes the iteration last until exiv2 has exited, and reaps the child.
    waitpid(child, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files().size()));
}
BENCHMARK_CAPTURE(BM_Exiv2PrintAll, brighton, brighton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Exiv2PrintAll, micaSense, micaSense)->Unit(benchmark::kMillisecond);

// Records of single-band captures on a grid, as a scan of a large survey gives
// them, with the sensor description of a real band.
std::deque<GraphBuilderImpl::ScanningMetadata> syntheticRecords(std::size_t first,
                                                                std::size_t count) {
  // The file is read on the first call only; later calls copy the record. Both callers make their
  // records outside the timed part, so this read is not measured. at(0) throws if the scan yields
  // no record.
  static const quarn::pipeline::GraphBuilderImpl::ScanningMetadata real =
      makeBuilder(false)->imagePathsIntoScanningMetadata({micaSense().front()}, {}).at(0);
  std::deque<GraphBuilderImpl::ScanningMetadata> records;
  for (std::size_t i = first; i < first + count; ++i) {
    GraphBuilderImpl::ScanningMetadata record = real;
    record.imagePath = "/survey/IMG_" + std::to_string(i) + "_1.tif";
    record.captureId = "capture" + std::to_string(i);
    char time[40];
    // The index counts seconds from the first day, one capture per second: 3725 gives "2017:10:01
    // 01:02:05", and 86400 starts day 02.
    std::snprintf(time, sizeof time, "2017:10:%02zu %02zu:%02zu:%02zu", 1 + i / 86400,
                  (i / 3600) % 24, (i / 60) % 60, i % 60);
    record.captureTime = time;
    // 100 steps in latitude, then one in longitude: record 4999 lies 99 steps (0.0099 degrees) and
    // 49 steps (0.0049 degrees) from the real position. No two indices share a position.
    record.gps.latitude += 1e-4 * static_cast<double>(i % 100);
    record.gps.longitude += 1e-4 * static_cast<double>(i / 100);
    // Copied from `real`, the key would be the same in all records; the path contains the index
    // and so differs for each.
    record.duplicateKey = record.imagePath;
    records.push_back(std::move(record));
  }
  return records;
}

constexpr std::size_t kPending = 5000;

// One intake of `batch` records into a builder that holds 5,000 pending
// records already; everything about pending records is rebuilt each time.
void BM_IntakeWithPendingRecords(benchmark::State& state) {
  const auto batch = static_cast<std::size_t>(state.range(0));
  // Unsigned, so the batch must not exceed kPending. A batch of 10 leaves 4990 records to add
  // beforehand; a batch of 5000 leaves none and measures the whole intake at once.
  const std::size_t before = kPending - batch;
  for (auto _ : state) {
    state.PauseTiming();
    auto builder = makeBuilder(true);
    if (before > 0) builder->addScanningMetadata(syntheticRecords(0, before), {});
    // Numbering continues where the pending records end, 4990 to 4999 for a batch of 10, so paths,
    // ids and keys do not collide with theirs.
    auto records = syntheticRecords(before, batch);
    state.ResumeTiming();
    builder->addScanningMetadata(std::move(records), {});
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IntakeWithPendingRecords)
    ->Arg(10)
    ->Arg(static_cast<std::int64_t>(kPending))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_DatasetReportOfPendingRecords(benchmark::State& state) {
  auto builder = makeBuilder(true);
  // The intake comes before the loop, so an iteration covers only the report on the same 5,000
  // records.
  builder->addScanningMetadata(syntheticRecords(0, kPending), {});
  for (auto _ : state) {
    const quarn::pipeline::DatasetReport report = builder->getDatasetReport();
    benchmark::DoNotOptimize(report.captures.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPending));
}
BENCHMARK(BM_DatasetReportOfPendingRecords)->Unit(benchmark::kMillisecond);

constexpr std::size_t kTreePoints = 100000;
constexpr std::size_t kQueries = 1000000;
constexpr std::size_t kNeighbours = 37;

const quarn::testing::PlanePoints& treePoints() {
  static const auto points = quarn::testing::randomPlanePoints(kTreePoints, 1000.0, 1);
  return points;
}

const quarn::testing::PlanePoints& queryPoints() {
  static const auto points = quarn::testing::randomPlanePoints(kQueries, 1000.0, 2);
  return points;
}

using Tree = quarn::utils::TwoDTree<std::uint64_t, 32>;

// Argument 0 inserts with Split::NOW, 1 with Split::DEFERRED. splitPending() runs inside the timed
// part in both cases, so work put off during insertion still counts.
void BM_TwoDTreeBuild(benchmark::State& state) {
  const bool deferred = state.range(0) != 0;
  for (auto _ : state) {
    Tree tree;
    for (std::size_t i = 0; i < kTreePoints; ++i) {
      const auto& [x, y] = treePoints().points[i];
      tree.insert(x, y, i, deferred ? Tree::Split::DEFERRED : Tree::Split::NOW);
    }
    tree.splitPending();
    benchmark::DoNotOptimize(tree.nodes().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTreePoints));
}
BENCHMARK(BM_TwoDTreeBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The argument is nanoflann's maximum leaf size; 32 equals the second template argument of Tree.
void BM_NanoflannBuild(benchmark::State& state) {
  for (auto _ : state) {
    quarn::testing::NanoflannTree tree(2, treePoints(), {static_cast<std::size_t>(state.range(0))});
    tree.buildIndex();
    benchmark::DoNotOptimize(&tree);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTreePoints));
}
BENCHMARK(BM_NanoflannBuild)->Arg(10)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_TwoDTreeQueries(benchmark::State& state) {
  Tree tree;
  for (std::size_t i = 0; i < kTreePoints; ++i) {
    tree.insert(treePoints().points[i].first, treePoints().points[i].second, i);
  }
  Tree::Query query(tree);
  for (auto _ : state) {
    double sum = 0.0;
    for (const auto& [x, y] : queryPoints().points) {
      // back() needs a non-empty result: the tree holds 100,000 points and DBL_MAX sets no
      // practical distance limit. Summing makes each query's result count, so that none can be
      // optimized away.
      sum += query.nearest(x, y, kNeighbours, DBL_MAX).back().squaredDistance;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kQueries));
}
BENCHMARK(BM_TwoDTreeQueries)->Unit(benchmark::kMillisecond);

void BM_NanoflannQueries(benchmark::State& state) {
  quarn::testing::NanoflannTree tree(2, treePoints(), {static_cast<std::size_t>(state.range(0))});
  tree.buildIndex();
  // knnSearch writes through raw pointers, so both buffers need room for kNeighbours entries. They
  // are allocated once and overwritten by each query.
  std::vector<std::uint64_t> ids(kNeighbours);
  std::vector<double> distances(kNeighbours);
  for (auto _ : state) {
    double sum = 0.0;
    for (const auto& [x, y] : queryPoints().points) {
      const double point[2] = {x, y};
      tree.knnSearch(point, kNeighbours, ids.data(), distances.data());
      // nanoflann returns squared distances in ascending order, so the last entry belongs to the
      // 37th neighbour.
      sum += distances.back();
    }
    benchmark::DoNotOptimize(sum);
  }
  // One iteration runs all 1,000,000 queries; an item is a single query.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kQueries));
}
BENCHMARK(BM_NanoflannQueries)->Arg(10)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
