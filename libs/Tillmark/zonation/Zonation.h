#pragma once

#include <string>

#include "Common/utils/Config.h"
#include "Tillmark/zonation/Raster.h"
#include "Tillmark/zonation/ZonationParameters.h"

// Management zones from a single-band index raster: the entry point of the zonation library.
// A run is synchronous on the caller's thread (the callback is called there) and keeps no
// state, so runs on different threads with their own rasters are independent.
namespace quarn::zonation {

namespace adaptels {
class Adaptels;
}

// Receives the intermediate rasters of a run under their step names ("step1_intermediate_
// downscale", "step2_processing_downscale", "step3_smooth_indexmap", "step4_adaptels",
// "step5_indexRaster", "step6_smoothRaster", "step7_smoothRasterNoMinAreas"). The base class
// does nothing with them; a run given no helper uses it.
class ZonationDebugHelper {
 public:
  virtual ~ZonationDebugHelper() = default;
  virtual void dumpRaster(const std::string& stepName, const Raster& raster) const;
  // The superpixels of the processing raster, with the run's input raster.
  virtual void dumpSuperpixels(const std::string& stepName, const adaptels::Adaptels& superpixels,
                               const Raster& inputRaster) const;
};

// The parameter set of a level, read from its configuration section ("zonation_normal" or
// "zonation_high") with the level's defaults, numClasses set to the caller's value. A value
// that cannot be converted, or that lies outside its range (median kernel other than 1, 3 or
// 5, more than 10 bilateral iterations, a diameter, sigma or GSD that is not positive, a
// negative minimum area), keeps the default, with a WARNING naming section and key. The
// simplification keys are read, and so registered, only when "do_simplification" is on.
// Throws ZonationError "unexpectedly reached default case in switch" for an unknown level.
ZonationParameters zonationParametersFromConfig(const config::Config& config, LevelOfDetail level,
                                                unsigned long numClasses);

// The zones of raster (gsd metres per pixel) in numClasses classes with the level's
// configured parameters: zonationParametersFromConfig, then the second overload.
ZoneGroup computeZoneMap(const Raster& raster, float gsd, unsigned long numClasses,
                         LevelOfDetail level, const std::string& valueAttributeKey,
                         const config::Config& config, const utils::Progress& callback);

// The zones of raster (gsd metres per pixel): one multipolygon geometry per class value,
// holding the value (a double) under valueAttributeKey, its points pixel corners of the
// input raster (ZonePoint: x = column, y = row). An empty group means the run was stopped
// through the callback or found no zone. The callback sees 0.04 at the start, 0.08 to 0.23
// while superpixels grow, 0.23 towards 0.98 while they are clustered, and 1.0 at the end.
// Throws InvalidParametersError for bad parameters or a GSD that is not positive,
// ZonationError "Image GSD of <gsd> must be smaller than <2 x processingGsd>." for a raster
// too coarse (isNotSupportingZonation), "No valid pixels to process in indexMap" for an
// empty or all-NaN raster, "Number of clusters must be at least 2"; errors of the steps pass
// through and no partial result is returned.
ZoneGroup computeZoneMap(const Raster& raster, float gsd, const ZonationParameters& parameters,
                         const std::string& valueAttributeKey,
                         const ZonationDebugHelper& debugHelper, const utils::Progress& callback);

// Whether an input of imageGsd metres per pixel is too coarse for the processing GSD: coarser
// than twice the processing GSD with at least 887251 pixels, or coarser than ten times it.
bool isNotSupportingZonation(float imageGsd, float processingGsd, int pixelCount);

}  // namespace quarn::zonation
