#pragma once

// How long a processing run of a scan will take, in seconds, from a fixed
// linear model of the dataset and the machine. Stateless; any thread.

#include <cstdint>

namespace import {

class ProcessingTimeEstimationModel {
 public:
  struct ProcessingParameters {
    double numberOfImages = 0.0;
    double datasetSizeMb = 0.0;      // whole MiB, truncated
    double orthoMinGsd = 0.0;        // metres
    bool enableOrthoMinGsd = false;  // not part of the model
    // 0 for TIF images, 1 otherwise; the model also knows 2 and 3.
    std::int32_t imageCategory = 1;
    bool accurateWorkflow = false;
  };

  // Reads this machine's memory and processor counts; never negative and
  // always finite.
  static double estimate(const ProcessingParameters& parameters);

  // The same with the machine's figures given: memory in bytes, processor
  // packages and hardware threads.
  static double estimate(const ProcessingParameters& parameters, std::uint64_t totalRamBytes,
                         int physicalCpus, int logicalCpus);
};

}  // namespace import
