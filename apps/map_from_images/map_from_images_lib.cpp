#include "map_from_images/map_from_images_lib.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <locale>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include <gdal.h>

#include "Common/coordinates/Gdal.h"
#include "Common/imageio/include/imageio/Overviews.h"
#include "Common/utils/Config.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/ProcessingDiskSpace.h"
#include "Common/utils/ResourcePaths.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/scan/ImageUse.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/states/StagedFile.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/setup/Init.h"
#include "Velmora/ioimage/types/ImageFileType.h"
#include "map_from_images/OutputFolder.h"

namespace quarn::apps {
namespace {

namespace fs = std::filesystem;
namespace pipeline = quarn::pipeline;
using Clock = std::chrono::steady_clock;

constexpr const char* kOrthomosaicName = "orthomosaic.tif";
constexpr const char* kElevationName = "elevation.tif";
constexpr std::uint64_t kTileSizePx = 2048;
constexpr long long kGdalCacheBytes = 256LL * 1024 * 1024;

// Input the run cannot start from; nothing has been written when it is thrown.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether `file` is a raster that a run into `outputFolder` writes, finished or staged: an
// earlier run's output when the output folder lies inside the image folder, not an image.
bool isEarlierOutput(const fs::path& file, const std::string& outputFolder) {
  std::error_code error;
  if (!fs::equivalent(file.parent_path(), outputFolder, error) || error) return false;
  const std::string name = file.filename().string();
  for (const char* output : {kOrthomosaicName, kElevationName}) {
    const std::string stem = fs::path(output).stem().string();
    if (name == output || name.compare(0, stem.size() + 1, stem + ".") == 0) return true;
  }
  return false;
}

struct FoundImages {
  std::vector<std::string> images;          // sorted by path
  std::vector<std::string> earlierOutputs;  // sorted by path
};

// The files of an earlier run that a scan passed over, as the user reads them.
std::string earlierOutputsText(const FoundImages& found) {
  std::string text = std::to_string(found.earlierOutputs.size()) +
                     " outputs of an earlier run left out, not images:";
  for (const std::string& file : found.earlierOutputs) text += " " + file;
  return text;
}

// The files under `folder` and its subfolders that the image library reads, the rasters of an
// earlier run into `outputFolder` apart.
FoundImages findImages(const std::string& folder, const std::string& outputFolder) {
  std::error_code error;
  if (!fs::exists(folder, error)) throw Refusal("image folder " + folder + " does not exist");
  if (!fs::is_directory(folder, error))
    throw Refusal("image folder " + folder + " is not a folder");
  FoundImages found;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                         error);
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(error) &&
        velmora::ioimage::formatFromFilename(entry->path().string())) {
      (isEarlierOutput(entry->path(), outputFolder) ? found.earlierOutputs : found.images)
          .push_back(entry->path().string());
    }
  }
  if (error) throw Refusal("cannot list the image folder " + folder + ": " + error.message());
  std::sort(found.images.begin(), found.images.end());
  std::sort(found.earlierOutputs.begin(), found.earlierOutputs.end());
  if (found.images.empty()) {
    throw Refusal("no images in " + folder +
                  (found.earlierOutputs.empty() ? std::string()
                                                : " (" + earlierOutputsText(found) + ")"));
  }
  return found;
}

std::string readCameraFile(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  if (!fs::is_regular_file(path, error)) throw Refusal("camera file " + path + " does not exist");
  std::string text;
  try {
    text = quarn::filesystem::readFile(path);
  } catch (const std::exception&) {
    throw Refusal("cannot read the camera file " + path);
  }
  if (!pipeline::isValidCameraXML(text)) {
    throw Refusal("the camera file " + path + " is not a camera database document (XML)");
  }
  return text;
}

