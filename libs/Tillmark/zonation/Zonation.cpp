/*
 * Turns a single-band index raster into a group of zone polygons. A run checks its input, brings
 * the raster to an intermediate and a processing resolution, and grows and clusters superpixels on
 * the filtered processing raster. The resulting class raster is then upscaled with the help of the
 * intermediate one, smoothed, freed of small areas and polygonized. A second route first builds
 * the parameter set from configuration, falling back to defaults, and ends in the same run.
 * Rasters are released once the later steps no longer need them, so the order of steps also limits
 * peak memory.
 */
#include "Tillmark/zonation/Zonation.h"

#include <algorithm>
#include <climits>
#include <locale>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

#include "Common/utils/Log.h"
#include "Tillmark/zonation/Adaptels.h"
#include "Tillmark/zonation/Filters.h"
#include "Tillmark/zonation/Polygonize.h"
#include "Tillmark/zonation/Simplification.h"
#include "Tillmark/zonation/Smoothing.h"
#include "Tillmark/zonation/SuperpixelClustering.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/ZoneMerging.h"
#include "Tillmark/zonation/detail/ParameterChecks.h"

namespace quarn::zonation {

namespace {

// Coarser inputs than twice the processing GSD are refused from this many pixels on.
constexpr int kMaxCoarsePixelCount = 887251;

const char* sectionOf(LevelOfDetail level) {
  switch (level) {
    case LevelOfDetail::Normal:
      return "zonation_normal";
    case LevelOfDetail::High:
      return "zonation_high";
  }
  // Reached when the level holds a number that is neither enumerator, for instance after a cast
  // from an integer.
  throw ZonationError("unexpectedly reached default case in switch");
}

// The member initialisers already describe Normal, so just the fields in which High differs are
// set: half the minimum area and a narrower bilateral filter, which lets smaller zones survive.
ZonationParameters defaultsOf(LevelOfDetail level) {
  ZonationParameters parameters;
  if (level == LevelOfDetail::High) {
    parameters.minAreaM2 = 200.0f;
    parameters.bilateralFilterParameters.neighborhoodDiameter = 15;
    parameters.bilateralFilterParameters.sigmaSpace = 7.0;
  }
  return parameters;
}

template <typename T>
T readValue(const config::Config& config, const std::string& section, const std::string& key,
            T defaultValue) {
  // GSDs and the content threshold are floats in the parameter set but are handed in as double, so
  // they take this branch too; the minimum area is read as a float through the other one.
  if constexpr (std::is_same_v<T, double>) {
    return config.getAsDouble(section, key, defaultValue);
  } else {
    return config.getAs<T>(section, key, defaultValue);
  }
}

// The key's value, or the default when it is absent, cannot be converted, or problemOf finds
// something wrong with it (then with a WARNING). Reading the text first leaves the typed
// default in the key registry.
template <typename T, typename ProblemOf>
T readChecked(const config::Config& config, const std::string& section, const std::string& key,
              T defaultValue, ProblemOf&& problemOf) {
  const std::string text = config.getAsString(section, key, std::string());
  const T value = readValue<T>(config, section, key, defaultValue);
  // The check also sees the default when the key is absent, so each default has to satisfy its own
  // check or a warning would appear for a key nobody set.
  const std::string problem = problemOf(value);
  if (problem.empty()) {
    return value;
  }
  // The warning quotes the configured text, not the converted value. A median_filter_kernel_size
  // of 4, for example, is reported as "4" with "Even kernel size", and the default 5 is returned.
  QUARN_LOG(log::LogLevel::WARNING)
      << "Out-of-range value in section:[" << section << "], key:[" << key << "], value:[" << text
      << "]: " << problem << ". Default [" << defaultValue << "] used instead.";
  return defaultValue;
}

// A smoothing length in metres as an odd kernel size in pixels of the given GSD; a size that
// cannot be one comes out as the largest value, which smoothingKernelProblem refuses.
std::uint64_t smoothingKernelOf(unsigned long metres, float gsd) {
  // The quotient is truncated, then raised to the next odd number if even: 5 m at 0.5 m/pixel
  // gives 10 and so 11, 7 m at 2 m/pixel gives 3.5 and so 3, and a length below one pixel gives 0
  // and so 1.
  const float pixels = static_cast<float>(metres) / gsd;
  // The bound is 2 to the power of 32. Written as a negated comparison it also catches NaN and
  // infinity, whose conversion to an integer would be undefined.
  if (!(pixels < 4294967296.0f)) return UINT64_MAX;
  const auto kernel = static_cast<std::uint64_t>(pixels);
  return kernel % 2 == 0 ? kernel + 1 : kernel;
}

// The classic locale keeps the decimal point and leaves out digit grouping whatever the global
// locale is. An input of 2.5 with a processing GSD of 1 reads "Image GSD of 2.5 must be smaller
// than 2.".
std::string coarseGsdMessage(float gsd, float processingGsd) {
  std::ostringstream message;
  message.imbue(std::locale::classic());
  message << "Image GSD of " << gsd << " must be smaller than " << 2.0f * processingGsd << ".";
  return message.str();
}

// Steps 1 to 3: the intermediate raster, and the filtered processing raster.
std::pair<Raster, Raster> downscaleAndFilter(const Raster& raster, float gsd,
                                             const ZonationParameters& parameters,
                                             const ZonationDebugHelper& debugHelper) {
  // The processing raster is derived from this intermediate one, not from the input, so both share
  // the same first reduction. It is returned as well because the class raster is later upscaled
  // with a mask made from it.
  Raster intermediate =
      rescaleFromTo(gsd, parameters.smoothingAndPolygonizeGsd, raster, cv::INTER_AREA);
  debugHelper.dumpRaster("step1_intermediate_downscale", intermediate);
  const Raster processing = rescaleFromTo(parameters.smoothingAndPolygonizeGsd,
                                          parameters.processingGsd, intermediate, cv::INTER_AREA);
  debugHelper.dumpRaster("step2_processing_downscale", processing);
  // The median filter runs first, so isolated outliers are gone before the bilateral filter, which
  // would otherwise tend to preserve them as edges.
  Raster filtered = bilateralFilter(medianFilter(processing, parameters.medianFilterKernelSize),
                                    parameters.bilateralFilterParameters);
  debugHelper.dumpRaster("step3_smooth_indexmap", filtered);
  return {std::move(intermediate), std::move(filtered)};
}

// Steps 6 and 7 on the upscaled class raster, then polygons, simplification, grouping.
ZoneGroup zonesFromClassRaster(const Raster& upscaled, float gsd,
                               const ZonationParameters& parameters,
                               const std::string& valueAttributeKey,
                               const ZonationDebugHelper& debugHelper) {
  // Declared outside the block so that the smoothed raster is destroyed before polygonizing
  // starts.
  Raster cleaned;
  {
    const Raster smoothed =
        smoothDisconnectedRegionsSeparately(upscaled, parameters.smoothingKernelSize);
    debugHelper.dumpRaster("step6_smoothRaster", smoothed);
    // The pixel count must come from the GSD of this raster, not from the processing GSD used for
    // clustering: 400 square metres are 400 pixels at 1 m/pixel but 100 at 2 m/pixel.
    cleaned = removeSmallAreasFromRaster(
        smoothed, areaM2ToAreaPixels(parameters.minAreaM2, parameters.smoothingAndPolygonizeGsd));
  }
  debugHelper.dumpRaster("step7_smoothRasterNoMinAreas", cleaned);
  std::vector<ZonePolygon> polygons;
  std::vector<float> values;
  std::tie(polygons, values) = polygonize<float>(cleaned);
  // Pixels without data are NaN and yield polygons too. Polygons and values are replaced together
  // so that they keep matching by position.
  std::tie(polygons, values) = removeNaNValuedPolygons(polygons, values);
  if (parameters.doSimplification) {
    // The values are left untouched here, so simplification has to return the polygons in the same
    // number and order for the grouping below to pair them correctly.
    polygons = simplify(polygons, parameters.simplificationParameters);
  }
  ZoneGroup group = clusterPolygonsByValue<float>(polygons, values, valueAttributeKey);
  // Vertices are still in pixels of the polygonized raster and are converted to pixels of the
  // input last: column 10 at 1 m/pixel becomes column 20 for an input of 0.5 m/pixel.
  rescalePolygons(group, parameters.smoothingAndPolygonizeGsd, gsd);
  return group;
}

}  // namespace

// An override gets references to rasters the run may release soon afterwards, so one that wants to
// keep a raster must copy it.
void ZonationDebugHelper::dumpRaster(const std::string&, const Raster&) const {}

void ZonationDebugHelper::dumpSuperpixels(const std::string&, const adaptels::Adaptels&,
                                          const Raster&) const {}

ZonationParameters zonationParametersFromConfig(const config::Config& config, LevelOfDetail level,
                                                unsigned long numClasses) {
  const std::string section = sectionOf(level);
  const ZonationParameters defaults = defaultsOf(level);
  ZonationParameters parameters = defaults;
  // Taken over unchecked: a value below 2 passes here and is refused by
  // ZonationParameters::check() when the run starts.
  parameters.numClasses = numClasses;
  // The check looks at the value after narrowing to float, the form in which it is stored. A
  // double of 1e-60 is positive but becomes 0 as a float, and is therefore refused.
  const auto gsdProblemOf = [](double gsd) { return detail::gsdProblem(static_cast<float>(gsd)); };

  parameters.minAreaM2 =
      readChecked(config, section, "min_area_m2", defaults.minAreaM2, detail::minAreaProblem);
  parameters.processingGsd =
      static_cast<float>(readChecked(config, section, "processing_gsd",
                                     static_cast<double>(defaults.processingGsd), gsdProblemOf));
  parameters.smoothingAndPolygonizeGsd = static_cast<float>(
      readChecked(config, section, "smoothing_and_polygonize_gsd",
                  static_cast<double>(defaults.smoothingAndPolygonizeGsd), gsdProblemOf));
  parameters.medianFilterKernelSize =
      readChecked<unsigned long>(config, section, "median_filter_kernel_size",
                                 defaults.medianFilterKernelSize, detail::medianKernelProblem);
  // A length in metres; 0 means no smoothing.
  const float smoothingGsd = parameters.smoothingAndPolygonizeGsd;
  // Must follow the reading of smoothing_and_polygonize_gsd, since both the check and the
  // conversion divide by the GSD finally chosen. A refused length falls back to 0 and thus to the
  // default kernel.
  const unsigned long smoothingM = readChecked<unsigned long>(
      config, section, "smoothing_kernel_size", 0, [smoothingGsd](unsigned long metres) {
        return metres == 0
                   ? std::string()
                   : detail::smoothingKernelProblem(smoothingKernelOf(metres, smoothingGsd));
      });
  parameters.smoothingKernelSize =
      smoothingM == 0 ? defaults.smoothingKernelSize : smoothingKernelOf(smoothingM, smoothingGsd);
  parameters.adaptelParameters.contentThreshold = static_cast<float>(readChecked(
      config, section, "adaptel_content_threshold",
      static_cast<double>(defaults.adaptelParameters.contentThreshold), [](double threshold) {
        return detail::contentThresholdProblem(static_cast<float>(threshold));
      }));

  parameters.doSimplification =
      config.getAs<bool>(section, "do_simplification", defaults.doSimplification);
  if (parameters.doSimplification) {
    SimplificationParameters& simplification = parameters.simplificationParameters;
    const SimplificationParameters& simplificationDefaults = defaults.simplificationParameters;
    simplification.distanceThreshold =
        readChecked(config, section, "simplification_distance_threshold",
                    simplificationDefaults.distanceThreshold, [](double threshold) {
                      return detail::simplificationThresholdProblem("distanceThreshold", threshold);
                    });
    simplification.refineThreshold =
        readChecked(config, section, "simplification_refine_threshold",
                    simplificationDefaults.refineThreshold, [](double threshold) {
                      return detail::simplificationThresholdProblem("refineThreshold", threshold);
                    });
    // Read without a range check, unlike the two thresholds: a number that converts is taken as it
    // is.
    simplification.maxVerticesCheck = config.getAs<unsigned long>(
        section, "simplification_max_vertices_check", simplificationDefaults.maxVerticesCheck);
  }

  // Empty means L1; any other text than "L1" means L2, with a warning unless it is "L2".
  const bool named = !config.getAsString(section, "adaptel_cost_metric", "").empty();
  const auto costMetric = config.getChoice(section, "adaptel_cost_metric", {"L1", "L2"}, "L2");
  // The test of named is needed because getChoice is given "L2" as its fallback, while an absent
  // key has to end up as L1. Index 0 is the position of "L1" in the list of choices.
  parameters.adaptelParameters.costMetric = !named || costMetric == std::optional<std::size_t>(0)
                                                ? CostMetricNorm::L1
                                                : CostMetricNorm::L2;

  BilateralFilterParameters& bilateral = parameters.bilateralFilterParameters;
  const BilateralFilterParameters& bilateralDefaults = defaults.bilateralFilterParameters;
  bilateral.neighborhoodDiameter =
      readChecked(config, section, "bilateral_filter_neighborhood_diameter",
                  bilateralDefaults.neighborhoodDiameter, detail::diameterProblem);
  bilateral.sigmaColor =
      readChecked(config, section, "bilateral_filter_sigma_color", bilateralDefaults.sigmaColor,
                  [](double sigma) { return detail::sigmaProblem("sigmaColor", sigma); });
  bilateral.sigmaSpace =
      readChecked(config, section, "bilateral_filter_sigma_space", bilateralDefaults.sigmaSpace,
                  [](double sigma) { return detail::sigmaProblem("sigmaSpace", sigma); });
  bilateral.numIterations =
      readChecked<unsigned long>(config, section, "bilateral_filter_num_iterations",
                                 bilateralDefaults.numIterations, detail::iterationsProblem);
  return parameters;
}

ZoneGroup computeZoneMap(const Raster& raster, float gsd, unsigned long numClasses,
                         LevelOfDetail level, const std::string& valueAttributeKey,
                         const config::Config& config, const utils::Progress& callback) {
  return computeZoneMap(raster, gsd, zonationParametersFromConfig(config, level, numClasses),
                        valueAttributeKey, ZonationDebugHelper(), callback);
}

ZoneGroup computeZoneMap(const Raster& raster, float gsd, const ZonationParameters& parameters,
                         const std::string& valueAttributeKey,
                         const ZonationDebugHelper& debugHelper, const utils::Progress& callback) {
  // The answer to this first report is ignored; a stop request takes effect through the nested
  // callbacks of the superpixel and clustering steps.
  if (callback) callback(0.04f);
  // Comes before the coarseness test, which compares against the processing GSD and needs it to be
  // a positive number.
  parameters.check();
  detail::throwIf(detail::gsdProblem(gsd));
  // Clamped because the test takes an int: a raster with more pixels than INT_MAX stays above the
  // limit instead of turning into a wrong, possibly negative count.
  const int pixelCount = static_cast<int>(std::min<Eigen::Index>(raster.size(), INT_MAX));
  if (isNotSupportingZonation(gsd, parameters.processingGsd, pixelCount)) {
    throw ZonationError(coarseGsdMessage(gsd, parameters.processingGsd));
  }
  // Checked here rather than by the superpixel step, so that an empty raster gets the same
  // message and no filter runs in vain.
  if (raster.size() == 0 || raster.isNaN().all()) {
    throw ZonationError("No valid pixels to process in indexMap");
  }

  auto [intermediate, filtered] = downscaleAndFilter(raster, gsd, parameters, debugHelper);
  Raster classRaster;
  {
    // The last two arguments of nestedProgress are the start and the width of the range, not its
    // end: 0.08 plus 0.15 is the 0.23 at which clustering begins, and 0.23 plus 0.75 gives 0.98.
    // The surrounding block frees superpixels, statistics and zones before the upscaling.
    const adaptels::Adaptels superpixels = computeSuperpixelsOn(
        filtered, parameters.adaptelParameters, utils::nestedProgress(callback, 0.08f, 0.15f));
    // No superpixels is taken as a stop through the callback, because a raster without valid
    // pixels was already refused above.
    if (superpixels.adaptelCount() == 0) {
      QUARN_LOG(log::LogLevel::INFO) << "Zonation was cancelled";
      return {};
    }
    debugHelper.dumpSuperpixels("step4_adaptels", superpixels, raster);
    const SuperpixelStats stats = computeStatsOn(superpixels, filtered);
    // The statistics now stand in for the pixel values, so the filtered raster can go before the
    // clustering, but not earlier.
    filtered = Raster();
    const ClassifiedZones zones =
        clusterSuperpixels(stats, parameters.numClasses,
                           areaM2ToAreaPixels(parameters.minAreaM2, parameters.processingGsd),
                           utils::nestedProgress(callback, 0.23f, 0.75f));
    if (zones.numZones() == 0) {
      return {};
    }
    classRaster = toIndexRaster(zones, superpixels.labels());
  }
  debugHelper.dumpRaster("step5_indexRaster", classRaster);
  // The class raster lies on the processing grid; the mask from the intermediate raster supplies
  // the finer grid and its pixels without data. Both sources are dropped right after, before the
  // smoothing and polygonizing allocate their own rasters.
  const Raster upscaled = upscaleWithSmoothBorders(maskIgnoreLabels(intermediate), classRaster);
  intermediate = Raster();
  classRaster = Raster();
  ZoneGroup group = zonesFromClassRaster(upscaled, gsd, parameters, valueAttributeKey, debugHelper);
  if (callback) callback(1.0f);
  return group;
}

// With a processing GSD of 1, an input of exactly 2 m/pixel is accepted at any size, one of 5
// m/pixel is refused from 887251 pixels on, and one of 12 m/pixel is refused even if tiny.
bool isNotSupportingZonation(float imageGsd, float processingGsd, int pixelCount) {
  return imageGsd > 2.0f * processingGsd &&
         (imageGsd > 10.0f * processingGsd || pixelCount >= kMaxCoarsePixelCount);
}

}  // namespace quarn::zonation
