#pragma once

// The reasons a file operation of the file service fails, each with the one
// text the user reads about it.

#include <QString>

#include "application/desktop_common/Result.h"

namespace fileService {

enum class ReasonForFailure {
  FAILED_TO_DELETE_FILE = 0,
  FAILED_TO_DELETE_DIRECTORY = 1,
  FAILED_TO_COPY_DIRECTORY = 2,
  FAILED_TO_COPY_FILE = 3,
  FILE_ALREADY_EXISTS = 4,
  FAILED_TO_WRITE_FILE = 5,
  CANNOT_OPEN_FILE = 6,
  NO_SPACE_LEFT = 7,  // about the folder whose volume is full
};

// The translated text of `reason` (context "fileService") about `path`.
QString getFailureMessage(const ReasonForFailure& reason, const QString& path);
// A FAILED result carrying that text.
application::ResultWrapper failure(ReasonForFailure reason, const QString& path);
// Whether `result` is the failure `reason` about `path`.
bool failedFor(const application::ResultWrapper& result, ReasonForFailure reason,
               const QString& path);

}  // namespace fileService
