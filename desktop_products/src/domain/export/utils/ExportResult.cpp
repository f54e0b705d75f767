/*
 * Converts a wrapper to a result; an empty message is not appended, so `messages` holds no blank
 * entry.
 */
#include "domain/export/utils/ExportResult.h"

ExportResult::ExportResult(const application::ResultWrapper& wrapper) : result(wrapper.result) {
  if (!wrapper.message.isEmpty()) messages.append(wrapper.message);
}
