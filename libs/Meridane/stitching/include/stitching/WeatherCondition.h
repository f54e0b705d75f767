#pragma once

#include <cstdint>
#include <string>

namespace quarn::stitching {

// The sky under which a dataset was flown, as the radiometric correction takes
// it into account. The values are those of the radiometry library's clear sky,
// overcast and unknown.
enum class WeatherCondition : std::int32_t { SUNNY = 0, OVERCAST = 1, UNKNOWN = 2 };

// "sunny", "overcast", "unknown", as processing settings are logged; the text
// "internal error: invalid value" for another value.
std::string toString(WeatherCondition condition);

// "Sunny", "Overcast", "Unknown"; throws std::runtime_error for another value.
std::string weatherConditionToString(WeatherCondition condition);

}  // namespace quarn::stitching
