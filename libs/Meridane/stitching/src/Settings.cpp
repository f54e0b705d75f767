/*
 * Reads the stitching, colour balance and blender settings from a configuration, checks their
 * ranges and converts enumerations to and from text. parseConfig() lays the keys it finds over
 * copies of the caller's three records and hands the copies back once check() has accepted each of
 * them. The check() methods also work on their own and report a refused value by throwing
 * InvalidInputError with the name of the field. Names of enumeration values are kept in lists
 * ordered by value, so a change to an enumeration needs the same change in its lists.
 */
#include "Meridane/stitching/include/stitching/Settings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/utils/Config.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/TileSize.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"

namespace quarn::stitching {

namespace {

// Also the marker that callers of nameOf() compare with to detect an invalid value, so no real
// name may have this text.
constexpr const char* kUnknown = "UNKNOWN!";

constexpr std::uint64_t kMaxBlendedImages = 16;
// Bounds both max_observations and num_nearest_observations.
constexpr std::int32_t kMaxObservations = 1000;
constexpr std::uint64_t kMaxSampleGridStride = 100000;

// Text forms of an enumeration whose values run from 0.
template <typename Enum, std::size_t N>
std::string nameOf(Enum value, const std::array<const char*, N>& names) {
  // An enumeration can hold any number cast to it, so the range is tested before indexing. With
  // three names, 2 gives the last one and 3 gives kUnknown.
  const auto index = static_cast<std::int64_t>(value);
  if (index < 0 || index >= static_cast<std::int64_t>(N)) return kUnknown;
  return names[static_cast<std::size_t>(index)];
}

// The match is exact, including case: among the blender names "Linear" gives value 1, while
// "linear" gives the fallback.
template <typename Enum, std::size_t N>
Enum valueOf(const std::string& text, Enum fallback, const std::array<const char*, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    if (text == names[i]) return static_cast<Enum>(i);
  }
  return fallback;
}

// The position is the value, so new names go at the end. BlenderParameters::check() takes its
// upper limit from the size of this list, but its message spells the range out and has to be
// changed by hand.
constexpr std::array<const char*, 5> kBlenderTypeNames = {"None", "Linear", "Window", "Nadirs",
                                                          "NadirsRobust"};
constexpr std::array<const char*, 3> kWindowTypeNames = {"Meter", "Pixel", "Ratio"};

// A key of the configuration read into `value`, which keeps its value when the key is absent
// or its text does not convert.
template <typename T>
void read(const config::Config& config, const char* section, const char* key, T& value) {
  config.getIfPresent(section, key, value);
}

// Being no template, this overload wins over the one above for strings. An absent key is
// registered with the current value, which stays as it is.
void read(const config::Config& config, const char* section, const char* key, std::string& value) {
  if (config.hasKey(section, key)) {
    value = config.getAsString(section, key, value);
  } else {
    config.registerKey(section, key, value);
  }
}

// The text of an enumeration key; empty when absent.
std::string word(const config::Config& config, const char* section, const char* key) {
  return config.getAsString(section, key, std::string());
}

// An enumeration key whose words are the names of the values 0, 1, ... in order: `value` becomes
// the named one, and stays as it is for an absent key, an empty text or another word.
template <typename Enum>
void readChoice(const config::Config& config, const char* section, const char* key,
                const std::vector<std::string>& words, Enum& value) {
  // A value without a word, such as one past the end of the list, is passed on as kUnknown instead
  // of being used as an index. A negative value turns into a huge index and ends the same way.
  const auto current = static_cast<std::size_t>(value);
  const std::string kept = current < words.size() ? words[current] : kUnknown;
  // The index of the word is the value: with "auto", "yes", "no" the text "yes" has index 1 and
  // sets value 1. The order of the words must therefore follow the enumeration.
  if (const auto choice = config.getChoice(section, key, words, kept)) {
    value = static_cast<Enum>(*choice);
  }
}

// The value goes through a stream, so callers convert enumerations to integers first. A maxSizeMpx
// of -1 ends its message with "must be a number above 0 (got -1)". The expectation is read only
// during the call, which is why callers may pass c_str() of a temporary string: the temporary
// lives until the call has returned.
template <typename Value>
void require(bool valid, const char* field, const char* expectation, Value value) {
  if (valid) return;
  std::ostringstream message;
  message << field << " must be " << expectation << " (got " << value << ")";
  throw InvalidInputError(message.str());
}

}  // namespace