// The configuration file's values, with the thread count of the options over them. It is
// strict: a value that is not one whole value of its key's type is refused, not replaced by the
// key's default.
config::Config readConfiguration(const MapFromImagesOptions& options) {
  config::Config config;
  config.setStrict(true);
  if (!options.configFile.empty()) {
    std::error_code error;
    if (!fs::is_regular_file(options.configFile, error)) {
      throw Refusal("configuration file " + options.configFile + " does not exist");
    }
    if (!config.addFromFile(options.configFile)) {
      throw Refusal("the configuration file " + options.configFile + " cannot be read or parsed");
    }
  }
  if (options.threads > 0) {
    config.addValue("pipeline", "max_threads", std::to_string(options.threads));
  }
  return config;
}

// The settings of the run with the configuration's stitching values applied as the SETUP state
// will apply them, so that values no run can use are refused before any image is read. The
// rasters' paths are the caller's to set.
pipeline::Settings runSettings(const config::Config& config) {
  pipeline::Settings settings;
  settings.workflow = pipeline::WorkflowType::STANDARD;
  settings.stitching.tileSize = kTileSizePx;
  pipeline::ColorBalanceParameters colorBalance;
  pipeline::BlenderParameters blender;
  try {
    stitching::parseConfig(config, settings.stitching, colorBalance, blender);
    settings.check();
  } catch (const std::logic_error& error) {  // InvalidInputError, std::invalid_argument
    throw Refusal(std::string("the configuration cannot be used: ") + error.what());
  }
  return settings;
}

// The run needs the free space its rasters take, with their overviews inside, at most the
// orthomosaic's megapixel cap, on the volume of the output folder (or of its nearest existing
// parent, when it is still to be made); a read-only volume is refused as such, and a volume that
// cannot be asked is left to the run.
void refuseWithoutFreeSpace(const std::vector<std::string>& images, const std::string& output,
                            double maxMosaicMpx) {
  std::int64_t imageBytes = 0;
  for (const std::string& image : images) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(image, error);
    if (!error) imageBytes += static_cast<std::int64_t>(size);
  }
  fs::path volume = fs::absolute(output);
  std::error_code error;
  while (!fs::exists(volume, error) && volume.has_parent_path() && volume != volume.parent_path()) {
    volume = volume.parent_path();
  }
  if (filesystem::isOnReadOnlyVolume(volume.string())) {
    throw Refusal(volume.string() + " is on a read-only volume: the maps cannot be written there");
  }
  const long long available = filesystem::freeDiskSpaceBytes(volume.string());
  const std::int64_t need =
      diskspace::imageProcessingNeed(imageBytes, maxMosaicMpx, diskspace::kOverviewsInside);
  if (available < 0 || available >= need) return;
  constexpr double kMb = 1024.0 * 1024.0;
  std::ostringstream message;
  message.imbue(std::locale::classic());
  message << std::fixed << std::setprecision(0) << "not enough free space in " << volume.string()
          << " for the maps of " << images.size() << " images: the run needs "
          << static_cast<double>(need) / kMb << " MB, " << static_cast<double>(available) / kMb
          << " MB are free";
  throw Refusal(message.str());
}

OutputFolder holdOutputFolder(const std::string& path) {
  try {
    return OutputFolder(path);
  } catch (const OutputFolderError& error) {
    throw Refusal(error.what());
  }
}

void refuseExistingRasters(const MapFromImagesOptions& options) {
  if (options.overwrite) return;
  std::error_code error;
  for (const char* name : {kOrthomosaicName, kElevationName}) {
    const fs::path raster = fs::path(options.outputFolder) / name;
    if (fs::exists(raster, error)) {
      throw Refusal(raster.string() + " exists; --overwrite replaces it");
    }
  }
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kB
}

// Wall time per stage, in the order first timed.
void addTime(std::vector<StageTime>& times, const std::string& stage, double seconds) {
  const auto known = std::find_if(times.begin(), times.end(),
                                  [&](const StageTime& time) { return time.stage == stage; });
  if (known == times.end()) {
    times.push_back({stage, seconds});
  } else {
    known->seconds += seconds;
  }
}

// The pipeline's progress answers, and during STITCH the composition's fraction for the
// feedback, one call at a time.
class RunProgress {
 public:
  RunProgress(const MapFromImagesFeedback& feedback, const RunStop& stop)
      : m_feedback(feedback), m_stop(stop) {}

