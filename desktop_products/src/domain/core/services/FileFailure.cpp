/*
 * Gives each failure reason its one translated sentence about a path, wraps that sentence in a
 * result, and later recognises such a result by building the sentence again and comparing, so the
 * text is all a result keeps of its reason.
 */
#include "domain/core/services/FileFailure.h"

#include <QCoreApplication>

namespace fileService {
namespace {

// The texts are only marked for translation here and translated in getFailureMessage; the context
// "fileService" must be the same in both places, or the catalogue entry is not found.
const char* text(ReasonForFailure reason) {
  switch (reason) {
    case ReasonForFailure::FAILED_TO_DELETE_FILE:
      return QT_TRANSLATE_NOOP("fileService", "Failed to delete file '%1'.");
    case ReasonForFailure::FAILED_TO_DELETE_DIRECTORY:
      return QT_TRANSLATE_NOOP("fileService", "Failed to delete directory '%1'.");
    case ReasonForFailure::FAILED_TO_COPY_DIRECTORY:
      return QT_TRANSLATE_NOOP("fileService", "Failed to copy directory '%1'.");
    case ReasonForFailure::FAILED_TO_COPY_FILE:
      return QT_TRANSLATE_NOOP("fileService", "Failed to copy file '%1'.");
    case ReasonForFailure::FILE_ALREADY_EXISTS:
      return QT_TRANSLATE_NOOP("fileService", "Failed to copy as file '%1' already exists.");
    case ReasonForFailure::FAILED_TO_WRITE_FILE:
      return QT_TRANSLATE_NOOP("fileService", "Failed to write file '%1'.");
    case ReasonForFailure::CANNOT_OPEN_FILE:
      return QT_TRANSLATE_NOOP("fileService", "Cannot open file '%1'.");
    case ReasonForFailure::NO_SPACE_LEFT:
      return QT_TRANSLATE_NOOP("fileService",
                               "There is no space left on the volume of the folder '%1'.");
  }
  return "";
}

}  // namespace

QString getFailureMessage(const ReasonForFailure& reason, const QString& path) {
  return QCoreApplication::translate("fileService", text(reason)).arg(path);
}

application::ResultWrapper failure(ReasonForFailure reason, const QString& path) {
  return application::ResultWrapper(getFailureMessage(reason, path));
}

// `path` must be spelled as it was when the result was made: a failure about "/a/b" is not
// recognised with "/a/b/". Both texts are translated, so a language switched in between also
// breaks the match.
bool failedFor(const application::ResultWrapper& result, ReasonForFailure reason,
               const QString& path) {
  return result == application::Result::FAILED &&
         result.message == getFailureMessage(reason, path);
}

}  // namespace fileService
