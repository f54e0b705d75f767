// map_from_images: a folder of drone images in, an orthomosaic and an elevation raster out
// (see mapFromImagesUsage). Stage lines and the closing summary go to standard output, the
// composition's percentage, messages and the log to standard error.

#include <unistd.h>

#include <csignal>
#include <iomanip>
#include <iostream>

#include "map_from_images/TerminalProgress.h"
#include "map_from_images/map_from_images_lib.h"

namespace {

using quarn::apps::RunStatus;

// Global because a signal handler receives nothing but the signal number.
quarn::apps::RunStop gStop;

extern "C" void onStopSignal(int) { gStop.request(); }

void printSummary(const quarn::apps::MapFromImagesOutcome& outcome) {
  // A run refused before its scan has no times, and its peak and thread count were not filled in
  // either.
  if (outcome.stageTimes.empty()) return;
  std::cout << "stage wall times:\n";
  for (const quarn::apps::StageTime& time : outcome.stageTimes) {
    // setw holds for the next item only, while left, fixed and the precision stay set on the
    // stream, hence the switch back to right.
    std::cout << "  " << std::left << std::setw(20) << time.stage << std::right << std::fixed
              << std::setprecision(3) << time.seconds << " s\n";
  }
  std::cout << "peak RSS " << std::fixed << std::setprecision(0) << outcome.peakResidentMb
            << " MB\n";
  std::cout << "threads " << outcome.threads << "\n";
}

void printEnd(const quarn::apps::MapFromImagesOutcome& outcome) {
  if (!outcome.scanReport.empty()) std::cerr << outcome.scanReport;
  if (!outcome.message.empty()) std::cerr << "map_from_images: " << outcome.message << "\n";
  switch (outcome.status) {
    case RunStatus::WRITTEN:
    case RunStatus::WRITTEN_WITHOUT_SOME:
      std::cout << "wrote " << outcome.orthomosaicPath << " and " << outcome.elevationPath << "\n";
      break;
    case RunStatus::CANCELLED:
      std::cerr << "map_from_images: cancelled; nothing written\n";
      break;
    case RunStatus::FAILED:
      std::cerr << "map_from_images: the run failed; nothing written\n";
      break;
    // The message printed above already says why.
    case RunStatus::REFUSED:
      break;
  }
}

}  // namespace

// Parses the arguments, runs the mapping and reports how it ended; the status of the outcome is
// also the exit status.
int main(int argc, char** argv) {
  quarn::apps::MapFromImagesCommandLine commandLine;
  try {
    commandLine = quarn::apps::parseMapFromImagesArguments(argc, argv);
  } catch (const quarn::apps::UsageError& error) {
    std::cerr << "map_from_images: " << error.what() << "\n" << quarn::apps::mapFromImagesUsage();
    return static_cast<int>(RunStatus::REFUSED);
  }
  if (commandLine.help) {
    std::cout << quarn::apps::mapFromImagesUsage();
    return 0;
  }

  // Installed only now, so a signal during parsing still ends the process in the default way. From
  // here on it only sets gStop, which the run polls.
  std::signal(SIGINT, onStopSignal);
  std::signal(SIGTERM, onStopSignal);
  // Declared before the run and destroyed when main returns, so the image library stays
  // initialised throughout.
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::apps::MapFromImagesOutcome outcome;
  {
    // The block ends the progress object before the summary, so its destructor closes an open
    // percentage line first. The terminal test is on standard error because the percentage goes
    // there, even when standard output is redirected.
    quarn::apps::TerminalProgress progress(std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    outcome = quarn::apps::mapFromImages(commandLine.options, progress.feedback(), gStop);
  }
  printSummary(outcome);
  printEnd(outcome);
  std::cout.flush();
  return static_cast<int>(outcome.status);
}