// Stops at the first refused field, so the message names one problem even when several values are
// out of range.
void Settings::check() const {
  // NaN already fails the comparison; isfinite() is there to refuse infinity, which would pass it.
  require(std::isfinite(minGsd) && minGsd >= 0.0, "Settings::minGsd (stitching/min_gsd)",
          "a number of at least 0", minGsd);
  require(std::isfinite(maxSizeMpx) && maxSizeMpx > 0.0,
          "Settings::maxSizeMpx (stitching/max_size_mpx)", "a number above 0", maxSizeMpx);
  // 0 is a request for the default and not a size, so it is accepted although it lies below the
  // minimum.
  require(tileSize == 0 || (tileSize >= kMinTileSize && tileSize <= kMaxTileSize),
          "Settings::tileSize (pipeline/tile_size)",
          ("0 (the default, " + std::to_string(kDefaultTileSize) + ") or " +
           std::to_string(kMinTileSize) + " to " + std::to_string(kMaxTileSize))
              .c_str(),
          tileSize);
  // Enumerations are tested as numbers because a caller can fill the record with any cast value.
  // parseConfig() itself only assigns values that have a word.
  const auto obliqueMode = static_cast<std::int64_t>(oblique);
  require(obliqueMode == 0 || obliqueMode == 1, "Settings::oblique (stitching/oblique)",
          "0 (none) or 1 (dense)", obliqueMode);
  const auto blending = static_cast<std::int64_t>(blendingAlgorithm);
  // The upper limit goes with the four names in toString(); a further algorithm needs both
  // changed, as well as the words in parseConfig().
  require(blending >= 0 && blending <= 3,
          "Settings::blendingAlgorithm (stitching/blending_algorithm)",
          "0 (fast), 1 (full), 2 (deghost) or 3 (none)", blending);
  const auto gpuUse = static_cast<std::int64_t>(useGpu);
  require(gpuUse >= 0 && gpuUse <= 2, "Settings::useGpu (stitching/use_gpu)",
          "0 (automatic), 1 (yes) or 2 (no)", gpuUse);
}

void BlenderParameters::check() const {
  // an unknown type has no blender, and the mapping no layer to fill
  const auto type = static_cast<std::int64_t>(blenderType);
  require(type >= 0 && type < static_cast<std::int64_t>(kBlenderTypeNames.size()),
          "BlenderParameters::blenderType (blender/blender_type)", "0 to 4", type);
  // An amount of 0 is allowed, unlike the margin factor below.
  require(std::isfinite(windowAmount) && windowAmount >= 0.0,
          "BlenderParameters::windowAmount (blender/window_amount)", "a number of at least 0",
          windowAmount);
  // each blended image costs a weight map of the whole tile
  require(numImages >= 1 && numImages <= kMaxBlendedImages,
          "BlenderParameters::numImages (blender/num_images)",
          ("1 to " + std::to_string(kMaxBlendedImages)).c_str(), numImages);
  // 0 or less would find every tile far from the images and compose an empty mosaic
  require(std::isfinite(farTilesMarginFactor) && farTilesMarginFactor > 0.0,
          "BlenderParameters::farTilesMarginFactor (blender/far_tiles_margin_factor)",
          "a number above 0", farTilesMarginFactor);
}

}  // namespace quarn::stitching

