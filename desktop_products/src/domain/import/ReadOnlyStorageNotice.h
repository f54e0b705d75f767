#pragma once

// The refusal of an import whose storage folder is on a read-only volume.

#include "domain/core/LowDiskSpaceChecker.h"

class NotificationService;

namespace importRun {

// True when `check` found its folder on a read-only volume; the error notice
// naming that folder is then shown, and the caller starts no work: nothing it
// writes could be stored, and freeing space would not help.
bool refuseReadOnlyStorage(const lowDiskSpaceChecker::DiskSpaceCheckResult& check,
                           NotificationService& notices);

}  // namespace importRun
