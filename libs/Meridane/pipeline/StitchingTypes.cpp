/*
 * Turns a weather condition into its display name; a value outside the three enumerators, possible
 * through a cast, passes the switch and throws std::invalid_argument.
 */
#include "Meridane/pipeline/StitchingTypes.h"

#include <stdexcept>

namespace quarn::pipeline {

std::string weatherConditionToString(WeatherCondition condition) {
  switch (condition) {
    case WeatherCondition::SUNNY:
      return "Sunny";
    case WeatherCondition::OVERCAST:
      return "Overcast";
    case WeatherCondition::UNKNOWN:
      return "Unknown";
  }
  throw std::invalid_argument("Unknown weather condition value " +
                              std::to_string(static_cast<int>(condition)));
}

}  // namespace quarn::pipeline
