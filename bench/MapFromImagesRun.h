#pragma once

// map_from_images on a folder of images in this process, as the processing benchmarks' peer:
// its wall time with and without its overview and scan stages, and its peak resident size.

#include <chrono>
#include <string>

#include "map_from_images/map_from_images_lib.h"

namespace quarn::bench {

struct MapFromImagesFigures {
  double wallS = 0.0;
  double withoutOverviewsS = 0.0;
  double scanS = 0.0;
  double peakMb = 0.0;
  bool succeeded = false;
};

inline MapFromImagesFigures runMapFromImages(const std::string& imageFolder,
                                             const std::string& outputFolder, int threads) {
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::apps::MapFromImagesOptions options;
  options.imageFolder = imageFolder;
  options.outputFolder = outputFolder;
  options.threads = static_cast<std::uint64_t>(threads);
  options.overwrite = true;
  quarn::apps::RunStop stop;
  const auto start = std::chrono::steady_clock::now();
  const quarn::apps::MapFromImagesOutcome outcome = quarn::apps::mapFromImages(options, {}, stop);
  MapFromImagesFigures figures;
  figures.wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double overviews = 0.0;
  for (const quarn::apps::StageTime& time : outcome.stageTimes) {
    if (time.stage == "overviews") overviews = time.seconds;
    if (time.stage == "scan") figures.scanS = time.seconds;
  }
  figures.withoutOverviewsS = figures.wallS - overviews;
  figures.peakMb = outcome.peakResidentMb;
  figures.succeeded = quarn::apps::wroteRasters(outcome.status);
  return figures;
}

}  // namespace quarn::bench
