#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Velmora/radiometry/reflectancetarget/Pattern.h"
#include "Velmora/radiometry/reflectancetarget/Reflectances.h"

namespace velmora::reflectancetarget {

// Serial number and the four band reflectances of an AirCalib panel, decoded from its markers
// in pattern order (element 0 the reference marker, not read). std::runtime_error "Forbidden
// tag in Aircalib non-reference markers" or "Checksum verification failed".
std::pair<std::string, ReflectanceTable> extractAircalibSerialNumberAndReflectance(
    const std::vector<MarkerIdAndRotation>& markers);

// The QR text before its first "_".
std::string extractMicasenseSerialNumber(const std::string& qrText);
// Older panels whose QR code may sit in any orientation relative to the reflective area. A
// serial number whose middle piece does not start with a number is not recognised as old.
bool isOldMicasenseWithArbitraryOrientation(const std::string& serialNumber);
// The straight line through the two wavelength/reflectance points of a QR text
// "<serial>_<14 digits>"; none for any other shape.
std::optional<ReflectanceFunction> extractMicasenseReflectance(const std::string& qrText);
// The row of the older-panel table keyed by the exact QR text, valid from 400 to 845 nm.
std::optional<ReflectanceFunction> extractReflectanceFromOldMicasenseDB(const std::string& qrText);

}  // namespace velmora::reflectancetarget
