// map_from_images: a folder of drone images in, an orthomosaic and an elevation raster out.
//
//   map_from_images IMAGE_FOLDER OUTPUT_FOLDER [--peer] [--camera-file FILE] [--overwrite]
//
// Runs the standard workflow (scan, camera graph, bundle adjustment with mesh refinement,
// composition on the ground mesh) on the images under IMAGE_FOLDER and its subfolders, writes
// OUTPUT_FOLDER/orthomosaic.tif and OUTPUT_FOLDER/elevation.tif with internal overviews, and
// prints the wall time of every stage and the peak resident memory. Both rasters are written
// under temporary names in OUTPUT_FOLDER and take their names only once both are complete, so a
// failed or cancelled run (SIGINT, SIGTERM) leaves neither.
//
// --camera-file FILE  a camera database document for cameras the built-in one lacks
// --overwrite         replace an orthomosaic.tif or elevation.tif already in OUTPUT_FOLDER
// --peer              then run OpenCV's SCANS stitcher on the same images, in a child process,
//                     and print its time and peak resident memory
//
// Exit status: 0 the rasters were written; 1 the run failed; 2 bad input, nothing written;
// 130 cancelled.

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gdal.h>

#include "Common/coordinates/Gdal.h"
#include "Common/imageio/include/imageio/Overviews.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "Common/utils/testing/RunProgram.h"
#include "ImageLibrarySetup.h"
#include "Meridane/pipeline/DatasetReport.h"
#include "Meridane/pipeline/Pipeline.h"
#include "Meridane/pipeline/StagedFile.h"
#include "Velmora/ioimage/types/ImageFileType.h"

namespace {

namespace fs = std::filesystem;
namespace pipeline = quarn::pipeline;
using Clock = std::chrono::steady_clock;

constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitCancelled = 130;

constexpr const char* kOrthomosaicName = "orthomosaic.tif";
constexpr const char* kElevationName = "elevation.tif";
constexpr std::uint64_t kTileSizePx = 2048;
constexpr long long kGdalCacheBytes = 256LL * 1024 * 1024;

constexpr const char* kUsage =
    "usage: map_from_images IMAGE_FOLDER OUTPUT_FOLDER [--peer] [--camera-file FILE] "
    "[--overwrite]";

// Input the run cannot start from; nothing has been written when it is thrown.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Arguments {
  std::string imageFolder;
  std::string outputFolder;
  std::string cameraFile;  // empty: the built-in camera database alone
  bool peer = false;
  bool overwrite = false;
};

Arguments parseArguments(int argc, char** argv) {
  Arguments arguments;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--peer") {
      arguments.peer = true;
    } else if (argument == "--overwrite") {
      arguments.overwrite = true;
    } else if (argument == "--camera-file") {
      if (i + 1 == argc) throw BadInput("--camera-file needs a file\n" + std::string(kUsage));
      arguments.cameraFile = argv[++i];
    } else if (argument.rfind("--", 0) == 0) {
      throw BadInput("unknown option " + argument + "\n" + kUsage);
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.size() != 2) throw BadInput(kUsage);
  arguments.imageFolder = positional[0];
  arguments.outputFolder = positional[1];
  return arguments;
}

// The files under `folder` and its subfolders that the image library reads, sorted by path.
std::vector<std::string> findImages(const std::string& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) throw BadInput("image folder " + folder + " does not exist");
  if (!fs::is_directory(folder, error))
    throw BadInput("image folder " + folder + " is not a folder");
  std::vector<std::string> images;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                         error);
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(error) &&
        velmora::ioimage::formatFromFilename(entry->path().string())) {
      images.push_back(entry->path().string());
    }
  }
  if (error) throw BadInput("cannot list the image folder " + folder + ": " + error.message());
  if (images.empty()) throw BadInput("no images in " + folder);
  std::sort(images.begin(), images.end());
  return images;
}

std::string readCameraFile(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  if (!fs::is_regular_file(path, error)) throw BadInput("camera file " + path + " does not exist");
  std::string text;
  try {
    text = quarn::filesystem::readFile(path);
  } catch (const std::exception&) {
    throw BadInput("cannot read the camera file " + path);
  }
  if (!pipeline::isValidCameraXML(text)) {
    throw BadInput("the camera file " + path + " is not a camera database document (XML)");
  }
  return text;
}

