#pragma once

#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

namespace application {

// The outcome of an operation that reports either a code or a failure text
// (file copies, vector files). Comparisons look at the code only.
struct ResultWrapper {
  ResultWrapper(Result code = Result::SUCCESS) : result(code) {}  // NOLINT: a code is a result
  // A failure described by `failure`.
  ResultWrapper(const QString& failure) : result(Result::FAILED), message(failure) {}  // NOLINT

  bool operator==(Result code) const { return result == code; }
  bool operator!=(Result code) const { return result != code; }

  Result result;
  QString message;  // empty unless built from a failure text
};

}  // namespace application