namespace quarn::colorbalance {

// Belongs to another namespace but uses the limits and require() from the unnamed namespace above,
// which is possible only within the same source file.
void ColorBalanceParameters::check() const {
  using stitching::kMaxObservations;
  using stitching::kMaxSampleGridStride;
  using stitching::require;
  // The three radii only have to be finite; zero and negative numbers pass.
  require(std::isfinite(minKernelRadius), "ColorBalanceParameters::minKernelRadius",
          "a finite number", minKernelRadius);
  require(std::isfinite(maxKernelRadius), "ColorBalanceParameters::maxKernelRadius",
          "a finite number", maxKernelRadius);
  require(std::isfinite(samplingKernelRadius),
          "ColorBalanceParameters::samplingKernelRadius (color_balance/sampling_kernel_radius)",
          "a finite number", samplingKernelRadius);
  // the workers' scratch space holds this many observations of a location
  require(maxObservations >= 1 && maxObservations <= kMaxObservations,
          "ColorBalanceParameters::maxObservations (color_balance/max_observations)",
          ("1 to " + std::to_string(kMaxObservations)).c_str(), maxObservations);
  // The limit is signed and the field is compared as unsigned, hence the cast.
  require(numNearestObservations >= 1 &&
              numNearestObservations <= static_cast<std::uint64_t>(kMaxObservations),
          "ColorBalanceParameters::numNearestObservations (color_balance/num_nearest_observations)",
          ("1 to " + std::to_string(kMaxObservations)).c_str(), numNearestObservations);
  // No lower bound is tested, because 0 is valid and stands for the automatic choice.
  require(sampleGridStride <= kMaxSampleGridStride,
          "ColorBalanceParameters::sampleGridStride (color_balance/sample_grid_stride)",
          ("0 (automatic) to " + std::to_string(kMaxSampleGridStride)).c_str(), sampleGridStride);
}

}  // namespace quarn::colorbalance

