#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Meridane/pipeline/composition/StitchingTypes.h"
#include "Meridane/pipeline/states/PipelineState.h"

namespace quarn::pipeline {

// The user's choices for one processing run; a value type, copied freely.
// The configuration may override some of them (see Pipeline::setSettings).
struct Settings {
  struct DsmSettings {
    double pclResolutionScaleFactor = 1.0;
    std::uint64_t smoothingMedianRadius = 2;
    std::uint64_t interpolationMeasurementCount = 7;
  };
  // Steers the densification of the detailed workflows, which this build
  // does not have; kept so that a caller's values travel with the settings.
  struct DensificationSettings {
    std::optional<std::int64_t> imageScale;  // empty: the densification chooses
    std::int64_t pointDensity = 2;           // cell size in pixels that needs a point
  };

  // With stitching.useDsmGroundModel the composition runs on the DSM ground
  // model, whose elevations are the mesh rasterised tile by tile in the
  // standard workflow; detailed_dsm and accurate always use it, on their
  // existing DSM. Otherwise the ground is the mesh itself.
  StitchingSettings stitching;
  // Handed as it stands to the composition.
  RadiometricCorrectionSettings radiometricCorrection;
  // Whether rig relatives are computed; the default of
  // "pipeline"/"compute_rig_relatives".
  bool computeRigRelatives = true;
  // Output system as WKT or "EPSG:<code>"; empty lets the dataset choose. The
  // default of "pipeline"/"cs".
  std::string projectedCoordinateSystem;
  WorkflowType workflow = WorkflowType::STANDARD;
  // Overridden from the section "dsm" when the pipeline is built.
  DsmSettings dsm;
  DensificationSettings densification;

  // Throws std::invalid_argument naming the first field whose value no run
  // can use, with the value and what it must be: what stitching.check()
  // throws, then an enumeration value outside its range or a DSM scale factor
  // that is not a number above 0.
  void check() const;
};

}  // namespace quarn::pipeline
