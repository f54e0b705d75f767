#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "Velmora/radiometry/optical/SensorInfo.h"

namespace velmora::radiometry::optical {

// Checks list lengths against the channel count and the usability of the values. Never fails.
SensorInfoConsistency isConsistent(const SensorInfo& info);

// Writes nothing for a consistent record, else a header line with the error
// kinds and a line with the concerned fields.
void printValidityErrors(const SensorInfoConsistency& consistency, std::ostream& os);

MissingInformation isInformationMissingForCorrectionType(const SensorInfo& info,
                                                         CorrectionType type);

// The texts of the set bits separated by ", ", no newline.
void printMissingInformation(MissingInformation missing, std::ostream& os);

// The best correction type that more than 80 % of the band images of one
// camera allow; None when there is none. `log` may be empty.
CorrectionType estimateCorrectionType(const std::vector<SensorInfo>& images,
                                      WeatherCondition weather,
                                      const std::function<void(std::string)>& log);

}  // namespace velmora::radiometry::optical