namespace quarn::stitching {

// An invalid type gives the text of kUnknown, not an exception.
std::string blenderTypeToString(BlenderType type) { return nameOf(type, kBlenderTypeNames); }

// The text that blenderTypeToString() gives for an invalid type is no known name either, so
// reading it back ends in the fallback.
BlenderType blenderTypeFromString(const std::string& text, BlenderType fallback) {
  return valueOf(text, fallback, kBlenderTypeNames);
}

std::string windowTypeToString(WindowType type) { return nameOf(type, kWindowTypeNames); }

WindowType windowTypeFromString(const std::string& text, WindowType fallback) {
  return valueOf(text, fallback, kWindowTypeNames);
}

// Throws for an invalid value, unlike the conversions of the blender and window types. The names
// differ in case from the words of the configuration.
std::string toString(Settings::BlendingAlgorithm algorithm) {
  const std::string name =
      nameOf(algorithm, std::array<const char*, 4>{"Fast", "Full", "Deghost", "None"});
  if (name == kUnknown)
    throw std::runtime_error("internal error: invalid value for blending algorithm");
  return name;
}

// Does not throw: an invalid value gives an error text in place of a name, whereas "unknown" is
// the regular name of value 2.
std::string toString(WeatherCondition condition) {
  const std::string name =
      nameOf(condition, std::array<const char*, 3>{"sunny", "overcast", "unknown"});
  return name == kUnknown ? "internal error: invalid value" : name;
}

// Capitalized counterpart of toString() that throws for an invalid value. The regular name
// "Unknown" is not mistaken for the marker, since the marker is spelled differently.
std::string weatherConditionToString(WeatherCondition condition) {
  const std::string name =
      nameOf(condition, std::array<const char*, 3>{"Sunny", "Overcast", "Unknown"});
  if (name == kUnknown) throw std::runtime_error("invalid weatherCondition enum value");
  return name;
}

// The records may already hold values, and keys absent from the configuration leave them alone, so
// several configurations can be applied one after another. A value refused by a check arrives at
// the caller as InvalidInputError.
void parseConfig(const config::Config& config, Settings& settings,
                 colorbalance::ColorBalanceParameters& colorBalance, BlenderParameters& blender) {
  // Read into copies, so that a refused value leaves the caller's records as they were.
  Settings s = settings;
  colorbalance::ColorBalanceParameters c = colorBalance;
  BlenderParameters b = blender;

  read(config, "pipeline", "tiles_dir", s.tilesDir);
  read(config, "pipeline", "tile_size", s.tileSize);
  read(config, "pipeline", "fill_occlusion_holes", s.fillOcclusionHoles);
  // Can only switch deghosting on: an absent or false key leaves the algorithm that the record
  // came with.
  bool removeMovingObjects = false;
  read(config, "pipeline", "remove_moving_objects", removeMovingObjects);
  if (removeMovingObjects) s.blendingAlgorithm = Settings::BlendingAlgorithm::DEGHOST;

  read(config, "stitching", "max_size_mpx", s.maxSizeMpx);
  read(config, "stitching", "min_gsd", s.minGsd);
  // Read from the stitching section although the field belongs to the colour balance record.
  read(config, "stitching", "vertical_center", c.verticalCenter);
  readChoice(config, "stitching", "use_gpu", {"auto", "yes", "no"}, s.useGpu);
  read(config, "stitching", "enable_occlusion", s.enableOcclusion);
  // Only "dense" changes the mode; "none" is accepted and leaves it as it is.
  Settings::Oblique oblique = s.oblique;
  readChoice(config, "stitching", "oblique", {"none", "dense"}, oblique);
  if (oblique == Settings::Oblique::DENSE) s.oblique = oblique;
  // Read after "remove_moving_objects", which it overrides; an unknown word means no blending.
  if (!word(config, "stitching", "blending_algorithm").empty()) {
    // Set before reading, because readChoice() leaves the value alone for a word it does not know.
    // With remove_moving_objects on, "full" ends as FULL, an unknown word as NONE, and an absent
    // key keeps DEGHOST.
    s.blendingAlgorithm = Settings::BlendingAlgorithm::NONE;
    readChoice(config, "stitching", "blending_algorithm", {"fast", "full", "deghost", "none"},
               s.blendingAlgorithm);
  }

  // The minimum and maximum kernel radius have no key in this section; they come from the caller's
  // record and are still checked below.
  read(config, "color_balance", "enable", c.enable);
  read(config, "color_balance", "num_nearest_observations", c.numNearestObservations);
  read(config, "color_balance", "debug_tiles_path", c.debugTilesPath);
  read(config, "color_balance", "sample_image_path", c.sampleImagePath);
  read(config, "color_balance", "sample_vertical_point", c.sampleVerticalPoint);
  read(config, "color_balance", "sample_grid_stride", c.sampleGridStride);
  read(config, "color_balance", "sampling_kernel_radius", c.samplingKernelRadius);
  read(config, "color_balance", "max_observations", c.maxObservations);
  read(config, "color_balance", "robust", c.robust);
  read(config, "color_balance", "global_solve", c.globalSolve);

  read(config, "blender", "window_amount", b.windowAmount);
  read(config, "blender", "num_images", b.numImages);
  read(config, "blender", "generate_stitched_tiles", b.generateStitchedTiles);
  read(config, "blender", "debug_tiles", b.debugTiles);
  read(config, "blender", "moving_objects_debug_path", b.movingObjectsDebugPath);
  read(config, "blender", "color_empty_tiles", b.colorEmptyTiles);
  read(config, "blender", "write_blocky_tiff", b.writeBlockyTiff);
  read(config, "blender", "far_tiles_margin_factor", b.farTilesMarginFactor);
  // Uses the same names that blenderTypeToString() writes, so its output can be put into a
  // configuration and read back.
  readChoice(config, "blender", "blender_type",
             {kBlenderTypeNames.begin(), kBlenderTypeNames.end()}, b.blenderType);
  readChoice(config, "blender", "window_type", {kWindowTypeNames.begin(), kWindowTypeNames.end()},
             b.windowType);
  read(config, "blender", "precreate_ovr1", b.precreateOvr1);
  read(config, "blender", "pan_sharpening", b.panSharpening);
  read(config, "blender", "pan_sharpening_calculate_weights", b.panSharpeningCalculateWeights);
  read(config, "blender", "pan_sharpening_allow_negative_weights",
       b.panSharpeningAllowNegativeWeights);

  // The three checks must come before the first assignment below. Otherwise a refused blender
  // value would leave the caller with new settings beside old blender parameters.
  s.check();
  c.check();
  b.check();
  settings = std::move(s);
  colorBalance = std::move(c);
  blender = std::move(b);
}

}  // namespace quarn::stitching
