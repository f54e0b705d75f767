#pragma once

// Small services of the composition: the composite image of a run, the free disk space in the
// log, the capture times of a flight and the correction types of a capture's bands.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/image/ImageBase.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/stitching/include/stitching/Bounds.h"

namespace quarn::stitching {

using CorrectionTypeNames =
    std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash>;

// An empty image of the cameras' pixel type (float with forceFloat) with one layer per band of
// the first camera; null, with an ERROR line, without cameras, when the first camera has no bands
// or a camera differs in its number or kinds of bands. Throws InvalidInputError when the cameras
// differ in pixel type: their pixels could not be composed into one image.
std::unique_ptr<image::ImageBase> makeCompositeImage(const CameraMap& cameras, bool forceFloat);

// Logs at INFO the free space of the folder of `path`, unless minBytes is at least 1 and at least
// that much is free.
void logDiskSpace(const std::string& path, bool showPath, long long minBytes,
                  const std::string& prefix);

// The middle capture time (seconds since the epoch, UTC) of the enabled cameras with a known
// time, and the time from the first to the last capture in seconds; (0, 0) without any.
std::pair<std::int64_t, float> getTimestampAndDuration(const CameraMap& cameras);

// The same from the cameras' zone-less capture time texts ("%Y:%m:%d %T"), the middle time as
// such a text; ("", 0) without any. The texts are wall-clock times of one unknown zone, so the
// result does not depend on the process's time zone.
std::pair<std::string, float> getUnknownZoneDateTimeAndDuration(const CameraMap& cameras);

// The correction type of every band image of the capture, or only the first when all are the
// same; empty for an empty table. Throws std::out_of_range for a band image without entry.
std::vector<std::string> getCorrectionTypes(const CorrectionTypeNames& correctionTypes,
                                            const geocamera::GeolocatedCamera& camera);

}  // namespace quarn::stitching