void checkOutputFolder(const Arguments& arguments) {
  const fs::path folder(arguments.outputFolder);
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
    throw BadInput("output folder " + arguments.outputFolder + " is not a folder");
  }
  if (arguments.overwrite) return;
  for (const char* name : {kOrthomosaicName, kElevationName}) {
    if (fs::exists(folder / name, error)) {
      throw BadInput((folder / name).string() + " exists; --overwrite replaces it");
    }
  }
}

std::atomic<bool> gCancelled{false};

extern "C" void onStopSignal(int) { gCancelled = true; }

bool keepGoing(float) { return !gCancelled; }

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kB
}

// Wall time per stage, in the order first timed.
class StageTimes {
 public:
  void add(const std::string& stage, double seconds) {
    const auto known = std::find_if(m_times.begin(), m_times.end(),
                                    [&](const auto& entry) { return entry.first == stage; });
    if (known == m_times.end()) {
      m_times.emplace_back(stage, seconds);
    } else {
      known->second += seconds;
    }
  }

  void print(std::ostream& out) const {
    for (const auto& [stage, seconds] : m_times) {
      out << "  " << std::left << std::setw(20) << stage << std::right << std::fixed
          << std::setprecision(3) << seconds << " s\n";
    }
  }

 private:
  std::vector<std::pair<std::string, double>> m_times;
};

enum class Outcome { DONE, FAILED, CANCELLED };

// Steps the pipeline from its current state to END or ERROR, timing each state and saying on
// standard output when one begins. A stop signal ends the loop after the current step, which
// the progress callback has asked to stop early.
Outcome runStates(pipeline::Pipeline& run, StageTimes& times) {
  std::optional<pipeline::PipelineState> previous;
  for (;;) {
    const pipeline::PipelineState state = run.state();
    const std::string name = pipeline::pipelineStateToString(state);
    if (state != previous) std::cout << "state " << name << std::endl;
    previous = state;
    const Clock::time_point start = Clock::now();
    std::string failure;
    try {
      const pipeline::PipelineEvent event = run.executeState();
      if (!run.applyTransition(event) && event == pipeline::PipelineEvent::FAILURE) {
        failure = "it has no way on";
      } else if (run.state() == pipeline::PipelineState::ERROR) {
        failure = "the run ended in ERROR";
      }
    } catch (const std::exception& error) {
      failure = error.what();
    }
    times.add(name, secondsSince(start));
    if (gCancelled) return Outcome::CANCELLED;
    if (!failure.empty()) {
      std::cerr << "map_from_images: the state " << name << " failed: " << failure << "\n";
      return Outcome::FAILED;
    }
    if (run.state() == pipeline::PipelineState::END) return Outcome::DONE;
  }
}

bool anyCaptureSupported(const pipeline::DatasetReport& report) {
  return std::any_of(report.captures.begin(), report.captures.end(),
                     [](const auto& capture) { return capture.supported; });
}

// OpenCV's SCANS stitcher on the same images, under Debian's own Python, started without a
// shell; its time includes starting Python and reading the images.
void runPeer(const std::vector<std::string>& images) {
  std::vector<std::string> command{"/usr/bin/python3",
                                   std::string(QUARN_BENCH_PEER_DIR) + "/opencv_scans.py"};
  command.insert(command.end(), images.begin(), images.end());
  const Clock::time_point start = Clock::now();
  const quarn::testing::ProgramResult peer = quarn::testing::runProgram(command, true);
  const double seconds = secondsSince(start);
  if (!peer.succeeded()) {
    std::cout << "peer OpenCV SCANS: failed (exit status " << peer.exitStatus << ")\n";
    return;
  }
  std::cout << "peer OpenCV SCANS: " << std::fixed << std::setprecision(3) << seconds
            << " s wall, peak RSS " << std::setprecision(0)
            << static_cast<double>(peer.peakRssKb) / 1024.0 << " MB, " << peer.output;
}

