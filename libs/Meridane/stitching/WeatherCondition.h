#pragma once

#include <cstdint>

namespace quarn::stitching {

// The sky under which a dataset was flown, as the radiometric correction takes
// it into account. The values are those of the radiometry library's clear sky,
// overcast and unknown.
enum class WeatherCondition : std::int32_t { SUNNY = 0, OVERCAST = 1, UNKNOWN = 2 };

}  // namespace quarn::stitching
