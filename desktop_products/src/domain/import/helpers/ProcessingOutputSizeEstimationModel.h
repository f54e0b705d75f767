#pragma once

// An upper bound of the size of a processing run's outputs, in bytes, from a
// fixed linear model of the dataset, and its text for the user. Stateless;
// any thread.

#include <QString>

namespace import {

class ProcessingOutputSizeEstimationModel {
 public:
  struct ProcessingParameters {
    double numberOfImages = 0.0;
    double datasetSizeMb = 0.0;      // whole MiB, truncated
    double orthoMinGsd = 0.0;        // metres
    bool enableOrthoMinGsd = false;  // not part of the model
    bool accurateWorkflow = false;   // not part of the model
  };

  // Bytes; at least the bound of a 10 MiB linear part, always finite.
  static double estimateUpperSizeBoundary(const ProcessingParameters& parameters);
  static QString generateEstimationString(const ProcessingParameters& parameters);
  // "less than 1.1 GiB": the GiB rounded up to the next tenth, in the default
  // locale's figures.
  static QString generateEstimationString(double bytes);
};

}  // namespace import