  void stageStarted(const std::string& stage) {
    m_stitching = stage == pipeline::pipelineStateToString(pipeline::PipelineState::STITCH);
    if (m_feedback.stageStarted) m_feedback.stageStarted(stage);
  }

  bool keepGoing(float fraction) {
    if (m_stitching && m_feedback.stitchProgress) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_feedback.stitchProgress(fraction);
    }
    return !m_stop.requested();
  }

  std::function<bool(float)> callback() {
    return [this](float fraction) { return keepGoing(fraction); };
  }

 private:
  const MapFromImagesFeedback& m_feedback;
  const RunStop& m_stop;
  std::atomic<bool> m_stitching{false};
  std::mutex m_mutex;
};

// Steps the pipeline from its current state to END or ERROR, timing each state and telling when
// one begins, `beforeState` first. A stop ends the loop after the current step, which the
// progress callback has asked to stop early. Empty when the run reached END, else why it failed.
std::optional<std::string> runStates(
    pipeline::Pipeline& run, RunProgress& progress, std::vector<StageTime>& times,
    const RunStop& stop, const std::function<void(pipeline::PipelineState)>& beforeState) {
  std::optional<pipeline::PipelineState> previous;
  for (;;) {
    const pipeline::PipelineState state = run.state();
    const std::string name = pipeline::pipelineStateToString(state);
    if (state != previous) {
      beforeState(state);
      progress.stageStarted(name);
    }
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
    } catch (const config::InvalidValueError& error) {
      // a key read only once its state runs
      throw Refusal(std::string("the configuration cannot be used: ") + error.what());
    } catch (const std::exception& error) {
      failure = error.what();
    }
    addTime(times, name, secondsSince(start));
    if (stop.requested()) return std::nullopt;
    if (!failure.empty()) return "the state " + name + " failed: " + failure;
    if (run.state() == pipeline::PipelineState::END) return std::nullopt;
  }
}

// What a user can do about images of cameras the database does not know.
std::string cameraFileHint(const pipeline::ImageUse& use, const MapFromImagesOptions& options) {
  const bool unsupported =
      std::any_of(use.leftOut.begin(), use.leftOut.end(), [](const pipeline::ImageUse::LeftOut& group) {
        return group.reason == pipeline::ImageUse::Reason::UNSUPPORTED_CAMERA;
      });
  if (!unsupported) return {};
  if (!options.cameraFile.empty()) {
    return "; the camera file " + options.cameraFile + " does not describe the camera either";
  }
  return "; a camera the built-in database lacks can be described in a camera database document "
         "given with --camera-file FILE";
}

// What the written maps leave out. The cameras failing the checks, and images that could no
// longer be read late in the run, are found after the image use was told, so they are named here.
std::string leftOutText(const MapFromImagesOutcome& outcome) {
  const auto images = [](std::size_t count) {
    return std::to_string(count) + (count == 1 ? " image" : " images");
  };
  std::vector<std::string> parts;
  if (!outcome.filesNotConnected.empty()) {
    parts.push_back(images(outcome.filesNotConnected.size()) +
                    " that no feature match joins to the largest group (named above)");
  }
  const std::vector<std::string>& failing = outcome.filesFailingChecks;
  if (!failing.empty()) {
    parts.push_back(images(failing.size()) +
                    (failing.size() == 1 ? " whose camera" : " whose cameras") +
                    " failed the checks after the mesh adjustment: " + utils::join(failing, ", "));
  }
  const std::vector<std::string>& unread = outcome.filesNotReadLater;
  if (!unread.empty()) {
    parts.push_back(images(unread.size()) +
                    " that could no longer be read during the run: " + utils::join(unread, ", "));
  }
  return "the maps leave out " + utils::join(parts, " and ");
}

MapFromImagesOutcome ended(RunStatus status, std::string message = {}) {
  MapFromImagesOutcome outcome;
  outcome.status = status;
  outcome.message = std::move(message);
  return outcome;
}

