#pragma once

// map_from_images as a library: a folder of drone images in, an orthomosaic and an elevation
// raster out. The program (map_from_images_bin.cpp) parses its arguments with
// parseMapFromImagesArguments, sets the process up with MapFromImagesLibraries, runs
// mapFromImages and exits with the outcome's status; other callers (benchmarks) do the same
// without a command line.
//
// Both structs grow by members with their defaults in place: an option a caller does not set
// keeps today's behaviour, and an outcome member nobody reads costs nothing.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "map_from_images/RunStop.h"

namespace quarn::apps {

// What one run is asked to do.
struct MapFromImagesOptions {
  std::string imageFolder;    // searched with its subfolders
  std::string outputFolder;   // receives orthomosaic.tif and elevation.tif; made when missing
  std::string cameraFile;     // a camera database document for cameras the built-in one lacks
  std::string configFile;     // configuration text whose sections override the settings
  std::uint64_t threads = 0;  // worker threads; 0 leaves them to "pipeline"/"max_threads"
  bool overwrite = false;     // replace rasters already in the output folder
  bool radiometry = true;     // radiometric correction where the images allow it
};

// How a run ended; the value is the program's exit status.
enum class RunStatus : int {
  WRITTEN = 0,               // both rasters are in the output folder
  FAILED = 1,                // the run failed; nothing was written
  REFUSED = 2,               // bad input or an unusable output folder; nothing was written
  WRITTEN_WITHOUT_SOME = 3,  // both rasters are written, without images that matching left
                             // apart from the others (filesNotConnected), whose cameras
                             // failed the checks after the mesh adjustment
                             // (filesFailingChecks) or that could no longer be read once the
                             // image use was told (filesNotReadLater)
  CANCELLED = 130            // stopped on request; nothing was written
};

// Whether the run ended with both rasters in the output folder.
bool wroteRasters(RunStatus status);

struct StageTime {
  std::string stage;  // "scan", a pipeline state's name, "overviews" or "total"
  double seconds = 0.0;
};

// What a run did.
struct MapFromImagesOutcome {
  RunStatus status = RunStatus::FAILED;
  std::string message;          // why it was refused or failed; empty otherwise
  std::string scanReport;       // the dataset report, when none of the images can be processed
  std::string orthomosaicPath;  // the written rasters, when WRITTEN
  std::string elevationPath;
  std::vector<StageTime> stageTimes;  // in the order first timed, "total" last
  double peakResidentMb = 0.0;        // of the whole process
  std::uint64_t threads = 0;          // worker threads of the run; 0 when it did not begin
  // Images that the matching joined to none of the largest group, left out of the map.
  std::vector<std::string> filesNotConnected;
  // Images whose cameras failed the checks after the mesh adjustment, which then ran without them.
  std::vector<std::string> filesFailingChecks;
  // Images that could no longer be read after the image use was told (cut or changed during the
  // run), left out of the maps, which were made again without them.
  std::vector<std::string> filesNotReadLater;
};

// What a run says while it works. Each member may be empty. `imageUse` gives, once matching has
// settled which images the maps hold (after graph building, before the adjustments that take
// long; at the end for a run that stops before), what the run uses and what it leaves out, by
// reason; `stageStarted` runs on the calling thread; `stitchProgress` (the composition's
// fraction, 0 to 1) runs on the composition's threads, one call at a time.
struct MapFromImagesFeedback {
  std::function<void(const std::string& summary)> imageUse;
  std::function<void(const std::string& stage)> stageStarted;
  std::function<void(float fraction)> stitchProgress;
};

// Runs the standard workflow (scan, camera graph, bundle adjustment with mesh refinement,
// composition on the ground mesh) and adds internal overviews to both rasters. Everything the
// options name is checked before any image is read; the rasters are written under staged
// names and take their names only once both are complete, so a run that does not end WRITTEN
// leaves the output folder as it found it. The output folder is locked for the run: a second
// run into it is REFUSED. Staged files left there by processes that no longer run are removed
// at the start. `stop` cancels the run until its results are being moved into place. Never
// throws.
MapFromImagesOutcome mapFromImages(const MapFromImagesOptions& options,
                                   const MapFromImagesFeedback& feedback, RunStop& stop);

// The command line.
struct MapFromImagesCommandLine {
  MapFromImagesOptions options;
  bool help = false;  // --help: print the usage and do nothing else
};

// Arguments the program cannot run from; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses argv[1..argc-1]. Throws UsageError.
MapFromImagesCommandLine parseMapFromImagesArguments(int argc, const char* const* argv);

// The usage text, ending with a newline.
const std::string& mapFromImagesUsage();

// The process-wide set-up a run needs, for as long as the object lives: the log (at WARNING,
// on standard error) with GDAL's messages in it, the image library, and GDAL's and PROJ's data
// from the resource folder beside the executable. One at a time per process.
class MapFromImagesLibraries {
 public:
  MapFromImagesLibraries();
  ~MapFromImagesLibraries();
  MapFromImagesLibraries(const MapFromImagesLibraries&) = delete;
  MapFromImagesLibraries& operator=(const MapFromImagesLibraries&) = delete;
};

}  // namespace quarn::apps
