#pragma once

// Why an import run ended, as the backends log it and tell the analytics
// (the processing event sends these names). Callers act on the
// importRun::Outcome each backend makes from it, never on these.

#include <QObject>

namespace importEnding {
Q_NAMESPACE

// A processing run (ProcessImagesBackend).
enum class Processing {
  SUCCESS = 0,
  FAILED_NO_STORAGE_FOLDER = 1,
  FAILED_PROCESSING = 2,
  FAILED_ADDING_ORTHO_IMAGE_TO_LAYER = 3,
  FAILED_ADDING_ELEVATION_IMAGE_TO_LAYER = 4,
  FAILED_INDEX_GENERATION = 5,
  FAILED_OVERVIEWS_GENERATION = 6,
  CANCELLED_PROCESSING = 7,
  CANCELLED_OVERVIEWS_GENERATION = 8
};
Q_ENUM_NS(Processing)

// A GeoTIFF import (ImportGeoTiffBackend).
enum class GeoTiff {
  SUCCESS = 0,
  FAILED_COPY_FILE = 1,
  FAILED_ADD_IMAGE_TO_LAYER = 2,
  FAILED_OVERVIEWS_GENERATION = 3,
  CANCELLED_COPY_FILE = 4,
  CANCELLED_OVERVIEWS_GENERATION = 5,
  CANCELLED_LOW_DISK_SPACE_CHECK = 6,
  FAILED_NO_SPACE_FOR_COPY = 7,  // the storage folder's volume filled during the copy
  REFUSED_READ_ONLY_STORAGE = 8  // the storage folder's volume is read-only: nothing was copied
};
Q_ENUM_NS(GeoTiff)

}  // namespace importEnding
