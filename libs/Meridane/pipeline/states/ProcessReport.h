#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Meridane/pipeline/calibration/BundleTypes.h"
#include "Meridane/pipeline/composition/StitchingTypes.h"
#include "Meridane/pipeline/scan/ImageUse.h"

namespace quarn::pipeline {

// Feature counts over the enabled images; all 0 when none is enabled.
struct FeatureExtractionSummary {
  std::uint64_t minFeatures = 0;
  std::uint64_t maxFeatures = 0;
  std::uint64_t medianFeatures = 0;  // element n / 2 of the ascending counts
};

// How RTK positions were used, over the enabled images.
struct RtkUsage {
  float usedRatio = 0.0f;      // images whose RTK position was used
  float metadataRatio = 0.0f;  // images that carry RTK metadata
  float medianAccuracyX = 0.0f;
  float medianAccuracyY = 0.0f;
  float medianAccuracyZ = 0.0f;
};

// What a processing run did, filled by its states as they go; a value type.
struct ProcessReport {
  struct RigRelativesOptimization {
    bool computed = false;  // the rig alignment ran to its end
    bool allRigsAligned = false;
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> alignedIdsPerRig;  // ascending
    std::uint64_t numRigs = 0;
  };

  std::uint64_t maxThreads = 0;
  std::uint64_t maxMemoryMb = 0;  // memory limit of graph building
  FeatureExtractionSummary featureExtraction;
  RigRelativesOptimization rigRelativesOptimization;
  BundleReport bundleReport;
  RadiometryReport radiometryReport;
  StitchingReport stitchingReport;
  RtkUsage rtkUsage;
  // The files that the scan read but whose captures graph building or the
  // composition could not load (cut or changed since), each with why, left
  // out of the run, which built the graph again without them; in the order
  // they were found.
  std::vector<UnreadableFile> filesNotLoaded;
  // The files of the captures that matching joined to none of the largest
  // group of captures, left out of the map, in the order of their nodes.
  std::vector<std::string> filesNotConnected;
  // The files of the captures that the camera checks after the mesh
  // adjustment disabled, left out of the map and of the adjustment run again
  // without them, in the order they were found.
  std::vector<std::string> filesFailingChecks;
  // The captures of that largest group, which the map is made of; unset
  // until the bundle adjustment has chosen them.
  std::optional<std::uint64_t> capturesInMap;
};

}  // namespace quarn::pipeline