MapFromImagesOutcome run(const MapFromImagesOptions& options, const MapFromImagesFeedback& feedback,
                         RunStop& stop) {
  const config::Config config = readConfiguration(options);
  const FoundImages found = findImages(options.imageFolder, options.outputFolder);
  const std::vector<std::string>& images = found.images;
  const std::string cameraXml = readCameraFile(options.cameraFile);
  pipeline::Settings settings = runSettings(config);
  refuseWithoutFreeSpace(images, options.outputFolder, settings.stitching.maxSizeMpx);

  OutputFolder folder = holdOutputFolder(options.outputFolder);
  refuseExistingRasters(options);
  const fs::path outputPath(options.outputFolder);
  const std::string orthomosaicTarget = (outputPath / kOrthomosaicName).string();
  const std::string elevationTarget = (outputPath / kElevationName).string();
  // Declared after the folder, so that what is not committed goes before the folder is let go.
  pipeline::StagedFile orthomosaic(orthomosaicTarget);
  pipeline::StagedFile elevation(elevationTarget);
  settings.stitching.orthomosaicPath = orthomosaic.path();
  settings.stitching.dsmPath = elevation.path();
  std::optional<pipeline::Pipeline> pipelineRun;
  try {
    pipelineRun.emplace(settings, config, cameraXml);
  } catch (const std::invalid_argument& error) {
    throw Refusal(std::string("the configuration cannot be used: ") + error.what());
  } catch (const pipeline::CameraDatabaseFileError& error) {
    throw Refusal(error.what());
  }
  pipeline::Pipeline& processing = *pipelineRun;
  pipeline::removeAbandonedStagings(orthomosaicTarget);
  pipeline::removeAbandonedStagings(elevationTarget);

  MapFromImagesOutcome outcome;
  outcome.threads = processing.getProcessReport().maxThreads;
  RunProgress progress(feedback, stop);
  const Clock::time_point runStart = Clock::now();
  // A run that a stop ended is cancelled, whatever failed on the way.
  const auto finish = [&](RunStatus status, std::string message) {
    const bool cancelled = !wroteRasters(status) && stop.requested();
    outcome.status = cancelled ? RunStatus::CANCELLED : status;
    outcome.message = cancelled ? std::string() : std::move(message);
    addTime(outcome.stageTimes, "total", secondsSince(runStart));
    outcome.peakResidentMb = peakResidentMb();
    return outcome;
  };
  processing.setProcessedCallback(
      [](const std::string&, const quarn::image::ImageBase*, const quarn::GpsCoordinates&) {});
  processing.setProgressCallback(progress.callback());
  progress.stageStarted("scan");
  Clock::time_point start = Clock::now();
  processing.addImagePaths(images, progress.callback());
  addTime(outcome.stageTimes, "scan", secondsSince(start));
  if (stop.requested()) return finish(RunStatus::CANCELLED, {});
  const pipeline::DatasetReport report = processing.getDatasetReport();
  const pipeline::ImageUse use = processing.getImageUse();
  if (use.filesUsed == 0) {
    outcome.scanReport = pipeline::datasetReportToStr(report, false) + pipeline::imageUseToStr(use);
    return finish(RunStatus::REFUSED, "none of the " + std::to_string(images.size()) +
                                          " images in " + options.imageFolder +
                                          " can be processed" + cameraFileHint(use, options));
  }
  // Reflectance needs what the report looks for (a rig's calibration, a panel or a sky
  // sensor); other captures are composed as they were taken.
  pipeline::Settings corrected = processing.getSettings();
  corrected.radiometricCorrection.enabled =
      options.radiometry && pipeline::radiometricCorrectionApplies(report);
  processing.setSettings(corrected);
  // The scan counts images used whose pixels graph building may not load (cut or changed since)
  // and that matching may still leave apart: the use is told once the images of the maps are
  // settled, before the adjustments that take long.
  std::optional<std::size_t> notLoadedTold;  // of the files not loaded, those the use counts
  const auto tellImageUse = [&] {
    if (notLoadedTold) return;
    const pipeline::ProcessReport leftOut = processing.getProcessReport();
    notLoadedTold = leftOut.filesNotLoaded.size();
    if (!feedback.imageUse) return;
    const bool correcting = processing.getSettings().radiometricCorrection.enabled;
    feedback.imageUse(
        pipeline::imageUseToStr(pipeline::withFilesNotMatched(
            pipeline::withFilesNotLoaded(use, leftOut.filesNotLoaded), leftOut.filesNotConnected)) +
        (found.earlierOutputs.empty() ? std::string() : earlierOutputsText(found) + "\n") +
        "radiometric correction: " +
        (correcting ? "on, the orthomosaic holds reflectance" : "off") + "\n");
  };

  const std::optional<std::string> runFailure = runStates(
      processing, progress, outcome.stageTimes, stop, [&](pipeline::PipelineState state) {
        if (state == pipeline::PipelineState::BUNDLE_ADJUSTMENT) tellImageUse();
      });
  tellImageUse();
  const pipeline::ProcessReport leftOut = processing.getProcessReport();
  outcome.filesNotConnected = leftOut.filesNotConnected;
  outcome.filesFailingChecks = leftOut.filesFailingChecks;
  for (std::size_t i = *notLoadedTold; i < leftOut.filesNotLoaded.size(); ++i) {
    outcome.filesNotReadLater.push_back(leftOut.filesNotLoaded[i].path);
  }
  if (runFailure) return finish(RunStatus::FAILED, *runFailure);
  if (stop.requested()) return finish(RunStatus::CANCELLED, {});
  if (processing.getStitchedImagePath().empty()) {
    return finish(RunStatus::FAILED, "the run ended without an orthomosaic");
  }
  progress.stageStarted("overviews");
  start = Clock::now();
  for (const std::string& raster : {orthomosaic.path(), elevation.path()}) {
    std::string failure;
    try {
      if (!imageio::addOverviews(raster, progress.callback(), imageio::OverviewsMode::INTERNAL,
                                 false, false, "")) {
        failure = "cannot add the overviews to " + raster;
      }
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (!failure.empty()) {
      addTime(outcome.stageTimes, "overviews", secondsSince(start));
      return finish(RunStatus::FAILED, failure);
    }
  }
  addTime(outcome.stageTimes, "overviews", secondsSince(start));
  // From here on a stop comes too late. The elevation moves first, so that should its move fail
  // an earlier orthomosaic stays as well.
  if (!stop.beginCommit()) return finish(RunStatus::CANCELLED, {});
  if (!elevation.commit() || !orthomosaic.commit()) {
    return finish(RunStatus::FAILED, "cannot move the rasters into " + options.outputFolder);
  }
  outcome.orthomosaicPath = orthomosaicTarget;
  outcome.elevationPath = elevationTarget;
  if (outcome.filesNotConnected.empty() && outcome.filesFailingChecks.empty() &&
      outcome.filesNotReadLater.empty()) {
    return finish(RunStatus::WRITTEN, {});
  }
  return finish(RunStatus::WRITTEN_WITHOUT_SOME, leftOutText(outcome));
}

// A whole decimal number of at least 1.
std::uint64_t threadCount(const std::string& text) {
  const bool digits =
      !text.empty() && text.size() <= 6 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const std::uint64_t count = digits ? std::stoull(text) : 0;
  if (count == 0)
    throw UsageError("--threads needs a whole number of at least 1, not '" + text + "'");
  return count;
}

}  // namespace

