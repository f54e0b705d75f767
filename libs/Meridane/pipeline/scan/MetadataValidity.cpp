/*
 * Tests image metadata against a table of rules and resets each value that fails to zero or an
 * empty list. The overload with a context only wraps the one with a report function, adding the
 * origin to each message and writing it to the log. The table holds the test results, taken before
 * the first reset, so no rule sees another's correction.
 */
#include "Meridane/pipeline/scan/MetadataValidity.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"

namespace quarn::pipeline {
namespace {

// invalid is a result, not a test: it is fixed when the rule is built, while reset runs later and
// only if needed.
struct Rule {
  const char* message;
  bool invalid;
  std::function<void(image::Metadata&)> reset;
};

// The finite test is needed beside the comparison, since NaN < 0.0 is false.
bool negativeOrNotFinite(double value) { return !std::isfinite(value) || value < 0.0; }

template <typename T, typename Test>
bool anyOf(const std::vector<T>& values, Test test) {
  return std::any_of(values.begin(), values.end(), test);
}

bool notFinite(double value) { return !std::isfinite(value); }

// A list that must be empty or have exactly `size` acceptable elements.
bool badSizedList(const std::vector<double>& values, std::size_t size, bool (*bad)(double)) {
  // Empty means absent and passes. For size 3, a list of two finite angles is bad by its length,
  // and one of three with a NaN by its content.
  return !values.empty() && (values.size() != size || anyOf(values, bad));
}

}  // namespace

void removeInvalidMetadataValues(image::Metadata& metadata, const std::string& context) {
  removeInvalidMetadataValues(metadata, [&context](const std::string& message) {
    QUARN_LOG(log::LogLevel::WARNING)
        << message << " in " << utils::withoutControlCharacters(context);
  });
}

void removeInvalidMetadataValues(image::Metadata& metadata,
                                 const std::function<void(const std::string&)>& report) {
  using M = image::Metadata;
  // The tests read through this const view; only the reset functions change the object.
  const image::Metadata& m = metadata;
  // Altitude and angles are tested for being finite only, since negative ones are valid. One bad
  // angle resets all three, as an orientation is of no use in part.
  const Rule rules[] = {
      {"Invalid focal plane x resolution", negativeOrNotFinite(m.focalPlaneXResolution),
       [](M& t) { t.focalPlaneXResolution = 0.0; }},
      {"Invalid focal plane y resolution", negativeOrNotFinite(m.focalPlaneYResolution),
       [](M& t) { t.focalPlaneYResolution = 0.0; }},
      {"Invalid focal length", negativeOrNotFinite(m.focalLength),
       [](M& t) { t.focalLength = 0.0; }},
      {"Invalid focal length 35mm equivalent", negativeOrNotFinite(m.focalLength35mm),
       [](M& t) { t.focalLength35mm = 0.0; }},
      {"Invalid focal length", negativeOrNotFinite(m.perspectiveFocalLength),
       [](M& t) { t.perspectiveFocalLength = 0.0; }},
      {"Infinite GPS altitude", notFinite(m.gpsAltitude), [](M& t) { t.gpsAltitude = 0.0; }},
      {"Invalid exposure time", negativeOrNotFinite(m.exposureTime),
       [](M& t) { t.exposureTime = 0.0; }},
      {"Invalid aperture F number", negativeOrNotFinite(m.fNumber), [](M& t) { t.fNumber = 0.0; }},
      {"Invalid ISO", m.isoSpeed < 0, [](M& t) { t.isoSpeed = 0; }},
      {"Invalid central wavelength", anyOf(m.centralWavelengths, [](int v) { return v < 0; }),
       [](M& t) { t.centralWavelengths.clear(); }},
      {"Invalid FWHM", anyOf(m.wavelengthFwhms, [](int v) { return v < 0; }),
       [](M& t) { t.wavelengthFwhms.clear(); }},
      {"Invalid yaw/pitch/roll", notFinite(m.yaw) || notFinite(m.pitch) || notFinite(m.roll),
       [](M& t) { t.yaw = t.pitch = t.roll = 0.0; }},
      {"Invalid rig relative orientation", badSizedList(m.rigRelatives, 3, notFinite),
       [](M& t) { t.rigRelatives.clear(); }},
      {"Invalid principal point", badSizedList(m.principalPoint, 2, negativeOrNotFinite),
       [](M& t) { t.principalPoint.clear(); }},
      {"Invalid affine matrix", badSizedList(m.fisheyeAffineMatrix, 4, notFinite),
       [](M& t) { t.fisheyeAffineMatrix.clear(); }},
      {"Invalid fisheye polynomial", anyOf(m.fisheyePolynomial, notFinite),
       [](M& t) { t.fisheyePolynomial.clear(); }},
      {"Invalid perspective polynomial", anyOf(m.perspectiveDistortion, notFinite),
       [](M& t) { t.perspectiveDistortion.clear(); }},
  };
  for (const Rule& rule : rules) {
    if (!rule.invalid) continue;
    // The log threshold silences a caller's report function too, but the reset below happens
    // regardless.
    if (log::getLogLevel() >= log::LogLevel::WARNING) report(rule.message);
    rule.reset(metadata);
  }
}

}  // namespace quarn::pipeline