int mapFromImages(const Arguments& arguments) {
  const std::vector<std::string> images = findImages(arguments.imageFolder);
  const std::string cameraXml = readCameraFile(arguments.cameraFile);
  checkOutputFolder(arguments);

  std::signal(SIGINT, onStopSignal);
  std::signal(SIGTERM, onStopSignal);
  quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
  quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
  const quarn::bench::ImageLibrary imageLibrary;
  GDALSetCacheMax64(kGdalCacheBytes);

  // Staged names in the output folder, which is made only once the scan has passed.
  const fs::path outputFolder(arguments.outputFolder);
  pipeline::StagedFile orthomosaic((outputFolder / kOrthomosaicName).string());
  pipeline::StagedFile elevation((outputFolder / kElevationName).string());
  pipeline::Settings settings;
  settings.workflow = pipeline::WorkflowType::STANDARD;
  settings.stitching.tileSize = kTileSizePx;
  settings.stitching.orthomosaicPath = orthomosaic.path();
  settings.stitching.dsmPath = elevation.path();

  const Clock::time_point runStart = Clock::now();
  StageTimes times;
  pipeline::Pipeline run(settings, quarn::config::Config(), cameraXml);
  run.setProcessedCallback(
      [](const std::string&, const quarn::image::ImageBase*, const quarn::GpsCoordinates&) {});
  run.setProgressCallback(keepGoing);
  Clock::time_point start = Clock::now();
  run.addImagePaths(images, keepGoing);
  times.add("scan", secondsSince(start));
  if (gCancelled) {
    std::cerr << "map_from_images: cancelled; nothing written\n";
    return kExitCancelled;
  }
  const pipeline::DatasetReport report = run.getDatasetReport();
  if (!anyCaptureSupported(report)) {
    std::cerr << pipeline::datasetReportToStr(report, false);
    throw BadInput("none of the " + std::to_string(images.size()) + " images in " +
                   arguments.imageFolder + " can be processed");
  }
  std::error_code error;
  fs::create_directories(outputFolder, error);
  if (error) {
    throw BadInput("cannot create the output folder " + arguments.outputFolder + ": " +
                   error.message());
  }

  Outcome outcome = runStates(run, times);
  if (outcome == Outcome::DONE && run.getStitchedImagePath().empty()) {
    std::cerr << "map_from_images: the run ended without an orthomosaic\n";
    outcome = Outcome::FAILED;
  }
  if (outcome == Outcome::DONE) {
    start = Clock::now();
    for (const std::string& raster : {orthomosaic.path(), elevation.path()}) {
      if (!quarn::imageio::addOverviews(raster, keepGoing, quarn::imageio::OverviewsMode::INTERNAL,
                                        false, false, "")) {
        outcome = gCancelled ? Outcome::CANCELLED : Outcome::FAILED;
        break;
      }
    }
    times.add("overviews", secondsSince(start));
  }
  if (outcome == Outcome::DONE && gCancelled) outcome = Outcome::CANCELLED;
  // The elevation first: should its move fail, an earlier orthomosaic stays as well.
  if (outcome == Outcome::DONE && (!elevation.commit() || !orthomosaic.commit())) {
    std::cerr << "map_from_images: cannot move the rasters into " << arguments.outputFolder << "\n";
    outcome = Outcome::FAILED;
  }
  times.add("total", secondsSince(runStart));

  std::cout << "stage wall times:\n";
  times.print(std::cout);
  std::cout << "peak RSS " << std::fixed << std::setprecision(0) << peakResidentMb() << " MB\n";
  switch (outcome) {
    case Outcome::DONE:
      std::cout << "wrote " << orthomosaic.target() << " and " << elevation.target() << "\n";
      break;
    case Outcome::CANCELLED:
      std::cerr << "map_from_images: cancelled; nothing written\n";
      return kExitCancelled;
    case Outcome::FAILED:
      std::cerr << "map_from_images: the run failed; nothing written\n";
      break;
  }
  std::cout.flush();
  if (arguments.peer) runPeer(images);
  return outcome == Outcome::DONE ? 0 : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  int status = kExitFailed;
  try {
    status = mapFromImages(parseArguments(argc, argv));
  } catch (const BadInput& error) {
    std::cerr << "map_from_images: " << error.what() << "\n";
    status = kExitBadInput;
  } catch (const std::exception& error) {
    std::cerr << "map_from_images: " << error.what() << "\n";
    status = kExitFailed;
  }
  return status;
}