bool wroteRasters(RunStatus status) {
  return status == RunStatus::WRITTEN || status == RunStatus::WRITTEN_WITHOUT_SOME;
}

const std::string& mapFromImagesUsage() {
  static const std::string usage =
      "usage: map_from_images IMAGE_FOLDER OUTPUT_FOLDER [--config FILE] [--camera-file FILE]\n"
      "                       [--threads N] [--no-radiometry] [--overwrite]\n"
      "       map_from_images --help\n"
      "\n"
      "Maps the drone images under IMAGE_FOLDER and its subfolders into "
      "OUTPUT_FOLDER/orthomosaic.tif\n"
      "and OUTPUT_FOLDER/elevation.tif, GeoTIFFs with internal overviews. OUTPUT_FOLDER is made "
      "when\n"
      "missing; the rasters appear only once both are complete.\n"
      "\n"
      "  --config FILE       configuration whose sections override the processing settings;\n"
      "                      a value that is not one whole value of its key's type is refused\n"
      "  --camera-file FILE  a camera database document for cameras the built-in one lacks\n"
      "  --threads N         worker threads (default: [pipeline] max_threads, else every "
      "processor)\n"
      "  --no-radiometry     compose the captures as taken, even where reflectance could be "
      "computed\n"
      "                      (a multispectral rig, a reflectance panel or a sky sensor)\n"
      "  --overwrite         replace an orthomosaic.tif or elevation.tif already in OUTPUT_FOLDER\n"
      "  --help              print this text and do nothing else\n"
      "\n"
      "The orthomosaic keeps the images' ground resolution up to 50 megapixels; a larger one is\n"
      "composed coarser, as a warning then says. To lift the cap, give a configuration with a\n"
      "larger size in megapixels:\n"
      "  [stitching]\n"
      "  max_size_mpx = 400\n"
      "\n"
      "Before the adjustments, once matching has shown which images the maps can hold, the run\n"
      "tells what it uses and leaves out, naming the images whose pixels cannot be loaded and\n"
      "those that no feature match joins to the largest group.\n"
      "\n"
      "Exit status: 0 both rasters written; 3 both rasters written without images the run named\n"
      "as not joined, as failing the checks or as no longer readable late in the run; 1 the run\n"
      "failed; 2 bad arguments or input, or an output folder that cannot be used; 130 cancelled\n"
      "(SIGINT, SIGTERM). Unless the status is 0 or 3, nothing is written.\n";
  return usage;
}

