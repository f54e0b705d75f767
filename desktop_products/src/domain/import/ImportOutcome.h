#pragma once

// How an import run ended (images processed into a map, a GeoTIFF copied
// into the project), told as what its caller does next: keep the new layers,
// nothing, or delete the project the run was to fill (after exporting the
// logs).

#include <QObject>

namespace importRun {
Q_NAMESPACE

enum class Outcome {
  SUCCESS = 0,
  CANCELLED = 1,
  FAILED_DO_NOTHING = 2,
  FAILED_DELETE_PROJECT = 3,
  FAILED_DELETE_PROJECT_AND_EXPORT_LOGS = 4
};
Q_ENUM_NS(Outcome)

}  // namespace importRun
