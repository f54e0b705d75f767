/*
 * Range check that stops a correction of unknown type before any work on the images.
 */
#include "Velmora/radiometry/optical/Inputs.h"

#include <cstdint>

#include "Velmora/sys/OptionCheck.h"

namespace velmora::radiometry::optical {

void UserSettings::check() const {
  // Two bounds suffice only while None stays the lowest enumerator and
  // SkySensorWithProvidedIlluminationModel the highest; -1 and 6 fail.
  const auto value = static_cast<std::int32_t>(correctionType);
  sys::requireOption(value >= static_cast<std::int32_t>(CorrectionType::None) &&
                         value <= static_cast<std::int32_t>(
                                      CorrectionType::SkySensorWithProvidedIlluminationModel),
                     "UserSettings.correctionType",
                     "one of 0 (None) to 5 (SkySensorWithProvidedIlluminationModel)", value);
}

}  // namespace velmora::radiometry::optical