MapFromImagesCommandLine parseMapFromImagesArguments(int argc, const char* const* argv) {
  MapFromImagesCommandLine commandLine;
  MapFromImagesOptions& options = commandLine.options;
  if (std::find(argv + std::min(argc, 1), argv + argc, std::string("--help")) != argv + argc) {
    commandLine.help = true;
    return commandLine;
  }
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto value = [&](const char* what) {
      if (i + 1 == argc) throw UsageError(argument + " needs " + what);
      return std::string(argv[++i]);
    };
    if (argument == "--overwrite") {
      options.overwrite = true;
    } else if (argument == "--no-radiometry") {
      options.radiometry = false;
    } else if (argument == "--camera-file") {
      options.cameraFile = value("a file");
    } else if (argument == "--config") {
      options.configFile = value("a file");
    } else if (argument == "--threads") {
      options.threads = threadCount(value("a number"));
    } else if (argument.rfind("--", 0) == 0) {
      throw UsageError("unknown option " + argument);
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.size() != 2) {
    throw UsageError(positional.size() < 2 ? "an image folder and an output folder are needed"
                                           : "too many arguments");
  }
  options.imageFolder = positional[0];
  options.outputFolder = positional[1];
  return commandLine;
}

MapFromImagesOutcome mapFromImages(const MapFromImagesOptions& options,
                                   const MapFromImagesFeedback& feedback, RunStop& stop) {
  try {
    return run(options, feedback, stop);
  } catch (const Refusal& refusal) {
    return ended(RunStatus::REFUSED, refusal.what());
  } catch (const std::exception& error) {
    return ended(RunStatus::FAILED, error.what());
  } catch (...) {
    return ended(RunStatus::FAILED, "unknown error");
  }
}

MapFromImagesLibraries::MapFromImagesLibraries() {
  log::setOutputStream(&std::cerr);
  log::setLogLevel(log::LogLevel::WARNING);
  velmora::ioimage::init();
  gdal::logGdalMessages();
  gdal::setProjShareDir(utils::projResourcePath());
  velmora::gdal::setDataDirectory(utils::gdalResourcePath());
  GDALSetCacheMax64(kGdalCacheBytes);
}

MapFromImagesLibraries::~MapFromImagesLibraries() {
  velmora::ioimage::finalize();
  log::flush();
}

}  // namespace quarn::apps
