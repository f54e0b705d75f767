#pragma once

// What a background export hands back: its outcome, the failure messages
// meant for the user (one notice each), the paths it wrote (for a report the
// report file first) and, for a paged export, the number of pages. A plain
// value; any thread.

#include <QMetaType>
#include <QString>
#include <QVector>

#include <cstdint>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Result.h"

struct ExportResult {
  // FAILED by default: an export that never set its outcome did not succeed.
  ExportResult(
      application::Result code = application::Result::FAILED)  // NOLINT: a code is a result
      : result(code) {}
  // The wrapper's outcome, and its message when it has one.
  ExportResult(const application::ResultWrapper& wrapper);  // NOLINT: a wrapper is a result

  // Compare the outcome only.
  bool operator==(application::Result code) const { return result == code; }
  bool operator!=(application::Result code) const { return result != code; }

  application::Result result;
  QVector<QString> messages;
  QVector<QString> files;
  std::int32_t pagesCount = 0;
};

Q_DECLARE_METATYPE(ExportResult)
